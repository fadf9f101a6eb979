// Geometry.h — points, sizes, rectangles, edge insets and affine transforms of the screen layer.
#pragma once

#include <algorithm>
#include <cmath>

#include <sdk/foundation/Image.h>  // sdk::Size

namespace sdk {

// Plain double-precision value types for layout and drawing, in points. Rect pairs a Point with a
// Size, and its edge helpers feed the hit and overlap tests, while the inset and offset methods
// return a new Rect and leave the original untouched. AffineTransform maps points, and its
// chaining methods all go through one matrix product, so operand order decides the result.
// Equality is exact everywhere, with no tolerance.
struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
    static constexpr Point zero() { return {}; }
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const EdgeInsets&) const = default;
    static constexpr EdgeInsets zero() { return {}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
    static constexpr Rect zero() { return {}; }

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    // Sizes may be negative, so the edges are sorted here: x 10 with width -4 gives minX 6 and
    // maxX 10.
    double minX() const { return std::min(origin.x, origin.x + size.width); }
    double minY() const { return std::min(origin.y, origin.y + size.height); }
    double maxX() const { return std::max(origin.x, origin.x + size.width); }
    double maxY() const { return std::max(origin.y, origin.y + size.height); }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    Point center() const { return {midX(), midY()}; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Half-open: the min edges count and the max edges do not, so a point on the border of two
    // adjoining rectangles belongs to one of them, and a zero-sized rectangle contains nothing.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool intersects(const Rect& r) const {
        // Strict comparisons mean rectangles that only touch do not intersect. A negative size
        // counts as empty here, although contains() accepts it.
        return !isEmpty() && !r.isEmpty() && minX() < r.maxX() && r.minX() < maxX() && minY() < r.maxY() &&
               r.minY() < maxY();
    }
    Rect insetBy(double dx, double dy) const {
        // Nothing is clamped: insetting a width of 10 by 6 leaves -2, which isEmpty() reports.
        // Negative insets grow the rectangle.
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    Rect inset(const EdgeInsets& e) const {
        return {origin.x + e.left, origin.y + e.top, size.width - e.left - e.right, size.height - e.top - e.bottom};
    }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }

    bool operator==(const Rect&) const = default;
};

// A 2-D affine transform [a b 0; c d 0; tx ty 1].
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform rotation(double radians) {
        // Turns (1, 0) towards (0, 1) for a positive angle, which looks clockwise where y grows
        // downwards.
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
    }
    // This transform followed by `t`.
    AffineTransform concatenating(const AffineTransform& t) const {
        return {a * t.a + b * t.c,       a * t.b + b * t.d,       c * t.a + d * t.c,
                c * t.b + d * t.d,       tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // The new step runs before the existing transform: translation(10, 0).scaledBy(2, 2) takes (1,
    // 0) to 12, whereas concatenating the scale after the translation gives 22.
    AffineTransform scaledBy(double sx, double sy) const { return scale(sx, sy).concatenating(*this); }
    AffineTransform translatedBy(double x, double y) const { return translation(x, y).concatenating(*this); }
    AffineTransform rotatedBy(double r) const { return rotation(r).concatenating(*this); }
    // Rounding counts: a rotation by a full turn leaves a tiny sine and is not the identity.
    bool isIdentity() const { return *this == identity(); }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    bool operator==(const AffineTransform&) const = default;
};

}  // namespace sdk
