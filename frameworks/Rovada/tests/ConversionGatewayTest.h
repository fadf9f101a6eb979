// ConversionGatewayTest.h — a test over the local conversion gateway: a started back end named as
// the mock environment's endpoint, and what the gateway received.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <Rovada/RovadaServices.h>

#include "SetupTestSupport.h"

namespace RovadaTest {

class ConversionGatewayTest : public ResetTest {
protected:
    void SetUp() override {
        ResetTest::SetUp();
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
        Rovada::RovadaServices::environment = Rovada::RovadaEnvironment::mock;
    }
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        ResetTest::TearDown();
    }

    // How many requests the gateway received, and their bodies, oldest first.
    std::size_t requests() const { return backend.received("/consultants-conversion-backend/test/received").size(); }
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        for (const auto& post : backend.received("/consultants-conversion-backend/test/received")) out.push_back(post["body"]);
        return out;
    }

    Backend backend;
};

}  // namespace RovadaTest
