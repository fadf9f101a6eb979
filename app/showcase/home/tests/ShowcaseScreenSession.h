// ShowcaseScreenSession.h — what the tests of the showcase's screens over the local back end
// share: the module's shared state cleared before and after, the window pictured, and the demo
// consultant's session of the main brand in cycle 202418 (Spanish of Argentina) against a local
// back end whose showcase gateway the session names.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <VirazEdad/VizCycle.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Window.h>

#include "Filter/UserSession.h"
#include "LocalBackend.h"
#include "Models/CardViewModel.h"
#include "Models/ConsultantSingleton.h"
#include "ShowcaseTestSupport.h"
#include "State/LinkSingleton.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase::showcase_screen_session {

// The headers the demo host hands the showcase for a consultant's code and the session token
// the back end issued her.
inline SessionHeaders headers(const std::string& code, const std::string& accessToken) {
    return {{"application", "IOS"},        {"Content-Type", "application/json"},      {"HTTP_USERNAME", code},
            {"authorization", "Bearer " + accessToken}, {"country", "AR"}, {"accept-language", "es-AR"},
            {"x-app-token", "showcase-app-" + code}};
}

inline void resetShowcaseState() {
    showcase_test_support::resetSession();
    VirazEdad::VizSessionManager::shared().setBrand(VirazEdad::VizBrand::zodod);
    ConsultantSingleton::shared().reset();
    LinkSingleton::shared().reset();
    UserSession::shared().reset();
    resetShowcaseTheme();
    setBasketBadgeCount(0);
}

// The window pictured as test-pictures/<folder>/<name>.png of the build tree.
inline void picture(sdk::Window& window, const std::string& folder, const std::string& name) {
    sdk::ScreenRenderer::installTextMeasurement();
    window.layoutIfNeeded();
    const auto path = sdk::test::buildPath("test-pictures/" + folder);
    std::filesystem::create_directories(path);
    ASSERT_TRUE(sdk::ScreenRenderer::writePNG(window, path + "/" + name + ".png"));
}

// The session and its back end, started; the back end stops and the state is cleared at the end.
class ScreenSession {
public:
    // Call from SetUp (it asserts).
    void open() {
        resetShowcaseState();
        auto& session = VirazEdad::VizSessionManager::shared();
        session.language = "es-AR";
        session.setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "2024-12-06T00:00:00.000-0300",
                                                                      "2024-12-27T00:00:00.000-0300"));
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        session.setShowcaseBaseURL(server->baseURL() + "/showcase/graphql");
    }
    void close() {
        showcase_test_support::settleBackgroundWork();
        if (server) server->stop();
        resetShowcaseState();
    }

    std::unique_ptr<LocalBackend::Server> server;
};

}  // namespace VizShowcase::showcase_screen_session
