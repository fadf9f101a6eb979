// ZVEstimatedProfitTableViewCell.cpp — the estimated-profit card and the calculator card.
#include "features/indicators/ZVEstimatedProfitTableViewCell.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Builds and drives two cards of the indicators list: one shows the estimated profit, the other is
// a calculator with an input face and a result face. In both, load stores the view model and
// configure creates the views once, refreshes their texts, sets the model's handlers and then
// starts the requests. Answers come back through those handlers, which reach the cell by weak
// reference and read the texts from the model. Positions are computed by hand on a card 200 points
// high, so the frames depend on one another and on the order in which they are set. In the
// calculator, inputs, goal cells and titles sit in parallel lists whose index is the column.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }
const sdk::Color kGrey = sdk::Color::hex("#777777");

// The label is added to its parent at once, so the order of calls is also the drawing order. It
// has no frame yet; the caller sets one, often after measuring the text.
std::shared_ptr<sdk::Label> addLabel(const std::shared_ptr<sdk::View>& parent, double size, bool bold,
                                     sdk::Color color = kGrey) {
    auto label = std::make_shared<sdk::Label>();
    label->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    label->textColor = color;
    label->textAlignment = sdk::TextAlignment::center;
    label->numberOfLines = 0;
    parent->addSubview(label);
    return label;
}

// The layout follows the screen and not the cell, whose own width may not be settled while the
// views are being built.
double screenWidth() { return sdk::Screen::main().bounds().width(); }

}  // namespace

std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> makeEarningsLoader() {
    constexpr int thirdSize = 2, theme = 16;
    auto loader = std::make_shared<VizDS::ui::VizProgressIndicatorCircular>(thirdSize, true, theme);
    // Stopping the animation is thereby enough to take the loader off the card; no caller hides it
    // separately.
    loader->hidesWhenStopped = true;
    return loader;
}

// MARK: Estimated profit

void ZVEstimatedProfitTableViewCell::build() {
    // configure runs again each time a model is loaded; without this guard a second set of views
    // would be stacked on the first.
    if (estimatedProfitView) return;
    selectionStyle = SelectionStyle::none;
    contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    estimatedProfitView = std::make_shared<sdk::View>();
    estimatedProfitView->setBackgroundColor(sdk::Color::whiteColor());
    contentView()->addSubview(estimatedProfitView);
    titleLabel = addLabel(estimatedProfitView, 16, true, sdk::Color::hex("#333333"));
    valueLabel = addLabel(estimatedProfitView, 30, true);
    valueLabel->accessibilityIdentifier = "indicators.estimatedProfit.value";
    subTitleLabel = addLabel(estimatedProfitView, 12, false);
    loadingView = makeEarningsLoader();
    // Added last so that it is drawn over the labels.
    estimatedProfitView->addSubview(loadingView);
}

void ZVEstimatedProfitTableViewCell::load(const std::shared_ptr<ZVEstimatedProfitCellViewModel>& model) {
    // The cell holds the model weakly, so something else has to keep it alive; each use locks it
    // and handles its absence.
    viewModel = model;
    configure();
}

void ZVEstimatedProfitTableViewCell::configure() {
    build();
    auto model = viewModel.lock();
    // The card stands 10 in from each side and its texts another 20: a 390-point screen gives a
    // card of 370 and texts 330 wide.
    const double width = screenWidth() - 20;
    estimatedProfitView->setFrame(sdk::Rect(10, 5, width, 200));
    addShadow(*estimatedProfitView, 5);
    valueLabel->textColor = VizDS::VizColors::primary();
    titleLabel->setText(text("indicators.minimum_earnings_title"));
    titleLabel->setFrame(sdk::Rect(20, 24, width - 40, 22));
    // Must follow the title's frame, from whose bottom the message and the value are placed.
    setupSubtitle(model, width);
    // Without a model the card keeps its title and frame, but nothing is requested.
    if (!model) return;
    valueLabel->setText(model->value.value_or(""));
    // The model stores these handlers, so a strong reference to the cell would let the model keep
    // it alive.
    std::weak_ptr<ZVEstimatedProfitTableViewCell> weak = std::static_pointer_cast<ZVEstimatedProfitTableViewCell>(shared_from_this());
    model->onDataGoalsDidLoad = [weak] {
        // Views are touched on the main queue, whichever queue the answer arrived on. The weak
        // reference is locked there, since the cell may go away while the block waits.
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->showLoadedValue(); });
    };
    model->onError = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->showFailedValue(); });
    };
    // The handlers are already in place here, so an immediate answer is not lost. When the
    // calculation is not in force, the text given to the model stays on show and no request is
    // made.
    if (model->isRemuneratioCalculation.value_or(false)) {
        model->fetchCalculatedEarnings();
        // Hiding can follow the request because the handlers only queue their work: with configure
        // on the main queue, the labels are shown again after these lines and not before them.
        subTitleLabel->setHidden(true);
        valueLabel->setHidden(true);
        titleLabel->setHidden(true);
        loadingView->startAnimating();
    }
}

