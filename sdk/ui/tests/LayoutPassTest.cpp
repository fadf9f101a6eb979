// LayoutPassTest.cpp — marking views for layout (subviews, constraints, constants, texts), a
// layout that visits only what was marked, and the windows' layout pass on the main queue.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/View.h>
#include <sdk/ui/Window.h>

namespace layout_pass_test {

namespace {

// A view that counts its own layouts and can be told to mark itself again each time.
class CountingView : public sdk::View {
public:
    using sdk::View::View;
    int layouts = 0;
    bool marksItselfAgain = false;
    void layoutSubviews() override {
        ++layouts;
        if (marksItselfAgain) setNeedsLayout();
    }
};

// A visible window with two panels placed by hand; in the first, a box held by constraints
// (16 from the left, 20 from the top, 100 wide, 40 high unless something needs more) and a label
// under it.
struct Screen {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 400, 800));
    std::shared_ptr<sdk::View> root = std::make_shared<sdk::View>(sdk::Rect(0, 0, 400, 800));
    std::shared_ptr<CountingView> panel = std::make_shared<CountingView>(sdk::Rect(0, 0, 400, 400));
    std::shared_ptr<CountingView> other = std::make_shared<CountingView>(sdk::Rect(0, 400, 400, 400));
    std::shared_ptr<CountingView> box = std::make_shared<CountingView>();
    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Constraint> width;

    Screen() {
        sdk::layout_passes::setEnabled(true);
        window->addSubview(root);
        root->addSubview(panel);
        root->addSubview(other);
        box->translatesAutoresizingMaskIntoConstraints = false;
        label->translatesAutoresizingMaskIntoConstraints = false;
        panel->addSubview(box);
        panel->addSubview(label);
        width = box->widthAnchor().constraintEqualToConstant(100);
        auto height = box->heightAnchor().constraintEqualToConstant(40);
        height->priority = sdk::LayoutPriority::defaultHigh;
        sdk::Constraint::activate({box->leadingAnchor().constraintEqualTo(panel->leadingAnchor(), 16),
                                   box->topAnchor().constraintEqualTo(panel->topAnchor(), 20), width, height,
                                   label->leadingAnchor().constraintEqualTo(box->leadingAnchor()),
                                   label->topAnchor().constraintEqualTo(box->bottomAnchor(), 8)});
        window->makeKeyAndVisible();
        sdk::RunLoop::runMainUntilIdle();
    }
    ~Screen() {
        window->setHidden(true);
        sdk::layout_passes::setEnabled(false);
    }
};

TEST(LayoutPass, AVisibleWindowIsLaidOutOnceOnTheMainQueueAfterItsViewsAreMarked) {
    Screen s;
    EXPECT_EQ(s.box->frame(), sdk::Rect(16, 20, 100, 40));
    EXPECT_FALSE(s.window->needsLayoutBelow());
    EXPECT_EQ(s.panel->layouts, 1);
    EXPECT_EQ(s.other->layouts, 1);
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
}

