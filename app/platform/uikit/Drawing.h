// Drawing.h — layer-level drawing of cards and rings: shadows, a bottom-edge shadow, a circular
// progress, a dashed line; a filled triangle view and a view whose shadow falls up or down.
#pragma once

#include <memory>
#include <optional>

#include <sdk/ui/Layer.h>
#include <sdk/ui/View.h>

namespace Zadovov {

void addShadow(sdk::View& view, sdk::Color color, std::optional<sdk::Size> offset = std::nullopt,
               std::optional<double> radius = std::nullopt, std::optional<float> opacity = std::nullopt);
// A band 2 points high along the bottom edge casts the shadow.
void addBottomShadow(sdk::View& view);
// A 5-point track ring and a progress arc (clockwise, start to end), its stroke end animated.
void addCircularProgress(sdk::View& view, sdk::Color trackColor, sdk::Color progressColor, bool animated,
                         double startAngle, double endAngle);
// A 1-point line, 4 points drawn and 4 blank.
std::shared_ptr<sdk::ShapeLayer> addDashedLine(sdk::View& view, sdk::Color color, sdk::Point from, sdk::Point to);

// A filled triangle pointing up, its apex at the top centre.
class TriangleView : public sdk::View {
public:
    TriangleView();
    explicit TriangleView(sdk::Rect frame);
    // Sized by constraints, on a transparent background.
    static std::shared_ptr<TriangleView> make(double width, double height);
    static std::shared_ptr<TriangleView> make(sdk::Color color, double width, double height);
    sdk::Color color;
    // The triangle drawn in a rectangle, filled with `color` (non-zero rule).
    sdk::BezierPath path(sdk::Rect rect) const;
    // The triangle fills the view's bounds in `color`, and its shadow takes the triangle's shape.
    void layoutSubviews() override;
    const std::shared_ptr<sdk::ShapeLayer>& shapeLayer() const { return shape_; }

private:
    std::shared_ptr<sdk::ShapeLayer> shape_;
};

class ZVShadowView : public sdk::View {
public:
    ZVShadowView();
    double topShadow() const { return top_; }
    void setTopShadow(double value);
    double bottomShadow() const { return bottom_; }
    void setBottomShadow(double value);

private:
    double top_ = 0;
    double bottom_ = 0;
};

}  // namespace Zadovov
