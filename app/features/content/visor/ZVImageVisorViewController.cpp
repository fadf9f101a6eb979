// ZVImageVisorViewController.cpp — the image visor and its text editor.
#include "features/content/visor/ZVImageVisorViewController.h"
#include "features/content/visor/ZVVisorPainter.h"

#include <algorithm>

#include <sdk/net/URL.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextMeasurement.h>

#include "features/content/media/ZVContentImageLoader.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_image_visor {
namespace {

// The label on the screen, the hidden text view, the closing editor and the painted picture all
// take their alignment from here, so they agree on one block.
sdk::TextAlignment alignment(RelativeXPositionEditableImage position) {
    switch (position) {
        case RelativeXPositionEditableImage::left: return sdk::TextAlignment::left;
        case RelativeXPositionEditableImage::right: return sdk::TextAlignment::right;
        case RelativeXPositionEditableImage::center: return sdk::TextAlignment::center;
    }
    return sdk::TextAlignment::center;
}

}  // namespace
}  // namespace zv_image_visor

// Only the first detail is used. A null shareable, or one without details, gets a newly made
// detail instead.
ZVImageVisorViewModel::ZVImageVisorViewModel(const std::shared_ptr<ZVShareable>& shareable) {
    detail = shareable && !shareable->shareableDetails.empty() ? shareable->shareableDetails.front()
                                                                : std::make_shared<ZVShareableDetail>();
    // An address that does not parse leaves imageURL unset, and loadImage then shows the error
    // without asking the loader.
    if (detail->imageUrl && sdk::URL::fromString(*detail->imageUrl)) imageURL = detail->imageUrl;
    // One block per item, in order, even for an item without text. The visor relies on this index
    // to pair its views with their blocks.
    for (const auto& item : detail->atributedText) textBlocks.push_back(std::make_shared<TextBlock>(item));
}

// The notification center holds the observers by token, so they are taken out here. Their closures
// keep only a weak pointer, and so do not hold the editor alive.
ZVImageEditorViewController::~ZVImageEditorViewController() {
    for (const auto& token : keyboardTokens_) sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

// Puts up the backdrop and starts listening for the keyboard. The observers must be in place
// before setupTextView makes the text view first responder, or the first showing of the keys would
// be missed. The controller must be owned by a shared_ptr, as shared_from_this is used here.
void ZVImageEditorViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "visor.editor";
    // The visor shows through, darkened by the backdrop while the keys are up.
    view()->setBackgroundColor(sdk::Color::clear());
    backView = sdk::View::make<sdk::Control>();
    backView->setBackgroundColor(sdk::Color::rgba(0, 0, 0, 0.6));
    backView->accessibilityIdentifier = "visor.editor.backdrop";
    // Clear until the keys come up.
    backView->setAlpha(0);
    view()->addSubview(backView);
    backView->setFrame(view()->bounds());
    backView->autoresizesToFillSuperview = true;
    // The closures below are kept by the backdrop, which the editor owns, and by the notification
    // center. A strong pointer in them would keep the editor from being released.
    std::weak_ptr<ZVImageEditorViewController> weak = std::static_pointer_cast<ZVImageEditorViewController>(shared_from_this());
    backView->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->backViewTapped();
        },
        sdk::ControlEvent::touchUpInside);
    auto& center = sdk::NotificationCenter::defaultCenter();
    keyboardTokens_.push_back(center.addObserver(std::string(sdk::Keyboard::willShowNotification), nullptr, nullptr,
                                                 [weak](const sdk::Notification& note) {
                                                     if (auto self = weak.lock()) self->keyboardWillBeShownWithNote(note);
                                                 }));
    keyboardTokens_.push_back(center.addObserver(std::string(sdk::Keyboard::willHideNotification), nullptr, nullptr,
                                                 [weak](const sdk::Notification& note) {
                                                     if (auto self = weak.lock()) self->keyboardWillBeHiddenWithNote(note);
                                                 }));
}

// The text view is made once, however often the view appears. openEditor also calls this method by
// hand.
void ZVImageEditorViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    if (!textView) setupTextView();
}