TEST(LayoutPass, EachChangeMarksTheViewsItMovesAndOnePassPlacesThem) {
    struct Case {
        std::string name;
        std::function<void(Screen&)> change;
        sdk::Rect boxAfter;
    };
    const std::vector<Case> cases{
        {"a new constant", [](Screen& s) { s.width->constant = 150; }, sdk::Rect(16, 20, 150, 40)},
        {"a constant added to", [](Screen& s) { s.width->constant += 10; }, sdk::Rect(16, 20, 110, 40)},
        {"a constraint deactivated and another activated",
         [](Screen& s) {
             s.width->setActive(false);
             s.width = s.box->widthAnchor().constraintEqualToConstant(60);
             s.width->setActive(true);
         },
         sdk::Rect(16, 20, 60, 40)},
        {"a constraint added to its view",
         [](Screen& s) {
             s.box->addConstraint(s.box->heightAnchor().constraintGreaterThanOrEqualToConstant(90));
         },
         sdk::Rect(16, 20, 100, 90)},
        {"a new text", [](Screen& s) { s.label->setText("Limpiador Facial"); }, sdk::Rect(16, 20, 100, 40)},
        {"a subview added", [](Screen& s) { s.panel->addSubview(std::make_shared<sdk::View>(sdk::Rect(0, 300, 10, 10))); },
         sdk::Rect(16, 20, 100, 40)},
        {"a subview removed", [](Screen& s) { s.label->removeFromSuperview(); }, sdk::Rect(16, 20, 100, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        const int panelLayouts = s.panel->layouts;
        c.change(s);
        EXPECT_TRUE(s.panel->needsLayout());
        EXPECT_TRUE(s.window->needsLayoutBelow());
        EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 1u) << "one pass, however many marks";
        sdk::RunLoop::runMainUntilIdle();
        EXPECT_FALSE(s.window->needsLayoutBelow());
        EXPECT_EQ(s.box->frame(), c.boxAfter);
        EXPECT_EQ(s.panel->layouts, panelLayouts + 1);
        EXPECT_EQ(s.other->layouts, 1) << "the panel beside it was not marked";
    }
}

TEST(LayoutPass, ATextMarksTheLabelAndItsSuperviewAndThePassGivesItItsNewSize) {
    Screen s;
    const double before = s.label->frame().width();
    s.label->setText("Set Canje Aniversario");
    EXPECT_TRUE(s.label->needsLayout());
    EXPECT_TRUE(s.panel->needsLayout());
    EXPECT_FALSE(s.root->needsLayout());
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_GT(s.label->frame().width(), before);
    EXPECT_EQ(s.label->frame().y(), 68);
}

TEST(LayoutPass, AnUnmarkedScreenIsNotLaidOutAgain) {
    Screen s;
    s.window->layoutIfNeeded();
    s.window->layoutIfNeeded();
    EXPECT_EQ(s.panel->layouts, 1);
    EXPECT_EQ(s.other->layouts, 1);
    // The same constant again changes nothing and marks nothing.
    s.width->constant = 100;
    EXPECT_FALSE(s.window->needsLayoutBelow());
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
    // A mark deep in one panel lays out that panel's marked views only.
    s.box->setNeedsLayout();
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(s.box->layouts, 2);
    EXPECT_EQ(s.panel->layouts, 1);
    EXPECT_EQ(s.other->layouts, 1);
}

TEST(LayoutPass, AHiddenWindowOrAViewOutsideAWindowPostsNoPass) {
    sdk::layout_passes::setEnabled(true);
    auto loose = std::make_shared<CountingView>(sdk::Rect(0, 0, 100, 100));
    loose->addSubview(std::make_shared<sdk::View>());
    loose->setNeedsLayout();
    auto hidden = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 100, 100));
    auto inside = std::make_shared<CountingView>(sdk::Rect(0, 0, 50, 50));
    hidden->addSubview(inside);
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(loose->layouts, 0);
    EXPECT_EQ(inside->layouts, 0);
    // Laid out by hand, it is placed as before.
    loose->layoutIfNeeded();
    EXPECT_EQ(loose->layouts, 1);
    sdk::layout_passes::setEnabled(false);
}

TEST(LayoutPass, WithPassesOffMarksWaitForALayoutAskedFor) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 100, 100));
    auto inside = std::make_shared<CountingView>(sdk::Rect(0, 0, 50, 50));
    window->makeKeyAndVisible();
    window->addSubview(inside);
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(inside->layouts, 0);
    EXPECT_TRUE(window->needsLayoutBelow());
    window->layoutIfNeeded();
    EXPECT_EQ(inside->layouts, 1);
    EXPECT_FALSE(window->needsLayoutBelow());
    window->setHidden(true);
}

TEST(LayoutPass, AViewThatMarksItselfOnEveryLayoutDoesNotKeepTheMainQueueBusy) {
    Screen s;
    s.box->marksItselfAgain = true;
    s.box->setNeedsLayout();
    // A pass and the two that follow it, and the queue empties: what they marked waits for the
    // next mark from outside.
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(s.box->layouts, 4);
    EXPECT_TRUE(s.window->needsLayoutBelow());
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
    s.box->marksItselfAgain = false;
    s.other->setNeedsLayout();
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(s.box->layouts, 5);
    EXPECT_EQ(s.other->layouts, 2);
    EXPECT_FALSE(s.window->needsLayoutBelow());
}

}  // namespace

}  // namespace layout_pass_test
