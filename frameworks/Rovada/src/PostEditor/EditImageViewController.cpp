// EditImageViewController.cpp — the image editing screen.
#include "EditImageViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include <Rovada/ContentSectionScreen.h>

#include "EditorCanvas.h"
#include "Share/ShareScene.h"

namespace Rovada {

// The kind's number indexes kActions, so the array has to keep the order of
// EditImageViewAnalytics::Kind: stayEditing is 2 and sends "stay editing". A kind added to the
// enum without an entry at the same place would read the wrong action or run past the end.
RovadaCore::AnalyticEvent EditImageViewAnalytics::asAnalyticEvent() const {
    static constexpr const char* kActions[] = {"exit", "exit editing", "stay editing", "edit - add text", "done editing", "reedit"};
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure", kActions[static_cast<int>(kind_)], imageId_,
                                     0, std::nullopt);
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> EditImageTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ContentTransactionalDataEvent>("MD_EDIT_IMAGE", imageId_, std::nullopt, std::nullopt);
}

// Stores its arguments and builds no views. The make() functions call build() once a shared_ptr
// owns the object, which shared_from_this() needs.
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
    // Set before build(), which reads image_ to fill the background.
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
    // The texts are the same view objects the state holds, not copies, so changes made to them
    // here show through the state's pointers too. The loop comes after build(), which creates the
    // canvas they are put on.
    for (const auto& text : state.texts) {
        editor::putBack(screen->editView_->canvasView, text);
        screen->texts_.push_back(text);
        screen->attach(text);
    }
    screen->refreshComplete();
    screen->track(EditImageViewAnalytics::Kind::reedit);
    return screen;
}

void EditImageViewController::build() {
    editView_ = EditView::make(EditViewStyle::image);
    editView_->delegate = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    if (image_ && !image_->isEmpty()) editView_->setupBackground(*image_);
    feedbackView_ = FeedbackView::make();
    currentEditView_ = CurrentEditView::make();
    currentEditView_->delegate = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    editor::installOverlays(*editView_, currentEditView_, feedbackView_);
}

void EditImageViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    refreshComplete();
    // The callbacks sit in views this screen owns, so they hold it weakly; a strong pointer would
    // form a cycle and the screen would never be freed.
    std::weak_ptr<EditImageViewController> weak = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    editView_->canvasView->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto s = weak.lock()) s->unselectView();
    }));
    feedbackView_->undoButton()->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->onUndoClicked();
    }, sdk::ControlEvent::touchUpInside);
    // Sent once, when the view loads, so imageData must be set before that; a later value brings
    // no screen view.
    trackScreenView();
}

void EditImageViewController::trackScreenView() {
    if (!imageData || !imageId_) return;
    if (auto tracker = dependencies_->analyticsTracker())
        tracker->track(ContentSectionScreenViewAnalytics::editing(imageData->sectionTitle, *imageId_).screenView());
}

void EditImageViewController::loadView() {
    editView_->setFrame(sdk::Screen::main().bounds());
    setView(editView_);
}

void EditImageViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    editor::installOverlays(*editView_, currentEditView_, feedbackView_);
    currentEditView_->setFontColorsHex(RovadaServices::textHexColors);
}

void EditImageViewController::track(EditImageViewAnalytics::Kind kind) {
    if (!imageId_) return;
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(EditImageViewAnalytics(kind, *imageId_));
}

// Finishing needs at least one text. The state is computed from texts_, so a change to that list
// has to be followed by a call here.
void EditImageViewController::refreshComplete() { editView_->completeEditionButton->setEnabled(!texts_.empty()); }