// Builds the text view over the tapped block and brings up the keys. Without a view model nothing
// is made, and the next appearance tries again. A view model must come with a block, which is read
// without a check.
void ZVImageEditorViewController::setupTextView() {
    auto model = viewModel();
    if (!model) return;
    const auto& block = *model->textBlock;
    textView = sdk::View::make<sdk::TextView>();
    textView->setFrame(model->textBlockFrame);
    textView->accessibilityIdentifier = "visor.editor.text";
    textView->font = block.font;
    textView->textColor = block.color;
    textView->delegate = std::static_pointer_cast<ZVImageEditorViewController>(shared_from_this());
    // Text is centred while it is edited, whatever the block's own alignment;
    // keyboardWillBeHiddenWithNote puts that one back.
    textView->textAlignment = sdk::TextAlignment::center;
    textView->setBackgroundColor(sdk::Color::clear());
    textView->isScrollEnabled = false;
    textView->setText(block.value);
    view()->addSubview(textView);
    // Called by hand so that the box already fits the starting text before any key is pressed.
    textViewDidChange(*textView);
    // Comes last because it raises the keyboard, and the handler of that notification moves this
    // text view, which must be set up and in the view by then.
    textView->becomeFirstResponder();
}

namespace zv_image_visor {
namespace {

// The keys' own pace and curve, read from their notification, and the spring the text rides on.
void animateWithKeys(const sdk::Notification& note, std::function<void()> changes, std::function<void(bool)> completion = nullptr) {
    // A note without a duration or curve uses the keyboard's defaults. The spring then runs for
    // twice the duration: 0.25 seconds of keys give 0.5 seconds of text.
    const double duration = sdk::Keyboard::animationDuration(note).value_or(sdk::Keyboard::defaultAnimationDuration);
    const int curve = note.value<int>(std::string(sdk::Keyboard::animationCurveUserInfoKey)).value_or(sdk::Keyboard::defaultAnimationCurve);
    // The options take the curve in the bits from 16 up, hence the shift: a curve of 7 becomes
    // 458752.
    sdk::View::animate(duration * 2, 0, ZVImageEditorViewController::springDamping, ZVImageEditorViewController::springVelocity,
                       static_cast<unsigned>(curve) << 16, std::move(changes), std::move(completion));
}

}  // namespace
}  // namespace zv_image_visor

// Moves the text to the middle of the image, raised by half the height of the keys, and darkens
// the backdrop with the same animation.
void ZVImageEditorViewController::keyboardWillBeShownWithNote(const sdk::Notification& note) {
    // Without an end frame the height is 0, and the text goes to the exact middle of the image.
    const double keysHeight = sdk::Keyboard::endFrame(note).value_or(sdk::Rect{}).height();
    // Told before the animation starts, so that the visor hides its own copy of the text and the
    // words are not seen twice.
    if (auto owner = delegate.lock()) owner->imageEditorDidBeginEditing();
    auto model = viewModel();
    std::weak_ptr<ZVImageEditorViewController> weak = std::static_pointer_cast<ZVImageEditorViewController>(shared_from_this());
    zv_image_visor::animateWithKeys(note, [weak, model, keysHeight] {
        auto self = weak.lock();
        if (!self) return;
        if (self->textView && model) {
            const auto& image = model->imageFrame;
            const auto& block = model->textBlockFrame;
            auto frame = self->textView->frame();
            // The size comes from the block's original frame, not from the box as it has grown.
            // For an image at (24, 100) of 342 by 608, a block of 310 by 60 and keys 300 high, x
            // is 24 + 171 - 155 = 40 and y is 100 + 304 - 30 - 150 = 224.
            frame.origin = {image.x() + image.width() / 2 - block.width() / 2,
                            image.y() + image.height() / 2 - block.height() / 2 - keysHeight / 2};
            self->textView->setFrame(frame);
        }
        self->backView->setAlpha(1);
    });
}

