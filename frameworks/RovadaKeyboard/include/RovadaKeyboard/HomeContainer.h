// HomeContainer.h — the keyboard's root: loads the home content and runs its four keys (next
// keyboard, digital-space link, my disclosure, held delete). RovadaKeyboardFactory::make is the
// framework's one entry: it fills the store with what the host handed in and gives the root.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <RovadaKeyboard/ContentItemCaptionProvider.h>
#include <RovadaKeyboard/HeldDeleteKey.h>
#include <RovadaKeyboard/KeyboardServices.h>
#include <RovadaKeyboard/KeyboardTransactionalData.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {

enum class HomeContainerError { fullAccess, missingUserInformation, keyboardDisabled, loading };

class HomeContainer final : public HomeContainerDeleting, public std::enable_shared_from_this<HomeContainer> {
public:
    struct Dependencies {
        std::shared_ptr<HomeContentServicing> homeService;
        std::shared_ptr<ContentItemCaptionProviderProtocol> captionProvider;
        std::shared_ptr<Device> device;
    };
    static std::shared_ptr<HomeContainer> make(Dependencies dependencies);

    // Loads the home: the content when the keyboard may show it, else one of the errors.
    void load();
    std::function<void(const std::vector<HomeContentSection>&)> onContent;
    std::function<void(HomeContainerError)> onError;

    // The keys.
    void nextKeyboardKey();
    void digitalSpaceKey();
    void myDisclosureKey();
    void deleteKeyTouchDown() { deleteKey_->touchDown(); }
    void deleteKeyTouchUp() { deleteKey_->touchUp(); }
    void deleteKeyTouchCancel() { deleteKey_->touchCancel(); }
    // Only when the trait collection needs an input-mode switch key.
    bool showsNextKeyboardKey() const;
    // Only when the configuration allows redirection and the keyboard can open the application.
    bool showsMyDisclosureKey() const;

    void delete_(DeleteBackwardRange range) override;

private:
    explicit HomeContainer(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}
    Dependencies dependencies_;
    std::shared_ptr<HeldDeleteKey> deleteKey_;
};

struct RovadaKeyboardFactory {
    static std::shared_ptr<HomeContainer> make(std::shared_ptr<sdk::TextDocumentProxy> textDocumentProxy,
                                               std::shared_ptr<UserDataProvider> userDataProvider,
                                               std::shared_ptr<KeyboardTraitCollection> keyboardTraitCollection,
                                               std::shared_ptr<Device> device, RovadaKeyboardEnvironment environment,
                                               RovadaCore::Brand brand);
};

}  // namespace RovadaKeyboard
