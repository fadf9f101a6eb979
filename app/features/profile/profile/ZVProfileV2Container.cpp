// ZVProfileV2Container.cpp — loading the profile, the header texts and the container screen.
#include "features/profile/profile/ZVProfileV2Container.h"

#include <sdk/foundation/DispatchQueue.h>

#include <algorithm>
#include <tuple>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVContactInformationUpdate.h"
#include "features/profile/profile/ZVProfileV2ViewModel.h"
#include "features/profile/profile/ZVProfileV2ViewController.h"
#include "features/profile/help/ZVHelp.h"
#include "platform/uikit/Composer.h"
#include "features/profile/settings/ZVConfiguration.h"
#include "platform/uikit/TableControls.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::profile {
namespace zv_profile_v2_container {
namespace {

// Runs the profile screen: a view model loads a person's record and profile data in two separate
// requests and turns them into header texts, and a controller stacks the header, the module slots
// and the tabs in one scroll view. Callbacks set in viewDidLoad carry results from model to
// screen, and they touch views that build creates, so build comes first. A slot is a plain view
// with its own height constraint, opened or closed through animateHeight. Modules of other
// features come from the factories in ZVProfileHooks; without a factory or a module the slot stays
// closed.
std::int64_t cycleNumber(std::int64_t cycleId) {
    if (cycleId < 10000) return cycleId;
    const auto text = std::to_string(cycleId);
    // From six digits on, the fifth and sixth are the cycle: 202403 gives "03", so 3. A five-digit
    // id such as 12345 has no such pair and is returned whole, as are ids below 10000.
    return text.size() >= 6 ? std::stoll(text.substr(4, 2)) : cycleId;
}

// Every word with its first letter upper case and the others lower case, letters of any script.
std::string capitalisedWords(const std::string& text) {
    // Case is changed on code points, not on UTF-8 bytes, so accented letters survive: "JOSÉ
    // maría" becomes "José María".
    icu::UnicodeString in = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString out;
    bool start = true;
    for (int32_t i = 0; i < in.length();) {
        const UChar32 c = in.char32At(i);
        // A character outside the basic plane takes two UTF-16 units. Stepping by its real length
        // keeps the loop from reading the second half as a character of its own.
        i += U16_LENGTH(c);
        if (u_isspace(c)) {
            start = true;
            out.append(c);
            continue;
        }
        // Only white space starts a new word, so "ana-maría lópez" becomes "Ana-maría López": the
        // letter after the hyphen stays lower case.
        out.append(start ? u_toupper(c) : u_tolower(c));
        start = false;
    }
    std::string result;
    out.toUTF8String(result);
    return result;
}

ZVCountryType storedCountry() {
    const auto stored = ZVPersistencyCoordinator::string(ZVPersistencyKey::country).value_or("");
    // The stored text is raised to upper case before it is matched, so "my" and "MY" are read
    // alike. A missing or unknown country ends as none, which the checks for one particular
    // country treat as "not there".
    return countryType::fromRawValue(sdk::ascii::uppercased(stored)).value_or(ZVCountryType::none);
}

}  // namespace
}  // namespace zv_profile_v2_container

ZVProfileHooks& ZVProfileHooks::shared() {
    // One object for the whole process, built at the first call and handed out by reference, so a
    // factory set on it is seen by the screens that are built afterwards.
    static ZVProfileHooks hooks;
    return hooks;
}

ZVProfileV2ContainerViewModel::ZVProfileV2ContainerViewModel()
    : ZVProfileV2ContainerViewModel(loadStoredUser(), std::string()) {
    // The constructor delegated to has already set a tag with the stored user's code; this line
    // must run after it to put the plain one back.
    tagType = "Mi Perfil";
}

