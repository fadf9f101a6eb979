// FeedbackTest.cpp — the badge, counter, image, circular indicator and card keep what they were
// told in order, and the dialog builder its steps.
#include <gtest/gtest.h>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Label.h>

namespace VizDS::feedback_test {
namespace {

TEST(VizBadge, ANumberBadgeShowsItsCountAndHidesAtNothing) {
    auto badge = ui::VizBadge::make(ui::VizBadge::Style::number, 2);
    EXPECT_TRUE(badge->isHidden());  // nothing counted yet: no empty pill
    EXPECT_FALSE(ui::VizBadge::make(ui::VizBadge::Style::dot, 2)->isHidden());
    badge->configure(3);
    EXPECT_EQ(badge->describedText(), "3");
    EXPECT_FALSE(badge->isHidden());
    badge->configure(0);
    EXPECT_TRUE(badge->isHidden());
    EXPECT_EQ(badge->settings(), (std::vector<std::string>{"init(style:1,color:2,theme:16)", "configure(badge:3)", "configure(badge:0)"}));
}

TEST(VizCounter, StaysWithinItsBoundsAndTellsEachChange) {
    auto counter = ui::VizCounter::make();
    counter->configureBounds(0, 2);
    std::vector<std::int64_t> told;
    counter->valueChanged = [&told](std::int64_t v) { told.push_back(v); };
    EXPECT_FALSE(counter->decrement());
    EXPECT_TRUE(counter->increment());
    EXPECT_TRUE(counter->increment());
    EXPECT_FALSE(counter->increment());
    EXPECT_EQ(told, (std::vector<std::int64_t>{1, 2}));
    counter->configure(7);
    EXPECT_EQ(counter->value(), 2);
    EXPECT_EQ(counter->settings().front(), "init()");
}

TEST(VizCounter, ItsButtonsStepTheValueWithinTheBoundsAndItsLabelShowsIt) {
    auto counter = ui::VizCounter::make();
    counter->configureBounds(1, 3);
    counter->configure(2);
    std::shared_ptr<sdk::Button> minus, plus;
    std::shared_ptr<sdk::Label> shown;
    for (const auto& sub : counter->subviews()) {
        if (auto button = std::dynamic_pointer_cast<sdk::Button>(sub))
            (button->accessibilityIdentifier == "counterIncrementButton" ? plus : minus) = button;
        if (auto label = std::dynamic_pointer_cast<sdk::Label>(sub)) shown = label;
    }
    ASSERT_TRUE(minus && plus && shown);
    EXPECT_EQ(minus->accessibilityIdentifier, "counterDecrementButton");
    EXPECT_EQ(shown->text(), "2");
    std::vector<std::int64_t> told;
    counter->valueChanged = [&told](std::int64_t v) { told.push_back(v); };
    plus->sendActions(sdk::ControlEvent::touchUpInside);
    plus->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(shown->text(), "3");
    minus->sendActions(sdk::ControlEvent::touchUpInside);
    minus->sendActions(sdk::ControlEvent::touchUpInside);
    minus->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(told, (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(shown->text(), "1");
}

TEST(VizComponents, ImageIndicatorAndCardRecordTheirSettingsInOrder) {
    ui::VizImage image;
    image.configureRounded(true);
    image.configureImage(sdk::Image::named("x"));
    EXPECT_EQ(image.settings(), (std::vector<std::string>{"init()", "configure(rounded:true)", "configure(image:)"}));
    ui::VizCircularIndicator indicator;
    indicator.startAnimating();
    EXPECT_TRUE(indicator.isAnimating());
    indicator.stopAnimating();
    EXPECT_EQ(indicator.settings(), (std::vector<std::string>{"init(size:32)", "startAnimating()", "stopAnimating()"}));
    ui::VizCard card;
    card.configureElevation(2);
    card.configureBorderRadius(8);
    EXPECT_EQ(card.elevation(), 2);
    EXPECT_EQ(card.settings().back(), "configure(borderRadius:8)");
}

TEST(VizDialogBuilder, RecordsItsStepsAndKeepsTheDividerAndDismissHandler) {
    auto builder = ui::VizDialogController::standardStyleBuilder();
    builder.configureTitle("T").configureBody("B").configurePrimaryButtonTitle("Ok", AvailableTheme::onPrimary, nullptr);
    builder.configureDismissActionHandler([] {}).configureDivider(true);
    EXPECT_EQ(builder.settings(), (std::vector<std::string>{"configure(title:)", "configure(body:)",
                                                            "configure(primaryButtonTitle:theme:withAction:)",
                                                            "configure(dismissActionHandler:)", "configure(divider:true)"}));
    auto dialog = builder.build();
    EXPECT_TRUE(dialog->hasDivider());
    EXPECT_TRUE(dialog->hasDismissActionHandler());
}

TEST(VizSnackbar, ColoursAreFivePlainKindsAndACustomPair) {
    const auto custom = ui::VizSnackbar::SnackbarColor::custom(sdk::Color::whiteColor(), sdk::Color::black());
    EXPECT_EQ(custom.kind, ui::VizSnackbar::SnackbarColor::Kind::custom);
    EXPECT_EQ(custom.text, sdk::Color::black());
    EXPECT_NE(ui::VizSnackbar::SnackbarColor::success(), ui::VizSnackbar::SnackbarColor::alert());
}

}  // namespace
}  // namespace VizDS::feedback_test
