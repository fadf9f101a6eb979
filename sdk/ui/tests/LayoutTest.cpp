// LayoutTest.cpp — the simplex solver, constraints turned into frames, intrinsic sizes, stack
// views, self-sizing table rows and the safe area under bars.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/IconGlyphs.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/LayoutSolver.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Window.h>

namespace layout_test {

namespace {

using Relation = sdk::LayoutSolver::Relation;

TEST(LayoutSolver, RequiredRowsHoldAndPreferencesGiveWayByPriority) {
    // A row is read as the sum of its terms plus the constant, compared with 0. A constant of -100
    // on x + y thus means x + y == 100, and a priority of 1000 makes the row required.
    sdk::LayoutSolver solver;
    int x = solver.addVariable(), y = solver.addVariable();
    // x + y == 100, required.
    ASSERT_TRUE(solver.addConstraint({{x, 1}, {y, 1}}, -100, Relation::equal, 1000));
    // x wants to be 30 weakly and 60 strongly: the strong one wins.
    ASSERT_TRUE(solver.addConstraint({{x, 1}}, -30, Relation::equal, 250));
    // The weaker wish for 30 is already in place when this one arrives, so the solver has to move
    // a settled solution: x goes to 60 and y follows to 40 through the required sum.
    ASSERT_TRUE(solver.addConstraint({{x, 1}}, -60, Relation::equal, 750));
    EXPECT_NEAR(solver.value(x), 60, 1e-6);
    EXPECT_NEAR(solver.value(y), 40, 1e-6);
    // y >= 50, required: x gives way.
    ASSERT_TRUE(solver.addConstraint({{y, 1}}, -50, Relation::greaterThanOrEqual, 1000));
    // With y at 50 or more and the sum fixed at 100, x can be at most 50. It stops exactly there,
    // since that misses the stronger wish for 60 by as little as possible.
    EXPECT_NEAR(solver.value(x), 50, 1e-6);
}

TEST(LayoutSolver, ARequiredRowThatCannotHoldIsRefusedAndTheRestStands) {
    sdk::LayoutSolver solver;
    int x = solver.addVariable();
    ASSERT_TRUE(solver.addConstraint({{x, 1}}, -10, Relation::equal, 1000));
    // A required row that contradicts a held one returns false and is left out, where a mere
    // preference would be accepted and simply missed. x == 20 and x >= 50 both clash with x == 10,
    // so two are counted as refused.
    EXPECT_FALSE(solver.addConstraint({{x, 1}}, -20, Relation::equal, 1000));
    EXPECT_FALSE(solver.addConstraint({{x, 1}}, -50, Relation::greaterThanOrEqual, 1000));
    EXPECT_EQ(solver.refusedCount(), 2);
    EXPECT_NEAR(solver.value(x), 10, 1e-6);
    // What comes after still solves.
    int y = solver.addVariable();
    // Reads y - 2x == 0. It gives 20 only if x is still 10, so it also shows that the refused rows
    // left nothing behind in the solver.
    ASSERT_TRUE(solver.addConstraint({{y, 1}, {x, -2}}, 0, Relation::equal, 1000));
    EXPECT_NEAR(solver.value(y), 20, 1e-6);
}

// A long chain of boxes that wants more room than it has: many pivots through rows that share
// few symbols, and a refused row in the middle that makes the tableau be built again.
TEST(LayoutSolver, ALongChainThatCannotHaveItsPreferredWidthsFillsItsRoomExactly) {
    constexpr int kBoxes = 60;
    sdk::LayoutSolver solver;
    std::vector<int> edges, widths;
    // One edge more than there are boxes, since box i lies between edge i and edge i + 1. The loop
    // counts to kBoxes inclusive here and stops before it for the widths.
    for (int i = 0; i <= kBoxes; ++i) edges.push_back(solver.addVariable());
    for (int i = 0; i < kBoxes; ++i) widths.push_back(solver.addVariable());
    ASSERT_TRUE(solver.addConstraint({{edges[0], 1}}, -16, Relation::equal, 1000));
    for (int i = 0; i < kBoxes; ++i) {
        // edge[i+1] == edge[i] + width[i], width[i] >= 4, width[i] wants 20.
        ASSERT_TRUE(solver.addConstraint({{edges[i + 1], 1}, {edges[i], -1}, {widths[i], -1}}, 0, Relation::equal, 1000));
        ASSERT_TRUE(solver.addConstraint({{widths[i], 1}}, -4, Relation::greaterThanOrEqual, 1000));
        // Priorities run from 250 to 256 in turn, so neighbouring boxes give way in a different
        // order and the shortage is not spread evenly. The checks below therefore look at bounds
        // and at the sum, not at single widths.
        ASSERT_TRUE(solver.addConstraint({{widths[i], 1}}, -20, Relation::equal, 250 + static_cast<float>(i % 7)));
        if (i == kBoxes / 2) {
            // Edge 0 is already required to be 16, so 30 cannot hold. It is offered halfway, after
            // box 30 and before the remaining boxes, so the rows that follow must build on what
            // the refusal left.
            EXPECT_FALSE(solver.addConstraint({{edges[0], 1}}, -30, Relation::equal, 1000));
        }
    }
    // Room for 374 points, where the boxes would like 1200.
    ASSERT_TRUE(solver.addConstraint({{edges[kBoxes], 1}}, -390, Relation::lessThanOrEqual, 1000));
    EXPECT_EQ(solver.refusedCount(), 1);
    EXPECT_NEAR(solver.value(edges[0]), 16, 1e-6);
    // The last edge is only limited to 390, but it must reach it: the boxes all want 20 and the
    // limit leaves them less, so unused room would mean a preference missed without need.
    EXPECT_NEAR(solver.value(edges[kBoxes]), 390, 1e-6);
    double sum = 0;
    for (int i = 0; i < kBoxes; ++i) {
        double w = solver.value(widths[i]);
        EXPECT_GE(w, 4 - 1e-6) << "box " << i;
        EXPECT_LE(w, 20 + 1e-6) << "box " << i;
        // The rows that chain the boxes are required, so the distance between two edges has to
        // equal the width between them even where that width was squeezed.
        EXPECT_NEAR(solver.value(edges[i + 1]) - solver.value(edges[i]), w, 1e-6) << "box " << i;
        sum += w;
    }
    // 390 - 16 = 374. The minimum of 4 takes 60 * 4 = 240, so the room is enough for the required
    // rows but short of the 60 * 20 = 1200 preferred.
    EXPECT_NEAR(sum, 374, 1e-6);
}

// A total tied to every box before the boxes are tied to each other: each short row that comes
// after is merged into the long one, whose cells cancel as the boxes are put in terms of the first.
// A row the others already imply holds (with nothing left of it), one they contradict is refused.
TEST(LayoutSolver, ShortRowsMergedIntoALongOneCancelToTheSolutionTheyImply) {
    constexpr int kBoxes = 40;
    sdk::LayoutSolver solver;
    const int total = solver.addVariable();
    std::vector<int> widths;
    for (int i = 0; i < kBoxes; ++i) widths.push_back(solver.addVariable());
    // total == sum of the widths.
    std::vector<sdk::LayoutSolver::Term> sum{{total, 1}};
    // Coefficient -1 with a constant of 0 turns the row into total - sum == 0. It holds 41
    // variables, which makes it the long row that the two-variable ones are merged into.
    for (int w : widths) sum.push_back({w, -1});
    ASSERT_TRUE(solver.addConstraint(sum, 0, Relation::equal, 1000));
    // Each box one point wider than the one before it: width[i] == width[0] + i.
    for (int i = kBoxes - 1; i >= 1; --i) {
        // Reads width[i] - width[i - 1] == 1. Counting down offers the tie to the first box last,
        // so the widths are put in terms of one another step by step before they all depend on
        // width[0].
        ASSERT_TRUE(solver.addConstraint({{widths[i], 1}, {widths[i - 1], -1}}, -1, Relation::equal, 1000));
    }
    // Implied already: total == 40 * width[0] + 780.
    EXPECT_TRUE(solver.addConstraint({{total, 1}, {widths[0], -kBoxes}}, -780, Relation::equal, 1000));
    // A preference, not a requirement, so that the limit on the total added later can push the
    // first box below 10.
    ASSERT_TRUE(solver.addConstraint({{widths[0], 1}}, -10, Relation::equal, 500));
    EXPECT_NEAR(solver.value(widths[0]), 10, 1e-6);
    // The steps above the first box add up to 0 + 1 + ... + 39 = 780. With the first box at 10 the
    // total is 40 * 10 + 780 = 1180.
    EXPECT_NEAR(solver.value(total), 1180, 1e-6);
    // Room for 1000 points: the first box gives way to 5.5, and every other with it.
    ASSERT_TRUE(solver.addConstraint({{total, 1}}, -1000, Relation::lessThanOrEqual, 1000));
    // Contradicted: total == 40 * width[0] + 790.
    EXPECT_FALSE(solver.addConstraint({{total, 1}, {widths[0], -kBoxes}}, -790, Relation::equal, 1000));
    // Only the contradicting row counts. The implied one, offered earlier with 780, returned true
    // although it added nothing new to the solution.
    EXPECT_EQ(solver.refusedCount(), 1);
    EXPECT_NEAR(solver.value(total), 1000, 1e-6);
    // The limit leaves 1000 - 780 = 220 for forty equal parts, 5.5 each, and box i is i points
    // wider than that. The last one is thus 44.5.
    for (int i = 0; i < kBoxes; ++i) EXPECT_NEAR(solver.value(widths[i]), 5.5 + i, 1e-6) << "box " << i;
}

// A required row that cannot hold, offered after the preferences have settled: the search for a
// place where it could hold moves the solution, and once it is refused everything stands as if it
// had never been offered, the preferences settled at their best again.
TEST(LayoutSolver, ARefusedRowLeavesTheSolutionOfWhatWasKept) {
    // One row as it is offered, together with the answer expected for it. Terms name variables by
    // the index in which they were added, counting from 0.
    struct Offer {
        std::vector<sdk::LayoutSolver::Term> terms;
        double constant;
        Relation relation;
        float priority;
        bool holds;
    };
    struct Case {
        std::string_view name;
        int variables;
        std::vector<Offer> offers;
    };
    // In the first case the two variables share 100, so their difference cannot reach 150. In the
    // second the first plus twice the second is at most 160 and cannot be 300. In the third the
    // variables lie between 10 and 40, which rules out both 45 and 5. Each case ends with a row
    // that must still be accepted after the refusals.
    const Case cases[] = {
        {"an inequality beyond the room",
         2,
         {{{{0, 1}}, 0, Relation::greaterThanOrEqual, 1000, true},
          {{{1, 1}}, 0, Relation::greaterThanOrEqual, 1000, true},
          {{{0, 1}, {1, 1}}, -100, Relation::lessThanOrEqual, 1000, true},
          {{{0, 1}}, -60, Relation::equal, 750, true},
          {{{1, 1}}, -30, Relation::equal, 250, true},
          {{{0, 1}, {1, -1}}, -150, Relation::greaterThanOrEqual, 1000, false},
          {{{1, 1}}, -35, Relation::lessThanOrEqual, 500, true}}},
        {"an equality beyond the room, then more rows",
         3,
         {{{{0, 1}}, 0, Relation::greaterThanOrEqual, 1000, true},
          {{{1, 1}}, 0, Relation::greaterThanOrEqual, 1000, true},
          {{{0, 1}, {1, 1}, {2, -1}}, 0, Relation::equal, 1000, true},
          {{{2, 1}}, -80, Relation::lessThanOrEqual, 1000, true},
          {{{0, 1}}, -50, Relation::equal, 500, true},
          {{{1, 1}}, -50, Relation::equal, 250, true},
          {{{0, 1}, {1, 2}}, -300, Relation::equal, 1000, false},
          {{{1, 1}}, -10, Relation::greaterThanOrEqual, 1000, true},
          {{{0, 1}, {1, -1}}, 0, Relation::equal, 100, true}}},
        {"two refused in a row",
         2,
         {{{{0, 1}}, -10, Relation::greaterThanOrEqual, 1000, true},
          {{{0, 1}, {1, -1}}, 0, Relation::lessThanOrEqual, 1000, true},
          {{{1, 1}}, -40, Relation::lessThanOrEqual, 1000, true},
          {{{0, 1}}, -25, Relation::equal, 250, true},
          {{{1, 1}}, -45, Relation::greaterThanOrEqual, 1000, false},
          {{{0, 1}}, -5, Relation::lessThanOrEqual, 1000, false},
          {{{1, 1}}, -30, Relation::equal, 250, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two solvers run side by side: one is offered every row, the other only those expected to
        // hold. The second one shows what the first should look like if a refusal left no trace.
        sdk::LayoutSolver offered, kept;
        for (int i = 0; i < c.variables; ++i) {
            offered.addVariable();
            kept.addVariable();
        }
        int refusals = 0;
        for (const auto& o : c.offers) {
            EXPECT_EQ(offered.addConstraint(o.terms, o.constant, o.relation, o.priority), o.holds);
            if (o.holds) {
                // ASSERT here, because a row missing from this solver would make each later
                // comparison meaningless.
                ASSERT_TRUE(kept.addConstraint(o.terms, o.constant, o.relation, o.priority));
            } else {
                ++refusals;
            }
            // Compared after each offer and not just at the end. Right after a refusal the offered
            // solver must already be back at the best solution, before a later row could hide a
            // difference.
            for (int v = 0; v < c.variables; ++v) EXPECT_NEAR(offered.value(v), kept.value(v), 1e-6) << "variable " << v;
        }
        EXPECT_EQ(offered.refusedCount(), refusals);
        EXPECT_EQ(kept.refusedCount(), 0);
    }
}

// Rows solved once, then given other constants: the solver that takes them solves on to what a
// solver offered the new rows from nothing gives, refusals and all, or says it cannot.
TEST(LayoutSolver, NewConstantsSolveToWhatOfferingTheRowsAnewGives) {
    // The constant is given twice while terms, relation and priority stay the same, since
    // changeConstants takes new constants alone. Anything else that changed would need a new
    // solver.
    struct Offer {
        std::vector<sdk::LayoutSolver::Term> terms;
        Relation relation;
        float priority;
        double before, after;  // the constant
    };
    struct Case {
        std::string_view name;
        int variables;
        std::vector<Offer> offers;
        // False means changeConstants is expected to return false, which happens when the set of
        // rows that hold would no longer be the same.
        bool taken;  // whether the solver can take the new constants
    };
    // Three boxes side by side from 0, 8 apart, in a room: each prefers its own width and gives
    // way by its priority; the room narrows below what they prefer.
    const std::vector<Offer> row{{{{0, 1}}, Relation::equal, 1000, 0, 0},
                                 {{{1, 1}, {0, -1}, {3, -1}}, Relation::equal, 1000, -8, -8},
                                 {{{2, 1}, {1, -1}, {4, -1}}, Relation::equal, 1000, -8, -8},
                                 {{{2, 1}, {5, 1}, {6, -1}}, Relation::lessThanOrEqual, 1000, 0, 0},
                                 {{{6, 1}}, Relation::equal, 1000, -400, -250},
                                 {{{3, 1}}, Relation::greaterThanOrEqual, 1000, 0, 0},
                                 {{{4, 1}}, Relation::greaterThanOrEqual, 1000, 0, 0},
                                 {{{5, 1}}, Relation::greaterThanOrEqual, 1000, 0, 0},
                                 {{{3, 1}}, Relation::equal, 750, -100, -100},
                                 {{{4, 1}}, Relation::equal, 500, -120, -90},
                                 {{{5, 1}}, Relation::equal, 250, -80, -140}};
    // The same row of boxes run the other way: the room goes from 250 to 400. At 400 the preferred
    // widths 100 + 120 + 80 and two gaps of 8 need 316, so all of them fit.
    std::vector<Offer> widened = row;
    for (auto& o : widened) std::swap(o.before, o.after);
    // Two lines 20 high (the second from its top, variable 2, to the column's bottom), 4 apart,
    // in a column from 10 that must be 48 high: the spacing cannot hold.
    auto column = [](double lineBefore, double lineAfter, double heightBefore, double heightAfter) {
        // Worked through for a line of 20 and a height of 48: the second line must start at 10 +
        // 48 - 20 = 38, but the spacing wants 10 + 20 + 4 = 34. With 22 and 50 it is 40 against
        // 36, still a clash. With 20 and 44 both give 34, and the row refused earlier would now
        // hold.
        return std::vector<Offer>{{{{0, 1}}, Relation::equal, 1000, -10, -10},
                                  {{{1, 1}}, Relation::equal, 1000, -lineBefore, -lineAfter},
                                  {{{3, 1}}, Relation::equal, 1000, -20, -20},
                                  {{{4, 1}}, Relation::equal, 1000, -heightBefore, -heightAfter},
                                  {{{2, 1}, {3, 1}, {0, -1}, {4, -1}}, Relation::equal, 1000, 0, 0},
                                  {{{2, 1}, {0, -1}, {1, -1}}, Relation::equal, 1000, -4, -4},
                                  {{{3, 1}}, Relation::equal, 500, -30, -30}};
    };
    // In the narrowing row, 250 less 16 of gaps leaves 234. The boxes preferring 100 and 90 keep
    // their widths by their higher priority, and the last takes the 44 that remain instead of 140.
    // The last case is the reverse of a vanishing contradiction: at most 50 becomes at most 5,
    // against a held minimum of 10.
    const Case cases[] = {
        {"a room that narrows below what the boxes prefer", 7, row, true},
        {"a room that widens to all they prefer", 7, widened, true},
        {"a contradiction that stays one", 5, column(20, 22, 48, 50), true},
        {"a contradiction that stops being one", 5, column(20, 20, 48, 44), false},
        {"a contradicted inequality that stays so",
         2,
         {{{{0, 1}}, Relation::equal, 1000, -50, -60},
          {{{1, 1}, {0, -1}}, Relation::equal, 1000, 0, 0},
          {{{1, 1}}, Relation::greaterThanOrEqual, 1000, -70, -80},
          {{{1, 1}}, Relation::equal, 250, -10, -10}},
         true},
        {"a held row that can no longer hold",
         1,
         {{{{0, 1}}, Relation::greaterThanOrEqual, 1000, -10, -10},
          {{{0, 1}}, Relation::lessThanOrEqual, 1000, -50, -5},
          {{{0, 1}}, Relation::equal, 250, -30, -30}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::LayoutSolver solver, anew;
        for (int i = 0; i < c.variables; ++i) {
            solver.addVariable();
            anew.addVariable();
        }
        std::vector<double> after;
        for (const auto& o : c.offers) {
            // The answer is not checked, since some rows are meant to be refused. They are offered
            // all the same, because the constants passed later are matched to the rows in the
            // order they were offered.
            solver.addConstraint(o.terms, o.before, o.relation, o.priority);
            anew.addConstraint(o.terms, o.after, o.relation, o.priority);
            // One constant for each offer, refused ones included, so the list keeps the length and
            // order of the rows.
            after.push_back(o.after);
        }
        ASSERT_EQ(solver.changeConstants(after), c.taken);
        // A solver that could not take the constants is not compared. The caller is expected to
        // build a new one in that case.
        if (!c.taken) continue;
        // A tighter tolerance than in the tests above: solving on from an earlier state may not
        // drift away from solving afresh.
        for (int v = 0; v < c.variables; ++v) EXPECT_NEAR(solver.value(v), anew.value(v), 1e-9) << "variable " << v;
        // And back again.
        std::vector<double> before;
        for (const auto& o : c.offers) before.push_back(o.before);
        sdk::LayoutSolver first;
        for (int i = 0; i < c.variables; ++i) first.addVariable();
        for (const auto& o : c.offers) first.addConstraint(o.terms, o.before, o.relation, o.priority);
        // Going back must succeed whenever going forward did, and it starts from the changed
        // solution, not from a new solver. The reference is built anew from the first constants
        // for that reason.
        ASSERT_TRUE(solver.changeConstants(before));
        for (int v = 0; v < c.variables; ++v) EXPECT_NEAR(solver.value(v), first.value(v), 1e-9) << "variable " << v;
    }
}

// Holds a child at fixed insets inside its parent and hands the child back. The right and bottom
// rows are written from the parent's edge to the child's, so insets stay positive: {100, 16, 200,
// 16} in 390 x 844 gives a frame at 16, 100 of 358 x 544. The child is added before the
// constraints are activated, so that the two views share a tree by then.
std::shared_ptr<sdk::View> pinned(const std::shared_ptr<sdk::View>& parent, const std::shared_ptr<sdk::View>& child,
                                  sdk::EdgeInsets e) {
    child->translatesAutoresizingMaskIntoConstraints = false;
    parent->addSubview(child);
    sdk::Constraint::activate({child->topAnchor().constraintEqualTo(parent->topAnchor(), e.top),
                               child->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), e.left),
                               parent->trailingAnchor().constraintEqualTo(child->trailingAnchor(), e.right),
                               parent->bottomAnchor().constraintEqualTo(child->bottomAnchor(), e.bottom)});
    return child;
}

TEST(Layout, ConstraintsGiveFramesInsideTheViewThatIsLaidOut) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
    auto card = pinned(root, std::make_shared<sdk::View>(), {100, 16, 200, 16});
    auto badge = std::make_shared<sdk::View>();
    badge->translatesAutoresizingMaskIntoConstraints = false;
    card->addSubview(badge);
    sdk::Constraint::activate({badge->widthAnchor().constraintEqualToConstant(40),
                               badge->heightAnchor().constraintEqualTo(badge->widthAnchor(), 0.5, 0),
                               badge->centerXAnchor().constraintEqualTo(card->centerXAnchor()),
                               badge->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -8)});
    root->layoutIfNeeded();
    EXPECT_EQ(card->frame(), (sdk::Rect{16, 100, 358, 544}));
    // Frames are relative to the superview, here the card of 358 x 544. The width of 40 gives a
    // height of 0.5 * 40 = 20, centring gives x = (358 - 40) / 2 = 159, and the bottom gap gives y
    // = 544 - 8 - 20 = 516.
    EXPECT_EQ(badge->frame(), (sdk::Rect{159, 516, 40, 20}));
}

// A view given a size and no place stands at its superview's origin, inside it, on each axis
// no constraint decides; an axis that is decided keeps its place.
TEST(Layout, AViewWithASizeAndNoPlaceStandsAtItsSuperviewsOrigin) {
    struct Case {
        const char* name;
        bool placeX;
        bool placeY;
        sdk::Rect expected;
    };
    const Case cases[] = {
        {"no place at all", false, false, sdk::Rect{0, 0, 44, 44}},
        {"placed across only", true, false, sdk::Rect{10, 0, 44, 44}},
        {"placed down only", false, true, sdk::Rect{0, 6, 44, 44}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
        auto card = pinned(root, std::make_shared<sdk::View>(), {100, 16, 200, 16});
        auto box = std::make_shared<sdk::View>();
        box->translatesAutoresizingMaskIntoConstraints = false;
        card->addSubview(box);
        auto ring = std::make_shared<sdk::View>();
        ring->translatesAutoresizingMaskIntoConstraints = false;
        // The ring sits two levels below the root so that its superview's origin differs from the
        // root's. Its 0, 0 lies at 16 + 12 = 28 across and 100 + 18 = 118 down in the root, and a
        // place taken from the wrong view would show.
        box->addSubview(ring);
        sdk::Constraint::activate({box->widthAnchor().constraintEqualToConstant(60),
                                   box->heightAnchor().constraintEqualToConstant(60),
                                   box->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 12),
                                   box->topAnchor().constraintEqualTo(card->topAnchor(), 18),
                                   ring->widthAnchor().constraintEqualToConstant(44),
                                   ring->heightAnchor().constraintEqualToConstant(44)});
        // These two rows are added one by one, so a case can decide an axis without deciding the
        // other. The free axis must then fall back to 0 on its own.
        if (c.placeX) ring->leadingAnchor().constraintEqualTo(box->leadingAnchor(), 10)->setActive(true);
        if (c.placeY) ring->topAnchor().constraintEqualTo(box->topAnchor(), 6)->setActive(true);
        root->layoutIfNeeded();
        // The box is fully decided by constraints and must not be moved by the rule that places
        // the ring.
        EXPECT_EQ(box->frame(), (sdk::Rect{12, 18, 60, 60}));
        EXPECT_EQ(ring->frame(), c.expected);
    }
}

TEST(Layout, ALabelHugsItsTextAndAWrappingLabelGrowsDownwards) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 600});
    auto shortLabel = std::make_shared<sdk::Label>();
    shortLabel->setText("Hola");
    shortLabel->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(shortLabel);
    auto longLabel = std::make_shared<sdk::Label>();
    // 0 lets the text take as many lines as it needs. The label then has no fixed height of its
    // own, since its height depends on the width the layout gives it.
    longLabel->numberOfLines = 0;
    longLabel->setText("El código o la contraseña no son correctos, vuelve a intentarlo por favor.");
    longLabel->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(longLabel);
    // The short label's trailing edge is an upper limit, not an equality, so the label is free to
    // be as narrow as its text. The long one is tied on both sides and has to wrap.
    sdk::Constraint::activate({
        shortLabel->topAnchor().constraintEqualTo(root->topAnchor(), 10),
        shortLabel->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
        shortLabel->trailingAnchor().constraintLessThanOrEqualTo(root->trailingAnchor(), -10),
        longLabel->topAnchor().constraintEqualTo(shortLabel->bottomAnchor(), 8),
        longLabel->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
        longLabel->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -10),
    });
    root->layoutIfNeeded();
    sdk::Size text = sdk::TextMeasurement::measure("Hola", shortLabel->font);
    EXPECT_EQ(shortLabel->frame(), (sdk::Rect{10, 10, text.width, text.height}));
    // Both side gaps of 10 come off the root's 200. The long text would be wider on one line, so
    // this width comes from the constraints and not from the text.
    EXPECT_EQ(longLabel->frame().width(), 180);
    // 10 above the short label, its height, then the gap of 8.
    EXPECT_EQ(longLabel->frame().y(), 18 + text.height);
    double oneLine = sdk::TextMeasurement::measure("El", longLabel->font).height;
    // More than twice a single line proves that the text wrapped to at least three lines, whatever
    // font metrics are in use.
    EXPECT_GT(longLabel->frame().height(), 2 * oneLine);
    // The height must be that of the text measured at the width finally given, 180, with no limit
    // on lines. A height taken from an earlier, wider measurement would be too small.
    EXPECT_EQ(longLabel->frame().height(),
              sdk::TextMeasurement::measure(longLabel->text(), longLabel->font, 180, 0).height);
}

