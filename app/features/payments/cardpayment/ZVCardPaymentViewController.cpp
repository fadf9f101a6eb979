// ZVCardPaymentViewController.cpp — the card payment screen.
#include "features/payments/cardpayment/ZVCardPaymentViewController.h"

#include <VizDS/VizDS.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Toolbar.h>

#include "features/payments/ZVPaymentBrowser.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::payments {

const std::shared_ptr<ZVCardPaymentViewModel>& ZVCardPaymentViewController::viewModel() {
    if (!viewModel_) {
        viewModel_ = std::dynamic_pointer_cast<ZVCardPaymentViewModel>(baseViewModel);
        if (!viewModel_) viewModel_ = ZVCardPaymentViewModel::make();
        baseViewModel = viewModel_;
    }
    return viewModel_;
}

void ZVCardPaymentViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    viewModel();
    setTitle(localized("bills-payment.card-payment"));
    view()->accessibilityIdentifier = std::string(CardPaymentIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::whiteColor());
    auto label = [this](double size, sdk::Font::Weight weight) {
        auto l = std::make_shared<sdk::Label>();
        l->font = sdk::Font::systemFont(size, weight);
        l->numberOfLines = 0;
        view()->addSubview(l);
        return l;
    };
    nameLabel = label(18, sdk::Font::Weight::semibold);
    rppLabel = label(15, sdk::Font::Weight::regular);
    emailLabel = label(15, sdk::Font::Weight::regular);
    debtLabel = label(17, sdk::Font::Weight::bold);
    debtLabel->accessibilityIdentifier = std::string(CardPaymentIdentifiers::debt);
    descriptionLabel = label(14, sdk::Font::Weight::regular);
    descriptionLabel->textColor = sdk::Color::hex("#6E6E6E");
    descriptionLabel->setText(localized("bills-payment.description-label"));

    std::weak_ptr<ZVCardPaymentViewController> weak = std::static_pointer_cast<ZVCardPaymentViewController>(shared_from_this());
    setupOptions();

    partialAmountTextField = JXTextField::make();
    partialAmountTextField->textField->accessibilityIdentifier = std::string(CardPaymentIdentifiers::partialAmount);
    partialAmountTextField->setKeyboardType(sdk::KeyboardType::decimalPad);
    partialAmountTextField->textField->placeholder = localized("bills-payment.partial-placeholder");
    partialAmountTextField->textField->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->partialAmountChanged();
        },
        sdk::ControlEvent::editingChanged);
    // The field's own bar: room on the left, then "Done" (a fixed text of this screen, not the
    // system's item) that ends the field's editing.
    auto toolbar = std::make_shared<sdk::Toolbar>();
    toolbar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                       sdk::BarButtonItem::make(
                           "Done",
                           [weak] {
                               if (auto self = weak.lock()) self->partialAmountTextField->textField->resignFirstResponder();
                           },
                           sdk::BarButtonItem::Style::done)});
    toolbar->sizeToFit();
    partialAmountTextField->textField->inputAccessoryView = toolbar;
    partialAmountTextField->setHidden(true);
    view()->addSubview(partialAmountTextField);

    paymentButton = ZVLoaderButton::make();
    paymentButton->awakeFromNib();
    paymentButton->accessibilityIdentifier = std::string(CardPaymentIdentifiers::payButton);
    paymentButton->setTitle(localized("bills-payment.payment-button"));
    paymentButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->payPressed();
        },
        sdk::ControlEvent::touchUpInside);
    view()->addSubview(paymentButton);

    bindViewModel();
    startLoading();
    viewModel_->loadPayReferenceInfo();
    showUserName();
}

void ZVCardPaymentViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVCardPaymentViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    const double width = bounds.width() - 32;
    double y = top + 20;
    for (const auto& l : {nameLabel, rppLabel, emailLabel, debtLabel}) {
        l->setFrame(sdk::Rect(16, y, width, 24));
        y += 32;
    }
    descriptionLabel->setFrame(sdk::Rect(16, y + 4, width, 40));
    segmentedControlTab->setFrame(sdk::Rect(16, y + 56, width, 34));
    partialAmountTextField->setFrame(sdk::Rect(16, y + 104, width, partialAmountTextField->idealHeightWithoutError));
    paymentButton->setFrame(sdk::Rect(16, y + 104 + partialAmountTextField->idealHeightWithoutError + 20, width, 48));
}

