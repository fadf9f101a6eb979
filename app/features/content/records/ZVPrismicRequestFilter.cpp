// ZVPrismicRequestFilter.cpp — the placeholder values of a content search.
#include "features/content/records/ZVPrismicRequestFilter.h"

#include <sdk/foundation/AsciiCase.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace zv_prismic_request_filter {
namespace {

std::string joinedWithTodos(std::vector<std::string> values) {
    values.emplace_back("Todos");
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += "\",\"";
        out += values[i];
    }
    return out;
}

}  // namespace
}  // namespace zv_prismic_request_filter

std::string zvContentLanguage() { return contentLanguage(); }

ZVParameters ZVPrismicRequestFilter::parameters() const {
    ZVParameters values = ZVParameters::object();
    values["lang"] = zvContentLanguage();
    values["country"] = localized("country");
    // An unset field leaves its key out altogether instead of writing null; a field set to an
    // empty text is still written.
    auto text = [&](const char* key, const std::optional<std::string>& value) {
        if (value) values[key] = *value;
    };
    // The integer is stored as a JSON number, so page 2 becomes 2 and not "2".
    auto number = [&](const char* key, const std::optional<std::int64_t>& value) {
        if (value) values[key] = *value;
    };
    text("id", id);
    text("masterRef", masterRef);
    number("pageSize", pageSize);
    number("page", page);
    number("cycle", cycle);
    number("subcycle", subcycle);
    number("userSector", userSector);
    text("role", role);
    text("date", date);
    text("placedOrder", placedOrder);
    text("appVersion", appVersion);
    text("subCycleCalendar", subCycleCalendar);
    values["ranks"] = zv_prismic_request_filter::joinedWithTodos(ranks);
    values["situations"] = zv_prismic_request_filter::joinedWithTodos(situations);
    return values;
}

std::optional<std::string> zvFirstRef(const ZVPrismicMaster& master) {
    // The list may be absent or empty, and front() on an empty vector is undefined, so both cases
    // are ruled out first.
    if (!master.refs || master.refs->empty()) return std::nullopt;
    return master.refs->front().ref;
}

}  // namespace Zadovov