// A field placed by its leading edge alone takes the width of what it shows, its placeholder and
// then the text typed into it, with the 8 points its drawing leaves either side: the text's box
// holds it whole.
TEST(Layout, AFieldWithoutAWidthOfItsOwnHoldsWhatItShowsWhole) {
    struct Case {
        const char* name;
        sdk::TextField::BorderStyle border;
    };
    const Case cases[] = {{"borderless", sdk::TextField::BorderStyle::none}, {"rounded", sdk::TextField::BorderStyle::roundedRect}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 360, 100});
        auto field = std::make_shared<sdk::TextField>();
        field->font = sdk::Font::systemFont(14);
        field->borderStyle = c.border;
        field->placeholder = "Buscar productos por código";
        field->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(field);
        // Only the leading edge is tied across, so the field's width is left to its content.
        // Height and vertical place are fixed and stay out of the question.
        sdk::Constraint::activate({field->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 64),
                                   field->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
                                   field->heightAnchor().constraintEqualToConstant(16)});
        root->layoutIfNeeded();
        const double placeholder = sdk::TextMeasurement::measure(field->placeholder, field->font).width;
        // The width is the placeholder's plus 8 on each side. Down the root of 100, a height of 16
        // centred at 50 starts at 42.
        EXPECT_EQ(field->frame(), (sdk::Rect{64, 42, placeholder + 16, 16}));
        // Typing replaces the placeholder as what the field shows, so it now has to shrink to the
        // shorter text. The insertion itself has to mark the layout, because the test does not.
        ASSERT_TRUE(field->insertText("100"));
        root->layoutIfNeeded();
        const double typed = sdk::TextMeasurement::measure("100", field->font).width;
        EXPECT_EQ(field->frame().width(), typed + 16);
        // Mirrors the room the drawing leaves: 8 points a side, or a quarter of the width in a
        // field narrower than 32. What remains between the sides must hold the typed text.
        EXPECT_GE(field->frame().width() - 2 * std::min(8.0, field->frame().width() / 4), typed);
    }
}