// A null client is replaced by the standard one. The callables are filled with defaults that read
// the session, the country and the remote value when they are called, so a replacement has to be
// set before the screen first asks.
ZVProfileV2ContainerViewModel::ZVProfileV2ContainerViewModel(std::optional<ZVUser> person, std::string how,
                                                             std::shared_ptr<GraphQLUserClientProtocol> client)
    : graphQLUserProtocol(client ? std::move(client)
                                 : std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      user(std::move(person)), type(std::move(how)), signedInUser([] { return loadStoredUser(); }),
      country([] { return zv_profile_v2_container::storedCountry(); }),
      vaskGrowthPathEnabled([] { return ZVConfig::shared().configWrapper().isOn(std::string_view("app_enable_vask_growth_path"), false); }) {
    tagType = user ? "Perfil " + std::to_string(user->code) : "Mi Perfil";
}

std::shared_ptr<ZVProfileV2DataSource> ZVProfileV2ContainerViewModel::dataSource() {
    // Built at the first request and then kept, so repeated calls from setUpTabs get the same
    // source and page. Without a user it stays null, which setUpTabs takes as nobody to show.
    // setUser replaces it when a loaded record arrives.
    if (!dataSource_ && user) dataSource_ = std::make_shared<ZVProfileV2DataSource>(*user, weak_from_this());
    return dataSource_;
}

void ZVProfileV2ContainerViewModel::loadUser() {
    if (!user) {
        // The failure goes through the same callback as a failed request, so the screen needs one
        // path for both.
        if (onInformationFailed) onInformationFailed(profileText("error_generic"));
        return;
    }
    std::optional<std::int64_t> structure;
    // The structure sent along is the signed-in consultant's first one, not one of the person
    // whose profile is loaded. It stays unset when nobody is signed in or the list is missing or
    // empty.
    if (auto signedIn = signedInUser ? signedInUser() : std::nullopt)
        if (signedIn->structures && !signedIn->structures->empty()) structure = signedIn->structures->front().code;
    std::weak_ptr<ZVProfileV2ContainerViewModel> weak = weak_from_this();
    graphQLUserProtocol->fetchUser(std::to_string(user->code), structure, [weak](Result<User> result) {
        auto self = weak.lock();
        if (!self) return;
        // Success goes through setUser, which also renews the data source and tells the screen. A
        // failure without a message is passed on as empty text.
        if (const auto* found = result.successValue()) return self->setUser(makeUser(*found));
        if (self->onInformationFailed) self->onInformationFailed(result.errorMessage() ? *result.errorMessage() : std::string());
    });
}

void ZVProfileV2ContainerViewModel::loadUserForProfile(bool isCurrentUser) {
    // For her own profile the signed-in record gives the code, for anyone else the model's user.
    // With no record at all the method returns without asking and without calling either callback.
    std::optional<ZVUser> whose = isCurrentUser ? (signedInUser ? signedInUser() : std::nullopt) : user;
    if (!whose) return;
    std::weak_ptr<ZVProfileV2ContainerViewModel> weak = weak_from_this();
    graphQLUserProtocol->fetchUserProfile(std::to_string(whose->code), [weak](Result<UserForProfile> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* profile = result.successValue();
        if (!profile) {
            if (self->onUserForProfileFailed) self->onUserForProfileFailed();
            return;
        }
        // The profile is stored before the callbacks run, because the header and the information
        // card read it from the model and not from an argument. A failed request leaves an earlier
        // profile in place.
        self->userForProfile = *profile;
        if (self->onUserDataSourceLoaded) self->onUserDataSourceLoaded();
        // The flag is true only when the profile has a cycle and that cycle has a subcycle; the
        // screen opens or closes the subcycle slot by it.
        if (self->onUserForProfileLoaded) self->onUserForProfileLoaded(profile->cycle && profile->cycle->subcycle);
    });
}

void ZVProfileV2ContainerViewModel::setUser(const ZVUser& person) {
    user = person;
    // The source is replaced before the callback, since setUpTabs asks dataSource() for it; in the
    // other order the tabs would show the earlier person's page again.
    dataSource_ = std::make_shared<ZVProfileV2DataSource>(person, weak_from_this());
    if (onUserDataSourceLoaded) onUserDataSourceLoaded();
}

std::string ZVProfileV2ContainerViewModel::nameText() const {
    if (!user || !user->name || user->name->empty()) return profileText("none-symbol");
    return zv_profile_v2_container::capitalisedWords(*user->name);
}

std::string ZVProfileV2ContainerViewModel::cycleNumberText() const {
    if (!user || !user->currentCycleGQL) return "--";
    const auto number = zv_profile_v2_container::cycleNumber(user->currentCycleGQL->cycleId);
    const bool malaysia = country && country() == ZVCountryType::malaysia;
    // A single digit gets a leading zero outside Malaysia: 3 reads "03" there and "3" in Malaysia.
    // 12 is left as it is in both.
    if (number >= 0 && number <= 9 && !malaysia) return "0" + std::to_string(number);
    return std::to_string(number);
}

// The dates come from the first source that exists: the subcycle of the user's current cycle, then
// the cycle of the loaded profile, then the user's current cycle itself. The choice is made on the
// source, not on the date: if the chosen one lacks the date, the result is "--" and the next
// source is not tried.
std::string ZVProfileV2ContainerViewModel::cycleDate(bool start) const {
    std::optional<std::string> text;
    if (user && user->currentCycleGQL && user->currentCycleGQL->subcycle) {
        text = start ? user->currentCycleGQL->subcycle->dateStart : user->currentCycleGQL->subcycle->dateEnd;
    } else if (userForProfile && userForProfile->cycle) {
        text = start ? userForProfile->cycle->dateStart : userForProfile->cycle->dateEnd;
    } else if (user && user->currentCycleGQL) {
        text = start ? user->currentCycleGQL->dateStart : user->currentCycleGQL->dateEnd;
    }
    if (!text) return "--";
    auto date = serverDate(*text);
    // Text that does not parse as a server date shows "--", the same as a missing one.
    return date ? displayDate(*date) : "--";
}

std::string ZVProfileV2ContainerViewModel::cycleStartDateText() const { return cycleDate(true); }
std::string ZVProfileV2ContainerViewModel::cycleEndDateText() const { return cycleDate(false); }

std::string ZVProfileV2ContainerViewModel::daysRemainingText() const {
    std::optional<std::string> days;
    // The order differs from the dates: the profile's cycle comes first, then the user's current
    // cycle, and a subcycle is not looked at. A profile cycle without a day count gives "--" even
    // if the user's record has one.
    if (userForProfile && userForProfile->cycle) days = userForProfile->cycle->daysToEndDate;
    else if (user && user->currentCycleGQL) days = user->currentCycleGQL->daysToEndDate;
    if (!days) return "--";
    // The count is text and is compared as text, so "1" picks the singular. Number and word are
    // joined with nothing between them: a space has to come from the localised text.
    return *days + profileText(*days == "1" ? "my_cycle.day_singular" : "my_cycle.days_plural");
}

// Only the first structure decides, and its level id is compared as text. groupText, sectorText
// and roleLineText all build on this answer.
bool ZVProfileV2ContainerViewModel::isGroupLevel() const {
    if (!user || !user->structures || user->structures->empty()) return false;
    const auto& level = user->structures->front().level;
    return level && level->id == "3";
}

std::string ZVProfileV2ContainerViewModel::codeText() const {
    if (!user) return "";
    return profileText("profile.code") + ": " + std::to_string(user->code);
}

std::string ZVProfileV2ContainerViewModel::groupText() const {
    // This test also guards the line below: it is true only when there is a user with at least one
    // structure, so front() is valid there.
    if (!isGroupLevel()) return "";
    return profileText("profile.detail_group") + ": " + std::to_string(user->structures->front().code);
}

std::string ZVProfileV2ContainerViewModel::sectorText() const {
    if (!user || !user->structures || user->structures->empty() || !user->structures->front().name) return "";
    const auto& first = user->structures->front();
    std::string name = *first.name;
    // At group level the first structure is the group, so the sector is its parent's name. Without
    // a named parent the name becomes empty and only the label with its colon is left.
    if (isGroupLevel()) name = first.parent && first.parent->name ? *first.parent->name : std::string();
    return profileText("profile.sector") + ": " + name;
}

std::string ZVProfileV2ContainerViewModel::roleLineText() const {
    // A person with the profile "GV" gets her code alone. Others get code and sector, with the
    // group between them at group level, as in "code | group | sector".
    if (user && user->userProfileString == std::optional<std::string>("GV")) return codeText();
    if (isGroupLevel()) return codeText() + " | " + groupText() + " | " + sectorText();
    return codeText() + " | " + sectorText();
}

bool ZVProfileV2ContainerViewModel::isSalesAmountAvailable() {
    // Worked out at the first call and then kept, so a remote value or country that changes later
    // is not seen by this model. The entry therefore does not come and go while the screen is
    // open.
    if (!salesAmount_)
        salesAmount_ = (vaskGrowthPathEnabled && vaskGrowthPathEnabled()) && country && country() == ZVCountryType::malaysia;
    return *salesAmount_;
}

std::optional<sdk::Date> ZVProfileV2ContainerViewModel::serverDate(const std::string& text) {
    sdk::DateFormatter formatter;
    // A fixed locale keeps the device's language and region from changing how the server's text is
    // read. The pattern expects a time and a zone offset as well as the date, as in
    // "2024-03-05T00:00:00+0000".
    formatter.setLocale(sdk::Locale("en_US_POSIX"));
    formatter.setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
    return formatter.date(text);
}

std::string ZVProfileV2ContainerViewModel::displayDate(sdk::Date date) {
    sdk::DateFormatter formatter;
    formatter.setLocale(sdk::Locale("en_US_POSIX"));
    // The day is the one in GMT, whatever zone the text or the device is in:
    // "2024-03-05T23:30:00-0300" is half past two the next morning in GMT and shows as 06/03/2024.
    formatter.setTimeZone(sdk::TimeZone::fromSecondsFromGMT(0));
    formatter.setDateFormat("dd/MM/yyyy");
    return formatter.string(date);
}

std::shared_ptr<ZVProfileCommonButtonWithIconView> ZVProfileCommonButtonWithIconView::make(const std::string& title, int icon,
                                                                                           std::function<void()> action) {
    auto view = sdk::View::make<ZVProfileCommonButtonWithIconView>();
    view->setBackgroundColor(sdk::Color::clear());
    view->button = sdk::Button::make();
    view->button->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*view->button, 5);
    view->button->translatesAutoresizingMaskIntoConstraints = false;
    view->addSubview(view->button);
    auto glyph = std::make_shared<VizDS::ui::IconView>(20, VizDSIcons::getIcon(icon));
    glyph->setTintColor(sdk::Color::hex("#f4ab34"));
    // Icon, title and arrow lie on top of the button. With their interaction off, a tap on them
    // reaches the button below, so the whole row reacts.
    glyph->isUserInteractionEnabled = false;
    glyph->translatesAutoresizingMaskIntoConstraints = false;
    auto arrow = std::make_shared<VizDS::ui::IconView>(20, VizDSIcons::getIcon(46));
    arrow->setTintColor(sdk::Color::hex("#333333"));
    arrow->isUserInteractionEnabled = false;
    arrow->translatesAutoresizingMaskIntoConstraints = false;
    view->titleLabel = sdk::View::make<sdk::Label>();
    view->titleLabel->font = sdk::Font::systemFont(16, sdk::Font::Weight::medium);
    view->titleLabel->textColor = sdk::Color::hex("#333333");
    view->titleLabel->setText(title);
    view->titleLabel->isUserInteractionEnabled = false;
    view->titleLabel->translatesAutoresizingMaskIntoConstraints = false;
    view->button->addSubview(glyph);
    view->button->addSubview(view->titleLabel);
    view->button->addSubview(arrow);
    // The button keeps 10 points above and below and 14 at the sides. Inside it the title starts
    // at 45, which is the 16 margin, the 20 wide icon and a gap of 9, and it ends 8 points before
    // the arrow, so a long title cannot run under the arrow.
    sdk::Constraint::activate({
        view->button->topAnchor().constraintEqualTo(view->topAnchor(), 10),
        view->button->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 14),
        view->button->bottomAnchor().constraintEqualTo(view->bottomAnchor(), -10),
        view->button->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -14),
        glyph->leadingAnchor().constraintEqualTo(view->button->leadingAnchor(), 16),
        glyph->centerYAnchor().constraintEqualTo(view->button->centerYAnchor()),
        glyph->widthAnchor().constraintEqualToConstant(20),
        glyph->heightAnchor().constraintEqualToConstant(20),
        view->titleLabel->leadingAnchor().constraintEqualTo(view->button->leadingAnchor(), 45),
        view->titleLabel->trailingAnchor().constraintEqualTo(arrow->leadingAnchor(), -8),
        view->titleLabel->centerYAnchor().constraintEqualTo(view->button->centerYAnchor()),
        arrow->trailingAnchor().constraintEqualTo(view->button->trailingAnchor(), -16),
        arrow->centerYAnchor().constraintEqualTo(view->button->centerYAnchor()),
        arrow->widthAnchor().constraintEqualToConstant(16),
        arrow->heightAnchor().constraintEqualToConstant(12),
    });
    view->button->addAction([action](sdk::Control&) { if (action) action(); }, sdk::ControlEvent::touchUpInside);
    return view;
}

