// EditorCanvas.cpp — the editors' shared canvas work.
#include "EditorCanvas.h"

#include <limits>
#include <vector>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Screen.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada::editor {

// Hands back one of its three arguments as it is, so a caller must keep the order Portuguese,
// Spanish, English. The language is read at each call: a text fetched before a language change
// keeps its old wording until it is fetched again.
const char* byLanguage(const char* pt, const char* es, const char* en) {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return pt;
        case RovadaCore::Language::malaysia: return en;
        default: return es;
    }
}

// Measures the label as it stands, so text, font and line count must be set before the call. A
// label of 100 by 20 gives 116 by 36.
sdk::Size paddedSize(const sdk::Label& label) {
    const auto size = label.intrinsicContentSize();
    return {size.width + 16, size.height + 16};
}

namespace {
// The platform's bold weight for weight 2, its regular weight otherwise.
sdk::Font::Weight fontWeight(int weight) { return weight == 2 ? sdk::Font::Weight::bold : sdk::Font::Weight::regular; }
}  // namespace

// Makes the view only. Recording it among the caller's texts, attaching gestures and selecting it
// are left to the caller, as didTapInDoneButton does.
std::shared_ptr<ImageTextView> addText(const std::shared_ptr<sdk::View>& canvas, const std::string& text, int weight,
                                       const sdk::Color& color) {
    auto element = std::make_shared<ImageTextView>();
    canvas->addSubview(element);
    canvas->bringSubviewToFront(element);
    element->setText(text);
    element->weight = weight;
    element->setBackgroundColor(sdk::Color::clear());
    element->isUserInteractionEnabled = true;
    element->isMultipleTouchEnabled = true;
    element->textAlignment = sdk::TextAlignment::center;
    element->font = VizDS::VizFonts::font(4, weight);
    element->numberOfLines = 0;
    element->textColor = color;
    element->accessibilityIdentifier = "Digite o seu texto";
    element->accessibilityLabel = "Digite o seu texto";
    element->setCornerRadius(4);
    element->layer()->borderColor = color::fromHexString("#bbbbbb", 1);
    element->layer()->borderWidth = 0;
    // Comes after text, font and line count, because paddedSize measures with all three; an
    // earlier call would size the box for other content.
    element->setBounds({{0, 0}, paddedSize(*element)});
    // Half of the canvas's width and height is its middle in its own coordinates, so the canvas
    // must already be laid out. With a 390 point square the text lands at 195, 195.
    element->setCenter({canvas->frame().size.width / 2, canvas->frame().size.height / 2});
    return element;
}

// Changes the element in place, so its centre, its transform and its place in the caller's list
// all survive the edit.
void restyleText(ImageTextView& element, const std::string& text, int weight, const sdk::Color& color) {
    element.setText(text);
    element.weight = weight;
    element.font = sdk::Font::systemFont(element.font.pointSize, fontWeight(weight));
    element.textColor = color;
    // The element is hidden while its words are open in the entry panel; this brings it back.
    element.setHidden(false);
    element.setBounds({element.bounds().origin, paddedSize(element)});
}

void pinchText(ImageTextView& text, sdk::PinchGestureRecognizer& pinch) {
    // Seeds the gesture with a tenth of the current point size, so the scale stands for a size and
    // not for a factor. A 24 point text starts at 2.4, and a scale of 3.6 then gives 36 points.
    // Without the seed each pinch would begin at 10 points.
    if (pinch.state() == sdk::GestureRecognizer::State::began) pinch.scale = text.font.pointSize * 0.1;
    // Outside these bounds nothing is applied, so the text keeps the last size that was in range
    // rather than jumping to the limit.
    if (pinch.scale >= 0.5 && pinch.scale <= 20) {
        text.font = text.font.withSize(pinch.scale * 10);
        text.setBounds({text.bounds().origin, paddedSize(text)});
    }
}

// `selected` is the caller's own field, changed through the reference. The old element loses its
// mark before the new one gets it, so at most one is marked at a time.
void select(EditView& edit, std::shared_ptr<sdk::View>& selected, const std::shared_ptr<sdk::View>& view) {
    if (view == selected) return;
    if (auto previous = std::dynamic_pointer_cast<SelectableView>(selected)) previous->setSelected(false);
    selected = view;
    double hint = 0;
    if (auto selectable = std::dynamic_pointer_cast<SelectableView>(view)) {
        selectable->setSelected(true);
        hint = selectable->shouldShowSelectionHint() ? 1 : 0;
    }
    // Set on each change of selection, also to 0, so that moving from an element that offers the
    // hint to one that doesn't hides it.
    edit.textEditTooltip->setAlpha(hint);
    edit.showSelectedState();
}

// Can be called with nothing selected: the cast of a null pointer gives null, and the rest only
// puts the controls back to their unselected look.
void unselect(EditView& edit, std::shared_ptr<sdk::View>& selected) {
    if (auto selectable = std::dynamic_pointer_cast<SelectableView>(selected)) selectable->setSelected(false);
    selected.reset();
    edit.hideSelectedState();
    edit.textEditTooltip->setAlpha(0);
}

