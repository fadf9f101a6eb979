// ZorudedeViewController.cpp — hosting the embedded profile screens.
#include "features/integrations/adapters/ZorudedeViewController.h"

#include <VirazEdad/Logger.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/scriptruntime/ScriptRuntime.h>
#include <sdk/ui/Navigation.h>

#include "features/integrations/adapters/StoredSession.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

// Hosts the profile screens drawn by the script runtime. The view model collects settings,
// switches and the stored session when it is built; viewDidLoad adds the shown user and person,
// turns everything into the initial properties and starts the runtime with them. After that,
// control returns through two notifications, whose handlers move to the main queue. The user,
// person and inputs must be set on the controller before its view loads, because they are read
// there. Person lookup and data deletion go through shared function slots that are skipped while
// empty.
ZVRegisterService ZVRegisterService::forEnvironment(AppEnvironment environment) {
    const std::string suffix = environment == AppEnvironment::qa ? "QA" : environment == AppEnvironment::prd ? "PRD" : "HML";
    // A missing setting becomes an empty text, so the model is still built and the screens receive
    // empty register values.
    return {infoString("REGISTER_API_" + suffix).value_or(""), infoString("REGISTER_API_KEY_" + suffix).value_or("")};
}

ZorudedeViewModel::Inputs ZorudedeViewModel::Inputs::live() {
    Inputs inputs;
    // These functions ask the shared service when they are called, so the values date from the
    // building of the view model, not from live().
    inputs.sessionCountry = [] { return ZVService::shared()->countryId(); };
    inputs.isImpersonated = [] { return ZVService::shared()->isImpersonated(); };
    inputs.remoteBoolean = [](const std::string& key) {
        return ZVConfig::shared().configWrapper().decodableValue<bool>(key, false);
    };
    return inputs;
}

ZorudedeViewModel::ZorudedeViewModel(const Inputs& inputs) {
    tenant = Tenant::id(sessionCountryCode(inputs.sessionCountry ? inputs.sessionCountry() : VizCommon::Country::none), "zodod");
    personId = ZVPersistencyCoordinator::string(ZVPersistencyKey::personIdLogged).value_or("");
    zododCode = std::to_string(ZVPersistencyCoordinator::integer(ZVPersistencyKey::userIdLogged));
    const auto service = ZVRegisterService::forEnvironment(AppEnvironmentConfig::environment());
    registerApi = service.address;
    registerApiKey = service.key;
    // A missing remoteBoolean counts as every switch off; the check comes first because calling an
    // empty std::function throws.
    const auto remote = [&](const char* key) { return inputs.remoteBoolean && inputs.remoteBoolean(key); };
    editAddressToggle = remote("zorudede_edit_address_toggle");
    zorudedeEnableOtpContactDataToggle = remote("zorudede_enable_otp_contact_data");
    zorudedeEditContactToggle = remote("zorudede_edit_contact_toggle");
    const auto stored = loadStoredUser();
    // Only a stored role name of exactly "ZK" makes this false; a missing user or role name leaves
    // it true.
    isLeaderOrGN = !(stored && stored->roleName && *stored->roleName == "ZK");
    // An empty value, unlike 0, cannot match a shown user's code in initialProperties.
    signedInCode = stored ? std::optional<std::int64_t>(stored->code) : std::nullopt;
    isCeased = !(inputs.isImpersonated && inputs.isImpersonated());
}

nlohmann::json ZorudedeViewModel::initialProperties(const std::string& userCodeText) const {
    namespace P = Zorudede::initialProperty;
    // Without a stored person (a sign-in by code and password), her own data is hers whatever
    // person the register gives for her code: the other road would send her own screens as a
    // ceased person's.
    const bool ownWithoutPerson = personId.empty() && user && signedInCode && user->code == *signedInCode;
    // The data counts as her own when no other person is named, when the named one is the stored
    // one, or by the code match above. With personId "12" and alternativePersonId "77" it is
    // someone else's, so the properties carry the shown user's code and "77".
    const bool own = !alternativePersonId || *alternativePersonId == personId || ownWithoutPerson;
    nlohmann::json properties = nlohmann::json::object();
    properties[std::string(P::brand)] = brand;
    properties[std::string(P::tenant)] = tenant;
    properties[std::string(P::zododCode)] = own ? zododCode : userCodeText;
    // When own is false, alternativePersonId surely holds a value, since an empty one makes own
    // true; the last dereference relies on that. For her own data without a stored person, the
    // alternative id fills in, or an empty text.
    properties[std::string(P::personId)] = own ? (personId.empty() ? alternativePersonId.value_or("") : personId) : *alternativePersonId;
    properties[std::string(P::isCeased)] = own ? false : isCeased;
    properties[std::string(P::registerApi)] = registerApi;
    properties[std::string(P::registerApiKey)] = registerApiKey;
    properties[std::string(P::editAddressToggle)] = editAddressToggle;
    properties[std::string(P::initialRouteName)] = initialRouteName;
    properties[std::string(P::isLeaderOrGN)] = isLeaderOrGN;
    properties[std::string(P::selfDeclarationDisplay)] = selfDeclarationDisplay;
    properties[std::string(P::zorudedeEditContactToggle)] = zorudedeEditContactToggle;
    properties[std::string(P::zorudedeEnableOtpContactData)] = zorudedeEnableOtpContactDataToggle;
    return properties;
}

