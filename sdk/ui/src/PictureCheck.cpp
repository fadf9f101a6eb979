// PictureCheck.cpp — which texts of the screen a person looks at a picture of the window leaves out.
#include <sdk/ui/PictureCheck.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace sdk {

namespace {

Rect cut(Rect a, Rect b) {
    double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// Where, in the window, an opaque filled shape of the view's own layer surely paints: the box of
// its path less its rounded corners at the top and the bottom.
std::optional<Rect> filledShapeBox(const View& v) {
    std::optional<Rect> out;
    for (const auto& sub : v.layer()->sublayers()) {
        const auto* shape = dynamic_cast<const ShapeLayer*>(sub.get());
        if (!shape || !shape->path || shape->path->isEmpty() || !shape->fillColor) continue;
        if (shape->fillColor->alpha * shape->opacity * v.alpha() <= 0.9 || sub->isHidden) continue;
        double radius = 0;
        for (const auto& segment : shape->path->segments) radius = std::max(radius, segment.radius);
        Rect box = shape->path->bounds();
        box = Rect{box.x() + sub->frame().x(), box.y() + sub->frame().y() + radius, box.width(),
                   std::max(0.0, box.height() - 2 * radius)};
        if (box.isEmpty()) continue;
        Rect inWindow = v.convert(box, nullptr);
        if (!out || inWindow.width() * inWindow.height() > out->width() * out->height()) out = inWindow;
    }
    return out;
}

struct Painted {
    const View* view;
    Rect visible;  // in the window, cut by the views above it that clip
};

void collectPainted(const View& v, Point origin, Rect clip, std::vector<Painted>& out) {
    if (v.isHidden() || v.alpha() <= 0.01) return;
    Rect f = v.frame();
    Rect r{origin.x + f.x(), origin.y + f.y(), f.width(), f.height()};
    out.push_back(Painted{&v, cut(r, clip)});
    Rect childClip = v.clipsToBounds() ? cut(r, clip) : clip;
    Point childOrigin{r.x() - v.bounds().x(), r.y() - v.bounds().y()};
    for (const auto& s : v.subviews()) {
        if (s) collectPainted(*s, childOrigin, childClip, out);
    }
}

std::string shownText(const View& v) {
    if (const auto* label = dynamic_cast<const Label*>(&v)) {
        return label->textColor.alpha < 0.05 ? std::string{} : label->text();
    }
    if (const auto* button = dynamic_cast<const Button*>(&v)) return button->currentTitle();
    if (const auto* field = dynamic_cast<const TextField*>(&v)) {
        return field->text().empty() ? field->placeholder : field->text();
    }
    return {};
}

bool uniform(const Image& image, const Rect& r) {
    const double s = image.scale > 0 ? image.scale : 1;
    int x0 = std::max(0, static_cast<int>(std::ceil((r.minX() + 1) * s)));
    int y0 = std::max(0, static_cast<int>(std::ceil((r.minY() + 1) * s)));
    int x1 = std::min(image.pixelWidth, static_cast<int>(std::floor((r.maxX() - 1) * s)));
    int y1 = std::min(image.pixelHeight, static_cast<int>(std::floor((r.maxY() - 1) * s)));
    if (x1 <= x0 || y1 <= y0) return true;
    const auto* first = &image.rgba[(static_cast<std::size_t>(y0) * image.pixelWidth + x0) * 4];
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + x) * 4];
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(p[c]) - int(first[c])) > 24) return false;
            }
        }
    }
    return true;
}

