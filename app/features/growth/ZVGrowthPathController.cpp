// ZVGrowthPathController.cpp — the growth path screen's views, carousel, styling and loading.
#include "features/growth/ZVGrowthPathController.h"

#include "features/growth/ZVGrowthScenes.h"

#include <algorithm>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVCyclesDetailsViewController.h"
#include "features/growth/ZVGrowthPathCollectionViewCell.h"
#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Runs a scrolling screen that shows a consultant's level, points and benefit cards per level.
// viewDidLoad builds the views, binds the view model's callbacks and starts the load; the answer
// reaches updateView or showLoadError in a later main-queue turn. updateView styles and fills the
// views, chooses between a score circle and a score bar with extra modules, and asks for layout.
// viewDidLayoutSubviews stacks the visible cards from shared fields such as headerViewHeight and
// constrainWidthProgressOnline, which other methods change. Carousel feeds the benefit cards, and
// growthCarouselSnapTarget picks the card a drag settles on.
int growthCarouselSnapTarget(const std::vector<sdk::Rect>& frames, double offsetX, std::optional<int> firstVisible) {
    // Leaving early also protects the lines below: with no frames last would be -1, and neither
    // the clamp nor the indexing would be valid.
    if (frames.empty()) return 0;
    const int last = static_cast<int>(frames.size()) - 1;
    const int at = firstVisible ? std::clamp(*firstVisible, 0, last) : 0;
    const double d = offsetX - frames[static_cast<std::size_t>(at)].minX();
    const double w = frames[static_cast<std::size_t>(at)].width();
    int target = at;
    // The next card wins once more than a third of the first visible one has scrolled off. With a
    // card 300 wide starting at 0, an offset of 100 stays on it and 101 moves on. When no card is
    // visible the target remains card 0.
    if (firstVisible && d > w / 3) target = at + 1;
    // A drag past the last card stays on the last card.
    return std::min(target, last);
}

// Answers the collection view on the controller's behalf. The controller keeps this object in
// carousel_, so it holds the controller weakly to avoid an ownership cycle, and each answer that
// needs the owner copes with it being gone.
class ZVGrowthPathController::Carousel final : public sdk::CollectionViewDataSource,
                                               public sdk::CollectionViewDelegate,
                                               public sdk::CollectionViewDelegateFlowLayout {
public:
    explicit Carousel(std::weak_ptr<ZVGrowthPathController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::CollectionView&) override { return 1; }
    int numberOfItemsInSection(sdk::CollectionView&, int) override {
        auto owner = owner_.lock();
        // The count comes from the loyalty levels while the cells read
        // collectionViewCellViewModels, so cellForItemAt has to check the row against the second
        // list.
        return owner ? static_cast<int>(owner->viewModel->loyalty.levels.size()) : 0;
    }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        auto dequeued = view.dequeueReusableCell(std::string(ZVGrowthPathCollectionViewCell::reuseIdentifier), path);
        auto cell = std::dynamic_pointer_cast<ZVGrowthPathCollectionViewCell>(dequeued);
        // The list must get a cell back in every case, so a failed cast or a vanished owner yields
        // a blank one.
        if (!cell || !owner) return std::make_shared<sdk::CollectionViewCell>();
        const auto& models = owner->viewModel->collectionViewCellViewModels;
        cell->accessibilityIdentifier = "growth.card." + std::to_string(path.row);
        // A row beyond the models gets a null view model. Assigning it matters on a recycled cell,
        // which would otherwise still hold the previous row's model.
        cell->viewModel = path.row < static_cast<int>(models.size()) ? models[static_cast<std::size_t>(path.row)] : nullptr;
        cell->configure();
        return cell;
    }
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView& view, const sdk::IndexPath&) override {
        auto owner = owner_.lock();
        // Cards are 14 points narrower than the benefits card: on a screen 375 wide that card is
        // 347 and each item 333. Before the first layout the width is 0, and the clamp below turns
        // -14 into 0.
        const double width = owner ? owner->contentViewBenefits->bounds().width() - 14 : 0;
        return sdk::Size{std::max(0.0, width), view.bounds().height()};
    }
    std::optional<double> minimumLineSpacingForSectionAt(sdk::CollectionView&, int) override { return carouselSpacing; }
    void didSelectItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override {
        view.scrollToItem(path, sdk::CollectionView::ScrollPosition::centeredHorizontally, true);
    }
    // The flag is not read, so the carousel snaps after each drag, whatever speed the finger left
    // it with.
    void scrollViewDidEndDragging(sdk::ScrollView&, bool) override {
        if (auto owner = owner_.lock()) owner->snapCarousel();
    }

