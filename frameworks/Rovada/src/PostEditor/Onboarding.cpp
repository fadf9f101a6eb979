// Onboarding.cpp — the post editor's introduction.
#include "Onboarding.h"

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>
#include <cctype>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>

#include "PostEditorAnalytics.h"

namespace Rovada {
namespace {
using RovadaCore::Language;

// Argument order is Portuguese, English, Spanish, and Spanish also serves any language not named
// here. The language is read at the time of the call, so texts already built do not follow a later
// change.
std::string pick(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case Language::brazil: return pt;
        case Language::malaysia: return en;
        default: return es;
    }
}
}  // namespace

// Builds a resource name, not a full path: AnimationView::named() adds the json extension and the
// onboarding folder. For step 1 in Brazil the result is the lowercased brand followed by
// "_onboarding_animation_step_1_BR". The bundled files have to match this spelling.
std::string OnboardingAnimations::videoPath(int step) {
    const auto brand = sdk::ascii::lowercased(RovadaCore::brand::rawValue(BrandProviding().brand()));
    const char* suffix = RovadaServices::language == Language::malaysia ? "_EN"
                         : RovadaServices::language == Language::brazil ? "_BR"
                                                                        : "_ES";
    return brand + "_onboarding_animation_step_" + std::to_string(step) + suffix;
}

