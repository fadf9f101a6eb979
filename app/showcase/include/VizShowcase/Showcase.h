// Showcase.h — the showcase's entry object: starts the module for a host and gives its root
// screen, which keeps the host for the life of the showcase's screens.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>

#include <VizShowcase/ShowcaseHostManagerProtocol.h>

namespace VizShowcase {

class Showcase {
public:
    Showcase() = default;
    // The root screen wired to the host; it asks the host for the warm-up when it loads.
    std::shared_ptr<sdk::ViewController> start(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);
};

// The root screen's identifiers and texts, which the application's walks look for.
namespace ShowcaseRoot {
inline constexpr const char* identifier = "showcase.root";
inline constexpr const char* statusIdentifier = "showcase.status";
// The error state shown when the host cannot ready the session.
inline constexpr const char* errorIdentifier = "showcase.error";
inline constexpr const char* title = "Vitrina";
inline constexpr const char* loadingText = "Preparando la vitrina…";
inline constexpr const char* readyText = "Vitrina lista";
inline constexpr const char* cyclePrefix = "Ciclo ";
inline constexpr const char* unavailableText = "La vitrina no está disponible en este momento.";
}  // namespace ShowcaseRoot

}  // namespace VizShowcase
