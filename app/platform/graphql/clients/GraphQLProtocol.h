// GraphQLProtocol.h — what every GraphQL feature client shares: the shared client it sends
// through, the failure logger, the per-country failure texts and the readers of answer maps.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/foundation/Error.h>

#include <VizCommon/Country.h>
#include <VizGraphQLClient/VizGraphQLClientType.h>

#include "platform/graphql/clients/ZVResult.h"

namespace Zadovov {

// The context of a failure log: text keys to values of any kind.
using GraphQLLogContext = nlohmann::json;

class GraphQLProtocol {
public:
    virtual ~GraphQLProtocol() = default;
    virtual std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const = 0;

    // While the bug-reporting switch is on: one system-log line and one non-fatal report whose
    // domain is the tag and whose user information is the context. Never fails.
    static void logError(const std::string& domain, const sdk::Error& error, const GraphQLLogContext& userInfo);
};

// The common base of the clients: the one stored field.
class GraphQLClientBase : public virtual GraphQLProtocol {
public:
    explicit GraphQLClientBase(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client)
        : client_(std::move(client)) {}
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return client_; }

private:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client_;
};

// The failure logger's outside ends.
namespace GraphQLFailureLog {
// The code of a report for the request-building errors of the GraphQL client.
long reportCode(const sdk::Error& error);
// The system-log line of one failure.
std::string line(const std::string& domain, const sdk::Error& error);
// Where the system-log lines go (standard error until replaced); nullptr restores it.
void setSystemLog(std::function<void(const std::string&)> sink);
}  // namespace GraphQLFailureLog

// The per-country failure texts.
namespace GraphQLTexts {
inline constexpr std::string_view errorGeneric = "error_generic";
inline constexpr std::string_view errorLoadEmpty = "error_load_empty";
inline constexpr std::string_view profileResultNil = "profile.error.result_nil";
inline constexpr std::string_view creditDataNil = "credit_data.error.nil";

using Lookup = std::function<std::string(const std::string& key, VizCommon::Country country)>;
// A text lookup in place of the application's per-country one (the country's table, then its
// language's, then the default table), which serves until one is set; nullptr restores it.
void setLookup(Lookup lookup);
// The stored country: the preference "country", upper-cased; none when it names no country.
VizCommon::Country storedCountry();
// The text of `key` for the stored country.
std::string localized(std::string_view key);
}  // namespace GraphQLTexts

// The code of the user stored on the device under "ZVUserKey"; nothing when none is stored.
inline constexpr std::string_view kStoredUserKey = "ZVUserKey";
std::optional<int64_t> storedUserCode();

// Readers of answer maps: a key that is missing, null or of another kind reads as nothing.
namespace answer {
using Json = nlohmann::json;
const Json* object(const Json& map, std::string_view key);
const Json* list(const Json& map, std::string_view key);
std::optional<std::string> text(const Json& map, std::string_view key);
std::optional<int64_t> integer(const Json& map, std::string_view key);
std::optional<double> number(const Json& map, std::string_view key);  // integers too
std::optional<bool> flag(const Json& map, std::string_view key);
// The data map of a typed result, when the answer has one.
template <class Data>
const Json* dataMap(const std::optional<sdk::graphql::GraphQLResult<Data>>& result) {
    if (!result || !result->data) return nullptr;
    const Json& map = result->data->resultMap();
    return map.is_object() ? &map : nullptr;
}
}  // namespace answer

// A transport error as the context's "message" value.
nlohmann::json errorValue(const sdk::Error& error);

// Every list element as a JSON value: an absent optional as null.
template <class T>
nlohmann::json jsonList(const std::vector<T>& values) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& v : values) out.push_back(v);
    return out;
}

// How a client logs a transport failure: no tag, no log.
struct GraphQLFailure {
    std::optional<std::string> tag;
    GraphQLLogContext context = GraphQLLogContext::object();
    // The key the error itself goes under; empty: the error is not added.
    std::string messageKey = "message";
};

// The generic failure text for the stored country.
template <class T>
Result<T> genericFailure() {
    return Result<T>::error(GraphQLTexts::localized(GraphQLTexts::errorGeneric));
}

// The common outcome of an operation: a transport error is logged (when a tag is given) and
// reported with its description; an answer whose data `map` reads gives `success`; an answer
// without data, or whose data `map` cannot read, gives what `noData` makes of it. By default that
// is the generic failure text, so that an answer of GraphQL errors alone is not read as a success;
// a caller may give its own, and the sign-in, token, sign-out, password and contact-data clients
// give a success of an empty (or false) value there, as their screens read such an answer. The
// completion runs exactly once.
template <class Data, class T>
VizGraphQLClient::OperationCompletion<Data> answerHandler(
    std::function<void(Result<T>)> completion, GraphQLFailure failure,
    std::function<std::optional<T>(const nlohmann::json& data)> map,
    std::function<Result<T>()> noData = &genericFailure<T>) {
    return [completion = std::move(completion), failure = std::move(failure), map = std::move(map),
            noData = std::move(noData)](VizGraphQLClient::QueryResult<sdk::graphql::GraphQLResult<Data>> result) {
        if (!completion) return;
        if (const auto* error = result.errorValue()) {
            if (failure.tag) {
                auto context = failure.context;
                if (!failure.messageKey.empty()) context[failure.messageKey] = errorValue(*error);
                GraphQLProtocol::logError(*failure.tag, *error, context);
            }
            completion(Result<T>::error(error->localizedDescription));
            return;
        }
        if (const auto* data = answer::dataMap(*result.successValue())) {
            if (auto value = map(*data)) {
                completion(Result<T>::success(std::move(*value)));
                return;
            }
        }
        completion(noData());
    };
}

// A lifetime token: a client holds the only strong reference, its requests watch it.
using GraphQLLifetime = std::shared_ptr<const bool>;
inline GraphQLLifetime makeLifetime() { return std::make_shared<const bool>(true); }

// The answer goes to `living` while the watched client lives and to `released` once it is gone.
template <class Data>
VizGraphQLClient::OperationCompletion<Data> whileAlive(std::weak_ptr<const bool> lifetime,
                                                       VizGraphQLClient::OperationCompletion<Data> living,
                                                       VizGraphQLClient::OperationCompletion<Data> released) {
    return [lifetime = std::move(lifetime), living = std::move(living), released = std::move(released)](
               VizGraphQLClient::QueryResult<sdk::graphql::GraphQLResult<Data>> result) {
        const auto& handler = lifetime.expired() ? released : living;
        if (handler) handler(std::move(result));
    };
}

}  // namespace Zadovov
