// ZVSignInScreens.cpp — opening the sign-in road's screens and carrying their outcome back.
#include "features/profile/terms/ZVSignInScreens.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Window.h>

#include "features/profile/terms/ZVDigitalFirmLoading.h"
#include "features/profile/terms/ZVSellingGuidelinesTermViewController.h"
#include "features/profile/terms/ZVTermsAndConditionsViewController.h"

namespace Zadovov::profile {
namespace zv_sign_in_screens {
namespace {

// Runs a continuation once, when the screen's delegate hears of the acceptance.
class TermsAccepted final : public ZVTermsAndConditionsDelegate {
public:
    explicit TermsAccepted(std::function<void()> accepted) : accepted_(std::move(accepted)) {}
    // The continuation is moved out before it runs, so a repeated acceptance does not run it a
    // second time.
    void termsAndConditionsDidAccept() override {
        if (auto a = std::move(accepted_)) a();
        accepted_ = nullptr;
    }

private:
    std::function<void()> accepted_;
};

class GuidelinesAccepted final : public ZVSellingGuidelinesTermDelegate {
public:
    explicit GuidelinesAccepted(std::function<void()> accepted) : accepted_(std::move(accepted)) {}
    void sellingGuidelinesTermDidAccept() override {
        if (auto a = std::move(accepted_)) a();
        accepted_ = nullptr;
    }

private:
    std::function<void()> accepted_;
};

// Hands control back once; the one who presented the screen closes it.
class SignatureHandedBack final : public ZVDigitalFirmLoadingDelegate {
public:
    explicit SignatureHandedBack(std::function<void()> finished) : finished_(std::move(finished)) {}
    // The member is emptied before the call because the continuation may release the screen, and
    // this object with it. Nothing here touches a member afterwards. The explicit null is needed
    // since a moved-from std::function has an unspecified state.
    void digitalFirmLoadingDidFinish() override {
        auto finished = std::move(finished_);
        finished_ = nullptr;
        if (finished) finished();
    }

private:
    std::function<void()> finished_;
};

// The screens keep their delegates weakly: each delegate lives as long as its screen.
template <class Screen, class Delegate>
void keepDelegate(const std::shared_ptr<Screen>& screen, const std::shared_ptr<Delegate>& delegate) {
    // The weak reference alone would expire as soon as the caller's temporary shared_ptr is
    // destroyed; retainedDelegate is what holds the object.
    screen->delegate = delegate;
    screen->retainedDelegate = delegate;
}

}  // namespace
}  // namespace zv_sign_in_screens

// What the gate's questions and the agreement's outcome become for the gate.
class ZVSignInScreens::AgreementsBridge final : public TermsViewModelDelegate {
public:
    // Holds the gate's question until it is answered: true from showTerms, false from
    // continueSignIn. Whether it is still set tells continueSignIn which stage the flow has
    // reached.
    std::function<void(std::optional<bool>)> pending;
    std::function<void()> finished;
    bool shown = false;
    void showTerms() override {
        shown = true;
        if (auto p = std::move(pending)) p(true);
        pending = nullptr;
    }
    // Serves two moments. With no agreement or a failed lookup, pending is still set and gets
    // false. After an acceptance, showTerms has already used pending up, so finished runs instead.
    // Each function is cleared before it is called, so the callee can store a new one without
    // losing it.
    void continueSignIn() override {
        if (auto p = std::move(pending)) {
            pending = nullptr;
            return p(false);
        }
        if (auto f = std::move(finished)) {
            finished = nullptr;
            f();
        }
    }
};

// Fills in only the document store and the view model. A missing legalDocuments or presenter stays
// empty and is handled where it is used.
ZVSignInScreens::ZVSignInScreens(Dependencies dependencies) : deps_(std::move(dependencies)) {
    if (!deps_.documents) deps_.documents = std::make_shared<ZVDocumentStoreClient>();
    if (!deps_.termsViewModel)
        deps_.termsViewModel = std::make_shared<TermsViewModel>(std::make_shared<TermsRepository>(
            std::make_shared<ZVTermsService>(nullptr, nullptr)));
    bridge_ = std::make_shared<AgreementsBridge>();
    // The view model keeps its delegate weakly, so bridge_ must hold the bridge for as long as
    // answers are expected.
    deps_.termsViewModel->delegate = bridge_;
}

// A supplied presenter decides alone, and the window is then not touched. Otherwise the chain of
// presented screens is followed to its end: if the root presents A and A presents B, the result is
// B. Without a key window it is null, which callers must check.
std::shared_ptr<sdk::ViewController> ZVSignInScreens::topScreen() const {
    if (deps_.presenter) return deps_.presenter();
    auto window = sdk::Window::keyWindow();
    // The login form's keyboard goes away before a legal screen covers the form.
    if (window) window->endEditing(true);
    auto top = window ? window->rootViewController() : nullptr;
    while (top && top->presentedViewController()) top = top->presentedViewController();
    return top;
}

void ZVSignInScreens::presentTermsAndConditions(const AppStartup& appStartup, std::function<void()> accepted,
                                                std::function<void()> closed) {
    using namespace zv_sign_in_screens;
    auto from = topScreen();
    // With nothing to show them over, nothing can be accepted: the sign-in does not go on.
    if (!from) return closed ? closed() : void();
    auto screen = std::make_shared<ZVTermsAndConditionsViewController>();
    if (deps_.legalDocuments) screen->viewModel = std::make_shared<ZVTermsAndConditionsViewModel>(deps_.legalDocuments);
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    std::int64_t code = 0;
    try {
        // std::stoll throws on text without a leading number and on values out of range; both
        // become 0, which means no code to record under. "123" gives 123, and an empty code gives
        // 0.
        code = std::stoll(appStartup.user.code);
    } catch (...) {
        code = 0;
    }
    auto documents = deps_.documents;
    keepDelegate(screen, std::make_shared<TermsAccepted>([documents, code, accepted] {
        // The acceptance is recorded for her before the sign-in goes on.
        if (documents && code > 0) return documents->saveTermsAcceptanceWithCompletion(code, [accepted](auto) { accepted(); });
        accepted();
    }));
    // A text that cannot be loaded closes the screen: nothing is recorded and she stays where she was.
    screen->onClosedWithoutAcceptance = std::move(closed);
    from->present(screen, true);
}

// Differs from presentTermsAndConditions in that no user code is read and nothing is written to
// the document store: the acceptance goes straight to the caller.
void ZVSignInScreens::presentClassicTermsAndConditions(std::function<void()> accepted, std::function<void()> closed) {
    using namespace zv_sign_in_screens;
    auto from = topScreen();
    if (!from) return closed ? closed() : void();
    auto screen = std::make_shared<ZVTermsAndConditionsViewController>();
    if (deps_.legalDocuments) screen->viewModel = std::make_shared<ZVTermsAndConditionsViewModel>(deps_.legalDocuments);
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    keepDelegate(screen, std::make_shared<TermsAccepted>(std::move(accepted)));
    screen->onClosedWithoutAcceptance = std::move(closed);
    from->present(screen, true);
}

void ZVSignInScreens::presentSellingGuidelines(const AppStartup& appStartup, std::function<void()> accepted) {
    using namespace zv_sign_in_screens;
    auto from = topScreen();
    if (!from) return;
    auto screen = std::make_shared<ZVSellingGuidelinesTermViewController>();
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    // The code is passed on as text, without the conversion to a number used for the terms. It
    // must be set before the tap, when sendAcceptance reads it.
    screen->viewModel->userID = appStartup.user.code;
    keepDelegate(screen, std::make_shared<GuidelinesAccepted>(std::move(accepted)));
    from->present(screen, true);
}

// The screen is only built here, not presented; the caller shows it and closes it when finished
// runs.
std::shared_ptr<sdk::ViewController> ZVSignInScreens::makeDigitalSignature(std::function<void()> finished) {
    using namespace zv_sign_in_screens;
    auto screen = std::make_shared<ZVDigitalFirmLoadingViewController>();
    keepDelegate(screen, std::make_shared<SignatureHandedBack>(std::move(finished)));
    return screen;
}

std::shared_ptr<sdk::ViewController> ZVSignInScreens::makeTermsAndConditions(const ZVLoadedUser& user,
                                                                            std::function<void()> accepted) {
    // With a null closed function, the caller gets no notice of a text that could not be loaded.
    return makeTermsAndConditions(user, std::move(accepted), nullptr);
}

std::shared_ptr<sdk::ViewController> ZVSignInScreens::makeTermsAndConditions(const ZVLoadedUser&, std::function<void()> accepted,
                                                                            std::function<void()> closed) {
    using namespace zv_sign_in_screens;
    auto screen = std::make_shared<ZVTermsAndConditionsViewController>();
    if (deps_.legalDocuments) screen->viewModel = std::make_shared<ZVTermsAndConditionsViewModel>(deps_.legalDocuments);
    // The gate closes the screen itself and records the acceptance.
    screen->dismissesItselfOnAccept = false;
    keepDelegate(screen, std::make_shared<TermsAccepted>(std::move(accepted)));
    screen->onClosedWithoutAcceptance = std::move(closed);
    return screen;
}

// The question is answered through the bridge, so pending must be stored before getTerms starts.
// Clearing finished first keeps a continuation from an earlier round from running in this one.
void ZVSignInScreens::hasPendingAgreements(const ZVLoadedUser&, std::function<void(std::optional<bool>)> completion) {
    bridge_->shown = false;
    bridge_->finished = nullptr;
    bridge_->pending = std::move(completion);
    deps_.termsViewModel->getTerms();
}

std::shared_ptr<sdk::ViewController> ZVSignInScreens::makeAgreements(const ZVLoadedUser&, std::function<void()> finished) {
    // Set after hasPendingAgreements has answered true, because that method clears it. The screen
    // shares the view model that fetched the agreement, so its accept button sends the id stored
    // there.
    bridge_->finished = std::move(finished);
    return TermsViewController::make(deps_.termsViewModel);
}

}  // namespace Zadovov::profile
