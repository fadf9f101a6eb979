// ConsentraFactory.h — how the application opens the personal-data deletion flow.
#pragma once

#include <memory>

#include <sdk/ui/Navigation.h>

#include <Consentra/ConsentraConfig.h>

namespace Consentra {

// Keeps the host's navigation controller, the controller to return to and the consultant's record,
// and copies them into each scene it builds; nothing appears until showScene is called on the
// result.
class ConsentraFactory {
public:
    ConsentraFactory(std::shared_ptr<sdk::NavigationController> parentNavigationController,
                     std::shared_ptr<sdk::ViewController> sceneRootViewController, LgpdDataModel lgpdDataModel)
        : parentNavigationController_(std::move(parentNavigationController)),
          sceneRootViewController_(std::move(sceneRootViewController)), lgpdDataModel_(std::move(lgpdDataModel)) {}
    virtual ~ConsentraFactory() = default;
    // A new, independent scene on every call.
    virtual std::shared_ptr<DeleteUserDataSceneType> deleteUserDataSceneFactory();

private:
    std::shared_ptr<sdk::NavigationController> parentNavigationController_;
    // May be null: leaving the flow then pops to the navigation controller's root instead of to
    // this controller.
    std::shared_ptr<sdk::ViewController> sceneRootViewController_;
    LgpdDataModel lgpdDataModel_;
};

}  // namespace Consentra
