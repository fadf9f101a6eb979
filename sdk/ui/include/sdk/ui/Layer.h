// Layer.h — the layer tree behind views: shapes, gradients, masks and recorded animations.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Geometry.h>

namespace sdk {

// A path as the segments it was built from (nothing is rasterised).
struct BezierPath {
    enum class Kind { move, line, arc, quadCurve, curve, rect, roundedRect, oval, close };
    struct Segment {
        Kind kind = Kind::move;
        Point point;                 // end point (move, line, curves)
        Point control1, control2;    // curve controls (quadCurve uses control1)
        Point center;                // arc
        double radius = 0;           // arc, rounded rect corner radius
        unsigned corners = 15;       // rounded rect: the corners rounded (Layer::Corner's bits)
        double startAngle = 0, endAngle = 0;
        bool clockwise = true;
        Rect rect;                   // rect, roundedRect, oval
        bool operator==(const Segment&) const = default;
    };

    std::vector<Segment> segments;
    double lineWidth = 1;

    static BezierPath rect(Rect r);
    static BezierPath roundedRect(Rect r, double cornerRadius);
    // A rectangle with only `corners` (Layer::Corner's bits) rounded, the others square.
    static BezierPath roundedRect(Rect r, unsigned corners, double cornerRadius);
    static BezierPath ovalIn(Rect r);
    static BezierPath arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);

    void moveTo(Point p);
    void addLineTo(Point p);
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    void addQuadCurveTo(Point p, Point control);
    void addCurveTo(Point p, Point control1, Point control2);
    void close();
    void append(const BezierPath& other);
    bool isEmpty() const { return segments.empty(); }
    std::optional<Point> currentPoint() const;
    // The box around every recorded point (arcs and shapes by their extent).
    Rect bounds() const;

    bool operator==(const BezierPath&) const = default;
};

// A value an animation moves between.
using AnimationValue = std::variant<std::monostate, double, Point, Size, Rect, Color, AffineTransform, BezierPath>;

// A recorded layer animation: what was asked for, kept for tests to read.
class Animation {
public:
    enum class Kind { basic, keyframe, spring, group, transition };
    enum class FillMode { removed, forwards, backwards, both };

    Kind kind = Kind::basic;
    std::string keyPath;
    AnimationValue fromValue;
    AnimationValue toValue;
    AnimationValue byValue;
    std::vector<AnimationValue> values;     // keyframes
    std::vector<double> keyTimes;
    std::vector<Animation> animations;      // group members
    double duration = 0.25;
    double beginTime = 0;                   // delay in seconds from when the animation is added
    double repeatCount = 0;                 // infinity repeats for ever
    bool autoreverses = false;
    bool isRemovedOnCompletion = true;
    FillMode fillMode = FillMode::removed;
    std::string timingFunction = "default";
    std::string transitionType;             // transition: "fade", "push", ...
    // Called once: finished is false when the animation was removed before its end.
    std::function<void(bool finished)> onStop;

    static Animation basic(std::string keyPath, AnimationValue from, AnimationValue to, double duration);
    static Animation keyframe(std::string keyPath, std::vector<AnimationValue> values, double duration);
    // Members that run together, each from when the group is added, cut at the group's duration.
    static Animation group(std::vector<Animation> members, double duration);
    static constexpr double infinity = std::numeric_limits<double>::infinity();

    // The time from being added until the animation completes (infinity for endless repeats).
    double totalDuration() const;
};

class Layer : public std::enable_shared_from_this<Layer> {
public:
    Layer();
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    static std::shared_ptr<Layer> make() { return std::make_shared<Layer>(); }

    std::string name;
    Rect frame() const { return frame_; }
    void setFrame(Rect r) { frame_ = r; }
    Rect bounds() const { return Rect{Point{}, frame_.size}; }

