// ZVContentService.cpp — the content searches over the REST service client.
#include "features/content/records/ZVContentService.h"

#include <sdk/foundation/DispatchQueue.h>

#include "platform/uikit/Localization.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

// Answers the two content requests by passing them to the REST client and turning each outcome
// into either a value or a ZVNetworkError. The master ref comes first, since a search carries it
// among its filter values. Neither method returns a result directly: the outcome reaches the
// completion, which must hold a callable because it is invoked unchecked. Without a client both
// still answer, with a generic error.
ZVServiceContentService::ZVServiceContentService(std::shared_ptr<ZVServiceClient> client) : client_(std::move(client)) {}

void ZVServiceContentService::fetchMasterRef(MasterCompletion completion) {
    if (!client_) {
        // Queued instead of called at once, so the completion does not run before fetchMasterRef
        // has returned.
        sdk::DispatchQueue::main().async([completion] {
            completion(std::nullopt, ZVNetworkError(ZVServerError::unknown, localized("error_generic"), std::nullopt));
        });
        return;
    }
    ZVContentCallback<ZVPrismicMaster> callback;
    callback.onSuccess = [completion](const ZVPrismicMaster& master) { completion(master, std::nullopt); };
    callback.onFailure = [completion](const std::optional<ZVNetworkError>& error) {
        // A failure may arrive without an error; the generic one stands in, so the completion sees
        // an error whenever it gets no master.
        completion(std::nullopt, error.value_or(ZVNetworkError(ZVServerError::unknown, localized("error_generic"), std::nullopt)));
    };
    client_->fetchMasterRef(callback);
}

void ZVServiceContentService::search(std::string_view templateText, const ZVPrismicRequestFilter& filter,
                                     SearchCompletion completion) {
    // Every outcome of the search goes through this lambda, which moves it to the main queue. It
    // holds its own copy of the completion, so it can outlive this call inside the client's
    // callback.
    auto answer = [completion](std::optional<nlohmann::json> value, std::optional<ZVNetworkError> error) {
        sdk::DispatchQueue::main().async([completion, value = std::move(value), error = std::move(error)] {
            completion(value, error);
        });
    };
    if (!client_) return answer(std::nullopt, ZVNetworkError(ZVServerError::unknown, localized("error_generic"), std::nullopt));
    client_->searchContent(templateText, filter.parameters(), [answer](const ZVResponse& response) {
        if (response.error) return answer(std::nullopt, response.error);
        // A reply counts only with a status from 200 to 299 and a body: a 404, or a 204 without
        // data, becomes an error that carries that status code.
        if (response.statusCode < 200 || response.statusCode >= 300 || !response.data)
            return answer(std::nullopt,
                          ZVNetworkError(ZVServerError::unknown, localized("error_internal_server"), response.statusCode));
        auto json = sdk::json::parseOrDiscarded(*response.data);
        // Unreadable JSON shows up as a discarded value, not as an exception. A valid reply whose
        // root is an array or a plain value is refused too, because SearchCompletion promises an
        // object.
        if (json.is_discarded() || !json.is_object())
            return answer(std::nullopt,
                          ZVNetworkError(ZVServerError::unknown, localized("error_internal_server"), response.statusCode));
        answer(std::move(json), std::nullopt);
    });
}

}  // namespace Zadovov
