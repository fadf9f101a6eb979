// ZizoHomePresenter.cpp — the branded home's view models and texts.
#include "ZizoHomePresenter.h"

#include <sdk/foundation/DispatchQueue.h>

namespace Rovada {
namespace {
using RovadaCore::Language;

// Turns results handed over by the branded home's logic into view models and localized texts, and
// passes them to the screen. Most calls build their models on the calling thread, then reach the
// view through onMain, which holds it weakly and drops the call once the view is gone. The cycle
// and error overloads lock the view themselves and call it directly. Navigation takes the same hop
// to the main queue but goes to the coordinator. The texts are chosen from
// RovadaServices::language at each call, with Spanish as the fallback.
void performInMain(std::function<void()> work) {
    // Work that is already on the main thread runs before this call returns; from any other thread
    // it is queued and runs later, so callers can't rely on its effects straight afterwards.
    if (sdk::DispatchQueue::isMainThread()) work();
    else sdk::DispatchQueue::main().async(std::move(work));
}
}  // namespace

ZizoHomeTexts::Pair ZizoHomeTexts::noInternet() {
    switch (RovadaServices::language) {
        case Language::brazil: return {"Sem internet :(", "Verifique sua conexão Wi-fi ou seus dados móveis."};
        case Language::malaysia: return {"No internet :(", "Check your Wi-fi connection or your mobile data."};
        default: return {"Sin internet :(", "Verifica tu conexión wifi o tus datos móviles."};
    }
}

ZizoHomeTexts::Pair ZizoHomeTexts::problem() {
    switch (RovadaServices::language) {
        case Language::brazil:
            return {"Ops, tivemos um problema!",
                    "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com nosso atendimento."};
        case Language::malaysia:
            return {"Oops, we had a problem!",
                    "We have an instability in our systems.\nPlease come back later or contact our customer service"};
        default:
            return {"Ups, tuvimos un problema!",
                    "Estamos experimentando inestabilidad en nuestros sistemas.\nPor favor intente más tarde."};
    }
}

// The presenter forwards only the title and body; the screen calls this again for the button
// label, so all three strings of a language belong together.
ZizoHomeTexts::Greeting ZizoHomeTexts::greeting() {
    switch (RovadaServices::language) {
        case Language::brazil:
            return {"Boas vindas!",
                    "Estamos testando os melhores formatos de conteúdo para você compartilhar com seus clientes. Fique de olho nas novidades!",
                    "ENTENDI"};
        case Language::malaysia:
            return {"Welcome!",
                    "We are testing the best content formats so you can share more relevant beauty content to your client. Keep an eye on the news.",
                    "OK"};
        default:
            return {"Bienvenido!",
                    "Nosotros estamos probando los mejores formatos de contenido para ustedes compartir con sus clientes!",
                    "ENTENDIDO"};
    }
}

std::string ZizoHomeTexts::screenTitle() {
    switch (RovadaServices::language) {
        case Language::brazil: return "Minha Divulgação";
        case Language::malaysia: return "My Posts";
        default: return "Mis Posteos";
    }
}

void ZizoHomePresenter::onMain(std::function<void(ZizoHomeViewing&)> work) {
    // The weak pointer is copied here and the closure doesn't capture the presenter, so queued
    // work stays valid if the presenter is destroyed first. The lock inside keeps the view alive
    // while the work runs.
    std::weak_ptr<ZizoHomeViewing> weak = view_;
    performInMain([weak, work = std::move(work)] {
        if (auto view = weak.lock()) work(*view);
    });
}

void ZizoHomePresenter::present(const std::vector<BrandTheme>& tabs) {
    std::vector<SelectorModel> models;
    for (const auto& tab : tabs) models.push_back({tab.name, tab.header, tab.color});
    // The models are captured by value because the closure may run after the caller's vector is
    // gone. The element type of the vector picks the display overload.
    onMain([models](ZizoHomeViewing& view) { view.display(models); });
}

void ZizoHomePresenter::startLoading() {
    onMain([](ZizoHomeViewing& view) { view.showLoading(); });
}

void ZizoHomePresenter::stopLoading() {
    onMain([](ZizoHomeViewing& view) { view.hideLoading(); });
}

void ZizoHomePresenter::present(const std::vector<HomeBanner>& banners) {
    std::vector<HomeBannerViewModel> models;
    for (const auto& banner : banners) models.push_back({banner.label, banner.bannerURL});
    onMain([models](ZizoHomeViewing& view) { view.display(models); });
}

void ZizoHomePresenter::present(const std::vector<HomeContentSection>& content) {
    std::vector<ZizoHomeContentSectionViewModel> models;
    // The explicit view model constructor runs here, so the title fallback and the button language
    // are settled before the hop to the main queue.
    for (const auto& section : content) models.emplace_back(section);
    onMain([models](ZizoHomeViewing& view) { view.display(models); });
}

void ZizoHomePresenter::present(const std::vector<MagazineCycleContent>& cycle) {
    auto view = view_.lock();
    if (!view) return;
    // Only the first cycle is shown. An empty list passes nullopt, which clears the stored cycle
    // and takes the screen from three table sections to two.
    view->display(cycle.empty() ? std::optional<MagazineCycleComponentViewModel>() : cycle.front());
}

void ZizoHomePresenter::present(const RovadaCore::HttpRequestError& error) {
    auto view = view_.lock();
    if (!view) return;
    const auto* adapter = error.adapterError();
    // The pointer is tested first because an error may carry no adapter error. Such an error, like
    // every adapter error other than noInternet, gets the general problem texts.
    const bool offline = adapter && adapter->kind() == RovadaCore::HttpAdapterError::Case::noInternet;
    const auto texts = offline ? ZizoHomeTexts::noInternet() : ZizoHomeTexts::problem();
    view->displayError(texts.title, texts.message);
}

void ZizoHomePresenter::presentModuleGreetings() {
    const auto greeting = ZizoHomeTexts::greeting();
    onMain([greeting](ZizoHomeViewing& view) { view.displayModuleGreetings(greeting.title, greeting.body); });
}

void ZizoHomePresenter::navigate(const ZizoHomeGate& gate) {
    // The closure holds its own strong reference, so the coordinator lives until the queued
    // navigation has run. It is dereferenced unchecked, so the presenter must be constructed with
    // a non-null one.
    auto coordinator = coordinator_;
    performInMain([coordinator, gate] { coordinator->navigate(gate); });
}

}  // namespace Rovada
