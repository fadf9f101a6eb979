// ZVFilter.cpp — raw values, reading stored documents, summaries, copies and time ranges.
#include "platform/uikit/filters/ZVFilter.h"

#include <array>

#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {
namespace {

template <class E, std::size_t N>
std::optional<E> fromTable(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view raw) {
    for (const auto& [value, text] : table) {
        if (text == raw) return value;
    }
    return std::nullopt;
}
template <class E, std::size_t N>
std::string_view toRaw(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, text] : table) {
        if (v == value) return text;
    }
    return {};
}

constexpr std::array<std::pair<ZVFilterCellType, std::string_view>, 3> kCellTypes{{
    {ZVFilterCellType::singleOption, "singleOption"},
    {ZVFilterCellType::multipleOption, "multipleOption"},
    {ZVFilterCellType::switchOption, "switchOption"},
}};
constexpr std::array<std::pair<ZVDefailFilterCellType, std::string_view>, 4> kDetailTypes{{
    {ZVDefailFilterCellType::timeDay, "day"},
    {ZVDefailFilterCellType::timeWeek, "week"},
    {ZVDefailFilterCellType::timeMonth, "month"},
    {ZVDefailFilterCellType::other, "other"},
}};
constexpr std::array<std::pair<ZVFilterScreen, std::string_view>, 6> kScreens{{
    {ZVFilterScreen::group, "group"},
    {ZVFilterScreen::orders, "orders"},
    {ZVFilterScreen::payments, "payments"},
    {ZVFilterScreen::indicators, "indicators"},
    {ZVFilterScreen::installments, "installments"},
    {ZVFilterScreen::campaignsResellers, "campaignsResellers"},
}};

const sdk::docdb::FieldValue* field(const sdk::docdb::DocumentData& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}
std::optional<std::string> text(const sdk::docdb::DocumentData& d, const char* key) {
    if (auto f = field(d, key)) {
        if (auto s = f->stringValue()) return *s;
    }
    return std::nullopt;
}
std::optional<std::int64_t> integer(const sdk::docdb::DocumentData& d, const char* key) {
    if (auto f = field(d, key)) return f->integerValue();
    return std::nullopt;
}
std::optional<bool> boolean(const sdk::docdb::DocumentData& d, const char* key) {
    if (auto f = field(d, key)) return f->boolValue();
    return std::nullopt;
}
// A map whose values are all texts; anything else counts as missing.
std::optional<std::map<std::string, std::string>> textMap(const sdk::docdb::DocumentData& d, const char* key) {
    auto f = field(d, key);
    if (!f || !f->mapValue()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : *f->mapValue()) {
        auto s = v.stringValue();
        if (!s) return std::nullopt;
        out[k] = *s;
    }
    return out;
}

}  // namespace

std::string_view rawValue(ZVFilterCellType type) { return toRaw(kCellTypes, type); }
std::optional<ZVFilterCellType> filterCellTypeFromRawValue(std::string_view raw) { return fromTable(kCellTypes, raw); }
std::string_view rawValue(ZVDefailFilterCellType type) { return toRaw(kDetailTypes, type); }
std::optional<ZVDefailFilterCellType> detailCellTypeFromRawValue(std::string_view raw) {
    return fromTable(kDetailTypes, raw);
}
std::string_view rawValue(ZVFilterScreen screen) { return toRaw(kScreens, screen); }
std::optional<ZVFilterScreen> filterScreenFromRawValue(std::string_view raw) { return fromTable(kScreens, raw); }

std::string Filter::selectionSummary() const {
    if (cellType() == ZVFilterCellType::switchOption) return "";
    std::string joined;
    for (const auto& option : options()) {
        if (!option->isSelected()) continue;
        if (!joined.empty()) joined += ", ";
        joined += option->name();
    }
    if (!joined.empty()) return joined;
    return localized(screen() == ZVFilterScreen::installments ? "filter.all-payments" : "filter.all");
}

bool Filter::hasSelection() const {
    if (cellType() == ZVFilterCellType::switchOption) return isSelected();
    for (const auto& option : options()) {
        if (option && option->isSelected()) return true;
    }
    return false;
}

