// Fuzz target for the gift-service response reader: any answer is a record or nothing, never an
// error that escapes (the reader is noexcept, so one would end the run).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/panel/panel2/GiftResponseReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GiftResponseReader::ReadSuccess(text);
    GiftResponseReader::ReadError(text);
    return 0;
}
