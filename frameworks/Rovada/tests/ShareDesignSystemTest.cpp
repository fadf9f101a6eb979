// ShareDesignSystemTest.cpp — the design system as the sharing and media screens take it: the
// screens' buttons and icon buttons, icons by position and name, fonts by step, the dialog with
// the framework's button theme, and texts by market.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "Share/DesignSystem.h"

namespace share_design_system_test {

using namespace Rovada;

// Callers choose only the style and the title; makeButton() supplies size 1 and theme 16 itself.
// Running all three styles shows that neither value varies with the style.
TEST(ShareDesignSystem, TheScreensButtonsTakeHeightOneThemeSixteenAndTheirTitle) {
    for (const auto style : {ds::VizButton::contained, ds::VizButton::Style::outlined, ds::VizButton::Style::text}) {
        auto button = ds::makeButton(style, "COMPARTILHAR");
        EXPECT_EQ(button->style(), style);
        EXPECT_EQ(static_cast<int>(button->size()), 1);
        EXPECT_EQ(VizDS::rawValue(button->theme()), 16);
        EXPECT_EQ(button->title(), "COMPARTILHAR");
    }
    // Ties the named theme used for dialog buttons to the number that makeButton() applies, so the
    // two cannot drift apart.
    EXPECT_EQ(VizDS::rawValue(ds::ButtonTheme::standard), 16);
}

TEST(ShareDesignSystem, AnIconButtonShowsItsGlyphAndATapRunsItsAction) {
    int taps = 0;
    auto close = ds::makeIconButton(ds::icon(241), [&] { ++taps; });
    EXPECT_EQ(close->style(), ds::VizIconButton::Style::standardDefault);
    EXPECT_EQ(close->sizeStep(), 0);
    EXPECT_EQ(close->icon(), ds::icon(241));
    ASSERT_TRUE(sdk::finder::tap(close));
    // Tapped twice on purpose: the action must stay attached after its first run, which gives a
    // count of 2.
    ASSERT_TRUE(sdk::finder::tap(close));
    EXPECT_EQ(taps, 2);
}

TEST(ShareDesignSystem, IconsByPositionAndByNameAndFontsBySteps) {
    for (const int position : {70, 126, 241, 245}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(ds::icon(position).empty());
    }
    // Guards against a lookup that answers every position with the same glyph, which the emptiness
    // checks alone would accept.
    EXPECT_NE(ds::icon(70), ds::icon(245));
    EXPECT_FALSE(ds::icon("outlined-action-update").empty());
    // An unknown name and a position beyond the table both give an empty glyph, so callers can
    // test for emptiness instead of handling an error.
    EXPECT_TRUE(ds::icon("no-such-icon").empty());
    EXPECT_TRUE(ds::icon(100000).empty());
    // Larger steps are smaller type, from headlines down to captions; weights change the weight only.
    EXPECT_GT(ds::font(5).pointSize, ds::font(7).pointSize);
    EXPECT_GT(ds::font(7).pointSize, ds::font(8).pointSize);
    EXPECT_GT(ds::font(8).pointSize, ds::font(9).pointSize);
    EXPECT_EQ(ds::font(8, 1).pointSize, ds::font(8, 0).pointSize);
    // Together with the equal point sizes above, this shows that the second argument does change
    // the font, but not its size.
    EXPECT_NE(ds::font(8, 1), ds::font(8, 0));
    EXPECT_NE(ds::font(9, 2), ds::font(9, 1));
    auto update = std::make_shared<ds::IconView>(24, ds::icon("outlined-action-update"));
    EXPECT_EQ(update->fontSize(), 24);
    // The view's description must not say "no icon", which shows that the named glyph reached the
    // view.
    EXPECT_TRUE(sdk::describe(update).find("no icon") == std::string::npos);
}

TEST(ShareDesignSystem, TheDialogIsBuiltStepByStepAndStaysUntilThePresenterTakesItDown) {
    auto window = std::make_shared<sdk::Window>();
    auto host = std::make_shared<sdk::ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    std::vector<std::string> taps;
    // The host owns the presented dialog and the dialog owns its button actions. A strong
    // reference to the host inside an action would close that circle and keep them all alive.
    std::weak_ptr<sdk::ViewController> weakHost = host;
    host->present(ds::VizDialogController::standardStyleBuilder()
                      .configureTitle("Espaço Digital")
                      .configureBody("Quer enviar o link?")
                      .configureIsDismissable(false)
                      .configurePrimaryButtonTitle("ENVIAR LINK", ds::ButtonTheme::standard, [&] { taps.push_back("send"); })
                      .configureSecondaryButtonTitle("NÃO, OBRIGADO", ds::ButtonTheme::standard,
                                                     [&, weakHost] {
                                                         taps.push_back("no");
                                                         if (auto h = weakHost.lock()) h->dismiss(false);
                                                     })
                      .build(),
                  false);
    // Presentation work may still be queued, so the queue is drained before the presented
    // controller is read.
    sdk::test::drainMainQueue();
    auto dialog = std::dynamic_pointer_cast<ds::VizDialogController>(host->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Espaço Digital");
    EXPECT_EQ(dialog->primaryButtonTheme(), ds::ButtonTheme::standard);
    EXPECT_FALSE(dialog->isDismissable());
    auto root = dialog->view();
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(root, "ENVIAR LINK")));
    // The first action only records its tap, and the dialog stays up: a button does not dismiss by
    // itself. The second one disappears because its own action calls dismiss().
    EXPECT_EQ(host->presentedViewController(), dialog);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(root, "NÃO, OBRIGADO")));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    // Each action ran exactly once and in tap order.
    EXPECT_EQ(taps, (std::vector<std::string>{"send", "no"}));
}

TEST(ShareDesignSystem, TextsFollowTheMarketsLanguage) {
    struct Case {
        RovadaCore::Language language;
        std::string_view expected;
    };
    // The four Spanish-speaking markets share the third text, while Brazil and Malaysia each have
    // their own. The argument order is Portuguese, English, Spanish; since all three are plain
    // strings, a swap would compile and show up only here.
    constexpr Case cases[] = {{RovadaCore::Language::brazil, "pt"},   {RovadaCore::Language::malaysia, "en"},
                              {RovadaCore::Language::argentina, "es"}, {RovadaCore::Language::chile, "es"},
                              {RovadaCore::Language::peru, "es"},      {RovadaCore::Language::mexico, "es"}};
    for (const auto& c : cases) EXPECT_EQ(ds::byLanguage(c.language, "pt", "en", "es"), c.expected);
}

}  // namespace share_design_system_test
