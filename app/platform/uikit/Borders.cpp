// Borders.cpp — borders by frame or constraints, and the accessory toolbar.
#include "platform/uikit/Borders.h"

#include <VizDS/VizDS.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {
namespace {

// Draws single-side borders as thin subviews, builds the keyboard accessory toolbar and flattens
// expansion panels. All border functions end in this one, which sizes the border from the view's
// present bounds or ties it to the view's edges by constraints. The start and end insets shorten
// the border along its side: left and right for horizontal borders, top and bottom for vertical
// ones. The view owns the border as a subview, and the returned pointer is what removeBorder takes
// later.
std::shared_ptr<BorderView> addBorder(sdk::View& view, BorderPosition position, const BorderViewProperties& p,
                                      LayoutMode mode, double s, double e) {
    const double w = view.bounds().width();
    const double h = view.bounds().height();
    const double t = p.thickness;
    sdk::Rect frame;
    // Frames are computed once and do not follow a later resize, so the view needs its final
    // bounds by now. In bounds of 320 by 50, a bottom border of thickness 1 with insets 16 and 8
    // gets the frame {16, 49, 296, 1}.
    if (mode == LayoutMode::frame) {
        switch (position) {
            case BorderPosition::top: frame = {s, 0, w - s - e, t}; break;
            case BorderPosition::bottom: frame = {s, h - t, w - s - e, t}; break;
            case BorderPosition::left: frame = {0, s, t, h - s - e}; break;
            case BorderPosition::right: frame = {w - t, s, t, h - s - e}; break;
        }
    }
    auto border = std::make_shared<BorderView>(position, frame);
    border->setBackgroundColor(p.color);
    // The border has to be in the view before the constraints below are activated, because they
    // relate the two and need a common ancestor.
    view.addSubview(border);
    if (mode == LayoutMode::constraints) {
        // Otherwise the border's empty frame would be turned into constraints of its own that
        // conflict with these.
        border->translatesAutoresizingMaskIntoConstraints = false;
        switch (position) {
            case BorderPosition::top:
            case BorderPosition::bottom:
                // The far edge is written from the view to the border, so that a positive inset
                // moves the border inwards: with e = 8 it ends 8 points before the view's right
                // edge.
                sdk::Constraint::activate(
                    {border->heightAnchor().constraintEqualToConstant(t),
                     position == BorderPosition::top ? border->topAnchor().constraintEqualTo(view.topAnchor())
                                                     : border->bottomAnchor().constraintEqualTo(view.bottomAnchor()),
                     border->leftAnchor().constraintEqualTo(view.leftAnchor(), s),
                     view.rightAnchor().constraintEqualTo(border->rightAnchor(), e)});
                break;
            case BorderPosition::left:
            case BorderPosition::right:
                sdk::Constraint::activate(
                    {border->widthAnchor().constraintEqualToConstant(t),
                     position == BorderPosition::left ? border->leftAnchor().constraintEqualTo(view.leftAnchor())
                                                      : border->rightAnchor().constraintEqualTo(view.rightAnchor()),
                     border->topAnchor().constraintEqualTo(view.topAnchor(), s),
                     view.bottomAnchor().constraintEqualTo(border->bottomAnchor(), e)});
                break;
        }
    }
    // Half the thickness rounds the ends fully: a border 4 points thick gets a radius of 2.
    if (p.roundedCorners) setCornerRadius(*border, t / 2);
    return border;
}

}  // namespace

std::shared_ptr<BorderView> addTopBorder(sdk::View& v, const BorderViewProperties& p, LayoutMode m, double s, double e) {
    return addBorder(v, BorderPosition::top, p, m, s, e);
}
std::shared_ptr<BorderView> addBottomBorder(sdk::View& v, const BorderViewProperties& p, LayoutMode m, double s, double e) {
    return addBorder(v, BorderPosition::bottom, p, m, s, e);
}
std::shared_ptr<BorderView> addLeftBorder(sdk::View& v, const BorderViewProperties& p, LayoutMode m, double s, double e) {
    return addBorder(v, BorderPosition::left, p, m, s, e);
}
std::shared_ptr<BorderView> addRightBorder(sdk::View& v, const BorderViewProperties& p, LayoutMode m, double s, double e) {
    return addBorder(v, BorderPosition::right, p, m, s, e);
}

// Borders run the full length of each side, and a position listed twice gets two of them. The new
// borders are not returned; use the single-side functions to keep one for removeBorder.
void addBorders(sdk::View& view, const std::vector<BorderPosition>& positions, const BorderViewProperties& p,
                LayoutMode mode) {
    for (auto position : positions) addBorder(view, position, p, mode, 0, 0);
}

void removeBorder(sdk::View& view, const std::shared_ptr<BorderView>& border) {
    // A null border, one already removed or one that belongs to another view is left alone.
    if (border && border->superview().get() == &view) border->removeFromSuperview();
}

// The title and actions are copied into the items here, so set them before building. Each call
// sets up and returns the same toolbar object, not a new one.
std::shared_ptr<sdk::Toolbar> PWXUIToolbarBuilder::build() {
    toolBar->setTintColor(sdk::Color::black());
    toolBar->barTintColor = colorFromHex("CBCFD5");
    toolBar->sizeToFit();
    std::vector<std::shared_ptr<sdk::BarButtonItem>> items;
    items.push_back(sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::cancel, cancelAction));
    items.push_back(sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace));
    // The title sits between two flexible spaces, which share the free width on both sides of it;
    // it has no action. Without a title the spaces still keep Cancel and done at opposite ends.
    if (title) items.push_back(sdk::BarButtonItem::make(*title, nullptr, sdk::BarButtonItem::Style::plain));
    items.push_back(sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace));
    items.push_back(sdk::BarButtonItem::make(doneActionTitle, doneAction, sdk::BarButtonItem::Style::plain));
    toolBar->setItems(std::move(items), false);
    toolBar->isUserInteractionEnabled = true;
    return toolBar;
}

void setupSurface(VizDS::ExpansionPanel& panel, const std::shared_ptr<sdk::View>& content, sdk::Color backgroundColor,
                  double width) {
    panel.setTitle("");
    panel.setTitleColor(VizDS::VizColors::onSurface());
    panel.setBackgroundColor(backgroundColor);
    // The elevation's shadow is copied to the layer field by field, replacing the shadow the panel
    // had.
    const auto shadow = VizDS::VizElevation::apply(0);
    auto& layer = *panel.layer();
    layer.shadowColor = shadow.color;
    layer.shadowOpacity = shadow.opacity;
    layer.shadowOffset = sdk::Size{shadow.offsetX, shadow.offsetY};
    layer.shadowRadius = shadow.radius;
    layer.cornerRadius = 0;
    layer.borderWidth = 0;
    layer.borderColor.reset();
    // Without content the panel is only restyled, and `width` is not applied.
    if (!content) return;
    panel.addSubview(content);
    sdk::Constraint::activate({panel.widthAnchor().constraintEqualToConstant(width)});
    content->translatesAutoresizingMaskIntoConstraints = false;
    // The trailing constant is negative because it is measured from the panel's edge: the content
    // ends 10 points before it. The height has only a lower limit, so taller content can grow.
    sdk::Constraint::activate({content->topAnchor().constraintEqualTo(panel.topAnchor(), VizDS::VizSpacing::small),
                               content->leadingAnchor().constraintEqualTo(panel.leadingAnchor()),
                               content->trailingAnchor().constraintEqualTo(panel.trailingAnchor(), -10),
                               content->heightAnchor().constraintGreaterThanOrEqualToConstant(VizDS::VizSizes::standard)});
}

}  // namespace Zadovov