TEST(Layout, CompressionResistanceDecidesWhichLabelIsCut) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 50});
    auto a = std::make_shared<sdk::Label>(), b = std::make_shared<sdk::Label>();
    a->setText("Primero largo");
    b->setText("Segundo largo");
    for (auto& l : {a, b}) {
        l->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(l);
    }
    // Index 0 is the horizontal axis. The second label may not be narrowed below its text, so with
    // too little room the first one has to give way.
    b->compressionResistancePriority[0] = sdk::LayoutPriority::required;
    sdk::Constraint::activate({a->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               b->leadingAnchor().constraintEqualTo(a->trailingAnchor()),
                               b->trailingAnchor().constraintLessThanOrEqualTo(root->trailingAnchor()),
                               a->topAnchor().constraintEqualTo(root->topAnchor()),
                               b->topAnchor().constraintEqualTo(root->topAnchor())});
    root->layoutIfNeeded();
    double full = sdk::TextMeasurement::measure("Segundo largo", b->font).width;
    // Checks that the case is a real conflict: twice this width exceeds the 200 points while one
    // label alone fits. With other font metrics both might fit and the test would prove nothing.
    ASSERT_GT(2 * full, 200);
    ASSERT_LT(full, 200);
    EXPECT_EQ(b->frame().width(), full);
    // The first label loses just what is missing: together the two fill the root to its edge,
    // without a gap or an overlap.
    EXPECT_EQ(a->frame().width() + b->frame().width(), 200);
}

TEST(Layout, AStackViewPlacesItsArrangedViewsByTheirConstraintsAndContent) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 600});
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 10;
    // Leading alignment leaves each arranged view its own width. A filling stack would stretch the
    // title and the box to the stack's 260.
    stack->alignment = sdk::StackView::Alignment::leading;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(stack);
    auto title = std::make_shared<sdk::Label>();
    title->setText("Título");
    auto box = std::make_shared<sdk::View>();
    // Neither arranged view has its autoresizing flag cleared here, yet both are expected to
    // follow the stack's constraints and their own.
    stack->addArrangedSubview(title);
    stack->addArrangedSubview(box);
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor(), 20),
                               stack->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
                               stack->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -20),
                               box->heightAnchor().constraintEqualToConstant(50),
                               box->widthAnchor().constraintEqualToConstant(80)});
    root->layoutIfNeeded();
    sdk::Size text = sdk::TextMeasurement::measure("Título", title->font);
    EXPECT_EQ(title->frame(), (sdk::Rect{0, 0, text.width, text.height}));
    // In the stack's coordinates the box starts after the title and one spacing of 10. The stack
    // has no height constraint, so it gets its height from these parts: the title, 10 and 50,
    // which is 60 more than the text.
    EXPECT_EQ(box->frame(), (sdk::Rect{0, text.height + 10, 80, 50}));
    // The stack is as tall as what it holds.
    EXPECT_EQ(stack->frame(), (sdk::Rect{20, 20, 260, text.height + 60}));
}

// A stack that shares its width in proportion shares it by what each view asks for, a stack among
// them by what its own views ask for (their widths and the spacing between them), so two stacks of
// the same content get the same share.
TEST(Layout, AStackSharingItsWidthInProportionCountsAStackAmongItsViewsByItsContent) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 600});
    auto row = std::make_shared<sdk::StackView>();
    row->axis = sdk::StackView::Axis::horizontal;
    row->distribution = sdk::StackView::Distribution::fillProportionally;
    row->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(row);
    // Builds a stack of two equal labels 10 apart. What it asks for is twice the label's width
    // plus 10, a number that no view in it holds by itself.
    auto column = [](const std::string& text) {
        auto inner = std::make_shared<sdk::StackView>();
        inner->axis = sdk::StackView::Axis::horizontal;
        inner->spacing = 10;
        auto first = std::make_shared<sdk::Label>();
        first->setText(text);
        auto second = std::make_shared<sdk::Label>();
        second->setText(text);
        inner->addArrangedSubview(first);
        inner->addArrangedSubview(second);
        return inner;
    };
    auto left = column("Uno");
    auto right = column("Uno");
    row->addArrangedSubview(left);
    row->addArrangedSubview(right);
    sdk::Constraint::activate({row->topAnchor().constraintEqualTo(root->topAnchor()),
                               row->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               row->trailingAnchor().constraintEqualTo(root->trailingAnchor())});
    root->layoutIfNeeded();
    // Equal content means equal shares, so each gets half of 300 no matter how wide the labels
    // are. A nested stack counted as having no width would upset this split.
    EXPECT_DOUBLE_EQ(left->frame().width(), 150);
    EXPECT_DOUBLE_EQ(right->frame().width(), 150);
    EXPECT_DOUBLE_EQ(right->frame().x(), 150);
}

// A screen laid out again and again: a pass after a change places it as the change says, and a
// pass back to an earlier state gives that state's frames again, in the part that changed and in
// the parts that did not.
TEST(Layout, EachPassPlacesTheScreenAsItsConstraintsStandThen) {
    // The autoresizing flag of the root stays as it is, so its frame of 300 x 600 is given and the
    // layout works inside it.
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 600});
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 10;
    stack->alignment = sdk::StackView::Alignment::leading;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(stack);
    auto title = std::make_shared<sdk::Label>();
    title->setText("Título");
    auto box = std::make_shared<sdk::View>();
    stack->addArrangedSubview(title);
    stack->addArrangedSubview(box);
    // A badge in a corner that no constraint ties to the stack.
    auto badge = std::make_shared<sdk::View>();
    badge->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(badge);
    auto boxHeight = box->heightAnchor().constraintEqualToConstant(50);
    auto badgeWidth = badge->widthAnchor().constraintEqualToConstant(30);
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor(), 20),
                               stack->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
                               stack->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -20),
                               boxHeight, box->widthAnchor().constraintEqualToConstant(80), badgeWidth,
                               badge->heightAnchor().constraintEqualToConstant(30),
                               badge->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -8),
                               badge->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -8)});
    // Marks the root first, since layoutIfNeeded skips a view that is not marked. Without it the
    // pass where nothing changed would not solve again and would prove little.
    auto pass = [&] {
        root->setNeedsLayout();
        root->layoutIfNeeded();
    };
    pass();
    const sdk::Size text = sdk::TextMeasurement::measure("Título", title->font);
    const sdk::Rect titleAt{0, 0, text.width, text.height}, boxAt{0, text.height + 10, 80, 50};
    // The badge stands 8 in from the far corner: 300 - 8 - 30 = 262 across and 600 - 8 - 30 = 562
    // down. The stack is 300 - 20 - 20 = 260 wide.
    const sdk::Rect stackAt{20, 20, 260, text.height + 60}, badgeAt{262, 562, 30, 30};
    EXPECT_EQ(title->frame(), titleAt);
    EXPECT_EQ(box->frame(), boxAt);
    EXPECT_EQ(stack->frame(), stackAt);
    EXPECT_EQ(badge->frame(), badgeAt);

    // Nothing changed: the same frames.
    pass();
    EXPECT_EQ(box->frame(), boxAt);
    EXPECT_EQ(stack->frame(), stackAt);
    EXPECT_EQ(badge->frame(), badgeAt);

    // A constant changes: the stack grows, the badge stays.
    boxHeight->constant = 70;
    pass();
    EXPECT_EQ(box->frame(), (sdk::Rect{0, text.height + 10, 80, 70}));
    // The stack grows by the same 20 points as the box: the title, 10 of spacing and now 70. Its
    // constraints were not touched, so the growth has to come through the arranged view.
    EXPECT_EQ(stack->frame(), (sdk::Rect{20, 20, 260, text.height + 80}));
    EXPECT_EQ(badge->frame(), badgeAt);

    // The badge widens while the box goes back: both as they now stand.
    badgeWidth->constant = 44;
    boxHeight->constant = 50;
    pass();
    EXPECT_EQ(box->frame(), boxAt);
    EXPECT_EQ(stack->frame(), stackAt);
    // The trailing edge is the one that is held, so the extra 14 points go to the left: 300 - 8 -
    // 44 = 248.
    EXPECT_EQ(badge->frame(), (sdk::Rect{248, 562, 44, 30}));

    // A longer title, then the box hidden: the stack follows its content each time.
    title->setText("Un título más largo");
    pass();
    const sdk::Size longer = sdk::TextMeasurement::measure("Un título más largo", title->font);
    EXPECT_EQ(title->frame(), (sdk::Rect{0, 0, longer.width, longer.height}));
    EXPECT_EQ(box->frame(), (sdk::Rect{0, longer.height + 10, 80, 50}));
    box->setHidden(true);
    pass();
    // A hidden arranged view gives up its height and also the spacing before it, so the stack is
    // exactly as high as the title.
    EXPECT_EQ(stack->frame(), (sdk::Rect{20, 20, 260, longer.height}));

    // Everything back as it was first: the first frames again.
    box->setHidden(false);
    // The three changes are undone together, and the expected frames are the ones noted after the
    // first pass. That way a state reached by a detour is compared with the same state reached
    // directly.
    title->setText("Título");
    badgeWidth->constant = 30;
    pass();
    EXPECT_EQ(title->frame(), titleAt);
    EXPECT_EQ(box->frame(), boxAt);
    EXPECT_EQ(stack->frame(), stackAt);
    EXPECT_EQ(badge->frame(), badgeAt);
}

// Two screens alike, one laid out after the other has been laid out in another state: each is
// placed by its own constraints alone.
TEST(Layout, AScreenIsPlacedByItsOwnConstraintsWhateverAnotherLikeItWasPlacedBy) {
    // Returns the root with its box, because a test needs to read the box's frame. The trees
    // differ in a single constant, so their constraints have the same form.
    auto make = [](double width) {
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 600});
        auto box = std::make_shared<sdk::View>();
        box->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(box);
        sdk::Constraint::activate({box->topAnchor().constraintEqualTo(root->topAnchor(), 10),
                                   box->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
                                   box->widthAnchor().constraintEqualToConstant(width),
                                   box->heightAnchor().constraintEqualToConstant(20)});
        return std::make_pair(root, box);
    };
    auto [first, firstBox] = make(40);
    auto [second, secondBox] = make(60);
    // The first screen is laid out before the second, so the second is solved when a screen of the
    // same form has already been solved with 40. It must still come out at 60.
    first->layoutIfNeeded();
    second->layoutIfNeeded();
    EXPECT_EQ(firstBox->frame(), (sdk::Rect{10, 10, 40, 20}));
    EXPECT_EQ(secondBox->frame(), (sdk::Rect{10, 10, 60, 20}));
    // A screen that goes, and a new one that may take its place in memory.
    first.reset();
    firstBox.reset();
    auto [third, thirdBox] = make(80);
    third->layoutIfNeeded();
    EXPECT_EQ(thirdBox->frame(), (sdk::Rect{10, 10, 80, 20}));
}

class SizedCell : public sdk::TableViewCell {
public:
    SizedCell() : sdk::TableViewCell(Style::defaultStyle, "sized") {}
    // Builds a cell whose content fixes its height: the box is tied to top and bottom with 8
    // points each, so a box of 20 makes a cell of 36. Without both ties the cell would have no
    // height to be sized by.
    static std::shared_ptr<SizedCell> make(double height) {
        auto cell = std::make_shared<SizedCell>();
        auto box = std::make_shared<sdk::View>();
        box->translatesAutoresizingMaskIntoConstraints = false;
        auto content = cell->contentView();
        content->addSubview(box);
        sdk::Constraint::activate({box->topAnchor().constraintEqualTo(content->topAnchor(), 8),
                                   box->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -8),
                                   box->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
                                   box->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
                                   box->heightAnchor().constraintEqualToConstant(height)});
        // Kept so that a test can read where the box ends up inside a cell the table handed out.
        cell->inner = box;
        return cell;
    }
    std::shared_ptr<sdk::View> inner;
};

class Rows : public sdk::TableViewDataSource {
public:
    int numberOfRowsInSection(sdk::TableView&, int) override { return 3; }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& p) override {
        // Heights of 20, 40 and 60 by row, a new cell on each call. With the margins of SizedCell
        // these are rows of 36, 56 and 76, all different, so that mixed-up rows show.
        return SizedCell::make(20.0 * (p.row + 1));
    }
};