private:
    std::weak_ptr<ZVGrowthPathController> owner_;
};

ZVGrowthPathController::ZVGrowthPathController() : loadingView_(LoadingViewWithTips::make()) {}

// Makes the view tree with its fixed fonts, colours and identifiers. No loaded data is needed
// here: frames come from viewDidLayoutSubviews, and the texts and level colours from updateView.
void ZVGrowthPathController::buildViews() {
    auto v = view();
    v->accessibilityIdentifier = std::string(screenIdentifier);
    v->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    scrollView = std::make_shared<sdk::ScrollView>();
    scrollView->accessibilityIdentifier = "growth.scroll";
    v->addSubview(scrollView);
    // Each card is a pair: the outer view carries the shadow, the inner one has the rounded
    // corners and holds the contents. Both parameters are references, so the call fills the
    // controller's own fields.
    auto card = [this](std::shared_ptr<sdk::View>& shadow, std::shared_ptr<sdk::View>& content) {
        shadow = std::make_shared<sdk::View>();
        shadow->setBackgroundColor(sdk::Color::whiteColor());
        addShadow(*shadow, 5);
        content = std::make_shared<sdk::View>();
        content->setBackgroundColor(sdk::Color::whiteColor());
        Zadovov::setCornerRadius(*content, 5);
        shadow->addSubview(content);
        scrollView->addSubview(shadow);
    };
    auto label = [](sdk::View& in, double size, bool bold, const char* color, const char* id) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(color);
        l->accessibilityIdentifier = id;
        in.addSubview(l);
        return l;
    };
    card(contentViewShadowConsultant, contentViewConsultant);
    contentViewGradient = std::make_shared<sdk::View>();
    contentViewConsultant->addSubview(contentViewGradient);
    contentViewImage = std::make_shared<sdk::View>();
    contentViewConsultant->addSubview(contentViewImage);
    labelConsultantLevel = label(*contentViewConsultant, 22, true, "#333333", "growth.level");
    labelConsultantLevel->textAlignment = sdk::TextAlignment::center;
    periodLabel = label(*contentViewConsultant, 12, false, "#777777", "growth.period");
    periodLabel->textAlignment = sdk::TextAlignment::center;
    contentViewConsultantDetails = std::make_shared<sdk::View>();
    contentViewConsultant->addSubview(contentViewConsultantDetails);
    consultantDetailContainer = std::make_shared<sdk::View>();
    contentViewConsultant->addSubview(consultantDetailContainer);

    contentPoints = std::make_shared<sdk::View>();
    scrollView->addSubview(contentPoints);
    card(contentViewShadowPoints, contentViewPoints);
    labelTitlePoints = label(*contentViewPoints, 16, true, "#333333", "growth.points.title");
    viewProgressOnline = std::make_shared<sdk::View>();
    viewProgressPresence = std::make_shared<sdk::View>();
    // The bars go in before the amount labels, because later subviews draw on top and the amounts
    // have to stay readable over their bars.
    contentViewPoints->addSubview(viewProgressPresence);
    contentViewPoints->addSubview(viewProgressOnline);
    labelPointsOnline = label(*contentViewPoints, 15, true, "#333333", "growth.points.online");
    labelPointsPresence = label(*contentViewPoints, 15, true, "#333333", "growth.points.offline");
    labelPointsPresence->textAlignment = sdk::TextAlignment::right;
    bulletOnline = std::make_shared<sdk::View>();
    bulletPresence = std::make_shared<sdk::View>();
    contentViewPoints->addSubview(bulletOnline);
    contentViewPoints->addSubview(bulletPresence);
    // labelPresence carries the online caption and labelOnline the offline one, as their
    // identifiers and the texts set in updateView show. The layout follows this too, with
    // labelPresence beside bulletOnline on the left.
    labelPresence = label(*contentViewPoints, 13, false, "#777777", "growth.points.onlineCaption");
    labelOnline = label(*contentViewPoints, 13, false, "#777777", "growth.points.offlineCaption");
    labelOnline->textAlignment = sdk::TextAlignment::right;

    contentMyPreviousCycle = std::make_shared<sdk::View>();
    scrollView->addSubview(contentMyPreviousCycle);

    card(contentViewShadowBenefits, contentViewBenefits);
    // The same view under a second name: hiding contentBenefits hides the whole card, and the
    // layout then reserves no room for it.
    contentBenefits = contentViewShadowBenefits;
    labelTitleBenefits = label(*contentViewBenefits, 16, true, "#333333", "growth.benefits.title");
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    // A provisional frame; viewDidLayoutSubviews replaces it with the card's real width.
    collectionViewBenefits = std::make_shared<sdk::CollectionView>(sdk::Rect(0, 0, 320, 240), layout);
    collectionViewBenefits->accessibilityIdentifier = "growth.benefits";
    contentViewBenefits->addSubview(collectionViewBenefits);
    buttonMoreBenefits = sdk::Button::make();
    buttonMoreBenefits->accessibilityIdentifier = "growth.knowMore";
    buttonMoreBenefits->setHidden(true);
    contentViewBenefits->addSubview(buttonMoreBenefits);
}

