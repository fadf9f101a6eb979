// ZVAwardTabBarController.cpp — the awards tab row, the tab screens and the highlighted wall.
#include "features/campaigns/ZVAwardTabBarController.h"

#include <algorithm>

#include <VizCommon/VizConfigWrapper.h>
#include <ZKDevelopment/ViewExtensions.h>

#include "features/campaigns/ZVAwardListViewController.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVProfileType.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace zv_award_tab_bar_controller {
namespace {

// Runs a tab strip whose buttons and a parallel list of items share one index. The constructor
// inserts the two fixed tabs; loading the view fills the item list, adds the highlighted tab when
// the remote values allow it, and opens the first tab. A tap travels from the strip through the
// bridge to the controller, which stores the index and then loads a newly built screen into the
// container. The wall view at the end places its own subviews by frame and sizes its scroll
// content from the measured text.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }
constexpr double kTabHeight = 48;

}  // namespace
}  // namespace zv_award_tab_bar_controller

std::shared_ptr<ZVViewController> makeViewController(TabItem item) {
    std::shared_ptr<ZVViewController> screen;
    switch (item) {
        case TabItem::highlighted: screen = std::make_shared<ZVHighlightedWallViewController>(); break;
        case TabItem::recognitions: screen = std::make_shared<ZVRecognitionsViewController>(); break;
        case TabItem::campaigns: screen = std::make_shared<ZVCampaignsViewController>(); break;
    }
    screen->baseViewModel = std::make_shared<ZVViewModel>();
    screen->completion = nullptr;
    return screen;
}

// MARK: Tab strip

void ZVAwardTabStrip::insertTab(const std::string& title) {
    VizDS::Tab::insertTab(title);
    // Relies on the base call having appended the new button, so it has to come second. Numbers
    // start at 0: with one button already there, the next gets "awards.tab.1".
    buttons().back()->accessibilityIdentifier = "awards.tab." + std::to_string(buttons().size() - 1);
}

// MARK: Highlighted rule

bool isHighlightedTabEnabled(const std::map<std::string, bool>& countries, const std::string& countryCode,
                             const std::vector<std::string>& profiles, std::string_view profileKey) {
    if (countries.empty()) return false;
    // The code must match a key exactly, and a missing country counts like one set to false. With
    // {"PE": true, "CL": false}, PE goes on to the profile check, while CL and MX end here.
    auto it = countries.find(countryCode);
    if (it == countries.end() || !it->second) return false;
    for (const auto& p : profiles)
        if (p == profileKey) return true;
    return false;
}

// MARK: Tab bar

struct ZVAwardTabBarController::Bridge final : TabDelegate {
    // Weak, because the controller owns the bridge and a strong pointer back would keep both
    // alive. A tap that arrives after the controller has gone does nothing.
    std::weak_ptr<ZVAwardTabBarController> owner;
    void didChangeSelectedSegmented(int index) override {
        if (auto o = owner.lock()) o->didChangeSelectedSegmented(index);
    }
};

ZVAwardTabBarController::ZVAwardTabBarController()
    : customTabBar(std::make_shared<ZVAwardTabStrip>(VizDS::AvailableTheme::zodod)),
      ContentContainer(std::make_shared<sdk::View>()),
      countryCode([] {
          auto service = ZVService::shared();
          return service ? service->countryCodeISO() : std::string();
      }),
      remoteString([](const std::string& key) { return ZVConfig::shared().configWrapper().stringValue(key, ""); }),
      bridge_(std::make_shared<Bridge>()) {
    using zv_award_tab_bar_controller::text;
    // These two calls must keep the order in which viewDidLoad fills tabBarItems. A tap brings
    // just an index, so 0 has to mean campaigns in both places and 1 recognitions.
    customTabBar->insertTab(text("campaigns.tab-title"));
    customTabBar->insertTab(text("recognitions.tab-title"));
    customTabBar->translatesAutoresizingMaskIntoConstraints = false;
    ContentContainer->translatesAutoresizingMaskIntoConstraints = false;
    ContentContainer->setClipsToBounds(true);
}

void ZVAwardTabBarController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // shared_from_this needs an owning shared_ptr, which does not exist yet in the constructor, so
    // the bridge gets its owner here, before it becomes the delegate.
    bridge_->owner = std::static_pointer_cast<ZVAwardTabBarController>(shared_from_this());
    customTabBar->delegate = bridge_;
    view()->accessibilityIdentifier = "awards.screen";
    view()->addSubview(customTabBar);
    view()->addSubview(ContentContainer);
    setupConstraints();
    view()->setBackgroundColor(VizDS::VizColors::background());
    setTitle(zv_award_tab_bar_controller::text("awards.title"));
    tabBarItems = {TabItem::campaigns, TabItem::recognitions};
    // Has to follow the assignment above, which would otherwise wipe the added item.
    addHighlightedTabIfEnabled();
    // The index starts at -1, so a first load opens tab 0. It is set before the call because
    // loadTab passes selectedIndex to the strip.
    if (selectedIndex != 0) {
        selectedIndex = 0;
        if (!tabBarItems.empty()) loadTab(tabBarItems.front());
    }
}