std::function<void(const std::shared_ptr<sdk::NavigationController>&, const std::shared_ptr<sdk::ViewController>&)>&
ZorudedeViewController::openDataDeletion() {
    // One slot serves every controller and starts empty; it is returned by reference so that
    // assigning to the result installs the flow.
    static std::function<void(const std::shared_ptr<sdk::NavigationController>&, const std::shared_ptr<sdk::ViewController>&)> open;
    return open;
}

ZorudedeViewController::PersonLookup& ZorudedeViewController::lookUpPerson() {
    static PersonLookup lookup;
    return lookup;
}

ZorudedeViewController::~ZorudedeViewController() {
    auto& center = sdk::NotificationCenter::defaultCenter();
    // The tokens are set only in viewDidLoad, so a controller whose view never loaded has nothing
    // to remove.
    if (closeObserver_) center.removeObserver(closeObserver_);
    if (deleteObserver_) center.removeObserver(deleteObserver_);
    bridgeDelegate.reset();
}

void ZorudedeViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    viewModel.emplace(inputs);
    // The user and the person have to be in the model before initialProperties runs below, because
    // they decide whose data is shown.
    viewModel->user = user;
    viewModel->alternativePersonId = alternativePersonId;
    // Without a user the code is "0", both for the lookup and for the properties.
    const std::string userCode = user ? std::to_string(user->code) : "0";
    // The register's person of the shown code goes to the log only: nothing on the screen waits for it.
    if (const auto& lookup = lookUpPerson()) {
        // The completion captures nothing of the controller, so an answer that arrives after the
        // screen has closed only writes a log line.
        lookup(userCode, [](const sdk::Result<std::string, std::string>& result) {
            if (result) VirazEdad::Logger::info(std::string(fetchedPersonPrefix) + result.value());
            else VirazEdad::Logger::info(std::string(failedPersonPrefix) + result.error());
        });
    }
    const auto properties = viewModel->initialProperties(userCode);
    // The controller owns the delegate through this pointer; the public weak one only observes it
    // and does not prolong its life.
    bridgeDelegateHeld_ = std::make_shared<Zorudede::ZorudedeBridgeDelegate>();
    bridgeDelegate = bridgeDelegateHeld_;
    bridge_ = sdk::script::Bridge::make(bridgeDelegateHeld_);
    if (bridge_) {
        // A failed load is only logged: the root view is still made and installed.
        if (!bridge_->isLoaded()) VirazEdad::Logger::error("The embedded screens could not start: " + bridge_->loadError().value_or(""));
        // The runtime's root view takes the place, and the size, of the screen's own view.
        const auto frame = view()->frame();
        auto root = sdk::script::RootView::make(bridge_, std::string(Zorudede::rootComponentName), properties);
        // The frame was read from the old view before setView replaces it.
        root->setFrame(frame);
        root->setBackgroundColor(sdk::Color::whiteColor());
        setView(root);
    }
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true);
    // shared_from_this needs a controller already owned by a shared_ptr, so this cannot move to
    // the constructor. The observers hold it weakly because a strong capture would keep the
    // controller alive, and the destructor that removes them would never run.
    std::weak_ptr<ZorudedeViewController> weak = std::static_pointer_cast<ZorudedeViewController>(shared_from_this());
    auto& center = sdk::NotificationCenter::defaultCenter();
    closeObserver_ = center.addObserver(std::string(Zorudede::closeModuleNotification), nullptr, nullptr,
                                        [weak](const sdk::Notification&) {
                                            if (auto self = weak.lock()) self->didReceiveCloseModuleNotification();
                                        });
    deleteObserver_ = center.addObserver(std::string(Zorudede::deleteAccountNotification), nullptr, nullptr,
                                         [weak](const sdk::Notification&) {
                                             if (auto self = weak.lock()) self->didReceiveDeleteAccountNotification();
                                         });
}

void ZorudedeViewController::didReceiveCloseModuleNotification() {
    std::weak_ptr<ZorudedeViewController> weak = std::static_pointer_cast<ZorudedeViewController>(shared_from_this());
    // Navigation changes belong on the main queue, whichever thread posted the notification. The
    // screen may be gone by the time the block runs, hence the weak pointer and the check.
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto navigation = self->navigationController()) {
            navigation->popViewController(true);
            // This undoes the hiding done in viewDidLoad, so the screen underneath gets its bar
            // back. The local pointer is used because the controller may no longer have a
            // navigation controller after the pop.
            navigation->setNavigationBarHidden(false);
        }
    });
}

void ZorudedeViewController::didReceiveDeleteAccountNotification() {
    std::weak_ptr<ZorudedeViewController> weak = std::static_pointer_cast<ZorudedeViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        auto navigation = self->navigationController();
        if (!navigation) {
            VirazEdad::Logger::info("Navigation controller is nil");
            return;
        }
        // While no flow is installed the request ends here without any effect. The flow receives
        // this controller as a shared pointer and so may keep it alive.
        if (auto& open = openDataDeletion()) open(navigation, self);
    });
}

}  // namespace Zadovov
