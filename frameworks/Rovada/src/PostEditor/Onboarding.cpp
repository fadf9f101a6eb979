// Onboarding.cpp — the post editor's introduction.
#include "Onboarding.h"

#include <sdk/foundation/AsciiCase.h>

#include <cctype>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/RovadaServices.h>

#include "PostEditorAnalytics.h"

namespace Rovada {
namespace {
using RovadaCore::Language;

std::string pick(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case Language::brazil: return pt;
        case Language::malaysia: return en;
        default: return es;
    }
}
}  // namespace

std::string OnboardingAnimations::videoPath(int step) {
    const auto brand = sdk::ascii::lowercased(RovadaCore::brand::rawValue(BrandProviding().brand()));
    const char* suffix = RovadaServices::language == Language::malaysia ? "_EN"
                         : RovadaServices::language == Language::brazil ? "_BR"
                                                                        : "_ES";
    return brand + "_onboarding_animation_step_" + std::to_string(step) + suffix;
}

std::vector<OnboardingContent> onboardingContents(bool searchStickerText) {
    std::vector<OnboardingContent> list;
    list.push_back({pick("Bem-vinda ao novo Crie seus Posts!", "Welcome to the Create Your Post!",
                         "¡Bienvenido al nuevo Crea tu Posteo!"),
                    pick("Deixamos a experiência de criar suas próprias imagens  mais simples e rápida para facilitar seu dia-a-dia.",
                         "A simpler and faster tool to create your posts from scratch! ",
                         "Una herramienta más sencilla y rápida para crear tus posteos y facilitarte el día a día."),
                    OnboardingAnimations::step0VideoPath()});
    list.push_back({pick("Passo 1: escolha uma moldura", "Step 1: choose a frame", "Paso 1: elige un marco"),
                    pick("Crie suas imagens em apenas três passos: selecione uma moldura, os produtos e adicione seu texto.",
                         "The first step is to choose your favorite frame!", "¡El primer paso es elegir tu marco favorito!"),
                    OnboardingAnimations::step1VideoPath()});
    const auto productsTitle = pick("Passo 2: selecione os produtos", "Step 2: choose the products", "Paso 2: seleccionar productos");
    if (searchStickerText) {
        const auto spanish = RovadaServices::language == Language::argentina
                                 ? "Podés buscar por nombre, marca, categoría o código. Para eliminar un producto, seleccionalo y tocá en la papelera del área superior."
                                 : "Puedes buscar por nombre, marca, categoría o código. Para eliminar un producto, selecciónalo y toca en la papelera del área superior.";
        list.push_back({productsTitle,
                        pick("Você pode buscar por nome, marca, categoria ou código. Para excluir, selecione o produto e toque na lixeira na área superior.",
                             "You can search by name, brand, category or code. To delete, select the product and tap on trash in the upper area.",
                             spanish),
                        OnboardingAnimations::step2AlternativeVideoPath()});
    } else {
        list.push_back({productsTitle,
                        pick("Selecione os produtos para compor a sua imagem. \n Para excluir, clique em cima do produto e depois na lixeira localizada na parte superior.",
                             "Then, select the products. \n To delete, tap on the product and then on the trash icon located at the top of screen.",
                             "Luego, seleccione los productos. \n Para eliminar, haga clic en el producto y luego en la papelera ubicada en la parte superior."),
                        OnboardingAnimations::step2VideoPath()});
    }
    list.push_back({pick("Passo 3: adicione seu texto", "Step 3: add your text", "Paso 3: agrega tu texto"),
                    pick("Ao adicionar ou selecionar um texto, clique nele novamente para edita-lo. \n Ao finalizar seu post, é só clicar em concluir!",
                         "Finally, add your text. If you want to edit, tap on it again. \n At the end, just tap COMPLETE!",
                         "Por ultimo, agregue tu texto. Si desea editar, toque de nuevo. \n Al final, simplemente toque CONCLUIR!"),
                    OnboardingAnimations::step3VideoPath()});
    return list;
}

RovadaCore::AnalyticEvent OnboardingAnalytics::asAnalyticEvent() const {
    std::string label;
    switch (kind_) {
        case Kind::skip: label = "skip onboarding - " + std::to_string(page_); break;
        case Kind::next: label = "next - " + std::to_string(page_); break;
        case Kind::previous: label = "previous - " + std::to_string(page_); break;
        case Kind::start: label = "start"; break;
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - custom", "click", label, 0, std::nullopt);
}

std::shared_ptr<AnimationView> AnimationView::named(const std::string& name) {
    auto path = sdk::Bundle::forModule("Rovada").path(name, "json", "onboarding");
    if (!path) return nullptr;
    auto animation = sdk::VectorAnimation::fromFile(*path);
    if (!animation) return nullptr;
    auto view = std::make_shared<AnimationView>(std::move(*animation));
    view->contentMode = sdk::ContentMode::scaleAspectFit;
    view->show(0);
    return view;
}

AnimationView::~AnimationView() {
    if (timer_) timer_->invalidate();
}

void AnimationView::show(std::size_t frame) {
    frame_ = frame;
    const auto size = animation_.size();
    setImage(animation_.render(frame, static_cast<int>(size.width), static_cast<int>(size.height)));
}

double AnimationView::currentProgress() const {
    const auto total = animation_.totalFrames();
    return total > 1 ? static_cast<double>(frame_) / static_cast<double>(total - 1) : 0;
}

void AnimationView::play() {
    stop();
    show(0);
    const double rate = animation_.frameRate() > 0 ? animation_.frameRate() : 30;
    std::weak_ptr<AnimationView> weak = std::static_pointer_cast<AnimationView>(shared_from_this());
    timer_ = sdk::Timer::scheduledTimer(1.0 / rate, true, [weak](sdk::Timer& timer) {
        auto self = weak.lock();
        if (!self) {
            timer.invalidate();
            return;
        }
        const auto last = self->animation_.totalFrames() - 1;
        self->show(std::min(self->frame_ + 1, last));
        // Played once: it rests on its last frame.
        if (self->frame_ >= last) self->stop();
    });
}

void AnimationView::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

OnboardingContainerViewController::OnboardingContainerViewController(
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker)
    : analyticsTracker_(std::move(analyticsTracker)), dependencies_(std::make_shared<DependencyContainer>()) {
    auto toggles = dependencies_->toggleSettings();
    contents_ = onboardingContents(toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::searchStickerText));
}

