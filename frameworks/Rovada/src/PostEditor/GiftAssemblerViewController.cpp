// GiftAssemblerViewController.cpp — the post editor screen and its canvas elements.
#include "GiftAssemblerViewController.h"

#include <algorithm>
#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "EditorCanvas.h"
#include "Onboarding.h"
#include "Routing/EditorRoutes.h"
#include "Share/ShareScene.h"

namespace Rovada {
namespace {
using Kind = GiftAssemblerAnalytics::Kind;
using editor::byLanguage;
}  // namespace

// The spellings are values in their own right: a missing brand gives a lower-case name that
// differs from the capitalised one of the matching case. The last return covers a value outside
// the enumeration.
std::string GiftAssemblerViewController::analyticsBrandName(std::optional<RovadaCore::Brand> brand) {
    if (!brand) return "zodod";
    switch (*brand) {
        case RovadaCore::Brand::zodod: return "Zodod";
        case RovadaCore::Brand::vivozi: return "Vivozi";
        case RovadaCore::Brand::varavo: return "VARAVO";
        case RovadaCore::Brand::home: return "Dizuvev";
        case RovadaCore::Brand::global: return "GLOBAL";
        case RovadaCore::Brand::consultant: return "Maelis";
    }
    return "zodod";
}

// A null `routes` is replaced by the default routes, so the methods below use `routes_` without a
// check.
GiftAssemblerViewController::GiftAssemblerViewController(std::shared_ptr<GiftAssemblerViewModel> viewModel,
                                                         std::shared_ptr<DependencyContainer> dependencies,
                                                         std::shared_ptr<PostEditorRoutes> routes)
    : viewModel_(std::move(viewModel)), dependencies_(std::move(dependencies)),
      routes_(routes ? std::move(routes) : std::make_shared<SharingPostEditorRoutes>()) {}

std::shared_ptr<GiftAssemblerViewController> GiftAssemblerViewController::make(
    std::shared_ptr<GiftAssemblerViewModel> viewModel, std::shared_ptr<DependencyContainer> dependencies,
    std::shared_ptr<PostEditorRoutes> routes) {
    auto screen = std::make_shared<GiftAssemblerViewController>(viewModel, std::move(dependencies), std::move(routes));
    // The view model is given a shared pointer to the screen, which doesn't exist until
    // construction is over; that is why this happens here and not in the constructor. The view
    // model is copied into the screen above, so it is still valid on this line.
    viewModel->setView(screen);
    return screen;
}

// Opens a post that was edited before. The state is only stored here, as the canvas doesn't exist
// yet; viewDidLoad uses it once the views are built.
std::shared_ptr<GiftAssemblerViewController> GiftAssemblerViewController::make(
    GiftAssemblerViewState state, std::shared_ptr<GiftAssemblerViewModel> viewModel,
    std::shared_ptr<DependencyContainer> dependencies, std::shared_ptr<PostEditorRoutes> routes) {
    auto screen = make(std::move(viewModel), std::move(dependencies), std::move(routes));
    screen->pendingState_ = std::move(state);
    return screen;
}

// The order matters: the edit view comes first because the overlays are installed in it, and the
// text colours are set before installOverlays builds the panel. Only the finished surface is put
// into the screen's view.
void GiftAssemblerViewController::buildViewHierarchy() {
    editView_ = EditView::make(EditViewStyle::gift);
    editView_->delegate = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    // The canvas and its bars show once the first background is in.
    editView_->configureContentViewsVisibility(false);
    feedbackView_ = FeedbackView::make();
    currentEditView_ = CurrentEditView::make();
    currentEditView_->setFontColorsHex(RovadaServices::textHexColors);
    editor::installOverlays(*editView_, currentEditView_, feedbackView_);
    setupEditView();
}

// Sizes the edit view twice over, by constraints and by copying the container's bounds at each
// change.
void GiftAssemblerViewController::setupEditView() {
    auto root = view();
    root->addSubview(editView_);
    editView_->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*editView_, root->topAnchor(), root->leadingAnchor(), root->bottomAnchor(), root->trailingAnchor());
    // The observer is stored with the root view, so it holds the edit view weakly and does nothing
    // once that is gone.
    std::weak_ptr<EditView> weak = editView_;
    auto follow = [weak](sdk::View& container) {
        auto edit = weak.lock();
        if (!edit) return;
        edit->setFrame(container.bounds());
        edit->layoutIfNeeded();
    };
    // Run once by hand, because the observer reports later changes and the first size is needed
    // now.
    follow(*root);
    root->addBoundsObserver(follow);
}

