// ShowcaseView.cpp — the home's hierarchy, its banner, error and brand-switch states, pending
// links, and the app bar.
#include "Home/ShowcaseView.h"

#include <algorithm>

#include <VirazEdad/FeatureToggle.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/Feedback.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ShowcaseImages.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {

// Builds the home's view tree once and then moves it between its states: content, error, hidden
// banners and the placeholders of a brand switch. The scroll view and the error view are siblings
// under this view, and the one added last lies on top. setupHierarchy brings the content back up,
// showError raises the error, and errorCovered_ records which of them is in front. Views must come
// from make, since the update methods rely on the parts it creates and on shared ownership. The
// app bar is built separately by ShowcaseNavigation, whose configure must run before its other
// methods because it creates the buttons they use.
std::shared_ptr<ShowcaseView> ShowcaseView::make() {
    auto view = std::make_shared<ShowcaseView>();
    const auto gray = VizDS::VizColors::background();
    view->setBackgroundColor(gray);
    view->scrollView = std::make_shared<sdk::ScrollView>();
    view->scrollView->setBackgroundColor(gray);
    view->scrollView->showsVerticalScrollIndicator = false;
    view->scrollView->showsHorizontalScrollIndicator = false;
    view->scrollView->contentInsetAdjustmentBehavior = sdk::ScrollView::ContentInsetAdjustmentBehavior::automatic;
    view->scrollView->translatesAutoresizingMaskIntoConstraints = false;
    view->scrollView->accessibilityIdentifier = "showcaseScrollView";
    view->contentView = std::make_shared<sdk::StackView>();
    view->contentView->axis = sdk::StackView::Axis::vertical;
    view->contentView->distribution = sdk::StackView::Distribution::fill;
    view->contentView->isLayoutMarginsRelativeArrangement = true;
    view->contentView->layoutMargins = sdk::EdgeInsets{16, 0, 16, 0};
    view->contentView->setBackgroundColor(gray);
    view->contentView->spacing = 4;
    view->contentView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::showcaseScreen);
    view->contentView->translatesAutoresizingMaskIntoConstraints = false;
    view->searchView = SearchView::make();
    view->searchView->translatesAutoresizingMaskIntoConstraints = false;
    view->brandSelectorView = ContextSelectorView::make();
    view->brandSelectorView->translatesAutoresizingMaskIntoConstraints = false;
    view->showcaseCycleView = ShowcaseCycleView::make();
    view->showcaseCycleView->setBackgroundColor(gray);
    view->showcaseCycleView->translatesAutoresizingMaskIntoConstraints = false;
    view->bannerView = ShowcaseBannerView::make();
    view->bannerView->setBackgroundColor(gray);
    view->bannerView->translatesAutoresizingMaskIntoConstraints = false;
    view->categoryView = CategoryView::make();
    view->categoryView->setBackgroundColor(gray);
    view->categoryView->translatesAutoresizingMaskIntoConstraints = false;
    view->offersView = OffersView::make();
    view->offersView->setBackgroundColor(gray);
    view->offersView->translatesAutoresizingMaskIntoConstraints = false;
    // The closures below are stored in the error view, which this view owns. A strong pointer in
    // them would form a cycle and neither view would ever be freed.
    std::weak_ptr<ShowcaseView> weak = view;
    // Tells the delegate first, then brings the content back in front of the error view. If the
    // delegate is gone, the content still comes back.
    auto rebuild = [weak](bool exceeded) {
        auto self = weak.lock();
        if (!self) return;
        if (auto target = self->delegate.lock()) exceeded ? target->showcaseViewDidExceedRetries() : target->showcaseViewDidTapTryAgain();
        self->setupHierarchy();
        self->setupConstraints();
    };
    view->genericErrorView = GenericErrorView::make(ShowcaseImages::named(ShowcaseImages::sadFace), localizedShowcase("errorTitleLabel"),
                                                    localizedShowcase("errorDescriptionLabel"), localizedShowcase("tryAgainButton"),
                                                    std::nullopt, [rebuild] { rebuild(false); });
    // Kept apart from the button's action: showError replaces buttonAction but leaves this one, so
    // running out of retries still reaches showcaseViewDidExceedRetries.
    view->genericErrorView->tryAgainExceededAction = [rebuild] { rebuild(true); };
    view->genericErrorView->setBackgroundColor(gray);
    view->genericErrorView->translatesAutoresizingMaskIntoConstraints = false;
    view->genericErrorView->accessibilityIdentifier = "showcaseErrorView";
    view->reloadableContent = std::make_shared<sdk::StackView>();
    view->reloadableContent->axis = sdk::StackView::Axis::vertical;
    view->reloadableContent->distribution = sdk::StackView::Distribution::fill;
    // Clear, so that the gray of the content view behind it shows through.
    view->reloadableContent->setBackgroundColor(sdk::Color::clear());
    view->reloadableContent->isLayoutMarginsRelativeArrangement = true;
    view->setupHierarchy();
    view->setupConstraints();
    return view;
}

