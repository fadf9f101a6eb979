// ZVCalculateEstimatedProfitTableViewCellTest.cpp — the calculator card's two faces: in
// remuneration mode its columns stand in a row that scrolls sideways when there are more than
// three, and each flip turns the card from the right or the left, half a second long, keeping
// both faces and showing one.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include <sdk/foundation/Locale.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "features/indicators/ZVEstimatedProfitTableViewCell.h"

namespace Zadovov::zv_calculate_estimated_profit_cell_test {
namespace {

// Checks the calculator card and the minimum-earnings card through a fake earnings client that
// stores the callbacks instead of answering, so a test decides when and with what a request ends.
// Card wires the fake, a view model and a laid-out cell together and loads the cell, which already
// sends a first estimate request. Tests then press, flip or answer, drain the main queue where the
// outcome arrives through it, and read the cell's public views. Some settings outlive a test, such
// as the animation log and the current locale, and are cleared where they matter.
class FakeEarnings final : public GraphQLUserEarningsClientProtocol {
public:
    // Callbacks stay here after they are called. The front one belongs to the first load and the
    // back one to the latest request, and the size counts the requests made so far.
    std::deque<std::function<void(Result<UserCalculateEarnings>)>> calculated;
    // Filled in step with the callbacks above, so the same position describes the same request. An
    // entry without a value means that no challenges were sent at all, which differs from a list
    // whose values are missing.
    std::vector<std::optional<std::vector<Challenge>>> sent;
    std::deque<std::function<void(Result<UserGoals>)>> goals;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGoals(const std::string&, int64_t, std::function<void(Result<UserGoals>)> done) override {
        goals.push_back(std::move(done));
    }
    // Drops its callback, so a request made this way would stay unanswered; no test here waits for
    // one.
    void fetchUserEarnings(const std::string&, const std::vector<double>&, int64_t,
                           std::function<void(Result<UserEarnings>)>) override {}
    void fetchUserCalculateEarnings(const std::string&, const std::optional<std::vector<Challenge>>& challenges, int64_t,
                                    int64_t, int64_t, std::function<void(Result<UserCalculateEarnings>)> done) override {
        sent.push_back(challenges);
        calculated.push_back(std::move(done));
    }
};

// Names and numbers both count from 1: a count of 2 gives "Indicador 1" with 1 and "Indicador 2"
// with 2. The first-answer test relies on these numbers when it builds challenges 1 to 3.
std::vector<ZVConfig::IndicatorRemuneration> indicators(std::size_t count) {
    std::vector<ZVConfig::IndicatorRemuneration> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back({"Indicador " + std::to_string(i + 1), static_cast<std::int64_t>(i + 1)});
    return out;
}

// A column count builds the remuneration card with that many indicators; no count builds the
// classic card. The fake and the cell are made by their initialisers, so they exist when the
// constructor body hands them on.
struct Card {
    std::shared_ptr<FakeEarnings> earnings = std::make_shared<FakeEarnings>();
    std::shared_ptr<ZVCalculateEstimatedProfitCellViewModel> model;
    std::shared_ptr<ZVCalculateEstimatedProfitTableViewCell> cell = std::make_shared<ZVCalculateEstimatedProfitTableViewCell>();
    explicit Card(std::optional<std::size_t> remunerationColumns) {
        model = std::make_shared<ZVCalculateEstimatedProfitCellViewModel>(ZVUser(7007), 202405, 202405, earnings);
        // The mode and the indicators must be set before load, which builds the columns from them.
        model->isRemuneratioCalculation = remunerationColumns.has_value();
        if (remunerationColumns) model->remunerationIndicators = indicators(*remunerationColumns);
        // The cell gets its size before it loads, as the tests compare frames without asking for a
        // layout themselves.
        cell->setFrame(sdk::Rect(0, 0, 390, ZVCalculateEstimatedProfitTableViewCell::rowHeight));
        cell->load(model);
    }
};

// Four is the smallest count that scrolls; the test of three columns covers the other side of that
// limit.
TEST(ZVCalculateEstimatedProfitTableViewCell, MoreThanThreeRemunerationColumnsScrollSideways) {
    Card card(4);
    auto scroll = card.cell->calculatorScrollView;
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isScrollEnabled);
    EXPECT_FALSE(scroll->bounces);
    EXPECT_FALSE(scroll->showsHorizontalScrollIndicator);
    EXPECT_EQ(scroll->contentSize().width, ZVCalculateEstimatedProfitTableViewCell::scrollContentWidth);
    EXPECT_EQ(scroll->contentInset.right, ZVCalculateEstimatedProfitTableViewCell::scrollRightInset);
    ASSERT_EQ(card.cell->textFieldList.size(), 4u);
    ASSERT_EQ(card.cell->titleLabelList.size(), 4u);
    // The indicator is named "Indicador 4"; the card shows it in capitals.
    EXPECT_EQ(card.cell->titleLabelList[3]->text(), "INDICADOR 4");
    // Every column is in the row; the last lies beyond what shows and within what scrolls.
    const double reach = scroll->contentSize().width + scroll->contentInset.right;
    for (const auto& field : card.cell->textFieldList) {
        // The fields must lie directly in the scroll view, because their frames are compared with
        // its content size and offset, which hold in that view's coordinates.
        EXPECT_EQ(field->superview().get(), scroll.get());
        EXPECT_EQ(field->frame().width(), 60);
        EXPECT_LE(field->frame().maxX(), reach);
    }
    // Shows that scrolling is really needed here: without it the last field would end outside the
    // visible width.
    EXPECT_GT(card.cell->textFieldList[3]->frame().maxX(), scroll->bounds().width());
    // Scrolling to the end brings the fourth column into view.
    scroll->setContentOffset(sdk::Point{reach - scroll->bounds().width(), 0});
    // The offset was set to the furthest scroll position, content plus right inset less the
    // visible width, so this proves that the last field can be reached in full.
    EXPECT_LE(card.cell->textFieldList[3]->frame().maxX(), scroll->contentOffset().x + scroll->bounds().width());
    // The remuneration inputs look as the classic ones, and their goal cells are light 12.
    EXPECT_EQ(card.cell->textFieldList[0]->font, sdk::Font::systemFont(14, sdk::Font::Weight::light));
    EXPECT_EQ(card.cell->textFieldList[0]->textColor, sdk::Color::hex("#777777"));
    EXPECT_EQ(card.cell->valueLabelList[0]->font, sdk::Font::systemFont(12, sdk::Font::Weight::light));
    // The remuneration inputs have no delegate; the button is the remuneration one.
    EXPECT_EQ(card.cell->textFieldList[0]->delegate.lock(), nullptr);
    EXPECT_EQ(card.cell->calculatorButton->frame().width(), 260);
    EXPECT_EQ(card.cell->calculatorButton->frame().height(), 32);
}

// Ties the columns to the measured titles and not to fixed positions, since the titles' texts may
// change in length. If the inputs' title measured 57.3, it would be 58 wide, the first field would
// start at 78, end at 138, and the second would start at 148.
TEST(ZVCalculateEstimatedProfitTableViewCell, TheRowTitlesTakeTheRoomOfTheirTextsAndTheColumnsFollow) {
    Card card(4);
    const auto& inputsTitle = card.cell->leftSecondTitleLabel;
    const auto& goalsTitle = card.cell->leftFirstTitleLabel;
    ASSERT_NE(inputsTitle, nullptr);
    ASSERT_NE(goalsTitle, nullptr);
    // With an empty text the width checks below could hold at zero and prove nothing.
    ASSERT_FALSE(inputsTitle->text().empty());
    EXPECT_EQ(inputsTitle->frame().x(), 0);
    EXPECT_EQ(inputsTitle->frame().width(), std::ceil(inputsTitle->intrinsicContentSize().width));
    EXPECT_EQ(goalsTitle->frame().width(), std::ceil(goalsTitle->intrinsicContentSize().width));
    // The two titles are aligned at their right ends, so the shorter one starts further in.
    EXPECT_EQ(goalsTitle->frame().maxX(), inputsTitle->frame().maxX());
    EXPECT_EQ(card.cell->textFieldList[0]->frame().x(), inputsTitle->frame().maxX() + 20);
    EXPECT_EQ(card.cell->textFieldList[1]->frame().x(), card.cell->textFieldList[0]->frame().maxX() + 10);
}

TEST(ZVCalculateEstimatedProfitTableViewCell, ThreeColumnsOrTheClassicCardStandStill) {
    // Three columns still get a scroll view, but one that is locked and has no extra inset; the
    // classic card has none at all.
    Card three(3);
    ASSERT_NE(three.cell->calculatorScrollView, nullptr);
    EXPECT_FALSE(three.cell->calculatorScrollView->isScrollEnabled);
    EXPECT_EQ(three.cell->calculatorScrollView->contentInset.right, 0);
    for (const auto& field : three.cell->textFieldList) {
        EXPECT_LE(field->frame().maxX(), three.cell->calculatorScrollView->bounds().width());
    }
    Card classic(std::nullopt);
    EXPECT_EQ(classic.cell->calculatorScrollView, nullptr);
    ASSERT_EQ(classic.cell->textFieldList.size(), 3u);
    // The classic inputs have a delegate, unlike the remuneration ones checked in the first test.
    EXPECT_NE(classic.cell->textFieldList[0]->delegate.lock(), nullptr);
    EXPECT_EQ(classic.cell->calculatorButton->frame().width(), 300);
    // The classic inputs: 60, 86 and 42 wide, 10 apart, the last ending with the table; the
    // balance's goal cell is set larger; the button's title is the grey at half strength.
    const auto& fields = classic.cell->textFieldList;
    EXPECT_EQ(fields[0]->frame().width(), 60);
    EXPECT_EQ(fields[1]->frame().width(), 86);
    EXPECT_EQ(fields[2]->frame().width(), 42);
    EXPECT_EQ(fields[1]->frame().x(), fields[0]->frame().maxX() + 10);
    EXPECT_EQ(fields[2]->frame().x(), fields[1]->frame().maxX() + 10);
    ASSERT_TRUE(classic.cell->calculatorView);
    // The fields are placed from the right: 60, 86 and 42 with two gaps of 10 make 208, so the
    // first starts 208 before the table's right edge.
    EXPECT_EQ(fields[2]->frame().maxX(), classic.cell->calculatorView->bounds().width());
    EXPECT_EQ(classic.cell->valueLabelList[2]->font.pointSize, 14);
    EXPECT_EQ(classic.cell->valueLabelList[0]->font.pointSize, 12);
    EXPECT_EQ(classic.cell->calculatorButton->titleColor(sdk::normal), sdk::Color::hex("#777777").withAlphaComponent(0.5));
}

// A press with three numbers starts the button's loading (its title saved, its indicator
// spinning, the button disabled); the first load, asked by no press, does not.
TEST(ZVCalculateEstimatedProfitTableViewCell, APressThatSendsTheInputsShowsTheButtonLoading) {
    Card classic(std::nullopt);
    const auto& button = classic.cell->calculatorButton;
    // The load has already sent a request by now, so this shows that sending alone doesn't start
    // the button's indicator.
    EXPECT_FALSE(button->loader->isAnimating());
    // All three inputs need a number for the press to count as complete; the middle one has a
    // decimal part to show that the point is read.
    for (std::size_t i = 0; i < 3; ++i) classic.cell->textFieldList[i]->setText(i == 1 ? "1500.5" : "10");
    ASSERT_TRUE(sdk::finder::tap(button));
    // The fake hasn't answered, so the loading state is still there to be read.
    EXPECT_TRUE(button->loader->isAnimating());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->currentTitle(), "");
}

