// LayoutPassTest.cpp — marking views for layout (subviews, constraints, constants, texts), a
// layout that visits only what was marked, and the windows' layout pass on the main queue.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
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
    // Counts from construction. A Screen's constructor already runs one pass, so tests built on it
    // start from 1 and their expected values include that first layout.
    int layouts = 0;
    bool marksItselfAgain = false;
    void layoutSubviews() override {
        ++layouts;
        // Marking from inside its own layout leaves the view marked after that layout returns, so
        // a pass can end with work left over. The test of a view that marks itself on every layout
        // uses this to show that the passes stop all the same.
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
        // Switched on before the window is shown: with passes off a mark posts nothing, and
        // draining the queue at the end of this constructor would leave the views unplaced. The
        // destructor switches it off again.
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
        // Below required, so that a stronger height can win. When a case asks for at least 90,
        // this 40 gives way and the box becomes 90 high instead of the two contradicting each
        // other.
        height->priority = sdk::LayoutPriority::defaultHigh;
        sdk::Constraint::activate({box->leadingAnchor().constraintEqualTo(panel->leadingAnchor(), 16),
                                   box->topAnchor().constraintEqualTo(panel->topAnchor(), 20), width, height,
                                   label->leadingAnchor().constraintEqualTo(box->leadingAnchor()),
                                   label->topAnchor().constraintEqualTo(box->bottomAnchor(), 8)});
        window->makeKeyAndVisible();
        // Runs the pass that showing the window posted. A test body then starts from a placed
        // screen with nothing marked or pending, and what it counts comes from its own changes.
        sdk::RunLoop::runMainUntilIdle();
    }
    ~Screen() {
        // This body runs before the members are released, so the window is hidden while its views
        // still exist. Passes go off last, which is the state the test with passes off expects
        // without setting it.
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
             // The old width goes first: of two equalities asking for 100 and 60, only one could
             // hold. The field is then replaced, so the Screen goes on holding the active
             // constraint.
             s.width->setActive(false);
             s.width = s.box->widthAnchor().constraintEqualToConstant(60);
             s.width->setActive(true);
         },
         sdk::Rect(16, 20, 60, 40)},
        {"a constraint added to its view",
         [](Screen& s) {
             // Added through the view instead of being activated, which has to mark the panel just
             // the same. The box's 40 at high priority yields to this minimum, giving 90.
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
    // The mark stops at the label's superview, because a new text can move the label's neighbours
    // but leaves the panel's own frame alone. The root is therefore not marked itself.
    EXPECT_FALSE(s.root->needsLayout());
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_GT(s.label->frame().width(), before);
    // The label keeps its place under the box whatever its text: 20 above the box, 40 of box and a
    // gap of 8 make 68.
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
    // setNeedsLayout marks the box alone and not its superview, so the box goes from 1 to 2 while
    // the panel stays at 1. A changed constant, in contrast, marks the panel.
    EXPECT_EQ(s.box->layouts, 2);
    EXPECT_EQ(s.panel->layouts, 1);
    EXPECT_EQ(s.other->layouts, 1);
}

TEST(LayoutPass, AHiddenWindowOrAViewOutsideAWindowPostsNoPass) {
    sdk::layout_passes::setEnabled(true);
    auto loose = std::make_shared<CountingView>(sdk::Rect(0, 0, 100, 100));
    loose->addSubview(std::make_shared<sdk::View>());
    loose->setNeedsLayout();
    // This window is not made visible, so the subview added to it below is marked without a pass
    // being posted. The loose view has no window at all and must behave the same.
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
    // One layout comes from the Screen's constructor and three from this drain, 1 + 3 = 4. The
    // last of them marks the box once more, which is why the window still reports work below it.
    EXPECT_EQ(s.box->layouts, 4);
    EXPECT_TRUE(s.window->needsLayoutBelow());
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
    s.box->marksItselfAgain = false;
    s.other->setNeedsLayout();
    sdk::RunLoop::runMainUntilIdle();
    // The mark on the other panel posts a pass, and that pass also visits the box, still marked
    // from before. With its flag off the box does not mark itself again, so this time nothing is
    // left.
    EXPECT_EQ(s.box->layouts, 5);
    EXPECT_EQ(s.other->layouts, 2);
    EXPECT_FALSE(s.window->needsLayoutBelow());
}

// A view whose layout gives a sibling a new frame, as a bar places the screen beside it.
class PlacingView : public sdk::View {
public:
    using sdk::View::View;
    std::shared_ptr<sdk::View> placed;
    sdk::Rect to;
    void layoutSubviews() override {
        // The frame is given only when it differs. Once the sibling stands where it should,
        // another layout of this view sets nothing and so cannot start a further round.
        if (placed && !(placed->frame() == to)) placed->setFrame(to);
    }
};

// A view that gives itself a new size the first time it is laid out, as a screen's controller
// moves it below a bar.
class ResizingView : public CountingView {
public:
    using CountingView::CountingView;
    std::optional<sdk::Rect> resizeTo;
    void layoutSubviews() override {
        CountingView::layoutSubviews();
        if (resizeTo) {
            auto to = *resizeTo;
            // Cleared before the frame is set, so the layout that the new frame leads to finds
            // nothing more to do. Left in place, it would make the view resize itself on every
            // layout.
            resizeTo.reset();
            setFrame(to);
        }
    }
};

TEST(LayoutPass, AFrameGivenDuringTheLayoutIsLaidOutInTheSameLayout) {
    struct Case {
        std::string name;
        bool bySibling;
    };
    for (const auto& c : std::vector<Case>{{"moved by a later sibling", true}, {"resized by its own layout", false}}) {
        SCOPED_TRACE(c.name);
        auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 400, 800));
        auto screen = std::make_shared<ResizingView>(sdk::Rect(0, 0, 400, 800));
        auto bar = std::make_shared<PlacingView>(sdk::Rect(0, 0, 400, 44));
        auto footer = std::make_shared<sdk::View>();
        footer->translatesAutoresizingMaskIntoConstraints = false;
        // The order matters to the sibling case: the screen stands before the bar, so it has had
        // its turn by the time the bar moves it and has to be visited again within the same call.
        window->addSubview(screen);
        window->addSubview(bar);
        screen->addSubview(footer);
        sdk::Constraint::activate({footer->leadingAnchor().constraintEqualTo(screen->leadingAnchor()),
                                   footer->trailingAnchor().constraintEqualTo(screen->trailingAnchor()),
                                   footer->bottomAnchor().constraintEqualTo(screen->bottomAnchor()),
                                   footer->heightAnchor().constraintEqualToConstant(50)});
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        ASSERT_EQ(footer->frame(), sdk::Rect(0, 750, 400, 50));
        const sdk::Rect below{0, 44, 400, 756};
        if (c.bySibling) {
            bar->placed = screen;
            bar->to = below;
        } else {
            screen->resizeTo = below;
        }
        // The fields assigned above are plain data and mark nothing, so the three views are marked
        // by hand for the next layout.
        window->setNeedsLayout();
        screen->setNeedsLayout();
        bar->setNeedsLayout();
        window->layoutIfNeeded();
        EXPECT_EQ(screen->frame(), below);
        // The footer hangs from the screen's bottom edge: 756 high less its own 50 gives 706. A
        // footer still at 750 would mean the screen was not laid out for its new height.
        EXPECT_EQ(footer->frame(), sdk::Rect(0, 706, 400, 50)) << "laid out for the new frame";
        EXPECT_FALSE(window->needsLayoutBelow()) << "nothing is left for a second layout";
        window->setHidden(true);
    }
}

