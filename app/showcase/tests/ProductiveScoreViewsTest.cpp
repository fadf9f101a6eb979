// ProductiveScoreViewsTest.cpp — the order-points ruler's pill placement, the brand rows and the
// expanded and collapsed sections from basket carts, hosted in a window and pictured.
#include <filesystem>

#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>
#include <VizDS/Feedback.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "Foundation/HexColor.h"
#include "Models/ConsultantSingleton.h"
#include "ShowcaseTestSupport.h"
#include "Views/BasketUnifiedProductiveScoreView.h"
#include "Views/CollapsedProductiveScoreView.h"

namespace VizShowcase::productive_score_views_test {
namespace {

// Checks how basket points become what the order-points views show. Carts built by one helper go
// through the item view models into a section, the section is set on an expanded or collapsed
// view, and setupView then fills the labels, ruler, icons and dots that the tests read. The
// ruler's arithmetic is checked apart, on plain numbers. Language, consultant toggles and session
// are shared by the whole process, so the view tests set what they rely on before building a view
// and reset the session at the end.
TEST(ProductiveScorePointsRuler, PlacesThePillAtThePointReached) {
    const float w = 335.0f / 3.0f;
    struct Case {
        ProgressPercentagesViewModel fractions;
        int segment;
        double offset;
    };
    // A third of 335 is about 111.67, so 0.25 gives 27.9 and comes out as 28, 0.5 as 56 and 1 as
    // 112. An offset under 16 is raised to 16, as for 0.1, which would give 11.2. The pill goes to
    // the furthest segment with progress, except that three full segments bring it back to segment
    // 0 at 16.
    const std::vector<Case> cases = {
        {{0.25f, 0, 0}, 0, 28}, {{0.1f, 0, 0}, 0, 16}, {{0, 0, 0}, 0, 16},  {{1, 0.5f, 0}, 1, 56},
        {{1, 1, 0}, 1, 112},    {{1, 1, 0.5f}, 2, 56}, {{1, 1, 1}, 0, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fractions.minimum) + " " + std::to_string(c.fractions.middle) + " " + std::to_string(c.fractions.maximum));
        const auto [segment, offset] = ProductiveScorePointsRulerView::pillPlace(c.fractions, w);
        EXPECT_EQ(segment, c.segment);
        EXPECT_DOUBLE_EQ(offset, c.offset);
    }
}

// Stands in for the host of the expanded section: it shows nothing and keeps the rows it was asked
// about, so a test can compare them by pointer with the section's own rows.
class RecordingHost final : public BasketUnifiedProductiveScoreViewDelegate {
public:
    void showPopover(const std::shared_ptr<BasketUnifiedProductiveScoreView>&,
                     const std::shared_ptr<BasketUnifiedItemProductiveScoreView>& row) override {
        rows.push_back(row);
    }
    std::vector<std::shared_ptr<BasketUnifiedItemProductiveScoreView>> rows;
};

// Status and total are set independently, so a test may pair values that a real count would not
// give, such as a reached status with 0 points. The minimum is fixed at 300 and the productive
// level at 500.
Basket cart(Context context, ProductiveScoreStatus status, std::int64_t total, std::optional<std::int64_t> promotional = std::nullopt) {
    Basket basket;
    basket.context = context;
    basket.pointsStatus = status;
    basket.totalPoints = total;
    basket.minimumPointsOrder = 300;
    basket.productivePointsOrder = 500;
    basket.minimumPromotionalPointsOrder = promotional;
    // The cap at 300 keeps the missing points from going negative: a total of 150 leaves 150, and
    // 400 leaves 0. The template argument is spelled out because int and std::int64_t would not
    // deduce to one type.
    basket.pointsMessage = "Te faltan " + std::to_string(300 - std::min<std::int64_t>(total, 300)) + " puntos para tu pedido mínimo.";
    basket.popoverMessage = Popover{"Pedido mínimo", "Suma 300 puntos.", "Entendido"};
    return basket;
}

struct Host {
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
    Host() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::systemBackground());
    }
};

