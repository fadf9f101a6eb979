// GrowthViews.h — the pieces the growth screens share: the three-step view set-up, anchoring and
// stack helpers, the error view with retry, the base screen over a view model, the coordinator
// protocol, and the small icon, divider, points-card and name-and-points views.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/NotebookViews.h>
#include <ZKDevelopment/ViewExtensions.h>
#include <ZKDevelopment/ZKGraphQLClient.h>

#include "DesignSystem.h"

namespace ZKDevelopment {

// Makes a view and runs its set-up once it is owned (subviews and constraints need the owner).
template <class T, class... Args>
std::shared_ptr<T> makeView(Args&&... args) {
    auto v = std::make_shared<T>(std::forward<Args>(args)...);
    v->setup();
    return v;
}

// Activates the constraints (a short form for the lists the views build).
void activate(const std::vector<std::shared_ptr<sdk::Constraint>>& constraints);

// Removes every arranged subview from the stack, deactivating their constraints.
void removeAllArrangedSubviews(sdk::StackView& stack);
// The active constraints of the view's tree that tie `item` (tests and replacements read them).
std::vector<std::shared_ptr<sdk::Constraint>> constraintsOn(sdk::View& root, const sdk::View& item,
                                                            sdk::LayoutAttribute attribute);

// The console text of a failed request.
std::string errorDescription(const GraphQLRequestError& error);

// A named image of the framework's asset catalogue.
sdk::Image asset(const std::string& name);

// The shared loading overlay: covers a view with a spinning indicator until stopped.
struct Loading {
    static void showLoading(const std::shared_ptr<sdk::View>& view);
    static void stopLoading();
    // The overlay while one is shown (tests read it).
    static std::shared_ptr<sdk::View> overlay();
};

// The framework's coordinators: each shows one root screen.
class Coordinator {
public:
    virtual ~Coordinator() = default;
    virtual std::shared_ptr<sdk::ViewController> rootViewController() const = 0;
    virtual const std::vector<std::shared_ptr<Coordinator>>& childCoordinators() const = 0;
    virtual void start() = 0;
};

// The full-area error placeholder: a sad face, one sentence and a reload button.
class ErrorView : public sdk::View, public ViewConfiguration {
public:
    ErrorView() = default;
    static std::shared_ptr<ErrorView> make() { return makeView<ErrorView>(); }

    std::function<void()> didTapTryAgainButton;
    std::shared_ptr<sdk::ImageView> icon;
    std::shared_ptr<sdk::Label> label;
    std::shared_ptr<VizDS::VizButtonView> button;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    void tappedTryAgainButton();
};

// The base of the screens driven by a view model: the root view is a RootView, and loading the
// view runs the three-step set-up.
template <class ViewModel, class RootView = sdk::View>
class ViewController : public sdk::ViewController, public ViewConfiguration {
public:
    explicit ViewController(ViewModel viewModel) : viewModel_(std::move(viewModel)) {}
    const ViewModel& viewModel() const { return viewModel_; }
    std::shared_ptr<RootView> rootView() { return std::dynamic_pointer_cast<RootView>(view()); }

    void loadView() override { setView(std::make_shared<RootView>()); }
    void viewDidLoad() override {
        sdk::ViewController::viewDidLoad();
        setup();
    }
    virtual void bindViewModel() {}
    virtual void configureNavBar() {}

private:
    ViewModel viewModel_;
};

// A round container showing either a picture or a design-system glyph.
class CircleIconView : public sdk::View, public ViewConfiguration {
public:
    CircleIconView() = default;
    static std::shared_ptr<CircleIconView> make() { return makeView<CircleIconView>(); }
    std::shared_ptr<sdk::ImageView> iconView;
    std::shared_ptr<VizDS::IconView> dsIconView;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    // The glyph's size, and a width and height of that length on the picture. Later calls replace
    // the earlier size instead of piling up constraints.
    void setIconSize(double size);
    void setTint(sdk::Color color);

private:
    std::vector<std::shared_ptr<sdk::Constraint>> sizeConstraints_;
};

// A one-point rule.
class DividerView : public sdk::View, public ViewConfiguration {
public:
    DividerView() = default;
    static std::shared_ptr<DividerView> make() { return makeView<DividerView>(); }
    void setupConstraints() override;
    void configureViews() override;
};

// A box of the points row: an icon in a circle, a points text and a description.
class PointsCardView : public sdk::View, public ViewConfiguration {
public:
    PointsCardView() = default;
    static std::shared_ptr<PointsCardView> make() { return makeView<PointsCardView>(); }
    std::shared_ptr<CircleIconView> circleIconView;
    std::shared_ptr<sdk::Label> pointsLabel;
    std::shared_ptr<sdk::Label> descriptionLabel;
    static constexpr double iconSize = 26;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
};

// A name and its points on one row.
class NameAndPointsLabel : public sdk::View, public ViewConfiguration {
public:
    NameAndPointsLabel() = default;
    static std::shared_ptr<NameAndPointsLabel> make() { return makeView<NameAndPointsLabel>(); }
    std::shared_ptr<sdk::Label> nameLabel;
    std::shared_ptr<sdk::Label> pointsLabel;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    void configure(const std::string& name, long long points);
};

}  // namespace ZKDevelopment
