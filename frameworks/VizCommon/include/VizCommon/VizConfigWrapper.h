// VizConfigWrapper.h — the one access point to remote configuration, over an installed back end.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace VizCommon {

// The wrapper's own error.
enum class VizError { providerNotFound };

// A fetch outcome: nullopt on success.
struct VizConfigFetchError {
    std::optional<VizError> wrapperError;    // set when no back end is installed
    std::string domain;                      // otherwise the back end's error
    long code = 0;
    std::string localizedDescription;
    bool operator==(const VizConfigFetchError&) const = default;
};
using VizConfigCompletion = std::function<void(const std::optional<VizConfigFetchError>&)>;

// In-process defaults handed to a back end: key to an optional value of any type
// (an empty std::any is an absent value).
using VizConfigDefaults = std::map<std::string, std::any>;

// What a remote-configuration back end adopts.
class VizConfigProviderType {
public:
    virtual ~VizConfigProviderType() = default;
    virtual std::string stringValue(const std::string& key) = 0;
    // The value's bytes: for a JSON value, its UTF-8 text.
    virtual std::string dataValue(const std::string& key) = 0;
    virtual void setDefaults(const VizConfigDefaults& defaults) = 0;
    // nullopt leaves the back end's minimum fetch interval unchanged.
    virtual void setMinimumFetchInterval(std::optional<double> seconds) = 0;
    // Fetches and activates, then calls the completion (when given) with no error or the error.
    virtual void fetch(VizConfigCompletion completion) = 0;
};

// What frameworks receive.
class VizConfigWrapperType {
public:
    virtual ~VizConfigWrapperType() = default;

    // A flag read by the key's raw value: on only for the JSON literal true, off for false,
    // the default otherwise.
    template <class Key>
    bool isOn(const Key& key, bool defaultValue) {
        return isOnRaw(std::string(key.rawValue()), defaultValue);
    }
    bool isOn(std::string_view rawKey, bool defaultValue) { return isOnRaw(std::string(rawKey), defaultValue); }

    // Decodes a JSON value of type T (via nlohmann from_json); any failure gives the default.
    template <class T>
    T decodableValue(const std::string& key, T defaultValue) {
        auto json = decodedJSON(key);
        if (!json) return defaultValue;
        // Scalars decode only from their own JSON kind (no number from a boolean, no integer
        // from a fraction), as a strict decoder does.
        if constexpr (std::is_same_v<T, bool>) {
            if (!json->is_boolean()) return defaultValue;
        } else if constexpr (std::is_integral_v<T>) {
            if (!json->is_number_integer()) return defaultValue;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json->is_number()) return defaultValue;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json->is_string()) return defaultValue;
        }
        try {
            return json->template get<T>();
        } catch (const nlohmann::json::exception&) {
            return defaultValue;
        }
    }

    virtual std::string stringValue(const std::string& key, const std::string& defaultValue) = 0;
    virtual void setDefaults(const VizConfigDefaults& defaults) = 0;
    virtual void fetch(std::optional<double> timeInterval, VizConfigCompletion completion) = 0;

protected:
    virtual bool isOnRaw(const std::string& key, bool defaultValue) = 0;
    // The value's bytes parsed as JSON (top-level fragments accepted); nullopt when there is
    // no back end or the bytes are not JSON.
    virtual std::optional<nlohmann::json> decodedJSON(const std::string& key) = 0;
};

class VizConfigWrapper final : public VizConfigWrapperType {
public:
    // The process-wide wrapper, created on first use without a back end.
    static VizConfigWrapper& shared();
    // Replaces the shared wrapper (the previous one is released).
    static void setShared(std::unique_ptr<VizConfigWrapper> wrapper);
    // A fresh wrapper without a back end, for replacing the shared one.
    static std::unique_ptr<VizConfigWrapper> make();

    void setProvider(std::shared_ptr<VizConfigProviderType> provider);

    std::string stringValue(const std::string& key, const std::string& defaultValue) override;
    void setDefaults(const VizConfigDefaults& defaults) override;
    void fetch(std::optional<double> timeInterval, VizConfigCompletion completion) override;

protected:
    bool isOnRaw(const std::string& key, bool defaultValue) override;
    std::optional<nlohmann::json> decodedJSON(const std::string& key) override;

private:
    VizConfigWrapper() = default;
    std::shared_ptr<VizConfigProviderType> provider_;
};

}  // namespace VizCommon
