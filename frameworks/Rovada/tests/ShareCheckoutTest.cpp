// ShareCheckoutTest.cpp — the sales-options sheet: the cart request's text and its repository
// against the local back end, and the sheet driven through its toggle and bottom button.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "ContentBackendTest.h"
#include "LocalBackend.h"
#include "Share/Checkout.h"
#include "ShareTestSupport.h"

namespace share_checkout_test {

using namespace Rovada;

namespace {

// Holds each request's completion until the test answers it, so the loading state can be examined
// in between. The codes and shop ids stay recorded after the answer; only the pending list
// shrinks.
class ScriptedRepository final : public CheckoutRepositoryProtocol {
public:
    void getProductsCart(const std::vector<ShareableProductViewModel>& skus, RovadaCore::Brand, const std::string& shopId,
                         std::function<void(CheckoutResult)> completion) override {
        requests.push_back(skus);
        shopIds.push_back(shopId);
        pending.push_back(std::move(completion));
    }
    // Answers the oldest request first and needs one to be pending, since front() on an empty
    // vector is undefined. The completion is moved out and erased before it is called, because it
    // may start another request and so change the vector.
    void answer(std::vector<Checkout> products, std::string link = "https://cart") {
        auto c = std::move(pending.front());
        pending.erase(pending.begin());
        c(RovadaCore::NestedDataResponse<CheckoutResponse>{{std::move(products), {std::move(link), std::nullopt}}});
    }
    // Follows the same order and precondition as answer(), wrapping the adapter error in the
    // request error that the completion expects.
    void fail(RovadaCore::HttpAdapterError error) {
        auto c = std::move(pending.front());
        pending.erase(pending.begin());
        c(sdk::failure(RovadaCore::HttpRequestError(std::move(error))));
    }
    std::vector<std::vector<ShareableProductViewModel>> requests;
    std::vector<std::string> shopIds;
    std::vector<std::function<void(CheckoutResult)>> pending;
};

// Keeps every thumbnail request; a test answers or fails them.
class ScriptedImageLoader final : public ImageLoaderProtocol {
public:
    std::optional<std::string> loadImage(const sdk::URL& url, Completion completion) override {
        // The counter never goes down, so tokens run t1, t2, t3 and a token is not given out again
        // after its load was finished or cancelled.
        const auto token = "t" + std::to_string(++count);
        pending.push_back({token, url.absoluteString(), std::move(completion)});
        return token;
    }
    // Notes the token even when no load with it is pending. A cancelled load is dropped without
    // calling its completion.
    void cancelLoad(const std::string& token) override {
        cancelled.push_back(token);
        std::erase_if(pending, [&](const auto& p) { return p.token == token; });
    }
    // The index is a position in the current list, so later entries move up after each call:
    // finish(0) twice answers the first two loads. The entry is copied before the erase because
    // its completion is still needed, and at() throws for an index out of range.
    void finish(std::size_t index, bool ok) {
        auto entry = pending.at(index);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        sdk::Image picture;
        picture.pixelWidth = 2;
        picture.pixelHeight = 2;
        // Two by two pixels of four bytes each make 16 bytes; 255 throughout is opaque white.
        picture.rgba.assign(16, 255);
        if (ok) entry.completion(picture);
        else entry.completion(sdk::failure(RovadaCore::HttpAdapterError::unavailable()));
    }
    struct Pending {
        std::string token, url;
        Completion completion;
    };
    std::vector<Pending> pending;
    std::vector<std::string> cancelled;
    int count = 0;
};

// Returns the key itself in angle brackets, so an expectation such as
// "<verify_network_connection>" shows which text was asked for, whatever the language.
class KeyTexts final : public ShareTextProviding {
public:
    std::string getText(std::string_view key) const override { return "<" + std::string(key) + ">"; }
};

// Keeps every call, which lets a test tell a hand-over of nothing (one call, empty list, no link)
// from no hand-over at all (no calls).
class Owner final : public CheckoutDelegate {
public:
    void checkoutDidFinish(const std::vector<CheckoutProductCellViewModel>& products, const std::optional<std::string>& link) override {
        calls.emplace_back(products, link);
    }
    std::vector<std::pair<std::vector<CheckoutProductCellViewModel>, std::optional<std::string>>> calls;
};

class ShareCheckoutTest : public rovadatest::HostWindowTest {
protected:
    // Removes the endpoint here rather than in the tests that set it, because a failed ASSERT
    // leaves a test early and the address of a stopped back end would then reach later tests.
    void TearDown() override {
        HostWindowTest::TearDown();
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    }

