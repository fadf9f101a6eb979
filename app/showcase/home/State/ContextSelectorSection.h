// ContextSelectorSection.h — the brand tabs a showcase answer offers and what each is called.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/Context.h"

namespace VizShowcase {

struct ContextsInfo {
    std::string context;  // free text, matched upper-cased against a tab's raw value
    std::string label;
    bool operator==(const ContextsInfo&) const = default;
};

struct ContextSelectorSection {
    std::optional<std::string> title;
    std::vector<Context> contexts;  // in the order the tabs are shown
    std::vector<ContextsInfo> contextsInfo;
    bool operator==(const ContextSelectorSection&) const = default;
};

// The label of the first entry whose context, upper-cased, is the tab's raw value; else "".
std::string tabTitle(Context context, const std::vector<ContextsInfo>& contextsInfo);

void from_json(const nlohmann::json& j, ContextsInfo& value);
void to_json(nlohmann::json& j, const ContextsInfo& value);
void from_json(const nlohmann::json& j, ContextSelectorSection& value);
void to_json(nlohmann::json& j, const ContextSelectorSection& value);

}  // namespace VizShowcase
