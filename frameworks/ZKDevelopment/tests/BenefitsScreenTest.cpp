// BenefitsScreenTest.cpp — the benefits comparison driven like a user: the consultant's level in
// the first column, chips that fill the second, the reset, failures and retry; and the rows,
// header, chips and reset row on their own.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Gestures.h>
#include <VizDS/VizDS.h>

#include "BenefitsViewController.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::benefits_screen_test {
namespace {

namespace C = VizDS::VizColors;
using L = ConsultantLevel;

// Drives the benefits screen with fake services that hold on to their completions, so a test
// decides when each answer arrives and whether it succeeds. The fixture loads the screen, which
// sends the growth request; answering that one triggers the benefits request, and answering both
// reveals the table. Tests then tap chips or buttons and read the view model, header and cells.
// The last tests build cells, header and chips directly, without the screen.
struct FakeBenefits final : BenefitsServiceContract {
    // One entry per request in order, so the size counts the requests and a retry's completion
    // sits at the next index.
    std::vector<GrowthCompletion<std::vector<Benefit>>> calls;
    void getBenefits(GrowthCompletion<std::vector<Benefit>> c) override { calls.push_back(std::move(c)); }
};
struct FakeGrowth final : UserGrowthServiceContract {
    std::vector<GrowthCompletion<UserGrowth>> calls;
    void getUserGrowth(GrowthCompletion<UserGrowth> c) override { calls.push_back(std::move(c)); }
};

// Sets the rank alone; the other fields keep their defaults.
UserGrowth growthAt(L level) {
    UserGrowth g;
    g.currentRank = level;
    return g;
}

// Builds four benefits with one value per given level. "Regalo" gets "true" everywhere to exercise
// the check icon, and the others get name and level key, such as "Descuento-plata" for silver. A
// level passed twice is stored twice.
std::vector<Benefit> benefitsOf(std::vector<L> levels) {
    std::vector<Benefit> out;
    for (const char* name : {"Descuento", "Regalo", "Evento", "Curso"}) {
        Benefit b;
        b.name = name;
        for (auto l : levels) b.levels.push_back({std::string(name) == "Regalo" ? "true" : name + std::string("-") +
                                                      std::string(consultantLevel::getLevelKeyName(l)), l});
        out.push_back(b);
    }
    return out;
}

class BenefitsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru);
        // The cast is unchecked, so it relies on the factory building a BenefitsViewController.
        screen = std::static_pointer_cast<BenefitsViewController>(BenefitsFactory::make(benefits, growth));
        // Loading the view sends the first growth request, which is why tests can use
        // growth->calls.at(0) straight away.
        screen->loadViewIfNeeded();
    }
    // The fakes keep the completions they were handed, and the screen's view model keeps the
    // fakes: let go of the completions so the screen is freed.
    void TearDown() override {
        benefits->calls.clear();
        growth->calls.clear();
    }
    // The order matters: the benefits request is sent only once growth has answered, so with the
    // two lines swapped benefits->calls.at(0) would throw. It answers the first request of each
    // service, so it suits the initial load and not a retry.
    void loadAll(L own = L::silver, std::vector<L> levels = {L::seed, L::brass, L::silver, L::gold}) {
        growth->calls.at(0)(growthAt(own));
        benefits->calls.at(0)(benefitsOf(levels));
    }
    std::vector<std::shared_ptr<LevelSelectionButton>> chips() const {
        // Read afresh from the cell on each call, so a test sees the current buttons even if the
        // cell has replaced them.
        return screen->tableViewDataSource->benefitSelectCell->levelButtons;
    }
    // The index follows the order of levels in the answer: with the defaults 0 is seed, 1 brass, 2
    // silver and 3 gold. The result tells whether the gesture fired, not whether the selection
    // changed.
    bool tapChip(std::size_t i) { return chips().at(i)->gestureRecognizers().at(0)->fire(); }
    std::shared_ptr<FakeBenefits> benefits = std::make_shared<FakeBenefits>();
    std::shared_ptr<FakeGrowth> growth = std::make_shared<FakeGrowth>();
    std::shared_ptr<BenefitsViewController> screen;
};

