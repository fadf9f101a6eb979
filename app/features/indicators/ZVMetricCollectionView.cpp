// ZVMetricCollectionView.cpp — the card strip of an indicators row and its three kinds of card.
#include "features/indicators/ZVMetricCollectionView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <sdk/ui/Screen.h>

#include "features/indicators/ZVIndicatorCardRules.h"
#include "features/indicators/ZVIndicatorVocabulary.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/Borders.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Text colour of captions and of the whole bonus card. The bonus card also returns its two values
// to it on each fill, before any status colour is put on.
const sdk::Color kGrey = sdk::Color::hex("#777777");

// Creates the label, adds it to the parent at once and hands it back for the caller to keep. Since
// it goes on top of the views already there, the order of the calls is also the stacking order. No
// frame is set here; the setupView methods do that on each fill.
std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, double size, bool bold = false,
                                     sdk::Color color = sdk::Color::hex("#333333")) {
    auto label = std::make_shared<sdk::Label>();
    label->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    label->textColor = color;
    parent->addSubview(label);
    return label;
}

std::string upper(const std::string& text) { return uppercased(text); }

// A view painted with a left-to-right gradient of the colours.
void paint(sdk::View& view, const std::vector<sdk::Color>& colors) {
    // front() below needs at least one colour; with none, the view keeps the paint it has.
    if (colors.empty()) return;
    view.setBackgroundColor(colors.front());
    // Cells are filled again on reuse, so the gradient of an earlier fill comes off before the new
    // one is set.
    removeGradient(view);
    setGradient(view, ViewGradient(colors, GradientDirection::leftToRight));
}

std::string cardTitle(const IndicatorQL& indicator, const std::string& depthName) {
    return indicatorCardTitle(indicator.name, depthName);
}

}  // namespace

// MARK: View models

std::string ZVIndicatorMetricCellViewModel::goalText() const {
    // An indicator without a goal gives an empty text. makeCards sends such indicators to the info
    // card, so on this card it is only a fallback.
    return indicator.goalValue ? indicatorValueText(*indicator.goalValue, indicator.valueType) : std::string();
}
// The namespace is spelled out because the bare name would find this member function, which takes
// no argument, and not the free function.
std::string ZVIndicatorMetricCellViewModel::completionMessage() const { return Zadovov::completionMessage(indicator.completion); }
std::string ZVIndicatorMetricCellViewModel::title() const { return cardTitle(indicator, depthName); }
std::string ZVIndicatorMetricInfoCellViewModel::title() const { return cardTitle(indicator, depthName); }

// MARK: Metric cards

void ZVIndicatorCardCell::buildCard() {
    // shadowView doubles as the "already built" mark. load() runs on every reuse, and without this
    // return each one would stack another card and another button on the cell.
    if (shadowView) return;
    auto content = contentView();
    shadowView = std::make_shared<sdk::View>();
    shadowView->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*shadowView, 6);
    content->addSubview(shadowView);
    titleLabel = addLabel(shadowView, 16, true);
    titleLabel->numberOfLines = 2;
    currentValueLabel = addLabel(shadowView, 22, true);
    seeResultButton = sdk::Button::make();
    seeResultButton->setTitleColor(sdk::Color::hex("#F36C21"));
    // The action takes the plain pointer: a shared_ptr to the cell would let the cell and its own
    // button keep each other alive.
    seeResultButton->addAction([this](sdk::Control&) { didTouchSeeResult(); }, sdk::ControlEvent::touchUpInside);
    shadowView->addSubview(seeResultButton);
}

// Shared by the cards built on this class: the touch goes to pressed(), where each kind of card
// looks up its own view model.
void ZVIndicatorCardCell::didTouchSeeResult() { pressed(); }

void ZVIndicatorMetricCell::load(const std::shared_ptr<ZVIndicatorMetricCellViewModel>& model) {
    // The cell holds its model weakly; the strip's listMetricCell owns it. Once makeCards has
    // replaced the list, an old model can be gone, which is why setupView and pressed lock it and
    // do nothing when that fails.
    viewModel = model;
    setupView();
}

