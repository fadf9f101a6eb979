// BasketScreensTest.cpp — both basket screens opened as the showcase's basket button opens them,
// against the local back end over HTTP: the classic one for a consultant without unified
// baskets and the unified one for one with them; adding by code (refused and accepted), a
// quantity change, a removal, the order with its exchange warning, its error payload and its
// success, each state pictured as a person sees it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <VirazEdad/Router.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

#include <sdk/ui/Describe.h>

#include "BasketContextCell.h"
#include "BasketHelperViews.h"
#include "Views/CustomSnackbar.h"
#include "BasketScene.h"
#include "BasketUnifiedViewController.h"
#include "BasketViewController.h"
#include "Foundation/ImageDownloader.h"
#include "Foundation/Localization.h"
#include "LocalBackend.h"
#include "Router/ShowcaseMainRouter.h"
#include "Models/CardViewModel.h"
#include "Analytics/AnalyticsSingleton.h"
#include "Filter/UserSession.h"
#include "State/LinkSingleton.h"
#include <VizShowcase/Showcase.h>
#include "../../tests/ShowcaseTestSupport.h"

namespace VizShowcase::basket_screens_test {
namespace {

using showcase_test_support::TestHost;

class RecordingCart final : public VirazEdad::CartRouterDelegate {
public:
    void startAt(VirazEdad::ViewControllerPtr, bool shouldSync) override { opened.push_back(shouldSync); }
    std::vector<bool> opened;
};

class BasketScreens : public ::testing::Test {
protected:
    void SetUp() override {
        showcase_test_support::resetSession();
        auto& session = VirazEdad::VizSessionManager::shared();
        session.setLanguage("es-AR");
        session.setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "", ""));
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
        session.setShowcaseBaseURL(server_->baseURL() + "/showcase/graphql");
        VirazEdad::Router::shared().registerType<VirazEdad::CartRouterDelegate>(
            [cart = cart_]() -> std::any { return std::shared_ptr<VirazEdad::CartRouterDelegate>(cart); });
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        VirazEdad::Router::shared().unregisterType<VirazEdad::CartRouterDelegate>();
        if (root_->presentedViewController()) root_->dismiss(false);
        showcase_test_support::settleBackgroundWork();
        server_->stop();
        ConsultantSingleton::shared().reset();
        showcase_test_support::resetSession();
    }

    void signIn(const std::string& code, bool unified) {
        // The host's seven session headers, which the gateway requires.
        host_->headers = SessionHeaders{{"application", "IOS"}, {"Content-Type", "application/json"}, {"HTTP_USERNAME", code},
                                        {"authorization", "Bearer " + server_->issueAccessToken(code)}, {"country", "AR"},
                                        {"accept-language", "es-AR"}, {"x-app-token", "showcase-app-" + code}};
        ConsultantSingleton::shared().setCartId("cart-" + code);
        ConsultantSingleton::shared().setToggles(std::vector<ConsultantToggle>{{"UNIFIED_BASKETS", unified}});
    }

    template <class Screen>
    std::shared_ptr<Screen> open() {
        auto navigation = BasketScene::open(root_, host_, [this] { ++updates_; });
        EXPECT_TRUE(navigation);
        if (!navigation) return nullptr;
        auto screen = std::dynamic_pointer_cast<Screen>(navigation->viewControllers().front());
        EXPECT_TRUE(screen);
        return screen;
    }

    bool until(const std::function<bool()>& done) {
        const bool reached = sdk::test::runMainQueueUntil(done, 10);
        sdk::test::drainMainQueue();
        return reached;
    }

    void picture(const std::string& name) {
        sdk::ScreenRenderer::installTextMeasurement();
        window_->layoutIfNeeded();
        const auto folder = sdk::test::buildPath("test-pictures/showcase-basket");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window_, folder + "/" + name + ".png"));
    }

    static void type(BasketProductAddView& row, const std::string& code, const std::string& amount) {
        row.codeTextField->textField->setText(code);
        row.amountTextField->textField->setText(amount);
        row.textFieldDidChangeSelection(*row.amountTextField->textField);
    }

    // The gateway places a brand's own order only from its cart's minimum (300 points for Zodod):
    // lipsticks of 20 points each make up what the cart lacks.
    void fillZododToItsMinimum(BasketView& view) {
        std::int64_t points = 0;
        for (const auto& product : view.zododContext->products) points += product.points * product.quantity;
        if (points >= 300) return;
        const auto missing = (300 - points + 19) / 20;
        std::int64_t lipsticks = missing;
        for (const auto& product : view.zododContext->products)
            if (product.code == 10234) lipsticks += product.quantity;
        type(*view.productAddView, "10234", std::to_string(missing));
        view.productAddView->addButtonTap();
        ASSERT_TRUE(until([&] {
            for (const auto& product : view.zododContext->products)
                if (product.code == 10234 && product.quantity == lipsticks) return true;
            return false;
        }));
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
    std::shared_ptr<RecordingCart> cart_ = std::make_shared<RecordingCart>();
    std::shared_ptr<sdk::ViewController> root_ = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window_ = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 812}});
    int updates_ = 0;
};

