// ZVIndicatorsCell.cpp — the indicator row, the section title and the multiplier gauge cells.
#include "features/indicators/ZVIndicatorsCell.h"

#include <cmath>
#include <cstdio>

#include <VizDS/VizDS.h>
#include <sdk/ui/Screen.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {
// Draws the rows of the indicators table: a strip of cards with a page control, a section title,
// and a gauge with a map button. Each cell holds its view model weakly, so something else must
// keep the model alive, and an expired model leaves the two larger cells as they were. Views are
// created once per cell, on the first load, and later loads only refresh them; the card strip is
// the exception and is made anew on each configure. Swipes are written back to the model's current
// page, from which a reloaded or newly laid out cell restores its position.
constexpr double kPageControlHeight = 24;
}

// MARK: Indicator row

double ZVIndicatorsCell::height(const ZVIndicatorsCellViewModel* model) {
    // Only the first card is measured. setupIndicators repeats this choice, including the 20 for
    // an empty row, so the two must change together or the page control no longer ends at the
    // row's bottom edge.
    const double cards = model && !model->indicators.empty() ? model->indicators.front().cellHeight() : 20;
    return cards + kPageControlHeight;
}

void ZVIndicatorsCell::build() {
    // The container doubles as the mark that the views exist. Both configure and
    // setupCollectionView call this, and without the test a second container and page control
    // would be added.
    if (containerView) return;
    auto content = contentView();
    content->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    selectionStyle = SelectionStyle::none;
    containerView = std::make_shared<sdk::View>();
    containerView->setBackgroundColor(sdk::Color::clear());
    content->addSubview(containerView);
    pageControl = std::make_shared<sdk::PageControl>();
    pageControl->currentPageIndicatorTintColor = VizDS::VizColors::primary();
    pageControl->pageIndicatorTintColor = sdk::Color::lightGray();
    content->addSubview(pageControl);
}

void ZVIndicatorsCell::load(const std::shared_ptr<ZVIndicatorsCellViewModel>& model) {
    viewModel = model;
    configure();
}

void ZVIndicatorsCell::configure() {
    auto model = viewModel.lock();
    if (!model) return;
    build();
    pageControl->setHidden(!ZVIndicatorsCellViewModel::isPageControlVisible());
    // The strip has to exist before setupIndicators, which returns at once without one.
    setupCollectionView();
    setupIndicators();
}

void ZVIndicatorsCell::setupCollectionView() {
    build();
    // Dropping only the pointer would leave the earlier strip in the container, with its old cards
    // under the new one.
    if (metricsCollectionView) metricsCollectionView->removeFromSuperview();
    const double width = ZVMetricCollectionView::cardWidth();
    // The height of 20 is provisional: setupIndicators sets the real one from the first card.
    metricsCollectionView = ZVMetricCollectionView::make(sdk::Rect(0, 0, width, 20));
    containerView->addSubview(metricsCollectionView);
}

