// HttpResponseHandler.h — turns what URL loading delivered into a Response or a VizNetworkError.
#pragma once

#include <memory>
#include <optional>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>

#include <VizNetwork/Response.h>
#include <VizNetwork/VizNetworkError.h>

namespace VizNetwork {

using ResponseResultType = sdk::Result<ResponsePtr, VizNetworkError>;

namespace HttpResponseHandler {

// 2xx without a transport error: success. Any other status, or a transport error together with
// a response: errorResponse carrying the Response. No response: the transport error's case
// (timeout, noConnection, unexpected), or unexpected without text when there was no error.
ResponseResultType convertResponseToResult(const std::optional<sdk::Data>& data,
                                           const std::optional<sdk::URLRequest>& request,
                                           const std::shared_ptr<const sdk::HTTPURLResponse>& response,
                                           const std::optional<sdk::Error>& error);

// The framework's error for a transport error that came without a response.
VizNetworkError createError(const sdk::Error& error);

}  // namespace HttpResponseHandler
}  // namespace VizNetwork
