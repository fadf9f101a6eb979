// ZVInformationModule.h — the profile's information card: personal, contact and leader data one
// group at a time behind a three-segment control, with an edit button for the contact data in
// the countries where editing is allowed.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

enum class InformationModuleSelectedTab { personal = 0, contact = 1, leader = 2 };
std::optional<InformationModuleSelectedTab> informationTab(int rawValue);

class ZVInformationModuleViewModel : public ZVViewModel {
public:
    // The signed-in role and the selected country from the stored user and preferences.
    ZVInformationModuleViewModel();
    ZVInformationModuleViewModel(std::optional<ZVProfileType> selectedProfileType, ZVCountryType selectedCountry);

    std::array<std::vector<std::string>, 3> allTexts;
    InformationModuleSelectedTab selectedTab = InformationModuleSelectedTab::personal;
    std::optional<ZVProfileType> selectedProfileType;
    ZVCountryType selectedCountry = ZVCountryType::none;
    std::function<void()> editContactInformationAction;
    // The remote list "edit_contact_information_enabled_countries" (replaceable in tests).
    std::function<std::vector<std::string>()> editEnabledCountries;
    // The ISO code of the selected country (replaceable in tests).
    std::function<std::string()> countryCodeISO;
    // Now (replaceable in tests).
    std::function<sdk::Date()> now = [] { return sdk::Date::now(); };

    std::vector<std::string> tabTitles() const;
    std::string leaderTabTitle() const;
    std::vector<std::string> rowTitles(InformationModuleSelectedTab tab) const;
    bool isEditEnabled(InformationModuleSelectedTab tab) const;
    // Fills the three lists; a missing value shows "-", an unknown birthday "-" as its age too.
    void configure(const UserForProfile& user);
    // Whole years from `from` to `to` in the helper calendar (UTC).
    static int yearsBetween(sdk::Date from, sdk::Date to);
};

class ZVInformationModuleView : public sdk::View {
public:
    static constexpr std::string_view segmentedIdentifier = "information.segments";
    static constexpr std::string_view editIdentifier = "information.edit";
    static constexpr double editButtonLine = 36;

    static std::shared_ptr<ZVInformationModuleView> make();
    std::function<void(int)> didChangeOption;
    std::function<void()> didClickToEditOption;
    void setTabTitles(const std::vector<std::string>& titles);
    void setRows(const std::vector<std::string>& titles, const std::vector<std::string>& texts);

    std::shared_ptr<sdk::View> insideView;
    // The selection's state; the three segment buttons draw it and change it with a tap.
    std::shared_ptr<sdk::SegmentedControl> segmentedControlTab;
    std::array<std::shared_ptr<sdk::Button>, 3> segmentButtons;
    void showSelectedSegment();
    std::array<std::shared_ptr<sdk::Label>, 4> rowTitles, rowTexts;
    std::shared_ptr<sdk::Button> editButton;
    // Shows or hides the edit button; a hidden one gives back its line's height.
    void setEditButtonHidden(bool hidden);
    // The height its margins, the segments, the rows as their texts wrap at `width` and the edit
    // button's line take together.
    double contentHeight(double width) const;

private:
    void build();
    std::shared_ptr<sdk::Constraint> editButtonHeight_;
};

class ZVInformationModuleViewController : public ZVViewController {
public:
    explicit ZVInformationModuleViewController(std::shared_ptr<ZVInformationModuleViewModel> viewModel);
    std::shared_ptr<ZVInformationModuleView> moduleView;
    std::shared_ptr<ZVInformationModuleViewModel> viewModel;
    void loadView() override;
    void viewDidLoad() override;
    virtual void refresh();
    // Told after each refresh, when the rows of another group may need another height.
    std::function<void()> onContentChanged;
    // The height the card needs at `width` to show its rows and its edit button, no more.
    double fittingHeight(double width);
};

}  // namespace Zadovov::profile
