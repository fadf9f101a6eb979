// GraphQLUserClient.h — a consultant's record in its five shapes (full, after sign-in, profile,
// credit data, leader) and the user models they fill.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

struct Telephone {
    std::string number;
    int64_t type = 0;
    bool operator==(const Telephone&) const = default;
};
struct Leader {
    std::string id, name, mainTelephone, mainEmail;
    std::vector<Telephone> telephones;
    bool operator==(const Leader&) const = default;
};
struct Subcycle {
    std::string subcycleId, dateStart, dateEnd;
    bool operator==(const Subcycle&) const = default;
};
struct UserCycle {
    int64_t cycleId = 0;
    std::string dateStart, dateEnd;
    std::string daysToEndDate = "0";
    std::optional<Subcycle> subcycle;
    // The cycle's own number: the id below 10000, else its fifth and sixth digits.
    int64_t cycleNumber() const;
    bool operator==(const UserCycle&) const = default;
};
struct Profile {
    std::string id, name, nextRole;
    bool operator==(const Profile&) const = default;
};
struct Level {
    std::optional<std::string> id, name;
    bool operator==(const Level&) const = default;
};
struct Parent {
    std::optional<std::string> id, name;
    bool operator==(const Parent&) const = default;
};
struct CommercialStructure {
    std::string id, name;
    Level level;
    Parent parent;
    bool operator==(const CommercialStructure&) const = default;
};
struct CreditData {
    int64_t minimumOrder = 0;
    double available = 0;
    double limit = 0;
    bool operator==(const CreditData&) const = default;
};
struct SellerPicture {
    std::string profilePicture;
    bool operator==(const SellerPicture&) const = default;
};
struct BusinessModel {
    std::string id, name;
    bool operator==(const BusinessModel&) const = default;
};
struct User {
    std::string id, name;
    std::optional<Leader> leader;
    std::string birthday;
    Profile profile;
    std::string mainEmail;
    std::vector<Telephone> telephones;
    UserCycle cycle;
    std::vector<CommercialStructure> structures;
    CreditData creditData;
    std::string address;
    std::vector<SellerPicture> sellerPictures;
    bool canImpersonate = false;
    bool isCollaborator = false;
    std::vector<BusinessModel> businessModels;
    bool isPrepaid = false;
    bool isVaskCountryApiBackend = false;
    bool operator==(const User&) const = default;
};
struct UserForProfile {
    std::optional<CreditData> creditData;
    std::optional<UserCycle> cycle;
    std::optional<Leader> leader;
    std::optional<std::string> birthday, mainEmail;
    std::optional<std::vector<std::string>> emails;
    std::optional<std::string> mainTelephone;
    std::vector<Telephone> telephones;
    std::optional<std::string> mainAddress;
    bool operator==(const UserForProfile&) const = default;
};

class GraphQLUserClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchUser(const std::string& id, std::optional<int64_t> requesterStructureCode,
                           std::function<void(Result<User>)> completion) = 0;
    virtual void fetchUserLogin(const std::string& id, std::function<void(Result<User>)> completion) = 0;
    virtual void fetchUserProfile(const std::string& id, std::function<void(Result<UserForProfile>)> completion) = 0;
    virtual void fetchCreditData(const std::string& id, std::function<void(Result<CreditData>)> completion) = 0;
    virtual void fetchLeader(const std::string& id, std::function<void(Result<Leader>)> completion) = 0;
};

class GraphQLUserClient final : public GraphQLClientBase, public GraphQLUserClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // "GetUser". An answer without the user is an error: no consultant is built from nothing.
    // The consultant's application record for a code comes from fetchUser(client, code, ...)
    // of the sign-in area, which owns that record's builder.
    void fetchUser(const std::string& id, std::optional<int64_t> requesterStructureCode,
                   std::function<void(Result<User>)> completion) override;
    void fetchUserLogin(const std::string& id, std::function<void(Result<User>)> completion) override;
    // An answer that arrives once this client is gone is not mapped: a success ends in the
    // profile's failure text, a transport error in its description, unlogged.
    void fetchUserProfile(const std::string& id, std::function<void(Result<UserForProfile>)> completion) override;
    void fetchCreditData(const std::string& id, std::function<void(Result<CreditData>)> completion) override;
    void fetchLeader(const std::string& id, std::function<void(Result<Leader>)> completion) override;

private:
    // Lives exactly as long as this client; the profile request watches it.
    GraphQLLifetime lifetime_ = makeLifetime();
};

}  // namespace Zadovov
