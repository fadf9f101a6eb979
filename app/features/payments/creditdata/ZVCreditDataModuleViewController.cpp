// ZVCreditDataModuleViewController.cpp — the credit module's view, its view model and its controller.
#include "features/payments/creditdata/ZVCreditDataModuleViewController.h"

#include <cmath>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::payments {

namespace zv_credit_data_module_view_controller {
namespace {

// A box: its caption over its number.
std::pair<std::shared_ptr<sdk::View>, std::shared_ptr<sdk::Label>> makeBox(const std::string& caption, std::string_view id) {
    // The labels have fixed frames and do not follow the box's width. In a module 359 wide the
    // stack gets 343, and three boxes with two gaps of 8 are 109 each, so labels from x 4 to 104
    // fit.
    auto box = std::make_shared<sdk::View>();
    box->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*box, 5);
    auto title = std::make_shared<sdk::Label>();
    title->setText(caption);
    title->font = sdk::Font::systemFont(11);
    title->textColor = sdk::Color::hex("#6E6E6E");
    title->textAlignment = sdk::TextAlignment::center;
    title->numberOfLines = 2;
    title->setFrame(sdk::Rect(4, 8, 100, 30));
    box->addSubview(title);
    auto value = std::make_shared<sdk::Label>();
    value->accessibilityIdentifier = std::string(id);
    value->font = sdk::Font::systemFont(18, sdk::Font::Weight::bold);
    value->textAlignment = sdk::TextAlignment::center;
    value->adjustsFontSizeToFitWidth = true;
    value->setFrame(sdk::Rect(4, 42, 100, 24));
    box->addSubview(value);
    // The box holds both labels as subviews; the number's label is also returned so that show()
    // can write to it later.
    return {box, value};
}

}  // namespace
}  // namespace zv_credit_data_module_view_controller

std::string creditAmountText(double amount) {
    // Comes before the range test, because NaN fails both comparisons there and would reach the
    // cast.
    if (!std::isfinite(amount)) return "-";
    const double truncated = std::trunc(amount);
    // 2^63 is the first value a 64-bit integer cannot hold.
    if (truncated >= 9223372036854775808.0 || truncated < -9223372036854775808.0) return "-";
    // The value is in range here, so the cast is defined. Going through an integer drops the
    // decimals that to_string prints for a double, and the sign of a zero: 1500.99 gives "1500"
    // and -0.5 gives "0".
    return std::to_string(static_cast<std::int64_t>(truncated));
}

// The way to get a usable view: build() is private, and without it the subviews that
// layoutSubviews, show and setState dereference are null.
std::shared_ptr<ZVCreditDataModuleView> ZVCreditDataModuleView::make() {
    auto view = std::make_shared<ZVCreditDataModuleView>();
    view->build();
    return view;
}

void ZVCreditDataModuleView::build() {
    namespace c = zv_credit_data_module_view_controller;
    accessibilityIdentifier = std::string(CreditDataIdentifiers::module);
    stackView = std::make_shared<sdk::StackView>();
    stackView->axis = sdk::StackView::Axis::horizontal;
    stackView->spacing = 8;
    stackView->distribution = sdk::StackView::Distribution::fillEqually;
    addSubview(stackView);
    // Box and number label are both kept as members, so they outlive a removal from the stack and
    // show() can still write to them.
    std::tie(availableCreditView, availableCreditLabel) = c::makeBox(localized("credit_data.available"), CreditDataIdentifiers::available);
    std::tie(totalCreditView, totalCreditLabel) = c::makeBox(localized("credit_data.limit"), CreditDataIdentifiers::limit);
    std::tie(minimunOrderView, minimunOrderLabel) = c::makeBox(localized("credit_data.minimum_order"), CreditDataIdentifiers::minimumOrder);
    for (const auto& box : {availableCreditView, totalCreditView, minimunOrderView}) stackView->addArrangedSubview(box);
    activityIndicator = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    activityIndicator->accessibilityIdentifier = std::string(CreditDataIdentifiers::indicator);
    // Added after the stack, as the error label is, so both lie over the boxes, whose place they
    // share.
    addSubview(activityIndicator);
    errorLabel = std::make_shared<sdk::Label>();
    errorLabel->accessibilityIdentifier = std::string(CreditDataIdentifiers::error);
    errorLabel->font = sdk::Font::namedOrSystem("ZododSans-Regular", 18);
    errorLabel->adjustsFontSizeToFitWidth = true;
    errorLabel->textAlignment = sdk::TextAlignment::center;
    // Hidden from the start, as a controller without a view model never calls setState.
    errorLabel->setHidden(true);
    addSubview(errorLabel);
}

void ZVCreditDataModuleView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const auto b = bounds();
    // The max keeps the width from going negative in a view narrower than 16. The stack spans y 8
    // to 84, and the indicator below, at y 26 to 66, shares its middle at 46.
    stackView->setFrame(sdk::Rect(8, 8, std::max(0.0, b.width() - 16), 76));
    activityIndicator->setFrame(sdk::Rect(b.width() / 2 - 20, 26, 40, 40));
    errorLabel->setFrame(sdk::Rect(8, 30, std::max(0.0, b.width() - 16), 30));
}

