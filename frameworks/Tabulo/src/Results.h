// Results.h — what each notebook request ends with: the decoded answer (when the body was one),
// the error and the HTTP status (0 without an HTTP answer).
#pragma once

#include <cstdint>
#include <optional>

#include "NetworkErrors.h"
#include "Responses.h"

namespace Tabulo {

struct OrderResult {
    std::optional<OrderResponse> response;
    std::optional<NotebookError> error;
    std::int64_t httpStatusCode = 0;
};

struct OpenOrdersResult {
    std::optional<OpenOrdersResponse> response;
    std::optional<NotebookError> error;
    std::int64_t httpStatusCode = 0;
};

struct CheckoutResult {
    std::optional<CheckoutResponse> checkoutResponse;
    std::optional<NotebookError> error;
    std::int64_t httpStatusCode = 0;
};

}  // namespace Tabulo
