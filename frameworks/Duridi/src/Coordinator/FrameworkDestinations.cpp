// FrameworkDestinations.cpp — the framework's own screens behind a home's gates, and its share
// and download managers.
#include <Duridi/HomeCoordinator.h>
#include <Duridi/HomeViewController.h>
#include <Duridi/MagazineSectionScene.h>
#include <Duridi/MagazineDetailScene.h>
#include <Duridi/MagazineShareManager.h>
#include <Duridi/WebContentContainer.h>

namespace Duridi {

namespace {
// Supplies the screens a home coordinator uses when it is given no destinations of its own, by
// handing each request to the matching scene factory. The class keeps no state, so a single
// instance can serve repeated requests. A null result means there is no screen to show, and
// HomeCoordinator::navigate checks for it before showing or presenting anything.
class FrameworkDestinations final : public HomeDestinations {
public:
    std::shared_ptr<sdk::ViewController> seeAll(const MagazineSection& section,
                                                const std::optional<BrandMagazineSection>& brandSection) override {
        return MagazineSectionFactory::make(section, brandSection);
    }
    std::shared_ptr<sdk::ViewController> details(const Magazine& magazine, const MagazineSection& section,
                                                 const std::string& titleSection, std::optional<RovadaCore::Brand> brand) override {
        return MagazineDetailFactory::make(magazine, section, titleSection, brand);
    }
    std::shared_ptr<sdk::ViewController> webContent(const WebContent& content) override {
        auto page = WebContentContainerFactory::make(content);
        // The coordinator presents this page modally as the root of a new navigation controller,
        // where there is no earlier page to go back to, so the page carries its own close button.
        page->displayCloseButton = true;
        return page;
    }
    std::shared_ptr<sdk::ViewController> sharingPreference() override { return nullptr; }
};
}  // namespace

std::shared_ptr<HomeDestinations> makeFrameworkDestinations() { return std::make_shared<FrameworkDestinations>(); }

std::shared_ptr<MagazineShareManagerProtocol> makeMagazineShareManager() { return MagazineShareManagerFactory::make(); }

std::shared_ptr<sdk::ViewController> makeShareOptionsScreen(const Magazine&, const MagazineSection&, const std::string&) {
    return nullptr;
}
std::shared_ptr<MagazineDownloadManagerProtocol> makeMagazineDownloadManager() { return nullptr; }

}  // namespace Duridi
