// PostEditorPickerTest.cpp — the sticker picker screen over the local gateway: the first page
// at once, a search after the pause, the next page at the end of the list, a tap on a cell named
// by its product's code handing that product over.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>

#include "LocalBackend.h"
#include "PostEditor/ProductsViewController.h"
#include "ZizoHomeFakes.h"

using namespace Rovada;

namespace {

// Collects what the picker reports back, so a test can read it after the tap; products are copied
// in the order they arrive, and the two error callbacks just count.
class RecordingStickerDelegate final : public StickerDelegate {
public:
    std::vector<ProductsCellViewModel> picked;
    int generic = 0, offline = 0;
    void didSelectAnProduct(const ProductsCellViewModel& product) override { picked.push_back(product); }
    void handleStickerGenericError() override { ++generic; }
    void handleStickerNoInternetError() override { ++offline; }
};

// Builds a gateway reply with one sticker per code, in the order given. page({"3"}) gives an
// object whose data.sticker array holds one entry with sku "3" and an image address ending in
// 3.png.
std::string page(std::initializer_list<const char*> skus) {
    // Starting from array() matters for page({}): with nothing pushed it still dumps as [], where
    // a default json value would dump as null.
    nlohmann::json list = nlohmann::json::array();
    for (const char* sku : skus) list.push_back({{"imageUrl", std::string("https://cdn/") + sku + ".png"}, {"sku", sku}});
    return nlohmann::json{{"data", {{"sticker", list}}}}.dump();
}

TEST(PostEditorPicker, LoadsSearchesPagesAndHandsTheTappedProductOver) {
    // Created before the picker so that the pause after typing runs on this clock; without the
    // advance() calls below the search would never go out.
    sdk::test::ScopedManualClock clock;
    zizotest::ZizoState state;
    auto* deps = &state;
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    httplib::Client control = backend.testClient();
    // Both the endpoint and the mock environment are set before the factory runs, so the picker's
    // first request already goes to the local server. The final 1 overwrites a value already in
    // the process environment.
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/consultants-conversion-backend").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    // One answer per request, used in order: the first page with 1 and 2, the empty page that
    // follows it, the search's page with 3, the same search page again with 3 and 4, then an empty
    // page that ends the list. Adding a request anywhere in the flow shifts every answer after it.
    const auto answers = nlohmann::json{{"answers",
                                         {{{"status", 200}, {"body", page({"1", "2"})}},
                                          {{"status", 200}, {"body", page({})}},
                                          {{"status", 200}, {"body", page({"3"})}},
                                          {{"status", 200}, {"body", page({"3", "4"})}},
                                          {{"status", 200}, {"body", page({})}}}}};
    ASSERT_TRUE(control.Put("/consultants-conversion-backend/test/answers", answers.dump(), "application/json"));

    // Switches the search to free text before the picker is made. With the flag off the field
    // takes codes and refuses a replacement without a digit, so "rosa" could not be typed, and the
    // queries would not carry tags.
    deps->remote->set("md_search_sticker_text", "true");
    auto delegate = std::make_shared<RecordingStickerDelegate>();
    auto host = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    auto picker = ProductsFactory::make(delegate, deps->container());
    host->present(picker, false);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return picker->cellViewModels().size() == 2; }));
    // Every row is on screen in this run, so the end of the list asks for page 1 at once; it is empty.
    sdk::test::runMainQueueUntil([&] { return control.Get("/consultants-conversion-backend/test/received")->body.find("page:1") != std::string::npos; });
    // Lets the work still queued by the first list run before the search is typed, so it does not
    // mix with the search's own results.
    sdk::test::drainMainQueue();

    // Typing a search: one request after the pause, with the text.
    ASSERT_TRUE(sdk::finder::type(picker->searchTextField(), "rosa"));
    // The pause runs out at half a second; time stands still on the manual clock until this call.
    clock.advance(0.5);
    // The search's page, then at the end of the list page 0 of the same search again (a search
    // leaves the page counter where it was set, at 0).
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        // The size alone would not do: the list before the search also had two products, 1 and 2.
        // Sku 3 in first place shows that the search replaced it. The second search page repeats 3
        // and adds 4, and since the repeat is dropped the size ends at 2, not 3.
        return picker->cellViewModels().size() == 2 && picker->cellViewModels()[0].sku == "3";
    }));
    auto received = control.Get("/consultants-conversion-backend/test/received");
    // Each received entry keeps the request body as a string, so the JSON inside it is still
    // encoded. That is why the searches below look for the quotes around rosa with a backslash
    // before them.
    const auto posts = nlohmann::json::parse(received->body)["received"];
    // At least four rather than exactly four, because the grid may already have asked for another
    // page, which the fifth answer serves. It is fatal because posts[3] is read below.
    ASSERT_GE(posts.size(), 4u);
    // With no search term the argument list opens with a bare comma. Entry 1 is the empty page
    // waited for above, so the search starts at entry 2.
    EXPECT_NE(posts[0]["body"].get<std::string>().find("sticker(, page:0, brand: ZODOD)"), std::string::npos);
    EXPECT_NE(posts[2]["body"].get<std::string>().find(R"(tags:\"rosa\", page:0)"), std::string::npos);
    EXPECT_NE(posts[3]["body"].get<std::string>().find(R"(tags:\"rosa\", page:0)"), std::string::npos);

    // The grid shows pictures only; each cell is named by its product's code, and a finger on
    // the second one hands that product over.
    ASSERT_TRUE(sdk::finder::findByIdentifier(picker->view(), "product.3"));
    auto second = sdk::finder::findByIdentifier(picker->view(), "product.4");
    ASSERT_TRUE(second);
    ASSERT_TRUE(sdk::finder::tap(second));
    // Fatal, because picked[0] is read next; a size of 2 would mean that one tap was reported
    // twice.
    ASSERT_EQ(delegate->picked.size(), 1u);
    EXPECT_EQ(delegate->picked[0].sku, "4");
    // Gives a dismissal time to finish on the manual clock. After a pick the host must present
    // nothing, so the tap both reports the product and closes the picker.
    clock.advance(1);
    EXPECT_FALSE(host->presentedViewController());
    // The variable and the RovadaServices settings belong to the whole process, so they are put
    // back for the tests that run after this one.
    unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    RovadaServices::reset();
}