void ZVEstimatedProfitTableViewCell::setupSubtitle(const std::shared_ptr<ZVEstimatedProfitCellViewModel>& model,
                                                   double width) {
    // The message wraps within the card less 40 points, its top 10 below the title's bottom;
    // the value stands under it.
    subTitleLabel->setText(model ? ZVConfig::shared().hasMessageRemuneration().message : std::string());
    subTitleLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    const double messageTop = titleLabel->frame().maxY() + 10;
    // An empty message must take no height, whatever the label would measure. Rounding up keeps a
    // fraction of a point from cutting the last line.
    const double messageHeight =
        subTitleLabel->text().empty() ? 0 : std::ceil(subTitleLabel->sizeThatFits(sdk::Size{width - 40, 200}).height);
    // With the title ending at 46 the message starts at 56 and may be at most 94 high, which
    // leaves the last 50 points of the card for the value.
    subTitleLabel->setFrame(sdk::Rect(20, messageTop, width - 40, std::min(messageHeight, 200 - messageTop - 50)));
    // The value is centred on the card unless the message pushes it down. With no message it
    // starts at 80; a message 30 high ends at 86 and moves it to 98.
    const double valueTop = std::max(subTitleLabel->frame().maxY() + 12, 200.0 / 2 - 20);
    // The cap holds for the longest message: 56 + 94 + 12 would be 162, but the value stays at 150
    // and ends 10 above the card's bottom.
    valueLabel->setFrame(sdk::Rect(20, std::min(valueTop, 150.0), width - 40, 40));
    // The indicator, 60 by 60, centred on the 200-point card.
    loadingView->setFrame(sdk::Rect(width / 2 - 30, 70, 60, 60));
}

void ZVEstimatedProfitTableViewCell::showLoadedValue() {
    auto model = viewModel.lock();
    valueLabel->setText(model && model->value ? *model->value : std::string());
    // The request stores a text, if only the marker, before it reports, so this return is for a
    // model that has gone; the labels and loader are then left as they are.
    if (!model || !model->value) return;
    subTitleLabel->setHidden(false);
    valueLabel->setHidden(false);
    titleLabel->setHidden(false);
    loadingView->stopAnimating();
}

// Unlike the loaded case, this uncovers the labels even without a model and falls back to the
// marker.
void ZVEstimatedProfitTableViewCell::showFailedValue() {
    auto model = viewModel.lock();
    valueLabel->setText(model && model->value ? *model->value : std::string(kZVEarningsErrorMarker));
    subTitleLabel->setHidden(false);
    valueLabel->setHidden(false);
    titleLabel->setHidden(false);
    loadingView->stopAnimating();
}

// MARK: Calculator

bool ZVCalculateEstimatedProfitTableViewCell::isAcceptedInput(const std::string& replacement) {
    // Digits and the point only; a deletion's empty text is taken.
    return replacement.find_first_not_of("0123456789.") == std::string::npos;
}

// Only the inserted text is tested, not the text that results. A pasted "12,5" is refused whole
// for its comma, while a second point typed after "1.2" is accepted here and refused by
// plainNumber when the button is pressed.
bool ZVCalculateEstimatedProfitTableViewCell::shouldChangeCharactersIn(sdk::TextField&, sdk::Range, const std::string& replacement) {
    return isAcceptedInput(replacement);
}

