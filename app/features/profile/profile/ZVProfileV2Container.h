// ZVProfileV2Container.h — the profile of a consultant: the view model that loads her user record
// and profile data and computes the header card's texts, and the container screen with the
// header, the information card and the profile's actions.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

#include "features/profile/profile/ZVInformationModule.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

enum class ZVGrowthModuleType { points, revenue };

class ZVProfileV2ContainerViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVProfileV2ContainerViewModel> {
public:
    // The signed-in consultant.
    ZVProfileV2ContainerViewModel();
    ZVProfileV2ContainerViewModel(std::optional<ZVUser> user, std::string type,
                                  std::shared_ptr<GraphQLUserClientProtocol> client = nullptr);

    std::string tagType;
    std::shared_ptr<GraphQLUserClientProtocol> graphQLUserProtocol;
    std::optional<ZVUser> user;
    std::optional<UserForProfile> userForProfile;
    std::string type;
    std::function<void(bool hasSubcycle)> onUserForProfileLoaded;
    std::function<void()> onUserForProfileFailed;
    std::function<void()> onUserDataSourceLoaded;
    std::function<void(const std::string&)> onInformationFailed;
    // The signed-in consultant (replaceable in tests).
    std::function<std::optional<ZVUser>()> signedInUser;
    // The selected country (replaceable in tests).
    std::function<ZVCountryType()> country;
    // The remote flag "app_enable_vask_growth_path" (replaceable in tests).
    std::function<bool()> vaskGrowthPathEnabled;
    // Whether the profile's page shows the invitation banner (replaceable in tests).
    std::function<bool()> invitationBannerVisible;

    void loadUser();
    void loadUserForProfile(bool isCurrentUser);
    void setUser(const ZVUser& user);

    std::string nameText() const;
    std::string cycleNumberText() const;
    std::string cycleStartDateText() const;
    std::string cycleEndDateText() const;
    std::string daysRemainingText() const;
    std::string roleLineText() const;
    std::string codeText() const;
    std::string groupText() const;
    std::string sectorText() const;
    bool isSalesAmountAvailable();

    static std::optional<sdk::Date> serverDate(const std::string& text);
    static std::string displayDate(sdk::Date date);

private:
    std::string cycleDate(bool start) const;
    bool isGroupLevel() const;
    std::optional<bool> salesAmount_;
};

// What the container opens of other areas; the executable fills them in.
struct ZVProfileHooks {
    std::function<std::shared_ptr<sdk::ViewController>()> makePersonalData;
    std::function<std::shared_ptr<sdk::ViewController>()> makeChangePassword;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&)> makeOrders;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, bool isCurrentUser)> makeIndicators;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&)> makeBills;
    std::function<std::shared_ptr<sdk::ViewController>()> makeMyQR;
    // The invitation banner over the profile's actions (the container sets its frame).
    std::function<std::shared_ptr<sdk::View>()> makeInvitationBanner;
    // The consultant's growth module; nullptr when her progress is not shown. `hide` collapses the
    // module's area; `showCurrentCycle` hands over the current-cycle module once her growth record
    // arrives (nullptr: no record).
    std::function<std::shared_ptr<sdk::ViewController>(
        const ZVUser&, std::function<void()> hide, std::function<void(std::shared_ptr<sdk::ViewController>)> showCurrentCycle)>
        makeConsultantGrowthModule;
    // The leader's growth module; nullptr when her progress is not shown.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, std::function<void()> hide)> makeLeaderGrowthModule;
    static ZVProfileHooks& shared();
};

class ZVProfileV2ContainerViewController : public ZVViewController {
public:
    static constexpr std::string_view identifier = "ZVProfileV2ContainerViewController";
    static constexpr std::string_view kStoryboardName = "ProfileV2";
    static constexpr std::string_view nameIdentifier = "profile.name";
    static constexpr std::string_view roleIdentifier = "profile.roleLine";
    static constexpr std::string_view cycleIdentifier = "profile.cycle";
    static constexpr std::string_view datesIdentifier = "profile.cycleDates";
    static constexpr std::string_view daysIdentifier = "profile.daysRemaining";
    static constexpr std::string_view personalDataIdentifier = "profile.personalData";
    static constexpr std::string_view changePasswordIdentifier = "profile.changePassword";
    static constexpr std::string_view growthIdentifier = "profile.growth";
    static constexpr std::string_view bannerIdentifier = "profile.banner";
    static constexpr double consultantGrowthHeight = 270, currentCycleHeight = 150, leaderGrowthHeight = 200;

    ZVProfileV2ContainerViewController();
    explicit ZVProfileV2ContainerViewController(std::shared_ptr<ZVProfileV2ContainerViewModel> viewModel);

    std::shared_ptr<ZVProfileV2ContainerViewModel> viewModel;
    std::shared_ptr<ZVInformationModuleViewController> informationModule;
    std::shared_ptr<sdk::Label> nameLabel, roleLabel, cycleLabel, datesLabel, daysLabel;
    // The modules of other areas that the profile hosts (empty when not shown).
    std::shared_ptr<sdk::ViewController> consultantGrowthModule, currentCycleModule, leaderGrowthModule;
    std::shared_ptr<sdk::View> invitationBanner;
    // The heights of the growth area's slots (consultant, current cycle, leader).
    std::shared_ptr<sdk::Constraint> consultantHeight, currentCycleHeightConstraint, leaderHeight;

    void viewDidLoad() override;
    void refreshHeader();
    // A new information card over the loaded profile data.
    void refreshInformationModule();
    void openContactUpdate();
    void showCurrentCycle(std::shared_ptr<sdk::ViewController> module);

private:
    void build();
    void setUpGrowthModules(std::vector<std::shared_ptr<sdk::Constraint>>& constraints);
    void embed(const std::shared_ptr<sdk::ViewController>& child, const std::shared_ptr<sdk::View>& into);
    std::shared_ptr<sdk::View> growthHost_, consultantSlot_, currentCycleSlot_, leaderSlot_;
    std::shared_ptr<sdk::View> stack_;
    std::shared_ptr<sdk::View> moduleHost_;
};

// Registers "ProfileV2"/"ZVProfileV2ContainerViewController" and the menu's "profile" option.
void registerProfileScenes();

}  // namespace Zadovov::profile
