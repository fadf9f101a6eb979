// ZVCampaignsResellersModelsTest.cpp — the keyed form of the reseller records, the list's
// request parameters, the list view model's loads and filter definitions, and the detail view
// model's requests.
#include <gtest/gtest.h>

#include "features/campaigns/ZVCampaignResellerViewModel.h"
#include "features/campaigns/ZVCampaignsResellersCoding.h"
#include "features/campaigns/ZVCampaignsResellersViewModel.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::zv_campaigns_resellers_models_test {
namespace {

using nlohmann::json;

// Checks the reseller campaign data on its way from keyed records to requests and on to the two
// view models. The fake client writes each request down as JSON and answers before returning, so a
// test can compare the exact parameters sent and then read the model's state at once. Its answers
// are optional: a filled one succeeds and an empty one fails, and tests switch between them to see
// what a model keeps. The coding and request strategy tests need no client and work on values
// alone.
class FakeResellers final : public GraphQLCampaignsResellersClientProtocol {
public:
    std::optional<ZVCampaignsResellers> list;
    std::optional<ZVCampaignsResellersDetails> details;
    std::optional<std::vector<ZVCampaignPersonIndication>> persons;
    // One log for the three kinds of request, in the order they were made; back() is the latest.
    std::vector<json> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCampaignsResellers(const std::string& personCode, const std::string& type, std::optional<int64_t> cycle,
                                 std::function<void(Result<ZVCampaignsResellers>)> done) override {
        // An absent cycle is logged as an explicit null, so expectations have to list the key with
        // nullptr and not leave it out.
        asked.push_back({{"personCode", personCode}, {"campaignType", type}, {"cycle", cycle ? json(*cycle) : json()}});
        done(list ? Result<ZVCampaignsResellers>::success(*list) : Result<ZVCampaignsResellers>::error("down"));
    }
    void fetchCampaignsResellersDetails(const std::string& personCode, const std::string& uid,
                                        std::function<void(Result<ZVCampaignsResellersDetails>)> done) override {
        asked.push_back({{"personCode", personCode}, {"campaignUid", uid}});
        done(details ? Result<ZVCampaignsResellersDetails>::success(*details) : Result<ZVCampaignsResellersDetails>::error("down"));
    }
    void fetchPersonDetails(const std::vector<std::string>& ids,
                            std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)> done) override {
        // The ids are kept as received, so repeats and an empty list remain visible to the test.
        asked.push_back({{"personsIds", ids}});
        done(persons ? Result<std::vector<ZVCampaignPersonIndication>>::success(*persons)
                     : Result<std::vector<ZVCampaignPersonIndication>>::error("down"));
    }
};

// MARK: Keyed form

TEST(ZVCampaignsResellersCoding, AbsentOptionalsAreLeftOutAndListsAlwaysWritten) {
    // Participation and tags are both absent here, which the next checks expect to see as missing
    // keys, not as nulls.
    ZVCampaignReseller untagged{"Campaña", "U1", std::nullopt, 1, 202401, 202406, "#FF0000", std::nullopt};
    json j = untagged;
    EXPECT_FALSE(j.contains("tags"));
    EXPECT_FALSE(j.contains("isParticipating"));
    // The decoder reports through a value and an error text instead of throwing; the error is
    // printed if the value is missing.
    auto back = decodeCampaignRecord<ZVCampaignReseller>(j);
    ASSERT_TRUE(back.value) << back.error;
    EXPECT_EQ(*back.value, untagged);
    // An empty list is not the same as an absent one: absent tags leave the key out, empty tags
    // write [].
    untagged.tags = std::vector<ZVTags>{};
    EXPECT_EQ(json(untagged)["tags"], json::array());

    ZVCampaignsResellersDetails bare{"d", "Activa", std::nullopt, std::nullopt, "OBJ", std::nullopt, std::nullopt};
    // Comparing the whole object proves that the four absent optionals add no keys at all.
    EXPECT_EQ(json(bare), (json{{"description", "d"}, {"status", "Activa"}, {"campaignType", "OBJ"}}));
    // Written with = because braces around a single value can make a JSON array holding it instead
    // of converting it.
    json results = ZVResults{};
    EXPECT_EQ(results["rules"], json::array());
    EXPECT_EQ(results["indications"], json::array());
    // Fills the nested records with distinct values, so the round trip would show a field lost or
    // swapped in either direction.
    bare.results = ZVResults{3, 1, 5, 9, {ZVRules{"m", 2, true, 5, 9, "Cada ciclo"}}, {ZVIndications{"p1", 77, 6, "o1"}}};
    auto round = decodeCampaignRecord<ZVCampaignsResellersDetails>(json(bare));
    ASSERT_TRUE(round.value) << round.error;
    EXPECT_EQ(*round.value, bare);
}