void ZVCalculateEstimatedProfitTableViewCell::load(const std::shared_ptr<ZVCalculateEstimatedProfitCellViewModel>& model) {
    viewModel = model;
    configure();
}

void ZVCalculateEstimatedProfitTableViewCell::build(const ZVCalculateEstimatedProfitCellViewModel& model) {
    // The columns are laid out once, from the first model, so a cell has to be given models of the
    // same kind with the same indicators.
    if (containerOfViews) return;
    selectionStyle = SelectionStyle::none;
    contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    const double width = screenWidth() - 20;
    // Both faces fill this view and it is the one that turns. It also carries the shadow, which
    // therefore stays whichever face is hidden.
    containerOfViews = std::make_shared<sdk::View>();
    containerOfViews->setBackgroundColor(sdk::Color::whiteColor());
    containerOfViews->setFrame(sdk::Rect(10, 5, width, 200));
    addShadow(*containerOfViews, 5);
    contentView()->addSubview(containerOfViews);
    calculatorContentView = std::make_shared<sdk::View>();
    calculatorContentView->setFrame(sdk::Rect(0, 0, width, 200));
    calculatorContentView->setBackgroundColor(sdk::Color::whiteColor());
    Zadovov::setCornerRadius(*calculatorContentView, 5);
    containerOfViews->addSubview(calculatorContentView);
    resultContentView = std::make_shared<sdk::View>();
    resultContentView->setFrame(sdk::Rect(0, 0, width, 200));
    resultContentView->setBackgroundColor(sdk::Color::whiteColor());
    Zadovov::setCornerRadius(*resultContentView, 5);
    containerOfViews->addSubview(resultContentView);
    // The columns: the three classic ones, or one per remuneration indicator.
    const bool remuneration = model.isRemuneratioCalculation.value_or(false);
    if (remuneration) {
        buildRemunerationColumns(model, width);
    } else {
        buildClassicColumns(width);
    }
    // The buttons belong to the cell and keep their actions, so a strong reference in an action
    // would be a cycle and the cell would never be freed.
    std::weak_ptr<ZVCalculateEstimatedProfitTableViewCell> weak =
        std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
    calculatorButton = ZVLoaderButton::make();
    calculatorButton->typeButton = TypeButton::transparent;
    // The button is made in code, so this set-up step is called by hand. Title, colours, border
    // and shadow are set after it so that they replace whatever it puts there.
    calculatorButton->awakeFromNib();
    calculatorButton->accessibilityIdentifier = "indicators.calculator.calculate";
    calculatorButton->setTitle(text("indicators.calculator_button"));
    calculatorButton->titleLabel()->font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    const sdk::Color buttonColor = remuneration ? VizDS::VizColors::primary() : kGrey.withAlphaComponent(0.5);
    calculatorButton->setBackgroundColor(sdk::Color::clear());
    calculatorButton->setTitleColor(buttonColor);
    calculatorButton->layer()->borderWidth = 1;
    calculatorButton->layer()->cornerRadius = 5;
    calculatorButton->layer()->borderColor = buttonColor;
    calculatorButton->loader->color = sdk::Color::gray();
    // A clear button: the loader button's drop shadow would only grey the card behind it.
    calculatorButton->layer()->shadowOpacity = 0;
    if (remuneration) {
        // The button stands 24 above the bottom: its top is at 144, and at 55 from the left on a
        // card 370 wide. buildRemunerationColumns takes its height from the same figures, so they
        // change together.
        calculatorButton->setFrame(sdk::Rect((width - 260) / 2, 200 - 24 - 32, 260, 32));
        calculatorButton->contentEdgeInsets = {0, 8, 0, 8};
    } else {
        // Here the top is at 147, which buildClassicColumns repeats as its buttonTop.
        calculatorButton->setFrame(sdk::Rect((width - 300) / 2, 200 - 16 - 37, 300, 37));
        calculatorButton->contentEdgeInsets = {0, 20, 0, 20};
    }
    calculatorButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->calculate(); },
                                sdk::ControlEvent::touchUpInside);
    calculatorContentView->addSubview(calculatorButton);
    // "VOLVER" 17 above the face's bottom; the title 27 above it; the value 46 below the top.
    resultButton = sdk::Button::make();
    resultButton->accessibilityIdentifier = "indicators.calculator.back";
    resultButton->setTitle("VOLVER");
    resultButton->titleLabel()->font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    resultButton->setTitleColor(kGrey.withAlphaComponent(0.5));
    resultButton->setBackgroundColor(sdk::Color::clear());
    resultButton->layer()->borderWidth = 1;
    resultButton->layer()->cornerRadius = 5;
    resultButton->layer()->borderColor = kGrey.withAlphaComponent(0.5);
    resultButton->contentEdgeInsets = {0, 20, 0, 20};
    // Set before the title's frame below, which is measured up from the button's top at 146.
    resultButton->setFrame(sdk::Rect((width - 300) / 2, 200 - 17 - 37, 300, 37));
    resultTitleLabel = addLabel(resultContentView, 14, false, kGrey.withAlphaComponent(0.5));
    resultTitleLabel->font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    resultTitleLabel->setText(text("indicators.estimated_earnings_title"));
    const double titleHeight = std::ceil(resultTitleLabel->intrinsicContentSize().height);
    // The title's bottom stays 27 above the button however tall the text is: a title 17 high
    // starts at 102.
    resultTitleLabel->setFrame(sdk::Rect(20, resultButton->frame().minY() - 27 - titleHeight, width - 40, titleHeight));
    resultValueLabel = addLabel(resultContentView, 30, false, sdk::Color::hex("#333333"));
    resultValueLabel->font = sdk::Font::systemFont(30, sdk::Font::Weight::light);
    resultValueLabel->accessibilityIdentifier = "indicators.calculator.result";
    resultValueLabel->setFrame(sdk::Rect(20, 46, width - 40, 40));
    resultButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->flipCard(); },
                            sdk::ControlEvent::touchUpInside);
    resultContentView->addSubview(resultButton);
    // Over the whole card until the first data report.
    loadingView = makeEarningsLoader();
    // Uses bounds and not frame, since the loader lies inside the container; the frame's origin of
    // 10, 5 would shift it. Added last, it covers both faces.
    loadingView->setFrame(containerOfViews->bounds());
    containerOfViews->addSubview(loadingView);
}

