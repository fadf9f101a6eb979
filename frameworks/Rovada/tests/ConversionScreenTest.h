// ConversionScreenTest.h — a test of a content screen over the local conversion gateway: the mock
// endpoint, the user, a recording host tracker, share screens recorded instead of shown, and a key
// window whose root presents the screen.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/RovadaServices.h>

#include "ConversionGatewayTest.h"

namespace RovadaTest {

class ConversionScreenTest : public ConversionGatewayTest {
protected:
    explicit ConversionScreenTest(std::string userID) : userID_(std::move(userID)) {}

    void SetUp() override {
        ConversionGatewayTest::SetUp();
        Rovada::RovadaServices::setUserID(userID_);
        Rovada::RovadaServices::analyticsTracker = tracker;
        Rovada::ContentItemCoordinator::setShareScreenFactory([this](const Rovada::ImageShareRequest& request) {
            shares.push_back(request);
            return std::make_shared<sdk::ViewController>();
        });
        window = std::make_shared<sdk::Window>();
        root = std::make_shared<sdk::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        Rovada::ContentItemCoordinator::setShareScreenFactory(nullptr);
        ConversionGatewayTest::TearDown();
    }

    static void scrollToEnd(sdk::CollectionView& list) {
        list.setContentOffset(sdk::Point{0, std::max(list.contentSize().height - list.bounds().size.height, 0.0)});
    }

    std::shared_ptr<RecordingHostTracker> tracker = std::make_shared<RecordingHostTracker>();
    std::vector<Rovada::ImageShareRequest> shares;
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> root;

private:
    std::string userID_;
};

}  // namespace RovadaTest
