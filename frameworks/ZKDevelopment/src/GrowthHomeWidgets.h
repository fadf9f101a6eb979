// GrowthHomeWidgets.h — the growth home's views: the consultant headers, the pill tag, the
// labelled icon rows and point descriptions, the sales boxes by brand and overall, the level
// status boxes and the points thermometer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Text.h>

#include <VizDS/NotebookViews.h>
#include <ZKDevelopment/GrowthServices.h>

#include "GrowthViews.h"

namespace ZKDevelopment {

enum class Brand { zodod, vivozi };
std::string_view brandDisplayName(Brand brand);

// MARK: headers

class ConsultantHeaderView : public sdk::View, public ViewConfiguration {
public:
    ConsultantHeaderView() = default;
    static std::shared_ptr<ConsultantHeaderView> make() { return makeView<ConsultantHeaderView>(); }
    std::shared_ptr<sdk::ImageView> medalIcon;
    std::shared_ptr<sdk::Label> consultantLevelLabel;
    void configure(ConsultantLevel level);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class CustomConsultantHeaderView : public sdk::View, public ViewConfiguration {
public:
    CustomConsultantHeaderView() = default;
    static std::shared_ptr<CustomConsultantHeaderView> make() { return makeView<CustomConsultantHeaderView>(); }
    std::shared_ptr<sdk::ImageView> medalIcon;
    std::shared_ptr<sdk::Label> consultantLevelLabel;
    void configure(ConsultantLevel level, bool isNewLevel);
    void buildViewHierarchy() override;
    void setupConstraints() override;
};

// The sentence of a header: the level name, at its first occurrence, in the level's colour and
// a heavier weight.
sdk::AttributedString levelSentence(const std::string& text, ConsultantLevel level);

// MARK: tag

class Tag : public sdk::View, public ViewConfiguration {
public:
    enum class Size { small, standard };
    enum class Position { defaultPosition, left, right };
    struct Color {
        enum class Kind { custom, primary, secondary, success, alert, warning, link };
        Kind kind = Kind::primary;
        sdk::Color backgroundColor;
        sdk::Color labelColor;
        static Color custom(sdk::Color background, sdk::Color label) { return {Kind::custom, background, label}; }
        static Color named(Kind k) { return {k, {}, {}}; }
        sdk::Color fill() const;
        sdk::Color content() const;
    };
    struct Style {
        Position position = Position::defaultPosition;
        static Style defaultAlert() { return {Position::defaultPosition}; }
        static Style leftAlert() { return {Position::left}; }
        static Style rightAlert() { return {Position::right}; }
    };

    Tag(Style style, Color color, Size size, std::optional<std::string> icon, std::optional<std::string> text)
        : style(style), size(size), color_(color), icon_(std::move(icon)), text_(std::move(text)) {}
    static std::shared_ptr<Tag> make(Style style, Color color, Size size, std::optional<std::string> icon,
                                     std::optional<std::string> text) {
        return makeView<Tag>(style, color, size, std::move(icon), std::move(text));
    }
    static double height(Size size);

    std::shared_ptr<VizDS::IconView> iconView;
    std::shared_ptr<sdk::Label> label;
    const Style style;
    const Size size;
    std::shared_ptr<sdk::Constraint> heightConstraint;

