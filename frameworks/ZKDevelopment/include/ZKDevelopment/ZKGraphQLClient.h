// ZKGraphQLClient.h — the shared growth-plan GraphQL client, the failure every service reports
// and the request pattern the services share.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include <sdk/graphql/GraphQLClient.h>

namespace ZKDevelopment {

struct GraphQLRequestError {
    enum class Kind { defaultError, badURL, notAuthenticated, missingData };
    Kind kind = Kind::defaultError;
    std::string description;  // defaultError only: the client's error text

    static GraphQLRequestError defaultError(std::string d) { return {Kind::defaultError, std::move(d)}; }
    static GraphQLRequestError badURL() { return {Kind::badURL, {}}; }
    static GraphQLRequestError notAuthenticated() { return {Kind::notAuthenticated, {}}; }
    static GraphQLRequestError missingData() { return {Kind::missingData, {}}; }
    bool operator==(const GraphQLRequestError&) const = default;
};

class ZKGraphQLClientContract {
public:
    virtual ~ZKGraphQLClientContract() = default;
    virtual std::shared_ptr<sdk::graphql::GraphQLClient> graphQLClient() const = 0;
    virtual void setGraphQLClient(std::shared_ptr<sdk::graphql::GraphQLClient> client) = 0;
    virtual const std::map<std::string, std::string>& headers() const = 0;
    // Replaces the headers and rebuilds the client (and with it the cache).
    virtual void setHeaders(std::map<std::string, std::string> headers) = 0;
    // Sets one entry and rebuilds.
    virtual void setHeader(const std::string& name, std::string value) = 0;
    // Removes one entry (when present) and rebuilds.
    virtual void removeHeader(const std::string& name) = 0;
};

class ZKGraphQLClient final : public ZKGraphQLClientContract {
public:
    static std::shared_ptr<ZKGraphQLClientContract> shared();

    ZKGraphQLClient();

    std::shared_ptr<sdk::graphql::GraphQLClient> graphQLClient() const override { return client_; }
    void setGraphQLClient(std::shared_ptr<sdk::graphql::GraphQLClient> client) override { client_ = std::move(client); }
    const std::map<std::string, std::string>& headers() const override { return headers_; }
    void setHeaders(std::map<std::string, std::string> headers) override;
    void setHeader(const std::string& name, std::string value) override;
    void removeHeader(const std::string& name) override;

    // A new client to the environment's gateway with the headers and an empty cache; an
    // address that is not a valid URL keeps the client as it was.
    void create();

private:
    std::map<std::string, std::string> headers_;
    std::shared_ptr<sdk::graphql::GraphQLClient> client_;
};

}  // namespace ZKDevelopment
