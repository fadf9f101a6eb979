// ZVMagazineViewController.cpp — the web magazine page.
#include "features/content/magazine/ZVMagazineViewController.h"

#include <sdk/foundation/UserDefaults.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Label.h>

#include "features/content/ZVContentEnvironment.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_magazine {
namespace {

// Builds the magazine screen: a card of buttons and a card of three embedded players, with
// addresses taken from the settings and the stored user. The constructor settles the user's code
// and the fixed addresses; viewDidLoad makes the personal address, creates and constrains the
// views, starts the loads and wires the buttons. Each player starts transparent with a spinner
// over it, and didFinish shows it once its page has loaded. The visit and share methods send their
// event first and then present a browser or a share sheet.
std::string setting(std::string_view key, std::string fallback) {
    auto value = infoString(key).value_or("");
    while (!value.empty() && value.back() == '/') value.pop_back();
    // Callers append paths that begin with a slash, so trailing ones are dropped: "site//" gives
    // "site". A missing value, an empty one and one made only of slashes all take the fallback.
    // The fallback is returned as written, so it must not end in a slash itself.
    return value.empty() ? fallback : value;
}

void sendEvent(const std::string& action, const std::string& label) {
    // The sender is optional; without one the event is dropped and the caller carries on.
    if (auto& send = ZVContentEnvironment::shared().sendEvent) send("Magazine", action, label);
}

// One maker serves both looks: filled is white text on amber with no border, the other amber text
// on white with a border one point wide. Position and action are left to the caller.
std::shared_ptr<sdk::Button> button(const std::string& title, const std::string& identifier, bool filled) {
    auto b = sdk::Button::make();
    b->setTitle(title);
    b->setTitleColor(filled ? sdk::Color::whiteColor() : sdk::Color::hex("#E9AA25"));
    b->setBackgroundColor(filled ? sdk::Color::hex("#f4ac34") : sdk::Color::whiteColor());
    b->layer()->cornerRadius = 8;
    b->layer()->borderWidth = filled ? 0 : 1;
    b->layer()->borderColor = sdk::Color::hex("#E9AA25");
    b->accessibilityIdentifier = identifier;
    return b;
}

}  // namespace
}  // namespace zv_magazine

// The site has to come without a trailing slash, as setting returns it. Code 42 gives the site
// followed by "/c/42".
std::string ZVMagazineViewController::magazineAddress(const std::string& site, std::int64_t code) {
    return site + "/c/" + std::to_string(code);
}

ZVMagazineViewController::ZVMagazineViewController() {
    const auto stored = sdk::UserDefaults::standard().string("ZVUserKey");
    const auto user = stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
    // No stored user and stored text that doesn't yield one both give code 0, and the magazine
    // address then ends in "/c/0".
    userId = user ? user->code : 0;
    // The settings are read once here, so a later change to them doesn't reach the players or the
    // previous magazine of this controller.
    const auto player = zv_magazine::setting(videoPlayerKey, "https://player.zadovov.test");
    oldURL = zv_magazine::setting(countrySiteKey, "https://www.zadovov.test") + "/revista-mobile";
    url = player + "/video/354307451?playsinline=1";
    url2 = player + "/video/354307511?playsinline=1";
    url3 = player + "/video/354307542?playsinline=1";
}

void ZVMagazineViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "magazine.screen";
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    setTitle(localized("magazine.title"));
    // Uses userId as it stands when the view loads; a change after that doesn't alter the address.
    magazineURL = magazineAddress(zv_magazine::setting(magazineSiteKey, "https://revista.zadovov.test"), userId);

    // The page scrolls: two cards one under the other, as wide as the screen less their margins,
    // the three players side by side in the second with the height of a phone's upright video.
    scrollView = sdk::View::make<sdk::ScrollView>();
    scrollView->accessibilityIdentifier = "magazine.scroll";
    // Everything that scrolls sits in this one view. Its edges are tied to the scroll view, so its
    // height becomes the height of the scrolled page.
    auto content = sdk::View::make();
    titleView = sdk::View::make();
    titleView->setBackgroundColor(sdk::Color::whiteColor());
    auto heading = sdk::View::make<sdk::Label>();
    heading->setText(localized("magazine.heading"));
    heading->font = sdk::Font::boldSystemFont(18);
    heading->numberOfLines = 2;
    actualMagazine = zv_magazine::button(localized("magazine.current"), "magazine.current", true);
    oldMagazine = zv_magazine::button(localized("magazine.previous"), "magazine.previous", false);
    topShare = zv_magazine::button(localized("magazine.share"), "magazine.share.top", false);
    videosView = sdk::View::make();
    videosView->setBackgroundColor(sdk::Color::whiteColor());
    auto videosTitle = sdk::View::make<sdk::Label>();
    videosTitle->setText(localized("magazine.videos"));
    videosTitle->font = sdk::Font::boldSystemFont(16);
    bottomShare = zv_magazine::button(localized("magazine.share"), "magazine.share.bottom", true);
    // The references are to the members themselves, so each call fills one web view and its
    // loader. The index counts from 0 and the identifiers from 1: index 0 gives "magazine.video.1"
    // and "magazine.loader.1".
    auto makePlayer = [](std::shared_ptr<sdk::WebView>& web, std::shared_ptr<sdk::ActivityIndicatorView>& loader, int index) {
        web = sdk::View::make<sdk::WebView>();
        // Hidden by alpha rather than removed, so the player keeps its place in the layout while
        // its page loads.
        web->setAlpha(0);
        web->accessibilityIdentifier = "magazine.video." + std::to_string(index + 1);
        loader = sdk::View::make<sdk::ActivityIndicatorView>();
        loader->accessibilityIdentifier = "magazine.loader." + std::to_string(index + 1);
        loader->startAnimating();
    };
    makePlayer(vimeoVideo, firstLoader, 0);
    makePlayer(vimeoVideo2, secondLoader, 1);
    makePlayer(vimeoVideo3, thirdLoader, 2);

    // Adds children in the order given and turns off their automatic constraints, which would
    // otherwise conflict with the ones below. All views must be placed before the constraints are
    // activated, since two views can be related only when they share an ancestor.
    auto place = [](const std::shared_ptr<sdk::View>& parent, const std::vector<std::shared_ptr<sdk::View>>& children) {
        for (const auto& child : children) {
            child->translatesAutoresizingMaskIntoConstraints = false;
            parent->addSubview(child);
        }
    };
    place(root, {scrollView});
    place(scrollView, {content});
    place(content, {titleView, videosView});
    place(titleView, {heading, actualMagazine, oldMagazine, topShare});
    // The loaders come after the web views, so they are drawn on top of them.
    place(videosView, {videosTitle, vimeoVideo, vimeoVideo2, vimeoVideo3, firstLoader, secondLoader, thirdLoader, bottomShare});

    constexpr double margin = 16, gap = 8;
    // The vertical chain inside each card runs unbroken from top to bottom and so sets the card's
    // height: the first is 160 points plus its heading (12 + 8 + 40 + 8 + 40 + 8 + 32 + 12). The
    // content is as wide as the scroll view, so the page moves only up and down. On a screen 375
    // wide a card is 343, each player (343 - 32 - 16) / 3, about 98.3, and its height 16/9 of
    // that, about 174.8.
    std::vector<std::shared_ptr<sdk::Constraint>> constraints = {
        scrollView->topAnchor().constraintEqualTo(root->topAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        content->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        content->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        content->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        content->widthAnchor().constraintEqualTo(scrollView->widthAnchor()),

        titleView->topAnchor().constraintEqualTo(content->topAnchor(), margin),
        videosView->topAnchor().constraintEqualTo(titleView->bottomAnchor(), 12),
        videosView->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -margin),

        heading->topAnchor().constraintEqualTo(titleView->topAnchor(), 12),
        actualMagazine->topAnchor().constraintEqualTo(heading->bottomAnchor(), gap),
        actualMagazine->heightAnchor().constraintEqualToConstant(40),
        oldMagazine->topAnchor().constraintEqualTo(actualMagazine->bottomAnchor(), gap),
        oldMagazine->heightAnchor().constraintEqualToConstant(40),
        topShare->topAnchor().constraintEqualTo(oldMagazine->bottomAnchor(), gap),
        topShare->heightAnchor().constraintEqualToConstant(32),
        topShare->bottomAnchor().constraintEqualTo(titleView->bottomAnchor(), -12),

        videosTitle->topAnchor().constraintEqualTo(videosView->topAnchor(), gap),
        vimeoVideo->topAnchor().constraintEqualTo(videosTitle->bottomAnchor(), gap),
        vimeoVideo->leadingAnchor().constraintEqualTo(videosView->leadingAnchor(), margin),
        vimeoVideo2->leadingAnchor().constraintEqualTo(vimeoVideo->trailingAnchor(), gap),
        vimeoVideo3->leadingAnchor().constraintEqualTo(vimeoVideo2->trailingAnchor(), gap),
        vimeoVideo3->trailingAnchor().constraintEqualTo(videosView->trailingAnchor(), -margin),
        vimeoVideo->heightAnchor().constraintEqualTo(vimeoVideo->widthAnchor(), 16.0 / 9.0, 0),
        bottomShare->topAnchor().constraintEqualTo(vimeoVideo->bottomAnchor(), margin),
        bottomShare->heightAnchor().constraintEqualToConstant(40),
        bottomShare->bottomAnchor().constraintEqualTo(videosView->bottomAnchor(), -margin),
    };
    // Both cards, and every row inside them, keep the same margins at any width.
    for (const auto& card : {titleView, videosView}) {
        constraints.push_back(card->leadingAnchor().constraintEqualTo(content->leadingAnchor(), margin));
        constraints.push_back(card->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -margin));
    }
    // Each row is paired with the card that holds it. The players are left out because their sides
    // are chained to one another above; a new full-width row needs an entry here as well as its
    // vertical constraints.
    const std::pair<std::shared_ptr<sdk::View>, std::shared_ptr<sdk::View>> rows[] = {
        {heading, titleView}, {actualMagazine, titleView}, {oldMagazine, titleView}, {topShare, titleView},
        {videosTitle, videosView}, {bottomShare, videosView}};
    for (const auto& [row, card] : rows) {
        constraints.push_back(row->leadingAnchor().constraintEqualTo(card->leadingAnchor(), margin));
        constraints.push_back(row->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -margin));
    }
    // The three players share the row equally; each loader spins in the middle of its player.
    for (const auto& web : {vimeoVideo2, vimeoVideo3}) {
        // The first player alone has a height rule and a place under the title; the other two copy
        // its top, width and height. Equal widths are also what makes the horizontal chain
        // solvable, as it fixes just the outer edges and the gaps.
        constraints.push_back(web->topAnchor().constraintEqualTo(vimeoVideo->topAnchor()));
        constraints.push_back(web->widthAnchor().constraintEqualTo(vimeoVideo->widthAnchor()));
        constraints.push_back(web->heightAnchor().constraintEqualTo(vimeoVideo->heightAnchor()));
    }
    // The loaders get only a centre; their size is left to the indicator itself.
    const std::pair<std::shared_ptr<sdk::View>, std::shared_ptr<sdk::View>> loaders[] = {
        {firstLoader, vimeoVideo}, {secondLoader, vimeoVideo2}, {thirdLoader, vimeoVideo3}};
    for (const auto& [loader, web] : loaders) {
        constraints.push_back(loader->centerXAnchor().constraintEqualTo(web->centerXAnchor()));
        constraints.push_back(loader->centerYAnchor().constraintEqualTo(web->centerYAnchor()));
    }
    // Activated in one go, after the loops above have added their share to the list.
    sdk::Constraint::activate(constraints);
    addShadow(*titleView, 4);
    addShadow(*videosView, 4);

    loadVideos();
    std::weak_ptr<ZVMagazineViewController> weak = std::static_pointer_cast<ZVMagazineViewController>(shared_from_this());
    // Wires a button to a method without letting the button keep the screen alive. The lock holds
    // the controller for the length of the action, and a tap that comes after it is gone does
    // nothing.
    auto on = [weak](const std::shared_ptr<sdk::Button>& b, std::function<void(ZVMagazineViewController&)> action) {
        b->addAction(
            [weak, action](sdk::Control&) {
                if (auto self = weak.lock()) action(*self);
            },
            sdk::ControlEvent::touchUpInside);
    };
    on(actualMagazine, [](ZVMagazineViewController& s) { s.visitContent(); });
    on(oldMagazine, [](ZVMagazineViewController& s) { s.visitOldContent(); });
    on(topShare, [](ZVMagazineViewController& s) { s.topShareAction(); });
    on(bottomShare, [](ZVMagazineViewController& s) { s.bottomShareAction(); });
    auto self = std::static_pointer_cast<ZVMagazineViewController>(shared_from_this());
    for (const auto& web : {vimeoVideo, vimeoVideo2, vimeoVideo3}) web->navigationDelegate = self;
}

