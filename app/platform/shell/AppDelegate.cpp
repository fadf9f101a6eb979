// AppDelegate.cpp — the launch sequence and the platform callbacks.
#include "platform/shell/AppDelegate.h"

#include <VizCommon/VizConfigWrapper.h>
#include <VizCommon/VizPersistenceManager.h>
#include <VizDS/VizDS.h>
#include <sdk/analytics/BugReportForm.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/data/Keychain.h>
#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/remoteconfig/RemoteConfig.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>
#include <sdk/system/AudioSession.h>
#include <sdk/system/UserNotificationCenter.h>
#include <Metrivo/MetrivoConstants.h>
#include <VizCommon/VizAnalyticsManager.h>
#include <VizPushNotification/VizPushNotification.h>
#include <VizPushNotification/VizPushNotificationParametersBuilder.h>

#include "platform/shell/Deeplink.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVHitEvents.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVTabBarController.h"

namespace Zadovov {

namespace {

// A titled screen with one label (the least screens of the root states).
class ZVPlaceholderViewController final : public sdk::ViewController {
public:
    // Takes the key of the title, not its text; the text is looked up when the view loads, so it
    // follows the country stored at that moment.
    ZVPlaceholderViewController(std::string titleKey, std::string identifier)
        : titleKey_(std::move(titleKey)), identifier_(std::move(identifier)) {}
    // The same text serves as label and title. The identifier goes on the label, which lets
    // screens sharing a title key be told apart.
    void viewDidLoad() override {
        auto label = std::make_shared<sdk::Label>();
        label->setText(localizedForStoredCountry(titleKey_));
        label->accessibilityIdentifier = identifier_;
        label->setFrame(view()->bounds());
        view()->addSubview(label);
        setTitle(localizedForStoredCountry(titleKey_));
    }

private:
    std::string titleKey_;
    std::string identifier_;
};

// The first registration of a scene wins: an existing one is kept and the new factory is dropped.
// An area that wants its own screen must therefore register it before registerRootScenes runs, or
// replace the factory itself.
void registerIfMissing(std::string_view storyboard, std::string_view identifier, sdk::Storyboard::Factory factory) {
    if (sdk::Storyboard::hasScene(std::string(storyboard), std::string(identifier))) return;
    sdk::Storyboard::registerFactory(std::string(storyboard), std::string(identifier), std::move(factory));
}

}  // namespace

// The factories build new controllers whenever they are called, so nothing is created here. The
// launch calls this just before the root coordinator is made and started.
void registerRootScenes() {
    registerIfMissing(RootScenes::mainStoryboard, RootScenes::splash, [] { return std::make_shared<ZVSplashViewController>(); });
    registerIfMissing(RootScenes::mainStoryboard, RootScenes::login, [] {
        return std::make_shared<sdk::NavigationController>(std::make_shared<ZVPlaceholderViewController>("login.title", "loginScreen"));
    });
    registerIfMissing(RootScenes::mainStoryboard, RootScenes::home, [] {
        auto tabs = std::make_shared<ZVTabBarController>();
        tabs->setViewControllers({std::make_shared<sdk::NavigationController>(
            std::make_shared<ZVPlaceholderViewController>("home.title", "homeScreen"))});
        return tabs;
    });
    registerLoadingGateScene();
    // Uses the same title key as the home screen; only the identifier, newsScreen, differs.
    registerIfMissing(RootScenes::newsStoryboard, RootScenes::news,
                      [] { return std::make_shared<ZVPlaceholderViewController>("home.title", "newsScreen"); });
}

// The observers are not added here because weak_from_this gives an empty pointer until a
// shared_ptr owns the object. The analytics identifier is read now and used later by
// configureHitAnalytics.
AppDelegate::AppDelegate(ZVLaunchHooks hooks) : hooks_(std::move(hooks)) {
    analyticsID = infoString(InfoKeys::analyticsID);
    remoteConfigUpdate = std::make_shared<RemoteConfigUpdate>(std::make_shared<StandardUserDefaults>());
}

// The tokens are empty if the launch never ran, hence the checks. Removal matters because the
// default centre outlives this object.
AppDelegate::~AppDelegate() {
    auto& center = sdk::NotificationCenter::defaultCenter();
    if (loginObserver_) center.removeObserver(loginObserver_);
    if (logoutObserver_) center.removeObserver(logoutObserver_);
}

// Runs the launch in a fixed order and returns true whatever the hooks do. The delegate must
// already be owned by a shared_ptr, since the observers and the messaging delegate are built from
// weak_from_this. The root coordinator comes last, so the services, the areas' steps and the root
// scenes are in place before the first screen shows.
bool AppDelegate::didFinishLaunching(sdk::Application&, const sdk::LaunchOptions&) {
    // The stored session is read when the splash's hold ends: its secure store is opened now,
    // off the main queue, while the launch goes on.
    // A first launch makes the store's key there too, so the sign-in's first write finds it.
    sdk::DispatchQueue::global().async([] {
        sdk::Keychain::shared()->preload();
        sdk::Keychain::shared()->prepareKey();
    });
    // The first dates a screen writes or reads load the locale's calendar, names and zone rules:
    // loaded now, off the main queue, as well.
    sdk::DispatchQueue::global().async([] { sdk::DateFormatter::loadData(sdk::Locale::current()); });
    // The platform's own texts speak the stored country's language from the first screen on.
    applyApplicationLanguage();
    // 1. The window.
    window = std::make_shared<sdk::Window>();
    window->setBackgroundColor(sdk::Color::white(1));
    setApplicationWindow(window);
    // Each name goes both to a signpost mark and to launchSteps_. The steps inside the configure
    // methods land in the same list, so "notifications" is followed by "bugReporter",
    // "designSystem" and so on, and "coordinator" comes last.
    step("window");
    // 2. The outside clients' shared platform.
    sdk::analytics::ServicesPlatform::configure();
    step("platform");
    // 3. Mapping and appearance: the window keeps the light style (there is no other here).
    step("appearance");
    // 4. Sign-in and sign-out.
    std::weak_ptr<AppDelegate> weak = weak_from_this();
    // The handlers hold the delegate weakly. A strong pointer kept by the centre would keep the
    // delegate alive, and the destructor that removes the observers would never run.
    auto& center = sdk::NotificationCenter::defaultCenter();
    loginObserver_ = center.addObserver(std::string(Notifications::userDidLogin), nullptr, nullptr, [weak](const sdk::Notification&) {
        if (auto self = weak.lock()) self->handleLogin();
    });
    logoutObserver_ = center.addObserver(std::string(Notifications::userDidLogout), nullptr, nullptr, [weak](const sdk::Notification&) {
        if (auto self = weak.lock()) self->handleLogout();
    });
    step("notifications");
    // 5. Services.
    configureServices();
    // 6. Notifications and the marketing push.
    configureNotifications();
    // 7. Hit-based analytics.
    configureHitAnalytics();
    // 8. The cart router.
    if (hooks_.registerCartRouter) hooks_.registerCartRouter();
    // The step is recorded even when the hook is empty, so the list tells which point the launch
    // reached, not which hooks were given.
    step("cartRouter");
    // 9. The audio session.
    configureAudioSession();
    // 10. The side menu's environment and data deletion.
    if (hooks_.configureMenuEnvironment) hooks_.configureMenuEnvironment();
    if (hooks_.configureDataDeletion) hooks_.configureDataDeletion();
    step("menuAndDataDeletion");
    // Runs in the order of the vector. Empty entries are skipped, since calling an empty
    // std::function throws std::bad_function_call.
    for (const auto& configure : hooks_.configureServices) {
        if (configure) configure();
    }
    step("areas");
    // 11. The root coordinator, which shows the splash.
    registerRootScenes();
    // The session restorer and login factory are handed over as they came, possibly empty. The
    // member keeps the coordinator alive after this method returns.
    rootCoordinator = ZVAppCoordinator::make(window, sharedService(), ZVRouter::sharedPointer(), ZVConfig::shared(),
                                             sdk::NotificationCenter::defaultCenter(), hooks_.restoreSession,
                                             hooks_.loginFlowFactory);
    rootCoordinator->start();
    step("coordinator");
    return true;
}

// Sets up the services one after another. Parts without a token, address or hook are skipped, but
// their step is still recorded and the launch goes on.
void AppDelegate::configureServices() {
    const auto& environmentFile = ZVModelEnvironment::shared();
    // The environment file is tested before its token is read, so a missing file just leaves the
    // reporter off. The feature switch is asked here before the wrapper receives its provider
    // further down.
    if (VizCommon::VizConfigWrapper::shared().isOn(ZVFeature::bugReporter, true) && environmentFile &&
        !environmentFile->bugReporterToken.empty()) {
        auto& reporter = sdk::analytics::BugReporter::shared();
        reporter.start(environmentFile->bugReporterToken, sdk::analytics::BugReporter::invocationEventFloatingButton);
        reporter.setTintColor("#f4ab34");
        // The handler captures nothing and asks for the shared reporter again when it runs, so it
        // does not depend on this method's local reference.
        reporter.setDismissHandler([] { sdk::analytics::BugReporter::shared().setEnabledAttachmentTypes(86); });
        reporter.setWelcomeMessageMode(2);
        reporter.setInvocationOptions(4);
        reporter.setReproStepsMode(0);
        sdk::analytics::BugReportFormViewController::install();
    }
    step("bugReporter");
    VizDS::DesignSystem().configure(ZVAppCoordinator::defaultTheme);
    step("designSystem");
    configureGraphQLClient();
    step("graphQL");
    // Remote configuration: the client reaches the configured document, then becomes the
    // wrapper's back end.
    if (auto url = infoString(InfoKeys::remoteConfigURL); url && !url->empty()) {
        // The address must be set before the prefetch, which needs it for its request. With no
        // address both are skipped, yet the provider below is still installed.
        sdk::remoteconfig::RemoteConfig::shared().configure(*url);
        // The splash fetches the configuration when its hold ends: the request goes out now, so
        // that its answer is there by then.
        sdk::remoteconfig::RemoteConfig::shared().prefetch();
    }
    VizCommon::VizConfigWrapper::shared().setProvider(
        std::make_shared<RemoteConfigServiceProvider>(std::make_shared<SdkRemoteConfig>()));
    step("remoteConfigProvider");
    // Messaging gets a weak pointer, so it does not keep the delegate alive. Registration tokens
    // then arrive in messagingDidReceiveRegistrationToken.
    sdk::push::Messaging::shared().setDelegate(std::weak_ptr<sdk::push::MessagingDelegate>(weak_from_this()));
    if (auto url = infoString(InfoKeys::documentDatabaseURL); url && !url->empty()) {
        sdk::docdb::Firestore::firestore().configure(*url);
    }
    step("documentDatabase");
    if (hooks_.configureHomeBarEnvironment) hooks_.configureHomeBarEnvironment(homeBarEnvironment());
    if (hooks_.configureNotebookEnvironment)
        hooks_.configureNotebookEnvironment(frameworkEnvironment(AppEnvironmentConfig::environment()));
    step("frameworkEnvironments");
    // Comes after the provider is set, so the wrapper already has its back end when the defaults
    // are put in.
    ZVConfig::shared().setDefaults();
    step("remoteConfigDefaults");
    // The hook receives a plain reference, so whatever it keeps must not outlive this delegate.
    // Through it the framework can set the public orientation flags that
    // supportedInterfaceOrientations reads.
    if (hooks_.configureSellingFramework) hooks_.configureSellingFramework(*this);
    step("sellingFramework");
}

void AppDelegate::configureNotifications() {
    auto& center = sdk::UserNotificationCenter::current();
    // Either the hook takes over the whole set-up, including the permission request, or the shell
    // asks by itself; the two never both run here. The shell's own request ignores the answer.
    if (hooks_.configureNotificationCenter) {
        hooks_.configureNotificationCenter(center);
    } else {
        center.requestAuthorization(sdk::AuthorizationOptions::alert | sdk::AuthorizationOptions::sound |
                                        sdk::AuthorizationOptions::badge,
                                    [](bool, const std::optional<sdk::Error>&) {});
    }
    // The marketing push, with the property-list values read once for the process (a missing key
    // gives an empty text; the configuration is made anyway).
    static const MarketingPushSettings settings = MarketingPushSettings::fromInfo();
    // Takes the first four settings; the last two go into the attributes below. The hook in
    // between runs after this call because it relies on the wrapper being configured.
    VizPushNotification::VizPushNotification::shared().configure(settings.appID, settings.accessToken, settings.endpoint,
                                                                  settings.mid, false, false, true, false);
    if (hooks_.updateMarketingPushAttributes) hooks_.updateMarketingPushAttributes();
    VizPushNotification::VizPushNotificationParametersBuilder builder;
    builder.setApplicationId(settings.applicationId).setApplicationCode(settings.applicationCode);
    VizPushNotification::VizPushNotification::shared().setAttributes(builder);
    step("pushNotifications");
}

// The identifier was read in the constructor; absent and empty are treated alike. The provider is
// added before setup is called, and without an identifier neither call is made.
void AppDelegate::configureHitAnalytics() {
    // Without a tracking identifier there is no tracker to send to: the launch goes on without
    // hit analytics.
    if (analyticsID && !analyticsID->empty()) {
        auto provider = std::make_shared<ZVHitAnalyticsProvider>(*analyticsID, true, 2.0, 4);
        VizCommon::VizAnalyticsManager::shared().add(provider);
        VizCommon::VizAnalyticsManager::shared().setup();
    }
    step("hitAnalytics");
}

void AppDelegate::configureAudioSession() {
    // A refused setting is ignored: the launch goes on.
    (void)sdk::AudioSession::sharedInstance().setCategory(sdk::AudioSession::Category::ambient,
                                                          sdk::AudioSession::Mode::moviePlayback,
                                                          sdk::AudioSession::mixWithOthers);
    step("audioSession");
}

// The values fill the struct by position, and all six are strings, so two swapped reads would
// still compile. Keep this order equal to the declaration: appID, accessToken, endpoint, mid,
// applicationId, applicationCode.
AppDelegate::MarketingPushSettings AppDelegate::MarketingPushSettings::fromInfo() {
    auto read = [](std::string_view key) { return infoString(key).value_or(""); };
    return {read(InfoKeys::pushApplicationID), read(InfoKeys::pushAccessToken), read(InfoKeys::pushApplicationEndpoint),
            read(InfoKeys::pushMID),           read(InfoKeys::applicationIdAttribute),
            read(InfoKeys::applicationCodeAttribute)};
}

// shouldRotate is tested first and wins: with both flags set the result is 24, not 30. With
// neither set, the default, it is 2.
int AppDelegate::supportedInterfaceOrientations() const {
    if (shouldRotate) return landscapeMask;
    if (allOrientationsAllowed) return allOrientationsMask;
    return portraitMask;
}

// Runs on the userDidLogin notification. The logged-in flag is set first, so the calls after it
// already see a signed-in user.
void AppDelegate::handleLogin() {
    auto& config = ZVConfig::shared();
    config.isUserLogged = true;
    // There may be no manager, in which case only its user properties are skipped.
    if (const auto& manager = config.metrivoManager()) manager->setUserProperties();
    config.setAnalyticsCountry();
    config.setAnalyticsProfile();
    // The token is also recorded when it arrives from messaging. With both places calling the
    // hook, it does not matter whether the sign-in or the token comes first.
    if (hooks_.recordPushToken) hooks_.recordPushToken(true);
    auto& defaults = sdk::UserDefaults::standard();
    defaults.set(sdk::PropertyValue(sdk::Date::now()), PreferenceKeys::loginTime);
    defaults.set(sdk::PropertyValue(true), PreferenceKeys::shouldVerifyAppVersion);
    // Fetches only if no fetch has been noted yet, so a second sign-in in the same run does not
    // ask again while that flag stands.
    if (!config.didFetchRemoteConfigInfo) config.fetchRemoteConfig();
}

// Undoes the logged-in flag and the user's analytics dimensions and marks the push token inactive.
// The login time and the version-check preference written by handleLogin are left as they are.
void AppDelegate::handleLogout() {
    ZVConfig::shared().isUserLogged = false;
    VizCommon::VizAnalyticsManager::shared().clearUserDimensions();
    if (hooks_.recordPushToken) hooks_.recordPushToken(false);
}

// The token is handed over before it is recorded, because recordPushToken takes only the active
// flag and works with the token set last. An absent token is passed on too, as the hook accepts
// none.
void AppDelegate::messagingDidReceiveRegistrationToken(sdk::push::Messaging& messaging, const std::optional<std::string>& token) {
    if (hooks_.setPushToken) hooks_.setPushToken(token);
    if (hooks_.recordPushToken) hooks_.recordPushToken(true);
    if (remoteConfigUpdate) messaging.subscribe(remoteConfigUpdate->updateTopic());  // the result is not needed
}

// The same device token goes to the marketing push, to the areas' service and to messaging.
// Messaging's own registration token is a different one and comes through
// messagingDidReceiveRegistrationToken.
void AppDelegate::didRegisterForRemoteNotifications(sdk::Application&, const std::vector<std::uint8_t>& deviceToken) {
    VizPushNotification::VizPushNotification::shared().subscribe(deviceToken);
    if (hooks_.registerDeviceToken) hooks_.registerDeviceToken(deviceToken);
    if (hooks_.sendPushEnabledEvent) hooks_.sendPushEnabledEvent();
    sdk::push::Messaging::shared().setAPNSToken(deviceToken);
}

void AppDelegate::didFailToRegisterForRemoteNotifications(sdk::Application&, const sdk::Error&) {
    // The service reports the disabled state itself.
    if (hooks_.sendPushEnabledEvent) hooks_.sendPushEnabledEvent();
}

// Logs the push, then lets the first taker have it: the configuration update, then pushHandler,
// then nobody. Each path uses the completion at most once, and it may be empty, so it is tested
// before being called here.
void AppDelegate::didReceiveRemoteNotification(sdk::Application&, const nlohmann::json& userInfo,
                                               std::function<void(int)> completion) {
    if (const auto& metrivo = ZVConfig::shared().metrivoManager()) {
        using Metrivo::MetrivoParamsKeysConstants;
        namespace keys = Metrivo::metrivoParamsKeysConstants;
        // Turns the enum constant into the text key that the event's parameters use.
        auto key = [](MetrivoParamsKeysConstants k) { return std::string(keys::rawValue(k)); };
        metrivo->logEvent(Metrivo::MetrivoEventsConstants::viewContent,
                          {{key(MetrivoParamsKeysConstants::contentType), std::string("push")},
                           {key(MetrivoParamsKeysConstants::category), std::string("push")},
                           {key(MetrivoParamsKeysConstants::action), std::string("view")},
                           {key(MetrivoParamsKeysConstants::label), std::string("null")},
                           {key(MetrivoParamsKeysConstants::impersonated),
                            std::string(sharedService()->isImpersonated() ? "true" : "false")}});
    }
    // A push carrying the configuration key only marks the configuration as stale; nothing is
    // fetched here. It ends here and does not reach pushHandler.
    if (remoteConfigUpdate && userInfo.is_object() && userInfo.contains(remoteConfigUpdate->configState())) {
        remoteConfigUpdate->setStale(true);
        if (completion) completion(0);  // new data
        return;
    }
    // The completion moves to the handler, which then has to call it; this method must not touch
    // it afterwards.
    if (pushHandler) return pushHandler(userInfo, std::move(completion));
    if (completion) completion(1);  // no data
}

// The source decides. From the system browser sheet, the URL is posted as a callback notification
// and the answer is true. From another named source it is refused without being opened. With no
// source it is tried as a deep link, and the answer is false whatever came of it.
bool AppDelegate::open(sdk::Application&, const std::string& url, const std::map<std::string, std::string>& options) {
    if (auto source = options.find("sourceApplication"); source != options.end()) {
        if (source->second != systemBrowserSheet) return false;
        sdk::NotificationCenter::defaultCenter().post(std::string(Notifications::callback), nullptr,
                                                      sdk::UserInfo{{"url", url}});
        return true;
    }
    openDeepLink(url);
    return false;
}

// Only a web-browsing activity that has a page URL is opened as a deep link. The answer is true in
// every case, so it does not tell whether a link was opened.
bool AppDelegate::continueUserActivity(sdk::Application&, const sdk::UserActivity& activity) {
    if (activity.activityType == sdk::UserActivity::browsingWeb && activity.webpageURL) openDeepLink(*activity.webpageURL);
    return true;
}

// A handler set in deepLinkHandler takes over completely, and its answer is returned unchanged.
bool AppDelegate::openDeepLink(const std::string& url) {
    if (deepLinkHandler) return deepLinkHandler(url);
    auto key = applicationWindow();
    if (!key || !key->rootViewController()) return false;
    // Without the areas' navigators nothing can be opened yet; a link to a known screen is
    // still kept as pending while the splash or the country selection shows.
    return false;
}

}  // namespace Zadovov