// Runs the opening move backwards, then hands over the text. This is the way an edit ends: the tap
// on the backdrop only dismisses the keys, and the rest follows from their notification.
void ZVImageEditorViewController::keyboardWillBeHiddenWithNote(const sdk::Notification& note) {
    auto model = viewModel();
    std::weak_ptr<ZVImageEditorViewController> weak = std::static_pointer_cast<ZVImageEditorViewController>(shared_from_this());
    zv_image_visor::animateWithKeys(
        note,
        [weak, model] {
            auto self = weak.lock();
            if (!self) return;
            if (self->textView && model) {
                self->textView->textAlignment = zv_image_visor::alignment(model->textBlock->xRelativePosition);
                auto frame = self->textView->frame();
                // Only the origin goes back. The size stays, since the text may have gained or
                // lost lines.
                frame.origin = model->textBlockFrame.origin;
                self->textView->setFrame(frame);
            }
            self->backView->setAlpha(0);
        },
        [weak, model](bool) {
            // The completion flag is not read, so an animation cut short ends the edit as well.
            // The locked pointer also keeps the editor alive while the delegate below takes it off
            // the screen and drops it.
            auto self = weak.lock();
            if (!self) return;
            std::string text = self->textView ? self->textView->text() : std::string();
            // A text left empty counts as no change: the block keeps its previous value. The fixed
            // prompt is used only when there is no view model.
            if (text.empty()) text = model ? model->textBlock->value : std::string("Insertar texto aquí...");
            if (auto owner = self->delegate.lock()) owner->imageEditorDidFinishEditingWith(text);
        });
}

void ZVImageEditorViewController::backViewTapped() {
    // Does not close the editor itself. Giving up first responder hides the keys, and
    // keyboardWillBeHiddenWithNote does the rest.
    if (textView) textView->resignFirstResponder();
}

bool ZVImageEditorViewController::shouldChangeTextIn(sdk::TextView& view, sdk::Range, const std::string& replacement) {
    return characterCount(view.text() + replacement) <= maximumCharacters;
}

// Measures the text as it wraps inside the view, then adds the top and bottom insets back.
double ZVImageEditorViewController::fittingHeight(const sdk::TextView& view, double width) {
    // The text is set within the container's inset and 5 points of line padding either side;
    // an empty text keeps one line.
    constexpr double linePadding = 5;
    const auto& inset = view.textContainerInset;
    // With side insets of 0, a width of 310 leaves 300 for the text. The floor of 1 keeps the
    // wrapping width positive when the view is narrower than its margins.
    const double wrap = std::max(1.0, width - inset.left - inset.right - 2 * linePadding);
    const std::string& text = view.text();
    return sdk::TextMeasurement::measure(text.empty() ? std::string(" ") : text, view.font, wrap, 0).height + inset.top +
           inset.bottom;
}

// Only the height follows the text. Position and width are kept, so the box grows downwards from a
// fixed top edge.
void ZVImageEditorViewController::textViewDidChange(sdk::TextView& view) {
    const auto frame = view.frame();
    view.setFrame({frame.x(), frame.y(), frame.width(), fittingHeight(view, frame.width())});
}

// Lays out the image and its indicator and starts the load. The texts are not added yet: they wait
// for viewDidAppear, when the image has a frame to be measured against.
void ZVImageVisorViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "visor.screen";
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    setTitle(localized("histories-edition-title"));
    imageView = sdk::View::make<sdk::ImageView>();
    imageView->contentMode = sdk::ContentMode::scaleToFill;
    imageView->accessibilityIdentifier = "visor.image";
    imageView->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(imageView);
    // Before layout the root may have no width, and 390 stands in for it. That gives 390 - 48 =
    // 342 across and 342 * 16 / 9 = 608 down. Both become constants, so they do not follow a later
    // change of the root's width.
    const double width = (root->bounds().width() > 0 ? root->bounds().width() : 390) - 48;
    sdk::Constraint::activate({imageView->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), 24),
                               imageView->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
                               imageView->widthAnchor().constraintEqualToConstant(width),
                               imageView->heightAnchor().constraintEqualToConstant(width * 16 / 9)});
    addShadow(*imageView, 0);
    // The gray style: the small indicator in gray.
    imageLoader = sdk::View::make<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    imageLoader->color = sdk::Color::gray();
    imageLoader->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(imageLoader);
    sdk::Constraint::activate({imageLoader->centerXAnchor().constraintEqualTo(imageView->centerXAnchor()),
                               imageLoader->centerYAnchor().constraintEqualTo(imageView->centerYAnchor())});
    // Last, because it uses both the indicator and the image view, and without a usable address it
    // fails at once, inside this call.
    loadImage();
}

void ZVImageVisorViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setupButtons();
}

// May run many times; addTextBlocks itself sees that the blocks are made only once.
void ZVImageVisorViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    addTextBlocks();
}

// Fills the bar of the container, not of this screen, and does nothing when there is no container.
// It runs on each appearance and whenever readyButtonHidden changes, as the bar does not follow
// that flag by itself.
void ZVImageVisorViewController::setupButtons() {
    auto container = ContainerSetupButtonsProtocol::containerViewController(shared_from_this());
    if (!container) return;
    std::weak_ptr<ZVImageVisorViewController> weak = std::static_pointer_cast<ZVImageVisorViewController>(shared_from_this());
    // While the editor is open there is no done button, so a picture cannot be finished with a
    // text half changed.
    if (readyButtonHidden) {
        container->navigationItem().setRightBarButtonItem(nullptr);
    } else {
        auto done = sdk::BarButtonItem::make(localized("histories.done"), [weak] {
            if (auto self = weak.lock()) self->didTouchFinished();
        });
        done->accessibilityIdentifier = "visor.done";
        container->navigationItem().setRightBarButtonItem(done);
    }
    auto back = sdk::Button::make(sdk::Button::Type::system);
    back->setImage(sdk::Image::named("back"));
    back->setTitle(localized("histories-edition-back"));
    back->titleEdgeInsets.left = 4;
    back->setFrame({0, 0, 60, 40});
    back->accessibilityIdentifier = "visor.back";
    back->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->backAction();
        },
        sdk::ControlEvent::touchUpInside);
    container->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(back));
    container->setTitle(localized("histories-edition-title"));
}

// Shows the indicator, then either the image or an error with a retry. The retry calls this same
// method again, so it can fail and be retried any number of times.
void ZVImageVisorViewController::loadImage() {
    imageLoader->startAnimating();
    std::weak_ptr<ZVImageVisorViewController> weak = std::static_pointer_cast<ZVImageVisorViewController>(shared_from_this());
    // One closure for both ways to fail: no usable address, and a load that brings no image.
    auto failed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->imageLoader->stopAnimating();
        self->showGeneralError(localized("histories-message-error"));
        // The error view is checked because the two lines below need it to exist.
        if (!self->errorView_) return;
        self->errorView_->accessibilityIdentifier = "visor.error";
        // The closure is kept by the error view, which belongs to this controller, so it holds a
        // weak pointer. The old error is hidden before the new attempt, which may put up another
        // one.
        self->errorView_->onTryAgainDidPressed = [weak] {
            if (auto again = weak.lock()) {
                again->hideGeneralError();
                again->loadImage();
            }
        };
    };
    auto model = viewModel();
    if (!model || !model->imageURL) return failed();
    ZVContentImageLoader::shared().setImage(imageView, *model->imageURL, [weak, failed](std::optional<sdk::Image> image) {
        auto self = weak.lock();
        if (!self) return;
        self->imageLoader->stopAnimating();
        if (!image) failed();
    });
}

// Compares addresses, not texts, so two blocks with the same words stay distinct. An unknown view
// gives 0, the same as the first block, and 0 is no valid index into an empty list; callers
// therefore check or clamp the result.
std::size_t ZVImageVisorViewController::indexOf(const TappableTextView& view) const {
    for (std::size_t i = 0; i < textBlocks.size(); ++i)
        if (textBlocks[i].get() == &view) return i;
    return 0;
}

