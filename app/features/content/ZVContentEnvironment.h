// ZVContentEnvironment.h — what the content screens reach outside their area: the content
// searches, the access-key request, the signed-in consultant, the company's hosts, file
// downloads and the analytics and bug-reporting hooks, all set once by the application.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/PropertyValue.h>

#include "features/content/records/ZVContentService.h"
#include "platform/graphql/clients/GraphQLProfileClients.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

struct ZVContentEnvironment {
    static ZVContentEnvironment& shared();

    // The content searches (over the REST service client by default).
    std::function<std::shared_ptr<ZVContentService>()> contentService;
    // The access-key mutation (over the shared GraphQL client by default).
    std::function<std::shared_ptr<GraphQLAccessKeyClientProtocol>()> accessKeyClient;
    // The signed-in consultant's code (the stored user), nothing when none is stored.
    std::function<std::optional<std::int64_t>()> consultantCode;
    // The stored signed-in user, nothing when none is stored.
    std::function<std::optional<ZVUser>()> signedInUser;
    // The stored refresh token of the session (empty when none).
    std::function<std::string()> refreshToken;
    // The hosts a sign-on token or access key may be sent to, over https only; read from the
    // setting "CONTENT_COMPANY_HOSTS" (comma-separated) when empty.
    std::vector<std::string> companyHosts;
    // Fetches a whole file off the main queue; the completion runs once on the main queue with
    // the bytes, or nothing when the file could not be fetched.
    std::function<void(const std::string& url, std::function<void(std::optional<sdk::Data>)>)> downloadFile;
    // Analytics events (category, action, label) and screen tags.
    std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
    std::function<void(const std::string&)> sendScreen;
    // Opens the bug reporter's sheet.
    std::function<void()> openBugReporter;

    std::vector<std::string> allowedCompanyHosts() const;
    // Puts back the defaults (tests).
    void reset();
};

// True for an https address whose host is exactly one of `hosts`.
bool zvIsCompanyAddress(const std::string& address, const std::vector<std::string>& hosts);

}  // namespace Zadovov
