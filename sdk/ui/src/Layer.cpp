// Layer.cpp — the layer tree, recorded paths and animations completed on the shared clock.
#include <sdk/ui/Layer.h>

#include <algorithm>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>

namespace sdk {

// MARK: BezierPath

BezierPath BezierPath::rect(Rect r) {
    BezierPath p;
    Segment s;
    s.kind = Kind::rect;
    s.rect = r;
    p.segments.push_back(s);
    return p;
}

// Sets no corner selection, so the segment keeps the default of its corners field; the overload
// below narrows it.
BezierPath BezierPath::roundedRect(Rect r, double cornerRadius) {
    BezierPath p;
    Segment s;
    s.kind = Kind::roundedRect;
    s.rect = r;
    s.radius = cornerRadius;
    p.segments.push_back(s);
    return p;
}

BezierPath BezierPath::roundedRect(Rect r, unsigned corners, double cornerRadius) {
    BezierPath p = roundedRect(r, cornerRadius);
    // Only the low four bits count as corners: 17 becomes 1, and 16 becomes 0, which selects none.
    p.segments.back().corners = corners & 15u;
    return p;
}

BezierPath BezierPath::ovalIn(Rect r) {
    BezierPath p;
    Segment s;
    s.kind = Kind::oval;
    s.rect = r;
    p.segments.push_back(s);
    return p;
}

BezierPath BezierPath::arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    BezierPath p;
    p.addArc(center, radius, startAngle, endAngle, clockwise);
    return p;
}

void BezierPath::moveTo(Point p) {
    Segment s;
    s.kind = Kind::move;
    s.point = p;
    segments.push_back(s);
}

void BezierPath::addLineTo(Point p) {
    Segment s;
    s.kind = Kind::line;
    s.point = p;
    segments.push_back(s);
}

void BezierPath::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    Segment s;
    s.kind = Kind::arc;
    s.center = center;
    s.radius = radius;
    s.startAngle = startAngle;
    s.endAngle = endAngle;
    s.clockwise = clockwise;
    // The end of the arc is worked out here so that currentPoint() can read it like any other
    // segment's point. Angles are in radians: centre (10, 10), radius 5 and end angle 0 give (15,
    // 10).
    s.point = Point{center.x + radius * std::cos(endAngle), center.y + radius * std::sin(endAngle)};
    segments.push_back(s);
}

void BezierPath::addQuadCurveTo(Point p, Point control) {
    Segment s;
    s.kind = Kind::quadCurve;
    s.point = p;
    s.control1 = control;
    segments.push_back(s);
}

void BezierPath::addCurveTo(Point p, Point control1, Point control2) {
    Segment s;
    s.kind = Kind::curve;
    s.point = p;
    s.control1 = control1;
    s.control2 = control2;
    segments.push_back(s);
}

void BezierPath::close() {
    Segment s;
    s.kind = Kind::close;
    segments.push_back(s);
}

void BezierPath::append(const BezierPath& other) {
    segments.insert(segments.end(), other.segments.begin(), other.segments.end());
}

// Searches from the last segment back. A whole shape answers with its rectangle's origin; a path
// that is empty, or holds nothing but closes, has no current point.
std::optional<Point> BezierPath::currentPoint() const {
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
        switch (it->kind) {
            case Kind::close: continue;
            case Kind::rect:
            case Kind::roundedRect:
            case Kind::oval: return it->rect.origin;
            default: return it->point;
        }
    }
    return std::nullopt;
}