ZVProfileV2ContainerViewController::ZVProfileV2ContainerViewController() = default;

ZVProfileV2ContainerViewController::ZVProfileV2ContainerViewController(std::shared_ptr<ZVProfileV2ContainerViewModel> model)
    : viewModel(std::move(model)),
      showZorudedeProfile([] { return ZVConfig::shared().configWrapper().decodableValue<bool>("show_zorudede_profile_ios", false); }) {}

void ZVProfileV2ContainerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // A screen made without a model shows the stored user. This has to come before build, which
    // reads the model to decide on the credit module, the growth modules and the contact bar.
    if (!viewModel) viewModel = std::make_shared<ZVProfileV2ContainerViewModel>();
    view()->accessibilityIdentifier = std::string(identifier);
    view()->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    const auto title = profileText("profile.profile");
    setTitle(title);
    // The callbacks below and the refreshes at the end write to labels, slots and constraints that
    // exist only once this has run.
    build();
    // The callbacks are stored in the model and this controller holds the model: a strong pointer
    // in them would make a cycle that keeps both alive.
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // Her record arrived (or is at hand): the header and the tabs over it, on the main queue.
    viewModel->onUserDataSourceLoaded = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            self->refreshHeader();
            self->setUpTabs();
        });
    };
    viewModel->onUserForProfileLoaded = [weak](bool hasSubcycle) {
        auto self = weak.lock();
        if (!self) return;
        self->refreshInformationModule();
        self->showSubcycleModule(hasSubcycle);
    };
    // The text of the failure is not shown: the screen's own load error is.
    viewModel->onInformationFailed = [weak](const std::string&) {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showLoadError();
        });
    };
    viewModel->onUserForProfileFailed = [weak] {
        auto self = weak.lock();
        // Profile data already held is not thrown away by a later failure: the two areas close and
        // the error shows only when no profile has arrived yet.
        if (!self || self->viewModel->userForProfile) return;
        self->showSubcycleModule(false);
        self->hideInformationModule();
        // Mend: the failure says so, with its try-again, so a profile whose data never came is not
        // shown as one that has none.
        self->showProfileLoadError();
    };
    // The first drawing uses what the model holds now, with "--" for dates it does not have. It
    // comes before the loads, whose callbacks then draw the same parts again.
    setUpTabs();
    refreshHeader();
    loadProfileData();
    // The remote value that gives the personal data to the embedded screens closes the card here.
    if (showZorudedeProfile && showZorudedeProfile()) {
        // The flag outlives this call because the profile load started above may answer later:
        // refreshInformationModule reads it and then leaves the area closed.
        informationModuleClosedByRemoteValue_ = true;
        hideInformationModule();
    }
}

std::shared_ptr<ZVSlidingTabsPageViewController> ZVProfileV2ContainerViewController::slidingTabsViewController() const {
    // The tabs controller is not kept in a member; it is found among the children, where build
    // embedded it.
    for (const auto& child : children())
        if (auto tabs = std::dynamic_pointer_cast<ZVSlidingTabsPageViewController>(child)) return tabs;
    return nullptr;
}

std::shared_ptr<ZVProfileV2ViewController> ZVProfileV2ContainerViewController::profilePage() const {
    auto tabs = slidingTabsViewController();
    auto source = tabs ? tabs->dataSource.lock() : nullptr;
    // The page is reached through the tabs and their weakly held data source. The result is null
    // if one of these links is missing, or if the source is of another type.
    auto page = source ? std::dynamic_pointer_cast<ZVProfileV2DataSource>(source) : nullptr;
    return page ? page->page() : nullptr;
}

// Runs at load and again whenever a record arrives, so it must cope with tabs that already show
// something: it either empties and collapses the area or points the tabs at the current source and
// starts them again.
void ZVProfileV2ContainerViewController::setUpTabs() {
    auto tabs = slidingTabsViewController();
    const bool malaysia = viewModel->country && viewModel->country() == ZVCountryType::malaysia;
    auto source = malaysia ? nullptr : viewModel->dataSource();
    if (!source) {
        // Malaysia, or nobody to show: no page, and the area keeps only its margin.
        if (tabs) {
            tabs->dataSource.reset();
            tabs->hideSegmentedControl();
        }
        animateHeight(bottomMenuHeight, collapsedTabsHeight);
        return;
    }
    if (!tabs) return;
    tabs->dataSource = source;
    tabs->showPage(0);
    // The page lies inside the profile's own scroll, at its whole height: its rows do not scroll
    // apart from the rest.
    if (auto page = source->page()) {
        // The page's view is loaded before its table is touched, because the table may not exist
        // until then.
        page->loadViewIfNeeded();
        if (page->tableView) page->tableView->isScrollEnabled = false;
        std::weak_ptr<ZVProfileV2ContainerViewController> weak =
            std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
        page->onContentHeightChanged = [weak](double height) {
            auto self = weak.lock();
            if (!self) return;
            // The tab area follows the height the page reports, but does not shrink below its
            // collapsed height: a report smaller than that, or of zero, gives the collapsed
            // height.
            self->animateHeight(self->bottomMenuHeight, std::max(collapsedTabsHeight, height));
        };
    }
    // A new source (another person) is shown from its first page again.
    tabs->activeTab = -1;
    tabs->start();
}

void ZVProfileV2ContainerViewController::loadProfileData() {
    // Her own profile needs no user load: the signed-in consultant's record is at hand. Both
    // loads run at once and answer in any order.
    const auto signedIn = viewModel->signedInUser ? viewModel->signedInUser() : std::nullopt;
    // Two records are the same person when their codes match. With no user or nobody signed in
    // this is false, and loadUser then takes care of the missing user by reporting a failure.
    const bool isCurrentUser = viewModel->user && signedIn && signedIn->code == viewModel->user->code;
    if (isCurrentUser) {
        // The callback is called directly, so header and tabs are drawn by the same path as after
        // a user load.
        if (viewModel->onUserDataSourceLoaded) viewModel->onUserDataSourceLoaded();
    } else {
        viewModel->loadUser();
    }
    viewModel->loadUserForProfile(isCurrentUser);
}

void ZVProfileV2ContainerViewController::showLoadError() {
    // A consultant found by a typed code that names no one: no try-again, it would fail alike.
    if (viewModel->type == userCodeType) {
        // The two loads can fail in either order. Set here, the flag keeps a profile failure that
        // comes second from replacing this error; one that came first has its button taken away
        // below.
        sellerNotFound_ = true;
        showGeneralError(profileText("error_load_seller"), std::nullopt, std::nullopt, false);
        // Her profile data may have failed first and offered a try-again: not for no one.
        if (auto error = errorView()) {
            error->hideTryAgainButton();
            error->onTryAgainDidPressed = nullptr;
        }
        return;
    }
    showRetryableLoadError();
}

void ZVProfileV2ContainerViewController::showProfileLoadError() {
    if (sellerNotFound_) return;
    showRetryableLoadError();
}

void ZVProfileV2ContainerViewController::showRetryableLoadError() {
    showGeneralError(profileText("error_load_generic2"), std::nullopt, std::nullopt, true);
    auto error = errorView();
    if (!error) return;
    // The one error view may have come first without its button (a growth module's error).
    if (error->tryAgainButton) error->tryAgainButton->setHidden(false);
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // Trying again repeats both loads, not just the one that failed. The handler holds the screen
    // weakly, as the error view belongs to the screen itself.
    error->onTryAgainDidPressed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->hideGeneralError();
        self->loadProfileData();
    };
}

void ZVProfileV2ContainerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!scrollView) return;
    const auto barTop = shownTabBarTop(*this);
    // The inset is the part of the scroll view covered by the tab bar: a scroll view ending at 800
    // with a bar starting at 760 gives 40, so the last row can be scrolled clear of it. Without a
    // bar, or with one that starts lower, it is 0.
    const double inset = barTop ? std::max(0.0, scrollView->frame().maxY() - *barTop) : 0;
    // Written only when it changes, because setting it during layout could ask for another layout
    // pass.
    if (scrollView->contentInset.bottom != inset) scrollView->contentInset.bottom = inset;
}

