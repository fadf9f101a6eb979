// ControlsTest.cpp — UTF-16 text ranges, text-field editing through the delegate, controls, colours and fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/SystemTexts.h>
#include <sdk/ui/Window.h>

namespace controls_test {

namespace {

TEST(Text, CountsUtf16UnitsAsThePlatformDoes) {
    struct Case { const char* name; std::string text; std::size_t units; };
    // U+1F484 lies above U+FFFF and so needs a surrogate pair, two units; accented letters take
    // two bytes in UTF-8 but one unit. Broken input counts one unit a byte, so the two bytes of a
    // cut three-byte sequence give 2. The literal with \xFF is split in two because a hex escape
    // takes in every hex digit after it, and "b" is one.
    const Case cases[] = {
        {"ascii", "abc", 3},
        {"accented", "ñandú", 5},
        {"emoji outside the basic plane takes two", "\U0001F484", 2},
        {"flag is two such characters", "\U0001F1F2\U0001F1FD", 4},
        {"malformed byte counts once", std::string("a\xFF" "b"), 3},
        {"truncated sequence", std::string("\xE2\x82"), 2},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk::text::utf16Length(c.text), c.units);
    }
}

TEST(Text, ReplacingRefusesRangesOutsideTheTextOrInsideACharacter) {
    // In units: "a" is at 0, the emoji at 1 and 2, "b" at 3, and the length is 4. A range is a
    // location and a length, so {1, 2} is the whole emoji.
    const std::string lip = "a\U0001F484b";
    EXPECT_EQ(sdk::text::replacing(lip, {1, 2}, "x"), std::optional<std::string>("axb"));
    EXPECT_EQ(sdk::text::replacing(lip, {2, 1}, "x"), std::nullopt);  // splits the emoji
    // Refused because 4 + 1 = 5 runs past the 4 units of the text.
    EXPECT_EQ(sdk::text::replacing(lip, {4, 1}, "x"), std::nullopt);
    // An empty range at the very end is valid: this is how text is appended.
    EXPECT_EQ(sdk::text::replacing(lip, {4, 0}, "c"), std::optional<std::string>(lip + "c"));
}

// The common "at most N characters" delegate, counting UTF-16 units like the platform's strings.
struct MaxLength : sdk::TextFieldDelegate {
    // Counted in UTF-16 units, not bytes or visible characters, so an emoji can use up two.
    std::size_t limit;
    std::vector<sdk::Range> asked;
    explicit MaxLength(std::size_t n) : limit(n) {}
    bool shouldChangeCharactersIn(sdk::TextField& f, sdk::Range r, const std::string& s) override {
        // Recorded before the decision, so refused edits appear in the list too.
        asked.push_back(r);
        // The field still holds the old text at this point, so the delegate works out what the
        // edit would give and judges that. A range that cannot be replaced gives no value, and the
        // edit is refused.
        auto next = sdk::text::replacing(f.text(), r, s);
        return next && sdk::text::utf16Length(*next) <= limit;
    }
};

TEST(TextField, AMaxLengthDelegateCountsUtf16Units) {
    auto field = std::make_shared<sdk::TextField>();
    auto delegate = std::make_shared<MaxLength>(4);
    field->delegate = delegate;
    int changes = 0;
    field->addAction([&](sdk::Control&) { ++changes; }, sdk::ControlEvent::editingChanged);

    EXPECT_TRUE(sdk::finder::type(field, "ab\U0001F484"));  // 2 + 2 units: exactly the limit
    EXPECT_EQ(field->text(), "ab\U0001F484");
    EXPECT_FALSE(sdk::finder::type(field, "c"));
    EXPECT_EQ(field->text(), "ab\U0001F484");
    // The refused "c" was asked for as an insertion at the end: location 4, after two letters and
    // a two-unit emoji, and nothing replaced.
    EXPECT_EQ(delegate->asked.back(), (sdk::Range{4, 0}));
    // One event for each accepted character, "a", "b" and the emoji; the refused "c" sends none.
    EXPECT_EQ(changes, 3);

    // Deleting asks the delegate as typing does, with the range {2, 2}: both units of the emoji,
    // since removing one would leave half a character.
    EXPECT_TRUE(field->deleteBackward());  // the emoji goes whole
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(delegate->asked.back(), (sdk::Range{2, 2}));
    EXPECT_TRUE(field->isEditing());
}

// Writes down the order of the editing callbacks. It does not record the question whether editing
// may begin, so a refused start leaves no trace in the list.
struct EditingLog : sdk::TextFieldDelegate {
    std::vector<std::string> events;
    bool allowBegin = true;
    bool textFieldShouldBeginEditing(sdk::TextField&) override { return allowBegin; }
    void textFieldDidBeginEditing(sdk::TextField&) override { events.push_back("begin"); }
    void textFieldDidEndEditing(sdk::TextField&) override { events.push_back("end"); }
    bool textFieldShouldReturn(sdk::TextField& f) override {
        events.push_back("return");
        // Resigning from inside the callback makes "end" follow "return" in the log; the test
        // expects them in that order.
        f.resignFirstResponder();
        return true;
    }
};

TEST(TextField, EditingBeginsAndEndsThroughTheDelegate) {
    auto field = std::make_shared<sdk::TextField>();
    auto other = std::make_shared<sdk::TextField>();
    auto log = std::make_shared<EditingLog>();
    field->delegate = log;
    log->allowBegin = false;
    // Inserting text into an idle field needs editing to begin first, so a delegate that refuses
    // the start also blocks the text.
    EXPECT_FALSE(field->insertText("x"));
    EXPECT_EQ(field->text(), "");
    log->allowBegin = true;
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(other->becomeFirstResponder());  // takes the focus: the first field ends editing
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->pressReturn());
    // The first begin and end come from gaining the focus and losing it to the other field, the
    // second begin from taking it back, and the last two from the return key. The attempt refused
    // at the start adds nothing.
    EXPECT_EQ(log->events, (std::vector<std::string>{"begin", "end", "begin", "return", "end"}));
}

