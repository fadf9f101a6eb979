// main.cpp — the process entry of the application: starts the run loop with the principal
// delegate, which hands every call on to the application's delegate and its launch sequence.
// The areas above the shell plug in here as they land (sign-in's session and login flow, the
// frameworks' environments, push and the selling framework's set-up).
#include <charconv>
#include <memory>

#include <Consentra/ConsentraConfig.h>
#include <Hovera/VizHome.h>
#include <Tabulo/NotebookConfiguration.h>
#include <VizMenu/VizMenuConfig.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/journey/Journey.h>
#include <sdk/ui/Application.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>

#include "features/home/ZVHomeUserConfigurator.h"
#include "features/home/ZVHomeViewController.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVCoreDataStack.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/uikit/ZVViewController.h"

namespace {

// The loading gate's login user query over the GraphQL user client.
class LoginUserLoading final : public Zadovov::ZVLoginUserLoading {
public:
    void loadLoginUser(const std::string& userId,
                       std::function<void(bool, std::optional<Zadovov::ZVLoadedUser>)> completion) override {
        auto client = std::make_shared<Zadovov::GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
        client->fetchUserLogin(userId, [client, completion](Zadovov::Result<Zadovov::User> result) {
            const auto* user = result.successValue();
            if (!user) return completion(true, std::nullopt);
            std::int64_t code = 0;
            auto [end, ec] = std::from_chars(user->id.data(), user->id.data() + user->id.size(), code);
            if (ec != std::errc() || end != user->id.data() + user->id.size()) return completion(false, std::nullopt);
            completion(false, Zadovov::ZVLoadedUser{code, {{"id", user->id}, {"name", user->name}}});
        });
    }
};

// The base screens' analytics tags as the tab bar tells them apart.
std::optional<Zadovov::ZVTabTag> tabTag(const sdk::ViewController& screen) {
    const auto* base = dynamic_cast<const Zadovov::ZVViewController*>(&screen);
    auto tag = base ? base->tagType() : std::nullopt;
    if (!tag) return std::nullopt;
    std::string lower;
    for (char c : *tag) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    using Zadovov::ZVTabTag;
    if (lower.rfind("profile", 0) == 0) return ZVTabTag::profile;  // with or without an identifier
    if (lower == "home") return ZVTabTag::home;
    if (lower == "orders") return ZVTabTag::orders;
    if (lower == "conversation") return ZVTabTag::conversation;
    if (lower == "more") return ZVTabTag::more;
    if (lower == "posteos") return ZVTabTag::posteos;
    return std::nullopt;
}

// The home reaches the menu through its own interface; the menu area answers it.
class HomeMenuSource final : public Zadovov::ZVHomeMenuSource {
public:
    explicit HomeMenuSource(std::shared_ptr<Zadovov::ZVMenuShortcutSource> source) : source_(std::move(source)) {}
    void loadShortcutPaths(std::function<void(Zadovov::Result<std::vector<std::string>>)> completion) override {
        source_->loadShortcutPaths(std::move(completion));
    }
    std::optional<std::string> shortcutTitle(const std::string& id) override { return source_->shortcutTitle(id); }
    bool openShortcut(const std::vector<std::string>& ids, std::weak_ptr<sdk::ViewController> presenter) override {
        return source_->openShortcut(ids, std::move(presenter));
    }
    bool hasMenu() override { return source_->hasMenu(); }

private:
    std::shared_ptr<Zadovov::ZVMenuShortcutSource> source_;
};

void wireHome() {
    using namespace Zadovov;
    ZVHomeEnvironment environment;
    environment.makeViewModel = [] {
        auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
        const std::string menuStore = ZVCoreDataStack::shared().applicationDocumentsDirectory() + "/ZadovovMenu.sqlite";
        std::shared_ptr<ZVMenuStore> store = DatabaseMenuRepository::open(menuStore);
        auto repository = std::make_shared<GraphQLMenuRepository>(
            std::make_shared<ZVGraphQLMenuService>(std::make_shared<GraphQLMenuClient>(graphQL)), store);
        auto menu = std::make_shared<HomeMenuSource>(std::make_shared<ZVMenuShortcutSource>(repository, store));
        const auto user = sharedService()->storedUser();
        return std::make_shared<ZVHomeViewModel>(menu, std::make_shared<GraphQLNotificationsClient>(graphQL),
                                                 std::make_shared<GraphQLVersionsClient>(graphQL), ZVHomeSettingsZodod{},
                                                 user ? std::optional<std::int64_t>(user->code) : std::nullopt,
                                                 applicationVersion());
    };
    environment.makeNewsViewModel = [] {
        const auto user = sharedService()->storedUser();
        auto source = std::make_shared<ZVServiceNewsSource>(ZVServiceClient::make({}), std::make_shared<ZVDocumentStoreClient>());
        return std::make_shared<ZVNewsViewModel>(source, applicationVersion(),
                                                 user ? std::optional<std::int64_t>(user->code) : std::nullopt);
    };
    registerHomeScenes(std::move(environment));

    // Each sign-in brings the stored profile and structure in line with the signed-in user.
    static auto loginObserver = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::userDidLogin), nullptr, nullptr, [](const sdk::Notification&) {
            const auto stored = sdk::UserDefaults::standard().string(ZVMenuSettingsZodod::storedUserKey);
            if (const auto user = stored ? ZVUser::fromStoredText(*stored) : std::nullopt)
                ZVHomeUserConfigurator::configure(*user);
        });
}

}  // namespace

