// ViewsTest.cpp — loading views, loader buttons, error panels and the general-error show and
// hide, styled buttons and the hexadecimal colour rule.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/Lists.h>

#include "platform/uikit/Buttons.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "UIKitTestSupport.h"
#include "ViewTestSupport.h"

namespace Zadovov::views_test {
namespace {

using sdk::LayoutAttribute;
using test::constantOf;
using test::item;

// Checks the kit's visible parts, from the colour rule through buttons and loading views to the
// error panels, by building each one and reading its properties, constraints and subviews. The
// loading and general-error behaviours are tested through tiny screens that supply only a host
// view and a place for the panel. Tests that compare localized texts create a text bundle and
// store a country before making the view, since the texts depend on both. Those that watch an
// animated change hold a manual clock and read the duration from the animation log.
TEST(ColorFromHex, DigitsWithOrWithoutHashElseBlack) {
    struct Case {
        const char* text;
        sdk::Color expected;
    };
    // Three or four digits give one digit per channel, divided by 15, so f008 is red with alpha
    // 8/15; six or eight give two per channel, divided by 255, alpha last. Any other length is
    // opaque black. Reading stops at the first character that is no hex digit: #12G456 yields just
    // 0x12, the lowest byte of the number, and so a faint blue, while #GGGGGG yields zero.
    const Case cases[] = {
        {"#FFF", {1, 1, 1, 1}},
        {"f008", {1, 0, 0, 8 / 15.0}},
        {"#777777", {0x77 / 255.0, 0x77 / 255.0, 0x77 / 255.0, 1}},
        {"c47f5b", {0xc4 / 255.0, 0x7f / 255.0, 0x5b / 255.0, 1}},
        {"#86DDD480", {0x86 / 255.0, 0xdd / 255.0, 0xd4 / 255.0, 0x80 / 255.0}},
        {"#12345", {0, 0, 0, 1}},
        {"#GGGGGG", {0, 0, 0, 1}},
        {"##fff", {0, 0, 0, 1}},
        {"#1234567", {0, 0, 0, 1}},
        {"#12G456", {0, 0, 0x12 / 255.0, 1}},
        {"#000", {0, 0, 0, 1}},
        {"", {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        // Names the failing input, since every case shares the same comparison line.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(colorFromHex(c.text), c.expected);
    }
    EXPECT_EQ(orangeRed(), colorFromHex("e74627"));
}

TEST(LoadingView, SmallBoxSitsEightyPointsAboveTheCentre) {
    auto v = SmallLoadingView::make();
    auto box = v->container();
    ASSERT_NE(box, nullptr);
    // The view itself is clear and just the box is dimmed, so the screen behind stays visible
    // around it.
    EXPECT_EQ(v->backgroundColor(), sdk::Color::clear());
    EXPECT_EQ(box->backgroundColor(), sdk::Color::black().withAlphaComponent(0.5));
    EXPECT_EQ(box->layer()->cornerRadius, 10);
    EXPECT_EQ(constantOf(box, LayoutAttribute::width), 100);
    EXPECT_EQ(constantOf(box, LayoutAttribute::height), 100);
    EXPECT_EQ(constantOf(box, LayoutAttribute::centerY, item(v)), -80);
    EXPECT_EQ(v->loader()->superview(), box);
    EXPECT_EQ(v->loader()->color, colorFromHex("#E9AA25"));
}

TEST(LoadingView, TipsVariantTextsAndPosition) {
    test::ScopedTextBundle bundle;
    // The bundle has no table for Chile, and the loading texts exist only in the Spanish language
    // table, so that is where they come from.
    test::storeCountry("CHILE");
    auto v = LoadingViewWithTips::make();
    // This variant has no box; the spinner is placed against the view itself.
    EXPECT_EQ(v->container(), nullptr);
    EXPECT_EQ(v->loadingLabel->text(), "Cargando");
    EXPECT_EQ(v->tipLabel->text(), "Consejo: Podés seguir usando la app");
    ASSERT_TRUE(v->tipLabel->attributedText().has_value());
    // Two runs mean that the prefix and the tip are styled differently, although they read as one
    // sentence.
    EXPECT_EQ(v->tipLabel->attributedText()->runs().size(), 2u);
    EXPECT_EQ(constantOf(v->loader(), LayoutAttribute::centerY, item(v)), -120);
    EXPECT_EQ(constantOf(v->loadingLabel, LayoutAttribute::top), 25);

    // Texts and the vertical offset come from the caller here. The tip is shown as given, without
    // the "Consejo: " prefix, and the spinner sits 70 points above the centre instead of 120.
    auto custom = LoadingViewWithTips::make("Cargando", "Buscando tus campañas", -70);
    EXPECT_TRUE(custom->isCustomView);
    EXPECT_EQ(custom->tipLabel->text(), "Buscando tus campañas");
    EXPECT_EQ(custom->tipLabel->font, sdk::Font::systemFont(14));
    EXPECT_EQ(constantOf(custom->loader(), LayoutAttribute::centerY, item(custom)), -70);
}

// The least a screen must supply: its loading view and the view to put it in. startLoading and
// stopLoading come from the base class and work through these two.
class LoadingScreen final : public LoadingState {
public:
    std::shared_ptr<sdk::View> root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 480});
    std::shared_ptr<LoadingView> view = LoadingView::make();
    std::shared_ptr<LoadingView> loadingView() const override { return view; }
    std::shared_ptr<sdk::View> loadingHostView() override { return root; }
};

TEST(LoadingState, StartTakesTheRootSizeKeepsTheOriginAndStopLeavesTheTree) {
    LoadingScreen screen;
    // An origin with an empty size tells the two apart: after the start, 10 and 20 are still there
    // while 320 by 480 came from the root.
    screen.view->setFrame({10, 20, 0, 0});
    screen.startLoading();
    EXPECT_EQ(screen.view->frame(), (sdk::Rect{10, 20, 320, 480}));
    EXPECT_EQ(screen.view->superview(), screen.root);
    EXPECT_TRUE(screen.view->loader()->isAnimating());
    screen.stopLoading();
    EXPECT_EQ(screen.view->superview(), nullptr);
    EXPECT_FALSE(screen.view->loader()->isAnimating());
    // Stopping only takes the view out of the tree, so the same object can be shown again.
    screen.startLoading();
    EXPECT_EQ(screen.view->superview(), screen.root);
}

TEST(LoaderButton, HidesTheCaptionWhileLoadingAndASecondStartSavesTheEmptyOne) {
    auto button = LoaderButton::make();
    button->setTitle(std::string("Ingresar"));
    // Starting saves the caption, blanks it and disables the button; stopping puts the saved
    // caption back.
    button->startLoading();
    EXPECT_EQ(button->currentTitle(), "");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->loader->isAnimating());
    // A disabled button refuses the tap, so a second press while loading has no effect.
    EXPECT_FALSE(button->tap());
    button->stopLoading();
    EXPECT_EQ(button->currentTitle(), "Ingresar");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->loader->isHidden());
    button->startLoading();
    button->startLoading();  // saves the loading state's empty caption
    button->stopLoading();
    EXPECT_EQ(button->currentTitle(), "");
    // Starts are not counted: a single stop ends the loading state however many starts came before
    // it.
    EXPECT_TRUE(button->isEnabled());

