// TransactionalDataTrackerFactory.cpp — a tracker over the shared session and the secure retry store.
#include <RovadaCore/TransactionalDataTracker.h>

#include "TransactionalData/SecureCacheStorage.h"
#include "TransactionalData/TransactionalDataService.h"

namespace RovadaCore {

std::shared_ptr<TransactionalDataTrackerProtocol> TransactionalDataTrackerFactory::make(
    const TransactionalDataConfiguration& configuration) {
    auto adapter = std::make_shared<HttpAdapter>(HttpAdapter::makeDefault());
    auto storage = std::make_shared<SecureCacheStorage>();
    auto service = std::make_shared<TransactionalDataService>(std::move(adapter), std::move(storage), configuration);
    return std::make_shared<TransactionalDataTracker>(std::move(service));
}

}  // namespace RovadaCore
