// URLResponse.cpp — response metadata, the HTTP status and header fields, reason phrases.
#include <sdk/net/URLResponse.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include <sdk/foundation/ErrorTexts.h>

namespace sdk {
namespace {

std::string trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct ContentType {
    std::optional<std::string> mimeType;
    std::optional<std::string> charset;
};

ContentType parseContentType(const HTTPHeaderFields& fields) {
    ContentType out;
    auto it = fields.find(std::string_view("Content-Type"));
    if (it == fields.end()) return out;
    std::string_view value = it->second;
    const auto semi = value.find(';');
    const std::string mime = lower(trim(value.substr(0, semi)));
    if (!mime.empty()) out.mimeType = mime;
    while (semi != std::string_view::npos && !value.empty()) {
        const auto next = value.find(';');
        if (next == std::string_view::npos) break;
        value.remove_prefix(next + 1);
        const auto end = value.find(';');
        const std::string param = trim(value.substr(0, end));
        const auto eq = param.find('=');
        if (eq != std::string::npos && lower(trim(param.substr(0, eq))) == "charset") {
            std::string cs = trim(param.substr(eq + 1));
            if (cs.size() >= 2 && cs.front() == '"' && cs.back() == '"') cs = cs.substr(1, cs.size() - 2);
            out.charset = lower(cs);
        }
    }
    return out;
}

std::int64_t contentLength(const HTTPHeaderFields& fields) {
    auto it = fields.find(std::string_view("Content-Length"));
    if (it == fields.end()) return -1;
    const std::string v = trim(it->second);
    std::int64_t n = -1;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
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

HTTPURLResponse::HTTPURLResponse(URL url, int statusCode, std::string httpVersion, HTTPHeaderFields headerFields)
    : URLResponse(std::move(url), parseContentType(headerFields).mimeType, contentLength(headerFields),
                  parseContentType(headerFields).charset),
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
    s += first ? "} }" : " } }";
    return s;
}

bool HTTPURLResponse::operator==(const HTTPURLResponse& other) const {
    return url() == other.url() && statusCode_ == other.statusCode_ && httpVersion_ == other.httpVersion_ &&
           headerFields_ == other.headerFields_;
}

// The phrase in the application's language, as the system gives it.
std::string HTTPURLResponse::localizedString(int statusCode) { return ErrorTexts::reasonPhrase(statusCode); }

}  // namespace sdk
