// ShareEnvironment.h — what the sharing flows read of the framework's stored properties and
// remote texts, and the one way they open the system share sheet.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/KeyValueStorage.h>

#include <Rovada/ShareTypes.h>

namespace Rovada {

// The stored key of the consultant's digital-space shop id.
inline constexpr std::string_view localShopIdKey = "md_shopID";

class SharePropertiesProtocol {
public:
    virtual ~SharePropertiesProtocol() = default;
    // The digital-space shop id; nothing when none is stored.
    virtual std::optional<std::string> shopId() const = 0;
    // The home configuration's "id"; nothing when absent.
    virtual std::optional<std::string> configurationId() const = 0;
    // "texts"."shareText" and "texts"."checkoutText"; empty when any step is missing.
    virtual std::string homeSharingMessage() const = 0;
    virtual std::string cartSharingMessage() const = 0;
    // A non-empty shop id and a non-empty digital-space home address.
    virtual bool hasDigitalSpace() const = 0;
};

// Over a key-value store (the shop id) and the stored home configuration dictionary.
class StoredShareProperties final : public SharePropertiesProtocol {
public:
    StoredShareProperties(std::shared_ptr<RovadaCore::KeyValueStorage> storage, std::optional<nlohmann::json> configuration)
        : storage_(std::move(storage)), configuration_(std::move(configuration)) {}

    std::optional<std::string> shopId() const override;
    std::optional<std::string> configurationId() const override;
    std::string homeSharingMessage() const override { return text("shareText"); }
    std::string cartSharingMessage() const override { return text("checkoutText"); }
    bool hasDigitalSpace() const override;

private:
    std::string text(std::string_view key) const;
    std::shared_ptr<RovadaCore::KeyValueStorage> storage_;
    std::optional<nlohmann::json> configuration_;
};

// The framework's remote texts by key.
class ShareTextProviding {
public:
    virtual ~ShareTextProviding() = default;
    virtual std::string getText(std::string_view key) const = 0;
};

// Opens the system share sheet with the items from the controller, animated; the popover
// anchor comes from the controller when it gives one.
std::shared_ptr<sdk::ActivityViewController> presentShareSheet(const std::shared_ptr<sdk::ViewController>& controller,
                                                               std::vector<sdk::ActivityItem> items);

}  // namespace Rovada