int main(int argc, char** argv) {
    wireHome();
    const std::string principal(Zadovov::ZVPrincipalDelegate::className);
    sdk::Application::registerDelegateClass(principal, [] {
        // The session service becomes the shell's shared service before the launch runs.
        Zadovov::ZVService::shared();
        Zadovov::ZVLaunchHooks hooks;
        hooks.loginFlowFactory = Zadovov::makeLoginFlowFactory();
        // A consultant who signed in before goes straight to her home: the stored session is
        // taken up again and the home's user configuration follows the stored user.
        hooks.restoreSession = [] {
            auto service = Zadovov::ZVService::shared();
            if (!service->isUserLogged() || !service->storedUser()) return false;
            const auto stored = sdk::UserDefaults::standard().string(Zadovov::ZVMenuSettingsZodod::storedUserKey);
            if (const auto user = stored ? Zadovov::ZVUser::fromStoredText(*stored) : std::nullopt)
                Zadovov::ZVHomeUserConfigurator::configure(*user);
            return true;
        };
        hooks.configureHomeBarEnvironment = [](Zadovov::ZVFrameworkEnvironment environment) {
            using E = Zadovov::ZVFrameworkEnvironment;
            Hovera::VizHome::shared().configure(environment == E::prd   ? Hovera::Environment::prd
                                                : environment == E::hml ? Hovera::Environment::hml
                                                                        : Hovera::Environment::dev);
        };
        hooks.configureNotebookEnvironment = [](Zadovov::ZVFrameworkEnvironment environment) {
            using E = Zadovov::ZVFrameworkEnvironment;
            Tabulo::NotebookConfiguration::shared().configure(environment == E::prd   ? Tabulo::Environment::prd
                                                              : environment == E::hml ? Tabulo::Environment::hml
                                                                                      : Tabulo::Environment::dev);
        };
        hooks.configureMenuEnvironment = [] {
            using E = Zadovov::ZVFrameworkEnvironment;
            const auto environment = Zadovov::frameworkEnvironment(Zadovov::AppEnvironmentConfig::environment());
            VizMenu::VizMenuConfig::shared().configure(environment == E::prd   ? VizMenu::Environment::prd()
                                                       : environment == E::hml ? VizMenu::Environment::hml()
                                                                               : VizMenu::Environment::dev());
        };
        hooks.configureDataDeletion = [] {
            using E = Zadovov::ZVFrameworkEnvironment;
            const auto environment = Zadovov::frameworkEnvironment(Zadovov::AppEnvironmentConfig::environment());
            Consentra::ConsentraConfig::shared().configure(environment == E::prd   ? Consentra::Environment::prd()
                                                           : environment == E::hml ? Consentra::Environment::hml()
                                                                                   : Consentra::Environment::dev());
        };
        hooks.configureServices.push_back([] {
            Zadovov::ZQLoadingConditionDependencies gate = Zadovov::loadingGateDependencies();
            gate.graphQLProtocol = std::make_shared<LoginUserLoading>();
            Zadovov::setLoadingGateDependencies(std::move(gate));
            Zadovov::ZVTabBarEnvironment tabs = Zadovov::tabBarEnvironment();
            tabs.tagType = tabTag;
            Zadovov::setTabBarEnvironment(std::move(tabs));
        });
        return std::make_shared<Zadovov::ZVPrincipalDelegate>(std::make_shared<Zadovov::AppDelegate>(std::move(hooks)));
    });
    return sdk::journey::ApplicationMainWithJourney(argc, argv, principal);
}