void EditImageViewController::attach(const std::shared_ptr<ImageTextView>& text) {
    auto screen = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    std::weak_ptr<EditImageViewController> weak = screen;
    // The screen, as delegate, answers shouldRecognizeSimultaneously() with true, which lets one
    // two-finger movement pinch and rotate at once; the tap goes without it.
    const std::weak_ptr<sdk::GestureRecognizerDelegate> delegate = std::static_pointer_cast<sdk::GestureRecognizerDelegate>(screen);
    text->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto element = std::dynamic_pointer_cast<ImageTextView>(r.view());
        if (!s || !element) return;
        // Compared before selectView() records the element: the first tap selects, the second
        // re-opens. In the other order the first tap would already match and open the text entry.
        if (element == s->lastSelectedView_) s->reopen(element);
        s->selectView(element);
    }));
    text->addGestureRecognizer(editor::withDelegate(delegate, std::make_shared<sdk::PanGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto& pan = static_cast<sdk::PanGestureRecognizer&>(r);
        if (auto element = r.view(); s && element) {
            // The translation counts from the last reset, so it is added to the present centre.
            // From x = 100, moves of 5 and then 3 give 105 and 108; without the reset below, the
            // second report would be 8 and the centre 113.
            const auto c = element->center();
            element->setCenter({c.x + pan.translation().x, c.y + pan.translation().y});
            editor::returnIfDroppedOutside(pan, element, *s->editView_->canvasView, s->view());
            s->selectView(element);
        }
        pan.setTranslation({0, 0});
    })));
    text->addGestureRecognizer(editor::withDelegate(delegate, std::make_shared<sdk::PinchGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto element = std::dynamic_pointer_cast<ImageTextView>(r.view());
        if (!s || !element) return;
        editor::pinchText(*element, static_cast<sdk::PinchGestureRecognizer&>(r));
        s->selectView(element);
    })));
    text->addGestureRecognizer(editor::withDelegate(delegate, std::make_shared<sdk::RotationGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        auto s = weak.lock();
        auto& rotation = static_cast<sdk::RotationGestureRecognizer&>(r);
        auto element = r.view();
        // Rotation works in steps in the same way: turns of 0.1 and then 0.05 add up to 0.15,
        // because the value is set back to 0 after each report.
        if (element) element->setTransform(element->transform().rotatedBy(rotation.rotation));
        rotation.rotation = 0;
        if (s && element) s->selectView(element);
    })));
}

// Hides the text on the canvas while its content is in the entry panel, and keeps it in
// currentEditText_. That pointer tells Done to restyle this text instead of adding a new one, so
// Done and Cancel both clear it.
void EditImageViewController::reopen(const std::shared_ptr<ImageTextView>& text) {
    editView_->textEditTooltip->setAlpha(0);
    currentEditText_ = text;
    text->setHidden(true);
    // The text's own weight, not its font's family (one family for every weight): a light text
    // opens light, so that cancelling the entry gives it back unchanged rather than bold.
    currentEditView_->didButtonAddText(text->text(), text->weight == 2 ? 2 : 0, text->textColor);
}

void EditImageViewController::didTapInTextEditTooltip() {
    if (auto text = std::dynamic_pointer_cast<ImageTextView>(lastSelectedView_)) reopen(text);
}

// One element at a time carries the border. The old one loses it before the new one gets it, so
// selecting the same view again ends at width 1; the other order would leave it at 0. The width is
// written straight to the layer, without setSelected().
void EditImageViewController::selectView(const std::shared_ptr<sdk::View>& view) {
    if (lastSelectedView_) lastSelectedView_->layer()->borderWidth = 0;
    lastSelectedView_ = view;
    if (view) view->layer()->borderWidth = 1;
    editView_->showSelectedState();
    editView_->textEditTooltip->setAlpha(1);
    // Readies the haptic generator early, because deletion, the step that fires it, needs a
    // selection first.
    notificationFeedbackGenerator_.prepare();
}

void EditImageViewController::unselectView() {
    if (lastSelectedView_) lastSelectedView_->layer()->borderWidth = 0;
    lastSelectedView_.reset();
    editView_->hideSelectedState();
    editView_->textEditTooltip->setAlpha(0);
}

void EditImageViewController::didButtonAddText() {
    track(EditImageViewAnalytics::Kind::editAddText);
    unselectView();
    currentEditView_->didButtonAddText("", 2, color::fromHexString("ffffff", 1));
}

// For a new text there is nothing to bring back; for a re-opened one the hidden original reappears
// on the canvas.
void EditImageViewController::didTapInCancelButton() {
    if (currentEditText_) currentEditText_->setHidden(false);
    currentEditText_.reset();
}

void EditImageViewController::didTapInDoneButton(const std::string& text, sdk::Size, int weight, const sdk::Color& color) {
    auto canvas = editView_->canvasView;
    // A re-edited text is already in texts_, so it is changed in place and raised above the
    // others, with no new entry in the list.
    if (auto element = currentEditText_) {
        editor::restyleText(*element, text, weight, color);
        currentEditText_.reset();
        canvas->bringSubviewToFront(element);
        return;
    }
    auto element = editor::addText(canvas, text, weight, color);
    texts_.push_back(element);
    refreshComplete();
    attach(element);
    selectView(element);
}

