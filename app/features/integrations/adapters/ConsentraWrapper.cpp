// ConsentraWrapper.cpp — the deletion flow's data from the stored session.
#include "features/integrations/adapters/ConsentraWrapper.h"

#include <Consentra/ConsentraFactory.h>

#include "features/integrations/adapters/StoredSession.h"

namespace Zadovov {

// Reads the stored session anew for each opening of the deletion flow, so the flow works with
// whoever is stored at that moment. With no stored user only the country is filled in, and the
// other fields keep the model's defaults.
Consentra::LgpdDataModel ConsentraWrapper::dataModel() {
    Consentra::LgpdDataModel model;
    model.country = storedCountryCode();
    if (const auto user = loadStoredUser()) {
        model.userId = std::to_string(user->code);
        model.userFullName = user->name.value_or("");
        model.userEmail = user->mainEmail.value_or("");
        model.profileType = user->userProfileString.value_or("");
    }
    return model;
}

void ConsentraWrapper::open(const std::shared_ptr<sdk::NavigationController>& from,
                            const std::shared_ptr<sdk::ViewController>& sceneRoot) {
    if (!from) return;
    // The factory may yield no scene; the call then ends with nothing shown and no signal to the
    // caller.
    if (auto scene = Consentra::ConsentraFactory(from, sceneRoot, dataModel()).deleteUserDataSceneFactory()) scene->showScene();
}

}  // namespace Zadovov
