// ZVUserGrowthProgressBarViewController.cpp — the growth bar's views, rendering and states.
#include "features/growth/ZVUserGrowthProgressBarViewController.h"

#include <sdk/foundation/DispatchQueue.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Builds the growth bar's card by hand and switches it between a status line and the loaded
// growth. The controller shows the loading text first, then hangs its callbacks on the view model.
// A loaded answer leads to render, which reads the numbers and sentences from the model, and a
// failed one leads to showError. Bars must come from make, because the constructor leaves the view
// pointers null and both layout and rendering dereference them.
std::shared_ptr<ZVUserGrowthProgressBar> ZVUserGrowthProgressBar::make() {
    auto bar = std::make_shared<ZVUserGrowthProgressBar>();
    bar->build();
    return bar;
}

void ZVUserGrowthProgressBar::build() {
    accessibilityIdentifier = "growthBar";
    setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    shadowView = std::make_shared<sdk::View>();
    shadowView->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*shadowView, 5);
    addSubview(shadowView);
    insideView = std::make_shared<sdk::View>();
    shadowView->addSubview(insideView);
    // The label is owned twice, by insideView and by the pointer returned here, so it must be
    // created after insideView.
    auto label = [this](double size, bool bold, const char* id) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex("#333333");
        l->accessibilityIdentifier = id;
        l->numberOfLines = 2;
        insideView->addSubview(l);
        return l;
    };
    currentRankLabel = label(16, true, "growthBar.rank");
    gradientView = std::make_shared<PWXGradientView>();
    gradientView->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    setGradient(*gradientView, ViewGradient::lightGray());
    insideView->addSubview(gradientView);
    progressView = std::make_shared<PWXProgressView>();
    progressView->setBackgroundColor(sdk::Color::clear());
    progressView->accessibilityIdentifier = "growthBar.progress";
    gradientView->addSubview(progressView);
    currentPointsLabel = label(14, false, "growthBar.points");
    nextRankLabel = label(14, false, "growthBar.next");
    // Set last, because layoutSubviews dereferences the views created above.
    setFrame(sdk::Rect(0, 0, 390, 160));
}

void ZVUserGrowthProgressBar::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double w = bounds().width();
    shadowView->setFrame(sdk::Rect(14, 12, std::max(0.0, w - 28), 136));
    insideView->setFrame(shadowView->bounds());
    // Takes off the 14-point margins outside the card and the 16-point insets inside it: a width
    // of 390 leaves 330. Below 60 the result is held at 0, so no frame gets a negative width.
    const double inner = std::max(0.0, w - 28 - 32);
    currentRankLabel->setFrame(sdk::Rect(16, 14, inner, 22));
    gradientView->setFrame(sdk::Rect(16, 46, inner, 12));
    // Half of the 12-point track height, which makes the ends round; change both together.
    Zadovov::setCornerRadius(*gradientView, 6);
    progressView->setFrame(gradientView->bounds());
    currentPointsLabel->setFrame(sdk::Rect(16, 68, inner, 20));
    nextRankLabel->setFrame(sdk::Rect(16, 94, inner, 36));
}

ZVUserGrowthProgressBarViewController::ZVUserGrowthProgressBarViewController(std::shared_ptr<ZVUserGrowthProgressBarViewModel> model)
    : viewModel(std::move(model)) {}

void ZVUserGrowthProgressBarViewController::loadView() { setView(barView); }

void ZVUserGrowthProgressBarViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    showLoading();
    if (!viewModel) return;
    // The model keeps these callbacks and the controller keeps the model, so a strong capture
    // would form a cycle and neither would be freed.
    std::weak_ptr<ZVUserGrowthProgressBarViewController> weak =
        std::static_pointer_cast<ZVUserGrowthProgressBarViewController>(shared_from_this());
    viewModel->onUserGrowthInformationLoaded = [weak] {
        // The views are touched on the main queue whatever thread the answer comes on. The lock
        // happens there, so a controller released in the meantime is skipped.
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->render(); });
    };
    viewModel->onUserGrowthInformationFailed = [weak] {
        sdk::DispatchQueue::main().async([weak] { if (auto self = weak.lock()) self->showError(); });
    };
}

// The rank label doubles as the status line. The other two labels are hidden, and render has to
// show them again.
void ZVUserGrowthProgressBarViewController::showStatus(const char* key) {
    barView->progressView->setProgress(0);
    barView->currentRankLabel->setText(growthText(key));
    barView->nextRankLabel->setHidden(true);
    barView->currentPointsLabel->setHidden(true);
}

void ZVUserGrowthProgressBarViewController::showLoading() { showStatus("profile.user-growth.loading"); }
void ZVUserGrowthProgressBarViewController::showError() { showStatus("profile.user-growth.error"); }

void ZVUserGrowthProgressBarViewController::render() {
    // Null when the growth has no matching requirement; the bar then stands empty while the
    // sentences are still written.
    const auto* requirement = viewModel->selectedRequirement();
    barView->progressView->setProgress(requirement ? requirement->completion : 0);
    const auto level = viewModel->levelType();
    barView->progressView->setStrokeColor(userLevel::color(level));
    barView->currentRankLabel->setText(viewModel->currentRankDescription());
    barView->currentPointsLabel->setText(viewModel->currentPointsDescription());
    // Diamond gets no sentence about a next rank, so its label is shown but empty.
    barView->nextRankLabel->setText(level == ZVUserLevelType::diamond ? std::string() : viewModel->nextRankDescription());
    barView->nextRankLabel->setHidden(false);
    barView->currentPointsLabel->setHidden(false);
}

}  // namespace Zadovov
