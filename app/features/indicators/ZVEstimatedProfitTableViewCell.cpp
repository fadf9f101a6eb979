// ZVEstimatedProfitTableViewCell.cpp — the estimated-profit card and the calculator card.
#include "features/indicators/ZVEstimatedProfitTableViewCell.h"

#include <algorithm>
#include <cmath>

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

std::string text(std::string_view key) { return localizedForStoredCountry(key); }
const sdk::Color kGrey = sdk::Color::hex("#777777");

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

double screenWidth() { return sdk::Screen::main().bounds().width(); }

}  // namespace

std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> makeEarningsLoader() {
    constexpr int thirdSize = 2, theme = 16;
    auto loader = std::make_shared<VizDS::ui::VizProgressIndicatorCircular>(thirdSize, true, theme);
    loader->hidesWhenStopped = true;
    return loader;
}

// MARK: Estimated profit

void ZVEstimatedProfitTableViewCell::build() {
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
    estimatedProfitView->addSubview(loadingView);
}

void ZVEstimatedProfitTableViewCell::load(const std::shared_ptr<ZVEstimatedProfitCellViewModel>& model) {
    viewModel = model;
    configure();
}

void ZVEstimatedProfitTableViewCell::configure() {
    build();
    auto model = viewModel.lock();
    const double width = screenWidth() - 20;
    estimatedProfitView->setFrame(sdk::Rect(10, 5, width, 200));
    addShadow(*estimatedProfitView, 5);
    valueLabel->textColor = VizDS::VizColors::primary();
    titleLabel->setText(text("indicators.minimum_earnings_title"));
    titleLabel->setFrame(sdk::Rect(20, 24, width - 40, 22));
    valueLabel->setFrame(sdk::Rect(20, 64, width - 40, 40));
    subTitleLabel->setFrame(sdk::Rect(20, 120, width - 40, 60));
    subTitleLabel->setText(model ? ZVConfig::shared().hasMessageRemuneration().message : std::string());
    loadingView->setFrame(sdk::Rect(width / 2 - 30, 70, 60, 60));
    if (!model) return;
    valueLabel->setText(model->value.value_or(""));
    std::weak_ptr<ZVEstimatedProfitTableViewCell> weak = std::static_pointer_cast<ZVEstimatedProfitTableViewCell>(shared_from_this());
    model->onDataGoalsDidLoad = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->showLoadedValue(); });
    };
    model->onError = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->showFailedValue(); });
    };
    if (model->isRemuneratioCalculation.value_or(false)) {
        model->fetchCalculatedEarnings();
        subTitleLabel->setHidden(true);
        valueLabel->setHidden(true);
        titleLabel->setHidden(true);
        loadingView->startAnimating();
    }
}

void ZVEstimatedProfitTableViewCell::showLoadedValue() {
    auto model = viewModel.lock();
    valueLabel->setText(model && model->value ? *model->value : std::string());
    if (!model || !model->value) return;
    subTitleLabel->setHidden(false);
    valueLabel->setHidden(false);
    titleLabel->setHidden(false);
    loadingView->stopAnimating();
}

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

bool ZVCalculateEstimatedProfitTableViewCell::shouldChangeCharactersIn(sdk::TextField&, sdk::Range, const std::string& replacement) {
    return isAcceptedInput(replacement);
}

void ZVCalculateEstimatedProfitTableViewCell::load(const std::shared_ptr<ZVCalculateEstimatedProfitCellViewModel>& model) {
    viewModel = model;
    configure();
}

