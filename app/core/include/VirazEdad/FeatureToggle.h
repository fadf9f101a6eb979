// FeatureToggle.h — the core module's switches over remote configuration: typed reads with the
// caller's default, a bounded blocking fetch, and "beta" switches for listed consultants.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sdk::remoteconfig {
class RemoteConfig;
}

namespace VirazEdad {

// Where values come from. A read never fails: it answers the default when there is no value.
class VizRemoteConfigProtocol {
public:
    virtual ~VizRemoteConfigProtocol() = default;
    virtual std::string getValue(const std::string& key, const std::string& defaultValue) const = 0;
    virtual double getValue(const std::string& key, double defaultValue) const = 0;
    virtual std::int64_t getValue(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual bool getValue(const std::string& key, bool defaultValue) const = 0;
    std::string getValue(const std::string& key, const char* defaultValue) const {
        return getValue(key, std::string(defaultValue));
    }
    // Binds the outside client and loads fresh values.
    virtual void setup() = 0;
};

// The adapter over the outside remote-configuration client. Only values fetched from the
// server count: the client's built-in defaults are never consulted.
class VizRemoteConfigService final : public VizRemoteConfigProtocol {
public:
    // Longest time `fetch()` waits for the client before it lets its caller go on.
    static constexpr double defaultFetchWaitLimit = 10;

    // Over the client's shared instance unless another client is given.
    explicit VizRemoteConfigService(std::shared_ptr<sdk::remoteconfig::RemoteConfig> client = nullptr);

    std::string getValue(const std::string& key, const std::string& defaultValue) const override;
    double getValue(const std::string& key, double defaultValue) const override;
    std::int64_t getValue(const std::string& key, std::int64_t defaultValue) const override;
    bool getValue(const std::string& key, bool defaultValue) const override;
    using VizRemoteConfigProtocol::getValue;

    // Binds the client, then fetch().
    void setup() override;
    // Fetches with an expiration of 0 seconds and activates on success. Waits for the outcome
    // (keeping the main run loop turning when called on the main thread) at most
    // `fetchWaitLimit` seconds; under the test harness it does not wait.
    void fetch();

    // Empty until setup() has run.
    std::shared_ptr<sdk::remoteconfig::RemoteConfig> remoteConfig;
    double fetchWaitLimit = defaultFetchWaitLimit;

private:
    std::shared_ptr<sdk::remoteconfig::RemoteConfig> client_;
};

// A plain holder of a remote-configuration service with a pass-through read.
class VizRemoteConfigProvider {
public:
    explicit VizRemoteConfigProvider(std::shared_ptr<VizRemoteConfigProtocol> service = nullptr);
    template <class T>
    T getValue(const std::string& key, T defaultValue) const {
        return service->getValue(key, defaultValue);
    }
    std::shared_ptr<VizRemoteConfigProtocol> service;
};

class FeatureToggle {
public:
    // The environment variable whose presence means the process runs under the test harness.
    static constexpr std::string_view testHarnessVariable = "XCTestConfigurationFilePath";

    FeatureToggle();
    explicit FeatureToggle(std::shared_ptr<VizRemoteConfigProtocol> remoteConfig);
    virtual ~FeatureToggle() = default;

    static FeatureToggle& shared();

    // Binds and fetches (see VizRemoteConfigService::fetch for the wait).
    virtual void setup();
    // "beta" (exact) asks the beta-tester list; any other text reads as a Boolean: after blanks,
    // a sign and zeros, a leading Y, y, T, t or 1-9 is true.
    virtual bool isEnabled(const std::string& key, const std::string& defaultValue) const;
    virtual std::string getConfigValue(const std::string& key, const std::string& defaultValue) const;
    // True when the consultant's code is exactly one of the listed codes.
    virtual bool isBetaTester() const;

    // Texts read the way the platform reads a text as a Boolean.
    static bool textBoolValue(std::string_view text);
    // Whether `code` is one of the codes of a list such as "[123,456]" or ["123", "456"].
    static bool listContainsCode(std::string_view list, std::string_view code);

    std::string betaTesterListKey = "app_cb_beta_tester_list";
    std::string betaTesterDefaultValue = "[]";
    std::string betaTesterValue = "beta";
    std::shared_ptr<VizRemoteConfigProtocol> remoteConfig;
};

}  // namespace VirazEdad
