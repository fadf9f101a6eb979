// Text.cpp — UTF-16 counting over UTF-8 texts and attributed strings.
#include <sdk/ui/Text.h>

#include <algorithm>

namespace sdk {

namespace text {

namespace {

// Decodes one character at `i`: its byte length and UTF-16 length. A malformed sequence is one
// byte that counts as one unit (the replacement character).
void step(std::string_view s, std::size_t i, std::size_t& bytes, std::size_t& units) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t need = 0;
    if (b < 0x80) {
        bytes = 1;
        units = 1;
        return;
    }
    // Bytes 0xC0 and 0xC1 could only start overlong forms of ASCII, and bytes above 0xF4 would
    // pass U+10FFFF, so both fall through to the one-byte malformed case. For 0xE2, masking with
    // 0xF0 gives 0xE0, so two continuation bytes are needed.
    if ((b & 0xE0) == 0xC0 && b >= 0xC2) need = 1;
    else if ((b & 0xF0) == 0xE0) need = 2;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) need = 3;
    else {
        bytes = 1;
        units = 1;
        return;
    }
    // i + need is the index of the sequence's last byte, so this catches a text cut off in
    // mid-character before the loop below reads past the end.
    if (i + need >= s.size()) {
        bytes = 1;
        units = 1;
        return;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            bytes = 1;
            units = 1;
            return;
        }
    }
    bytes = need + 1;
    // Four-byte sequences encode characters above U+FFFF, which UTF-16 writes as a surrogate pair.
    units = need == 3 ? 2 : 1;
}

}  // namespace

// The loop ends because step reports at least one byte even for malformed input. "a€😀" is 1 + 3 +
// 4 bytes and gives 1 + 1 + 2 = 4 units.
std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t b = 0, u = 0;
        step(utf8, i, b, u);
        i += b;
        units += u;
    }
    return units;
}

// Zero units gives offset 0, and the full length gives the text's size. In "a😀b", 3 units gives
// byte 5, while 2 units falls between the surrogates and gives nothing.
std::optional<std::size_t> byteOffset(std::string_view utf8, std::size_t units) {
    std::size_t seen = 0;
    std::size_t i = 0;
    while (seen < units && i < utf8.size()) {
        std::size_t b = 0, u = 0;
        step(utf8, i, b, u);
        if (seen + u > units) return std::nullopt;  // inside a surrogate pair
        seen += u;
        i += b;
    }
    // The text ran out before the requested position was reached.
    if (seen != units) return std::nullopt;
    return i;
}

// A range that ends past the text or splits a surrogate pair is refused whole, not clamped.
// Replacing {1, 2} in "a😀b" with "x" gives "axb".
std::optional<std::string> replacing(std::string_view utf8, Range range, std::string_view replacement) {
    auto start = byteOffset(utf8, range.location);
    auto end = byteOffset(utf8, range.location + range.length);
    if (!start || !end) return std::nullopt;
    std::string out;
    out.reserve(utf8.size() + replacement.size());
    out.append(utf8.substr(0, *start));
    out.append(replacement);
    out.append(utf8.substr(*end));
    return out;
}

std::optional<std::string> substring(std::string_view utf8, Range range) {
    auto start = byteOffset(utf8, range.location);
    auto end = byteOffset(utf8, range.location + range.length);
    if (!start || !end) return std::nullopt;
    return std::string(utf8.substr(*start, *end - *start));
}

}  // namespace text

// Fields set in `o` win and unset ones keep this object's value, so merging can override an
// attribute but cannot remove one.
TextAttributes TextAttributes::merged(const TextAttributes& o) const {
    TextAttributes r = *this;
    if (o.font) r.font = o.font;
    if (o.foregroundColor) r.foregroundColor = o.foregroundColor;
    if (o.backgroundColor) r.backgroundColor = o.backgroundColor;
    if (o.kern) r.kern = o.kern;
    if (o.underlineStyle) r.underlineStyle = o.underlineStyle;
    if (o.strikethroughStyle) r.strikethroughStyle = o.strikethroughStyle;
    if (o.lineSpacing) r.lineSpacing = o.lineSpacing;
    if (o.lineHeightMultiple) r.lineHeightMultiple = o.lineHeightMultiple;
    if (o.minimumLineHeight) r.minimumLineHeight = o.minimumLineHeight;
    if (o.alignment) r.alignment = o.alignment;
    if (o.link) r.link = o.link;
    if (o.baselineOffset) r.baselineOffset = o.baselineOffset;
    if (o.attachment) r.attachment = o.attachment;
    return r;
}

Size TextAttachment::size() const {
    if (bounds.width() > 0 && bounds.height() > 0) return {bounds.width(), bounds.height()};
    return image.size();
}

// length_ is computed from string_ after the move, so string_ has to be declared before length_ in
// the class. Default attributes add no run.
AttributedString::AttributedString(std::string string, TextAttributes attributes)
    : string_(std::move(string)), length_(text::utf16Length(string_)) {
    if (length_ > 0 && attributes != TextAttributes{}) runs_.push_back(Run{Range{0, length_}, attributes});
}

// With a length of 10, the range {8, 5} is stored as {8, 2}.
void AttributedString::addAttributes(const TextAttributes& attributes, Range range) {
    if (range.location >= length_) return;
    range.length = std::min(range.length, length_ - range.location);
    if (range.length == 0) return;
    runs_.push_back(Run{range, attributes});
}

void AttributedString::append(const AttributedString& other) {
    // Taken before length_ grows, since the other string's runs must shift by the old length.
    std::size_t offset = length_;
    string_ += other.string_;
    length_ += other.length_;
    for (auto run : other.runs_) {
        run.range.location += offset;
        runs_.push_back(run);
    }
}

TextAttributes AttributedString::attributes(std::size_t at) const {
    TextAttributes a;
    // Runs may overlap. They merge in the order they were added, so a later run wins for the
    // fields it sets.
    for (const auto& run : runs_) {
        if (at >= run.range.location && at < run.range.end()) a = a.merged(run.attributes);
    }
    return a;
}

}  // namespace sdk
