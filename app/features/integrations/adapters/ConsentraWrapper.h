// ConsentraWrapper.h — opens the personal-data deletion flow for the stored consultant.
#pragma once

#include <memory>

#include <Consentra/ConsentraConfig.h>
#include <sdk/ui/Navigation.h>

namespace Zadovov {

struct ConsentraWrapper {
    // The stored consultant as the flow takes her: country code, code, name, e-mail, profile.
    static Consentra::LgpdDataModel dataModel();
    // Shows the flow on the parent navigation controller, started from the screen.
    static void open(const std::shared_ptr<sdk::NavigationController>& from,
                     const std::shared_ptr<sdk::ViewController>& sceneRoot);
};

}  // namespace Zadovov
