// Fuzz target for the table loader: the same bytes given as each of the eighteen game tables
// load or are reported as faults of their table, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/manager/JsonManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t faults = 0;
    const JsonManager tables([&text](const std::string&) { return text; },
                             [&faults](const std::string&, const std::string& message) {
                                 if (message.empty()) std::abort();
                                 ++faults;
                             });
    if (faults > 18) std::abort();
    return 0;
}
