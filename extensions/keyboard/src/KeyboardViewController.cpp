// KeyboardViewController.cpp — the extension's controller and its session loop.
#include "KeyboardViewController.h"

#include <cstdlib>

#include <sdk/foundation/DispatchQueue.h>

#include <RovadaKeyboard/ContentItemUse.h>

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
    std::vector<RovadaKeyboard::HomeContentSection> shownSections;
    std::vector<RovadaKeyboard::ContentItem> shownItems;
    auto sectionService = std::make_shared<RovadaKeyboard::ContentSectionService>();
    RovadaKeyboard::ContentItemUse itemUse(
        std::make_shared<RovadaKeyboard::ContentItemCaptionProvider>(std::make_shared<RovadaKeyboard::StoreDigitalSpace>(),
                                                                     std::make_shared<RovadaKeyboard::ShortenLinkService>()),
        sectionService, std::make_shared<RovadaKeyboard::GeneralPasteboard>(), RovadaKeyboard::RovadaKeyboard::textDocumentProxy);
    auto previousContent = home->onContent;
    home->onContent = [&, previousContent](const std::vector<RovadaKeyboard::HomeContentSection>& sections) {
        shownSections = sections;
        previousContent(sections);
    };
    for (const auto& action : host.session().actions) {
        if (action.rfind("section:", 0) == 0) {
            // Opens the section at that position of the home.
            std::size_t index = std::strtoul(action.c_str() + 8, nullptr, 10);
            if (index >= shownSections.size()) {
                host.log("no section " + std::to_string(index));
                continue;
            }
            bool loaded = false;
            const auto& shop = RovadaKeyboard::RovadaKeyboard::digitalSpaceShop;
            sectionService->fetchContent(shownSections[index], shop ? shop->id : std::nullopt, [&](auto result) {
                if (result) {
                    shownItems = result.value().items;
                    host.log("section: " + std::to_string(shownItems.size()) + " items");
                } else {
                    host.log("section error");
                }
                loaded = true;
            });
            sdk::RunLoop::runMainUntil([&] { return loaded; }, 30);
            continue;
        }
        if (action.rfind("item:", 0) == 0) {
            std::size_t index = std::strtoul(action.c_str() + 5, nullptr, 10);
            if (index >= shownItems.size()) {
                host.log("no item " + std::to_string(index));
                continue;
            }
            auto before = host.textDocumentProxy()->insertedTexts().size();
            itemUse.use(shownItems[index], static_cast<int>(index));
            sdk::RunLoop::runMainUntil([&] { return host.textDocumentProxy()->insertedTexts().size() > before; }, 10);
            continue;
        }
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
