// RovadaKeyboard.cpp — the keyboard's static store and the language of its texts.
#include <RovadaKeyboard/RovadaKeyboard.h>

#include <sdk/foundation/AsciiCase.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <random>

#include <sdk/foundation/Bundle.h>
#include <sdk/system/Device.h>

namespace RovadaKeyboard {

namespace environment {
// Whatever is not production is written as "dev".
std::string_view rawValue(RovadaKeyboardEnvironment environment) {
    return environment == RovadaKeyboardEnvironment::production ? "prd" : "dev";
}
// The match is exact and case-sensitive: "PRD" or an empty text gives nullopt, not a default.
std::optional<RovadaKeyboardEnvironment> fromRawValue(std::string_view text) {
    if (text == "prd") return RovadaKeyboardEnvironment::production;
    if (text == "dev") return RovadaKeyboardEnvironment::development;
    return std::nullopt;
}
}  // namespace environment

void CurrentDevice::playInputClick() { sdk::Device::current().playInputClick(); }

std::shared_ptr<RovadaCore::AnalyticsTracker> RovadaKeyboard::analyticsTracker;
std::shared_ptr<RovadaCore::KeyValueStorage> RovadaKeyboard::sharedKeyValueStorage;
std::shared_ptr<TextDocumentProxy> RovadaKeyboard::textDocumentProxy;
std::shared_ptr<UserDataProvider> RovadaKeyboard::userDataProvider;
// Held weakly, so the store does not keep the trait collection alive; it has to be locked and
// checked before use.
std::weak_ptr<KeyboardTraitCollection> RovadaKeyboard::keyboardTraitCollection;
std::optional<DigitalSpaceShop> RovadaKeyboard::digitalSpaceShop;
std::optional<DigitalSpaceConfiguration> RovadaKeyboard::digitalSpaceConfiguration;
// This value and the brand below are repeated in reset(), so a change to either default belongs in
// both places.
RovadaKeyboardEnvironment RovadaKeyboard::environment = RovadaKeyboardEnvironment::development;
RovadaCore::Brand RovadaKeyboard::brand = RovadaCore::Brand::zodod;

// Made on the first call and kept for the life of the process. Later calls return the same text,
// which lets the tracker's configuration and the event parameters agree on it.
const std::string& RovadaKeyboard::sessionId() {
    static const std::string id = [] {
        std::random_device device;
        std::array<unsigned char, 16> bytes{};
        for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
        // Sets the version and variant bits of a random (version 4) UUID: in byte 6, 0xAB becomes
        // 0x4B, and in byte 8, 0xFF becomes 0xBF.
        bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
        bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
        std::string text;
        char hex[3];
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Dashes before bytes 4, 6, 8 and 10 give the usual 8-4-4-4-12 grouping of hex digits.
            if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
            std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
            text += hex;
        }
        return text;
    }();
    return id;
}

// Puts the store back to its start-up values. The session id is not part of this and stays the
// same afterwards.
void RovadaKeyboard::reset() {
    analyticsTracker.reset();
    sharedKeyValueStorage.reset();
    textDocumentProxy.reset();
    userDataProvider.reset();
    keyboardTraitCollection.reset();
    digitalSpaceShop.reset();
    digitalSpaceConfiguration.reset();
    environment = RovadaKeyboardEnvironment::development;
    brand = RovadaCore::Brand::zodod;
}

// The provider's country wins. Without a provider or a country, the first preferred language
// decides, and brazil is the last resort.
RovadaCore::Language language() {
    if (auto provider = RovadaKeyboard::userDataProvider) {
        if (auto country = provider->country()) return *country;
    }
    auto languages = sdk::Bundle::preferredLanguages();
    if (languages.empty()) return RovadaCore::Language::brazil;
    // Two letters are enough to choose: "es-MX" becomes "es" and gives argentina, "EN" becomes
    // "en" and gives malaysia. The empty check above must come first, because front() needs an
    // element.
    const std::string prefix = sdk::ascii::lowercased(languages.front().substr(0, 2));
    if (prefix == "en") return RovadaCore::Language::malaysia;
    if (prefix == "es") return RovadaCore::Language::argentina;
    return RovadaCore::Language::brazil;
}

}  // namespace RovadaKeyboard