void GiftAssemblerViewController::setupAdditionalConfiguration() {
    // The button actions and the tap below are kept by views that this screen owns. A strong
    // pointer in them would form a cycle and keep the screen alive after it is closed.
    std::weak_ptr<GiftAssemblerViewController> weak = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    currentEditView_->delegate = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    // Joins a button's touch-up to a method of this screen; a missing button is skipped.
    auto bind = [weak](const std::shared_ptr<sdk::Button>& button, void (GiftAssemblerViewController::*method)()) {
        if (!button) return;
        button->addAction([weak, method](sdk::Control&) {
            if (auto self = weak.lock()) ((*self).*method)();
        }, sdk::ControlEvent::touchUpInside);
    };
    bind(feedbackView_->undoButton(), &GiftAssemblerViewController::onUndoClicked);
    // A tap on the free canvas clears the selection. Elements carry a tap recognizer of their own,
    // attached in addElementGestures.
    auto canvasTap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->unselectView();
    });
    editView_->canvasView->addGestureRecognizer(canvasTap);
}

void GiftAssemblerViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // Must run before the next line, which already uses the edit view.
    setupView();
    editView_->showLoading();
    // Timing starts here and ends in configureViewAfterLoading, when the first background is on
    // the canvas.
    if (auto performance = dependencies_->performanceTracker())
        taskPerformance_ = performance->startTask(RovadaTaskPerformance::Loading(RovadaTaskPerformance::Loading::createYourPosts));
    // A new post and a saved one alike open with these two events.
    sendTransactional(dependencies_->transactionalDataTracker(), dependencies_->performanceTracker(),
                      GiftAssemblerTransactionalEvent(GiftAssemblerTransactionalEvent::Kind::startCustomPost),
                      RovadaServices::zizoBrand);
    track(Kind::open, std::string(RovadaCore::brand::rawValue(RovadaServices::zizoBrand)));
    std::weak_ptr<GiftAssemblerViewController> weak = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    // Loading waits for a later turn of the main queue. A stored state is moved out and cleared
    // before use, so it is applied once; that path reaches getBackgrounds through loadViewWith,
    // and a new post calls it directly.
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->pendingState_) {
            auto state = std::move(*self->pendingState_);
            self->pendingState_.reset();
            self->loadViewWith(std::move(state));
            return;
        }
        self->viewModel_->getBackgrounds();
    });
}

namespace {
// Hands the introduction's end to the editor without keeping it.
class OnboardingFinish final : public OnboardingContainerViewControllerDelegate {
public:
    explicit OnboardingFinish(std::weak_ptr<GiftAssemblerViewController> editor) : editor_(std::move(editor)) {}
    void onboardingDidFinish() override {
        if (auto e = editor_.lock()) e->onboardingDidFinish();
    }

private:
    std::weak_ptr<GiftAssemblerViewController> editor_;
};
}  // namespace

// A missing storage counts as not seen, so the introduction is then shown.
bool GiftAssemblerViewController::shouldPresentOnboarding() const {
    auto storage = dependencies_->keyPathStorage();
    return !(storage && storage->boolForKey(StorageKey::Onboarding::hasSeenOnboarding()));
}

// Runs at each appearance, not just the first. While the introduction is still due, neither the
// screen view nor the start of editing is tracked here.
void GiftAssemblerViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    if (shouldPresentOnboarding()) {
        // Something already on screen, such as the introduction itself, keeps a second one from
        // being presented.
        if (presentedViewController()) return;
        auto onboarding = std::make_shared<OnboardingContainerViewController>(dependencies_->analyticsTracker());
        onboarding->delegate = std::make_shared<OnboardingFinish>(
            std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this()));
        present(onboarding, true);
        return;
    }
    viewModel_->trackScreen(GiftAssemblerScreenViewAnalytics::editing);
    viewModel_->trackStartEditing();
}

// viewDidAppear returns before its own tracking when it presents the introduction, so the start of
// editing is reported from here.
void GiftAssemblerViewController::onboardingDidFinish() { viewModel_->trackStartEditing(); }

