// RovadaInterface.h — the host's surface of the selling framework: the configuration it builds,
// the protocols it implements, the setup that copies the configuration into the framework's
// state, the bridge helper's accessors, the entry point that returns the first screen and the
// registration of the framework's fonts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Date.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/ToggleSettings.h>

#include <Rovada/RovadaBridgeError.h>
#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>

namespace Rovada {

struct RovadaConfiguration {
    RovadaCore::Language language = RovadaCore::Language::brazil;
    RovadaEnvironment environment = RovadaEnvironment::production;
    std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider;
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage;
    std::int64_t cycle = 0;
    std::optional<sdk::Date> cycleEndDate;
    std::optional<sdk::Date> cycleStartDate;
    std::string perfil;
    std::string level;
    std::optional<std::string> region;
    std::optional<std::int64_t> commercialStructureCode;
    std::shared_ptr<RovadaCore::RovadaRemoteConfig> remoteConfig;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    RovadaCore::QVConsultantUser consultantUser;
};

// The host's application delegate, as the video player drives it: its switch that lets the
// application turn to landscape, and the work the host runs when the application goes to the
// background. A host whose own delegate keeps the switch overrides the two accessors.
class RovadaAppDelegate {
public:
    virtual ~RovadaAppDelegate() = default;
    virtual bool shouldRotate() const { return shouldRotate_; }
    virtual void setShouldRotate(bool rotate) { shouldRotate_ = rotate; }
    bool allOrientationsAllowed = false;
    std::function<void()> whatToDoWhenEnterBackGround;

private:
    bool shouldRotate_ = false;
};

// A general error of the framework; its description is its text.
struct RovadaHelper {
    // The framework bundle's short version, or nothing.
    static std::optional<std::string> version();
};

namespace RovadaSetup {
// Copies the configuration into the framework's state. A consultant without a digital space
// removes the stored shop id, so no earlier consultant's shop is used.
void setup(const RovadaConfiguration& configuration);
}  // namespace RovadaSetup

// Class-method accessors for hosts that reach the framework through texts and plain values.
struct RovadaServicesBridgeHelper {
    static std::string getLocale();
    // Lower-cased; any other text sets brazil.
    static void setLanguage(std::string_view text);
    static std::string getEnvironment();
    // Lower-cased; any other text sets production.
    static void setEnvironment(std::string_view text);
    static std::shared_ptr<RovadaAppDelegate> getAppDelegate();
    static void setAppDelegate(const std::shared_ptr<RovadaAppDelegate>& delegate);
    static std::shared_ptr<RovadaAnalyticsTracker> getAnalyticsTracker();
    static void setAnalyticsTracker(const std::shared_ptr<RovadaAnalyticsTracker>& tracker);
    static std::string getUserID();
    static void setUserID(std::string userID);
    static std::string getBrand();
    // Stores the text; when it names a brand (any case) that brand becomes the chosen one.
    static void setBrand(std::string text);
    static std::vector<std::string> getTextHexColors();
    static void trackScreen(std::string name, std::optional<Dimensions> customDimensions,
                            std::optional<std::string> className);
    // A kind outside 0 to 11 counts as selectContent.
    static void trackEvent(std::int64_t constantType, std::string category, std::string action, std::string label,
                           RovadaCore::AnalyticNumber value,
                           std::shared_ptr<const RovadaAnalyticsEventParameters> eventParams);
};

// Runs the work now on the main thread, else posts it to the main queue.
void performInMain(std::function<void()> work);

struct ResourcesManager {
    struct FontFile {
        std::string name;
        std::string fileExtension;
        bool operator==(const FontFile&) const = default;
    };
    static const std::vector<FontFile>& fonts();
    // Registers every font file under "fonts" of the framework's resources with the process's
    // font configuration; each failure is logged and the rest still registered. A file this
    // manager registered before is passed over quietly.
    static void registerFonts();
    // The same from another bundle's "fonts" folder; the log lines go to `log` (standard output
    // when empty).
    static void registerFonts(const sdk::Bundle& bundle, const std::function<void(const std::string&)>& log);
    // The font files registered by this process so far (by path).
    static std::vector<std::string> registeredFontPaths();
};

// The two first screens a host can be given.
using HomeMaker = std::function<std::shared_ptr<sdk::ViewController>(std::int64_t userId)>;

struct RovadaInterface {
    // Registers the fonts, runs the setup, copies environment, consultant and (when given) the
    // remote configuration into the shared settings, then builds the branded home when "md_zizo"
    // is on and the classic home otherwise.
    static std::shared_ptr<sdk::ViewController> build(const RovadaConfiguration& configuration);

    // The homes' factories register themselves here at start-up.
    static void setHomeFactory(HomeMaker make);
    static void setZizoHomeFactory(HomeMaker make);
    // The registered home of that kind for the user; an empty screen when none is registered.
    static std::shared_ptr<sdk::ViewController> makeHome(bool zizo, std::int64_t userId);
};

}  // namespace Rovada
