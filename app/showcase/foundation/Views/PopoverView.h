// PopoverView.h — a speech bubble with a downward arrow, sized to its content and placed above
// an anchor without leaving the screen; it fades in and out with a short slide.
#pragma once

#include <functional>
#include <memory>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Layer.h>

namespace VizShowcase {

class PopoverView : public sdk::View {
public:
    static constexpr double arrowHeight = 10;
    static constexpr double arrowWidth = 20;
    static constexpr double cornerRadius = 4;
    static constexpr double animationDuration = 0.3;

    static std::shared_ptr<PopoverView> make();
    static std::shared_ptr<PopoverView> make(std::shared_ptr<sdk::View> content, sdk::Rect position);

    double arrowPosition = 0;
    std::shared_ptr<sdk::StackView> contentView;
    sdk::Rect position;
    sdk::Color defaultBackgroundColor = sdk::Color::whiteColor();
    bool isOpened = false;

    // Replaces the content, sizes and places the popover above the anchor, hidden.
    void setContent(std::shared_ptr<sdk::View> content, sdk::Color color, sdk::Rect anchor);
    void open(std::function<void(bool)> completion = nullptr);
    void close(std::function<void(bool)> completion = nullptr);
    // The bubble as drawn behind the content, in the popover's coordinates.
    sdk::BezierPath bubblePath() const;
    void layoutSubviews() override;

private:
    void setupView();
    void sizeToContent();
    void placeAboveAnchor();
    std::shared_ptr<sdk::ShapeLayer> bubble_;
};

}  // namespace VizShowcase
