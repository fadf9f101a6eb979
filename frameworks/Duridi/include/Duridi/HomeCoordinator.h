// HomeCoordinator.h — where the magazine homes lead: the share and download managers' faces,
// the anchor of a share sheet, the screens a home opens, and the coordinator that builds and
// shows them for a gate.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Geometry.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/Brand.h>

#include <Duridi/HomeScene.h>
#include <Duridi/Magazine.h>

namespace Duridi {

// Where a share sheet is anchored.
struct ShareViewSource {
    enum class Kind { view, barButtonItem, rect };
    Kind kind = Kind::view;
    std::shared_ptr<sdk::View> view;
    std::shared_ptr<sdk::BarButtonItem> barButtonItem;
    sdk::Rect rect;

    static ShareViewSource ofView(std::shared_ptr<sdk::View> view) { return {Kind::view, std::move(view), {}, {}}; }
    static ShareViewSource ofBarButtonItem(std::shared_ptr<sdk::BarButtonItem> item) {
        return {Kind::barButtonItem, nullptr, std::move(item), {}};
    }
    static ShareViewSource ofRect(sdk::Rect rect) { return {Kind::rect, nullptr, nullptr, rect}; }
};

// A screen from which a share can start.
class ShareViewSourceProvider {
public:
    virtual ~ShareViewSourceProvider() = default;
    virtual ShareViewSource shareViewSource() const = 0;
};

class MagazineShareManagerProtocol {
public:
    virtual ~MagazineShareManagerProtocol() = default;
    // The whole share flow of one magazine, started from `from` (a screen that provides a
    // share source).
    virtual void share(const Magazine& magazine, const MagazineSection& section, bool comesFromDownloadModal,
                       RovadaCore::Brand brand, const std::shared_ptr<sdk::ViewController>& from) = 0;
};

class MagazineDownloadManagerProtocol {
public:
    virtual ~MagazineDownloadManagerProtocol() = default;
    // Run when the consultant chooses to share instead of downloading.
    std::function<void()> callShareAction;
    virtual void download(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand,
                          const std::shared_ptr<sdk::ViewController>& from) = 0;
};

// The screens a home opens; each call builds a new one (nullptr: the screen is not available).
class HomeDestinations {
public:
    virtual ~HomeDestinations() = default;
    virtual std::shared_ptr<sdk::ViewController> seeAll(const MagazineSection& section,
                                                        const std::optional<BrandMagazineSection>& brandSection) = 0;
    virtual std::shared_ptr<sdk::ViewController> details(const Magazine& magazine, const MagazineSection& section,
                                                         const std::string& titleSection,
                                                         std::optional<RovadaCore::Brand> brand) = 0;
    // The page with its close button offered.
    virtual std::shared_ptr<sdk::ViewController> webContent(const WebContent& content) = 0;
    virtual std::shared_ptr<sdk::ViewController> sharingPreference() = 0;
};

// The framework's own screens.
std::shared_ptr<HomeDestinations> makeFrameworkDestinations();

// The title and brand a detail screen opened from a home carries.
struct DetailHeading {
    std::string title;
    RovadaCore::Brand brand = RovadaCore::Brand::zodod;
    bool operator==(const DetailHeading&) const = default;
};
DetailHeading detailHeading(const MagazineSection& section, const std::optional<BrandMagazineSection>& brandSection);

class HomeCoordinating {
public:
    virtual ~HomeCoordinating() = default;
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    virtual void setViewController(const std::shared_ptr<sdk::ViewController>& viewController) = 0;
    virtual void navigate(const HomeGate& gate) = 0;
};

class HomeCoordinator final : public HomeCoordinating, public std::enable_shared_from_this<HomeCoordinator> {
public:
    // Without destinations, the framework's own screens.
    HomeCoordinator(std::shared_ptr<MagazineShareManagerProtocol> magazineShareManager,
                    std::shared_ptr<MagazineDownloadManagerProtocol> magazineDownloadManager,
                    std::shared_ptr<HomeDestinations> destinations = nullptr);

    // Held weakly: the home's screen owns the scene.
    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<sdk::ViewController>& viewController) override {
        viewController_ = viewController;
    }
    void navigate(const HomeGate& gate) override;

    const std::shared_ptr<MagazineShareManagerProtocol> magazineShareManager;
    std::shared_ptr<MagazineDownloadManagerProtocol> magazineDownloadManager;

private:
    std::weak_ptr<sdk::ViewController> viewController_;
    std::shared_ptr<HomeDestinations> destinations_;
};

}  // namespace Duridi