void ZVIndicatorsCell::setupIndicators() {
    auto model = viewModel.lock();
    if (!model || !metricsCollectionView) return;
    const double width = ZVMetricCollectionView::cardWidth();
    const double cards = model->indicators.empty() ? 20 : model->indicators.front().cellHeight();
    containerView->setFrame(sdk::Rect(0, 0, width, cards));
    metricsCollectionView->setFrame(sdk::Rect(0, 0, width, cards));
    // The page control starts where the cards end, so a first card of 200 puts it at 200 to 224,
    // which matches height().
    pageControl->setFrame(sdk::Rect(0, cards, width, kPageControlHeight));
    containerView->accessibilityIdentifier = model->indicators.empty() ? std::string() : "indicators.card." + model->indicators.front().id;
    // The cell owns the strip and the strip owns these callbacks, so capturing the cell strongly
    // would keep both alive for good. The cell must already be owned by a shared_ptr here, or
    // shared_from_this throws.
    std::weak_ptr<ZVIndicatorsCell> weak = std::static_pointer_cast<ZVIndicatorsCell>(shared_from_this());
    // The count is copied now, so the callback reports the number of cards handed over here even
    // if the model's list has changed by the time it runs.
    metricsCollectionView->setIndicators(model->indicators, model->userRoleCode, [weak, count = model->indicators.size()] {
        if (auto self = weak.lock()) self->pageControl->setNumberOfPages(static_cast<int>(count));
    });
    metricsCollectionView->visibleItemOnEndScrolling = [weak](int index) {
        auto self = weak.lock();
        if (!self) return;
        self->pageControl->setCurrentPage(index);
        // The page is stored in the model because the cell may go on to show another row;
        // showCurrentPage reads it back.
        if (auto row = self->viewModel.lock()) row->currentPage = index;
    };
    metricsCollectionView->onButtonInIndicatorPressed = [weak](const IndicatorQL& indicator) {
        auto self = weak.lock();
        if (!self) return;
        // The handler is looked up at the moment of the press and tested first, since calling an
        // empty std::function throws.
        if (auto row = self->viewModel.lock(); row && row->onTouchButtonSeeResult) row->onTouchButtonSeeResult(indicator);
    };
    // The model has room for one such callback, so the cell that bound last is the one told about
    // new cards.
    model->onFillIndicators = [weak](const std::vector<IndicatorQL>& list) {
        auto self = weak.lock();
        if (!self || !self->metricsCollectionView) return;
        auto row = self->viewModel.lock();
        if (!row) return;
        self->pageControl->setNumberOfPages(static_cast<int>(list.size()));
        // makeCards is given only the role code, so the new list has to be in the strip before it
        // is called.
        self->metricsCollectionView->indicators = list;
        self->metricsCollectionView->makeCards(row->userRoleCode);
        self->metricsCollectionView->reloadData();
    };
    // This comes last, once the strip has its frame and its cards.
    showCurrentPage();
}

void ZVIndicatorsCell::showCurrentPage() {
    auto model = viewModel.lock();
    if (!model || !metricsCollectionView) return;
    // One page is one card width: with cards 300 wide, page 2 is at offset 600. The jump is not
    // animated, as it restores a position and is not a swipe.
    metricsCollectionView->setContentOffset(sdk::Point{ZVMetricCollectionView::cardWidth() * model->currentPage, 0}, false);
    pageControl->setCurrentPage(model->currentPage);
}

void ZVIndicatorsCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    // Each layout pass puts the strip back on the model's page, so currentPage must be kept up to
    // date by whoever scrolls the strip.
    showCurrentPage();
}

// MARK: Section title

void ZVIndicatorSeparatorCell::load(const std::shared_ptr<ZVIndicatorSeparatorCellViewModel>& model) {
    viewModel = model;
    // The label is made on the first load; later loads set only its frame and text.
    if (!titleLabel) {
        contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
        selectionStyle = SelectionStyle::none;
        titleLabel = std::make_shared<sdk::Label>();
        titleLabel->font = sdk::Font::boldSystemFont(14);
        titleLabel->textColor = sdk::Color::hex("#777777");
        contentView()->addSubview(titleLabel);
    }
    titleLabel->setFrame(sdk::Rect(20, 16, ZVMetricCollectionView::cardWidth() - 40, 24));
    // Without a model the text is emptied, so a reused cell does not keep the previous section's
    // title.
    titleLabel->setText(model ? model->title : std::string());
}

// MARK: Multiplier gauge

double ZVIndicatorsMultiplierTableViewCell::height(const ZVIndicatorsMultiplierCellViewModel* model) {
    // Map only: a 20 margin, the 40 button and 20 below it. Full gauge: the ring is 180 high from
    // 40 to 220, the button starts 114 below it at 334 and ends at 374, inside 380. A null model
    // gets the full height.
    return model && model->showsOnlyMapButton() ? 80 : 380;
}