TEST_F(BasketScreens, TheSwitchesChooseTheScreen) {
    signIn("1001", false);
    EXPECT_EQ(BasketScene::kind(), BasketScene::Kind::classic);
    signIn("1001", true);
    EXPECT_EQ(BasketScene::kind(), BasketScene::Kind::unified);
    ConsultantSingleton::shared().setToggles(std::vector<ConsultantToggle>{{"SHOW_WEBVIEW_BASKET", true}, {"UNIFIED_BASKETS", true}});
    EXPECT_EQ(BasketScene::kind(), BasketScene::Kind::webCart);
    EXPECT_FALSE(BasketScene::open(root_, host_, nullptr));
    EXPECT_EQ(cart_->opened, std::vector<bool>{true});
}

// A consultant signs out after her unified basket: the showcase forgets her basket's count, her
// toggles, filters, search history and pending categories, and the basket's bar; the next
// consultant, whose basket is the classic one, gets a bar titled for hers.
TEST_F(BasketScreens, ASignOutLeavesTheNextConsultantNothingOfTheBasketBefore) {
    signIn("1001", true);
    auto unified = open<BasketUnifiedViewController>();
    ASSERT_TRUE(unified);
    ASSERT_TRUE(until([&] { return unified->basketUnifiedView()->basketSection.has_value(); }));
    EXPECT_EQ(BasketNavigation::titleLabel()->text(), "Mi pedido multimarca");
    EXPECT_EQ(basketBadgeCount(), 2);
    ConsultantSingleton::shared().setSearchHistory(std::vector<std::string>{"labial"});
    UserSession::shared().showcaseFilterOptions = FilterOptions{};
    LinkSingleton::shared().setPending(LinkSingleton::Kind::popover, std::string("Maquillaje"), Context::zodod);
    AnalyticsSingleton::shared().term = "labial";
    unified->dismiss(false);
    ASSERT_TRUE(until([&] { return !root_->presentedViewController(); }));

    Showcase::endSession();
    EXPECT_EQ(basketBadgeCount(), 0);
    EXPECT_FALSE(ConsultantSingleton::shared().cartId());
    EXPECT_FALSE(ConsultantSingleton::shared().toggles());
    EXPECT_FALSE(ConsultantSingleton::shared().searchHistory());
    EXPECT_FALSE(UserSession::shared().showcaseFilterOptions);
    EXPECT_FALSE(LinkSingleton::shared().firstPending());
    EXPECT_FALSE(AnalyticsSingleton::shared().term);

    signIn("4004", false);
    auto classic = open<BasketViewController>();
    ASSERT_TRUE(classic);
    ASSERT_TRUE(until([&] { return classic->basketView()->zododContext->basket.has_value(); }));
    EXPECT_EQ(BasketNavigation::titleLabel()->text(), "Mi pedido");
    picture("classic-after-sign-out");
}