void ZVMagazineViewController::loadVideos() {
    // Pairs each web view with its address, so the order here decides which video stands where,
    // from left to right. A pair with no web view or an address that doesn't parse is skipped, and
    // the others still load.
    const std::pair<std::shared_ptr<sdk::WebView>, std::string> players[] = {{vimeoVideo, url}, {vimeoVideo2, url2}, {vimeoVideo3, url3}};
    for (const auto& [web, address] : players)
        if (auto parsed = sdk::URL::fromString(address); web && parsed) web->load(sdk::URLRequest(*parsed));
}

void ZVMagazineViewController::didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>&) {
    for (const auto& loader : {firstLoader, secondLoader, thirdLoader})
        if (loader) loader->stopAnimating();
    // Only the web view that reported is shown; the other players stay transparent until their own
    // pages finish.
    if (webView) webView->setAlpha(1);
}

void ZVMagazineViewController::visitContent() {
    zv_magazine::sendEvent("View", "View");
    // The event has already gone out by now, so a tap is counted even when there is no address to
    // open.
    if (!magazineURL) return;
    auto browser = std::make_shared<sdk::SafariViewController>(*magazineURL);
    browser->view()->accessibilityIdentifier = "magazine.browser";
    present(browser, true);
}

// Needs no user: oldURL is made in the constructor from the country site or its fallback, so there
// is no address to check for here.
void ZVMagazineViewController::visitOldContent() {
    zv_magazine::sendEvent("View", "View old");
    auto browser = std::make_shared<sdk::SafariViewController>(oldURL);
    browser->view()->accessibilityIdentifier = "magazine.browser";
    present(browser, true);
}

// Serves both share buttons' events, with the label telling them apart. The sheet gets two
// separate items, the localized text and then the personal address, so the address is not part of
// the translated string.
void ZVMagazineViewController::shareContent(const std::string& label) {
    zv_magazine::sendEvent("Share", label);
    std::vector<sdk::ActivityItem> items = {sdk::ActivityItem::makeText(localized("magazine-share.text")),
                                            sdk::ActivityItem::makeURL(magazineURL.value_or(""))};
    auto sheet = std::make_shared<sdk::ActivityViewController>(items);
    sheet->view()->accessibilityIdentifier = "magazine.sheet";
    present(sheet, true);
}

}  // namespace Zadovov
