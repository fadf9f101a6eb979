// PointsExtractViewController.h — the points-statement screen: boxes row, chart card and
// per-cycle card under one loading indicator and one error view.
#pragma once

#include <memory>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ViewController.h>

#include <ZKDevelopment/PointsExtract.h>

#include "GrowthViews.h"
#include "PointsBoxes.h"
#include "PointsChart.h"

namespace ZKDevelopment {

// Declares a points-statement screen that is driven through a display interface, and a coordinator
// that owns a root view controller. The screen takes its view model at construction and receives
// lists, graph data, rank colours and error states through the display overrides. Its views are
// public shared pointers, so code outside the class can reach them and share their ownership. The
// coordinator hands out its root controller and its child list through the base interface.
class PointsExtractViewController final : public sdk::ViewController,
                                          public ViewConfiguration,
                                          public PointsExtractViewControllerDisplay {
public:
    explicit PointsExtractViewController(std::shared_ptr<PointsExtractViewModelContract> viewModel);

    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> cardsStackView;
    std::shared_ptr<ds::VizProgressIndicatorCircular> progressIndicator;
    std::shared_ptr<ErrorView> errorView;
    std::shared_ptr<PointsBoxesScrollView> pointsBoxesScrollView;
    std::shared_ptr<PointsExtractGraphicView> pointsExtractGraphicView;
    std::shared_ptr<ExtractPointsPerCycleCardView> extractPointsPerCycleCardView;
    // The pointer is const, so one screen keeps the same view model for its whole life; the model
    // behind it can still change state.
    const std::shared_ptr<PointsExtractViewModelContract> viewModel;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;

    void displayPointsList(const std::vector<CyclePoints>& cyclePoints) override;
    void displayPointsListEmpty() override;
    void displayGraph(const std::vector<CyclePoints>& cyclePoints) override;
    void displayCurrentRankColors(ConsultantLevel level) override;
    void displayError() override;
    void hideGraph() override;
    void displayPointsBoxes(const PointsExtract& pointsExtract) override;
    void displayCurrentPoints(std::int64_t points) override;

    // The error view's retry: back to loading, the rows emptied, every request sent again.
    void retry();

private:
    void requestAll();
    void loadingGate();
};

class PointsExtractCoordinator final : public Coordinator {
public:
    PointsExtractCoordinator();
    // Returns a copy of the pointer, so a caller shares ownership of the controller; it is null
    // for as long as root_ has not been assigned.
    std::shared_ptr<sdk::ViewController> rootViewController() const override { return root_; }
    // Returns a reference to the member, so it is valid only while this coordinator lives.
    const std::vector<std::shared_ptr<Coordinator>>& childCoordinators() const override { return children_; }
    void start() override;

private:
    std::shared_ptr<sdk::ViewController> root_;
    std::vector<std::shared_ptr<Coordinator>> children_;
};

}  // namespace ZKDevelopment
