// ZVMetricCollectionView.cpp — the card strip of an indicators row and its three kinds of card.
#include "features/indicators/ZVMetricCollectionView.h"

#include <cmath>
#include <limits>

#include <sdk/ui/Screen.h>

#include "features/indicators/ZVIndicatorCardRules.h"
#include "features/indicators/ZVIndicatorVocabulary.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

const sdk::Color kGrey = sdk::Color::hex("#777777");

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
    if (colors.empty()) return;
    view.setBackgroundColor(colors.front());
    removeGradient(view);
    setGradient(view, ViewGradient(colors, GradientDirection::leftToRight));
}

std::string cardTitle(const IndicatorQL& indicator, const std::string& depthName) {
    return indicatorCardTitle(indicator.name, depthName);
}

}  // namespace

// MARK: View models

std::string ZVIndicatorMetricCellViewModel::goalText() const {
    return indicator.goalValue ? indicatorValueText(*indicator.goalValue, indicator.valueType) : std::string();
}
std::string ZVIndicatorMetricCellViewModel::completionMessage() const { return Zadovov::completionMessage(indicator.completion); }
std::string ZVIndicatorMetricCellViewModel::title() const { return cardTitle(indicator, depthName); }
std::string ZVIndicatorMetricInfoCellViewModel::title() const { return cardTitle(indicator, depthName); }

// MARK: Metric cards

void ZVIndicatorCardCell::buildCard() {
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
    seeResultButton->addAction([this](sdk::Control&) { didTouchSeeResult(); }, sdk::ControlEvent::touchUpInside);
    shadowView->addSubview(seeResultButton);
}

void ZVIndicatorCardCell::didTouchSeeResult() { pressed(); }

void ZVIndicatorMetricCell::load(const std::shared_ptr<ZVIndicatorMetricCellViewModel>& model) {
    viewModel = model;
    setupView();
}

void ZVIndicatorMetricCell::setupView() {
    auto model = viewModel.lock();
    if (!model) return;
    buildCard();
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
    const double width = bounds().width() > 0 ? bounds().width() : ZVMetricCollectionView::cardWidth();
    const double height = bounds().height() > 0 ? bounds().height() : indicator.cellHeight();
    const double inner = width - 20;
    shadowView->setFrame(sdk::Rect(10, 8, inner, height - 16));
    gradientView->setFrame(sdk::Rect(0, 0, inner, 6));
    titleLabel->setFrame(sdk::Rect(16, 16, inner - 32, 44));
    titleLabel->setText(model->title());
    currentTitleLabel->setFrame(sdk::Rect(16, 64, inner / 2 - 24, 16));
    currentTitleLabel->setText(upper(localizedForStoredCountry("indicators.current_title_label")));
    currentValueLabel->setFrame(sdk::Rect(16, 82, inner / 2 - 24, 30));
    currentValueLabel->setText(indicatorValueText(indicator.currentValue, indicator.valueType));
    goalTitleLabel->setFrame(sdk::Rect(inner / 2 + 8, 64, inner / 2 - 24, 16));
    goalTitleLabel->setText(upper(localizedForStoredCountry("indicators.goal_title_label")));
    goalValueLabel->setFrame(sdk::Rect(inner / 2 + 8, 82, inner / 2 - 24, 30));
    goalValueLabel->setText(model->goalText());
    seeResultButton->setHidden(!indicator.hasDetail);
    seeResultButton->setTitle(upper(localizedForStoredCountry("indicators.see_result_button")));
    seeResultButton->accessibilityIdentifier = "indicators.seeResult." + indicator.id;
    seeResultButton->setFrame(sdk::Rect(16, height - 16 - 52, inner - 32, 40));
    progressLineView->setFrame(sdk::Rect(16, 124, inner - 32, 8));
    progressLineView->setProgress(clampedFraction(indicator.completion / 100));
    progressLineView->setNeedsLayout();
    completionMessageLabel->setFrame(sdk::Rect(16, 140, inner - 32, 36));
    completionMessageLabel->setText(model->completionMessage());
    if (auto colors = indicatorStatusColors(indicator.color)) {
        currentValueLabel->textColor = colors->color;
        goalValueLabel->textColor = colors->color;
        paint(*gradientView, std::vector<sdk::Color>{colors->color, colors->gradientEnd});
        progressLineView->colors = std::vector<sdk::Color>{colors->color, colors->gradientEnd};
    } else {
        progressLineView->colors = std::vector<sdk::Color>{indicatorNoStatusColor(), indicatorNoStatusColor()};
    }
    progressLineView->gradientLayer->colors = *progressLineView->colors;
    progressFillView->setBackgroundColor(progressLineView->colors->front());
    setGradient(*progressFillView, ViewGradient(*progressLineView->colors, GradientDirection::leftToRight));
    progressFillView->setFrame(sdk::Rect(0, 0, (inner - 32) * progressLineView->progress(), 8));
    setNeedsLayout();
}