// The classic table, 24 below the face's top and 24 above the button, centred: the row titles
// at its leading edge, then the three inputs (60, 86 and 42 wide, 10 apart, the last ending
// with the table), each with its goal cell on the goals row and its column title above.
void ZVCalculateEstimatedProfitTableViewCell::buildClassicColumns(double width) {
    // The table runs from 24 to 123, so its height is 99, with the button's top at 147.
    constexpr double top = 24, buttonTop = 200 - 16 - 37, height = buttonTop - 24 - top;
    constexpr double fieldHeight = 30, goalHeight = 16, firstGap = 20, gap = 10;
    constexpr std::array<double, 3> fieldWidths{60, 86, 42};
    calculatorView = std::make_shared<sdk::View>();
    calculatorContentView->addSubview(calculatorView);
    leftFirstTitleLabel = addLabel(calculatorView, 10, true);
    leftFirstTitleLabel->setText(text("indicators.first_left_label"));
    leftSecondTitleLabel = addLabel(calculatorView, 10, true);
    leftSecondTitleLabel->setText(text("indicators.second_left_label"));
    const auto firstSize = leftFirstTitleLabel->intrinsicContentSize();
    const auto secondSize = leftSecondTitleLabel->intrinsicContentSize();
    const double secondWidth = std::ceil(secondSize.width), secondHeight = std::ceil(secondSize.height);
    const double firstWidth = std::ceil(firstSize.width), firstHeight = std::ceil(firstSize.height);
    // The table is as wide as its longest fixed row: with a row title 50 wide it is 50 + 20 + 60 +
    // 10 + 86 + 10 + 42 = 278, which starts at 46 on a card of 370.
    double tableWidth = secondWidth + firstGap + fieldWidths[0] + gap + fieldWidths[1] + gap + fieldWidths[2];
    calculatorView->setFrame(sdk::Rect(std::max(0.0, (width - tableWidth) / 2), top, tableWidth, height));
    const double fieldY = height - fieldHeight;
    const double fieldCentre = fieldY + fieldHeight / 2;
    // The rows are built from the bottom up: the inputs start at 69 with their centre at 84, and
    // this title is centred on them. The goals row is then measured from this title's top.
    leftSecondTitleLabel->setFrame(sdk::Rect(0, fieldCentre - secondHeight / 2, secondWidth, secondHeight));
    const double goalsTitleY = leftSecondTitleLabel->frame().minY() - 25 - firstHeight;
    // Both row titles end at the same right edge, so a goals title wider than the inputs title
    // begins left of the table.
    leftFirstTitleLabel->setFrame(sdk::Rect(secondWidth - firstWidth, goalsTitleY, firstWidth, firstHeight));
    const double goalCentre = goalsTitleY + firstHeight / 2;
    const std::vector<std::string> titles = {text("indicators.first_top_label"), text("indicators.second_top_label"),
                                             text("indicators.third_top_label")};
    double x = secondWidth + firstGap;
    // Set by the first column and reused by the others, so the loop has to begin at column 0. With
    // all titles 12 high the goals centre is 47, the goal cell starts at 39 and the column titles
    // are centred at 23.
    double titleCentre = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const double fieldWidth = fieldWidths[i];
        auto field = std::make_shared<sdk::TextField>();
        field->accessibilityIdentifier = "indicators.calculator.input." + std::to_string(i);
        field->borderStyle = sdk::TextField::BorderStyle::roundedRect;
        field->keyboardType = sdk::KeyboardType::decimalPad;
        field->textAlignment = sdk::TextAlignment::center;
        field->font = sdk::Font::systemFont(14, sdk::Font::Weight::light);
        field->textColor = kGrey;
        field->setFrame(sdk::Rect(x, fieldY, fieldWidth, fieldHeight));
        // The delegate is what sends each edit through shouldChangeCharactersIn.
        field->delegate = std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
        calculatorView->addSubview(field);
        // Each pass adds one entry to each of the three lists, which keeps their indexes equal to
        // the column number that calculate and fillGoalValues rely on.
        textFieldList.push_back(field);
        // The third goal cell (the balance) is set larger than the other two.
        auto goal = addLabel(calculatorView, i == 2 ? 14 : 12, false);
        goal->font = sdk::Font::systemFont(i == 2 ? 14 : 12, sdk::Font::Weight::light);
        goal->accessibilityIdentifier = "indicators.calculator.goal." + std::to_string(i);
        goal->numberOfLines = 1;
        // An amount can be wider than its input, so the cell is at least 80 wide and centred on
        // the column: over the 42-point input it reaches 19 out on each side.
        const double goalWidth = std::max(fieldWidth, 80.0);
        goal->setFrame(sdk::Rect(x + (fieldWidth - goalWidth) / 2, goalCentre - goalHeight / 2, goalWidth, goalHeight));
        valueLabelList.push_back(goal);
        auto title = addLabel(calculatorView, 10, true);
        title->numberOfLines = 1;
        title->setText(titles[i]);
        const auto size = title->intrinsicContentSize();
        const double titleWidth = std::ceil(size.width), titleHeight = std::ceil(size.height);
        // The first title ends 10 above its goal cell, within the table; the others stand level with it.
        if (i == 0) titleCentre = std::max(titleHeight / 2, goal->frame().minY() - 10 - titleHeight / 2);
        title->setFrame(sdk::Rect(x + (fieldWidth - titleWidth) / 2, titleCentre - titleHeight / 2, titleWidth, titleHeight));
        titleLabelList.push_back(title);
        x += fieldWidth + gap;
    }
    // The named members are second references to the same views as the lists, and need the three
    // entries made above.
    firstTextField = textFieldList[0];
    secondTextField = textFieldList[1];
    thirdTextField = textFieldList[2];
    firstValueLabel = valueLabelList[0];
    secondValueLabel = valueLabelList[1];
    thirdValueLabel = valueLabelList[2];
    topFirstTitleLabel = titleLabelList[0];
    topSecondTitleLabel = titleLabelList[1];
    topThirdTitleLabel = titleLabelList[2];
}