void ZVCalculateEstimatedProfitTableViewCell::build(const ZVCalculateEstimatedProfitCellViewModel& model) {
    if (containerOfViews) return;
    selectionStyle = SelectionStyle::none;
    contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    const double width = screenWidth() - 20;
    containerOfViews = std::make_shared<sdk::View>();
    containerOfViews->setBackgroundColor(sdk::Color::whiteColor());
    containerOfViews->setFrame(sdk::Rect(10, 5, width, 200));
    addShadow(*containerOfViews, 5);
    contentView()->addSubview(containerOfViews);
    calculatorContentView = std::make_shared<sdk::View>();
    calculatorContentView->setFrame(sdk::Rect(0, 0, width, 200));
    containerOfViews->addSubview(calculatorContentView);
    resultContentView = std::make_shared<sdk::View>();
    resultContentView->setFrame(sdk::Rect(0, 0, width, 200));
    containerOfViews->addSubview(resultContentView);
    // The columns: the three classic ones, or one per remuneration indicator.
    const bool remuneration = model.isRemuneratioCalculation.value_or(false);
    if (remuneration) {
        buildRemunerationColumns(model, width);
    } else {
        const std::vector<std::string> titles = {text("indicators.first_top_label"), text("indicators.second_top_label"),
                                                 text("indicators.third_top_label")};
        const double left = 84, columnWidth = std::max(60.0, (width - left - 16) / static_cast<double>(titles.size()));
        leftFirstTitleLabel = addLabel(calculatorContentView, 10, true);
        leftFirstTitleLabel->setText(text("indicators.first_left_label"));
        leftFirstTitleLabel->setFrame(sdk::Rect(8, 62, left - 12, 24));
        leftSecondTitleLabel = addLabel(calculatorContentView, 10, true);
        leftSecondTitleLabel->setText(text("indicators.second_left_label"));
        leftSecondTitleLabel->setFrame(sdk::Rect(8, 100, left - 12, 24));
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const double x = left + columnWidth * static_cast<double>(i);
            auto title = addLabel(calculatorContentView, 10, true);
            title->setText(titles[i]);
            title->setFrame(sdk::Rect(x, 20, columnWidth - 8, 36));
            titleLabelList.push_back(title);
            auto goal = addLabel(calculatorContentView, 12, false);
            goal->accessibilityIdentifier = "indicators.calculator.goal." + std::to_string(i);
            goal->setFrame(sdk::Rect(x, 64, columnWidth - 8, 20));
            valueLabelList.push_back(goal);
            auto field = std::make_shared<sdk::TextField>();
            field->accessibilityIdentifier = "indicators.calculator.input." + std::to_string(i);
            field->borderStyle = sdk::TextField::BorderStyle::roundedRect;
            field->keyboardType = sdk::KeyboardType::decimalPad;
            field->textAlignment = sdk::TextAlignment::center;
            field->setFrame(sdk::Rect(x, 96, columnWidth - 8, 30));
            field->delegate = std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
            calculatorContentView->addSubview(field);
            textFieldList.push_back(field);
        }
    }
    std::weak_ptr<ZVCalculateEstimatedProfitTableViewCell> weak =
        std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
    calculatorButton = sdk::Button::make();
    calculatorButton->accessibilityIdentifier = "indicators.calculator.calculate";
    calculatorButton->setTitle(text("indicators.calculator_button"));
    calculatorButton->setTitleColor(remuneration ? VizDS::VizColors::primary() : kGrey);
    calculatorButton->layer()->borderWidth = 1;
    calculatorButton->layer()->cornerRadius = 5;
    calculatorButton->layer()->borderColor = remuneration ? VizDS::VizColors::primary() : kGrey.withAlphaComponent(0.5);
    if (remuneration) {
        calculatorButton->setFrame(sdk::Rect((width - 260) / 2, 200 - 24 - 32, 260, 32));
    } else {
        calculatorButton->setFrame(sdk::Rect((width - 300) / 2, 200 - 16 - 37, 300, 37));
    }
    calculatorButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->calculate(); },
                                sdk::ControlEvent::touchUpInside);
    calculatorContentView->addSubview(calculatorButton);
    resultTitleLabel = addLabel(resultContentView, 14, false, kGrey.withAlphaComponent(0.5));
    resultTitleLabel->setText(text("indicators.estimated_earnings_title"));
    resultTitleLabel->setFrame(sdk::Rect(20, 100, width - 40, 20));
    resultValueLabel = addLabel(resultContentView, 30, false, sdk::Color::hex("#333333"));
    resultValueLabel->accessibilityIdentifier = "indicators.calculator.result";
    resultValueLabel->setFrame(sdk::Rect(20, 46, width - 40, 40));
    resultButton = sdk::Button::make();
    resultButton->accessibilityIdentifier = "indicators.calculator.back";
    resultButton->setTitle(localized("indicators.calculator.back"));
    resultButton->setTitleColor(kGrey.withAlphaComponent(0.5));
    resultButton->layer()->borderWidth = 1;
    resultButton->layer()->cornerRadius = 5;
    resultButton->layer()->borderColor = kGrey.withAlphaComponent(0.5);
    resultButton->setFrame(sdk::Rect((width - 300) / 2, 200 - 17 - 37, 300, 37));
    resultButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->flipCard(); },
                            sdk::ControlEvent::touchUpInside);
    resultContentView->addSubview(resultButton);
    // Over the whole card until the first data report.
    loadingView = makeEarningsLoader();
    loadingView->setFrame(containerOfViews->bounds());
    containerOfViews->addSubview(loadingView);
}