    const std::optional<std::string>& text() const { return text_; }
    void setText(std::optional<std::string> text);
    const Color& color() const { return color_; }
    void setColor(Color color);
    void configureIcon(const std::string& icon) { iconView->icon = icon; }
    void configureSize(Size s);
    // The filled shape the tag draws: the rectangle of its bounds with half-height round corners,
    // those of the style's square side left square.
    sdk::BezierPath drawPath() const;
    // The layer under the icon and text that the shape is filled into, in the fill of the colour.
    const std::shared_ptr<sdk::ShapeLayer>& shapeLayer() const { return shape_; }
    void layoutSubviews() override;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    std::string describedText() const override { return text_.value_or(""); }

private:
    void applyStyle();
    void updateText();
    Color color_;
    std::optional<std::string> icon_;
    std::optional<std::string> text_;
    std::shared_ptr<sdk::ShapeLayer> shape_;
};

// MARK: labelled rows

struct IconLabelModel {
    std::string keyText;
    sdk::Font keyFont;
    sdk::Color keyColor;
    sdk::AttributedString descriptionText;
    sdk::Font descriptionFont;
    std::string iconGlyph;
};

class IconLabelWithDescription : public sdk::View, public ViewConfiguration {
public:
    IconLabelWithDescription() = default;
    static std::shared_ptr<IconLabelWithDescription> make() { return makeView<IconLabelWithDescription>(); }
    std::shared_ptr<VizDS::IconView> iconView;
    std::shared_ptr<sdk::Label> keyLabel;
    std::shared_ptr<sdk::Label> descriptionLabel;
    void configure(const IconLabelModel& model);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class PointDescriptionView : public sdk::View, public ViewConfiguration {
public:
    PointDescriptionView(bool isOnline, Brand brand) : isOnline(isOnline), brand(brand) {}
    static std::shared_ptr<PointDescriptionView> make(bool isOnline, Brand brand) {
        return makeView<PointDescriptionView>(isOnline, brand);
    }
    std::shared_ptr<VizDS::IconView> icon;
    std::shared_ptr<sdk::Label> pointsLabel, pointsNameLabel, descriptionLabel, formatLabel;
    const bool isOnline;
    const Brand brand;
    void configure(std::int64_t points);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

// MARK: sales boxes

class BrandEmptySalesView : public sdk::View, public ViewConfiguration {
public:
    explicit BrandEmptySalesView(Brand brand) : brand(brand) {}
    static std::shared_ptr<BrandEmptySalesView> make(Brand brand) { return makeView<BrandEmptySalesView>(brand); }
    const Brand brand;
    std::shared_ptr<sdk::View> iconBackground;
    std::shared_ptr<VizDS::IconView> iconView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class BrandSalexBoxView : public sdk::View, public ViewConfiguration {
public:
    explicit BrandSalexBoxView(Brand brand) : brand(brand) {}
    static std::shared_ptr<BrandSalexBoxView> make(Brand brand) { return makeView<BrandSalexBoxView>(brand); }
    const Brand brand;
    std::shared_ptr<sdk::View> headerView;
    std::shared_ptr<sdk::ImageView> brandImageView;
    std::shared_ptr<sdk::Label> headerTitle;
    std::shared_ptr<sdk::StackView> contentView;
    std::shared_ptr<sdk::Label> descriptionLabel;
    std::shared_ptr<sdk::View> separatorView;
    std::shared_ptr<sdk::StackView> pointsStackView;
    std::shared_ptr<PointDescriptionView> onlinePointsDescription, offlinePointsDescription;
    std::shared_ptr<BrandEmptySalesView> brandEmptySalesView;
    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class EmptySalesBoxView : public sdk::View, public ViewConfiguration {
public:
    EmptySalesBoxView() = default;
    static std::shared_ptr<EmptySalesBoxView> make() { return makeView<EmptySalesBoxView>(); }
    std::shared_ptr<VizDS::VizCard> cardView;
    std::shared_ptr<sdk::ImageView> headerImageView;
    std::shared_ptr<sdk::StackView> labelsStackView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class SalesBoxView : public sdk::View, public ViewConfiguration {
public:
    SalesBoxView() = default;
    static std::shared_ptr<SalesBoxView> make() { return makeView<SalesBoxView>(); }
    std::shared_ptr<VizDS::VizCard> cardView;
    std::shared_ptr<sdk::View> headerView;
    std::shared_ptr<CircleIconView> indicatorIcon;
    std::shared_ptr<sdk::Label> salesTitleLabel;
    std::shared_ptr<sdk::StackView> onlineSalesStackView;
    std::shared_ptr<VizDS::IconView> onlineSalesIcon;
    std::shared_ptr<sdk::Label> onlineSalesLabel, onlineSalesDescriptionLabel;
    std::shared_ptr<sdk::StackView> offlineSalesStackView;
    std::shared_ptr<VizDS::IconView> offlineSalesIcon;
    std::shared_ptr<sdk::Label> offlineSalesLabel, offlineSalesDescriptionLabel;
    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

// MARK: level status boxes

enum class LevelStatus { maintenedLevel, levelUp };

// The parts the congratulation boxes share: a card, an icon circle, a check mark, confetti and
// the two texts.
class CongratsBoxBase : public sdk::View, public ViewConfiguration {
public:
    std::shared_ptr<VizDS::VizCard> cardView;
    std::shared_ptr<sdk::ImageView> confettiImageView;
    std::shared_ptr<VizDS::IconView> circleIcon;
    std::shared_ptr<VizDS::IconView> checkIcon;
    std::shared_ptr<sdk::StackView> labelsStackView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;

protected:
    void buildParts(const std::string& iconName);
    void constrainParts(double boxHeight, double cardHeight);
};

class LevelUpBoxView : public sdk::View, public ViewConfiguration {
public:
    LevelUpBoxView() = default;
    static std::shared_ptr<LevelUpBoxView> make() { return makeView<LevelUpBoxView>(); }
    std::shared_ptr<VizDS::VizCard> cardView;
    std::shared_ptr<sdk::View> headerView;
    std::shared_ptr<VizDS::IconView> rocketIcon;
    std::shared_ptr<sdk::Label> nextLevelTitleLabel;
    std::shared_ptr<Tag> nextLevelTag;
    std::shared_ptr<sdk::StackView> firstPointsStackView, averagePointsStackView;
    std::shared_ptr<sdk::Label> firstPointsLabel, firstPointsDescriptionLabel, averagePointsLabel,
        averagePointsDescriptionLabel;
    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    void configureNextLevelTag(ConsultantLevel level);
};

class NextLevelCongratsBoxView : public CongratsBoxBase {
public:
    static std::shared_ptr<NextLevelCongratsBoxView> make() { return makeView<NextLevelCongratsBoxView>(); }
    std::shared_ptr<sdk::View> cardFooterView;
    std::shared_ptr<sdk::Label> footerLabel;
    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class MaintainLevelCongratsBoxView : public CongratsBoxBase {
public:
    static std::shared_ptr<MaintainLevelCongratsBoxView> make() { return makeView<MaintainLevelCongratsBoxView>(); }
    std::shared_ptr<VizDS::IconView>& medalIcon = circleIcon;
    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

class LastLevelMaintainCongratsBoxView : public sdk::View, public ViewConfiguration {
public:
    static std::shared_ptr<LastLevelMaintainCongratsBoxView> make() {
        return makeView<LastLevelMaintainCongratsBoxView>();
    }
    std::shared_ptr<VizDS::VizCard> cardView;
    std::shared_ptr<sdk::ImageView> topOfCareerImageView;
    std::shared_ptr<sdk::StackView> labelsStackView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

// MARK: thermometer

enum class PointsState { initial, maintained, nextLevel };

// "<whole points> pts".
std::string formatPointsText(double value);

// The marks over a points bar: the next-level and keep-level tags, the keep-level points label,
// and the constraints that place the keep-level mark and its label along the bar.
struct PointsBarMarks {
    Tag& nextLevelTag;
    Tag& maintainLevelTag;
    sdk::View& maintenancePointsLabel;
    sdk::View& bar;
    std::shared_ptr<sdk::Constraint>& maintainLevelTagCenterX;
    std::shared_ptr<sdk::Constraint>& maintenancePointsCenterX;
};

// Shows the keep-level mark where the points to keep the level fall on the bar (at least 18% in),
// replacing the earlier placement, and gives the dashed line from the mark down to the bar. At the
// last level there is no next-level tag and the mark shows only with points to keep; without a
// positive goal the mark has no place and is hidden. Nothing is given when no line is drawn.
std::optional<sdk::BezierPath> placeKeepLevelMark(const PointsBarMarks& marks, const CurrentLevelInfoPresentation& info,
                                                  const ThermometerPresentation& thermometer);

// The tags' icons in a points state: both neutral at first, the keep-level tag done once the
// level is kept, both done once the next level is reached.
void showLevelTags(Tag& nextLevelTag, Tag& maintainLevelTag, PointsState state, const std::string& neutralIcon,
                   const std::string& doneIcon);

class PointsThermometerView : public sdk::View, public ViewConfiguration {
public:
    PointsThermometerView() = default;
    static std::shared_ptr<PointsThermometerView> make() { return makeView<PointsThermometerView>(); }

    double progressBarSize = VizDS::VizSizes::tiny;
    PointsState pointsState = PointsState::initial;
    std::shared_ptr<sdk::Constraint> maintainLevelTagCenterXConstraint;
    std::shared_ptr<sdk::Constraint> maintenancePointsCenterXConstraint;
    std::shared_ptr<sdk::ProgressView> progressView;
    std::shared_ptr<sdk::StackView> nextLevelStackView;
    std::shared_ptr<Tag> nextLevelTag;
    std::shared_ptr<VizDS::IconView> zododIcon;
    std::shared_ptr<sdk::Label> minimumPointsLabel, maintenancePointsLabel, maximumPointsLabel;
    std::shared_ptr<Tag> maintainLevelTag;
    // The dashed line under the maintain mark (one at a time).
    std::shared_ptr<sdk::ShapeLayer> dashedLine;
    // The fill's two colours and their stops, kept to draw the fill once the bar has a width
    // when it had none at the last configure.
    std::vector<sdk::Color> gradientColors;
    std::vector<double> gradientLocations;

    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    // The dashed line follows the keep-level tag and the bar where the layout put them.
    void layoutSubviews() override;

private:
    // The bar's progress image: the gradient of the fill's colours at the bar's width.
    void drawFill();
    void configureMaintainLevelTag(const CurrentLevelInfoPresentation& info, const ThermometerPresentation& t);
    void drawDashedLine(const sdk::BezierPath& path);
    void setProgress(float progress, ConsultantLevel level, ConsultantLevel next);
    void updateTags();
};

}  // namespace ZKDevelopment
