// Borders.h — thin single-side borders along a view's edges (by frame or by constraints), the
// grey keyboard-accessory toolbar with Cancel, a title and a done button, and views from
// interface files named by a raw-value enumeration.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/View.h>

#include <VizDS/NotebookViews.h>

namespace Zadovov {

enum class BorderPosition { top, bottom, left, right };
enum class LayoutMode { constraints, frame };

struct BorderViewProperties {
    float thickness = 1;
    sdk::Color color;
    bool roundedCorners = false;
};

class BorderView final : public sdk::View {
public:
    BorderView(BorderPosition position, sdk::Rect frame) : sdk::View(frame), position(position) {}
    const BorderPosition position;
};

std::shared_ptr<BorderView> addTopBorder(sdk::View& view, const BorderViewProperties& properties, LayoutMode mode,
                                         double startInset = 0, double endInset = 0);
std::shared_ptr<BorderView> addBottomBorder(sdk::View& view, const BorderViewProperties& properties, LayoutMode mode,
                                            double startInset = 0, double endInset = 0);
std::shared_ptr<BorderView> addLeftBorder(sdk::View& view, const BorderViewProperties& properties, LayoutMode mode,
                                          double startInset = 0, double endInset = 0);
std::shared_ptr<BorderView> addRightBorder(sdk::View& view, const BorderViewProperties& properties, LayoutMode mode,
                                           double startInset = 0, double endInset = 0);
void addBorders(sdk::View& view, const std::vector<BorderPosition>& positions, const BorderViewProperties& properties,
                LayoutMode mode);
// Removes the border when it is one of this view's.
void removeBorder(sdk::View& view, const std::shared_ptr<BorderView>& border);

// Makes the design system's expansion panel a flat surface of `width` points: no title, corners
// or border, the background colour at elevation 0, and `content` pinned inside it.
void setupSurface(VizDS::ExpansionPanel& panel, const std::shared_ptr<sdk::View>& content, sdk::Color backgroundColor,
                  double width);

class PWXUIToolbarBuilder {
public:
    std::optional<std::string> title;
    std::string doneActionTitle = "OK";
    std::function<void()> doneAction;
    std::function<void()> cancelAction;
    std::shared_ptr<sdk::Toolbar> toolBar = std::make_shared<sdk::Toolbar>();
    std::shared_ptr<sdk::Toolbar> build();
};

// The first view of the interface file named by the name's raw value, when it is a T.
template <class T, class Name>
std::shared_ptr<T> loadView(const Name& fromNib) {
    return std::dynamic_pointer_cast<T>(sdk::Nib::instantiate(std::string(rawValue(fromNib))));
}

}  // namespace Zadovov
