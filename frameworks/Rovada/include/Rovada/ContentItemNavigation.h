// ContentItemNavigation.h — where a tapped item of the search or a see-all page leads: the share
// screen of an image or GIF (with the edit and download options of the brand), the video
// sharing screen, a web address opened outside the application, or leaving the screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>

#include <Rovada/ContentItem.h>
#include <Rovada/ContentSection.h>
#include <Rovada/DependencyContainer.h>

namespace Rovada {

// What the share screen of one image is opened with.
struct ImageShareRequest {
    std::optional<RovadaCore::Brand> brand;
    std::string itemPath;
    std::string id;
    bool canEdit = false;
    bool canDownload = false;
    ContentItem item;
    // The shareable record's section title: the gate's, or empty.
    std::string sectionTitle;
    // The share analytics: the item's section title or "zodod", and its badge text.
    std::string analyticsBrand;
    std::optional<std::string> infoBadge;
    std::shared_ptr<RovadaCore::AnalyticsTracker> tracker;
    // Whether the screen itself carries the item's badge (the branded home's items do).
    bool showsBadge = false;
};

struct VideoShareRequest {
    ContentItem item;
    std::string sectionTitle;
    std::optional<RovadaCore::Brand> brand;
};

class ContentItemCoordinating {
public:
    virtual ~ContentItemCoordinating() = default;
    virtual void navigate(const ContentItemGate& gate) = 0;
    std::weak_ptr<sdk::ViewController> viewController;
};

class ContentItemCoordinator final : public ContentItemCoordinating {
public:
    using ShareScreenMaker = std::function<std::shared_ptr<sdk::ViewController>(const ImageShareRequest&)>;
    using VideoScreenMaker = std::function<std::shared_ptr<sdk::ViewController>(const VideoShareRequest&)>;
    // The sharing screens register their builders at start-up.
    static void setShareScreenFactory(ShareScreenMaker make);
    static void setVideoSharingFactory(VideoScreenMaker make);
    // The registered builders' screens for other openers (the branded home); none while no
    // builder is registered.
    static std::shared_ptr<sdk::ViewController> shareScreen(const ImageShareRequest& request);
    static std::shared_ptr<sdk::ViewController> videoSharingScreen(const VideoShareRequest& request);

    explicit ContentItemCoordinator(std::shared_ptr<HasToggleSettings> dependencies) : dependencies(std::move(dependencies)) {}
    // A web address leaves the application only when it is an http or https one.
    void navigate(const ContentItemGate& gate) override;
    const std::shared_ptr<HasToggleSettings> dependencies;

    // The request an image or GIF gate makes of the share screen.
    ImageShareRequest shareRequest(const ContentItemGate& gate) const;
};

}  // namespace Rovada