// Creates the views on the first call, then writes every frame and text on each call, so the same
// cell can show one indicator after another.
void ZVIndicatorMetricCell::setupView() {
    auto model = viewModel.lock();
    if (!model) return;
    buildCard();
    // A second guard beside the one in buildCard: that one covers the views both metric cards
    // share, this one the views only this card has. buildCard must come first, as these are added
    // to shadowView.
    if (!gradientView) {
        gradientView = std::make_shared<PWXGradientView>();
        shadowView->addSubview(gradientView);
        currentTitleLabel = addLabel(shadowView, 12, false, kGrey);
        goalTitleLabel = addLabel(shadowView, 12, false, kGrey);
        goalValueLabel = addLabel(shadowView, 22, true);
        progressLineView = std::make_shared<PWXLineProgressView>();
        progressLineView->strokeColor = sdk::Color::hex("#EEEEEE");
        shadowView->addSubview(progressLineView);
        // The drawn fill of the line, as wide as the progress.
        progressFillView = std::make_shared<sdk::View>();
        progressFillView->layer()->cornerRadius = 4;
        progressLineView->addSubview(progressFillView);
        completionMessageLabel = addLabel(shadowView, 13, false, kGrey);
        completionMessageLabel->numberOfLines = 2;
    }
    const auto& indicator = model->indicator;
    // A cell that has not been laid out yet has empty bounds. The strip's card width and the
    // indicator's own height stand in, so that no frame below gets a negative size.
    const double width = bounds().width() > 0 ? bounds().width() : ZVMetricCollectionView::cardWidth();
    const double height = bounds().height() > 0 ? bounds().height() : indicator.cellHeight();
    const double inner = width - 20;
    shadowView->setFrame(sdk::Rect(10, 8, inner, height - 16));
    gradientView->setFrame(sdk::Rect(0, 0, inner, 6));
    titleLabel->setFrame(sdk::Rect(16, 16, inner - 32, 44));
    titleLabel->setText(model->title());
    // Current value and goal share the card in two equal columns. With a width of 390, inner is
    // 370: the left column runs from 16 to 177 and the right one from 193 to 354, which leaves 16
    // at both edges and between them.
    currentTitleLabel->setFrame(sdk::Rect(16, 64, inner / 2 - 24, 16));
    currentTitleLabel->setText(upper(localizedForStoredCountry("indicators.current_title_label")));
    currentValueLabel->setFrame(sdk::Rect(16, 82, inner / 2 - 24, 30));
    currentValueLabel->setText(indicatorValueText(indicator.currentValue, indicator.valueType));
    goalTitleLabel->setFrame(sdk::Rect(inner / 2 + 8, 64, inner / 2 - 24, 16));
    goalTitleLabel->setText(upper(localizedForStoredCountry("indicators.goal_title_label")));
    goalValueLabel->setFrame(sdk::Rect(inner / 2 + 8, 82, inner / 2 - 24, 30));
    goalValueLabel->setText(model->goalText());
    // Only an indicator with a detail offers the button. It is set on every fill in both
    // directions, because a reused cell may have had it the other way.
    seeResultButton->setHidden(!indicator.hasDetail);
    seeResultButton->setTitle(upper(localizedForStoredCountry("indicators.see_result_button")));
    seeResultButton->accessibilityIdentifier = "indicators.seeResult." + indicator.id;
    // Measured from the bottom of the card, which is height - 16 tall. For a height of 250 the
    // card is 234 and the button runs from 182 to 222, 12 above the lower edge.
    seeResultButton->setFrame(sdk::Rect(16, height - 16 - 52, inner - 32, 40));
    progressLineView->setFrame(sdk::Rect(16, 124, inner - 32, 8));
    // completion is a percentage, the line wants a fraction: 75 becomes 0.75. The clamp keeps an
    // indicator beyond its goal from drawing a fill wider than the line.
    progressLineView->setProgress(clampedFraction(indicator.completion / 100));
    progressLineView->setNeedsLayout();
    completionMessageLabel->setFrame(sdk::Rect(16, 140, inner - 32, 36));
    completionMessageLabel->setText(model->completionMessage());
    // With status colours, the plain completion message set above is replaced by the attributed
    // one, which takes the status colour as well. Without them the plain message stays.
    if (auto colors = indicatorStatusColors(indicator.color)) {
        currentValueLabel->textColor = colors->color;
        goalValueLabel->textColor = colors->color;
        completionMessageLabel->setAttributedText(completionMessageText(indicator.completion, colors->color));
        paint(*gradientView, std::vector<sdk::Color>{colors->color, colors->gradientEnd});
        progressLineView->colors = std::vector<sdk::Color>{colors->color, colors->gradientEnd};
    } else {
        progressLineView->colors = std::vector<sdk::Color>{indicatorNoStatusColor(), indicatorNoStatusColor()};
    }
    // Both branches above assign colors, so the optional holds a value here and in the lines
    // below.
    progressLineView->gradientLayer->colors = *progressLineView->colors;
    progressFillView->setBackgroundColor(progressLineView->colors->front());
    setGradient(*progressFillView, ViewGradient(*progressLineView->colors, GradientDirection::leftToRight));
    // Reads the progress back from the line, so it has to follow setProgress. With a width of 390
    // the line is 370 - 32 = 338 wide, and a completion of 75 fills 253.5 of it.
    progressFillView->setFrame(sdk::Rect(0, 0, (inner - 32) * progressLineView->progress(), 8));
    setNeedsLayout();
}