void ZVIndicatorMetricCell::prepareForReuse() {
    if (titleLabel) titleLabel->setText("");
    if (currentValueLabel) currentValueLabel->setText("");
    if (goalValueLabel) goalValueLabel->setText("");
}

void ZVIndicatorMetricCell::pressed() {
    if (auto model = viewModel.lock(); model && model->onButtonInIndicatorPressed) model->onButtonInIndicatorPressed();
}

void ZVIndicatorMetricInfoCell::load(const std::shared_ptr<ZVIndicatorMetricInfoCellViewModel>& model) {
    viewModel = model;
    setupView();
}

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

void ZVIndicatorBonusTableViewCell::build() {
    if (containerOfViews) return;
    auto content = contentView();
    containerOfViews = std::make_shared<sdk::View>();
    containerOfViews->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*containerOfViews, 5);
    content->addSubview(containerOfViews);
    auto gradientBar = [&] {
        auto bar = std::make_shared<PWXGradientView>();
        bar->layer()->cornerRadius = 6;
        containerOfViews->addSubview(bar);
        return bar;
    };
    topGradientView = gradientBar();
    bottomGradientView = gradientBar();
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
    goalValue = addLabel(containerOfViews, 16, true, kGrey);
    goalValue->textAlignment = sdk::TextAlignment::center;
    progressLineView = std::make_shared<sdk::View>();
    progressLineView->setBackgroundColor(kGrey.withAlphaComponent(0.1));
    progressLineView->layer()->cornerRadius = 5;
    containerOfViews->addSubview(progressLineView);
    progressCompletionView = std::make_shared<PWXGradientView>();
    progressCompletionView->layer()->cornerRadius = 5;
    progressLineView->addSubview(progressCompletionView);
    completionMessageLabel = addLabel(containerOfViews, 12, false, kGrey);
    completionMessageLabel->textAlignment = sdk::TextAlignment::center;
    paymentMessageLabel = addLabel(containerOfViews, 12, false, kGrey);
    paymentMessageLabel->textAlignment = sdk::TextAlignment::center;
    attentionSignal = addLabel(containerOfViews, 12, false, kGrey);
    attentionSignal->setText("!");
    attentionSignal->textAlignment = sdk::TextAlignment::center;
    attentionSignal->layer()->borderWidth = 1;
    attentionSignal->layer()->borderColor = kGrey;
    attentionSignal->layer()->cornerRadius = 9;
}

