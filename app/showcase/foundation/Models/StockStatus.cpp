// StockStatus.cpp — the stock state's texts, its display text and its lenient decoding.
#include "Models/StockStatus.h"

#include <array>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace VizShowcase {
namespace zv_stock_status {
namespace {

// Converts the stock state to and from its wire text through one table in the enum's order.
// Changes of case go through ICU because the texts hold letters such as "í", which take more than
// one byte in UTF-8.
constexpr std::array<std::string_view, 4> kRaw{"disponível", "indisponível", "baixo estoque", "unknown"};

icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace
}  // namespace zv_stock_status

std::string_view rawValue(StockStatus status) { return zv_stock_status::kRaw[static_cast<std::size_t>(status)]; }

std::optional<StockStatus> stockStatusFromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < zv_stock_status::kRaw.size(); ++i)
        if (zv_stock_status::kRaw[i] == text) return static_cast<StockStatus>(i);
    return std::nullopt;
}

std::string displayText(StockStatus status) {
    auto text = zv_stock_status::unicode(rawValue(status));
    if (text.isEmpty()) return {};
    // Steps over one whole code point, so a character made of two UTF-16 units would not be cut in
    // half.
    const int32_t firstEnd = text.moveIndex32(0, 1);
    icu::UnicodeString first = text.tempSubString(0, firstEnd);
    icu::UnicodeString rest = text.tempSubString(firstEnd);
    // The root locale keeps the result independent of the user's language; Turkish rules would
    // give "indisponível" a dotted capital.
    first.toUpper(icu::Locale::getRoot());
    rest.toLower(icu::Locale::getRoot());
    return zv_stock_status::utf8(first + rest);
}

void from_json(const nlohmann::json& j, StockStatus& status) {
    if (!j.is_string()) {
        status = StockStatus::unknown;
        return;
    }
    auto text = zv_stock_status::unicode(j.get_ref<const std::string&>());
    // Raw values are all in small letters, so "BAIXO ESTOQUE" is found as low after this.
    text.toLower(icu::Locale::getRoot());
    status = stockStatusFromRawValue(zv_stock_status::utf8(text)).value_or(StockStatus::unknown);
}

void to_json(nlohmann::json& j, StockStatus status) { j = std::string(rawValue(status)); }

}  // namespace VizShowcase
