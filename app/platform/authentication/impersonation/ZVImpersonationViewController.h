// ZVImpersonationViewController.h — the screen the menu's impersonation entry opens: whom the
// leader acts as, and the header's buttons for it (act as a consultant; while acting, change
// the consultant or go back to her own profile). And the session actions the base screens ask
// for (impersonation and sign-out), over the same interactor.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "platform/authentication/impersonation/PersonateInteractor.h"
#include "platform/uikit/ZVSessionActions.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The default interactor: the shared session service and root router, the application's
// analytics and the stored GraphQL session record.
std::shared_ptr<PersonateInteractor> makePersonateInteractor();

class ZVImpersonationViewController final : public ZVViewController {
public:
    // The menu opens a native option's screen from its storyboard under the option's key.
    static constexpr std::string_view kStoryboardName = "Menu";
    static constexpr std::string_view kSceneKey = "personate";

    explicit ZVImpersonationViewController(std::shared_ptr<PersonateInteractor> interactor = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::shared_ptr<sdk::Label> statusLabel;               // "impersonationStatus"
    std::shared_ptr<sdk::Button> impersonateButton;        // "impersonate"
    std::shared_ptr<sdk::Button> changeImpersonationButton;  // "changeImpersonation"
    std::shared_ptr<sdk::Button> leaveImpersonationButton;   // "leaveImpersonation"

    const std::shared_ptr<PersonateInteractor>& interactor() const { return interactor_; }

private:
    void update();
    void startImpersonation();
    void leaveImpersonation();

    std::shared_ptr<PersonateInteractor> interactor_;
    std::shared_ptr<PersonateMenuItemAction> personate_;
    std::shared_ptr<LeaveImpersonationMenuItemAction> leave_;
};

// What the base screens' account prompts do, for the signed-in session.
class ZVImpersonationSessionActions final : public ZVSessionActions {
public:
    explicit ZVImpersonationSessionActions(std::shared_ptr<PersonateInteractor> interactor);
    bool canImpersonate() const override;
    void impersonate(std::int64_t code, std::function<void(bool succeeded)> completion) override;
    void logout() override;

private:
    std::shared_ptr<PersonateInteractor> interactor_;
};

// Registers the impersonation screen for the menu and installs the session actions.
void registerImpersonation();

}  // namespace Zadovov
