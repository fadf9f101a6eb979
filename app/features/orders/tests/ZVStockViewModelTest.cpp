// ZVStockViewModelTest.cpp — the stock consultation's business models, its query and the outcome
// that always ends a consultation.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "features/orders/ZVStockViewModel.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_stock_view_model_test {
namespace {

// Tests the stock view model without a screen. FakeAvailabilityClient stores each query together
// with its completion and answers nothing by itself, so a test decides when, or whether, the
// answer arrives. Fixture connects that client and an event list to a new model, and consult runs
// one consultation and returns the outcomes it produced. The tests then compare the query, the
// outcomes and the recorded events.
struct AvailabilityQuery {
    std::string id;
    int64_t cycle;
    std::string userId;
    std::optional<std::string> function;
    std::string structure, businessModel;
};

class FakeAvailabilityClient final : public GraphQLProductAvailabilityClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchProductAvailability(const std::string& id, int64_t cycle, const std::string& userId,
                                  const std::optional<std::string>& function, const std::string& structure,
                                  const std::string& businessModel,
                                  std::function<void(Result<ProductAvailability>)> completion) override {
        // The values fill AvailabilityQuery by position, so this order must match the order of its
        // fields. Several are strings, and swapping two of those would still compile.
        queries.push_back({id, cycle, userId, function, structure, businessModel});
        // Holds one completion at a time; a second query replaces the first one's.
        answer = std::move(completion);
    }
    std::vector<AvailabilityQuery> queries;
    // Empty until a query arrives, and calling an empty std::function throws, so a test must
    // consult before it answers.
    std::function<void(Result<ProductAvailability>)> answer;
};

// A user with everything a consultation needs. Tests take parts away from it, so a failure can be
// traced to the part removed.
ZVUser stockUser() {
    ZVUser user(1001);
    std::vector<ZVUserBusinessModel> models(2);
    models[0].id = "1";
    models[0].name = "Venta directa";
    models[1].id = "2";
    models[1].name = "Tienda";
    user.businessModels = models;
    user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    std::vector<ZVDolmModelCommercialStructure> structures(1);
    structures[0].code = 77;
    user.structures = structures;
    return user;
}

// Events are kept as category, action and label. The callback captures this, so the fixture has to
// outlive the models it makes; tests declare it first for that reason.
struct Fixture {
    std::shared_ptr<FakeAvailabilityClient> client = std::make_shared<FakeAvailabilityClient>();
    std::vector<std::vector<std::string>> events;
    // Takes an optional so that a model can also be made with no user at all.
    std::shared_ptr<ZVStockViewModel> make(std::optional<ZVUser> user) {
        ZVStockViewModel::Dependencies deps;
        deps.availability = client;
        deps.sendEvent = [this](const std::string& c, const std::string& a, const std::string& l) { events.push_back({c, a, l}); };
        return ZVStockViewModel::make(std::move(user), deps);
    }
    // Releases the stored completion and whatever it captured. If those captures led back to the
    // client, the two would otherwise keep each other alive.
    ~Fixture() { client->answer = nullptr; }
};

// Returns a list and not a single outcome, so a test can tell a consultation that never ended from
// one that ended twice. The callback writes into a local by reference, so the outcome has to
// arrive before this function returns.
std::vector<ZVStockViewModel::Outcome> consult(const std::shared_ptr<ZVStockViewModel>& model,
                                               std::optional<BusinessModel> businessModel, std::optional<std::string> code,
                                               const std::function<void()>& answer = {}) {
    std::vector<ZVStockViewModel::Outcome> outcomes;
    model->consultStock(businessModel, code, [&](ZVStockViewModel::Outcome o) { outcomes.push_back(std::move(o)); });
    // Left empty for consultations that send no query, since there is then no completion to call.
    if (answer) answer();
    sdk::test::drainMainQueue();
    return outcomes;
}

TEST(ZVStockViewModel, LoadsTheUsersBusinessModelsAndSelectsTheFirst) {
    Fixture f;
    auto model = f.make(stockUser());
    // The optional separates a callback that never ran from one that delivered an empty list.
    std::optional<std::vector<BusinessModel>> loaded;
    std::optional<BusinessModel> selected;
    model->onBusinessModelsLoaded = [&](const std::vector<BusinessModel>& list) { loaded = list; };
    model->onSelectedBusinessModelChanged = [&](const std::optional<BusinessModel>& m) { selected = m; };
    model->loadBusinessModels();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), 2u);
    EXPECT_EQ(selected, (BusinessModel{"1", "Venta directa"}));

    ZVUser bare = stockUser();
    // The list is absent here, not empty, and loading then reports an error and selects nothing.
    bare.businessModels.reset();
    auto without = f.make(bare);
    std::optional<std::string> error;
    without->onBusinessModelsError = [&](const std::string& message) { error = message; };
    without->loadBusinessModels();
    EXPECT_EQ(error, localized("error_load_business_models"));
    EXPECT_FALSE(without->selectedBusinessModel);
    EXPECT_EQ(ZVStockViewModel::quantities().size(), 10u);
    EXPECT_EQ(ZVStockViewModel::quantities().back(), "10");
}