TEST(ProductiveScoreViews, TheSectionFillsEachBrandsRowAndTheHelpIconAsksTheHost) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    // Toggles left by another test could take the help icon away, and the checks on its place,
    // badge and tap need it.
    ConsultantSingleton::shared().reset();
    Host host;
    const ProductiveScoreViewModel section{ProductiveScoreItemViewModel::items(
        std::vector<Basket>{cart(Context::zodod, ProductiveScoreStatus::minimumNotReached, 150),
                            cart(Context::vivozi, ProductiveScoreStatus::minimumReached, 400, 200)})};
    auto expanded = BasketUnifiedProductiveScoreView::make();
    auto recording = std::make_shared<RecordingHost>();
    expanded->delegate = recording;
    // The section is assigned before setupView, which takes no arguments and fills the rows from
    // it. The texts are then checked without waiting for a layout pass.
    expanded->productiveScoreSection = section;
    expanded->setFrame({{16, 80}, {343, 260}});
    host.screen->view()->addSubview(expanded);
    expanded->setupView();
    auto collapsed = CollapsedProductiveScoreView::make();
    collapsed->productiveScoreSection = section;
    collapsed->setFrame({{16, 380}, {343, 40}});
    host.screen->view()->addSubview(collapsed);
    collapsed->setupView();

    EXPECT_EQ(expanded->zododItem->headerBrandTitle->text(), "Zodod");
    EXPECT_EQ(expanded->vivoziItem->headerBrandTitle->text(), "Vivozi");
    EXPECT_EQ(expanded->zododItem->headerMinimumPointsLabel->text(), "Pedido mínimo: 300 pts");
    ASSERT_TRUE(expanded->vivoziItem->headerMinimumPointsLabel->attributedText());
    // Only the Vivozi cart has a promotional minimum (200), so its ordinary minimum is struck
    // through. In the wording "Pedido mínimo: 300 pts" index 16 falls inside the number.
    EXPECT_EQ(expanded->vivoziItem->headerMinimumPointsLabel->attributedText()->attributes(16).strikethroughStyle, 1);
    EXPECT_EQ(expanded->zododItem->pointsRulerView->pointsPillLabel->text(), "150 pts");
    // 150 of the 300 points needed fill half of the first segment.
    EXPECT_FLOAT_EQ(expanded->zododItem->pointsRulerView->minimumProgress->progress(), 0.5f);
    EXPECT_EQ(expanded->zododItem->pointsRulerView->minimumProgress->progressTintColor, colorFromHexString("#C13014"));
    EXPECT_EQ(expanded->zododItem->discountIcon->superview(), expanded->zododItem->footerStackView);
    // The help icon's badge: a mark below the minimum, a number once it is reached.
    const auto badgeStyle = [](const BasketUnifiedItemProductiveScoreView& row) {
        // A missing badge or one of another class makes the cast null and the result empty, so the
        // comparison fails with a message instead of dereferencing null.
        auto badge = std::dynamic_pointer_cast<VizDS::ui::VizBadge>(row.discountIcon->badge());
        return badge ? std::optional<VizDS::ui::VizBadge::Style>(badge->style()) : std::nullopt;
    };
    EXPECT_EQ(badgeStyle(*expanded->zododItem), VizDS::ui::VizBadge::Style::mark);
    EXPECT_EQ(badgeStyle(*expanded->vivoziItem), VizDS::ui::VizBadge::Style::number);
    EXPECT_EQ(collapsed->zododTitle->attributedText()->string(), "Zodod: 150 pts");
    // A cart with points has its dot in the primary colour; the counterpart with 0 points, a clear
    // dot, is checked in the last test.
    EXPECT_EQ(collapsed->vivoziIconView->backgroundColor(), VizDS::VizColors::primary());

    // Measurement is installed before the layout pass so that the labels are sized with it; the
    // picture and the search for undrawn texts both depend on those frames.
    sdk::ScreenRenderer::installTextMeasurement();
    host.window->layoutIfNeeded();
    const auto folder = sdk::test::buildPath("test-pictures/showcase");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*host.window, folder + "/order-points.png"));
    // Comparing with an empty list, rather than testing a flag, makes a failure print the texts
    // that did not get drawn.
    EXPECT_EQ(sdk::undrawnTexts(*host.window, sdk::ScreenRenderer::render(*host.window)), std::vector<std::string>{});

    expanded->vivoziItem->discountIcon->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_EQ(recording->rows.size(), 1u);
    EXPECT_EQ(recording->rows[0], expanded->vivoziItem);
    // The message set on the cart has travelled through the view model to the row, where the host
    // can read it when asked for the popover.
    EXPECT_EQ(recording->rows[0]->popoverMessage->title, "Pedido mínimo");
    showcase_test_support::resetSession();
}