// Writes the numbers and leaves visibility to setState.
void ZVCreditDataModuleView::show(const CreditData& creditData) {
    availableCreditLabel->setText(creditAmountText(creditData.available));
    totalCreditLabel->setText(creditAmountText(creditData.limit));
    minimunOrderLabel->setText(std::to_string(creditData.minimumOrder));
}

void ZVCreditDataModuleView::setState(ZVCreditDataModuleState state) {
    const bool loaded = state == ZVCreditDataModuleState::loaded;
    // A box without a superview is one that applyCountryLayout took out for good, so its
    // visibility is left alone.
    for (const auto& box : {availableCreditView, totalCreditView, minimunOrderView})
        if (box->superview()) box->setHidden(!loaded);
    if (state == ZVCreditDataModuleState::loading) {
        activityIndicator->setHidden(false);
        activityIndicator->startAnimating();
    } else {
        activityIndicator->stopAnimating();
        activityIndicator->setHidden(true);
    }
    errorLabel->setHidden(state != ZVCreditDataModuleState::failed);
    if (state == ZVCreditDataModuleState::failed) errorLabel->setText(localized("credit_data.error"));
}

// The shared GraphQL client is reached for just when no client is passed, so a caller with its own
// never touches it.
ZVCreditDataModuleViewModel::ZVCreditDataModuleViewModel(std::shared_ptr<GraphQLUserClientProtocol> client)
    : graphQLUserClient(client ? std::move(client)
                               : std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared())) {}

void ZVCreditDataModuleViewModel::loadCreditData() {
    // A missing id fails at once, inside this call and without a request, so the callbacks must be
    // assigned beforehand. An empty string is still an id and is sent.
    if (!userID) {
        if (onCreditDataFailed) onCreditDataFailed();
        return;
    }
    // The model must be owned by a shared_ptr: otherwise this pointer is empty and the answer is
    // dropped without a callback. Being weak, it also lets the model go while a request is under
    // way.
    std::weak_ptr<ZVCreditDataModuleViewModel> weak = weak_from_this();
    graphQLUserClient->fetchCreditData(*userID, [weak](Result<CreditData> result) {
        auto self = weak.lock();
        if (!self) return;
        // On an error the pointer is null; the error's own message is not passed on.
        if (const auto* data = result.successValue()) {
            if (self->onCreditDataLoaded) self->onCreditDataLoaded(*data);
        } else if (self->onCreditDataFailed) {
            self->onCreditDataFailed();
        }
    });
}

// The view is made here rather than in loadView, so moduleView() is usable before the screen
// loads.
ZVCreditDataModuleViewController::ZVCreditDataModuleViewController(std::shared_ptr<ZVCreditDataModuleViewModelType> model)
    : viewModel(std::move(model)), view_(ZVCreditDataModuleView::make()) {}

void ZVCreditDataModuleViewController::loadView() { setView(view_); }

void ZVCreditDataModuleViewController::viewDidLoad() {
    // The base screen's own steps are not this module's.
    sdk::ViewController::viewDidLoad();
    bindAndLoad();
    applyCountryLayout();
}

// Shows the indicator, assigns the callbacks and then asks for the data. The request comes last
// because a missing user id calls onCreditDataFailed before loadCreditData returns.
void ZVCreditDataModuleViewController::bindAndLoad() {
    if (!viewModel) return;
    view_->setState(ZVCreditDataModuleState::loading);
    // The controller owns the model, which keeps these callbacks, so a strong capture would keep
    // both alive.
    std::weak_ptr<ZVCreditDataModuleViewController> weak =
        std::static_pointer_cast<ZVCreditDataModuleViewController>(shared_from_this());
    // Replaces a handler set earlier. One assigned after the view has loaded takes this one's
    // place and must then set the loaded state itself.
    creditDataDidLoad = [weak](CreditData) {
        if (auto self = weak.lock()) self->view_->setState(ZVCreditDataModuleState::loaded);
    };
    viewModel->onCreditDataFailed = [weak] {
        if (auto self = weak.lock()) self->view_->setState(ZVCreditDataModuleState::failed);
    };
    viewModel->onCreditDataLoaded = [weak](CreditData data) {
        auto self = weak.lock();
        if (!self) return;
        // The numbers are written before the state changes, so the boxes never appear with old or
        // empty text.
        self->view_->show(data);
        if (self->creditDataDidLoad) self->creditDataDidLoad(data);
    };
    viewModel->loadCreditData();
}

void ZVCreditDataModuleViewController::applyCountryLayout() {
    if (!viewModel || currentCountry() != ZVCountry::mexico) return;
    // Takes the box out of the arranged list, so the two that remain share the width. The next
    // line clears its superview, which is what setState tests.
    view_->stackView->removeArrangedSubview(view_->minimunOrderView);
    view_->minimunOrderView->removeFromSuperview();
}

}  // namespace Zadovov::payments