// Needs the collection view from buildViews. shared_from_this also requires the controller to be
// owned by a shared_ptr already, so this cannot be called from the constructor.
void ZVGrowthPathController::setupCollectionView() {
    std::weak_ptr<ZVGrowthPathController> weak = std::static_pointer_cast<ZVGrowthPathController>(shared_from_this());
    carousel_ = std::make_shared<Carousel>(weak);
    collectionViewBenefits->setDelegate(carousel_);
    collectionViewBenefits->setDataSource(carousel_);
    // The identifier has to match the one cellForItemAt dequeues with, so both use the cell's own
    // constant.
    collectionViewBenefits->registerCell<ZVGrowthPathCollectionViewCell>(std::string(ZVGrowthPathCollectionViewCell::reuseIdentifier));
    collectionViewBenefits->setBackgroundColor(sdk::Color::clear());
    // Cards are narrower than the collection view, so paging by full widths would stop between
    // them; snapCarousel chooses the resting place instead.
    collectionViewBenefits->isPagingEnabled = false;
    collectionViewBenefits->showsHorizontalScrollIndicator = false;
    collectionViewBenefits->contentInset = sdk::EdgeInsets{0, carouselInset, 0, carouselInset};
}

// The controller owns the view model, so callbacks holding it strongly would keep both alive. The
// weak pointer is locked inside the queued block, since the screen can be closed between the
// answer and that later turn.
void ZVGrowthPathController::bindViewModel() {
    std::weak_ptr<ZVGrowthPathController> weak = std::static_pointer_cast<ZVGrowthPathController>(shared_from_this());
    // The gateway answers on the main queue; the views still change in a later turn.
    viewModel->onUserGrowthInformationLoaded = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->updateView(); });
    };
    viewModel->onUserGrowthInformationFailed = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->showLoadError(); });
    };
}

// The order matters: buildViews has to precede everything that touches a view, and the callbacks
// have to be bound before loadUserGrowth starts, or an early answer would find no one listening.
void ZVGrowthPathController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // A view model set by whoever opens the screen is kept; the default is made just when there is
    // none.
    if (!viewModel) viewModel = ZVGrowthPathViewModel::make();
    // The bar names the screen, as every screen the menu opens does.
    setTitle(growthText("growth-path.title"));
    buildViews();
    loadingView_->setBackgroundColor(sdk::Color::hex("f8f8f8"));
    view()->layoutIfNeeded();
    startLoading();
    bindViewModel();
    setupCollectionView();
    std::weak_ptr<ZVGrowthPathController> weak = std::static_pointer_cast<ZVGrowthPathController>(shared_from_this());
    buttonMoreBenefits->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->didPressButtonKnowMore(); },
                                  sdk::ControlEvent::touchUpInside);
    viewModel->loadUserGrowth();
    lookUpBenefitsPage();
}

void ZVGrowthPathController::lookUpBenefitsPage() {
    // The benefits page is the document of the menu's growth entry; without a cached menu the
    // know-more button stays hidden.
    const auto& lookup = growthMenuEntry();
    if (!lookup) return;
    std::weak_ptr<ZVGrowthPathController> weak = std::static_pointer_cast<ZVGrowthPathController>(shared_from_this());
    // This answer is independent of the growth data. A failed lookup leaves prismicId as it was,
    // and updateView hides the button while that is empty.
    lookup([weak](Result<ZVMenuItemResponse> result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* item = result.successValue()) self->viewModel->setPrismicId(*item);
    });
}

void ZVGrowthPathController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

