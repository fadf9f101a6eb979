// RovadaInterface.cpp — the host's setup, the bridge helper's accessors, the font registration
// and the entry point.
#include <Rovada/RovadaInterface.h>

#include <algorithm>
#include <iostream>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/MappedFile.h>
#include <sdk/ui/FontFace.h>

#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/FeatureToggle.h>

#include <Rovada/DependencyContainer.h>

#include "Setup/AsciiCase.h"

namespace Rovada {

namespace {
// Sets the framework up for a host and returns its first screen. build() registers the fonts, lets
// setup() copy the configuration into the RovadaServices statics and the cache, fills
// RovadaSettings, and then picks one of two home factories by a feature toggle. The factories must
// be registered beforehand, otherwise makeHome() answers with an empty screen. The bridge helper
// gives the same statics a text-based surface and turns unknown language or environment text into
// a default.
HomeMaker& homeMaker() {
    static HomeMaker make;
    return make;
}

HomeMaker& zizoHomeMaker() {
    static HomeMaker make;
    return make;
}

std::mutex& fontMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& registeredFonts() {
    static std::vector<std::string> paths;
    return paths;
}
}  // namespace

std::optional<std::string> RovadaHelper::version() {
    auto value = sdk::Bundle::forModule("Rovada").object("CFBundleShortVersionString");
    if (value && value->string()) return *value->string();
    return std::nullopt;
}

void RovadaSetup::setup(const RovadaConfiguration& configuration) {
    RovadaServices::language = configuration.language;
    RovadaServices::environment = configuration.environment;
    // setUserID() also rebuilds the saved and the sharing properties, so what was held for an
    // earlier consultant is dropped here as well.
    RovadaServices::setUserID(std::to_string(configuration.consultantUser.zkId));
    RovadaServices::cycle = configuration.cycle;
    RovadaServices::cycleStartDate = configuration.cycleStartDate;
    RovadaServices::cycleEndDate = configuration.cycleEndDate;
    RovadaServices::dimensionsProvider = configuration.dimensionsProvider;
    RovadaServices::perfil = configuration.perfil;
    RovadaServices::level = configuration.level;
    // The statics hold plain values: a missing region becomes an empty text and a missing
    // structure code becomes 0, so later readers cannot tell missing from 0.
    RovadaServices::region = configuration.region.value_or("");
    RovadaServices::commercialStructureCode = configuration.commercialStructureCode.value_or(0);
    RovadaServices::sharedKeyValueStorage = configuration.sharedKeyValueStorage;
    RovadaSettings::shared().performanceTracker = configuration.performanceTracker;

    RovadaCore::CacheStorage cache(RovadaCore::standardUserDefaults());
    // cache.set() takes the plain key, but the removal goes to the user defaults directly and
    // therefore has to use the key's stored form.
    if (configuration.consultantUser.digitalSpace) {
        cache.set(*configuration.consultantUser.digitalSpace, PropertiesMapperProtocol::shopIdKey);
    } else {
        // No digital space: an earlier consultant's shop must not be used for this one.
        cache.userDefaults()->removeObject(RovadaCore::CacheStorage::storedKey(PropertiesMapperProtocol::shopIdKey));
    }
}

std::string RovadaServicesBridgeHelper::getLocale() { return std::string(RovadaCore::language::rawValue(RovadaServices::language)); }

void RovadaServicesBridgeHelper::setLanguage(std::string_view text) {
    RovadaServices::language = RovadaCore::language::fromRawValue(ascii::lower(text)).value_or(RovadaCore::Language::brazil);
}

std::string RovadaServicesBridgeHelper::getEnvironment() { return std::string(environment::rawValue(RovadaServices::environment)); }

void RovadaServicesBridgeHelper::setEnvironment(std::string_view text) {
    // "HML" is lowered to "hml" and gives hml; text outside the table, such as "test", gives
    // production rather than leaving the previous environment.
    RovadaServices::environment = environment::fromRawValue(ascii::lower(text)).value_or(RovadaEnvironment::production);
}

// The services hold the delegate weakly, so this returns null once the host has released it.
std::shared_ptr<RovadaAppDelegate> RovadaServicesBridgeHelper::getAppDelegate() { return RovadaServices::appDelegate.get().lock(); }
void RovadaServicesBridgeHelper::setAppDelegate(const std::shared_ptr<RovadaAppDelegate>& delegate) {
    RovadaServices::appDelegate = delegate;
}
std::shared_ptr<RovadaAnalyticsTracker> RovadaServicesBridgeHelper::getAnalyticsTracker() {
    return RovadaServices::analyticsTracker.get().lock();
}
void RovadaServicesBridgeHelper::setAnalyticsTracker(const std::shared_ptr<RovadaAnalyticsTracker>& tracker) {
    RovadaServices::analyticsTracker = tracker;
}
std::string RovadaServicesBridgeHelper::getUserID() { return RovadaServices::userID; }
void RovadaServicesBridgeHelper::setUserID(std::string userID) { RovadaServices::setUserID(std::move(userID)); }
std::string RovadaServicesBridgeHelper::getBrand() { return RovadaServices::brand; }

void RovadaServicesBridgeHelper::setBrand(std::string text) {
    RovadaServices::brand = std::move(text);
    // configuredBrand() reads the brand just stored, so the assignment has to come first. A text
    // that matches no brand leaves zizoBrand at its earlier value.
    if (auto brand = RovadaServices::configuredBrand()) RovadaServices::zizoBrand = *brand;
}

std::vector<std::string> RovadaServicesBridgeHelper::getTextHexColors() { return RovadaServices::textHexColors; }

void RovadaServicesBridgeHelper::trackScreen(std::string name, std::optional<Dimensions> customDimensions,
                                             std::optional<std::string> className) {
    // The strong pointer keeps the tracker alive for the length of the call; if the host has
    // already released it, the screen view is dropped silently.
    auto tracker = RovadaServices::analyticsTracker.get().lock();
    if (!tracker) return;
    tracker->track(RovadaAnalyticScreenView(std::move(name), customDimensions.value_or(Dimensions{}), std::move(className)));
}

void RovadaServicesBridgeHelper::trackEvent(std::int64_t constantType, std::string category, std::string action,
                                            std::string label, RovadaCore::AnalyticNumber value,
                                            std::shared_ptr<const RovadaAnalyticsEventParameters> eventParams) {
    auto tracker = RovadaServices::analyticsTracker.get().lock();
    if (!tracker) return;
    // A raw number that matches no constant type is sent as selectContent, so the event still goes
    // out.
    auto kind = RovadaCore::AnalyticEvent::constantTypeFromRawValue(constantType)
                    .value_or(RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);
    tracker->track(RovadaAnalyticEvent(kind, std::nullopt, std::move(category), std::move(action), std::move(label),
                                       value, std::move(eventParams)));
}

// On the main thread the work has finished when this returns; from another thread it is only
// queued, so the caller must not rely on its effects yet. An empty function is ignored.
void performInMain(std::function<void()> work) {
    if (!work) return;
    if (sdk::DispatchQueue::isMainThread()) {
        work();
    } else {
        sdk::DispatchQueue::main().async(std::move(work));
    }
}

const std::vector<ResourcesManager::FontFile>& ResourcesManager::fonts() {
    static const std::vector<FontFile> list = {
        {"Recoleta-Medium", "otf"}, {"Recoleta-SemiBold", "otf"}, {"ZododSans-Bold", "otf"},
        {"ZododSans-Regular", "otf"}, {"ZododSans-Light", "otf"}, {"ZododScript", "otf"},
        {"Roboto-Light", "ttf"}, {"Roboto-Regular", "ttf"}, {"Roboto-Medium", "ttf"},
        {"Roboto-Italic", "ttf"}, {"Roboto-ThinItalic", "ttf"}, {"Roboto-Bold", "ttf"},
        {"Roboto-BoldItalic", "ttf"},
    };
    return list;
}

void ResourcesManager::registerFonts() { registerFonts(sdk::Bundle::forModule("Rovada"), nullptr); }

// A font that is missing, unreadable or already registered gets one log line and the loop goes on
// to the next. The log function is called while the mutex is held, so it must not call
// registerFonts() or registeredFontPaths(), which would wait on the same non-recursive mutex.
void ResourcesManager::registerFonts(const sdk::Bundle& bundle, const std::function<void(const std::string&)>& log) {
    auto write = [&](const std::string& line) {
        if (log) {
            log(line);
        } else {
            std::cout << line << std::endl;
        }
    };
    std::lock_guard lock(fontMutex());
    // A file registered before (by an earlier call or by anyone else) is not mapped and read
    // again: the font manager refuses it by path, and the refusal is logged with its error.
    const auto known = sdk::FontManager::registeredFiles();
    auto& registered = registeredFonts();
    for (const auto& font : fonts()) {
        const auto path = bundle.path(font.name, font.fileExtension, "fonts");
        if (path && std::find(known.begin(), known.end(), *path) != known.end()) {
            write("Failed to register font - " + font.name + " The font is already registered.");
            continue;
        }
        // The file mapped rather than copied: reading its face touches only the pages of its
        // table directory and name tables, and the font library reads the rest when it draws.
        std::optional<sdk::MappedFile> file;
        if (path) file.emplace(*path);
        // A missing path and an empty mapping end in the same message. Past this check *path is
        // valid, because the file is only created from a path.
        if (!file || file->empty()) {
            write("Failed to register font - " + font.name + " not found.");
            continue;
        }
        auto face = sdk::FontFace::read(file->bytes(), *path);
        if (!face) {
            write("Failed to register font - " + font.name + " could not get font from coregraphics");
            continue;
        }
        // The list in known was taken before the loop, so a file registered elsewhere in the
        // meantime is only found out here.
        if (sdk::FontManager::registerFace(std::move(*face)) == sdk::FontManager::Registration::alreadyRegistered) {
            write("Failed to register font - " + font.name + " The font is already registered.");
            continue;
        }
        // Only files registered by this loop are recorded, so fonts that someone else registered
        // do not appear in registeredFontPaths().
        registered.push_back(*path);
    }
}

std::vector<std::string> ResourcesManager::registeredFontPaths() {
    // The copy is made under the lock, so the caller can walk it while another registration runs.
    std::lock_guard lock(fontMutex());
    return registeredFonts();
}

void RovadaInterface::setHomeFactory(HomeMaker make) { homeMaker() = std::move(make); }
void RovadaInterface::setZizoHomeFactory(HomeMaker make) { zizoHomeMaker() = std::move(make); }

std::shared_ptr<sdk::ViewController> RovadaInterface::build(const RovadaConfiguration& configuration) {
    ResourcesManager::registerFonts();
    RovadaSetup::setup(configuration);
    auto& settings = RovadaSettings::shared();
    settings.environment = configuration.environment;
    settings.consultantUser = configuration.consultantUser;
    // Without a remote configuration the toggle settings from an earlier build() stay in force;
    // with no settings at all the ordinary home is chosen.
    if (configuration.remoteConfig) {
        settings.togglesSettings = std::make_shared<RovadaCore::ToggleSettings>(configuration.remoteConfig);
    }
    const bool zizo = settings.togglesSettings &&
                      settings.togglesSettings->isEnable(RovadaCore::FeatureToggle::Flag::myDiscloseZIZO);
    return makeHome(zizo, configuration.consultantUser.zkId);
}

std::shared_ptr<sdk::ViewController> RovadaInterface::makeHome(bool zizo, std::int64_t userId) {
    // Only the chosen factory is asked: if it is unset or returns null, the other one is not
    // tried.
    auto& make = zizo ? zizoHomeMaker() : homeMaker();
    if (make) {
        if (auto screen = make(userId)) return screen;
    }
    // No home registered (a host linking the framework without its homes): an empty screen.
    return std::make_shared<sdk::ViewController>();
}

}  // namespace Rovada