// Makes one tappable box for each block. textBlocks, shownTexts_ and textHeights_ grow together,
// and the same index leads to the matching block of the view model; a change that adds to one list
// must add to the others.
void ZVImageVisorViewController::addTextBlocks() {
    auto model = viewModel();
    // Equal counts mean that the boxes were made on an earlier appearance, or that there are none
    // to make.
    if (!model || textBlocks.size() == model->textBlocks.size()) return;
    std::weak_ptr<ZVImageVisorViewController> weak = std::static_pointer_cast<ZVImageVisorViewController>(shared_from_this());
    for (std::size_t i = 0; i < model->textBlocks.size(); ++i) {
        const auto& block = *model->textBlocks[i];
        auto text = TappableTextView::make();
        text->accessibilityIdentifier = "visor.text." + std::to_string(i);
        text->action = [weak](TappableTextView& tapped) {
            if (auto self = weak.lock()) self->openEditor(tapped);
        };
        // A tap on the block, wherever it lands, opens the editor.
        text->addAction(
            [weak](sdk::Control& control) {
                auto self = weak.lock();
                // The control arrives as its base type, so it is cast back. Nothing opens if the
                // cast fails or the visor is gone.
                if (auto tapped = dynamic_cast<TappableTextView*>(&control); self && tapped) self->openEditor(*tapped);
            },
            sdk::ControlEvent::touchUpInside);
        // This text view is never seen, but it must carry the font and the text: place measures
        // its height from them, and the end of an edit compares the new text with it.
        text->textView->font = block.font;
        text->textView->textColor = block.color;
        text->textView->setText(block.value);
        // What the consultant sees: the block's text in its font, colour and alignment.
        auto shown = sdk::View::make<sdk::Label>();
        shown->numberOfLines = 0;
        shown->font = block.font;
        shown->textColor = block.color;
        shown->textAlignment = zv_image_visor::alignment(block.xRelativePosition);
        shown->setText(block.value);
        shown->translatesAutoresizingMaskIntoConstraints = false;
        text->addSubview(shown);
        sdk::Constraint::activate({shown->topAnchor().constraintEqualTo(text->topAnchor()),
                                   shown->bottomAnchor().constraintEqualTo(text->bottomAnchor()),
                                   shown->leadingAnchor().constraintEqualTo(text->leadingAnchor()),
                                   shown->trailingAnchor().constraintEqualTo(text->trailingAnchor())});
        // Hidden because the label above draws the same text; with both showing, the words would
        // be drawn twice.
        text->textView->setHidden(true);
        shownTexts_.push_back(shown);
        // Comes after the text and font are set, since the height of the box is worked out from
        // them.
        place(text, block.xRelativePosition, block.yRelativePosition);
        textBlocks.push_back(text);
    }
    view()->setNeedsLayout();
}

// Pins a box to the image. The width is the image's less an inset on either side, and the height
// is a constant of its own, which can be changed after an edit.
void ZVImageVisorViewController::place(const std::shared_ptr<TappableTextView>& text, RelativeXPositionEditableImage horizontally,
                                       RelativeYPositionEditableImage vertically) {
    text->translatesAutoresizingMaskIntoConstraints = false;
    // The box must be in the view tree before its constraints to the image are activated, as they
    // need a common ancestor.
    view()->addSubview(text);
    std::vector<std::shared_ptr<sdk::Constraint>> constraints = {
        text->centerXAnchor().constraintEqualTo(imageView->centerXAnchor()),
        text->leadingAnchor().constraintGreaterThanOrEqualTo(imageView->leadingAnchor(), inset),
        text->trailingAnchor().constraintLessThanOrEqualTo(imageView->trailingAnchor(), -inset),
        text->widthAnchor().constraintEqualTo(imageView->widthAnchor(), 1, -2 * inset),
    };
    text->textView->textAlignment = zv_image_visor::alignment(horizontally);
    // As tall as its text at the image's width less the insets.
    view()->layoutIfNeeded();
    // The layout pass just before this gives the image its frame; fittedTextHeight reads the width
    // from it and would otherwise wrap the text at 1 point.
    auto height = text->heightAnchor().constraintEqualToConstant(fittedTextHeight(text->textView->text(), text->textView->font));
    // Kept so that imageEditorDidFinishEditingWith can resize the box without building new
    // constraints.
    textHeights_.push_back(height);
    constraints.push_back(height);
    // The pinned edge also decides which way the box grows when an edit adds lines: down from the
    // top, up from the bottom, or both ways from the middle.
    switch (vertically) {
        case RelativeYPositionEditableImage::top: constraints.push_back(text->topAnchor().constraintEqualTo(imageView->topAnchor(), inset)); break;
        case RelativeYPositionEditableImage::center: constraints.push_back(text->centerYAnchor().constraintEqualTo(imageView->centerYAnchor())); break;
        case RelativeYPositionEditableImage::bottom:
            constraints.push_back(text->bottomAnchor().constraintEqualTo(imageView->bottomAnchor(), -inset));
            break;
    }
    sdk::Constraint::activate(constraints);
}