// Stacks the sections from top to bottom with a running y. Hidden sections are skipped and take no
// room, so code that hides one or changes a height field has to ask for a new layout.
void ZVGrowthPathController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass can arrive before buildViews has run, when none of the views exist yet.
    if (!scrollView) return;
    const auto bounds = view()->bounds();
    scrollView->setFrame(contentFrame(*this));
    const double w = bounds.width() - 28;
    double y = 12;
    // Places one card and moves y past it plus a 12-point gap: a card 100 high at y 12 puts the
    // next one at 124. A hidden card returns before y changes.
    auto place = [&](const std::shared_ptr<sdk::View>& shadow, const std::shared_ptr<sdk::View>& content, double height) {
        if (shadow->isHidden()) return;
        shadow->setFrame(sdk::Rect(14, y, w, height));
        if (content) content->setFrame(shadow->bounds());
        y += height + 12;
    };
    place(contentViewShadowConsultant, contentViewConsultant, headerViewHeight);
    contentViewGradient->setFrame(sdk::Rect(0, 0, w, 6));
    contentViewImage->setFrame(sdk::Rect(w / 2 - 14, constrainTopLabelConsultant - 2, 28, 28));
    labelConsultantLevel->setFrame(sdk::Rect(16, constrainTopLabelConsultant + 30, w - 32, 28));
    periodLabel->setFrame(sdk::Rect(16, constrainTopLabelConsultant + 60, w - 32, 16));
    const double detailsTop = constrainTopLabelConsultant + 64;
    // The circle's container starts at the period label's height, while the bar's container starts
    // 10 points below that label. They do not compete, because each score setup hides the other's
    // container, and the period label gets its text in the bar variant.
    contentViewConsultantDetails->setFrame(sdk::Rect(0, detailsTop, w, std::max(0.0, headerViewHeight - detailsTop - 8)));
    if (subViewConsultantProgress) subViewConsultantProgress->setFrame(contentViewConsultantDetails->bounds());
    const double barTop = periodLabel->frame().maxY() + 10;
    consultantDetailContainer->setFrame(sdk::Rect(0, barTop, w, std::max(0.0, headerViewHeight - barTop - 8)));
    if (scoreBar) scoreBar->setFrame(consultantDetailContainer->bounds());

    // The module's container spans the full width, unlike the cards. It takes part once
    // embedCurrentCycleModule has created the module; until then no space is set aside.
    if (!contentPoints->isHidden() && currentCycleModule) {
        contentPoints->setFrame(sdk::Rect(0, y, bounds.width(), contentPointsHeight));
        currentCycleModule->view()->setFrame(contentPoints->bounds());
        y += contentPointsHeight + 2;
    }
    place(contentViewShadowPoints, contentViewPoints, pointsHeight);
    const double inner = w - 32;
    labelTitlePoints->setFrame(sdk::Rect(16, 14, inner, 20));
    // The amounts sit on their bars: each bar leaves its amount 10 points of room.
    const double online = std::clamp(constrainWidthProgressOnline, 0.0, inner);
    // The two bars always add up to inner. On a screen 375 wide, w is 347 and inner 315; an online
    // width of 120 leaves 195 for the other bar, which starts at 136.
    viewProgressOnline->setFrame(sdk::Rect(16, 46, online, 30));
    viewProgressPresence->setFrame(sdk::Rect(16 + online, 46, inner - online, 30));
    const double onlineText = labelPointsOnline->intrinsicContentSize().width;
    const double offlineText = labelPointsPresence->intrinsicContentSize().width;
    labelPointsOnline->setFrame(sdk::Rect(21, 51, std::min(onlineText, inner / 2), 20));
    // Aligned from the right, 5 points inside the bar's end: with inner at 315 and a text 40 wide,
    // it starts at 16 + 315 - 5 - 40 = 286.
    labelPointsPresence->setFrame(sdk::Rect(16 + inner - 5 - std::min(offlineText, inner / 2), 51, std::min(offlineText, inner / 2), 20));
    bulletOnline->setFrame(sdk::Rect(16, 92, 12, 12));
    labelPresence->setFrame(sdk::Rect(34, 89, inner / 2 - 18, 18));
    labelOnline->setFrame(sdk::Rect(16 + inner / 2, 89, inner / 2 - 18, 18));
    bulletPresence->setFrame(sdk::Rect(16 + inner - 12, 92, 12, 12));
    if (!contentMyPreviousCycle->isHidden() && previousCyclesRow) {
        // The profile's row holds its card 10 in from the top and bottom and 14 from the sides.
        const bool row = previousCyclesRow != previousCyclesButton;
        // Starting 10 points higher puts the row's inner card exactly at y, in line with the other
        // cards.
        contentMyPreviousCycle->setFrame(row ? sdk::Rect(0, y - 10, bounds.width(), previousCyclesRowHeight)
                                             : sdk::Rect(14, y, w, 48));
        previousCyclesRow->setFrame(contentMyPreviousCycle->bounds());
        // The row arranges its own contents, so it is laid out within this pass rather than left
        // at its old size until the next one.
        previousCyclesRow->setNeedsLayout();
        previousCyclesRow->layoutIfNeeded();
        // The row's card ends 20 points short of y plus the row height, and y moves on by that
        // height less 8, which leaves the usual 12-point gap. The plain button takes 48 plus 12.
        y += row ? previousCyclesRowHeight - 10 + 2 : 60;
    }
    place(contentViewShadowBenefits, contentViewBenefits, benefitsHeight);
    labelTitleBenefits->setFrame(sdk::Rect(16, 14, inner, 20));
    // Leaves 44 points above for the title and 44 below for the button, which is 32 high and ends
    // 8 points above the card's edge.
    collectionViewBenefits->setFrame(sdk::Rect(0, 44, w, benefitsHeight - 44 - 44));
    buttonMoreBenefits->setFrame(sdk::Rect(16, benefitsHeight - 40, inner, 32));
    // y already includes the gap after the last visible section, which becomes the bottom margin
    // of the scrolling content.
    scrollView->setContentSize(sdk::Size{bounds.width(), y});
    // The radius depends on the final width, so this follows the frames: the 28-point image gets
    // 14 and the 12-point bullets get 6.
    for (const auto& round : {contentViewImage, bulletOnline, bulletPresence})
        round->layer()->cornerRadius = round->bounds().width() / 2;
    // Before data has arrived there are no amounts to measure. Afterwards each pass checks the
    // split again, because a new screen width changes the bars' total.
    if (shown_) updateProgressSplit();
}

