// BasketInteractorTest.cpp — the basket scene's interactor and presenter: the variables of each
// request, the badge, the order of the screen's calls, refusals and failures, requests that
// cannot be made, and late answers that must not overwrite a newer basket.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>

#include <VirazEdad/CartEvents.h>

#include "BasketInteractor.h"
#include "BasketPresenter.h"
#include "Foundation/Localization.h"
#include "Models/CardViewModel.h"
#include "../../tests/ShowcaseTestSupport.h"

namespace VizShowcase::basket_interactor_test {
namespace {

using showcase_test_support::Outcome;
using showcase_test_support::ScriptedService;

// Keeps every call it is sent and answers only when the test says, in the order it says.
class HeldService final : public VirazEdad::NetworkService {
public:
    // Keeps the call with its completion and returns no request, so nothing is answered until
    // answer() is called.
    std::optional<sdk::URLRequest> perform(VirazEdad::NetworkCall call) override {
        std::lock_guard lock(mutex_);
        calls.push_back(std::move(call));
        return std::nullopt;
    }
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return calls.size();
    }
    // Answers the call at that position in order of arrival. Calls stay in the list after being
    // answered, so the positions do not shift.
    void answer(std::size_t index, const std::string& text) {
        VirazEdad::NetworkCall call;
        {
            // The call is copied under the lock and delivered after it is released: a completion
            // that made a new request would come back into perform() and block on the same mutex.
            std::lock_guard lock(mutex_);
            call = calls.at(index);
        }
        ScriptedService::deliver(call, Outcome(text));
    }
    std::mutex mutex_;
    std::vector<VirazEdad::NetworkCall> calls;
};

// Screen that notes each display call as a short text, with the title or message where there is
// one, in a single list. The list shows order and content together; the fields hold the last
// models for closer checks.
class RecordingScreen final : public BaseViewController, public BasketViewControllerProtocol {
public:
    std::vector<std::string> calls;
    std::optional<BasketSection> section;
    std::optional<AddToBasketModels::ViewModel> addViewModel;
    // Stays empty when the score call carries no list, which differs from a list with nothing in
    // it.
    std::optional<std::vector<ProductiveScoreItemViewModel>> items;
    bool itemsCalled = false;

