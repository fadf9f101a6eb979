// ZVDigitalFirmClient.cpp — the contract request and the strict decoding of its reply.
#include "features/profile/terms/ZVDigitalFirmClient.h"

#include <sdk/foundation/JSON.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLResponse.h>

#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::profile {
namespace zv_digital_firm_client {
namespace {

// Asks the e-signature service for the consultant's contract and hands back either a decoded model
// or a failure text. The code goes out as a JSON POST, and the reply passes transport, status and
// body checks before decode reads it; contractLink then tells whether there is something to sign.
// Decoding is all or nothing: an optional text may be missing or null, but one of another type
// clears the ok flag its caller passed in, and the whole reply is rejected.
std::optional<std::string> optionalText(const nlohmann::json& json, const char* key, bool& ok) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
        ok = false;
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace
}  // namespace zv_digital_firm_client

// The code and the link must agree: code 1 with a link gives nothing, and so does code 2 when the
// data has no link.
std::optional<std::string> ZVDigitalFirmModel::contractLink() const {
    if (code != 2 || !data || !data->link) return std::nullopt;
    return data->link;
}

std::optional<ZVDigitalFirmModel> ZVDigitalFirmModel::decode(const nlohmann::json& json) {
    using zv_digital_firm_client::optionalText;
    if (!json.is_object()) return std::nullopt;
    ZVDigitalFirmModel out;
    auto code = json.find("Code");
    if (code == json.end() || !code->is_number_integer()) return std::nullopt;
    out.code = code->get<std::int64_t>();
    auto message = json.find("Message");
    if (message == json.end() || !message->is_string()) return std::nullopt;
    out.message = message->get<std::string>();
    if (auto data = json.find("Data"); data != json.end() && !data->is_null()) {
        if (!data->is_object()) return std::nullopt;
        // One flag serves the three reads, so it is tested once after them: a "link" of 5 rejects
        // the reply, while a null "link" keeps it without a link.
        bool ok = true;
        DigitalFirmData d{optionalText(*data, "NroSolicitud", ok), optionalText(*data, "Estado", ok),
                          optionalText(*data, "link", ok)};
        if (!ok) return std::nullopt;
        out.data = d;
    }
    return out;
}

nlohmann::json ZVDigitalFirmModel::encode() const {
    nlohmann::json out{{"Code", code}, {"Message", message}};
    if (data) {
        // Starts as an object, not the default null, so data with no fields encodes as {} and
        // decodes back to data that is present but empty.
        nlohmann::json d = nlohmann::json::object();
        if (data->nroSolicitud) d["NroSolicitud"] = *data->nroSolicitud;
        if (data->state) d["Estado"] = *data->state;
        if (data->link) d["link"] = *data->link;
        out["Data"] = d;
    }
    return out;
}

ZVDigitalFirmClient::ZVDigitalFirmClient(std::shared_ptr<sdk::URLSession> session)
    : session_(session ? std::move(session) : sdk::URLSession::sharedPointer()) {}

void ZVDigitalFirmClient::requestContract(const ZVDigitalFirmEndpoint& endpoint,
                                          std::function<void(ZVDigitalFirmResult)> completion) {
    // Trailing slashes are stripped because contractPath begins with its own, which leaves a
    // single slash at the join.
    auto base = ZVRestSettings::infoString(urlKey);
    while (!base.empty() && base.back() == '/') base.pop_back();
    auto url = sdk::URL::fromString(base + std::string(contractPath));
    // An address without a scheme or host ends here, on the caller's thread, before any request is
    // made.
    if (!url || !url->scheme() || !url->host()) return completion(localizedForStoredCountry("error_load_generic"));
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kTimeout);
    request.httpMethod = "POST";
    request.setValue("application/json", "Content-Type");
    request.setValue(ZVRestSettings::secret(tokenKey).value_or(""), std::string(tokenHeader));
    request.setHTTPBody(sdk::json::dump(nlohmann::json{{"Codigo", endpoint.code}}));
    session_
        ->dataTask(request,
                   [completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                std::optional<sdk::Error> error) {
                       if (error) return completion(error->localizedDescription);
                       auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
                       // The cast gives null for a response that is not HTTP, so it fails with the
                       // same text as a status outside 200 to 299.
                       if (!http || http->statusCode() < 200 || http->statusCode() > 299)
                           return completion(localizedForStoredCountry("error_load_generic"));
                       std::optional<ZVDigitalFirmModel> model;
                       if (data && !data->empty()) {
                           auto parsed = sdk::json::parse(
                               std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
                           if (parsed) model = ZVDigitalFirmModel::decode(parsed.value());
                       }
                       // An empty body, broken JSON and a rejected decode all arrive here as a
                       // missing model.
                       if (!model) return completion(localizedForStoredCountry("error_load_empty"));
                       completion(std::move(*model));
                   })
        ->resume();
}

}  // namespace Zadovov::profile
