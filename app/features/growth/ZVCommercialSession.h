// ZVCommercialSession.h — a commercial back-end request of the growth screens with its session:
// an answer refused as unauthorised renews the session once and asks again.
#pragma once

#include <memory>

#include "platform/rest/clients/ZVCallback.h"
#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov {

template <class Input, class Output>
using ZVCommercialCall = void (ZVServiceClient::*)(ZVCallback<Input, Output>);

// Runs `call` on `client`; a 401 or 498 renews the session and runs it once more, and the
// callback hears exactly one of its two answers.
template <class Input, class Output>
void callWithSession(const std::shared_ptr<ZVServiceClient>& client, ZVCommercialCall<Input, Output> call,
                     ZVCallback<Input, Output> callback, bool retried = false) {
    if (!client) {
        zvDeliver<Input, Output>(callback, std::nullopt, std::nullopt);
        return;
    }
    ZVCallback<Input, Output> first = callback;
    std::weak_ptr<ZVServiceClient> weak = client;
    first.onFailure = [weak, call, callback, retried](const std::optional<ZVNetworkError>& error) {
        const bool unauthorised = error && (error->statusCode == 401 || error->statusCode == 498);
        auto self = weak.lock();
        if (!unauthorised || retried || !self) {
            if (callback.onFailure) callback.onFailure(error);
            return;
        }
        self->refreshSession([weak, call, callback, error](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError>) {
            auto again = weak.lock();
            if (!token || !again) {
                if (callback.onFailure) callback.onFailure(error);
                return;
            }
            callWithSession<Input, Output>(again, call, callback, true);
        });
    };
    ((*client).*call)(std::move(first));
}

}  // namespace Zadovov