// Gives a box that encloses the path but may be larger than what is drawn, as control points count
// as if the curve reached them. A quadratic curve from (0, 0) to (10, 0) with control (5, 10)
// rises only to 5, yet its box is 10 high.
Rect BezierPath::bounds() const {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    auto add = [&](Point p) {
        // The first point replaces the zeros, so a path far from the origin does not have the
        // origin drawn into its box.
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    };
    for (const auto& s : segments) {
        switch (s.kind) {
            case Kind::close: break;
            case Kind::rect:
            case Kind::roundedRect:
            case Kind::oval:
                add(Point{s.rect.minX(), s.rect.minY()});
                add(Point{s.rect.maxX(), s.rect.maxY()});
                break;
            // The whole circle is counted, whatever part of it the angles cover.
            case Kind::arc:
                add(Point{s.center.x - s.radius, s.center.y - s.radius});
                add(Point{s.center.x + s.radius, s.center.y + s.radius});
                break;
            case Kind::quadCurve:
                add(s.control1);
                add(s.point);
                break;
            case Kind::curve:
                add(s.control1);
                add(s.control2);
                add(s.point);
                break;
            default: add(s.point);
        }
    }
    if (!any) return Rect{};
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

// MARK: GradientLayer

std::optional<Image> GradientLayer::renderedImage() const {
    // One pixel is made per point, with the sides rounded to whole numbers: a side of 0.4 rounds
    // to 0 and gives no image.
    const int width = static_cast<int>(std::lround(bounds().width())), height = static_cast<int>(std::lround(bounds().height()));
    if (width <= 0 || height <= 0 || colors.empty()) return std::nullopt;
    // The stops, the given locations or spread evenly, in order along the gradient's line.
    std::vector<std::pair<double, Color>> stops;
    const std::size_t n = colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A colour without a location of its own takes its even place: three colours and no
        // locations stand at 0, 0.5 and 1. A single colour stands at 0, which avoids dividing by n
        // - 1 = 0.
        const double at = i < locations.size() ? locations[i] : n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
        stops.emplace_back(std::clamp(at, 0.0, 1.0), colors[i]);
    }
    // Stability matters for stops at the same location: they keep the order of their colours, so
    // two colours at 0.5 make a hard edge with the earlier one before it.
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto colourAt = [&](double t) {
        if (t <= stops.front().first) return stops.front().second;
        for (std::size_t i = 1; i < stops.size(); ++i) {
            // The first stop at or past t closes the interval that holds it. With stops at 0.2 and
            // 0.6, t = 0.3 gives f = 0.25, a quarter of the way from the first colour to the
            // second.
            if (t > stops[i].first) continue;
            const auto& [t0, c0] = stops[i - 1];
            const auto& [t1, c1] = stops[i];
            const double f = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
            return Color{c0.red + (c1.red - c0.red) * f, c0.green + (c1.green - c0.green) * f,
                         c0.blue + (c1.blue - c0.blue) * f, c0.alpha + (c1.alpha - c0.alpha) * f};
        }
        return stops.back().second;
    };
    // Each pixel's centre in points, and where it falls along the line from the start point to
    // the end point (axial) or how far from the start point it lies against the end (radial).
    const double sx = startPoint.x * width, sy = startPoint.y * height;
    // Start and end points are fractions of the layer's size, scaled here to points.
    const double dx = endPoint.x * width - sx, dy = endPoint.y * height - sy;
    const double length2 = dx * dx + dy * dy;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // Clamping comes before the conversion, so a component outside 0 to 1 cannot wrap round in the
    // byte; 0.5 becomes 128.
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5 - sx, py = y + 0.5 - sy;
            double t = 0;
            // The axial case projects the pixel onto the line: 100 points wide, running from left
            // to right, pixel x = 24 has its centre at 24.5 and t = 0.245. The radial case divides
            // distances, so its rings are circles even in an oblong layer. When start and end
            // coincide, t stays 0 and the division by zero is avoided.
            if (length2 > 0) t = type == Type::radial ? std::sqrt((px * px + py * py) / length2) : (px * dx + py * dy) / length2;
            const Color c = colourAt(std::clamp(t, 0.0, 1.0));
            // Rows run from the top with four bytes a pixel. The colour bytes are not multiplied
            // by alpha.
            auto* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = byte(c.red);
            p[1] = byte(c.green);
            p[2] = byte(c.blue);
            p[3] = byte(c.alpha);
        }
    }
    Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.rgba = PixelBuffer(std::move(rgba));
    return image;
}

// MARK: Animation

Animation Animation::basic(std::string keyPath, AnimationValue from, AnimationValue to, double duration) {
    Animation a;
    a.kind = Kind::basic;
    a.keyPath = std::move(keyPath);
    a.fromValue = std::move(from);
    a.toValue = std::move(to);
    a.duration = duration;
    return a;
}

Animation Animation::keyframe(std::string keyPath, std::vector<AnimationValue> values, double duration) {
    Animation a;
    a.kind = Kind::keyframe;
    a.keyPath = std::move(keyPath);
    a.values = std::move(values);
    a.duration = duration;
    return a;
}

// The group's length is the duration given here; totalDuration() does not look at the members'
// own.
Animation Animation::group(std::vector<Animation> members, double duration) {
    Animation a;
    a.kind = Kind::group;
    a.animations = std::move(members);
    a.duration = duration;
    return a;
}

// Counts the delay, the repeats and the way back: duration 0.5 with autoreverse, repeatCount 3 and
// beginTime 0.25 gives 0.25 + 1 * 3 = 3.25. A repeatCount of 0 or less plays once, and a negative
// beginTime adds nothing.
double Animation::totalDuration() const {
    if (std::isinf(repeatCount)) return infinity;
    double once = duration * (autoreverses ? 2 : 1);
    double times = repeatCount > 0 ? repeatCount : 1;
    return std::max(0.0, beginTime) + once * times;
}

// MARK: Layer

Layer::Layer() = default;

// Completions still scheduled by addAnimation() hold only weak pointers, so they find no layer
// afterwards and do nothing.
Layer::~Layer() {
    // Pending animations end unfinished with their layer (each onStop runs once).
    auto running = std::move(running_);
    for (auto& r : running) {
        if (r.animation.onStop) r.animation.onStop(false);
    }
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) { insertSublayer(layer, sublayers_.size()); }