// Takes over the very views held in the state, not copies: they keep their size, centre and
// transform and move onto this canvas. putBack strips the recognizers that were bound to the
// earlier editor, and addElementGestures ties the views to this one.
void GiftAssemblerViewController::loadViewWith(GiftAssemblerViewState state) {
    // Stickers first, then texts: the texts stand in front.
    for (const auto& preview : state.imagesPreview) {
        editor::putBack(editView_->canvasView, preview.sticker);
        imagesPreview_.push_back(preview);
        addElementGestures(preview.sticker);
    }
    for (const auto& text : state.texts) {
        editor::putBack(editView_->canvasView, text);
        texts_.push_back(text);
        addElementGestures(text);
    }
    // An empty picture is skipped, so the background view isn't overwritten with nothing.
    if (!state.backGroundImage.isEmpty()) editView_->backgroundImageView->setImage(state.backGroundImage);
    // The index is restored before getBackgrounds runs below, so the view model knows the choice
    // when the list is requested.
    viewModel_->selectedBackgroundIndex = state.selectedIndex;
    viewModel_->hasStartedEdit = true;
    // Reads both element lists, hence after the loops that fill them.
    setButtonsAvailability();
    track(Kind::reEdit);
    viewModel_->getBackgrounds();
}

void GiftAssemblerViewController::track(Kind kind, std::string payload) {
    viewModel_->interactor()->trackEvent(GiftAssemblerAnalytics(kind, std::move(payload)));
}

// Canvas actions.

void GiftAssemblerViewController::didButtonAddText() {
    track(Kind::addText);
    unselectView();
    // These three fields record what the panel is opened with: no words, the bold weight 2. The
    // panel gets the same values, with white as the first colour.
    textEntryOpen_ = true;
    entryText_.clear();
    entryWeight_ = 2;
    currentEditView_->didButtonAddText("", 2, sdk::Color::hex("ffffff"));
}

// If the routes offer no picker, nothing is presented, but the selection is cleared and the click
// is still tracked.
void GiftAssemblerViewController::didButtonAddSticker() {
    auto picker = routes_->productPicker(std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this()));
    unselectView();
    track(Kind::clickProducts);
    if (picker) present(picker, true);
}

void GiftAssemblerViewController::didTapInTextEditTooltip() {
    // With a sticker or nothing selected the cast gives null and the tap does nothing.
    auto text = std::dynamic_pointer_cast<ImageTextView>(lastSelectedView_);
    if (text) openForReEditing(text);
}

// Starts a re-edit. `currentEditText_` is what later tells didTapInDoneButton to change this
// element instead of adding one, and the element stays hidden until the panel reports done or
// cancel.
void GiftAssemblerViewController::openForReEditing(const std::shared_ptr<ImageTextView>& text) {
    currentEditText_ = text;
    text->setHidden(true);
    editView_->textEditTooltip->setAlpha(0);
    textEntryOpen_ = true;
    entryText_ = text->text();
    // The text's own weight, not its font's family (one family for every weight): a light text
    // opens light, so that cancelling the entry gives it back unchanged rather than bold.
    entryWeight_ = text->weight == 2 ? 2 : 0;
    currentEditView_->didButtonAddText(entryText_, entryWeight_, text->textColor);
}

// Ends the entry without changes. A re-edited text is shown again as it was; for a new text there
// is no element yet, so the canvas is left alone.
void GiftAssemblerViewController::didTapInCancelButton() {
    textEntryOpen_ = false;
    if (currentEditText_) currentEditText_->setHidden(false);
    currentEditText_.reset();
}

// Serves both uses of the panel. A set `currentEditText_` means a re-edit: the element is already
// recorded and has its gestures, so it is restyled and nothing is added. Otherwise a new text is
// created, recorded, given gestures and selected.
void GiftAssemblerViewController::didTapInDoneButton(const std::string& text, sdk::Size, int weight, const sdk::Color& color) {
    textEntryOpen_ = false;
    if (auto element = currentEditText_) {
        editor::restyleText(*element, text, weight, color);
        // Cleared so that the next new text isn't written into this element. The local pointer
        // keeps it usable for the lines below.
        currentEditText_.reset();
        editView_->textEditTooltip->setAlpha(1);
        editView_->canvasView->bringSubviewToFront(element);
        return;
    }
    auto element = editor::addText(editView_->canvasView, text, weight, color);
    // Recorded before setButtonsAvailability, which looks at the lists to decide whether the post
    // can be completed.
    texts_.push_back(element);
    setButtonsAvailability();
    addElementGestures(element);
    selectView(element);
}

