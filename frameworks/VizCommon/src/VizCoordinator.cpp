// VizCoordinator.cpp — push, present and the snapshot cross-fade of a root swap.
#include <VizCommon/VizCoordinator.h>

#include <sdk/ui/Geometry.h>
#include <sdk/ui/Layer.h>

namespace VizCommon {

// Shows and dismisses screens for a coordinator. show records the controller, then pushes or
// presents it on the navigation controller, or hands a root swap to swapRootWithSnapshot. That
// function lays a picture of the old contents over the new root and fades it out.
void VizCoordinator::dismiss(const std::shared_ptr<sdk::ViewController>& controller, bool animated) {
    if (controller) controller->dismiss(animated);
}

void VizCoordinator::show(const std::shared_ptr<sdk::ViewController>& controller, const VizNavigationType& type,
                          bool animated) {
    // Done before the switch, so all three kinds record the controller the same way.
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
    // Without a window or a controller the present root stays.
    if (!window || !controller) return;
    swapRootWithSnapshot(*window, controller);
}

bool swapRootWithSnapshot(sdk::Window& window, const std::shared_ptr<sdk::ViewController>& controller) {
    if (!controller) return false;
    window.layoutIfNeeded();  // pending screen updates first
    auto snapshot = window.snapshotView();
    if (!snapshot) return false;  // no snapshot: the root stays as it is
    snapshot->accessibilityIdentifier = std::string(rootSwapSnapshotIdentifier);
    // The snapshot is in place before the root changes, so the old contents still cover the new
    // screen when it takes over.
    controller->view()->addSubview(snapshot);
    window.setRootViewController(controller);
    const double duration = VizCoordinator::rootTransitionDuration;
    const auto scale = sdk::AffineTransform::scale(VizCoordinator::rootTransitionScale, VizCoordinator::rootTransitionScale);
    // Sets the end state: fully transparent and, for a 200 by 400 snapshot, scaled to 300 by 600.
    sdk::View::animate(duration, [snapshot, scale] {
        snapshot->setAlpha(0);
        snapshot->setTransform(scale);
    });
    // The layer's animation says whether the fade ran to its end.
    auto fade = sdk::Animation::group({sdk::Animation::basic("opacity", 1.0, 0.0, duration),
                                       sdk::Animation::basic("transform", sdk::AffineTransform::identity(), scale, duration)},
                                      duration);
    // The callback belongs to an animation that is added to the snapshot's own layer. A weak
    // pointer keeps it from owning the snapshot in turn, and lock() gives null if the view is
    // already gone.
    fade.onStop = [weak = std::weak_ptr<sdk::View>(snapshot)](bool finished) {
        if (!finished) return;  // an interrupted animation leaves the snapshot in place
        if (auto s = weak.lock()) s->removeFromSuperview();
    };
    // Added under a fixed key, so the running swap can be found on the layer by name.
    snapshot->layer()->addAnimation(std::move(fade), std::string(rootSwapAnimationKey));
    return true;
}

}  // namespace VizCommon