TEST_F(BenefitsScreenTest, LoadsTheLevelThenTheBenefitsAndPreselectsTheConsultantsLevel) {
    EXPECT_TRUE(screen->tableView->isHidden());
    sdk::test::drainMainQueue();  // the overlay changes on the main queue
    EXPECT_TRUE(Loading::overlay());
    ASSERT_EQ(growth->calls.size(), 1u);
    EXPECT_TRUE(benefits->calls.empty());  // one after the other
    growth->calls[0](growthAt(L::silver));
    ASSERT_EQ(benefits->calls.size(), 1u);
    // One of two answers is in, and the table must still wait for the other.
    EXPECT_TRUE(screen->tableView->isHidden());
    benefits->calls[0](benefitsOf({L::seed, L::brass, L::silver, L::gold}));
    EXPECT_FALSE(screen->tableView->isHidden());
    sdk::test::drainMainQueue();  // the overlay changes on the main queue
    EXPECT_FALSE(Loading::overlay());

    EXPECT_EQ(screen->viewModel->firstSelectedLevel, L::silver);
    EXPECT_TRUE(screen->viewModel->isFirstLevelConsultantLevel);
    EXPECT_FALSE(screen->viewModel->secondSelectedLevel);
    ASSERT_EQ(chips().size(), 4u);
    EXPECT_TRUE(chips()[2]->isSelected());
    // A selected chip has a border of width 2 and an unselected one 0; tests use this as the
    // visible sign of selection.
    EXPECT_EQ(chips()[2]->borderView->layer()->borderWidth, 2);
    EXPECT_EQ(chips()[2]->topLabel->text(), "Tu nivel");
    EXPECT_FALSE(chips()[0]->isSelected());
    EXPECT_EQ(chips()[0]->topLabel->text(), "");
    const auto& header = *screen->benefitTableViewHeaderFooterView;
    // The own level fills the first column at once, so its icon replaces the prompt there.
    EXPECT_FALSE(header.firstBenefitIconView->isHidden());
    EXPECT_EQ(header.firstBenefitIconView->bottomLabel->text(), consultantLevel::getLevelName(L::silver));
    EXPECT_FALSE(header.secondBenefitLabel->isHidden());  // the prompt moves to the second column

    // The table: two fixed rows, then one per benefit.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
    EXPECT_EQ(screen->tableView->numberOfRows(1), 4);
    const auto text = sdk::describe(screen->view());
    EXPECT_NE(text.find("Selecciona para comparar"), std::string::npos) << text;
    EXPECT_NE(text.find("Descuento"), std::string::npos);
}

TEST_F(BenefitsScreenTest, ChipsFillTheSecondColumnAndAThirdIsRefused) {
    loadAll();
    // The gesture fires and returns true although the tap has no effect, because silver already
    // fills the first column.
    EXPECT_TRUE(tapChip(2));  // the first column's chip again: nothing
    EXPECT_FALSE(screen->viewModel->secondSelectedLevel);
    tapChip(3);
    EXPECT_EQ(screen->viewModel->secondSelectedLevel, L::gold);
    EXPECT_FALSE(screen->viewModel->isSecondLevelConsultantLevel);
    EXPECT_TRUE(chips()[3]->isSelected());
    // Silver and gold occupy both columns, so seed is turned away and gold stays; a reset is
    // needed to choose again.
    tapChip(0);
    EXPECT_FALSE(chips()[0]->isSelected());
    EXPECT_EQ(chips()[0]->borderView->layer()->borderWidth, 0);
    EXPECT_EQ(screen->viewModel->secondSelectedLevel, L::gold);
    const auto& header = *screen->benefitTableViewHeaderFooterView;
    EXPECT_TRUE(header.secondBenefitLabel->isHidden());
    EXPECT_FALSE(header.secondBenefitIconView->isHidden());

    const auto& rows = screen->tableViewDataSource->cells;
    ASSERT_EQ(rows.size(), 4u);
    // Each column shows the value for its own level: silver on the left, gold on the right.
    EXPECT_EQ(rows[0]->firstBenefitLabel->text(), "Descuento-plata");
    EXPECT_EQ(rows[0]->secondBenefitLabel->text(), "Descuento-oro");
    // Row 1 is "Regalo", whose value "true" becomes a check icon with an empty label.
    EXPECT_EQ(rows[1]->firstBenefitLabel->text(), "");
    EXPECT_FALSE(rows[1]->firstCheckIcon->isHidden());
}

