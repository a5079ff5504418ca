/*
 * Reads one line from left to right with a single position that each call moves on, so arguments
 * have to be asked for in the order they are written. The line is held as a view, so its text must
 * outlive the object.
 */
#include "front/headless/CommandLine.h"

#include <stdexcept>

#include "engine/TextExcerpt.h"

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t'; }
}  // namespace

CommandLine::CommandLine(std::string_view line) : line_(line) {
    while (!line_.empty() && (line_.back() == '\r' || line_.back() == '\n')) line_.remove_suffix(1);
    while (position_ < line_.size() && IsSpace(line_[position_])) ++position_;
    const size_t start = position_;
    while (position_ < line_.size() && !IsSpace(line_[position_])) ++position_;
    command_ = std::string(line_.substr(start, position_ - start));
}

// Stops on the space after the word and leaves it there, for Rest to step over.
std::string CommandLine::Word(std::string_view what) {
    while (position_ < line_.size() && IsSpace(line_[position_])) ++position_;
    const size_t start = position_;
    while (position_ < line_.size() && !IsSpace(line_[position_])) ++position_;
    if (start == position_)
        throw std::invalid_argument(engine::TextExcerpt::Of(command_) + ": missing " + std::string(what));
    return std::string(line_.substr(start, position_ - start));
}

std::string CommandLine::Rest() {
    // Further spaces belong to the text: after "type field" and two spaces, "hi" comes back with
    // one space before it.
    if (position_ < line_.size()) ++position_;  // the one separating space
    std::string rest(line_.substr(position_));
    position_ = line_.size();
    return rest;
}

void CommandLine::End() const {
    for (size_t i = position_; i < line_.size(); ++i)
        if (!IsSpace(line_[i]))
            throw std::invalid_argument(engine::TextExcerpt::Of(command_) + ": unexpected \"" +
                                        engine::TextExcerpt::Of(line_.substr(i)) + "\"");
}

std::string CommandLine::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            // The second character is used up, so two backslashes and an n give one backslash and
            // an n, not a line break.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
