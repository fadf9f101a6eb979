// ShowcaseAccessCheck.cpp — storing whether the showcase is open to the consultant.
#include "features/integrations/showcase/ShowcaseAccessCheck.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>

#include "features/integrations/showcase/ShowcaseConstants.h"
#include "features/integrations/showcase/ShowcaseMenuItemAction.h"
#include "features/integrations/showcase/ShowcaseSignOut.h"

namespace Zadovov {

void ShowcaseAccessCheck::run(std::shared_ptr<ShowcaseRepositoryProtocol> repository, std::function<void(bool)> done) {
    if (!repository) return;
    const auto signedIn = ShowcaseSignOut::session();
    repository->fetchPersonData([repository, done, signedIn](sdk::Result<AuthPersonData, VirazEdad::NetworkError> result) {
        const bool open = result && result.value().profileGetPersonData.payload.showcaseAccess.value_or(false);
        // The answer comes on the network's queue; the preference is written on the main queue.
        sdk::DispatchQueue::main().async([open, done, signedIn] {
            // Mend: the answer of a consultant who has signed out since is not stored as the
            // next one's.
            if (ShowcaseSignOut::session() != signedIn) {
                if (done) done(false);
                return;
            }
            sdk::UserDefaults::standard().set(open, std::string(ShowcaseConstants::showcaseEnabled));
            if (done) done(open);
        });
    });
}

std::shared_ptr<ShowcaseRepositoryProtocol> ShowcaseAccessCheck::liveRepository() {
    const auto inputs = ShowcaseMenuItemAction::Inputs::live();
    return std::make_shared<ShowcaseRepository>(inputs.networkService(), inputs.credentialStore());
}

}  // namespace Zadovov