// The labels exist only after the first load, so each is checked before its text is cleared.
void ZVIndicatorMetricCell::prepareForReuse() {
    if (titleLabel) titleLabel->setText("");
    if (currentValueLabel) currentValueLabel->setText("");
    if (goalValueLabel) goalValueLabel->setText("");
}

// Does nothing when the model is gone or has no action. Otherwise the closure made in makeCards
// passes the indicator on to the strip's own callback.
void ZVIndicatorMetricCell::pressed() {
    if (auto model = viewModel.lock(); model && model->onButtonInIndicatorPressed) model->onButtonInIndicatorPressed();
}

void ZVIndicatorMetricInfoCell::load(const std::shared_ptr<ZVIndicatorMetricInfoCellViewModel>& model) {
    viewModel = model;
    setupView();
}

// The card for an indicator without a goal: it needs only the views of buildCard, so there is no
// second building step. The value takes the full width where the other card has two columns, and
// no status colour is applied to it.
void ZVIndicatorMetricInfoCell::setupView() {
    auto model = viewModel.lock();
    if (!model) return;
    buildCard();
    const auto& indicator = model->indicator;
    const double width = bounds().width() > 0 ? bounds().width() : ZVMetricCollectionView::cardWidth();
    const double height = bounds().height() > 0 ? bounds().height() : indicator.cellHeight();
    const double inner = width - 20;
    shadowView->setFrame(sdk::Rect(10, 8, inner, height - 16));
    titleLabel->setFrame(sdk::Rect(16, 16, inner - 32, 44));
    titleLabel->setText(model->title());
    currentValueLabel->setFrame(sdk::Rect(16, 70, inner - 32, 34));
    currentValueLabel->setText(indicatorValueText(indicator.currentValue, indicator.valueType));
    seeResultButton->setTitle(upper(localizedForStoredCountry("indicators.see_result_button")));
    seeResultButton->setHidden(!indicator.hasDetail);
    seeResultButton->accessibilityIdentifier = "indicators.seeResult." + indicator.id;
    seeResultButton->setFrame(sdk::Rect(16, height - 16 - 52, inner - 32, 40));
    setNeedsLayout();
}

void ZVIndicatorMetricInfoCell::prepareForReuse() {
    if (titleLabel) titleLabel->setText("");
    if (currentValueLabel) currentValueLabel->setText("");
}

void ZVIndicatorMetricInfoCell::pressed() {
    if (auto model = viewModel.lock(); model && model->onButtonInIndicatorPressed) model->onButtonInIndicatorPressed();
}

// MARK: Bonus card

void ZVIndicatorBonusTableViewCell::load(const std::shared_ptr<ZVIndicatorBonusCellViewModel>& model) {
    viewModel = model;
    setupView();
}