// A field with input views shows them where the keyboard stands while it edits: its toolbar over
// its picker across the window's bottom, above the screen; they go when it ends, when another
// field takes the focus and when the field leaves the window.
TEST(TextField, ItsInputViewsStandAtTheWindowsBottomWhileItEdits) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    auto screen = std::make_shared<sdk::View>(window->bounds());
    window->addSubview(screen);
    auto field = std::make_shared<sdk::TextField>();
    // The test gives neither view a frame: the heights of 44 and 216 checked below are set when
    // the views are shown.
    field->inputView = std::make_shared<sdk::PickerView>();
    field->inputAccessoryView = std::make_shared<sdk::View>();
    auto plain = std::make_shared<sdk::TextField>();
    screen->addSubview(field);
    screen->addSubview(plain);

    ASSERT_TRUE(field->becomeFirstResponder());
    auto host = window->inputViewsHost();
    ASSERT_TRUE(host);
    EXPECT_EQ(host->superview(), window);
    // The last subview is drawn in front, so the host covers the screen beneath it.
    EXPECT_EQ(window->subviews().back(), host);
    // The host is as tall as both views, 44 + 216 = 260, and ends at the window's bottom: 844 -
    // 260 = 584 for its top.
    EXPECT_EQ(host->frame(), sdk::Rect(0, 844 - 44 - 216, 390, 260));
    // These frames are in the host's coordinates: the accessory starts at 0 and the input view
    // directly under it at 44.
    EXPECT_EQ(field->inputAccessoryView->frame(), sdk::Rect(0, 0, 390, 44));
    EXPECT_EQ(field->inputView->frame(), sdk::Rect(0, 44, 390, 216));

    ASSERT_TRUE(field->resignFirstResponder());
    EXPECT_FALSE(window->inputViewsHost());
    // The view is detached from the host but still held by the field, which can therefore show it
    // again the next time it edits.
    EXPECT_FALSE(field->inputView->superview());

    ASSERT_TRUE(field->becomeFirstResponder());
    ASSERT_TRUE(plain->becomeFirstResponder());  // a field without input views: the keyboard's
    EXPECT_FALSE(window->inputViewsHost());

    ASSERT_TRUE(field->becomeFirstResponder());
    // No call to resign here: leaving the window has to take the input views away by itself.
    field->removeFromSuperview();
    EXPECT_FALSE(window->inputViewsHost());
}