void ZVGrowthPathController::updateView() {
    // Set before the layout calls below, so the passes they trigger already include the progress
    // split.
    shown_ = true;
    applyLevelStyle(viewModel->userLevelType);
    const auto& growth = viewModel->userGrowth;
    // Without a current level the title is cleared rather than left at an earlier value.
    labelConsultantLevel->setText(growth.currentLevel ? growth.currentLevel->title : std::string());
    labelConsultantLevel->adjustsFontSizeToFitWidth = true;
    labelConsultantLevel->minimumScaleFactor = 0.8;
    labelTitleBenefits->setText(growthText("growth-path-benefits"));
    buttonMoreBenefits->setHidden(viewModel->prismicId.empty());
    buttonMoreBenefits->setTitle(growthText("growth-path-benefits.know-more"));
    buttonMoreBenefits->setTitleColor(sdk::Color::hex("#F3971F"));
    labelTitlePoints->setText(growthText("growth-path-points.title"));
    labelPresence->setText(growthText("growth-path-points.online"));
    labelOnline->setText(growthText("growth-path.offline"));
    labelPointsOnline->setText(viewModel->onlinePointsText());
    labelPointsPresence->setText(viewModel->offlinePointsText());
    // Just the outer corners are rounded, left on one bar and right on the other, so the two meet
    // in a straight seam and read as a single bar.
    viewProgressOnline->layer()->cornerRadius = 5;
    viewProgressOnline->layer()->maskedCorners = sdk::Layer::minXMinY | sdk::Layer::minXMaxY;
    viewProgressPresence->layer()->cornerRadius = 5;
    viewProgressPresence->layer()->maskedCorners = sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY;
    // The next two calls read sizes: updateProgressSplit needs the bars' widths and
    // updateDetailsVisibility the consultant card's height. Both would see zeros or old values
    // without this pass.
    view()->layoutIfNeeded();
    updateProgressSplit();
    updateDetailsVisibility();
    // The two variants exclude each other. The first uses the score bar, the current-cycle module
    // and the previous-cycles row; the second keeps the points card and shows the circle.
    if (viewModel->showVaskLayout()) {
        setupScoreBar();
        embedCurrentCycleModule();
        addPreviousCyclesButton();
    } else {
        setupScoreCircle();
        contentMyPreviousCycle->setHidden(true);
    }
    // The collection view may have asked for its item count before the levels were loaded, so it
    // has to ask again now.
    collectionViewBenefits->reloadData();
    stopLoading();
    // While the first load ran, the loading view hid the unfilled screen behind an opaque colour.
    // With content in place that cover is no longer needed.
    loadingView_->setBackgroundColor(sdk::Color::clear());
    // The branches above changed hidden flags and height fields, which do not move anything by
    // themselves; marking the view first makes the immediate pass really run.
    view()->setNeedsLayout();
    view()->layoutIfNeeded();
}