// Turns a picked product into a sticker. An empty or invalid picture address ends the call before
// anything is added.
void GiftAssemblerViewController::didSelectAnProduct(const ProductsCellViewModel& product) {
    // Encoded as the picker's cell encodes it, so the picture the cell loaded is found cached.
    auto url = sdk::URL::fromString(sdk::addingPercentEncoding(product.imageURL, sdk::CharacterSet::urlQueryAllowed()));
    if (!url || !url->isValid() || product.imageURL.empty()) return;
    auto sticker = std::make_shared<StickerImageView>();
    sticker->setClipsToBounds(true);
    sticker->contentMode = sdk::ContentMode::scaleAspectFit;
    // The picture shows at once when the shared image cache holds it; otherwise the empty view
    // stays on the canvas unrecorded, and a later pick of the same product finds it cached.
    loadFrom(sticker, *url, 0, nullptr);
    auto canvas = editView_->canvasView;
    canvas->addSubview(sticker);
    canvas->bringSubviewToFront(sticker);
    // An empty image counts as not loaded. Only a sticker with a real picture gets a size,
    // gestures and a place in `imagesPreview_`.
    if (auto image = sticker->image(); image && !image->isEmpty()) placeSticker(sticker, *image, product.sku);
}

void GiftAssemblerViewController::placeSticker(const std::shared_ptr<StickerImageView>& sticker, const sdk::Image& image,
                                               const std::string& sku) {
    auto canvas = editView_->canvasView;
    sticker->setImage(image);
    canvas->addSubview(sticker);
    canvas->bringSubviewToFront(sticker);
    const auto size = image.size();
    const double w = size.width, h = size.height;
    // The size for square pictures. Others get 197 on the long side and a short side scaled from
    // 200: 400 by 800 becomes 100 by 197, and 800 by 400 becomes 197 by 100. Each division is by
    // the strictly larger side, so it can't be by zero. The aspect-fit mode set by the caller
    // keeps the picture's own proportions inside the box.
    sdk::Size frame{200, 200};
    if (w < h) frame = {w * 200 / h, 197};
    else if (w > h) frame = {197, h * 200 / w};
    sticker->setFrame({sticker->frame().origin, frame});
    // After the frame, because resizing with a fixed origin shifts the centre.
    sticker->setCenter({canvas->frame().size.width / 2, canvas->frame().size.height / 2});
    sticker->isUserInteractionEnabled = true;
    sticker->isMultipleTouchEnabled = true;
    // From here on the sticker counts as part of the post: its sku goes to the checkout and its
    // view into the saved state.
    imagesPreview_.push_back({sticker, sku});
    setButtonsAvailability();
    addElementGestures(sticker);
    sticker->setClipsToBounds(false);
    selectView(sticker);
    track(Kind::productClick, sku);
}

// Expects an element without recognizers, since a second set would handle the same touches again;
// new elements have none and putBack removes old ones. Pan, pinch and rotation get this screen as
// their delegate, the tap gets none.
void GiftAssemblerViewController::addElementGestures(const std::shared_ptr<sdk::View>& element) {
    auto screen = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    std::weak_ptr<GiftAssemblerViewController> weak = screen;
    const std::weak_ptr<sdk::GestureRecognizerDelegate> delegate = std::static_pointer_cast<sdk::GestureRecognizerDelegate>(screen);
    // The closures hold the screen weakly because the elements are kept in the screen's own lists,
    // and also in a saved state that can outlive it.
    element->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        if (auto self = weak.lock()) self->handleTap(r);
    }));
    element->addGestureRecognizer(editor::withDelegate(delegate, std::make_shared<sdk::PanGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        // The cast is valid because this closure is handed only to a pan recognizer; the same
        // holds for the pinch and rotation closures below.
        if (auto self = weak.lock()) self->handlePan(static_cast<sdk::PanGestureRecognizer&>(r));
    })));
    element->addGestureRecognizer(editor::withDelegate(delegate, std::make_shared<sdk::PinchGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        if (auto self = weak.lock()) self->handlePinch(static_cast<sdk::PinchGestureRecognizer&>(r));
    })));
    element->addGestureRecognizer(editor::withDelegate(delegate, std::make_shared<sdk::RotationGestureRecognizer>([weak](sdk::GestureRecognizer& r) {
        if (auto self = weak.lock()) self->handleRotate(static_cast<sdk::RotationGestureRecognizer&>(r));
    })));
}