// A screen of rows of two labels whose texts change: laid out after others of its form (whose
// solved rows the next layout starts from), it stands exactly where it stands laid out alone,
// on a thread that has laid out nothing before.
TEST(Layout, AScreenLaidOutAfterOthersOfItsFormStandsAsLaidOutAlone) {
    struct Screen {
        std::shared_ptr<sdk::View> root;
        std::vector<std::shared_ptr<sdk::Label>> labels;
    };
    // Builds the whole tree anew: a vertical stack of eight lines with two labels each and an
    // empty view at the end. The sixteen labels are collected in order, so texts can later be
    // assigned by index.
    auto make = [](double width) {
        Screen s;
        s.root = std::make_shared<sdk::View>(sdk::Rect{0, 0, width, 800});
        auto stack = std::make_shared<sdk::StackView>();
        stack->axis = sdk::StackView::Axis::vertical;
        stack->spacing = 6;
        pinned(s.root, stack, {12, 16, 16, 12});
        for (int i = 0; i < 8; ++i) {
            auto line = std::make_shared<sdk::StackView>();
            line->spacing = 8;
            for (int j = 0; j < 2; ++j) {
                auto label = std::make_shared<sdk::Label>();
                // The first label of a line may wrap while the second stays on one line. Heights
                // then depend on widths that the line has to divide between them.
                label->numberOfLines = j == 0 ? 0 : 1;
                line->addArrangedSubview(label);
                s.labels.push_back(label);
            }
            stack->addArrangedSubview(line);
        }
        stack->addArrangedSubview(std::make_shared<sdk::View>());
        return s;
    };
    // Lists the frames of the whole tree in a fixed order by walking it with an explicit stack.
    // Two trees of the same shape give lists that can be compared entry by entry, to the six
    // decimals std::to_string writes.
    auto frames = [](sdk::View& root) {
        std::vector<std::string> all;
        std::vector<sdk::View*> walk{&root};
        while (!walk.empty()) {
            sdk::View* v = walk.back();
            walk.pop_back();
            const sdk::Rect f = v->frame();
            all.push_back(std::to_string(f.x()) + "," + std::to_string(f.y()) + " " + std::to_string(f.width()) + "x" +
                          std::to_string(f.height()));
            for (const auto& sub : v->subviews()) walk.push_back(sub.get());
        }
        return all;
    };
    // Even labels get a word and 1 to 23 letters, odd ones a number. Label 2 of variant 1 gets 1 +
    // (14 + 5) % 23 = 20 letters, and label 1 of variant 0 reads 137 pts. A variant thus changes
    // lengths line by line while the form of the tree stays the same.
    auto texts = [](int variant) {
        std::vector<std::string> t;
        for (int i = 0; i < 16; ++i) {
            t.push_back(i % 2 == 0 ? std::string("Producto ") + std::string(static_cast<std::size_t>(1 + (i * 7 + variant * 5) % 23), 'x')
                                   : std::to_string(100 * (variant + 1) + i * 37) + " pts");
        }
        return t;
    };
    // The texts go in before the layout, and the root is marked because its frame or texts may be
    // the same as before. The result is the list of frames, ready to compare.
    auto layOut = [&](Screen& s, int variant) {
        const auto t = texts(variant);
        for (std::size_t i = 0; i < s.labels.size(); ++i) s.labels[i]->setText(t[i]);
        s.root->setNeedsLayout();
        s.root->layoutIfNeeded();
        return frames(*s.root);
    };
    struct Step {
        double width;
        int variant;
    };
    // The steps change the texts alone, then the width alone, then the texts again, and end with
    // the state they began with. A leftover from any earlier step would show in the final one.
    const Step steps[] = {{390, 0}, {390, 1}, {390, 2}, {320, 2}, {320, 0}, {390, 0}};
    Screen screen = make(390), other = make(390);
    // Lays out another screen of the same form first, with texts none of the steps use. Even the
    // first step of the tested screen therefore has an earlier solution to start from.
    layOut(other, 3);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.variant);
        screen.root->setFrame(sdk::Rect{0, 0, step.width, 800});
        const auto shown = layOut(screen, step.variant);
        std::vector<std::string> alone;
        // A new thread for each step stands in for a first layout. It is joined at once, so its
        // result is complete before it is read and the two layouts do not run at the same time.
        std::thread([&] {
            Screen fresh = make(step.width);
            alone = layOut(fresh, step.variant);
        }).join();
        EXPECT_EQ(shown, alone);
    }
}

TEST(Layout, RowsOfAutomaticHeightTakeTheirCellsConstrainedHeight) {
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 390, 600});
    auto rows = std::make_shared<Rows>();
    table->setDataSource(rows);
    // Set before the data is loaded, so that reloading already sizes the rows by their cells.
    table->rowHeight = sdk::TableView::automaticDimension;
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}), (sdk::Rect{0, 0, 390, 36}));
    EXPECT_EQ(table->rectForRow({0, 1}), (sdk::Rect{0, 36, 390, 56}));
    // Rows are stacked without gaps: 36 + 56 = 92, and the third is 60 + 16 = 76 high.
    EXPECT_EQ(table->rectForRow({0, 2}), (sdk::Rect{0, 92, 390, 76}));
    auto cells = table->visibleCells();
    ASSERT_EQ(cells.size(), 3u);
    auto third = std::dynamic_pointer_cast<SizedCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(third);
    // The cell's content is laid out explicitly before its inner frames are read. Its own frame
    // comes from the table.
    third->layoutIfNeeded();
    EXPECT_EQ(third->frame(), (sdk::Rect{0, 92, 390, 76}));
    EXPECT_EQ(third->contentView()->frame(), (sdk::Rect{0, 0, 390, 76}));
    // Inside the content view the box is 16 in on both sides, 390 - 32 = 358, and gets back the 60
    // it asked for. A row of the wrong height would have to stretch or squeeze it.
    EXPECT_EQ(third->inner->frame(), (sdk::Rect{16, 8, 358, 60}));
}

// A delegate that asks for automatic heights sizes those rows by their cells' constraints even
// when the table has a fixed row height; rows it does not answer keep the table's height.
class AutomaticFirstRows : public sdk::TableViewDelegate {
public:
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& p) override {
        // tablesOwnRowHeight is the answer for a row the delegate leaves to the table, and it is
        // not itself a height. The first row asks for automatic sizing instead.
        return p.row == 0 ? sdk::TableView::automaticDimension : tablesOwnRowHeight;
    }
};

TEST(Layout, ARowTheDelegateAsksToSizeAutomaticallyTakesItsCellsHeightWhateverTheTablesRowHeight) {
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 390, 600});
    auto rows = std::make_shared<Rows>();
    auto delegate = std::make_shared<AutomaticFirstRows>();
    table->setDataSource(rows);
    table->setDelegate(delegate);
    table->rowHeight = 44;
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->rectForRow({0, 0}), (sdk::Rect{0, 0, 390, 36}));
    // The second cell's constraints would give 56, but the table's fixed 44 applies to it. The
    // third starts at 36 + 44 = 80, so the automatic row and the fixed ones add up in one table.
    EXPECT_EQ(table->rectForRow({0, 1}), (sdk::Rect{0, 36, 390, 44}));
    EXPECT_EQ(table->rectForRow({0, 2}), (sdk::Rect{0, 80, 390, 44}));
}

// A box of a set height that counts how often a layout asks it for its size.
class CountedBox : public sdk::View {
public:
    sdk::Size intrinsicContentSize() const override {
        // Counting here turns the number of questions into a measure of layout work. The method is
        // const, so the counter has to be mutable.
        ++asked;
        return sdk::Size{noIntrinsicMetric, height};
    }
    double height = 20;
    mutable int asked = 0;
};

class CountedRows : public sdk::TableViewDataSource {
public:
    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(heights.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& p) override {
        auto cell = std::make_shared<sdk::TableViewCell>(sdk::TableViewCell::Style::defaultStyle, "counted");
        auto box = std::make_shared<CountedBox>();
        box->height = heights[static_cast<std::size_t>(p.row)];
        box->translatesAutoresizingMaskIntoConstraints = false;
        auto content = cell->contentView();
        content->addSubview(box);
        sdk::Constraint::activate({box->topAnchor().constraintEqualTo(content->topAnchor(), 8),
                                   box->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -8),
                                   box->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
                                   box->trailingAnchor().constraintEqualTo(content->trailingAnchor())});
        // Each cell made adds its box at the end, so after a first load in row order the index is
        // the row. A row reloaded later adds another entry and leaves the old one in place.
        boxes.push_back(box);
        return cell;
    }
    int asked() const {
        int n = 0;
        // Sums over the boxes of all cells made so far, including those a reload has replaced.
        for (const auto& b : boxes) n += b->asked;
        return n;
    }
    std::vector<double> heights{20, 40, 60};
    std::vector<std::shared_ptr<CountedBox>> boxes;
};

TEST(Layout, ATableMeasuresEachCellOnceWhenItPlacesItsRowsAgainForTheirHeights) {
    // What one measurement of one cell asks of its box.
    CountedRows probe;
    // The data source needs a table to be called with but does not use it, so this one is not
    // loaded and asks for no cells itself.
    sdk::TableView scratch(sdk::Rect{0, 0, 390, 600});
    auto single = probe.cellForRowAt(scratch, {0, 0});
    single->systemLayoutSizeFitting(sdk::Size{390, 0});
    // How often one measurement asks a box is an inner detail of the layout. Measuring it first
    // keeps the test valid if that number changes.
    const int perMeasurement = probe.asked();
    ASSERT_GT(perMeasurement, 0);

    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 390, 600});
    auto rows = std::make_shared<CountedRows>();
    table->setDataSource(rows);
    table->rowHeight = sdk::TableView::automaticDimension;
    // The rows' heights differ from the estimate, so the table places them a second time.
    table->reloadData();
    EXPECT_EQ(table->rectForRow({0, 0}), (sdk::Rect{0, 0, 390, 36}));
    EXPECT_EQ(table->rectForRow({0, 1}), (sdk::Rect{0, 36, 390, 56}));
    EXPECT_EQ(table->rectForRow({0, 2}), (sdk::Rect{0, 92, 390, 76}));
    // Three cells, one measurement each. If the second placing measured the cells again, the count
    // would be twice as high although the rows would look the same.
    EXPECT_EQ(rows->asked(), 3 * perMeasurement);
}

TEST(Layout, ACellChangedAfterItWasMeasuredTakesItsNewHeightAtTheNextLayout) {
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 390, 600});
    auto rows = std::make_shared<CountedRows>();
    table->setDataSource(rows);
    table->rowHeight = sdk::TableView::automaticDimension;
    table->reloadData();
    ASSERT_EQ(rows->boxes.size(), 3u);
    // Its content changes in place: the table's next layout measures it again.
    rows->boxes[1]->height = 100;
    // The height is a plain field, so writing it tells nobody. Invalidating the size is what makes
    // the kept measurement stale; without it the table could go on using the old one.
    rows->boxes[1]->invalidateIntrinsicContentSize();
    table->setNeedsLayout();
    table->layoutIfNeeded();
    // 100 + 16 = 116 for the changed row. The next one keeps its height of 76 and moves down to 36
    // + 116 = 152.
    EXPECT_EQ(table->rectForRow({0, 1}), (sdk::Rect{0, 36, 390, 116}));
    EXPECT_EQ(table->rectForRow({0, 2}), (sdk::Rect{0, 152, 390, 76}));
    // A row reloaded with a new height takes it at once.
    rows->heights[0] = 50;
    // Asks the data source for a new cell for this one row, which is how the height changed in the
    // list takes effect. It needs no layout call before the frames are read.
    table->reloadRows({{0, 0}}, sdk::TableView::RowAnimation::none);
    EXPECT_EQ(table->rectForRow({0, 0}), (sdk::Rect{0, 0, 390, 66}));
    // The second row is still 116 high although the data source lists 40 for it. Its cell was not
    // made again, so the height set on its box stands and only its place moves, to 66.
    EXPECT_EQ(table->rectForRow({0, 1}), (sdk::Rect{0, 66, 390, 116}));
}

TEST(Layout, TheSafeAreaOfAScreenInANavigationControllerStartsUnderItsBar) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    auto content = std::make_shared<sdk::View>();
    content->translatesAutoresizingMaskIntoConstraints = false;
    screen->view()->addSubview(content);
    // Top and bottom are tied to the safe area guide, the sides to the view itself. The width is
    // therefore the full width of the window, while the bar and the screen's bottom inset limit
    // the height.
    sdk::Constraint::activate(
        {content->topAnchor().constraintEqualTo(screen->view()->safeAreaLayoutGuide()->topAnchor()),
         content->leadingAnchor().constraintEqualTo(screen->view()->leadingAnchor()),
         content->trailingAnchor().constraintEqualTo(screen->view()->trailingAnchor()),
         content->bottomAnchor().constraintEqualTo(screen->view()->safeAreaLayoutGuide()->bottomAnchor())});
    window->layoutIfNeeded();
    auto bar = nav->navigationBar()->frame();
    // Taken from the screen in use and not written as a number, so the test holds for whatever
    // size and insets that screen has.
    double screenBottom = sdk::Screen::main().bounds().height() - sdk::Screen::main().safeAreaInsets().bottom;
    // Exact contact with the bar's lower edge: a gap would mean the status bar was counted twice,
    // an overlap that the bar was left out of the safe area.
    EXPECT_EQ(content->frame().y(), bar.maxY());
    EXPECT_EQ(content->frame().maxY(), screenBottom);
    EXPECT_EQ(content->frame().width(), window->bounds().width());
}

