// LoadingView.h — the full-screen loading view: a dimmed overlay with a spinning arc, the
// circular progress indicator that draws the arc, its animations and the ring layer.
#pragma once

#include <memory>
#include <optional>

#include <sdk/ui/Layer.h>
#include <sdk/ui/View.h>

#include "Styles.h"

namespace Tabulo {

// The ring of the indicator: a whole circle of `diameter` around the middle of the bounds it is
// drawn over, stroked 4 points wide in "#F4AB34", no fill.
class SemiCircleLayer : public sdk::ShapeLayer {
public:
    SemiCircleLayer(sdk::Rect parentLayerBounds, double diameter);
    // Both values are read while the constructor runs; changing them later does not redraw the
    // path.
    sdk::Rect parentLayerBounds;
    double diameter;
    std::string typeName() const override { return "SemiCircleLayer"; }

private:
    void configureSemiCircle();
};

// Supplies the two animations the indicator puts on its ring just before attaching it, so another
// implementation can change the motion without touching the layers.
class ProgressIndicatorCircularAnimating {
public:
    virtual ~ProgressIndicatorCircularAnimating() = default;
    virtual void addRotationAnimation(sdk::Layer& layer) const = 0;
    virtual void addSpringAnimation(sdk::Layer& layer) const = 0;
};

struct ProgressIndicatorCircularAnimator final : ProgressIndicatorCircularAnimating {
    // The keys differ so that rotation and stroke animation can run on the same layer side by
    // side.
    static constexpr const char* rotationKey = "Animation.rotation.key";
    static constexpr const char* springKey = "Animation.spring.key";
    void addRotationAnimation(sdk::Layer& layer) const override;
    void addSpringAnimation(sdk::Layer& layer) const override;
};

// The ring sits inside a disc layer, and the disc inside the view. A configure call records what
// is wanted and draw carries out a start, so the sublayers double as the sign that it is running.
class ProgressIndicatorCircular : public sdk::View {
public:
    enum class Action { showAndStartAnimation, hideAndStopAnimation };
    // The numbers are the raw values sizeFromRawValue accepts.
    enum class Size { standard = 0, semi = 1, medium = 2, large = 3 };
    static std::optional<Size> sizeFromRawValue(double raw);
    static double arcDiameter(Size size);
    static double discRadius(Size size);
    struct Constants {
        static constexpr const char* strokeStart = "strokeStart";
        static constexpr const char* strokeEnd = "strokeEnd";
    };
    // How far the disc's radius extends past the ring's: 24 + 4 = 28 for medium.
    static constexpr double sizeMicro = 4;

    // The animator must not be null, as starting dereferences it.
    explicit ProgressIndicatorCircular(std::shared_ptr<const ProgressIndicatorCircularAnimating> animator);

    void configure(Action action, Size size);
    void configure(bool useBackgroundLayer);
    // What the view does each time it draws its content.
    void draw();

    const std::shared_ptr<sdk::ShapeLayer>& circleLayer() const { return circleLayer_; }
    const std::shared_ptr<SemiCircleLayer>& semiCircleLayer();
    Action action() const { return action_; }
    Size size() const { return size_; }

private:
    void executeAction();
    void hideAndStop();
    void addCircleAndSemiCircle();

    std::shared_ptr<sdk::ShapeLayer> circleLayer_;
    // A draw before the first configure therefore hides the view.
    Action action_ = Action::hideAndStopAnimation;
    Size size_ = Size::medium;
    std::shared_ptr<const ProgressIndicatorCircularAnimating> animator_;
    std::shared_ptr<SemiCircleLayer> semiCircleLayer_;
};

class Overlay : public sdk::View {
public:
    Overlay(const Coloring& colors, const Opacity& opacity);
};

class LoadingView : public sdk::View {
public:
    // Twice the medium disc radius of 28, so the disc just fits the indicator, which clips to its
    // bounds.
    static constexpr double indicatorSide = 56;
    LoadingView(std::shared_ptr<const Coloring> colors, std::shared_ptr<const Sizing> sizer);

    const std::shared_ptr<ProgressIndicatorCircular>& progressIndicator();
    const std::shared_ptr<Overlay>& overylay();
    void startLoading();
    void stopLoading();
    void didMoveToSuperview() override;

private:
    void addOverlay();
    void addProgressIndicator();
    std::shared_ptr<ProgressIndicatorCircular> progressIndicator_;
    std::shared_ptr<Overlay> overlay_;
    std::shared_ptr<const Coloring> colors_;
    std::shared_ptr<const Sizing> sizer_;
    // Set on the first move into a superview and not cleared again.
    bool laidOut_ = false;
};

// The usual order is show, start, stop, remove: showing places the view, starting and stopping
// touch just the indicator.
class LoadingDisplayable {
public:
    virtual ~LoadingDisplayable() = default;
    virtual void showLoadingView(const std::shared_ptr<sdk::View>& in) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void removeLoadingView() = 0;
};

struct LoadingDisplayer final : LoadingDisplayable {
    // Inside the initializer's parentheses the name means the parameter, not the member. It must
    // not be null, since the methods dereference it.
    explicit LoadingDisplayer(std::shared_ptr<LoadingView> loadingView) : loadingView(std::move(loadingView)) {}
    void showLoadingView(const std::shared_ptr<sdk::View>& in) override;
    void startLoading() override { loadingView->startLoading(); }
    void stopLoading() override { loadingView->stopLoading(); }
    // The displayer still owns the view afterwards, so it can be shown again with its subviews in
    // place.
    void removeLoadingView() override { loadingView->removeFromSuperview(); }
    std::shared_ptr<LoadingView> loadingView;
};

}  // namespace Tabulo