TEST_F(BasketScreens, TheClassicBasketAddsChangesRemovesAndSends) {
    signIn("2002", false);
    auto screen = open<BasketViewController>();
    ASSERT_TRUE(screen);
    auto view = screen->basketView();
    ASSERT_TRUE(until([&] { return view->zododContext->basket.has_value(); }));
    EXPECT_EQ(view->zododContext->products.size(), 4u);
    EXPECT_EQ(view->zododContext->displayedProducts.size(), 3u);
    EXPECT_FALSE(view->zododContext->moreProductsButton->isHidden());
    EXPECT_EQ(view->vivoziContext->products.size(), 1u);
    EXPECT_EQ(view->availablePointsLabel->text(), "3400 pts");
    EXPECT_EQ(basketBadgeCount(), 9);
    picture("classic-loaded");

    // A refused code: the gateway's text under the code field, the form editable again.
    auto row = view->productAddView;
    ASSERT_TRUE(row);
    type(*row, "99999", "1");
    EXPECT_TRUE(row->isFormValid());
    row->addButtonTap();
    EXPECT_FALSE(row->codeTextField->isEditable());
    ASSERT_TRUE(until([&] { return row->codeTextField->feedbackState() == 0; }));
    EXPECT_NE(row->codeTextField->feedbackLabel->text().find("99999"), std::string::npos);
    EXPECT_TRUE(row->codeTextField->isEditable());
    EXPECT_FALSE(view->overlayView->superview());
    picture("classic-refused-code");

    // An accepted code: the line in its brand's block.
    type(*row, "30987", "2");
    row->addButtonTap();
    ASSERT_TRUE(until([&] { return view->vivoziContext->products.size() == 2; }));
    EXPECT_TRUE(row->codeTextField->textField->text().empty());
    EXPECT_EQ(basketBadgeCount(), 11);
    picture("classic-added");

    // The first line's counter: one more.
    auto first = std::dynamic_pointer_cast<BasketContextCell>(view->zododContext->cellForRowAt(*view->zododContext->tableView, {0, 0}));
    ASSERT_TRUE(first);
    const auto before = view->zododContext->products[0].quantity;
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(first->productCounter, "counterButton - 2")));
    ASSERT_TRUE(until([&] { return view->zododContext->products[0].quantity == before + 1; }));
    EXPECT_EQ(basketBadgeCount(), 12);
    picture("classic-quantity");

    // The line's delete button: it leaves.
    const auto removed = view->zododContext->products[0].code;
    first = std::dynamic_pointer_cast<BasketContextCell>(view->zododContext->cellForRowAt(*view->zododContext->tableView, {0, 0}));
    first->didTapDelete();
    ASSERT_TRUE(until([&] { return view->zododContext->products.size() == 3; }));
    EXPECT_NE(view->zododContext->products[0].code, removed);
    EXPECT_TRUE(view->zododContext->moreProductsButton->isHidden());
    EXPECT_GE(updates_, 3);

    // An exchange product asks for the exchange information before the order goes.
    type(*row, "55501", "1");
    row->addButtonTap();
    ASSERT_TRUE(until([&] { return view->zododContext->products.size() == 4; }));
    view->zododContext->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return screen->navigationController()->presentedViewController() != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(screen->navigationController()->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->body(), "Tu pedido incluye un producto de canje.\nSe descontarán sus puntos al facturar.");
    picture("classic-exchange-information");
    dialog->tapPrimary();
    EXPECT_EQ(cart_->opened, std::vector<bool>{true});
    EXPECT_TRUE(screen->didGoToOrder);
}

// Each brand block's cross-sell link: the design system's mark 24 points inside the button's left
// edge, the underlined text 8 points after it, both on the button's middle line.
TEST_F(BasketScreens, TheCrossSellLinkShowsItsMarkBeforeItsText) {
    signIn("2002", false);
    auto screen = open<BasketViewController>();
    ASSERT_TRUE(screen);
    auto view = screen->basketView();
    ASSERT_TRUE(until([&] { return view->zododContext->basket.has_value() && view->vivoziContext->basket.has_value(); }));
    window_->layoutIfNeeded();
    for (const auto& block : {view->zododContext, view->vivoziContext}) {
        SCOPED_TRACE(block->linkLabel->text());
        ASSERT_FALSE(block->crossSellCategoryButton->isHidden());
        const auto button = block->crossSellCategoryButton->bounds();
        EXPECT_DOUBLE_EQ(button.height(), 40);
        auto icon = block->linkIcon;
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->superview(), block->crossSellCategoryButton);
        EXPECT_EQ(icon->style(), VizDS::ui::VizBadge::Style::mark);
        EXPECT_EQ(icon->color(), 0);
        EXPECT_FALSE(icon->isHidden());
        const auto iconFrame = icon->frame();
        const auto labelFrame = block->linkLabel->frame();
        EXPECT_GT(iconFrame.width(), 0);
        EXPECT_DOUBLE_EQ(iconFrame.x(), 24);
        EXPECT_DOUBLE_EQ(iconFrame.y() + iconFrame.height() / 2, button.height() / 2);
        EXPECT_DOUBLE_EQ(labelFrame.x(), iconFrame.x() + iconFrame.width() + 8);
        EXPECT_NEAR(labelFrame.y() + labelFrame.height() / 2, button.height() / 2, 0.5);
        EXPECT_FALSE(icon->isUserInteractionEnabled);
    }
    picture("classic-cross-sell-links");
}

