// BasketPresenter.cpp — the basket's view models and their hop to the main queue, and the
// basket's navigation bar.
#include "BasketPresenter.h"

#include <sdk/foundation/DispatchQueue.h>

#include "Foundation/Localization.h"
#include "Models/CardViewModel.h"
#include "Models/ConsultantSingleton.h"

namespace VizShowcase {
namespace zv_basket_presenter {
namespace {

// Shapes the interactor's answers into view models and passes them to the screen on the main queue
// through one helper, which looks up presenter and screen only when its block runs. The values are
// worked out at the call and copied into the block, so a later change does not reach a display
// already queued. Apart from that, one set of navigation bar views serves the whole process: it is
// made on first access, attached to a screen by configure and dropped by reset.
struct NavigationViews {
    std::shared_ptr<sdk::StackView> bar;
    std::shared_ptr<VizDS::ui::VizIconButton> close;
    std::shared_ptr<sdk::Label> title;
    std::shared_ptr<VizDS::ui::VizIconButton> help;
};

std::shared_ptr<VizDS::ui::VizIconButton> iconButton(const std::string& icon, const std::string& identifier) {
    auto button = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    button->configure(icon);
    button->isAccessibilityElement = true;
    button->accessibilityIdentifier = identifier;
    return button;
}

NavigationViews makeViews() {
    NavigationViews made;
    made.bar = std::make_shared<sdk::StackView>();
    made.bar->axis = sdk::StackView::Axis::horizontal;
    made.bar->alignment = sdk::StackView::Alignment::center;
    made.bar->distribution = sdk::StackView::Distribution::fill;
    made.bar->spacing = 8;
    made.bar->setFrame({{0, 0}, {260, 40}});
    made.close = iconButton("outlined-navigation-close", "closeButton");
    made.title = std::make_shared<sdk::Label>();
    // The title is read from the unified-baskets setting once, when the views are made; a later
    // change of the setting shows only after a reset.
    made.title->setText(localizedShowcase(ConsultantSingleton::shared().isUnifiedBasketsEnabled() ? "basketUnifiedTitle" : "basketTitle"));
    made.title->font = VizDS::VizFonts::font(5, 1);
    made.help = iconButton("outlined-action-help", "helpButton");
    return made;
}

// The optional inside the static is what allows a reset: the static itself lives until the process
// ends, but its content can be emptied and made again.
std::optional<NavigationViews>& sharedViews() {
    static std::optional<NavigationViews> shared;
    return shared;
}

// Made on first use and kept while the consultant is signed in: the title chosen then stays.
NavigationViews& views() {
    // The returned reference points into the shared optional and must not be kept across a reset.
    auto& shared = sharedViews();
    if (!shared) shared = makeViews();
    return *shared;
}

}  // namespace
}  // namespace zv_basket_presenter

// Null when the screen is gone or does not implement the base protocol; dynamic_pointer_cast of an
// empty pointer is simply empty.
std::shared_ptr<BaseViewControllerProtocol> BasketPresenter::baseViewController() const {
    return std::dynamic_pointer_cast<BaseViewControllerProtocol>(viewController.lock());
}

// Display is skipped without a word if the presenter or its screen has gone by the time the block
// runs, so callers need no check of their own.
void BasketPresenter::onMain(std::function<void(BasketViewControllerProtocol&)> display) {
    // The weak pointer comes from the base class, hence the cast back down below. That cast keeps
    // an empty pointer empty, so one null test after it is enough.
    std::weak_ptr<BasePresenter> weak = BasePresenter::weak_from_this();
    sdk::DispatchQueue::main().async([weak, display = std::move(display)] {
        auto self = std::static_pointer_cast<BasketPresenter>(weak.lock());
        if (!self) return;
        auto screen = self->viewController.lock();
        if (!screen) return;
        display(*screen);
    });
}

// The member pointer names the screen method to call. The message is captured by value because the
// caller's reference may be gone when the block runs.
void BasketPresenter::presentMessage(const std::string& message, void (BasketViewControllerProtocol::*display)(const std::string&)) {
    onMain([message, display](BasketViewControllerProtocol& screen) { (screen.*display)(message); });
}

void BasketPresenter::presentWarningData(const ErrorData& warningData, void (BasketViewControllerProtocol::*display)(const ErrorData&)) {
    onMain([warningData, display](BasketViewControllerProtocol& screen) { (screen.*display)(warningData); });
}

void BasketPresenter::presentBasket(const BasketSection& section) {
    BasketModels::ViewModel viewModel{section};
    onMain([viewModel](BasketViewControllerProtocol& screen) { screen.displayBasket(viewModel); });
}

void BasketPresenter::presentBasketError(const std::string& message) { presentMessage(message, &BasketViewControllerProtocol::displayBasketError); }

void BasketPresenter::presentSentOrder(bool sendBasketResponse) {
    SendBasketOrderModels::ViewModel viewModel{sendBasketResponse};
    onMain([viewModel](BasketViewControllerProtocol& screen) { screen.displaySentOrder(viewModel); });
}

void BasketPresenter::presentSendOrderError(const std::string& message) {
    presentMessage(message, &BasketViewControllerProtocol::displaySendOrderError);
}

void BasketPresenter::presentSendOrderWarning(const ErrorData& warningData) {
    presentWarningData(warningData, &BasketViewControllerProtocol::displaySendOrderWarning);
}

void BasketPresenter::presentRemovedProduct(const BasketSection& section) {
    RemoveFromBasketModels::ViewModel viewModel{section};
    onMain([viewModel](BasketViewControllerProtocol& screen) { screen.displayRemovedProduct(viewModel); });
}

void BasketPresenter::presentRemoveError(const std::string& message) { presentMessage(message, &BasketViewControllerProtocol::displayRemoveError); }

void BasketPresenter::presentUpdatedQuantity(const BasketSection& section) {
    onMain([section](BasketViewControllerProtocol& screen) { screen.displayUpdatedQuantity(section); });
}

void BasketPresenter::presentUpdateError(const std::string& message) { presentMessage(message, &BasketViewControllerProtocol::displayUpdateError); }

void BasketPresenter::presentProductiveScore(const std::vector<Basket>& carts) {
    // Empty carts give no items, yet the screen is still called, with nullopt, so it learns that
    // there is no score to show.
    const auto items = carts.empty() ? std::nullopt : ProductiveScoreItemViewModel::items(carts);
    onMain([items](BasketViewControllerProtocol& screen) { screen.displayProductiveScore(items); });
}

void BasketPresenter::presentWarning(const ErrorData& warningData) {
    presentWarningData(warningData, &BasketViewControllerProtocol::displayWarning);
}

void BasketPresenter::presentAddedProduct(const TotalBasketProducts& totals) {
    AddToBasketModels::ViewModel viewModel;
    // The total comes from the badge and not from the totals passed in, so the interactor has to
    // set the badge before it calls here. It is read now, not when the block runs.
    viewModel.total = basketBadgeCount();
    viewModel.basketSection = totals.cart;
    // Score items are built only from a cart that is present and has entries; otherwise the score
    // model is still set, but holds nullopt.
    viewModel.productiveScore = ProductiveScoreViewModel{
        totals.cart && !totals.cart->carts.empty() ? ProductiveScoreItemViewModel::items(totals.cart->carts) : std::nullopt};
    onMain([viewModel](BasketViewControllerProtocol& screen) { screen.displayAddedProduct(viewModel); });
}

// Shows the message that came with the answer, while presentAddProductFailure uses a localized
// general text because a failed call brings none.
void BasketPresenter::presentAddProductError(const std::string& message) {
    AddToBasketModels::ViewModel viewModel;
    viewModel.total = basketBadgeCount();
    viewModel.errorMessage = Label{message, false, std::nullopt};
    onMain([viewModel](BasketViewControllerProtocol& screen) { screen.displayAddProductError(viewModel); });
}

void BasketPresenter::presentAddProductFailure() {
    AddToBasketModels::ViewModel viewModel;
    viewModel.total = basketBadgeCount();
    viewModel.errorMessage = Label{localizedShowcase("basketProductAddGenericError"), false, std::nullopt};
    onMain([viewModel](BasketViewControllerProtocol& screen) { screen.displayAddProductFailure(viewModel); });
}

std::shared_ptr<sdk::StackView> BasketNavigation::barStackView() { return zv_basket_presenter::views().bar; }
std::shared_ptr<VizDS::ui::VizIconButton> BasketNavigation::closeButton() { return zv_basket_presenter::views().close; }
std::shared_ptr<sdk::Label> BasketNavigation::titleLabel() { return zv_basket_presenter::views().title; }
std::shared_ptr<VizDS::ui::VizIconButton> BasketNavigation::helpButton() { return zv_basket_presenter::views().help; }

// The next access builds new views and picks the title again. Pointers handed out earlier stay
// valid through their own ownership, but are no longer the shared set.
void BasketNavigation::reset() { zv_basket_presenter::sharedViews().reset(); }

void BasketNavigation::configure(const std::shared_ptr<sdk::ViewController>& screen, std::function<void()> closeAction,
                                 std::function<void()> helpAction) {
    // The buttons are shared between screens, so both actions are handed over again on every call,
    // for the screen now in front.
    auto& views = zv_basket_presenter::views();
    views.close->configure(std::move(closeAction));
    views.help->configure(std::move(helpAction));
    // The bar outlives a single screen; without this check a second call would add the close
    // button and title again.
    if (views.bar->arrangedSubviews().empty()) {
        views.bar->addArrangedSubview(views.close);
        views.bar->addArrangedSubview(views.title);
    }
    // With no screen, the actions and the bar's content are already in place and only the
    // attaching is skipped.
    if (!screen) return;
    VizDS::ui::configureAppBarActionLeft(*screen, views.bar);
    const auto& consultant = ConsultantSingleton::shared();
    // Help is placed on the right only when unified baskets and the help button are both enabled;
    // with just one of them on, the button has its action but is not attached here.
    if (consultant.isUnifiedBasketsEnabled() && consultant.isHelpButtonEnabled())
        VizDS::ui::configureAppBarActionRight(*screen, views.help);
}

}  // namespace VizShowcase
