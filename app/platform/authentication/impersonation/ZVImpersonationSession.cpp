// ZVImpersonationSession.cpp — the default impersonation interactor and the base screens' session actions.
#include "platform/authentication/impersonation/ZVImpersonationSession.h"

#include <VirazEdad/ZododSecureStore.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

std::shared_ptr<PersonateInteractor> makePersonateInteractor() {
    auto service = ZVService::shared();
    return std::make_shared<PersonateInteractor>(
        service, ZVRouter::sharedPointer(), nullptr,
        std::make_shared<GraphQLUserSessionManager>(std::make_shared<VirazEdad::ZododKeychainService>(), service->client()));
}

ZVImpersonationSessionActions::ZVImpersonationSessionActions(std::shared_ptr<PersonateInteractor> interactor)
    : interactor_(std::move(interactor)) {}

bool ZVImpersonationSessionActions::canImpersonate() const { return interactor_ && interactor_->mayImpersonate(); }

void ZVImpersonationSessionActions::impersonate(std::int64_t code, std::function<void(bool succeeded)> completion) {
    if (!interactor_) {
        if (completion) completion(false);
        return;
    }
    // Whatever code she types is loaded as the consultant she acts as; going back to her own
    // profile is the leave action's. The base screen shows a failure itself.
    interactor_->impersonate(std::to_string(code), true, nullptr, std::move(completion));
}

void ZVImpersonationSessionActions::logout() {
    if (!interactor_ || !interactor_->service) return;
    interactor_->service->setImpersonated(false);
    interactor_->service->logout();
}

void registerImpersonation() {
    ZVSessionActions::setShared(std::make_shared<ZVImpersonationSessionActions>(makePersonateInteractor()));
    // One observer of failed renewals for the whole process rather than one per loaded screen:
    // however many screens are loaded, one session-expired alert comes, over the top-most one.
    static ZVSessionExpiryObserver observer;
}

}  // namespace Zadovov
