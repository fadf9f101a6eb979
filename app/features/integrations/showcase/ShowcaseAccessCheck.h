// ShowcaseAccessCheck.h — the home's own person-data request: whether the showcase is open to
// the signed-in consultant, kept under the preference "showcaseEnabled".
#pragma once

#include <functional>
#include <memory>

#include "features/integrations/showcase/ShowcaseRepository.h"

namespace Zadovov {

class ShowcaseAccessCheck {
public:
    // Asks the order system; stores true only for a success with showcaseAccess true, false for
    // a failure, false or an absent flag. `done` gets the stored value, on the main queue. An
    // answer that comes after a sign-out stores nothing and reports false.
    static void run(std::shared_ptr<ShowcaseRepositoryProtocol> repository, std::function<void(bool)> done = nullptr);
    // A repository over the session's credential store and a new REST network service.
    static std::shared_ptr<ShowcaseRepositoryProtocol> liveRepository();
};

}  // namespace Zadovov