// Each entry of the collapsed bar is a filling row: its title stands as tall as its 14-point dot,
// within the entry's margins of 4 above and below, and is still drawn.
TEST(ProductiveScoreViews, TheCollapsedBarsEntriesAreAsTallAsTheirDotsWithTheTitlesBesideThem) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    ConsultantSingleton::shared().reset();
    Host host;
    const ProductiveScoreViewModel section{ProductiveScoreItemViewModel::items(
        std::vector<Basket>{cart(Context::zodod, ProductiveScoreStatus::minimumNotReached, 35),
                            cart(Context::vivozi, ProductiveScoreStatus::minimumNotReached, 60)})};
    // In the basket's footer the bar takes the height it needs.
    auto footer = std::make_shared<sdk::StackView>();
    footer->axis = sdk::StackView::Axis::vertical;
    // Without this, constraints derived from the footer's empty frame would compete with the ones
    // activated below.
    footer->translatesAutoresizingMaskIntoConstraints = false;
    host.screen->view()->addSubview(footer);
    // No top or height is given, so the content decides the height and the footer grows upwards
    // from its bottom edge. Right and bottom take negative constants to move inward, leaving a
    // width of 375 - 16 - 16 = 343.
    sdk::Constraint::activate({footer->leftAnchor().constraintEqualTo(host.screen->view()->leftAnchor(), 16),
                               footer->rightAnchor().constraintEqualTo(host.screen->view()->rightAnchor(), -16),
                               footer->bottomAnchor().constraintEqualTo(host.screen->view()->bottomAnchor(), -40)});
    auto collapsed = CollapsedProductiveScoreView::make();
    collapsed->productiveScoreSection = section;
    footer->addArrangedSubview(collapsed);
    collapsed->setupView();
    sdk::ScreenRenderer::installTextMeasurement();
    host.window->layoutIfNeeded();
    for (const auto& [title, dot] : {std::pair{collapsed->zododTitle, collapsed->zododIconView},
                                     std::pair{collapsed->vivoziTitle, collapsed->vivoziIconView}}) {
        SCOPED_TRACE(title->accessibilityIdentifier);
        EXPECT_DOUBLE_EQ(dot->frame().height(), 14);
        EXPECT_DOUBLE_EQ(dot->frame().width(), 14);
        EXPECT_DOUBLE_EQ(title->frame().height(), 14);
        EXPECT_DOUBLE_EQ(title->frame().minY(), dot->frame().minY());
        // The entry is the 14 points of the title plus its margins, 14 + 4 + 4 = 22.
        EXPECT_DOUBLE_EQ(title->superview()->frame().height(), 22);
    }
    EXPECT_EQ(sdk::undrawnTexts(*host.window, sdk::ScreenRenderer::render(*host.window)), std::vector<std::string>{});
    showcase_test_support::resetSession();
}

TEST(ProductiveScoreViews, WithoutTheSeeOffersSwitchARowHasNoHelpIconAndAnEmptyCartAClearDot) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    // With this toggle off the row is built without its help icon, so the icon exists as an object
    // but has no superview.
    ConsultantSingleton::shared().setToggles(std::vector<ConsultantToggle>{{"SHOW_SEE_OFFERS_BUTTON", false}});
    // The reached status goes with a total of 0 on purpose: the clear dot then follows from the
    // points and not from a status below the minimum.
    const ProductiveScoreViewModel section{
        ProductiveScoreItemViewModel::items(std::vector<Basket>{cart(Context::zodod, ProductiveScoreStatus::productiveReached, 0)})};
    auto expanded = BasketUnifiedProductiveScoreView::make();
    expanded->productiveScoreSection = section;
    expanded->setupView();
    EXPECT_FALSE(expanded->zododItem->discountIcon->superview());
    auto collapsed = CollapsedProductiveScoreView::make();
    collapsed->productiveScoreSection = section;
    collapsed->setupView();
    EXPECT_EQ(collapsed->zododIconView->backgroundColor(), sdk::Color::clear());
    // The singleton outlives the test, so the toggle must not stay off for the tests that expect
    // the icon.
    ConsultantSingleton::shared().reset();
    showcase_test_support::resetSession();
}

}  // namespace
}  // namespace VizShowcase::productive_score_views_test