// A cell starts its indicator only for an address that reads as a URL; a failed download stops it.
TEST(PostEditorPicker, ACellLoadsOnlyAnAddressThatReadsAsAURL) {
    struct Case {
        const char* imageURL;
        bool starts;
    };
    // An empty string does not read as a URL, so the indicator never starts. "sticker.png" does
    // read as one, as a relative reference, but it names no host to load from, so the download
    // starts and then fails.
    for (const Case c : {Case{"", false}, Case{"sticker.png", true}}) {
        SCOPED_TRACE(c.imageURL);
        auto cell = ProductCell::make("productID");
        cell->configureWith({c.imageURL, "7"});
        // Read straight after configureWith, before the main queue has run, so the indicator has
        // to start inside that call; a failure that has already been handled would hide it.
        EXPECT_EQ(cell->activityIndicator->isAnimating(), c.starts);
        // For the empty address this holds at once. For the other it waits for the failed download
        // to be handled, and the check below reports it if the indicator is still turning.
        sdk::test::runMainQueueUntil([&] { return !cell->activityIndicator->isAnimating(); });
        EXPECT_FALSE(cell->activityIndicator->isAnimating());
        EXPECT_FALSE(cell->stickerView->image());
    }
}

// Puts the picker on screen without starting a local server, for tests of its look and of its
// field's rules. The state is declared first and so is destroyed last, after the picker, host and
// window members that were built around it.
struct PickerScreen {
    zizotest::ZizoState state;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> host = std::make_shared<sdk::ViewController>();
    std::shared_ptr<ProductsViewController> picker;
    // The language and the flag are set before the factory makes the picker, since its placeholder
    // and keyboard depend on them. The language is a process-wide setting that outlives this
    // object, so the tests call RovadaServices::reset() around it.
    explicit PickerScreen(bool freeText, RovadaCore::Language language = RovadaCore::Language::brazil) {
        RovadaServices::language = language;
        state.remote->set("md_search_sticker_text", freeText ? "true" : "false");
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        // The delegate is null because the tests that use this screen pick no product.
        picker = ProductsFactory::make(nullptr, state.container());
        host->present(picker, false);
        // Runs what the presentation queued, so a test finds the screen settled once the
        // constructor returns.
        sdk::test::drainMainQueue();
    }
};