TEST(Layout, ANavigationControllerInPartOfTheScreenKeepsItsBarAtItsOwnTop) {
    // As a keyboard embeds one: a child navigation whose view its constraints place at the
    // bottom of the screen, away from the status bar.
    auto window = std::make_shared<sdk::Window>();
    auto parent = std::make_shared<sdk::ViewController>();
    window->setRootViewController(parent);
    window->makeKeyAndVisible();
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    // Asking for the view here gives the constraints something to hold before the child is added
    // to its parent.
    auto held = nav->view();
    held->translatesAutoresizingMaskIntoConstraints = false;
    parent->view()->addSubview(held);
    parent->addChild(nav);
    auto root = parent->view();
    sdk::Constraint::activate({held->heightAnchor().constraintEqualToConstant(280),
                               held->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               held->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               held->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -40)});
    window->layoutIfNeeded();
    // A second layout right after the first: it takes up what the first may have left marked, and
    // the frames have to be right and stay right after it.
    window->layoutIfNeeded();
    const double width = window->bounds().width();
    // 40 above the bottom and 280 high, so the view starts 320 points above the window's lower
    // edge.
    EXPECT_EQ(held->frame(), (sdk::Rect{0, window->bounds().height() - 320, width, 280}));
    // The bar starts at 0 of its own view with a height of 44. Room for a status bar would push it
    // down, but this view does not reach the top of the screen.
    EXPECT_EQ(nav->navigationBar()->frame(), (sdk::Rect{0, 0, width, 44}));
    // The top screen takes the room under the bar.
    const auto top = screen->view()->frame();
    EXPECT_EQ(top.width(), width);
    EXPECT_EQ(top.maxY(), 280);
}

}  // namespace

namespace {

TEST(NavigationBar, TheBackButtonSpeaksTheApplicationsLanguage) {
    const std::string root = sdk::test::makeTempDir("bundle");
    for (const char* language : {"es", "pt"}) {
        // The language folders stay empty. Their names alone tell the bundle which languages the
        // application has.
        std::filesystem::create_directories(std::filesystem::path(root) / (std::string(language) + ".lproj"));
    }
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the bundle is pointed at the folder.
    std::ofstream(std::filesystem::path(root) / "Info.json") << "{\"CFBundleDevelopmentRegion\": \"es\"}";
    sdk::Bundle::setMainPathForTesting(root);
    struct Case {
        std::vector<std::string> languages;
        std::string expected;
    };
    // The regions are dropped to find a folder, es-AR to es and pt-BR to pt. There is none for fr,
    // so that case falls back to the development region, es.
    const Case cases[] = {{{"es-AR"}, "Atrás"}, {{"pt-BR"}, "Voltar"}, {{"fr-FR"}, "Atrás"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.front());
        // Set before the controllers are created, so the back title is made with the language of
        // this case.
        sdk::Bundle::setPreferredLanguages(c.languages);
        auto first = std::make_shared<sdk::ViewController>();
        auto nav = std::make_shared<sdk::NavigationController>(first);
        nav->loadViewIfNeeded();
        nav->pushViewController(std::make_shared<sdk::ViewController>(), false);
        EXPECT_EQ(nav->navigationBar()->backButtonTitle(), c.expected);
    }
    // Both settings belong to the process and not to this test, so they are undone here for the
    // tests that run after it.
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

// The back button of a stack, with its bar laid out at `width` points.
std::shared_ptr<sdk::Button> backButtonOf(sdk::NavigationController& nav, double width) {
    nav.view()->setFrame({0, 0, width, 600});
    nav.navigationBar()->setFrame({0, 0, width, 44});
    nav.navigationBar()->refresh();
    for (const auto& v : nav.navigationBar()->subviews()) {
        if (v->accessibilityIdentifier == "backButton") return std::dynamic_pointer_cast<sdk::Button>(v);
    }
    return nullptr;
}

TEST(NavigationBar, TheBackButtonShowsItsChevronAndGivesWayToBackThenToTheChevronAlone) {
    const std::string root = sdk::test::makeTempDir("bundle");
    std::filesystem::create_directories(std::filesystem::path(root) / "es.lproj");
    std::ofstream(std::filesystem::path(root) / "Info.json") << "{\"CFBundleDevelopmentRegion\": \"es\"}";
    sdk::Bundle::setMainPathForTesting(root);
    sdk::Bundle::setPreferredLanguages({"es-AR"});
    struct Case {
        const char* name;
        std::string previousTitle;
        double width;
        std::string shown;
    };
    // The previous screen's title is tried first, then the platform's word, then the chevron by
    // itself. The same long title is used at 390 and at 120, so the last two cases differ only in
    // the room they have.
    const Case cases[] = {
        {"a title that fits", "Pedidos", 390, "Pedidos"},
        {"too long: the platform's back", "Detalle del pedido de la consultora", 390, "Atrás"},
        {"no room even for that: the chevron", "Detalle del pedido de la consultora", 120, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_shared<sdk::ViewController>();
        first->setTitle(c.previousTitle);
        auto nav = std::make_shared<sdk::NavigationController>(first);
        nav->loadViewIfNeeded();
        auto second = std::make_shared<sdk::ViewController>();
        second->setTitle("Productos del pedido");
        nav->pushViewController(second, false);
        auto back = backButtonOf(*nav, c.width);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->currentTitle(), c.shown);
        // Shortening is for the eye alone: the accessibility label keeps the full title of the
        // previous screen even where the button shows no text at all.
        EXPECT_EQ(back->accessibilityLabel, c.previousTitle);
        ASSERT_TRUE(back->currentImage().has_value());
        EXPECT_EQ(back->currentImage()->assetName, "chevron.backward");
        // The chevron is drawn as a character of a face the machine has.
        EXPECT_TRUE(sdk::IconGlyphs::forImageNamed("chevron.backward", 24).has_value());
        // The limit that decides the cases above: a third of the bar, 130 points at 390 and 40
        // points at 120.
        EXPECT_LE(back->frame().width(), c.width / 3);
    }
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

TEST(NavigationBar, ABarItemsOwnViewKeepsTheSizeItsFrameWasGiven) {
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    nav->loadViewIfNeeded();
    auto close = sdk::Button::make(sdk::Button::Type::system);
    close->setTitle("Volver");
    close->setFrame({0, 0, 80, 40});
    screen->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(close));
    // Called for its effect of laying the bar out at 390 points. There is no previous screen here,
    // and the result is not used.
    backButtonOf(*nav, 390);
    EXPECT_EQ(close->frame().width(), 80);
    EXPECT_EQ(close->frame().height(), 40);
    // Shows that the frame was kept and not measured: the button's own content would be smaller
    // than 80 x 40 in both directions.
    EXPECT_LT(close->intrinsicContentSize().width, 80);
    EXPECT_LT(close->intrinsicContentSize().height, 40);
    // Within the bar, in its middle.
    EXPECT_GE(close->frame().y(), 0);
    EXPECT_LE(close->frame().maxY(), nav->navigationBar()->bounds().height());
}

}  // namespace

namespace {

// A container whose only content hangs from its bottom has no height of its own: it is squeezed to
// nothing, never below, and the stack around it takes the height of its rows.
TEST(Layout, AStackWithMarginsTakesTheHeightOfItsRows) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto root = screen->view();
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 24;
    // Without this the margins set next would be ignored in placing the arranged views, and the
    // first would start at 0 instead of 24.
    stack->isLayoutMarginsRelativeArrangement = true;
    stack->layoutMargins = {24, 0, 24, 0};
    stack->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(stack);
    auto container = std::make_shared<sdk::View>();
    container->translatesAutoresizingMaskIntoConstraints = false;
    auto title = std::make_shared<sdk::Label>();
    title->setText("Qué pasa");
    title->translatesAutoresizingMaskIntoConstraints = false;
    // The title will be tied to the container's bottom and leading edge but not to its top. Its
    // height therefore gives the container no reason to be high, and it can reach out above it.
    container->addSubview(title);
    stack->addArrangedSubview(container);
    std::vector<std::shared_ptr<sdk::View>> rows;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<sdk::View>();
        row->translatesAutoresizingMaskIntoConstraints = false;
        auto text = std::make_shared<sdk::Label>();
        text->setText("Una fila");
        text->numberOfLines = 0;
        text->translatesAutoresizingMaskIntoConstraints = false;
        row->addSubview(text);
        // The label is tied to the row's top and bottom, but the row may not be lower than 24. The
        // row is thus as high as the larger of the two, and the checks below expect the 24 to
        // decide.
        sdk::Constraint::activate({row->heightAnchor().constraintGreaterThanOrEqualToConstant(24),
                                   text->topAnchor().constraintEqualTo(row->topAnchor()),
                                   text->bottomAnchor().constraintEqualTo(row->bottomAnchor()),
                                   text->leadingAnchor().constraintEqualTo(row->leadingAnchor(), 40),
                                   text->trailingAnchor().constraintEqualTo(row->trailingAnchor(), -16)});
        stack->addArrangedSubview(row);
        rows.push_back(row);
    }
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor(), 100),
                               stack->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               stack->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               title->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
                               title->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 12)});
    window->layoutIfNeeded();
    EXPECT_EQ(container->frame().height(), 0);
    // Top margin 24, the empty container 0, then three rows that each bring 24 of spacing and 24
    // of height, and the bottom margin 24: 192 in all.
    EXPECT_EQ(stack->frame().height(), 24 + 0 + 3 * (24 + 24) + 24);
    // Starts at the top margin and moves to the end of each row in turn, so a row that overlapped
    // the one before it would fail even if the total height were right.
    double y = 24;
    for (const auto& row : rows) {
        EXPECT_GE(row->frame().y(), y);
        y = row->frame().maxY();
    }
}

}  // namespace

namespace {

TEST(Layout, ALabelThatWrapsFitsItsTextToTheWidthItIsGiven) {
    sdk::Label label;
    label.setText("Elige hasta siete accesos directos para tu menú");
    label.numberOfLines = 0;
    // A width far beyond the text gives the size on a single line, which serves as the measure for
    // the two checks below.
    const auto oneLine = label.sizeThatFits({10000, 10000});
    const auto wrapped = label.sizeThatFits({120, 10000});
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, oneLine.height);
    label.numberOfLines = 1;
    // Limited to one line the text cannot wrap, so the smaller width changes nothing and the label
    // reports the size of its whole line.
    EXPECT_EQ(label.sizeThatFits({120, 10000}), oneLine);
}

TEST(NavigationBar, ATitleTooWideToCentreTakesTheRoomBetweenTheItems) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    auto wide = sdk::Button::make();
    wide->setTitle("Guardar todo");
    screen->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::withCustomView(wide));
    screen->setTitle("Un título bastante largo");
    window->layoutIfNeeded();
    auto bar = nav->navigationBar();
    // The title and the item are already in place, so the bar is marked and laid out once more, to
    // read a state that a repeated layout keeps.
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    std::shared_ptr<sdk::View> title;
    for (const auto& v : bar->subviews())
        if (v->accessibilityIdentifier == "navigationTitle") title = v;
    ASSERT_TRUE(title);
    const double natural = title->intrinsicContentSize().width;
    // The title may run from 8 points inside the bar's leading edge to 8 points before the button.
    const double between = wide->frame().x() - 8 - 8;
    // A centred title must leave the same room on both sides. The right side needs the button and
    // its gap, so twice that comes off the bar. The title has to be wider than what is left, or
    // the case would not arise.
    ASSERT_GT(natural, bar->frame().width() - 2 * (bar->frame().width() - wide->frame().x() + 8)) << "too wide to centre";
    // It is given its natural width if that fits between the items when it is no longer centred,
    // and otherwise the whole room.
    EXPECT_EQ(title->frame().width(), std::min(natural, between));
    EXPECT_LE(title->frame().maxX(), wide->frame().x());
    EXPECT_GE(title->frame().x(), 8);
}