    // Builds the sheet on the scripted parts, presents it without animation and drains the main
    // queue, so that work queued by the presentation is done before the test looks. The shop id is
    // "123" throughout.
    std::shared_ptr<CheckoutViewController> open(std::vector<std::string> skus) {
        auto sheet = CheckoutFactory::make(std::move(skus), {analytics, std::string("123"), std::make_shared<KeyTexts>(), images}, repository);
        sheet->delegate = owner;
        host->present(sheet, false);
        sdk::test::drainMainQueue();
        return sheet;
    }
    // The state is set before the event goes out, so the handler sees the new value. The event is
    // sent even if the toggle already had that value, which lets a test ask for the products a
    // second time.
    void toggle(const std::shared_ptr<CheckoutViewController>& sheet, bool on) {
        sheet->content().cartToggle->setOn(on);
        sheet->content().cartToggle->sendActions(sdk::ControlEvent::valueChanged);
        sdk::test::drainMainQueue();
    }

    // The fixture shares these with the sheet and keeps its own references, so recordings can
    // still be read after the sheet has closed. GoogleTest builds a new fixture for each test, so
    // every list starts empty.
    std::shared_ptr<ScriptedRepository> repository = std::make_shared<ScriptedRepository>();
    std::shared_ptr<sharetest::RecordingAnalytics> analytics = std::make_shared<sharetest::RecordingAnalytics>();
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    std::shared_ptr<ScriptedImageLoader> images = std::make_shared<ScriptedImageLoader>();
};

TEST_F(ShareCheckoutTest, TheRequestCarriesBothBrandsTheShopAndTheCodes) {
    // The brand is supplied twice, here for the services and below as an argument. Both are lower
    // case, while the query writes the brand in capitals in both of its parts.
    RovadaServices::brand = "zodod";
    // The two parts use the codes differently: the link gets code and quantity joined by a hyphen,
    // so A1 twice and B2 once become "A1-2,B2-1", while the product list gets the bare codes as
    // separate strings.
    EXPECT_EQ(CheckoutRequest(RovadaCore::Brand::zodod, {{"A1", 2}, {"B2", 1}}, "123").query(),
              R"({"query":"query { shareableLink(brand: ZODOD, type:CSP ,shopId:\"123\", linkParams:[\"skus: A1-2,B2-1\"]) { link } products(brand: ZODOD, skus: [\"A1\",\"B2\"]) { name smallImageUrl sku price } }"})");
    RovadaServices::brand = "vivozi";
    // An empty shop id is still written, as an empty string, instead of the argument being left
    // out.
    const auto one = CheckoutRequest(RovadaCore::Brand::vivozi, {{"X9", 3}}, "").query();
    EXPECT_NE(one.find(R"(shopId:\"\")"), std::string::npos);
    EXPECT_NE(one.find(R"(products(brand: VIVOZI, skus: [\"X9\"]))"), std::string::npos);
    // The code holds a quote, brackets and a brace. Parsing the JSON takes off one layer of
    // escaping, and the quote must still be escaped in the query text that remains, or the code
    // would end its string early and change the query.
    const auto hostile = nlohmann::json::parse(CheckoutRequest(RovadaCore::Brand::zodod, {{"A\"]) { x }", 1}}, "1").query(), nullptr, false);
    ASSERT_FALSE(hostile.is_discarded());
    EXPECT_NE(hostile["query"].get<std::string>().find(R"(skus: ["A\"]) { x }"])"), std::string::npos);
}

// Two answers are queued for three requests: the first two replies are the queued ones, in order,
// and the third is the back end's own.
TEST_F(ShareCheckoutTest, TheRepositoryDecodesTheBackEndsReplyAndAnEmptyListIsAnError) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    httplib::Client control = backend.testClient();
    // The first body has a link but no products, which gives emptyResponse. The second also has no
    // products, but its link is missing as well and it ends as a decoding error, so decoding comes
    // before the check for an empty list.
    ASSERT_TRUE(control.Put("/rovada-content/test/answers",
                            R"({"answers":[{"status":200,"body":"{\"data\":{\"products\":[],\"shareableLink\":{\"link\":\"L\"}}}"},{"status":200,"body":"{\"data\":{\"products\":[],\"shareableLink\":{}}}"}]})",
                            "application/json"));
    CheckoutRepository repo(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    std::vector<CheckoutResult> results;
    for (int i = 0; i < 3; ++i) {
        repo.getProductsCart({{"A1", 2}, {"B2", 1}}, RovadaCore::Brand::zodod, "123", [&](CheckoutResult r) {
            // The result is handed to the main queue so that the vector is changed only there, the
            // same queue on which the wait below runs.
            sdk::DispatchQueue::main().async([&results, r] { results.push_back(r); });
        });
        // Each reply is awaited before the next request is made, which keeps the results in the
        // order of the queued answers.
        const auto want = static_cast<std::size_t>(i + 1);
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return results.size() == want; }));
    }
    ASSERT_FALSE(results[0]);
    ASSERT_TRUE(results[0].error().adapterError());
    EXPECT_EQ(results[0].error().adapterError()->kind(), RovadaCore::HttpAdapterError::Case::emptyResponse);
    ASSERT_FALSE(results[1]);
    EXPECT_TRUE(results[1].error().decodingError());
    ASSERT_TRUE(results[2]);
    const auto& reply = results[2].value().data;
    ASSERT_EQ(reply.products.size(), 2u);
    EXPECT_EQ(reply.products[0].price, "12.50");
    EXPECT_EQ(reply.shareableLink.link, "https://loja.zodod.example/cart/123");
    backend.stop();
}