// Returns four pages whichever way the flag stands: a welcome and three steps, so the last index
// is 3. The container compares with that 3 to show and handle its start button; adding or removing
// a page here means changing it there too. Position in the list is also the order of paging.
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
    // The flag swaps the text and the animation of step 2 but keeps the title, and one page is
    // added in either branch.
    if (searchStickerText) {
        // pick() knows one Spanish text, so the Argentine wording is chosen beforehand and passed
        // in as its Spanish argument. In Brazil and Malaysia the value is computed but not used.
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

// The page number goes into the label just as the caller gave it: next with page 2 becomes "next -
// 2". The start label carries no number, since it belongs to the last page alone.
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

// Null if the resource is not in the bundle or can't be read as an animation; callers must check.
// On success the view already shows its first frame, so there is a still picture before play() is
// called.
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

// The timer repeats and its block holds the view weakly, so it is ended here rather than left to
// notice on its next tick that the view has gone.
AnimationView::~AnimationView() {
    if (timer_) timer_->invalidate();
}

// Renders at the animation's own size, not the view's; the content mode does the scaling on
// screen. The frame is remembered for the next tick and for currentProgress().
void AnimationView::show(std::size_t frame) {
    frame_ = frame;
    const auto size = animation_.size();
    setImage(animation_.render(frame, static_cast<int>(size.width), static_cast<int>(size.height)));
}

// Frames count from 0, so dividing by the total less one makes the last frame exactly 1: with 61
// frames, frame 30 gives 0.5 and frame 60 gives 1. A total of one or none gives 0, which avoids a
// division by zero.
double AnimationView::currentProgress() const {
    const auto total = animation_.totalFrames();
    return total > 1 ? static_cast<double>(frame_) / static_cast<double>(total - 1) : 0;
}

void AnimationView::play() {
    // Ends a run still in progress. Without this, a second play() would leave two timers advancing
    // the same frame at double speed.
    stop();
    show(0);
    // An animation that states no usable rate plays at 30 frames a second. At a rate of 25 the
    // timer ticks every 0.04 seconds.
    const double rate = animation_.frameRate() > 0 ? animation_.frameRate() : 30;
    // Needs the view to be owned by a shared_ptr, as named() makes it. The weak pointer keeps the
    // timer's block from holding the view alive.
    std::weak_ptr<AnimationView> weak = std::static_pointer_cast<AnimationView>(shared_from_this());
    timer_ = sdk::Timer::scheduledTimer(1.0 / rate, true, [weak](sdk::Timer& timer) {
        auto self = weak.lock();
        if (!self) {
            timer.invalidate();
            return;
        }
        // With 3 frames the last index is 2: play() shows 0, the first tick shows 1, and the
        // second shows 2 and stops. The minimum keeps the index from running past the end.
        const auto last = self->animation_.totalFrames() - 1;
        self->show(std::min(self->frame_ + 1, last));
        // Played once: it rests on its last frame.
        if (self->frame_ >= last) self->stop();
    });
}

// Leaves the current frame on screen. Calling it with no timer running does nothing, so play() can
// call it each time.
void AnimationView::stop() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

// One page.

void OnboardingContentViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    // The page is still built when its animation can't be loaded: the video container stays empty,
    // and the text keeps its place.
    animationView = AnimationView::named(content.videoPath);
    if (animationView) {
        animationView->contentMode = sdk::ContentMode::scaleAspectFit;
        videoContainer->addSubview(animationView);
    }
    // The lower priority against the 1000 on the labels makes the video container the one that
    // stretches to take up spare room.
    videoContainer->contentHuggingPriority[1] = 250;
    titleLabel->setText(content.title);
    titleLabel->font = VizDS::VizFonts::font(8, 1);
    titleLabel->textColor = VizDS::VizColors::onPrimary();
    titleLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel->numberOfLines = 0;
    titleLabel->contentHuggingPriority[1] = 1000;
    messageLabel->setText(content.message);
    messageLabel->font = VizDS::VizFonts::font(9, 0);
    messageLabel->textColor = VizDS::VizColors::onPrimary();
    messageLabel->textAlignment = sdk::TextAlignment::center;
    // The message has a fixed height of 94, so a long translation may shrink to 70 percent of its
    // font size to fit.
    messageLabel->minimumScaleFactor = 0.7;
    messageLabel->numberOfLines = 0;
    messageLabel->contentHuggingPriority[1] = 1000;
    messageLabelContainer->addSubview(messageLabel);
    rootStackView->axis = sdk::StackView::Axis::vertical;
    rootStackView->spacing = 16;
    rootStackView->addArrangedSubview(videoContainer);
    rootStackView->addArrangedSubview(titleLabel);
    rootStackView->addArrangedSubview(messageLabelContainer);
    // Wider than the stack's general spacing: 24 under the animation, while 16 stays between title
    // and message.
    rootStackView->setCustomSpacing(24, videoContainer);
    root->addSubview(rootStackView);
    setView(root);

    // The column fills the page's margins; the animation takes what the title (16) and the
    // message (94) leave, as wide as the page.
    auto margins = root->layoutMarginsGuide();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{rootStackView, titleLabel, messageLabelContainer,
                                                                          messageLabel})
        v->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        rootStackView->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        rootStackView->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        rootStackView->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        rootStackView->topAnchor().constraintEqualTo(margins->topAnchor()),
        titleLabel->heightAnchor().constraintEqualToConstant(16),
        messageLabelContainer->heightAnchor().constraintEqualToConstant(94),
        messageLabel->topAnchor().constraintEqualTo(messageLabelContainer->topAnchor()),
        messageLabel->leadingAnchor().constraintEqualTo(messageLabelContainer->leadingAnchor()),
        messageLabel->trailingAnchor().constraintEqualTo(messageLabelContainer->trailingAnchor()),
        messageLabel->bottomAnchor().constraintLessThanOrEqualTo(messageLabelContainer->bottomAnchor()),
    });
    // Tied to the root and not to the margins, so the animation runs the full width of the page.
    // Leading edge and centre together fix the width: on a page 320 wide, a centre at 160 and a
    // leading edge at 0 leave 320. Skipped without an animation, as there is no view to constrain.
    if (animationView) {
        animationView->translatesAutoresizingMaskIntoConstraints = false;
        sdk::Constraint::activate({
            animationView->topAnchor().constraintEqualTo(videoContainer->topAnchor()),
            animationView->bottomAnchor().constraintEqualTo(videoContainer->bottomAnchor()),
            animationView->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
            animationView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        });
    }
}

// play() begins at frame 0, so the animation starts over each time the page comes back on screen.
// The weak pointer lets the page be released while the block is still queued.
void OnboardingContentViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    std::weak_ptr<AnimationView> weak = animationView;
    sdk::DispatchQueue::main().async([weak] {
        if (auto a = weak.lock()) a->play();
    });
}

void OnboardingContentViewController::viewDidDisappear(bool animated) {
    sdk::ViewController::viewDidDisappear(animated);
    std::weak_ptr<AnimationView> weak = animationView;
    // Queued like the start in viewDidAppear(). The main queue keeps its order, so on a quick
    // appear and disappear the start runs first and the stop after it; a direct stop could come
    // before the start and leave the animation running.
    sdk::DispatchQueue::main().async([weak] {
        if (auto a = weak.lock()) a->stop();
    });
}

// The pages.

OnboardingPageViewController::OnboardingPageViewController()
    : sdk::PageViewController(TransitionStyle::scroll, NavigationOrientation::horizontal, 32),
      dependencies_(std::make_shared<DependencyContainer>()) {
    // A missing toggle service counts as the flag being off. The texts are fixed here for the life
    // of the controller, and neither the flag nor the language is looked at again.
    auto toggles = dependencies_->toggleSettings();
    contents_ = onboardingContents(toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::searchStickerText));
}