void ZVCardPaymentViewController::bindViewModel() {
    std::weak_ptr<ZVCardPaymentViewController> weak = std::static_pointer_cast<ZVCardPaymentViewController>(shared_from_this());
    viewModel_->onPayReferenceInfoLoaded = [weak] {
        if (auto self = weak.lock()) self->showPayReferenceInfo();
    };
    viewModel_->onPayReferenceInfoFailed = [weak] {
        if (auto self = weak.lock()) self->showLoadError();
    };
}

void ZVCardPaymentViewController::showUserName() {
    const auto& user = viewModel_->user;
    nameLabel->setText(user && user->name && !user->name->empty() ? *user->name : std::string("-"));
}

void ZVCardPaymentViewController::showPayReferenceInfo() {
    stopLoading();
    rppLabel->setText(sdk::formatString(localized("bills-payment.rpp-label"), {viewModel_->referenceCode.value_or("")}));
    emailLabel->setText(sdk::formatString(localized("bills-payment.email-label"), {viewModel_->mainEmail.value_or("-")}));
    debtLabel->setText(sdk::formatString(localized("bills-payment.debt-label"), {viewModel_->totalDebtText()}));
    // An amount typed while the values loaded stays; the button follows it.
    if (selectedOption_ == 0)
        setPayEnabled(true);
    else
        partialAmountChanged();
}

void ZVCardPaymentViewController::showLoadError() {
    showGeneralError(localized("general.back"));
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = std::string(CardPaymentIdentifiers::message);
    std::weak_ptr<ZVCardPaymentViewController> weak = std::static_pointer_cast<ZVCardPaymentViewController>(shared_from_this());
    errorView_->onTryAgainDidPressed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->hideGeneralError();
        if (auto navigation = self->navigationController()) navigation->popViewController(false);
    };
}

void ZVCardPaymentViewController::setPayEnabled(bool enabled) {
    paymentButton->setEnabled(enabled);
    // Its user interaction follows, and its alpha goes to 1 or 0.5 over 0.4 seconds.
    paymentButton->setInteractionButton(enabled);
}

void ZVCardPaymentViewController::setupOptions() {
    segmentedControlTab = std::make_shared<sdk::SegmentedControl>(
        std::vector<std::string>{localized("bills-payment.total-option"), localized("bills-payment.partial-option")});
    segmentedControlTab->accessibilityIdentifier = std::string(CardPaymentIdentifiers::options);
    segmentedControlTab->selectedSegmentTintColor = VizDS::VizColors::primary();
    segmentedControlTab->setTitleTextAttributes({sdk::Font::systemFont(14, sdk::Font::Weight::semibold), sdk::Color::whiteColor()},
                                                sdk::ControlState::selected);
    segmentedControlTab->setTitleTextAttributes({sdk::Font::systemFont(14, sdk::Font::Weight::regular), std::nullopt},
                                                sdk::ControlState::normal);
    // The total is the option in effect until another is chosen, and it shows as chosen.
    segmentedControlTab->setSelectedSegmentIndex(0);
    std::weak_ptr<ZVCardPaymentViewController> weak = std::static_pointer_cast<ZVCardPaymentViewController>(shared_from_this());
    segmentedControlTab->addAction(
        [weak](sdk::Control& control) {
            if (auto self = weak.lock()) self->optionChanged(static_cast<sdk::SegmentedControl&>(control).selectedSegmentIndex());
        },
        sdk::ControlEvent::valueChanged);
    view()->addSubview(segmentedControlTab);
}

void ZVCardPaymentViewController::optionChanged(int index) {
    selectedOption_ = index;
    if (segmentedControlTab && segmentedControlTab->selectedSegmentIndex() != index) segmentedControlTab->setSelectedSegmentIndex(index);
    partialAmountTextField->setHidden(index == 0);
    partialAmountTextField->textField->setText("");
    setPayEnabled(index == 0);
}

void ZVCardPaymentViewController::partialAmountChanged() {
    setPayEnabled(viewModel_->isValidPartialAmount(partialAmountTextField->textField->text()));
}

void ZVCardPaymentViewController::payPressed() {
    const std::string partial = selectedOption_ == 0 ? std::string() : partialAmountTextField->textField->text();
    const auto address = viewModel_->paymentURL(partial);
    auto navigation = navigationController();
    // The browser is shown over the navigation, so it stays once this screen leaves it.
    sdk::ViewController& presenter = navigation ? static_cast<sdk::ViewController&>(*navigation) : *this;
    if (!presentSecurePage(presenter, address)) {
        presentPaymentAlert(*this, "", localized("bills-payment.payment-unavailable"), localized("accept"), false);
        return;
    }
    if (navigation) navigation->popViewController(true);
}

}  // namespace Zadovov::payments
