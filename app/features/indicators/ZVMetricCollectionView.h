// ZVMetricCollectionView.h — the paged strip of indicator cards inside one indicators row: a
// metric card (with goal), a metric-info card (without goal) or a bonus card per indicator, each
// named after its depth level, with the centred card and the pressed button reported.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/indicators/ZVIndicatorBonusCellViewModel.h"
#include "platform/authentication/user/UserRoleCode.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ProgressViews.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVIndicatorMetricCellViewModel final : public ZVViewModel {
public:
    ZVIndicatorMetricCellViewModel(IndicatorQL indicator, std::function<void()> onButtonInIndicatorPressed,
                                   std::string depthName)
        : indicator(std::move(indicator)), onButtonInIndicatorPressed(std::move(onButtonInIndicatorPressed)),
          depthName(std::move(depthName)) {}
    IndicatorQL indicator;
    std::function<void()> onButtonInIndicatorPressed;
    std::string depthName;
    // The value text of the goal; empty without one.
    std::string goalText() const;
    std::string completionMessage() const;
    std::string title() const;
};

class ZVIndicatorMetricInfoCellViewModel final : public ZVViewModel {
public:
    ZVIndicatorMetricInfoCellViewModel(IndicatorQL indicator, std::function<void()> onButtonInIndicatorPressed,
                                       std::string depthName)
        : indicator(std::move(indicator)), onButtonInIndicatorPressed(std::move(onButtonInIndicatorPressed)),
          depthName(std::move(depthName)) {}
    IndicatorQL indicator;
    std::function<void()> onButtonInIndicatorPressed;
    std::string depthName;
    std::string title() const;
};

// A white card with a shadow and a see-result button, shared by both metric cards.
class ZVIndicatorCardCell : public sdk::CollectionViewCell {
public:
    using sdk::CollectionViewCell::CollectionViewCell;
    std::shared_ptr<sdk::View> shadowView;
    std::shared_ptr<sdk::Label> titleLabel, currentValueLabel;
    std::shared_ptr<sdk::Button> seeResultButton;
    void didTouchSeeResult();

protected:
    void buildCard();
    virtual void pressed() = 0;
};

class ZVIndicatorMetricCell final : public ZVIndicatorCardCell {
public:
    using ZVIndicatorCardCell::ZVIndicatorCardCell;
    std::shared_ptr<sdk::Label> completionMessageLabel, currentTitleLabel, goalTitleLabel, goalValueLabel;
    std::shared_ptr<PWXGradientView> gradientView;
    std::shared_ptr<PWXLineProgressView> progressLineView;
    std::shared_ptr<sdk::View> progressFillView;
    std::weak_ptr<ZVIndicatorMetricCellViewModel> viewModel;
    void load(const std::shared_ptr<ZVIndicatorMetricCellViewModel>& model);
    void setupView();
    void prepareForReuse() override;

private:
    void pressed() override;
};

class ZVIndicatorMetricInfoCell final : public ZVIndicatorCardCell {
public:
    using ZVIndicatorCardCell::ZVIndicatorCardCell;
    std::weak_ptr<ZVIndicatorMetricInfoCellViewModel> viewModel;
    void load(const std::shared_ptr<ZVIndicatorMetricInfoCellViewModel>& model);
    void setupView();
    void prepareForReuse() override;

private:
    void pressed() override;
};

class ZVIndicatorBonusTableViewCell final : public sdk::CollectionViewCell {
public:
    using sdk::CollectionViewCell::CollectionViewCell;
    std::shared_ptr<sdk::View> containerOfViews, headerView, dividerView, progressLineView, attentionSignalContainer;
    std::shared_ptr<PWXGradientView> topGradientView, bottomGradientView, progressCompletionView;
    std::shared_ptr<sdk::Label> headerTitle, headerSubTitle, currentValueText, currentValue, goalValueText, goalValue,
        completionMessageLabel, attentionSignal, paymentMessageLabel;
    // The header's 2-point bottom line, and the white band over half of each grey bar.
    std::shared_ptr<sdk::View> headerBorder, topBand, bottomBand;
    // The two triangles before the challenge caption, the upper one turned half a circle.
    std::shared_ptr<TriangleView> upperGoalTriangle, lowerGoalTriangle;
    // Per cycle of the period: the upper and lower triangles, the number and the "ciclo" caption.
    std::vector<std::shared_ptr<sdk::View>> markerViews;
    std::weak_ptr<ZVIndicatorBonusCellViewModel> viewModel;
    void load(const std::shared_ptr<ZVIndicatorBonusCellViewModel>& model);
    void setupView();

private:
    void build();
};

class ZVMetricCollectionView final : public sdk::CollectionView {
public:
    struct MetricCellType {
        enum class Kind { metric, metricInfo, bonus };
        Kind kind = Kind::metric;
        std::shared_ptr<ZVIndicatorMetricCellViewModel> metric;
        std::shared_ptr<ZVIndicatorMetricInfoCellViewModel> metricInfo;
        std::shared_ptr<ZVIndicatorBonusCellViewModel> bonus;
        std::string cellIdentifier() const;
    };

    static std::shared_ptr<ZVMetricCollectionView> make(sdk::Rect frame);
    explicit ZVMetricCollectionView(sdk::Rect frame);

    std::vector<IndicatorQL> indicators;
    std::vector<MetricCellType> listMetricCell;
    std::function<void(int)> visibleItemOnEndScrolling;
    std::function<void(const IndicatorQL&)> onButtonInIndicatorPressed;

    void setIndicators(std::vector<IndicatorQL> list, const UserRoleCode& userRoleCode,
                       std::function<void()> completion = nullptr);
    // Rebuilds the cards from the indicators: the kind by cycle list and goal, the depth names
    // by the role's levels in order.
    void makeCards(const UserRoleCode& userRoleCode);
    // The item of the card whose centre is nearest the middle of what shows; reported through
    // visibleItemOnEndScrolling.
    void reportCentredItem();
    // Width of every card: the device screen's.
    static double cardWidth();
    double itemHeight() const;

private:
    class Source;
    std::shared_ptr<Source> source_;
};

}  // namespace Zadovov
