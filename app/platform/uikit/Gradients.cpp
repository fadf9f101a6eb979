// Gradients.cpp — gradient layers and the gradient a view carries.
#include "platform/uikit/Gradients.h"

#include <initializer_list>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {

// Builds gradient layers and ties them to views. A ViewGradient sorts its stops and copies them,
// with the end points of its direction, into a layer. setGradient puts that layer at the back of a
// view, follows the view's bounds with an observer and records both in a process-wide table keyed
// by the view's address; removeGradient undoes all three. A mutex guards the table alone, not the
// views or layers. The rotated gradient layer and its view work apart from that table.
std::pair<sdk::Point, sdk::Point> points(GradientDirection d) {
    switch (d) {
        case GradientDirection::leftToRight: return {{0, 0.5}, {1, 0.5}};
        case GradientDirection::rightToLeft: return {{1, 0.5}, {0, 0.5}};
        case GradientDirection::topToBottom: return {{0.5, 0}, {0.5, 1}};
        case GradientDirection::bottomToTop: return {{0.5, 1}, {0.5, 0}};
        case GradientDirection::topLeftToBottomRight: return {{0, 0}, {1, 1}};
        case GradientDirection::bottomRightToTopLeft: return {{1, 1}, {0, 0}};
        case GradientDirection::topRightToBottomLeft: return {{1, 0}, {0, 1}};
        case GradientDirection::bottomLeftToTopRight: return {{0, 1}, {1, 0}};
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer; it is
    // drawn as leftToRight.
    return {{0, 0.5}, {1, 0.5}};
}

std::optional<GradientColor> GradientColor::make(sdk::Color color, float location) {
    // The test is negated so that a NaN is refused too: it fails both comparisons, whereas "below
    // 0 or above 1" would let it through.
    if (!(location >= 0 && location <= 1)) return std::nullopt;
    return GradientColor{color, location};
}

ViewGradient::ViewGradient(std::vector<GradientColor> stops, GradientDirection direction)
    : direction(direction), colors(std::move(stops)), layer(sdk::GradientLayer::make()) {
    // The sort is stable, so two stops at the same location keep the order they were given in,
    // which decides the colour on each side of that edge.
    std::stable_sort(colors.begin(), colors.end(),
                     [](const GradientColor& a, const GradientColor& b) { return a.location < b.location; });
    // The layer's two lists are parallel: entry i of the locations belongs to entry i of the
    // colours, so both are filled from the sorted stops in one pass.
    for (const auto& stop : colors) {
        layer->colors.push_back(stop.color);
        layer->locations.push_back(stop.location);
    }
    const auto [start, end] = points(direction);
    layer->startPoint = start;
    layer->endPoint = end;
}

ViewGradient::ViewGradient(const std::vector<sdk::Color>& plain, GradientDirection direction)
    : ViewGradient(makeStops(plain, evenLocations(plain.size())), direction) {}

// Three colours give 0, 0.5 and 1. For a count of 0 the loop does not run, and count - 1 is
// computed only above 1, so the unsigned subtraction cannot wrap.
std::vector<float> ViewGradient::evenLocations(std::size_t count) {
    std::vector<float> out;
    // A single colour sits at 0 (the division has no answer there).
    for (std::size_t i = 0; i < count; ++i) out.push_back(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f);
    return out;
}

std::vector<GradientColor> ViewGradient::makeStops(const std::vector<sdk::Color>& colors, const std::vector<float>& locations) {
    std::vector<GradientColor> stops;
    // Pairs by position and stops at the shorter list, dropping the rest. The stops are built
    // directly, without the range check of GradientColor::make.
    for (std::size_t i = 0; i < colors.size() && i < locations.size(); ++i) stops.push_back({colors[i], locations[i]});
    return stops;
}


namespace {
ViewGradient preset(std::initializer_list<std::pair<const char*, float>> stops, GradientDirection direction) {
    std::vector<GradientColor> colors;
    // The presets below write their colours both with and without a leading "#", and the text is
    // passed on as it is, so colorFromHex has to take both forms.
    for (const auto& [hex, location] : stops) colors.push_back({colorFromHex(hex), location});
    return ViewGradient(std::move(colors), direction);
}
}  // namespace

ViewGradient ViewGradient::lightGray() { return preset({{"#EEEEEE", 0.0f}, {"#fafafa", 1.0f}}, GradientDirection::topToBottom); }
// In the badge presets the last two stops have the same colour, so the blend ends at 0.65 and the
// lower 35% is solid.
ViewGradient ViewGradient::bronzeBadge() { return preset({{"#c47f5b", 0.0f}, {"#7c4223", 0.65f}, {"#7c4223", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::silverBadge() { return preset({{"#525251", 0.0f}, {"#9d9d9c", 0.65f}, {"#9d9d9c", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::goldBadge() { return preset({{"#d8b75e", 0.0f}, {"#816823", 0.65f}, {"#816823", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::platinumBadge() { return preset({{"#e1e1e1", 0.0f}, {"#969696", 0.65f}, {"#969696", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::sapphireBadge() { return preset({{"#0f4d82", 0.0f}, {"#0d2941", 0.65f}, {"#0d2941", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::diamondBadge() { return preset({{"#aec2ce", 0.0f}, {"#525d64", 0.65f}, {"#525d64", 1.0f}}, GradientDirection::topToBottom); }
// Level and card presets run from right to left: the colour at location 0 is at the right edge.
ViewGradient ViewGradient::bronzeLevel() { return preset({{"c47f5b", 0.0f}, {"935e37", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::silverLevel() { return preset({{"9b9798", 0.0f}, {"73676b", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::goldLevel() { return preset({{"e2d290", 0.0f}, {"cb9a0d", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::platinumLevel() { return preset({{"d3d3d3", 0.0f}, {"8a8a8a", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::sapphireLevel() { return preset({{"3093c8", 0.0f}, {"104d82", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::diamondLevel() { return preset({{"a2c7e2", 0.0f}, {"607e94", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::bronzeCard() { return preset({{"d07b53", 0.0f}, {"9c5b2e", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::silverCard() { return preset({{"9c9798", 0.0f}, {"75666b", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::goldCard() { return preset({{"e5d187", 0.0f}, {"d49700", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::platinumCard() { return preset({{"d3d3d3", 0.0f}, {"8a8a8a", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::sapphireCard() { return preset({{"0095cd", 0.0f}, {"004e86", 1.0f}}, GradientDirection::rightToLeft); }
ViewGradient ViewGradient::diamondCard() { return preset({{"98c8e5", 0.0f}, {"587f96", 1.0f}}, GradientDirection::rightToLeft); }
// Equal neighbouring stops hold a colour: this one is solid down to 0.6 and blends to red only
// below that.
ViewGradient ViewGradient::progressOrangeRed() { return preset({{"#fcb605", 0.0f}, {"#fcb605", 0.45f}, {"#fcb605", 0.6f}, {"#e03100", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::progressGreenYellow() { return preset({{"#cfdc42", 0.0f}, {"#cfdc42", 0.3f}, {"#cfdc42", 0.6f}, {"#fcb605", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::progressGreenToOrange() { return preset({{"#81b93f", 0.0f}, {"#81b93f", 0.35f}, {"#cfdc42", 0.6f}, {"#fcb605", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::progressYellowRed() { return preset({{"#ffda1b", 0.0f}, {"#ffda1b", 0.4f}, {"#e03100", 0.6f}, {"#e03100", 1.0f}}, GradientDirection::topToBottom); }
// Solid to 0.4 and again from 0.6, so the whole change of colour happens in the middle fifth.
ViewGradient ViewGradient::progressGreenOrange() { return preset({{"#81b93f", 0.0f}, {"#81b93f", 0.4f}, {"#ff6b0b", 0.6f}, {"#ff6b0b", 1.0f}}, GradientDirection::topToBottom); }
ViewGradient ViewGradient::progressPreset() { return preset({{"#66b331", 0.0f}, {"#86DDD2", 1.0f}}, GradientDirection::leftToRight); }
ViewGradient ViewGradient::progressYellowPreset() { return preset({{"#f8c700", 0.0f}, {"#FDE13E", 1.0f}}, GradientDirection::leftToRight); }
ViewGradient ViewGradient::progressRedPreset() { return preset({{"#df1931", 0.0f}, {"#F36C21", 1.0f}}, GradientDirection::leftToRight); }

namespace {

// What has to be undone when the gradient leaves its view: the layer, inside the gradient, and the
// token of the bounds observer.
struct Carried {
    ViewGradient gradient;
    int observer = 0;
    // The view it was set on, when shared: an entry whose view is gone is stale.
    std::weak_ptr<const sdk::View> owner;
    // False for a view that no shared_ptr owns. Its weak pointer is expired from the start, and
    // without this flag the entry would count as stale at once; such an entry lasts until
    // removeGradient.
    bool shared = false;
    bool isStale() const { return shared && owner.expired(); }
};

std::mutex& carriedMutex() {
    static std::mutex m;
    return m;
}
// Call with carriedMutex held, and keep holding it while an iterator or reference into the table
// is in use.
std::map<const sdk::View*, Carried>& carried() {
    static std::map<const sdk::View*, Carried> table;
    return table;
}

}  // namespace

std::optional<ViewGradient> gradient(const sdk::View& view) {
    std::lock_guard lock(carriedMutex());
    auto it = carried().find(&view);
    // A new view can be created at the address of a destroyed one; the stale check stops it from
    // inheriting the old view's gradient.
    if (it == carried().end() || it->second.isStale()) return std::nullopt;
    return it->second.gradient;
}

void removeGradient(sdk::View& view) {
    std::optional<Carried> old;
    {
        std::lock_guard lock(carriedMutex());
        auto it = carried().find(&view);
        if (it == carried().end()) return;
        // The token belonged to the destroyed view, so a stale entry is only erased; passing the
        // token to the view now at this address could remove an unrelated observer.
        if (it->second.isStale()) {
            carried().erase(it);
            return;
        }
        // The entry is copied out so that the layer and view calls run after the lock is released.
        // The mutex is not recursive, and a callback that came back to these functions would
        // deadlock.
        old = it->second;
        carried().erase(it);
    }
    old->gradient.layer->removeFromSuperlayer();
    view.removeBoundsObserver(old->observer);
}

void setGradient(sdk::View& view, std::optional<ViewGradient> g) {
    // Comes first even when there is no new gradient, so setting nothing equals removing;
    // otherwise the former layer and observer would stay on the view.
    removeGradient(view);
    if (!g) return;
    g->layer->setFrame(view.bounds());
    auto layer = g->layer;
    // Only "bounds" changes resize the layer; the observation goes with the gradient.
    const int token = view.addBoundsObserver([layer](sdk::View& v) { layer->setFrame({{0, 0}, v.bounds().size}); });
    view.layer()->insertSublayer(layer, 0);
    // Locked only here because removeGradient above takes the same mutex itself.
    std::lock_guard lock(carriedMutex());
    auto owner = view.weak_from_this();
    carried().insert_or_assign(&view, Carried{*g, token, owner, !owner.expired()});
}

// A virtual call in a constructor runs this class's own version, so an override in a subclass is
// not used here.
PWXGradientLayer::PWXGradientLayer() { applyRotation(rotation); }

// Squared sines keep the points within 0...1 and repeat after each whole turn. A rotation of 0
// gives (0.5, 0) to (0.5, 1), top to bottom; 0.25 gives (0, 0.5) to (1, 0.5), left to right. The
// argument is not stored in `rotation`, and assigning that field moves nothing until this is
// called.
void PWXGradientLayer::applyRotation(float r) {
    updateColors();
    constexpr float pi = 3.14159265358979f;
    auto sq = [](float x) {
        const float s = std::sin(x);
        return static_cast<double>(s * s);
    };
    startPoint = {sq(pi * (r + 0.75f)), sq(pi * r)};
    endPoint = {sq(pi * (r + 0.25f)), sq(pi * (r + 0.5f))};
}

// gradientColors is the source: colours written straight into `colors` are overwritten at the next
// layout.
void PWXGradientLayer::updateColors() { colors = gradientColors; }

PWXGradientView::PWXGradientView() { layer()->insertSublayer(layer_, 0); }

void PWXGradientView::setColors(std::optional<std::vector<sdk::Color>> colors) {
    colors_ = std::move(colors);
    // With no value, colors() reports none while the layer keeps the colours it had.
    if (!colors_) return;
    layer_->gradientColors = *colors_;
    layer_->updateColors();
}

void PWXGradientView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The layer lives in the view's own coordinates, so it takes the size of the bounds at origin
    // 0.
    layer_->setFrame({{0, 0}, bounds().size});
    layer_->layoutSublayers();
}

std::shared_ptr<sdk::GradientLayer> makeGradientLayer(sdk::Color firstColor, sdk::Color secondColor,
                                                      std::optional<sdk::Point> start, std::optional<sdk::Point> end) {
    auto layer = sdk::GradientLayer::make();
    layer->locations = {0, 1};
    layer->colors = {firstColor, secondColor};
    layer->startPoint = start.value_or(sdk::Point{0.5, 1});
    layer->endPoint = end.value_or(sdk::Point{0.5, 0});
    return layer;
}

}  // namespace Zadovov
