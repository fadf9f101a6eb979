// ViewExtensions.h — the three-step set-up of views and layout helpers of the growth path that host
// screens may use too: embedding a screen as a child, anchoring a view, clearing constraints and borders.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

namespace ZKDevelopment {

// Views and screens build in three steps: hierarchy, then constraints, then look.
class ViewConfiguration {
public:
    virtual ~ViewConfiguration() = default;
    virtual void buildViewHierarchy() {}
    virtual void setupConstraints() {}
    virtual void configureViews() {}
    void setup() {
        buildViewHierarchy();
        setupConstraints();
        configureViews();
    }
};

enum class ViewPositioning { back, front };
enum class LayoutMode { constraints, frame };

// Places `view` in `container` up to the insets (inside the container's safe area when asked),
// by constraints or by a frame computed once, behind or in front of the other subviews.
void addInto(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& container,
             sdk::EdgeInsets insets, ViewPositioning positioning, LayoutMode layout, bool respectSafeArea);

// Embeds `child` in `parent`, its view pinned inside `container` (to the container's safe area
// when `respectSafeArea`) with the insets: the child is told it moves to the parent before its
// view is placed.
void loadChildViewController(const std::shared_ptr<sdk::ViewController>& parent,
                             const std::shared_ptr<sdk::ViewController>& child,
                             const std::shared_ptr<sdk::View>& container, sdk::EdgeInsets insets,
                             bool respectSafeArea);

// Anchoring: switches off autoresizing-mask translation and activates a constraint for each
// anchor given: top + paddingTop, bottom − paddingBottom, leading + paddingLeft,
// trailing − paddingRight, and width and height when not 0. Returns the constraints.
struct Anchors {
    std::optional<sdk::LayoutAnchor> top = std::nullopt;
    double paddingTop = 0;
    std::optional<sdk::LayoutAnchor> bottom = std::nullopt;
    double paddingBottom = 0;
    std::optional<sdk::LayoutAnchor> leading = std::nullopt;
    double paddingLeft = 0;
    std::optional<sdk::LayoutAnchor> trailing = std::nullopt;
    double paddingRight = 0;
    double width = 0;
    double height = 0;
};
std::vector<std::shared_ptr<sdk::Constraint>> anchor(sdk::View& view, const Anchors& a);
struct CenterAnchors {
    std::optional<sdk::LayoutAnchor> centerX = std::nullopt;
    double paddingX = 0;
    std::optional<sdk::LayoutAnchor> centerY = std::nullopt;
    double paddingY = 0;
    double width = 0;
    double height = 0;
};
std::vector<std::shared_ptr<sdk::Constraint>> anchorCenter(sdk::View& view, const CenterAnchors& a);
// Pins the view to the four edges of `other`, the paddings inward.
std::vector<std::shared_ptr<sdk::Constraint>> anchorToSuperview(sdk::View& view, const std::shared_ptr<sdk::View>& other,
                                                                double paddingHorizontal = 0,
                                                                double paddingVertical = 0);
// Removes every constraint the view and its subviews hold (subviews first).
void clearConstraints(sdk::View& view);

enum class BorderEdge : unsigned { top = 1, bottom = 2, left = 4, right = 8 };
// Adds a subview of the colour along each edge of the set, `thickness` thick and `inset` from the
// edge's ends; returns the added views.
std::vector<std::shared_ptr<sdk::View>> addBorders(sdk::View& view, unsigned edges, sdk::Color color, double inset,
                                                   double thickness);

// An image of `rect`'s size holding a left-to-right gradient of the colours at the locations
// (0 and 1 when none are given); nullopt when none can be made (an empty size, no colours).
std::optional<sdk::Image> gradientImage(sdk::Rect rect, std::vector<sdk::Color> colors,
                                        std::optional<std::vector<double>> locations = std::nullopt);

// The text with `lineHeight` as the spacing between its lines (set on the given paragraph
// style), `letterSpacing` as its kern and that paragraph style over the whole of it; the empty
// text gets no attributes.
sdk::AttributedString attributedStringWith(const std::string& text, double lineHeight, double letterSpacing,
                                           sdk::TextAttributes paragraphStyle = {});

}  // namespace ZKDevelopment
