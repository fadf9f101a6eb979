// GlobalPeopleManagementService.cpp — the register service's person lookup.
#include "features/team/registers/GlobalPeopleManagementService.h"

#include <sdk/net/URL.h>

namespace Zadovov {

// Looks a person up by building her address, sending the request through the environment and
// decoding the JSON into a PersonResponse. Failures of the request or of the decoding go through
// one helper that logs and then completes, while an address that cannot be made completes without
// a log line.
GlobalPeopleManagementService::GlobalPeopleManagementService(std::shared_ptr<ZVAPIServiceProtocol> apiService,
                                                             ZVRegisterEnvironment environment)
    : apiService(std::move(apiService)), environment_(std::move(environment)) {}

void GlobalPeopleManagementService::getPerson(const std::string& personId, Completion completion) {
    // Read for each call, so changed settings apply to the next lookup; without a settings
    // function the defaults are used.
    const auto settings = environment_.settings ? environment_.settings() : ZVRegisterSettings{};
    // Copied so that the answer's closure does not need this object, which may be gone by the time
    // the answer arrives.
    auto console = environment_.console;
    auto fail = [console, completion](const std::string& message) {
        if (console) console(std::string(failurePrefix) + message);
        completion(sdk::failure(message));
    };
    const auto url = ZVRegisterEnvironment::personURL(settings, personId, "?relations=phones");
    if (!url) return completion(sdk::failure(std::string(invalidURL)));
    environment_.get(apiService.get(), *url,
                     ZVHeaders{
                         {"companyid", std::string(ZVRegisterEnvironment::companyId)},
                         {"countryid", environment_.countryCodeAlpha3 ? environment_.countryCodeAlpha3() : std::string("none")},
                         {"sourcesystem", std::string(ZVRegisterEnvironment::sourceSystem)},
                         {"x-api-key", settings.apiKey},
                     },
                     [fail, completion](ZVRegisterEnvironment::Answer body) {
                         if (!body) return fail(body.error());
                         auto decoded = PersonResponse::decode(body.value());
                         // The decoder's own text, which names the key, is replaced by the general
                         // decoding message.
                         if (!decoded) return fail(ZVAPIService::description(ZVAPIService::APIError::decodingResponseError));
                         completion(std::move(decoded).value());
                     });
}

}  // namespace Zadovov
