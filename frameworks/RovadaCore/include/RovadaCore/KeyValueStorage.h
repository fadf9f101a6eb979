// KeyValueStorage.h — flags and texts by key, and the preference store (standard or an
// application group's suite) behind that interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/UserDefaults.h>

namespace RovadaCore {

class KeyValueStorage {
public:
    virtual ~KeyValueStorage() = default;
    // False when the key is missing or holds nothing that reads as a truth value.
    virtual bool boolean(std::string_view key) const = 0;
    // Nothing when the key is missing or does not hold a text.
    virtual std::optional<std::string> string(std::string_view key) const = 0;
    virtual void set(bool value, std::string_view key) = 0;
    virtual void set(std::string_view value, std::string_view key) = 0;
    // Keeps a literal text from choosing the truth-value overload.
    void set(const char* value, std::string_view key) { set(std::string_view(value), key); }
};

class UserDefaultsKeyValueStorage final : public KeyValueStorage {
public:
    explicit UserDefaultsKeyValueStorage(std::shared_ptr<sdk::UserDefaults> userDefaults)
        : userDefaults_(std::move(userDefaults)) {}
    // Over the application's standard preferences.
    static std::shared_ptr<UserDefaultsKeyValueStorage> standard();

    bool boolean(std::string_view key) const override { return userDefaults_->boolean(key); }
    std::optional<std::string> string(std::string_view key) const override { return userDefaults_->string(key); }
    using KeyValueStorage::set;
    void set(bool value, std::string_view key) override { userDefaults_->set(sdk::PropertyValue(value), key); }
    void set(std::string_view value, std::string_view key) override { userDefaults_->set(sdk::PropertyValue(value), key); }

    const std::shared_ptr<sdk::UserDefaults>& userDefaults() const { return userDefaults_; }

private:
    std::shared_ptr<sdk::UserDefaults> userDefaults_;
};

// The standard preferences as a shared handle (they live for the whole process).
std::shared_ptr<sdk::UserDefaults> standardUserDefaults();

}  // namespace RovadaCore
