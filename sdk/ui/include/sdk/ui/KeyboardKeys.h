// KeyboardKeys.h — the keys the on-screen keyboard shows for each kind of text input, where they
// stand and what they read, as the phone's own keyboard draws them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Geometry.h>
#include <sdk/ui/TextInput.h>

namespace sdk {

struct KeyboardKey {
    enum class Style {
        character,  // a light key that types what it reads (letters, digits, signs, the space bar)
        function,   // a darker key that changes the keyboard or acts (shift, "123", delete, return)
        plain,      // no key drawn, only its label on the keyboard's ground (the pads' delete and signs)
        globe,      // the strip under the letters: the next-keyboard globe
        dictation,  // and the dictation microphone
    };
    std::string label;    // "q", "2", "espacio", "⌫"; empty for the globe and the microphone
    std::string letters;  // the letters under a pad's digit ("ABC"), else empty
    Rect frame;
    Style style = Style::character;
    bool operator==(const KeyboardKey&) const = default;
};

// The texts of the keys that are words, in one language.
struct KeyboardKeyTexts {
    std::string_view language;  // "es"
    std::string_view space;     // "espacio"
    std::string_view returnKey; // "intro"
    std::string_view secondRow; // the letters of the second row ("asdfghjklñ" in Spanish)

    // The texts of the first language the application is shown in that the keyboard speaks
    // (English when it speaks none of them).
    static const KeyboardKeyTexts& current();
    // Those of a language ("es", "pt-BR"); English for one the keyboard does not speak.
    static const KeyboardKeyTexts& forLanguage(std::string_view language);
};

class KeyboardKeys {
public:
    static constexpr std::string_view deleteLabel = "\u232B";  // ⌫
    static constexpr std::string_view shiftLabel = "\u21E7";   // ⇧
    static constexpr std::string_view numbersLabel = "123";
    static constexpr std::string_view lettersLabel = "ABC";
    static constexpr std::string_view symbolsLabel = "#+=";

    // The keys of `type` laid out in `frame` (the keyboard's frame on the screen): the digit
    // pads (number pad, decimal pad with `decimalSeparator`, phone pad) as a grid of three keys a
    // row, every other kind as the letters (or the digits and signs of numbersAndPunctuation)
    // with the bottom row of its kind (email: "@" and "."; URL: ".", "/" and ".com"). A frame
    // lower than the keys' own height squeezes their rows; the strip under the letters is drawn
    // only when there is room for it.
    static std::vector<KeyboardKey> layout(KeyboardType type, const Rect& frame, const KeyboardKeyTexts& texts,
                                           std::string_view decimalSeparator = ".");
    // Whether `type` shows a digit pad.
    static bool isPad(KeyboardType type);
};

}  // namespace sdk