// The first tap on a text selects it, and a tap on the text already selected opens it for editing.
// The test has to come before selectView, which would otherwise make the first tap look like the
// second.
void GiftAssemblerViewController::handleTap(sdk::GestureRecognizer& recognizer) {
    auto element = recognizer.view();
    if (!element) return;
    auto text = std::dynamic_pointer_cast<ImageTextView>(element);
    if (text && element == lastSelectedView_) openForReEditing(text);
    selectView(element);
}

void GiftAssemblerViewController::handlePan(sdk::PanGestureRecognizer& recognizer) {
    auto element = recognizer.view();
    if (element) {
        auto canvas = editView_->canvasView;
        canvas->bringSubviewToFront(element);
        const auto t = recognizer.translation();
        const auto c = element->center();
        element->setCenter({c.x + t.x, c.y + t.y});
        selectView(element);
        editor::returnIfDroppedOutside(recognizer, element, *canvas, view());
    }
    // Makes the next call report only the movement since this one. With a total drag of 5 and then
    // 8 points, an element at 100 goes to 105 and then 108; without the reset it would go to 113.
    recognizer.setTranslation({0, 0});
}

// The two kinds of element grow differently: a text gets a new font size, so it is drawn anew at
// that size, while a sticker is scaled through its transform.
void GiftAssemblerViewController::handlePinch(sdk::PinchGestureRecognizer& recognizer) {
    auto element = recognizer.view();
    if (!element) return;
    if (auto text = std::dynamic_pointer_cast<ImageTextView>(element)) {
        editor::pinchText(*text, recognizer);
    } else if (auto sticker = std::dynamic_pointer_cast<StickerImageView>(element)) {
        sticker->setTransform(sticker->transform().scaledBy(recognizer.scale, recognizer.scale));
        // A sticker's scale is applied step by step, so it goes back to 1 after each call; two
        // steps of 1.1 give 1.21 in all. A text's scale must not be reset here, as pinchText reads
        // it as a size that runs through the whole gesture.
        recognizer.scale = 1;
    }
    selectView(element);
}

// Adds the turn since the last call to the transform and sets it back to zero, for the same reason
// as in handlePan. Unlike the other gestures, rotating doesn't select the element.
void GiftAssemblerViewController::handleRotate(sdk::RotationGestureRecognizer& recognizer) {
    auto element = recognizer.view();
    if (!element) return;
    element->setTransform(element->transform().rotatedBy(recognizer.rotation));
    recognizer.rotation = 0;
}

// Pan and pinch call this on every update, so an unchanged selection returns at once. A new one
// also prepares the feedback generator, which a deletion may soon use.
void GiftAssemblerViewController::selectView(const std::shared_ptr<sdk::View>& view) {
    if (view == lastSelectedView_) return;
    editor::select(*editView_, lastSelectedView_, view);
    notificationFeedbackGenerator_.prepare();
}

void GiftAssemblerViewController::unselectView() { editor::unselect(*editView_, lastSelectedView_); }

// Has to be called after each change to `texts_` or `imagesPreview_`. One element of either kind
// is enough to complete the post and hide the orientation hint; a background alone isn't.
void GiftAssemblerViewController::setButtonsAvailability() {
    const bool hasElements = !texts_.empty() || !imagesPreview_.empty();
    editView_->configureCompleteEditionButton(hasElements ? ViewState::enabled : ViewState::disabled);
    editView_->configureOrientationViewVisibility(!hasElements);
}

