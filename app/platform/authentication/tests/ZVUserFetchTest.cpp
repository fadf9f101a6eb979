// ZVUserFetchTest.cpp — a consultant's application record read by her code.
#include <gtest/gtest.h>

#include "platform/authentication/user/ZVUserFetch.h"

namespace Zadovov::test::user_fetch_test {
namespace {

// Answers "GetUser" with its canned outcome and keeps what it was asked.
class RecordingUsers final : public GraphQLUserClientProtocol {
public:
    explicit RecordingUsers(Result<User> outcome) : outcome(std::move(outcome)) {}
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUser(const std::string& id, std::optional<int64_t> structure, std::function<void(Result<User>)> done) override {
        asked.emplace_back(id, structure);
        done(outcome);
    }
    void fetchUserLogin(const std::string&, std::function<void(Result<User>)>) override {}
    void fetchUserProfile(const std::string&, std::function<void(Result<UserForProfile>)>) override {}
    void fetchCreditData(const std::string&, std::function<void(Result<CreditData>)>) override {}
    void fetchLeader(const std::string&, std::function<void(Result<Leader>)>) override {}

    Result<User> outcome;
    std::vector<std::pair<std::string, std::optional<int64_t>>> asked;
};

TEST(ZVUserFetch, TheCodesUserBecomesTheApplicationsRecord) {
    User user;
    user.id = "2002";
    user.name = "Ana Pérez";
    user.profile = {"LNN", "Líder", ""};
    user.telephones = {{"111", 2}, {"222", 1}};
    user.cycle.cycleId = 202405;
    RecordingUsers users(Result<User>::success(user));
    std::optional<Result<ZVUser>> outcome;
    fetchUser(users, 2002, [&](Result<ZVUser> r) { outcome.emplace(std::move(r)); });
    ASSERT_EQ(users.asked.size(), 1u);
    EXPECT_EQ(users.asked[0], (std::pair<std::string, std::optional<int64_t>>{"2002", std::nullopt}));
    ASSERT_TRUE(outcome && outcome->successValue());
    const ZVUser& record = *outcome->successValue();
    EXPECT_EQ(record.code, 2002);
    EXPECT_EQ(record.name, "Ana Pérez");
    EXPECT_EQ(record.userProfileString, "LNN");
    EXPECT_EQ(record.mainTelephone, "222");
    EXPECT_EQ(record.mainMobilePhone, "111");
    EXPECT_EQ(record.currentCycle->number(), 202405);
}

TEST(ZVUserFetch, AFailureIsPassedOnAsItCame) {
    RecordingUsers users(Result<User>::error("COLOMBIA|error_generic"));
    std::optional<Result<ZVUser>> outcome;
    fetchUser(users, 7, [&](Result<ZVUser> r) { outcome.emplace(std::move(r)); });
    ASSERT_TRUE(outcome && outcome->errorMessage());
    EXPECT_EQ(*outcome->errorMessage(), "COLOMBIA|error_generic");
}

}  // namespace
}  // namespace Zadovov::test::user_fetch_test
