// main.cpp — the process entry of the application: starts the run loop with the principal
// delegate, which hands every call on to the application's delegate and its launch sequence.
// The areas above the shell plug in here as they land (sign-in's session and login flow, the
// frameworks' environments, push and the selling framework's set-up).
#include <memory>

#include <sdk/journey/Journey.h>
#include <sdk/ui/Application.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/home/ZVHomeViewController.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "platform/authentication/login/LoginCoordinator.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCoreDataStack.h"
#include "platform/shell/ZVDocumentStoreClient.h"

namespace {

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
}

}  // namespace

int main(int argc, char** argv) {
    wireHome();
    const std::string principal(Zadovov::ZVPrincipalDelegate::className);
    sdk::Application::registerDelegateClass(principal, [] {
        Zadovov::ZVLaunchHooks hooks;
        hooks.loginFlowFactory = Zadovov::makeLoginFlowFactory();
        return std::make_shared<Zadovov::ZVPrincipalDelegate>(std::make_shared<Zadovov::AppDelegate>(std::move(hooks)));
    });
    return sdk::journey::ApplicationMainWithJourney(argc, argv, principal);
}
