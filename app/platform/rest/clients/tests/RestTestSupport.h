// RestTestSupport.h — what the REST client tests share: an in-memory session store, a gateway
// whose answers a test sets, a chat service that counts, and a client over a local server.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov::test {

// Gives REST client tests a client whose session lives in a mutex-guarded map, whose sign-ins are
// answered by a preset gateway, and whose HTTP calls reach a local server. SetUp creates the
// fakes, seeds the country and then builds the client from them. A test changes the fakes' fields,
// starts a call and runs the main queue through waitFor until a callback or counter shows the end.
// The gateway posts its answers to the main queue, while the chat fake completes inside the call.
// Environment overrides and user defaults sit behind static calls, so they are reset between
// tests.
class MemoryStorage final : public ZVSessionStorage {
public:
    std::optional<std::string> string(std::string_view key) const override {
        std::lock_guard lock(m_);
        auto it = values_.find(std::string(key));
        // An absent key and a value that isn't a string both read as nullopt; has() tells them
        // apart.
        if (it == values_.end() || !it->second.string()) return std::nullopt;
        return *it->second.string();
    }
    std::optional<std::int64_t> integer(std::string_view key) const override {
        std::lock_guard lock(m_);
        auto it = values_.find(std::string(key));
        if (it == values_.end()) return std::nullopt;
        return it->second.integerValue();
    }
    bool boolean(std::string_view key) const override {
        std::lock_guard lock(m_);
        auto it = values_.find(std::string(key));
        // An unset key or a non-boolean value reads as false, the same as a stored false.
        return it != values_.end() && it->second.boolValue().value_or(false);
    }
    std::optional<sdk::Date> date(std::string_view key) const override {
        std::lock_guard lock(m_);
        auto it = values_.find(std::string(key));
        if (it == values_.end()) return std::nullopt;
        return it->second.date();
    }
    void save(std::optional<sdk::PropertyValue> value, std::string_view key) override {
        std::lock_guard lock(m_);
        // Saving nullopt erases the key, which is how a test returns a setting to unset.
        if (value) {
            values_[std::string(key)] = *value;
        } else {
            values_.erase(std::string(key));
        }
    }
    bool has(std::string_view key) const {
        std::lock_guard lock(m_);
        return values_.count(std::string(key)) > 0;
    }

private:
    // Mutable so that the const getters can lock it. It isn't recursive, so no method here may
    // call another while holding it.
    mutable std::mutex m_;
    std::map<std::string, sdk::PropertyValue> values_;
};

// Answers on the main queue with what the test set.
class FakeGateway final : public ZVSessionGateway {
public:
    // Each road answers with its own access token, so the token found later in storage or a header
    // shows which road was taken. This answer has no refresh token and lasts 3600 seconds.
    ZVLoginResult loginResult = ZVLoginAnswer{"access-1", std::nullopt, "Bearer", 3600, std::nullopt};
    ZVLoginResult refreshResult = ZVLoginAnswer{"access-2", "refresh-2", "Bearer", 3600, std::nullopt};
    ZVLoginResult cognitoResult = ZVLoginAnswer{"access-3", "refresh-3", "Bearer", 1800, std::nullopt};
    ZVLoginResult ssoResult = ZVLoginAnswer{"access-4", "refresh-4", "Bearer", 900, std::string("user-4")};
    // These count calls, not answers: they rise before the completion is posted, so a count of 1
    // doesn't mean the client has finished handling the answer.
    std::atomic<int> logins{0}, refreshes{0}, cognitoRefreshes{0}, ssoLogins{0}, menus{0};
    std::vector<ZVModelTokenRequest> loginRequests;
    std::string lastGrant, lastRefreshToken, lastMenuProfile;

