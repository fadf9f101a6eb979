// ZVIndicatorsStructureSourceTest.cpp — the structures the indicators' filter offers: the
// gateway's answer through the structures query, each record as a filter structure, failures
// passed on with their text.
#include <gtest/gtest.h>

#include <LocalBackend.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/testing/Testing.h>

#include "features/indicators/ZVIndicatorsStructureSource.h"

namespace Zadovov::zv_indicators_structure_source_test {
namespace {

// Keeps the latest answer and how often the completion ran, so a test can tell one answer from a
// repeated one. The completion holds a pointer to this object, which therefore has to stay alive
// and in place until the fetch has answered.
struct Outcome {
    std::optional<sdk::Result<std::vector<StructureFilter>, std::string>> result;
    int calls = 0;
    ZVStructureFiltersSource::Completion completion() {
        return [this](sdk::Result<std::vector<StructureFilter>, std::string> r) {
            ++calls;
            result.emplace(std::move(r));
        };
    }
};

// The fetch is passed in and answers at once, so the outcome can be read directly after the call.
// The parent's code has to reach it unchanged.
TEST(ZVIndicatorsStructureSource, EachRecordBecomesAFilterStructureInOrder) {
    std::vector<std::string> asked;
    ZVIndicatorsStructureSource source([&](const std::string& parentId, auto completion) {
        asked.push_back(parentId);
        completion(std::vector<GraphQLStructureRecord>{{"71", "Sector Miraflores", "7", "Zona Centro", "1", "Sector"},
                                                            {"72", "Sector San Isidro", "7", "Zona Centro", "1", "Sector"}});
    });
    Outcome outcome;
    source.fetchStructures("7", outcome.completion());
    EXPECT_EQ(asked, std::vector<std::string>{"7"});
    // Stopping here when no answer came keeps the next line from reading an empty optional. That
    // line then checks that the answer is a success.
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(*outcome.result);
    const auto& structures = outcome.result->value();
    ASSERT_EQ(structures.size(), 2u);
    // The record's six flat texts are regrouped: id and name first, then the parent's pair, then
    // the level's pair.
    EXPECT_EQ(structures[0], (StructureFilter{"71", "Sector Miraflores", {"7", "Zona Centro"}, {"1", "Sector"}}));
    EXPECT_EQ(structures[1].name, "Sector San Isidro");
}

// Only the gateway's text identifies the failure to the caller, so it must arrive word for word,
// not replaced by a general message.
TEST(ZVIndicatorsStructureSource, AFailureKeepsTheGatewaysText) {
    ZVIndicatorsStructureSource source(
        [](const std::string&, auto completion) { completion(sdk::failure(std::string("Sin estructuras"))); });
    Outcome outcome;
    source.fetchStructures("", outcome.completion());
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_FALSE(*outcome.result);
    EXPECT_EQ(outcome.result->error(), "Sin estructuras");
}

// Here the source is built without a fetch of its own, so the request goes through the shared
// client to a server running inside the test.
TEST(ZVIndicatorsStructureSource, TheGatewayAnswersTheStructuresQuery) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    auto client = VizGraphQLClient::VizGraphQLClient::makeForTesting();
    client->setup(backend.baseURL() + "/graphql");
    // The shared client has to point at the local server before the source fetches.
    VizGraphQLClient::VizGraphQLClient::setShared(client);
    ZVIndicatorsStructureSource source;
    Outcome outcome;
    source.fetchStructures("1001", outcome.completion());
    // This answer comes over HTTP and arrives later, so the main queue has to run until the
    // completion has been called.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.calls > 0; }));
    ASSERT_TRUE(*outcome.result);
    const auto& structures = outcome.result->value();
    ASSERT_EQ(structures.size(), 2u);
    EXPECT_EQ(structures[0].id, "1001");
    EXPECT_EQ(structures[0].parent.name, "Zona Centro");
    EXPECT_EQ(structures[0].level.name, "Nivel 1");

    EXPECT_EQ(outcome.calls, 1);
    // The shared client outlives the test while the server does not, so it is taken away before
    // later tests can pick it up.
    VizGraphQLClient::VizGraphQLClient::setShared(nullptr);
}

}  // namespace
}  // namespace Zadovov::zv_indicators_structure_source_test
