// TransactionalDataEventRequest.h — one user-action post: the event's dictionary with the
// configuration's default parameters laid over it, as a JSON POST to the receiver.
#pragma once

#include <memory>

#include <RovadaCore/Request.h>
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataEvent.h>

namespace RovadaCore {

class TransactionalDataEventRequest final : public Request {
public:
    TransactionalDataEventRequest(std::shared_ptr<const DictionaryConvertible> transactionalDataEvent,
                                  TransactionalDataConfiguration configuration)
        : transactionalDataEvent_(std::move(transactionalDataEvent)), configuration_(std::move(configuration)) {}

    std::optional<sdk::URL> url() const override { return configuration_.url(); }
    HttpMethod method() const override { return HttpMethod::post; }
    HTTPHeaders headers() const override { return configuration_.headers; }
    std::optional<QueryParameters> parameters() const override { return std::nullopt; }
    // Computed on every call; nothing when the event has no dictionary or the merge cannot be written.
    std::optional<sdk::Data> body() const override;

    const TransactionalDataConfiguration& configuration() const { return configuration_; }
    const std::shared_ptr<const DictionaryConvertible>& transactionalDataEvent() const { return transactionalDataEvent_; }

private:
    std::shared_ptr<const DictionaryConvertible> transactionalDataEvent_;
    TransactionalDataConfiguration configuration_;
};

}  // namespace RovadaCore
