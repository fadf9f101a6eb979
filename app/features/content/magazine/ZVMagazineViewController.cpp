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

std::string setting(std::string_view key, std::string fallback) {
    auto value = infoString(key).value_or("");
    while (!value.empty() && value.back() == '/') value.pop_back();
    return value.empty() ? fallback : value;
}

void sendEvent(const std::string& action, const std::string& label) {
    if (auto& send = ZVContentEnvironment::shared().sendEvent) send("Magazine", action, label);
}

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

std::string ZVMagazineViewController::magazineAddress(const std::string& site, std::int64_t code) {
    return site + "/c/" + std::to_string(code);
}

ZVMagazineViewController::ZVMagazineViewController() {
    const auto stored = sdk::UserDefaults::standard().string("ZVUserKey");
    const auto user = stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
    userId = user ? user->code : 0;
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
    magazineURL = magazineAddress(zv_magazine::setting(magazineSiteKey, "https://revista.zadovov.test"), userId);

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
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 390;
    const double inner = width - 32;
    titleView->setFrame({16, 104, inner, 200});
    heading->setFrame({16, 12, inner - 32, 48});
    actualMagazine->setFrame({16, 68, inner - 32, 40});
    oldMagazine->setFrame({16, 116, inner - 32, 40});
    topShare->setFrame({16, 160, inner - 32, 32});
    titleView->addSubview(heading);
    titleView->addSubview(actualMagazine);
    titleView->addSubview(oldMagazine);
    titleView->addSubview(topShare);
    videosView->setFrame({16, 316, inner, 360});
    videosTitle->setFrame({16, 8, inner - 32, 24});
    videosView->addSubview(videosTitle);
    const double videoWidth = (inner - 48) / 3;
    auto makePlayer = [&](std::shared_ptr<sdk::WebView>& web, std::shared_ptr<sdk::ActivityIndicatorView>& loader, int index) {
        web = sdk::View::make<sdk::WebView>();
        web->setFrame({16 + index * (videoWidth + 8), 40, videoWidth, videoWidth * 16 / 9});
        web->setAlpha(0);
        web->accessibilityIdentifier = "magazine.video." + std::to_string(index + 1);
        loader = sdk::View::make<sdk::ActivityIndicatorView>();
        loader->setFrame({16 + index * (videoWidth + 8) + videoWidth / 2 - 10, 100, 20, 20});
        loader->startAnimating();
        videosView->addSubview(web);
        videosView->addSubview(loader);
    };
    makePlayer(vimeoVideo, firstLoader, 0);
    makePlayer(vimeoVideo2, secondLoader, 1);
    makePlayer(vimeoVideo3, thirdLoader, 2);
    bottomShare->setFrame({16, 304, inner - 32, 40});
    videosView->addSubview(bottomShare);
    root->addSubview(titleView);
    root->addSubview(videosView);
    addShadow(*titleView, 4);
    addShadow(*videosView, 4);

    loadVideos();
    std::weak_ptr<ZVMagazineViewController> weak = std::static_pointer_cast<ZVMagazineViewController>(shared_from_this());
    auto on = [weak](const std::shared_ptr<sdk::Button>& b, std::function<void(ZVMagazineViewController&)> action) {
        b->addAction(
            [weak, action](sdk::Control&) {
                if (auto self = weak.lock()) action(*self);
            },
            sdk::ControlEvent::touchUpInside);
    };
    on(actualMagazine, [](ZVMagazineViewController& s) { s.visitContent(); });
    on(oldMagazine, [](ZVMagazineViewController& s) { s.visitOldContent(); });
    on(topShare, [](ZVMagazineViewController& s) { s.shareContent("top"); });
    on(bottomShare, [](ZVMagazineViewController& s) { s.shareContent("bottom"); });
    auto self = std::static_pointer_cast<ZVMagazineViewController>(shared_from_this());
    for (const auto& web : {vimeoVideo, vimeoVideo2, vimeoVideo3}) web->navigationDelegate = self;
}

void ZVMagazineViewController::loadVideos() {
    const std::pair<std::shared_ptr<sdk::WebView>, std::string> players[] = {{vimeoVideo, url}, {vimeoVideo2, url2}, {vimeoVideo3, url3}};
    for (const auto& [web, address] : players)
        if (auto parsed = sdk::URL::fromString(address); web && parsed) web->load(sdk::URLRequest(*parsed));
}

void ZVMagazineViewController::didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>&) {
    for (const auto& loader : {firstLoader, secondLoader, thirdLoader})
        if (loader) loader->stopAnimating();
    if (webView) webView->setAlpha(1);
}

void ZVMagazineViewController::visitContent() {
    zv_magazine::sendEvent("View", "View");
    if (!magazineURL) return;
    auto browser = std::make_shared<sdk::SafariViewController>(*magazineURL);
    browser->view()->accessibilityIdentifier = "magazine.browser";
    present(browser, true);
}

void ZVMagazineViewController::visitOldContent() {
    zv_magazine::sendEvent("View", "View old");
    auto browser = std::make_shared<sdk::SafariViewController>(oldURL);
    browser->view()->accessibilityIdentifier = "magazine.browser";
    present(browser, true);
}

void ZVMagazineViewController::shareContent(const std::string& label) {
    zv_magazine::sendEvent("Share", label);
    std::vector<sdk::ActivityItem> items = {sdk::ActivityItem::makeText(localized("magazine-share.text")),
                                            sdk::ActivityItem::makeURL(magazineURL.value_or(""))};
    auto sheet = std::make_shared<sdk::ActivityViewController>(items);
    sheet->view()->accessibilityIdentifier = "magazine.sheet";
    present(sheet, true);
}

}  // namespace Zadovov