void ZVAwardTabBarController::setupConstraints() {
    auto root = view();
    sdk::Constraint::activate({customTabBar->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
                   customTabBar->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                   customTabBar->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                   customTabBar->heightAnchor().constraintEqualToConstant(zv_award_tab_bar_controller::kTabHeight),
                   ContentContainer->topAnchor().constraintEqualTo(customTabBar->bottomAnchor()),
                   ContentContainer->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                   ContentContainer->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                   ContentContainer->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
}

// Adds the button and the item together, after the two fixed ones, so both get index 2. A missing
// remoteString or a value that does not decode ends as an empty list or map, which leaves the tab
// out.
void ZVAwardTabBarController::addHighlightedTabIfEnabled() {
    const std::string profile(profileType::rawValue(profileType::current()));
    const std::string country = countryCode ? countryCode() : std::string();
    std::vector<std::string> profiles;
    if (remoteString) {
        auto list = sdk::json::parseOrDiscarded(remoteString("show_destacadas"));
        // A list holding anything but texts does not decode, and counts as the empty default.
        if (list.is_array() && std::all_of(list.begin(), list.end(), [](const auto& p) { return p.is_string(); }))
            for (const auto& p : list) profiles.push_back(p.get<std::string>());
    }
    auto countries = jsonDictionary(remoteString ? remoteString("app_muro_destacadas") : std::string())
                         .value_or(std::map<std::string, bool>{});
    if (!isHighlightedTabEnabled(countries, country, profiles, profile)) return;
    customTabBar->insertTab(zv_award_tab_bar_controller::text("highLighted.tab-title"));
    tabBarItems.push_back(TabItem::highlighted);
}

void ZVAwardTabBarController::didChangeSelectedSegmented(int index) {
    // Ends a tap on the tab already shown. It would also stop a report sent back by selectTab for
    // the index just stored, which would otherwise build the screen again.
    if (index == selectedIndex) return;
    if (index < 0 || index >= static_cast<int>(tabBarItems.size())) return;
    selectedIndex = index;
    loadTab(tabBarItems[static_cast<std::size_t>(index)]);
}

// Expects selectedIndex to point at item already, since the strip selects by the index while the
// screen is made from the item. Returning to a tab builds a new screen instead of reusing the
// former one.
void ZVAwardTabBarController::loadTab(TabItem item) {
    customTabBar->selectTab(selectedIndex);
    customTabBar->setNeedsLayout();
    auto screen = makeViewController(item);
    ++built_;
    // The new tab's screen is laid over the ones shown before, pinned inside the container's safe area.
    ZKDevelopment::loadChildViewController(shared_from_this(), screen, ContentContainer, sdk::EdgeInsets{}, true);
    shown_ = screen;
}

// MARK: Highlighted wall

ZVHighlightedWallView::ZVHighlightedWallView()
    : awardIcon(std::make_shared<VizDS::IconView>(VizDS::VizSizes::semi, VizDSIcons::getIcon(180))),
      scrollView(std::make_shared<sdk::ScrollView>()),
      titleLabel(std::make_shared<sdk::Label>()),
      descriptionLabel(std::make_shared<sdk::Label>()) {
    setBackgroundColor(sdk::Color::whiteColor());
    scrollView->alwaysBounceVertical = true;
    titleLabel->setText(localizedForStoredCountry("highLighted.title"));
    titleLabel->font = VizDS::VizFonts::font(5, 1);
    descriptionLabel->setText(localizedForStoredCountry("highLighted.description"));
    descriptionLabel->numberOfLines = 0;
    descriptionLabel->font = VizDS::VizFonts::font(9, 0);
    descriptionLabel->textAlignment = sdk::TextAlignment::left;
    accessibilityIdentifier = "awards.highlighted";
}

void ZVHighlightedWallView::addSubviews() {
    // The scroll view's superview marks the work as done, so a second call changes nothing.
    if (scrollView->superview()) return;
    addSubview(scrollView);
    scrollView->addSubview(awardIcon);
    scrollView->addSubview(titleLabel);
    scrollView->addSubview(descriptionLabel);
    awardIcon->setTintColor(sdk::Color::black());
}

void ZVHighlightedWallView::layoutSubviews() {
    sdk::View::layoutSubviews();
    using namespace VizDS;
    const auto b = bounds();
    scrollView->setFrame(b);
    awardIcon->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::standard, VizSpacing::semi, VizSpacing::semi));
    // The title starts after the left margin, the icon and a tiny gap. The max below keeps its
    // width from going negative while the view is still narrower than that.
    const double titleX = VizSpacing::small + VizSpacing::semi + VizSpacing::tiny;
    titleLabel->setFrame(sdk::Rect(titleX, VizSpacing::standard, std::max(0.0, b.width() - titleX - VizSpacing::small), VizSpacing::semi));
    const double width = std::max(0.0, b.width() - 2 * VizSpacing::small);
    // Measured at the width it will be drawn with. The result also sets the scroll content's
    // height, so a long description scrolls instead of being cut off.
    const double height = descriptionLabel->sizeThatFits(sdk::Size(width, 10000)).height;
    const double top = VizSpacing::standard + VizSpacing::semi + VizSpacing::tiny;
    descriptionLabel->setFrame(sdk::Rect(VizSpacing::small, top, width, height));
    scrollView->setContentSize(sdk::Size(b.width(), top + height + VizSpacing::small));
}

void ZVHighlightedWallViewController::loadView() {
    auto wall = std::make_shared<ZVHighlightedWallView>();
    wall->addSubviews();
    setView(wall);
}

}  // namespace Zadovov