void OnboardingContainerViewController::track(OnboardingAnalytics::Kind kind, int page) {
    if (analyticsTracker_) analyticsTracker_->track(OnboardingAnalytics(kind, page));
}

void OnboardingContainerViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    if (analyticsTracker_) {
        auto provider = RovadaServices::dimensionsProvider.get();
        analyticsTracker_->track(RovadaCore::AnalyticScreenView(
            screenName(GiftAssemblerScreenViewAnalytics::onboarding),
            provider ? provider->customDimensions() : std::map<std::string, std::string>{},
            std::string("GiftAssemblerViewController")));
    }
    auto root = view();
    root->setBackgroundColor(sdk::Color::whiteColor());
    videoContainer_ = std::make_shared<sdk::View>();
    titleLabel_ = std::make_shared<sdk::Label>();
    titleLabel_->numberOfLines = 0;
    titleLabel_->textAlignment = sdk::TextAlignment::center;
    messageLabel_ = std::make_shared<sdk::Label>();
    messageLabel_->numberOfLines = 0;
    messageLabel_->textAlignment = sdk::TextAlignment::center;
    root->addSubview(videoContainer_);
    root->addSubview(titleLabel_);
    root->addSubview(messageLabel_);
    skipButton_ = sdk::Button::make();
    skipButton_->setTitle(pick("PULAR", "SKIP", "SALTAR"));
    previousPageButton_ = sdk::Button::make();
    previousPageButton_->setTitle(pick("ANTERIOR", "BACK", "ANTERIOR"));
    previousPageButton_->setEnabled(false);
    nextPageButton_ = sdk::Button::make();
    std::weak_ptr<OnboardingContainerViewController> weak =
        std::static_pointer_cast<OnboardingContainerViewController>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<sdk::Button>& b, void (OnboardingContainerViewController::*m)()) {
        b->addAction([weak, m](sdk::Control&) {
            if (auto s = weak.lock()) ((*s).*m)();
        }, sdk::ControlEvent::touchUpInside);
    };
    bind(skipButton_, &OnboardingContainerViewController::skipButtonTapped);
    bind(previousPageButton_, &OnboardingContainerViewController::previousButtonTapped);
    bind(nextPageButton_, &OnboardingContainerViewController::nextButtonTapped);
    root->addSubview(skipButton_);
    root->addSubview(previousPageButton_);
    root->addSubview(nextPageButton_);
    showPage(0);
}

void OnboardingContainerViewController::showPage(int index) {
    if (animationView_) {
        auto leaving = animationView_;
        sdk::DispatchQueue::main().async([leaving] { leaving->stop(); });
        leaving->removeFromSuperview();
    }
    index_ = index;
    const auto& content = contents_[static_cast<std::size_t>(index)];
    titleLabel_->setText(content.title);
    messageLabel_->setText(content.message);
    animationView_ = AnimationView::named(content.videoPath);
    if (animationView_) {
        videoContainer_->addSubview(animationView_);
        std::weak_ptr<AnimationView> weak = animationView_;
        sdk::DispatchQueue::main().async([weak] {
            if (auto a = weak.lock()) a->play();
        });
    }
    updateButtonConfiguration();
}

void OnboardingContainerViewController::updateButtonConfiguration() {
    previousPageButton_->setEnabled(index_ != 0);
    nextPageButton_->setTitle(index_ == 3 ? pick("COMEÇAR", "START", "EMPEZAR") : pick("PRÓXIMO", "NEXT", "PRÓXIMO"));
}

void OnboardingContainerViewController::skipButtonTapped() {
    track(OnboardingAnalytics::Kind::skip, currentScreenIndex());
    leave();
}

void OnboardingContainerViewController::nextButtonTapped() {
    if (index_ == 3) {
        track(OnboardingAnalytics::Kind::start);
        leave();
        return;
    }
    track(OnboardingAnalytics::Kind::next, currentScreenIndex());
    showPage(index_ + 1);
}

void OnboardingContainerViewController::previousButtonTapped() {
    track(OnboardingAnalytics::Kind::previous, currentScreenIndex());
    if (index_ > 0) showPage(index_ - 1);
}

void OnboardingContainerViewController::swipe(int toIndex) {
    if (toIndex < 0 || toIndex >= static_cast<int>(contents_.size()) || toIndex == index_) return;
    showPage(toIndex);
}

void OnboardingContainerViewController::leave() {
    if (auto storage = dependencies_->keyPathStorage()) storage->set(true, StorageKey::Onboarding::hasSeenOnboarding());
    if (delegate) delegate->onboardingDidFinish();
    dismiss(true);
}

}  // namespace Rovada
