// ShareEnvironment.cpp — stored share properties and the share sheet opener.
#include "Share/ShareEnvironment.h"

#include <RovadaCore/DigitalSpaceLink.h>

namespace Rovada {

namespace {
// Reads share settings from a key-value store and a JSON configuration, and opens share sheets.
// Lookups give nothing or an empty text when a level is missing or has the wrong type, so callers
// need no error handling. An empty text under a key counts as present here, and callers that care
// test for it.
std::optional<std::string> nonEmptyText(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

std::optional<std::string> StoredShareProperties::shopId() const {
    if (!storage_) return std::nullopt;
    return storage_->string(localShopIdKey);
}

std::optional<std::string> StoredShareProperties::configurationId() const {
    if (!configuration_) return std::nullopt;
    return nonEmptyText(*configuration_, "id");
}

std::string StoredShareProperties::text(std::string_view key) const {
    if (!configuration_ || !configuration_->is_object()) return {};
    auto texts = configuration_->find("texts");
    if (texts == configuration_->end()) return {};
    // A "texts" value that is not an object ends up as an empty message too.
    return nonEmptyText(*texts, key).value_or("");
}

bool StoredShareProperties::hasDigitalSpace() const {
    const auto shop = shopId();
    if (!shop || shop->empty() || !configuration_ || !configuration_->is_object()) return false;
    auto links = configuration_->find("links");
    if (links == configuration_->end()) return false;
    // A missing address is passed as an empty text, and the resulting link decides.
    return !RovadaCore::DigitalSpaceLink::link(nonEmptyText(*links, "redeZodod").value_or(""), *shop).empty();
}

std::shared_ptr<sdk::ActivityViewController> presentShareSheet(const std::shared_ptr<sdk::ViewController>& controller,
                                                               std::vector<sdk::ActivityItem> items) {
    auto sheet = std::make_shared<sdk::ActivityViewController>(std::move(items));
    // With no controller the sheet is still created and returned, but not shown.
    if (controller) controller->present(sheet, true);
    return sheet;
}

}  // namespace Rovada