TEST(ZVCalculateEstimatedProfitTableViewCell, AFlipTurnsTheCardFromTheRightThenBackFromTheLeft) {
    Card card(4);
    ASSERT_FALSE(card.cell->calculatorContentView->isHidden());
    ASSERT_TRUE(card.cell->resultContentView->isHidden());
    // The log is shared by all views and tests; without clearing it, earlier animations would
    // spoil the counts and positions below.
    sdk::View::clearAnimationLog();
    card.cell->flipCard();
    // The flip's outcome is read after the queue has run; checked sooner, the faces and the log
    // might not have changed yet.
    sdk::test::drainMainQueue();
    ASSERT_EQ(sdk::View::animationLog().size(), 1u);
    EXPECT_EQ(sdk::View::animationLog()[0].duration, ZVCalculateEstimatedProfitTableViewCell::flipDuration);
    EXPECT_EQ(sdk::View::animationLog()[0].options, static_cast<unsigned>(sdk::transitionFlipFromRight));
    EXPECT_FALSE(card.model->isInCalculatorView);
    EXPECT_TRUE(card.cell->calculatorContentView->isHidden()) << "hidden, not removed";
    // The hidden face must keep its place in the container, since the flip back shows the same
    // view again.
    EXPECT_EQ(card.cell->calculatorContentView->superview(), card.cell->containerOfViews);
    EXPECT_FALSE(card.cell->resultContentView->isHidden());

    card.cell->flipCard();
    sdk::test::drainMainQueue();
    // The log wasn't cleared between the flips, so the second one is entry 1.
    ASSERT_EQ(sdk::View::animationLog().size(), 2u);
    EXPECT_EQ(sdk::View::animationLog()[1].options, static_cast<unsigned>(sdk::transitionFlipFromLeft));
    EXPECT_TRUE(card.model->isInCalculatorView);
    EXPECT_FALSE(card.cell->calculatorContentView->isHidden());
    EXPECT_TRUE(card.cell->resultContentView->isHidden());
}

