// GraphQLProfileClients.h — a fresh access key with its expiry, what the digital-signature prompt
// shows a user, and sending a user's new e-mail addresses and telephone numbers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

struct AccessKey {
    std::string key;
    std::string expiresIn;  // as the gateway writes it
    bool operator==(const AccessKey&) const = default;
};

struct DigitalSignature {
    std::string title, description, panel, button;
    bool hasDigitalSignature = false;
    std::string url;
    bool operator==(const DigitalSignature&) const = default;
};

// A user's contact data as the update sends it.
struct ZVContactInformation {
    std::string userId;
    std::vector<std::optional<std::string>> emails, telephones;
};

class GraphQLAccessKeyClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchAccessKey(std::function<void(Result<AccessKey>)> completion) = 0;
};

class GraphQLAccessKeyClient final : public GraphQLClientBase, public GraphQLAccessKeyClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchAccessKey(std::function<void(Result<AccessKey>)> completion) override;
};

class DigitalSignatureGraphQLClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchDigitalSignature(const std::string& userId, std::function<void(Result<DigitalSignature>)> completion) = 0;
};

class GraphQLDigitalSignatureClient final : public GraphQLClientBase, public DigitalSignatureGraphQLClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // An answer without the prompt is the generic failure: an empty prompt would read as
    // "not signed yet". Failures are not logged.
    void fetchDigitalSignature(const std::string& userId, std::function<void(Result<DigitalSignature>)> completion) override;
};

class GraphQLEditContactInfoClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void editContactInfo(const ZVContactInformation& data, std::function<void(Result<bool>)> completion) = 0;
};

class GraphQLEditContactInfoClient final : public GraphQLClientBase, public GraphQLEditContactInfoClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // The gateway's answer to the update; an answer without it is false. A failure
    // log names the user by code and counts the addresses and numbers without writing them.
    void editContactInfo(const ZVContactInformation& data, std::function<void(Result<bool>)> completion) override;
};

}  // namespace Zadovov
