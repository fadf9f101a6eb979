// ContentBackendTest.h — a test of a screen in a key window whose host presents it, over the
// framework's initial services; and the same over the local back end's content service, started
// and named as the mock endpoint.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>

#include "LocalBackend.h"

namespace rovadatest {

class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rovada::RovadaServices::reset();
        window = std::make_shared<sdk::Window>();
        host = std::make_shared<sdk::ViewController>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    void TearDown() override { Rovada::RovadaServices::reset(); }

    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> host;
};

class ContentBackendTest : public HostWindowTest {
protected:
    void SetUp() override {
        HostWindowTest::SetUp();
        std::string error;
        ASSERT_TRUE(backend.start(error)) << error;
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
        Rovada::RovadaServices::environment = Rovada::RovadaEnvironment::mock;
    }
    void TearDown() override {
        backend.stop();
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        HostWindowTest::TearDown();
    }

    // The requests the content service received, oldest first.
    nlohmann::json received() {
        httplib::Client control = backend.testClient();
        return nlohmann::json::parse(control.Get("/rovada-content/test/received")->body, nullptr, false)["received"];
    }

    LocalBackend::Server backend{LocalBackend::LocalBackendConfig::defaults()};
};

}  // namespace rovadatest
