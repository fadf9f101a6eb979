// GvResponsibleService.cpp — the register service's responsible-person lookup.
#include "features/team/registers/GvResponsibleService.h"

#include <sdk/net/URL.h>

namespace Zadovov {

// Looks up the responsible person for whoever is logged in: it takes the id from the environment,
// builds the address, sends the request and decodes the answer. Every failure goes straight to the
// completion as text.
GvResponsibleService::GvResponsibleService(std::shared_ptr<ZVAPIServiceProtocol> apiService, ZVRegisterEnvironment environment)
    : apiService(std::move(apiService)), environment_(std::move(environment)) {}

void GvResponsibleService::getResponsible(Completion completion) {
    // Settings and person id are read at the call, not at construction, so one service object
    // keeps working after the stored id changes.
    const auto settings = environment_.settings ? environment_.settings() : ZVRegisterSettings{};
    const std::string personId = environment_.personIdLogged ? environment_.personIdLogged() : std::string();
    const auto url = ZVRegisterEnvironment::personURL(settings, personId, "/gv-responsible");
    if (!url) return completion(sdk::failure(std::string(invalidURL)));
    environment_.get(apiService.get(), *url,
                     ZVHeaders{
                         {"companyid", std::string(ZVRegisterEnvironment::companyId)},
                         {"x-api-key", settings.apiKey},
                         {"business-model-id", std::string(ZVRegisterEnvironment::businessModelId)},
                         {"country", environment_.countryCodeISO ? environment_.countryCodeISO() : std::string()},
                     },
                     [completion](ZVRegisterEnvironment::Answer body) {
                         // The closure holds only the completion, so the service need not outlive
                         // the request. The error text is passed on unchanged.
                         if (!body) return completion(sdk::failure(body.error()));
                         // An object without a usable code still decodes, so success does not
                         // promise a personCode; the caller has to check it.
                         auto decoded = GvResponsibleResponse::decode(body.value());
                         if (!decoded)
                             return completion(sdk::failure(ZVAPIService::description(ZVAPIService::APIError::decodingResponseError)));
                         completion(std::move(decoded).value());
                     });
}

}  // namespace Zadovov