TEST_F(ShareCheckoutTest, CountedCodesGiveCardsWithExactQuantitiesAndTheLink) {
    // "A" comes twice, so the request holds A with 2, then B and AB with 1 each, in the order in
    // which the codes first appear.
    auto sheet = open({"A", "A", "B", "AB"});
    EXPECT_EQ(sheet->checkoutView()->bottomSheetView()->header()->titleLabel->text(), "Opções de venda");
    EXPECT_EQ(sheet->content().subtitleText->text(), "<create_image_digital_space>");
    toggle(sheet, true);
    EXPECT_EQ(sheet->content().subtitleText->text(), "<link_products_digital_space>");
    // The button stays hidden while the request is running and comes back with the reply.
    EXPECT_TRUE(sheet->continueButton()->isHidden());
    ASSERT_EQ(repository->requests.size(), 1u);
    EXPECT_EQ(repository->requests[0], (std::vector<ShareableProductViewModel>{{"A", 2}, {"B", 1}, {"AB", 1}}));
    EXPECT_EQ(repository->shopIds[0], "123");
    // The reply's order, A, AB, B, differs from the request's. Cards follow the reply, so
    // quantities have to be matched by code and not by position.
    repository->answer({{"Batom", "A", "49.90", "https://img/a"}, {"Base", "AB", "10", "https://img/ab"}, {"Rímel", "B", "5", "i"}});
    sdk::test::drainMainQueue();
    ASSERT_EQ(sheet->products.size(), 3u);
    EXPECT_EQ(sheet->products[0].price, "R$ 49,90");
    EXPECT_EQ(sheet->products[0].quantity, 2);  // "AB" contains "A" but is another product
    EXPECT_EQ(sheet->products[1].quantity, 1);
    EXPECT_EQ(sheet->link, "https://cart");
    EXPECT_FALSE(sheet->content().productsCollection->isHidden());
    EXPECT_FALSE(sheet->continueButton()->isHidden());
    EXPECT_TRUE(sdk::finder::findByText(sheet->content().productsCollection, "2 unidades"));

    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton()));
    sdk::test::drainMainQueue();
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(owner->calls[0].first.size(), 3u);
    EXPECT_EQ(owner->calls[0].second, "https://cart");
    // The label records whether the toggle was on when the button was pressed: "yes" here, "no"
    // when it is off.
    EXPECT_EQ(analytics->events.back().label, "yes");
}