void ZVIndicatorsMultiplierTableViewCell::build() {
    // The title label marks the views as built. This also keeps the button's action from being
    // added twice, which would make one press count as two.
    if (labelTitle) return;
    auto content = contentView();
    selectionStyle = SelectionStyle::none;
    auto label = [&](double size, bool bold) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textAlignment = sdk::TextAlignment::center;
        content->addSubview(l);
        return l;
    };
    viewStatusColor = std::make_shared<sdk::View>();
    content->addSubview(viewStatusColor);
    labelTitle = label(16, true);
    labelTitle->setText(localizedForStoredCountry("indicators.multiplier_title"));
    viewCircleProgress = std::make_shared<PWXCircleProgressView>();
    viewCircleProgress->isFullProgressShape = false;
    content->addSubview(viewCircleProgress);
    // The needle is a bar from the centre of a square view turned about its centre.
    needleView = std::make_shared<sdk::View>();
    auto needle = std::make_shared<sdk::View>();
    needle->setBackgroundColor(sdk::Color::hex("#333333"));
    needle->layer()->cornerRadius = 2;
    // configure finds the bar as the first subview of needleView, so nothing may be added ahead of
    // it.
    needleView->addSubview(needle);
    content->addSubview(needleView);
    labelCompleted = label(22, true);
    labelTotal = label(14, false);
    // The slash between the realised and the maximum percentages is a label of its own.
    labelSlash = label(14, false);
    labelSlash->setText("/");
    labelMultiplier = label(14, false);
    labelMultiplier->setText(localizedForStoredCountry("indicators.multiplier_description"));
    labelMultiplierValue = label(18, true);
    buttonMap = sdk::Button::make();
    buttonMap->accessibilityIdentifier = "indicators.multiplierMap";
    buttonMap->setTitle(localizedForStoredCountry("indicators.multiplier_map"));
    buttonMap->setTitleColor(VizDS::VizColors::primary());
    // The action holds a bare pointer and so creates no ownership cycle, but it relies on the
    // button not outliving the cell.
    buttonMap->addAction([this](sdk::Control&) { buttonMapPressed(); }, sdk::ControlEvent::touchUpInside);
    content->addSubview(buttonMap);
}

void ZVIndicatorsMultiplierTableViewCell::load(const std::shared_ptr<ZVIndicatorsMultiplierCellViewModel>& model) {
    viewModel = model;
    configure();
}

