// KeyboardKeysTest.cpp — the on-screen keyboard's key set for each kind of input, and where the
// keys stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/KeyboardKeys.h>

namespace keyboard_keys_test {
namespace {

using sdk::KeyboardKey;
using sdk::KeyboardKeys;
using sdk::KeyboardType;

// Both frames end at the same bottom edge, 508 + 336 = 553 + 291 = 844, and have the same width;
// only the height differs between letters and pads.
const sdk::Rect kLetters{0, 508, 390, 336};
const sdk::Rect kPad{0, 553, 390, 291};

// Keeps the layout's order and leaves out keys without a label, such as the globe and the
// microphone of the strip. The result can therefore be shorter than `keys`, and its indexes do not
// always match.
std::vector<std::string> labels(const std::vector<KeyboardKey>& keys) {
    std::vector<std::string> out;
    for (const auto& key : keys)
        if (!key.label.empty()) out.push_back(key.label);
    return out;
}

// Returns the first key with the label, or null if there is none. The pointer leads into the
// caller's vector, so that vector must stay alive and unchanged while it is used; do not pass a
// temporary.
const KeyboardKey* find(const std::vector<KeyboardKey>& keys, const std::string& label) {
    auto it = std::find_if(keys.begin(), keys.end(), [&](const KeyboardKey& k) { return k.label == label; });
    return it == keys.end() ? nullptr : &*it;
}

// Every key inside the keyboard and none over another.
void expectLaidOutInside(const std::vector<KeyboardKey>& keys, const sdk::Rect& frame) {
    // The tolerance of 1e-9 absorbs rounding when a row's width is divided among its keys.
    // Starting j at i + 1 compares each pair once and never a key with itself.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i].frame;
        EXPECT_FALSE(k.isEmpty()) << keys[i].label;
        EXPECT_GE(k.minX(), frame.minX() - 1e-9) << keys[i].label;
        EXPECT_LE(k.maxX(), frame.maxX() + 1e-9) << keys[i].label;
        EXPECT_GE(k.minY(), frame.minY() - 1e-9) << keys[i].label;
        EXPECT_LE(k.maxY(), frame.maxY() + 1e-9) << keys[i].label;
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            EXPECT_FALSE(k.intersects(keys[j].frame)) << keys[i].label << " over " << keys[j].label;
    }
}

// The four pads differ only in the key left of the zero and in the zero's letters: nothing on the
// number pads, the separator on the decimal pad, the signs on the phone pad.
TEST(KeyboardKeys, TheDigitPadsShowTheirDigitsInThreeColumnsWithDeleteLast) {
    const auto& texts = sdk::KeyboardKeyTexts::forLanguage("es");
    const std::string del(KeyboardKeys::deleteLabel);
    struct Case {
        const char* name;
        KeyboardType type;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"number pad", KeyboardType::numberPad, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", del}},
        {"ascii number pad", KeyboardType::asciiCapableNumberPad, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", del}},
        {"decimal pad", KeyboardType::decimalPad, {"1", "2", "3", "4", "5", "6", "7", "8", "9", ",", "0", del}},
        {"phone pad", KeyboardType::phonePad, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "+ * #", "0", del}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(KeyboardKeys::isPad(c.type));
        const auto keys = KeyboardKeys::layout(c.type, kPad, texts, ",");
        // The order matters as well as the set: the keys come row by row, with delete last.
        EXPECT_EQ(labels(keys), c.labels);
        expectLaidOutInside(keys, kPad);
        // 1 2 3 on the first row, from left to right; 0 under 8; delete right of 0.
        const auto* one = find(keys, "1");
        const auto* three = find(keys, "3");
        const auto* eight = find(keys, "8");
        const auto* zero = find(keys, "0");
        const auto* remove = find(keys, del);
        // The pointers are used from here on, so a missing key must end the test instead of being
        // read through null.
        ASSERT_TRUE(one && three && eight && zero && remove);
        EXPECT_EQ(one->frame.y(), three->frame.y());
        EXPECT_LT(one->frame.x(), three->frame.x());
        // Equal x with a greater y means straight below. On the number pads the place left of zero
        // is empty, so this also checks that zero does not slide into the first column.
        EXPECT_EQ(zero->frame.x(), eight->frame.x());
        EXPECT_GT(zero->frame.y(), eight->frame.y());
        EXPECT_EQ(remove->frame.y(), zero->frame.y());
        EXPECT_EQ(remove->style, KeyboardKey::Style::plain);
        EXPECT_EQ(zero->style, KeyboardKey::Style::character);
        EXPECT_EQ(find(keys, "2")->letters, "ABC");
        EXPECT_EQ(find(keys, "9")->letters, "WXYZ");
        // Only the phone pad prints a plus under its zero; on the other pads the zero has no
        // letters at all.
        EXPECT_EQ(zero->letters, c.type == KeyboardType::phonePad ? "+" : "");
        // Three keys fill a row from margin to margin.
        EXPECT_NEAR(three->frame.maxX(), kPad.maxX() - 6, 1e-9);
        // With the check above, this fixes the side margins at 6: the first key starts at x = 6
        // and the third ends at 390 - 6 = 384.
        EXPECT_NEAR(one->frame.x(), 6, 1e-9);
        // No strip with a globe under the digits.
        EXPECT_EQ(std::count_if(keys.begin(), keys.end(), [](const KeyboardKey& k) { return k.label.empty(); }), 0);
    }
    // Index 9 is the tenth label, right after the nine digits, where the decimal pad puts its
    // separator. Here it follows the argument and not the Spanish texts.
    EXPECT_EQ(labels(KeyboardKeys::layout(KeyboardType::decimalPad, kPad, texts, "."))[9], ".");
    EXPECT_EQ(labels(KeyboardKeys::layout(KeyboardType::decimalPad, kPad, texts, ""))[9], ".") << "no separator known";
}

TEST(KeyboardKeys, LetterKeyboardsEndInTheBottomRowOfTheirKind) {
    const auto& english = sdk::KeyboardKeyTexts::forLanguage("en");
    struct Case {
        const char* name;
        KeyboardType type;
        std::vector<std::string> bottom;
    };
    const Case cases[] = {
        {"default", KeyboardType::defaultType, {"123", "space", "return"}},
        {"ascii", KeyboardType::asciiCapable, {"123", "space", "return"}},
        {"name and phone", KeyboardType::namePhonePad, {"123", "space", "return"}},
        {"email", KeyboardType::emailAddress, {"123", "space", "@", ".", "return"}},
        {"URL", KeyboardType::URL, {"123", ".", "/", ".com", "return"}},
        {"web search", KeyboardType::webSearch, {"123", "space", ".", "return"}},
        {"twitter", KeyboardType::twitter, {"123", "space", "@", "#", "return"}},
        {"numbers and punctuation", KeyboardType::numbersAndPunctuation, {"ABC", "space", "return"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(KeyboardKeys::isPad(c.type));
        const auto keys = KeyboardKeys::layout(c.type, kLetters, english);
        expectLaidOutInside(keys, kLetters);
        const auto all = labels(keys);
        // Guards the next check, where stepping back from the end by more labels than there are
        // would leave the vector.
        ASSERT_GE(all.size(), c.bottom.size());
        // Compares only the tail of the labels. The strip's two keys have no label, so the bottom
        // row's labels are the last ones.
        EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(c.bottom.size()), all.end()), c.bottom);
        // The bottom row stands on one line, from margin to margin.
        const auto& first = keys[keys.size() - 2 - c.bottom.size()];
        // The last two keys are the strip, so the bottom row ends at size - 3 and begins at size -
        // 2 - n. With the three keys of the default kind that is size - 5 to size - 3.
        const auto& last = keys[keys.size() - 3];
        EXPECT_EQ(first.frame.y(), last.frame.y());
        EXPECT_NEAR(first.frame.x(), 3, 1e-9);
        EXPECT_NEAR(last.frame.maxX(), kLetters.maxX() - 3, 1e-9);
        // The strip under the letters: the globe at the left, the microphone at the right.
        EXPECT_EQ(keys[keys.size() - 2].style, KeyboardKey::Style::globe);
        EXPECT_EQ(keys.back().style, KeyboardKey::Style::dictation);
        // The strip must start below the bottom row's lower edge, not merely lower than its top.
        EXPECT_GT(keys.back().frame.y(), last.frame.maxY());
    }
}

// The language tags carry a region, once with a hyphen and once with an underscore; both forms
// must lead to the texts of the plain language.
TEST(KeyboardKeys, TheLettersFollowTheLanguageAndTheDigitsKindShowsItsSigns) {
    const std::string del(KeyboardKeys::deleteLabel), shift(KeyboardKeys::shiftLabel);
    const auto spanish = labels(KeyboardKeys::layout(KeyboardType::defaultType, kLetters, sdk::KeyboardKeyTexts::forLanguage("es-AR")));
    // The rows are ten letters, ten letters with ñ at the end, seven letters between shift and
    // delete, and then the bottom row. The whole list is compared, so a key too many fails too.
    const std::vector<std::string> expected = {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p",
                                               "a", "s", "d", "f", "g", "h", "j", "k", "l", "ñ",
                                               shift, "z", "x", "c", "v", "b", "n", "m", del,
                                               "123", "espacio", "intro"};
    EXPECT_EQ(spanish, expected);
    const auto portuguese = labels(KeyboardKeys::layout(KeyboardType::defaultType, kLetters, sdk::KeyboardKeyTexts::forLanguage("pt_BR")));
    // The ñ belongs to Spanish alone and must not leak into the Portuguese rows.
    EXPECT_EQ(std::count(portuguese.begin(), portuguese.end(), "ñ"), 0);
    EXPECT_EQ(portuguese.back(), "retorno");
    EXPECT_EQ(portuguese[portuguese.size() - 2], "espaço");
    EXPECT_EQ(sdk::KeyboardKeyTexts::forLanguage("xx").language, "en") << "a language the keyboard does not speak";

    const auto signs = labels(KeyboardKeys::layout(KeyboardType::numbersAndPunctuation, kLetters, sdk::KeyboardKeyTexts::forLanguage("en")));
    // The digits form the first row of ten on this kind of keyboard, where the letters would
    // otherwise stand.
    EXPECT_EQ(std::vector<std::string>(signs.begin(), signs.begin() + 10),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
    EXPECT_NE(std::find(signs.begin(), signs.end(), std::string(KeyboardKeys::symbolsLabel)), signs.end());
    EXPECT_NE(std::find(signs.begin(), signs.end(), "@"), signs.end());

    // The second row of ten Spanish letters is as wide as the first; the nine of English are centred.
    const auto keys = KeyboardKeys::layout(KeyboardType::defaultType, kLetters, sdk::KeyboardKeyTexts::forLanguage("en"));
    const auto* a = find(keys, "a");
    const auto* l = find(keys, "l");
    ASSERT_TRUE(a && l);
    // The gap left of "a" equals the gap right of "l", which holds only if the nine keys are
    // centred.
    EXPECT_NEAR(a->frame.x() - kLetters.x(), kLetters.maxX() - l->frame.maxX(), 1e-9);
}

TEST(KeyboardKeys, ALowKeyboardSqueezesItsRowsAndAnEmptyOneHasNoKeys) {
    // At 144 points this is less than half the usual 336, with the same bottom edge at 844. The
    // rows have to shrink, and the strip is given up so that the letters fit.
    const sdk::Rect low{0, 700, 390, 144};
    const auto letters = KeyboardKeys::layout(KeyboardType::defaultType, low, sdk::KeyboardKeyTexts::forLanguage("en"));
    expectLaidOutInside(letters, low);
    EXPECT_EQ(std::count_if(letters.begin(), letters.end(), [](const KeyboardKey& k) { return k.label.empty(); }), 0)
        << "no room for the strip";
    const auto pad = KeyboardKeys::layout(KeyboardType::numberPad, low, sdk::KeyboardKeyTexts::forLanguage("en"));
    expectLaidOutInside(pad, low);
    // A keyboard of no height gives no keys at all, not keys with empty frames, which
    // expectLaidOutInside would reject.
    EXPECT_TRUE(KeyboardKeys::layout(KeyboardType::numberPad, sdk::Rect{0, 0, 390, 0}, sdk::KeyboardKeyTexts::forLanguage("en")).empty());
}

TEST(KeyboardKeyTexts, TheCurrentTextsAreThoseOfTheLanguageTheApplicationIsShownIn) {
    const std::string bundle = sdk::test::makeTempDir("keyboard-keys-bundle");
    // The application counts as shown in a language when its bundle has the matching .lproj
    // folder, so this one speaks Spanish and Portuguese. The folders are made before the bundle
    // becomes the main one.
    for (const char* language : {"es", "pt"}) std::filesystem::create_directories(std::filesystem::path(bundle) / (std::string(language) + ".lproj"));
    sdk::Bundle::setMainPathForTesting(bundle);
    // Kept so that the process-wide setting can be restored at the end for other tests.
    const auto saved = sdk::Bundle::preferredLanguages();
    struct Case {
        std::vector<std::string> device;
        const char* keys;
    };
    const Case cases[] = {
        {{"es-AR"}, "es"},
        {{"pt-BR", "es"}, "pt"},
        {{"fr-FR", "es-MX"}, "es"},  // the first language the application is shown in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.front());
        // The device's languages are tried in order. For the last case French has no folder, so
        // es-MX is next and gives "es"; falling back to English at the first miss would be wrong.
        sdk::Bundle::setPreferredLanguages(c.device);
        EXPECT_EQ(sdk::KeyboardKeyTexts::current().language, c.keys);
    }
    sdk::Bundle::setPreferredLanguages(saved);
    sdk::Bundle::setMainPathForTesting("");
}

}  // namespace
}  // namespace keyboard_keys_test
