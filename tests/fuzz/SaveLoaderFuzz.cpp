// Fuzz target for the save loader: any bytes are either a profile the game can start from or a
// SaveFileError, never a crash; a profile read back from its own JSON is the same profile.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/config/SaveFile.h"
#include "game/config/SaveFileError.h"
#include "game/tool/ConstValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto info = SaveFile::FromBytes(bytes, "one.txt");
        const std::string plain = SaveFile::ToJsonText(*info);
        const auto again = SaveFile::FromBytes(ConstValue::XorEncryptDecrypt(plain, ConstValue::JSON_KEY), "one.txt");
        if (SaveFile::ToJsonText(*again) != plain) std::abort();
    } catch (const SaveFileError&) {}
    return 0;
}