    // A button that never had a title goes through the same round trip and ends with an empty
    // caption.
    auto bare = ZVLoaderButton::make();
    bare->startLoading();
    bare->stopLoading();
    EXPECT_EQ(bare->currentTitle(), "");
    EXPECT_EQ(bare->loader->superview(), bare);
}

TEST(DefaultButton, LooksByTypeAndHighlight) {
    auto standard = std::make_shared<DefaultButton>();
    EXPECT_EQ(standard->backgroundColor(), VizDS::VizColors::primary());
    // The caption has no shadow at rest; it appears with the highlight, together with the lighter
    // background.
    EXPECT_FALSE(standard->currentTitleShadowColor());
    standard->setHighlighted(true);
    EXPECT_EQ(standard->backgroundColor(), VizDS::VizColors::primaryLight());
    EXPECT_EQ(standard->currentTitleShadowColor(), VizDS::VizColors::onPrimary()) << "the pressed caption's shadow";
    standard->setHighlighted(false);
    EXPECT_EQ(standard->backgroundColor(), VizDS::VizColors::primary());

    auto outlet = std::make_shared<DefaultButton>();
    outlet->typeButton = DefaultButtonType::transparent;  // set while outlets connect
    // Assigning the type does not restyle the button by itself, so the standard look is still
    // there.
    EXPECT_EQ(outlet->backgroundColor(), VizDS::VizColors::primary());
    // The look for the type is applied here, so the type has to be set before this call.
    outlet->awakeFromNib();
    EXPECT_EQ(outlet->backgroundColor(), sdk::Color::clear());
    EXPECT_EQ(outlet->titleColor(), sdk::Color::whiteColor());
    EXPECT_EQ(outlet->layer()->borderWidth, 0.8);
    EXPECT_EQ(outlet->layer()->cornerRadius, 8);
}