TEST(ZVStockViewModel, SendsTheQueryFromTheUserAndRecordsTheAnswer) {
    Fixture f;
    auto model = f.make(stockUser());
    // Uses the second model, so a query that fell back on the first would be caught by the id "2"
    // below.
    auto outcomes = consult(model, BusinessModel{"2", "Tienda"}, "A-55", [&] {
        f.client->answer(Result<ProductAvailability>::success({true, "Perfume Floral"}));
    });
    ASSERT_EQ(f.client->queries.size(), 1u);
    const auto& q = f.client->queries[0];
    EXPECT_EQ(q.id, "A-55");
    EXPECT_EQ(q.cycle, 202405);
    // The user's number 1001 and the structure code 77 are sent as text, while the cycle stays a
    // number.
    EXPECT_EQ(q.userId, "1001");
    // stockUser sets no function, and the query passes that on as an absent value, not as an empty
    // string.
    EXPECT_EQ(q.function, std::nullopt);
    EXPECT_EQ(q.structure, "77");
    EXPECT_EQ(q.businessModel, "2");
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].availability);
    EXPECT_EQ(f.events, (std::vector<std::vector<std::string>>{{"Consult Stock - Tienda", "A-55", "disponível"}}));
    ZVStockInformationViewModel result(*outcomes[0].availability);
    EXPECT_EQ(result.productName, "Cosulta Perfume Floral");
    EXPECT_EQ(result.message, localized("stock.message_success"));
    EXPECT_EQ(ZVStockInformationViewModel(ProductAvailability{false, ""}).message, localized("stock.message_failure"));
}

TEST(ZVStockViewModel, AFailedQueryEndsWithTheErrorAndIsRecordedUnavailable) {
    Fixture f;
    auto model = f.make(stockUser());
    auto outcomes = consult(model, BusinessModel{"1", "Venta directa"}, "A-55",
                            [&] { f.client->answer(Result<ProductAvailability>::error("down")); });
    ASSERT_EQ(outcomes.size(), 1u);
    // The client's own text, "down", is not passed on; the outcome carries the localized message.
    EXPECT_EQ(outcomes[0].error, localized("error_order.not_found"));
    ASSERT_EQ(f.events.size(), 1u);
    EXPECT_EQ(f.events[0][2], "indisponível");

    // An answer after the form was closed records nothing and reaches no one.
    f.events.clear();
    std::vector<ZVStockViewModel::Outcome> late;
    model->consultStock(BusinessModel{"1", "Venta directa"}, std::string("A-55"),
                        [&](ZVStockViewModel::Outcome o) { late.push_back(std::move(o)); });
    // Copies the completion so that it can still be called once the model is gone.
    auto answer = f.client->answer;
    // Must come before the answer. If the completion owned the model, the model would survive this
    // and the late answer would record an event.
    model.reset();
    answer(Result<ProductAvailability>::error("down"));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(f.events.empty());
    EXPECT_TRUE(late.empty());
}

// Each row breaks one condition and leaves the rest valid. All must give the same result: no
// query, one outcome with the error, and one event marked unavailable.
TEST(ZVStockViewModel, AConsultationThatCannotBeSentStillEnds) {
    struct Case {
        const char* name;
        // Receives the optional itself, so a row can remove the whole user or just one part. An
        // absent structure list and an empty one are separate rows because both must stop the
        // query.
        std::function<void(std::optional<ZVUser>&)> change;
        std::optional<BusinessModel> businessModel;
        std::optional<std::string> code;
    };
    const std::optional<BusinessModel> model = BusinessModel{"1", "Venta directa"};
    const Case cases[] = {
        {"no user", [](std::optional<ZVUser>& u) { u.reset(); }, model, "A-55"},
        {"no cycle", [](std::optional<ZVUser>& u) { u->currentCycle.reset(); }, model, "A-55"},
        {"no structures", [](std::optional<ZVUser>& u) { u->structures.reset(); }, model, "A-55"},
        {"empty structures", [](std::optional<ZVUser>& u) { u->structures->clear(); }, model, "A-55"},
        {"no business model", [](std::optional<ZVUser>&) {}, std::nullopt, "A-55"},
        {"no product code", [](std::optional<ZVUser>&) {}, model, std::nullopt},
    };
    for (const auto& c : cases) {
        // A new fixture for each row keeps the counts of queries and events starting at zero.
        Fixture f;
        std::optional<ZVUser> user = stockUser();
        c.change(user);
        // The model is a temporary that lives until this statement ends, which covers the queue
        // being drained inside consult.
        auto outcomes = consult(f.make(user), c.businessModel, c.code);
        EXPECT_TRUE(f.client->queries.empty()) << c.name;
        // Stops the test if there is no outcome, because the next line reads the first element.
        // The row's name in the message tells which case failed.
        ASSERT_EQ(outcomes.size(), 1u) << c.name;
        EXPECT_EQ(outcomes[0].error, localized("error_order.not_found")) << c.name;
        ASSERT_EQ(f.events.size(), 1u) << c.name;
        EXPECT_EQ(f.events[0][2], "indisponível") << c.name;
    }
}

}  // namespace
}  // namespace Zadovov::zv_stock_view_model_test