void ZVCalculateEstimatedProfitTableViewCell::buildRemunerationColumns(const ZVCalculateEstimatedProfitCellViewModel& model,
                                                                       double width) {
    // Between the face's top and the button, 20 in from each side.
    constexpr double top = 24, height = 200 - 24 - 32 - 24 - top;
    // The height used here comes to 96: the card's 200 less 24 above, 24 between columns and
    // button, the button's 32 and 24 below it.
    constexpr double columnWidth = 60, columnGap = 10, fieldHeight = 30, goalHeight = 16;
    // The scroll view is 330 wide on a card of 370; the clamp keeps a very narrow screen from
    // giving a negative width.
    calculatorScrollView = std::make_shared<sdk::ScrollView>(sdk::Rect(20, top, std::max(0.0, width - 40), height));
    calculatorScrollView->accessibilityIdentifier = "indicators.calculator.columns";
    calculatorScrollView->bounces = false;
    calculatorScrollView->contentInsetAdjustmentBehavior = sdk::ScrollView::ContentInsetAdjustmentBehavior::never;
    calculatorContentView->addSubview(calculatorScrollView);
    const double fieldY = height - fieldHeight;
    // With the inputs starting at 66, the goals row starts at 25, and those 25 points are also the
    // height left for the column titles.
    const double goalY = fieldY - 25 - goalHeight;
    leftSecondTitleLabel = addLabel(calculatorScrollView, 10, true);
    leftSecondTitleLabel->setText(text("indicators.second_left_label"));
    leftFirstTitleLabel = addLabel(calculatorScrollView, 10, true);
    leftFirstTitleLabel->setText(text("indicators.first_left_label"));
    // The inputs row's title at the leading edge and the goals row's ending with it, each as
    // wide as its text: the columns start 20 after the inputs row's title.
    const double secondWidth = std::ceil(leftSecondTitleLabel->intrinsicContentSize().width);
    const double firstWidth = std::ceil(leftFirstTitleLabel->intrinsicContentSize().width);
    leftSecondTitleLabel->setFrame(sdk::Rect(0, fieldY, secondWidth, fieldHeight));
    // Clamped at 0, so a goals title wider than the inputs title starts at the leading edge
    // instead of outside the scroll view.
    leftFirstTitleLabel->setFrame(sdk::Rect(std::max(0.0, secondWidth - firstWidth), goalY, firstWidth, goalHeight));
    const auto& indicators = model.remunerationIndicators;
    // With a row title 50 wide the columns start at 70, 140, 210 and so on, in steps of 70.
    double x = secondWidth + 20;
    for (std::size_t i = 0; i < indicators.size(); ++i, x += columnWidth + columnGap) {
        auto title = addLabel(calculatorScrollView, 10, true);
        title->setText(uppercased(indicators[i].name));
        title->numberOfLines = 0;
        title->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
        // A name with a word wider than the column ("FACTURACIÓN" in bold 10) is set smaller
        // until every word stands whole on its line, never broken inside a word.
        title->adjustsFontSizeToFitWidth = true;
        // From 10 points the name can shrink to 6 at the least.
        title->minimumScaleFactor = 0.6;
        // The title is 5 wider than its column and centred on it, so it begins 2.5 to the left;
        // neighbouring titles still stand 5 apart.
        title->setFrame(sdk::Rect(x + (columnWidth - 65) / 2, 0, 65, goalY));
        titleLabelList.push_back(title);
        auto goal = addLabel(calculatorScrollView, 12, false);
        goal->font = sdk::Font::systemFont(12, sdk::Font::Weight::light);
        goal->accessibilityIdentifier = "indicators.calculator.goal." + std::to_string(i);
        goal->setFrame(sdk::Rect(x, goalY, columnWidth, goalHeight));
        valueLabelList.push_back(goal);
        auto field = std::make_shared<sdk::TextField>();
        field->accessibilityIdentifier = "indicators.calculator.input." + std::to_string(i);
        field->borderStyle = sdk::TextField::BorderStyle::roundedRect;
        field->keyboardType = sdk::KeyboardType::decimalPad;
        field->textAlignment = sdk::TextAlignment::center;
        field->font = sdk::Font::systemFont(14, sdk::Font::Weight::light);
        field->textColor = kGrey;
        field->setFrame(sdk::Rect(x, fieldY, columnWidth, fieldHeight));
        calculatorScrollView->addSubview(field);
        textFieldList.push_back(field);
    }
    // More columns than fit scroll sideways, without an indicator; a few stand still.
    const bool scrolls = indicators.size() > scrollingColumns;
    calculatorScrollView->isScrollEnabled = scrolls;
    calculatorScrollView->showsHorizontalScrollIndicator = !scrolls;
    if (scrolls) {
        calculatorScrollView->setContentSize(sdk::Size{scrollContentWidth, height});
        calculatorScrollView->contentInset.right = scrollRightInset;
    } else {
        // Content as large as the view leaves nothing to scroll.
        calculatorScrollView->setContentSize(calculatorScrollView->bounds().size);
    }
}