// Measures with a throwaway label set up like the visible one, with the same font and no limit on
// lines, so that the result matches what is shown. The height is never below 24, which leaves an
// empty or tiny text a box that can still be tapped.
double ZVImageVisorViewController::fittedTextHeight(const std::string& text, const sdk::Font& font) {
    const double width = std::max(1.0, imageView->frame().width() - 2 * inset);
    auto measure = sdk::View::make<sdk::Label>();
    measure->numberOfLines = 0;
    measure->font = font;
    measure->setText(text);
    return std::max(measure->sizeThatFits({width, 10000}).height, 24.0);
}

// Lays the editor over the visor for one block. child and lastViewTapped remember what is being
// edited, and the two delegate methods below rely on them.
void ZVImageVisorViewController::openEditor(TappableTextView& tapped) {
    auto model = viewModel();
    if (!model || model->textBlocks.empty()) return;
    readyButtonHidden = true;
    setupButtons();
    const auto index = indexOf(tapped);
    auto block = model->textBlocks[std::min(index, model->textBlocks.size() - 1)];
    auto editor = std::make_shared<ZVImageEditorViewController>();
    // Both frames are in the coordinates of the visor's view. The editor's view is given the same
    // bounds below, so its text opens exactly over the tapped one.
    editor->baseViewModel = std::make_shared<ZVImageEditorViewModel>(block, imageView->frame(), tapped.frame());
    editor->completion = nullptr;
    editor->delegate = std::static_pointer_cast<ZVImageVisorViewController>(shared_from_this());
    child = editor;
    lastViewTapped = textBlocks[std::min(index, textBlocks.size() - 1)];
    addChild(editor);
    view()->addSubview(editor->view());
    editor->view()->setFrame(view()->bounds());
    editor->view()->autoresizesToFillSuperview = true;
    editor->didMoveToParent(shared_from_this());
    // Called by hand to make the text view and raise the keys. A second call from the system does
    // no harm, since the text view is made only once.
    editor->viewDidAppear(false);
}

// Called each time the keys are about to show, which may happen more than once in an edit;
// repeating it changes nothing.
void ZVImageVisorViewController::imageEditorDidBeginEditing() {
    if (lastViewTapped) lastViewTapped->setHidden(true);
    // The keyboard stands where the tab bar is while a text changes.
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(true);
}

void ZVImageVisorViewController::imageEditorDidFinishEditingWith(const std::string& text) {
    if (lastViewTapped) {
        lastViewTapped->setHidden(false);
        // Compared before the next line overwrites the old text. Once set, the flag stays set, so
        // typing the first words back in still counts as an edit.
        hasEdited = hasEdited || text != lastViewTapped->textView->text();
        lastViewTapped->textView->setText(text);
        const auto shownIndex = indexOf(*lastViewTapped);
        if (shownIndex < shownTexts_.size()) shownTexts_[shownIndex]->setText(text);
        // The box takes the lines the edited text needs, on the screen and on the picture made of it.
        if (shownIndex < textHeights_.size())
            textHeights_[shownIndex]->constant = fittedTextHeight(text, lastViewTapped->textView->font);
        // The block must get the new text too, because renderImageWithText paints from the blocks
        // and not from the views.
        if (auto model = viewModel(); model && !model->textBlocks.empty())
            model->textBlocks[std::min(indexOf(*lastViewTapped), model->textBlocks.size() - 1)]->value = text;
    }
    // Takes the editor out in the order containment asks for: told first, then its view, then the
    // link to the parent. Once child is reset, a second call skips this.
    if (child) {
        child->willMoveToParent(nullptr);
        child->view()->removeFromSuperview();
        child->removeFromParent();
        child.reset();
    }
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(false);
    // The flag is cleared before setupButtons, which reads it to bring the done button back.
    readyButtonHidden = false;
    setupButtons();
    view()->setNeedsLayout();
}

