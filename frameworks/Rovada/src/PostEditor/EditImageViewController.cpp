// EditImageViewController.cpp — the image editing screen.
#include "EditImageViewController.h"

#include <limits>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Screen.h>

#include <Rovada/RovadaServices.h>

#include "Share/ShareScene.h"
#include "ZizoHome/ZizoDesignSystem.h"

namespace Rovada {
namespace {
const char* byLanguage(const char* pt, const char* es, const char* en) {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return pt;
        case RovadaCore::Language::malaysia: return en;
        default: return es;
    }
}
sdk::Size grown(sdk::Size size) { return {size.width + 16, size.height + 16}; }
}  // namespace

RovadaCore::AnalyticEvent EditImageAnalytics::asAnalyticEvent() const {
    static constexpr const char* kActions[] = {"exit", "exit editing", "stay editing", "edit - add text", "done editing", "reedit"};
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure", kActions[static_cast<int>(kind_)], imageId_,
                                     0, std::nullopt);
}

EditImageViewController::EditImageViewController(std::optional<std::string> imageId, bool isCreation, bool canDownload,
                                                 std::optional<RovadaCore::Brand> brand,
                                                 std::shared_ptr<DependencyContainer> dependencies,
                                                 std::shared_ptr<EditImageRoutes> routes)
    : imageId_(std::move(imageId)), isCreation_(isCreation), canDownload_(canDownload), brand_(brand),
      dependencies_(std::move(dependencies)), routes_(std::move(routes)) {}

std::shared_ptr<EditImageViewController> EditImageViewController::make(
    std::optional<std::string> imageId, bool isCreation, bool canDownload, sdk::Image image,
    std::optional<RovadaCore::Brand> brand, std::shared_ptr<DependencyContainer> dependencies,
    std::shared_ptr<EditImageRoutes> routes) {
    auto screen = std::make_shared<EditImageViewController>(std::move(imageId), isCreation, canDownload, brand,
                                                            std::move(dependencies), std::move(routes));
    screen->image_ = std::move(image);
    screen->build();
    return screen;
}

std::shared_ptr<EditImageViewController> EditImageViewController::make(
    std::optional<std::string> imageId, bool isCreation, bool canDownload, EditViewState state,
    std::optional<RovadaCore::Brand> brand, std::shared_ptr<DependencyContainer> dependencies,
    std::shared_ptr<EditImageRoutes> routes) {
    auto screen = std::make_shared<EditImageViewController>(std::move(imageId), isCreation, canDownload, brand,
                                                            std::move(dependencies), std::move(routes));
    screen->image_ = std::move(state.image);
    screen->build();
    for (const auto& text : state.texts) {
        screen->editView_->canvasView->addSubview(text);
        screen->editView_->canvasView->bringSubviewToFront(text);
        for (const auto& g : std::vector(text->gestureRecognizers())) text->removeGestureRecognizer(g);
        screen->texts_.push_back(text);
        screen->attach(text);
    }
    screen->refreshComplete();
    screen->track(EditImageAnalytics::Kind::reedit);
    return screen;
}

void EditImageViewController::build() {
    editView_ = EditView::make(EditViewStyle::image);
    editView_->delegate = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    if (image_ && !image_->isEmpty()) editView_->setupBackground(*image_);
    feedbackView_ = FeedbackView::make();
    editView_->addSubview(feedbackView_);
    std::weak_ptr<EditImageViewController> weak = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    feedbackView_->undoButton()->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->onUndoClicked();
    }, sdk::ControlEvent::touchUpInside);
}

void EditImageViewController::loadView() {
    editView_->setFrame(sdk::Screen::main().bounds());
    setView(editView_);
}

void EditImageViewController::track(EditImageAnalytics::Kind kind) {
    if (!imageId_) return;
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(EditImageAnalytics(kind, *imageId_));
}

void EditImageViewController::refreshComplete() { editView_->completeEditionButton->setEnabled(!texts_.empty()); }