// A view that gives another a new height each time it is laid out.
class ResizingOther : public CountingView {
public:
    using CountingView::CountingView;
    // Weak because the two views point at each other: two shared pointers would form a cycle and
    // neither view would be released.
    std::weak_ptr<sdk::View> other;
    void layoutSubviews() override {
        CountingView::layoutSubviews();
        if (auto o = other.lock()) {
            auto f = o->frame();
            // One point more each time, so the pair has no settled state and only a limit inside
            // the layout can end it.
            o->setFrame(sdk::Rect(f.x(), f.y(), f.width(), f.height() + 1));
        }
    }
};

TEST(LayoutPass, SiblingsThatResizeEachOtherOnEveryLayoutStillEnd) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 400, 800));
    auto first = std::make_shared<ResizingOther>(sdk::Rect(0, 0, 400, 400));
    auto second = std::make_shared<ResizingOther>(sdk::Rect(0, 400, 400, 400));
    window->addSubview(first);
    window->addSubview(second);
    first->other = second;
    second->other = first;
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    // A few layouts each in this pass, and what is still marked waits for the next.
    EXPECT_GE(first->layouts, 2);
    EXPECT_LE(first->layouts, 4);
    EXPECT_LE(second->layouts, 4);
    EXPECT_TRUE(window->needsLayoutBelow());
    window->setHidden(true);
}

}  // namespace

}  // namespace layout_pass_test