void ZVCalculateEstimatedProfitTableViewCell::buildRemunerationColumns(const ZVCalculateEstimatedProfitCellViewModel& model,
                                                                       double width) {
    // Between the face's top and the button, 20 in from each side.
    constexpr double top = 24, height = 200 - 24 - 32 - 24 - top;
    constexpr double columnWidth = 60, columnGap = 10, fieldHeight = 30, goalHeight = 16;
    calculatorScrollView = std::make_shared<sdk::ScrollView>(sdk::Rect(20, top, std::max(0.0, width - 40), height));
    calculatorScrollView->accessibilityIdentifier = "indicators.calculator.columns";
    calculatorScrollView->bounces = false;
    calculatorScrollView->contentInsetAdjustmentBehavior = sdk::ScrollView::ContentInsetAdjustmentBehavior::never;
    calculatorContentView->addSubview(calculatorScrollView);
    const double fieldY = height - fieldHeight;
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
    leftFirstTitleLabel->setFrame(sdk::Rect(std::max(0.0, secondWidth - firstWidth), goalY, firstWidth, goalHeight));
    const auto& indicators = model.remunerationIndicators;
    double x = secondWidth + 20;
    for (std::size_t i = 0; i < indicators.size(); ++i, x += columnWidth + columnGap) {
        auto title = addLabel(calculatorScrollView, 10, true);
        title->setText(uppercased(indicators[i].name));
        title->numberOfLines = 0;
        title->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
        // A name with a word wider than the column ("FACTURACIÓN" in bold 10) is set smaller
        // until every word stands whole on its line, never broken inside a word.
        title->adjustsFontSizeToFitWidth = true;
        title->minimumScaleFactor = 0.6;
        title->setFrame(sdk::Rect(x + (columnWidth - 65) / 2, 0, 65, goalY));
        titleLabelList.push_back(title);
        auto goal = addLabel(calculatorScrollView, 12, false);
        goal->accessibilityIdentifier = "indicators.calculator.goal." + std::to_string(i);
        goal->setFrame(sdk::Rect(x, goalY, columnWidth, goalHeight));
        valueLabelList.push_back(goal);
        auto field = std::make_shared<sdk::TextField>();
        field->accessibilityIdentifier = "indicators.calculator.input." + std::to_string(i);
        field->borderStyle = sdk::TextField::BorderStyle::roundedRect;
        field->keyboardType = sdk::KeyboardType::decimalPad;
        field->textAlignment = sdk::TextAlignment::center;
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
        calculatorScrollView->setContentSize(calculatorScrollView->bounds().size);
    }
}

