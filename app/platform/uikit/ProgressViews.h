// ProgressViews.h — a ring progress (gradient or value-out-of-maximum), a gradient line
// progress, a plain line progress, and a slider with a floating label over its thumb. Progress
// is the trimmed start of a stroked path: stroke start = 1 − progress.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/View.h>

namespace Zadovov {

// A view drawn by a shape layer of its own (the first sublayer of its layer).
class ShapeBackedView : public sdk::View {
public:
    ShapeBackedView();
    const std::shared_ptr<sdk::ShapeLayer>& shapeLayer() const { return shape_; }

private:
    std::shared_ptr<sdk::ShapeLayer> shape_ = sdk::ShapeLayer::make();
};

class PWXCircleProgressView : public ShapeBackedView {
public:
    enum class CircleProgressType { standartProgress, gradientProgress };
    // Start and end angles in degrees for the full ring and the open one.
    static std::pair<double, double> arcAngles(bool isFullProgressShape);

    const std::shared_ptr<sdk::GradientLayer> gradientLayer = sdk::GradientLayer::make();
    bool isFullProgressShape = true;
    const std::shared_ptr<sdk::ShapeLayer> asld = sdk::ShapeLayer::make();
    const std::shared_ptr<sdk::ShapeLayer> progressLayer = sdk::ShapeLayer::make();
    std::optional<std::vector<sdk::Color>> colors = std::vector<sdk::Color>{sdk::Color::black(), sdk::Color::blueColor()};
    CircleProgressType progressType = CircleProgressType::gradientProgress;
    double maxProgress = 0;
    double currentProgrees = 0;

    PWXCircleProgressView();
    double progress() const { return 1 - progressLayer->strokeStart; }
    void setProgress(double value);
    const std::optional<sdk::Color>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<sdk::Color> color);
    const std::optional<sdk::Color>& progressColor() const { return progressColor_; }
    void setProgressColor(std::optional<sdk::Color> color);
    void layoutSubviews() override;
    void configureRing(sdk::ShapeLayer& layer, std::optional<sdk::Color> color, double lineWidth) const;
    void configureArc(sdk::ShapeLayer& layer, std::optional<sdk::Color> color, double value, double maximum) const;

private:
    std::optional<sdk::Color> strokeColor_;
    std::optional<sdk::Color> progressColor_;
};

class PWXLineProgressView : public ShapeBackedView {
public:
    const std::shared_ptr<sdk::ShapeLayer> progressLayer = sdk::ShapeLayer::make();
    const std::shared_ptr<sdk::GradientLayer> gradientLayer = sdk::GradientLayer::make();
    std::optional<std::vector<sdk::Color>> colors = std::vector<sdk::Color>{sdk::Color::whiteColor()};
    std::optional<double> cornerRad;
    std::optional<sdk::Color> strokeColor = sdk::Color::whiteColor();

    explicit PWXLineProgressView(sdk::Rect frame = {});
    double progress() const { return 1 - progressLayer->strokeStart; }
    void setProgress(double value);
    void layoutSubviews() override;
    void setupBackground();
    void setupProgressPath();
};

class PWXProgressView : public ShapeBackedView {
public:
    explicit PWXProgressView(sdk::Rect frame = {});
    double progress() const { return 1 - shapeLayer()->strokeStart; }
    void setProgress(double value);
    const std::optional<sdk::Color>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<sdk::Color> color);
    void layoutSubviews() override;
    void updateShape();

private:
    std::optional<sdk::Color> strokeColor_ = sdk::Color::whiteColor();
};

class PWXCustomSlider : public sdk::Slider {
public:
    static constexpr double thumbWidth = 80;
    static constexpr double thumbHeight = 50;
    // Made as an interface archive makes it: defaults, then its value-change action.
    static std::shared_ptr<PWXCustomSlider> make();

    std::string labelText;
    std::shared_ptr<sdk::Label> label;
    double lineHeight = 4;
    const std::optional<sdk::Image>& customThumbImage() const { return thumbImage_; }
    void setThumbImage(std::optional<sdk::Image> image);

    sdk::Rect trackRect(sdk::Rect forBounds) const;
    sdk::Rect thumbRect(sdk::Rect forBounds, sdk::Rect trackRect, float value) const;
    void layoutSubviews() override;
    void onValueChanged();
    void updateLabel();

private:
    std::optional<sdk::Image> thumbImage_;
};

}  // namespace Zadovov
