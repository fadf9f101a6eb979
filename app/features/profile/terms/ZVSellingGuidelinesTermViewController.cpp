// ZVSellingGuidelinesTermViewController.cpp — loading the selling guidelines, and accepting them.
#include "features/profile/terms/ZVSellingGuidelinesTermViewController.h"

#include <charconv>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/Date.h>

#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVHitEvents.h"

namespace Zadovov::profile {

// Either argument may be null. A missing client is replaced by one over the shared GraphQL client,
// while the documents argument is handed to the base as it is.
ZVSellingGuidelinesTermViewModel::ZVSellingGuidelinesTermViewModel(
    std::shared_ptr<GraphQLSellingGuidelinesTermClientProtocol> client, std::shared_ptr<ZVContentDocumentsProtocol> documents)
    : ZVTermsDocumentViewModel(ZVEndpoint::salesDocumentsSearch, std::move(documents)),
      sellingGuidelinesTermClient(client ? std::move(client)
                                         : std::make_shared<GraphQLSellingGuidelinesTermClient>(
                                               VizGraphQLClient::VizGraphQLClient::shared())) {}

void ZVSellingGuidelinesTermViewModel::loadSellingGuidelinesTerm() { searchDocument(); }

void ZVSellingGuidelinesTermViewModel::documentDidLoad() {
    if (sellingGuidelinesTermLoaded) sellingGuidelinesTermLoaded(title, textCondition);
}

void ZVSellingGuidelinesTermViewModel::documentDidFail() {
    if (sellingGuidelinesTermFailed) sellingGuidelinesTermFailed();
}

// std::to_chars without a precision gives the shortest text that reads back exactly. For
// 1766200001 that is "1766200001", which has no point, so ".0" is added. 1766200000.5 already has
// one and stays as it is. Texts with an exponent, and nan or inf, are caught by the letters in the
// search and get no suffix.
std::string ZVSellingGuidelinesTermViewModel::acceptanceDate(double secondsSince1970) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, secondsSince1970);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::to_string(secondsSince1970);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

void ZVSellingGuidelinesTermViewModel::sendAcceptance() {
    if (!sellingGuidelinesTermClient) return;
    // An unset userID is sent as an empty string, so whoever presents the screen must set it
    // before the tap.
    sellingGuidelinesTermClient->sendSellingGuidelines(true, acceptanceDate(sdk::Date::now().timeIntervalSince1970),
                                                       userID.value_or(""));
}

ZVSellingGuidelinesTermViewController::ZVSellingGuidelinesTermViewController()
    : viewModel(std::make_shared<ZVSellingGuidelinesTermViewModel>()) {}

void ZVSellingGuidelinesTermViewController::viewDidLoad() {
    ZVTermsBaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(identifier);
    bindViewModel();
}

void ZVSellingGuidelinesTermViewController::bindViewModel() {
    showLoading();
    // The view model is owned by this controller and stores both callbacks, so they hold the
    // controller weakly to avoid a cycle. shared_from_this also requires the controller to be
    // owned by a shared_ptr by now, which rules out calling this from the constructor.
    std::weak_ptr<ZVSellingGuidelinesTermViewController> weak =
        std::static_pointer_cast<ZVSellingGuidelinesTermViewController>(shared_from_this());
    viewModel->sellingGuidelinesTermLoaded = [weak](const std::optional<std::string>& title,
                                                   const std::optional<std::string>& body) {
        if (auto self = weak.lock()) self->showDocument(title, body);
    };
    viewModel->sellingGuidelinesTermFailed = [weak] {
        if (auto self = weak.lock()) self->closeWithoutAcceptance();
    };
    // Loading starts only after both callbacks are set; an answer arriving earlier would be
    // dropped by the checks in documentDidLoad and documentDidFail.
    viewModel->loadMasterRef();
}

void ZVSellingGuidelinesTermViewController::didTapButton() {
    sendHitEvent("User", "Accept ventas terms", std::string());
    viewModel->sendAcceptance();
    // The closure copies the weak delegate instead of capturing the controller, so it does not
    // depend on the screen once that is dismissed. The delegate hears of the acceptance only after
    // the dismissal.
    auto delegate = this->delegate;
    dismiss(true, [delegate] {
        if (auto d = delegate.lock()) d->sellingGuidelinesTermDidAccept();
    });
}

}  // namespace Zadovov::profile
