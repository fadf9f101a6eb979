// PointsBoxes.h — the views of a points statement outside the chart: the row of points boxes, the
// per-cycle card with its cycle cards or empty state, and the home's keep-your-level box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>

#include <VizDS/NotebookViews.h>
#include <ZKDevelopment/GrowthServices.h>
#include <ZKDevelopment/PointsExtractService.h>

#include "GrowthViews.h"

namespace ZKDevelopment {

// A title in which the first occurrence of the word is drawn in the colour and a heavier weight.
sdk::AttributedString generateHeaderAttributedString(sdk::Color color, const std::string& mainString,
                                                     const std::string& stringToColor);
// The points text of a box: the number, two blanks and the word for points; the number in the
// font of the size case, the word in that of case #8.
sdk::AttributedString generatePointsLabelAttributedString(const std::string& points, int fontSizeCase);

class PointsBoxesScrollView : public sdk::View, public ViewConfiguration {
public:
    PointsBoxesScrollView() = default;
    static std::shared_ptr<PointsBoxesScrollView> make() { return makeView<PointsBoxesScrollView>(); }

    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> horizontalStack;
    std::vector<std::shared_ptr<PointsCardView>> cards;

    void configure(const PointsExtract& pointsExtract);
    void configure(std::int64_t currentValue);
    void configure(ConsultantLevel level);
    // Empties the row (a reload starts from no boxes).
    void reset();

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    std::shared_ptr<PointsCardView> card(const std::string& points, const std::string& description,
                                         std::optional<int> iconCase);
};

class PointsListEmptyView : public sdk::View, public ViewConfiguration {
public:
    PointsListEmptyView() = default;
    static std::shared_ptr<PointsListEmptyView> make() { return makeView<PointsListEmptyView>(); }
    std::shared_ptr<sdk::ImageView> headerImageView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::Label> descriptionLabel;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class CyclePointsCardView : public sdk::View, public ViewConfiguration {
public:
    CyclePointsCardView() = default;
    static std::shared_ptr<CyclePointsCardView> make() { return makeView<CyclePointsCardView>(); }
    std::shared_ptr<sdk::Label> cycleTitleLabel;
    std::shared_ptr<CircleIconView> nextLevelIcon;
    std::shared_ptr<sdk::StackView> pointsStackView;
    std::vector<std::shared_ptr<NameAndPointsLabel>> pointsLabels;  // stays empty

    void configure(const CyclePoints& cyclePoints, bool showBonusPoints);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class ExtractPointsPerCycleCardView : public sdk::View, public ViewConfiguration {
public:
    ExtractPointsPerCycleCardView() = default;
    static std::shared_ptr<ExtractPointsPerCycleCardView> make() { return makeView<ExtractPointsPerCycleCardView>(); }
    std::shared_ptr<sdk::View> cardView;
    std::shared_ptr<sdk::View> headerView;
    std::shared_ptr<CircleIconView> extractIcon;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<PointsListEmptyView> pointsListEmptyView;
    std::vector<std::shared_ptr<CyclePointsCardView>> cyclePointsCards;
    std::vector<CyclePoints> cyclePoints;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class PointsBoxView : public sdk::View, public ViewConfiguration {
public:
    PointsBoxView() = default;
    static std::shared_ptr<PointsBoxView> make() { return makeView<PointsBoxView>(); }
    std::shared_ptr<VizDS::VizCard> cardView;
    std::shared_ptr<sdk::View> headerView;
    std::shared_ptr<VizDS::IconView> medalIcon;
    std::shared_ptr<sdk::Label> maintainLevelTitleLabel;
    std::shared_ptr<sdk::StackView> firstPointsStackView;
    std::shared_ptr<sdk::Label> firstPointsLabel;
    std::shared_ptr<sdk::Label> firstPointsDescriptionLabel;
    std::shared_ptr<sdk::StackView> secondPointsStackView;
    std::shared_ptr<sdk::Label> secondPointsLabel;
    std::shared_ptr<sdk::Label> secondPointsDescriptionLabel;

    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

}  // namespace ZKDevelopment
