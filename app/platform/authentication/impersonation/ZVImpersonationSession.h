// ZVImpersonationSession.h — the default impersonation interactor, the session actions the base
// screens ask for (impersonation and sign-out) over it, and their installation at launch.
#pragma once

#include <memory>

#include "platform/authentication/impersonation/PersonateInteractor.h"
#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov {

// The default interactor: the shared session service and root router, the application's
// analytics and the stored GraphQL session record.
std::shared_ptr<PersonateInteractor> makePersonateInteractor();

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

// Installs the session actions over the default interactor, and the process's one observer of
// failed token renewals, whose alert ends the session with them.
void registerImpersonation();

}  // namespace Zadovov