TEST(ZVCalculateEstimatedProfitTableViewCell, AnAskedEstimateFlipsToTheResultAndVolverFlipsBack) {
    Card card(4);
    ASSERT_EQ(card.earnings->calculated.size(), 1u) << "the first load asks without challenges";
    // Fills the first and last of four columns and leaves the middle two empty, to see what
    // becomes of the gaps.
    card.cell->textFieldList[0]->setText("12");
    card.cell->textFieldList[3]->setText("4.5");
    card.cell->calculate();
    ASSERT_EQ(card.earnings->calculated.size(), 2u);
    const auto& challenges = *card.earnings->sent.back();
    // Empty columns are sent too, without a value, so that a challenge's position still matches
    // its column. Leaving them out would move 4.5 from position 3 to 1, and sending 0 would claim
    // a number nobody typed.
    ASSERT_EQ(challenges.size(), 4u);
    EXPECT_EQ(challenges[0].value, 12);
    EXPECT_EQ(challenges[1].value, std::nullopt);
    EXPECT_EQ(challenges[3].value, 4.5);
    UserCalculateEarnings answer;
    answer.earnings = 1500;
    // Answers the request made by calculate; the one from the first load stays open, so the flip
    // can't be its doing.
    card.earnings->calculated.back()(Result<UserCalculateEarnings>::success(answer));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(card.model->isInCalculatorView);
    EXPECT_FALSE(card.cell->resultContentView->isHidden());
    // If the model had no value, the label would be compared with "?", so a missing estimate makes
    // this fail instead of being read as a value.
    EXPECT_EQ(card.cell->resultValueLabel->text(), card.model->estimatedProfitValue.value_or("?"));
    EXPECT_EQ(card.cell->resultButton->currentTitle(), "VOLVER");
    EXPECT_TRUE(sdk::finder::tap(card.cell->resultButton));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(card.model->isInCalculatorView);
    EXPECT_FALSE(card.cell->calculatorContentView->isHidden());
    EXPECT_EQ(card.cell->textFieldList[3]->text(), "4.5") << "the remuneration inputs keep their texts";
}

