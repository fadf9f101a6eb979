// ZVRegisterEnvironment.h — what the register lookups read and send through: the service's
// settings, the stored country and logged person, the URL session and the console, with the
// answer handling both lookups share.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>

#include "features/team/registers/ZVRegisterSettings.h"
#include "platform/rest/clients/ZVAPIService.h"

namespace Zadovov {

struct ZVRegisterEnvironment {
    // The fixed header values of the register service.
    static constexpr std::string_view companyId = "1";
    static constexpr std::string_view sourceSystem = "101";
    static constexpr std::string_view businessModelId = "1";

    std::function<ZVRegisterSettings()> settings;
    // "ARG", "CHL", ... or "none" for a country the service does not know.
    std::function<std::string()> countryCodeAlpha3;
    // The ISO code of the stored country; "" without one.
    std::function<std::string()> countryCodeISO;
    // The register id of the logged person ("personIdLogged"); "" without one.
    std::function<std::string()> personIdLogged;
    std::shared_ptr<sdk::URLSession> session;
    // Where failures of the person lookup are written.
    std::function<void(const std::string& line)> console;

    // The running application's values and the shared URL session.
    static ZVRegisterEnvironment live();

    // One path segment: every byte but ASCII letters, digits, "-", "_" and "~" is percent-encoded,
    // so an id can neither add segments nor a query.
    static std::string pathSegment(std::string_view text);
    // The address of a person of the register service: the base address, "/people/", the
    // person's id as one path segment, then `rest`; nothing when that is no usable address.
    static std::optional<sdk::URL> personURL(const ZVRegisterSettings& settings, std::string_view personId,
                                             std::string_view rest);

    // What the session answered, as the JSON body of a success or the failure's text: the
    // transport error's description; a missing or non-HTTP answer; a 2xx body that is not JSON
    // (decodingResponseError) or no body (invalidData); a 400's message from its body; any
    // other status.
    static sdk::Result<nlohmann::json, std::string> read(const std::optional<sdk::Data>& data,
                                                         const std::shared_ptr<const sdk::URLResponse>& response,
                                                         const std::optional<sdk::Error>& error);

    // One GET of the register service through the session (the shared one without a session of
    // its own): the answer, as `read` gives it, goes to `completion` once; a request the API
    // service cannot make (or no API service) fails with failedToCreateRequest before anything is sent.
    using Answer = sdk::Result<nlohmann::json, std::string>;
    void get(ZVAPIServiceProtocol* apiService, const sdk::URL& url, ZVHeaders headers,
             std::function<void(Answer)> completion) const;
};

}  // namespace Zadovov
