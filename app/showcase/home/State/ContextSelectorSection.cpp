// ContextSelectorSection.cpp — the brand tabs' decoding and their titles.
#include "State/ContextSelectorSection.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {

// Converts the tab section to and from JSON and finds a tab's label by scanning contextsInfo in
// order. The first match wins, so of two entries for one tab the later label is passed over. An
// empty result can mean no match or a matching entry whose label is empty.
std::string tabTitle(Context context, const std::vector<ContextsInfo>& contextsInfo) {
    for (const auto& info : contextsInfo)
        if (contextUppercased(info.context) == rawValue(context)) return info.label;
    return "";
}

void from_json(const nlohmann::json& j, ContextsInfo& value) {
    sdk::json::require(j, "context", value.context);
    sdk::json::require(j, "label", value.label);
}

void to_json(nlohmann::json& j, const ContextsInfo& value) { j = {{"context", value.context}, {"label", value.label}}; }

void from_json(const nlohmann::json& j, ContextSelectorSection& value) {
    sdk::json::optional(j, "title", value.title);
    sdk::json::require(j, "contexts", value.contexts);
    sdk::json::require(j, "contextsInfo", value.contextsInfo);
}

void to_json(nlohmann::json& j, const ContextSelectorSection& value) {
    j = nlohmann::json::object();
    // Without a title the key is left out, not written as null.
    if (value.title) j["title"] = *value.title;
    j["contexts"] = value.contexts;
    j["contextsInfo"] = value.contextsInfo;
}

}  // namespace VizShowcase
