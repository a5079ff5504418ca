// Fuzz target for the HTTP Date parser of the network date: any header value parses to a date
// or to nothing, never a crash; a parsed date formats and reads back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto date = engine::DateTime::ParseHttpDate(text)) {
        const auto again = engine::DateTime::Parse(date->ToString());
        if (!again || again->ToString() != date->ToString()) std::abort();
    }
    return 0;
}
