// FingerReach.cpp — the modality and hit-test rules of a tap.
#include "FingerReach.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace sdk::journey {

namespace {

bool isWithin(const std::shared_ptr<View>& view, const std::shared_ptr<View>& ancestor) {
    for (auto v = view; v; v = v->superview())
        if (v == ancestor) return true;
    return false;
}

bool hasSize(const View& v) { return v.bounds().width() > 0 && v.bounds().height() > 0; }

bool takesTouches(const View& v) { return !v.isHidden() && v.alpha() > 0.01 && v.isUserInteractionEnabled; }

Rect onWindow(const std::shared_ptr<View>& v) { return v->convert(v->bounds(), nullptr); }

bool contains(const Rect& r, Point p) { return r.contains(p); }

// The deepest view under the point (window coordinates), the front-most first, as the phone's
// hit test finds it. A view without a size yet is passed through to its subviews (its layout
// has not given it a frame), never hit itself.
std::shared_ptr<View> hitTest(const std::shared_ptr<View>& v, Point p) {
    if (!takesTouches(*v)) return nullptr;
    const bool sized = hasSize(*v);
    if (sized && !contains(onWindow(v), p)) return nullptr;
    const auto& subviews = v->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
        if (auto hit = hitTest(*it, p)) return hit;
    }
    return sized ? v : nullptr;
}

std::string named(const std::shared_ptr<View>& v) {
    if (!v->accessibilityIdentifier.empty()) return "#" + v->accessibilityIdentifier;
    auto text = v->describedText();
    if (!text.empty()) return "\"" + text + "\"";
    return "another view";
}

}  // namespace

FingerReach fingerReach(const std::shared_ptr<Window>& window, const std::shared_ptr<View>& view, Keys keys) {
    if (!window || !view) return {};
    // A presented screen takes every touch: only what it shows can be reached.
    auto top = window->topViewController();
    if (top && top != window->rootViewController() && top->isViewLoaded() && !isWithin(view, top->view())) {
        if (auto alert = std::dynamic_pointer_cast<AlertController>(top))
            return {false, "the alert \"" + alert->title() + "\""};
        return {false, "the presented screen"};
    }
    // Where the view and everything above it have frames, a finger reaches the view when, at some
    // point of its frame on the screen, the front-most view is the view itself, inside it, or one
    // it lies in (a label in a button): a cell half under a bar is still reached by its other half.
    // While the keyboard is up its keys stand over every view: a point under them is a key.
    for (auto v = view; v; v = v->superview())
        if (!hasSize(*v)) return {};
    const Rect frame = onWindow(view);
    const Rect screen = onWindow(window);
    const std::optional<Rect> keysFrame = keys == Keys::cover ? window->keysFrame() : std::nullopt;
    std::shared_ptr<View> cover;
    bool underKeys = false;
    bool onTheScreen = false;
    constexpr double fractions[] = {0.5, 0.1, 0.3, 0.7, 0.9};
    for (double fy : fractions) {
        for (double fx : fractions) {
            const Point point{frame.minX() + frame.width() * fx, frame.minY() + frame.height() * fy};
            if (!contains(screen, point)) continue;
            onTheScreen = true;
            if (keysFrame && contains(*keysFrame, point)) {
                if (!cover) underKeys = true;
                continue;
            }
            auto hit = hitTest(window, point);
            if (!hit || isWithin(hit, view) || isWithin(view, hit)) return {};
            if (!cover && !underKeys) cover = hit;
        }
    }
    if (!onTheScreen || (!cover && !underKeys)) return {};  // off the screen: no frame to compare
    return {false, underKeys ? std::string(keysCoverName) : named(cover)};
}

}  // namespace sdk::journey