// Removes the selected element and keeps it in a record for undo. With nothing selected it only
// points at the tooltip.
void GiftAssemblerViewController::didTapInDeleteButton() {
    // A copy of the pointer, because unselectView empties `lastSelectedView_` and the element is
    // needed until the end.
    auto element = lastSelectedView_;
    if (editor::pointAtDeleteWithoutSelection(*editView_, element)) return;
    unselectView();
    element->removeFromSuperview();
    // Both records are cleared first, so that undo brings back this element and not also an
    // earlier one of the other kind.
    lastDeletedTextView_.reset();
    lastDeletedImagePreview_.reset();
    // The record is taken before the element is erased from its list below. For a sticker this
    // also saves the sku, which the view alone wouldn't give back.
    for (const auto& t : texts_)
        if (t == element) {
            lastDeletedTextView_ = t;
            break;
        }
    for (const auto& p : imagesPreview_)
        if (p.sticker == element) {
            lastDeletedImagePreview_ = p;
            break;
        }
    notificationFeedbackGenerator_.notificationOccurred(sdk::NotificationFeedbackGenerator::FeedbackType::success);
    std::erase_if(texts_, [&](const auto& t) { return t == element; });
    std::erase_if(imagesPreview_, [&](const auto& p) { return p.sticker == element; });
    setButtonsAvailability();
    feedbackView_->show();
}

// Restores the last deleted element in front of the others and at the end of its list. Its centre,
// size and transform are as they were at deletion, since putBack doesn't touch them.
void GiftAssemblerViewController::onUndoClicked() {
    auto canvas = editView_->canvasView;
    auto restore = [&](const std::shared_ptr<sdk::View>& element) {
        editor::putBack(canvas, element);
        // Needed because putBack has just removed the element's recognizers; without new ones it
        // couldn't be moved or selected.
        addElementGestures(element);
    };
    if (lastDeletedImagePreview_) {
        imagesPreview_.push_back(*lastDeletedImagePreview_);
        restore(lastDeletedImagePreview_->sticker);
    }
    if (lastDeletedTextView_) {
        texts_.push_back(lastDeletedTextView_);
        restore(lastDeletedTextView_);
    }
    // The records stay until the next deletion overwrites them.
    setButtonsAvailability();
}

// Backgrounds.

void GiftAssemblerViewController::onClickChangeBackground() {
    // The sheet needs both the list and the current choice, so before the backgrounds are known
    // the tap does nothing and isn't tracked.
    if (!viewModel_->backgrounds() || !viewModel_->selectedBackgroundIndex) return;
    auto sheetView = SelectBackgroundView::make(*viewModel_->backgrounds(), *viewModel_->selectedBackgroundIndex);
    auto sheet = SelectBackgroundViewController::make(sheetView);
    sheet->delegate = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    unselectView();
    // Presented over the current context with a cross-fade, which leaves the editor in place
    // behind the sheet.
    sheet->modalPresentationStyle = sdk::ModalPresentationStyle::overCurrentContext;
    sheet->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
    track(Kind::clickFrames);
    present(sheet, true);
}

// The index goes to the view model first, because the download call takes no argument and works
// from the stored choice. The spinner runs until configureViewAfterLoading or hideLoading stops
// it.
void GiftAssemblerViewController::didSelectBackground(int index) {
    viewModel_->didSelect(index);
    editView_->showLoading();
    viewModel_->downloadSelectedBackgroundImage();
    viewModel_->trackEventSelectFrame(index);
}

void GiftAssemblerViewController::onTryAgainClicked() {
    editView_->errorView->setHidden(true);
    editView_->showLoading();
    // A chosen index means the step to repeat is the picture's download; without one the list has
    // to be fetched first.
    if (viewModel_->selectedBackgroundIndex) viewModel_->downloadSelectedBackgroundImage();
    else viewModel_->getBackgrounds();
}

// View-model callbacks.

void GiftAssemblerViewController::didDownloadImageFromBackground(const sdk::Image& image) {
    std::weak_ptr<GiftAssemblerViewController> weak = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, image] {
        auto self = weak.lock();
        if (!self) return;
        self->editView_->backgroundImageView->setImage(image);
        self->configureViewAfterLoading();
    });
}

void GiftAssemblerViewController::configureViewAfterLoading() {
    // Only the first background ends the loading measurement; on later changes the task is already
    // gone and this is skipped.
    if (taskPerformance_) {
        taskPerformance_->leave();
        taskPerformance_.reset();
    }
    editView_->cancelButton->setEnabled(true);
    // Undoes disableTopButtons, and the last line undoes hideContentViews, so a download that
    // works after a failed one makes the editor usable again.
    for (const auto& b : {editView_->buttonSelectBackgroundView, editView_->buttonAddProductsView, editView_->buttonAddTextView})
        b->configure(ViewState::enabled);
    editView_->hideLoading();
    editView_->configureContentViewsVisibility(true);
}

