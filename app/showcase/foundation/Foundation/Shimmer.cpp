// Shimmer.cpp — marking placeholders and laying the shimmer over them.
#include "Foundation/Shimmer.h"

#include <mutex>
#include <set>

#include <VizDS/VizDS.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Screen.h>

namespace VizShowcase::Shimmer {
namespace zv_shimmer {
namespace {

// The marked views, by address, held weakly: a view that goes takes its mark with it.
struct Marks {
    // Guards `views`; both the query and the setter hold it for their whole scan.
    std::mutex mutex;
    // Comparing through a weak pointer, not a bare address, keeps a new view from inheriting the
    // mark of a destroyed one at the same address.
    std::vector<std::weak_ptr<const sdk::View>> views;
};

Marks& marks() {
    static Marks instance;
    return instance;
}

}  // namespace
}  // namespace zv_shimmer

bool isShimmerPlaceholder(const sdk::View& view) {
    auto& m = zv_shimmer::marks();
    std::lock_guard lock(m.mutex);
    for (const auto& weak : m.views)
        if (auto marked = weak.lock(); marked && marked.get() == &view) return true;
    return false;
}

void setShimmerPlaceholder(sdk::View& view, bool placeholder) {
    auto& m = zv_shimmer::marks();
    std::lock_guard lock(m.mutex);
    // Removing the view's old entry first means marking twice leaves one entry, and it is also how
    // a mark is cleared. Expired entries are swept out in the same pass.
    std::erase_if(m.views, [&view](const std::weak_ptr<const sdk::View>& weak) {
        auto marked = weak.lock();
        return !marked || marked.get() == &view;
    });
    // Requires a view already owned by a shared_ptr.
    if (placeholder) m.views.push_back(view.shared_from_this());
}

// Walks the tree depth first without testing `view` itself. It does not descend into a marked
// view, so marks nested inside one get no second shimmer.
std::vector<std::shared_ptr<sdk::View>> targets(const sdk::View& view) {
    std::vector<std::shared_ptr<sdk::View>> found;
    for (const auto& subview : view.subviews()) {
        if (isShimmerPlaceholder(*subview)) {
            found.push_back(subview);
        } else {
            auto inner = targets(*subview);
            found.insert(found.end(), inner.begin(), inner.end());
        }
    }
    return found;
}

void startShimmer(sdk::View& view) {
    // Both layers take the screen's size, not the target's, and are cut to the target by the
    // clipping set at the end of the loop.
    const auto screen = sdk::Screen::main().bounds();
    for (const auto& target : targets(view)) {
        auto background = sdk::Layer::make();
        background->backgroundColor = VizDS::VizColors::lowEmphasis();
        background->opacity = 1;
        // stopShimmer finds the two layers by these names.
        background->name = std::string(backgroundLayerName);
        background->setFrame(screen);
        auto gradient = std::make_shared<sdk::GradientLayer>();
        gradient->colors = {VizDS::VizColors::lowEmphasis(), VizDS::VizColors::surface(), VizDS::VizColors::lowEmphasis()};
        gradient->setFrame(screen);
        gradient->startPoint = {0, 0.5};
        gradient->endPoint = {1, 0.5};
        gradient->name = std::string(animationLayerName);
        // On a screen 390 points wide the gradient slides from -390 to 390 in 1.5 seconds, then
        // starts over from the left.
        auto animation = sdk::Animation::basic("transform.translation.x", -screen.size.width, screen.size.width, 1.5);
        animation.repeatCount = sdk::Animation::infinity;
        animation.autoreverses = false;
        animation.fillMode = sdk::Animation::FillMode::forwards;
        animation.isRemovedOnCompletion = false;
        gradient->addAnimation(animation, std::string(animationKey));
        target->layer()->addSublayer(background);
        // The gradient has to lie above the background, which fills the target while the band is
        // off to one side.
        target->layer()->insertSublayer(gradient, background, /*above=*/true);
        target->setClipsToBounds(true);
    }
}

// Finds its targets through the marks again, so clear a placeholder mark only after stopping; a
// view unmarked earlier would keep its layers.
void stopShimmer(sdk::View& view) {
    for (const auto& target : targets(view)) {
        // Iterates over a copy of the list, because removing a layer changes the original.
        const auto sublayers = target->layer()->sublayers();
        for (const auto& layer : sublayers)
            if (layer->name == backgroundLayerName || layer->name == animationLayerName) layer->removeFromSuperlayer();
        target->setClipsToBounds(false);
    }
}

}  // namespace VizShowcase::Shimmer
