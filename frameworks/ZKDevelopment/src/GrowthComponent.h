// GrowthComponent.h — the compact growth card for other screens: its points bar, the news card,
// the collapsible card and the screen that loads it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Layer.h>

#include <ZKDevelopment/GrowthPathHomeViewModel.h>

#include "GrowthHomeWidgets.h"
#include "GrowthViews.h"

namespace ZKDevelopment {

// Holds two progress views, and setProgress takes a float for each, unlike PointsThermometerView,
// which fills a single bar with one ratio.
class CustomBar : public sdk::View, public ViewConfiguration {
public:
    CustomBar() = default;
    static std::shared_ptr<CustomBar> make() { return makeView<CustomBar>(); }

    // A const member gives each bar one thickness for life. It also rules out assigning one
    // CustomBar to another.
    const double progressBarSize = VizDS::VizSizes::tiny;
    PointsState pointsState = PointsState::initial;
    bool isExpanded = false;
    ConsultantLevel level = ConsultantLevel::seed;
    // These constraint handles, and the views below, are null until code assigns them, so test a
    // handle before changing or deactivating it.
    std::shared_ptr<sdk::Constraint> barTopAnchor;
    std::shared_ptr<sdk::Constraint> maintainLevelTagCenterXConstraint;
    std::shared_ptr<sdk::Constraint> maintenancePointsCenterXConstraint;
    std::shared_ptr<sdk::ShapeLayer> dashedLine;
    std::shared_ptr<sdk::ProgressView> currentBar, maintenanceBar;
    std::shared_ptr<sdk::StackView> nextLevelStackView;
    std::shared_ptr<Tag> nextLevelTag;
    std::shared_ptr<VizDS::IconView> zododIcon;
    std::shared_ptr<sdk::Label> minimumPointsLabel, maintenancePointsLabel, maximumPointsLabel;
    std::shared_ptr<Tag> maintainLevelTag;

    void toogleExpand(bool expanded);
    void configure(const CurrentLevelInfoPresentation& presentation);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    void configureMaintainLevelTag(const CurrentLevelInfoPresentation& p, const ThermometerPresentation& t);
    void setProgress(float current, float maintenance, ConsultantLevel level);
    void updateTags();
};

// Overrides the hierarchy and constraint steps but not configureViews, so styling that doesn't
// depend on the level has to be done in one of the steps it does override.
class InfoCardView : public sdk::View, public ViewConfiguration {
public:
    InfoCardView() = default;
    static std::shared_ptr<InfoCardView> make() { return makeView<InfoCardView>(); }
    std::shared_ptr<sdk::ImageView> confettiImageView;
    std::shared_ptr<VizDS::IconView> levelStatusIcon, checkIcon;
    std::shared_ptr<sdk::StackView> labelsStackView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;
    void configure(ConsultantLevel level, LevelStatus status);
    void buildViewHierarchy() override;
    void setupConstraints() override;
};

// The virtual destructor lets an implementer be destroyed through a pointer to this interface.
class HomeThermometerViewDelegate {
public:
    virtual ~HomeThermometerViewDelegate() = default;
    virtual void goToGrowthPlan() = 0;
};

class HomeThermometerView : public sdk::View, public ViewConfiguration {
public:
    HomeThermometerView() = default;
    static std::shared_ptr<HomeThermometerView> make() { return makeView<HomeThermometerView>(); }

    std::vector<std::shared_ptr<sdk::Constraint>> thermometerConstraints;
    bool isExpanded = false;
    // Weak because the controller below implements this interface and owns the view through
    // homeView. A strong pointer here would make the two keep each other alive. Lock it before use
    // and expect null.
    std::weak_ptr<HomeThermometerViewDelegate> delegate;
    std::shared_ptr<sdk::Button> seePlanButton;
    std::shared_ptr<CustomConsultantHeaderView> consultantHeaderView;
    std::shared_ptr<InfoCardView> infoCard;
    std::shared_ptr<DividerView> divider;
    std::shared_ptr<VizDS::VizCard> card;
    std::shared_ptr<sdk::StackView> cardPeriodStackView;
    std::shared_ptr<IconLabelWithDescription> periodLabel, cicleLabel;
    std::shared_ptr<sdk::StackView> pointsStackView;
    std::shared_ptr<sdk::Label> pointsLabel, pointsDescriptionLabel;
    std::shared_ptr<CustomBar> pointsThermometerView;
    std::shared_ptr<sdk::Button> toggleButton;

    // Callers can read which of the two faces is current through mode(), but mode_ itself is
    // private and starts as thermometer.
    enum class Mode { thermometer, infoCard };
    Mode mode() const { return mode_; }
    void configure(const CurrentLevelInfoPresentation& levelInfo, bool isPointsByBrand);
    void toggleExpand();
    void openGrowthPath();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    void switchTo(std::vector<std::shared_ptr<sdk::Constraint>> constraints);
    void showColapsed();
    void showExpand();
    void showInfoCardIfNeeded();
    // Takes a pointer to a member function without arguments or result, so toggleExpand,
    // openGrowthPath, showExpand and showColapsed all fit. Being private, it can be given the
    // private ones only from inside the class.
    void setToggleAction(void (HomeThermometerView::*action)());
    Mode mode_ = Mode::thermometer;
    int toggleToken_ = 0;
};

class GrowthPathComponentViewController final
    : public ViewController<std::shared_ptr<GrowthPathHomeViewModelContract>, sdk::View>,
      public GrowthPathItemViewControllerDisplay,
      public HomeThermometerViewDelegate {
public:
    explicit GrowthPathComponentViewController(std::shared_ptr<GrowthPathHomeViewModelContract> viewModel);

    // Empty until the owner assigns it. Calling an empty std::function throws
    // std::bad_function_call, so test it first.
    std::function<void()> onSeePlanClicked;
    // Both pointers are const, so they are fixed during construction and can't be pointed at
    // another view later, though the views themselves can still be changed.
    const std::shared_ptr<HomeThermometerView> homeView;
    const std::shared_ptr<ErrorView> errorView;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    void displayConsultantData(const UserGrowth& userGrowth) override;
    void displayError() override;
    void goToGrowthPlan() override;
    void retry();

private:
    void load();
};

}  // namespace ZKDevelopment