// An accessory without an input view of its own stands on the phone's keys of the field's type.
TEST(TextField, AnAccessoryAloneStandsOnTheKeysOfItsType) {
    // Both cases share this window, so each turn of the loop ends editing and removes its field
    // before the next one begins.
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    struct Case {
        sdk::KeyboardType type;
        double keys;
    };
    const Case cases[] = {{sdk::KeyboardType::defaultType, sdk::TextInputEditing::letterKeysHeight},
                          {sdk::KeyboardType::decimalPad, sdk::TextInputEditing::padKeysHeight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        auto field = std::make_shared<sdk::TextField>();
        field->keyboardType = c.type;
        field->inputAccessoryView = std::make_shared<sdk::View>();
        window->addSubview(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        auto host = window->inputViewsHost();
        ASSERT_TRUE(host);
        // The host holds only the 44 points of the accessory and leaves the keys' area below it
        // free. With keys 300 points high, for example, its top would be at 844 - 300 - 44 = 500.
        EXPECT_EQ(host->frame(), sdk::Rect(0, 844 - c.keys - 44, 390, 44));
        ASSERT_TRUE(field->resignFirstResponder());
        field->removeFromSuperview();
    }
}

// A toolbar's items are buttons a finger taps: the flexible spaces share the width the buttons
// leave, so a cancel, a centred title and a confirm stand at the leading edge, the middle and the
// trailing edge.
TEST(Toolbar, ItemsBecomeButtonsPlacedAroundTheFlexibleSpaces) {
    auto bar = std::make_shared<sdk::Toolbar>();
    bar->setFrame(sdk::Rect(0, 0, 390, 44));
    int cancelled = 0, confirmed = 0;
    bar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::cancel, [&] { ++cancelled; }),
                   sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::make("Ciclos"),
                   sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::make("OK", [&] { ++confirmed; })});
    // The bar is in no window, so its layout is asked for directly.
    bar->layoutIfNeeded();
    // Five items give three buttons: the two flexible spaces have no views, and the indexes below
    // count buttons, not items.
    ASSERT_EQ(bar->subviews().size(), 3u);
    auto cancel = std::dynamic_pointer_cast<sdk::Button>(bar->subviews()[0]);
    auto title = std::dynamic_pointer_cast<sdk::Button>(bar->subviews()[1]);
    auto ok = std::dynamic_pointer_cast<sdk::Button>(bar->subviews()[2]);
    ASSERT_TRUE(cancel && title && ok);
    // Compared with the system's current text rather than a fixed word, so the check holds in
    // whichever language is in use.
    EXPECT_EQ(cancel->title(), std::string(sdk::SystemTexts::current().cancel));  // the system's title in the application's language
    EXPECT_DOUBLE_EQ(cancel->frame().minX(), 8);
    // The two spaces are equally wide, so the title is centred between the outer buttons and not
    // in the bar. It is off the middle, 195, by half the difference of their widths: with 60 and
    // 30 points it would stand at 210. The extra point allows for rounding.
    EXPECT_NEAR(title->frame().midX(), 195, 1.0 + std::abs(cancel->frame().width() - ok->frame().width()) / 2);
    EXPECT_DOUBLE_EQ(ok->frame().maxX(), 390 - 8);
    ok->sendActions(sdk::ControlEvent::touchUpInside);
    cancel->sendActions(sdk::ControlEvent::touchUpInside);
    // Both buttons were triggered, and each counter stands at one, so each handler is tied to its
    // own item.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
    // New items replace the old buttons.
    bar->setItems({sdk::BarButtonItem::make("Listo")});
    // No layout comes between the new items and this count: the buttons are replaced as soon as
    // the items are set.
    ASSERT_EQ(bar->subviews().size(), 1u);
}

