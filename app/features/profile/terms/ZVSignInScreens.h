// ZVSignInScreens.h — the profile area's screens on the sign-in road, as the login screen and the
// post-login loading gate ask for them: the terms and conditions, the selling guidelines, the
// digital signature and the pending agreements.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "features/profile/terms/ZVPendingAgreements.h"
#include "features/profile/terms/ZVTermsAndConditionsViewController.h"
#include "platform/authentication/login/LoginViewController.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVDocumentStoreClient.h"

namespace Zadovov::profile {

class ZVSignInScreens final : public LoginGatesPresenter,
                              public ZVLoadingGateScreens,
                              public ZVPendingAgreements,
                              public std::enable_shared_from_this<ZVSignInScreens> {
public:
    struct Dependencies {
        // Where acceptances of the terms are recorded (the document database by default).
        std::shared_ptr<ZVDocumentStoreClientProtocol> documents;
        // The pending agreements' view model (over the agreements service by default).
        std::shared_ptr<TermsViewModel> termsViewModel;
        // Where the terms screens read their legal document (the content service by default).
        std::shared_ptr<ZVContentDocumentsProtocol> legalDocuments;
        // The screen the login screens present over (the key window's top-most by default).
        std::function<std::shared_ptr<sdk::ViewController>()> presenter;
    };
    explicit ZVSignInScreens(Dependencies dependencies = {});

    // Login screen.
    void presentTermsAndConditions(const AppStartup& appStartup, std::function<void()> accepted,
                                   std::function<void()> closed) override;
    void presentSellingGuidelines(const AppStartup& appStartup, std::function<void()> accepted) override;
    // Login coordinator, after a sign-in.
    std::shared_ptr<sdk::ViewController> makeDigitalSignature(std::function<void()> finished) override;
    // Classic login: the terms over the top-most screen; `accepted` once she accepts (the classic
    // sign-in records the acceptance itself), `closed` when the text cannot be shown.
    void presentClassicTermsAndConditions(std::function<void()> accepted, std::function<void()> closed);

    // Loading gate.
    std::shared_ptr<sdk::ViewController> makeTermsAndConditions(const ZVLoadedUser& user, std::function<void()> accepted) override;
    std::shared_ptr<sdk::ViewController> makeTermsAndConditions(const ZVLoadedUser& user, std::function<void()> accepted,
                                                                 std::function<void()> closed) override;
    std::shared_ptr<sdk::ViewController> makeAgreements(const ZVLoadedUser& user, std::function<void()> finished) override;
    void hasPendingAgreements(const ZVLoadedUser& user, std::function<void(std::optional<bool>)> completion) override;

    const std::shared_ptr<TermsViewModel>& termsViewModel() const { return deps_.termsViewModel; }

private:
    class AgreementsBridge;
    std::shared_ptr<sdk::ViewController> topScreen() const;

    Dependencies deps_;
    std::shared_ptr<AgreementsBridge> bridge_;
};

}  // namespace Zadovov::profile
