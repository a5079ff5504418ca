#pragma once
#include <optional>
#include <string_view>

#include "game/panel/panel2/GiftReturnErrorConfig.h"
#include "game/panel/panel2/GiftReturnSuccessConfig.h"

// Reads what the gift service answered: text in, the record out, or nothing when the text is not
// that record (not JSON, not an object, a field of the wrong type). Never throws; the gift panel
// and the fuzz target call it.
class GiftResponseReader {
public:
    static std::optional<GiftReturnSuccessConfig> ReadSuccess(std::string_view text) noexcept;
    static std::optional<GiftReturnErrorConfig> ReadError(std::string_view text) noexcept;
};
