// ZVCallback.h — the record most REST operations take: the request in `input`, the result out
// through `onSuccess` or `onFailure`, called on the main queue.
#pragma once

#include <functional>
#include <optional>

#include <sdk/foundation/DispatchQueue.h>

#include "platform/rest/errors/ZVNetworkError.h"

namespace Zadovov {

template <class Input, class Output>
struct ZVCallback {
    std::optional<Input> input;
    std::function<void(const Output&)> onSuccess;
    std::function<void(const std::optional<ZVNetworkError>&)> onFailure;
};

// Hops to the main queue: a value without error goes to onSuccess, anything else to onFailure.
template <class Input, class Output>
void zvDeliver(const ZVCallback<Input, Output>& callback, std::optional<Output> value, std::optional<ZVNetworkError> error) {
    sdk::DispatchQueue::main().async([callback, value = std::move(value), error = std::move(error)]() {
        if (value && !error) {
            if (callback.onSuccess) callback.onSuccess(*value);
        } else if (callback.onFailure) {
            callback.onFailure(error);
        }
    });
}

}  // namespace Zadovov
