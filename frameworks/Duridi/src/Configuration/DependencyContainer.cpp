// DependencyContainer.cpp — the scene services and the magazine user-action configuration.
#include <Duridi/DependencyContainer.h>

#include <cctype>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/UserDefaults.h>

namespace Duridi {

namespace {
// Supplies the scenes with their shared services and builds the address, headers and default
// parameters for tracking user actions in a magazine. Nearly every accessor goes through fill,
// which makes or fetches its value on the first call and returns that same value afterwards. The
// values come from the process-wide DuridiSettings, so those must be set up before a container is
// first asked. Only configuration() reads the settings anew each time.
std::shared_ptr<sdk::UserDefaults> standardDefaults() {
    // The empty owner makes this a shared_ptr that points to the standard defaults but never
    // deletes them, as they belong to the process.
    return std::shared_ptr<sdk::UserDefaults>(std::shared_ptr<void>(), &sdk::UserDefaults::standard());
}

std::string bundleVersion(const sdk::Bundle& bundle) {
    // A missing entry and one that is not a string both give an empty version, so the headers
    // built from it are present but blank.
    if (auto value = bundle.object("CFBundleShortVersionString"); value && value->string()) return *value->string();
    return {};
}

// The flag is kept apart from the pointer so that a null result is remembered too: if make returns
// null once, later calls return null without asking again. If make throws, the flag stays false
// and the next call tries again. No lock is taken, so keep a container's calls on one thread.
template <class T, class Make>
std::shared_ptr<T> fill(bool& filled, std::shared_ptr<T>& value, Make make) {
    if (!filled) {
        value = make();
        filled = true;
    }
    return value;
}
}  // namespace

namespace MagazineTransactionalData {

std::optional<sdk::URL> url() {
    const auto& configuration = DuridiSettings::shared().configuration;
    // With no configuration stored yet, the development environment is used, so an early call does
    // not address production.
    const auto environment = configuration ? configuration->environment : DuridiEnvironment::development;
    const std::string raw(environment::rawValue(environment));
    std::string key(originSettingPrefix);
    // The setting's key is the prefix plus the raw value in capitals: a raw value of "abc" gives a
    // key ending in "ABC" but a host containing "receiver-abc". The cast to unsigned char is
    // needed because toupper is undefined for negative values.
    for (char c : raw) key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string origin = "https://receiver-" + raw + ".api.zadovov.com";
    // An entry in the main bundle replaces the built origin; an empty one counts as absent, and
    // the built origin stays.
    if (auto value = sdk::Bundle::main().object(key); value && value->string() && !value->string()->empty()) {
        origin = *value->string();
    }
    // Origin and path are joined with nothing between them, so an overriding origin must end in
    // the same way as the built one, without a slash. The result is empty if the text does not
    // parse as a URL.
    return sdk::URL::fromString(origin + std::string(RovadaCore::TransactionalDataReceiver::path));
}

std::map<std::string, std::string> headers() {
    const auto& configuration = DuridiSettings::shared().configuration;
    // A missing configuration counts as not production, in line with the fallback in url().
    const bool production = configuration && configuration->environment == DuridiEnvironment::production;
    std::map<std::string, std::string> result;
    result["Authorization"] = RovadaCore::TransactionalDataReceiver::authorizationHeader(production);
    result["Content-Type"] = "application/json";
    result["os"] = "ios";
    // Stays empty without a configuration; the brand header is then still sent, with no value.
    std::string brand;
    if (configuration) {
        brand = std::string(RovadaCore::brand::rawValue(configuration->target));
        for (auto& c : brand) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    result["brand"] = brand;
    result["super-app-version"] = bundleVersion(sdk::Bundle::main());
    // The framework's own version, read from its module's bundle, next to the host application's
    // version above.
    result["md-version"] = bundleVersion(sdk::Bundle::forModule("Duridi"));
    return result;
}

std::map<std::string, std::string> defaultParameters() {
    const auto& settings = DuridiSettings::shared();
    const auto& configuration = settings.configuration;
    // Taken once, so that the date and the offset below describe the same instant even if the
    // clocks change between the two calls.
    const auto now = sdk::Date::now();
    sdk::DateFormatter dateFormatter;
    dateFormatter.setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
    sdk::DateFormatter offsetFormatter;
    // Gives the offset with a colon, while the Z in the date's pattern gives it without: three
    // hours behind UTC is "-03:00" here and "-0300" there. UTC itself is "+00:00", not "Z".
    offsetFormatter.setDateFormat("xxx");
    // Every key is present even without a configuration, with an empty string as its value. A
    // cycle of 0 is sent as "0", so it can still be told from a missing configuration.
    return {
        {"sessionId", settings.sessionIdentifier},
        {"shopId", configuration ? configuration->shopId.value_or("") : ""},
        {"zkId", configuration ? std::to_string(configuration->userId) : ""},
        {"consultantCycle", configuration ? std::to_string(configuration->cycle) : ""},
        {"date", dateFormatter.string(now)},
        {"country", configuration ? RovadaCore::language::countryCode(configuration->language) : ""},
        {"timezoneOffset", offsetFormatter.string(now)},
    };
}

RovadaCore::TransactionalDataConfiguration configuration() {
    // All three parts are computed now and passed as values, so a configuration stored later does
    // not reach what is returned here.
    return RovadaCore::TransactionalDataConfiguration(url(), headers(), defaultParameters(), true);
}

}  // namespace MagazineTransactionalData

RovadaCore::SharingPreference DuridiSharingPreferenceProvider::sharingPreference() const {
    if (!keyValueStorage) return RovadaCore::SharingPreference::customerChoice;
    const auto stored = keyValueStorage->string(preferenceKey);
    if (!stored) return RovadaCore::SharingPreference::customerChoice;
    // A stored text that matches no known preference falls back to the customer's choice, just as
    // a missing store or a missing entry does.
    return RovadaCore::sharingPreference::fromRawValue(*stored).value_or(RovadaCore::SharingPreference::customerChoice);
}

void DuridiSharingPreferenceProvider::setSharingPreference(RovadaCore::SharingPreference preference) {
    // Writes the raw value that sharingPreference() parses back. Without a store the choice is
    // dropped silently, and the next read gives customerChoice.
    if (keyValueStorage) keyValueStorage->set(RovadaCore::sharingPreference::rawValue(preference), preferenceKey);
}

std::optional<DuridiConfiguration> DependencyContainer::configuration() const {
    // Not cached, so it follows each setupConfiguration call, whereas a tracker already made keeps
    // the values it was built from.
    return DuridiSettings::shared().configuration;
}

std::shared_ptr<ConfigurationManager> DependencyContainer::configurationManager() {
    return fill(configurationManager_.filled, configurationManager_.value,
                [] { return std::make_shared<DuridiConfigurationManager>(); });
}

std::shared_ptr<RovadaCore::AnalyticsTracker> DependencyContainer::analyticsTracker() {
    // The host's tracker may be null, and fill then keeps that null for this container's lifetime,
    // even if a tracker is set later.
    return fill(analyticsTracker_.filled, analyticsTracker_.value,
                [] { return DuridiSettings::shared().analyticsTracker; });
}

std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> DependencyContainer::transactionalDataTracker() {
    return fill(transactionalDataTracker_.filled, transactionalDataTracker_.value,
                [] { return RovadaCore::TransactionalDataTrackerFactory::make(MagazineTransactionalData::configuration()); });
}

std::shared_ptr<RovadaCore::KeyValueStorage> DependencyContainer::keyValueStorage() {
    return fill(keyValueStorage_.filled, keyValueStorage_.value,
                []() -> std::shared_ptr<RovadaCore::KeyValueStorage> {
                    return std::make_shared<RovadaCore::UserDefaultsKeyValueStorage>(standardDefaults());
                });
}

// May return null when the host gave no shared store, unlike keyValueStorage(), which always makes
// one.
std::shared_ptr<RovadaCore::KeyValueStorage> DependencyContainer::sharedKeyValueStorage() {
    return fill(sharedKeyValueStorage_.filled, sharedKeyValueStorage_.value,
                [] { return DuridiSettings::shared().sharedKeyValueStorage; });
}

std::shared_ptr<RovadaCore::PerformanceTracker> DependencyContainer::performanceTracker() {
    return fill(performanceTracker_.filled, performanceTracker_.value,
                [] { return DuridiSettings::shared().performanceTracker; });
}

std::shared_ptr<RovadaCore::SharingPreferenceProvider> DependencyContainer::sharingPreferencesProvider() {
    return fill(sharingPreferencesProvider_.filled, sharingPreferencesProvider_.value,
                []() -> std::shared_ptr<RovadaCore::SharingPreferenceProvider> {
                    // Reads the settings directly, so the shared storage slot is not filled as a
                    // side effect. Without a shared store the standard defaults take over, so the
                    // provider made here always has somewhere to save the preference.
                    std::shared_ptr<RovadaCore::KeyValueStorage> storage = DuridiSettings::shared().sharedKeyValueStorage;
                    if (!storage) storage = std::make_shared<RovadaCore::UserDefaultsKeyValueStorage>(standardDefaults());
                    return std::make_shared<DuridiSharingPreferenceProvider>(std::move(storage),
                                                                             std::string(sharingPreferenceKey));
                });
}

std::shared_ptr<RovadaCore::ToggleSettingsProtocol> DependencyContainer::toggles() {
    return fill(toggles_.filled, toggles_.value, [] { return DuridiSettings::shared().toggleSettings; });
}

std::shared_ptr<RovadaCore::CacheStorageProtocol> DependencyContainer::storage() {
    return fill(storage_.filled, storage_.value, []() -> std::shared_ptr<RovadaCore::CacheStorageProtocol> {
        return std::make_shared<RovadaCore::CacheStorage>(standardDefaults());
    });
}

}  // namespace Duridi
