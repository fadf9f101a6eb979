// KeyboardViewController.cpp — the extension's controller and its session loop.
#include "KeyboardViewController.h"

#include <sdk/foundation/DispatchQueue.h>

#include "RovadaUserDataProvider.h"

namespace RovadaKeyboardExtension {
namespace {

std::string errorName(RovadaKeyboard::HomeContainerError error) {
    switch (error) {
        case RovadaKeyboard::HomeContainerError::fullAccess: return "fullAccess";
        case RovadaKeyboard::HomeContainerError::missingUserInformation: return "missingUserInformation";
        case RovadaKeyboard::HomeContainerError::keyboardDisabled: return "keyboardDisabled";
        case RovadaKeyboard::HomeContainerError::loading: return "loading";
    }
    return "unknown";
}

}  // namespace

const std::shared_ptr<RovadaKeyboard::HomeContainer>& KeyboardViewController::keyboardHomeChildViewController() {
    if (!home_) {
        home_ = RovadaKeyboard::RovadaKeyboardFactory::make(host_->textDocumentProxy(), RovadaUserDataProvider::makeShared(),
                                                            shared_from_this(), shared_from_this(),
                                                            RovadaKeyboard::RovadaKeyboardEnvironment::production,
                                                            RovadaCore::Brand::zodod);
    }
    return home_;
}

int runKeyboardSession(sdk::KeyboardHostContext& host) {
    std::shared_ptr<sdk::KeyboardHostContext> hostPointer(&host, [](sdk::KeyboardHostContext*) {});
    auto controller = std::make_shared<KeyboardViewController>(hostPointer);
    auto home = controller->keyboardHomeChildViewController();
    bool settled = false;
    home->onContent = [&](const std::vector<RovadaKeyboard::HomeContentSection>& sections) {
        std::string line = "content:";
        for (const auto& s : sections) line += " " + s.name;
        host.log(line);
        settled = true;
    };
    home->onError = [&](RovadaKeyboard::HomeContainerError error) {
        host.log("error: " + errorName(error));
        settled = true;
    };
    for (const auto& action : host.session().actions) {
        if (action == "load") {
            settled = false;
            home->load();
            sdk::RunLoop::runMainUntil([&] { return settled; }, 30);
        } else if (action == "delete") {
            home->deleteKeyTouchDown();
            home->deleteKeyTouchUp();
        } else if (action == "digital-space") {
            auto before = host.textDocumentProxy()->insertedTexts().size();
            home->digitalSpaceKey();
            sdk::RunLoop::runMainUntil([&] { return host.textDocumentProxy()->insertedTexts().size() > before; }, 10);
        } else if (action == "my-disclosure") {
            if (home->showsMyDisclosureKey()) home->myDisclosureKey();
            else host.log("my-disclosure hidden");
        } else if (action == "next-keyboard") {
            if (home->showsNextKeyboardKey()) home->nextKeyboardKey();
            else host.log("next-keyboard hidden");
        } else if (action == "settings") {
            controller->openSettingsApp();
        } else {
            host.log("unknown action: " + action);
        }
    }
    sdk::RunLoop::runMainUntilIdle();
    host.log("clicks: " + std::to_string(controller->inputClicks()));
    return host.finish() ? 0 : 1;
}

}  // namespace RovadaKeyboardExtension