TEST_F(BenefitsScreenTest, ResetClearsBothColumnsAndKeepsTheOwnLevelMark) {
    loadAll();
    tapChip(3);
    // ASSERT stops the test if the button cannot be tapped, since the checks below would then
    // describe the state before the reset.
    ASSERT_TRUE(sdk::finder::tap(screen->tableViewDataSource->resetSelectionCell->resetButton));
    EXPECT_FALSE(screen->viewModel->firstSelectedLevel);
    EXPECT_FALSE(screen->viewModel->secondSelectedLevel);
    for (const auto& c : chips()) {
        EXPECT_FALSE(c->isSelected());
        EXPECT_EQ(c->borderView->layer()->borderWidth, 0);
    }
    // The "Tu nivel" mark belongs to the consultant's level, not to the selection, so it survives
    // the reset along with the light tint.
    EXPECT_EQ(chips()[2]->topLabel->text(), "Tu nivel");
    EXPECT_EQ(chips()[2]->borderView->backgroundColor(),
              consultantLevel::darkColor(L::silver).withAlphaComponent(0.05));
    const auto& header = *screen->benefitTableViewHeaderFooterView;
    EXPECT_FALSE(header.firstBenefitLabel->isHidden());
    EXPECT_TRUE(header.firstBenefitIconView->isHidden());
    // With no level in the column there is no value to look up, and the cell falls back to a dash.
    EXPECT_EQ(screen->tableViewDataSource->cells[0]->firstBenefitLabel->text(), "-");

    // Two taps fill the columns in tap order; the own level carries its flag.
    tapChip(0);
    tapChip(2);
    EXPECT_EQ(screen->viewModel->firstSelectedLevel, L::seed);
    EXPECT_FALSE(screen->viewModel->isFirstLevelConsultantLevel);
    EXPECT_EQ(screen->viewModel->secondSelectedLevel, L::silver);
    EXPECT_TRUE(screen->viewModel->isSecondLevelConsultantLevel);
}

TEST_F(BenefitsScreenTest, RowsAlternateTheirColoursAndTheLastIsFramedBelow) {
    loadAll();
    const auto& rows = screen->tableViewDataSource->cells;
    screen->tableView->reloadData();
    // Asks for each benefit row so that it is configured before its colours and borders are read.
    // The index path takes the row first, then the section; section 1 holds the benefits.
    for (int i = 0; i < 4; ++i) screen->tableView->cellForRow(sdk::IndexPath{i, 1});
    // Row 3 has the colour of row 0 again, which is why four rows are needed to see the pattern
    // repeat.
    const sdk::Color expected[] = {C::surface(), C::background(), C::lowEmphasis().withAlphaComponent(0.1),
                                   C::surface()};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->benefitNameView->backgroundColor(), expected[i]);
        // True for index 3 alone among the four rows.
        EXPECT_EQ(rows[i]->model()->isLastPosition, i == rows.size() - 1);
    }
    // Reads the identifiers in the order the borders were added, so the comparisons below check
    // both which edges exist and their order.
    auto edges = [](const std::vector<std::shared_ptr<sdk::View>>& borders) {
        std::vector<std::string> out;
        for (const auto& b : borders) out.push_back(b->accessibilityIdentifier);
        return out;
    };
    EXPECT_EQ(edges(rows[0]->firstBorders),
              (std::vector<std::string>{"border.top", "border.left", "border.right", "border.bottom"}));
    // The last border of an upper row is its bottom edge, a half-transparent grey line between
    // rows.
    EXPECT_EQ(rows[0]->firstBorders.back()->backgroundColor(), C::grayBorderColor().withAlphaComponent(0.5));
    // The last row has no top edge and lists the bottom first, so index 0 in the colour checks is
    // the bottom edge, drawn in the level's dark colour.
    EXPECT_EQ(edges(rows[3]->firstBorders), (std::vector<std::string>{"border.bottom", "border.left", "border.right"}));
    EXPECT_EQ(rows[3]->firstBorders[0]->backgroundColor(), consultantLevel::darkColor(L::silver));
    // No second level: that column is framed in the low-emphasis colour.
    EXPECT_EQ(rows[3]->secondBorders[0]->backgroundColor(), C::lowEmphasis());
    // Re-rendering replaces the frame instead of piling views up.
    const auto before = rows[3]->firstBenefitView->subviews().size();
    rows[3]->setLastPosition(true);
    rows[3]->setLastPosition(true);
    EXPECT_EQ(rows[3]->firstBenefitView->subviews().size(), before);
}

