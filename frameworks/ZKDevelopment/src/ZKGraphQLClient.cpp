// ZKGraphQLClient.cpp — the shared client, rebuilt with an empty cache at every header change.
#include <ZKDevelopment/ZKGraphQLClient.h>

#include <ZKDevelopment/ZKDevelopmentConfig.h>
#include <sdk/net/URL.h>

namespace ZKDevelopment {

// Holds the header map and a GraphQL client built from it. The single shared instance is made on
// first use, and a header change replaces the inner client instead of altering it. The address is
// read from the config during that rebuild, so an environment change takes effect at the next
// header change.
std::shared_ptr<ZKGraphQLClientContract> ZKGraphQLClient::shared() {
    static std::shared_ptr<ZKGraphQLClientContract> instance = [] {
        auto client = std::make_shared<ZKGraphQLClient>();
        client->create();
        return client;
    }();
    return instance;
}

ZKGraphQLClient::ZKGraphQLClient() = default;

void ZKGraphQLClient::setHeaders(std::map<std::string, std::string> headers) {
    headers_ = std::move(headers);
    create();
}

void ZKGraphQLClient::setHeader(const std::string& name, std::string value) {
    headers_[name] = std::move(value);
    create();
}

void ZKGraphQLClient::removeHeader(const std::string& name) {
    // Removing an absent header changes nothing, so the current client and its cache are kept.
    if (headers_.erase(name) > 0) create();
}

void ZKGraphQLClient::create() {
    const std::string address = environment::baseUrl(ZKDevelopmentConfig::shared().environment);
    auto url = sdk::URL::fromString(address);
    // An address without a usable host or scheme leaves client_ as it was: the previous client, or
    // null if none was built yet.
    if (!url || !url->host() || url->host()->empty()) return;
    if (url->scheme() != "https" && url->scheme() != "http") return;
    client_ = std::make_shared<sdk::graphql::GraphQLClient>(address, headers_);
}

}  // namespace ZKDevelopment
