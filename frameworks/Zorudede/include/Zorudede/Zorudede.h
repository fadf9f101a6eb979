// Zorudede.h — the host side of the screens the embedded script runtime renders: where the
// bundle is, the navigation module scripts call to leave or to ask for the account deletion,
// and the package that lists the framework's modules.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/scriptruntime/ScriptRuntime.h>

namespace Zorudede {

// Posted on the default notification centre, with no object and no user info.
inline constexpr std::string_view closeModuleNotification = "closeModule";
inline constexpr std::string_view deleteAccountNotification = "deleteAccount";
// The component the host renders and the bundle resource that registers it.
inline constexpr std::string_view rootComponentName = "ZorudedeApp";
inline constexpr std::string_view bundleResourceName = "main";
inline constexpr std::string_view bundleResourceType = "jsbundle";

// Keys of the initial properties the host hands to the root component.
namespace initialProperty {
inline constexpr std::string_view brand = "brand";
inline constexpr std::string_view tenant = "tenant";
inline constexpr std::string_view zododCode = "zododCode";
inline constexpr std::string_view personId = "personId";
inline constexpr std::string_view isCeased = "isCeased";
inline constexpr std::string_view registerApi = "registerApi";
inline constexpr std::string_view registerApiKey = "registerApiKey";
inline constexpr std::string_view editAddressToggle = "editAddressToggle";
inline constexpr std::string_view initialRouteName = "initialRouteName";
inline constexpr std::string_view isLeaderOrGN = "isLeaderOrGN";
inline constexpr std::string_view selfDeclarationDisplay = "selfDeclarationDisplay";
inline constexpr std::string_view zorudedeEditContactToggle = "zorudedeEditContactToggle";
inline constexpr std::string_view zorudedeEnableOtpContactData = "zorudedeEnableOtpContactData";
}  // namespace initialProperty

// Tells the runtime where the script bundle is: only the one shipped inside this framework.
class ZorudedeBridgeDelegate final : public sdk::script::BridgeDelegate {
public:
    ZorudedeBridgeDelegate() = default;
    // The file URL of "main.jsbundle" in the framework's bundle, or nothing when it is missing;
    // the bridge it is given plays no part.
    std::optional<std::string> sourceURL(const sdk::script::Bridge& bridge) override;
};

class ZorudedeNavigationModule final : public sdk::script::EventEmitter {
public:
    ZorudedeNavigationModule() = default;
    explicit ZorudedeNavigationModule(bool disabledObservation) : sdk::script::EventEmitter(disabledObservation) {}

    std::vector<std::string> supportedEvents() const override { return {"navigationGoBack", "deleteAccount"}; }
    std::map<std::string, Method> methods() override;

    // Each posts one notification from the main queue and returns at once.
    void navigationGoBack();
    void navigationDeleteAccount();
};

class ZorudedePackage final : public sdk::script::NativeModule {
public:
    static std::string moduleNameOfClass() { return "ZorudedePackage"; }
    std::string moduleName() const override { return moduleNameOfClass(); }
    // A new navigation module on every call.
    std::vector<std::shared_ptr<sdk::script::NativeModule>> createNativeModules(const std::shared_ptr<sdk::script::Bridge>& bridge);
    static bool requiresMainQueueSetup() { return false; }
};

}  // namespace Zorudede