// Two settings are crossed here: the flag picks the wording and the keyboard, and the language
// translates the wording. A code search gets the number pad in all three languages tried, and a
// free text search the default keyboard.
TEST(PostEditorPicker, TheSearchFieldFollowsTheSearchModeInTheMarketsLanguage) {
    struct Case {
        bool freeText;
        RovadaCore::Language language;
        const char* placeholder;
        sdk::KeyboardType keyboard;
    };
    // Peru and Mexico both read Spanish, but with different texts, because one row is a free text
    // search and the other a code search.
    const Case cases[] = {
        {true, RovadaCore::Language::brazil, "Nome, marca ou código", sdk::KeyboardType::defaultType},
        {true, RovadaCore::Language::malaysia, "Name, brand or code", sdk::KeyboardType::defaultType},
        {true, RovadaCore::Language::peru, "Nombre, marca o código", sdk::KeyboardType::defaultType},
        {false, RovadaCore::Language::brazil, "Busque os produtos por código", sdk::KeyboardType::numberPad},
        {false, RovadaCore::Language::malaysia, "Search products by code", sdk::KeyboardType::numberPad},
        {false, RovadaCore::Language::mexico, "Buscar productos por código", sdk::KeyboardType::numberPad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeholder);
        // Must come before the screen is made: the constructor then sets this case's language on
        // top of clean settings, and a reset after it would lose that language.
        RovadaServices::reset();
        PickerScreen screen(c.freeText, c.language);
        const auto& field = screen.picker->searchTextField();
        EXPECT_EQ(field->placeholder, c.placeholder);
        ASSERT_TRUE(field->attributedPlaceholder);
        // The colour is read at character 0, so the placeholder needs the attribute from its first
        // letter on. The plain placeholder checked above carries the text but no colour.
        EXPECT_EQ(field->attributedPlaceholder->attributes(0).foregroundColor, sdk::Color::whiteColor());
        EXPECT_EQ(field->keyboardType, c.keyboard);
        EXPECT_EQ(field->returnKeyType, sdk::ReturnKeyType::done);
        EXPECT_FALSE(field->autocorrectionEnabled);
        EXPECT_EQ(field->textColor, sdk::Color::whiteColor());
        // Whatever the language, the retry button says the same.
        EXPECT_EQ(screen.picker->tryAgainButton()->currentTitle(), "Tentar novamente");
    }
    RovadaServices::reset();
}

