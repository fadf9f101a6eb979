// ZorudedeViewController.h — the native host of the profile screens the embedded script runtime
// renders: the initial properties they need (brand, tenant, person, the register service of
// the environment, remote switches), the runtime's root view, and the two notifications the
// script screens post (leave, delete the account).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizCommon/Country.h>
#include <Zorudede/Zorudede.h>
#include <nlohmann/json.hpp>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/Result.h>
#include <sdk/scriptruntime/ScriptRuntime.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

// The register service of an environment: its address and its key, both run-time settings
// ("REGISTER_API_<HML|QA|PRD>", "REGISTER_API_KEY_<HML|QA|PRD>"); the key is never logged.
struct ZVRegisterService {
    std::string address;
    std::string key;
    // mocks and dev → the homologation gateway, qa → quality, prd → production.
    static ZVRegisterService forEnvironment(AppEnvironment environment);
    static constexpr std::string_view path = "/registers/accounts/registers/v1";
};

struct ZorudedeViewModel {
    // What the view model reads outside itself; the defaults read the session and the settings.
    struct Inputs {
        std::function<VizCommon::Country()> sessionCountry;
        std::function<bool()> isImpersonated;
        std::function<bool(const std::string& key)> remoteBoolean;
        static Inputs live();
    };
    explicit ZorudedeViewModel(const Inputs& inputs = Inputs::live());

    std::string brand = "zodod";
    std::string tenant;
    std::string personId;
    std::string zododCode;
    std::string registerApi;
    std::string registerApiKey;
    bool editAddressToggle = false;
    std::string initialRouteName = "zorudede";
    bool isLeaderOrGN = true;
    bool selfDeclarationDisplay = false;
    std::optional<ZVUser> user;
    std::optional<std::string> alternativePersonId;
    // The signed-in consultant's code, as stored.
    std::optional<std::int64_t> signedInCode;
    bool isCeased = false;
    bool zorudedeEnableOtpContactDataToggle = false;
    bool zorudedeEditContactToggle = false;

    // The runtime's thirteen initial properties for the shown user's code text.
    nlohmann::json initialProperties(const std::string& userCodeText) const;
};

class ZorudedeViewController final : public sdk::ViewController {
public:
    // The personal-data deletion flow from the host's navigation controller (the executable
    // wires the data-deletion framework).
    static std::function<void(const std::shared_ptr<sdk::NavigationController>&, const std::shared_ptr<sdk::ViewController>&)>&
    openDataDeletion();
    // The register's person lookup by a person id text: her register id, or the failure's
    // description (the executable wires the register service).
    using PersonLookup = std::function<void(const std::string& personId,
                                            std::function<void(sdk::Result<std::string, std::string>)> completion)>;
    static PersonLookup& lookUpPerson();
    static constexpr std::string_view fetchedPersonPrefix = "Fetched Person ID: ";
    static constexpr std::string_view failedPersonPrefix = "Failed to fetch Person ID: ";

    ZorudedeViewController() = default;
    ~ZorudedeViewController() override;

    void viewDidLoad() override;
    void didReceiveCloseModuleNotification();
    void didReceiveDeleteAccountNotification();

    std::optional<ZorudedeViewModel> viewModel;
    std::weak_ptr<Zorudede::ZorudedeBridgeDelegate> bridgeDelegate;
    std::optional<ZVUser> user;
    std::optional<std::string> alternativePersonId;
    ZorudedeViewModel::Inputs inputs = ZorudedeViewModel::Inputs::live();

    const std::shared_ptr<sdk::script::Bridge>& bridge() const { return bridge_; }

private:
    std::shared_ptr<Zorudede::ZorudedeBridgeDelegate> bridgeDelegateHeld_;
    std::shared_ptr<sdk::script::Bridge> bridge_;
    sdk::NotificationCenter::ObserverToken closeObserver_;
    sdk::NotificationCenter::ObserverToken deleteObserver_;
};

}  // namespace Zadovov