TEST_F(BasketScreens, TheClassicBasketShowsTheOrdersErrorPayloadAndSendsTheOtherBrand) {
    signIn("2002", false);
    auto screen = open<BasketViewController>();
    ASSERT_TRUE(screen);
    auto view = screen->basketView();
    ASSERT_TRUE(until([&] { return view->vivoziContext->basket.has_value(); }));
    auto row = view->productAddView;
    type(*row, "55502", "1");
    row->addButtonTap();
    ASSERT_TRUE(until([&] { return view->vivoziContext->products.size() == 2; }));
    view->vivoziContext->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return screen->navigationController()->presentedViewController() != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(screen->navigationController()->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "No pudimos enviar tu pedido");
    EXPECT_EQ(dialog->secondaryButtonTitle(), "Cerrar");
    picture("classic-order-error-payload");
    // "Cerrar" closes the dialog and takes the overlay away.
    dialog->tapSecondary();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->navigationController()->presentedViewController());
    EXPECT_FALSE(view->overlayView->superview());

    // The main brand's cart, filled up to its minimum, goes: the host's cart opens with synchronisation.
    fillZododToItsMinimum(*view);
    view->zododContext->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return !cart_->opened.empty(); }));
    EXPECT_EQ(cart_->opened, std::vector<bool>{true});
    EXPECT_TRUE(screen->didGoToOrder);
}

TEST_F(BasketScreens, TheUnifiedBasketFoldsShowsItsPopoverAndSendsBothBrands) {
    signIn("1001", true);
    auto screen = open<BasketUnifiedViewController>();
    ASSERT_TRUE(screen);
    // An opaque bar, as the application's: the screen starts below it.
    screen->navigationController()->navigationBar()->isTranslucent = false;
    auto view = screen->basketUnifiedView();
    ASSERT_TRUE(until([&] { return view->basketSection.has_value() && view->productiveScoreSection.has_value(); }));
    EXPECT_EQ(view->productsTableView->numberOfSections(), 2);
    EXPECT_EQ(view->productsTotalLabel->text(), "2");
    EXPECT_FALSE(view->contentStackView->isHidden());
    EXPECT_TRUE(view->skeletonView->isHidden());
    picture("unified-loaded");

    // Each section header reads from the left: the indicator, the brand and its count side by
    // side; the arrow stands at the right end of the row.
    window_->layoutIfNeeded();
    auto header = std::dynamic_pointer_cast<BasketContextSection>(view->productsTableView->headerView(0));
    ASSERT_TRUE(header);
    const auto headerRow = header->titleStackView->convert(header->titleStackView->bounds(), window_);
    const auto indicator = header->titleIndicatorView->convert(header->titleIndicatorView->bounds(), window_);
    const auto title = header->titleLabel->convert(header->titleLabel->bounds(), window_);
    const auto amount = header->amountLabel->convert(header->amountLabel->bounds(), window_);
    const auto arrow = header->iconButton->convert(header->iconButton->bounds(), window_);
    EXPECT_NEAR(title.minX(), indicator.maxX() + 8, 1);
    EXPECT_NEAR(amount.minX(), title.maxX() + 2, 1);
    // The count reads apart from the brand's name, as "Zodod (2 productos)", never run into it.
    EXPECT_EQ(header->titleLabel->text() + header->amountLabel->text().substr(0, 2), "Zodod (");
    EXPECT_NEAR(arrow.maxX(), headerRow.maxX(), 1);
    EXPECT_GT(arrow.minX() - amount.maxX(), 40);

    // Fold the main brand's section: the header stays, the rows go.
    view->didTapSection(0);
    EXPECT_EQ(view->productsTableView->numberOfRows(0), 0);
    view->didTapSection(0);
    EXPECT_EQ(view->productsTableView->numberOfRows(0), 1);

    // The footer's points and the main brand's popover.
    view->toggleFooter();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(view->productiveScoreView->isHidden());
    view->showPopover(view->productiveScoreView, view->productiveScoreView->zododItem);
    EXPECT_TRUE(until([&] { return view->zododPopover->isOpened; }));
    EXPECT_EQ(view->zododCategory, "maquillaje");
    // The popover stands just above the brand's help icon, though the screen starts below the
    // bar; the badge position is the icon's place in the window, 18 points up.
    const auto icon = view->productiveScoreView->zododItem->discountIcon;
    ASSERT_TRUE(icon);
    const auto iconInWindow = icon->convert(icon->bounds(), window_);
    const auto popoverInWindow = view->zododPopover->convert(view->zododPopover->bounds(), window_);
    EXPECT_GT(view->convert(view->bounds(), window_).minY(), 40);
    EXPECT_LE(popoverInWindow.maxY(), iconInWindow.minY());
    EXPECT_GE(popoverInWindow.maxY(), iconInWindow.minY() - 30);
    EXPECT_DOUBLE_EQ(view->zododBadgePosition.minY(), iconInWindow.minY() - 18);
    picture("unified-popover");
    view->tapOutsideToClose();
    EXPECT_TRUE(until([&] { return !view->zododPopover->isOpened; }));

    // Add by code, then change the new line's amount.
    auto row = view->productAddView;
    ASSERT_TRUE(row);
    type(*row, "10234", "3");
    row->addButtonTap();
    ASSERT_TRUE(until([&] { return view->basketSection->totalProducts == 5; }));
    picture("unified-added");

    // The order of both brands goes to the cart; the basket is not loaded again here (its next
    // appearance does that, synchronised) and shows no message of its own.
    view->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return !cart_->opened.empty(); }));
    EXPECT_EQ(cart_->opened, std::vector<bool>{true});
    EXPECT_TRUE(screen->didGoToOrder);
    EXPECT_EQ(view->goalOrderScore, "Nenhuma");
    sdk::test::drainMainQueue();
    EXPECT_FALSE(sdk::finder::findByText(window_, "Enviamos", false));
    EXPECT_FALSE(sdk::finder::findByText(window_, "basketSendOrderSuccess", false));
    EXPECT_EQ(view->basketSection->totalProducts, 5);
    EXPECT_FALSE(view->overlayView->superview());
    EXPECT_FALSE(view->contentStackView->isHidden());
    picture("unified-order-sent");
}