// Creates the views once, with containerOfViews as the mark that it was done. Positions and texts
// are left to setupView, apart from the fixed "!".
void ZVIndicatorBonusTableViewCell::build() {
    if (containerOfViews) return;
    auto content = contentView();
    containerOfViews = std::make_shared<sdk::View>();
    containerOfViews->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*containerOfViews, 5);
    content->addSubview(containerOfViews);
    // Makes a coloured bar with a white band inside it, returns the bar and hands the band back
    // through the parameter. The band hides half of the 12-point bar, so what shows is a strip 6
    // high with rounded outer corners.
    auto gradientBar = [&](std::shared_ptr<sdk::View>& band) {
        auto bar = std::make_shared<PWXGradientView>();
        bar->layer()->cornerRadius = 6;
        containerOfViews->addSubview(bar);
        band = std::make_shared<sdk::View>();
        band->setBackgroundColor(sdk::Color::whiteColor());
        bar->addSubview(band);
        return bar;
    };
    topGradientView = gradientBar(topBand);
    bottomGradientView = gradientBar(bottomBand);
    headerView = std::make_shared<sdk::View>();
    containerOfViews->addSubview(headerView);
    headerTitle = addLabel(headerView, 18, true, kGrey);
    headerSubTitle = addLabel(headerView, 10, false, kGrey);
    dividerView = std::make_shared<sdk::View>();
    dividerView->setBackgroundColor(kGrey.withAlphaComponent(0.3));
    containerOfViews->addSubview(dividerView);
    currentValueText = addLabel(containerOfViews, 12, false, kGrey);
    currentValueText->numberOfLines = 0;
    currentValueText->textAlignment = sdk::TextAlignment::center;
    currentValue = addLabel(containerOfViews, 16, true, kGrey);
    currentValue->textAlignment = sdk::TextAlignment::center;
    goalValueText = addLabel(containerOfViews, 12, false, kGrey);
    goalValueText->numberOfLines = 0;
    goalValueText->textAlignment = sdk::TextAlignment::center;
    auto triangle = [&](bool turned) {
        auto view = std::make_shared<TriangleView>();
        view->setBackgroundColor(sdk::Color::clear());
        // Half a turn makes the upper triangle of a pair point the opposite way to the lower one.
        if (turned) view->setTransform(sdk::AffineTransform::rotation(M_PI));
        containerOfViews->addSubview(view);
        return view;
    };
    upperGoalTriangle = triangle(true);
    lowerGoalTriangle = triangle(false);
    goalValue = addLabel(containerOfViews, 16, true, kGrey);
    goalValue->textAlignment = sdk::TextAlignment::center;
    progressLineView = std::make_shared<sdk::View>();
    progressLineView->setBackgroundColor(kGrey.withAlphaComponent(0.1));
    progressLineView->layer()->cornerRadius = 5;
    progressLineView->layer()->borderWidth = 0;
    progressLineView->layer()->borderColor = kGrey;
    containerOfViews->addSubview(progressLineView);
    progressCompletionView = std::make_shared<PWXGradientView>();
    progressCompletionView->layer()->cornerRadius = 5;
    progressLineView->addSubview(progressCompletionView);
    completionMessageLabel = addLabel(containerOfViews, 12, false, kGrey);
    completionMessageLabel->textAlignment = sdk::TextAlignment::center;
    paymentMessageLabel = addLabel(containerOfViews, 12, false, kGrey);
    paymentMessageLabel->textAlignment = sdk::TextAlignment::center;
    attentionSignalContainer = std::make_shared<sdk::View>();
    attentionSignalContainer->layer()->borderWidth = 1;
    attentionSignalContainer->layer()->borderColor = kGrey;
    attentionSignalContainer->layer()->cornerRadius = 9;
    containerOfViews->addSubview(attentionSignalContainer);
    // Added after its ring and to the same parent, so that the sign is drawn above the ring and
    // not under it.
    attentionSignal = addLabel(containerOfViews, 12, false, kGrey);
    attentionSignal->setText("!");
    attentionSignal->textAlignment = sdk::TextAlignment::center;
}

namespace {
// A label as big as its text, its frame's origin at (x, y).
sdk::Size fitted(const std::shared_ptr<sdk::Label>& label, double maxWidth) {
    // Only measures; the caller sets the frame. Sizes are rounded up so that a fraction of a point
    // does not cut the text: 83.2 by 14.3 gives 84 by 15. The width never exceeds maxWidth, so
    // longer text has to wrap or be shortened.
    const auto size = label->sizeThatFits(sdk::Size{maxWidth, 1000});
    return sdk::Size{std::min(std::ceil(size.width), maxWidth), std::ceil(size.height)};
}
// A view of that size centred on a point.
sdk::Rect centredAt(double x, double y, double width, double height) {
    // For example, a 10 by 10 view centred on (100, 50) gets the frame (95, 45, 10, 10).
    return sdk::Rect(x - width / 2, y - height / 2, width, height);
}
}  // namespace