void ZVCalculateEstimatedProfitTableViewCell::configure() {
    auto model = viewModel.lock();
    // Without a model nothing is built, because the kind of columns is not known yet.
    if (!model) return;
    build(*model);
    // The classic inputs take the texts the view model fills in; the remuneration inputs keep
    // what she typed while the cell lives.
    if (!model->isRemuneratioCalculation.value_or(false)) {
        const std::array<std::optional<std::string>, 3> filled{model->activasValueFilled, model->facturacionValueFilled,
                                                               model->saldoValueFilled};
        for (std::size_t i = 0; i < textFieldList.size() && i < filled.size(); ++i)
            textFieldList[i]->setText(filled[i].value_or(""));
    }
    resultValueLabel->setText(model->estimatedProfitValue.value_or(""));
    // The face follows the model and not the cell, so a card loaded again while showing its result
    // comes back on the result, without a turn.
    showFace();
    std::weak_ptr<ZVCalculateEstimatedProfitTableViewCell> weak =
        std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
    // Shared by the two handlers that end loading; each keeps its own copy, which holds the cell
    // weakly.
    auto stopButton = [weak] {
        if (auto self = weak.lock()) self->calculatorButton->stopLoading();
    };
    model->loadingEstimatedProfit = [weak] {
        auto self = weak.lock();
        auto model = self ? self->viewModel.lock() : nullptr;
        // The model reports loading for configure's own request as well. The flag is set only by
        // calculate, so the button shows its loader for a press and not for the card's first load.
        if (!model || !model->isLoadingButton) return;
        self->calculatorButton->startLoading();
    };
    model->stopEstimatedProfit = [weak, stopButton] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared on failure too; otherwise the next load of the card would look like a press and
        // start the button's loader.
        if (auto model = self->viewModel.lock()) model->isLoadingButton = false;
        stopButton();
    };
    model->loadedEstimatedProfit = [weak, stopButton] {
        auto self = weak.lock();
        if (!self) return;
        auto model = self->viewModel.lock();
        if (model) model->isLoadingButton = false;
        stopButton();
        // Turns the card by toggling the model's flag, so this handler has to run once for each
        // press; a second run would turn the card back.
        self->flipCard();
        self->resultValueLabel->setText(model ? model->estimatedProfitValue.value_or("") : std::string());
    };
    // Setting the handlers on every configure makes the cell that was configured last the one that
    // receives the answers.
    model->onDataGoalsDidLoad = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            // The first report of either request uncovers the card, and later ones merely fill in
            // the cells again.
            self->loadingView->stopAnimating();
            self->fillGoalValues();
        });
    };
    loadingView->startAnimating();
    // The empty list marks this as a load and not a press, so its answer fills the goal cells
    // without turning the card.
    model->fetchCalculatedEarnings({});
    model->fetchUserGoals();
    // The first two classic goal cells wait for the goals' answer.
    if (!model->isRemuneratioCalculation.value_or(false))
        for (std::size_t i = 0; i < 2 && i < valueLabelList.size(); ++i) valueLabelList[i]->setText("");
}