    void showDialog(const ErrorData& errorData) override { calls.push_back("dialog:" + errorData.title); }
    void displayBasket(const BasketModels::ViewModel& v) override {
        calls.push_back("basket");
        section = v.basketSection;
    }
    void displayBasketError(const std::string& m) override { calls.push_back("basketError:" + m); }
    void displaySentOrder(const SendBasketOrderModels::ViewModel& v) override {
        calls.push_back(std::string("sent:") + (v.sendBasketResponse ? "true" : "false"));
    }
    void displaySendOrderError(const std::string& m) override { calls.push_back("sendError:" + m); }
    void displayRemovedProduct(const RemoveFromBasketModels::ViewModel& v) override {
        calls.push_back("removed");
        section = v.basketSection;
    }
    void displayRemoveError(const std::string& m) override { calls.push_back("removeError:" + m); }
    void displayUpdatedQuantity(const BasketSection& s) override {
        calls.push_back("updated");
        section = s;
    }
    void displayUpdateError(const std::string& m) override { calls.push_back("updateError:" + m); }
    void displayProductiveScore(const std::optional<std::vector<ProductiveScoreItemViewModel>>& i) override {
        calls.push_back("score");
        items = i;
    }
    void displayWarning(const ErrorData& w) override { calls.push_back("warning:" + w.title); }
    void displaySendOrderWarning(const ErrorData& w) override { calls.push_back("sendWarning:" + w.title); }
    void displayAddedProduct(const AddToBasketModels::ViewModel& v) override {
        calls.push_back("added");
        addViewModel = v;
    }
    void displayAddProductFailure(const AddToBasketModels::ViewModel& v) override {
        calls.push_back("addFailure");
        addViewModel = v;
    }
    void displayAddProductError(const AddToBasketModels::ViewModel& v) override {
        // The presenter has to give an error message here; one without text is noted as an empty
        // string.
        calls.push_back("addError:" + v.errorMessage->text.value_or(""));
        addViewModel = v;
    }
};

// Builds the JSON of a basket with one cart and one line, using the total for the line's quantity,
// the cart's count and the basket's count alike. The extra text goes in just before the last
// brace, so it has to begin with a comma, as the warning below does.
std::string section(std::int64_t total, const std::string& extra = "") {
    return R"({"carts":[{"cartId":"c","context":"ZODOD","totalPoints":10,"totalProducts":)" + std::to_string(total) +
           R"(,"products":[{"itemId":"item-1","code":1,"name":"n","brand":"ZODOD","points":10,"quantity":)" + std::to_string(total) +
           "}]}],\"totalProducts\":" + std::to_string(total) + extra + "}";
}

const std::string kWarning = R"(,"warningData":{"title":"W","message":"m","buttons":[]})";

// Has the same item id and code as the line in the JSON above, so requests and answers speak of
// the same product.
BasketProduct line(std::int64_t quantity = 2) {
    BasketProduct product;
    product.itemId = "item-1";
    product.code = 1;
    product.quantity = quantity;
    return product;
}

class BasketInteractorTest : public ::testing::Test {
protected:
    // Gives each test a session with a language, the cycle 202418 and a cart. Tests that need one
    // of these missing take it away themselves.
    void SetUp() override {
        showcase_test_support::resetSession();
        VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
        VirazEdad::VizSessionManager::shared().setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "", ""));
        consultant_.setCartId("cart-1001");
        // The badge starts at a count no basket has, so a later 0 shows that the code under test
        // set it.
        setBasketBadgeCount(-1);
    }
    void TearDown() override { showcase_test_support::resetSession(); }

    // Builds a new scene around the scripted answers, which are used in the order of the requests.
    // The screen is kept, so a test that calls this for several cases has to clear its calls
    // first.
    void make(std::vector<Outcome> answers) {
        service_ = std::make_shared<ScriptedService>(std::move(answers));
        presenter_ = std::make_shared<BasketPresenter>();
        presenter_->viewController = screen_;
        // The workers share one service, so its sent list holds the requests of all of them in one
        // order.
        interactor_ = std::make_shared<BasketInteractor>(
            presenter_, std::make_shared<BasketWorker>(nullptr, service_), std::make_shared<SendBasketOrderMutationWorker>(nullptr, service_),
            std::make_shared<RemoveFromBasketWorker>(nullptr, service_), std::make_shared<UpdateBasketProductWorker>(nullptr, service_),
            std::make_shared<AddToBasketMutationWorker>(nullptr, service_), VirazEdad::VizSessionManager::shared(), consultant_);
    }
    // Waits for a total number of screen calls, counting those noted earlier in the test. The
    // final drain lets a surplus call arrive too, so that the exact comparison afterwards can
    // catch it.
    void waitFor(std::size_t calls) {
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return screen_->calls.size() >= calls; }));
        sdk::test::drainMainQueue();
    }
    // Encodes the request as it would be sent and parses it back, so the checks see the real
    // payload and not the request object.
    nlohmann::json variables(std::size_t i = 0) {
        return nlohmann::json::parse(service_->sent().at(i).encodePayload().value())["variables"];
    }
    // The JSON library keeps object keys sorted, so the expected lists are alphabetical whatever
    // order the request was built in.
    static std::vector<std::string> keys(const nlohmann::json& object) {
        std::vector<std::string> names;
        for (const auto& [key, value] : object.items()) names.push_back(key);
        return names;
    }

    ConsultantSingleton consultant_;
    std::shared_ptr<RecordingScreen> screen_ = std::make_shared<RecordingScreen>();
    std::shared_ptr<BasketPresenter> presenter_;
    std::shared_ptr<BasketInteractor> interactor_;
    std::shared_ptr<ScriptedService> service_;
};

