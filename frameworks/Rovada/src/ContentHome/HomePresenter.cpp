// HomePresenter.cpp — the classic home's texts and the presenter that hands the screen its
// banners, sections, cycle, failures, greeting and buttons, and the coordinator its destinations.
#include <Rovada/HomeScreen.h>

#include <Rovada/RovadaInterface.h>

namespace Rovada {

std::string HomeTexts::screenTitle() { return localized("Minha Divulgação", "My Posts", "Mis Posteos"); }
std::string HomeTexts::welcomeTitle() { return localized("Boas vindas!", "Welcome!", "Bienvenido!"); }

std::string HomeTexts::welcomeBody() {
    return localized("Estamos testando os melhores formatos de conteúdo para você compartilhar com seus clientes. "
                     "Fique de olho nas novidades!",
                     "We are testing the best content formats so you can share more relevant beauty content to your "
                     "client. Keep an eye on the news.",
                     "Nosotros estamos probando los mejores formatos de contenido para ustedes compartir con sus "
                     "clientes!");
}

std::string HomeTexts::welcomeButton() { return localized("ENTENDI", "OK", "ENTENDIDO"); }

FailureTexts HomeTexts::noConnection() { return FailureTexts::noConnection(); }

FailureTexts HomeTexts::failure() { return FailureTexts::general(); }

namespace {
// On the main thread with the screen, when it is still there.
void onMain(const std::weak_ptr<HomeViewing>& view, std::function<void(HomeViewing&)> work) {
    // The weak pointer is locked when the work runs, not when it is handed over. A screen released
    // in between turns the work into a no-op, and the waiting work does not keep the screen alive.
    performInMain([view, work = std::move(work)] {
        if (auto screen = view.lock()) work(*screen);
    });
}
}  // namespace

void HomePresenter::startLoading() {
    onMain(view, [](HomeViewing& screen) { screen.displayLoading(); });
}

void HomePresenter::present(const std::vector<HomeBanner>& banners) {
    std::vector<HomeBannerViewModel> models;
    models.reserve(banners.size());
    // The order is kept, because the screen sends a tapped row's number back to the interactor as
    // the banner's index.
    for (const auto& banner : banners) models.push_back(HomeBannerViewModel{banner.label, banner.bannerURL});
    onMain(view, [models = std::move(models)](HomeViewing& screen) { screen.displayBanners(models); });
}

void HomePresenter::present(const std::vector<HomeContentSection>& content) {
    // The see-all texts follow the language of the moment the answer arrives.
    std::vector<HomeContentSectionViewModel> models;
    models.reserve(content.size());
    for (const auto& section : content) models.push_back(HomeContentSectionViewModel::from(section));
    // The models are built before the hop to the main thread and moved into the work, so nothing
    // in it refers to the caller's list. An empty list still stops the spinner and clears the
    // rows.
    onMain(view, [models = std::move(models)](HomeViewing& screen) {
        screen.hideLoading();
        screen.displayContent(models);
    });
}

void HomePresenter::present(const std::vector<Duridi::MagazineCycleContent>& cycle) {
    std::optional<Duridi::MagazineCycleComponentViewModel> first;
    // Just the first cycle is shown. An empty list is passed on as nullopt, which makes the table
    // count two sections instead of three.
    if (!cycle.empty()) first = Duridi::MagazineCycleComponentViewModel(cycle.front());
    onMain(view, [first](HomeViewing& screen) { screen.displayCycle(first); });
}

void HomePresenter::present(const sdk::Error& /*error*/, bool noInternet) {
    auto screen = view.lock();
    if (!screen) return;
    // The wording depends on noInternet alone; nothing from the error itself reaches the user.
    const auto texts = noInternet ? HomeTexts::noConnection() : HomeTexts::failure();
    screen->displayError(texts.title, texts.message);
}

void HomePresenter::presentModuleGreetings() {
    if (auto screen = view.lock()) screen->displayModuleGreetings(HomeTexts::welcomeTitle(), HomeTexts::welcomeBody());
}

void HomePresenter::presentSearchButton() {
    if (auto screen = view.lock()) screen->displaySearchButton();
}

void HomePresenter::presentStoriesButton() {
    if (auto screen = view.lock()) screen->displayStoriesButton();
}

void HomePresenter::navigate(const HomeGate& gate) {
    // The work takes its own copies of the coordinator pointer and the gate, so it needs neither
    // the presenter nor the caller's gate when it runs.
    performInMain([coordinator = coordinator, gate] { coordinator->navigate(gate); });
}

}  // namespace Rovada