// Lays the sections out from top to bottom, each hung on the one above. Constraints are gathered
// in one list and activated at the end, when all the views they join are in the tree; the helpers
// that fill slots activate those inside the slot themselves.
void ZVProfileV2ContainerViewController::build() {
    auto root = view();
    // Everything below the navigation bar scrolls as one page.
    scrollView = sdk::View::make<sdk::ScrollView>();
    scrollView->accessibilityIdentifier = std::string(scrollIdentifier);
    scrollView->alwaysBounceVertical = true;
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(scrollView);
    contentView = sdk::View::make<sdk::View>();
    contentView->translatesAutoresizingMaskIntoConstraints = false;
    scrollView->addSubview(contentView);
    auto page = contentView;
    // The page is pinned to the four edges of the scroll view and to its width, so it scrolls up
    // and down but not sideways. Its height comes from the chain of sections, closed by the bottom
    // constraint at the end of this method.
    std::vector<std::shared_ptr<sdk::Constraint>> constraints = {
        scrollView->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->bottomAnchor()),
        page->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        page->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        page->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        page->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        page->widthAnchor().constraintEqualTo(scrollView->widthAnchor()),
    };
    auto card = sdk::View::make<sdk::View>();
    containerDetailsView = card;
    card->accessibilityIdentifier = std::string(headerIdentifier);
    card->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*card, 5);
    // Labels from this helper wrap onto as many lines as they need; the ones that must stay on one
    // line set that themselves afterwards.
    auto label = [](std::string_view id, sdk::Font font, sdk::Color color) {
        auto l = sdk::View::make<sdk::Label>();
        l->accessibilityIdentifier = std::string(id);
        l->font = font;
        l->textColor = color;
        l->numberOfLines = 0;
        l->translatesAutoresizingMaskIntoConstraints = false;
        return l;
    };
    const auto grey = sdk::Color::hex("#777777"), dark = sdk::Color::hex("#333333");
    // The circle in the primary colour with her initials in white.
    circleView = sdk::View::make<sdk::View>();
    circleView->accessibilityIdentifier = std::string(circleIdentifier);
    circleView->translatesAutoresizingMaskIntoConstraints = false;
    circleView->setBackgroundColor(VizDS::VizColors::primary());
    // A corner radius of half the side turns the square into a circle, so width and height below
    // must both stay circleSize.
    circleView->setCornerRadius(circleSize / 2);
    nameInitialsLabel = label(initialsIdentifier, VizDS::VizFonts::font(VizDS::VizFonts::Size::xl, VizDS::VizFonts::Weight::bold), sdk::Color::whiteColor());
    nameInitialsLabel->textAlignment = sdk::TextAlignment::center;
    nameInitialsLabel->numberOfLines = 1;
    circleView->addSubview(nameInitialsLabel);
    nameLabel = label(nameIdentifier, sdk::Font::boldSystemFont(20), dark);
    momentLabel = label(roleIdentifier, sdk::Font::systemFont(13), grey);
    // The role line can hold code, group and sector. It stays on one line and shrinks to as little
    // as half its size, from 13 down to 6.5 points, instead of pushing the card taller.
    momentLabel->numberOfLines = 1;
    momentLabel->adjustsFontSizeToFitWidth = true;
    momentLabel->minimumScaleFactor = 0.5;
    // The prepaid badge: white capitals on the primary colour, hidden unless she is prepaid.
    prepaidView = sdk::View::make<sdk::View>();
    prepaidView->accessibilityIdentifier = std::string(prepaidIdentifier);
    prepaidView->translatesAutoresizingMaskIntoConstraints = false;
    prepaidView->setBackgroundColor(VizDS::VizColors::primary());
    prepaidView->setCornerRadius(10);
    prepaidView->setHidden(true);
    prepaidLabel = label("profile.prepaid.text", sdk::Font::boldSystemFont(11), sdk::Color::whiteColor());
    prepaidLabel->numberOfLines = 1;
    prepaidView->addSubview(prepaidLabel);
    // The cycle row: four columns, each a title over its value.
    cycleText = label(cycleIdentifier, sdk::Font::systemFont(12), grey);
    cycleNumber = label(cycleNumberIdentifier, sdk::Font::boldSystemFont(20), VizDS::VizColors::primary());
    cycleStartDateTitle = label("profile.cycleStartDate.title", sdk::Font::systemFont(12), grey);
    cycleStartDate = label(startDateIdentifier, sdk::Font::systemFont(14, sdk::Font::Weight::semibold), dark);
    cycleEndDateTitle = label("profile.cycleEndDate.title", sdk::Font::systemFont(12), grey);
    cycleEndDate = label(endDateIdentifier, sdk::Font::systemFont(14, sdk::Font::Weight::semibold), dark);
    cycleDaysRemainingTitle = label("profile.daysRemaining.title", sdk::Font::systemFont(12), grey);
    cycleDaysRemaining = label(daysIdentifier, sdk::Font::systemFont(14, sdk::Font::Weight::semibold), dark);
    // A date keeps to one line in its column, its font shrinking as it must.
    for (const auto& value : {cycleStartDate, cycleEndDate, cycleDaysRemaining}) {
        value->numberOfLines = 1;
        value->adjustsFontSizeToFitWidth = true;
        value->minimumScaleFactor = 0.6;
    }
    auto cycleRow = sdk::View::make<sdk::StackView>();
    cycleRow->axis = sdk::StackView::Axis::horizontal;
    // The columns share the width left after three gaps of 8: in a row 324 wide, 300 remain and
    // each column gets 75. This is why the values above must be able to shrink.
    cycleRow->distribution = sdk::StackView::Distribution::fillEqually;
    cycleRow->spacing = 8;
    cycleRow->translatesAutoresizingMaskIntoConstraints = false;
    for (const auto& [title, value] : {std::pair{cycleText, cycleNumber}, std::pair{cycleStartDateTitle, cycleStartDate},
                                       std::pair{cycleEndDateTitle, cycleEndDate},
                                       std::pair{cycleDaysRemainingTitle, cycleDaysRemaining}}) {
        auto column = sdk::View::make<sdk::StackView>();
        column->axis = sdk::StackView::Axis::vertical;
        column->spacing = 2;
        column->addArrangedSubview(title);
        column->addArrangedSubview(value);
        cycleRow->addArrangedSubview(column);
    }
    auto line = sdk::View::make<sdk::View>();
    line->translatesAutoresizingMaskIntoConstraints = false;
    line->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    card->translatesAutoresizingMaskIntoConstraints = false;
    page->addSubview(card);
    // The element type is written out because the list mixes labels, stacks and plain views, from
    // which the compiler could not deduce one common type.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{circleView, nameLabel, momentLabel, prepaidView, line, cycleRow})
        card->addSubview(v);
    // The badge has no fixed width: it is as wide as its label plus 10 points on each side. The
    // card has no height of its own either; it ends 16 points under the cycle row.
    constraints.insert(constraints.end(), {
        card->topAnchor().constraintEqualTo(page->topAnchor(), 12),
        card->leadingAnchor().constraintEqualTo(page->leadingAnchor(), 16),
        card->trailingAnchor().constraintEqualTo(page->trailingAnchor(), -16),
        circleView->topAnchor().constraintEqualTo(card->topAnchor(), 16),
        circleView->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
        circleView->widthAnchor().constraintEqualToConstant(circleSize),
        circleView->heightAnchor().constraintEqualToConstant(circleSize),
        nameInitialsLabel->centerXAnchor().constraintEqualTo(circleView->centerXAnchor()),
        nameInitialsLabel->centerYAnchor().constraintEqualTo(circleView->centerYAnchor()),
        nameLabel->topAnchor().constraintEqualTo(card->topAnchor(), 16),
        nameLabel->leadingAnchor().constraintEqualTo(circleView->trailingAnchor(), 12),
        nameLabel->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        momentLabel->topAnchor().constraintEqualTo(nameLabel->bottomAnchor(), 4),
        momentLabel->leadingAnchor().constraintEqualTo(nameLabel->leadingAnchor()),
        momentLabel->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        prepaidView->topAnchor().constraintEqualTo(momentLabel->bottomAnchor(), 6),
        prepaidView->leadingAnchor().constraintEqualTo(nameLabel->leadingAnchor()),
        prepaidView->heightAnchor().constraintEqualToConstant(20),
        prepaidLabel->leadingAnchor().constraintEqualTo(prepaidView->leadingAnchor(), 10),
        prepaidView->trailingAnchor().constraintEqualTo(prepaidLabel->trailingAnchor(), 10),
        prepaidLabel->centerYAnchor().constraintEqualTo(prepaidView->centerYAnchor()),
        // The line runs under the circle and under the badge, whichever is lower.
        line->topAnchor().constraintGreaterThanOrEqualTo(circleView->bottomAnchor(), 16),
        line->topAnchor().constraintGreaterThanOrEqualTo(momentLabel->bottomAnchor(), 12),
        line->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
        line->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        line->heightAnchor().constraintEqualToConstant(1),
        cycleRow->topAnchor().constraintEqualTo(line->bottomAnchor(), 12),
        cycleRow->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
        cycleRow->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        card->bottomAnchor().constraintEqualTo(cycleRow->bottomAnchor(), 16),
    });
    // Under the badge only while it shows.
    lineUnderBadge_ = line->topAnchor().constraintGreaterThanOrEqualTo(prepaidView->bottomAnchor(), 12);
    // The line stands as high as those allow.
    auto lineTop = line->topAnchor().constraintEqualTo(circleView->bottomAnchor(), 16);
    // The low priority lets the minimum distances win. With the circle ending at 80 this asks for
    // 96; if the role line ends at 90, its minimum of 102 holds instead. Without this wish the
    // line could settle anywhere below the minimums.
    lineTop->priority = 250;
    constraints.push_back(lineTop);
    // Under the header: the subcycle module once the profile says there is one, then her credit data.
    auto slotUnder = [&](std::shared_ptr<sdk::View>& slot, std::shared_ptr<sdk::Constraint>& height,
                         const std::shared_ptr<sdk::View>& over, double inset = 0) {
        // The helper writes the new view and its height constraint into the members passed by
        // reference. A slot starts at height 0, so one whose module is not made takes no room
        // while the next section still has something to hang on.
        slot = sdk::View::make<sdk::View>();
        slot->translatesAutoresizingMaskIntoConstraints = false;
        page->addSubview(slot);
        constraints.push_back(slot->topAnchor().constraintEqualTo(over->bottomAnchor()));
        constraints.push_back(slot->leadingAnchor().constraintEqualTo(page->leadingAnchor(), inset));
        constraints.push_back(slot->trailingAnchor().constraintEqualTo(page->trailingAnchor(), -inset));
        height = slot->heightAnchor().constraintEqualToConstant(0);
        constraints.push_back(height);
    };
    slotUnder(subcycleSlot_, subcycleHeightConstraint, card);
    // This slot starts open with its spinner, before it is known whether there is a subcycle;
    // showSubcycleModule later fills it or closes it to 0.
    subcycleHeightConstraint->constant = subcycleHeight;
    subcycleActivityIndicator = spinnerIn(subcycleSlot_);
    // The credit boxes keep 8 points inside their module: the slot's own 8 line them up with the
    // page's cards.
    slotUnder(creditSlot_, creditDataHeightConstraint, subcycleSlot_, 8);
    {
        auto& hooks = ZVProfileHooks::shared();
        const bool malaysia = viewModel->country && viewModel->country() == ZVCountryType::malaysia;
        // Decided once, while the screen is built: it takes a user, a country other than Malaysia
        // and a factory that returns a module. Otherwise the slot keeps its height of 0.
        if (viewModel->user && !malaysia && hooks.makeCreditDataModule) creditDataModule = hooks.makeCreditDataModule(*viewModel->user);
        if (creditDataModule) {
            // The height is set directly rather than through animateHeight, since the screen is
            // still being built.
            creditDataHeightConstraint->constant = creditDataHeight;
            embed(creditDataModule, creditSlot_);
        }
    }
    growthHost_ = sdk::View::make<sdk::View>();
    growthHost_->accessibilityIdentifier = std::string(growthIdentifier);
    growthHost_->translatesAutoresizingMaskIntoConstraints = false;
    page->addSubview(growthHost_);
    constraints.push_back(growthHost_->topAnchor().constraintEqualTo(creditSlot_->bottomAnchor(), 8));
    constraints.push_back(growthHost_->leadingAnchor().constraintEqualTo(page->leadingAnchor()));
    constraints.push_back(growthHost_->trailingAnchor().constraintEqualTo(page->trailingAnchor()));
    setUpGrowthModules(constraints);
    moduleHost_ = sdk::View::make<sdk::View>();
    moduleHost_->translatesAutoresizingMaskIntoConstraints = false;
    page->addSubview(moduleHost_);
    constraints.push_back(moduleHost_->topAnchor().constraintEqualTo(growthHost_->bottomAnchor(), 8));
    constraints.push_back(moduleHost_->leadingAnchor().constraintEqualTo(page->leadingAnchor()));
    constraints.push_back(moduleHost_->trailingAnchor().constraintEqualTo(page->trailingAnchor()));
    moduleHost_->accessibilityIdentifier = std::string(informationIdentifier);
    // A provisional height that gives the spinner room; fitInformationModule replaces it once the
    // card can be measured.
    moduleHeight_ = moduleHost_->heightAnchor().constraintEqualToConstant(300);
    constraints.push_back(moduleHeight_);
    informationModuleActivityIndicator = spinnerIn(moduleHost_);
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    std::shared_ptr<sdk::View> above = moduleHost_;
    // Another person's profile offers to call her, text her or write to her.
    {
        const auto signedIn = viewModel->signedInUser ? viewModel->signedInUser() : std::nullopt;
        // The bar also appears when nobody is signed in, because the profile then cannot be shown
        // to be the viewer's own. On her own profile the three button members stay null, which
        // viewWillAppear allows for.
        if (viewModel->user && !(signedIn && signedIn->code == viewModel->user->code)) {
            contactsView = sdk::View::make<sdk::View>();
            contactsView->accessibilityIdentifier = std::string(contactIdentifier);
            contactsView->setBackgroundColor(sdk::Color::whiteColor());
            addShadow(*contactsView, 5);
            contactsView->translatesAutoresizingMaskIntoConstraints = false;
            page->addSubview(contactsView);
            constraints.push_back(contactsView->topAnchor().constraintEqualTo(above->bottomAnchor(), 8));
            constraints.push_back(contactsView->leadingAnchor().constraintEqualTo(page->leadingAnchor(), 16));
            constraints.push_back(contactsView->trailingAnchor().constraintEqualTo(page->trailingAnchor(), -16));
            constraints.push_back(contactsView->heightAnchor().constraintEqualToConstant(64));
            std::shared_ptr<sdk::View> left;
            // Makes one button a third of the bar wide: 110 points in a bar of 330. The first is
            // pinned to the bar's left edge and the following ones to the button before, which is
            // kept in left, so the order of the calls below is the order on screen.
            auto button = [&](std::string_view id, const char* key, void (ZVProfileV2ContainerViewController::*tapped)()) {
                auto b = sdk::Button::make();
                b->accessibilityIdentifier = std::string(id);
                b->setTitle(profileText(key));
                b->setTitleColor(VizDS::VizColors::primary());
                b->setTintColor(VizDS::VizColors::primary());
                b->translatesAutoresizingMaskIntoConstraints = false;
                contactsView->addSubview(b);
                constraints.push_back(b->topAnchor().constraintEqualTo(contactsView->topAnchor()));
                constraints.push_back(b->bottomAnchor().constraintEqualTo(contactsView->bottomAnchor()));
                constraints.push_back(b->widthAnchor().constraintEqualTo(contactsView->widthAnchor(), 1.0 / 3.0, 0));
                constraints.push_back(left ? b->leadingAnchor().constraintEqualTo(left->trailingAnchor())
                                           : b->leadingAnchor().constraintEqualTo(contactsView->leadingAnchor()));
                // The handler is a pointer to a member function, called on the controller only if
                // it still exists at the time of the tap.
                b->addAction([weak, tapped](sdk::Control&) { if (auto self = weak.lock()) ((*self).*tapped)(); },
                             sdk::ControlEvent::touchUpInside);
                left = b;
                return b;
            };
            messageButton = button(messageIdentifier, "profile.contact.sms", &ZVProfileV2ContainerViewController::messageTapped);
            callButton = button(callIdentifier, "profile.contact.call", &ZVProfileV2ContainerViewController::callTapped);
            mailButton = button(mailIdentifier, "profile.contact.mail", &ZVProfileV2ContainerViewController::mailTapped);
            // From here on the tabs hang on the contact bar; without the bar, above still points
            // at the information area.
            above = contactsView;
        }
    }
    // The tab area: the sliding tabs whose page lists her actions.
    tabsView = sdk::View::make<sdk::View>();
    tabsView->accessibilityIdentifier = std::string(tabsIdentifier);
    tabsView->translatesAutoresizingMaskIntoConstraints = false;
    page->addSubview(tabsView);
    constraints.push_back(tabsView->topAnchor().constraintEqualTo(above->bottomAnchor(), 8));
    constraints.push_back(tabsView->leadingAnchor().constraintEqualTo(page->leadingAnchor()));
    constraints.push_back(tabsView->trailingAnchor().constraintEqualTo(page->trailingAnchor()));
    // The area starts collapsed; setUpTabs and the page's own height reports open it.
    bottomMenuHeight = tabsView->heightAnchor().constraintEqualToConstant(collapsedTabsHeight);
    constraints.push_back(bottomMenuHeight);
    // The tabs controller is embedded here without a data source. It has to be a child before
    // setUpTabs runs, as that finds it by searching the children.
    auto tabs = std::make_shared<ZVSlidingTabsPageViewController>();
    embed(tabs, tabsView);
    above = tabsView;
    // This closes the chain from the page's top to its bottom and so gives the scroll view the
    // height of its content.
    constraints.push_back(page->bottomAnchor().constraintEqualTo(above->bottomAnchor(), 20));
    sdk::Constraint::activate(constraints);
}

