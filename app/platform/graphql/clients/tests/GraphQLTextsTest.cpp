// GraphQLTextsTest.cpp — the clients' failure texts come from the application's own lookup when
// no other is set: the country's table first, then its language's.
#include "GraphQLClientTestSupport.h"

#include <filesystem>
#include <fstream>

#include <sdk/foundation/Bundle.h>

#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"

namespace Zadovov::test::graphql_texts_test {
namespace {

// A main bundle whose Argentine table and Spanish table both hold "error_generic", with another
// text each; the Chilean table holds none.
class GraphQLTextsTest : public GraphQLClientTest {
protected:
    void SetUp() override {
        GraphQLClientTest::SetUp();
        GraphQLTexts::setLookup(nullptr);
        const auto root = sdk::test::makeTempDir("texts-bundle");
        std::filesystem::create_directories(root + "/countries/AR.lproj");
        std::filesystem::create_directories(root + "/countries/CL.lproj");
        std::filesystem::create_directories(root + "/es.lproj");
        std::ofstream(root + "/Info.json") << "{}";
        std::ofstream(root + "/countries/AR.lproj/AR.strings") << "\"error_generic\" = \"Ups, algo falló che.\";\n";
        std::ofstream(root + "/countries/CL.lproj/CL.strings") << "\"country\" = \"Chile\";\n";
        std::ofstream(root + "/es.lproj/Localizable.strings") << "\"error_generic\" = \"Algo salió mal.\";\n";
        sdk::Bundle::setMainPathForTesting(root);
    }
    void TearDown() override {
        sdk::Bundle::setMainPathForTesting("");
        GraphQLClientTest::TearDown();
    }
};

TEST_F(GraphQLTextsTest, AFailureReadsTheCountrysTableBeforeItsLanguage) {
    struct Case {
        const char* country;
        const char* text;
    };
    const Case cases[] = {{"ARGENTINA", "Ups, algo falló che."}, {"chile", "Algo salió mal."}};
    GraphQLEventsClient client(shared());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        storeCountry(c.country);
        EXPECT_EQ(GraphQLTexts::localized(GraphQLTexts::errorGeneric), c.text);
        gateway.answer("GetEvent", typedAnswer(nlohmann::json::object()));  // no event
        const auto outcome = await<ZVEvent>([&](auto done) { client.fetchEvent("9", done); });
        ASSERT_TRUE(outcome.errorMessage());
        EXPECT_EQ(*outcome.errorMessage(), c.text);
    }
}

}  // namespace
}  // namespace Zadovov::test::graphql_texts_test