// The level's light colour stands for online and its dark colour for offline, on the bars and on
// their bullets alike. Changing one without the other would break the legend.
void ZVGrowthPathController::applyLevelStyle(ZVUserLevelType level) {
    const auto gradient = levelGradient(level);
    mainColors = gradient.colors;
    const auto first = levelLightColor(level), last = levelDarkColor(level);
    labelConsultantLevel->textColor = last;
    // A flat colour goes under the gradient, so the strip still shows the level where no gradient
    // is drawn.
    contentViewGradient->setBackgroundColor(first);
    setGradient(*contentViewGradient, gradient);
    contentViewImage->setBackgroundColor(last);
    viewProgressOnline->setBackgroundColor(first);
    viewProgressPresence->setBackgroundColor(last);
    bulletOnline->setBackgroundColor(first);
    bulletPresence->setBackgroundColor(last);
    labelPointsOnline->textColor = userLevel::onlinePointsTextColor(level);
    labelPointsPresence->textColor = userLevel::offlinePointsTextColor(level);
}

// Works out how wide the online bar is and stores it for viewDidLayoutSubviews, which calls this
// method again. Both bars need frames first, since their summed width is the total being divided.
void ZVGrowthPathController::updateProgressSplit() {
    const double total = viewProgressOnline->bounds().width() + viewProgressPresence->bounds().width();
    const double p = viewModel->onlinePercentage();
    const double before = constrainWidthProgressOnline;
    // With a total of 315, 45 percent gives 141.75. Up to 30 percent the online bar follows its
    // text, so a 30-point amount gets 40; from 70 percent the offline text is protected, so a
    // 50-point amount leaves 255. A value of exactly 0 is shown as an even split of 157.5 each.
    if (p == 0) constrainWidthProgressOnline = total * 0.5;
    else if (p <= 30) constrainWidthProgressOnline = labelPointsOnline->intrinsicContentSize().width + 10;
    else if (p >= 70) constrainWidthProgressOnline = total - labelPointsPresence->intrinsicContentSize().width - 10;
    else constrainWidthProgressOnline = p * total / 100;
    // Layout is requested just when the width changed. Since layout calls back into this method,
    // an unconditional request would keep the two triggering each other.
    if (before != constrainWidthProgressOnline) view()->setNeedsLayout();
}

void ZVGrowthPathController::updateDetailsVisibility() {
    if (viewModel->hidesConsultantDetails()) {
        contentViewConsultantDetails->setHidden(true);
        // The level block moves down into the space the details leave: a card 200 high gives 85,
        // so the image sits at 83 and the title at 115. The height is read from the card's current
        // frame, hence the layout pass before this call.
        constrainTopLabelConsultant = contentViewConsultant->bounds().height() / 2 - 15;
    }
    if (viewModel->loyalty.levels.empty()) contentBenefits->setHidden(true);
}

// Shows the first requirement as a circle inside contentViewConsultantDetails and hides the
// container the bar would use.
void ZVGrowthPathController::setupScoreCircle() {
    consultantDetailContainer->setHidden(true);
    auto circle = ZVConsultantScoreCircleView::make();
    subViewConsultantProgress = circle;
    const auto* first = viewModel->firstRequirement();
    // A missing requirement and a negative goal both become 0, and configure is told about that
    // case through its goal == 0.0f argument. A goal of -5 is therefore treated like no goal.
    const float goal = first ? std::max(static_cast<float>(first->goalValue), 0.0f) : 0.0f;
    const float current = first ? std::max(static_cast<float>(first->currentValue), 0.0f) : 0.0f;
    circle->configure(viewModel->consultantPointsText(), viewModel->userGrowth.period, goal == 0.0f, viewModel->userLevelType, current,
                      goal, viewModel->circleAngles().first);
    addShadow(*circle, 5);
    contentViewConsultantDetails->addSubview(circle);
    // Gives the circle a size at once; later passes keep it matched to its container through
    // subViewConsultantProgress.
    circle->setFrame(contentViewConsultantDetails->bounds());
}

void ZVGrowthPathController::setupScoreBar() {
    // The new header height shifts every section below it, which takes effect in the layout pass
    // at the end of updateView.
    headerViewHeight = newerHeaderHeight;
    contentViewConsultantDetails->setHidden(true);
    scoreBar = ZVConsultantScoreBarView::make();
    consultantDetailContainer->addSubview(scoreBar);
    configureScoreBar(*scoreBar);
}