void ZVIndicatorBonusTableViewCell::setupView() {
    auto model = viewModel.lock();
    if (!model) return;
    build();
    contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    const auto& indicator = model->indicator;
    const bool hasGoal = model->goalText().has_value();
    const double width = bounds().width() > 0 ? bounds().width() : ZVMetricCollectionView::cardWidth();
    const double height = bounds().height() > 0 ? bounds().height() : indicator.cellHeight();
    const double inner = width - 20;
    containerOfViews->setFrame(sdk::Rect(10, 15, inner, height - 30));
    const std::vector<sdk::Color> grey{sdk::Color::hex("#E5E5E5"), sdk::Color::hex("#BBBBBB")};
    topGradientView->setHidden(!hasGoal);
    bottomGradientView->setHidden(!hasGoal);
    topGradientView->setFrame(sdk::Rect(0, 0, inner, 12));
    bottomGradientView->setFrame(sdk::Rect(0, height - 42, inner, 12));
    paint(*topGradientView, grey);
    paint(*bottomGradientView, grey);
    headerView->setFrame(sdk::Rect(24, 20, inner - 48, 40));
    headerTitle->setFrame(sdk::Rect(0, 0, inner - 48, 22));
    headerTitle->setText(indicator.name);
    headerSubTitle->setFrame(sdk::Rect(0, 27, inner - 48, 12));
    headerSubTitle->setText(model->validityText());
    dividerView->setFrame(sdk::Rect(15, 66, inner - 30, 1));
    const double captionWidth = 150;
    currentValueText->setFrame(sdk::Rect(hasGoal ? 24 : (inner - captionWidth) / 2, 72, captionWidth, 32));
    currentValueText->setText(model->realAccumulatedText());
    currentValue->setFrame(sdk::Rect(currentValueText->frame().minX(), 108, captionWidth, 20));
    currentValue->setText(indicatorValueText(indicator.currentValue, indicator.valueType));
    currentValue->textColor = kGrey;
    goalValueText->setHidden(!hasGoal);
    goalValue->setHidden(!hasGoal);
    goalValueText->setFrame(sdk::Rect(inner - 24 - captionWidth, 72, captionWidth, 32));
    goalValueText->setText(model->challengeAccumulatedText());
    goalValue->setFrame(sdk::Rect(inner - 24 - captionWidth, 108, captionWidth, 20));
    goalValue->setText(model->goalText().value_or(""));
    goalValue->textColor = kGrey;
    const double lineWidth = inner - 48;
    progressLineView->setFrame(sdk::Rect(24, 188, lineWidth, 10));
    progressCompletionView->setFrame(sdk::Rect(0, 0, lineWidth * model->progressFraction(), 10));
    completionMessageLabel->setHidden(!hasGoal);
    paymentMessageLabel->setHidden(!hasGoal);
    attentionSignal->setHidden(!hasGoal);
    completionMessageLabel->setFrame(sdk::Rect(24, 218, lineWidth, 16));
    completionMessageLabel->setText(model->completionMessage());
    paymentMessageLabel->setFrame(sdk::Rect(24, 250, lineWidth, 16));
    paymentMessageLabel->setText(upper(model->paymentCycleText()));
    attentionSignal->setFrame(sdk::Rect(24, 249, 18, 18));
    if (auto colors = indicatorStatusColors(indicator.color)) {
        const std::vector<sdk::Color> status{colors->color, colors->gradientEnd};
        paint(*topGradientView, status);
        paint(*bottomGradientView, status);
        paint(*progressCompletionView, status);
        currentValue->textColor = colors->color;
        goalValue->textColor = colors->color;
    } else {
        paint(*progressCompletionView, grey);
    }
    // One marker per cycle of the period; the markers of an earlier fill go.
    for (auto& marker : markerViews) marker->removeFromSuperview();
    markerViews.clear();
    for (const auto& marker : model->cycleMarkers(ZVMetricCollectionView::cardWidth())) {
        const sdk::Color color = marker.isCurrent ? sdk::Color::black() : kGrey.withAlphaComponent(0.5);
        auto number = addLabel(containerOfViews, 12, false, color);
        number->textAlignment = sdk::TextAlignment::center;
        number->setText(marker.number);
        number->setFrame(sdk::Rect(24 + marker.x - 11, 160, 30, 14));
        auto caption = addLabel(containerOfViews, 12, false, color);
        caption->textAlignment = sdk::TextAlignment::center;
        caption->setText(ZVIndicatorBonusCellViewModel::cycleMarkerText());
        caption->setFrame(sdk::Rect(24 + marker.x - 16, 144, 40, 14));
        auto tick = std::make_shared<sdk::View>();
        tick->setBackgroundColor(color);
        tick->setFrame(sdk::Rect(24 + marker.x + 3, 178, 2, 30));
        containerOfViews->addSubview(tick);
        markerViews.insert(markerViews.end(), {number, caption, tick});
    }
    setNeedsLayout();
}

// MARK: Strip