// The item that ends a task (done style, or the system's done item) reads bold; the others plain.
TEST(Toolbar, ADoneItemReadsInTheBoldWeight) {
    auto bar = std::make_shared<sdk::Toolbar>();
    bar->setFrame(sdk::Rect(0, 0, 390, 44));
    bar->setItems({sdk::BarButtonItem::make("Cancelar"), sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::make("Done", nullptr, sdk::BarButtonItem::Style::done),
                   sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::done)});
    bar->layoutIfNeeded();
    ASSERT_EQ(bar->subviews().size(), 3u);
    // The index is that of the subview. The flexible space has none, so 1 is the item made with
    // the done style and 2 the system's done item.
    const auto weight = [&](std::size_t i) {
        return std::dynamic_pointer_cast<sdk::Button>(bar->subviews()[i])->titleLabel()->font.weight;
    };
    EXPECT_EQ(weight(0), sdk::Font::Weight::regular);
    EXPECT_EQ(weight(1), sdk::Font::Weight::semibold);
    EXPECT_EQ(weight(2), sdk::Font::Weight::semibold);
}

// A system button's title takes the tint colour, its own or inherited, unless a title colour is
// set for its state; a custom button's title has no colour of its own from the tint.
TEST(Button, ASystemButtonsTitleTakesItsTintUnlessATitleColourIsSet) {
    const sdk::Color orange = sdk::Color::rgb255(240, 120, 0), green = sdk::Color::rgb255(0, 150, 60);
    auto parent = std::make_shared<sdk::View>();
    auto system = sdk::Button::make(sdk::Button::Type::system);
    system->setTitle("Ver todo");
    auto custom = sdk::Button::make(sdk::Button::Type::custom);
    custom->setTitle("Ver todo");
    parent->addSubview(system);
    parent->addSubview(custom);
    EXPECT_EQ(system->currentTitleColor(), sdk::Color::systemBlue());  // the platform's default tint
    // Set on the parent and read through the button, which has no tint of its own yet: the colour
    // is inherited.
    parent->setTintColor(orange);
    EXPECT_EQ(system->currentTitleColor(), orange);
    // No value rather than a default colour, so the caller can tell that none was set.
    EXPECT_EQ(custom->currentTitleColor(), std::nullopt);
    // The button's own tint goes before the inherited one; the parent is still orange.
    system->setTintColor(green);
    EXPECT_EQ(system->currentTitleColor(), green);
    // The label has to follow as well, since it holds the colour apart from the button's own
    // answer.
    EXPECT_EQ(system->titleLabel()->textColor, green);
    system->setTitleColor(sdk::Color::black());
    EXPECT_EQ(system->currentTitleColor(), sdk::Color::black());
    // Passing no colour removes the one set, and the title goes back to the tint, green, instead
    // of staying black.
    system->setTitleColor(std::nullopt);
    EXPECT_EQ(system->currentTitleColor(), green);
}

