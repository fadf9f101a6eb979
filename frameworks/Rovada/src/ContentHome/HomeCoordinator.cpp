// HomeCoordinator.cpp — the classic home's destinations: which screen each one builds and how it
// is shown from the home.
#include <Rovada/HomeCoordinator.h>

#include <sdk/ui/Application.h>
#include <sdk/ui/Navigation.h>

#include <Duridi/Duridi.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/ContentSearchScreen.h>
#include <Rovada/ContentSectionScreen.h>
#include <Rovada/FeatureFlagManager.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/URLOpener.h>

#include "Chatbot/ChatbotScene.h"
#include "KeyboardOnboarding/KeyboardOnboardingScene.h"
#include "LiveShopping/LiveshoppingRulesScene.h"
#include "LiveShopping/LiveshoppingScene.h"
#include "PostEditor/GiftAssemblerViewController.h"
#include "Routing/SharingRoutes.h"
#include "Stories/StoriesCaptureScene.h"

namespace Rovada {

namespace {
// The makers live in function-local statics, created at first use, so a setter can run while other
// files are still initialising their globals. A maker that is not set tests false, and build then
// falls back to the built-in screen.
HomeCoordinator::ContentSectionMaker& contentSectionMaker() {
    static HomeCoordinator::ContentSectionMaker make;
    return make;
}
HomeCoordinator::ScreenMaker& searchMaker() {
    static HomeCoordinator::ScreenMaker make;
    return make;
}
HomeCoordinator::ScreenMaker& storiesMaker() {
    static HomeCoordinator::ScreenMaker make;
    return make;
}
HomeCoordinator::LiveshoppingMaker& liveshoppingMaker() {
    static HomeCoordinator::LiveshoppingMaker make;
    return make;
}
// Has the same type as the slot above but a separate store: replacing the live shopping screen
// leaves the rules screen alone.
HomeCoordinator::LiveshoppingMaker& liveshoppingRulesMaker() {
    static HomeCoordinator::LiveshoppingMaker make;
    return make;
}

// Copies the home's model field by field into the one the live shopping scenes take. A gate
// without a model gives a default one, so the scene is still built.
LiveshoppingModel liveshoppingModel(const HomeGate& gate) {
    const auto model = gate.liveshopping.value_or(HomeLiveshoppingModel{});
    return LiveshoppingModel{model.image, model.titleText, model.shareText, model.shopId, model.link};
}

enum class Showing { present, show };
}  // namespace

// Each setter replaces the previous maker, and passing an empty one brings the built-in screen
// back.
void HomeCoordinator::setContentSectionFactory(ContentSectionMaker make) { contentSectionMaker() = std::move(make); }
void HomeCoordinator::setContentSearchFactory(ScreenMaker make) { searchMaker() = std::move(make); }
void HomeCoordinator::setStoriesFactory(ScreenMaker make) { storiesMaker() = std::move(make); }
void HomeCoordinator::setLiveshoppingFactory(LiveshoppingMaker make) { liveshoppingMaker() = std::move(make); }
void HomeCoordinator::setLiveshoppingRulesToShareFactory(LiveshoppingMaker make) {
    liveshoppingRulesMaker() = std::move(make);
}

// Builds the screen without showing it. A null result means there is nothing to show, and navigate
// then stops quietly; this happens for a web address and for an image, gif, video or magazine gate
// that carries no item.
std::shared_ptr<sdk::ViewController> HomeCoordinator::build(const HomeGate& gate) {
    using Kind = HomeGate::Kind;
    switch (gate.kind) {
        case Kind::contentSection: {
            // A gate without a section yields an empty one, so the screen is still built instead
            // of the tap being dropped.
            const ContentSection section = gate.section ? ContentSection{gate.section->identifier, gate.section->title}
                                                        : ContentSection{};
            if (auto& make = contentSectionMaker()) return make(section, gate.brand);
            return makeContentSectionScreen(section, gate.brand);
        }
        case Kind::image:
        case Kind::gif: {
            // The item is needed to build the share request, so a gate without one gives no
            // screen.
            if (!gate.item) return nullptr;
            ContentItemGate item;
            item.kind = gate.kind == Kind::image ? ContentItemGate::Kind::image : ContentItemGate::Kind::gif;
            item.item = gate.item;
            item.sectionTitle = gate.sectionTitle;
            item.brand = gate.brand;
            // The gate's brand chooses the switches; the share screen itself is built without one,
            // so from the home it keeps its standard look.
            auto request = ContentItemCoordinator(dependencies).shareRequest(item);
            request.brand.reset();
            return ContentItemCoordinator::shareScreen(request);
        }
        case Kind::video: {
            if (!gate.item) return nullptr;
            return ContentItemCoordinator::videoSharingScreen(VideoShareRequest{*gate.item, gate.sectionTitle, std::nullopt});
        }
        case Kind::magazine: {
            if (!gate.item) return nullptr;
            // The reader gets a section made of this one magazine, so it opens alone and not
            // inside the whole list. The null argument stands where the magazineSection case
            // passes the performance tracker.
            const auto magazine = gate.item->asMagazine();
            return Duridi::Duridi::Factory::make(
                MagazineConfigurationBridge::configuration(*dependencies, std::nullopt), dependencies->analyticsTracker(),
                nullptr, dependencies->sharedKeyValueStorage(), magazine, Duridi::MagazineSection::user({magazine}),
                gate.item->sectionTitle.value_or(""), dependencies->toggleSettings(), std::nullopt);
        }
        case Kind::magazineSection:
            return Duridi::Duridi::Factory::make(MagazineConfigurationBridge::configuration(*dependencies, std::nullopt),
                                                 dependencies->analyticsTracker(), dependencies->performanceTracker(),
                                                 dependencies->sharedKeyValueStorage(), dependencies->toggleSettings());
        case Kind::liveshopping:
            // A replacement maker receives the home's own model, while the built-in scene receives
            // the converted one.
            if (auto& make = liveshoppingMaker()) return make(gate.liveshopping.value_or(HomeLiveshoppingModel{}));
            return LiveshoppingFactory::make(liveshoppingModel(gate));
        case Kind::liveshoppingRulesToShare:
            if (auto& make = liveshoppingRulesMaker()) return make(gate.liveshopping.value_or(HomeLiveshoppingModel{}));
            return LiveshoppingRulesToShareFactory::make(liveshoppingModel(gate));
        case Kind::chatbot: return ChatbotFactory::make(gate.chatbotURL);
        case Kind::search:
            if (auto& make = searchMaker()) return make();
            return makeContentSearchScreen();
        case Kind::createYourPosts: {
            // The editor gets a container of its own, shared by its view model and its controller,
            // and not the one the coordinator holds.
            auto editor = std::make_shared<DependencyContainer>();
            return GiftAssemblerViewController::make(GiftAssemblerViewModel::makeDefault(editor), editor);
        }
        case Kind::stories: {
            if (auto& make = storiesMaker()) return make();
            return sharingRoutes::storiesCaptureScreen(*dependencies);
        }
        case Kind::featureFlagManager: {
            // The manager is wrapped in a navigation controller because it is presented modally
            // and would otherwise have no bar for its title.
            auto navigation = std::make_shared<sdk::NavigationController>(FeatureFlagManagerFactory::make());
            navigation->navigationBar()->prefersLargeTitles = true;
            auto home = viewController_.lock();
            // The tint is taken from the home while that still exists; without it no tint is set
            // explicitly.
            navigation->view()->setTintColor(home ? std::optional(home->view()->tintColor()) : std::nullopt);
            navigation->isModalInPresentation = true;
            return navigation;
        }
        case Kind::keyboardOnboarding: return KeyboardOnboardingFactory::make();
        case Kind::webView: return nullptr;
    }
    // The switch has no default, so a compiler can warn when a new kind is left out. This return
    // covers a value outside the enumeration.
    return nullptr;
}

// The single way from a gate to something visible: web addresses leave for the system, everything
// else is built, given its presentation style and then presented or shown on the home.
void HomeCoordinator::navigate(const HomeGate& gate) {
    using Kind = HomeGate::Kind;
    // Handled ahead of build, which has no screen for this kind and would return null.
    if (gate.kind == Kind::webView) {
        // Other schemes could start other applications or run scripts; they stay closed.
        if (gate.url && isExternallyOpenable(*gate.url)) sdk::Application::shared().open(gate.url->absoluteString());
        return;
    }
    auto screen = build(gate);
    if (!screen) return;
    // Presenting is the default; the cases below switch to show where the screen should go through
    // the home's own `show`.
    auto showing = Showing::present;
    switch (gate.kind) {
        // These two cover the whole screen and fade in, while the content screens below cover it
        // with the transition they already have.
        case Kind::contentSection:
        case Kind::search:
            screen->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            break;
        case Kind::image:
        case Kind::gif:
        case Kind::video:
        case Kind::createYourPosts:
        case Kind::stories: screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen; break;
        case Kind::chatbot:
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            showing = Showing::show;
            break;
        case Kind::magazine:
        case Kind::magazineSection:
        case Kind::liveshopping:
        case Kind::keyboardOnboarding: showing = Showing::show; break;
        // Presented with whatever style the screen already has. The web kind has returned above
        // and is listed so that the switch names each kind.
        case Kind::liveshoppingRulesToShare:
        case Kind::featureFlagManager:
        case Kind::webView: break;
    }
    // The home may have gone while the screen was built: it is then dropped.
    auto home = viewController_.lock();
    // The coordinator holds the home weakly. The home is built around an interactor that keeps the
    // presenter, and the presenter is given this coordinator, so a strong pointer back would close
    // a circle and keep them all alive.
    if (!home) return;
    if (showing == Showing::show) {
        home->show(screen);
    } else {
        home->present(screen, true);
    }
}

}  // namespace Rovada