std::string ZVMetricCollectionView::MetricCellType::cellIdentifier() const {
    switch (kind) {
        case Kind::metric: return "ZVIndicatorMetricCell";
        case Kind::metricInfo: return "ZVIndicatorMetricInfoCell";
        case Kind::bonus: return "ZVIndicatorBonusTableViewCell";
    }
    return "";
}

class ZVMetricCollectionView::Source final : public sdk::CollectionViewDataSource,
                                             public sdk::CollectionViewDelegate,
                                             public sdk::CollectionViewDelegateFlowLayout {
public:
    explicit Source(ZVMetricCollectionView* owner) : owner_(owner) {}
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(owner_->listMetricCell.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override {
        const auto& entry = owner_->listMetricCell.at(static_cast<std::size_t>(path.item()));
        auto cell = view.dequeueReusableCell(entry.cellIdentifier(), path);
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
        return sdk::Size{cardWidth(), owner_->itemHeight()};
    }
    std::optional<double> minimumLineSpacingForSectionAt(sdk::CollectionView&, int) override { return 0.0; }
    std::optional<double> minimumInteritemSpacingForSectionAt(sdk::CollectionView&, int) override { return 0.0; }
    void scrollViewDidEndDecelerating(sdk::ScrollView&) override { owner_->reportCentredItem(); }

private:
    ZVMetricCollectionView* owner_;
};

double ZVMetricCollectionView::cardWidth() { return sdk::Screen::main().bounds().width(); }

double ZVMetricCollectionView::itemHeight() const { return indicators.empty() ? 20 : indicators.front().cellHeight(); }

std::shared_ptr<ZVMetricCollectionView> ZVMetricCollectionView::make(sdk::Rect frame) {
    auto view = std::make_shared<ZVMetricCollectionView>(frame);
    view->setDataSource(view->source_);
    view->setDelegate(view->source_);
    return view;
}

ZVMetricCollectionView::ZVMetricCollectionView(sdk::Rect frame)
    : sdk::CollectionView(frame, [] {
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

void ZVMetricCollectionView::makeCards(const UserRoleCode& userRoleCode) {
    const auto levels = userRoleCode.kpiLevels();
    listMetricCell.clear();
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        const auto& indicator = indicators[i];
        // Beyond the role's levels a card has no depth name.
        const std::string depthName = i < levels.size() ? std::string(kpiLevel::title(levels[i])) : std::string();
        MetricCellType entry;
        auto report = [this, indicator] {
            if (onButtonInIndicatorPressed) onButtonInIndicatorPressed(indicator);
        };
        if (indicator.cycleList) {
            entry.kind = MetricCellType::Kind::bonus;
            entry.bonus = std::make_shared<ZVIndicatorBonusCellViewModel>(indicator, nullptr, depthName);
        } else if (!indicator.goalValue) {
            entry.kind = MetricCellType::Kind::metricInfo;
            entry.metricInfo = std::make_shared<ZVIndicatorMetricInfoCellViewModel>(indicator, report, depthName);
        } else {
            entry.metric = std::make_shared<ZVIndicatorMetricCellViewModel>(indicator, report, depthName);
        }
        listMetricCell.push_back(std::move(entry));
    }
}

void ZVMetricCollectionView::setIndicators(std::vector<IndicatorQL> list, const UserRoleCode& userRoleCode,
                                           std::function<void()> completion) {
    indicators = std::move(list);
    makeCards(userRoleCode);
    reloadData();
    if (completion) completion();
}

void ZVMetricCollectionView::reportCentredItem() {
    const double middle = bounds().width() / 2 + contentOffset().x;
    std::optional<int> best;
    double distance = std::numeric_limits<double>::infinity();
    // The cards sit side by side, one screen wide each.
    for (const auto& path : indexPathsForVisibleItems()) {
        auto attributes = layoutAttributesForItem(path);
        if (!attributes) continue;
        const double d = std::abs(attributes->frame.midX() - middle);
        if (d < distance) {
            distance = d;
            best = path.item();
        }
    }
    if (best && visibleItemOnEndScrolling) visibleItemOnEndScrolling(*best);
}

}  // namespace Zadovov