// Makes a new controller on each call, so a page can't be recognised by its pointer; the lookups
// below compare content instead. Indexes outside the list, -1 or 4 with the four pages, give null,
// and the paging methods rely on that to end at both sides.
std::shared_ptr<OnboardingContentViewController> OnboardingPageViewController::page(int index) const {
    if (index < 0 || index >= static_cast<int>(contents_.size())) return nullptr;
    return std::make_shared<OnboardingContentViewController>(contents_[static_cast<std::size_t>(index)]);
}

void OnboardingPageViewController::viewDidLoad() {
    sdk::PageViewController::viewDidLoad();
    if (auto first = page(0)) setViewControllers({first}, NavigationDirection::forward, false);
    // Done here and not in the constructor, because shared_from_this() works only once a
    // shared_ptr owns the controller.
    dataSource = std::static_pointer_cast<sdk::PageViewControllerDataSource>(
        std::static_pointer_cast<OnboardingPageViewController>(shared_from_this()));
    pageIndicator->currentPageIndicatorTintColor = VizDS::VizColors::primary();
    pageIndicator->pageIndicatorTintColor = sdk::Color::systemGray();
    // The dots just show the position; paging is done by swipes and by the container's buttons.
    pageIndicator->isUserInteractionEnabled = false;
    pageIndicator->accessibilityIdentifier = "onboarding.pages";
    view()->addSubview(pageIndicator);
    updateIndicator();
}

// Has to be called after each change of page, as the dots do not follow by themselves; the
// container does so from updateButtonConfiguration(). Bringing the indicator to the front keeps
// the page views from covering it.
void OnboardingPageViewController::updateIndicator() {
    pageIndicator->setNumberOfPages(static_cast<int>(contents_.size()));
    pageIndicator->setCurrentPage(presentationIndex());
    view()->bringSubviewToFront(pageIndicator);
}

void OnboardingPageViewController::viewDidLayoutSubviews() {
    sdk::PageViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    // A strip 26 high along the bottom edge: in a view 500 high it spans 474 to 500. Set again on
    // each layout pass, since it is placed by frame and not by constraints.
    pageIndicator->setFrame({0, bounds.height() - 26, bounds.width(), 26});
}

// Null before the first page is set, so callers check it.
std::shared_ptr<OnboardingContentViewController> OnboardingPageViewController::currentPage() const {
    const auto pages = viewControllers();
    return pages.empty() ? nullptr : std::dynamic_pointer_cast<OnboardingContentViewController>(pages.front());
}

// Finds the shown page by comparing its content with the list. The first match wins, so two pages
// with equal content would both report the earlier index. It answers 0 also when there is no page,
// so 0 alone does not prove that the first page is showing.
int OnboardingPageViewController::presentationIndex() const {
    auto current = currentPage();
    if (!current) return 0;
    const auto found = std::find(contents_.begin(), contents_.end(), current->content);
    return found == contents_.end() ? 0 : static_cast<int>(found - contents_.begin());
}

// For the first page, index 0, this asks page() for -1 and gets null, which means there is nothing
// before it.
std::shared_ptr<sdk::ViewController> OnboardingPageViewController::viewControllerBefore(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& shown) {
    auto content = std::dynamic_pointer_cast<OnboardingContentViewController>(shown);
    if (!content) return nullptr;
    const auto found = std::find(contents_.begin(), contents_.end(), content->content);
    return found == contents_.end() ? nullptr : page(static_cast<int>(found - contents_.begin()) - 1);
}

// For the last page, index 3, this asks page() for 4 and gets null, so paging does not wrap around
// to the start.
std::shared_ptr<sdk::ViewController> OnboardingPageViewController::viewControllerAfter(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& shown) {
    auto content = std::dynamic_pointer_cast<OnboardingContentViewController>(shown);
    if (!content) return nullptr;
    const auto found = std::find(contents_.begin(), contents_.end(), content->content);
    return found == contents_.end() ? nullptr : page(static_cast<int>(found - contents_.begin()) + 1);
}

// Uses the same lookup as swiping, so button and swipe follow one order. On the last page there is
// no next one and nothing happens.
void OnboardingPageViewController::goToNextPage() {
    auto current = currentPage();
    if (!current) return;
    if (auto next = viewControllerAfter(*this, current)) setViewControllers({next}, NavigationDirection::forward, true);
}

