// PersonaRecords.h — the personas' records as the source tree holds them, and a back end started
// over them, for the tests that check that each persona's records agree with each other and with
// what the back end answers her.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "LocalBackend.h"

namespace LocalBackendTest {

// The back end's own configuration: the source tree's fixtures.
inline const LocalBackend::LocalBackendConfig& treeConfig() {
    static const auto c = LocalBackend::LocalBackendConfig::defaults();
    return c;
}

// A fixture's text parsed; null when there is none (discarded when it is not JSON).
inline nlohmann::json parsedFixture(const std::optional<std::string>& text) {
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// The persona's answer of a fixture (her own, one made for her, the personas' common one, else
// the shared one), days filled in; null when there is none.
inline nlohmann::json personaAnswerOf(const std::string& code, const std::string& fixture) {
    return parsedFixture(LocalBackend::readPersonaFixture(treeConfig(), code, fixture));
}

// The persona's own description (`personas/<code>/persona.json`); null when there is none.
inline nlohmann::json personaRecordOf(const std::string& code) {
    return parsedFixture(LocalBackend::readSharedFixture(treeConfig(), "personas/" + code + "/persona.json"));
}

// A code as the records write it, as a text or as a whole number; empty for anything else.
inline std::string codeText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return std::string();
}

// A back end over the tree's fixtures for the whole suite, asked over the loopback as the
// application asks it.
class PersonaBackend : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new LocalBackend::Server(treeConfig());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    // The "data" of her answer to the GraphQL operation, which must be a 200 without errors.
    static nlohmann::json data(const std::string& code, const std::string& operation, const nlohmann::json& variables) {
        httplib::Client client("127.0.0.1", server_->port());
        const httplib::Headers headers{{"Authorization", server_->issueAccessToken(code)}};
        const nlohmann::json body{{"operationName", operation}, {"query", "query " + operation + " { x }"}, {"variables", variables}};
        const auto answer = client.Post("/graphql", headers, body.dump(), "application/json");
        if (!answer) {
            ADD_FAILURE() << operation << ": no answer";
            return nlohmann::json();
        }
        const auto parsed = nlohmann::json::parse(answer->body, nullptr, false);
        EXPECT_EQ(answer->status, 200) << operation << " " << answer->body;
        EXPECT_TRUE(parsed.is_object() && parsed.contains("data") && !parsed.contains("errors")) << operation << " " << answer->body;
        return parsed.is_object() ? parsed.value("data", nlohmann::json()) : nlohmann::json();
    }
    static std::string baseURL() { return server_->baseURL(); }

    static inline LocalBackend::Server* server_ = nullptr;
};

}  // namespace LocalBackendTest
