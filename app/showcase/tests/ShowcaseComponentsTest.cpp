// ShowcaseComponentsTest.cpp — the card skeleton and its shimmer, the popover's size, place and
// animations, the accordion's states, the progressive discount help card, each hosted in a
// window and pictured, and the pinning, corner and picture helpers of the views.
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "Foundation/Shimmer.h"
#include "Foundation/ViewLayout.h"
#include "ShowcaseTestSupport.h"
#include "Views/Accordion.h"
#include "Views/CardSkeletonView.h"
#include "Views/PopoverView.h"
#include "Views/ProgressiveDiscountHelpView.h"

namespace VizShowcase::showcase_components_test {
namespace {

// Exercises the showcase's reusable views and layout helpers one at a time, mostly inside a window
// of 375 by 667 points. A test builds a view, adds it to the host's screen, forces layout or moves
// a manual clock, and then reads frames, layers and state. The host's picture step comes last or
// between states, because it lays the window out again, writes a PNG and checks that the texts
// were drawn. Screen profile and the helpers' last constraints are shared state, so the order of
// calls matters there.
struct Host {
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
    Host() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::secondarySystemBackground());
    }
    // The ASSERT ends this method alone: after a failed write the calling test carries on, marked
    // as failed. Text measurement has to be in place before the layout that sizes the labels.
    void picture(const std::string& name) {
        sdk::ScreenRenderer::installTextMeasurement();
        window->layoutIfNeeded();
        const auto folder = sdk::test::buildPath("test-pictures/showcase");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window, folder + "/" + name + ".png"));
        EXPECT_EQ(sdk::undrawnTexts(*window, sdk::ScreenRenderer::render(*window)), std::vector<std::string>{});
    }
};

TEST(CardSkeletonView, LaysOutItsBlocksAndMarksThemForTheShimmer) {
    Host host;
    auto skeleton = CardSkeletonView::make({{0, 100}, {375, 138}});
    host.screen->view()->addSubview(skeleton);
    host.window->layoutIfNeeded();
    // The image block is inset by 8, so its height is 138 - 8 - 8 = 122. The text column starts at
    // 137, which is 16 beyond the image's right edge at 8 + 113 = 121, and runs for 230 points to
    // 8 short of the right edge.
    EXPECT_EQ(skeleton->imageSkeletonView->frame(), (sdk::Rect{{8, 8}, {113, 122}}));
    EXPECT_DOUBLE_EQ(skeleton->textSkeletonStackView->frame().origin.x, 137);
    EXPECT_DOUBLE_EQ(skeleton->descriptionSkeleton1View->frame().size.width, 230);
    EXPECT_DOUBLE_EQ(skeleton->titleSkeletonView->frame().size.height, 9);
    EXPECT_EQ(Shimmer::targets(*skeleton).size(), 5u);
    // The container must stay unmarked: the search for targets stops at the outermost placeholder,
    // so marking it would give one large shimmer in place of the five blocks.
    EXPECT_FALSE(Shimmer::isShimmerPlaceholder(*skeleton->contentStackView));

    Shimmer::startShimmer(*skeleton);
    const auto& layers = skeleton->imageSkeletonView->layer()->sublayers();
    ASSERT_EQ(layers.size(), 2u);
    // Order matters here, since later sublayers are drawn on top: the moving layer has to lie over
    // the background.
    EXPECT_EQ(layers[0]->name, Shimmer::backgroundLayerName);
    EXPECT_EQ(layers[1]->name, Shimmer::animationLayerName);
    const auto* animation = layers[1]->animation(std::string(Shimmer::animationKey));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->keyPath, "transform.translation.x");
    // The repeat count is infinite, so the shimmer does not end by itself and stopShimmer has to
    // remove it.
    EXPECT_TRUE(std::isinf(animation->repeatCount));
    // Clipping keeps the sliding layer within its block; stopShimmer turns it off again and takes
    // both layers away.
    EXPECT_TRUE(skeleton->imageSkeletonView->clipsToBounds());
    host.picture("card-skeleton");
    Shimmer::stopShimmer(*skeleton);
    EXPECT_TRUE(skeleton->imageSkeletonView->layer()->sublayers().empty());
    EXPECT_FALSE(skeleton->imageSkeletonView->clipsToBounds());
}

TEST(Shimmer, OnlyTheOuterPlaceholderOfNestedOnesGetsLayers) {
    auto root = std::make_shared<sdk::View>();
    auto outer = std::make_shared<sdk::View>();
    auto inner = std::make_shared<sdk::View>();
    root->addSubview(outer);
    outer->addSubview(inner);
    Shimmer::setShimmerPlaceholder(*outer, true);
    Shimmer::setShimmerPlaceholder(*inner, true);
    EXPECT_EQ(Shimmer::targets(*root), (std::vector<std::shared_ptr<sdk::View>>{outer}));
    // Stopping without a start before it must leave the view as it was, with clipping off.
    Shimmer::stopShimmer(*root);
    EXPECT_FALSE(outer->clipsToBounds());
}