// This and the next three methods pass their work to the main queue, so they take effect after the
// caller has gone on, in the order they were called. Each holds the edit view weakly.
void GiftAssemblerViewController::hideLoading() {
    std::weak_ptr<EditView> weak = editView_;
    sdk::DispatchQueue::main().async([weak] {
        if (auto v = weak.lock()) v->hideLoading();
    });
}

// Acts on the three tool buttons for frame, products and text; exit and complete aren't touched.
void GiftAssemblerViewController::disableTopButtons() {
    std::weak_ptr<EditView> weak = editView_;
    sdk::DispatchQueue::main().async([weak] {
        auto v = weak.lock();
        if (!v) return;
        for (const auto& b : {v->buttonSelectBackgroundView, v->buttonAddProductsView, v->buttonAddTextView})
            b->configure(ViewState::disabled);
    });
}

void GiftAssemblerViewController::hideContentViews() {
    std::weak_ptr<EditView> weak = editView_;
    sdk::DispatchQueue::main().async([weak] {
        auto v = weak.lock();
        if (!v) return;
        v->configureContentViewsVisibility(false);
    });
}

void GiftAssemblerViewController::showErrorMessage(const std::string& title, const std::string& message) {
    std::weak_ptr<EditView> weak = editView_;
    // Title and message are captured by value, as the caller's strings may be gone when the block
    // runs.
    sdk::DispatchQueue::main().async([weak, title, message] {
        auto v = weak.lock();
        if (!v) return;
        // The old background is dropped as well, so it doesn't stay behind the error.
        v->backgroundImageView->setImage(std::nullopt);
        v->errorView->show({title, message});
        v->errorView->setHidden(false);
        // Brought forward so that the canvas and bars can't cover the message. onTryAgainClicked
        // hides the view again.
        v->bringSubviewToFront(v->errorView);
    });
}

// Leaving.

void GiftAssemblerViewController::didButtonExit() {
    track(Kind::goBack);
    // With no text and no sticker the editor closes without asking; a changed background doesn't
    // count as work to lose.
    if (texts_.empty() && imagesPreview_.empty()) {
        dismiss(true);
        return;
    }
    std::weak_ptr<GiftAssemblerViewController> weak = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    auto dialog = editor::leaveDialog(
                      [weak] {
                          if (auto self = weak.lock()) self->stayEditing();
                      },
                      [weak] {
                          if (auto self = weak.lock()) self->cancelEditing();
                      })
                      .configureDismissable(false)
                      .build();
    present(dialog, true);
}

void GiftAssemblerViewController::stayEditing() {
    track(Kind::stayEditing);
    if (presentedViewController()) presentedViewController()->dismiss(true);
}

void GiftAssemblerViewController::cancelEditing() {
    track(Kind::exitEditing);
    auto dialog = presentedViewController();
    if (!dialog) return;
    std::weak_ptr<GiftAssemblerViewController> weak = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
    // The editor closes in the dialog's completion, so the dialog is gone first and the two
    // dismissals don't overlap.
    dialog->dismiss(true, [weak] {
        if (auto self = weak.lock()) self->dismiss(true);
    });
}

// Finishing.

void GiftAssemblerViewController::didTapInCompleteEditionButton() {
    std::vector<std::string> skus;
    // One entry per sticker, so a product placed twice appears twice in the list.
    for (const auto& p : imagesPreview_) skus.push_back(p.sku);
    track(Kind::doneEditing);
    const auto shopID = RovadaServices::properties().shopId().value_or("");
    if (!shopID.empty() && !skus.empty()) {
        auto sheet = routes_->checkout(skus);
        if (sheet) {
            // The delegate is set only on the known checkout screen. Another sheet from the routes
            // is presented without it, and when there is no sheet the tap ends here without
            // saving.
            if (auto checkout = std::dynamic_pointer_cast<CheckoutViewController>(sheet)) {
                checkout->delegate = std::static_pointer_cast<GiftAssemblerViewController>(shared_from_this());
            }
            sheet->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
            present(sheet, true);
        }
        return;
    }
    saveImage({}, std::nullopt, RovadaServices::zizoBrand);
}

