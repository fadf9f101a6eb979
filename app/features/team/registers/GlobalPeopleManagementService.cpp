// GlobalPeopleManagementService.cpp — the register service's person lookup.
#include "features/team/registers/GlobalPeopleManagementService.h"

#include <sdk/net/URL.h>

namespace Zadovov {

GlobalPeopleManagementService::GlobalPeopleManagementService(std::shared_ptr<ZVAPIServiceProtocol> apiService,
                                                             ZVRegisterEnvironment environment)
    : apiService(std::move(apiService)), environment_(std::move(environment)) {}

void GlobalPeopleManagementService::getPerson(const std::string& personId, Completion completion) {
    const auto settings = environment_.settings ? environment_.settings() : ZVRegisterSettings{};
    auto console = environment_.console;
    auto fail = [console, completion](const std::string& message) {
        if (console) console(std::string(failurePrefix) + message);
        completion(sdk::failure(message));
    };
    const auto url = sdk::URL::fromString(settings.baseAddress + "/people/" + ZVRegisterEnvironment::pathSegment(personId) +
                                          "?relations=phones");
    if (!url || !url->scheme()) {
        completion(sdk::failure(std::string(invalidURL)));
        return;
    }
    ZVRequest request;
    request.url = *url;
    request.httpMethod = HTTPMethod::get;
    request.headers = ZVHeaders{
        {"companyid", std::string(ZVRegisterEnvironment::companyId)},
        {"countryid", environment_.countryCodeAlpha3 ? environment_.countryCodeAlpha3() : std::string("none")},
        {"sourcesystem", std::string(ZVRegisterEnvironment::sourceSystem)},
        {"x-api-key", settings.apiKey},
    };
    const auto urlRequest = apiService ? apiService->makeURLRequest(request) : std::nullopt;
    if (!urlRequest) {
        fail(ZVAPIService::description(ZVAPIService::ZVAPIServiceError::failedToCreateRequest));
        return;
    }
    const auto session = environment_.session ? environment_.session : sdk::URLSession::sharedPointer();
    auto task = session->dataTask(*urlRequest, [fail, completion](std::optional<sdk::Data> data,
                                                                  std::shared_ptr<const sdk::URLResponse> response,
                                                                  std::optional<sdk::Error> error) {
        auto body = ZVRegisterEnvironment::read(data, response, error);
        if (!body) return fail(body.error());
        auto decoded = PersonResponse::decode(body.value());
        if (!decoded) return fail(ZVAPIService::description(ZVAPIService::APIError::decodingResponseError));
        completion(std::move(decoded).value());
    });
    task->resume();
}

}  // namespace Zadovov