// Puts the content in front. Taking the scroll view out and adding it again moves it above the
// error view, which stays attached underneath; that is why isShowingError checks the flag as well
// as the superview. Each call is followed by setupConstraints, which ties the scroll view to this
// view again.
void ShowcaseView::setupHierarchy() {
    scrollView->removeFromSuperview();
    addSubview(scrollView);
    errorCovered_ = true;
    // The inner tree is assembled only the first time. On later calls the content view still sits
    // in the scroll view, and only the restacking above is needed.
    if (contentView->superview()) return;
    scrollView->addSubview(contentView);
    contentView->addArrangedSubview(searchView);
    contentView->addArrangedSubview(brandSelectorView);
    contentView->addArrangedSubview(reloadableContent);
    // Cycle, banners and categories share one container so that a brand switch can shimmer them
    // together, while the search field and brand tabs above stay usable.
    reloadableContent->addArrangedSubview(showcaseCycleView);
    reloadableContent->addArrangedSubview(bannerView);
    reloadableContent->addArrangedSubview(categoryView);
    // The offers sit outside that container, so they need a shimmer of their own.
    contentView->addArrangedSubview(offersView);
}

// Call it after setupHierarchy: the constraints link views that must already share an ancestor.
void ShowcaseView::setupConstraints() {
    // A weak wish for zero height. At priority 250 it gives way to required constraints, so the
    // rows decide how tall the content gets and how far it scrolls.
    auto low = contentView->heightAnchor().constraintEqualToConstant(0);
    // Lowered before activation, so the zero height never takes part as a required constraint.
    low->priority = 250;
    // The four content edges define the scrollable area, and matching the scroll view's width
    // keeps it from scrolling sideways. The cycle row gets at least 61 points, even while it has
    // nothing to show.
    sdk::Constraint::activate({
        scrollView->topAnchor().constraintEqualTo(safeAreaLayoutGuide()->topAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(trailingAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        contentView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        contentView->leftAnchor().constraintEqualTo(scrollView->leftAnchor()),
        contentView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        contentView->rightAnchor().constraintEqualTo(scrollView->rightAnchor()),
        contentView->widthAnchor().constraintEqualTo(scrollView->widthAnchor()),
        low,
        showcaseCycleView->heightAnchor().constraintGreaterThanOrEqualToConstant(61),
    });
}

// Takes only the number of banners from the section; three banners make the carousel update to 3.
// Nothing changes before the main-queue block runs, and a view that has gone by then is skipped.
void ShowcaseView::showBanners(const BannersSection& section) {
    std::weak_ptr<ShowcaseView> weak = std::static_pointer_cast<ShowcaseView>(shared_from_this());
    const auto count = section.banners.size();
    sdk::DispatchQueue::main().async([weak, count] {
        auto self = weak.lock();
        if (!self) return;
        // The shimmer ends and the carousel gets its new count before the banner is unhidden, so
        // it appears already up to date. Unhiding also undoes an earlier hideBanners.
        Shimmer::stopShimmer(*self->bannerView);
        self->bannerView->carousel->update(count);
        self->bannerView->carousel->updatePageIndicatorColor();
        self->bannerView->setHidden(false);
    });
}

void ShowcaseView::hideBanners() {
    std::weak_ptr<ShowcaseView> weak = std::static_pointer_cast<ShowcaseView>(shared_from_this());
    sdk::DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->bannerView->setHidden(true);
    });
}