TEST(Button, TapsRunTheActionsOfTheirEventsOnlyWhenEnabled) {
    auto button = sdk::Button::make();
    std::vector<std::string> events;
    button->addAction([&](sdk::Control&) { events.push_back("down"); }, sdk::ControlEvent::touchDown);
    int token = button->addAction([&](sdk::Control&) { events.push_back("up"); }, sdk::ControlEvent::touchUpInside);
    EXPECT_TRUE(button->tap());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    button->setEnabled(false);
    // A disabled button reports that the tap did nothing. That no action ran is covered by the
    // count at the end, which is still 2.
    EXPECT_FALSE(button->tap());
    button->setEnabled(true);
    button->removeAction(token);
    // Sent directly, without a tap, so only actions for this event can run; the one for touchDown
    // is still registered but does not match.
    button->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(events.size(), 2u) << "the removed action no longer runs";
}

TEST(Button, TitlesAndColoursFallBackToTheNormalState) {
    sdk::Button button;
    button.setTitle("Enviar");
    button.setTitle("Enviado", sdk::selected);
    // Only the disabled state gets a colour and only the selected state a title, so each can be
    // seen to fall back without the other.
    button.setTitleColor(sdk::Color::redColor(), sdk::disabled);
    EXPECT_EQ(button.currentTitle(), "Enviar");
    button.setSelected(true);
    EXPECT_EQ(button.currentTitle(), "Enviado");
    button.setSelected(false);
    button.setEnabled(false);
    // The disabled state has no title of its own and shows the normal one, while the colour
    // checked next is the disabled state's own: the two are looked up separately.
    EXPECT_EQ(button.currentTitle(), "Enviar");
    EXPECT_EQ(button.currentTitleColor(), sdk::Color::redColor());
    EXPECT_EQ(button.titleLabel()->text(), "Enviar");
}

TEST(Controls, UserChangesSendValueChanged) {
    auto toggle = std::make_shared<sdk::Switch>();
    auto segments = std::make_shared<sdk::SegmentedControl>(std::vector<std::string>{"Día", "Semana"});
    int changes = 0;
    auto count = [&](sdk::Control&) { ++changes; };
    toggle->addAction(count, sdk::ControlEvent::valueChanged);
    segments->addAction(count, sdk::ControlEvent::valueChanged);
    // toggle() and tapSegment() stand for the user's finger and send the event; setOn() changes
    // the value silently.
    EXPECT_TRUE(toggle->toggle());
    EXPECT_TRUE(toggle->isOn());
    toggle->setOn(false);  // in code: no event
    EXPECT_TRUE(segments->tapSegment(1));
    // There are two segments, so index 5 is refused: no event is sent and the selection stays at
    // 1.
    EXPECT_FALSE(segments->tapSegment(5));
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    // One event from the switch and one from the segment; the change in code and the refused tap
    // add none.
    EXPECT_EQ(changes, 2);
}

TEST(Color, ParsesHexTextsAndNamedColours) {
    struct Case { const char* text; std::optional<sdk::Color> color; };
    // The leading "#" is optional and the case of the digits does not matter. Six digits mean an
    // opaque colour; with eight, the last two are the alpha, so 80 is 128 / 255. Three digits are
    // each doubled, "fff" to "ffffff". A character that is no hex digit or a length of five gives
    // no colour rather than a partial one.
    const Case cases[] = {
        {"#FF0000", sdk::Color{1, 0, 0, 1}},
        {"00ff00", sdk::Color{0, 1, 0, 1}},
        {"#0000FF80", sdk::Color{0, 0, 1, 128 / 255.0}},
        {"#fff", sdk::Color{1, 1, 1, 1}},
        {"#GG0000", std::nullopt},
        {"#12345", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sdk::Color::fromHex(c.text), c.color);
    }
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex. The alpha is left out when it is
    // 1 and written when it is not, as the next check shows.
    EXPECT_EQ((sdk::Color{1, 0.5, 0, 1}.hexString()), "#FF8000");
    EXPECT_EQ(sdk::Color::fromHex("#11223344")->hexString(), "#11223344");
    sdk::Color::registerNamed("brandPrimary", *sdk::Color::fromHex("#F47920"));
    EXPECT_EQ(sdk::Color::named("brandPrimary"), sdk::Color::fromHex("#F47920"));
    EXPECT_EQ(sdk::Color::named("unknownName"), std::nullopt);
}