bool pointAtDeleteWithoutSelection(EditView& edit, const std::shared_ptr<sdk::View>& selected) {
    if (selected) return false;
    edit.bringSubviewToFront(edit.deleteTooltip);
    edit.deleteTooltip->showAndHideAnimated(1.6);
    return true;
}

void returnIfDroppedOutside(const sdk::GestureRecognizer& recognizer, const std::shared_ptr<sdk::View>& element,
                            const sdk::View& canvas, const std::shared_ptr<sdk::View>& root) {
    // A drag is judged once, when it ends; while it is under way the element may leave the canvas
    // freely.
    if (recognizer.state() != sdk::GestureRecognizer::State::ended) return;
    auto parent = element->superview();
    if (!parent) return;
    // The finger's place is taken from the element's coordinates and the canvas from its own, and
    // both are converted to `root`, since the two can be compared only in one coordinate system.
    const auto touch = element->convert(recognizer.location(), root);
    const auto canvasFrame = canvas.convert(canvas.bounds(), root);
    if (canvasFrame.contains(touch)) return;
    // The animation block holds both views weakly and does nothing if either is gone when it runs.
    std::weak_ptr<sdk::View> weakElement = element;
    std::weak_ptr<sdk::View> weakParent = parent;
    sdk::View::animate(0.3, [weakElement, weakParent] {
        auto e = weakElement.lock();
        auto p = weakParent.lock();
        if (e && p) e->setCenter({p->frame().width() / 2, p->frame().height() / 2});
    });
}

void putBack(const std::shared_ptr<sdk::View>& canvas, const std::shared_ptr<sdk::View>& element) {
    canvas->addSubview(element);
    canvas->bringSubviewToFront(element);
    // Walks a copy of the list, because removing a recognizer changes the list being walked.
    // Callers attach a new set afterwards; recognizers left on would handle the same touches as
    // well.
    for (const auto& g : std::vector(element->gestureRecognizers())) element->removeGestureRecognizer(g);
}

void installOverlays(EditView& edit, const std::shared_ptr<CurrentEditView>& panel,
                     const std::shared_ptr<FeedbackView>& toast) {
    // Placed once; a later appearance only brings the two to the front, as adding them again would.
    if (panel->superview().get() == &edit) {
        edit.bringSubviewToFront(panel);
        edit.bringSubviewToFront(toast);
        return;
    }
    edit.addSubview(panel);
    // Added after the panel, so the toast lies in front of it.
    edit.addSubview(toast);
    // Panel and toast are constrained only after they were added, since their anchors refer to the
    // surface and to one of its buttons.
    panel->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*panel, edit.topAnchor(), edit.leadingAnchor(), edit.bottomAnchor(), edit.trailingAnchor());
    panel->buildViewHierarchy();
    panel->setupConstraints();
    panel->setupAdditionalConfiguration();
    toast->translatesAutoresizingMaskIntoConstraints = false;
    const auto& below = edit.style == EditViewStyle::gift ? edit.buttonAddTextView : edit.buttonAddProductsView;
    anchor(*toast, std::nullopt, edit.leadingAnchor(), below->topAnchor(), edit.trailingAnchor(), sdk::EdgeInsets{0, 16, 17, 16});
    anchor(*toast, FeedbackView::height, std::nullopt);
    edit.setNeedsLayout();
}

// Returns the builder unbuilt, so the caller can still change settings before calling build.
// Staying is the primary choice and leaving the secondary one.
ZizoDialogBuilder leaveDialog(std::function<void()> stay, std::function<void()> leave) {
    auto builder = ZizoDialogBuilder::standardStyleBuilder();
    builder.configure(byLanguage("Sair", "Salir", "Exit"))
        .configureBody(byLanguage("Ao sair você perderá sua edição.\nVocê tem certeza?",
                                  "Al salir perderás la edición de tu imagen. ¿Seguro deseas hacerlo?",
                                  "When you leave, you will lose your ongoing creation. Are you sure?"))
        .configurePrimary(byLanguage("FICAR", "QUEDARME", "STAY"), standardDialogTheme, std::move(stay))
        .configureSecondary(byLanguage("SAIR", "SALIR", "EXIT"), standardDialogTheme, std::move(leave));
    return builder;
}

std::optional<std::string> saveCanvasJPEG(sdk::View& canvas, std::mt19937_64& random) {
    sdk::ScreenRenderOptions options;
    options.scale = sdk::Screen::main().scale();
    // A canvas that isn't opaque is drawn on a clear background.
    options.clearBackground = !canvas.isOpaque;
    const auto picture = sdk::ScreenRenderer::render(canvas, options);
    // A random positive number gives each save its own file name, so saving again practically
    // never overwrites an earlier picture. The generator belongs to the caller and moves on with
    // each draw.
    std::uniform_int_distribution<std::int64_t> draw(1, std::numeric_limits<std::int64_t>::max());
    const auto path = sdk::FileManager::temporaryDirectory() + "/" + std::string(tempFolder) + "/img" +
                      std::to_string(draw(random)) + ".jpeg";
    const auto written = image::save(picture, sdk::URL::fileURLWithPath(path), true, 1.0);
    if (!written) return std::nullopt;
    return path;
}

}  // namespace Rovada::editor