// Gives a popover content of a known size through constraints alone, so the expected frames can be
// worked out by hand.
std::shared_ptr<sdk::View> fixedContent(double width, double height) {
    auto content = std::make_shared<sdk::View>();
    content->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({content->widthAnchor().constraintEqualToConstant(width),
                               content->heightAnchor().constraintEqualToConstant(height)});
    return content;
}

TEST(PopoverView, PlacesItselfAboveTheAnchorInsideTheScreen) {
    // A screen 375 points wide.
    const auto profile = sdk::Screen::main().profile();
    sdk::Screen::main().setProfile(sdk::Screen::compactPhone());
    auto popover = PopoverView::make();
    // The anchor's centre is at x 312. Centred on it, a width of 200 would end at 412, past the
    // screen's 375, so the popover is moved left to 159 and ends at 359. The arrow still points at
    // the centre: 312 - 159 = 153. The height is the content's 60 plus 10.
    popover->setContent(fixedContent(200, 60), sdk::Color::whiteColor(), {{300, 500}, {24, 24}});
    EXPECT_EQ(popover->frame(), (sdk::Rect{{159, 432}, {200, 70}}));
    EXPECT_DOUBLE_EQ(popover->arrowPosition, 153);
    EXPECT_DOUBLE_EQ(popover->alpha(), 0);

    auto left = PopoverView::make();
    // Here the centre is at x 30 and a centred popover would start at -70, so it is held at 20 and
    // the arrow stands at 30 - 20 = 10.
    left->setContent(fixedContent(200, 60), sdk::Color::whiteColor(), {{18, 500}, {24, 24}});
    EXPECT_DOUBLE_EQ(left->frame().origin.x, 20);
    EXPECT_DOUBLE_EQ(left->arrowPosition, 10);
    // The main screen is shared by the process, so the profile found at the start is put back for
    // later tests.
    sdk::Screen::main().setProfile(profile);
}

TEST(PopoverView, ReconfiguringReplacesTheContentAndOpeningTwiceClosesFirst) {
    // Animations advance with this clock and not with real time, so the states between two steps
    // can be checked exactly.
    sdk::test::ScopedManualClock clock;
    Host host;
    auto popover = PopoverView::make();
    auto first = fixedContent(200, 60);
    popover->setContent(first, sdk::Color::whiteColor(), {{300, 500}, {24, 24}});
    auto label = std::make_shared<sdk::Label>();
    label->setText("Suma 300 puntos para enviar tu pedido.");
    label->numberOfLines = 0;
    // A second setContent must take the first content out of the popover, or both would be shown
    // together.
    popover->setContent(label, sdk::Color::whiteColor(), {{200, 300}, {24, 24}});
    EXPECT_FALSE(first->superview());
    host.screen->view()->addSubview(popover);
    bool opened = false;
    popover->open([&opened](bool) { opened = true; });
    clock.advance(0.35);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(popover->isOpened);
    EXPECT_DOUBLE_EQ(popover->alpha(), 1);
    host.picture("popover");
    int reopened = 0;
    // Opening an open popover takes two animations: after the first 0.35 seconds it is closed,
    // after the next it is open again. The completion runs once, for the whole sequence.
    popover->open([&reopened](bool) { ++reopened; });
    clock.advance(0.35);
    EXPECT_FALSE(popover->isOpened);
    clock.advance(0.35);
    EXPECT_TRUE(popover->isOpened);
    EXPECT_EQ(reopened, 1);
    popover->close();
    clock.advance(0.35);
    EXPECT_FALSE(popover->isOpened);
}

TEST(Accordion, StartsCollapsedAndTogglesWithItsHeader) {
    Host host;
    auto accordion = Accordion::make();
    accordion->setFrame({{0, 100}, {375, 200}});
    host.screen->view()->addSubview(accordion);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(accordion->bodyStackView->isHidden());
    EXPECT_EQ(accordion->icon->icon(), VizDSIcons::getIcon(Accordion::collapsedIcon));
    EXPECT_EQ(accordion->titleLabel->text(), "");
    accordion->title = "Líneas";
    // An amount of 0 is left out of the title, while 3 is added as " (3)".
    accordion->amount = 0;
    accordion->updateTitle();
    EXPECT_EQ(accordion->titleLabel->text(), "Líneas");
    accordion->amount = 3;
    accordion->updateTitle();
    EXPECT_EQ(accordion->titleLabel->text(), "Líneas (3)");
    auto first = std::make_shared<sdk::Label>();
    auto second = std::make_shared<sdk::Label>();
    second->setText("Maquillaje");
    accordion->setBody(first);
    accordion->setBody(second);
    EXPECT_EQ(accordion->bodyStackView->arrangedSubviews(), (std::vector<std::shared_ptr<sdk::View>>{second}));
    accordion->toggleButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(accordion->icon->icon(), VizDSIcons::getIcon(Accordion::expandedIcon));
    // Two more taps without draining the queue between them make three in all, an odd number, so
    // the body must end up visible and fully opaque.
    accordion->toggleButton->sendActions(sdk::ControlEvent::touchUpInside);
    accordion->toggleButton->sendActions(sdk::ControlEvent::touchUpInside);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(accordion->bodyStackView->isHidden());
    EXPECT_DOUBLE_EQ(accordion->bodyStackView->alpha(), 1);
    host.picture("accordion");
}