// A left item wider than a third of the bar keeps its width while the bar has room for it and
// the right items; only items that together overflow the bar give way, the widest first.
TEST(NavigationBar, ItemsKeepTheirNaturalWidthsWhileTheyFitAndTheWidestGiveWayFirst) {
    struct Case {
        double leftWidth, rightWidth, smallWidth;
        // With two items too wide for 342 points, both come down to 342 / 2 = 171. One of 400
        // beside one of 30 gets 342 - 30 = 312. With three items and 334 points, the narrow one
        // keeps 30 and the others share 304 as 152 each.
        double expectedLeft, expectedRight;
    };
    // On a bar of 390 points, its items 16 points in from either edge, two items have
    // 390 - 2 * 16 - 2 * 8 = 342 points, three 334.
    const Case cases[] = {
        {260, 30, 0, 260, 30},    // fits: the wide left item keeps all of its width
        {300, 200, 0, 171, 171},  // both too wide: narrowed to one common width
        {400, 30, 0, 312, 30},    // one too wide: only it gives way
        {200, 200, 30, 152, 152}, // with a narrow third item, which keeps its width
    };
    for (const auto& c : cases) {
        auto window = std::make_shared<sdk::Window>();
        auto screen = std::make_shared<sdk::ViewController>();
        auto nav = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        auto stack = std::make_shared<sdk::StackView>();
        stack->axis = sdk::StackView::Axis::horizontal;
        stack->alignment = sdk::StackView::Alignment::center;
        stack->spacing = 8;
        auto close = sdk::Button::make();
        close->setTitle("x");
        auto label = std::make_shared<sdk::Label>();
        label->setText("Mi pedido multimarca");
        label->font = sdk::Font::systemFont(20, sdk::Font::Weight::medium);
        stack->addArrangedSubview(close);
        stack->addArrangedSubview(label);
        // The frame says how wide the item wants to be, whatever its labels would need. The same
        // holds for the two buttons below.
        stack->setFrame({0, 0, c.leftWidth, 40});
        auto help = sdk::Button::make();
        help->setTitle("?");
        help->setFrame({0, 0, c.rightWidth, 40});
        std::vector<std::shared_ptr<sdk::BarButtonItem>> rightItems{sdk::BarButtonItem::withCustomView(help)};
        std::shared_ptr<sdk::Button> small;
        if (c.smallWidth > 0) {
            small = sdk::Button::make();
            small->setTitle("i");
            small->setFrame({0, 0, c.smallWidth, 40});
            // Comes after the help button in the list. The first right item stands at the bar's
            // outer edge, and the next one goes to the left of it.
            rightItems.push_back(sdk::BarButtonItem::withCustomView(small));
        }
        screen->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(stack));
        screen->navigationItem().rightBarButtonItems = rightItems;
        window->layoutIfNeeded();
        auto bar = nav->navigationBar();
        // The items were given their frames before they went to the bar, and the refresh makes the
        // bar place them again from those. The two layouts after it bring the views to rest.
        bar->refresh();
        bar->layoutIfNeeded();
        window->layoutIfNeeded();
        const double w = bar->frame().width();
        // The expected widths are worked out for this width, so a window of another size would
        // make them meaningless.
        ASSERT_EQ(w, 390);
        // Widths may be rounded on the way, so half a point is allowed.
        EXPECT_NEAR(stack->frame().width(), c.expectedLeft, 0.5) << c.leftWidth << " " << c.rightWidth;
        EXPECT_NEAR(help->frame().width(), c.expectedRight, 0.5) << c.leftWidth << " " << c.rightWidth;
        if (small) {
            EXPECT_NEAR(small->frame().width(), c.smallWidth, 0.5);
        }
        EXPECT_NEAR(stack->frame().x(), 16, 0.5);
        // An upper limit and not an equality, because in the last case the small item stands
        // between the two.
        EXPECT_LE(stack->frame().maxX(), help->frame().x() - 8 + 0.5);
        EXPECT_NEAR(help->frame().maxX(), w - 16, 0.5);
        // The case in which the left item keeps its full width is picked out by that width. In the
        // others the label may well be cut.
        if (c.leftWidth == 260) {
            EXPECT_GE(label->frame().width(), label->intrinsicContentSize().width - 0.5) << "the title is not cut";
        }
    }
}

// A stack the bar measured grows with its content: a button of it shown after the first placing
// takes its width beside the others, where a frame the screen gave its own view stays.
TEST(NavigationBar, AStackWhoseHiddenButtonComesBackIsMeasuredAgain) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::horizontal;
    stack->alignment = sdk::StackView::Alignment::center;
    stack->spacing = 8;
    auto bag = sdk::Button::make();
    bag->setTitle("Bolsa");
    auto help = sdk::Button::make();
    help->setTitle("Ayuda");
    // Hidden before the bar sees the stack, so the first measurement covers the bag button alone.
    help->setHidden(true);
    stack->addArrangedSubview(bag);
    stack->addArrangedSubview(help);
    screen->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::withCustomView(stack));
    auto close = sdk::Button::make();
    close->setTitle("x");
    close->setFrame({0, 0, 60, 40});
    screen->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(close));
    // Marks the bar by hand and lays out both it and the window, so each call goes through placing
    // the items again.
    auto layOut = [&] {
        auto bar = nav->navigationBar();
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
        window->layoutIfNeeded();
    };
    layOut();
    const double alone = stack->frame().width();
    ASSERT_GT(alone, 0);
    help->setHidden(false);
    layOut();
    EXPECT_GT(help->frame().width(), 0);
    // The stack was given no frame by the test, so its width comes from its content: what it had,
    // one spacing of 8 and the button that came back.
    EXPECT_NEAR(stack->frame().width(), alone + 8 + help->intrinsicContentSize().width, 0.5);
    // The stack keeps its trailing edge 16 points inside the bar, which means that the added width
    // goes to the left.
    EXPECT_NEAR(stack->frame().maxX(), nav->navigationBar()->frame().width() - 16, 0.5);
    layOut();
    // The other item has a frame of its own and must not be measured again: after three layouts it
    // is still at the 60 it was given.
    EXPECT_EQ(close->frame().width(), 60);
}

TEST(NavigationBar, ALeftStackOfAButtonAndATitleTakesTheWidthItsContentNeeds) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::horizontal;
    stack->alignment = sdk::StackView::Alignment::center;
    stack->spacing = 8;
    auto back = sdk::Button::make();
    back->setTitle("<");
    auto title = std::make_shared<sdk::Label>();
    title->setText("Vitrina");
    title->font = sdk::Font::systemFont(20, sdk::Font::Weight::medium);
    stack->addArrangedSubview(back);
    stack->addArrangedSubview(title);
    screen->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(stack));
    window->layoutIfNeeded();
    auto bar = nav->navigationBar();
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    window->layoutIfNeeded();
    // What the stack needs is worked out from its parts, the two natural widths and one spacing.
    // No frame is set on the stack, so the bar has to reach this width by measuring.
    const double needed = back->intrinsicContentSize().width + 8 + title->intrinsicContentSize().width;
    EXPECT_GE(stack->frame().width(), needed - 0.5) << sdk::describe(bar);
    EXPECT_GE(title->frame().width(), title->intrinsicContentSize().width - 0.5) << "the title is not cut";
    EXPECT_GT(stack->frame().height(), 0);
}

}  // namespace

namespace {

TEST(TextMeasurement, ALabelsLineSpacingAddsToItsHeightBetweenLinesOnly) {
    // The estimate: a line of 17 points is 20.4 high.
    struct Case {
        std::string name;
        std::string text;
        int numberOfLines;
        std::optional<double> lineSpacing;
        double height;
    };
    // Worked out before rounding up: three lines are 61.2 and two gaps add 12, so 74. Cut after
    // two lines it is 40.8 + 6, so 47. A negative spacing counts as 0 and leaves 41 for two lines.
    const std::vector<Case> cases{
        {"three lines, two gaps", "Uno\nDos\nTres", 0, 6.0, std::ceil(3 * 20.4 + 12)},
        {"three lines, none set", "Uno\nDos\nTres", 0, std::nullopt, std::ceil(3 * 20.4)},
        {"cut after two lines, one gap", "Uno\nDos\nTres", 2, 6.0, std::ceil(2 * 20.4 + 6)},
        {"one line: no gap", "Uno", 0, 6.0, std::ceil(20.4)},
        {"a spacing below none sets the lines as they come", "Uno\nDos", 0, -4.0, std::ceil(2 * 20.4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::Label label;
        label.numberOfLines = c.numberOfLines;
        sdk::TextAttributes attributes;
        attributes.lineSpacing = c.lineSpacing;
        label.setAttributedText(sdk::AttributedString(c.text, attributes));
        // 300 points are wide enough for these short words, so the lines break just at the line
        // breaks in the text and the number of gaps is known.
        EXPECT_EQ(label.sizeThatFits(sdk::Size{300, 0}).height, c.height);
        EXPECT_EQ(label.intrinsicContentSize().height, c.height);
    }
    // A plain text again has no spacing.
    sdk::Label label;
    label.numberOfLines = 0;
    sdk::TextAttributes six;
    six.lineSpacing = 6.0;
    label.setAttributedText(sdk::AttributedString("Uno\nDos", six));
    label.setText("Uno\nDos");
    // Setting a plain text must drop the attributes of the text before it. A spacing that stayed
    // would make the label 6 points higher than its two lines.
    EXPECT_EQ(label.lineSpacing(), 0);
    EXPECT_EQ(label.intrinsicContentSize().height, std::ceil(2 * 20.4));
}

TEST(TextMeasurement, TheSameTextAtAnotherLineSpacingIsMeasuredOnItsOwn) {
    std::vector<double> spacings;
    // Notes the spacing of every real measurement and puts it into the height, so the test can
    // tell a fresh result from a remembered one.
    sdk::TextMeasurement::setMeasurer([&](const std::string&, const sdk::Font&, double, int, double lineSpacing) {
        spacings.push_back(lineSpacing);
        return sdk::Size{10, 20 + lineSpacing};
    });
    // Takes the measurer away when the test ends, also if it ends early. It is declared after the
    // list the measurer writes to and so is destroyed first, which keeps the reference in the
    // measurer valid for as long as it is installed.
    struct Restore {
        ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); }
    } restore;
    const sdk::Font font = sdk::Font::systemFont(14);
    EXPECT_EQ(sdk::TextMeasurement::measure("Uno\nDos", font, 0, 0).height, 20);
    EXPECT_EQ(sdk::TextMeasurement::measure("Uno\nDos", font, 0, 0, 6).height, 26);
    // The repeated call has to come from the kept measurements. The list below then has two
    // entries for three calls.
    EXPECT_EQ(sdk::TextMeasurement::measure("Uno\nDos", font, 0, 0, 6).height, 26);
    EXPECT_EQ(spacings, (std::vector<double>{0, 6}));
}

TEST(TextMeasurement, AShapedMeasurementIsMadeOnceAndKeptUntilTheMeasurerChanges) {
    int calls = 0;
    sdk::TextMeasurement::setMeasurer([&](const std::string& text, const sdk::Font& font, double maxWidth, int, double) {
        ++calls;
        // Seven letters at 16 points come out 56 wide. A limit on the width shows up as a height
        // of 40 instead of 20, so the two kinds of result cannot be mixed up.
        return sdk::Size{static_cast<double>(text.size()) * font.pointSize / 2, maxWidth > 0 ? 40.0 : 20.0};
    });
    struct Restore {
        ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); }
    } restore;
    const sdk::Font font = sdk::Font::systemFont(16);
    const auto first = sdk::TextMeasurement::measure("Pedidos", font);
    EXPECT_EQ(sdk::TextMeasurement::measure("Pedidos", font), first);
    EXPECT_EQ(calls, 1);
    // Another width, size, weight or text is measured on its own.
    EXPECT_EQ(sdk::TextMeasurement::measure("Pedidos", font, 30, 0).height, 40);
    sdk::TextMeasurement::measure("Pedidos", sdk::Font::systemFont(17));
    sdk::TextMeasurement::measure("Pedidos", sdk::Font::systemFont(16, sdk::Font::Weight::bold));
    sdk::TextMeasurement::measure("Indicadores", font);
    // One for the first text, whose repetition was answered from memory, and four for the changed
    // width, size, weight and text.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(sdk::TextMeasurement::cachedMeasurements(), 5u);
    // A new measurer starts from nothing.
    sdk::TextMeasurement::setMeasurer([&](const std::string&, const sdk::Font&, double, int, double) {
        ++calls;
        return sdk::Size{1, 1};
    });
    // Results of the old measurer would be wrong under the new one, so installing it empties what
    // was kept. The text known before is then measured afresh, as the sixth call.
    EXPECT_EQ(sdk::TextMeasurement::cachedMeasurements(), 0u);
    EXPECT_EQ(sdk::TextMeasurement::measure("Pedidos", font), (sdk::Size{1, 1}));
    EXPECT_EQ(calls, 6);
}

}  // namespace

namespace {

// Half a point a character for each point of the font's size, a line 1.2 times the size high: a
// measure whose widths follow the size exactly.
struct EvenMeasure {
    EvenMeasure() {
        sdk::TextMeasurement::setMeasurer([](const std::string& text, const sdk::Font& font, double, int, double) {
            // Length counts bytes, so plain letters count once each while an accented one in UTF-8
            // counts twice. The limits on width and lines are ignored, which means this measure
            // does not wrap text.
            return sdk::Size{static_cast<double>(text.size()) * font.pointSize / 2, font.pointSize * 1.2};
        });
    }
    // The measurer is shared by the whole process, so it lasts just as long as this object.
    ~EvenMeasure() { sdk::TextMeasurement::setMeasurer(nullptr); }
    // A copy would take the measurer away when it was destroyed, while the first object was still
    // meant to keep it in place.
    EvenMeasure(const EvenMeasure&) = delete;
    EvenMeasure& operator=(const EvenMeasure&) = delete;
};

TEST(Label, AOneLineLabelThatShrinksMeasuresItsTextAsItDrawsItInItsWidth) {
    EvenMeasure even;
    struct Case {
        const char* name;
        bool adjusts;
        double minimumScale;
        int lines;
        double width;
        double fontSize;  // the size the text is set in within the width
    };
    // Twenty characters at 20 points: 200 points wide, 24 high.
    const Case cases[] = {
        {"fits: its own size", true, 0.5, 1, 300, 20},
        {"shrinks to the width", true, 0.5, 1, 150, 15},
        {"no smaller than its minimum, then cut", true, 0.8, 1, 100, 16},
        {"a minimum of 0: as small as it must", true, 0, 1, 50, 5},
        {"does not adjust", false, 0.5, 1, 100, 20},
        {"several lines: wraps instead", true, 0.5, 2, 100, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::Label label(sdk::Rect{0, 0, c.width, 30});
        label.setText("abcdefghijklmnopqrst");
        label.font = sdk::Font::systemFont(20);
        label.adjustsFontSizeToFitWidth = c.adjusts;
        label.minimumScaleFactor = c.minimumScale;
        label.numberOfLines = c.lines;
        // The size follows the ratio of the widths: 150 / 200 of 20 is 15, and 50 / 200 is 5. At
        // 100 the ratio of 0.5 is below the minimum of 0.8, so the text stops at 16.
        EXPECT_DOUBLE_EQ(label.fontFitting(c.width).pointSize, c.fontSize);
        // With two lines the label wraps instead of shrinking, and the sizes worked out below are
        // those of a single line.
        if (c.lines != 1) continue;
        // Twenty characters at half the font size each. The height stays at the 24 of the full
        // size even when the text shrinks. In the case that stops at 16 points the width is 160,
        // more than the label's 100, because the text is cut there.
        const sdk::Size expected{20 * c.fontSize / 2, 24};
        EXPECT_EQ(label.intrinsicContentSize(), expected);
        EXPECT_EQ(label.sizeThatFits({c.width, 100}), expected);
        // Unplaced, it measures its whole line.
        label.setFrame({});
        EXPECT_EQ(label.intrinsicContentSize(), (sdk::Size{200, 24}));
    }
}

TEST(Label, AShrinkingLabelNarrowedByItsConstraintsGrowsBackWhenGivenRoom) {
    EvenMeasure even;
    auto holder = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 40});
    auto label = std::make_shared<sdk::Label>();
    label->translatesAutoresizingMaskIntoConstraints = false;
    label->setText("abcdefghijklmnopqrst");
    label->font = sdk::Font::systemFont(20);
    label->adjustsFontSizeToFitWidth = true;
    // A quarter of 20 points is 5, low enough for the text to shrink to the 10 it needs here
    // without reaching the minimum.
    label->minimumScaleFactor = 0.25;
    holder->addSubview(label);
    sdk::Constraint::activate({label->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                               label->topAnchor().constraintEqualTo(holder->topAnchor()),
                               label->trailingAnchor().constraintLessThanOrEqualTo(holder->trailingAnchor())});
    holder->layoutIfNeeded();
    EXPECT_EQ(label->frame().width(), 100);
    // Half the natural width of 200 gives half the font size.
    EXPECT_EQ(label->fontFitting(label->frame().width()).pointSize, 10);
    holder->setFrame({0, 0, 300, 40});
    // Marked by hand along with the new frame, so the layout is sure to visit the holder.
    holder->setNeedsLayout();
    holder->layoutIfNeeded();
    // The label has to return to the 200 of its full size. If it went on asking for the width it
    // was last narrowed to, it would stay at 100 however much room it had.
    EXPECT_EQ(label->frame().width(), 200);
    EXPECT_EQ(label->fontFitting(label->frame().width()).pointSize, 20);
}

