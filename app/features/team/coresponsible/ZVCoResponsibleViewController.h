// ZVCoResponsibleViewController.h — the choice of whose indicators a leader looks at: a drop-down
// of her co-responsibles and the access button, or an alert with a retry when they cannot load.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/team/coresponsible/ZVCoResponsibleViewModel.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVCoResponsibleViewController final : public ZVViewController,
                                            public sdk::TableViewDataSource,
                                            public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "IndicatorsV2";
    static constexpr const char* cellIdentifier = "coResponsibleCell";

    std::optional<std::string> tagType() const override;

    std::shared_ptr<sdk::Label> titleLabel, selectedCoResponsibleLabel;
    std::shared_ptr<sdk::Button> dropDownButton;
    std::shared_ptr<sdk::ActivityIndicatorView> progressView;
    std::shared_ptr<sdk::Button> actionButton, backButton;
    std::shared_ptr<sdk::View> tableViewContainerView;
    std::shared_ptr<sdk::TableView> tableView;
    std::optional<double> tableViewContainerY, tableViewContainerHeight;
    // Set by the opener: true to go on to the option, false when the leader went back.
    std::function<void(bool)> onCoResponsibleSelected;
    // The container's height as laid out before any list (the drop-down never grows past it).
    double containerDesignHeight = 220;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    virtual void setupViews();
    virtual void bindViewModel();
    virtual void layoutDropDown();
    virtual void toggleDropDown();
    virtual void accessCoResponsible();
    void goBack();
    void showLoadFailure();

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return ZVCoResponsibleViewModel::rowHeight; }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;

private:
    void finish(bool proceed);
    std::shared_ptr<ZVCoResponsibleViewModel> model() const { return viewModel<ZVCoResponsibleViewModel>(); }
};

}  // namespace Zadovov
