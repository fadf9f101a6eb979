// ZVIndicatorBonusCardTest.cpp — the bonus card as its row shows it: the header's 2-point line,
// the grey bars with their white bands, the challenge caption's two triangles, the upper and
// lower triangle of each cycle marker with its number and caption, the completion message with
// its percentage in the status colour, and the "!" in its ring 15 points before the payment line;
// the metric card's message coloured the same way.
#include <gtest/gtest.h>

#include <cmath>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "features/indicators/ZVIndicatorCardRules.h"
#include "features/indicators/ZVIndicatorsCell.h"
#include "features/indicators/ZVMetricCollectionView.h"

namespace Zadovov::zv_indicator_bonus_card_test {
namespace {

// The goal and the colour vary, the rest is fixed. The cycle 202602 is the second of the four in
// the list, which decides the black marker and the half-filled line in the tests below.
IndicatorQL bonus(std::optional<float> goal, std::string color) {
    IndicatorQL i;
    i.id = "b";
    i.name = "Bono de constancia";
    i.cycle = 202602;
    i.currentValue = 3;
    // Set in the test without a goal as well, where the line must still be filled by half: without
    // a goal the 80 has no part in the fill.
    i.completion = 80;
    i.color = std::move(color);
    i.goalValue = goal;
    i.valueType = ValueType::other;
    i.cycleList = std::vector<std::optional<std::string>>{std::string("202601"), std::string("202602"), std::string("202603"),
                                                          std::string("202604")};
    return i;
}

// The card the row shows for the indicator, filled as it is displayed.
struct Shown {
    // All three are kept for the length of a test, since the card sits in the cell's view tree and
    // its frames are measured there.
    std::shared_ptr<ZVIndicatorsCellViewModel> row;
    std::shared_ptr<ZVIndicatorsCell> cell;
    std::shared_ptr<ZVIndicatorBonusTableViewCell> card;
    explicit Shown(IndicatorQL indicator) {
        row = std::make_shared<ZVIndicatorsCellViewModel>(std::vector<IndicatorQL>{std::move(indicator)},
                                                          UserRoleCode::exist(UserRoleCode::RoleCode::ZK), nullptr);
        cell = std::make_shared<ZVIndicatorsCell>();
        // The size comes before load and layout, because the places checked later follow from it.
        // The height is the one the row asks for itself.
        cell->setFrame(sdk::Rect(0, 0, ZVMetricCollectionView::cardWidth(), ZVIndicatorsCell::height(row.get())));
        cell->load(row);
        cell->layoutIfNeeded();
        // A second pass, for the collection view itself. It follows the cell's pass, which places
        // that view, and only afterwards is the card asked for.
        cell->metricsCollectionView->layoutIfNeeded();
        // Null when the row shows another kind of card or none, so the tests assert the card
        // before they use it.
        card = std::dynamic_pointer_cast<ZVIndicatorBonusTableViewCell>(cell->metricsCollectionView->cellForItem({0, 0}));
    }
};

// Half a turn makes both diagonal entries of the transform -1, the cosine of 180 degrees. An
// unturned view has 1 there, which gives 2 and fails. The tolerance allows for rounding of the
// cosine.
bool turned(const sdk::View& view) { return std::abs(view.transform().a + 1) < 1e-9 && std::abs(view.transform().d + 1) < 1e-9; }

TEST(ZVIndicatorBonusCard, WithAGoalDrawsItsBarsTrianglesAndAttentionSign) {
    Shown shown(bonus(40, "GREEN"));
    ASSERT_TRUE(shown.card);
    auto& card = *shown.card;
    // The header's line: 2 points of "#777777" along its bottom, with rounded ends.
    ASSERT_TRUE(card.headerBorder);
    EXPECT_EQ(card.headerBorder->frame().height(), 2);
    // The border's frame is compared with the header's own bounds, so its lower edge must meet the
    // header's. The corner radius of 1 is half of the height of 2, which gives the rounded ends.
    EXPECT_EQ(card.headerBorder->frame().maxY(), card.headerView->bounds().height());
    EXPECT_EQ(card.headerBorder->frame().width(), card.headerView->bounds().width());
    EXPECT_EQ(card.headerBorder->backgroundColor(), sdk::Color::hex("#777777"));
    EXPECT_EQ(card.headerBorder->layer()->cornerRadius, 1);
    // The bars, each with a white band 6 high from or to its middle.
    EXPECT_FALSE(card.topGradientView->isHidden());
    // The white parts face each other: points 6 to 12 in the upper bar, 0 to 6 in the lower one.
    EXPECT_EQ(card.topBand->frame(), sdk::Rect(0, 6, card.topGradientView->bounds().width(), 6));
    EXPECT_EQ(card.bottomBand->frame(), sdk::Rect(0, 0, card.bottomGradientView->bounds().width(), 6));
    EXPECT_EQ(card.topBand->backgroundColor(), sdk::Color::whiteColor());
    EXPECT_EQ(card.bottomGradientView->frame().maxY(), card.containerOfViews->bounds().height());
    // The challenge caption's triangles: 10 × 10, right edges 7 before it, 6 above and below its middle.
    const auto caption = card.goalValueText->frame();
    // A negative offset lies above the caption's middle. With a height of 10 the upper triangle
    // spans 11 to 1 points above it and the lower one 1 to 11 below, which leaves a gap of 2. The
    // upper one alone is turned.
    for (const auto& [triangle, dy, isTurned] :
         {std::tuple{card.upperGoalTriangle, -6.0, true}, std::tuple{card.lowerGoalTriangle, 6.0, false}}) {
        ASSERT_TRUE(triangle);
        EXPECT_FALSE(triangle->isHidden());
        EXPECT_EQ(triangle->frame().size, (sdk::Size{10, 10}));
        EXPECT_DOUBLE_EQ(triangle->frame().maxX(), caption.minX() - 7);
        EXPECT_DOUBLE_EQ(triangle->frame().midY(), caption.midY() + dy);
        EXPECT_EQ(turned(*triangle), isTurned);
    }
    // Four markers of two triangles 8 × 8, the second cycle's labels black.
    ASSERT_EQ(card.markerViews.size(), 16u);
    // The markers hang on the card itself, while the line has another parent, so its bounds are
    // converted to the card's space before the two are compared.
    const auto line = card.progressLineView->convert(card.progressLineView->bounds(), shown.card);
    // The marker views form one flat list with four in a row for a cycle: upper triangle, lower
    // triangle, number, caption. The third cycle, for example, takes the indexes 8 to 11.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto upper = std::dynamic_pointer_cast<TriangleView>(card.markerViews[4 * i]);
        auto lower = std::dynamic_pointer_cast<TriangleView>(card.markerViews[4 * i + 1]);
        auto number = std::dynamic_pointer_cast<sdk::Label>(card.markerViews[4 * i + 2]);
        auto cycle = std::dynamic_pointer_cast<sdk::Label>(card.markerViews[4 * i + 3]);
        ASSERT_TRUE(upper && lower && number && cycle);
        EXPECT_EQ(upper->superview().get(), shown.card.get());
        EXPECT_EQ(upper->frame().size, (sdk::Size{8, 8}));
        EXPECT_EQ(lower->frame().size, (sdk::Size{8, 8}));
        // The card's width less 68 is split evenly among the cycles, and a marker starts 5 before
        // the end of its share. At a width of 375 the second marker starts at 307 * 2 / 4 - 5 =
        // 148.5.
        EXPECT_NEAR(upper->frame().minX(), line.minX() + (ZVMetricCollectionView::cardWidth() - 68) * (i + 1) / 4 - 5, 1e-9);
        EXPECT_NEAR(upper->frame().midY(), line.midY() - 6, 1e-9);
        EXPECT_NEAR(lower->frame().midY(), line.midY() + 6, 1e-9);
        EXPECT_TRUE(turned(*upper));
        EXPECT_FALSE(turned(*lower));
        // The cycles 202601 to 202604 happen to shorten to 1 to 4, which is why the index can
        // stand in for them.
        EXPECT_EQ(number->text(), std::to_string(i + 1));
        // The labels are stacked upwards: the number ends 5 above the triangle, and the caption
        // ends 2 above the number.
        EXPECT_NEAR(number->frame().maxY(), upper->frame().minY() - 5, 1e-9);
        EXPECT_NEAR(cycle->frame().maxY(), number->frame().minY() - 2, 1e-9);
        EXPECT_NEAR(number->frame().midX(), upper->frame().midX(), 1e-9);
        // Index 1 is 202602, the indicator's own cycle; the others are the grey at half strength.
        EXPECT_EQ(number->textColor, i == 1 ? sdk::Color::black() : sdk::Color::hex("#777777").withAlphaComponent(0.5));
    }
    // The message's percentage in the status colour, the rest plain.
    const auto& message = card.completionMessageLabel->attributedText();
    ASSERT_TRUE(message);
    // Built with the card's own formatting function, so the search does not depend on how many
    // decimals it writes.
    const std::string percent = completionPercentText(80) + "%";
    const auto at = message->string().find(percent);
    ASSERT_NE(at, std::string::npos);
    // find() counts bytes, while the attributes are looked up by UTF-16 units. An accented letter
    // takes two bytes but one unit, so the text before the percentage is measured again in units.
    EXPECT_EQ(message->attributes(sdk::text::utf16Length(message->string().substr(0, at))).foregroundColor, sdk::Color::hex("#66b331"));
    // Should the percentage ever stand first, index 0 would rightly be coloured, so the plain
    // start is demanded only when some text comes before it.
    EXPECT_FALSE(message->attributes(0).foregroundColor && at > 0);
    EXPECT_NEAR(card.completionMessageLabel->frame().minY(), card.progressLineView->frame().maxY() + 20, 1e-9);
    // The "!" ends 15 before the payment line, centred in its ring 1.3 times its height.
    const auto payment = card.paymentMessageLabel->frame();
    // The label shows the text in capitals, and the cycle is the last of the list, 202604, with
    // its leading zero kept.
    EXPECT_EQ(card.paymentMessageLabel->text(), "PAGO FINAL EN CICLO 04");
    EXPECT_NEAR(payment.minY(), card.completionMessageLabel->frame().maxY() + 30, 1e-9);
    EXPECT_NEAR(payment.midX(), card.containerOfViews->bounds().width() / 2, 1e-9);
    EXPECT_NEAR(card.attentionSignal->frame().maxX(), payment.minX() - 15, 1e-9);
    EXPECT_NEAR(card.attentionSignal->frame().midY(), payment.midY(), 1e-9);
    ASSERT_TRUE(card.attentionSignalContainer);
    EXPECT_FALSE(card.attentionSignalContainer->isHidden());
    // The ring follows the height of the sign: a sign 14 high gets a ring 18.2 wide. The line is
    // drawn by this container, so the sign's own border must be 0.
    EXPECT_NEAR(card.attentionSignalContainer->frame().width(), 1.3 * card.attentionSignal->frame().height(), 1e-9);
    EXPECT_NEAR(card.attentionSignalContainer->frame().midX(), card.attentionSignal->frame().midX(), 1e-9);
    EXPECT_EQ(card.attentionSignalContainer->layer()->borderWidth, 1);
    EXPECT_EQ(card.attentionSignalContainer->layer()->cornerRadius, 9);
    EXPECT_EQ(card.attentionSignal->layer()->borderWidth, 0);
    // Every part lies within the card.
    for (const auto& view : {card.headerView, card.progressLineView, std::shared_ptr<sdk::View>(card.paymentMessageLabel)})
        EXPECT_LE(view->frame().maxY(), card.bottomGradientView->frame().minY());
}

TEST(ZVIndicatorBonusCard, WithoutAGoalShowsNoBarsTrianglesOrMessageAndCentresTheValue) {
    Shown shown(bonus(std::nullopt, "GRAY"));
    ASSERT_TRUE(shown.card);
    auto& card = *shown.card;
    // The element type is spelled out because the views have different classes; as a bare list
    // they would not share one type.
    for (const auto& view : std::vector<std::shared_ptr<sdk::View>>{card.topGradientView, card.bottomGradientView, card.upperGoalTriangle,
                                                                   card.lowerGoalTriangle, card.goalValueText, card.completionMessageLabel,
                                                                   card.paymentMessageLabel, card.attentionSignalContainer})
        EXPECT_TRUE(view->isHidden());
    EXPECT_NEAR(card.currentValueText->frame().midX(), card.containerOfViews->bounds().width() / 2, 0.5);
    // The markers depend on the cycles and not on the goal, so all sixteen views are still there.
    EXPECT_EQ(card.markerViews.size(), 16u);
    // Half of the period: the fill covers half of the line.
    EXPECT_NEAR(card.progressCompletionView->frame().width(), card.progressLineView->bounds().width() / 2, 1e-6);
    EXPECT_EQ(card.currentValue->textColor, sdk::Color::hex("#777777"));
}

TEST(ZVIndicatorMetricCard, ColoursThePercentageOfItsMessageByStatus) {
    IndicatorQL i;
    i.id = "m";
    i.name = "Ventas";
    i.goalValue = 100;
    // Has more decimals than a card would usually show, so the expected text goes through the same
    // formatting as the message.
    i.completion = 85.567;
    i.color = "RED";
    auto row = std::make_shared<ZVIndicatorsCellViewModel>(std::vector<IndicatorQL>{i}, UserRoleCode::exist(UserRoleCode::RoleCode::ZK),
                                                           nullptr);
    auto cell = std::make_shared<ZVIndicatorsCell>();
    cell->setFrame(sdk::Rect(0, 0, ZVMetricCollectionView::cardWidth(), ZVIndicatorsCell::height(row.get())));
    cell->load(row);
    cell->layoutIfNeeded();
    cell->metricsCollectionView->layoutIfNeeded();
    auto card = std::dynamic_pointer_cast<ZVIndicatorMetricCell>(cell->metricsCollectionView->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    const auto& message = card->completionMessageLabel->attributedText();
    ASSERT_TRUE(message);
    const std::string percent = completionPercentText(85.567) + "%";
    const auto at = message->string().find(percent);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(message->attributes(sdk::text::utf16Length(message->string().substr(0, at))).foregroundColor, sdk::Color::hex("#df1931"));
    // A grey card keeps its message plain.
    i.color = "GRAY";
    // Changing the list alone tells the cell nothing; the callback on the next line passes it on.
    // The card must then be fetched again after a layout pass, since the refill may show another
    // cell object.
    row->indicators = {i};
    row->onFillIndicators(row->indicators);
    cell->metricsCollectionView->layoutIfNeeded();
    card = std::dynamic_pointer_cast<ZVIndicatorMetricCell>(cell->metricsCollectionView->cellForItem({0, 0}));
    ASSERT_TRUE(card);
    // There must be no attributed text at all, not one with a grey percentage.
    EXPECT_FALSE(card->completionMessageLabel->attributedText());
}

}  // namespace
}  // namespace Zadovov::zv_indicator_bonus_card_test