// Lays the card out from top to bottom, each block placed from the frame of the one before:
// header, divider, captions, values, line, messages, sign and last the markers. A text must be set
// before it is measured and a frame set before the next block reads it, so the steps can't be
// swapped freely.
void ZVIndicatorBonusTableViewCell::setupView() {
    auto model = viewModel.lock();
    if (!model) return;
    build();
    contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    const auto& indicator = model->indicator;
    // Decides the form of the card. Without a goal the bars, the challenge side, the messages and
    // the sign are hidden; they are still laid out, so the frames computed from them stay valid.
    const bool hasGoal = model->goalText().has_value();
    const double width = bounds().width() > 0 ? bounds().width() : ZVMetricCollectionView::cardWidth();
    const double height = bounds().height() > 0 ? bounds().height() : indicator.cellHeight();
    const double inner = width - 20;
    // A cell lower than 30 gives a container of height zero, not a negative one.
    const double containerHeight = std::max(0.0, height - 30);
    containerOfViews->setFrame(sdk::Rect(10, 15, inner, containerHeight));
    const std::vector<sdk::Color> grey{sdk::Color::hex("#E5E5E5"), sdk::Color::hex("#BBBBBB")};
    // The bars, a white band over the inner half of each.
    topGradientView->setHidden(!hasGoal);
    bottomGradientView->setHidden(!hasGoal);
    topGradientView->setFrame(sdk::Rect(0, 0, inner, 12));
    bottomGradientView->setFrame(sdk::Rect(0, containerHeight - 12, inner, 12));
    topBand->setFrame(sdk::Rect(0, 6, inner, 6));
    bottomBand->setFrame(sdk::Rect(0, 0, inner, 6));
    // Both bars start grey on every fill and are painted over further down when the indicator has
    // status colours, so a reused cell doesn't keep the colours of its last indicator.
    paint(*topGradientView, grey);
    paint(*bottomGradientView, grey);
    // The header: the name, the period 5 below it, and the 2-point line under both.
    headerTitle->setText(indicator.name);
    headerSubTitle->setText(model->validityText());
    const double headerWidth = inner - 48;
    const auto titleSize = fitted(headerTitle, headerWidth);
    const auto subtitleSize = fitted(headerSubTitle, headerWidth);
    headerView->setFrame(sdk::Rect(24, 20, headerWidth, 40));
    headerTitle->setFrame(sdk::Rect(0, 0, headerWidth, titleSize.height));
    headerSubTitle->setFrame(sdk::Rect(0, headerTitle->frame().maxY() + 5, headerWidth, subtitleSize.height));
    // The border is created once and kept, since a new one on each fill would pile up in the
    // header. Only its frame is set again, at 38 to 40 in the 40-point header.
    if (!headerBorder) headerBorder = addBottomBorder(*headerView, BorderViewProperties{2, kGrey, true}, LayoutMode::frame);
    headerBorder->setFrame(sdk::Rect(0, 40 - 2, headerWidth, 2));
    // The subtitle's frame is relative to the header, so the header's own top is added to get a
    // position in the container. With a title 22 high and a subtitle 12 high, the subtitle ends at
    // 39 in the header and 59 in the container; the divider goes to 64 and the captions start at
    // 70.
    const double subtitleBottom = headerView->frame().minY() + headerSubTitle->frame().maxY();
    dividerView->setFrame(sdk::Rect(15, subtitleBottom + 5, inner - 30, 1));
    // The real value at the left (centred without a goal), the challenge at the right.
    const double captionWidth = 150;
    currentValueText->setText(model->realAccumulatedText());
    const auto captionSize = fitted(currentValueText, captionWidth);
    const double captionTop = dividerView->frame().maxY() + 5;
    // With a goal the caption starts at 24 to leave the right side free. Without one it is
    // centred: with an inner width of 370 and a caption of 120 it starts at 125.
    currentValueText->setFrame(sdk::Rect(hasGoal ? 24 : (inner - captionSize.width) / 2, captionTop, captionSize.width,
                                         captionSize.height));
    currentValue->setText(indicatorValueText(indicator.currentValue, indicator.valueType));
    const auto valueSize = fitted(currentValue, inner / 2);
    // Centred under its caption with its top 5 below it. The frame is at least as wide as the
    // caption, and a longer value grows evenly to both sides.
    currentValue->setFrame(centredAt(currentValueText->frame().midX(), currentValueText->frame().maxY() + 5 + valueSize.height / 2,
                                     std::max(valueSize.width, captionSize.width), valueSize.height));
    // Back to grey first; the status colours below override it when there are any.
    currentValue->textColor = kGrey;
    goalValueText->setHidden(!hasGoal);
    goalValue->setHidden(!hasGoal);
    upperGoalTriangle->setHidden(!hasGoal);
    lowerGoalTriangle->setHidden(!hasGoal);
    goalValueText->setText(model->challengeAccumulatedText());
    const auto goalCaptionSize = fitted(goalValueText, captionWidth);
    goalValueText->setFrame(sdk::Rect(inner - 24 - goalCaptionSize.width, captionTop, goalCaptionSize.width, goalCaptionSize.height));
    // Their right edges 7 before the caption, centred 6 above and 6 below its middle.
    const double triangleX = goalValueText->frame().minX() - 7 - 5;
    upperGoalTriangle->setFrame(centredAt(triangleX, goalValueText->frame().midY() - 6, 10, 10));
    lowerGoalTriangle->setFrame(centredAt(triangleX, goalValueText->frame().midY() + 6, 10, 10));
    goalValue->setText(model->goalText().value_or(""));
    const auto goalSize = fitted(goalValue, inner / 2);
    goalValue->setFrame(centredAt(goalValueText->frame().midX(), goalValueText->frame().maxY() + 5 + goalSize.height / 2,
                                  std::max(goalSize.width, goalCaptionSize.width), goalSize.height));
    goalValue->textColor = kGrey;
    // The line 60 below the value, 48 narrower than the card, filled to the period's share.
    const double lineWidth = inner - 48;
    // The gap of 60 is where the cycle markers go. With number and caption each 15 high, a
    // marker's caption begins 47 above the middle of the line, which is 42 above its top edge, so
    // it stays clear of the value.
    progressLineView->setFrame(sdk::Rect(24, currentValue->frame().maxY() + 60, lineWidth, 10));
    // Here the fill comes from progressFraction, while the metric card fills its line from
    // completion. The completion of this card appears only in the message below the line.
    progressCompletionView->setFrame(sdk::Rect(0, 0, lineWidth * model->progressFraction(), 10));
    completionMessageLabel->setHidden(!hasGoal);
    paymentMessageLabel->setHidden(!hasGoal);
    attentionSignal->setHidden(!hasGoal);
    attentionSignalContainer->setHidden(!hasGoal);
    completionMessageLabel->setText(model->completionMessage());
    const auto messageSize = fitted(completionMessageLabel, inner);
    completionMessageLabel->setFrame(centredAt(inner / 2, progressLineView->frame().maxY() + 20 + messageSize.height / 2,
                                               messageSize.width, messageSize.height));
    paymentMessageLabel->setText(upper(model->paymentCycleText()));
    // Even at its widest the payment line leaves 30 free on each side, which gives room for the
    // sign and its gap of 15 on the left.
    const auto paymentSize = fitted(paymentMessageLabel, inner - 60);
    paymentMessageLabel->setFrame(centredAt(inner / 2, completionMessageLabel->frame().maxY() + 30 + paymentSize.height / 2,
                                            paymentSize.width, paymentSize.height));
    // The "!" ends 15 before the payment line, in a ring 1.3 times its height.
    const auto signSize = fitted(attentionSignal, 20);
    attentionSignal->setFrame(sdk::Rect(paymentMessageLabel->frame().minX() - 15 - signSize.width,
                                        paymentMessageLabel->frame().midY() - signSize.height / 2, signSize.width, signSize.height));
    const double ring = 1.3 * signSize.height;
    // Shares the sign's centre and is square: a sign 15 high gets a ring of 19.5 by 19.5.
    attentionSignalContainer->setFrame(centredAt(attentionSignal->frame().midX(), attentionSignal->frame().midY(), ring, ring));
    if (auto colors = indicatorStatusColors(indicator.color)) {
        completionMessageLabel->setAttributedText(completionMessageText(indicator.completion, colors->color));
        const std::vector<sdk::Color> status{colors->color, colors->gradientEnd};
        paint(*topGradientView, status);
        paint(*bottomGradientView, status);
        paint(*progressCompletionView, status);
        currentValue->textColor = colors->color;
        goalValue->textColor = colors->color;
    } else {
        // The bars are already grey at this point, so only the fill of the line still needs
        // painting.
        paint(*progressCompletionView, grey);
    }
    // One marker per cycle of the period, on the cell itself; the markers of an earlier fill go.
    for (auto& marker : markerViews) marker->removeFromSuperview();
    markerViews.clear();
    // Turns positions inside the line into positions on the cell by adding the container's origin.
    // The container starts at 10 and the line at 24 within it, so lineLeft is 34.
    const double lineLeft = containerOfViews->frame().minX() + progressLineView->frame().minX();
    const double lineMiddle = containerOfViews->frame().minY() + progressLineView->frame().midY();
    // The markers are computed for the strip's card width. sizeForItemAt gives each cell the same
    // width, so their x values fit the line drawn above.
    for (const auto& marker : model->cycleMarkers(ZVMetricCollectionView::cardWidth())) {
        const sdk::Color color = marker.isCurrent ? sdk::Color::black() : kGrey.withAlphaComponent(0.5);
        // marker.x is the left edge of the 8-point triangle, and 4 is half its width. A marker at
        // 100 has its middle at 34 + 100 + 4 = 138, with the triangles from 134 to 142.
        const double middle = lineLeft + marker.x + 4;
        auto upperTriangle = std::make_shared<TriangleView>();
        upperTriangle->setBackgroundColor(sdk::Color::clear());
        upperTriangle->setTransform(sdk::AffineTransform::rotation(M_PI));
        upperTriangle->setFrame(centredAt(middle, lineMiddle - 6, 8, 8));
        addSubview(upperTriangle);
        auto lowerTriangle = std::make_shared<TriangleView>();
        lowerTriangle->setBackgroundColor(sdk::Color::clear());
        lowerTriangle->setFrame(centredAt(middle, lineMiddle + 6, 8, 8));
        addSubview(lowerTriangle);
        auto number = std::make_shared<sdk::Label>();
        number->font = sdk::Font::systemFont(12);
        number->textColor = color;
        number->textAlignment = sdk::TextAlignment::center;
        number->setText(marker.number);
        const auto numberSize = fitted(number, 40);
        number->setFrame(centredAt(middle, upperTriangle->frame().minY() - 5 - numberSize.height / 2, std::max(numberSize.width, 16.0),
                                   numberSize.height));
        addSubview(number);
        auto caption = std::make_shared<sdk::Label>();
        caption->font = sdk::Font::systemFont(12);
        caption->textColor = color;
        caption->textAlignment = sdk::TextAlignment::center;
        caption->setText(ZVIndicatorBonusCellViewModel::cycleMarkerText());
        const auto captionFit = fitted(caption, 60);
        caption->setFrame(centredAt(middle, number->frame().minY() - 2 - captionFit.height / 2, captionFit.width, captionFit.height));
        addSubview(caption);
        // All four views of the marker are recorded; one left out would stay on the cell after the
        // next fill.
        markerViews.insert(markerViews.end(), {upperTriangle, lowerTriangle, number, caption});
    }
    setNeedsLayout();
}

