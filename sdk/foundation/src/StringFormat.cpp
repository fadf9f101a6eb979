// StringFormat.cpp — printf-style formatting and the ".strings" table parser.
#include <sdk/foundation/StringFormat.h>

#include <cctype>
#include <charconv>
#include <cstdio>

namespace sdk {
namespace {

// Expands printf-style formats from typed arguments and parses ".strings" tables into a
// key-to-text map. formatString walks the format once, rebuilds each specification to suit the
// argument's real type and lets snprintf do numbers, while toText serves the text conversions.
// parseStringsTable moves one shared index through its two lambdas, which skip blanks and read
// quoted strings, and appendUTF8 encodes its Unicode escapes. The formatter drops what it cannot
// convert; the parser rejects the whole table on a syntax error.
std::string toText(const FormatArgument& a) {
    if (auto s = std::get_if<std::string>(&a)) return *s;
    if (auto i = std::get_if<std::int64_t>(&a)) return std::to_string(*i);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", std::get<double>(a));
    return buf;
}

void appendUTF8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // The lead byte carries the high bits and each following byte six more: 0xE9 gives 0xC3
        // 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// Plain conversions take arguments in order through next; positional ones such as "%2$@" name
// theirs and leave next alone. A conversion without an argument prints nothing.
std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[n$][flags][width][.precision][length]conversion
        std::size_t j = i + 1;
        std::size_t argIndex = next;
        std::size_t k = j;
        while (k < format.size() && std::isdigit(static_cast<unsigned char>(format[k]))) ++k;
        // Digits count as an index only when '$' follows. Otherwise j has not moved, and the same
        // digits are read again below as flags and width.
        bool positional = k < format.size() && k > j && format[k] == '$';
        if (positional) {
            // An index too large to read points past the arguments, like one that is merely too large.
            std::size_t position = 0;
            const auto [end, ec] = std::from_chars(format.data() + j, format.data() + k, position);
            // Positions start at 1. Position 0 wraps to the largest size_t, so the range check
            // below skips it too.
            argIndex = ec == std::errc() && end == format.data() + k ? position - 1 : arguments.size();
            j = k + 1;
        }
        std::string spec = "%";
        while (j < format.size() && std::string_view("-+ 0#").find(format[j]) != std::string_view::npos) spec += format[j++];
        while (j < format.size() && (std::isdigit(static_cast<unsigned char>(format[j])) || format[j] == '.')) spec += format[j++];
        while (j < format.size() && std::string_view("hlqLzjt").find(format[j]) != std::string_view::npos) ++j;
        // The format ended before a conversion letter, so the rest is copied as it stands: "50%"
        // stays "50%".
        if (j >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        char conv = format[j];
        // The loop's own ++i then steps past the conversion letter.
        i = j;
        if (!positional) ++next;
        if (argIndex >= arguments.size()) continue;
        const auto& arg = arguments[argIndex];
        char buf[512];
        switch (conv) {
            case '@':
            case 's':
                // Takes an argument of any type; flags, width and precision in spec are not
                // applied.
                out += toText(arg);
                break;
            case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': case 'c': {
                long long v = 0;
                if (auto p = std::get_if<std::int64_t>(&arg)) v = *p;
                else if (auto d = std::get_if<double>(&arg)) v = static_cast<long long>(*d);
                else break;
                // Length modifiers were left out of spec because v is a long long whatever the
                // format said: "%05ld" becomes "%05lld", and 42 prints as 00042.
                std::string f = spec + "ll" + conv;
                // Output beyond 511 characters is cut to fit buf.
                std::snprintf(buf, sizeof buf, f.c_str(), v);
                out += buf;
                break;
            }
            case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': {
                double v = 0;
                if (auto d = std::get_if<double>(&arg)) v = *d;
                else if (auto p = std::get_if<std::int64_t>(&arg)) v = static_cast<double>(*p);
                else break;
                std::string f = spec + conv;
                std::snprintf(buf, sizeof buf, f.c_str(), v);
                out += buf;
                break;
            }
            // An unknown letter prints nothing, though a non-positional one has still used up its
            // argument.
            default:
                break;
        }
    }
    return out;
}

// Entries have the form "key" = "value"; or "key"; with blanks and comments allowed between the
// parts. Empty text gives an empty table, while a syntax error gives nullopt, never a partial
// table.
std::optional<std::map<std::string, std::string>> parseStringsTable(std::string_view text) {
    std::map<std::string, std::string> table;
    std::size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // byte-order mark
    auto skipSpace = [&] {
        while (i < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
            } else if (text.substr(i, 2) == "//") {
                const auto end = text.find('\n', i);
                // Stops on the newline, which the next round skips as a space.
                i = end == std::string_view::npos ? text.size() : end;
            } else if (text.substr(i, 2) == "/*") {
                auto end = text.find("*/", i + 2);
                i = end == std::string_view::npos ? text.size() : end + 2;
            } else {
                break;
            }
        }
    };
    // Expects i on the opening quote and leaves it just after the closing one. Returns nullopt if
    // either is missing.
    auto readQuoted = [&]() -> std::optional<std::string> {
        if (i >= text.size() || text[i] != '"') return std::nullopt;
        ++i;
        std::string s;
        while (i < text.size() && text[i] != '"') {
            // The plain run up to the next quote or escape goes in whole: a table is read at
            // every first look-up of a screen's texts.
            std::size_t run = i;
            while (run < text.size() && text[run] != '"' && text[run] != '\\') ++run;
            if (run > i) {
                s.append(text.data() + i, run - i);
                i = run;
                continue;
            }
            if (i + 1 >= text.size()) {  // a backslash that ends the text: kept, and the text ends unclosed
                s += text[i++];
                continue;
            }
            const char e = text[i + 1];
            i += 2;
            switch (e) {
                case 'n': s += '\n'; break;
                case 't': s += '\t'; break;
                case 'r': s += '\r'; break;
                case 'U': case 'u': {
                    unsigned cp = 0;
                    int digits = 0;
                    while (digits < 4 && i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]))) {
                        const char d = text[i];
                        // Setting bit 0x20 folds upper case to lower: 'F' becomes 'f', then 5 + 10
                        // = 15.
                        cp = cp * 16 + static_cast<unsigned>(d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10);
                        ++i;
                        ++digits;
                    }
                    appendUTF8(s, cp);
                    break;
                }
                // Covers the escaped quote and backslash; an unknown escape loses just its
                // backslash.
                default: s += e; break;
            }
        }
        if (i >= text.size()) return std::nullopt;
        ++i;  // closing quote
        return s;
    };
    while (true) {
        skipSpace();
        // Only here, between entries, may the text end without an error.
        if (i >= text.size()) break;
        auto key = readQuoted();
        if (!key) return std::nullopt;
        skipSpace();
        if (i < text.size() && text[i] == ';') {  // "key"; means key = key
            // The copy must come before the key is moved into the map.
            std::string value = *key;
            table.insert_or_assign(std::move(*key), std::move(value));
            ++i;
            continue;
        }
        if (i >= text.size() || text[i] != '=') return std::nullopt;
        ++i;
        skipSpace();
        auto value = readQuoted();
        if (!value) return std::nullopt;
        skipSpace();
        if (i >= text.size() || text[i] != ';') return std::nullopt;
        ++i;
        // A repeated key keeps its last value.
        table.insert_or_assign(std::move(*key), std::move(*value));
    }
    return table;
}

}  // namespace sdk