// Mirror of goToNextPage(): nothing happens on the first page, and the move runs in the reverse
// direction.
void OnboardingPageViewController::goToPreviousPage() {
    auto current = currentPage();
    if (!current) return;
    if (auto previous = viewControllerBefore(*this, current)) setViewControllers({previous}, NavigationDirection::reverse, true);
}

// The container.

OnboardingContainerViewController::OnboardingContainerViewController(
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker)
    : analyticsTracker_(std::move(analyticsTracker)), dependencies_(std::make_shared<DependencyContainer>()) {}

// A container built without a tracker works the same and just sends nothing.
void OnboardingContainerViewController::track(OnboardingAnalytics::Kind kind, int page) {
    if (analyticsTracker_) analyticsTracker_->track(OnboardingAnalytics(kind, page));
}

// Like the two getters after it, this looks up the page showing now and returns null if there is
// none. The result belongs to that page, so fetch it again after a move rather than keep it.
std::shared_ptr<sdk::Label> OnboardingContainerViewController::titleLabel() const {
    auto page = pageViewController->currentPage();
    return page ? page->titleLabel : nullptr;
}

std::shared_ptr<sdk::Label> OnboardingContainerViewController::messageLabel() const {
    auto page = pageViewController->currentPage();
    return page ? page->messageLabel : nullptr;
}

std::shared_ptr<AnimationView> OnboardingContainerViewController::animationView() const {
    auto page = pageViewController->currentPage();
    return page ? page->animationView : nullptr;
}

void OnboardingContainerViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    if (analyticsTracker_) {
        // Without a provider the screen view is still sent, with an empty dimension map.
        auto provider = RovadaServices::dimensionsProvider.get();
        analyticsTracker_->track(RovadaCore::AnalyticScreenView(
            screenName(GiftAssemblerScreenViewAnalytics::onboarding),
            provider ? provider->customDimensions() : std::map<std::string, std::string>{},
            std::string("GiftAssemblerViewController")));
    }
    auto root = view();
    auto self = std::static_pointer_cast<OnboardingContainerViewController>(shared_from_this());
    // Through this the container hears in didFinishAnimating() that a swipe has ended, and can
    // then bring its buttons up to date.
    pageViewController->delegate = std::static_pointer_cast<sdk::PageViewControllerDelegate>(self);
    auto makeButton = [](VizDS::ui::VizButton::Style style, const std::string& title) {
        auto button = std::make_shared<VizDS::ui::VizButton>(style, VizDS::ui::VizButton::Height::medium,
                                                             *VizDS::availableThemeFromRawValue(16), 0);
        button->configure(title);
        return button;
    };
    skipButton_ = makeButton(VizDS::ui::VizButton::Style::text, pick("PULAR", "SKIP", "SALTAR"));
    previousPageButton_ = makeButton(VizDS::ui::VizButton::Style::text, pick("ANTERIOR", "BACK", "ANTERIOR"));
    previousPageButton_->contentEdgeInsets = {8, 8, 8, 8};
    // The first page has nothing before it; updateButtonConfiguration() sets this afresh from then
    // on.
    previousPageButton_->setEnabled(false);
    nextPageButton_ = makeButton(VizDS::ui::VizButton::contained, pick("PRÓXIMO", "NEXT", "PRÓXIMO"));
    nextPageButton_->contentEdgeInsets = {8, 8, 8, 8};
    // The container holds the buttons and the buttons hold their actions, so a strong pointer in
    // an action would close a cycle and keep the screen alive after it is dismissed.
    std::weak_ptr<OnboardingContainerViewController> weak = self;
    // Takes a member function pointer, so the three buttons share one way of connecting and one
    // check that the container still exists.
    auto bind = [weak](const std::shared_ptr<sdk::Button>& b, void (OnboardingContainerViewController::*m)()) {
        b->addAction([weak, m](sdk::Control&) {
            if (auto s = weak.lock()) ((*s).*m)();
        }, sdk::ControlEvent::touchUpInside);
    };
    bind(skipButton_, &OnboardingContainerViewController::skipButtonTapped);
    bind(previousPageButton_, &OnboardingContainerViewController::previousButtonTapped);
    bind(nextPageButton_, &OnboardingContainerViewController::nextButtonTapped);

    // The pages under the three buttons.
    auto pages = pageViewController->view();
    // Added before the buttons so that they lie on top. The pages reach down to 7 above the bottom
    // margin, behind the previous and next buttons, which would otherwise be covered.
    root->addSubview(pages);
    addChild(pageViewController);
    pageViewController->didMoveToParent(self);
    root->addSubview(skipButton_);
    root->addSubview(previousPageButton_);
    root->addSubview(nextPageButton_);

    root->setBackgroundColor(sdk::Color::whiteColor());
    root->directionalLayoutMargins = {21, 16, 24, 16};
    auto margins = root->layoutMarginsGuide();
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{pages, skipButton_, previousPageButton_, nextPageButton_})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // The skip button's constant of 12 moves it past the trailing margin towards the edge. The
    // pages are tied to the root at the sides, so each page runs the full width and applies its
    // own margins to its text.
    sdk::Constraint::activate({
        skipButton_->topAnchor().constraintEqualTo(margins->topAnchor()),
        skipButton_->trailingAnchor().constraintEqualTo(margins->trailingAnchor(), 12),
        previousPageButton_->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        previousPageButton_->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        previousPageButton_->widthAnchor().constraintEqualToConstant(96),
        nextPageButton_->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        nextPageButton_->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        nextPageButton_->widthAnchor().constraintEqualToConstant(96),
        pages->topAnchor().constraintEqualTo(skipButton_->bottomAnchor(), 15),
        pages->bottomAnchor().constraintEqualTo(margins->bottomAnchor(), -7),
        pages->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        pages->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
    });
    // Comes last because it uses the buttons created above; it sets the title, the enabled state
    // and the dots for the first page.
    updateButtonConfiguration();
}

