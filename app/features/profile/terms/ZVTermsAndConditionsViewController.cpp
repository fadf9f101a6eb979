// ZVTermsAndConditionsViewController.cpp — loading the legal document, and accepting it.
#include "features/profile/terms/ZVTermsAndConditionsViewController.h"

#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVHitEvents.h"

namespace Zadovov::profile {

// Loads the legal document, shows it, and turns a tap on the button into an acceptance. The
// controller sets the view model's two callbacks before starting the master ref fetch; a usable
// ref leads to loadTermsAndConditions and the search, and the outcome comes back through
// documentDidLoad or documentDidFail. Success fills the screen, failure closes it, and a tap is
// passed on to the delegate.
ZVTermsAndConditionsViewModel::ZVTermsAndConditionsViewModel(std::shared_ptr<ZVContentDocumentsProtocol> documents)
    : ZVTermsDocumentViewModel(ZVEndpoint::legalsSearch, std::move(documents)) {}

void ZVTermsAndConditionsViewModel::loadTermsAndConditions() { searchDocument(); }

void ZVTermsAndConditionsViewModel::documentDidLoad() {
    if (termAndConditionLoaded) termAndConditionLoaded(title, textCondition);
}

void ZVTermsAndConditionsViewModel::documentDidFail() {
    if (termAndConditionFailed) termAndConditionFailed();
}

ZVTermsAndConditionsViewController::ZVTermsAndConditionsViewController()
    : viewModel(std::make_shared<ZVTermsAndConditionsViewModel>()) {}

void ZVTermsAndConditionsViewController::viewDidLoad() {
    ZVTermsBaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(identifier);
    bindViewModel();
}

void ZVTermsAndConditionsViewController::bindViewModel() {
    showLoading();
    // Held weakly because the controller owns the view model that stores these handlers: a strong
    // pointer would close a cycle and keep both alive.
    std::weak_ptr<ZVTermsAndConditionsViewController> weak =
        std::static_pointer_cast<ZVTermsAndConditionsViewController>(shared_from_this());
    // The answers arrive later, on the main queue: the handlers are in place before them.
    viewModel->termAndConditionLoaded = [weak](const std::optional<std::string>& title, const std::optional<std::string>& body) {
        if (auto self = weak.lock()) self->showDocument(title, body);
    };
    viewModel->termAndConditionFailed = [weak] {
        if (auto self = weak.lock()) self->closeWithoutAcceptance();
    };
    viewModel->loadMasterRef();
}

void ZVTermsAndConditionsViewController::didTapButton() {
    sendHitEvent("User", "Accept terms", std::string());
    // Copied so that the dismissal handler below carries its own weak pointer and does not need
    // this controller.
    auto delegate = this->delegate;
    if (!dismissesItselfOnAccept) {
        if (auto d = delegate.lock()) d->termsAndConditionsDidAccept();
        return;
    }
    dismiss(true, [delegate] {
        if (auto d = delegate.lock()) d->termsAndConditionsDidAccept();
    });
}

}  // namespace Zadovov::profile
