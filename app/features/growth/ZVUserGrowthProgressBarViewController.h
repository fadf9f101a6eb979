// ZVUserGrowthProgressBarViewController.h — the growth bar: a progress stroke in the level's
// colour and the sentences about her rank, her points and what is missing; its loading and error
// states show a status text.
#pragma once

#include <memory>

#include <sdk/ui/Label.h>

#include "features/growth/ZVUserGrowthProgressBarViewModel.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ProgressViews.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVUserGrowthProgressBar final : public sdk::View {
public:
    static std::shared_ptr<ZVUserGrowthProgressBar> make();
    std::shared_ptr<sdk::View> insideView, shadowView;
    std::shared_ptr<PWXGradientView> gradientView;
    std::shared_ptr<PWXProgressView> progressView;
    std::shared_ptr<sdk::Label> currentPointsLabel, currentRankLabel, nextRankLabel;
    void layoutSubviews() override;

private:
    void build();
};

class ZVUserGrowthProgressBarViewController final : public ZVViewController {
public:
    explicit ZVUserGrowthProgressBarViewController(std::shared_ptr<ZVUserGrowthProgressBarViewModel> viewModel);
    const std::shared_ptr<ZVUserGrowthProgressBar> barView = ZVUserGrowthProgressBar::make();
    std::shared_ptr<ZVUserGrowthProgressBarViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    virtual void showLoading();
    virtual void render();
    virtual void showError();

private:
    void showStatus(const char* key);
};

}  // namespace Zadovov