// Paints the image with its texts into imageWithText. Without a view model or loaded pixels it
// returns early and leaves that field as it was.
void ZVImageVisorViewController::renderImageWithText() {
    auto model = viewModel();
    if (!model || !imageView->image() || imageView->image()->rgba.empty()) return;
    // An edit changes a height constraint and only asks for layout, so it is settled here before
    // any frame is read.
    view()->layoutIfNeeded();
    const auto frame = imageView->frame();
    // The picture and its texts where the screen shows them.
    std::vector<zv_visor_painter::PaintedText> texts;
    // Stops at the shorter list, as the boxes do not exist until the screen has appeared.
    for (std::size_t i = 0; i < textBlocks.size() && i < model->textBlocks.size(); ++i) {
        const auto& block = *model->textBlocks[i];
        const auto placed = textBlocks[i]->frame();
        zv_visor_painter::PaintedText text;
        text.text = block.value;
        text.font = block.font;
        text.color = block.color;
        text.alignment = zv_image_visor::alignment(block.xRelativePosition);
        text.frame = {placed.x() - frame.x() + inset, placed.y() - frame.y() + inset, frame.width() - 32,
                      std::max(textBlocks[i]->textView->frame().height(), placed.height())};
        texts.push_back(std::move(text));
    }
    const double scale = renderScale(*imageView->image(), frame.size, sdk::Screen::main().scale());
    auto image = zv_visor_painter::paint(*imageView->image(), frame.size, scale, texts);
    if (image.rgba.empty()) return;
    imageWithText = std::move(image);
}

double ZVImageVisorViewController::renderScale(const sdk::Image& picture, sdk::Size frame, double screenScale) {
    // Sizes that cannot be divided fall back to the screen's scale.
    if (frame.width <= 0 || frame.height <= 0 || picture.pixelWidth <= 0 || picture.pixelHeight <= 0) return screenScale;
    const double own = std::max(picture.pixelWidth / frame.width, picture.pixelHeight / frame.height);
    // std::clamp needs its lower bound not to exceed the upper one. With a screen scale of 0.5 the
    // minimum makes both bounds 0.5.
    return std::clamp(own, std::min(1.0, screenScale), screenScale);
}

void ZVImageVisorViewController::finishEdition() {
    renderImageWithText();
    // While no picture has been made, for instance because the image has not loaded, nothing is
    // pushed and the visor stays.
    if (!imageWithText) return;
    auto detail = ZVShareableDetailViewController::make(std::make_shared<ZVShareableDetailViewModel>(*imageWithText));
    if (auto navigation = navigationController()) navigation->pushViewController(detail, true);
}

// Leaves at once when no text was changed; otherwise it asks first, as leaving would lose the
// edits.
void ZVImageVisorViewController::confirmExit() {
    auto navigation = navigationController();
    if (!hasEdited) {
        if (navigation) navigation->popViewController(true);
        return;
    }
    auto sheet = sdk::AlertController::make(localized("histories-alert-title"), localized("histories-alert-message"),
                                            sdk::AlertController::Style::actionSheet);
    // The sheet keeps the closure, so it holds the navigation controller weakly and does nothing
    // if that is gone by the time of the tap.
    std::weak_ptr<sdk::NavigationController> weakNavigation = navigation;
    sheet->addAction(std::make_shared<sdk::AlertAction>(localized("histories-alert-button-exit-title"),
                                                        sdk::AlertAction::Style::destructive, [weakNavigation](sdk::AlertAction&) {
                                                            if (auto n = weakNavigation.lock()) n->popViewController(true);
                                                        }));
    // Staying needs no handler: the sheet closes and the visor is as it was.
    sheet->addAction(std::make_shared<sdk::AlertAction>(localized("histories-alert-button-stay-title"), sdk::AlertAction::Style::cancel,
                                                        nullptr));
    present(sheet, true);
}

}  // namespace Zadovov
