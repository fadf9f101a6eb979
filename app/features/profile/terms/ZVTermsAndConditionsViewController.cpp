// ZVTermsAndConditionsViewController.cpp — loading the legal document, and accepting it.
#include "features/profile/terms/ZVTermsAndConditionsViewController.h"

#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVHitEvents.h"

namespace Zadovov::profile {

ZVTermsAndConditionsViewModel::ZVTermsAndConditionsViewModel(std::shared_ptr<ZVContentDocumentsProtocol> documents)
    : documents_(documents ? std::move(documents) : ZVContentDocuments::shared()) {}

void ZVTermsAndConditionsViewModel::fail() {
    if (termAndConditionFailed) termAndConditionFailed();
}

void ZVTermsAndConditionsViewModel::loadMasterRef() {
    std::weak_ptr<ZVTermsAndConditionsViewModel> weak = shared_from_this();
    documents_->fetchMasterRef([weak](std::optional<std::string> ref, bool) {
        auto self = weak.lock();
        if (!self) return;
        if (!ref) return self->fail();
        self->masterRef = ref;
        self->loadTermsAndConditions();
    });
}

void ZVTermsAndConditionsViewModel::loadTermsAndConditions() {
    if (!masterRef) return fail();
    std::weak_ptr<ZVTermsAndConditionsViewModel> weak = shared_from_this();
    documents_->search(ZVEndpoint::legalsSearch, *masterRef, [weak](std::optional<nlohmann::json> reply) {
        auto self = weak.lock();
        if (!self) return;
        if (!reply) return self->fail();
        const auto document = ZVTermsDocument::fromReply(*reply);
        self->textCondition = document.text;
        self->title = document.title;
        if (self->termAndConditionLoaded) self->termAndConditionLoaded(self->title, self->textCondition);
    });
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
    std::weak_ptr<ZVTermsAndConditionsViewController> weak =
        std::static_pointer_cast<ZVTermsAndConditionsViewController>(shared_from_this());
    // The answers arrive later, on the main queue: the handlers are in place before them.
    viewModel->termAndConditionLoaded = [weak](const std::optional<std::string>& title, const std::optional<std::string>& body) {
        auto self = weak.lock();
        if (!self) return;
        self->titleLabel()->setText(title.value_or(""));
        self->textView()->setText(body.value_or(""));
        self->hideLoading();
    };
    viewModel->termAndConditionFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto closed = std::move(self->onClosedWithoutAcceptance);
        self->onClosedWithoutAcceptance = nullptr;
        self->dismiss(true, [closed] {
            if (closed) closed();
        });
    };
    viewModel->loadMasterRef();
}

void ZVTermsAndConditionsViewController::didTapButton() {
    sendHitEvent("User", "Accept terms", std::string());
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
