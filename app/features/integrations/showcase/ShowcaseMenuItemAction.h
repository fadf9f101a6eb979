// ShowcaseMenuItemAction.h — the menu's showcase entry: writes the showcase's gateway, country
// and language tag into the session singleton, builds a host over the order-system repository,
// starts the showcase and pushes its root screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizCommon/Country.h>
#include <VizCommon/VizPersistenceManager.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Navigation.h>

#include "features/integrations/showcase/ShowcaseHostManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

// The showcase's gateway: "<origin of the environment>/showcase/graphql", the origins being the
// bundle's settings "SHOWCASE_URL_DEV" (mocks and dev), "..._QA" and "..._PRD".
struct ShowcaseGateway {
    static constexpr std::string_view path = "/showcase/graphql";
    static std::string url(AppEnvironment environment);
};

// The language tag the showcase is sent for a country: "es-AR" and the like, "pt-BR" for
// Brazil, "es-EC" for any country outside the list whatever its code.
std::string showcaseLanguageTag(VizCommon::Country country, const std::string& countryCodeISO);

// The session's stored values as the host reads them: texts of the session storage (secure
// keys from the secure store).
class ZVSessionStoragePersistenceProvider final : public VizCommon::VizPersistenceProviderType {
public:
    explicit ZVSessionStoragePersistenceProvider(std::shared_ptr<ZVSessionStorage> storage) : storage_(std::move(storage)) {}
    std::optional<std::string> string(const std::string& key) override { return storage_->string(key); }
    void setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) override { storage_->save(value, key); }
    bool synchronize() override { return true; }

private:
    std::shared_ptr<ZVSessionStorage> storage_;
};

// A preferences suite kept alive by its provider.
class SharedDefaultsPersistenceProvider final : public VizCommon::VizPersistenceProviderType {
public:
    explicit SharedDefaultsPersistenceProvider(std::shared_ptr<sdk::UserDefaults> defaults) : defaults_(std::move(defaults)) {}
    std::optional<std::string> string(const std::string& key) override { return defaults_->string(key); }
    void setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) override { defaults_->set(value, key); }
    bool synchronize() override { return defaults_->synchronize(); }

private:
    std::shared_ptr<sdk::UserDefaults> defaults_;
};

class ShowcaseMenuItemAction {
public:
    // What the action reads and builds; `live()` is the application's.
    struct Inputs {
        std::function<std::string()> countryCodeISO;
        std::function<VizCommon::Country()> countryId;
        std::function<AppEnvironment()> environment;
        std::function<std::shared_ptr<VizCommon::VizPersistenceManagerType>()> credentialStore;
        // Nothing when the application group cannot be opened.
        std::function<std::shared_ptr<VizCommon::VizPersistenceManagerType>()> sharedStore;
        std::function<std::shared_ptr<VirazEdad::NetworkService>()> networkService;
        static Inputs live();
    };

    explicit ShowcaseMenuItemAction(std::string id = "showcase", Inputs inputs = Inputs::live())
        : id_(std::move(id)), inputs_(std::move(inputs)) {}

    std::string id() const { return id_; }
    // Every step; without a navigation controller it stops once the session values are written.
    void execute(const std::shared_ptr<sdk::NavigationController>& navigationController);
    // The session values, then a new host, repository and stores, and the showcase's root screen.
    std::shared_ptr<sdk::ViewController> makeShowcaseScreen();
    // The three session values only.
    void writeSessionValues();

    // The host of the latest screen made (for tests).
    const std::shared_ptr<ShowcaseHostManager>& lastHost() const { return lastHost_; }

private:
    std::string id_;
    Inputs inputs_;
    std::shared_ptr<ShowcaseHostManager> lastHost_;
};

}  // namespace Zadovov