// In a code search a replacement is refused when it holds no digit, unless it is empty as in a
// deletion, and when it would take the text past six characters: 5 + 1 is accepted, 6 + 1 is not.
// One digit is enough, so "1a" goes in.
TEST(PostEditorPicker, ACodeSearchTakesDigitsUpToSixCharactersAndAFreeTextSearchTakesAnything) {
    RovadaServices::reset();
    PickerScreen code(false);
    auto& picker = *code.picker;
    auto& field = *picker.searchTextField();
    struct Case {
        const char* name;
        std::string current, replacement;
        bool accepted;
    };
    const Case cases[] = {{"a digit into an empty field", "", "1", true},
                          {"the sixth digit", "12345", "6", true},
                          {"the seventh digit", "123456", "7", false},
                          {"a paste without a digit", "", "abc", false},
                          {"a digit and a letter into an empty field", "", "1a", true},
                          {"a deletion", "123456", "", true},
                          {"one more digit over six selected ones", "123456", "9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        field.setText(c.current);
        // The range is an insertion point at the end of the current text, for example {5, 0} for
        // "12345". A case whose name contains "selected" replaces characters 0 to 6 instead, so
        // renaming a case can change what it tests.
        const sdk::Range range = std::string(c.name).find("selected") != std::string::npos ? sdk::Range{0, 6} : sdk::Range{c.current.size(), 0};
        EXPECT_EQ(picker.shouldChangeCharactersIn(field, range, c.replacement), c.accepted);
    }
    // Typing through the field itself stops at six digits.
    field.setText("");
    // insertText asks the delegate before it changes the text, unlike the setText calls above. The
    // seventh digit is therefore turned away and the first six stay.
    for (const char* digit : {"1", "2", "3", "4", "5", "6", "7"}) field.insertText(digit);
    EXPECT_EQ(field.text(), "123456");

    // A second screen, made with the flag on. Its field already holds 40 characters and takes 13
    // more that include letters and a space, so neither the digit rule nor the limit of six
    // applies.
    PickerScreen freeText(true);
    auto& open = *freeText.picker->searchTextField();
    open.setText(std::string(40, 'x'));
    EXPECT_TRUE(freeText.picker->shouldChangeCharactersIn(open, {40, 0}, "rosa mosqueta"));
    EXPECT_TRUE(freeText.picker->textFieldShouldReturn(open));
}

// The search field has no width of its own: it stands 16 after the icon, centred on the search
// bar, 16 high, as wide as what it shows with the room its drawing leaves either side, so that its
// placeholder and then a typed code show whole.
TEST(PostEditorPicker, TheSearchFieldIsAsWideAsItsPlaceholderAndThenItsTypedCode) {
    RovadaServices::reset();
    // A code search, so the digits typed further down are accepted. The Mexican placeholder for it
    // is "Buscar productos por código".
    PickerScreen screen(false, RovadaCore::Language::mexico);
    auto& picker = *screen.picker;
    picker.view()->layoutIfNeeded();
    const auto& field = picker.searchTextField();
    const auto bar = picker.searchBackgroundView()->frame(), icon = picker.searchIcon()->frame();
    EXPECT_DOUBLE_EQ(field->frame().x(), icon.maxX() + 16);
    EXPECT_DOUBLE_EQ(field->frame().height(), 16);
    // Compared with half the bar's height and not with the bar's midY: the field is a subview of
    // the bar, so its frame is in the bar's own coordinates, while the bar's frame is in its
    // parent's.
    EXPECT_DOUBLE_EQ(field->frame().midY(), bar.height() / 2);
    const double placeholder = sdk::TextMeasurement::measure(field->placeholder, field->font).width;
    // The 16 added to the text's width is the room on both sides together. The width is measured
    // with the field's own font, so the check follows a change of font.
    EXPECT_DOUBLE_EQ(field->frame().width(), placeholder + 16);
    EXPECT_LE(field->frame().maxX(), bar.width());

    ASSERT_TRUE(sdk::finder::type(field, "100"));
    sdk::test::drainMainQueue();
    // Typing changes the width the field asks for, but its frame moves only in a layout pass, so
    // the frame is read after one.
    picker.view()->layoutIfNeeded();
    EXPECT_EQ(field->text(), "100");
    // "100" is shorter than the placeholder, so the field has to shrink; a field that could only
    // grow would fail here.
    EXPECT_DOUBLE_EQ(field->frame().width(), sdk::TextMeasurement::measure("100", field->font).width + 16);
    RovadaServices::reset();
}

TEST(PostEditorPicker, TheScreenStandsOverABlurAndDarkenedBackdropWithItsSearchBarAndGrid) {
    RovadaServices::reset();
    PickerScreen screen(true);
    auto& picker = *screen.picker;
    picker.view()->layoutIfNeeded();
    const auto& subviews = picker.view()->subviews();
    ASSERT_FALSE(subviews.empty());
    // The first subview is drawn first, so the blur lies behind the search bar, the grid and the
    // rest. A view inserted before it would be blurred over.
    EXPECT_EQ(subviews.front(), picker.blurEffectView());
    EXPECT_EQ(picker.blurEffectView()->style(), BlurEffectView::Style::light);
    EXPECT_EQ(picker.view()->backgroundColor(), sdk::Color::black().withAlphaComponent(0.56));
    const auto search = picker.searchBackgroundView()->backgroundColor();
    ASSERT_TRUE(search);
    EXPECT_DOUBLE_EQ(search->alpha, 0.14);
    // The alpha was compared on its own just above, so it is set to 1 here to compare the colour
    // alone.
    EXPECT_EQ(search->withAlphaComponent(1), sdk::Color::whiteColor());
    EXPECT_EQ(picker.searchIcon()->superview(), picker.searchBackgroundView());
    EXPECT_EQ(picker.searchTextField()->superview(), picker.searchBackgroundView());
    EXPECT_DOUBLE_EQ(picker.searchBackgroundView()->frame().size.height, 40);
    EXPECT_DOUBLE_EQ(picker.dividerLineView()->frame().size.height, 1);
    EXPECT_EQ(picker.backButton()->frame().size, (sdk::Size{24, 24}));
    EXPECT_EQ(picker.collectionView()->accessibilityLabel, "products");
    EXPECT_EQ(picker.imageViewError()->image()->assetName, "IllustrationLinedSad");
    EXPECT_EQ(picker.messageTitleLabel()->font, sdk::Font::namedOrSystem("Roboto-Medium", 14, sdk::Font::Weight::medium));

    // A failure (here the first page, with no back end to answer) shows the picture and the
    // texts over a hidden grid; the retry hides them again.
    picker.showErrorMessage("Sin internet :(", "Verifica tu conexión wifi o tus datos móviles.");
    // The message and the retry button are shown by separate calls and hidden by separate calls,
    // so both pairs are needed. The grid's visibility goes with them: hidden while the error
    // shows, back once it is gone.
    picker.showTryAgainButton();
    // The views are read only after the main queue has run, so the test holds whether the calls
    // act at once or queue their changes.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(picker.imageViewError()->isHidden());
    EXPECT_TRUE(picker.collectionView()->isHidden());
    EXPECT_FALSE(picker.tryAgainButton()->isHidden());
    picker.hideTryAgainButton();
    picker.hideErrorMessage();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(picker.imageViewError()->isHidden());
    EXPECT_FALSE(picker.collectionView()->isHidden());
}

}  // namespace