// MARK: Strip

std::string ZVMetricCollectionView::MetricCellType::cellIdentifier() const {
    // The names must match those registered in the strip's constructor, because cells are dequeued
    // by them.
    switch (kind) {
        case Kind::metric: return "ZVIndicatorMetricCell";
        case Kind::metricInfo: return "ZVIndicatorMetricInfoCell";
        case Kind::bonus: return "ZVIndicatorBonusTableViewCell";
    }
    return "";
}

// Answers the collection view's questions from the strip's own lists. The strip owns this object
// through source_, so it points back with a plain pointer; a shared one would keep both alive for
// good.
class ZVMetricCollectionView::Source final : public sdk::CollectionViewDataSource,
                                             public sdk::CollectionViewDelegate,
                                             public sdk::CollectionViewDelegateFlowLayout {
public:
    explicit Source(ZVMetricCollectionView* owner) : owner_(owner) {}
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(owner_->listMetricCell.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override {
        // The index comes from the collection view's last count, so listMetricCell may only change
        // together with a reload, as setIndicators does it. at() throws on an index past the end.
        const auto& entry = owner_->listMetricCell.at(static_cast<std::size_t>(path.item()));
        auto cell = view.dequeueReusableCell(entry.cellIdentifier(), path);
        // The kind of an entry picks the class of the cell, and makeCards fills just the model
        // that belongs to it, so one of these branches applies. If cell and model did not match,
        // the cell would be returned unfilled.
        if (auto metric = std::dynamic_pointer_cast<ZVIndicatorMetricCell>(cell); metric && entry.metric) {
            metric->load(entry.metric);
        } else if (auto info = std::dynamic_pointer_cast<ZVIndicatorMetricInfoCell>(cell); info && entry.metricInfo) {
            info->load(entry.metricInfo);
        } else if (auto bonus = std::dynamic_pointer_cast<ZVIndicatorBonusTableViewCell>(cell); bonus && entry.bonus) {
            bonus->load(entry.bonus);
        }
        return cell;
    }
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override {
        // All cards get one size. The width is that of the screen and the spacings below are zero,
        // so with paging on, card n begins exactly at n times the width of a strip as wide as the
        // screen.
        return sdk::Size{cardWidth(), owner_->itemHeight()};
    }
    std::optional<double> minimumLineSpacingForSectionAt(sdk::CollectionView&, int) override { return 0.0; }
    std::optional<double> minimumInteritemSpacingForSectionAt(sdk::CollectionView&, int) override { return 0.0; }
    void scrollViewDidEndDecelerating(sdk::ScrollView&) override { owner_->reportCentredItem(); }

private:
    ZVMetricCollectionView* owner_;
};

double ZVMetricCollectionView::cardWidth() { return sdk::Screen::main().bounds().width(); }

// The first indicator sets the height for the whole strip. An empty strip answers 20, since
// front() must not be called on an empty list.
double ZVMetricCollectionView::itemHeight() const { return indicators.empty() ? 20 : indicators.front().cellHeight(); }

// The way to create a strip: the constructor makes the source but does not connect it, so a strip
// constructed directly would have no data source and show no cards.
std::shared_ptr<ZVMetricCollectionView> ZVMetricCollectionView::make(sdk::Rect frame) {
    auto view = std::make_shared<ZVMetricCollectionView>(frame);
    view->setDataSource(view->source_);
    view->setDelegate(view->source_);
    return view;
}

ZVMetricCollectionView::ZVMetricCollectionView(sdk::Rect frame)
    : sdk::CollectionView(frame, [] {
          // Built in a lambda because the base class needs the finished layout before any member
          // of this class exists.
          auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
          layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
          layout->minimumLineSpacing = 0;
          layout->minimumInteritemSpacing = 0;
          return layout;
      }()),
      source_(std::make_shared<Source>(this)) {
    setBackgroundColor(sdk::Color::clear());
    isPagingEnabled = true;
    showsHorizontalScrollIndicator = false;
    registerCell<ZVIndicatorMetricCell>("ZVIndicatorMetricCell");
    registerCell<ZVIndicatorMetricInfoCell>("ZVIndicatorMetricInfoCell");
    registerCell<ZVIndicatorBonusTableViewCell>("ZVIndicatorBonusTableViewCell");
}

// Rebuilds one entry per indicator, in the same order, so a card's position is also the
// indicator's index. Depth names are matched by position too: with two levels and three
// indicators, the third card gets an empty name. It does not reload the view; setIndicators does
// that afterwards.
void ZVMetricCollectionView::makeCards(const UserRoleCode& userRoleCode) {
    const auto levels = userRoleCode.kpiLevels();
    listMetricCell.clear();
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        const auto& indicator = indicators[i];
        // Beyond the role's levels a card has no depth name.
        const std::string depthName = i < levels.size() ? std::string(kpiLevel::title(levels[i])) : std::string();
        MetricCellType entry;
        // Copies the indicator, so the closure stays valid when the list is replaced. The strip's
        // callback is read only at the press and can therefore be set after the cards are made.
        // The strip itself is held by plain pointer and must outlive the models.
        auto report = [this, indicator] {
            if (onButtonInIndicatorPressed) onButtonInIndicatorPressed(indicator);
        };
        // The order of the tests matters: an indicator with a cycle list becomes a bonus card even
        // without a goal, a case that card handles itself. Only then does a missing goal lead to
        // the info card.
        if (indicator.cycleList) {
            entry.kind = MetricCellType::Kind::bonus;
            // No press action is passed, as the bonus card has no result button.
            entry.bonus = std::make_shared<ZVIndicatorBonusCellViewModel>(indicator, nullptr, depthName);
        } else if (!indicator.goalValue) {
            entry.kind = MetricCellType::Kind::metricInfo;
            entry.metricInfo = std::make_shared<ZVIndicatorMetricInfoCellViewModel>(indicator, report, depthName);
        } else {
            // kind is not set here: this branch relies on the default of a new entry being the
            // metric kind.
            entry.metric = std::make_shared<ZVIndicatorMetricCellViewModel>(indicator, report, depthName);
        }
        listMetricCell.push_back(std::move(entry));
    }
}