TEST(ZVCampaignsResellersCoding, RequiredKeysAndKindsAreChecked) {
    struct Case {
        const char* name;
        bool ok;
        // Each case decodes a different record type, so the call is wrapped and reduced to whether
        // a value came out.
        std::function<bool()> decode;
    };
    // A filter accepts an empty object, since its fields are optional, while a rule missing one
    // key is refused. A number sent as the text "2" is refused, not converted, even though
    // statusId itself may be absent.
    const Case cases[] = {
        {"rule without restart", false,
         [] { return decodeCampaignRecord<ZVRules>(json{{"message", "m"}, {"indicationGoal", 1}, {"isGoalAchieved", false},
                                                        {"startCycle", 1}, {"endCycle", 2}}).value.has_value(); }},
        {"filter with no keys", true, [] { return decodeCampaignRecord<ZVFilters>(json::object()).value.has_value(); }},
        {"status id as text", false,
         [] { return decodeCampaignRecord<ZVCampaignsResellersDetails>(
                         json{{"description", "d"}, {"status", "s"}, {"campaignType", "t"}, {"statusId", "2"}}).value.has_value(); }},
        {"not an object", false, [] { return decodeCampaignRecord<ZVTags>(json::array()).value.has_value(); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.decode(), c.ok) << c.name;
    auto two = decodeCampaignRecord<ZVCampaignsResellersDetails>(
        json{{"description", "d"}, {"status", "s"}, {"campaignType", "t"}, {"statusId", 2}});
    ASSERT_TRUE(two.value);
    EXPECT_EQ(two.value->statusId, 2);
    auto missing = decodeCampaignRecord<ZVRules>(json{{"message", "m"}});
    // The message is present, so the first key found missing is indicationGoal, and the error has
    // to name it.
    EXPECT_NE(missing.error.find("indicationGoal"), std::string::npos);
}

// MARK: Request strategy

std::shared_ptr<ZVFilter> filter(ZVFilterCellType type, std::string key, std::vector<std::shared_ptr<DetailFilter>> options,
                                 bool selected = false, std::optional<std::string> code = std::nullopt) {
    return std::make_shared<ZVFilter>("f", 1, std::move(code), false, selected, std::move(key), "", type, std::move(options),
                                      ZVFilterScreen::campaignsResellers);
}
// Builds one selectable option. A map of codes may go with the code or stand in for it, and the
// flag says whether it is chosen.
std::shared_ptr<ZVDetailFilter> option(std::optional<std::string> code, bool selected,
                                       std::optional<std::map<std::string, std::string>> codes = std::nullopt) {
    return std::make_shared<ZVDetailFilter>("o", 0, std::move(code), std::move(codes), selected);
}

TEST(ZVCampaignsResellersRequestStrategy, BaseParametersTakeOnlyValuesOfTheirKind) {
    ZVCampaignsResellersRequestStrategy strategy;
    EXPECT_EQ(strategy.screen(), ZVFilterScreen::campaignsResellers);
    strategy.update(json::object());
    EXPECT_EQ(strategy.parameters(std::vector<std::shared_ptr<Filter>>{}), json::object());
    // Two values have the wrong kind, a number for the sort and a text for the page. They are
    // dropped one by one, and the valid page size still goes through.
    strategy.update(json{{"sortOptions", 1}, {"page", "2"}, {"pageSize", 20}});
    EXPECT_FALSE(strategy.sortOptions);
    EXPECT_FALSE(strategy.page);
    EXPECT_EQ(strategy.baseParameters(), (json{{"pageSize", 20}}));
    // An update replaces the earlier parameters instead of merging: the page size of 20 is gone
    // from the result below.
    strategy.update(json{{"sortOptions", "name"}, {"page", 3}});
    EXPECT_EQ(strategy.baseParameters(), (json{{"page", 3}, {"sortOptions", "name"}}));
}

TEST(ZVCampaignsResellersRequestStrategy, ChosenOptionsBecomeCodesUnderTheirKeys) {
    ZVCampaignsResellersRequestStrategy strategy;
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Filter>> filters;
        json expected;
    };
    // Selected options collect into a list under the filter's key, except code "0", which is left
    // out even when selected. A code map writes its own keys as plain texts and the option's code
    // "9" is not sent. The order of filters matters: the map first leaves the text "7" under
    // status, then the next filter turns it into a list and appends "8". A switch goes by its own
    // flag and code, so the selected option inside the unselected one has no effect.
    const Case cases[] = {
        {"two codes accumulate",
         {filter(ZVFilterCellType::multipleOption, "status", {option("1", true), option("2", true), option("3", false)})},
         json{{"status", {"1", "2"}}}},
        {"the all code sends nothing",
         {filter(ZVFilterCellType::singleOption, "status", {option("0", true), option("4", true)})},
         json{{"status", {"4"}}}},
        {"a code map replaces the code",
         {filter(ZVFilterCellType::singleOption, "cycle", {option("9", true, std::map<std::string, std::string>{{"from", "1"}, {"to", "5"}})})},
         json{{"from", "1"}, {"to", "5"}}},
        {"a text under the key becomes the list's first element",
         {filter(ZVFilterCellType::singleOption, "x", {option("a", true, std::map<std::string, std::string>{{"status", "7"}})}),
          filter(ZVFilterCellType::singleOption, "status", {option("8", true)})},
         json{{"status", {"7", "8"}}}},
        {"a selected switch appends its code", {filter(ZVFilterCellType::switchOption, "flag", {}, true, "7")}, json{{"flag", {"7"}}}},
        {"an unselected switch writes nothing", {filter(ZVFilterCellType::switchOption, "flag", {option("1", true)}, false, "7")},
         json::object()},
        {"the list's own options add nothing",
         {filter(ZVFilterCellType::singleOption, "cycle",
                 {std::make_shared<ZVCampaignsResellersDetailFilter>("c", true, false, "", "", "5")})},
         json::object()},
    };
    for (const auto& c : cases) EXPECT_EQ(strategy.parameters(c.filters), c.expected) << c.name;
}

// MARK: List view model

ZVCampaignsResellers answer() {
    // The five filters cover what the model has to sort out: a full dropdown, another type, no
    // type, an empty values list, and a dropdown with nothing but its type.
    ZVCampaignsResellers r;
    r.filters = std::vector<ZVFilters>{
        ZVFilters{"dropdown", "Ciclo", "cycle", std::vector<ZVFiltersValues>{{"Ciclo 1", "1", "cycle"}, {"Ciclo 2", "2", "cycle"}}},
        ZVFilters{"tags", "Etiquetas", "tags", std::vector<ZVFiltersValues>{{"Activas", "A", {}}}},
        ZVFilters{std::nullopt, "Sin tipo", "x", std::nullopt},
        ZVFilters{"dropdown", "Vacío", "empty", std::vector<ZVFiltersValues>{}},
        ZVFilters{"dropdown", std::nullopt, std::nullopt, std::nullopt}};
    // The first option has no direction, to show the default, and a second ordering is there to
    // show that just the first is used.
    r.orderings = std::vector<ZVOrderings>{
        ZVOrderings{"Ordenar", std::vector<ZVOrderingsOptions>{{"description", "Nombre", std::nullopt}, {"startCycle", "Ciclo", "DESC"}}},
        ZVOrderings{"Ignorado", std::nullopt}};
    r.data = std::vector<ZVCampaignReseller>{};
    return r;
}

TEST(ZVCampaignsResellersViewModel, BuildsTheDropdownFiltersThenTheOrdering) {
    auto client = std::make_shared<FakeResellers>();
    client->list = answer();
    auto model = std::make_shared<ZVCampaignsResellersViewModel>();
    model->graphQLProtocol = client;
    model->user = ZVUser(1001);
    int loaded = 0;
    model->onCampaignsDidLoad = [&] { ++loaded; };
    // The second argument tells a plain load from a filter load; false here means the filter
    // definitions are built from the answer.
    model->loadCampaigns(std::nullopt, false);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(client->asked.back(), (json{{"personCode", "1001"}, {"campaignType", "OBJECTIVE"}, {"cycle", nullptr}}));
    // Three dropdowns and one ordering: the tags filter and the one without a type are dropped.
    ASSERT_EQ(model->requestFilter->definitions.size(), 4u);
    std::vector<std::int64_t> orders;
    for (const auto& f : model->requestFilter->definitions) orders.push_back(std::static_pointer_cast<ZVFilter>(f)->order);
    // Numbered after the dropping, so there are no gaps: the answer's first, fourth and fifth
    // filters become 1, 2 and 3, and the ordering takes 4.
    EXPECT_EQ(orders, (std::vector<std::int64_t>{1, 2, 3, 4}));
    const auto& cycle = *std::static_pointer_cast<ZVFilter>(model->requestFilter->definitions[0]);
    EXPECT_EQ(cycle.name(), "Ciclo");
    EXPECT_EQ(cycle.backendParameter, "cycle");
    EXPECT_EQ(cycle.cellType(), ZVFilterCellType::singleOption);
    // The two values of the answer plus the "all" option, which is added at the end.
    ASSERT_EQ(cycle.options().size(), 3u);
    EXPECT_EQ(cycle.options()[0]->code(), "1");
    EXPECT_EQ(cycle.options()[2]->name(), localizedForStoredCountry("filter.all"));
    // An empty code, not an absent one: "all" is a real option that can be chosen.
    EXPECT_EQ(cycle.options()[2]->code(), "");
    EXPECT_EQ(model->requestFilter->definitions[1]->options().size(), 1u);  // an empty values list: "all" alone
    EXPECT_TRUE(model->requestFilter->definitions[2]->options().empty());   // no values list: no options
    const auto& ordering = *std::static_pointer_cast<ZVFilter>(model->requestFilter->definitions[3]);
    EXPECT_EQ(ordering.name(), "Ordenar");
    EXPECT_EQ(ordering.backendParameter, "order");
    // The ordering gets no "all" option, so its count matches the answer's.
    ASSERT_EQ(ordering.options().size(), 2u);
    // The answer gave no direction for this option, so it falls back to ascending.
    EXPECT_EQ(ordering.options()[0]->ordering(), "ASC");
    EXPECT_EQ(ordering.options()[1]->ordering(), "DESC");
    EXPECT_EQ(ordering.options()[1]->field(), "startCycle");
    // Ordering options are identified by field and direction and carry no code.
    EXPECT_FALSE(ordering.options()[0]->code());
}

TEST(ZVCampaignsResellersViewModel, FilterLoadsKeepTheDefinitionsAndFailuresKeepTheAnswer) {
    auto client = std::make_shared<FakeResellers>();
    // Has neither filters nor orderings, which shows what the model builds when the answer offers
    // nothing to choose from.
    ZVCampaignsResellers bare;
    bare.data = std::vector<ZVCampaignReseller>{ZVCampaignReseller{"A", "U", false, 1, 1, 2, "#000", std::vector<ZVTags>{}}};
    client->list = bare;
    auto model = std::make_shared<ZVCampaignsResellersViewModel>();
    model->graphQLProtocol = client;
    model->user.reset();
    int loaded = 0, filtered = 0, errors = 0;
    model->onCampaignsDidLoad = [&] { ++loaded; };
    model->onCampaignsFilterFinished = [&] { ++filtered; };
    model->showError = [&] { ++errors; };
    model->loadCampaigns(std::nullopt, false);
    // Without a user the request is still sent, with "0" as the person code.
    EXPECT_EQ(client->asked.back()["personCode"], "0");
    ASSERT_EQ(model->requestFilter->definitions.size(), 1u);  // the ordering alone, without name or options
    EXPECT_EQ(std::static_pointer_cast<ZVFilter>(model->requestFilter->definitions[0])->order, 1);
    EXPECT_EQ(model->requestFilter->definitions[0]->name(), "");
    EXPECT_TRUE(model->requestFilter->definitions[0]->options().empty());
    // Keeps the pointer itself, so the later comparison shows that the definition is the same
    // object and not an equal one built again.
    auto kept = model->requestFilter->definitions[0];
    client->list = answer();
    // This answer would give four definitions, but a filter load leaves them alone and reports
    // through the other callback, so loaded stays at 1.
    model->loadCampaigns(202405, true);
    EXPECT_EQ(client->asked.back()["cycle"], 202405);
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(model->requestFilter->definitions.size(), 1u);
    EXPECT_EQ(model->requestFilter->definitions[0], kept);
    client->list.reset();
    model->loadCampaigns(std::nullopt, false);
    EXPECT_EQ(errors, 1);
    // The filter load did replace the stored answer, although not the definitions, and the failed
    // load after it leaves that answer in place.
    EXPECT_EQ(model->campaignsResellers, answer());
}

// MARK: Detail view model

TEST(ZVCampaignResellerViewModel, AsksWithThePersonCodeAndKeepsTheLastCampaignOnFailure) {
    auto client = std::make_shared<FakeResellers>();
    auto model = std::make_shared<ZVCampaignResellerViewModel>();
    model->graphQLProtocol = client;
    model->user.reset();
    model->campaingUid = "C-9";
    int loaded = 0, errors = 0;
    model->onCampaignDidLoad = [&] { ++loaded; };
    model->showError = [&] { ++errors; };
    client->details = ZVCampaignsResellersDetails{"d", "Activa", 1, true, "OBJ", false, std::nullopt};
    model->loadCampaign();
    EXPECT_EQ(client->asked.back(), (json{{"personCode", "0"}, {"campaignUid", "C-9"}}));
    EXPECT_EQ(loaded, 1);
    // Makes the next load fail. The campaign from the first load has to survive it, with the error
    // callback as the only sign.
    client->details.reset();
    model->loadCampaign();
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(model->campaignReseller);
    EXPECT_EQ(model->campaignReseller->description, "d");
    // The starting order, by name and ascending; loading a campaign does not change it.
    EXPECT_EQ(model->indicationsOrder, (ZVIndicationsOrder{"name", false}));
}

TEST(ZVCampaignResellerViewModel, PersonDetailsAskForEveryIndicationAndAFailureGivesAnEmptyList) {
    auto client = std::make_shared<FakeResellers>();
    auto model = std::make_shared<ZVCampaignResellerViewModel>();
    model->graphQLProtocol = client;
    int calls = 0;
    model->onPersonIndicationLoad = [&] { ++calls; };
    model->loadPersonDetails();  // no campaign: an empty list of ids is still asked
    EXPECT_EQ(client->asked.back(), (json{{"personsIds", json::array()}}));
    // The client has no persons set, so this request failed, yet the callback fired all the same.
    // A screen waiting for names hears about failure as an empty list.
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(model->personDetails);
    EXPECT_TRUE(model->personDetails->empty());
    ZVResults results;
    // p1 has two indications, so its id has to appear twice in the request: ids follow the
    // indications one for one, without removing repeats.
    results.indications = {ZVIndications{"p1", 1, 2, "o1"}, ZVIndications{"p1", 3, 4, "o2"}, ZVIndications{"p2", 5, 6, "o3"}};
    model->campaignReseller = ZVCampaignsResellersDetails{"d", "s", 1, true, "t", false, results};
    client->persons = std::vector<ZVCampaignPersonIndication>{{"Ana", "p1"}};
    model->loadPersonDetails();
    EXPECT_EQ(client->asked.back(), (json{{"personsIds", {"p1", "p1", "p2"}}}));
    // The answer is stored as it came, one person for three ids asked, and it replaces the earlier
    // empty list.
    EXPECT_EQ(model->personDetails->size(), 1u);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Zadovov::zv_campaigns_resellers_models_test