TEST_F(BasketInteractorTest, ALoadedBasketSetsTheBadgeThenShowsTheBasketItsScoreAndItsWarning) {
    make({R"({"data":{"getCart":)" + section(3, kWarning) + "}}"});
    // The cycle asked for differs from the session's 202418, which shows that the argument is what
    // gets sent.
    interactor_->loadBasket(202417, true);
    waitFor(3);
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"basket", "score", "warning:W"}));
    EXPECT_EQ(basketBadgeCount(), 3);
    EXPECT_EQ(variables(), (nlohmann::json{{"cycle", 202417}, {"sync", true}, {"version", "v2"}}));
    ASSERT_TRUE(screen_->items);
    // The one cart in the answer gives one score item.
    EXPECT_EQ(screen_->items->size(), 1u);
}

TEST_F(BasketInteractorTest, TheVersionIsTheSecondOnlyWithUnifiedBaskets) {
    // The other tests set no toggles and send "v2"; the toggle has to be present and off for "v1".
    consultant_.setToggles(std::vector<ConsultantToggle>{{"UNIFIED_BASKETS", false}});
    make({R"({"data":{"getCart":{"carts":[]}}})"});
    interactor_->loadBasket(1, false);
    waitFor(2);
    EXPECT_EQ(variables()["version"], "v1");
    // No carts: the score view is told there are no items, and a missing count is 0.
    EXPECT_FALSE(screen_->items);
    // The badge went from -1 to 0, so an answer without a count does set it.
    EXPECT_EQ(basketBadgeCount(), 0);
}

TEST_F(BasketInteractorTest, AFailedLoadShowsTheBasketError) {
    make({VirazEdad::NetworkError::unableToParse});
    interactor_->loadBasket(1, false);
    waitFor(1);
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"basketError:Unable to Parse"}));
}

TEST_F(BasketInteractorTest, AddSendsOneInputWithoutContextAndShowsTheAnswer) {
    make({R"({"data":{"addProductsToCart":{"total":4,"cart":)" + section(4, kWarning) + "}}}"});
    interactor_->addProduct(10234, 2);
    waitFor(2);
    // The whole object is compared, so a context sent as null would fail as well. The cycle is the
    // session's, since an add is given none.
    EXPECT_EQ(variables(), (nlohmann::json{{"cartId", "cart-1001"}, {"products", {{{"code", 10234}, {"quantity", 2}}}}, {"cycle", 202418}, {"version", "v2"}}));
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"added", "warning:W"}));
    EXPECT_EQ(basketBadgeCount(), 4);
    ASSERT_TRUE(screen_->addViewModel);
    EXPECT_EQ(screen_->addViewModel->total, 4);
    EXPECT_TRUE(screen_->addViewModel->basketSection);
    // An add makes no separate score call; the score items travel inside its view model.
    EXPECT_EQ(screen_->addViewModel->productiveScore->productiveScoreItems->size(), 1u);
}

// An add ends with the added totals and, when the answer's cart has one, its warning: a line out
// of stock in the answer adds no word of its own (the send is what the gateway refuses).
TEST_F(BasketInteractorTest, AnAddEndsWithTheTotalsAndTheWarningWhateverTheStock) {
    // Builds an answer that differs only in the line's stock status and in the optional warning,
    // which is again spliced in before a closing brace.
    const auto answer = [](const std::string& status, const std::string& warning) {
        return R"({"data":{"addProductsToCart":{"total":999,"cart":{"carts":[{"cartId":"c","context":"VIVOZI","totalPoints":10,"totalProducts":999,)"
               R"("products":[{"itemId":"item-30988","code":30988,"name":"Body Splash Brisa","brand":"VIVOZI","points":25,"quantity":999,"stockStatus":")" +
               status + R"("}]}],"totalProducts":999)" + warning + R"(}}}})";
    };
    struct Case {
        std::string status;
        std::string warning;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"indisponível", "", {"added"}},
        {"indisponível", kWarning, {"added", "warning:W"}},
        {"baixo estoque", "", {"added"}},
        {"disponível", kWarning, {"added", "warning:W"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status + (c.warning.empty() ? "" : " with warning"));
        // The screen outlives the case, and calls left from the last one would end the wait too
        // early.
        screen_->calls.clear();
        make({answer(c.status, c.warning)});
        interactor_->addProduct(30988, 999);
        waitFor(c.calls.size());
        EXPECT_EQ(screen_->calls, c.calls);
        EXPECT_EQ(basketBadgeCount(), 999);
    }
}