void EditImageViewController::attach(const std::shared_ptr<ImageTextView>& text) {
    std::weak_ptr<EditImageViewController> weak = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    text->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto element = std::dynamic_pointer_cast<ImageTextView>(r.view());
        if (!s || !element) return;
        if (element == s->lastSelectedView_) s->reopen(element);
        s->selectView(element);
    }));
    text->addGestureRecognizer(std::make_shared<sdk::PanGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto& pan = static_cast<sdk::PanGestureRecognizer&>(r);
        if (auto element = r.view(); s && element) {
            const auto c = element->center();
            element->setCenter({c.x + pan.translation().x, c.y + pan.translation().y});
            s->selectView(element);
        }
        pan.setTranslation({0, 0});
    }));
    text->addGestureRecognizer(std::make_shared<sdk::PinchGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto element = std::dynamic_pointer_cast<ImageTextView>(r.view());
        if (!s || !element) return;
        auto& pinch = static_cast<sdk::PinchGestureRecognizer&>(r);
        if (pinch.state() == sdk::GestureRecognizer::State::began) pinch.scale = element->font.pointSize * 0.1;
        if (pinch.scale >= 0.5 && pinch.scale <= 20) {
            element->font = sdk::Font::systemFont(pinch.scale * 10, element->font.weight);
            element->setBounds({element->bounds().origin, grown(element->intrinsicContentSize())});
        }
        s->selectView(element);
    }));
    text->addGestureRecognizer(std::make_shared<sdk::RotationGestureRecognizer>([](sdk::GestureRecognizer& r) {
        auto& rotation = static_cast<sdk::RotationGestureRecognizer&>(r);
        if (auto element = r.view()) element->setTransform(element->transform().rotatedBy(rotation.rotation));
        rotation.rotation = 0;
    }));
}

void EditImageViewController::reopen(const std::shared_ptr<ImageTextView>& text) {
    editView_->textEditTooltip->setAlpha(0);
    currentEditText_ = text;
    text->setHidden(true);
    textEntryOpen_ = true;
}

void EditImageViewController::didTapInTextEditTooltip() {
    if (auto text = std::dynamic_pointer_cast<ImageTextView>(lastSelectedView_)) reopen(text);
}

void EditImageViewController::selectView(const std::shared_ptr<sdk::View>& view) {
    if (view == lastSelectedView_) return;
    if (auto previous = std::dynamic_pointer_cast<SelectableView>(lastSelectedView_)) previous->setSelected(false);
    lastSelectedView_ = view;
    if (auto selectable = std::dynamic_pointer_cast<SelectableView>(view)) selectable->setSelected(true);
    editView_->textEditTooltip->setAlpha(1);
    editView_->showSelectedState();
}

void EditImageViewController::unselectView() {
    if (auto selectable = std::dynamic_pointer_cast<SelectableView>(lastSelectedView_)) selectable->setSelected(false);
    lastSelectedView_.reset();
    editView_->hideSelectedState();
    editView_->textEditTooltip->setAlpha(0);
}

void EditImageViewController::didButtonAddText() {
    track(EditImageAnalytics::Kind::editAddText);
    unselectView();
    textEntryOpen_ = true;
}

void EditImageViewController::didTapInCancelButton() {
    textEntryOpen_ = false;
    if (currentEditText_) currentEditText_->setHidden(false);
    currentEditText_.reset();
}

void EditImageViewController::didTapInDoneButton(const std::string& text, int weight, const sdk::Color& color) {
    textEntryOpen_ = false;
    const auto fontWeight = weight == 2 ? sdk::Font::Weight::bold : sdk::Font::Weight::regular;
    auto canvas = editView_->canvasView;
    if (auto element = currentEditText_) {
        element->setText(text);
        element->weight = weight;
        element->font = sdk::Font::systemFont(element->font.pointSize, fontWeight);
        element->textColor = color;
        element->setHidden(false);
        currentEditText_.reset();
        element->setBounds({element->bounds().origin, grown(element->intrinsicContentSize())});
        canvas->bringSubviewToFront(element);
        return;
    }
    auto element = std::make_shared<ImageTextView>();
    canvas->addSubview(element);
    canvas->bringSubviewToFront(element);
    element->setText(text);
    element->weight = weight;
    element->setBackgroundColor(sdk::Color::clear());
    element->isUserInteractionEnabled = true;
    element->isMultipleTouchEnabled = true;
    element->textAlignment = sdk::TextAlignment::center;
    element->font = sdk::Font::systemFont(20, fontWeight);
    element->numberOfLines = 0;
    element->textColor = color;
    element->accessibilityIdentifier = "Digite o seu texto";
    element->accessibilityLabel = "Digite o seu texto";
    element->setCornerRadius(4);
    element->setBounds({{0, 0}, grown(element->intrinsicContentSize())});
    element->setCenter({canvas->frame().size.width / 2, canvas->frame().size.height / 2});
    texts_.push_back(element);
    refreshComplete();
    attach(element);
    selectView(element);
}