ZVDetailFilter::ZVDetailFilter(std::string name, std::int64_t order, std::optional<std::string> code,
                               std::optional<std::map<std::string, std::string>> codes, bool isSelected,
                               bool isDisabled, std::optional<std::int64_t> codeInt,
                               ZVDefailFilterCellType detailCellType)
    : DetailFilterValues(std::move(name), std::move(code), isSelected, isDisabled),
      order(order),
      codeInt(codeInt),
      codes(std::move(codes)),
      detailCellType(detailCellType) {}

std::shared_ptr<ZVDetailFilter> ZVDetailFilter::fromDocument(const sdk::docdb::DocumentData& document) {
    auto type = ZVDefailFilterCellType::other;
    if (auto t = text(document, "time")) type = detailCellTypeFromRawValue(*t).value_or(ZVDefailFilterCellType::other);
    return std::make_shared<ZVDetailFilter>(text(document, "name").value_or(""), integer(document, "order").value_or(0),
                                            text(document, "code"), textMap(document, "codes"), false, false,
                                            integer(document, "code"), type);
}

std::shared_ptr<DetailFilter> ZVDetailFilter::copy() const {
    return std::make_shared<ZVDetailFilter>(name_, order, code_, codes, isSelected_, isDisabled_, codeInt,
                                            detailCellType);
}

std::optional<std::pair<std::optional<sdk::Date>, std::optional<sdk::Date>>> ZVDetailFilter::dateRange() const {
    const auto now = sdk::Date::now();
    switch (detailCellType) {
        case ZVDefailFilterCellType::timeDay: return std::pair{std::optional(now), std::optional(now)};
        case ZVDefailFilterCellType::timeWeek:
            return std::pair{std::optional(startOfWeek(now)), std::optional(endOfWeek(now))};
        case ZVDefailFilterCellType::timeMonth:
            return std::pair{std::optional(startOfMonth(now)), std::optional(endOfMonth(now))};
        case ZVDefailFilterCellType::other: break;
    }
    return std::nullopt;
}

ZVFilter::ZVFilter(std::string name, std::int64_t order, std::optional<std::string> code, bool sendUserCode,
                   bool isSelected, std::string backendParameter, std::string path, ZVFilterCellType cellType,
                   std::vector<std::shared_ptr<DetailFilter>> options, ZVFilterScreen screen)
    : FilterValues(std::move(name), cellType, std::move(options), isSelected, screen),
      order(order),
      path(std::move(path)),
      backendParameter(std::move(backendParameter)),
      sendUserCode(sendUserCode),
      code(std::move(code)) {}

std::vector<std::shared_ptr<ZVMenuSection>> FilterValues::defaultSections() {
    return {std::make_shared<ZVMenuSection>("", std::vector<std::shared_ptr<DetailFilter>>{})};
}

std::shared_ptr<ZVFilter> ZVFilter::fromDocument(const sdk::docdb::DocumentData& document, ZVFilterScreen screen) {
    auto type = ZVFilterCellType::singleOption;
    if (auto t = text(document, "type")) type = filterCellTypeFromRawValue(*t).value_or(ZVFilterCellType::singleOption);
    return std::make_shared<ZVFilter>(text(document, "name").value_or(""), integer(document, "order").value_or(0),
                                      text(document, "code"), boolean(document, "sendUserCode").value_or(false), false,
                                      text(document, "backendParameter").value_or(""), text(document, "path").value_or(""),
                                      type, std::vector<std::shared_ptr<DetailFilter>>{}, screen);
}

std::shared_ptr<Filter> ZVFilter::copy() const {
    std::vector<std::shared_ptr<DetailFilter>> copies;
    copies.reserve(options_.size());
    for (const auto& option : options_) copies.push_back(option->copy());
    // The copy is "selected" when the source restricts anything; its sections start afresh.
    return std::make_shared<ZVFilter>(name_, order, code, sendUserCode, hasSelection(), backendParameter, path,
                                      cellType_, std::move(copies), screen_);
}

}  // namespace Zadovov
