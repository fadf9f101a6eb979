// KeyboardKeys.cpp — the key sets of the on-screen keyboard and their places.
#include <sdk/ui/KeyboardKeys.h>

#include <algorithm>
#include <string>

#include <sdk/foundation/Bundle.h>

namespace sdk {

namespace zv_keyboard_keys {
namespace {

// language, space bar, return key, second row of letters.
constexpr KeyboardKeyTexts kTexts[] = {
    {"en", "space", "return", "asdfghjkl"},
    {"es", "espacio", "intro", "asdfghjkl\u00F1"},
    {"pt", "espaço", "retorno", "asdfghjkl"},
    {"fr", "espace", "retour", "asdfghjkl"},
    {"de", "Leerzeichen", "Return", "asdfghjkl"},
    {"it", "spazio", "invio", "asdfghjkl"},
    {"ca", "espai", "retorn", "asdfghjkl\u00E7"},
    {"nl", "spatie", "return", "asdfghjkl"},
    {"ms", "ruang", "return", "asdfghjkl"},
    {"id", "spasi", "return", "asdfghjkl"},
};

// Heights of the phone's keys: the block of four rows, and the strip with the globe and the
// microphone under the letters.
constexpr double kBlockHeight = 216;
// Added only when the frame is at least 216 + 75 = 291 high.
constexpr double kStripHeight = 75;
// The letters: side margin, gap between keys, key height and the step from one row to the next.
constexpr double kLetterMargin = 3;
// Ten keys and nine gaps fill a row: in a frame 390 wide each key gets (390 - 6 - 54) / 10 = 33.
constexpr double kLetterGap = 6;
constexpr double kLetterTop = 8;
constexpr double kLetterHeight = 42;
// The fourth row ends at 8 + 3 * 54 + 42 = 212, inside the block's 216; a larger step or key
// height must keep to that.
constexpr double kLetterStep = 54;
// The pads.
constexpr double kPadMargin = 6;
constexpr double kPadGap = 6;
constexpr double kPadTop = 6;
constexpr double kPadHeight = 46;
// The fourth row ends at 6 + 3 * 53 + 46 = 211, again inside 216.
constexpr double kPadStep = 53;

// A key of a row; a width of 0 shares what the fixed keys leave.
struct RowKey {
    std::string label;
    KeyboardKey::Style style = KeyboardKey::Style::character;
    double width = 0;
};

// The characters of a UTF-8 text, one text each.
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        // Continuation bytes have the form 10xxxxxx and stay with the byte before them, so the two
        // bytes of "ñ" become one key instead of two broken ones.
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// A width of 0 passes through to the row, making the keys share its room.
std::vector<RowKey> characterKeys(std::string_view text, double width) {
    std::vector<RowKey> out;
    for (auto& c : characters(text)) out.push_back({std::move(c), KeyboardKey::Style::character, width});
    return out;
}

// Lays a row out between the margins: the shared keys fill it; without one it is centred.
void addRow(std::vector<KeyboardKey>& keys, const std::vector<RowKey>& row, double x0, double width, double y,
            double height, double margin, double gap) {
    // Without this, row.size() - 1 below would wrap around for an empty row.
    if (row.empty()) return;
    double fixed = 0;
    int shared = 0;
    for (const auto& key : row) {
        if (key.width > 0) fixed += key.width;
        else ++shared;
    }
    const double inner = width - 2 * margin - gap * static_cast<double>(row.size() - 1);
    // For a bottom row of two side keys of 85.8 and a space bar in a width of 390, inner is 390 -
    // 6 - 12 = 372 and the space bar gets 372 - 171.6 = 200.4. Fixed keys too wide for the row
    // leave shared ones at 0, not negative.
    const double sharedWidth = shared > 0 ? std::max(0.0, (inner - fixed) / shared) : 0;
    // Nine letters of 33 in a width of 390 take 297 of the inner 336, so the row starts 19.5 past
    // the margin. A second row with a tenth letter, as in Spanish, leaves nothing over and starts
    // at the margin.
    double x = x0 + margin + (shared > 0 ? 0 : std::max(0.0, (inner - fixed) / 2));
    for (const auto& key : row) {
        const double w = key.width > 0 ? key.width : sharedWidth;
        keys.push_back({key.label, {}, Rect{x, y, w, height}, key.style});
        x += w + gap;
    }
}

// The bottom row of a letter keyboard, by the kind of input.
std::vector<RowKey> bottomRow(KeyboardType type, const KeyboardKeyTexts& texts, double keyWidth) {
    using Style = KeyboardKey::Style;
    const double side = keyWidth * 2.6;
    const RowKey change{std::string(type == KeyboardType::numbersAndPunctuation ? KeyboardKeys::lettersLabel
                                                                                 : KeyboardKeys::numbersLabel),
                        Style::function, side};
    const RowKey space{std::string(texts.space), Style::character, 0};
    const RowKey enter{std::string(texts.returnKey), Style::function, side};
    switch (type) {
        case KeyboardType::emailAddress:
            return {change, space, {"@", Style::character, keyWidth}, {".", Style::character, keyWidth}, enter};
        case KeyboardType::URL:
            // No space bar here: the three middle keys have width 0 and divide its room equally.
            return {change, {".", Style::character, 0}, {"/", Style::character, 0}, {".com", Style::character, 0}, enter};
        case KeyboardType::webSearch:
            return {change, space, {".", Style::character, keyWidth}, enter};
        case KeyboardType::twitter:
            return {change, space, {"@", Style::character, keyWidth}, {"#", Style::character, keyWidth}, enter};
        default:
            return {change, space, enter};
    }
}

void layOutLetters(std::vector<KeyboardKey>& keys, KeyboardType type, const Rect& frame, const KeyboardKeyTexts& texts) {
    using Style = KeyboardKey::Style;
    const double x0 = frame.x(), width = frame.width();
    const bool strip = frame.height() >= kBlockHeight + kStripHeight;
    const double room = frame.height() - (strip ? kStripHeight : 0);
    // A low frame shrinks the rows, but a tall one does not stretch them: 108 of room gives 0.5
    // and keys 21 high. With the strip the room is at least 216, so the scale is then 1.
    const double scale = std::clamp(room / kBlockHeight, 0.0, 1.0);
    // With the strip, the block sits directly on it and spare height stays above the keys; without
    // it, the block starts at the frame's top.
    const double top = strip ? frame.maxY() - kStripHeight - kBlockHeight : frame.y();
    const double keyWidth = std::max(0.0, (width - 2 * kLetterMargin - 9 * kLetterGap) / 10);
    const double sideWidth = keyWidth * 1.3;
    const double height = kLetterHeight * scale;
    // Offsets scale along with the key height, so rows keep their proportions and do not overlap
    // in a low frame.
    const auto rowY = [&](int row) { return top + (kLetterTop + row * kLetterStep) * scale; };
    const bool symbols = type == KeyboardType::numbersAndPunctuation;

    addRow(keys, characterKeys(symbols ? "1234567890" : "qwertyuiop", keyWidth), x0, width, rowY(0), height, kLetterMargin,
           kLetterGap);
    addRow(keys, characterKeys(symbols ? "-/:;()$&@\"" : texts.secondRow, keyWidth), x0, width, rowY(1), height,
           kLetterMargin, kLetterGap);

    // The third row: shift (or the signs' "#+=") and delete at the sides, the letters between.
    keys.push_back({std::string(symbols ? KeyboardKeys::symbolsLabel : KeyboardKeys::shiftLabel), {},
                    Rect{x0 + kLetterMargin, rowY(2), sideWidth, height}, Style::function});
    if (symbols) {
        // Five wider signs share the room between the side keys.
        const double inset = kLetterMargin + sideWidth + 4;
        // At a width of 390 the inset is 3 + 42.9 + 4 = 49.9, leaving 290.2; less margins and
        // gaps, each sign is 254.2 / 5 = 50.84 wide.
        addRow(keys, characterKeys(".,?!'", 0), x0 + inset, width - 2 * inset, rowY(2), height, kLetterGap, kLetterGap);
    } else {
        // Centred over the full width, the seven letters start at 61.5 in a width of 390, clear of
        // the shift key that ends at 45.9. A longer row would run into the side keys, which addRow
        // does not know of.
        addRow(keys, characterKeys("zxcvbnm", keyWidth), x0, width, rowY(2), height, kLetterMargin, kLetterGap);
    }
    keys.push_back({std::string(KeyboardKeys::deleteLabel), {},
                    Rect{x0 + width - kLetterMargin - sideWidth, rowY(2), sideWidth, height}, Style::function});

    addRow(keys, bottomRow(type, texts, keyWidth), x0, width, rowY(3), height, kLetterMargin, kLetterGap);

    if (strip) {
        // These sizes need no scale, since the strip appears only when the rows have their full
        // height. The 56 below is the key's 40 plus the same 16 of side margin as the globe's.
        const double y = frame.maxY() - kStripHeight + 8;
        keys.push_back({{}, {}, Rect{x0 + 16, y, 40, 40}, Style::globe});
        keys.push_back({{}, {}, Rect{x0 + width - 56, y, 40, 40}, Style::dictation});
    }
}

void layOutPad(std::vector<KeyboardKey>& keys, KeyboardType type, const Rect& frame, std::string_view decimalSeparator) {
    using Style = KeyboardKey::Style;
    static constexpr const char* kLetters[] = {"", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ"};
    const double x0 = frame.x(), width = frame.width();
    // Pads have no strip: height beyond 216 stays empty under the keys.
    const double scale = std::clamp(frame.height() / kBlockHeight, 0.0, 1.0);
    const double keyWidth = std::max(0.0, (width - 2 * kPadMargin - 2 * kPadGap) / 3);
    const double height = kPadHeight * scale;
    // Rows and columns count from 0. At a width of 390 a key is (390 - 12 - 12) / 3 = 122 wide, so
    // columns start 128 apart.
    const auto at = [&](int row, int column) {
        return Rect{x0 + kPadMargin + column * (keyWidth + kPadGap), frame.y() + (kPadTop + row * kPadStep) * scale,
                    keyWidth, height};
    };
    // Digits run from left to right, top to bottom: 6 gives row 5 / 3 = 1 and column 5 % 3 = 2.
    for (int digit = 1; digit <= 9; ++digit)
        keys.push_back({std::to_string(digit), kLetters[digit - 1], at((digit - 1) / 3, (digit - 1) % 3), Style::character});
    // The other pad types add no key here, so the place left of the 0 stays empty.
    if (type == KeyboardType::decimalPad) {
        keys.push_back({decimalSeparator.empty() ? std::string(".") : std::string(decimalSeparator), {}, at(3, 0), Style::plain});
    } else if (type == KeyboardType::phonePad) {
        keys.push_back({"+ * #", {}, at(3, 0), Style::plain});
    }
    keys.push_back({"0", type == KeyboardType::phonePad ? "+" : "", at(3, 1), Style::character});
    keys.push_back({std::string(KeyboardKeys::deleteLabel), {}, at(3, 2), Style::plain});
}

}  // namespace
}  // namespace zv_keyboard_keys

// Only the part before the first "-" or "_" counts, so "es-MX" finds "es"; without a separator the
// whole text is compared. The match is case-sensitive, and an unknown or empty language gets the
// table's first row, English. The reference points into a constant table and stays valid.
const KeyboardKeyTexts& KeyboardKeyTexts::forLanguage(std::string_view language) {
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    for (const auto& row : zv_keyboard_keys::kTexts)
        if (base == row.language) return row;
    return zv_keyboard_keys::kTexts[0];
}

// The user's order decides, not the table's: for "ja" then "fr-CA", the first has no row and
// French is taken. It searches by itself instead of calling forLanguage(), whose English fallback
// would end the search at "ja".
const KeyboardKeyTexts& KeyboardKeyTexts::current() {
    for (const auto& language : Bundle::main().preferredLocalizations()) {
        const std::string_view base = std::string_view(language).substr(0, language.find_first_of("-_"));
        for (const auto& row : zv_keyboard_keys::kTexts)
            if (base == row.language) return row;
    }
    return zv_keyboard_keys::kTexts[0];
}

// Keyboard::height() lists the same four types for the pad's height; a type added to one list
// belongs in the other, or its keys are laid out in a frame of the wrong height.
bool KeyboardKeys::isPad(KeyboardType type) {
    switch (type) {
        case KeyboardType::numberPad:
        case KeyboardType::decimalPad:
        case KeyboardType::phonePad:
        case KeyboardType::asciiCapableNumberPad:
            return true;
        default:
            return false;
    }
}

// Keys come back in the coordinates of the frame, row by row from the top, with the strip's keys
// last. An empty frame gives no keys. Pads ignore the texts, and only the decimal pad reads the
// separator, using "." when it is empty.
std::vector<KeyboardKey> KeyboardKeys::layout(KeyboardType type, const Rect& frame, const KeyboardKeyTexts& texts,
                                              std::string_view decimalSeparator) {
    std::vector<KeyboardKey> keys;
    if (frame.isEmpty()) return keys;
    if (isPad(type)) zv_keyboard_keys::layOutPad(keys, type, frame, decimalSeparator);
    else zv_keyboard_keys::layOutLetters(keys, type, frame, texts);
    return keys;
}

}  // namespace sdk
