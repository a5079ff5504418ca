// Fuzz target for the amount-input reader of the amount panels: any text is read as one kind,
// and a count read is exactly the number the text spells.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/panel/panel3/AmountCount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const AmountCount amount = AmountCount::Read(text);
    if (amount.kind() == AmountCount::Kind::Count) {
        int32_t spelled = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), spelled);
        if (error != std::errc() || end != text.data() + text.size() || spelled != amount.count()) std::abort();
    } else if (amount.count() != 0) {
        std::abort();
    }
    return 0;
}