// Lays the error over the content, which stays in place below. The retry action may be empty; the
// button then just brings the content back. It is held until the next showError replaces it, so it
// shouldn't own this view strongly.
void ShowcaseView::showError(std::function<void()> retry) {
    // Removed and added again so that it ends up as the topmost subview, even if it was still
    // attached under the content from an earlier error.
    genericErrorView->removeFromSuperview();
    addSubview(genericErrorView);
    errorCovered_ = false;
    std::weak_ptr<ShowcaseView> weak = std::static_pointer_cast<ShowcaseView>(shared_from_this());
    // Retry runs before the content is raised, so whatever it changes at once is in place when the
    // error disappears. The view is held weakly because the error view stores this closure.
    genericErrorView->buttonAction = [weak, retry] {
        if (retry) retry();
        if (auto self = weak.lock()) {
            self->setupHierarchy();
            self->setupConstraints();
        }
    };
    // Drops the set made by the previous error, which is empty the first time; otherwise each new
    // error would add another set on the same view.
    sdk::Constraint::deactivate(errorConstraints_);
    errorConstraints_ = {genericErrorView->topAnchor().constraintEqualTo(topAnchor()),
                         genericErrorView->bottomAnchor().constraintEqualTo(bottomAnchor()),
                         genericErrorView->leftAnchor().constraintEqualTo(leftAnchor()),
                         genericErrorView->widthAnchor().constraintEqualTo(contentView->widthAnchor())};
    sdk::Constraint::activate(errorConstraints_);
}

// Shows the page and reports it to analytics, so each call logs a list. The flag picks the brand
// for the report: true gives vivozi, false gives zodod.
void ShowcaseView::configureOffers(const OfferCardsModels::ViewModel& viewModel, bool hasSelectedBrand) {
    offersView->configure(viewModel, showcaseTheme(), false);
    auto& analytics = AnalyticsSingleton::shared();
    // All three fields are filled before the log call, which takes no arguments and so depends on
    // what is set here.
    analytics.context = hasSelectedBrand ? Context::vivozi : Context::zodod;
    analytics.category = viewModel.category;
    analytics.cards = viewModel.rawCards;
    analytics.logShowcaseItemList();
}

// Replaces the old brand's content with placeholders until the new showcase arrives.
void ShowcaseView::resetForContextChange() {
    categoryView->removeChips();
    // Four empty chips stand in for the categories. They are added before the shimmer starts on
    // their container, so that it has shapes to cover.
    for (int i = 0; i < 4; ++i) categoryView->addChip(categoryView->makeChip(categoryView->categoryChip, std::nullopt));
    Shimmer::startShimmer(*reloadableContent);
    // The skeleton is put up first for the same reason: the offers' shimmer then runs over
    // placeholder cards.
    offersView->showSkeleton();
    Shimmer::startShimmer(*offersView);
}

// Does nothing without a pending link of this kind. Otherwise it takes one of two steps per call,
// so a link to the other brand needs a second call once the switch is done.
void ShowcaseView::openPendingCategory(LinkSingleton::Kind kind, LinkSingleton& links) {
    const auto context = links.context(kind);
    if (!context) return;
    const auto session = contextFromSessionBrand(VirazEdad::rawValue(VirazEdad::VizSessionManager::shared().getBrand()));
    // With vivozi pending and a zodod session, the test fails and the vivozi tab is tapped while
    // the link stays pending. When the session has become vivozi, the next call passes the test,
    // clears the link and selects its category, if it has one.
    if (*context == session) {
        links.clearPending(kind);
        if (const auto category = links.category(kind)) categoryView->selectCategory(*category);
        return;
    }
    *context == Context::vivozi ? brandSelectorView->vivoziButtonTap() : brandSelectorView->zododButtonTap();
}