void EditImageViewController::didTapInDeleteButton() {
    auto element = lastSelectedView_;
    if (!element) {
        editView_->bringSubviewToFront(editView_->deleteTooltip);
        editView_->deleteTooltip->showAndHideAnimated(1.6);
        return;
    }
    unselectView();
    element->removeFromSuperview();
    lastDeletedTextView_.reset();
    for (const auto& t : texts_)
        if (t == element) lastDeletedTextView_ = t;
    std::erase_if(texts_, [&](const auto& t) { return t == element; });
    refreshComplete();
    feedbackView_->show();
}

void EditImageViewController::onUndoClicked() {
    if (auto text = lastDeletedTextView_) {
        texts_.push_back(text);
        editView_->canvasView->addSubview(text);
        editView_->canvasView->bringSubviewToFront(text);
        for (const auto& g : std::vector(text->gestureRecognizers())) text->removeGestureRecognizer(g);
        attach(text);
    }
    // An overlay comes back once.
    lastDeletedTextView_.reset();
    refreshComplete();
}

void EditImageViewController::didButtonExit() {
    track(EditImageAnalytics::Kind::exit);
    if (texts_.empty()) {
        dismiss(true);
        return;
    }
    std::weak_ptr<EditImageViewController> weak = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(byLanguage("Sair", "Salir", "Exit"))
                      .configureBody(byLanguage("Ao sair você perderá sua edição.\nVocê tem certeza?",
                                                "Al salir perderás la edición de tu imagen. ¿Seguro deseas hacerlo?",
                                                "When you leave, you will lose your ongoing creation. Are you sure?"))
                      .configurePrimary(byLanguage("FICAR", "QUEDARME", "STAY"), AvailableTheme::primary,
                                        [weak] {
                                            auto s = weak.lock();
                                            if (!s || !s->presentedViewController()) return;
                                            s->presentedViewController()->dismiss(true, [weak] {
                                                if (auto t = weak.lock()) t->track(EditImageAnalytics::Kind::stayEditing);
                                            });
                                        })
                      .configureSecondary(byLanguage("SAIR", "SALIR", "EXIT"), AvailableTheme::primary,
                                          [weak] {
                                              auto s = weak.lock();
                                              if (!s || !s->presentedViewController()) return;
                                              s->presentedViewController()->dismiss(true, [weak] {
                                                  auto t = weak.lock();
                                                  if (!t) return;
                                                  t->track(EditImageAnalytics::Kind::exitEditing);
                                                  t->dismiss(true);
                                              });
                                          })
                      .build();
    present(dialog, true);
}

bool EditImageViewController::saveImage() {
    sdk::ScreenRenderOptions options;
    options.scale = sdk::Screen::main().scale();
    const auto picture = sdk::ScreenRenderer::render(*editView_->canvasView, options);
    std::uniform_int_distribution<std::int64_t> draw(1, std::numeric_limits<std::int64_t>::max());
    const auto folder = sdk::FileManager::temporaryDirectory() + "/" + std::string(GiftAssemblerViewController::tempFolder);
    const auto path = folder + "/img" + std::to_string(draw(random_)) + ".jpeg";
    auto bytes = sdk::ImageEncoder::jpegData(picture, 1.0);
    if (!bytes || !sdk::FileManager::createDirectory(folder) ||
        !sdk::FileManager::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())))
        return false;
    lastSavedPath_ = path;
    track(EditImageAnalytics::Kind::doneEditing);
    if (!hasImageData) return false;
    // Without the host's analytics tracker the share screen opens all the same; only the
    // events are left out.
    EditedImageShareRequest request;
    request.brand = brand_;
    request.itemPath = sdk::URL::fileURLWithPath(path).absoluteString();
    request.id = imageId_;
    request.canDownload = canDownload_;
    request.isCreation = isCreation_;
    request.analyticsBrand = GiftAssemblerViewController::analyticsBrandName(brand_);
    request.editViewState = {image_.value_or(sdk::Image{}), texts_};
    auto share = routes_ ? routes_->share(request) : nullptr;
    if (share) share->modalPresentationStyle = sdk::ModalPresentationStyle::custom;
    sendTransactional(dependencies_->transactionalDataTracker(), dependencies_->performanceTracker(),
                      GiftAssemblerTransactionalEvent(GiftAssemblerTransactionalEvent::Kind::editImage, imageId_.value_or("")),
                      brand_);
    auto presenter = presentingViewController();
    dismiss(false);
    // Opened from a share screen: the new share screen takes that one's place.
    if (std::dynamic_pointer_cast<ShareViewController>(presenter)) {
        auto outer = presenter->presentingViewController();
        presenter->dismiss(false);
        presenter = outer;
    }
    if (presenter && share) presenter->present(share, true);
    return true;
}

}  // namespace Rovada
