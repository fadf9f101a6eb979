// FeedbackTest.cpp — the badge, counter, image, circular indicator and card keep what they were
// told in order, and the dialog builder its steps; the snackbar's numbers, place and time.
#include <gtest/gtest.h>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>

namespace VizDS::feedback_test {
namespace {

// The badge keeps two things apart: its current state, which each configure replaces, and
// settings(), a log that only grows, so the last check reads the whole history.
TEST(VizBadge, ANumberBadgeShowsItsCountAndHidesAtNothing) {
    auto badge = ui::VizBadge::make(ui::VizBadge::Style::number, 2);
    EXPECT_TRUE(badge->isHidden());  // nothing counted yet: no empty pill
    // A dot has no figure to wait for, so it shows as soon as it is made, while the number badge
    // stays hidden until a count arrives.
    EXPECT_FALSE(ui::VizBadge::make(ui::VizBadge::Style::dot, 2)->isHidden());
    badge->configure(3);
    EXPECT_EQ(badge->describedText(), "3");
    EXPECT_FALSE(badge->isHidden());
    badge->configure(0);
    EXPECT_TRUE(badge->isHidden());
    // The log opens with theme:16 though make was given only a style and a colour, so 16 is the
    // default theme. The configure(0) that hides the badge is logged like any other call.
    EXPECT_EQ(badge->settings(), (std::vector<std::string>{"init(style:1,color:2,theme:16)", "configure(badge:3)", "configure(badge:0)"}));
}

// The third style is a round mark that shows whatever it is given, as wide as it is high.
TEST(VizBadge, AMarkStandsWithoutACount) {
    auto mark = ui::VizBadge::make(ui::VizBadge::Style::mark, 0);
    EXPECT_FALSE(mark->isHidden());
    // The same call that hides a number badge leaves this style on screen; its zero is not written
    // as a figure either, so the text stays empty.
    mark->configure(0);
    EXPECT_FALSE(mark->isHidden());
    EXPECT_EQ(mark->describedText(), "");
    // With no text to measure, the size must still come out above zero, or the mark would be laid
    // out as nothing.
    const auto size = mark->intrinsicContentSize();
    EXPECT_GT(size.width, 0);
    EXPECT_DOUBLE_EQ(size.width, size.height);
    EXPECT_EQ(mark->backgroundColor(), VizColors::primary());
    EXPECT_EQ(mark->settings().front(), "init(style:2,color:0,theme:16)");
}

// Bounds are set before the callback, so the told list holds only what the steps report.
TEST(VizCounter, StaysWithinItsBoundsAndTellsEachChange) {
    auto counter = ui::VizCounter::make();
    counter->configureBounds(0, 2);
    std::vector<std::int64_t> told;
    counter->valueChanged = [&told](std::int64_t v) { told.push_back(v); };
    // The value starts at the lower bound, 0, so this step is refused and tells nothing. The next
    // two give 1 and 2, and the fourth call is refused at the ceiling: four calls, two reports.
    EXPECT_FALSE(counter->decrement());
    EXPECT_TRUE(counter->increment());
    EXPECT_TRUE(counter->increment());
    EXPECT_FALSE(counter->increment());
    EXPECT_EQ(told, (std::vector<std::int64_t>{1, 2}));
    // 7 lies above the upper bound of 2, so the counter holds 2 and never shows a value outside
    // its bounds.
    counter->configure(7);
    EXPECT_EQ(counter->value(), 2);
    EXPECT_EQ(counter->settings().front(), "init()");
}

// The counter is a composed control: one horizontal row among its subviews holds the minus
// button, the figure and the plus button. A tap on a button (touch down, then up inside) steps the
// value by one within the bounds and tells the change; the button of a reached bound is off.
TEST(VizCounter, ItsRowsButtonsStepTheValueWithinTheBoundsAndItsFigureShowsIt) {
    auto counter = ui::VizCounter::make();
    counter->configureBounds(1, 3);
    counter->configure(2);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(counter->subviews().size(), 1u);
    // The cast gives null for any other kind of view, and the check after it ends the test before
    // the row is used.
    auto row = std::dynamic_pointer_cast<sdk::StackView>(counter->subviews().front());
    ASSERT_TRUE(row);
    EXPECT_EQ(row, counter->stackView());
    EXPECT_EQ(row->axis, sdk::StackView::Axis::horizontal);
    ASSERT_EQ(row->arrangedSubviews().size(), 3u);
    // The arranged views are also the row's real subviews, and there is nothing else in it, such
    // as a spacer.
    EXPECT_EQ(row->subviews().size(), 3u);
    auto minus = std::dynamic_pointer_cast<sdk::Button>(row->arrangedSubviews()[0]);
    auto shown = std::dynamic_pointer_cast<sdk::Label>(row->arrangedSubviews()[1]);
    auto plus = std::dynamic_pointer_cast<sdk::Button>(row->arrangedSubviews()[2]);
    ASSERT_TRUE(minus && shown && plus);
    EXPECT_EQ(minus, counter->decrementButton());
    EXPECT_EQ(shown, counter->valueLabel());
    EXPECT_EQ(plus, counter->incrementButton());
    // The title is the minus sign U+2212, not the ASCII hyphen, so a comparison with "-" would
    // fail.
    EXPECT_EQ(minus->currentTitle(), "\u2212");
    EXPECT_EQ(plus->currentTitle(), "+");
    EXPECT_EQ(shown->text(), "2");
    std::vector<std::int64_t> told;
    // Set after configure(2), so the starting value cannot appear among the reports.
    counter->valueChanged = [&told](std::int64_t v) { told.push_back(v); };
    // One tap and the state expected after it: whether the button took the tap, the new value, and
    // which buttons remain on.
    struct Step {
        const char* name;
        std::shared_ptr<sdk::Button> button;
        bool taken;
        std::int64_t value;
        bool minusOn, plusOn;
    };
    // The steps share one counter and start from 2, so their order matters: 2 to 3, refused, 3 to
    // 2, 2 to 1, refused. Reordering or removing a row changes what the later ones must expect.
    const Step steps[] = {
        {"up to the ceiling", plus, true, 3, true, false},
        {"the plus is off at the ceiling", plus, false, 3, true, false},
        {"down", minus, true, 2, true, true},
        {"down to the floor", minus, true, 1, false, true},
        {"the minus is off at the floor", minus, false, 1, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // tap() returns false when the button is off, which is how a refused step shows here.
        EXPECT_EQ(step.button->tap(), step.taken);
        EXPECT_EQ(counter->value(), step.value);
        EXPECT_EQ(shown->text(), std::to_string(step.value));
        EXPECT_EQ(minus->isEnabled(), step.minusOn);
        EXPECT_EQ(plus->isEnabled(), step.plusOn);
    }
    // Five taps, three reports: the two refused ones tell nothing.
    EXPECT_EQ(told, (std::vector<std::int64_t>{3, 2, 1}));
    EXPECT_EQ(minus->currentTitleColor(), VizColors::highEmphasis());
    EXPECT_EQ(plus->currentTitleColor(), VizColors::highEmphasis());

    // Turned off, the counter turns both buttons off; on again, each follows its bound.
    counter->setEnabled(false);
    EXPECT_FALSE(minus->isEnabled());
    EXPECT_FALSE(plus->isEnabled());
    counter->setEnabled(true);
    // The value is still 1, the floor, so enabling the counter must not switch the minus on
    // blindly.
    EXPECT_FALSE(minus->isEnabled());
    EXPECT_TRUE(plus->isEnabled());

    // A button kept after its counter has gone steps nothing.
    std::weak_ptr<ui::VizCounter> gone = counter;
    counter.reset();
    row.reset();
    // The test still holds both buttons and the label, so this shows that none of them owns the
    // counter. A button action with a strong reference to it would keep it alive.
    EXPECT_TRUE(gone.expired());
    plus->tap();
    EXPECT_EQ(told, (std::vector<std::int64_t>{3, 2, 1}));
}

// The figure is at least as wide as a button, and the counter widens with its digits.
TEST(VizCounter, WidensForMoreDigits) {
    auto counter = ui::VizCounter::make();
    // Two buttons and a figure at its least width make three sides, with a gap on either side of
    // the figure making two spacings.
    const double least = 3 * ui::VizCounter::buttonSide + 2 * ui::VizCounter::spacing;
    EXPECT_DOUBLE_EQ(counter->intrinsicContentSize().width, least);
    EXPECT_DOUBLE_EQ(counter->intrinsicContentSize().height, ui::VizCounter::buttonSide);
    // The bounds go first because configure holds the value to them; 12345678 fits under 99999999.
    counter->configureBounds(0, 99999999);
    counter->configure(12345678);
    EXPECT_GT(counter->intrinsicContentSize().width, least);
    EXPECT_EQ(counter->valueLabel()->text(), "12345678");
}

TEST(VizComponents, ImageIndicatorAndCardRecordTheirSettingsInOrder) {
    ui::VizImage image;
    image.configureRounded(true);
    image.configureImage(sdk::Image::named("x"));
    // The rounded entry carries its value, but the image entry carries only the argument's name,
    // so "x" does not appear.
    EXPECT_EQ(image.settings(), (std::vector<std::string>{"init()", "configure(rounded:true)", "configure(image:)"}));
    ui::VizCircularIndicator indicator;
    indicator.startAnimating();
    // Checked between start and stop, while the animation is running.
    EXPECT_TRUE(indicator.isAnimating());
    indicator.stopAnimating();
    EXPECT_EQ(indicator.settings(), (std::vector<std::string>{"init(size:32)", "startAnimating()", "stopAnimating()"}));
    ui::VizCard card;
    card.configureElevation(2);
    card.configureBorderRadius(8);
    EXPECT_EQ(card.elevation(), 2);
    EXPECT_EQ(card.settings().back(), "configure(borderRadius:8)");
}

// The circular progress indicator: its side by size case, its ring in the colour that reads on
// its theme's ground, and the track only with the background layer.
TEST(VizProgressIndicatorCircular, SizeCasesAndThemeGiveItsSideAndColours) {
    struct Case {
        int sizeCase;
        double side;
        sdk::ActivityIndicatorView::Style style;
    };
    // Size 3 and the unknown 9 both give 56, so a number past the known cases falls to the largest
    // side. Only the 16-point case uses the medium style.
    const Case cases[] = {{0, 16, sdk::ActivityIndicatorView::Style::medium},
                          {2, 40, sdk::ActivityIndicatorView::Style::large},
                          {3, 56, sdk::ActivityIndicatorView::Style::large},
                          {9, 56, sdk::ActivityIndicatorView::Style::large}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizeCase);
        ui::VizProgressIndicatorCircular indicator(c.sizeCase, false, 16);
        EXPECT_EQ(indicator.intrinsicContentSize(), (sdk::Size{c.side, c.side}));
        EXPECT_EQ(indicator.style, c.style);
    }
    ui::VizProgressIndicatorCircular onWhite(2, false, rawValue(AvailableTheme::onPrimary));
    EXPECT_EQ(onWhite.color, colors(AvailableTheme::onPrimary).onPrimary);
    // Without the background layer there is no track colour at all, rather than a clear one.
    EXPECT_EQ(onWhite.trackColor(), std::nullopt);
    // The log writes the theme as its number, so onPrimary is theme 16.
    EXPECT_EQ(onWhite.settings(), (std::vector<std::string>{"init(size:2, backgroundLayer:false, theme:16)"}));
    ui::VizProgressIndicatorCircular tracked(1, true, rawValue(AvailableTheme::zodod));
    EXPECT_EQ(tracked.color, colors(AvailableTheme::zodod).onPrimary);
    EXPECT_EQ(tracked.trackColor(), colors(AvailableTheme::zodod).primaryDark);
    // 99 names no theme, so the colour falls back instead of failing.
    ui::VizProgressIndicatorCircular unknownTheme(1, false, 99);  // the configured theme's colours
    EXPECT_EQ(unknownTheme.color, VizColors::onPrimary());
}

TEST(VizDialogBuilder, RecordsItsStepsAndKeepsTheDividerAndDismissHandler) {
    auto builder = ui::VizDialogController::standardStyleBuilder();
    // Each configure call returns the builder, which allows the chain, and the button's step is
    // recorded even with a null action.
    builder.configureTitle("T").configureBody("B").configurePrimaryButtonTitle("Ok", AvailableTheme::onPrimary, nullptr);
    builder.configureDismissActionHandler([] {}).configureDivider(true);
    // Texts and handlers are logged by argument name alone; the divider is the one step here whose
    // value is written out.
    EXPECT_EQ(builder.settings(), (std::vector<std::string>{"configure(title:)", "configure(body:)",
                                                            "configure(primaryButtonTitle:theme:withAction:)",
                                                            "configure(dismissActionHandler:)", "configure(divider:true)"}));
    auto dialog = builder.build();
    EXPECT_TRUE(dialog->hasDivider());
    EXPECT_TRUE(dialog->hasDismissActionHandler());
}

TEST(VizSnackbar, ColoursAreFivePlainKindsAndACustomPair) {
    // The pair is given as background first, text second, so black is the text colour here.
    const auto custom = ui::VizSnackbar::SnackbarColor::custom(sdk::Color::whiteColor(), sdk::Color::black());
    EXPECT_EQ(custom.kind, ui::VizSnackbar::SnackbarColor::Kind::custom);
    EXPECT_EQ(custom.text, sdk::Color::black());
    EXPECT_NE(ui::VizSnackbar::SnackbarColor::success(), ui::VizSnackbar::SnackbarColor::alert());
}

}  // namespace
}  // namespace VizDS::feedback_test

