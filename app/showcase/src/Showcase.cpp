// Showcase.cpp — the showcase's start: the design system's showcase theme (the host's given back
// when the home leaves), the home scene, and the crash-reporting log output in the core logger.
#include <VizShowcase/Showcase.h>

#include <VirazEdad/Logger.h>
#include <VizDS/VizDS.h>

#include "Analytics/AnalyticsSingleton.h"
#include "BasketPresenter.h"
#include "Filter/UserSession.h"
#include "Foundation/CrashlyticsLogOutput.h"
#include "Home/ShowcaseViewController.h"
#include "Models/CardViewModel.h"
#include "Models/ConsultantSingleton.h"
#include "State/LinkSingleton.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {

std::shared_ptr<sdk::ViewController> Showcase::start(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) {
    // The showcase always starts with its own theme, whatever the host uses; the host's comes
    // back when the home leaves.
    const auto hostTheme = VizDS::DesignSystem::currentTheme();
    VizDS::DesignSystem().configure(showcaseLaunchTheme);
    auto home = std::make_shared<ShowcaseViewController>();
    home->setHostTheme(hostTheme);
    ShowcaseConfigurator::configure(home, std::move(hostManager));
    // From now on every line the core logger writes (redacted there) reaches the crash-reporting
    // service's output, errors with the gateway's correlation identifier.
    VirazEdad::Logger::setOutput(std::make_shared<CrashlyticsLogOutput>());
    return home;
}

void Showcase::endSession() {
    setBasketBadgeCount(0);
    UserSession::shared().reset();
    ConsultantSingleton::shared().reset();
    LinkSingleton::shared().reset();
    AnalyticsSingleton::shared().reset();
    BasketNavigation::reset();
}

}  // namespace VizShowcase