// A cart router that shows its page over the basket, as the host's does.
class PushingCart final : public VirazEdad::CartRouterDelegate {
public:
    void startAt(VirazEdad::ViewControllerPtr viewController, bool shouldSync) override {
        opened.push_back(shouldSync);
        if (auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(viewController)) {
            page = std::make_shared<sdk::ViewController>();
            navigation->pushViewController(page, false);
        }
    }
    std::vector<bool> opened;
    std::shared_ptr<sdk::ViewController> page;
};

TEST_F(BasketScreens, ACartThatShowsNothingLeavesNoOverlayAfterTheExchangeNoticeOrASentOrder) {
    signIn("1001", true);
    auto screen = open<BasketUnifiedViewController>();
    ASSERT_TRUE(screen);
    auto view = screen->basketUnifiedView();
    ASSERT_TRUE(until([&] { return view->basketSection.has_value(); }));
    type(*view->productAddView, "55501", "1");
    view->productAddView->addButtonTap();
    ASSERT_TRUE(until([&] { return view->basketSection->totalProducts == 3; }));
    view->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return screen->navigationController()->presentedViewController() != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(screen->navigationController()->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(view->overlayView->superview());
    dialog->tapPrimary();
    sdk::test::drainMainQueue();
    EXPECT_EQ(cart_->opened, std::vector<bool>{true});
    EXPECT_FALSE(view->overlayView->superview());
    EXPECT_TRUE(screen->didGoToOrder);

    // The classic basket's sent order: nothing covers the basket, so the overlay goes.
    signIn("2002", false);
    if (root_->presentedViewController()) root_->dismiss(false);
    sdk::test::drainMainQueue();
    auto classic = open<BasketViewController>();
    ASSERT_TRUE(classic);
    auto classicView = classic->basketView();
    ASSERT_TRUE(until([&] { return classicView->zododContext->basket.has_value(); }));
    fillZododToItsMinimum(*classicView);
    classicView->zododContext->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return cart_->opened.size() == 2; }));
    EXPECT_FALSE(classicView->overlayView->superview());
    EXPECT_TRUE(classic->didGoToOrder);
}

TEST_F(BasketScreens, ASentOrderHandsOverToTheCartPageOverTheBasket) {
    auto pushing = std::make_shared<PushingCart>();
    VirazEdad::Router::shared().registerType<VirazEdad::CartRouterDelegate>(
        [pushing]() -> std::any { return std::shared_ptr<VirazEdad::CartRouterDelegate>(pushing); });
    signIn("1001", true);
    auto screen = open<BasketUnifiedViewController>();
    ASSERT_TRUE(screen);
    auto view = screen->basketUnifiedView();
    ASSERT_TRUE(until([&] { return view->basketSection.has_value(); }));
    view->didTapGoToOrder();
    ASSERT_TRUE(until([&] { return !pushing->opened.empty(); }));
    EXPECT_EQ(pushing->opened, std::vector<bool>{true});
    EXPECT_EQ(screen->navigationController()->topViewController(), pushing->page);
    EXPECT_FALSE(view->overlayView->superview());
    EXPECT_TRUE(screen->didGoToOrder);
}

