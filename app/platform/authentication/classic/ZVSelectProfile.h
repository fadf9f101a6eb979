// ZVSelectProfile.h — after the classic sign-in, a person holding several profiles of the sales
// force chooses the one she works with; the choice is stored and the router goes home.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include "platform/shell/ZVProfileType.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {

// The raw value capitalised: "LIDER" → "Lider", "ZK" → "Zk".
std::string profileTitle(ZVProfileType profile);

class ZVSelectProfileViewModel {
public:
    explicit ZVSelectProfileViewModel(std::optional<std::vector<ZVProfileType>> profileTypes);

    const std::optional<std::vector<ZVProfileType>> profileTypes;
    std::optional<ZVProfileType> selectedProfile;
    std::function<void(const std::optional<std::string>&)> onProfileSelected;

    void selectProfile(int row);
};

class ZVSelectProfileViewController final : public sdk::ViewController,
                                            public sdk::PickerViewDataSource,
                                            public sdk::PickerViewDelegate {
public:
    ZVSelectProfileViewController() = default;

    // Set before the screen loads.
    std::optional<std::vector<ZVProfileType>> profilesTypes;
    // The router that continues after the choice (the shared one when empty).
    std::shared_ptr<ZVRouter> router;

    void viewDidLoad() override;
    sdk::StatusBarStyle preferredStatusBarStyle() const override { return sdk::StatusBarStyle::lightContent; }

    std::shared_ptr<sdk::View> viewProfiles;            // "viewProfiles", the field's container
    std::shared_ptr<sdk::TextField> textFieldProfiles;  // "textFieldProfiles"
    std::shared_ptr<sdk::Button> buttonNext;            // "buttonNext"
    std::shared_ptr<sdk::PickerView> picker;
    std::shared_ptr<ZVSelectProfileViewModel> viewModel;

    void buttonNextPressed();
    void doneToolBar();

    int numberOfComponents(sdk::PickerView&) override { return viewModel ? 1 : 0; }
    int numberOfRowsInComponent(sdk::PickerView&, int component) override;
    std::optional<std::string> titleForRow(sdk::PickerView&, int row, int component) override;
    void didSelectRow(sdk::PickerView&, int row, int component) override;

private:
    void updateProfileField();
};

}  // namespace Zadovov