TEST_F(ShareCheckoutTest, MissingProductsShowTheNoteAndALateReplyAfterSwitchingOffIsStillShown) {
    auto sheet = open({"A", "B"});
    toggle(sheet, true);
    // Only one of the two requested codes comes back, so the note appears and the height grows
    // from 300 to 336.
    repository->answer({{"Batom", "A", "1", "i"}});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(sheet->content().noSKUText->isHidden());
    EXPECT_EQ(sheet->contentHeight(), 336);

    // The toggle is already on, but the event alone starts a second request. That one is still
    // unanswered when the toggle goes off, which is what makes the next answer a late one.
    toggle(sheet, true);
    toggle(sheet, false);
    EXPECT_TRUE(sheet->content().productsCollection->isHidden());
    // Switching off clears the link of the first reply at once, without waiting for the running
    // request.
    EXPECT_FALSE(sheet->link);
    // The request still runs: its loading goes on until the reply, which replaces the off state.
    EXPECT_TRUE(sheet->continueButton()->isHidden());
    repository->answer({{"Batom", "A", "1", "i"}}, "https://late");
    sdk::test::drainMainQueue();
    EXPECT_EQ(sheet->link, "https://late");
    EXPECT_FALSE(sheet->content().productsCollection->isHidden());
    EXPECT_EQ(sheet->products.size(), 1u);
    EXPECT_FALSE(sheet->continueButton()->isHidden());
    // With the toggle off nothing is handed over all the same.
    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton()));
    sdk::test::drainMainQueue();
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_TRUE(owner->calls[0].first.empty());
    EXPECT_FALSE(owner->calls[0].second);
    EXPECT_EQ(analytics->events.back().label, "no");
}

// An empty code is one of the post's entries: with only the other one found, a product is missing.
TEST_F(ShareCheckoutTest, AnEmptyCodeCountsAmongTheEntriesTheCardsAreMissing) {
    // The request leaves out the empty code and merges the two others into A with quantity 2.
    auto sheet = open({"A", "", "A"});
    toggle(sheet, true);
    ASSERT_EQ(repository->requests.size(), 1u);
    EXPECT_EQ(repository->requests[0], (std::vector<ShareableProductViewModel>{{"A", 2}}));
    repository->answer({{"Batom", "A", "1", "i"}});
    sdk::test::drainMainQueue();
    ASSERT_EQ(sheet->products.size(), 1u);
    EXPECT_FALSE(sheet->content().noSKUText->isHidden());
    EXPECT_EQ(sheet->contentHeight(), 336);
}

TEST_F(ShareCheckoutTest, ErrorsShowTheirTextsAndTryAgainAsksOnceMore) {
    // The error titles come from the market's language, English here, while the message comes from
    // the text provider and so shows its key in brackets.
    RovadaServices::language = RovadaCore::Language::malaysia;
    auto sheet = open({"A"});
    toggle(sheet, true);
    repository->fail(RovadaCore::HttpAdapterError::noInternet());
    sdk::test::drainMainQueue();
    EXPECT_EQ(sheet->content().titleErrorLabel->text(), "No internet :(");
    EXPECT_EQ(sheet->content().messageErrorLabel->text(), "<verify_network_connection>");
    EXPECT_TRUE(sheet->isTryAgain);
    EXPECT_EQ(sheet->continueButton()->title(), "Try again");
    // The main queue is not drained after this tap: hiding the error and sending the new request
    // must both happen within the tap itself.
    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton()));
    EXPECT_TRUE(sheet->content().errorView->isHidden());
    ASSERT_EQ(repository->requests.size(), 2u);
    EXPECT_EQ(repository->requests[1], repository->requests[0]);
    // A status error such as 500 gets the general title and the "generic" label, unlike the
    // missing connection above, which has a title of its own.
    repository->fail(RovadaCore::HttpAdapterError::statusError(500, std::nullopt));
    sdk::test::drainMainQueue();
    EXPECT_EQ(sheet->content().titleErrorLabel->text(), "Oops, we had a problem!");
    EXPECT_EQ(analytics->events.back().label, "generic");
}