// The stock word is the status's own text with its first letter raised, in every language.
TEST_F(BasketScreens, ARowsStockWordIsTheStatusesDisplayText) {
    struct Case {
        const char* language;
        StockStatus status;
        const char* expected;
    };
    const Case cases[] = {{"es-AR", StockStatus::low, "Baixo estoque"},
                          {"es-AR", StockStatus::unavailable, "Indisponível"},
                          {"en-MY", StockStatus::low, "Baixo estoque"},
                          {"pt-BR", StockStatus::low, "Baixo estoque"},
                          {"pt-BR", StockStatus::unavailable, "Indisponível"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::string(rawValue(c.status)));
        VirazEdad::VizSessionManager::shared().setLanguage(c.language);
        auto cell = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, "row");
        cell->isSizingRow = true;
        BasketProduct line;
        line.code = 20451;
        line.name = "Limpiador Facial";
        line.brand = ProductBrand::zodod;
        line.quantity = 1;
        line.stockStatus = c.status;
        cell->configure(line, 0, Context::zodod);
        EXPECT_FALSE(cell->productStockStatusLabel->isHidden());
        EXPECT_EQ(cell->productStockStatusLabel->text(), c.expected);
        EXPECT_EQ(cell->productCodeLabel->text().substr(cell->productCodeLabel->text().size() - 5), "  |  ");
    }
}

// Each row's brand tag is the design system's alert tag of the second size, built with its
// brand's theme; the third brand's writes white on "#121212", whatever the theme's own colours. A
// row of an unknown brand keeps the theme of the line it showed before and names no brand.
TEST_F(BasketScreens, ARowsBrandTagTakesItsBrandsThemeAndTheThirdBrandsColours) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    auto cell = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, "row");
    cell->isSizingRow = true;
    struct Case {
        ProductBrand brand;
        int theme;
        std::string text;
    };
    const Case cases[] = {{ProductBrand::zodod, 5, localizedShowcase("basketUnifiedZododTag")},
                          {ProductBrand::dizuvev, 11, localizedShowcase("basketUnifiedDizuvevTag")},
                          {ProductBrand::vivozi, 3, localizedShowcase("basketUnifiedVivoziTag")},
                          {ProductBrand::unknown, 3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.brand)));
        BasketProduct line;
        line.code = 40112;
        line.brand = c.brand;
        line.quantity = 1;
        cell->prepareForReuse();
        cell->configure(line, 0, Context::zodod);
        const auto& tag = *cell->productBrandTag;
        EXPECT_EQ(tag.style(), VizDS::VizTag::Style::defaultAlert);
        EXPECT_EQ(tag.sizeCase(), 1);
        EXPECT_EQ(tag.colorCase(), 0);
        EXPECT_EQ(tag.themeCase(), c.theme);
        EXPECT_EQ(tag.text(), c.text);
        EXPECT_EQ(tag.superview(), cell->productTagStackView);
        if (c.brand != ProductBrand::dizuvev) continue;
        EXPECT_EQ(tag.backgroundColor(), sdk::Color::hex("#121212"));
        EXPECT_EQ(tag.textColor(), sdk::Color::whiteColor());
    }
}

// Any stock status parts the code line with the bar; only low and unavailable stock put a word
// after it, available and unknown stock an empty one. A line without status hides the word and
// leaves the code line alone, also in a row that showed low stock before.
TEST_F(BasketScreens, AStockStatusPartsTheCodeLineAndOnlyLowOrNoStockHasAWord) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    auto cell = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, "row");
    cell->isSizingRow = true;
    struct Case {
        std::optional<StockStatus> status;
        bool shown;
        std::string word;
        std::string codeLine;
    };
    const std::vector<Case> cases = {
        {StockStatus::low, true, "Baixo estoque", "Cód. 30987 · 60 pts  |  "},
        {StockStatus::available, true, "", "Cód. 30987 · 60 pts  |  "},
        {StockStatus::unknown, true, "", "Cód. 30987 · 60 pts  |  "},
        {StockStatus::low, true, "Baixo estoque", "Cód. 30987 · 60 pts  |  "},
        {std::nullopt, false, "", "Cód. 30987 · 60 pts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status ? std::string(rawValue(*c.status)) : std::string("none"));
        BasketProduct line;
        line.code = 30987;
        line.points = 60;
        line.stockStatus = c.status;
        cell->configure(line, 1, Context::vivozi);
        EXPECT_EQ(cell->productStockStatusLabel->isHidden(), !c.shown);
        EXPECT_EQ(cell->productStockStatusLabel->text(), c.word);
        EXPECT_EQ(cell->productCodeLabel->text(), c.codeLine);
    }
}

// Downloads answered when the test says, by address.
class HeldDownloads final : public ImageDownloaderDelegate {
public:
    void download(const sdk::URL& url, Completion completion) override { pending[url.absoluteString()] = std::move(completion); }
    void deliver(const std::string& address, const sdk::Image& image) {
        auto completion = std::move(pending.at(address));
        pending.erase(address);
        completion(sdk::ImageCodec::pngData(image), nullptr, std::nullopt);
    }
    std::map<std::string, Completion> pending;
};