// The bar of a pushed screen titled `title`, whose previous screen is titled "Mi negocio".
struct PushedScreen {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    std::shared_ptr<sdk::NavigationController> nav;

    explicit PushedScreen(const std::string& title) {
        auto first = std::make_shared<sdk::ViewController>();
        first->setTitle("Mi negocio");
        nav = std::make_shared<sdk::NavigationController>(first);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        auto second = std::make_shared<sdk::ViewController>();
        second->setTitle(title);
        nav->pushViewController(second, false);
        window->layoutIfNeeded();
    }
    // Finds a view of the bar by its accessibility identifier, or gives null. The bar's views are
    // looked up anew on each call, so it also works after the bar has replaced them.
    std::shared_ptr<sdk::View> barView(const std::string& identifier) const {
        for (const auto& v : nav->navigationBar()->subviews()) {
            if (v->accessibilityIdentifier == identifier) return v;
        }
        return nullptr;
    }
};

TEST(NavigationBar, ABackButtonGivesWayToATitleThatDoesNotFitBesideItBeforeTheTitleIsCut) {
    const std::string root = sdk::test::makeTempDir("bundle");
    std::filesystem::create_directories(std::filesystem::path(root) / "es.lproj");
    std::ofstream(std::filesystem::path(root) / "Info.json") << "{\"CFBundleDevelopmentRegion\": \"es\"}";
    sdk::Bundle::setMainPathForTesting(root);
    sdk::Bundle::setPreferredLanguages({"es-AR"});
    // Installed before the first screen is built, so the bar measures its titles with it from the
    // start.
    EvenMeasure even;
    struct Case {
        const char* name;
        // At 8.5 points a character the titles are 170, 246.5, 297.5 and 374 points wide. The last
        // is as wide as the whole bar less its 16 points at the end, so any back button at all
        // forces a cut.
        std::size_t titleLength;
        std::string back;
        bool cut;
    };
    // Back titles 9 points a character at the buttons' 18 points, after the chevron; titles 8.5
    // points a character at 17 points, 16 points in from the bar's trailing edge.
    const Case cases[] = {
        {"room beside the whole back title", 20, "Mi negocio", false},
        {"room beside the platform's back", 29, "Atrás", false},
        {"room beside the chevron alone", 35, "", false},
        {"no room even beside the chevron: cut", 44, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PushedScreen shown(std::string(c.titleLength, 'a'));
        auto back = std::dynamic_pointer_cast<sdk::Button>(shown.barView("backButton"));
        auto title = shown.barView("navigationTitle");
        ASSERT_TRUE(back && title);
        EXPECT_EQ(back->currentTitle(), c.back);
        EXPECT_EQ(back->accessibilityLabel, "Mi negocio");
        const double natural = title->intrinsicContentSize().width;
        // Compares what happened with what was expected in both directions: a title may be
        // narrower than its natural width only in the case that says so.
        EXPECT_EQ(title->frame().width() < natural, c.cut) << title->frame().width() << " of " << natural;
        // The title may touch the back button but not run under it. Together with the next check
        // this holds it within the room even where it is cut.
        EXPECT_GE(title->frame().x(), back->frame().maxX());
        EXPECT_LE(title->frame().maxX(), 390 - 16);
    }
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

// A screen in a navigation controller on a 390-point window, with a 24-point button as its
// right item.
struct BarScreen {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    // Declared after the screen it is built with. Members are created in the order they are
    // declared, so moving it above the screen would pass it a pointer not yet set.
    std::shared_ptr<sdk::NavigationController> nav = std::make_shared<sdk::NavigationController>(screen);
    std::shared_ptr<sdk::Button> basket = sdk::Button::make();

    BarScreen() {
        basket->setFrame({0, 0, 24, 24});
        // Set before the controller becomes the window's root, so the bar has its right item from
        // the first layout on.
        screen->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::withCustomView(basket));
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    // Lays the bar out twice over: what the bar gave its items holds through later passes.
    void layOut() {
        window->layoutIfNeeded();
        auto bar = nav->navigationBar();
        bar->setNeedsLayout();
        window->layoutIfNeeded();
        // Rebuilds the bar's items from the navigation item after they have been placed once. A
        // size the bar had written to an item must not be taken for the item's own wish the second
        // time.
        bar->refresh();
        window->layoutIfNeeded();
    }
};

// A back button and a field in a row laid out by constraints, as a search bar's.
struct SearchRow {
    std::shared_ptr<sdk::StackView> row = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Button> back = sdk::Button::make();
    std::shared_ptr<sdk::TextField> field = std::make_shared<sdk::TextField>();

    explicit SearchRow(float fieldHugging) {
        row->axis = sdk::StackView::Axis::horizontal;
        row->alignment = sdk::StackView::Alignment::center;
        row->spacing = 8;
        row->translatesAutoresizingMaskIntoConstraints = false;
        back->translatesAutoresizingMaskIntoConstraints = false;
        field->translatesAutoresizingMaskIntoConstraints = false;
        field->placeholder = "Buscar";
        field->borderStyle = sdk::TextField::BorderStyle::roundedRect;
        // Index 0 is the horizontal axis. The lower this is, the more readily the field grows
        // beyond its text, and the whole row can stretch only if something in it does.
        field->contentHuggingPriority[0] = fieldHugging;
        row->addArrangedSubview(back);
        row->addArrangedSubview(field);
        // The button's width is fixed, so extra width in the row has one place to go, the field.
        sdk::Constraint::activate({back->widthAnchor().constraintEqualToConstant(24),
                                   back->heightAnchor().constraintEqualToConstant(24)});
    }
};

TEST(NavigationBar, AnItemLaidOutByConstraintsTakesItsOwnSizeOrStretchesIntoTheRoomWhenItsContentLets) {
    struct Case {
        const char* name;
        float fieldHugging;
        bool stretches;
    };
    // The two cases are one step of priority apart, on either side of the point where the bar's
    // own wish to keep an item at its size outweighs the field's.
    const Case cases[] = {
        {"a field that hugs its text less than the bar's items: the row stretches", sdk::LayoutPriority::defaultLow - 1, true},
        {"a field at the default hugging: the row keeps its size", sdk::LayoutPriority::defaultLow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BarScreen shown;
        SearchRow search(c.fieldHugging);
        shown.screen->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(search.row));
        shown.layOut();
        const auto row = search.row->frame();
        EXPECT_EQ(row.x(), 16);
        // The row's own size, measured with no room offered and the weakest priority for it. This
        // gives the smallest width its content accepts, which is what a row that does not stretch
        // should have.
        const double natural = search.row->systemLayoutSizeFitting({0, 0}, sdk::LayoutPriority::fittingSizeLevel,
                                                                   sdk::LayoutPriority::fittingSizeLevel).width;
        // Stretched, the row fills the bar from 16 points in to 8 points before the basket. The
        // basket starts at 390 - 16 - 24 = 350, so that is 326.
        EXPECT_EQ(row.width(), c.stretches ? shown.basket->frame().x() - 8 - 16 : natural) << sdk::describe(search.row);
        // The row's content is laid out in the frame the bar gave it.
        EXPECT_EQ(search.back->frame().x(), 0);
        EXPECT_EQ(search.back->frame().width(), 24);
        EXPECT_EQ(search.field->frame().x(), 24 + 8);
        // The field must end where the row ends, in both cases. A row widened without laying out
        // its content again would leave the field at its earlier width.
        EXPECT_EQ(search.field->frame().maxX(), row.width());
        EXPECT_GT(search.field->frame().height(), 0);
        // The row centres its views across, so the field's middle is the row's middle whatever
        // height the bar gave the row.
        EXPECT_NEAR(search.field->frame().midY(), row.height() / 2, 0.5);
    }
}

TEST(NavigationBar, ATitleViewLaidOutByConstraintsKeepsItsOwnSizeBetweenTheItems) {
    struct Case {
        const char* name;
        double width;  // of the title view's own constraint
        double expected;
    };
    // Between 16 points in and the 24-point item with its gap: 390 - 16 - 24 - 8 - 16 = 326.
    const Case cases[] = {{"narrow: centred on the bar", 120, 120}, {"wider than the room: narrowed to it", 360, 326}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BarScreen shown;
        auto titleView = std::make_shared<sdk::View>();
        titleView->translatesAutoresizingMaskIntoConstraints = false;
        auto inner = std::make_shared<sdk::View>();
        inner->translatesAutoresizingMaskIntoConstraints = false;
        titleView->addSubview(inner);
        auto width = titleView->widthAnchor().constraintEqualToConstant(c.width);
        // Below required, so the bar can narrow the view. A required 360 could not be brought down
        // to the 326 points between the edge and the item.
        width->priority = sdk::LayoutPriority::defaultHigh;
        sdk::Constraint::activate({width, titleView->heightAnchor().constraintEqualToConstant(30),
                                   inner->leadingAnchor().constraintEqualTo(titleView->leadingAnchor()),
                                   inner->trailingAnchor().constraintEqualTo(titleView->trailingAnchor()),
                                   inner->topAnchor().constraintEqualTo(titleView->topAnchor()),
                                   inner->bottomAnchor().constraintEqualTo(titleView->bottomAnchor())});
        shown.screen->navigationItem().titleView = titleView;
        shown.layOut();
        const auto frame = titleView->frame();
        EXPECT_EQ(frame.width(), c.expected);
        EXPECT_EQ(frame.height(), 30);
        // A view that fits is centred on the bar, at 195, and not within the room beside the item.
        // One narrowed to the room starts at its left end.
        if (c.expected == c.width) {
            EXPECT_EQ(frame.midX(), 195);
        } else {
            EXPECT_EQ(frame.x(), 16);
        }
        // The view inside is tied to all four edges and so shows whether the title view's content
        // was laid out for the final width, narrowed or not.
        EXPECT_EQ(inner->frame(), (sdk::Rect{0, 0, frame.width(), 30}));
    }
}

}  // namespace
namespace {

// The sign-in's wrapping error text, added to the root to be placed by constraints.
std::shared_ptr<sdk::Label> addWrappingLabel(sdk::View& root) {
    auto label = std::make_shared<sdk::Label>();
    label->numberOfLines = 0;
    label->setText("El código o la contraseña no son correctos, vuelve a intentarlo por favor.");
    label->translatesAutoresizingMaskIntoConstraints = false;
    root.addSubview(label);
    return label;
}

// A region whose wrapping label needed a second solve for its height is solved once at its next
// layout while the label keeps its width, and twice again only when the width changes its height.
TEST(Layout, AWrappingLabelThatKeepsItsWidthIsNotSolvedForTwice) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 220, 600});
    auto label = addWrappingLabel(*root);
    // Used as a counter of solves: the box is in the same region as the label, and it is asked for
    // its size once each time the rows are built.
    auto box = std::make_shared<CountedBox>();
    box->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(box);
    auto top = label->topAnchor().constraintEqualTo(root->topAnchor(), 10);
    sdk::Constraint::activate({top, label->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
                               label->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -10),
                               box->topAnchor().constraintEqualTo(label->bottomAnchor(), 8),
                               box->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               box->trailingAnchor().constraintEqualTo(root->trailingAnchor())});
    struct Step {
        double top;
        double rootWidth;
        int solves;  // the rows built for the layout, one a solve
    };
    // The first layout has no earlier width for the label and needs a second solve. Moving the top
    // keeps the width at 200, so one is enough. Narrowing the root to 120 leaves 100 for the label
    // and changes its height, which takes two again, and the last step keeps that width.
    for (const auto& step : {Step{10, 220, 2}, Step{30, 220, 1}, Step{40, 220, 1}, Step{40, 120, 2}, Step{20, 120, 1}}) {
        SCOPED_TRACE(step.top);
        // Reset before the changes, so the count covers this step's layout and nothing earlier.
        box->asked = 0;
        top->constant = step.top;
        root->setFrame(sdk::Rect{0, 0, step.rootWidth, 600});
        root->setNeedsLayout();
        root->layoutIfNeeded();
        EXPECT_EQ(box->asked, step.solves);
        const double width = step.rootWidth - 20;
        // Saving a solve must not cost correctness: the height has to be that of the text at the
        // present width in every step.
        EXPECT_EQ(label->frame(), (sdk::Rect{10, step.top, width,
                                             sdk::TextMeasurement::measure(label->text(), label->font, width, 0).height}));
        EXPECT_EQ(box->frame().y(), label->frame().maxY() + 8);
    }
}