std::shared_ptr<sdk::ActivityIndicatorView> ZVProfileV2ContainerViewController::spinnerIn(const std::shared_ptr<sdk::View>& holder) {
    // A holder's spinner turns from the start until its area is filled or closed.
    auto spinner = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    spinner->translatesAutoresizingMaskIntoConstraints = false;
    holder->addSubview(spinner);
    sdk::Constraint::activate({
        spinner->centerXAnchor().constraintEqualTo(holder->centerXAnchor()),
        spinner->centerYAnchor().constraintEqualTo(holder->centerYAnchor()),
    });
    spinner->startAnimating();
    return spinner;
}

void ZVProfileV2ContainerViewController::embed(const std::shared_ptr<sdk::ViewController>& child,
                                               const std::shared_ptr<sdk::View>& into) {
    // The child is added before its view is asked for and told about its parent after the view is
    // in place, the usual order for nested controllers. Asking for the view loads it, so the child
    // needs its data before it is embedded.
    addChild(child);
    auto childView = child->view();
    childView->translatesAutoresizingMaskIntoConstraints = false;
    into->addSubview(childView);
    sdk::Constraint::activate({
        childView->topAnchor().constraintEqualTo(into->topAnchor()),
        childView->leadingAnchor().constraintEqualTo(into->leadingAnchor()),
        childView->trailingAnchor().constraintEqualTo(into->trailingAnchor()),
        childView->bottomAnchor().constraintEqualTo(into->bottomAnchor()),
    });
    child->didMoveToParent(shared_from_this());
}