sdk::Image solidImage(std::uint8_t red) {
    sdk::Image image;
    image.pixelWidth = 2;
    image.pixelHeight = 2;
    for (int i = 0; i < 4; ++i) image.rgba.insert(image.rgba.end(), {red, 0, 0, 255});
    return image;
}

// A row reused for another line shows the placeholder until that line's picture arrives, never
// the picture of the line it showed before; a late picture of that line is not shown either.
TEST(BasketContextCellImages, AReusedRowShowsNoOtherLinesPicture) {
    auto downloads = std::make_shared<HeldDownloads>();
    BasketContextCell::setImageDownloader(downloads);
    auto cell = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, "row");
    BasketProduct cleanser;
    cleanser.code = 20451;
    cleanser.name = "Limpiador Facial";
    cleanser.image = "http://127.0.0.1:1/images/20451.png";
    BasketProduct lipstick = cleanser;
    lipstick.code = 10234;
    lipstick.name = "Labial Mate Rojo Pasión";
    lipstick.image = "http://127.0.0.1:1/images/10234.png";

    cell->configure(cleanser, 0, Context::zodod);
    EXPECT_EQ(cell->productImageView->accessibilityIdentifier, "fallbackImage");
    downloads->deliver(*cleanser.image, solidImage(200));
    sdk::test::drainMainQueue();
    EXPECT_EQ(cell->productImageView->accessibilityIdentifier, "productImage");
    const auto cleanserPicture = cell->productImageView->image();

    // Configured again with the same line: its picture stays.
    cell->configure(cleanser, 0, Context::zodod);
    EXPECT_EQ(cell->productImageView->accessibilityIdentifier, "productImage");
    EXPECT_EQ(cell->productImageView->image(), cleanserPicture);
    downloads->pending.clear();

    // Reused for another line: the placeholder, then that line's own picture.
    cell->prepareForReuse();
    cell->configure(lipstick, 1, Context::zodod);
    EXPECT_EQ(cell->productImageView->accessibilityIdentifier, "fallbackImage");
    EXPECT_NE(cell->productImageView->image(), cleanserPicture);
    downloads->deliver(*lipstick.image, solidImage(90));
    sdk::test::drainMainQueue();
    EXPECT_EQ(cell->productImageView->accessibilityIdentifier, "productImage");
    EXPECT_NE(cell->productImageView->image(), cleanserPicture);

    // Reused again before the first line's picture comes back: the late picture is not shown.
    cell->configure(cleanser, 0, Context::zodod);
    cell->configure(lipstick, 1, Context::zodod);
    downloads->deliver(*cleanser.image, solidImage(200));
    sdk::test::drainMainQueue();
    EXPECT_NE(cell->productImageView->image(), cleanserPicture);
    BasketContextCell::setImageDownloader(std::make_shared<ImageDownloader>());
}

class RecordingRow final : public BasketContextCellDelegate {
public:
    void didTapRemove(BasketContextCell&, const std::optional<BasketProduct>&, std::int64_t, std::optional<Context>) override {}
    void didChangeQuantity(BasketContextCell&, const std::optional<BasketProduct>&, std::optional<std::int64_t> quantity,
                           std::optional<Context>) override {
        told.push_back(quantity);
    }
    std::vector<std::optional<std::int64_t>> told;
};