// Reduces the checkout's rows to sku and quantity and passes them on; didFinishCheckout does the
// rest.
void GiftAssemblerViewController::checkoutDidFinish(const std::vector<CheckoutProductCellViewModel>& products,
                                                    const std::optional<std::string>& link) {
    std::vector<CheckoutProduct> chosen;
    for (const auto& product : products) chosen.push_back({product.sku, product.quantity});
    didFinishCheckout(chosen, link);
}

void GiftAssemblerViewController::didFinishCheckout(const std::vector<CheckoutProduct>& products,
                                                   std::optional<std::string> link) {
    // Closed without animation before the save, because saveImage goes on to dismiss the editor
    // itself.
    if (presentedViewController()) presentedViewController()->dismiss(false);
    saveImage(products, std::move(link), RovadaServices::zizoBrand);
}

// Writes the canvas, gathers what the share screen needs and swaps the editor for that screen.
// False means the editor stays open, either because the picture couldn't be written or because
// there is no analytics tracker; in the second case `lastSavedPath_` is already set.
bool GiftAssemblerViewController::saveImage(const std::vector<CheckoutProduct>& products, std::optional<std::string> link,
                                            std::optional<RovadaCore::Brand> brand) {
    const auto saved = editor::saveCanvasJPEG(*editView_->canvasView, random_);
    if (!saved) return false;
    const auto path = *saved;
    lastSavedPath_ = path;

    ShareRequest request;
    request.brand = brand;
    request.itemPath = sdk::URL::fileURLWithPath(path).absoluteString();
    request.shareableProducts = products;
    // A link passed in wins over the stored one. With neither, the request keeps no link from
    // here.
    if (link) request.link = link;
    else if (auto home = dependencies_->userDataProvider()->homeDigitalSpaceLink(); !home.link.empty()) {
        // The consultant's digital-space link, when one is stored.
        request.link = home.link;
    }
    auto toggles = dependencies_->toggleSettings();
    // Without toggle settings downloading is off.
    request.canDownload = toggles && toggles->isEnable(RovadaCore::FeatureToggle::Brand::Flag::showDownloadImageFromYourPosts,
                                                       brand ? RovadaCore::brand::rawValue(*brand) : std::string_view());
    request.analyticsBrand = analyticsBrandName(brand);
    // The state shares the element views with this editor rather than copying them. That lets
    // loadViewWith put the same views on a new canvas when the post is edited again.
    GiftAssemblerViewState state;
    state.texts = texts_;
    state.imagesPreview = imagesPreview_;
    if (const auto& image = editView_->backgroundImageView->image()) state.backGroundImage = *image;
    // Falls back to the first index when no background was chosen.
    state.selectedIndex = viewModel_->selectedBackgroundIndex.value_or(0);
    request.giftAssemblerViewState = std::move(state);

    // Without the host's analytics tracker the post stays written and the editor open.
    if (!RovadaServices::analyticsTracker.get().lock()) return false;
    auto share = routes_->share(request);
    if (share) share->modalPresentationStyle = sdk::ModalPresentationStyle::custom;
    sendTransactional(dependencies_->transactionalDataTracker(), dependencies_->performanceTracker(),
                      GiftAssemblerTransactionalEvent(GiftAssemblerTransactionalEvent::Kind::createCustomPost), brand);
    presentFromPresenter(share);
    return true;
}

// Replaces the editor by `screen` on whatever presented the editor. With no presenter or a null
// `screen`, the editor is still dismissed and nothing follows.
void GiftAssemblerViewController::presentFromPresenter(const std::shared_ptr<sdk::ViewController>& screen) {
    // Read before the dismissal, which ends the link between the two screens.
    auto presenter = presentingViewController();
    dismiss(false);
    // Opened from a share screen to edit again: the new share screen takes that one's place.
    if (std::dynamic_pointer_cast<ShareViewController>(presenter)) {
        // The outer presenter is read before the old share screen is dismissed, for the same
        // reason. If A shows a share screen that shows this editor, both are closed and A presents
        // the new share screen, so they don't pile up with each re-edit.
        auto outer = presenter->presentingViewController();
        presenter->dismiss(false);
        presenter = outer;
    }
    if (presenter && screen) presenter->present(screen, true);
}

}  // namespace Rovada