// The card is covered by the design system's loader until the first answer, whose challenge
// values show as their plain decimals under their indicators.
TEST(ZVCalculateEstimatedProfitTableViewCell, TheFirstAnswerStopsTheLoaderAndShowsPlainDecimals) {
    Card card(3);
    ASSERT_TRUE(card.cell->loadingView);
    EXPECT_EQ(card.cell->loadingView->superview(), card.cell->containerOfViews);
    EXPECT_EQ(card.cell->loadingView->frame(), card.cell->containerOfViews->bounds()) << "over the whole card";
    EXPECT_EQ(card.cell->loadingView->sizeCase(), 2);
    EXPECT_TRUE(card.cell->loadingView->isAnimating());
    UserCalculateEarnings answer;
    answer.earnings = 900;
    // Numbered 1 to 3 like the indicators Card builds. They cover a whole value, one with a
    // fraction and a missing one, which the card shows as "12.0", "12.5" and "--".
    answer.challenges = std::vector<Challenge>{Challenge(1, 12.0), Challenge(2, 12.5), Challenge(3, std::nullopt)};
    // The front callback is the first load's; nothing was pressed in this test.
    card.earnings->calculated.front()(Result<UserCalculateEarnings>::success(answer));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(card.cell->loadingView->isAnimating());
    ASSERT_EQ(card.cell->valueLabelList.size(), 3u);
    EXPECT_EQ(card.cell->valueLabelList[0]->text(), "12.0");
    EXPECT_EQ(card.cell->valueLabelList[1]->text(), "12.5");
    EXPECT_EQ(card.cell->valueLabelList[2]->text(), "--");
    // Each goal stands over its own input.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(card.cell->valueLabelList[i]->frame().midX(), card.cell->textFieldList[i]->frame().midX(), 0.5);
}