// Fills the bar from two requirements: the first one decides whether there is a goal left, while
// pointsRequirement supplies the online and offline amounts.
void ZVGrowthPathController::configureScoreBar(ZVConsultantScoreBarView& bar) {
    bar.applyLevelStyle(viewModel->userLevelType, true);
    bar.pointsLeftLabel->setAttributedText(viewModel->pointsLeftAttributedText());
    bar.pointsPopUpContainer->setHidden(false);
    bar.setDetailedSalesTitles();
    const auto* first = viewModel->firstRequirement();
    // No requirement, a zero goal or a negative one all count as the maximum, the same test the
    // circle applies to its goal.
    const bool isMax = !first || std::max(static_cast<float>(first->goalValue), 0.0f) == 0.0f;
    const double maximum = viewModel->barMaximumPoints();
    bar.setGoal(isMax, maximum);
    const auto* points = viewModel->pointsRequirement();
    // Turns an amount into its fraction of the maximum: 300 of 1200 gives 0.25. A missing amount
    // or a maximum of 0 gives 0, which also avoids dividing by zero.
    auto share = [&](const std::optional<double>& value) { return value && maximum > 0 ? *value / maximum : 0.0; };
    bar.animateProgress(points ? share(points->offlineValue) : 0, points ? share(points->onlineValue) : 0, viewModel->barCurrentPoints());
    // Mind the argument order: online comes first here, whereas animateProgress above takes the
    // offline share first.
    bar.setSalesPoints(pointsText(points ? static_cast<float>(points->onlineValue.value_or(0)) : 0.0f),
                       pointsText(points ? static_cast<float>(points->offlineValue.value_or(0)) : 0.0f),
                       countryType::current() == ZVCountryType::ecuador);
    // Set here because the circle receives the period through its own configure call, leaving this
    // label empty in that variant.
    periodLabel->setText(uppercased(viewModel->userGrowth.period));
}

// Puts a child controller in the place of the points card. Hiding the card's views makes the
// layout skip it, and contentPointsHeight reserves the module's space instead.
void ZVGrowthPathController::embedCurrentCycleModule() {
    contentPointsHeight = currentCycleHeight;
    contentViewPoints->setHidden(true);
    contentViewShadowPoints->setHidden(true);
    currentCycleModule = std::make_shared<ZVCurrentCycleViewController>(loadStoredUser(), viewModel->userGrowth, ZVGrowthModuleType::points);
    // Follows the containment order: the child is added to its parent first, then its view enters
    // the tree, and didMoveToParent closes the sequence.
    addChild(currentCycleModule);
    contentPoints->addSubview(currentCycleModule->view());
    currentCycleModule->didMoveToParent(shared_from_this());
}

void ZVGrowthPathController::addPreviousCyclesButton() {
    std::weak_ptr<ZVGrowthPathController> weak = std::static_pointer_cast<ZVGrowthPathController>(shared_from_this());
    // The action ends up stored in a button that this controller holds, so it captures the
    // controller weakly.
    auto open = [weak] { if (auto self = weak.lock()) self->openPreviousCyclesDetailViewController(); };
    const auto title = growthText("profile.user-growth.points-from-previous-cycles");
    // The row comes from a factory that may not be set. Its view and button are kept apart, and
    // viewDidLayoutSubviews compares the two to choose the frame.
    if (const auto& makeRow = growthIconRowButton()) {
        auto row = makeRow(title, previousCyclesIcon, open);
        previousCyclesRow = row.view;
        previousCyclesButton = row.button;
    } else {
        previousCyclesButton = sdk::Button::make();
        previousCyclesButton->setTitle(title);
        previousCyclesButton->setTitleColor(sdk::Color::hex("#333333"));
        previousCyclesButton->setBackgroundColor(sdk::Color::whiteColor());
        addShadow(*previousCyclesButton, 5);
        previousCyclesButton->addAction([open](sdk::Control&) { open(); }, sdk::ControlEvent::touchUpInside);
        // Using the button itself as the row makes the two pointers equal, which is how the layout
        // recognises the plain 48-point variant.
        previousCyclesRow = previousCyclesButton;
    }
    if (previousCyclesButton) previousCyclesButton->accessibilityIdentifier = "growth.previousCycles";
    if (previousCyclesRow) contentMyPreviousCycle->addSubview(previousCyclesRow);
}