TEST(ProgressiveDiscountHelpView, GrowsWithItsText) {
    Host host;
    auto help = std::make_shared<ProgressiveDiscountHelpView>();
    help->titleLabel()->setText("Descuento progresivo");
    help->contentLabel()->setText("Cuantas más unidades lleves, mayor es el descuento: 10% con 2 unidades, 20% con 3 y 30% con 4 o más.");
    help->setupLayout();
    help->setFrame({{0, 80}, {375, 400}});
    host.screen->view()->addSubview(help);
    host.window->layoutIfNeeded();
    // Both labels share the same width, so the long text can only be taller by wrapping onto more
    // lines.
    EXPECT_GT(help->contentLabel()->frame().size.height, help->titleLabel()->frame().size.height);
    EXPECT_EQ(help->contentCard()->settings().at(1), "configure(elevation:1)");
    host.picture("progressive-discount-help");
}

}  // namespace
}  // namespace VizShowcase::showcase_components_test

namespace VizShowcase::showcase_components_test {
namespace {

TEST(ViewLayout, EdgesTakeTheConstantInwardAndLaterCallsUseTheRememberedParent) {
    auto parent = std::make_shared<sdk::View>(sdk::Rect{{0, 0}, {300, 200}});
    auto child = std::make_shared<sdk::View>();
    child->translatesAutoresizingMaskIntoConstraints = false;
    parent->addSubview(child);
    ViewLayout::constraintsTo(*child, parent, ViewLayout::ConstraintKind::edges, false, 16);
    auto made = ViewLayout::lastConstraints();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[0]->identifier, "topAnchor");
    EXPECT_EQ(made[0]->constant, 16);
    EXPECT_EQ(made[1]->constant, 16);
    // The first two constraints keep +16 and the last two are turned to -16, so the child shrinks
    // on all sides: 300 - 32 = 268 by 200 - 32 = 168.
    EXPECT_EQ(made[2]->constant, -16);
    EXPECT_EQ(made[3]->constant, -16);
    parent->layoutIfNeeded();
    EXPECT_EQ(child->frame(), (sdk::Rect{{16, 16}, {268, 168}}));

    auto other = std::make_shared<sdk::View>();
    parent->addSubview(other);
    ViewLayout::constraintsTo(*other, parent, ViewLayout::ConstraintKind::edges, false, -16);
    // A negative constant is not turned round for the last two edges: all four stay at -16.
    for (const auto& c : ViewLayout::lastConstraints()) EXPECT_EQ(c->constant, -16);
    // No parent is passed, so the one remembered from constraintsTo is used. The list of last
    // constraints is replaced by each call and not added to, hence a size of 1.
    ViewLayout::constraint(*other, ViewLayout::ConstraintKind::centerX, false, 4);
    EXPECT_EQ(ViewLayout::lastConstraints().size(), 1u);
}

TEST(ViewLayoutDeathTest, AConstraintWithoutARememberedParentStopsTheProgram) {
    auto lonely = std::make_shared<sdk::View>();
    // This view was never given a parent through constraintsTo. The call runs in a child process,
    // so its death does not end the test run.
    EXPECT_DEATH(ViewLayout::constraint(*lonely, ViewLayout::ConstraintKind::top), "Faltou o parentView");
}

TEST(ViewLayout, RoundsCornersWithABorderAndPicturesAView) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{{0, 0}, {40, 20}});
    view->setBackgroundColor(sdk::Color::systemRed());
    // The mask names the two top corners, so the bottom ones stay square although the radius
    // belongs to the whole layer.
    ViewLayout::roundCorners(*view, sdk::Layer::minXMinY | sdk::Layer::maxXMinY, 6, 1, sdk::Color::black());
    EXPECT_TRUE(view->clipsToBounds());
    EXPECT_EQ(view->layer()->cornerRadius, 6);
    EXPECT_EQ(view->layer()->maskedCorners, sdk::Layer::minXMinY | sdk::Layer::maxXMinY);
    EXPECT_EQ(view->layer()->borderColor, sdk::Color::black());
    const auto image = ViewLayout::asImage(*view);
    EXPECT_GT(image.pixelWidth, 0);
}

}  // namespace
}  // namespace VizShowcase::showcase_components_test