TEST(ZVCalculateEstimatedProfitCellViewModel, ChallengeValuesAreTheirPlainDecimals) {
    // A whole number keeps one decimal, and the others show no more digits than they need: 0.1
    // must not turn into a long binary fraction.
    EXPECT_EQ(plainDecimalText(12), "12.0");
    EXPECT_EQ(plainDecimalText(12.5), "12.5");
    EXPECT_EQ(plainDecimalText(0.1), "0.1");
    EXPECT_EQ(plainDecimalText(-3.25), "-3.25");
}

// With the remuneration calculation in force the minimum-earnings card hides its texts under the
// design system's 60-point loader, centred on the card, until the earnings come.
TEST(ZVEstimatedProfitTableViewCell, TheLoaderCoversTheCardUntilTheEarningsCome) {
    auto earnings = std::make_shared<FakeEarnings>();
    auto model = std::make_shared<ZVEstimatedProfitCellViewModel>("$ 0", ZVUser(7007), 202405, earnings);
    // Set before load, because it decides that the card asks for the calculated earnings and waits
    // under the loader.
    model->isRemuneratioCalculation = true;
    auto cell = std::make_shared<ZVEstimatedProfitTableViewCell>();
    cell->setFrame(sdk::Rect(0, 0, 390, 210));
    cell->load(model);
    ASSERT_TRUE(cell->loadingView);
    EXPECT_EQ(cell->loadingView->superview(), cell->estimatedProfitView);
    EXPECT_EQ(cell->loadingView->frame().size, (sdk::Size{60, 60}));
    // The loader's frame is in the coordinates of the card it lies in, so its centre is compared
    // with half the card's bounds and not with the card's frame.
    EXPECT_DOUBLE_EQ(cell->loadingView->frame().midX(), cell->estimatedProfitView->bounds().width() / 2);
    EXPECT_DOUBLE_EQ(cell->loadingView->frame().midY(), cell->estimatedProfitView->bounds().height() / 2);
    EXPECT_TRUE(cell->loadingView->isAnimating());
    EXPECT_TRUE(cell->valueLabel->isHidden());
    // Loading the cell asks exactly once, so the front callback used below is the answer the card
    // is waiting for.
    ASSERT_EQ(earnings->calculated.size(), 1u);
    UserCalculateEarnings answer;
    answer.earnings = 1200;
    earnings->calculated.front()(Result<UserCalculateEarnings>::success(answer));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(cell->loadingView->isAnimating());
    EXPECT_FALSE(cell->valueLabel->isHidden());
}

