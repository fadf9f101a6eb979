// VIPViewControllerTest.cpp — the scene base: the interactor it holds and the layout steps it runs.
#include <RovadaCore/RovadaCore.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sdk/ui/Label.h>

namespace vip_view_controller_test {

using namespace RovadaCore;

namespace {

// Small screens and a view record the layout steps they are put through, and the tests compare the
// recorded order with the expected one. The interactor is only a counter, shared between test and
// screen, so that a repeated configuration step would show as a count above 1. The last scene test
// uses a weak pointer to see who keeps the interactor alive.
struct Interactor {
    int loads = 0;
};

class RecordingScreen final : public VIPViewController<Interactor> {
public:
    using VIPViewController::VIPViewController;
    std::vector<std::string> steps;

    void viewDidLoad() override {
        steps.push_back("viewDidLoad");
        // The base implementation is what runs the three layout steps; without this call only
        // "viewDidLoad" would be recorded.
        VIPViewController::viewDidLoad();
    }
    void buildViewHierarchy() override {
        steps.push_back("build");
        view()->addSubview(label);
    }
    void setupConstraints() override { steps.push_back("constraints"); }
    void setupAdditionalConfiguration() override {
        steps.push_back("configuration");
        interactor()->loads++;
    }

    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
};

class PlainScreen final : public VIPViewController<Interactor> {
public:
    using VIPViewController::VIPViewController;
};

class TwoStepView final : public sdk::View, public CodeView {
public:
    // Inside the constructor body the members are already built and virtual calls reach this
    // class's overrides, so setupView() can record into steps.
    TwoStepView() { setupView(); }
    std::vector<std::string> steps;
    void buildViewHierarchy() override { steps.push_back("build"); }
    void setupConstraints() override { steps.push_back("constraints"); }
};

}  // namespace

TEST(VIPViewController, RunsTheLayoutStepsOnceAfterTheViewLoads) {
    auto interactor = std::make_shared<Interactor>();
    auto screen = std::make_shared<RecordingScreen>(interactor);
    EXPECT_TRUE(screen->steps.empty());
    EXPECT_EQ(screen->interactor(), interactor);
    screen->loadViewIfNeeded();
    // The second call must change nothing: still four steps, one load and one subview.
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->steps, (std::vector<std::string>{"viewDidLoad", "build", "constraints", "configuration"}));
    EXPECT_EQ(interactor->loads, 1);
    EXPECT_EQ(screen->view()->subviews().size(), 1u);
    EXPECT_EQ(screen->interactor(), interactor);
}

TEST(VIPViewController, ABareSceneShowsAnEmptyView) {
    auto screen = std::make_shared<PlainScreen>(std::make_shared<Interactor>());
    ASSERT_NE(screen->view(), nullptr);
    EXPECT_TRUE(screen->view()->subviews().empty());
}

TEST(VIPViewController, HoldsItsInteractorForItsLife) {
    std::weak_ptr<Interactor> weak;
    {
        auto interactor = std::make_shared<Interactor>();
        weak = interactor;
        // The move leaves the screen as the only owner, so the interactor must survive until the
        // end of this block and no longer.
        auto screen = std::make_shared<PlainScreen>(std::move(interactor));
        EXPECT_FALSE(weak.expired());
    }
    EXPECT_TRUE(weak.expired());
}

TEST(CodeView, AViewWithTwoStepsRunsBoth) {
    TwoStepView view;
    EXPECT_EQ(view.steps, (std::vector<std::string>{"build", "constraints"}));
}

}  // namespace vip_view_controller_test
