// ZVProfileArea.cpp — the profile area's scenes and links.
#include "features/profile/ZVProfileArea.h"

#include <sdk/ui/Storyboard.h>

#include "platform/authentication/password/ZVChangePassword.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov::profile {
namespace {

// The menu's scene of an option, when one is registered.
std::shared_ptr<sdk::ViewController> menuScene(const char* option) {
    if (!sdk::Storyboard::hasScene("Menu", option)) return nullptr;
    return sdk::Storyboard("Menu").instantiateViewController(option);
}

bool isSignedIn(const ZVUser& user) {
    const auto stored = loadStoredUser();
    return stored && stored->code == user.code;
}

}  // namespace

void registerProfileArea(ZVProfileHooks links) {
    auto& hooks = ZVProfileHooks::shared();
    hooks.makePersonalData = std::move(links.makePersonalData);
    hooks.lookUpPerson = std::move(links.lookUpPerson);
    hooks.makeChangePassword = []() -> std::shared_ptr<sdk::ViewController> {
        auto model = std::make_shared<ZVChangePasswordViewModel>(ZVService::shared());
        return std::make_shared<ZVChangePasswordViewController>(model);
    };
    // The profile page's rows open the areas' screens by their menu options (the signed-in
    // consultant's own); a member's profile opens her own orders, indicators and bills.
    hooks.makeOrders = [member = std::move(links.makeOrders)](const ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        if (isSignedIn(user)) return menuScene("orders");
        return member ? member(user) : nullptr;
    };
    hooks.makeIndicators = [member = std::move(links.makeIndicators)](const ZVUser& user,
                                                                      bool isCurrentUser) -> std::shared_ptr<sdk::ViewController> {
        if (isCurrentUser) return menuScene("metrics");
        return member ? member(user, false) : nullptr;
    };
    hooks.makeBills = [member = std::move(links.makeBills)](const ZVUser& user) -> std::shared_ptr<sdk::ViewController> {
        if (isSignedIn(user)) return menuScene("accounts");
        return member ? member(user) : nullptr;
    };
    hooks.makeSubcycleModule = std::move(links.makeSubcycleModule);
    hooks.makeCreditDataModule = std::move(links.makeCreditDataModule);
    hooks.makeConsultantGrowthModule = std::move(links.makeConsultantGrowthModule);
    hooks.makeLeaderGrowthModule = std::move(links.makeLeaderGrowthModule);
    hooks.makeCyclesDetails = std::move(links.makeCyclesDetails);
    // The personal QR code of the content area, when it registered its scene.
    hooks.makeMyQR = []() -> std::shared_ptr<sdk::ViewController> {
        if (!sdk::Storyboard::hasScene("QRGenerator", "ZVQRGeneratorViewController")) return nullptr;
        return sdk::Storyboard("QRGenerator").instantiateViewController("ZVQRGeneratorViewController");
    };
    hooks.makeInvitationBanner = std::move(links.makeInvitationBanner);
    registerProfileScenes();
}

}  // namespace Zadovov::profile
