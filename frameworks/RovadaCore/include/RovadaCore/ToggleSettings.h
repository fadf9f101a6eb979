// ToggleSettings.h — reading the host's remote configuration: global switches, text values and
// per-brand switches from the "md_toggles" document. Absent or malformed configuration answers
// false or the empty text; nothing is cached, so every answer reflects the host's values now.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <RovadaCore/Brand.h>
#include <RovadaCore/FeatureToggle.h>

namespace RovadaCore {

// The host's remote configuration (held by shared_ptr).
class RovadaRemoteConfig {
public:
    virtual ~RovadaRemoteConfig() = default;
    // The configured text, or nothing.
    virtual std::optional<std::string> getValue(std::string_view key) const = 0;
    // The configured truth value, or nothing when the key has none or is not a truth value.
    virtual std::optional<bool> getToogle(std::string_view key) const = 0;
    // Refreshes, then calls the completion once.
    virtual void fetch(std::function<void()> completion) = 0;
};

// The per-brand switch document: per brand, a map of key to "true" (on) or anything else (off).
struct BrandToggleSettings {
    using Toggles = std::map<std::string, std::string>;

    std::optional<Toggles> zodod;       // "ZODOD"
    std::optional<Toggles> vivozi;      // "VIVOZI"
    std::optional<Toggles> home;        // "HOME"
    std::optional<Toggles> consultant;  // "CONSULTANT"

    bool operator==(const BrandToggleSettings&) const = default;
};
// Missing or null members read as nothing; a member that is not an object of texts fails.
void from_json(const nlohmann::json& json, BrandToggleSettings& out);
// Absent members are left out.
void to_json(nlohmann::json& json, const BrandToggleSettings& value);

class ToggleSettingsProtocol {
public:
    virtual ~ToggleSettingsProtocol() = default;
    virtual bool isEnable(FeatureToggle::Flag flag) const = 0;
    virtual bool isEnable(const RovadaCoreToggles& toggle) const = 0;
    virtual std::string remoteValue(FeatureToggle::RemoteValue key) const = 0;
    virtual std::string remoteValue(const RovadaCoreToggles& key) const = 0;
    // The brand as its raw value ("ZODOD"); any other text gives false.
    virtual bool isEnable(FeatureToggle::Brand::Flag flag, std::string_view brand) const = 0;
    virtual bool isEnable(const RovadaCoreToggles& toggle, Brand brand) const = 0;
    // An empty completion runs the refresh silently.
    virtual void fetch(std::function<void()> completion) = 0;

    // Shorthands.
    bool isEnable(FeatureToggle::Brand::Flag flag, Brand brand) const { return isEnable(ToggleKey(flag), brand); }
    void fetch() { fetch(nullptr); }
};

class ToggleSettings final : public ToggleSettingsProtocol {
public:
    explicit ToggleSettings(std::shared_ptr<RovadaRemoteConfig> remoteConfig = nullptr)
        : remoteConfig_(std::move(remoteConfig)) {}

    using ToggleSettingsProtocol::fetch;
    using ToggleSettingsProtocol::isEnable;
    bool isEnable(FeatureToggle::Flag flag) const override;
    bool isEnable(const RovadaCoreToggles& toggle) const override;
    std::string remoteValue(FeatureToggle::RemoteValue key) const override;
    std::string remoteValue(const RovadaCoreToggles& key) const override;
    bool isEnable(FeatureToggle::Brand::Flag flag, std::string_view brand) const override;
    bool isEnable(const RovadaCoreToggles& toggle, Brand brand) const override;
    void fetch(std::function<void()> completion) override;

private:
    const std::shared_ptr<RovadaRemoteConfig> remoteConfig_;
};

}  // namespace RovadaCore