// What the view has to show a person, or nothing: a label's or a button's text, a field's text
// or placeholder, an image view's image, any other control. The views a control is made of
// (a button's title and image) are its own business: only the control itself is checked.
std::optional<std::string> content(const View& v) {
    for (auto a = v.superview(); a; a = a->superview()) {
        if (dynamic_cast<const Control*>(a.get()) || dynamic_cast<const SearchBar*>(a.get()) ||
            dynamic_cast<const TextView*>(a.get()))
            return std::nullopt;
    }
    std::string text = shownText(v);
    if (text.find_first_not_of(" \t\n") != std::string::npos) return "\"" + text + "\"";
    if (const auto* image = dynamic_cast<const ImageView*>(&v)) {
        if (image->image() && !image->image()->isEmpty()) return std::string("an image");
        return std::nullopt;
    }
    if (const auto* textView = dynamic_cast<const TextView*>(&v)) return "\"" + textView->text() + "\"";
    // A refresh control shows only while a finger pulls its list down.
    if (dynamic_cast<const RefreshControl*>(&v)) return std::nullopt;
    if (dynamic_cast<const Control*>(&v) || dynamic_cast<const SearchBar*>(&v)) return std::string("a control");
    return std::nullopt;
}

std::string frameText(const Rect& r) {
    auto n = [](double d) {
        char out[32];
        std::snprintf(out, sizeof out, "%g", std::round(d * 10) / 10);
        return std::string(out);
    };
    return "(" + n(r.x()) + ", " + n(r.y()) + ", " + n(r.width()) + " x " + n(r.height()) + ")";
}

}  // namespace

std::vector<std::string> unplacedViews(const Window& window) {
    std::vector<std::string> out;
    // The screen a person looks at; an alert is the system's own box, drawn over the screen it
    // stands on, which is what is checked.
    auto top = window.topViewController();
    if (top && dynamic_cast<AlertController*>(top.get())) top = top->presentingViewController();
    auto screen = top ? top->viewIfLoaded() : nullptr;
    if (!screen || !screen->isDescendant(window)) return out;
    std::vector<Painted> painted;
    collectPainted(window, Point{0, 0}, window.bounds(), painted);
    const Rect onScreen = window.bounds();
    for (const auto& p : painted) {
        const View& v = *p.view;
        if (!v.isDescendant(*screen)) continue;
        auto what = content(v);
        if (!what) continue;
        bool shown = true;
        for (auto a = v.superview(); a && shown; a = a->superview()) shown = !a->isHidden() && a->alpha() > 0.01;
        if (!shown) continue;
        const Rect frame = v.convert(v.bounds(), nullptr);
        const std::string where = *what + " (" + detail::typeNameOf(v) + (v.accessibilityIdentifier.empty() ? "" : " #" + v.accessibilityIdentifier) + ")";
        if (frame.width() <= 0 || frame.height() <= 0) {
            out.push_back(where + " has no size " + frameText(frame));
            continue;
        }
        if (!cut(frame, onScreen).isEmpty()) continue;
        // Scrolled or clipped away by a view that clips (a list, a carousel): rightly off the screen.
        bool clippedAway = false;
        for (auto a = v.superview(); a && !clippedAway; a = a->superview()) clippedAway = a->clipsToBounds();
        if (!clippedAway) out.push_back(where + " lies wholly outside the screen " + frameText(frame));
    }
    return out;
}

std::vector<std::string> undrawnTexts(const Window& window, const Image& picture) { return undrawnTexts(window, picture, {}); }