void ZVCalculateEstimatedProfitTableViewCell::configure() {
    auto model = viewModel.lock();
    if (!model) return;
    build(*model);
    for (auto& field : textFieldList) field->setText("");
    resultValueLabel->setText(model->estimatedProfitValue.value_or(""));
    showFace();
    std::weak_ptr<ZVCalculateEstimatedProfitTableViewCell> weak =
        std::static_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(shared_from_this());
    auto stopButton = [weak] {
        if (auto self = weak.lock()) {
            self->calculatorButton->setEnabled(true);
            self->calculatorButton->setTitle(text("indicators.calculator_button"));
        }
    };
    model->loadingEstimatedProfit = [weak] {
        auto self = weak.lock();
        auto model = self ? self->viewModel.lock() : nullptr;
        if (!model || !model->isLoadingButton) return;
        self->calculatorButton->setEnabled(false);
        self->calculatorButton->setTitle("…");
    };
    model->stopEstimatedProfit = [weak, stopButton] {
        auto self = weak.lock();
        if (!self) return;
        if (auto model = self->viewModel.lock()) model->isLoadingButton = false;
        stopButton();
        self->resultValueLabel->setText(kZVEarningsErrorMarker);
    };
    model->loadedEstimatedProfit = [weak, stopButton] {
        auto self = weak.lock();
        if (!self) return;
        auto model = self->viewModel.lock();
        if (model) model->isLoadingButton = false;
        stopButton();
        self->flipCard();
        self->resultValueLabel->setText(model ? model->estimatedProfitValue.value_or("") : std::string());
    };
    model->onDataGoalsDidLoad = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->loadingView->stopAnimating();
            self->fillGoalValues();
        });
    };
    loadingView->startAnimating();
    model->fetchCalculatedEarnings({});
    model->fetchUserGoals();
    fillGoalValues();
}

void ZVCalculateEstimatedProfitTableViewCell::fillGoalValues() {
    auto model = viewModel.lock();
    if (!model) {
        for (auto& label : valueLabelList) label->setText("");
        return;
    }
    if (model->isRemuneratioCalculation.value_or(false)) {
        for (std::size_t i = 0; i < valueLabelList.size(); ++i) {
            const auto code = i < model->remunerationIndicators.size() ? model->remunerationIndicators[i].code : 0;
            auto it = model->challengesGoal.find(code);
            valueLabelList[i]->setText(it == model->challengesGoal.end() ? std::string() : it->second);
        }
        return;
    }
    if (valueLabelList.size() < 3) return;
    valueLabelList[0]->setText(model->valueGoals.size() >= 1 ? std::to_string(model->valueGoals[0]) : std::string());
    valueLabelList[1]->setText(model->valueGoals.size() >= 2 ? goalCurrencyText(static_cast<double>(model->valueGoals[1])) : std::string());
    valueLabelList[2]->setText(model->saldoValue);
}

void ZVCalculateEstimatedProfitTableViewCell::calculate() {
    auto model = viewModel.lock();
    if (!model) return;
    endEditing(true);
    if (model->isRemuneratioCalculation.value_or(false)) {
        std::vector<Challenge> challenges;
        for (std::size_t i = 0; i < model->remunerationIndicators.size(); ++i) {
            Challenge challenge(model->remunerationIndicators[i].code, std::nullopt);
            if (i < textFieldList.size()) challenge.value = plainNumber(textFieldList[i]->text());
            challenges.push_back(challenge);
        }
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
    sdk::View::transition(containerOfViews, flipDuration,
                          leavingCalculator ? sdk::transitionFlipFromRight : sdk::transitionFlipFromLeft, [weak] {
                              if (auto self = weak.lock()) self->showFace();
                          });
}

void ZVCalculateEstimatedProfitTableViewCell::showFace() {
    auto model = viewModel.lock();
    const bool calculator = model && model->isInCalculatorView;
    calculatorContentView->setHidden(!calculator);
    resultContentView->setHidden(calculator);
}

}  // namespace Zadovov
