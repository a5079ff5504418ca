#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include "front/headless/Driver.h"

// Runs a scenario script: driver commands, "#" comments and expectations (expect-text,
// expect-match, expect-active, expect-count, expect-messages, expect-profile). The first failed
// expectation or command stops the run with its line number, the expected and the actual value.
// --script runs one; ctest runs every tests/scenarios/*.scn.
class ScenarioRunner {
public:
    explicit ScenarioRunner(Driver& driver) : driver_(driver) {}

    // True when every line went through and every expectation held; otherwise the failure is
    // written to `report`. A game handler's error (already logged) does not stop the run.
    bool Run(std::istream& script, std::ostream& report);
    // The same for a file; a file that cannot be opened fails the run.
    bool RunFile(const std::filesystem::path& file, std::ostream& report);

private:
    // Empty when the line went through, else what failed.
    std::string RunLine(const std::string& line);
    std::string Expect(CommandLine& line);
    nlohmann::json Query(const std::string& command, const std::string& field);

    Driver& driver_;
};