    // A call without a request is counted but not recorded, and fails with error_generic whatever
    // loginResult holds.
    void login(const std::optional<ZVModelTokenRequest>& request, LoginCompletion completion) override {
        ++logins;
        if (request) loginRequests.push_back(*request);
        answer(request ? loginResult : ZVLoginResult(sdk::failure(std::string("error_generic"))), completion);
    }
    void loginSSO(const ZVModelTokenRequest&, LoginCompletion completion) override {
        ++ssoLogins;
        answer(ssoResult, completion);
    }
    void loginReportingNetworkErrors(const std::optional<ZVModelTokenRequest>& request, LoginCompletion c) override {
        login(request, std::move(c));
    }
    void refreshToken(const std::string& grant, const std::string& token, LoginCompletion completion) override {
        ++refreshes;
        lastGrant = grant;
        // Shared with refreshTokenCognito, so it holds the token of whichever refresh came last.
        lastRefreshToken = token;
        answer(refreshResult, completion);
    }
    void refreshTokenCognito(const std::string& token, LoginCompletion completion) override {
        ++cognitoRefreshes;
        lastRefreshToken = token;
        answer(cognitoResult, completion);
    }
    void fetchUserLogin(const std::string&, std::function<void(sdk::Result<ZVUser, std::string>)> completion) override {
        sdk::DispatchQueue::main().async([completion] { completion(sdk::failure(std::string("unavailable"))); });
    }
    void fetchMenu(const std::string& profile, const std::string&,
                   std::function<void(sdk::Result<std::vector<ZVMenuItemResponse>, std::string>)> completion) override {
        ++menus;
        lastMenuProfile = profile;
        ZVMenuItemResponse item;
        item.id = "1";
        sdk::DispatchQueue::main().async([completion, item] { completion(std::vector<ZVMenuItemResponse>{item}); });
    }

private:
    // Takes both arguments by value because the posted block runs after the caller has returned.
    // Posting also lets several requests pile up before the first answer arrives.
    static void answer(ZVLoginResult result, LoginCompletion completion) {
        sdk::DispatchQueue::main().async([result, completion] { completion(result); });
    }
};

// Completes with success inside the call, so a test can check a count straight after the client
// call, without waiting. An empty completion is skipped.
class CountingChat final : public ZVMessagesService {
public:
    std::atomic<int> connects{0}, disconnects{0}, deauthentications{0};
    void connect(Completion c) override {
        ++connects;
        if (c) c(true, std::nullopt);
    }
    void disconnect(Completion c) override {
        ++disconnects;
        if (c) c(true, std::nullopt);
    }
    void deauthenticate(Completion c) override {
        ++deauthentications;
        if (c) c(true, std::nullopt);
    }
};

// A client whose every back end is the local server, in the given environment.
class RestClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::UserDefaults::resetStandardForTesting();
        setEnvironment("PRD");
        storage = std::make_shared<MemoryStorage>();
        storage->save(sdk::PropertyValue("ARGENTINA"), ZVSessionKey::country);
        gateway = std::make_shared<FakeGateway>();
        chat = std::make_shared<CountingChat>();
        // Comes last because makeClient copies the storage, gateway and chat pointers, which would
        // still be null earlier.
        client = makeClient();
    }
    void TearDown() override {
        ZVRestSettings::setOverridesForTesting(std::nullopt);
        sdk::UserDefaults::resetStandardForTesting();
    }

    void setEnvironment(std::string environment, std::map<std::string, std::string> more = {}) {
        more["ENVIRONMENT"] = std::move(environment);
        // A caller's own SSO_LOGIN_URL is kept, whereas ENVIRONMENT is always overwritten by the
        // argument.
        more.try_emplace("SSO_LOGIN_URL", server.url("/sso/"));
        ZVRestSettings::setOverridesForTesting(more);
    }

    ZVModelEnvironment environment() {
        ZVModelCountry country;
        country.urlApi = server.url("/");
        country.urlPrismic = server.url("/cms");
        country.urlAPITraining = server.url("/training");
        country.clientId = "client-ar";
        country.sensediaCountryCode = 54;
        country.countryCodeISO = "AR";
        country.profiles = ZVModelProfiles{{{ZVProfileType::ZK, ZVModelProfile{}}}};
        ZVModelEnvironment e;
        // Argentina and Mexico share one country value, so both send client-ar and 54; a
        // difference between them comes from the country name alone.
        e.countries = ZVModelCountries{{{ZVCountryType::argentina, country}, {ZVCountryType::mexico, country}}};
        return e;
    }

    std::shared_ptr<ZVServiceClient> makeClient() {
        ZVServiceClient::Dependencies d;
        d.storage = storage;
        d.environment = environment();
        d.gateway = gateway;
        d.messagesService = chat;
        // Reads the fixture's field at each call, so a test can change the switch after the client
        // is built.
        d.cognitoSwitch = [this] { return cognito; };
        return ZVServiceClient::make(std::move(d));
    }

    template <class Predicate>
    bool waitFor(Predicate p) {
        return sdk::test::runMainQueueUntil([&] { return p(); });
    }

    // Declared first, hence destroyed last: the client goes away before the server it talks to.
    sdk::test::LocalServer server;
    std::shared_ptr<MemoryStorage> storage;
    std::shared_ptr<FakeGateway> gateway;
    std::shared_ptr<CountingChat> chat;
    std::shared_ptr<ZVServiceClient> client;
    std::string cognito;
};

}  // namespace Zadovov::test