#include <sdk/ui/Gestures.h>

#include "PostEditor/CanvasElements.h"
#include "PostEditor/SmallViews.h"

namespace {

// Keeps each reported colour in order, so that a tap reported twice would show in the count.
class PickedColours final : public Rovada::SelectableColorViewDelegate {
public:
    std::vector<sdk::Color> colours;
    void didSelect(const sdk::Color& color) override { colours.push_back(color); }
};

TEST(PostEditorSmallViews, ASwatchShowsItsDiscAndRingAndReportsItsColour) {
    auto swatch = Rovada::SelectableColorView::make(sdk::Color::hex("#e8530e"));
    swatch->setFrame({{0, 0}, {32, 32}});
    swatch->layoutIfNeeded();
    swatch->layoutSubviews();
    // In a swatch 32 points wide the disc is 24, which leaves 4 points on each side for the ring.
    // Each corner radius is half its view's side, 24 / 2 = 12 and 32 / 2 = 16, and that makes both
    // of them circles.
    EXPECT_EQ(swatch->coloredView->frame().size, (sdk::Size{24, 24}));
    EXPECT_DOUBLE_EQ(swatch->coloredView->layer()->cornerRadius, 12);
    EXPECT_DOUBLE_EQ(swatch->selectionView->layer()->cornerRadius, 16);
    EXPECT_TRUE(swatch->selectionView->isHidden());
    // Setting the flag changes nothing on screen; the ring appears when changeVisualState()
    // applies it. Code that selects a swatch has to do both, in this order.
    swatch->isSelected = true;
    EXPECT_TRUE(swatch->selectionView->isHidden());
    swatch->changeVisualState();
    EXPECT_FALSE(swatch->selectionView->isHidden());

    auto picked = std::make_shared<PickedColours>();
    swatch->delegate = picked;
    // Fires the swatch's first recogniser in place of a finger, which also checks that the
    // recogniser is attached and leads to the delegate.
    swatch->gestureRecognizers()[0]->fire();
    ASSERT_EQ(picked->colours.size(), 1u);
    EXPECT_EQ(picked->colours[0], sdk::Color::hex("#e8530e"));
    picked.reset();
    swatch->didTap();  // the picker has gone: nothing happens
}

// A selected sticker draws a grey border 8 points outside the frame it had when first selected.
TEST(PostEditorSmallViews, ASelectedStickerDrawsItsBorderLayerOutsideItsFrame) {
    auto sticker = std::make_shared<Rovada::StickerImageView>();
    sticker->setFrame({40, 60, 100, 50});
    sticker->setSelected(true);
    const auto& border = sticker->externalBorder();
    ASSERT_TRUE(border);
    EXPECT_EQ(border->superlayer(), sticker->layer());
    // The border is a sublayer, so its frame is relative to the sticker and the origin 40, 60
    // plays no part. It starts at -8, -8 and grows by 8 on each side: 100 + 16 = 116 wide and 50 +
    // 16 = 66 high.
    EXPECT_EQ(border->frame(), (sdk::Rect{-8, -8, 116, 66}));
    EXPECT_EQ(border->borderWidth, 1);
    EXPECT_EQ(border->borderColor, sdk::Color::hex("#bbbbbb"));
    EXPECT_EQ(border->cornerRadius, 4);
    sticker->setSelected(true);
    // Selecting a second time reuses the layer made the first time; a new one on each selection
    // would pile up borders.
    EXPECT_EQ(sticker->layer()->sublayers().size(), 1u);
    sticker->setFrame({0, 0, 300, 300});  // a later frame leaves the border as it was made
    sticker->setSelected(false);
    // Deselecting sets the width to 0 and keeps the layer, so the border can be shown again
    // without being rebuilt.
    EXPECT_EQ(border->borderWidth, 0);
    EXPECT_EQ(border->frame(), (sdk::Rect{-8, -8, 116, 66}));
}

TEST(PostEditorSmallViews, AChipFillsWhenSelected) {
    auto chip = Rovada::ChipButton::make();
    EXPECT_EQ(chip->currentTitleColor(), VizDS::VizColors::highEmphasis());
    EXPECT_EQ(chip->titleLabel()->font, VizDS::VizFonts::font(9, 0));
    EXPECT_EQ(chip->contentEdgeInsets, (sdk::EdgeInsets{VizDS::VizSpacing::tiny, VizDS::VizSpacing::tiny,
                                                        VizDS::VizSpacing::tiny, VizDS::VizSpacing::tiny}));
    chip->setSelected(true);
    EXPECT_EQ(chip->currentTitleColor(), VizDS::VizColors::onPrimary());
    chip->setHighlighted(true);
    // A selected chip under a finger is in two states at once, selected and highlighted, and the
    // title must keep the selected colour in that combination too.
    EXPECT_EQ(chip->currentTitleColor(), VizDS::VizColors::onPrimary());
    EXPECT_EQ(chip->backgroundImage(sdk::selected)->assetName, "chip.background.fill");
    EXPECT_EQ(chip->backgroundImage(sdk::normal)->assetName, "chip.background.outline");
    // Made by its initialiser alone, it has the same look.
    Rovada::ChipButton plain;
    // The factory and the constructor must give the same chip, so the look has to be set up in the
    // constructor and not in make() alone.
    EXPECT_EQ(plain.currentTitleColor(), VizDS::VizColors::highEmphasis());
    EXPECT_EQ(plain.backgroundImage(sdk::normal)->assetName, "chip.background.outline");
}

}  // namespace

