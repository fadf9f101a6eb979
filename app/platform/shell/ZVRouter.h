// ZVRouter.h — the root router: the application's root states and every replacement of the
// window's root screen (on the main queue, with a 0.3-second snapshot cross-fade), and the
// session and version checks that decide between login, home and the version news.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace sdk {
class Window;
class NotificationCenter;
}  // namespace sdk

namespace Zadovov {

class ZVConfig;

enum class ZVAppState : int { splashScreen = 0, walkthrough = 1, login = 2, home = 3, news = 4 };

namespace Notifications {
inline constexpr std::string_view userDidLogin = "userDidLogin";
inline constexpr std::string_view userDidLogout = "userDidLogout";
// Posted on the main queue by the session service's clean-up, whichever road ends the session
// (a sign-out, its age, a failed renewal or access key, a refused sign-in, a sign-in without
// credentials, the clearing at launch): each area forgets the person who leaves on it.
inline constexpr std::string_view sessionDidEnd = "ZVSessionDidEnd";
inline constexpr std::string_view wantsToLogin = "WantsToLoginNotification";
inline constexpr std::string_view callback = "CallbackNotification";
}  // namespace Notifications

// Storyboards and scene identifiers of the root screens.
namespace RootScenes {
inline constexpr std::string_view mainStoryboard = "Main";
inline constexpr std::string_view newsStoryboard = "News";
inline constexpr std::string_view splash = "ZVSplashViewController";
inline constexpr std::string_view login = "ZVLoginNavigationController";
inline constexpr std::string_view home = "ZVHomeNavigationController";
inline constexpr std::string_view news = "ZVNewsViewController";
}  // namespace RootScenes

class ZVRouter : public std::enable_shared_from_this<ZVRouter> {
public:
    static ZVRouter& shared();
    static std::shared_ptr<ZVRouter> sharedPointer();
    // Replaces the shared router (tests); nullptr makes a new one on next use.
    static void setShared(std::shared_ptr<ZVRouter> router);

    ZVRouter();

    // The router starts in the splash state: the first hand-over after the splash runs the
    // session check before anything is shown.
    ZVAppState currentState = ZVAppState::splashScreen;
    std::shared_ptr<ZVDocumentStoreClientProtocol> documentStoreClient;
    // Collaborators (the shared ones unless set).
    std::shared_ptr<ZVServiceProtocol> service;
    ZVConfig* config = nullptr;
    sdk::NotificationCenter* notificationCenter = nullptr;
    // The window whose root is replaced (the application delegate's window unless set).
    std::function<std::shared_ptr<sdk::Window>()> windowProvider;
    // The store page of the companion application (a setting of the build) and the opener.
    std::string companionAppStoreURL;

    void handleCurrentState();
    void setState(ZVAppState state);
    // Schedules the root swap asynchronously on the main queue, also from the main thread.
    void setRootViewController(std::string identifier, std::string storyboardName);
    void openCompanionAppStorePage();

    // The version checks (the completions run on the main queue).
    void checkVersionDocument(std::function<void(bool sameVersion)> completion);
    void checkVersionNews(std::function<void(bool hasNews)> completion);

    // The names written for each handled state ("SplashScreen", "Walkthrough", "Login", "Home").
    std::function<void(const std::string&)> debugConsole;

private:
    void swapRoot(const std::string& identifier, const std::string& storyboardName);
    void handleVersionDocument(bool sameVersion);
    void showNewsOrHome(bool hasNews);
    bool loginModuleEnabled() const;
    ZVServiceProtocol& theService();
    ZVConfig& theConfig() const;
};

// The window of the running application (its delegate's), or the key window.
std::shared_ptr<sdk::Window> applicationWindow();
void setApplicationWindow(std::weak_ptr<sdk::Window> window);

}  // namespace Zadovov