// Each display asks the goals again and adds them to the earlier ones; the card shows the first two.
TEST(ZVCalculateEstimatedProfitTableViewCell, EveryDisplayAsksTheGoalsAgainAndTheFirstTwoShow) {
    // Uses the classic card, whose load asks for the goals as well as the estimate.
    Card card(std::nullopt);
    ASSERT_EQ(card.earnings->goals.size(), 1u);
    card.earnings->goals.back()(Result<UserGoals>::success(UserGoals{{Goal{"1", 3}, Goal{"2", 1234}}}));
    sdk::test::drainMainQueue();
    // Setting the model again and configuring stands for the same card being displayed a second
    // time, as when a list reuses it.
    card.cell->viewModel = card.model;
    card.cell->configure();
    ASSERT_EQ(card.earnings->goals.size(), 2u) << "the second display asks again";
    EXPECT_EQ(card.earnings->calculated.size(), 2u) << "and asks the estimate without challenges again";
    card.earnings->goals.back()(Result<UserGoals>::success(UserGoals{{Goal{"1", 8}, Goal{"2", 99}}}));
    sdk::test::drainMainQueue();
    // The second answer is added behind the first, giving 3, 1234, 8, 99. The labels read
    // positions 0 and 1, so the card goes on showing 3 and 1234 and not the newer 8 and 99.
    EXPECT_EQ(card.model->valueGoals, (std::vector<std::int64_t>{3, 1234, 8, 99}));
    EXPECT_EQ(card.cell->valueLabelList[0]->text(), "3");
    EXPECT_EQ(card.cell->valueLabelList[1]->text(), goalCurrencyText(1234));
}

// The classic inputs take digits and the point only, on a phone of any region; a deletion is
// taken, anything else refused.
TEST(ZVCalculateEstimatedProfitTableViewCell, TheInputsTakeDigitsAndThePointOnly) {
    struct Case {
        const char* locale;
        const char* replacement;
        bool accepted;
    };
    // The es_CO rows matter most: the comma is that region's decimal sign and is still refused,
    // while the point is accepted. "1500,5" shows that one wrong character is enough to refuse a
    // whole pasted text.
    const Case cases[] = {
        {"en_US_POSIX", "5", true}, {"en_US_POSIX", ".", true},   {"en_US_POSIX", "12.5", true}, {"en_US_POSIX", ",", false},
        {"en_US_POSIX", "", true},  {"es_CO", ",", false},        {"es_CO", "1500,5", false},    {"es_CO", "1500.5", true},
        {"es_CO", "a", false},      {"es_AR", "-", false},        {"es_AR", " ", false},
    };
    for (const auto& c : cases) {
        sdk::Locale::setCurrent(sdk::Locale(c.locale));
        // EXPECT lets the loop go on after a mismatch, so all cases are reported, each with its
        // locale and text, and the reset below is still reached.
        EXPECT_EQ(ZVCalculateEstimatedProfitTableViewCell::isAcceptedInput(c.replacement), c.accepted)
            << c.locale << " \"" << c.replacement << "\"";
    }
    // The locale set in the loop holds for the whole process; clearing it keeps later tests from
    // formatting numbers for es_AR.
    sdk::Locale::setCurrent(std::nullopt);
}

}  // namespace
}  // namespace Zadovov::zv_calculate_estimated_profit_cell_test
