// ZizoHomeCoordinator.cpp — the branded home's navigation and assembly.
#include "ZizoHomeCoordinator.h"

#include <cctype>

#include <sdk/ui/Application.h>

#include <Duridi/Duridi.h>

#include <Rovada/ContentSearchScreen.h>
#include <Rovada/ContentSectionScreen.h>
#include <Rovada/RovadaInterface.h>

#include "Chatbot/ChatbotScene.h"
#include "KeyboardOnboarding/KeyboardOnboardingScene.h"
#include "PostEditor/GiftAssemblerViewController.h"
#include "Routing/EditorRoutes.h"
#include "Routing/SharingRoutes.h"
#include "ZizoHomeInteractor.h"
#include "ZizoHomePresenter.h"
#include "ZizoHomeViewController.h"

namespace Rovada {
// Makes the screen for each destination of the home, shows it from the home's controller, and
// assembles the whole scene. A gate reaches the coordinator's navigate, which opens web addresses
// outside the application and asks ZizoHomeScreens for a screen for the rest; a null screen means
// nothing is shown. The factory fills in the services not passed to it, builds from the
// coordinator up to the view controller, and then ties the finished screen back to the presenter
// and the coordinator. The same factory is registered with the framework's entry point when the
// library loads.
std::shared_ptr<sdk::ViewController> ZizoHomeScreens::make(const ZizoHomeGate& gate,
                                                           const std::shared_ptr<DependencyContainer>& dependencies) {
    switch (gate.kind) {
        case ZizoHomeGate::Kind::contentSection: {
            // A gate without a section still opens the screen, with an empty reference.
            const auto section = gate.section.value_or(ContentSectionRef{});
            return ContentSectionFactory::make({section.identifier, section.title}, gate.brand);
        }
        case ZizoHomeGate::Kind::search: return ContentSearchFactory::make();
        case ZizoHomeGate::Kind::magazine: {
            // The item is read just below, so a gate without one yields no screen and navigate
            // stops quietly.
            if (!gate.item) return nullptr;
            // One magazine of the section, opened with the framework's own brand as the target.
            const auto magazine = gate.item->asMagazine();
            return Duridi::Duridi::Factory::make(
                MagazineConfigurationBridge::configuration(*dependencies, std::nullopt), dependencies->analyticsTracker(),
                nullptr, dependencies->sharedKeyValueStorage(), magazine, Duridi::MagazineSection::user({magazine}),
                gate.sectionTitle.value_or(""), dependencies->toggleSettings(), gate.brand);
        }
        case ZizoHomeGate::Kind::magazineSection: {
            // The magazine home of the cycle, for the main brand.
            return Duridi::Duridi::Factory::make(
                MagazineConfigurationBridge::configuration(*dependencies, RovadaCore::Brand::zodod),
                dependencies->analyticsTracker(), dependencies->performanceTracker(), dependencies->sharedKeyValueStorage(),
                dependencies->toggleSettings());
        }
        case ZizoHomeGate::Kind::chatbot: return ChatbotFactory::make(gate.url);
        case ZizoHomeGate::Kind::keyboardOnboarding: return KeyboardOnboardingFactory::make();
        case ZizoHomeGate::Kind::image:
        case ZizoHomeGate::Kind::gif: {
            if (!gate.item) return nullptr;
            // The two gate enums are separate types; only image and gif reach this line, so one
            // comparison is enough to translate.
            const auto kind = gate.kind == ZizoHomeGate::Kind::image ? ContentItemGate::Kind::image : ContentItemGate::Kind::gif;
            // The options follow the home's switches; the share screen gets a container of its own.
            auto request = ContentItemCoordinator(dependencies)
                               .shareRequest(ContentItemGate{kind, gate.item, gate.sectionTitle.value_or(""), gate.brand, std::nullopt});
            // Set after shareRequest has built the options, so it holds whatever the switches
            // gave.
            request.showsBadge = true;
            return ContentItemCoordinator::shareScreen(request);
        }
        case ZizoHomeGate::Kind::video:
            if (!gate.item) return nullptr;
            return ContentItemCoordinator::videoSharingScreen(VideoShareRequest{*gate.item, gate.sectionTitle.value_or(""), gate.brand});
        case ZizoHomeGate::Kind::stories: return sharingRoutes::storiesCaptureScreen();
        case ZizoHomeGate::Kind::createYourPosts: {
            // A fresh container that hides the parameter of the same name: the post editor does
            // not share the scene's toggles, caches or other services held by the coordinator's
            // container.
            auto dependencies = std::make_shared<DependencyContainer>();
            return GiftAssemblerViewController::make(GiftAssemblerViewModel::makeDefault(dependencies), dependencies,
                                                     std::make_shared<SharingPostEditorRoutes>());
        }
        // A web address is opened outside, never as a screen.
        case ZizoHomeGate::Kind::webView: return nullptr;
    }
    // Reached only by a kind outside the enum's named values, since every case above returns.
    return nullptr;
}

bool ZizoHomeCoordinator::isOpenableOutside(const std::string& url) {
    auto parsed = sdk::URL::fromString(url);
    if (!parsed || !parsed->scheme() || !parsed->host() || parsed->host()->empty()) return false;
    return *parsed->scheme() == "https" || *parsed->scheme() == "http";
}

void ZizoHomeCoordinator::navigate(const ZizoHomeGate& gate) {
    // The controller is held weakly, so a gate arriving after the home has closed does nothing.
    // The locked pointer keeps the controller alive until the new screen is shown.
    auto origin = viewController_.lock();
    if (!origin) return;
    using Kind = ZizoHomeGate::Kind;
    // Handled before any screen is asked for, since make returns null for this kind and the
    // address would be dropped.
    if (gate.kind == Kind::webView) {
        // Other schemes could start other applications or run scripts; they stay closed.
        if (isOpenableOutside(gate.url)) sdk::Application::shared().open(gate.url);
        return;
    }
    auto screen = screens_->make(gate, dependencies_);
    if (!screen) return;
    // Decides how the screen appears: presented over the home, or handed to the controller's show.
    // A new kind without a case of its own goes to show with its presentation style untouched.
    switch (gate.kind) {
        case Kind::contentSection:
        case Kind::search:
            // Section and search fade in; the other presented screens below keep their default
            // transition.
            screen->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            origin->present(screen, true);
            break;
        case Kind::image:
        case Kind::gif:
        case Kind::video:
        case Kind::createYourPosts:
        case Kind::stories:
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            origin->present(screen, true);
            break;
        case Kind::chatbot:
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            origin->show(screen);
            break;
        // Magazine, magazine section and keyboard onboarding arrive here.
        default: origin->show(screen); break;
    }
}

std::shared_ptr<sdk::ViewController> ZizoHomeFactory::make(std::int64_t userId,
                                                           std::shared_ptr<DependencyContainer> dependencies,
                                                           std::shared_ptr<ZizoHomeWorking> worker,
                                                           std::shared_ptr<ZizoHomeScreens> screens,
                                                           std::shared_ptr<SettingsInteractorProtocol> settings) {
    // Comes first because the container is dereferenced further down, where a null would crash.
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    // The consultant's settings over the content gateway, kept in the scene's cache.
    if (!settings) {
        // A second container, over the same framework-wide state.
        DependencyContainer container;
        // This worker belongs to the settings and hides the home's worker parameter inside this
        // block only; the parameter is still as the caller passed it when it is tested below.
        auto worker = std::make_shared<SettingsWorker>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
        settings = std::make_shared<SettingsInteractor>(container.cacheStorage(), std::move(worker),
                                                        container.toggleSettings(), container.userDataProvider());
    }
    // A worker passed by the caller is kept; the default is made only for null.
    if (!worker) worker = std::make_shared<ZizoHomeWorker>();
    // The screens may still be null here; the coordinator's constructor then makes the standard
    // ones.
    auto coordinator = std::make_shared<ZizoHomeCoordinator>(dependencies, std::move(screens));
    // The magazine rows and screens of the home open magazines of the main brand.
    Duridi::Duridi::setupConfiguration(MagazineConfigurationBridge::configuration(*dependencies, RovadaCore::Brand::zodod));
    auto presenter = std::make_shared<ZizoHomePresenter>(coordinator);
    auto interactor = std::make_shared<ZizoHomeInteractor>(
        presenter, worker, std::make_shared<RovadaHomeConfigurationRepository>(), dependencies,
        std::move(settings), userId);
    // The screen is made last because it needs the interactor, which needs the presenter, which
    // needs the coordinator.
    auto screen = std::make_shared<ZizoHomeViewController>(interactor);
    presenter->setView(screen);
    // Until this call the coordinator has no origin and navigate returns without showing anything,
    // so the links must be made before the screen is handed out. The coordinator keeps only a weak
    // pointer, so the caller has to hold the returned screen.
    coordinator->setViewController(screen);
    return screen;
}

void ZizoHomeFactory::registerAsHome() {
    // Passes on only the user id, so a home opened through the entry point gets the default
    // container, worker, screens and settings, made anew each time.
    RovadaInterface::setZizoHomeFactory([](std::int64_t userId) { return ZizoHomeFactory::make(userId); });
}

namespace {
// The framework's own branded home, in place once the library is loaded.
[[maybe_unused]] const bool registered = [] {
    // Runs while the library's static objects are being initialised, before any code asks for the
    // home; the returned true only gives the constant a value.
    ZizoHomeFactory::registerAsHome();
    return true;
}();
}  // namespace

}  // namespace Rovada
