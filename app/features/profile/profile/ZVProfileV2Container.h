// ZVProfileV2Container.h — the profile of a consultant: the view model that loads her user record
// and profile data and computes the header card's texts, and the scrolling container screen with
// the header, the growth modules, the information card and the profile's actions.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include "features/profile/profile/ZVInformationModule.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVSellerTelephone.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/SlidingTabsPage.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

enum class ZVGrowthModuleType { points, revenue };

class ZVProfileV2DataSource;
class ZVProfileV2ViewController;

class ZVProfileV2ContainerViewModel : public ZVViewModel,
                                      public ZVSlidingTabsContainerProtocol,
                                      public std::enable_shared_from_this<ZVProfileV2ContainerViewModel> {
public:
    // The signed-in consultant.
    ZVProfileV2ContainerViewModel();
    ZVProfileV2ContainerViewModel(std::optional<ZVUser> user, std::string type,
                                  std::shared_ptr<GraphQLUserClientProtocol> client = nullptr);

    std::string tagType;
    std::shared_ptr<GraphQLUserClientProtocol> graphQLUserProtocol;
    std::optional<ZVUser> user;
    std::optional<UserForProfile> userForProfile;
    // The consultant's growth record, kept once the consultant growth module hands it over.
    std::optional<UserGrowth> zkUserGrowth;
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

    void loadUser();
    void loadUserForProfile(bool isCurrentUser);
    // Sets the person, with a new profile page source for her, and tells the screen.
    void setUser(const ZVUser& user);
    // The profile page source of the tab area: made for the person on first use (none without
    // a person); the sliding tabs hold it weakly, this view model keeps it.
    std::shared_ptr<ZVProfileV2DataSource> dataSource();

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
    std::shared_ptr<ZVProfileV2DataSource> dataSource_;
};

// What a hosted growth module tells the container (each may be left empty).
struct ZVGrowthModuleEvents {
    // The module has nothing to show: its area collapses.
    std::function<void()> hideModule;
    // The simple layout without the sales detail, and the detailed points layout: the area's heights.
    std::function<void()> hideDetail;
    std::function<void()> expandToDetailedPointsLayout;
    // The growth record could not be loaded (true) or loaded (false).
    std::function<void(bool)> isErrorView;
    // The current-cycle module and the growth record once they arrive (nullptr and nothing: no
    // record, the current cycle's area closes).
    std::function<void(std::shared_ptr<sdk::ViewController>, std::optional<UserGrowth>)> showCurrentCycle;
};

// What the container opens of other areas; the executable fills them in.
struct ZVProfileHooks {
    // The personal-data screen of the viewed person, with the register's person id when known.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, const std::optional<std::string>& alternativePersonId)>
        makePersonalData;
    // The register's person lookup by a consultant's code: her person id, or none when the lookup
    // failed or found none (the lookup writes why to the console). May answer on any thread.
    std::function<void(const std::string& code, std::function<void(std::optional<std::string> personId)>)> lookUpPerson;
    std::function<std::shared_ptr<sdk::ViewController>()> makeChangePassword;
    // The rows' screens for the viewed person: her orders, her indicators (`isCurrentUser` when she
    // is the signed-in consultant) and her bills.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&)> makeOrders;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, bool isCurrentUser)> makeIndicators;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&)> makeBills;
    std::function<std::shared_ptr<sdk::ViewController>()> makeMyQR;
    // The invitation banner over the profile's actions (the container sets its frame).
    std::function<std::shared_ptr<sdk::View>()> makeInvitationBanner;
    // The subcycle module of her current cycle, and her credit data (not in Malaysia).
    std::function<std::shared_ptr<sdk::ViewController>(const Subcycle&)> makeSubcycleModule;
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&)> makeCreditDataModule;
    // The consultant's growth module; nullptr when her progress is not shown.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, ZVGrowthModuleEvents)> makeConsultantGrowthModule;
    // The leader's growth module; nullptr when her progress is not shown (uses `hideModule` and
    // `isErrorView` only).
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, ZVGrowthModuleEvents)> makeLeaderGrowthModule;
    // The details of her cycles over her growth record: the points of previous cycles
    // (`previousCycles` true) or the sales amount, under `title`.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVUser&, const UserGrowth&, bool previousCycles,
                                                       const std::string& title)>
        makeCyclesDetails;
    static ZVProfileHooks& shared();
};