// Once the empty codes are dropped there is nothing to ask for, so the error shows without any
// request. Trying again is not offered, as a repeat would have nothing to ask for either.
TEST_F(ShareCheckoutTest, OnlyEmptyCodesAskNothingAndTheCloseButtonDoesNotHandOver) {
    auto sheet = open({"", ""});
    toggle(sheet, true);
    EXPECT_TRUE(repository->requests.empty());
    EXPECT_EQ(sheet->content().titleErrorLabel->text(), "Produtos não encontrados");
    EXPECT_FALSE(sheet->isTryAgain);
    EXPECT_EQ(analytics->events.back().action, "error - products not found");
    EXPECT_EQ(analytics->events.back().label, "");
    // The close button dismisses the sheet and records "back to edit", but the delegate is not
    // called; the hand-over belongs to the bottom button.
    ASSERT_TRUE(sdk::finder::tap(sheet->checkoutView()->bottomSheetView()->header()->closeIconButton));
    sdk::test::drainMainQueue();
    EXPECT_EQ(analytics->events.back().action, "back to edit");
    EXPECT_TRUE(owner->calls.empty());
    EXPECT_FALSE(host->presentedViewController());
}

// Lays the sheet out first, because cells exist only after layout. Rows without a cell are
// skipped, so the result can be shorter than the product list; check its size before indexing.
std::vector<std::shared_ptr<CheckoutProductCell>> cardsOf(const std::shared_ptr<CheckoutViewController>& sheet) {
    sheet->checkoutView()->layoutIfNeeded();
    std::vector<std::shared_ptr<CheckoutProductCell>> cards;
    const int count = sheet->content().productsCollection->numberOfItems(0);
    for (int row = 0; row < count; ++row) {
        auto cell = std::dynamic_pointer_cast<CheckoutProductCell>(
            sheet->content().productsCollection->cellForItem(sdk::IndexPath::forItem(row, 0)));
        if (cell) cards.push_back(cell);
    }
    return cards;
}

// The constant of the view's own constraint on `attribute` (width and height are constants, the
// rest offsets from the other item).
std::optional<double> constantOf(const sdk::View& view, sdk::LayoutAttribute attribute) {
    for (const auto& c : view.constraints()) {
        // Constraints whose first item is another view are passed over, as are inactive ones. The
        // first match wins, and with no match the result is nullopt, so a comparison with a number
        // fails instead of reading a missing constant.
        if (c->isActive() && c->firstItem().get() == &view && c->firstAttribute() == attribute) return c->constant;
    }
    return std::nullopt;
}