void ZVIndicatorsMultiplierTableViewCell::configure() {
    auto model = viewModel.lock();
    if (!model) return;
    build();
    const double width = sdk::Screen::main().bounds().width();
    const bool mapOnly = model->showsOnlyMapButton();
    setGradient(*viewStatusColor, ViewGradient({sdk::Color::hex("#86DDD2"), sdk::Color::hex("#CEDD42")},
                                               GradientDirection::leftToRight));
    viewStatusColor->setFrame(sdk::Rect(0, 0, width, 4));
    // The flag is set both ways on each pass, because a reused cell can change between the
    // map-only and the full form. The status strip and the map button are absent from the list
    // since both forms show them.
    for (auto& view : std::vector<std::shared_ptr<sdk::View>>{labelTitle, viewCircleProgress, needleView, labelCompleted,
                                                              labelSlash, labelTotal, labelMultiplier, labelMultiplierValue})
        view->setHidden(mapOnly);
    if (mapOnly) {
        buttonMap->setFrame(sdk::Rect(20, 20, width - 40, 40));
        return;
    }
    labelTitle->setFrame(sdk::Rect(20, 12, width - 40, 19));
    const double ring = gaugeHeight - 20;
    const sdk::Rect ringFrame((width - ring) / 2, 40, ring, ring);
    viewCircleProgress->setFrame(ringFrame);
    viewCircleProgress->setProgressColor(sdk::Color::hex("#66b331"));
    viewCircleProgress->setStrokeColor(sdk::Color::hex("#66b331"));
    viewCircleProgress->colors = std::vector<sdk::Color>{sdk::Color::hex("#86DDD2"), sdk::Color::hex("#CEDD42")};
    viewCircleProgress->setProgress(model->ringFraction());
    // The needle turns about the gauge's centre.
    needleView->setTransform(sdk::AffineTransform::identity());
    needleView->setFrame(ringFrame);
    // With a ring of 180 the bar is at x 88, y 24, 4 wide and 66 high. It ends at 90, the centre,
    // and so points straight up when the turn is 0.
    if (!needleView->subviews().empty()) needleView->subviews().front()->setFrame(sdk::Rect(ring / 2 - 2, 24, 4, ring / 2 - 24));
    // Without an angle the needle stays upright, at the middle of the scale.
    needleView->setTransform(sdk::AffineTransform::rotation(model->needleAngle().value_or(0)));
    labelCompleted->setFrame(sdk::Rect(20, ringFrame.maxY() + 4, width - 40, 26));
    labelCompleted->setText(ZVIndicatorsMultiplierCellViewModel::percentText(model->completed));
    labelCompleted->textColor = sdk::Color::hex("#66b331");
    labelSlash->setFrame(sdk::Rect(20, ringFrame.maxY() + 30, width - 40, 13));
    labelTotal->setFrame(sdk::Rect(20, ringFrame.maxY() + 43, width - 40, 16));
    labelTotal->setText(ZVIndicatorsMultiplierCellViewModel::percentText(model->total));
    labelMultiplier->setFrame(sdk::Rect(20, ringFrame.maxY() + 66, width - 40, 18));
    labelMultiplierValue->setFrame(sdk::Rect(20, ringFrame.maxY() + 86, width - 40, 22));
    labelMultiplierValue->setText(ZVIndicatorsMultiplierCellViewModel::percentText(model->completed));
    labelMultiplierValue->textColor = sdk::Color::hex("#66b331");
    viewStatusColor->setBackgroundColor(sdk::Color::hex("#66b331"));
    buttonMap->setFrame(sdk::Rect(20, ringFrame.maxY() + 114, width - 40, 40));
    // The marks are placed from the ring's frame, so they are drawn after it is set.
    drawScaleLabels(*model);
}

void ZVIndicatorsMultiplierTableViewCell::drawScaleLabels(const ZVIndicatorsMultiplierCellViewModel& model) {
    // Repeated configures keep the labels already drawn; they are drawn again only after
    // prepareForReuse has emptied the list.
    if (!valueLabels.empty()) return;
    const auto marks = model.scaleMarks();
    if (!marks || marks->empty()) return;
    const auto frame = viewCircleProgress->frame();
    const double x = sdk::Screen::main().bounds().width() / 2;
    for (const auto& mark : *marks) {
        auto label = std::make_shared<sdk::Label>();
        // Angles run clockwise because y grows downwards. The first mark, at 150° on a ring of
        // 180, lies 77.9 left of the centre and 45 below it, and the label's corner is 10 further
        // left and up from there.
        label->setFrame(sdk::Rect(x + std::cos(mark.angle) * frame.width() / 2 - 10,
                                  frame.minY() + frame.height() / 2 + std::sin(mark.angle) * frame.width() / 2 - 10, 30, 30));
        label->font = sdk::Font::systemFont(10);
        label->setText(std::to_string(mark.value));
        contentView()->addSubview(label);
        valueLabels.push_back(label);
    }
}

void ZVIndicatorsMultiplierTableViewCell::buttonMapPressed() {
    if (auto model = viewModel.lock(); model && model->onMultipliersPressed) model->onMultipliersPressed();
}

void ZVIndicatorsMultiplierTableViewCell::prepareForReuse() {
    for (auto& label : valueLabels) label->removeFromSuperview();
    // The emptied list is also what lets drawScaleLabels draw the next model's marks.
    valueLabels.clear();
}

}  // namespace Zadovov