std::vector<std::string> undrawnTexts(const Window& window, const Image& picture, const std::vector<Rect>& drawnOver) {
    std::vector<std::string> out;
    // What a person sees: the top screen (under an alert, the screen the alert stands over).
    auto top = window.topViewController();
    // An alert box stands over part of the screen: under it, only sizes and places are checked.
    bool underAlert = top && dynamic_cast<AlertController*>(top.get());
    if (underAlert) top = top->presentingViewController();
    auto screen = top ? top->viewIfLoaded() : nullptr;
    if (!screen || !screen->isDescendant(window)) return out;
    std::vector<Painted> painted;
    collectPainted(window, Point{0, 0}, window.bounds(), painted);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const View& v = *painted[i].view;
        if (!v.isDescendant(*screen)) continue;
        std::string text = shownText(v);
        // Blanks leave no ink: a title of spaces (a back button kept without words) is not checked.
        if (text.find_first_not_of(" \t\n") == std::string::npos) continue;
        bool shown = true;
        for (auto a = v.superview(); a; a = a->superview()) {
            if (a->isHidden() || a->alpha() <= 0.01) shown = false;
        }
        if (!shown) continue;
        const Rect frame = v.convert(v.bounds(), nullptr);
        const Rect seen = painted[i].visible;
        std::string where = "\"" + text + "\" (" + detail::typeNameOf(v) + ")";
        if (frame.isEmpty()) {
            out.push_back(where + " has no size");
            continue;
        }
        if (seen.isEmpty()) {
            // Scrolled or clipped away by a view that clips: not on the screen, rightly.
            bool clippedAway = false;
            for (auto a = v.superview(); a; a = a->superview()) clippedAway = clippedAway || a->clipsToBounds();
            if (!clippedAway) out.push_back(where + " stands outside the screen");
            continue;
        }
        // The part of the text no opaque view painted after it stands over: a popover or a sheet
        // over the top or bottom of a text leaves only the rest of it to be seen.
        Rect uncovered = seen;
        const auto cover = [&uncovered](const Rect& c) {
            const bool acrossWidth = c.minX() <= uncovered.minX() + 1 && c.maxX() >= uncovered.maxX() - 1;
            const bool acrossHeight = c.minY() <= uncovered.minY() + 1 && c.maxY() >= uncovered.maxY() - 1;
            if (acrossWidth && acrossHeight) {
                uncovered = Rect{};
            } else if (acrossWidth && c.maxY() > uncovered.minY() && c.minY() < uncovered.maxY()) {
                // Keep the larger strip above or below the cover.
                const double above = std::max(0.0, c.minY() - uncovered.minY());
                const double below = std::max(0.0, uncovered.maxY() - c.maxY());
                uncovered = above >= below ? Rect{uncovered.x(), uncovered.y(), uncovered.width(), above}
                                           : Rect{uncovered.x(), c.maxY(), uncovered.width(), below};
            } else if (acrossHeight && c.maxX() > uncovered.minX() && c.minX() < uncovered.maxX()) {
                const double left = std::max(0.0, c.minX() - uncovered.minX());
                const double right = std::max(0.0, uncovered.maxX() - c.maxX());
                uncovered = left >= right ? Rect{uncovered.x(), uncovered.y(), left, uncovered.height()}
                                          : Rect{c.maxX(), uncovered.y(), right, uncovered.height()};
            }
        };
        for (std::size_t j = i + 1; j < painted.size() && !uncovered.isEmpty(); ++j) {
            const View& o = *painted[j].view;
            if (o.isDescendant(v)) continue;
            auto bg = o.backgroundColor();
            // The bars paint their own background when they have no colour of their own.
            const bool bar = dynamic_cast<const NavigationBar*>(&o) || dynamic_cast<const TabBar*>(&o);
            const bool opaque = bg ? bg->alpha * o.alpha() > 0.9 : bar && o.alpha() > 0.9;
            Rect c = painted[j].visible;
            if (!opaque) {
                // A clear view may paint itself with a filled shape (a popover's bubble).
                auto filled = filledShapeBox(o);
                if (!filled) continue;
                c = cut(*filled, c);
            }
            // A navigation bar without a colour of its own paints up under the status bar.
            if (dynamic_cast<const NavigationBar*>(&o) && !bg) c = Rect{c.x(), 0, c.width(), c.maxY()};
            cover(c);
        }
        // What the picture draws over the whole window (the on-screen keyboard) hides it too.
        for (const auto& over : drawnOver)
            if (!uncovered.isEmpty()) cover(over);
        // Covered by opaque views painted after it: not meant to be seen.
        if (uncovered.isEmpty()) continue;
        // A text mostly scrolled, clipped or covered away may show only the blank edge of its frame.
        const bool mostlyHidden =
            uncovered.size.width < frame.size.width * 0.6 || uncovered.size.height < frame.size.height * 0.6;
        if (underAlert || mostlyHidden || !uniform(picture, uncovered)) continue;
        out.push_back(where + " is not drawn in its frame");
    }
    return out;
}

}  // namespace sdk