    std::optional<Color> backgroundColor;
    double cornerRadius = 0;
    enum Corner : unsigned { minXMinY = 1, maxXMinY = 2, minXMaxY = 4, maxXMaxY = 8, allCorners = 15 };
    unsigned maskedCorners = allCorners;
    double borderWidth = 0;
    std::optional<Color> borderColor;
    std::optional<Color> shadowColor;
    double shadowOpacity = 0;
    Size shadowOffset{0, -3};
    double shadowRadius = 3;
    std::optional<BezierPath> shadowPath;
    // Whether the layer is drawn once into a bitmap of that scale and reused (drawn the same).
    bool shouldRasterize = false;
    double rasterizationScale = 1;
    double opacity = 1;
    bool isHidden = false;
    bool masksToBounds = false;
    double zPosition = 0;
    AffineTransform affineTransform;
    std::optional<Image> contents;
    std::string contentsGravity = "resize";

    // Sublayers.
    void addSublayer(const std::shared_ptr<Layer>& layer);
    void insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index);
    void insertSublayer(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& below, bool above);
    void removeFromSuperlayer();
    const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    std::shared_ptr<Layer> superlayer() const { return superlayer_.lock(); }

    // The layer whose alpha cuts this one (its content, border, shadow and sublayers), laid out
    // in this layer's coordinates. A layer is the mask of one layer at most and is then no
    // sublayer: setting it takes it out of its superlayer or off the layer it masked, and adding
    // it as a sublayer (or removing it from its superlayer) takes it off the layer it masks.
    std::shared_ptr<Layer> mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask);

    // Animations: recorded under their key; the shared clock completes them.
    void addAnimation(Animation animation, const std::string& key);
    const Animation* animation(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    // Every animation ever added, in order (including completed ones), as (key, animation).
    const std::vector<std::pair<std::string, Animation>>& animationLog() const { return log_; }

    // The type's name for descriptions ("Layer", "ShapeLayer", ...).
    virtual std::string typeName() const { return "Layer"; }

private:
    struct Running {
        std::string key;
        Animation animation;
        unsigned long serial;
    };
    void finish(unsigned long serial);

    Rect frame_;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    std::weak_ptr<Layer> superlayer_;
    std::shared_ptr<Layer> mask_;
    // The layer this one is the mask of.
    std::weak_ptr<Layer> masked_;
    std::vector<Running> running_;
    std::vector<std::pair<std::string, Animation>> log_;
    unsigned long nextSerial_ = 1;
};

class ShapeLayer : public Layer {
public:
    enum class LineCap { butt, round, square };
    enum class LineJoin { miter, round, bevel };
    enum class FillRule { nonZero, evenOdd };

    static std::shared_ptr<ShapeLayer> make() { return std::make_shared<ShapeLayer>(); }

    std::optional<BezierPath> path;
    std::optional<Color> fillColor = Color::black();
    std::optional<Color> strokeColor;
    double lineWidth = 1;
    LineCap lineCap = LineCap::butt;
    LineJoin lineJoin = LineJoin::miter;
    FillRule fillRule = FillRule::nonZero;
    std::vector<double> lineDashPattern;
    double lineDashPhase = 0;
    double strokeStart = 0;
    double strokeEnd = 1;

    std::string typeName() const override { return "ShapeLayer"; }
};

class GradientLayer : public Layer {
public:
    enum class Type { axial, radial, conic };

    static std::shared_ptr<GradientLayer> make() { return std::make_shared<GradientLayer>(); }

    std::vector<Color> colors;
    std::vector<double> locations;    // empty: spread evenly
    Point startPoint{0.5, 0};         // unit coordinates of the layer
    Point endPoint{0.5, 1};
    Type type = Type::axial;

    // The layer's gradient drawn into an image of its bounds' size, one pixel a point, as a
    // bitmap context would hold it; nullopt for an empty size or no colours.
    std::optional<Image> renderedImage() const;

    std::string typeName() const override { return "GradientLayer"; }
};

class TextLayer : public Layer {
public:
    static std::shared_ptr<TextLayer> make() { return std::make_shared<TextLayer>(); }
    std::string string;
    double fontSize = 17;
    std::optional<Color> foregroundColor;
    std::string alignmentMode = "natural";
    std::string typeName() const override { return "TextLayer"; }
};

}  // namespace sdk