// A row's counter names the minus, the figure and the plus of its row by their places, from 0, for
// the accessibility tree; taps on its buttons step the line's quantity, never below 1, each step
// told to the delegate, and the row is drawn with every text whole.
TEST(BasketContextCellCounter, NamesItsViewsByPlaceAndStepsNoLowerThanOne) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    auto window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 260}});
    window->setBackgroundColor(sdk::Color::whiteColor());
    auto cell = std::make_shared<BasketContextCell>(sdk::TableViewCell::Style::defaultStyle, "row");
    cell->isSizingRow = true;
    auto delegate = std::make_shared<RecordingRow>();
    cell->delegate = delegate;
    BasketProduct line;
    line.code = 10234;
    line.name = "Labial Mate Rojo Pasión";
    line.brand = ProductBrand::zodod;
    line.points = 20;
    line.quantity = 2;
    line.price = BasketProductPrice{"$ 3.100,00", "$ 2.510,00"};
    cell->configure(line, 0, Context::zodod);
    cell->setFrame({{0, 40}, {375, 150}});
    window->addSubview(cell);
    sdk::ScreenRenderer::installTextMeasurement();
    window->layoutIfNeeded();

    const auto& counter = cell->productCounter;
    EXPECT_EQ(counter->accessibilityIdentifier, "productCounter");
    struct Case {
        const char* identifier;
        std::shared_ptr<sdk::View> view;
        const char* shows;
    };
    const Case cases[] = {{"counterButton - 0", counter->decrementButton(), "\u2212"},
                          {"counterButton - 1", counter->valueLabel(), "2"},
                          {"counterButton - 2", counter->incrementButton(), "+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(sdk::finder::findByIdentifier(cell, c.identifier), c.view);
        EXPECT_TRUE(c.view->isAccessibilityElement);
        EXPECT_EQ(c.view->superview(), counter->stackView());
        EXPECT_EQ(c.view->describedText(), c.shows);
        EXPECT_GT(c.view->frame().width(), 0);
    }
    const auto folder = sdk::test::buildPath("test-pictures/showcase-basket");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window, folder + "/basket-row-counter.png"));
    EXPECT_EQ(sdk::undrawnTexts(*window, sdk::ScreenRenderer::render(*window)), std::vector<std::string>{});

    auto tap = [&](const char* identifier) { return sdk::finder::tap(sdk::finder::findByIdentifier(cell, identifier)); };
    EXPECT_TRUE(tap("counterButton - 2"));
    EXPECT_TRUE(tap("counterButton - 0"));
    EXPECT_TRUE(tap("counterButton - 0"));
    // At 1 the minus is off: the line goes with its delete button, not with the counter.
    EXPECT_FALSE(counter->decrementButton()->isEnabled());
    tap("counterButton - 0");
    EXPECT_EQ(counter->value(), 1);
    EXPECT_EQ(counter->valueLabel()->text(), "1");
    EXPECT_EQ(delegate->told, (std::vector<std::optional<std::int64_t>>{3, 2, 1}));
}

TEST_F(BasketScreens, AFailedLoadShowsTheErrorAndItsRetry) {
    signIn("1001", true);
    host_->headers = SessionHeaders{{"authorization", "Bearer " + server_->issueAccessToken("1001")}, {"x-app-token", "wrong"}};
    auto screen = open<BasketUnifiedViewController>();
    ASSERT_TRUE(screen);
    auto view = screen->basketUnifiedView();
    ASSERT_TRUE(until([&] { return !view->errorStackView->isHidden(); }));
    EXPECT_TRUE(view->contentStackView->isHidden());
    picture("unified-load-error");
    host_->headers = SessionHeaders{{"application", "IOS"}, {"Content-Type", "application/json"}, {"HTTP_USERNAME", "1001"},
                                    {"authorization", "Bearer " + server_->issueAccessToken("1001")}, {"country", "AR"},
                                    {"accept-language", "es-AR"}, {"x-app-token", "showcase-app-1001"}};
    view->errorView->buttonTap();
    ASSERT_TRUE(until([&] { return view->basketSection.has_value(); }));
    EXPECT_TRUE(view->errorStackView->isHidden());
}

TEST_F(BasketScreens, TheShowcasesRouterOpensEachBasketScreen) {
    signIn("1001", true);
    auto home = std::make_shared<sdk::ViewController>();
    auto homeNavigation = std::make_shared<sdk::NavigationController>(home);
    window_->setRootViewController(homeNavigation);
    // The basket's own factory, as the module registers it (another test may have put a fake one).
    ShowcaseScenes::setBasketFactory([](BasketKind kind, UpdateCompletion completion, std::shared_ptr<ShowcaseHostManagerProtocol> host) {
        return BasketScene::makeScreen(kind == BasketKind::unified ? BasketScene::Kind::unified : BasketScene::Kind::classic,
                                       std::move(completion), std::move(host));
    });
    ShowcaseMainRouter router(home, host_);
    router.routeToUnifiedBasket([this] { ++updates_; });
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(homeNavigation->presentedViewController());
    ASSERT_TRUE(presented);
    auto unified = std::dynamic_pointer_cast<BasketUnifiedViewController>(presented->viewControllers().front());
    ASSERT_TRUE(unified);
    ASSERT_TRUE(until([&] { return unified->basketUnifiedView()->basketSection.has_value(); }));
    picture("router-unified");
    unified->close();
    sdk::test::drainMainQueue();
    EXPECT_EQ(updates_, 1);

    signIn("2002", false);
    router.routeToBasket(nullptr);
    presented = std::dynamic_pointer_cast<sdk::NavigationController>(homeNavigation->presentedViewController());
    ASSERT_TRUE(presented);
    auto classic = std::dynamic_pointer_cast<BasketViewController>(presented->viewControllers().front());
    ASSERT_TRUE(classic);
    ASSERT_TRUE(until([&] { return classic->basketView()->zododContext->basket.has_value(); }));
    picture("router-classic");
    if (homeNavigation->presentedViewController()) homeNavigation->dismiss(false);
}

}  // namespace
}  // namespace VizShowcase::basket_screens_test