TEST(JXButton, BrandLooksPressedAndDimmed) {
    sdk::test::ScopedManualClock clock;
    auto button = std::make_shared<JXButton>();
    EXPECT_EQ(button->backgroundColor(), colorFromHex("#f4ab34"));
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), colorFromHex("#E9AA25"));
    button->setHighlighted(false);
    EXPECT_EQ(button->backgroundColor(), colorFromHex("#f4ab34"));
    // The brand styles' titles cast a shadow only while pressed: white, or the design system's
    // surface colour for its style.
    struct ShadowCase {
        TypeButton type;
        std::optional<sdk::Color> highlighted;
    };
    const ShadowCase shadows[] = {{TypeButton::zodod, sdk::Color::whiteColor()},
                                  {TypeButton::orv, sdk::Color::whiteColor()},
                                  {TypeButton::ds, VizDS::VizColors::surface()}};
    for (const auto& c : shadows) {
        // A new button for each style, with the type set before awakeFromNib, keeps one style's
        // settings out of the next.
        auto styled = std::make_shared<JXButton>();
        styled->typeButton = c.type;
        styled->awakeFromNib();
        // This is the colour registered for the pressed state; the label's own shadow, checked
        // after the highlight, is what gets drawn.
        EXPECT_EQ(styled->titleShadowColor(sdk::highlighted), c.highlighted);
        EXPECT_FALSE(styled->titleShadowColor(sdk::normal));
        styled->setHighlighted(true);
        EXPECT_EQ(styled->titleLabel()->shadowColor, c.highlighted);
    }
    button->typeButton = TypeButton::orv;
    // Calling it again on a button already in use switches its style, and from then on the pressed
    // colour is the new style's.
    button->awakeFromNib();
    button->setHighlighted(true);
    EXPECT_EQ(button->backgroundColor(), colorFromHex("#004236"));
    button->setInteractionButton(false);
    EXPECT_FALSE(button->isUserInteractionEnabled);
    // The clock was never advanced, so the faded alpha is readable at once, even though the change
    // is logged as a 0.4-second animation.
    EXPECT_EQ(button->alpha(), 0.5);
    EXPECT_EQ(sdk::View::animationLog().back().duration, 0.4);
}

TEST(HeaderLabel, TextStartsSixteenPointsIn) {
    HeaderLabel label;
    label.setFrame({0, 0, 200, 30});
    // The 16 points are taken from the width as well, 200 - 16 = 184, so the right edge stays
    // where it was.
    EXPECT_EQ(label.textRect(), (sdk::Rect{16, 0, 184, 30}));
    // The area the screen draws its text in, for any bounds it is given.
    const sdk::Label& asLabel = label;
    EXPECT_EQ(asLabel.textRect(sdk::Rect{0, 0, 200, 30}), (sdk::Rect{16, 0, 184, 30}));
    // Bounds narrower than the inset give a width of zero, not 10 - 16 = -6; the text origin stays
    // at 16.
    EXPECT_EQ(asLabel.textRect(sdk::Rect{0, 0, 10, 30}), (sdk::Rect{16, 0, 0, 30}));
}

TEST(ZVErrorView, TheErrorIconAndTheFiltersCheckAreInTheBundle) {
    // The size is empty when the bundle lacks the image, so a renamed or dropped asset shows up
    // here.
    EXPECT_TRUE(sdk::image::bundledSize(ZVErrorView::kErrorImageName).has_value());
    EXPECT_TRUE(sdk::image::bundledSize("check").has_value());
}

