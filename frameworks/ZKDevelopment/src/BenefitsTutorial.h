// BenefitsTutorial.h — the benefits tab's coordinator, the service that remembers per consultant
// on the device that the tutorial was seen, and the three-page tutorial.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include <VizDS/NotebookViews.h>

#include "GrowthViews.h"

namespace ZKDevelopment {

// The coordinator depends on this interface alone, so the storage of the marks can be replaced
// without touching the navigation.
class BenefitsTutorialServiceContract {
public:
    virtual ~BenefitsTutorialServiceContract() = default;
    virtual bool shouldShowTutorial() = 0;
    virtual void setViewedTutorial() = 0;
    virtual void resetTutorial() = 0;
};

// The consultants who have seen the tutorial, by user id, under "ViewedBenefitsTutorial".
class BenefitsTutorialService final : public BenefitsTutorialServiceContract {
public:
    // Names the stored list on the device. With a different text the existing marks are no longer
    // found, and consultants who had seen the tutorial get it again.
    static constexpr std::string_view viewedKey = "ViewedBenefitsTutorial";
    bool shouldShowTutorial() override;
    void setViewedTutorial() override;
    // Forgets the signed-in consultant's mark, so the tutorial shows again.
    void resetTutorial() override;
};

// Decides between the tutorial and the benefits screen. It has to be owned by a shared_ptr before
// start is called, because the tutorial receives a weak pointer to it.
class BenefitsCoordinator final : public Coordinator, public std::enable_shared_from_this<BenefitsCoordinator> {
public:
    explicit BenefitsCoordinator(std::shared_ptr<BenefitsTutorialServiceContract> service);
    // The root changes in start and when the tutorial ends, so ask again after either instead of
    // keeping an earlier result.
    std::shared_ptr<sdk::ViewController> rootViewController() const override { return root_; }
    const std::vector<std::shared_ptr<Coordinator>>& childCoordinators() const override { return children_; }
    void start() override;
    void goFromTutorialToHome();

    // Optional: it is tested before the call. It runs last, after the new root is set and the mark
    // is requested.
    std::function<void()> goToHomeCompletion;
    const std::shared_ptr<BenefitsTutorialServiceContract> service;

private:
    std::shared_ptr<sdk::ViewController> root_;
    std::vector<std::shared_ptr<Coordinator>> children_;
};

// One tutorial page: a title above a card with a picture and a description. Its content is given
// at construction.
class BenefitsTutorialViewController final : public sdk::ViewController, public ViewConfiguration {
public:
    BenefitsTutorialViewController(sdk::Image image, std::string titleText, std::string descriptionText);
    std::shared_ptr<sdk::View> contentView;
    // Wraps the title and the card so that they are centred vertically as one block.
    std::shared_ptr<sdk::View> centeringView;
    std::shared_ptr<VizDS::VizCard> infoCard;
    std::shared_ptr<sdk::ImageView> imageView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::Label> descriptionLabel;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
};

// Shows the pages and acts as its own data source and delegate, so swipes, buttons and the page
// control work on the same page list and index.
class BenefitsTutorialPageViewController final : public sdk::PageViewController,
                                                 public ViewConfiguration,
                                                 public sdk::PageViewControllerDataSource,
                                                 public sdk::PageViewControllerDelegate {
public:
    explicit BenefitsTutorialPageViewController(std::weak_ptr<BenefitsCoordinator> coordinator);

    // In display order; the neighbours of a page are found by its position here. The base type
    // matches what the paging callbacks pass in and return.
    std::vector<std::shared_ptr<sdk::ViewController>> pages;
    // Weak because the coordinator owns this controller as its root; a strong pointer back would
    // keep both alive.
    std::weak_ptr<BenefitsCoordinator> coordinator;
    const std::shared_ptr<VizDS::VizButtonView> nextButton;
    const std::shared_ptr<VizDS::VizButtonView> backButton;
    // Its current page is the index that the buttons and their titles rely on, so each way of
    // changing pages has to keep it in step.
    const std::shared_ptr<sdk::PageControl> pageControl;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void nextTapped();
    void backTapped();
    void pageControlTapped();
    // Moves to the page after (before) the shown one; nothing, and no completion, at an end.
    void goToNextPage(bool animated, std::function<void(bool)> completion = nullptr);
    void goToPreviousPage(bool animated, std::function<void(bool)> completion = nullptr);

    std::shared_ptr<sdk::ViewController> viewControllerBefore(sdk::PageViewController&,
                                                              const std::shared_ptr<sdk::ViewController>&) override;
    std::shared_ptr<sdk::ViewController> viewControllerAfter(sdk::PageViewController&,
                                                             const std::shared_ptr<sdk::ViewController>&) override;
    // Brings the page control and the titles in line after a swipe, which does not pass through
    // the button handlers.
    void didFinishAnimating(sdk::PageViewController&, bool finished,
                            const std::vector<std::shared_ptr<sdk::ViewController>>& previous,
                            bool completed) override;

private:
    void setupPages();
    // Call it after the page control's index has been updated, never before.
    void animateControlsIfNeeded();
    int indexOf(const std::shared_ptr<sdk::ViewController>& page) const;
};

}  // namespace ZKDevelopment