// The stored user is read again at the moment of the tap, since it may have gone since the screen
// was filled. In that case the row is hidden, and the new layout closes the gap it leaves.
void ZVGrowthPathController::openPreviousCyclesDetailViewController() {
    const auto user = loadStoredUser();
    if (!user) {
        contentMyPreviousCycle->setHidden(true);
        view()->setNeedsLayout();
        return;
    }
    auto details = std::make_shared<ZVCyclesDetailsViewController>();
    details->viewModel = std::make_shared<ZVCyclesDetailsViewModel>(*user, viewModel->userGrowth, true);
    details->currentTitle = growthText("profile.user-growth.points-from-previous-cycles");
    details->growthModuleType = ZVGrowthModuleType::points;
    // The back button on the pushed screen takes its title from this screen's item, so it has to
    // be cleared here before the push.
    navigationItem().backButtonTitle = "";
    if (auto navigation = navigationController()) navigation->pushViewController(details, true);
}

void ZVGrowthPathController::didPressButtonKnowMore() {
    if (viewModel->prismicId.empty()) return;
    // The benefits' page of its document, from the area that shows content pages.
    if (const auto& make = growthPageScreen()) {
        if (auto navigation = navigationController())
            if (auto content = make(viewModel->prismicId)) navigation->pushViewController(content, true);
        // Once a page maker is set, the storyboard is not tried, even if the maker returned
        // nothing.
        return;
    }
    // The scene is checked before it is instantiated, so the tap does nothing when the storyboard
    // lacks it.
    if (!sdk::Storyboard::hasScene("Page", "ZVPageViewController")) return;
    auto page = sdk::Storyboard{"Page"}.instantiateViewController("ZVPageViewController");
    if (auto screen = std::dynamic_pointer_cast<ZVViewController>(page)) screen->completion = nullptr;
    if (auto navigation = navigationController(); navigation && page) navigation->pushViewController(page, true);
}

void ZVGrowthPathController::showLoadError() {
    showGeneralError(growthText("error_try_again"), growthText("error_empty.title"), sdk::Image::named("gray-question-mark"), true,
                     growthText("error_button_home"));
    // The handlers below go on the view that showGeneralError is expected to leave in errorView_;
    // without one there is nothing to attach to.
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = "growth.error";
    if (errorView_->tryAgainButton) errorView_->tryAgainButton->accessibilityIdentifier = "growth.home";
    std::weak_ptr<ZVGrowthPathController> weak = std::static_pointer_cast<ZVGrowthPathController>(shared_from_this());
    // The error view's retry button is given the home text above, so its action is replaced to
    // match: it leaves the screen and does not load again.
    errorView_->onTryAgainDidPressed = [weak] { if (auto self = weak.lock()) self->goHome(); };
}

void ZVGrowthPathController::goHome() {
    // The block holds its own pointer to the error view, which keeps the view alive for the fade
    // even if the controller goes away first.
    if (auto error = errorView_) sdk::View::animate(0.3, [error] { error->setAlpha(0); });
    // The tab is switched before the pop, because a popped controller can no longer reach its tab
    // bar. The pop is not animated, as the other tab is already in front.
    if (auto tabs = tabBarController()) tabs->setSelectedIndex(0);
    if (auto navigation = navigationController()) navigation->popViewController(false);
}

// Collects what growthCarouselSnapTarget needs, namely the frame of each card, the current offset
// and the first visible row, then scrolls to its answer.
void ZVGrowthPathController::snapCarousel() {
    auto& carousel = *collectionViewBenefits;
    std::vector<sdk::Rect> frames;
    for (int i = 0; i < carousel.numberOfItems(0); ++i) {
        auto attributes = carousel.layoutAttributesForItem(sdk::IndexPath{0, i});
        // A card without attributes still adds an empty frame, so that positions in the vector
        // stay equal to row numbers.
        frames.push_back(attributes ? attributes->frame : sdk::Rect());
    }
    if (frames.empty()) return;
    auto visible = carousel.indexPathsForVisibleItems();
    // The visible paths are not assumed to come in order; after sorting, the front one is the
    // leftmost card on screen.
    std::sort(visible.begin(), visible.end());
    std::optional<int> first;
    if (!visible.empty()) first = visible.front().row;
    const int target = growthCarouselSnapTarget(frames, carousel.contentOffset().x, first);
    carousel.scrollToItem(sdk::IndexPath{0, target}, sdk::CollectionView::ScrollPosition::centeredHorizontally, true);
}

}  // namespace Zadovov
