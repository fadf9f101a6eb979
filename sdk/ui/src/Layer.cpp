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

Rect BezierPath::bounds() const {
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    auto add = [&](Point p) {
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

double Animation::totalDuration() const {
    if (std::isinf(repeatCount)) return infinity;
    double once = duration * (autoreverses ? 2 : 1);
    double times = repeatCount > 0 ? repeatCount : 1;
    return std::max(0.0, beginTime) + once * times;
}

// MARK: Layer

Layer::Layer() = default;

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
    mask->removeFromSuperlayer();
    mask->masked_ = weak_from_this();
    mask_ = std::move(mask);
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    auto keep = layer;
    if (auto owner = layer->masked_.lock()) owner->setMask(nullptr);
    layer->masked_.reset();
    if (auto old = layer->superlayer()) {
        auto& s = old->sublayers_;
        s.erase(std::remove(s.begin(), s.end(), layer), s.end());
    }
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = weak_from_this();
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling, bool above) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    std::size_t index = it == sublayers_.end() ? sublayers_.size()
                                                : static_cast<std::size_t>(it - sublayers_.begin()) + (above ? 1 : 0);
    if (layer && layer->superlayer().get() == this) {
        auto cur = std::find(sublayers_.begin(), sublayers_.end(), layer);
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
    auto self = shared_from_this();
    auto& s = parent->sublayers_;
    s.erase(std::remove(s.begin(), s.end(), self), s.end());
    superlayer_.reset();
}

void Layer::addAnimation(Animation animation, const std::string& key) {
    // A new animation under a key replaces the running one, which ends unfinished.
    removeAnimation(key);
    unsigned long serial = nextSerial_++;
    log_.emplace_back(key, animation);
    log_.back().second.onStop = nullptr;
    double total = animation.totalDuration();
    running_.push_back(Running{key, std::move(animation), serial});
    if (std::isinf(total)) return;
    std::weak_ptr<Layer> weak = weak_from_this();
    DispatchQueue::main().asyncAfter(total, [weak, serial] {
        if (auto self = weak.lock()) self->finish(serial);
    });
}

void Layer::finish(unsigned long serial) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Running& r) { return r.serial == serial; });
    if (it == running_.end()) return;
    auto callback = std::move(it->animation.onStop);
    if (it->animation.isRemovedOnCompletion) {
        running_.erase(it);
    } else {
        it->animation.onStop = nullptr;
    }
    if (callback) callback(true);
}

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
    auto running = std::move(running_);
    running_.clear();
    for (auto& r : running) {
        if (r.animation.onStop) r.animation.onStop(false);
    }
}

}  // namespace sdk
