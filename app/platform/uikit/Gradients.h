// Gradients.h — gradient descriptions a view can carry behind its content (kept to the view's
// bounds), a view whose layer is a rotated gradient, and a two-colour gradient layer.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Color.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/View.h>

namespace Zadovov {

enum class GradientDirection {
    leftToRight, rightToLeft, topToBottom, bottomToTop, topLeftToBottomRight, bottomRightToTopLeft,
    topRightToBottomLeft, bottomLeftToTopRight
};
// The start and end points (unit coordinates) of a direction.
std::pair<sdk::Point, sdk::Point> points(GradientDirection direction);

struct GradientColor {
    sdk::Color color;
    float location = 0;
    // Nothing for a location outside 0...1.
    static std::optional<GradientColor> make(sdk::Color color, float location);
    bool operator==(const GradientColor&) const = default;
};

// A direction, stops sorted by location, and the layer built for them (shared by copies).
struct ViewGradient {
    GradientDirection direction = GradientDirection::leftToRight;
    std::vector<GradientColor> colors;
    std::shared_ptr<sdk::GradientLayer> layer;

    ViewGradient(std::vector<GradientColor> stops, GradientDirection direction);
    ViewGradient(const std::vector<sdk::Color>& colors, GradientDirection direction);
    static std::vector<float> evenLocations(std::size_t count);
    static std::vector<GradientColor> makeStops(const std::vector<sdk::Color>& colors, const std::vector<float>& locations);
    // The named presets, built anew on every call.
    static ViewGradient lightGray();
    static ViewGradient bronzeBadge();
    static ViewGradient silverBadge();
    static ViewGradient goldBadge();
    static ViewGradient platinumBadge();
    static ViewGradient sapphireBadge();
    static ViewGradient diamondBadge();
    static ViewGradient bronzeLevel();
    static ViewGradient silverLevel();
    static ViewGradient goldLevel();
    static ViewGradient platinumLevel();
    static ViewGradient sapphireLevel();
    static ViewGradient diamondLevel();
    static ViewGradient bronzeCard();
    static ViewGradient silverCard();
    static ViewGradient goldCard();
    static ViewGradient platinumCard();
    static ViewGradient sapphireCard();
    static ViewGradient diamondCard();
    static ViewGradient progressOrangeRed();
    static ViewGradient progressGreenYellow();
    static ViewGradient progressGreenToOrange();
    static ViewGradient progressYellowRed();
    static ViewGradient progressGreenOrange();
    static ViewGradient progressPreset();
    static ViewGradient progressYellowPreset();
    static ViewGradient progressRedPreset();
};

// The gradient a view carries: behind every sublayer, resized with the view's bounds.
std::optional<ViewGradient> gradient(const sdk::View& view);
void setGradient(sdk::View& view, std::optional<ViewGradient> gradient);
void removeGradient(sdk::View& view);

// A gradient layer that recolours itself at each layout and takes its direction from a rotation.
class PWXGradientLayer : public sdk::GradientLayer {
public:
    PWXGradientLayer();
    float rotation = 0.25f;
    std::vector<sdk::Color> gradientColors;
    virtual void applyRotation(float rotation);
    virtual void updateColors();
    void layoutSublayers() { updateColors(); }
};

class PWXGradientView : public sdk::View {
public:
    PWXGradientView();
    std::shared_ptr<PWXGradientLayer> gradientLayer() const { return layer_; }
    const std::optional<std::vector<sdk::Color>>& colors() const { return colors_; }
    void setColors(std::optional<std::vector<sdk::Color>> colors);
    void layoutSubviews() override;

private:
    std::shared_ptr<PWXGradientLayer> layer_ = std::make_shared<PWXGradientLayer>();
    std::optional<std::vector<sdk::Color>> colors_;
};

// Two colours at locations 0 and 1, by default from the bottom (first) to the top (second).
std::shared_ptr<sdk::GradientLayer> makeGradientLayer(sdk::Color firstColor, sdk::Color secondColor,
                                                      std::optional<sdk::Point> start = std::nullopt,
                                                      std::optional<sdk::Point> end = std::nullopt);

}  // namespace Zadovov