void Layer::setMask(std::shared_ptr<Layer> mask) {
    if (mask.get() == this || mask == mask_) return;
    if (mask_) mask_->masked_.reset();
    mask_.reset();
    if (!mask) return;
    // The mask first leaves its parent or the layer it masked before. That step clears masked_, so
    // the new link has to be set after it.
    mask->removeFromSuperlayer();
    mask->masked_ = weak_from_this();
    mask_ = std::move(mask);
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    // The reference may name an entry of the very list erased from below, where it would then
    // stand for another layer or none. The insertion therefore uses this copy, which also keeps
    // the layer alive between parents.
    auto keep = layer;
    if (auto owner = layer->masked_.lock()) owner->setMask(nullptr);
    layer->masked_.reset();
    if (auto old = layer->superlayer()) {
        auto& s = old->sublayers_;
        s.erase(std::remove(s.begin(), s.end(), layer), s.end());
    }
    // Clamped after the removal, as the list may just have become shorter. Adding a layer again to
    // its own parent of three passes index 3, which becomes 2, and so moves it to the end.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = weak_from_this();
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling, bool above) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    // An unknown sibling puts the layer at the end, whether above or below was asked for.
    std::size_t index = it == sublayers_.end() ? sublayers_.size()
                                                : static_cast<std::size_t>(it - sublayers_.begin()) + (above ? 1 : 0);
    if (layer && layer->superlayer().get() == this) {
        auto cur = std::find(sublayers_.begin(), sublayers_.end(), layer);
        // Taking the layer out shifts later positions down by one. In [A, B, C], putting A above C
        // starts with index 3, corrected to 2, and gives [B, C, A].
        if (cur != sublayers_.end() && static_cast<std::size_t>(cur - sublayers_.begin()) < index) --index;
    }
    insertSublayer(layer, index);
}

void Layer::removeFromSuperlayer() {
    if (auto owner = masked_.lock()) {
        // A mask stands in the layer it masks.
        owner->setMask(nullptr);
        return;
    }
    masked_.reset();
    auto parent = superlayer();
    if (!parent) return;
    // The parent's entry may be the last owner, so this pointer keeps the layer alive until
    // superlayer_ has been reset.
    auto self = shared_from_this();
    auto& s = parent->sublayers_;
    s.erase(std::remove(s.begin(), s.end(), self), s.end());
    superlayer_.reset();
}

void Layer::addAnimation(Animation animation, const std::string& key) {
    // A new animation under a key replaces the running one, which ends unfinished.
    removeAnimation(key);
    // The serial tells this run from others under the same key, so the completion scheduled for a
    // replaced animation does not end its successor.
    unsigned long serial = nextSerial_++;
    log_.emplace_back(key, animation);
    // The log keeps the animation without its callback, which belongs to the running entry alone.
    log_.back().second.onStop = nullptr;
    double total = animation.totalDuration();
    running_.push_back(Running{key, std::move(animation), serial});
    // An endless animation gets no scheduled completion; it ends when it is removed or replaced,
    // or with the layer.
    if (std::isinf(total)) return;
    std::weak_ptr<Layer> weak = weak_from_this();
    DispatchQueue::main().asyncAfter(total, [weak, serial] {
        if (auto self = weak.lock()) self->finish(serial);
    });
}

// Runs when the scheduled time is up. An animation removed or replaced meanwhile is no longer
// found, and its callback has already been told false.
void Layer::finish(unsigned long serial) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.serial == serial; });
    if (it == running_.end()) return;
    // Taken out before the entry is erased and called last, because the callback may itself add or
    // remove animations and so invalidate the iterator.
    auto callback = std::move(it->animation.onStop);
    if (it->animation.isRemovedOnCompletion) {
        running_.erase(it);
    } else {
        // An animation that stays after completion can still be removed later; with the callback
        // cleared, that does not report a second ending.
        it->animation.onStop = nullptr;
    }
    if (callback) callback(true);
}

// The pointer leads into running_, so it holds only until an animation is added or removed. An
// animation kept after completion is still found.
const Animation* Layer::animation(const std::string& key) const {
    for (const auto& r : running_) {
        if (r.key == key) return &r.animation;
    }
    return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& r : running_) keys.push_back(r.key);
    return keys;
}

void Layer::removeAnimation(const std::string& key) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.key == key; });
    if (it == running_.end()) return;
    auto callback = std::move(it->animation.onStop);
    running_.erase(it);
    if (callback) callback(false);
}

void Layer::removeAllAnimations() {
    // The list is emptied before any callback runs, so an animation started from a callback goes
    // into the fresh list and is not stopped with the others.
    auto running = std::move(running_);
    running_.clear();
    for (auto& r : running) {
        if (r.animation.onStop) r.animation.onStop(false);
    }
}

}  // namespace sdk
