// VizCoordinator.cpp — push, present and the snapshot cross-fade of a root swap.
#include <VizCommon/VizCoordinator.h>

#include <sdk/ui/Geometry.h>

namespace VizCommon {

void VizCoordinator::dismiss(const std::shared_ptr<sdk::ViewController>& controller, bool animated) {
    if (controller) controller->dismiss(animated);
}

void VizCoordinator::show(const std::shared_ptr<sdk::ViewController>& controller, const VizNavigationType& type,
                          bool animated) {
    setCurrentViewController(controller);
    switch (type.kind()) {
        case VizNavigationType::Kind::push:
            if (auto nav = navigationController()) nav->pushViewController(controller, animated);
            break;
        case VizNavigationType::Kind::present:
            if (auto nav = navigationController()) nav->present(controller, animated);
            break;
        case VizNavigationType::Kind::root:
            showRoot(controller, type.window());
            break;
    }
}

void VizCoordinator::showRoot(const std::shared_ptr<sdk::ViewController>& controller,
                              const std::shared_ptr<sdk::Window>& window) {
    if (!window || !controller) return;
    window->layoutIfNeeded();  // pending screen updates first
    auto snapshot = window->snapshotView();
    if (!snapshot) return;  // no snapshot: the root stays as it is
    controller->view()->addSubview(snapshot);
    window->setRootViewController(controller);
    sdk::View::animate(
        rootTransitionDuration,
        [snapshot] {
            snapshot->setAlpha(0);
            snapshot->setTransform(sdk::AffineTransform::scale(rootTransitionScale, rootTransitionScale));
        },
        [weak = std::weak_ptr<sdk::View>(snapshot)](bool finished) {
            if (!finished) return;  // an interrupted animation leaves the snapshot in place
            if (auto s = weak.lock()) s->removeFromSuperview();
        });
}

}  // namespace VizCommon
