// ShowcaseScenes.h — the scenes the showcase's router opens but does not build itself: the two
// basket screens and the card search register their factory here when the module loads (a
// registration object in their own source file); the router asks for them by kind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizShowcase/ShowcaseHostManagerProtocol.h>
#include <sdk/ui/ViewController.h>

#include "Models/FilterOptions.h"
#include "Models/ShowcaseHomeModels.h"
#include "Sort/SortOptionsModels.h"

namespace VizShowcase {

// Told by an opened screen after every change that its opener must reload for.
using UpdateCompletion = std::function<void()>;

enum class BasketKind { classic, unified };

// What the card-search route hands its scene.
struct CardSearchRoute {
    std::optional<std::string> startSearchText;
    std::optional<Category> selectedCategory;
};

class ShowcaseScenes {
public:
    // Builds and wires a basket scene (presenter, workers, interactor) for the host; the
    // router wraps the screen in its navigation controller and presents it.
    using BasketFactory = std::function<std::shared_ptr<sdk::ViewController>(
        BasketKind kind, UpdateCompletion updateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol> hostManager)>;
    // Builds and wires the card search; gives the controller the router presents (its own
    // navigation controller).
    using CardSearchFactory = std::function<std::shared_ptr<sdk::ViewController>(
        const CardSearchRoute& route, UpdateCompletion updateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol> hostManager)>;

    static void setBasketFactory(BasketFactory factory);
    static void setCardSearchFactory(CardSearchFactory factory);
    static const BasketFactory& basketFactory();
    static const CardSearchFactory& cardSearchFactory();

    // For a source file's scope: `const ShowcaseScenes::BasketRegistration registration([](...) {...});`
    struct BasketRegistration {
        explicit BasketRegistration(BasketFactory factory) { setBasketFactory(std::move(factory)); }
    };
    struct CardSearchRegistration {
        explicit CardSearchRegistration(CardSearchFactory factory) { setCardSearchFactory(std::move(factory)); }
    };
};

}  // namespace VizShowcase