// Growth comes first in the chain, so its failure must show the error without asking for benefits,
// and the retry must start the chain again from growth.
TEST_F(BenefitsScreenTest, AGrowthFailureSendsNoBenefitsAndTheRetryRunsBothInOrder) {
    growth->calls.at(0)(sdk::Failure<GraphQLRequestError>{GraphQLRequestError::missingData()});
    EXPECT_FALSE(screen->errorView->isHidden());
    EXPECT_TRUE(screen->tableView->isHidden());
    EXPECT_TRUE(benefits->calls.empty());
    ASSERT_TRUE(sdk::finder::tap(screen->errorView->button));
    EXPECT_TRUE(screen->errorView->isHidden());
    // The retry starts its count from zero; no answer to the second request has come in yet.
    EXPECT_EQ(screen->viewModel->receivedResponses, 0);
    ASSERT_EQ(growth->calls.size(), 2u);
    growth->calls[1](growthAt(L::gold));
    // Index 0, because the failed first attempt never sent a benefits request.
    benefits->calls.at(0)(benefitsOf({L::gold, L::platinum}));
    EXPECT_FALSE(screen->tableView->isHidden());
    EXPECT_EQ(screen->viewModel->firstSelectedLevel, L::gold);
}

// Fails the second step of the chain instead of the first. The retry still asks for growth again,
// so both services are answered at index 1.
TEST_F(BenefitsScreenTest, ABenefitsFailureKeepsTheFirstLevelForTheRetry) {
    growth->calls.at(0)(growthAt(L::brass));
    benefits->calls.at(0)(sdk::Failure<GraphQLRequestError>{GraphQLRequestError::badURL()});
    EXPECT_FALSE(screen->errorView->isHidden());
    sdk::finder::tap(screen->errorView->button);
    growth->calls.at(1)(growthAt(L::brass));
    // Brass appears twice on purpose, to see how a repeated level is turned into chips.
    benefits->calls.at(1)(benefitsOf({L::brass, L::brass, L::gold}));
    EXPECT_EQ(screen->viewModel->firstSelectedLevel, L::brass);
    EXPECT_FALSE(screen->tableView->isHidden());
    // The same level twice gives two chips, and both columns can take it.
    ASSERT_EQ(chips().size(), 3u);
    EXPECT_TRUE(chips()[0]->isSelected());
    EXPECT_TRUE(chips()[1]->isSelected());
}

// The consultant's level is absent from the answer: diamond is still the first level in the view
// model, but no chip matches it and the rows have no value for it, hence the dash.
TEST_F(BenefitsScreenTest, AnOwnLevelMissingFromTheAnswerMarksNoChip) {
    loadAll(L::diamond, {L::seed, L::gold});
    for (const auto& c : chips()) EXPECT_FALSE(c->isSelected());
    EXPECT_EQ(screen->viewModel->firstSelectedLevel, L::diamond);
    EXPECT_EQ(screen->tableViewDataSource->cells[0]->firstBenefitLabel->text(), "-");
}

