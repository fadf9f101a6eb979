// GvResponsibleService.h — the responsible-person lookup of the register service: the code of
// the person responsible for the logged-in consultant.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/foundation/Result.h>

#include "features/team/registers/PersonResponse.h"
#include "features/team/registers/ZVRegisterEnvironment.h"
#include "platform/rest/clients/ZVAPIService.h"

namespace Zadovov {

class GvResponsibleServiceProtocol {
public:
    using Completion = std::function<void(sdk::Result<GvResponsibleResponse, std::string>)>;
    virtual ~GvResponsibleServiceProtocol() = default;
    virtual void getResponsible(Completion completion) = 0;
};

class GvResponsibleService final : public GvResponsibleServiceProtocol {
public:
    static constexpr std::string_view invalidURL = "Invalid URL";

    explicit GvResponsibleService(std::shared_ptr<ZVAPIServiceProtocol> apiService = std::make_shared<ZVAPIService>(),
                                  ZVRegisterEnvironment environment = ZVRegisterEnvironment::live());

    // GET <base>/people/<logged person id>/gv-responsible with the company, API-key,
    // business-model and country headers. Completes once, as the person lookup does; logs nothing.
    void getResponsible(Completion completion) override;

    std::shared_ptr<ZVAPIServiceProtocol> apiService;

private:
    ZVRegisterEnvironment environment_;
};

}  // namespace Zadovov
