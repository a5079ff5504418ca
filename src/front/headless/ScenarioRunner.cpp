/*
 * Steps through a scenario script line by line, sending plain commands to the Driver and checking
 * the expectations itself. An expectation is turned into the driver query that reads the same
 * thing, and both sides are compared as JSON values. RunLine and Expect pass results upwards as
 * text, where the empty string means success; an exception thrown while an expectation is checked
 * becomes such a text too. The lines share one Driver, so each sees the state the earlier ones
 * left, and their order matters.
 */
#include "front/headless/ScenarioRunner.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "engine/JsonText.h"
#include "engine/TextExcerpt.h"
#include "front/headless/TextPattern.h"

namespace {

using Json = nlohmann::json;

// A value for a report: its JSON text, cut to a short excerpt when it is long.
std::string Dump(const Json& value) {
    // With `replace`, bytes that are not UTF-8 print as U+FFFD; the default handler would throw
    // here and the report would lose both values.
    return engine::TextExcerpt::Of(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string Mismatch(const Json& expected, const Json& actual) {
    return "expected " + Dump(expected) + ", actual " + Dump(actual);
}

std::string Trim(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

// "A | B | C" as the texts A, B and C, each unescaped; nothing at all is the empty list.
Json MessageList(std::string_view text) {
    Json list = Json::array();
    if (Trim(text).empty()) return list;
    size_t start = 0;
    while (true) {
        // The split comes before unescaping, so any bar separates. After the last bar find gives
        // npos, and substr clips the huge count to the end of the text; "A|" gives "A" and an
        // empty text.
        const size_t bar = text.find('|', start);
        list.push_back(CommandLine::Unescape(Trim(text.substr(start, bar - start))));
        if (bar == std::string_view::npos) return list;
        start = bar + 1;
    }
}

}  // namespace

bool ScenarioRunner::RunFile(const std::filesystem::path& file, std::ostream& report) {
    std::ifstream script(file);
    if (!script) {
        report << file.string() << ": cannot be opened\n";
        return false;
    }
    return Run(script, report);
}

bool ScenarioRunner::Run(std::istream& script, std::ostream& report) {
    std::string line;
    // Blank lines and comments are counted too, so the number fits the script. After a `quit` the
    // remaining lines are not run and the script still passes.
    for (int number = 1; std::getline(script, line) && !driver_.quitting(); ++number) {
        const std::string failure = RunLine(line);
        if (failure.empty()) continue;
        report << "line " << number << ": " << engine::TextExcerpt::Of(Trim(line)) << "\n  "
               << engine::TextExcerpt::Of(failure, 2 * engine::TextExcerpt::kMostCharacters) << '\n';
        return false;
    }
    return true;
}

std::string ScenarioRunner::RunLine(const std::string& text) {
    CommandLine line(text);
    if (line.command().empty() || line.command().front() == '#') return {};
    try {
        if (line.command().starts_with("expect-")) return Expect(line);
    } catch (const std::exception& error) {
        return error.what();
    }
    const Driver::Reply reply = driver_.Execute(text);
    // A game handler's error is let through here, but not in Query, which throws on any reply that
    // is not ok.
    if (reply.ok() || reply.gameError) return {};
    return reply.error();
}

std::string ScenarioRunner::Expect(CommandLine& line) {
    const std::string& kind = line.command();
    if (kind == "expect-messages") {
        const Json expected = MessageList(line.Rest());
        const Json actual = Query("messages", "messages");
        return actual == expected ? std::string() : Mismatch(expected, actual);
    }
    if (kind == "expect-profile") {
        const Json::json_pointer pointer(line.Word("json pointer"));
        const Json expected = engine::JsonText::Parse(Trim(line.Rest()));
        const Json profile = Query("profile", "profile");
        // Tested first because at() throws on a path the profile lacks.
        if (!profile.contains(pointer))
            return "expected " + Dump(expected) + ", actual nothing at " + engine::TextExcerpt::Of(pointer.to_string());
        const Json& actual = profile.at(pointer);
        return actual == expected ? std::string() : Mismatch(expected, actual);
    }
    // The expectations below all take a selector; the two above return before this word is read.
    const std::string selector = line.Word("selector");
    if (kind == "expect-text") {
        const Json expected = CommandLine::Unescape(line.Rest());
        const Json actual = Query("text " + selector, "text");
        return actual == expected ? std::string() : Mismatch(expected, actual);
    }
    if (kind == "expect-match") {
        // The pattern is passed on without CommandLine::Unescape, unlike the text of expect-text,
        // and is compiled before the query so that a malformed one fails first.
        const std::string pattern = line.Rest();
        const TextPattern matcher(pattern);
        const Json actual = Query("text " + selector, "text");
        return matcher.SearchIn(actual.get<std::string>())
                   ? std::string()
                   : "expected a match of /" + engine::TextExcerpt::Of(pattern) + "/, actual " + Dump(actual);
    }
    if (kind == "expect-active") {
        const std::string word = line.Word("true or false");
        line.End();
        if (word != "true" && word != "false")
            throw std::invalid_argument("expect-active: not true or false: " + engine::TextExcerpt::Of(word));
        const Json expected = word == "true";
        const Json actual = Query("active " + selector, "active");
        return actual == expected ? std::string() : Mismatch(expected, actual);
    }
    if (kind == "expect-count") {
        const Json expected = engine::JsonText::Parse(line.Word("count"));
        line.End();
        // JSON reads "3" as unsigned but "-1" as signed and "3.0" as a float, so only a whole
        // number from 0 up gets through.
        if (!expected.is_number_unsigned()) throw std::invalid_argument("expect-count: not a count: " + Dump(expected));
        const Json actual = Query("count " + selector, "count");
        return actual == expected ? std::string() : Mismatch(expected, actual);
    }
    throw std::invalid_argument("unknown expectation: " + engine::TextExcerpt::Of(kind));
}

Json ScenarioRunner::Query(const std::string& command, const std::string& field) {
    const Driver::Reply reply = driver_.Execute(command);
    if (!reply.ok()) throw std::runtime_error(reply.error());
    // Compared as plain JSON, where the order of an object's keys does not count.
    return Json::parse(Driver::Dump(reply.json.at(field)));
}