// A card-like row with a design-system icon, a title and an arrow, opening a detail screen.
class ZVProfileCommonButtonWithIconView final : public sdk::View {
public:
    static std::shared_ptr<ZVProfileCommonButtonWithIconView> make(const std::string& title, int icon,
                                                                   std::function<void()> action);
    std::shared_ptr<sdk::Button> button;
    std::shared_ptr<sdk::Label> titleLabel;
};

class ZVProfileV2ContainerViewController : public ZVViewController, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view identifier = "ZVProfileV2ContainerViewController";
    static constexpr std::string_view kStoryboardName = "ProfileV2";
    static constexpr std::string_view nameIdentifier = "profile.name";
    static constexpr std::string_view roleIdentifier = "profile.roleLine";
    static constexpr std::string_view headerIdentifier = "profile.header";
    static constexpr std::string_view circleIdentifier = "profile.circle";
    static constexpr std::string_view initialsIdentifier = "profile.initials";
    static constexpr std::string_view prepaidIdentifier = "profile.prepaid";
    static constexpr std::string_view cycleIdentifier = "profile.cycle";
    static constexpr std::string_view cycleNumberIdentifier = "profile.cycleNumber";
    static constexpr std::string_view startDateIdentifier = "profile.cycleStartDate";
    static constexpr std::string_view endDateIdentifier = "profile.cycleEndDate";
    static constexpr std::string_view daysIdentifier = "profile.daysRemaining";
    static constexpr double circleSize = 56;
    static constexpr std::string_view growthIdentifier = "profile.growth";
    static constexpr std::string_view tabsIdentifier = "profile.tabs";
    static constexpr std::string_view scrollIdentifier = "profile.scroll";
    static constexpr std::string_view informationIdentifier = "profile.information";
    static constexpr std::string_view contactIdentifier = "profile.contact";
    static constexpr std::string_view callIdentifier = "profile.contact.call";
    static constexpr std::string_view messageIdentifier = "profile.contact.sms";
    static constexpr std::string_view mailIdentifier = "profile.contact.mail";
    static constexpr std::string_view previousCyclesIdentifier = "profile.previousCycles";
    static constexpr std::string_view salesAmountIdentifier = "profile.salesAmount";
    static constexpr double consultantGrowthHeight = 270, detailedGrowthHeight = 340,
                            currentCycleHeight = 258,
                            leaderGrowthHeight = 200, detailEntryHeight = 70, subcycleHeight = 70, creditDataHeight = 108,
                            // The tab area without its page (Malaysia, or no person).
                            collapsedTabsHeight = 20;

    ZVProfileV2ContainerViewController();
    explicit ZVProfileV2ContainerViewController(std::shared_ptr<ZVProfileV2ContainerViewModel> viewModel);

    std::shared_ptr<ZVProfileV2ContainerViewModel> viewModel;
    std::shared_ptr<ZVInformationModuleViewController> informationModule;
    // The header card: the circle with her initials, her name, the role line (code, group,
    // sector), the prepaid badge (Argentina), and her cycle's number, dates and days left, each
    // under its title.
    std::shared_ptr<sdk::View> containerDetailsView, circleView, prepaidView;
    std::shared_ptr<sdk::Label> nameInitialsLabel, nameLabel, momentLabel, prepaidLabel, cycleText, cycleNumber,
        cycleStartDateTitle, cycleStartDate, cycleEndDateTitle, cycleEndDate, cycleDaysRemainingTitle, cycleDaysRemaining;
    // The modules of other areas that the profile hosts (empty when not shown).
    std::shared_ptr<sdk::ViewController> consultantGrowthModule, currentCycleModule, leaderGrowthModule, subcycleModule,
        creditDataModule;
    std::shared_ptr<sdk::Constraint> subcycleHeightConstraint, creditDataHeightConstraint;
    // The tab area at the foot of the profile: the sliding tabs whose one page is the profile
    // page (its option rows), laid at the page's height.
    std::shared_ptr<sdk::View> tabsView;
    std::shared_ptr<sdk::Constraint> bottomMenuHeight;
    // The first child that is the sliding tabs (none without one).
    std::shared_ptr<ZVSlidingTabsPageViewController> slidingTabsViewController() const;
    // The profile page the tabs show (none in Malaysia or without a person).
    std::shared_ptr<ZVProfileV2ViewController> profilePage() const;
    // What scrolls: the whole profile, top to bottom.
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::View> contentView;
    // The heights of the growth area's slots (consultant, current cycle, the two detail entries, leader).
    std::shared_ptr<sdk::Constraint> consultantHeight, currentCycleHeightConstraint, previousCyclesHeight, salesAmountHeight,
        leaderHeight;
    // The call, SMS and mail buttons of another person's profile (empty on her own profile).
    std::shared_ptr<sdk::View> contactsView;
    std::shared_ptr<sdk::Button> callButton, messageButton, mailButton;

    void viewDidLoad() override;
    // The bar's shadow shows, and the contact buttons take the primary colour.
    void viewWillAppear(bool animated) override;
    // The page's end scrolls clear of the tab bar.
    void viewDidLayoutSubviews() override;
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }
    void refreshHeader();
    // The tab area: outside Malaysia, with a page source, the tabs show the profile page as a
    // single page; otherwise they show nothing and the area shrinks.
    void setUpTabs();
    // The person's user (unless she is the signed-in consultant) and her profile data.
    void loadProfileData();
    // The user load failed: a consultant found by a typed code is not found (no button);
    // otherwise the generic text with a try-again that loads again.
    void showLoadError();
    // Her profile data failed to load and none is held: the areas it fills close, and the generic
    // text says so with a try-again that loads again (unless the consultant of a typed code was
    // not found, which is said instead).
    void showProfileLoadError();
    // The type of a consultant found by typing her code.
    static constexpr std::string_view userCodeType = "userCode";
    // A new information card over the loaded profile data.
    void refreshInformationModule();
    // The information card takes the height of the group it shows.
    void fitInformationModule();
    void openContactUpdate();
    // After a saved contact change: the card goes, its spinner turns and the profile loads again.
    void reloadInformationModule();
    // The spinners of the subcycle, information and current-cycle holders.
    std::shared_ptr<sdk::ActivityIndicatorView> subcycleActivityIndicator, informationModuleActivityIndicator,
        currentCycleActivityIndicator;
    // The person's telephones for a call or an SMS, her address for a mail: a sheet of them, each
    // opening its link; a number that is not one, or no address, shows the contact error.
    void callTapped();
    void messageTapped();
    void mailTapped();
    // Without her profile data, or when the embedded screens show it, the information card's area
    // closes; a profile that arrives later is embedded into the closed holder.
    void hideInformationModule();
    // The remote value "show_zorudede_profile_ios", default false (replaceable in tests).
    std::function<bool()> showZorudedeProfile;
    void showCurrentCycle(std::shared_ptr<sdk::ViewController> module, std::optional<UserGrowth> growth = std::nullopt);
    // The details of her cycles: the points of previous cycles, or the sales amount.
    void openPreviousCyclesDetailViewController();
    void openSalesAmountViewController();

