// TransactionalDataTracker.h — the user-action tracker: posts each tracked event to the
// configuration's receiver, keeps posts that failed for lack of connectivity in a stored retry
// queue (in the secure store) and replays them after the next post that goes through.
//
// Nothing is sent or kept while the configuration's transactional switch is off. Completions
// run off the main queue (on the caller's thread only for a post that cannot be built).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <sdk/foundation/Error.h>

#include <RovadaCore/Brand.h>
#include <RovadaCore/HttpAdapterError.h>
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataEvent.h>

namespace RovadaCore {

// An event whose body could not be built; it is not posted.
struct TransactionalDataEncodingError {
    std::string reason;
    bool operator==(const TransactionalDataEncodingError&) const = default;
};

// Why a tracked event did not reach the receiver.
using TransactionalDataError = std::variant<HttpAdapterError, TransactionalDataEncodingError>;

std::string describe(const TransactionalDataError& error);
sdk::Error asError(const TransactionalDataError& error);

class TransactionalDataTrackerProtocol {
public:
    using Completion = std::function<void(std::optional<TransactionalDataError>)>;

    virtual ~TransactionalDataTrackerProtocol() = default;
    // Posts the event with the header "brand" (the brand's raw value; ZODOD when none is given).
    // The completion is called once: with nothing when the post went through (or the switch is
    // off), with the error otherwise, after a failed post has been kept for a retry.
    virtual void track(const TransactionalDataEventConvertible& event, std::optional<Brand> brand,
                       Completion completion) = 0;
};

struct TransactionalDataTrackerFactory {
    // A new tracker over the shared URL session and the process's retry store; always present.
    static std::shared_ptr<TransactionalDataTrackerProtocol> make(const TransactionalDataConfiguration& configuration);
};

}  // namespace RovadaCore
