// ZVContentSearchPath.cpp — literal-safe filling of the search templates.
#include "platform/rest/encoding/ZVContentSearchPath.h"

#include <sdk/net/URL.h>

namespace Zadovov {

namespace {

// Fills the braces of a search template one by one, choosing how to write each value from the
// character just before its opening brace. After a double quote the value goes through
// literalPieces and escapeLiteral, after an equals sign it is a plain query value, and anywhere
// else it must be a number. Fixed text is encoded with the wider query set, quoted and query
// values with the narrower one built here, so an & of the template separates parameters while one
// inside a value does not.
const sdk::CharacterSet& queryValueAllowed() {
    // What a value inside a query may leave unescaped: no "&", "=", "+", "#", ";" or quote.
    static const sdk::CharacterSet set = sdk::CharacterSet::urlQueryAllowed().removing("&=+#;?'!$()*,:@/");
    return set;
}

std::string escapeLiteral(std::string_view text) {
    std::string out;
    // The backslash is escaped as well as the quote, or a value ending in a backslash would
    // swallow the closing quote of its literal.
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> split(const std::string& text, std::string_view separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto at = text.find(separator, start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// The pieces of a quoted literal: a list's elements, or a text split at `","`.
std::vector<std::string> literalPieces(const nlohmann::json& value) {
    std::vector<std::string> pieces;
    if (value.is_array()) {
        for (const auto& e : value) pieces.push_back(zvParameterText(e));
        return pieces;
    }
    // An empty text still gives one empty piece and an empty list gives none; fill writes both as
    // nothing between the template's quotes.
    return split(zvParameterText(value), "\",\"");
}

// Accepts an optional minus, digits and at most one dot that is not last: -3.5 and .5 pass, while
// +3, 5., 1e5 and a lone minus do not.
bool isNumberText(const std::string& text) {
    if (text.empty()) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    bool dot = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !dot) {
            dot = true;
        } else if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return text.back() != '.';
}

}  // namespace

std::vector<std::string> ZVContentSearchPath::placeholders(std::string_view text) {
    std::vector<std::string> keys;
    std::size_t at = 0;
    // A key used twice is listed twice, and an opening brace that is never closed ends the search.
    while ((at = text.find('{', at)) != std::string_view::npos) {
        auto end = text.find('}', at);
        if (end == std::string_view::npos) break;
        keys.emplace_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return keys;
}

sdk::Result<std::string, ZVContentSearchPathError> ZVContentSearchPath::fill(std::string_view text,
                                                                             const ZVParameters& parameters) {
    const auto& literalSet = sdk::CharacterSet::urlQueryAllowed();
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        auto open = text.find('{', at);
        auto close = open == std::string_view::npos ? open : text.find('}', open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            out += sdk::addingPercentEncoding(text.substr(at), literalSet);
            break;
        }
        out += sdk::addingPercentEncoding(text.substr(at, open - at), literalSet);
        const std::string key(text.substr(open + 1, close - open - 1));
        const char before = open > 0 ? text[open - 1] : '\0';
        const auto found = parameters.is_object() ? parameters.find(key) : parameters.end();
        if (!parameters.is_object() || found == parameters.end() || found->is_null()) {
            // A key without a value stays as it is written.
            out += sdk::addingPercentEncoding(text.substr(open, close - open + 1), literalSet);
            at = close + 1;
            continue;
        }
        // The template supplies the outer quotes, so only the inner ones are written here.
        // Splitting comes before escaping to keep the separators bare: the text A","B in
        // ["{ranks}"] gives ["A","B"] before percent-encoding.
        if (before == '"') {
            std::string literal;
            bool first = true;
            for (const auto& piece : literalPieces(*found)) {
                if (!first) literal += "\",\"";
                literal += escapeLiteral(piece);
                first = false;
            }
            out += sdk::addingPercentEncoding(literal, queryValueAllowed());
        } else if (before == '=') {
            out += sdk::addingPercentEncoding(zvParameterText(*found), queryValueAllowed());
        } else {
            // A number 7 or a text "7" is written as 7. A Boolean, a list or other text ends the
            // whole fill with an error naming the key, since no quotes surround the value here.
            const auto number = zvParameterText(*found);
            if (!(found->is_number() || (found->is_string() && isNumberText(number)))) {
                return sdk::failure(ZVContentSearchPathError{ZVContentSearchPathError::Kind::notANumber, key});
            }
            out += number;
        }
        at = close + 1;
    }
    return out;
}

}  // namespace Zadovov