// The list and its cards are in place before reloadData, because the source answers from both.
// completion runs right after that call, before setIndicators returns.
void ZVMetricCollectionView::setIndicators(std::vector<IndicatorQL> list, const UserRoleCode& userRoleCode,
                                           std::function<void()> completion) {
    indicators = std::move(list);
    makeCards(userRoleCode);
    reloadData();
    if (completion) completion();
}

// Finds the card whose middle is nearest to the middle of the visible part. Frames are in content
// coordinates, hence the added offset: with a width of 390 and an offset of 780 the middle is 975,
// which is the middle of the card from 780 to 1170, so item 2 is reported.
void ZVMetricCollectionView::reportCentredItem() {
    const double middle = bounds().width() / 2 + contentOffset().x;
    std::optional<int> best;
    double distance = std::numeric_limits<double>::infinity();
    // The cards sit side by side, one screen wide each.
    for (const auto& path : indexPathsForVisibleItems()) {
        auto attributes = layoutAttributesForItem(path);
        if (!attributes) continue;
        const double d = std::abs(attributes->frame.midX() - middle);
        // The strict comparison keeps the first of two equally distant cards.
        if (d < distance) {
            distance = d;
            best = path.item();
        }
    }
    // With no visible card, or none with layout attributes, there is nothing to report and the
    // callback is not called.
    if (best && visibleItemOnEndScrolling) visibleItemOnEndScrolling(*best);
}

}  // namespace Zadovov