// The margins of what a hidden view holds move with the frames a solve writes (here: it reaches
// past the screen's edge), but nothing of it is drawn: the region is not solved again for them,
// as it is for a shown view's.
TEST(Layout, MarginsThatMoveUnderAHiddenViewDoNotSolveTheRegionAgain) {
    // Both runs build the same screen and differ only in whether the panel is hidden. The shown
    // one proves that the arrangement does cause a second solve, so a single solve in the hidden
    // one means something.
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        auto window = std::make_shared<sdk::Window>();
        auto screen = std::make_shared<sdk::ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        auto root = screen->view();
        // The box gives no width of its own but a height of 20, and it stands apart from the
        // panel's margins. It can count the solves without being changed by them.
        auto box = std::make_shared<CountedBox>();
        box->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(box);
        auto panel = std::make_shared<sdk::View>();
        panel->translatesAutoresizingMaskIntoConstraints = false;
        panel->setHidden(hidden);
        root->addSubview(panel);
        auto content = std::make_shared<sdk::StackView>();
        content->isLayoutMarginsRelativeArrangement = true;
        content->layoutMargins = {8, 8, 8, 8};
        content->translatesAutoresizingMaskIntoConstraints = false;
        auto block = std::make_shared<sdk::View>();
        block->translatesAutoresizingMaskIntoConstraints = false;
        content->addArrangedSubview(block);
        panel->addSubview(content);
        sdk::Constraint::activate({box->topAnchor().constraintEqualTo(root->topAnchor(), 100),
                                   box->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                                   box->widthAnchor().constraintEqualToConstant(40),
                                   panel->topAnchor().constraintEqualTo(box->bottomAnchor()),
                                   panel->leadingAnchor().constraintEqualTo(root->leadingAnchor(), -30),
                                   panel->widthAnchor().constraintEqualToConstant(200),
                                   content->topAnchor().constraintEqualTo(panel->topAnchor()),
                                   content->leadingAnchor().constraintEqualTo(panel->leadingAnchor()),
                                   content->trailingAnchor().constraintEqualTo(panel->trailingAnchor()),
                                   block->heightAnchor().constraintEqualToConstant(20)});
        box->asked = 0;
        window->layoutIfNeeded();
        EXPECT_EQ(box->frame(), (sdk::Rect{0, 100, 40, 20}));
        EXPECT_EQ(panel->frame().x(), -30);
        if (hidden) {
            // One solve for the region, although the margins in the hidden panel changed just as
            // they do in the shown one.
            EXPECT_EQ(box->asked, 1);
        } else {
            // The shown panel's margins take the part of it past the edge, which keeps its block
            // on screen: a second solve.
            EXPECT_EQ(box->asked, 2);
            // The margin of 8 grows by the 30 points that lie past the screen's edge. The block
            // then starts at -30 + 38 = 8 on screen, where the plain margin would have it at -22.
            EXPECT_EQ(content->effectiveLayoutMargins().left, 38);
            EXPECT_EQ(block->convert(sdk::Point{0, 0}, nullptr).x, 8);
        }
    }
}

// A hidden arranged view takes no room along its stack and stands where the next shown view
// starts (at the stack's end after the last one); across, it keeps the stack's alignment. It
// never changes the stack's size, though it is larger across than what is shown, and it keeps
// its place when the stack moves and the screen is laid out again.
TEST(Layout, AHiddenArrangedViewKeepsItsAlignmentAcrossAndChangesNothingOfItsStack) {
    using Axis = sdk::StackView::Axis;
    using Alignment = sdk::StackView::Alignment;
    // The blocks are only 10 points across, less than the hidden label's text in either direction.
    // If the label counted for the stack's size, the stack would be visibly larger.
    constexpr double along = 40, across = 10, spacing = 8;
    const std::string text = "Un aviso oculto bastante largo";
    const sdk::Size textSize = sdk::TextMeasurement::measure(text, sdk::Font::systemFont(17));
    struct Case {
        const char* name;
        Alignment alignment;
        // Used as a factor on the free space across, so one formula covers the three kinds of
        // alignment.
        double crossStart;   // 0: at the stack's leading side; 0.5: centred; 1: at its trailing side
        bool stretched;      // as wide across as the stack
    };
    const Case cases[] = {
        {"fill", Alignment::fill, 0, true},
        {"leading", Alignment::leading, 0, false},
        {"first baseline", Alignment::firstBaseline, 0, false},
        {"center", Alignment::center, 0.5, false},
        {"trailing", Alignment::trailing, 1, false},
        {"last baseline", Alignment::lastBaseline, 1, false},
    };
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        const bool vertical = axis == Axis::vertical;
        for (const auto& c : cases) {
            // The hidden view is put before, between and after the two blocks, because its place
            // along the stack depends on whether a shown view follows it.
            for (std::size_t index = 0; index < 3; ++index) {
                SCOPED_TRACE(std::string(vertical ? "vertical, " : "horizontal, ") + c.name + ", hidden at " +
                             std::to_string(index));
                auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
                auto stack = std::make_shared<sdk::StackView>();
                stack->axis = axis;
                stack->alignment = c.alignment;
                stack->spacing = spacing;
                stack->translatesAutoresizingMaskIntoConstraints = false;
                root->addSubview(stack);
                std::vector<std::shared_ptr<sdk::View>> shown;
                for (int i = 0; i < 2; ++i) {
                    auto block = std::make_shared<sdk::View>();
                    // Width and height change places with the axis, so that a block is 40 along
                    // the stack and 10 across in both directions.
                    sdk::Constraint::activate({block->widthAnchor().constraintEqualToConstant(vertical ? across : along),
                                               block->heightAnchor().constraintEqualToConstant(vertical ? along : across)});
                    shown.push_back(block);
                }
                auto hidden = std::make_shared<sdk::Label>();
                hidden->font = sdk::Font::systemFont(17);
                hidden->setText(text);
                hidden->setHidden(true);
                std::vector<std::shared_ptr<sdk::View>> arranged = shown;
                // Inserted into a copy, which leaves the list of shown blocks with the same
                // indices wherever the hidden view goes.
                arranged.insert(arranged.begin() + static_cast<std::ptrdiff_t>(index), hidden);
                for (const auto& v : arranged) stack->addArrangedSubview(v);
                auto top = stack->topAnchor().constraintEqualTo(root->topAnchor(), 100);
                auto leading = stack->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20);
                sdk::Constraint::activate({top, leading});
                root->layoutIfNeeded();

                // The stack is as large as what it shows.
                const double length = 2 * along + spacing;
                EXPECT_EQ(stack->frame().size, vertical ? (sdk::Size{across, length}) : (sdk::Size{length, across}));
                EXPECT_EQ(shown[0]->frame().origin, (sdk::Point{0, 0}));
                EXPECT_EQ(shown[1]->frame().origin, vertical ? (sdk::Point{0, along + spacing}) : (sdk::Point{along + spacing, 0}));
                // Along the stack: no room, where the next shown view starts.
                const double at = index == 0 ? 0 : index == 1 ? along + spacing : length;
                const sdk::Rect f = hidden->frame();
                EXPECT_EQ(vertical ? f.y() : f.x(), at);
                EXPECT_EQ(vertical ? f.height() : f.width(), 0);
                // Across: its own size, or the stack's when it fills, in the stack's alignment.
                const double own = vertical ? textSize.width : textSize.height;
                const double size = c.stretched ? across : own;
                EXPECT_NEAR(vertical ? f.width() : f.height(), size, 0.34);
                // The free space is negative when the label is larger than the stack across. A
                // label 21 high centred in a stack of 10 starts at (10 - 21) / 2 = -5.5 and sticks
                // out by the same amount on both sides.
                EXPECT_NEAR(vertical ? f.x() : f.y(), (across - size) * c.crossStart, 0.34);

                // The stack moves: the hidden view moves with it and keeps its place in it.
                top->constant = 160;
                leading->constant = 33;
                root->layoutIfNeeded();
                EXPECT_EQ(stack->frame().origin, (sdk::Point{33, 160}));
                // Frames are relative to the stack, so moving the stack must leave this one as it
                // was, to the last digit. The same is asked again after a forced layout.
                EXPECT_EQ(hidden->frame(), f);
                root->setNeedsLayout();
                root->layoutIfNeeded();
                EXPECT_EQ(hidden->frame(), f);

                // Shown, it takes its room again; hidden again, the stack is as before.
                hidden->setHidden(false);
                root->setNeedsLayout();
                root->layoutIfNeeded();
                // Proves that the hidden view was not simply left out for good: once shown it adds
                // its size and a spacing.
                EXPECT_GT(vertical ? stack->frame().height() : stack->frame().width(), length);
                hidden->setHidden(true);
                root->setNeedsLayout();
                root->layoutIfNeeded();
                // Having been shown must leave no trace, neither in the stack's size nor in the
                // place of the view hidden again.
                EXPECT_EQ(stack->frame().size, vertical ? (sdk::Size{across, length}) : (sdk::Size{length, across}));
                EXPECT_EQ(hidden->frame(), f);
            }
        }
    }
}

// A hidden arranged view whose own constraints ask for more than the stack has across keeps
// them, and the stack keeps the size of what it shows: a filling stack stretches a hidden view
// only as far as its content lets.
TEST(Layout, AHiddenArrangedViewsOwnSizeDoesNotGrowItsFillingStack) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->alignment = sdk::StackView::Alignment::fill;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(stack);
    auto label = std::make_shared<sdk::Label>();
    label->setText("Producto agregado");
    auto action = sdk::Button::make();
    action->setTitle("Ver el pedido completo ahora");
    // Its text is longer than the label's, so the button would widen the stack if a hidden view
    // still counted.
    action->setHidden(true);
    auto wide = std::make_shared<sdk::View>();
    wide->setHidden(true);
    stack->addArrangedSubview(label);
    stack->addArrangedSubview(action);
    stack->addArrangedSubview(wide);
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(root->topAnchor(), 50),
                               stack->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
                               wide->widthAnchor().constraintEqualToConstant(500)});
    root->layoutIfNeeded();
    const sdk::Size text = sdk::TextMeasurement::measure("Producto agregado", label->font);
    // The label is the one shown view and sets both measures. The hidden button and the view of
    // 500 points leave them alone.
    EXPECT_EQ(stack->frame(), (sdk::Rect{16, 50, text.width, text.height}));
    EXPECT_EQ(label->frame(), (sdk::Rect{0, 0, text.width, text.height}));
    // The button stretches across as a shown one would; the view of its own width keeps it.
    EXPECT_EQ(action->frame(), (sdk::Rect{0, text.height, text.width, 0}));
    // No spacing was set, so both hidden views start right at the label's end with no height. The
    // constraint of 500 belongs to the view itself and is kept, even though it reaches far past
    // the stack.
    EXPECT_EQ(wide->frame(), (sdk::Rect{0, text.height, 500, 0}));
}

// A wrapping label is measured at the width its last layout gave it; a layout that gives it
// another width, or another text, gives it the height of its text there.
TEST(Layout, AWrappingLabelTakesTheHeightOfItsTextAtEachWidthItIsGiven) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 220, 600});
    auto label = addWrappingLabel(*root);
    auto below = std::make_shared<sdk::Label>();
    below->setText("Olvidé mi contraseña");
    below->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(below);
    auto top = label->topAnchor().constraintEqualTo(root->topAnchor(), 10);
    sdk::Constraint::activate({top, label->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10),
                               label->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -10),
                               below->topAnchor().constraintEqualTo(label->bottomAnchor(), 8),
                               below->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 10)});
    // Reads the label's text at the time of the call, so after a step that changes the text it
    // gives the height of the new one.
    auto heightAt = [&](double width) {
        return sdk::TextMeasurement::measure(label->text(), label->font, width, 0).height;
    };
    struct Step {
        double rootWidth;
        double top;
        std::string text;
    };
    const std::string longer = "El código o la contraseña no son correctos. Revisa los datos y vuelve a intentarlo más tarde.";
    // Some steps move the label without changing its width, others change its width, and one
    // changes the text at the same width. 300 to 301 is a change of a single point, which must be
    // measured as well. The last step returns to the first width but with the longer text.
    for (const auto& step : {Step{220, 10, ""}, Step{220, 30, ""}, Step{140, 30, ""}, Step{140, 12, longer},
                             Step{300, 12, ""}, Step{301, 12, ""}, Step{220, 10, ""}}) {
        SCOPED_TRACE(step.rootWidth);
        // A step that names no text keeps the one from the steps before it.
        if (!step.text.empty()) label->setText(step.text);
        top->constant = step.top;
        root->setFrame(sdk::Rect{0, 0, step.rootWidth, 600});
        root->setNeedsLayout();
        root->layoutIfNeeded();
        const double width = step.rootWidth - 20;
        EXPECT_EQ(label->frame(), (sdk::Rect{10, step.top, width, heightAt(width)}));
        // The label below has to move with the height of the wrapped text. If a height from an
        // earlier width were kept, it would overlap the text or leave a gap.
        EXPECT_EQ(below->frame().y(), step.top + heightAt(width) + 8);
    }
}

}  // namespace
}  // namespace layout_test