// Creates the buttons, title and stacks anew on each call and installs them on the controller, so
// pointers taken from an earlier call no longer refer to the visible bar.
void ShowcaseNavigation::configure(sdk::ViewController& controller, std::function<void()> backAction, std::function<void()> basketAction,
                                   std::function<void()> helpAction) {
    using Style = VizDS::VizIconButton::Style;
    const auto language = VirazEdad::VizSessionManager::shared().getLanguage();
    backButton = std::make_shared<VizDS::ui::VizIconButton>(Style::standardDefault, 0);
    backButton->configure(VizDSIcons::getIcon(245));
    backButton->accessibilityIdentifier = "appBarBackButton";
    // Spoken label, looked up in the accessibility table for the session's language, since the
    // button shows only an icon.
    backButton->accessibilityLabel = localized("backButton", accessibilityTable, language);
    backButton->isAccessibilityElement = true;
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->setText(localizedShowcase("showcaseTitle"));
    titleLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::xl, VizDS::VizFonts::Weight::medium);
    titleLabel->accessibilityIdentifier = std::string(AccessibilityIdentifiers::appBarTitle);
    basketButton = std::make_shared<VizDS::ui::VizIconButton>(Style::standardDefault, 0);
    basketButton->configure(VizDSIcons::getIcon(201));
    basketButton->accessibilityIdentifier = std::string(AccessibilityIdentifiers::appBarBagButton);
    basketButton->isAccessibilityElement = true;
    helpButton = std::make_shared<VizDS::ui::VizIconButton>(Style::standardDefault, 0);
    helpButton->configure(VizDSIcons::getIcon(88));
    // Starts hidden though already in the bar; showing it later means unhiding it, not adding it.
    helpButton->setHidden(true);
    helpButton->isAccessibilityElement = true;
    helpButton->accessibilityIdentifier = std::string(AccessibilityIdentifiers::helpButton);
    navigationView = std::make_shared<sdk::StackView>();
    navigationView->axis = sdk::StackView::Axis::horizontal;
    navigationView->alignment = sdk::StackView::Alignment::center;
    navigationView->spacing = 8;
    // The same configure name set the icon above; given a function, it sets the tap action.
    backButton->configure(std::move(backAction));
    basketButton->configure(std::move(basketAction));
    helpButton->configure(std::move(helpAction));
    auto right = std::make_shared<sdk::StackView>();
    right->axis = sdk::StackView::Axis::horizontal;
    right->alignment = sdk::StackView::Alignment::center;
    right->spacing = 8;
    right->addArrangedSubview(basketButton);
    right->addArrangedSubview(helpButton);
    VizDS::ui::configureAppBarActionRight(controller, right);
    const bool zizoHome = VirazEdad::FeatureToggle::shared().isEnabled("app_cb_zizo_home_enabled", "false");
    // The back button is left out only when the toggle is on and the controller sits in a tab bar.
    // With the toggle on but no tab bar, or with it off, it is shown. The button exists in either
    // case, so backButton is valid after configure.
    if (!zizoHome || !controller.tabBarController()) navigationView->addArrangedSubview(backButton);
    // Added after the back button, so the title stands to its right, or first when there is no
    // back button.
    navigationView->addArrangedSubview(titleLabel);
    VizDS::ui::configureAppBarActionLeft(controller, navigationView);
}

// Needs configure to have run, as basketButton is null until then.
void ShowcaseNavigation::setBasketEnabled(bool enabled) { basketButton->setEnabled(enabled); }

// Makes a fresh badge for each count and hands it to the basket button. The count goes through
// unchanged, zero included. Like setBasketEnabled, it can't be called before configure.
void ShowcaseNavigation::setBadge(std::int64_t count) {
    auto badge = VizDS::ui::VizBadge::make(VizDS::ui::VizBadge::Style::number, 0, VizDS::AvailableTheme::onPrimary);
    badge->configure(count);
    badge->accessibilityIdentifier = "appBarBasketButtonBadge";
    basketButton->configureBadge(badge);
}

}  // namespace VizShowcase