TEST_F(BasketInteractorTest, AddRefusalsShowTheGatewaysText) {
    // An answer that refuses the add, the text expected on the screen and the total the badge must
    // still take from it.
    struct Case {
        std::string name;
        std::string answer;
        std::vector<std::string> calls;
        std::int64_t badge;
    };
    // When the answer holds both forms, the first entry of the errors list wins over the error
    // data, so "first" is shown and not "second" or "data". The badge is set even though the add
    // was refused: 5, then 6.
    const std::vector<Case> cases = {
        {"errors first", R"({"data":{"addProductsToCart":{"total":5,"errorData":{"title":"T","message":"data","buttons":[]}}},"errors":[{"message":"first"},{"message":"second"}]})",
         {"addError:first"}, 5},
        {"error data", R"({"data":{"addProductsToCart":{"total":6,"errorData":{"title":"T","message":"refused","buttons":[]}}}})", {"addError:refused"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen_->calls.clear();
        make({c.answer});
        interactor_->addProduct(1, 1);
        waitFor(1);
        EXPECT_EQ(screen_->calls, c.calls);
        EXPECT_EQ(basketBadgeCount(), c.badge);
    }
}

// A null result sets the badge to 0, and a result with only a total sets it to that total; neither
// has anything to show on the screen.
TEST_F(BasketInteractorTest, AddWithoutAnswerOrQuantityOnlyUpdatesTheBadge) {
    make({R"({"data":{"addProductsToCart":null}})", R"({"data":{"addProductsToCart":{"total":2}}})"});
    interactor_->addProduct(1, 1);
    // The first answer is awaited before the second add, so the two badge values can be told
    // apart.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return basketBadgeCount() == 0; }));
    interactor_->addProduct(1, std::nullopt);
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return basketBadgeCount() == 2; }));
    sdk::test::drainMainQueue();
    // A missing quantity is sent as 0, not left out.
    EXPECT_EQ(variables(1)["products"][0]["quantity"], 0);
    EXPECT_TRUE(screen_->calls.empty());
}

// Without a cart add and remove send and report nothing; the update reports its error.
TEST_F(BasketInteractorTest, WithoutACartAddAndRemoveSendAndReportNothingAndTheUpdateReportsItsError) {
    // The cart id is taken away before the interactor is built.
    consultant_.setCartId(std::nullopt);
    make({});
    interactor_->addProduct(1, 1);
    interactor_->removeProduct(line(), "ZODOD", 1);
    interactor_->updateQuantity(line(), 3, "ZODOD");
    // Only the update reports, so one call is awaited; the drain then gives an unwanted report
    // from the add or the removal time to show.
    waitFor(1);
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"updateError:Invalid Response"}));
    EXPECT_TRUE(service_->sent().empty());
}

TEST_F(BasketInteractorTest, AnAddThatFailsShowsTheGenericFailure) {
    // A failure of the request itself has no text from the gateway, so the screen gets the failure
    // call and not the error call.
    make({VirazEdad::NetworkError::unableToComplete});
    interactor_->addProduct(1, 1);
    waitFor(1);
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"addFailure"}));
}