void ZVProfileV2ContainerViewController::setUpGrowthModules(std::vector<std::shared_ptr<sdk::Constraint>>& constraints) {
    // Slots one under the other: the consultant's module, her current cycle, the entries of her
    // previous cycles and of her sales amount, the leader's module.
    std::shared_ptr<sdk::View> above;
    // Stacks a closed slot under the previous one; the first, with above still null, goes to the
    // top of the host. The order of the calls below is therefore the order on screen.
    auto slot = [&](std::shared_ptr<sdk::View>& view, std::shared_ptr<sdk::Constraint>& height) {
        view = sdk::View::make<sdk::View>();
        view->translatesAutoresizingMaskIntoConstraints = false;
        growthHost_->addSubview(view);
        constraints.push_back(above ? view->topAnchor().constraintEqualTo(above->bottomAnchor())
                                    : view->topAnchor().constraintEqualTo(growthHost_->topAnchor()));
        constraints.push_back(view->leadingAnchor().constraintEqualTo(growthHost_->leadingAnchor()));
        constraints.push_back(view->trailingAnchor().constraintEqualTo(growthHost_->trailingAnchor()));
        height = view->heightAnchor().constraintEqualToConstant(0);
        constraints.push_back(height);
        above = view;
    };
    slot(consultantSlot_, consultantHeight);
    slot(currentCycleSlot_, currentCycleHeightConstraint);
    slot(previousCyclesSlot_, previousCyclesHeight);
    slot(salesAmountSlot_, salesAmountHeight);
    slot(leaderSlot_, leaderHeight);
    // The host has no height of its own: it ends with the last slot, so its height is the sum of
    // the five slot heights, and closing one moves everything below it up.
    constraints.push_back(growthHost_->bottomAnchor().constraintEqualTo(above->bottomAnchor()));
    currentCycleActivityIndicator = spinnerIn(currentCycleSlot_);
    // Without the consultant's module her current cycle has no place: its holder stays closed.
    if (!viewModel->user) return currentCycleActivityIndicator->stopAnimating();
    auto& hooks = ZVProfileHooks::shared();
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // The event reports a state, and false means there is no error to show. The two modules share
    // this handler.
    auto showError = [weak](bool failed) {
        auto self = weak.lock();
        if (!self || !failed) return;
        self->showGeneralError(profileText("error_load_profile_datos"), std::nullopt, std::nullopt, false);
    };
    if (hooks.makeConsultantGrowthModule) {
        ZVGrowthModuleEvents events;
        // The current cycle and its detail entries depend on the consultant's module, so hiding
        // the module closes them too.
        events.hideModule = [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->animateHeight(self->consultantHeight, 0);
            self->consultantSlot_->setHidden(true);
            self->closeCurrentCycleArea();
        };
        // The two layout events below differ only in the height they ask for, so they share this
        // helper; it captures the controller weakly and can outlive this method.
        auto height = [weak](double value) {
            if (auto self = weak.lock()) self->animateHeight(self->consultantHeight, value);
        };
        events.hideDetail = [height] { height(consultantGrowthHeight); };
        events.expandToDetailedPointsLayout = [height] { height(detailedGrowthHeight); };
        events.isErrorView = showError;
        // The module hands over the current cycle's screen when it has one; showCurrentCycle
        // decides whether there is still a place for it.
        events.showCurrentCycle = [weak](std::shared_ptr<sdk::ViewController> module, std::optional<UserGrowth> growth) {
            if (auto self = weak.lock()) self->showCurrentCycle(std::move(module), std::move(growth));
        };
        // The events are moved into the factory, so they have to be complete before this call.
        consultantGrowthModule = hooks.makeConsultantGrowthModule(*viewModel->user, std::move(events));
        if (consultantGrowthModule) {
            consultantHeight->constant = consultantGrowthHeight;
            // The current cycle's slot opens together with the module, its spinner turning until
            // showCurrentCycle or hideModule closes the waiting state.
            currentCycleHeightConstraint->constant = currentCycleHeight;
            embed(consultantGrowthModule, consultantSlot_);
        }
    }
    if (!consultantGrowthModule) currentCycleActivityIndicator->stopAnimating();
    if (hooks.makeLeaderGrowthModule) {
        ZVGrowthModuleEvents events;
        events.hideModule = [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->animateHeight(self->leaderHeight, 0);
            self->leaderSlot_->setHidden(true);
        };
        events.isErrorView = showError;
        leaderGrowthModule = hooks.makeLeaderGrowthModule(*viewModel->user, std::move(events));
        if (leaderGrowthModule) {
            leaderHeight->constant = leaderGrowthHeight;
            embed(leaderGrowthModule, leaderSlot_);
        }
    }
}

// Puts the current cycle and its two entries back to closed. It can be called when nothing is
// shown yet, and showCurrentCycle uses it as a reset, so a second delivery does not pile up on the
// first.
void ZVProfileV2ContainerViewController::closeCurrentCycleArea() {
    if (currentCycleModule) {
        currentCycleModule->view()->removeFromSuperview();
        currentCycleModule->removeFromParent();
        currentCycleModule.reset();
    }
    if (currentCycleActivityIndicator) currentCycleActivityIndicator->stopAnimating();
    animateHeight(currentCycleHeightConstraint, 0);
    currentCycleSlot_->setHidden(true);
    animateHeight(previousCyclesHeight, 0);
    animateHeight(salesAmountHeight, 0);
    for (const auto& entry : {previousCyclesSlot_, salesAmountSlot_}) {
        // The old rows are removed and not just hidden, because showCurrentCycle adds new ones to
        // the same slots.
        for (const auto& sub : entry->subviews()) sub->removeFromSuperview();
        entry->setHidden(true);
    }
}

