// GrowthPathHomeViewController.h — the growth-path home tab: the level header, the period card
// with the points and the thermometer, and the column of level and sales boxes.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Containers.h>

#include <ZKDevelopment/GrowthPathHomeViewModel.h>

#include "GrowthHomeWidgets.h"
#include "GrowthViews.h"
#include "PointsBoxes.h"

namespace ZKDevelopment {

// The cycle row's text: "<cycle> | <dates>" and the remaining days when known.
sdk::AttributedString generateCicleAttributedText(const std::string& cicle, const std::string& date,
                                                  const std::optional<std::string>& missingDays);

// Content of the scrolling screen, driven by a single configure call per presentation. It switches
// between two card layouts and chooses the visible boxes by hiding and showing views that all
// exist from the start.
class GrowthPathHomeView : public sdk::View, public ViewConfiguration {
public:
    GrowthPathHomeView() = default;
    static std::shared_ptr<GrowthPathHomeView> make() { return makeView<GrowthPathHomeView>(); }

    std::shared_ptr<ConsultantHeaderView> consultantHeaderView;
    std::shared_ptr<VizDS::VizCard> infoCard;
    std::shared_ptr<sdk::StackView> cardPeriodStackView;
    std::shared_ptr<IconLabelWithDescription> periodLabel, cicleLabel;
    std::shared_ptr<sdk::StackView> pointsStackView;
    // Visible only in the short card layout, where it takes the thermometer's place.
    std::shared_ptr<sdk::ImageView> diamondFireImageView;
    std::shared_ptr<sdk::Label> pointsLabel, pointsDescriptionLabel;
    std::shared_ptr<PointsThermometerView> pointsThermometerView;
    std::shared_ptr<sdk::StackView> boxesStackView;
    std::shared_ptr<PointsBoxView> pointsBoxView;
    std::shared_ptr<MaintainLevelCongratsBoxView> maintainLevelCongratsBoxView;
    std::shared_ptr<LastLevelMaintainCongratsBoxView> lastLevelMaintainLevelCongratsBoxView;
    std::shared_ptr<LevelUpBoxView> levelUpBoxView;
    std::shared_ptr<NextLevelCongratsBoxView> nextLevelCongratsBoxView;
    std::shared_ptr<BrandSalexBoxView> zododBrandSalesBoxView, vivoziBrandSalesBoxView;
    std::shared_ptr<SalesBoxView> salesBoxView;
    std::shared_ptr<EmptySalesBoxView> emptySalexBoxView;
    // Alternative sets for the card, built in setupConstraints and kept so that configure can swap
    // them. At most one may be active.
    std::vector<std::shared_ptr<sdk::Constraint>> normalLevelConstraints, beyondNextLevelConstraints;

    // Needs the views and both constraint sets to exist, so it may run only after the build steps
    // below.
    void configure(const CurrentLevelInfoPresentation& levelInfo, bool isPointsByBrand, bool hasEcommerce);
    // The boxes of the column that show, top to bottom (tests and descriptions read it).
    std::vector<std::string> shownBoxes() const;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

private:
    void configureLabels(const CurrentLevelInfoPresentation& levelInfo);
    void configureBoxes(const CurrentLevelInfoPresentation& levelInfo, bool isPointsByBrand, bool hasEcommerce);
    // Called by configureBoxes only when e-commerce is on and points are not split by brand.
    void configureSalesBox(const CurrentLevelInfoPresentation& levelInfo, bool hasNoPoints);
};

// Stands between the view model and the home view: it requests data, receives the answer through
// the two display methods, and shows loading, content or error accordingly.
class GrowthPathHomeViewController final
    : public ViewController<std::shared_ptr<GrowthPathHomeViewModelContract>, sdk::View>,
      public GrowthPathItemViewControllerDisplay {
public:
    explicit GrowthPathHomeViewController(std::shared_ptr<GrowthPathHomeViewModelContract> viewModel);

    // The pointers are const and set in the constructor, so these views exist before the root view
    // is loaded and are never replaced.
    const std::shared_ptr<sdk::ScrollView> scrollView;
    const std::shared_ptr<GrowthPathHomeView> homeView;
    const std::shared_ptr<ErrorView> errorView;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

    void displayConsultantData(const UserGrowth& userGrowth) override;
    void displayError() override;
    // Public, but inside the class it is reached through the error view's button.
    void retry();

private:
    void load();
};

// Holds the tab's root controller, which is a blank one until start builds the real screen.
class GrowthPathHomeCoordinator final : public Coordinator {
public:
    GrowthPathHomeCoordinator();
    std::shared_ptr<sdk::ViewController> rootViewController() const override { return root_; }
    const std::vector<std::shared_ptr<Coordinator>>& childCoordinators() const override { return children_; }
    void start() override;

private:
    std::shared_ptr<sdk::ViewController> root_;
    // Nothing here adds a child, so childCoordinators returns an empty list; it is a member
    // because that method returns a reference.
    std::vector<std::shared_ptr<Coordinator>> children_;
};

}  // namespace ZKDevelopment
