// HomeContainer.cpp — the keyboard's root and its entry.
#include <RovadaKeyboard/HomeContainer.h>

namespace RovadaKeyboard {

std::shared_ptr<HomeContainer> HomeContainer::make(Dependencies dependencies) {
    std::shared_ptr<HomeContainer> home(new HomeContainer(std::move(dependencies)));
    home->deleteKey_ = HeldDeleteKey::make(std::weak_ptr<HomeContainerDeleting>(home));
    return home;
}

void HomeContainer::load() {
    auto fail = [this](HomeContainerError error) {
        if (onError) onError(error);
    };
    auto traits = RovadaKeyboard::keyboardTraitCollection.lock();
    if (!traits || !traits->hasFullAccess()) return fail(HomeContainerError::fullAccess);
    auto provider = RovadaKeyboard::userDataProvider;
    auto code = provider ? provider->consultantCode() : std::nullopt;
    if (!code || *code < 1) return fail(HomeContainerError::missingUserInformation);

    std::weak_ptr<HomeContainer> weak = weak_from_this();
    dependencies_.homeService->fetchHomeContent([weak](auto result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result) {
            if (self->onError) self->onError(HomeContainerError::loading);
            return;
        }
        const auto& home = result.value();
        if (home.configuration.featureFlags.enableKeyboard != true) {
            if (self->onError) self->onError(HomeContainerError::keyboardDisabled);
            return;
        }
        RovadaKeyboard::digitalSpaceShop = home.shop;
        RovadaKeyboard::digitalSpaceConfiguration = home.configuration;
        if (self->onContent) self->onContent(home.content);
    });
}

bool HomeContainer::showsNextKeyboardKey() const {
    auto traits = RovadaKeyboard::keyboardTraitCollection.lock();
    return traits && traits->needsInputModeSwitchKey();
}

bool HomeContainer::showsMyDisclosureKey() const {
    auto traits = RovadaKeyboard::keyboardTraitCollection.lock();
    const auto& configuration = RovadaKeyboard::digitalSpaceConfiguration;
    return traits && traits->canOpenParentApp() && configuration &&
           configuration->featureFlags.enableRedirection == true;
}

void HomeContainer::nextKeyboardKey() {
    if (auto traits = RovadaKeyboard::keyboardTraitCollection.lock()) traits->handleInputListFrom();
}

void HomeContainer::digitalSpaceKey() {
    dependencies_.captionProvider->digitalSpaceHomeURL([](std::string link) {
        if (auto proxy = RovadaKeyboard::textDocumentProxy) proxy->insertText(link);
    });
}

void HomeContainer::myDisclosureKey() {
    if (auto traits = RovadaKeyboard::keyboardTraitCollection.lock()) traits->openParentApp();
}

void HomeContainer::delete_(DeleteBackwardRange range) {
    HomeContainerDeleteAction(RovadaKeyboard::textDocumentProxy, dependencies_.device).delete_(range);
}

std::shared_ptr<HomeContainer> RovadaKeyboardFactory::make(std::shared_ptr<sdk::TextDocumentProxy> textDocumentProxy,
                                                           std::shared_ptr<UserDataProvider> userDataProvider,
                                                           std::shared_ptr<KeyboardTraitCollection> keyboardTraitCollection,
                                                           std::shared_ptr<Device> device,
                                                           RovadaKeyboardEnvironment environment, RovadaCore::Brand brand) {
    RovadaKeyboard::userDataProvider = std::move(userDataProvider);
    RovadaKeyboard::textDocumentProxy = std::make_shared<TextDocumentProxyMiddleware>(std::move(textDocumentProxy));
    RovadaKeyboard::environment = environment;
    RovadaKeyboard::brand = brand;
    RovadaKeyboard::keyboardTraitCollection = keyboardTraitCollection;
    HomeContainer::Dependencies dependencies;
    dependencies.homeService = std::make_shared<HomeContentService>();
    dependencies.captionProvider = std::make_shared<ContentItemCaptionProvider>(std::make_shared<StoreDigitalSpace>(),
                                                                                std::make_shared<ShortenLinkService>());
    dependencies.device = std::move(device);
    return HomeContainer::make(std::move(dependencies));
}

}  // namespace RovadaKeyboard
