// GvResponsibleService.cpp — the register service's responsible-person lookup.
#include "features/team/registers/GvResponsibleService.h"

#include <sdk/net/URL.h>

namespace Zadovov {

GvResponsibleService::GvResponsibleService(std::shared_ptr<ZVAPIServiceProtocol> apiService, ZVRegisterEnvironment environment)
    : apiService(std::move(apiService)), environment_(std::move(environment)) {}

void GvResponsibleService::getResponsible(Completion completion) {
    const auto settings = environment_.settings ? environment_.settings() : ZVRegisterSettings{};
    const std::string personId = environment_.personIdLogged ? environment_.personIdLogged() : std::string();
    const auto url = sdk::URL::fromString(settings.baseAddress + "/people/" + ZVRegisterEnvironment::pathSegment(personId) +
                                          "/gv-responsible");
    if (!url || !url->scheme()) {
        completion(sdk::failure(std::string(invalidURL)));
        return;
    }
    ZVRequest request;
    request.url = *url;
    request.httpMethod = HTTPMethod::get;
    request.headers = ZVHeaders{
        {"companyid", std::string(ZVRegisterEnvironment::companyId)},
        {"x-api-key", settings.apiKey},
        {"business-model-id", std::string(ZVRegisterEnvironment::businessModelId)},
        {"country", environment_.countryCodeISO ? environment_.countryCodeISO() : std::string()},
    };
    const auto urlRequest = apiService ? apiService->makeURLRequest(request) : std::nullopt;
    if (!urlRequest) {
        completion(sdk::failure(ZVAPIService::description(ZVAPIService::ZVAPIServiceError::failedToCreateRequest)));
        return;
    }
    const auto session = environment_.session ? environment_.session : sdk::URLSession::sharedPointer();
    auto task = session->dataTask(*urlRequest, [completion](std::optional<sdk::Data> data,
                                                            std::shared_ptr<const sdk::URLResponse> response,
                                                            std::optional<sdk::Error> error) {
        auto body = ZVRegisterEnvironment::read(data, response, error);
        if (!body) return completion(sdk::failure(body.error()));
        auto decoded = GvResponsibleResponse::decode(body.value());
        if (!decoded) return completion(sdk::failure(ZVAPIService::description(ZVAPIService::APIError::decodingResponseError)));
        completion(std::move(decoded).value());
    });
    task->resume();
}

}  // namespace Zadovov
