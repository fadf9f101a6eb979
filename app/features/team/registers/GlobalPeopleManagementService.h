// GlobalPeopleManagementService.h — the person lookup of the register service: a person with
// her phones, of which the caller reads the register id.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/foundation/Result.h>

#include "features/team/registers/PersonResponse.h"
#include "features/team/registers/ZVRegisterEnvironment.h"
#include "platform/rest/clients/ZVAPIService.h"

namespace Zadovov {

class GlobalPeopleManagementServiceProtocol {
public:
    using Completion = std::function<void(sdk::Result<PersonResponse, std::string>)>;
    virtual ~GlobalPeopleManagementServiceProtocol() = default;
    virtual void getPerson(const std::string& personId, Completion completion) = 0;
};

class GlobalPeopleManagementService final : public GlobalPeopleManagementServiceProtocol {
public:
    // Written before the failure's text when a lookup fails (an address that cannot be made aside).
    static constexpr std::string_view failurePrefix = "Error fetching person with approved candidates: ";
    static constexpr std::string_view invalidURL = "Invalid URL";

    explicit GlobalPeopleManagementService(std::shared_ptr<ZVAPIServiceProtocol> apiService = std::make_shared<ZVAPIService>(),
                                           ZVRegisterEnvironment environment = ZVRegisterEnvironment::live());

    // GET <base>/people/<personId>?relations=phones with the company, country, source-system and
    // API-key headers. Returns once the request is started; the completion runs once, on the
    // session's delegate queue, except for an address or request that cannot be made, whose
    // failure arrives before the call returns.
    void getPerson(const std::string& personId, Completion completion) override;

    std::shared_ptr<ZVAPIServiceProtocol> apiService;

private:
    ZVRegisterEnvironment environment_;
};

}  // namespace Zadovov
