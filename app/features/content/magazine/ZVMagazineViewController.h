// ZVMagazineViewController.h — the web magazine page: the consultant's own copy of the current
// magazine and the previous one in the in-app browser, two share buttons and three embedded
// video players.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/web/WebView.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVMagazineViewController final : public ZVViewController, public sdk::NavigationDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Magazine";
    // The sites' addresses, settings of the bundle (with these defaults).
    static constexpr std::string_view magazineSiteKey = "MAGAZINE_SITE_URL";
    static constexpr std::string_view countrySiteKey = "MAGAZINE_COUNTRY_SITE_URL";
    static constexpr std::string_view videoPlayerKey = "MAGAZINE_VIDEO_PLAYER_URL";

    ZVMagazineViewController();
    std::int64_t userId = 0;
    std::optional<std::string> magazineURL;
    std::string oldURL, url, url2, url3;
    std::shared_ptr<sdk::Button> topShare, bottomShare, actualMagazine, oldMagazine;
    std::shared_ptr<sdk::View> titleView, videosView;
    // What the page scrolls: the two cards, one under the other.
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::WebView> vimeoVideo, vimeoVideo2, vimeoVideo3;
    std::shared_ptr<sdk::ActivityIndicatorView> firstLoader, secondLoader, thirdLoader;

    std::optional<std::string> tagType() const override { return std::string("magazine"); }
    void viewDidLoad() override;
    void loadVideos();
    void visitContent();
    void visitOldContent();
    void shareContent(const std::string& label);
    // The two share buttons' actions, and the action that shares with a given label.
    void topShareAction() { shareContent("top"); }
    void bottomShareAction() { shareContent("bottom"); }
    void shareContentWithLabel(const std::string& label) { shareContent(label); }
    void didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>& navigation) override;

    // The current magazine of a consultant on the magazine site.
    static std::string magazineAddress(const std::string& site, std::int64_t code);
};

}  // namespace Zadovov