void ZVCalculateEstimatedProfitTableViewCell::fillGoalValues() {
    auto model = viewModel.lock();
    if (!model) {
        // With the model gone the cells are emptied, so no goals of an earlier model stay on show.
        for (auto& label : valueLabelList) label->setText("");
        return;
    }
    if (model->isRemuneratioCalculation.value_or(false)) {
        for (std::size_t i = 0; i < valueLabelList.size(); ++i) {
            // A cell without an indicator at its index looks up code 0 instead of reading past the
            // list.
            const auto code = i < model->remunerationIndicators.size() ? model->remunerationIndicators[i].code : 0;
            // find is used because operator[] would add an empty entry for each code not answered
            // yet.
            auto it = model->challengesGoal.find(code);
            // An empty cell means that no answer has named this code, while "--" means that the
            // answer failed or had no value.
            valueLabelList[i]->setText(it == model->challengesGoal.end() ? std::string() : it->second);
        }
        return;
    }
    // The lines below index three cells directly.
    if (valueLabelList.size() < 3) return;
    // The first goal is a plain count and the second an amount: 5 and 1500 show as "5" and,
    // outside Peru in a locale with a comma for thousands, "$1,500.00". A goal not yet received
    // leaves its cell empty.
    valueLabelList[0]->setText(model->valueGoals.size() >= 1 ? std::to_string(model->valueGoals[0]) : std::string());
    valueLabelList[1]->setText(model->valueGoals.size() >= 2 ? goalCurrencyText(static_cast<double>(model->valueGoals[1])) : std::string());
    valueLabelList[2]->setText(model->saldoValue);
}