TEST(ZVErrorView, MessageSitsUnderTheIconOrUnderTheTitle) {
    // No title, no image and no retry: the panel falls back to its own icon, and the message hangs
    // directly under it.
    auto plain = ZVErrorView::make(std::nullopt, std::nullopt, false);
    // A new panel is transparent; showing it is what fades it in, as the general-error test below
    // checks.
    EXPECT_EQ(plain->alpha(), 0);
    EXPECT_EQ(plain->errorImageView->image()->assetName, "ic-error-geral");
    EXPECT_EQ(constantOf(plain->errorLabel, LayoutAttribute::top, item(plain->errorImageView)), 32);
    EXPECT_TRUE(plain->tryAgainButton->isHidden());
    // The unused button is hidden, not left out, so a caption can still be set on it.
    EXPECT_EQ(plain->tryAgainButton->superview(), plain);
    plain->setTryAgainTitle("Reintentar");
    EXPECT_EQ(plain->tryAgainButton->title(), "Reintentar");
    plain->tryAgainButtonPressed();  // no callback: nothing happens

    auto titled = ZVErrorView::make("Ups", sdk::Image::named("ic-other"), true);
    EXPECT_EQ(titled->errorImageView->image()->assetName, "ic-other");
    EXPECT_EQ(constantOf(titled->errorTitleLabel, LayoutAttribute::top, item(titled->errorImageView)), 32);
    // With a title the chain is icon, 32 points, title, 16 points, message; the message is no
    // longer tied to the icon.
    EXPECT_EQ(constantOf(titled->errorLabel, LayoutAttribute::top, item(titled->errorTitleLabel)), 16);
    int pressed = 0;
    titled->onTryAgainDidPressed = [&] { ++pressed; };
    EXPECT_TRUE(titled->tryAgainButton->tap());
    EXPECT_EQ(pressed, 1);
}

TEST(ZVCenteredErrorView, UpperCasesItsCaptionAndShowsNoIconWithoutAnImage) {
    auto v = ZVCenteredErrorView::make("Sin datos", std::nullopt, true);
    // Unlike the plain panel, this one has no fallback icon: without an image the view stays
    // empty.
    EXPECT_FALSE(v->centeredImageView->image().has_value());
    v->setTryAgainTitle("reintentar");
    EXPECT_EQ(v->centeredTryAgainButton->title(), "REINTENTAR");
    v->setMessage("Probá más tarde");
    EXPECT_EQ(v->centeredLabel->text(), "Probá más tarde");
    EXPECT_EQ(v->backgroundColor(), colorFromHex("#f8f8f8"));
}

// Counts the presses for each button separately, so a tap sent to the wrong callback would be
// noticed.
class Delegate final : public DoubleButtonErrorViewDelegate {
public:
    int primary = 0, secondary = 0;
    void didPressPrimaryErrorButton() override { ++primary; }
    void didPressSecondaryErrorButton() override { ++secondary; }
};

TEST(DoubleButtonErrorView, ButtonsReachALiveDelegateOnly) {
    auto v = DoubleButtonErrorView::make();
    EXPECT_EQ(v->buttonsStackView->arrangedSubviews().front(), v->primaryButton);
    {
        // This block owns the only lasting reference. The error view does not keep its delegate
        // alive, so the object is gone once the block ends.
        auto d = std::make_shared<Delegate>();
        v->delegate = d;
        v->primaryButton->tap();
        v->secondaryButton->tap();
        EXPECT_EQ(d->primary, 1);
        EXPECT_EQ(d->secondary, 1);
    }
    // True says the button took the tap; whether anyone is listening makes no difference to that.
    EXPECT_TRUE(v->primaryButton->tap());  // delegate gone: nothing happens
    EXPECT_TRUE(DoubleButtonErrorView::makeEmpty()->subviews().empty());
}

// As a list's background the placeholder covers what the list shows, and its own label stands
// centred in it with room for its text, also after the list was scrolled.
TEST(ZVEmptyTableView, ItsLabelStandsCentredInTheListItIsTheBackgroundOf) {
    test::ScopedTextBundle bundle;
    test::storeCountry("ARGENTINA");
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 320, 400});
    // Scrolling moves the origin of the list's bounds to 120, and the background has to follow it
    // to keep covering the visible part.
    table->setContentOffset(sdk::Point{0, 120});
    auto empty = ZVEmptyTableView::make();
    table->setBackgroundView(empty);
    table->reloadData();
    // The list's layout gives the background its frame, and only then can the background place its
    // label, so the order matters.
    table->layoutIfNeeded();
    empty->layoutIfNeeded();
    EXPECT_EQ(empty->frame(), table->bounds());
    const auto label = empty->noResultsLabel()->frame();
    EXPECT_EQ(label.x(), ZVEmptyTableView::kLabelMargin);
    EXPECT_EQ(label.width(), 320 - 2 * ZVEmptyTableView::kLabelMargin);
    EXPECT_GT(label.height(), 0);
    // The label's frame is in the background's own coordinates, so the centre is 400 / 2 = 200
    // whatever the scroll position; half a point is allowed for rounding.
    EXPECT_NEAR(label.midY(), 200, 0.5);
}

