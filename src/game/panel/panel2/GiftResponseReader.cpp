/*
 * Parses the gift service's answers into records, turning a failed parse into an empty optional.
 */
#include "game/panel/panel2/GiftResponseReader.h"

#include "game/config/JsonReader.h"

namespace {

template <class Record>
std::optional<Record> Read(std::string_view text) noexcept {
    // The callers are noexcept, so an exception that got past this catch would end the program.
    try {
        return JsonReader::Parse<Record>(text, "gift response");
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<GiftReturnSuccessConfig> GiftResponseReader::ReadSuccess(std::string_view text) noexcept {
    return Read<GiftReturnSuccessConfig>(text);
}

std::optional<GiftReturnErrorConfig> GiftResponseReader::ReadError(std::string_view text) noexcept {
    return Read<GiftReturnErrorConfig>(text);
}
