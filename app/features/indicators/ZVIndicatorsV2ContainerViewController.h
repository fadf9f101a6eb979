// ZVIndicatorsV2ContainerViewController.h — the screen through which a person's indicators are
// reached: the cycle label between the previous and next arrows over the cycles around her
// current one, the embedded indicators screen, and for Peru a filter by commercial structure.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "features/indicators/ZVIndicatorsViewController.h"
#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov {

class ZVIndicatorsV2ContainerViewModel final : public ZVViewModel,
                                               public std::enable_shared_from_this<ZVIndicatorsV2ContainerViewModel> {
public:
    // The signed-in user's own indicators.
    ZVIndicatorsV2ContainerViewModel();
    ZVIndicatorsV2ContainerViewModel(std::optional<ZVUser> user, std::string title);

    std::string title;
    std::shared_ptr<ZVCycle> currentCycle;
    std::optional<ZVUser> user;
    int currentIndex = 0;
    std::optional<std::vector<std::shared_ptr<ZVCycle>>> cycles;
    std::optional<std::string> tagType;
    std::shared_ptr<ZVIndicatorsViewModel> indicatorViewModel;
    std::shared_ptr<ZVRequestFilter> requestFilter;
    std::shared_ptr<GraphQLCycleClientProtocol> graphQLProtocol;
    // The back end's cycles as the last answer listed them.
    std::optional<std::vector<ZVCycleNumberRecord>> dolmCycles;

    std::function<void(int index, int count)> onCurrentIndexChanged;
    std::function<void(const std::string&)> onCyclesFailed;
    std::function<void(const std::shared_ptr<ZVCycle>&)> onCurrentCycleChanged;
    std::function<void(const std::optional<ZVUser>&, const std::shared_ptr<ZVCycle>&)> onDataSourceLoaded;

    void loadCycles();
    void changeCycle(std::shared_ptr<ZVCycle> cycle);
    void showPreviousCycle();
    void showNextCycle();

private:
    void reportPosition();
};

class ZVIndicatorsV2ContainerViewController final : public ZVViewController,
                                                    public ContainerSetupButtonsProtocol,
                                                    public ZVCanShowGeneralError,
                                                    public ZVFilterV2ViewModelDelegate {
public:
    static constexpr std::string_view kStoryboardName = "IndicatorsV2";
    static constexpr std::string_view screenIdentifier = "indicators.container";
    static constexpr std::string_view cycleIdentifier = "indicators.cycle";
    static constexpr std::string_view previousIdentifier = "indicators.previousCycle";
    static constexpr std::string_view nextIdentifier = "indicators.nextCycle";
    // The arrows' images, drawn as templates in the arrows' tints.
    static constexpr std::string_view previousArrowImageName = "orangeLeftArrow";
    static constexpr std::string_view nextArrowImageName = "orangeRightArrow";
    static sdk::Image arrowImage(std::string_view name);
    static constexpr std::string_view filterIdentifier = "indicators.filter";
    static constexpr std::string_view cyclesErrorIdentifier = "indicators.cyclesError";

    ZVIndicatorsV2ContainerViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::optional<std::string> tagType() const override;

    void previousCycleButtonPressed();
    void nextCycleButtonPressed();
    void didTouchFilter();
    // In Peru, the filter button goes into the navigation bar of the container showing the
    // screen, or of the screen itself when it stands alone.
    void setupButtons() override;
    std::shared_ptr<sdk::BarButtonItem> barButtonFilter;
    void filterViewModel(ZVFilterV2ViewModel& viewModel, const std::vector<std::shared_ptr<Filter>>& didApply,
                         const std::optional<StructureFilter>& structure) override;

    // The structures the filter screen offers (the gateway's unless a test replaces them).
    std::shared_ptr<ZVStructureFiltersSource> structureSource;

    // Makes the view model of the embedded screen (replaced by tests).
    std::function<std::shared_ptr<ZVIndicatorsViewModel>(const std::optional<ZVUser>&, const std::shared_ptr<ZVCycle>&)>
        makeIndicatorsModel;

    std::shared_ptr<sdk::View> container;
    std::shared_ptr<sdk::Button> previousCycleButton, nextCycleButton;
    std::shared_ptr<sdk::Label> cycleLabel;
    ZVCountryType countryType = ZVCountryType::none;
    std::shared_ptr<ZVCycle> changeCycle;
    std::shared_ptr<ZVIndicatorsViewController> childViewController;

    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<ZVIndicatorsV2ContainerViewModel> model() const;
    void setupView();
    void bindViewModel();
    void embedIndicators(std::shared_ptr<ZVIndicatorsViewModel> viewModel, const std::shared_ptr<ZVCycle>& cycle);
    void setArrow(const std::shared_ptr<sdk::Button>& button, std::string_view image, bool enabled);
    std::string cycleText(const std::shared_ptr<ZVCycle>& cycle) const;
    bool isOwnCycle(const std::shared_ptr<ZVCycle>& cycle) const;
    std::shared_ptr<ZVErrorView> errorView_;
};

// The cycle as the label shows it: its number's text (0 without one), of which a text of five or
// more characters shows only its fifth and sixth ("202405" → "05").
std::string formattedCycleNumber(const ZVCycle& cycle);

// The screen the menu opens for its indicators option: the container of the signed-in user.
std::shared_ptr<ZVIndicatorsV2ContainerViewController> makeIndicatorsScreen();
// The container of a person's indicators, as a menu option handed that person opens it: titled
// "profile.myIndicators" when she is the signed-in user, "profile.indicators" otherwise.
std::shared_ptr<ZVIndicatorsV2ContainerViewController> makeIndicatorsScreen(const ZVUser& person);

}  // namespace Zadovov
