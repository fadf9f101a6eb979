// ZVRegisterEnvironment.cpp — the register lookups' live values and their shared answer handling.
#include "features/team/registers/ZVRegisterEnvironment.h"

#include <cstdio>

#include <sdk/net/URL.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/rest/clients/ZVAPIService.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

// Supplies what the register lookups need from the running app and carries out their GET requests.
// The live values are functions, so country, settings and person id are read at each lookup and
// not frozen when the environment is made. A lookup first gets its address from personURL and then
// calls get, which starts the task and passes the outcome to read, where it becomes either JSON or
// a failure text.
ZVRegisterEnvironment ZVRegisterEnvironment::live() {
    ZVRegisterEnvironment environment;
    environment.settings = [] { return ZVRegisterSettings::current(); };
    environment.countryCodeAlpha3 = [] {
        const auto service = ZVService::shared();
        // Without a service the text "none" stands in here, while the ISO code below falls back to
        // an empty text.
        return service ? service->countryCodeAlpha3() : std::string("none");
    };
    environment.countryCodeISO = [] {
        const auto service = ZVService::shared();
        return service ? service->countryCodeISO() : std::string();
    };
    environment.personIdLogged = [] {
        return ZVPersistencyCoordinator::string(ZVPersistencyKey::personIdLogged).value_or("");
    };
    environment.session = sdk::URLSession::sharedPointer();
    environment.console = [](const std::string& line) { std::fprintf(stdout, "%s\n", line.c_str()); };
    return environment;
}

// Encodes everything outside letters, digits and the three marks, so an id cannot add path parts
// or a query: "a/b?c" becomes "a%2Fb%3Fc". The dot is encoded too.
std::string ZVRegisterEnvironment::pathSegment(std::string_view text) {
    static const sdk::CharacterSet allowed = sdk::CharacterSet::alphanumerics().inserting("-_~");
    return sdk::addingPercentEncoding(text, allowed);
}

// Checks run from the outside in: transport error, kind of response, status, then body. The order
// decides which message the caller gets when several things are wrong at once.
sdk::Result<nlohmann::json, std::string> ZVRegisterEnvironment::read(const std::optional<sdk::Data>& data,
                                                                      const std::shared_ptr<const sdk::URLResponse>& response,
                                                                      const std::optional<sdk::Error>& error) {
    using APIError = ZVAPIService::APIError;
    if (error) return sdk::failure(error->localizedDescription);
    // The cast of a null pointer gives null, so a missing response ends in the same failure as one
    // that is not HTTP.
    const auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    if (!http) return sdk::failure(ZVAPIService::description(APIError::invalidResponse));
    const int status = http->statusCode();
    const bool hasBody = data && !data->empty();
    if (status >= 200 && status <= 299) {
        // A success without content, such as a 204, is a failure here because the callers need
        // JSON to decode.
        if (!hasBody) return sdk::failure(ZVAPIService::description(APIError::invalidData));
        auto body = sdk::json::parseOrDiscarded(*data);
        // Malformed JSON arrives as a discarded value, so no exception leaves the session's
        // callback.
        if (body.is_discarded()) return sdk::failure(ZVAPIService::description(APIError::decodingResponseError));
        return body;
    }
    // Only a 400 with a body has its content parsed for the message. A 404 with a body, or a 400
    // without one, gives the general status text.
    if (status == 400 && hasBody) return sdk::failure(ZVAPIService().parseError(status, *data));
    return sdk::failure(ZVAPIService::description(APIError::statusCode, status));
}

// rest is appended as it stands, since it carries separators such as "?relations=phones"; only the
// id is encoded.
std::optional<sdk::URL> ZVRegisterEnvironment::personURL(const ZVRegisterSettings& settings, std::string_view personId,
                                                         std::string_view rest) {
    auto url = sdk::URL::fromString(settings.baseAddress + "/people/" + pathSegment(personId) + std::string(rest));
    // An empty base address yields "/people/...", which may parse as a relative address but has no
    // scheme, so it is refused here.
    if (!url || !url->scheme()) return std::nullopt;
    return url;
}

void ZVRegisterEnvironment::get(ZVAPIServiceProtocol* apiService, const sdk::URL& url, ZVHeaders headers,
                                std::function<void(Answer)> completion) const {
    ZVRequest request;
    request.url = url;
    request.httpMethod = HTTPMethod::get;
    request.headers = std::move(headers);
    // A null service is treated like a request that cannot be made: the completion then runs
    // before get returns.
    const auto urlRequest = apiService ? apiService->makeURLRequest(request) : std::nullopt;
    if (!urlRequest) {
        completion(sdk::failure(ZVAPIService::description(ZVAPIService::ZVAPIServiceError::failedToCreateRequest)));
        return;
    }
    const auto shared = this->session ? this->session : sdk::URLSession::sharedPointer();
    // The closure holds just the completion, and read is called without an object, so the
    // environment may be destroyed while the request runs.
    auto task = shared->dataTask(*urlRequest, [completion](std::optional<sdk::Data> data,
                                                           std::shared_ptr<const sdk::URLResponse> response,
                                                           std::optional<sdk::Error> error) {
        completion(read(data, response, error));
    });
    // A data task is created suspended; without this call nothing is sent and the completion never
    // runs.
    task->resume();
}

}  // namespace Zadovov