private:
    void build();
    void setUpGrowthModules(std::vector<std::shared_ptr<sdk::Constraint>>& constraints);
    void embed(const std::shared_ptr<sdk::ViewController>& child, const std::shared_ptr<sdk::View>& into);
    void openCyclesDetails(bool previousCycles);
    // The subcycle area: its module when the loaded profile's cycle has a subcycle, else closed.
    void showSubcycleModule(bool hasSubcycle);
    enum class ContactKind { call, sms, mail };
    void showContactSheet(ContactKind kind, const std::vector<std::string>& entries);
    void showContactError();
    void showRetryableLoadError();
    void closeCurrentCycleArea();
    // A height of the page changes over 0.3 seconds: the constant is set and the screen laid out
    // inside the animation.
    void animateHeight(const std::shared_ptr<sdk::Constraint>& height, double constant);
    std::shared_ptr<sdk::ActivityIndicatorView> spinnerIn(const std::shared_ptr<sdk::View>& holder);
    std::shared_ptr<sdk::View> subcycleSlot_, creditSlot_;
    // Keeps the header's line under the prepaid badge while the badge shows.
    std::shared_ptr<sdk::Constraint> lineUnderBadge_;
    std::shared_ptr<sdk::View> growthHost_, consultantSlot_, currentCycleSlot_, previousCyclesSlot_, salesAmountSlot_, leaderSlot_;
    std::shared_ptr<sdk::View> stack_;
    std::shared_ptr<ZVErrorView> errorView_;
    // The consultant of a typed code was not found: no later failure offers to try again.
    bool sellerNotFound_ = false;
    std::shared_ptr<sdk::View> moduleHost_;
    std::shared_ptr<sdk::Constraint> moduleHeight_;
    bool informationModuleClosedByRemoteValue_ = false;
};

// Registers "ProfileV2"/"ZVProfileV2ContainerViewController" and the menu's "profile" option.
void registerProfileScenes();

}  // namespace Zadovov::profile