TEST(Font, UnknownFacesFallBackToTheSystemFont) {
    // An unknown name gives no font here; the fallback is a separate call, so a caller can choose
    // to notice the absence.
    EXPECT_EQ(sdk::Font::named("BrandSans-Bold", 14), std::nullopt);
    auto fallback = sdk::Font::namedOrSystem("BrandSans-Bold", 14, sdk::Font::Weight::bold);
    EXPECT_TRUE(fallback.isSystem);
    // The fallback keeps the size and weight that were asked for, so a missing face changes the
    // shapes of the letters but not the emphasis.
    EXPECT_EQ(fallback, sdk::Font::systemFont(14, sdk::Font::Weight::bold));
    // Only the name is registered, without any file; that is enough for the lookup to return a
    // font of this name instead of the system's.
    sdk::Font::registerFont("BrandSans-Regular");
    auto brand = sdk::Font::namedOrSystem("BrandSans-Regular", 16);
    EXPECT_FALSE(brand.isSystem);
    EXPECT_EQ(brand.name, "BrandSans-Regular");
    EXPECT_EQ(brand.pointSize, 16);
}

TEST(AttributedString, RangesCarryTheirAttributes) {
    sdk::AttributedString s("Hola \U0001F484 mundo");
    sdk::TextAttributes bold;
    bold.font = sdk::Font::boldSystemFont(12);
    bold.kern = 1.5;
    s.addAttributes(bold, {5, 2});
    // In units: "Hola " takes 5, the emoji 2 and " mundo" 6, which makes 13.
    EXPECT_EQ(s.length(), 13u);
    EXPECT_EQ(s.attributes(5).kern, 1.5);
    // The range {5, 2} covers 5 and 6, the emoji; 7 is the space after it and the first unit
    // without the attributes.
    EXPECT_EQ(s.attributes(7).kern, std::nullopt);
    // Only one unit is left from 12 to the length of 13, so a length of 10 is cut to 1 instead of
    // the range being refused.
    s.addAttributes(bold, {12, 10});  // clamped to the end
    EXPECT_EQ(s.runs().back().range, (sdk::Range{12, 1}));
}

TEST(Button, AnImageWidensTheButtonAsItIsDrawnBeforeTheTitle) {
    sdk::Button plain(sdk::Button::Type::system);
    plain.setTitle("2");
    // Measured rather than written as a number, so the sum below does not depend on the font's
    // metrics.
    const double titleOnly = plain.intrinsicContentSize().width;

    sdk::Button icon(sdk::Button::Type::system);
    icon.setImage(sdk::Image::named("an-icon-of-no-known-size"));
    // An image whose size is not known counts as 24 points wide, and a button with an image alone
    // adds no margin around it.
    EXPECT_EQ(icon.intrinsicContentSize().width, 24);

    icon.setTitle("2");
    // With a title as well, 8 points of margin and a gap of 4 join the image's 24 and the width of
    // the title-only button.
    EXPECT_EQ(icon.intrinsicContentSize().width, 8 + 24 + 4 + titleOnly);

    sdk::Image pixels;
    pixels.pixelWidth = 40;
    pixels.pixelHeight = 20;
    pixels.scale = 2;
    // Four bytes a pixel, so 40 × 20 pixels need 3200 bytes.
    pixels.rgba.assign(40 * 20 * 4, 255);
    sdk::Button sized(sdk::Button::Type::custom);
    sized.setImage(pixels);
    // The size is in points: 40 pixels at scale 2 are 20 points wide. The image is only 10 points
    // high, so the height of 30 is the button's own and not the image's.
    EXPECT_EQ(sized.intrinsicContentSize(), (sdk::Size{20, 30}));
}

}  // namespace

}  // namespace controls_test