void ZVProfileV2ContainerViewController::showCurrentCycle(std::shared_ptr<sdk::ViewController> module, std::optional<UserGrowth> growth) {
    closeCurrentCycleArea();
    // A delivery is dropped when it brings no screen, when there is no consultant's module, or
    // when that module has been hidden since, which shows as a height of 0. The area is closed by
    // then.
    if (!module || !consultantGrowthModule || consultantHeight->constant == 0) return;
    // A delivery without growth keeps the earlier one. openCyclesDetails needs this value, so it
    // is stored before the entries can be tapped.
    if (growth) viewModel->zkUserGrowth = std::move(growth);
    currentCycleModule = std::move(module);
    // The reset above hid the slot, so it has to be shown again as well as given its height.
    currentCycleSlot_->setHidden(false);
    embed(currentCycleModule, currentCycleSlot_);
    animateHeight(currentCycleHeightConstraint, currentCycleHeight);
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // The entries of the details under the card: previous cycles always, the sales amount where it is offered.
    auto entry = [&, this](const std::shared_ptr<sdk::View>& into, const std::shared_ptr<sdk::Constraint>& height, std::string_view id,
                     const std::string& title, int icon, bool previousCycles) {
        // Both entries lead to the same method; the flag captured here tells it which details to
        // open.
        auto row = ZVProfileCommonButtonWithIconView::make(title, icon, [weak, previousCycles] {
            if (auto self = weak.lock()) self->openCyclesDetails(previousCycles);
        });
        row->button->accessibilityIdentifier = std::string(id);
        row->translatesAutoresizingMaskIntoConstraints = false;
        into->addSubview(row);
        fillSuperview(*row);
        into->setHidden(false);
        animateHeight(height, detailEntryHeight);
    };
    entry(previousCyclesSlot_, previousCyclesHeight, previousCyclesIdentifier,
          profileText("profile.user-growth.points-from-previous-cycles"), 89, true);
    if (viewModel->isSalesAmountAvailable())
        entry(salesAmountSlot_, salesAmountHeight, salesAmountIdentifier, profileText("profile.user-growth.sales-amount"), 211, false);
}

namespace zv_profile_v2_container {
namespace {

std::vector<std::string> telephonesOf(const std::optional<ZVUser>& user) {
    std::vector<std::string> numbers;
    if (!user || !user->telephones) return numbers;
    for (const auto& phone : *user->telephones)
        if (phone.telephone) numbers.push_back(*phone.telephone);
    return numbers;
}

std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

}  // namespace
}  // namespace zv_profile_v2_container

void ZVProfileV2ContainerViewController::callTapped() {
    showContactSheet(ContactKind::call, zv_profile_v2_container::telephonesOf(viewModel->user));
}

void ZVProfileV2ContainerViewController::messageTapped() {
    showContactSheet(ContactKind::sms, zv_profile_v2_container::telephonesOf(viewModel->user));
}

void ZVProfileV2ContainerViewController::mailTapped() {
    std::vector<std::string> address;
    // The list holds one address or none; showContactSheet answers an empty one with the contact
    // error.
    if (viewModel->user && viewModel->user->mainEmail) address.push_back(*viewModel->user->mainEmail);
    showContactSheet(ContactKind::mail, address);
}

void ZVProfileV2ContainerViewController::showContactError() {
    showGeneralError(profileText("error_load_generic"), std::nullopt, std::nullopt, true, profileText("general.back"));
    if (auto error = errorView()) {
        std::weak_ptr<ZVProfileV2ContainerViewController> weak =
            std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
        // Here the button only puts the error away and loads nothing. Setting the handler also
        // replaces a reload that an earlier load error may have left on the shared error view.
        error->onTryAgainDidPressed = [weak] {
            if (auto self = weak.lock()) self->hideGeneralError();
        };
    }
}

void ZVProfileV2ContainerViewController::showContactSheet(ContactKind kind, const std::vector<std::string>& entries) {
    // The entries are checked before a sheet is made. Mail needs a first entry that is not empty.
    // For calls and messages one number that fails the check refuses the whole sheet, while an
    // empty list passes and gives a sheet with just the cancel action.
    if (kind == ContactKind::mail) {
        if (entries.empty() || entries.front().empty()) return showContactError();
    } else {
        for (const auto& number : entries)
            if (!ZVContactViewController::isWholeNumber(number)) return showContactError();
    }
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    auto sheet = sdk::AlertController::make("", "", sdk::AlertController::Style::actionSheet);
    for (const auto& entry : entries) {
        // The entry is captured by value, because the tap comes after this method has returned and
        // its list may be gone.
        sheet->addAction(sdk::AlertAction::make(entry, sdk::AlertAction::Style::defaultStyle, [weak, kind, entry](sdk::AlertAction&) {
            // A mail address goes into the link only once it reads as one, percent-encoded.
            std::optional<std::string> link;
            if (kind == ContactKind::mail) {
                // The helper's mailto: prefix, seven characters long, is cut off and the rest,
                // already encoded, is put behind the message scheme.
                if (auto mailto = ZVCoreUtils::mailtoURL(entry)) link = "message://" + mailto->substr(std::string_view("mailto:").size());
            } else {
                const auto digits = zv_profile_v2_container::digitsOf(entry);
                if (!digits.empty()) link = std::string(kind == ContactKind::call ? "tel://" : "sms://") + digits;
            }
            auto& opener = sdk::URLOpener::shared();
            // An entry that yields no link and a link that nothing on the device can open end the
            // same way, in the alert below, whose text depends on the kind of contact.
            if (link && opener.canOpenURL(*link)) {
                opener.open(*link);
                return;
            }
            auto self = weak.lock();
            if (!self) return;
            const char* key = kind == ContactKind::call ? "contact.phone_not_found"
                              : kind == ContactKind::sms ? "contact.sms_not_found"
                                                         : "contact.mail_not_found";
            auto failed = sdk::AlertController::make(profileText("contact.ops"), profileText(key), sdk::AlertController::Style::actionSheet);
            failed->addAction(sdk::AlertAction::make(profileText("contact.confirm"), sdk::AlertAction::Style::defaultStyle));
            self->present(failed, true);
        }));
    }
    sheet->addAction(sdk::AlertAction::make(profileText("cancel"), sdk::AlertAction::Style::cancel));
    present(sheet, true);
}

void ZVProfileV2ContainerViewController::openPreviousCyclesDetailViewController() { openCyclesDetails(true); }
void ZVProfileV2ContainerViewController::openSalesAmountViewController() { openCyclesDetails(false); }

void ZVProfileV2ContainerViewController::openCyclesDetails(bool previousCycles) {
    auto& hooks = ZVProfileHooks::shared();
    // The details need the user, the growth stored by showCurrentCycle and a factory; if one of
    // them is missing, screen stays null and the factory is not called.
    auto screen = viewModel->user && viewModel->zkUserGrowth && hooks.makeCyclesDetails
                      ? hooks.makeCyclesDetails(*viewModel->user, *viewModel->zkUserGrowth, previousCycles,
                                                profileText(previousCycles ? "profile.user-growth.points-from-previous-cycles"
                                                                           : "profile.user-growth.sales-amount"))
                      : nullptr;
    auto navigation = navigationController();
    if (!screen || !navigation) {
        // Without her record there is nothing to detail: the entry closes.
        animateHeight(previousCycles ? previousCyclesHeight : salesAmountHeight, 0);
        (previousCycles ? previousCyclesSlot_ : salesAmountSlot_)->setHidden(true);
        return;
    }
    // The back button of the next screen takes its title from this one's navigation item, so the
    // title is emptied before the push.
    navigationItem().backButtonTitle = "";
    navigation->pushViewController(screen, true);
}