#include "PostEditor/TextEntry.h"

namespace post_editor_picker_test {

namespace {

// Writes each callback as one string, text/weight/colour for Done and "cancel" for Cancel, so one
// comparison checks the values and the order of the calls. Sizes are kept apart, since only Done
// carries one.
class RecordingEntry final : public Rovada::CurrentEditViewDelegate {
public:
    std::vector<std::string> calls;
    std::vector<sdk::Size> sizes;
    void didTapInCancelButton() override { calls.push_back("cancel"); }
    void didTapInDoneButton(const std::string& text, sdk::Size size, int weight, const sdk::Color& color) override {
        calls.push_back(text + "/" + std::to_string(weight) + "/" + color.hexString());
        sizes.push_back(size);
    }
};

TEST(PostEditorTextEntry, DoneHandsTheTextWeightAndColourAndCancelRestoresAnEditedText) {
    auto panel = Rovada::CurrentEditView::make();
    auto entry = std::make_shared<RecordingEntry>();
    panel->delegate = entry;
    panel->setFontColorsHex({"#FFFFFF", "#333333", "#e8530e"});
    ASSERT_EQ(panel->colorPicker->colorsView().size(), 3u);

    panel->didButtonAddText("", 2, sdk::Color::hex("ffffff"));
    EXPECT_FALSE(panel->isHidden());
    panel->textView->setText("Oferta");
    // Swatches stand in the order of the hex list, so index 2 is #e8530e. It comes back as #E8530E
    // below because hexString() writes capitals.
    panel->colorPicker->colorsView()[2]->didTap();
    EXPECT_TRUE(panel->colorPicker->colorsView()[2]->isSelected);
    // The panel opened with weight 2 and one tap switches it to 0, which is the 0 in
    // "Oferta/0/#E8530E".
    sdk::finder::tap(panel->fontButton);
    sdk::finder::tap(panel->doneButton);
    EXPECT_TRUE(panel->isHidden());

    // A cancelled re-edit hands back the opening values with the text view's size.
    panel->setFrame({0, 0, 390, 844});
    panel->didButtonAddText("Antes", 2, sdk::Color::hex("#333333"));
    panel->textView->setText("Depois");
    // A copy taken before the tap on Cancel, so that closing or reopening the panel cannot change
    // the expected value.
    const auto textSize = panel->textView->frame().size;
    // Cancelling a re-edit makes two calls: first Done with the opening text, weight and colour,
    // so "Antes" comes back and "Depois" is lost, then Cancel.
    sdk::finder::tap(panel->cancelButton);
    panel->didButtonAddText("", 2, sdk::Color::whiteColor());
    // Done with an empty text reports nothing, which is why the list below ends at "cancel" and
    // holds two sizes, one for "Oferta" and one for "Antes".
    sdk::finder::tap(panel->doneButton);
    EXPECT_EQ(entry->calls, (std::vector<std::string>{"Oferta/0/#E8530E", "Antes/2/#333333", "cancel"}));
    ASSERT_EQ(entry->sizes.size(), 2u);
    EXPECT_GT(textSize.height, 0);
    EXPECT_EQ(entry->sizes[1], textSize);
}

// The font button names the weight it gives, in the framework's language, on every opening and tap.
TEST(PostEditorTextEntry, TheFontButtonNamesTheWeightInTheFrameworksLanguage) {
    struct Case {
        RovadaCore::Language language;
        const char* strong;
        const char* light;
    };
    const Case cases[] = {{RovadaCore::Language::brazil, "LETRAS FORTES", "LETRAS FINAS"},
                          {RovadaCore::Language::malaysia, "BOLD", "LIGHT"},
                          {RovadaCore::Language::argentina, "NEGRITA", "NORMAL"}};
    // The language is process-wide, so the value found here is put back at the end. The checks in
    // the loop do not stop the test on failure, so that line is still reached after a failed one.
    const RovadaCore::Language before = Rovada::RovadaServices::language;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strong);
        Rovada::RovadaServices::language = c.language;
        auto panel = Rovada::CurrentEditView::make();
        // These names stay in Portuguese in all three languages; only the button's visible title
        // is translated.
        EXPECT_EQ(panel->fontButton->accessibilityIdentifier, "Fonte fina ou forte");
        EXPECT_EQ(panel->cancelButton->accessibilityLabel, "Cancelar adição do texto");
        EXPECT_EQ(panel->doneButton->accessibilityIdentifier, "Concluir edição");
        panel->didButtonAddText("", 2, sdk::Color::whiteColor());
        EXPECT_EQ(panel->fontButton->currentTitle(), c.strong);
        sdk::finder::tap(panel->fontButton);
        EXPECT_EQ(panel->fontButton->currentTitle(), c.light);
        // Opening sets the title from the weight passed in: 2 gave the strong name above, and 0
        // gives the light one here without a tap.
        panel->didButtonAddText("Antes", 0, sdk::Color::whiteColor());
        EXPECT_EQ(panel->fontButton->currentTitle(), c.light);
    }
    Rovada::RovadaServices::language = before;
}

}  // namespace

}  // namespace post_editor_picker_test