TEST(ZVEmptyTableView, ConnectingTheLabelShowsTheNoResultsText) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto v = ZVEmptyTableView::make();
    EXPECT_EQ(v->noResultsLabel()->text(), "Sin resultados");
    auto other = std::make_shared<sdk::Label>();
    // Assigning a label fills in the text at that moment, so a blank label needs no further call.
    v->setNoResultsLabel(other);
    EXPECT_EQ(other->text(), "Sin resultados");
}

// Holds the panel on behalf of the base class, which reads and stores it through the two
// accessors. Both members are public so that the test can follow the panel's life.
class ErrorScreen final : public ZVCanShowGeneralError {
public:
    std::shared_ptr<sdk::View> root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 480});
    std::shared_ptr<ZVErrorView> panel;
    std::shared_ptr<ZVErrorView> errorView() const override { return panel; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { panel = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return root; }
};

TEST(ZVCanShowGeneralError, CreatesOncePlacesFadesAndReuses) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    sdk::test::ScopedManualClock clock;
    ErrorScreen screen;
    screen.hideGeneralError();  // before any show: nothing
    EXPECT_EQ(screen.panel, nullptr);

    screen.showGeneralError("Falló", "Primero");
    ASSERT_NE(screen.panel, nullptr);
    EXPECT_EQ(screen.panel->superview(), screen.root);
    EXPECT_EQ(screen.panel->alpha(), 1);
    // With no caption given, the button takes the localized default.
    EXPECT_EQ(screen.panel->tryAgainButton->title(), "Reintentar");
    EXPECT_EQ(sdk::View::animationLog().back().duration, 0.3);
    // Without a container the panel is pinned to the host's safe area.
    EXPECT_TRUE(constantOf(screen.panel, LayoutAttribute::top, screen.root->safeAreaLayoutGuide()).has_value());

    // Kept to prove reuse: hiding only fades the panel, and the next show must bring back this
    // same object.
    auto first = screen.panel;
    screen.hideGeneralError();
    EXPECT_EQ(first->alpha(), 0);
    screen.showGeneralError("Otra vez", "Segundo", std::nullopt, true, "Probar");
    EXPECT_EQ(screen.panel, first);
    // The title is settled when the panel is created, so "Segundo" is not shown; message and
    // button caption do change with each call.
    EXPECT_EQ(first->errorTitleLabel->text(), "Primero");
    EXPECT_EQ(first->errorLabel->text(), "Otra vez");
    EXPECT_EQ(first->tryAgainButton->title(), "Probar");
    // The reused panel must not be added to the host a second time.
    EXPECT_EQ(screen.root->subviews().size(), 1u);

    auto box = std::make_shared<sdk::View>();
    screen.root->addSubview(box);
    // The container ties the panel to the box instead of the safe area, with the insets as plain
    // constants: 8 at the top and -4 at the trailing edge, negative because it points inwards.
    screen.showGeneralError("Con caja", std::nullopt, std::nullopt, true, std::nullopt,
                            ZVErrorContainer{box, 8, -8, 4, -4}, true);
    EXPECT_EQ(constantOf(first, LayoutAttribute::top, item(box)), 8);
    EXPECT_EQ(constantOf(first, LayoutAttribute::trailing, item(box)), -4);
}

TEST(ZVCanShowGeneralError, TheCentredFlagMakesACentredPanel) {
    test::ScopedTextBundle bundle;
    ErrorScreen screen;
    // The last argument chooses the panel's class. It is tried on a new screen because an existing
    // panel would be reused, as the test above shows.
    screen.showGeneralError("Nada", std::nullopt, std::nullopt, true, std::nullopt, std::nullopt, false, true);
    // The screen stores a ZVErrorView pointer, so the cast is what tells the centred class from
    // the plain one; it gives null for the latter.
    EXPECT_NE(std::dynamic_pointer_cast<ZVCenteredErrorView>(screen.panel), nullptr);
}

}  // namespace
}  // namespace Zadovov::views_test