// The arguments are ignored: the index is read anew from the page controller, so a swipe given up
// halfway leaves the buttons matching the page that is really showing.
void OnboardingContainerViewController::didFinishAnimating(sdk::PageViewController&, bool,
                                                           const std::vector<std::shared_ptr<sdk::ViewController>>&, bool) {
    updateButtonConfiguration();
}

// Derives the buttons and the dots from the shown page instead of tracking moves, so it may be
// called at any time after viewDidLoad() and repeated without effect. Index 3 is the last of the
// four pages, where the next button turns into the start button.
void OnboardingContainerViewController::updateButtonConfiguration() {
    const int index = presentationIndex();
    pageViewController->updateIndicator();
    previousPageButton_->setEnabled(index != 0);
    const std::string title = index == 3 ? pick("COMEÇAR", "START", "EMPEZAR") : pick("PRÓXIMO", "NEXT", "PRÓXIMO");
    // configure() is a method of the design button, so a plain button gets its title set directly.
    if (auto design = std::dynamic_pointer_cast<VizDS::ui::VizButton>(nextPageButton_)) design->configure(title);
    else nextPageButton_->setTitle(title);
}

void OnboardingContainerViewController::skipButtonTapped() {
    track(OnboardingAnalytics::Kind::skip, currentScreenIndex());
    leave();
}

// The same button has two roles: on page 3 it finishes the introduction, before that it moves on.
// The test must match the one that picks the title in updateButtonConfiguration(), or the label
// and the action would disagree.
void OnboardingContainerViewController::nextButtonTapped() {
    if (presentationIndex() == 3) {
        track(OnboardingAnalytics::Kind::start);
        leave();
        return;
    }
    // Tracked before the move, while the page the user tapped on is still the current one.
    track(OnboardingAnalytics::Kind::next, currentScreenIndex());
    pageViewController->goToNextPage();
    updateButtonConfiguration();
}

void OnboardingContainerViewController::previousButtonTapped() {
    track(OnboardingAnalytics::Kind::previous, currentScreenIndex());
    pageViewController->goToPreviousPage();
    updateButtonConfiguration();
}

// Moves one page at a time by the controller's swipes: from 0 to 3 takes three rounds. A target
// outside the list is ignored. The loop ends when a swipe reports no movement, and after 8 rounds
// at the latest, so it can't run on if the index does not change.
void OnboardingContainerViewController::swipe(int toIndex) {
    if (toIndex < 0 || toIndex >= static_cast<int>(contents().size())) return;
    for (int guard = 0; guard < 8 && presentationIndex() != toIndex; ++guard) {
        const bool moved = presentationIndex() < toIndex ? pageViewController->swipeForward() : pageViewController->swipeBackward();
        if (!moved) break;
    }
    updateButtonConfiguration();
}

// Both skipping and finishing end here, so either one marks the introduction as seen. The flag is
// stored before the delegate is told, so a delegate that reads it already finds it set. Without
// storage the flag is not saved, but the screen still closes.
void OnboardingContainerViewController::leave() {
    if (auto storage = dependencies_->keyPathStorage()) storage->set(true, StorageKey::Onboarding::hasSeenOnboarding());
    if (delegate) delegate->onboardingDidFinish();
    dismiss(true);
}

}  // namespace Rovada