TEST_F(BasketInteractorTest, RemoveAndUpdateSendExactlyTheirKeysAndShowTheNewBasket) {
    make({R"({"data":{"deleteCartProduct":)" + section(1) + "}}", R"({"data":{"updateCartProductsAndReturn":)" + section(5, kWarning) + "}}"});
    // The removal sends the cycle and context it is given, here not the session's cycle, and the
    // line's own quantity of 2.
    interactor_->removeProduct(line(2), "VIVOZI", 202401);
    waitFor(2);
    EXPECT_EQ(keys(variables(0)), (std::vector<std::string>{"cartId", "context", "cycle", "itemId", "quantity", "version"}));
    EXPECT_EQ(variables(0)["quantity"], 2);
    EXPECT_EQ(variables(0)["cycle"], 202401);
    EXPECT_EQ(variables(0)["context"], "VIVOZI");
    EXPECT_EQ(basketBadgeCount(), 1);
    // An empty context is passed on as an empty string and its key stays in the request.
    interactor_->updateQuantity(line(2), 5, "");
    // The count is cumulative: two calls from the removal plus the update's basket, score and
    // warning make five.
    waitFor(5);
    EXPECT_EQ(keys(variables(1)), (std::vector<std::string>{"cartId", "context", "cycle", "products", "version"}));
    EXPECT_EQ(variables(1)["products"], (nlohmann::json{{{"itemId", "item-1"}, {"quantity", 5}}}));
    EXPECT_EQ(variables(1)["context"], "");
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"removed", "score", "updated", "score", "warning:W"}));
    EXPECT_EQ(basketBadgeCount(), 5);
}

// An update without a line or a quantity reports its error; a removal without a line sends and
// reports nothing.
TEST_F(BasketInteractorTest, UpdateWithoutProductOrQuantitySendsNothing) {
    make({});
    interactor_->updateQuantity(std::nullopt, 1, "ZODOD");
    interactor_->updateQuantity(line(), std::nullopt, "ZODOD");
    interactor_->removeProduct(std::nullopt, "ZODOD", 1);
    // Each of the two updates reports its error, so two calls are awaited; the removal must add
    // nothing to them.
    waitFor(2);
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"updateError:Invalid Response", "updateError:Invalid Response"}));
    EXPECT_TRUE(service_->sent().empty());
}

