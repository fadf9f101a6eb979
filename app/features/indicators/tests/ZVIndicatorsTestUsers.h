// ZVIndicatorsTestUsers.h — the user client the indicators' tests stand in: each test answers the
// fetch of a user record by code its own way; the other operations are never asked.
#pragma once

#include "platform/graphql/clients/GraphQLUserClient.h"

namespace Zadovov::zv_indicators_test_users {

class UserRecords : public GraphQLUserClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserLogin(const std::string&, std::function<void(Result<User>)>) override {}
    void fetchUserProfile(const std::string&, std::function<void(Result<UserForProfile>)>) override {}
    void fetchCreditData(const std::string&, std::function<void(Result<CreditData>)>) override {}
    void fetchLeader(const std::string&, std::function<void(Result<Leader>)>) override {}
};

}  // namespace Zadovov::zv_indicators_test_users