void ZVCalculateEstimatedProfitTableViewCell::calculate() {
    auto model = viewModel.lock();
    if (!model) return;
    // Closes the keyboard before the inputs are read.
    endEditing(true);
    if (model->isRemuneratioCalculation.value_or(false)) {
        std::vector<Challenge> challenges;
        for (std::size_t i = 0; i < model->remunerationIndicators.size(); ++i) {
            Challenge challenge(model->remunerationIndicators[i].code, std::nullopt);
            // An empty or unreadable input is still sent, with its code and no value, so one blank
            // column does not stop the calculation as it does for the classic inputs.
            if (i < textFieldList.size()) challenge.value = plainNumber(textFieldList[i]->text());
            challenges.push_back(challenge);
        }
        // Set before the request, because the loading handler runs inside that call and does
        // nothing while the flag is false.
        model->isLoadingButton = true;
        model->fetchCalculatedEarnings(challenges);
        return;
    }
    model->isLoadingButton = true;
    // Inputs that cannot be sent leave the button as it was.
    if (!model->calculateEarnings(textFieldList.size() > 0 ? textFieldList[0]->text() : "",
                                  textFieldList.size() > 1 ? textFieldList[1]->text() : "",
                                  textFieldList.size() > 2 ? textFieldList[2]->text() : ""))
        model->isLoadingButton = false;
}

void ZVCalculateEstimatedProfitTableViewCell::flipCard() {
    auto model = viewModel.lock();
    // Leaving the calculator turns the card from the right, coming back from the left.
    const bool leavingCalculator = model && model->isInCalculatorView;
    if (model) model->isInCalculatorView = !model->isInCalculatorView;
    std::weak_ptr<ZVCalculateEstimatedProfitTableViewCell> weak =
        std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
    // The flag is already toggled when the block runs, so showFace swaps to the new face within
    // the animation.
    sdk::View::transition(containerOfViews, flipDuration,
                          leavingCalculator ? sdk::transitionFlipFromRight : sdk::transitionFlipFromLeft, [weak] {
                              if (auto self = weak.lock()) self->showFace();
                          });
}

void ZVCalculateEstimatedProfitTableViewCell::showFace() {
    auto model = viewModel.lock();
    const bool calculator = model && model->isInCalculatorView;
    // The two faces get opposite values, so exactly one is visible. Without a model it is the
    // result face.
    calculatorContentView->setHidden(!calculator);
    resultContentView->setHidden(calculator);
}

}  // namespace Zadovov
