// Zorudede.cpp — the bundle location, the navigation module, the package and their registration.
#include <Zorudede/Zorudede.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>

namespace Zorudede {
namespace {
// Both modules join the runtime's registry when the framework is loaded.
const sdk::script::RegisterModule<ZorudedeNavigationModule> navigationRegistration("ZorudedeNavigationModule");
const sdk::script::RegisterModule<ZorudedePackage> packageRegistration("ZorudedePackage");

void postOnMain(std::string_view name) {
    sdk::DispatchQueue::main().async([n = std::string(name)] { sdk::NotificationCenter::defaultCenter().post(n); });
}
}  // namespace

std::optional<std::string> ZorudedeBridgeDelegate::sourceURL(const sdk::script::Bridge&) {
    return sdk::Bundle::forModule("Zorudede").url(bundleResourceName, bundleResourceType);
}

std::map<std::string, sdk::script::NativeModule::Method> ZorudedeNavigationModule::methods() {
    auto* self = this;
    // The bridge owns its modules for its whole life, so the methods may refer to this one.
    return {{"navigationGoBack", [self](const nlohmann::json&) {
                 self->navigationGoBack();
                 return nlohmann::json();
             }},
            {"navigationDeleteAccount", [self](const nlohmann::json&) {
                 self->navigationDeleteAccount();
                 return nlohmann::json();
             }}};
}

void ZorudedeNavigationModule::navigationGoBack() { postOnMain(closeModuleNotification); }

void ZorudedeNavigationModule::navigationDeleteAccount() { postOnMain(deleteAccountNotification); }

std::vector<std::shared_ptr<sdk::script::NativeModule>> ZorudedePackage::createNativeModules(const std::shared_ptr<sdk::script::Bridge>&) {
    return {std::make_shared<ZorudedeNavigationModule>()};
}

}  // namespace Zorudede
