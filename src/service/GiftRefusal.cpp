/*
 * Looks up a refusal's row in a fixed table and shapes it into the error record.
 */
#include "service/GiftRefusal.h"

#include <array>

namespace {

using Kind = GiftRefusal::Kind;

// Row order must follow the order of Kind, because Of uses the enum value as the index and does
// not compare the kind member: AlreadyRedeemed is 4 and finds the fifth row. A new Kind needs its
// row at the same place and a larger array size.
constexpr std::array<GiftRefusal::Entry, 12> kEntries = {{
    {Kind::UnknownCode, "unknown_code", 404, 40401, "兑换码不存在，请检查后重新输入"},
    {Kind::UsedUp, "used_up", 409, 40901, "兑换码已被领完"},
    {Kind::Expired, "expired", 410, 41001, "兑换码已过期"},
    {Kind::Revoked, "revoked", 410, 41002, "兑换码已失效"},
    {Kind::AlreadyRedeemed, "already_redeemed", 409, 40902, "你已经领取过这个兑换码"},
    {Kind::BadSignature, "bad_signature", 401, 40101, "请求签名错误"},
    {Kind::StaleTimestamp, "stale_timestamp", 401, 40102, "请求时间无效，请校准设备时间后重试"},
    {Kind::TooManyRequests, "too_many_requests", 429, 42901, "兑换过于频繁，请稍后再试"},
    {Kind::Malformed, "malformed", 400, 40001, "请求格式错误"},
    {Kind::TooLarge, "too_large", 413, 41301, "请求过大"},
    {Kind::Unavailable, "unavailable", 503, 50301, "兑换服务暂时不可用，请稍后再试"},
    {Kind::NotRedeemed, "not_redeemed", 404, 40402, "未兑换"},
}};

}  // namespace

const GiftRefusal::Entry& GiftRefusal::Of(Kind kind) { return kEntries[static_cast<size_t>(kind)]; }

nlohmann::json GiftRefusal::Body(Kind kind) {
    const Entry& entry = Of(kind);
    return {{"error", entry.error}, {"message", entry.message}, {"info", {{"dev_message", entry.name}, {"hint", ""}}}};
}