namespace VizDS::feedback_snackbar_test {
namespace {

TEST(VizSnackbar, ColoursDurationsAndPositionsGoByTheirNumbers) {
    // An empty optional means that the number names nothing in that type.
    struct Case {
        int raw;
        std::optional<ui::VizSnackbar::SnackbarColor> color;
        std::optional<ui::VizSnackbar::SnackbarDuration> duration;
        std::optional<ui::VizSnackbar::SnackbarPosition> position;
    };
    using C = ui::VizSnackbar::SnackbarColor;
    using D = ui::VizSnackbar::SnackbarDuration;
    using P = ui::VizSnackbar::SnackbarPosition;
    // One number is read three ways: 2 is the alert colour and the indefinite duration but no
    // position, 4 is only a colour, and 5 and -1 are nothing in all three.
    const Case cases[] = {
        {0, C::standard(), D::shortDuration, P::top}, {1, C::success(), D::longDuration, P::bottom},
        {2, C::alert(), D::indefinite, std::nullopt}, {4, C::link(), std::nullopt, std::nullopt},
        {5, std::nullopt, std::nullopt, std::nullopt}, {-1, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(C::fromRawValue(c.raw), c.color);
        EXPECT_EQ(ui::VizSnackbar::durationFromRawValue(c.raw), c.duration);
        EXPECT_EQ(ui::VizSnackbar::positionFromRawValue(c.raw), c.position);
    }
    EXPECT_EQ(C::alert().backgroundColor(), VizColors::alert());
    EXPECT_EQ(C::alert().textColor(), VizColors::onAlert());
    // A custom pair reports -1, which fromRawValue turns into no colour, so a custom colour cannot
    // be rebuilt from its number.
    EXPECT_EQ(C::custom(sdk::Color::black(), sdk::Color::white(1)).rawValue(), -1);
    EXPECT_EQ(ui::VizSnackbar::seconds(D::shortDuration), 4.0);
    EXPECT_EQ(ui::VizSnackbar::seconds(D::longDuration), 8.0);
    // No number of seconds means no time limit; a zero would read as leaving at once.
    EXPECT_EQ(ui::VizSnackbar::seconds(D::indefinite), std::nullopt);
}

TEST(VizSnackbarView, StandsAtItsEdgeAndGoesAfterItsTimeOrAtATap) {
    // Created before any snackbar is shown, so that the waits below pass through advance() and not
    // in real time.
    sdk::test::ScopedManualClock clock;
    auto host = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
    auto bottom = ui::VizSnackbarView::make("No se pudo pagar", ui::VizSnackbar::SnackbarColor::alert(),
                                            ui::VizSnackbar::SnackbarDuration::longDuration, ui::VizSnackbar::SnackbarPosition::bottom);
    bottom->show(host);
    ASSERT_EQ(bottom->superview(), host);
    EXPECT_EQ(bottom->backgroundColor(), VizColors::alert());
    EXPECT_EQ(bottom->messageLabel->text(), "No se pudo pagar");
    // The host is 844 high and starts at 0, so the snackbar's lower edge sits one margin above
    // 844.
    EXPECT_DOUBLE_EQ(bottom->frame().maxY(), 844 - ui::VizSnackbarView::edgeMargin);
    EXPECT_DOUBLE_EQ(bottom->frame().x(), ui::VizSnackbarView::sideMargin);
    clock.advance(7);
    EXPECT_EQ(bottom->superview(), host) << "still within its eight seconds";
    // 7 and 2 make 9 seconds: the eight of the long duration, then one more that leaves room for
    // the fade.
    clock.advance(2);
    EXPECT_FALSE(bottom->superview()) << "gone after its time and its fade";

    auto top = ui::VizSnackbarView::make("Hola", ui::VizSnackbar::SnackbarColor::standard(),
                                         ui::VizSnackbar::SnackbarDuration::indefinite, ui::VizSnackbar::SnackbarPosition::top);
    top->show(host);
    EXPECT_DOUBLE_EQ(top->frame().y(), ui::VizSnackbarView::edgeMargin);
    clock.advance(60);
    EXPECT_EQ(top->superview(), host) << "an indefinite one stays";
    ASSERT_TRUE(sdk::finder::tap(top));
    // The tap starts the departure, and this second lets it finish before the superview is
    // checked.
    clock.advance(1);
    EXPECT_FALSE(top->superview());
}

}  // namespace
}  // namespace VizDS::feedback_snackbar_test
