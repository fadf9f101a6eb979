// URLResponse.cpp — response metadata, the HTTP status and header fields, reason phrases.
#include <sdk/net/URLResponse.h>

#include <charconv>

#include <sdk/foundation/ErrorTexts.h>

namespace sdk {
namespace {

// Header values are ASCII text: white space and letter case as in the "C" locale, whatever the
// process's locale, on views of the value rather than copies of each piece.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The result is a view into the caller's text, so it must not outlive that text. Input that is all
// white space comes back as an empty view.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Only A to Z change; bytes outside ASCII pass through as they are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The second argument must already be in lower case, since only the first is folded: a capital in
// it would never match.
bool equalsLowered(std::string_view s, std::string_view lowerCase) {
    if (s.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
        if (c != lowerCase[i]) return false;
    }
    return true;
}

std::optional<std::string> mimeTypeOf(const HTTPHeaderFields& fields) {
    auto it = fields.find(std::string_view("Content-Type"));
    if (it == fields.end()) return std::nullopt;
    const std::string_view value = it->second;
    // Without a semicolon, find gives npos and substr takes the whole value. " Text/HTML ;
    // charset=utf-8" is cut to " Text/HTML ", trimmed, and returned as "text/html".
    const std::string_view mime = trim(value.substr(0, value.find(';')));
    if (mime.empty()) return std::nullopt;
    return lower(mime);
}

// The last "charset" parameter of "Content-Type", unquoted.
std::optional<std::string> charsetOf(const HTTPHeaderFields& fields) {
    auto it = fields.find(std::string_view("Content-Type"));
    if (it == fields.end()) return std::nullopt;
    std::string_view value = it->second;
    std::optional<std::string> charset;
    while (true) {
        const auto next = value.find(';');
        if (next == std::string_view::npos) break;
        // Dropping everything through the semicolon first means the media type itself is never
        // taken for a parameter, and it shortens the view on each turn, so the loop ends.
        value.remove_prefix(next + 1);
        const std::string_view param = trim(value.substr(0, value.find(';')));
        const auto eq = param.find('=');
        if (eq != std::string_view::npos && equalsLowered(trim(param.substr(0, eq)), "charset")) {
            std::string_view cs = trim(param.substr(eq + 1));
            // The size check keeps a lone quote mark from counting as both the opening and the
            // closing one, which would make the length passed to substr wrap around.
            if (cs.size() >= 2 && cs.front() == '"' && cs.back() == '"') cs = cs.substr(1, cs.size() - 2);
            charset = lower(cs);
        }
    }
    return charset;
}

// The value is the field's length, or -1 for unknown: no field, no number, a negative one, or one
// too large for 64 signed bits.
std::int64_t contentLength(const HTTPHeaderFields& fields) {
    auto it = fields.find(std::string_view("Content-Length"));
    if (it == fields.end()) return -1;
    const std::string_view v = trim(it->second);
    std::int64_t n = -1;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be consumed: for "12, 12" parsing stops at the comma with 12 read, and
    // the answer is -1.
    if (ec != std::errc() || ptr != v.data() + v.size() || n < 0) return -1;
    return n;
}

}  // namespace

URLResponse::URLResponse(std::optional<URL> url, std::optional<std::string> mimeType, std::int64_t expectedContentLength,
                         std::optional<std::string> textEncodingName)
    : url_(std::move(url)),
      mimeType_(std::move(mimeType)),
      expectedContentLength_(expectedContentLength),
      textEncodingName_(std::move(textEncodingName)) {}

std::string URLResponse::description() const {
    return "<URLResponse> { URL: " + (url_ ? url_->absoluteString() : std::string()) + " }";
}

// The base class is initialised first and reads the header fields by reference; they are moved
// into their member only afterwards, so the type, length and charset come from intact fields.
HTTPURLResponse::HTTPURLResponse(URL url, int statusCode, std::string httpVersion, HTTPHeaderFields headerFields)
    : URLResponse(std::move(url), mimeTypeOf(headerFields), contentLength(headerFields), charsetOf(headerFields)),
      statusCode_(statusCode),
      httpVersion_(std::move(httpVersion)),
      headerFields_(std::move(headerFields)) {}

std::optional<std::string> HTTPURLResponse::value(std::string_view field) const {
    auto it = headerFields_.find(field);
    if (it == headerFields_.end()) return std::nullopt;
    return it->second;
}

std::string HTTPURLResponse::description() const {
    std::string s = "<HTTPURLResponse> { URL: " + (url() ? url()->absoluteString() : std::string()) +
                    " } { Status Code: " + std::to_string(statusCode_) + ", Headers {";
    bool first = true;
    for (const auto& [k, v] : headerFields_) {
        s += first ? " " : ", ";
        first = false;
        s += "\"" + k + "\": \"" + v + "\"";
    }
    // With no fields the text ends "Headers {} }", otherwise as in "Headers { "A": "b" } }".
    s += first ? "} }" : " } }";
    return s;
}

// The type, length and charset need no comparison of their own, as the constructor derives them
// from the header fields compared here.
bool HTTPURLResponse::operator==(const HTTPURLResponse& other) const {
    return url() == other.url() && statusCode_ == other.statusCode_ && httpVersion_ == other.httpVersion_ &&
           headerFields_ == other.headerFields_;
}

// The phrase in the application's language, as the system gives it.
std::string HTTPURLResponse::localizedString(int statusCode) { return ErrorTexts::reasonPhrase(statusCode); }

}  // namespace sdk