// Feeds one value at a time into a bare cell. A missing value shows a dash, exactly "true" shows
// the check with an empty label, and other text appears as it is; "True" with a capital is plain
// text.
TEST(BenefitCells, RowValuesChecksAndTints) {
    test::prepare("https://gateway.example");
    struct Case { std::optional<std::string> value; std::string_view text; bool check; };
    const Case kCases[] = {{std::nullopt, "-", false}, {"true", "", true}, {"True", "True", false},
                           {"yes", "yes", false}, {"10%", "10%", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto cell = BenefitTableViewCell::make();
        BenefitCellModel m;
        // Only the first column's fields are set, so the second plays no part in these checks.
        m.firstBenefit = c.value;
        m.firstBenefitLevel = L::gold;
        m.isFirstLevelConsultantLevel = true;
        cell->setModel(m);
        EXPECT_EQ(cell->firstBenefitLabel->text(), c.text);
        EXPECT_EQ(cell->firstCheckIcon->isHidden(), !c.check);
        // Only a present value of the own level tints the column.
        EXPECT_EQ(cell->firstBenefitLevelBackgroundView->backgroundColor().has_value(), c.value.has_value());
    }
}

// Covers a header with no level, then one with just a second level. In both the prompt stays in
// the first column, as that is the one to fill next.
TEST(BenefitCells, TheHeaderPromptsInTheFirstColumnWithoutALevel) {
    test::prepare("https://gateway.example");
    auto header = BenefitTableViewHeaderFooterView::make();
    EXPECT_FALSE(header->firstBenefitLabel->isHidden());
    EXPECT_TRUE(header->secondBenefitLabel->isHidden());
    EXPECT_EQ(header->compareTitleLabel->text(), "COMPARE\n BENEFICIOS");
    EXPECT_EQ(header->compareTitleLabel->attributedText()->attributes(0).kern, 1.9);
    BenefitSelectionModel m;
    m.secondSelectedLevel = L::gold;
    // A state the taps do not produce from an empty selection, as they fill the first column
    // before the second.
    header->setModel(m);
    EXPECT_FALSE(header->secondBenefitIconView->isHidden());
    // Gold is not flagged as the consultant's level here, so the top label holds a single space
    // instead of "Tu nivel".
    EXPECT_EQ(header->secondBenefitIconView->topLabel->text(), " ");
    EXPECT_FALSE(header->firstBenefitLabel->isHidden());
    EXPECT_TRUE(header->secondBenefitLabel->isHidden());
    // In Auto Layout 1000 means required, so 999 lets these constraints give way when the table
    // imposes a size of its own.
    for (const auto& c : header->contentView()->constraints()) EXPECT_EQ(c->priority, 999);
}

// Without a delegate, taps must be harmless. They also show that a chip does not select itself:
// its tap fires, but the selected state changes only when setSelected is called from outside.
TEST(BenefitCells, ChipsAndTheResetRowWithoutADelegateDoNothing) {
    test::prepare("https://gateway.example");
    auto chip = LevelSelectionButton::make(L::saphire);
    EXPECT_EQ(chip->bottomLabel->text(), consultantLevel::getLevelName(L::saphire));
    EXPECT_EQ(chip->borderView->layer()->borderWidth, 0);
    EXPECT_TRUE(chip->gestureRecognizers().at(0)->fire());
    EXPECT_FALSE(chip->isSelected());
    // The own-level mark and the selection are set separately: the first gives the top label its
    // text, the second gives the border its width.
    chip->setConsultantActualLevel(true);
    chip->setSelected(true);
    EXPECT_EQ(chip->topLabel->text(), "Tu nivel");
    EXPECT_EQ(chip->borderView->layer()->borderWidth, 2);

    auto reset = ResetSelectionTableViewCell::make();
    EXPECT_EQ(reset->resetButton->currentTitle(), "ELIMINAR");
    EXPECT_TRUE(sdk::finder::tap(reset->resetButton));
}

}  // namespace
}  // namespace ZKDevelopment::benefits_screen_test
