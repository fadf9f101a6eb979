// Text.h — text ranges in UTF-16 units (as the platform's text APIs count) and attributed strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Geometry.h>

namespace sdk {

// A range of UTF-16 code units.
struct Range {
    std::size_t location = 0;
    std::size_t length = 0;
    std::size_t end() const { return location + length; }
    bool operator==(const Range&) const = default;
};

namespace text {
// Number of UTF-16 code units of a UTF-8 text (a malformed byte counts as one replacement unit).
std::size_t utf16Length(std::string_view utf8);
// The byte offset in `utf8` of the UTF-16 offset `units`; nullopt when past the end or inside a
// character that takes two units.
std::optional<std::size_t> byteOffset(std::string_view utf8, std::size_t units);
// `utf8` with `range` (UTF-16 units) replaced; nullopt when the range is outside the text or
// splits a character.
std::optional<std::string> replacing(std::string_view utf8, Range range, std::string_view replacement);
// The part of `utf8` in `range`, or nullopt as above.
std::optional<std::string> substring(std::string_view utf8, Range range);
}  // namespace text

enum class TextAlignment { left, center, right, justified, natural };
enum class LineBreakMode { byWordWrapping, byCharWrapping, byClipping, byTruncatingHead, byTruncatingTail,
                           byTruncatingMiddle };

// An image that stands in a text in place of one character (the object replacement character,
// U+FFFC), as big as its bounds (or, with empty bounds, the image's own size) and standing on the
// line's baseline, raised by the bounds' y.
struct TextAttachment {
    static constexpr std::string_view character = "\xEF\xBF\xBC";
    Image image;
    Rect bounds;
    // The room it takes in the line.
    Size size() const;
    bool operator==(const TextAttachment&) const = default;
};

struct TextAttributes {
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    std::optional<double> kern;
    std::optional<int> underlineStyle;
    std::optional<int> strikethroughStyle;
    std::optional<double> lineSpacing;
    std::optional<double> lineHeightMultiple;
    // The least height of each line of the paragraph, in points.
    std::optional<double> minimumLineHeight;
    std::optional<TextAlignment> alignment;
    std::optional<std::string> link;
    std::optional<double> baselineOffset;
    std::optional<TextAttachment> attachment;
    bool operator==(const TextAttributes&) const = default;
    // `other`'s set attributes over these.
    TextAttributes merged(const TextAttributes& other) const;
};

// A text with attributes on UTF-16 ranges.
class AttributedString {
public:
    struct Run {
        Range range;
        TextAttributes attributes;
        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string string, TextAttributes attributes = {});

    const std::string& string() const { return string_; }
    std::size_t length() const { return length_; }
    // Adds attributes over a range (clamped to the text).
    void addAttributes(const TextAttributes& attributes, Range range);
    void append(const AttributedString& other);
    // The attributes in effect at a UTF-16 offset.
    TextAttributes attributes(std::size_t at) const;
    const std::vector<Run>& runs() const { return runs_; }
    bool operator==(const AttributedString&) const = default;

private:
    std::string string_;
    std::size_t length_ = 0;
    std::vector<Run> runs_;
};

}  // namespace sdk