// Only an order the gateway placed tells the application that her orders changed.
TEST_F(BasketInteractorTest, AnOrderIsSentOnlyWhenTheAnswerSaysNothingAgainstIt) {
    // An answer, the single screen call it must lead to and how many times the application is told
    // of a sent order.
    struct Case {
        std::string name;
        Outcome answer;
        std::string call;
        int notices;
    };
    // The cases fix the precedence: a warning comes before error data, and an entry under errors
    // turns even the status SENT into a failure. A null result fails too, so only the first case
    // gives a notice.
    const std::vector<Case> cases = {
        {"status only", std::string(R"({"data":{"sendBasketOrder":{"status":"ANY"}}})"), "sent:true", 1},
        {"warning before error data",
         std::string(R"({"data":{"sendBasketOrder":{"warningData":{"title":"W","message":"m","buttons":[]},"errorData":{"title":"E","message":"m","buttons":[]}}}})"),
         "sendWarning:W", 0},
        {"error data", std::string(R"({"data":{"sendBasketOrder":{"errorData":{"title":"E","message":"m","buttons":[]}}}})"), "dialog:E", 0},
        {"no result", std::string(R"({"data":{"sendBasketOrder":null}})"), "sendError:Invalid Response", 0},
        {"gateway errors", std::string(R"({"data":{"sendBasketOrder":{"status":"SENT"}},"errors":[{"message":"down"}]})"), "sendError:Invalid Response", 0},
        {"transport failure", VirazEdad::NetworkError::unableToComplete, "sendError:Unable to Complete", 0},
    };
    int notices = 0;
    // The observer counts into a local variable by reference, so it must be removed before the
    // test ends; left registered, it would write to a variable that is gone.
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(std::string(VirazEdad::cartOrderSentNotification), nullptr,
                                                                       nullptr, [&](const sdk::Notification&) { ++notices; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen_->calls.clear();
        notices = 0;
        make({c.answer});
        interactor_->sendOrder("MULTIMARCA");
        waitFor(1);
        EXPECT_EQ(screen_->calls, std::vector<std::string>{c.call});
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(variables(), (nlohmann::json{{"context", "MULTIMARCA"}, {"cycle", 202418}, {"version", "v2"}}));
    }
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(BasketInteractorTest, WithoutACycleAddUpdateAndSendSendCycleZero) {
    // The session's cycle is cleared after SetUp had set it.
    VirazEdad::VizSessionManager::shared().setCurrentCycle(nullptr);
    make({R"({"data":{"addProductsToCart":{"total":1}}})", R"({"data":{"updateCartProductsAndReturn":{"carts":[]}}})",
          R"({"data":{"sendBasketOrder":null}})"});
    interactor_->addProduct(1, 1);
    interactor_->updateQuantity(line(), 1, "ZODOD");
    interactor_->sendOrder("ZODOD");
    // The check is about what was sent, so the wait is on the number of requests and not on the
    // screen.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return service_->sent().size() == 3; }));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(variables(i)["cycle"], 0);
}

TEST_F(BasketInteractorTest, ALateAnswerNeverOverwritesANewerBasket) {
    auto held = std::make_shared<HeldService>();
    presenter_ = std::make_shared<BasketPresenter>();
    presenter_->viewController = screen_;
    // Built by hand because make() only knows the scripted service, which cannot answer out of
    // order.
    interactor_ = std::make_shared<BasketInteractor>(
        presenter_, std::make_shared<BasketWorker>(nullptr, held), std::make_shared<SendBasketOrderMutationWorker>(nullptr, held),
        std::make_shared<RemoveFromBasketWorker>(nullptr, held), std::make_shared<UpdateBasketProductWorker>(nullptr, held),
        std::make_shared<AddToBasketMutationWorker>(nullptr, held), VirazEdad::VizSessionManager::shared(), consultant_);
    interactor_->updateQuantity(line(), 2, "ZODOD");
    interactor_->updateQuantity(line(), 3, "ZODOD");
    // Both updates are sent at once; the second does not wait for the first one's answer.
    ASSERT_EQ(held->count(), 2u);
    // The newer request is answered first, with 3; the older one's answer, with 2, follows when
    // the screen is already up to date.
    held->answer(1, R"({"data":{"updateCartProductsAndReturn":)" + section(3) + "}}");
    waitFor(2);
    held->answer(0, R"({"data":{"updateCartProductsAndReturn":)" + section(2) + "}}");
    // Nothing should happen now, so there is no call to wait for; the second drain gives work
    // queued during the first its turn.
    sdk::test::drainMainQueue();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen_->calls, (std::vector<std::string>{"updated", "score"}));
    // The late answer is dropped before it reaches the badge as well, which would otherwise fall
    // to 2.
    EXPECT_EQ(basketBadgeCount(), 3);
    EXPECT_EQ(screen_->section->totalProducts, 3);
}

TEST_F(BasketInteractorTest, AReleasedScreenHearsNothing) {
    make({R"({"data":{"getCart":)" + section(3) + "}}"});
    std::weak_ptr<RecordingScreen> weak = screen_;
    // Lets go of the test's own reference; any other owner would keep the screen alive.
    screen_.reset();
    interactor_->loadBasket(1, false);
    // The badge does not depend on the screen, so it is still set and serves as the sign that the
    // answer was handled.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return basketBadgeCount() == 3; }));
    sdk::test::drainMainQueue();
    // The weak pointer has expired, so neither the presenter nor the interactor holds the screen.
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace VizShowcase::basket_interactor_test