// Works every text out again from the model, so it can be called after either load and in any
// order. It has to run again when the profile arrives, since dates and remaining days may come
// from there.
void ZVProfileV2ContainerViewController::refreshHeader() {
    const auto& person = viewModel->user;
    nameInitialsLabel->setText(person && person->name ? nameInitials(*person->name) : std::string());
    nameLabel->setText(viewModel->nameText());
    momentLabel->setText(viewModel->roleLineText());
    cycleNumber->setText(viewModel->cycleNumberText());
    cycleStartDate->setText(viewModel->cycleStartDateText());
    cycleEndDate->setText(viewModel->cycleEndDateText());
    cycleDaysRemaining->setText(viewModel->daysRemainingText());
    const auto country = viewModel->country ? viewModel->country() : ZVCountryType::none;
    const bool malaysia = country == ZVCountryType::malaysia;
    cycleText->setText(profileText(malaysia ? "profile.you_are_in_cycle" : "profile.cycle"));
    cycleStartDateTitle->setText(profileText("profile.cycle.start_date"));
    cycleEndDateTitle->setText(profileText("profile.cycle.end_date"));
    cycleDaysRemainingTitle->setText(profileText(malaysia ? "profile.cycle.days_left" : "profile.cycle.days_remaining"));
    // The badge is Argentina's, for a prepaid consultant only.
    const bool prepaid = country == ZVCountryType::argentina && person && person->isPrepaid;
    prepaidLabel->setText(prepaid ? sdk::ascii::uppercased(profileText("profile.prepaid")) : std::string());
    prepaidView->setHidden(!prepaid);
    // A hidden view still takes part in layout. If the role line ends at 60, the badge runs from
    // 66 to 86 and would hold the line at 98 or lower; with the constraint off, the role line asks
    // for no more than 72.
    if (lineUnderBadge_) lineUnderBadge_->setActive(prepaid);
}

void ZVProfileV2ContainerViewController::showSubcycleModule(bool hasSubcycle) {
    // The profile can arrive more than once, after a retry or an edit, so the earlier module is
    // taken out first.
    if (subcycleModule) {
        subcycleModule->view()->removeFromSuperview();
        subcycleModule->removeFromParent();
        subcycleModule.reset();
    }
    const auto& profile = viewModel->userForProfile;
    auto& hooks = ZVProfileHooks::shared();
    // The flag comes from the caller, so the profile, its cycle and the subcycle are tested again
    // before they are dereferenced.
    if (hasSubcycle && profile && profile->cycle && profile->cycle->subcycle && hooks.makeSubcycleModule)
        subcycleModule = hooks.makeSubcycleModule(*profile->cycle->subcycle);
    if (subcycleActivityIndicator) subcycleActivityIndicator->stopAnimating();
    if (subcycleModule) embed(subcycleModule, subcycleSlot_);
    // Without a module the height goes to 0, which also closes the room the slot was given for its
    // spinner.
    animateHeight(subcycleHeightConstraint, subcycleModule ? subcycleHeight : 0);
}

void ZVProfileV2ContainerViewController::hideInformationModule() {
    if (informationModuleActivityIndicator) informationModuleActivityIndicator->stopAnimating();
    // Hidden as well as closed: fitInformationModule reads the hidden state and then leaves the
    // height at 0.
    moduleHost_->setHidden(true);
    animateHeight(moduleHeight_, 0);
}

void ZVProfileV2ContainerViewController::animateHeight(const std::shared_ptr<sdk::Constraint>& height, double constant) {
    if (!height) return;
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // The layout is forced inside the animation block so that the change of height is what gets
    // animated; left to the next layout pass, the sections below would jump. If the screen is
    // gone, only the constraint is changed.
    sdk::View::animate(0.3, [weak, height, constant] {
        height->constant = constant;
        if (auto self = weak.lock()) self->view()->layoutIfNeeded();
    });
}

void ZVProfileV2ContainerViewController::refreshInformationModule() {
    // Done before the check for a profile, as the header's dates and remaining days may come from
    // the data that has just arrived.
    refreshHeader();
    if (!viewModel->userForProfile) return;
    // Closed by the remote value, the holder stays closed: the module is embedded into it all the
    // same. Mend: closed by a failed load, a profile that a try-again brings opens it again, so
    // the retry of the load error does not leave her information out for good.
    if (!informationModuleClosedByRemoteValue_) {
        moduleHost_->setHidden(false);
        // Opens at the provisional 300 again; the call to fitInformationModule at the end then
        // sets the measured height.
        animateHeight(moduleHeight_, 300);
    }
    if (informationModuleActivityIndicator) informationModuleActivityIndicator->stopAnimating();
    // Each profile that arrives gets a new card, on its personal group.
    auto model = std::make_shared<ZVInformationModuleViewModel>();
    if (informationModule) {
        informationModule->view()->removeFromSuperview();
        informationModule->removeFromParent();
    }
    // The model is filled before its controller is made, so the card's first drawing already has
    // the texts.
    model->configure(*viewModel->userForProfile);
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // Held weakly, because the controller holds the card and the card holds this model: a strong
    // pointer would close the circle.
    model->editContactInformationAction = [weak] {
        if (auto self = weak.lock()) self->openContactUpdate();
    };
    informationModule = std::make_shared<ZVInformationModuleViewController>(model);
    // The card is as high as the group it shows, so no blank stands under its last row.
    informationModule->onContentChanged = [weak] {
        if (auto self = weak.lock()) self->fitInformationModule();
    };
    addChild(informationModule);
    auto moduleView = informationModule->view();
    moduleView->translatesAutoresizingMaskIntoConstraints = false;
    moduleHost_->addSubview(moduleView);
    sdk::Constraint::activate({
        moduleView->topAnchor().constraintEqualTo(moduleHost_->topAnchor()),
        moduleView->leadingAnchor().constraintEqualTo(moduleHost_->leadingAnchor()),
        moduleView->trailingAnchor().constraintEqualTo(moduleHost_->trailingAnchor()),
        moduleView->bottomAnchor().constraintEqualTo(moduleHost_->bottomAnchor()),
    });
    informationModule->didMoveToParent(shared_from_this());
    // Measured once by hand here; later changes of group come through onContentChanged.
    fitInformationModule();
}

void ZVProfileV2ContainerViewController::fitInformationModule() {
    // A hidden area is not measured: otherwise a card embedded while the remote value closes the
    // area would open it again.
    if (!informationModule || moduleHost_->isHidden()) return;
    double width = moduleHost_->bounds().width();
    // Before the first layout the host has no width, so the screen's width stands in for it. If
    // that is 0 too, the height stays as it is, since the texts cannot be wrapped at an unknown
    // width.
    if (width <= 0) width = view()->bounds().width();
    if (width <= 0) return;
    const double height = informationModule->fittingHeight(width);
    if (height > 0) animateHeight(moduleHeight_, height);
}

void ZVProfileV2ContainerViewController::reloadInformationModule() {
    // The card goes and its spinner turns until the profile that is loaded again brings a new one.
    if (informationModule) {
        informationModule->view()->removeFromSuperview();
        informationModule->removeFromParent();
        informationModule.reset();
    }
    if (informationModuleActivityIndicator) informationModuleActivityIndicator->startAnimating();
    // Both loads run again; when the profile arrives, refreshInformationModule makes the new card
    // and stops the spinner.
    loadProfileData();
}

void ZVProfileV2ContainerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
    for (const auto& button : {callButton, messageButton, mailButton}) {
        // The contact buttons are null on her own profile, where build makes no bar. For others
        // the primary colour is read afresh at each appearance, so a change of it reaches the
        // buttons.
        if (!button) continue;
        button->setTintColor(VizDS::VizColors::primary());
        button->setTitleColor(VizDS::VizColors::primary());
    }
}

void ZVProfileV2ContainerViewController::openContactUpdate() {
    if (!viewModel->userForProfile) return;
    auto model = std::make_shared<ZVContactInformationUpdateViewModel>(
        *viewModel->userForProfile, std::make_shared<GraphQLEditContactInfoClient>(VizGraphQLClient::VizGraphQLClient::shared()));
    auto screen = std::make_shared<ZVContactInformationUpdateViewController>(model);
    std::weak_ptr<ZVProfileV2ContainerViewController> weak =
        std::static_pointer_cast<ZVProfileV2ContainerViewController>(shared_from_this());
    // The edit screen works from the profile loaded here, which is out of date once she has
    // changed something, so a change throws the card away and loads again.
    screen->onInformationChanged = [weak] {
        if (auto self = weak.lock()) self->reloadInformationModule();
    };
    if (auto navigation = navigationController()) navigation->pushViewController(screen, true);
}

void registerProfileScenes() {
    ZVViewController::registerScene<ZVProfileV2ContainerViewController>();
    registerProfilePageScenes();
    // The factory makes a new screen per request and asks for the scene by type, so the scene has
    // to be registered by the time it is first called.
    sdk::Storyboard::registerFactory("Menu", "profile", [] { return ZVViewController::instantiate<ZVProfileV2ContainerViewController>(); });
    ZVViewController::registerScene<ZVConfigurationViewController>();
    ZVSwitchOption::registerNib();
    sdk::Storyboard::registerFactory("Menu", "config", [] { return ZVViewController::instantiate<ZVConfigurationViewController>(); });
    registerHelpScenes();
}

}  // namespace Zadovov::profile