void EditImageViewController::didTapInDeleteButton() {
    // A copy of the pointer, because unselectView() empties lastSelectedView_ and the removal
    // below still needs the element.
    auto element = lastSelectedView_;
    if (editor::pointAtDeleteWithoutSelection(*editView_, element)) return;
    unselectView();
    element->removeFromSuperview();
    // One deletion is remembered: deleting A and then B leaves B here, so undo brings back B. The
    // pointer also keeps the text alive after texts_ lets go of it.
    lastDeletedTextView_.reset();
    for (const auto& t : texts_)
        if (t == element) lastDeletedTextView_ = t;
    notificationFeedbackGenerator_.notificationOccurred(sdk::NotificationFeedbackGenerator::FeedbackType::success);
    std::erase_if(texts_, [&](const auto& t) { return t == element; });
    refreshComplete();
    feedbackView_->show();
}

// The text returns at the end of the list: A, B, C with B deleted and restored becomes A, C, B. If
// nothing was deleted, just the button's state is refreshed.
void EditImageViewController::onUndoClicked() {
    if (auto text = lastDeletedTextView_) {
        texts_.push_back(text);
        editor::putBack(editView_->canvasView, text);
        attach(text);
    }
    refreshComplete();
}

// With no text on the canvas the screen closes without asking. Otherwise a dialog asks first, so
// leaving sends "exit" and, once confirmed, "exit editing".
void EditImageViewController::didButtonExit() {
    track(EditImageViewAnalytics::Kind::exit);
    if (texts_.empty()) {
        dismiss(true);
        return;
    }
    std::weak_ptr<EditImageViewController> weak = std::static_pointer_cast<EditImageViewController>(shared_from_this());
    // The first callback stays, the second leaves. Both finish in the completion of the dialog's
    // dismissal, so the screen closes itself after the dialog has gone. The
    // presentedViewController() check covers a dialog that is already closed.
    auto dialog = editor::leaveDialog(
                      [weak] {
                          auto s = weak.lock();
                          if (!s || !s->presentedViewController()) return;
                          s->presentedViewController()->dismiss(true, [weak] {
                              if (auto t = weak.lock()) t->track(EditImageViewAnalytics::Kind::stayEditing);
                          });
                      },
                      [weak] {
                          auto s = weak.lock();
                          if (!s || !s->presentedViewController()) return;
                          s->presentedViewController()->dismiss(true, [weak] {
                              auto t = weak.lock();
                              if (!t) return;
                              t->track(EditImageViewAnalytics::Kind::exitEditing);
                              t->dismiss(true);
                          });
                      })
                      .build();
    present(dialog, true);
}

// Returns true once the editor has been dismissed, and false while it stays open, either because
// no picture was written or because the check further down stopped it.
bool EditImageViewController::saveImage() {
    const auto saved = editor::saveCanvasJPEG(*editView_->canvasView, random_);
    if (!saved) return false;
    const auto path = *saved;
    lastSavedPath_ = path;
    track(EditImageViewAnalytics::Kind::doneEditing);
    // Without the record or the host's analytics tracker the picture stays written and the editor open.
    if (!imageData || !RovadaServices::analyticsTracker.get().lock()) return false;
    EditedImageShareRequest request;
    request.brand = brand_;
    request.itemPath = sdk::URL::fileURLWithPath(path).absoluteString();
    request.id = imageId_;
    request.canDownload = canDownload_;
    request.isCreation = isCreation_;
    request.analyticsBrand = GiftAssemblerViewController::analyticsBrandName(brand_);
    request.imageData = imageData;
    // Carries the background without the texts drawn in, plus shared pointers to the text views
    // themselves, which the make() that takes a state can put on a new canvas.
    request.editViewState = {image_.value_or(sdk::Image{}), texts_};
    // A null routes_ or a null share screen does not stop the flow: the event is sent, the editor
    // closes and true is returned, with no new screen presented.
    auto share = routes_ ? routes_->share(request) : nullptr;
    if (share) share->modalPresentationStyle = sdk::ModalPresentationStyle::custom;
    sendTransactional(dependencies_->transactionalDataTracker(), dependencies_->performanceTracker(),
                      EditImageTransactionalEvent(EditImageTransactionalEvent::Kind::finishImageEditing, imageId_.value_or("")),
                      brand_);
    // Read before the dismissal, which ends the link between the two screens; the outer presenter
    // below is read early for the same reason.
    auto presenter = presentingViewController();
    dismiss(false);
    // Opened from a share screen, the new share screen is presented by the screen that presented
    // that one: the old share screen, dismissed, could present nothing and the edit would lead nowhere.
    if (std::dynamic_pointer_cast<ShareViewController>(presenter)) {
        auto outer = presenter->presentingViewController();
        presenter->dismiss(false);
        presenter = outer;
    }
    if (presenter && share) presenter->present(share, true);
    return true;
}

}  // namespace Rovada
