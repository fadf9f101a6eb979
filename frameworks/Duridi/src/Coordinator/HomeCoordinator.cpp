// HomeCoordinator.cpp — builds the destination of each gate and shows it from the home.
#include <Duridi/HomeCoordinator.h>

#include <sdk/ui/Navigation.h>

#include <VizDS/VizDS.h>

#include <Duridi/Localize.h>

namespace Duridi {

// Turns a gate, the home's request to go somewhere, into a screen shown, a modal presented or a
// call to the share or download manager. The gate's kind decides which of its optional fields are
// needed, and a gate lacking one of them is dropped silently. Screens come from the destinations
// object, with a heading worked out here for the details screen. The coordinator holds its home
// screen weakly, so navigation stops once that screen is gone.
DetailHeading detailHeading(const MagazineSection& section, const std::optional<BrandMagazineSection>& brandSection) {
    DetailHeading heading;
    if (brandSection) {
        heading.title = brandSection->title();
        // A special magazine section keeps its title but gets no brand here, even when its group
        // has one.
        if (brandSection->kind() != BrandMagazineSection::Kind::specialMagazine && brandSection->group() &&
            brandSection->group()->brand) {
            // A brand text that fromRawValue does not know falls back to zodod rather than leaving
            // the heading without a brand.
            heading.brand = RovadaCore::brand::fromRawValue(*brandSection->group()->brand).value_or(RovadaCore::Brand::zodod);
        }
        return heading;
    }
    switch (section.kind()) {
        case MagazineSection::Kind::user: heading.title = Localize::Home::userMagazineSectionTitle(); break;
        case MagazineSection::Kind::consultant: heading.title = Localize::Home::consultantMagazineSectionTitle(); break;
        case MagazineSection::Kind::specialMagazine: heading.title = "special"; break;
    }
    return heading;
}

// Either manager may be null, in which case the matching gate does nothing; null destinations are
// replaced by the framework's own.
HomeCoordinator::HomeCoordinator(std::shared_ptr<MagazineShareManagerProtocol> magazineShareManager,
                                 std::shared_ptr<MagazineDownloadManagerProtocol> magazineDownloadManager,
                                 std::shared_ptr<HomeDestinations> destinations)
    : magazineShareManager(std::move(magazineShareManager)),
      magazineDownloadManager(std::move(magazineDownloadManager)),
      destinations_(destinations ? std::move(destinations) : makeFrameworkDestinations()) {}

void HomeCoordinator::navigate(const HomeGate& gate) {
    auto screen = viewController_.lock();
    if (!screen) return;  // the home is gone: nothing to show from
    switch (gate.kind) {
        case HomeGate::Kind::seeAll: {
            if (!gate.section) return;
            if (auto destination = destinations_->seeAll(*gate.section, gate.brandSection)) screen->show(destination);
            return;
        }
        case HomeGate::Kind::details: {
            if (!gate.section || !gate.magazine) return;
            const auto heading = detailHeading(*gate.section, gate.brandSection);
            if (auto destination = destinations_->details(*gate.magazine, *gate.section, heading.title, heading.brand)) {
                screen->show(destination);
            }
            return;
        }
        case HomeGate::Kind::share:
            if (gate.magazine && gate.section && gate.brand && magazineShareManager) {
                magazineShareManager->share(*gate.magazine, *gate.section, false, *gate.brand, screen);
            }
            return;
        case HomeGate::Kind::download: {
            if (!gate.magazine || !gate.section || !gate.brand || !magazineDownloadManager) return;
            // The coordinator holds the manager and the manager holds this closure, so a strong
            // pointer to the coordinator would form a cycle and keep both alive. The weak pointer
            // locks only if a shared_ptr owns the coordinator.
            std::weak_ptr<HomeCoordinator> weakSelf = weak_from_this();
            std::weak_ptr<sdk::ViewController> weakScreen = screen;
            // The action is set before the download starts, so it is in place whenever the manager
            // calls it, and it replaces the one from the previous download. Magazine, section and
            // brand are copied because the gate is only a reference and may be gone by then.
            magazineDownloadManager->callShareAction = [weakSelf, weakScreen, magazine = *gate.magazine,
                                                        section = *gate.section, brand = *gate.brand] {
                auto self = weakSelf.lock();
                auto from = weakScreen.lock();
                if (!self || !from || !self->magazineShareManager) return;
                // True marks a share that follows a download; the share gate above passes false.
                self->magazineShareManager->share(magazine, section, true, brand, from);
            };
            magazineDownloadManager->download(*gate.magazine, *gate.section, *gate.brand, screen);
            return;
        }
        case HomeGate::Kind::open: {
            if (!gate.content) return;
            auto page = destinations_->webContent(*gate.content);
            if (!page) return;
            // The page gets a navigation controller of its own because it is presented over the
            // home, not pushed onto the home's stack.
            auto navigation = std::make_shared<sdk::NavigationController>(page);
            navigation->navigationBar()->prefersLargeTitles = false;
            navigation->view()->setTintColor(VizDS::VizColors::primary());
            screen->present(navigation, true);
            return;
        }
        case HomeGate::Kind::preferences:
            if (auto destination = destinations_->sharingPreference()) screen->present(destination, true);
            return;
        case HomeGate::Kind::leave:
            if (auto navigation = screen->navigationController()) navigation->popViewController(true);
            return;
    }
}

}  // namespace Duridi