TEST_F(ShareCheckoutTest, TheSheetsTextsFollowTheMarket) {
    struct Case {
        RovadaCore::Language language;
        std::string_view title, button;
        std::int64_t quantity;
        std::string_view quantityText;
    };
    // Malaysia is listed twice for its quantities: 1 gives "1 unit" and 0 also takes the singular,
    // "0 unit".
    const Case cases[] = {
        {RovadaCore::Language::chile, "Opciones de venta", "Concluir", 3, "3 unidades"},
        {RovadaCore::Language::brazil, "Opções de venda", "Concluir", 2, "2 unidades"},
        {RovadaCore::Language::malaysia, "Sales options", "Done", 1, "1 unit"},
        {RovadaCore::Language::mexico, "Opciones de venta", "Concluir", 1, "1 unidad"},
        {RovadaCore::Language::malaysia, "Sales options", "Done", 0, "0 unit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::string(c.quantityText));
        // Set before the sheet is opened, so that its title and button are built in this language.
        RovadaServices::language = c.language;
        auto sheet = open({"A"});
        EXPECT_EQ(sheet->checkoutView()->bottomSheetView()->header()->titleLabel->text(), c.title);
        EXPECT_EQ(sheet->continueButton()->title(), c.button);
        EXPECT_EQ(checkoutQuantityText(c.quantity), c.quantityText);
        // Takes the sheet down again, since the next round presents a new one on the same host.
        host->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ShareCheckoutTest, TheViewsAreLaidOutAsTheSheetAsks) {
    // Two codes are opened and only one is answered later, so the same sheet passes through its
    // closed, loading and missing-product heights.
    auto sheet = open({"A", "B"});
    auto& content = sheet->content();
    EXPECT_EQ(content.contentHeight(), 133);
    EXPECT_EQ(content.noSKUTextHeight(), 0);
    EXPECT_FALSE(content.cartToggle->isOn());
    EXPECT_TRUE(content.productsCollection->isHidden());
    EXPECT_TRUE(content.errorView->isHidden());
    EXPECT_EQ(content.productsCollection->accessibilityLabel, "productsCheckout");
    EXPECT_EQ(constantOf(*content.titleText, sdk::LayoutAttribute::top), 19);
    EXPECT_EQ(constantOf(*content.titleText, sdk::LayoutAttribute::height), 16);
    // The offset is negative because the trailing edge lies 67 points inside the item it is tied
    // to.
    EXPECT_EQ(constantOf(*content.subtitleText, sdk::LayoutAttribute::trailing), -67);
    EXPECT_EQ(constantOf(*content.productsCollection, sdk::LayoutAttribute::height), 232);
    EXPECT_EQ(constantOf(*content.messageErrorLabel, sdk::LayoutAttribute::height), 64);
    auto button = sheet->continueButton();
    EXPECT_EQ(button->style(), VizDS::ui::VizButton::contained);
    EXPECT_EQ(VizDS::rawValue(button->theme()), 16);
    EXPECT_EQ(constantOf(*button, sdk::LayoutAttribute::height), 40);
    EXPECT_EQ(constantOf(*button, sdk::LayoutAttribute::top), 24);
    sdk::CollectionView& list = *content.productsCollection;
    EXPECT_EQ(sheet->sizeForItemAt(list, {}), (sdk::Size{144, 216}));
    EXPECT_EQ(sheet->insetForSectionAt(list, 0), (sdk::EdgeInsets{0, 8, 0, 8}));

    // The sheet sits on the backdrop's bottom edge, as high as its parts.
    auto backdrop = sheet->checkoutView();
    backdrop->layoutIfNeeded();
    const auto frame = backdrop->bottomSheetView()->frame();
    EXPECT_EQ(frame.maxY(), backdrop->bounds().maxY());
    // The parts add up to 64 + 133 + 80 = 277 points, plus the bottom safe area.
    EXPECT_EQ(frame.height(), 64 + 133 + 80 + backdrop->safeAreaInsets().bottom);
    EXPECT_EQ(backdrop->backgroundColor()->alpha, 0.5);

    // Expanding for products: 300 high, and the note adds 36 when products are missing.
    toggle(sheet, true);
    // The full height is taken as soon as loading starts, before any product is known, with the
    // list already visible and the indicator running.
    EXPECT_EQ(content.contentHeight(), 300);
    EXPECT_FALSE(content.productsCollection->isHidden());
    EXPECT_TRUE(content.activityIndicator->isAnimating());
    EXPECT_EQ(sdk::View::animationLog().back().duration, 0.5);
    repository->answer({{"Batom", "A", "1", "https://img/a"}});
    sdk::test::drainMainQueue();
    EXPECT_EQ(content.noSKUTextHeight(), 36);
    EXPECT_FALSE(content.noSKUText->isHidden());
    EXPECT_EQ(content.contentHeight(), 336);
    EXPECT_FALSE(content.activityIndicator->isAnimating());
    // The frame keeps its old value until layout runs again. The new height is 64 + 336 + 80 = 480
    // points plus the safe area.
    backdrop->layoutIfNeeded();
    EXPECT_EQ(backdrop->bottomSheetView()->frame().height(), 64 + 336 + 80 + backdrop->safeAreaInsets().bottom);

    auto cards = cardsOf(sheet);
    ASSERT_EQ(cards.size(), 1u);
    auto& card = *cards[0];
    EXPECT_EQ(card.reuseIdentifier(), "CheckoutProductCell");
    EXPECT_EQ(constantOf(*card.cardView, sdk::LayoutAttribute::height), 128);
    EXPECT_EQ(constantOf(*card.cardView, sdk::LayoutAttribute::leading), 8);
    EXPECT_EQ(constantOf(*card.imageView, sdk::LayoutAttribute::width), 98);
    EXPECT_EQ(constantOf(*card.imageView, sdk::LayoutAttribute::height), 98);
    EXPECT_EQ(constantOf(*card.nameLabel, sdk::LayoutAttribute::top), 10);
    EXPECT_EQ(constantOf(*card.reloadIconView, sdk::LayoutAttribute::top), 41);
    EXPECT_EQ(card.cardView->layer()->borderWidth, 1);
    EXPECT_EQ(card.cardView->layer()->cornerRadius, 4);
    EXPECT_EQ(card.reloadLabel->text(), "Carregar");
    EXPECT_EQ(card.nameLabel->text(), "Batom");
    // A price without a dot only gains the symbol: "1" becomes "R$ 1", with no decimals added.
    EXPECT_EQ(card.priceLabel->text(), "R$ 1");
    EXPECT_EQ(card.quantityLabel->text(), "1 unidade");
}

TEST_F(ShareCheckoutTest, ATapOnTheBackdropClosesTheSheetAndATapOnTheSheetDoesNot) {
    auto sheet = open({"A"});
    auto backdrop = sheet->checkoutView();
    backdrop->layoutIfNeeded();
    auto& tap = *backdrop->gestureRecognizers().front();
    const auto sheetFrame = backdrop->bottomSheetView()->frame();
    // The touch begins on the backdrop at (10, 10) and ends in the middle of the sheet. The sheet
    // stays open, so the point where the tap ends is the one that decides.
    tap.fire(sdk::GestureRecognizer::State::began, sdk::Point{10, 10});
    tap.fire(sdk::GestureRecognizer::State::ended, sdk::Point{sheetFrame.midX(), sheetFrame.midY()});
    sdk::test::drainMainQueue();
    EXPECT_EQ(host->presentedViewController(), sheet);
    ASSERT_TRUE(sdk::finder::tap(backdrop));  // at the top-left corner, above the sheet
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    // Closing through the backdrop records no event, unlike the close button, and hands nothing
    // over either.
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(ShareCheckoutTest, ThumbnailsAreEncodedReloadedAndCancelledOnReuse) {
    auto sheet = open({"A", "B", "C"});
    toggle(sheet, true);
    // The three addresses cover a blank in the path, an empty string and a plain URL. Only the
    // first and the third lead to a load, so pending entry 1 belongs to card 2.
    repository->answer({{"Batom", "A", "1", "https://img.example/a b.png"}, {"Base", "B", "2", ""}, {"Rímel", "C", "3", "https://img.example/c"}});
    sdk::test::drainMainQueue();
    auto cards = cardsOf(sheet);
    ASSERT_EQ(cards.size(), 3u);
    // Blanks are percent-encoded; an address that gives no URL loads nothing and shows nothing.
    ASSERT_EQ(images->pending.size(), 2u);
    EXPECT_EQ(images->pending[0].url, "https://img.example/a%20b.png");
    EXPECT_TRUE(cards[0]->activityIndicator->isAnimating());
    EXPECT_FALSE(cards[1]->activityIndicator->isAnimating());
    EXPECT_TRUE(cards[1]->reloadView->isHidden());

    images->finish(0, true);
    // Index 0 again, but now it is card C's load: finishing A's removed it from the list and moved
    // C's up.
    images->finish(0, false);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(cards[0]->imageView->image());
    EXPECT_FALSE(cards[0]->activityIndicator->isAnimating());
    EXPECT_TRUE(cards[0]->reloadView->isHidden());
    EXPECT_FALSE(cards[2]->imageView->image());
    EXPECT_FALSE(cards[2]->reloadView->isHidden());
    EXPECT_NE(sdk::describe(cards[2]).find("Carregar"), std::string::npos);

    // A tap on the reload area hides it and loads the same address again.
    ASSERT_TRUE(sdk::finder::tap(cards[2]->reloadView));
    EXPECT_TRUE(cards[2]->reloadView->isHidden());
    EXPECT_TRUE(cards[2]->activityIndicator->isAnimating());
    // Both earlier loads have left the list, so the single entry is the retry, which has a token
    // of its own.
    ASSERT_EQ(images->pending.size(), 1u);
    EXPECT_EQ(images->pending[0].url, "https://img.example/c");

    // Reuse stops the running download and clears the picture.
    const auto running = images->pending[0].token;
    cards[2]->prepareForReuse();
    EXPECT_EQ(images->cancelled, std::vector<std::string>{running});
    EXPECT_FALSE(cards[2]->activityIndicator->isAnimating());
    cards[0]->prepareForReuse();
    EXPECT_FALSE(cards[0]->imageView->image());
}

TEST_F(ShareCheckoutTest, CardsShowTheBackEndsProductsWithTheirThumbnails) {
    // The cache outlives a single test, and a picture already in it could take the place of the
    // download that is examined here.
    imageCache().removeAllObjects();
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    RovadaServices::brand = "zodod";
    const auto pictures = backend.baseURL() + "/rovada-content/pictures/";
    nlohmann::json reply{{"data",
                          {{"shareableLink", {{"link", "https://loja.zodod.example/cart/123"}}},
                           {"products",
                            {{{"name", "Batom Mate"}, {"sku", "A1"}, {"price", "12.50"}, {"smallImageUrl", pictures + "A1.png"}},
                             {{"name", "Perfume"}, {"sku", "B2"}, {"price", "89.90"}, {"smallImageUrl", pictures + "gone.png"}}}}}}};
    httplib::Client control = backend.testClient();
    ASSERT_TRUE(control.Put("/rovada-content/test/answers",
                            nlohmann::json{{"answers", {{{"status", 200}, {"body", reply.dump()}}}}}.dump(), "application/json"));

    // No repository is passed and the image loader is null, so products and thumbnails come from
    // the local back end and not from the scripted classes.
    auto sheet = CheckoutFactory::make({"A1", "A1", "B2"}, {analytics, std::string("123"), std::make_shared<KeyTexts>(), nullptr});
    sheet->delegate = owner;
    host->present(sheet, false);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(sheet->content().cartToggle));
    // Replies now come over HTTP at no fixed moment, so one drain of the main queue is not enough;
    // the test runs the queue until both the products and the link are there.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sheet->products.size() == 2 && sheet->link; }));
    auto cards = cardsOf(sheet);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->nameLabel->text(), "Batom Mate");
    EXPECT_EQ(cards[0]->priceLabel->text(), "R$ 12,50");
    EXPECT_EQ(cards[0]->quantityLabel->text(), "2 unidades");
    EXPECT_EQ(cards[1]->quantityLabel->text(), "1 unidade");
    // The two thumbnails may finish in either order, so one condition waits for both outcomes: a
    // picture on the first card and the reload area on the second.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return cards[0]->imageView->image() && !cards[1]->reloadView->isHidden(); }));
    EXPECT_EQ(cards[0]->imageView->image()->pixelWidth, 8);
    EXPECT_FALSE(cards[1]->imageView->image());

    // The missing thumbnail is asked for again from the reload area, and fails again.
    ASSERT_TRUE(sdk::finder::tap(cards[1]->reloadView));
    EXPECT_TRUE(cards[1]->reloadView->isHidden());
    // The tap hid the reload area, so its return marks the end of the second failed load. Without
    // this wait the count below could be read too early.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !cards[1]->reloadView->isHidden(); }));
    auto asked = control.Get("/rovada-content/test/pictures");
    ASSERT_TRUE(asked);
    const auto requested = nlohmann::json::parse(asked->body, nullptr, false)["requested"];
    // One request from the first load and one from the retry make two; the back end lists the name
    // without its extension.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "gone"), 2);

    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton()));
    sdk::test::drainMainQueue();
    ASSERT_EQ(owner->calls.size(), 1u);
    EXPECT_EQ(owner->calls[0].first.size(), 2u);
    EXPECT_EQ(owner->calls[0].first[0].sku, "A1");
    EXPECT_EQ(owner->calls[0].second, "https://loja.zodod.example/cart/123");
    backend.stop();
}

// The symbol and a space go in front and the dot becomes a comma. Digits are neither padded nor
// rounded: "1.5" gives "$ 1,5" and "3" gives "RM 3".
TEST(ShareCheckoutPrice, TheMarketsSymbolAndACommaForTheDot) {
    EXPECT_EQ(checkoutPrice("49.90", RovadaCore::Language::brazil), "R$ 49,90");
    EXPECT_EQ(checkoutPrice("49.90", RovadaCore::Language::peru), "S/ 49,90");
    EXPECT_EQ(checkoutPrice("3", RovadaCore::Language::malaysia), "RM 3");
    EXPECT_EQ(checkoutPrice("1.5", RovadaCore::Language::chile), "$ 1,5");
}

}  // namespace

}  // namespace share_checkout_test
