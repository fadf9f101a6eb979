// ZVParameterEncoding.cpp — URL building, placeholder filling, query strings and the four
// request encodings.
#include "platform/rest/encoding/ZVParameterEncoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <openssl/rand.h>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/JSONCoder.h>
#include <sdk/foundation/UTF8.h>

namespace Zadovov {

namespace httpMethod {
namespace {
// Turns a path and a parameter map into a URL, and writes the parameters into a copy of a request
// as a query, form body, JSON body or multipart body. The url methods share buildURL, which fills
// placeholders only for a mapped GET or DELETE; URLEncoding::encode then adds no query to such a
// request. For this to fit together, url and encode need the same customize setting and the same
// method. An encoder hands the request back unchanged when its parameters are absent, and reports
// an error for values it cannot write.
struct Row {
    ZVHTTPMethod method;
    std::string_view raw;
};
// The rows must stand in the order of the ZVHTTPMethod enumerators, because rawValue uses the
// enumerator's number as the index: patch is 3 and finds "PATCH" in the fourth row. A new method
// needs its row at the matching place.
constexpr Row kRows[] = {{ZVHTTPMethod::get, "GET"},     {ZVHTTPMethod::put, "PUT"},
                         {ZVHTTPMethod::post, "POST"},   {ZVHTTPMethod::patch, "PATCH"},
                         {ZVHTTPMethod::delete_, "DELETE"}, {ZVHTTPMethod::options, "OPTIONS"}};
}  // namespace
std::string_view rawValue(ZVHTTPMethod method) { return kRows[static_cast<int>(method)].raw; }
std::optional<ZVHTTPMethod> fromRawValue(std::string_view raw) {
    for (const auto& row : kRows) {
        if (row.raw == raw) return row.method;
    }
    return std::nullopt;
}
}  // namespace httpMethod

namespace {

constexpr std::string_view kContentType = "Content-Type";
constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded; charset=utf-8";
constexpr std::string_view kJSONContentType = "application/json";
constexpr std::string_view kUploadMarker = "$ZVUploadFileModel";

// The method of a request: "GET" when it has none; nothing for a text that is no method.
std::optional<ZVHTTPMethod> methodOf(const sdk::URLRequest& request) {
    if (request.httpMethod.empty()) return ZVHTTPMethod::get;
    return httpMethod::fromRawValue(request.httpMethod);
}

// An empty optional equals no method, so an unknown method text is false both here and in
// takesBody.
bool isGetOrDelete(std::optional<ZVHTTPMethod> m) {
    return m == ZVHTTPMethod::get || m == ZVHTTPMethod::delete_;
}

bool takesBody(std::optional<ZVHTTPMethod> m) {
    return m == ZVHTTPMethod::put || m == ZVHTTPMethod::post || m == ZVHTTPMethod::patch || m == ZVHTTPMethod::options;
}

// Fills the template (mapped GET/DELETE), percent-encodes it with the query set and parses it.
std::optional<sdk::URL> buildURL(std::string_view path, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                                 Customize customize, bool fallBackToPlainText) {
    std::string text = (customize == Customize::mapped && isGetOrDelete(method)) ? fillPlaceholders(path, parameters)
                                                                                   : std::string(path);
    // Bytes that are not UTF-8 give no URL, except for URLEncoding, which passes true for the
    // fallback and has the text parsed as it stands.
    if (!sdk::utf8::isValid(text)) {
        if (!fallBackToPlainText) return std::nullopt;
        return sdk::URL::fromString(text);
    }
    // Encoding comes after filling, so a single pass covers both the path and the values put into
    // it.
    return sdk::URL::fromString(sdk::addingPercentEncoding(text, sdk::CharacterSet::urlQueryAllowed()));
}

// Walks lists and maps to their leaves, so one NaN or byte value deep inside makes the whole value
// unfit.
bool isJSONValue(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::binary:
        case nlohmann::json::value_t::discarded:
            return false;
        case nlohmann::json::value_t::number_float:
            return std::isfinite(value.get<double>());
        case nlohmann::json::value_t::array:
            return std::all_of(value.begin(), value.end(), isJSONValue);
        case nlohmann::json::value_t::object:
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!isJSONValue(it.value())) return false;
            }
            return true;
        default:
            return true;
    }
}

// A content type the caller has already set is kept. UploadEncoding does not use this helper, as
// its header must carry its own boundary.
void setContentTypeIfAbsent(sdk::URLRequest& request, std::string_view type) {
    if (!request.value(kContentType)) request.setValue(std::string(type), kContentType);
}

ZVEncodingResult encodeJSONBody(const sdk::URLRequest& request, const nlohmann::json& value, unsigned options) {
    auto text = zvJSONText(value, options);
    if (!text) return sdk::failure(ZVEncodingError{"The parameters hold a value that is no JSON value."});
    sdk::URLRequest out = request;
    setContentTypeIfAbsent(out, kJSONContentType);
    out.setHTTPBody(*text);
    return out;
}

}  // namespace

std::optional<std::string> zvJSONText(const nlohmann::json& value, unsigned options) {
    if (!isJSONValue(value)) return std::nullopt;
    // Text that is not UTF-8 is written with each invalid sequence replaced, as the frameworks'
    // JSON encoders write it: refused, one bad byte in a person's text would lose the request.
    auto repaired = value;
    // The repair works on a copy because the caller's value is const and must keep its original
    // text.
    sdk::json::replaceInvalidText(repaired);
    try {
        // An indent of 2 spreads the text over lines; -1 is the nlohmann convention for compact
        // text on one line.
        return sdk::json::dump(repaired, (options & ZVJSONWritingPrettyPrinted) ? 2 : -1);
    } catch (...) {
        return std::nullopt;
    }
}

// A text comes back without the quotes that a JSON dump would add, and null becomes an empty text.
// Lists and maps that reach this point become their JSON text.
std::string zvParameterText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return sdk::json::dump(value);
}

std::string fillPlaceholders(std::string_view templateText, const std::optional<ZVParameters>& parameters) {
    std::string text(templateText);
    // Without a map the template is returned with its braces still in place.
    if (!parameters || !parameters->is_object()) return text;
    for (auto it = parameters->begin(); it != parameters->end(); ++it) {
        std::string replacement;
        if (it->is_array()) {
            bool first = true;
            for (const auto& element : *it) {
                if (!first) replacement += "&";
                replacement += it.key() + "=" + zvParameterText(element);
                first = false;
            }
        } else {
            // A null value removes its placeholder, unlike in ZVContentSearchPath::fill, where it
            // leaves the placeholder standing. An empty list also removes it.
            replacement = zvParameterText(*it);
        }
        const std::string placeholder = "{" + it.key() + "}";
        std::size_t at = 0;
        while ((at = text.find(placeholder, at)) != std::string::npos) {
            text.replace(at, placeholder.size(), replacement);
            // The search resumes behind the inserted text. A value that contains its own
            // placeholder, such as {id} for the key id, would otherwise be replaced for ever.
            at += replacement.size();
        }
    }
    return text;
}

// URLEncoding

std::string URLEncoding::escape(std::string_view text) {
    static const sdk::CharacterSet allowed = sdk::CharacterSet::urlQueryAllowed().removing(":#[]@!$&'()*+,;=");
    return sdk::addingPercentEncoding(text, allowed);
}

std::vector<std::pair<std::string, std::string>> URLEncoding::queryComponents(const std::string& key,
                                                                              const nlohmann::json& value) {
    std::vector<std::pair<std::string, std::string>> out;
    // The key grows with each level and is escaped only at a leaf, so its brackets are escaped
    // once. The map {"f":{"a":[1,2]}} gives the key f[a][] twice, with 1 and 2, before escaping.
    // An empty list or map gives no pair at all.
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            auto inner = queryComponents(key + "[" + it.key() + "]", it.value());
            out.insert(out.end(), inner.begin(), inner.end());
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            auto inner = queryComponents(key + "[]", element);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    } else if (value.is_boolean()) {
        // Booleans are written as 1 and 0 here, while zvParameterText would give true and false.
        out.emplace_back(escape(key), escape(value.get<bool>() ? "1" : "0"));
    } else {
        out.emplace_back(escape(key), escape(zvParameterText(value)));
    }
    return out;
}

std::string URLEncoding::query(const ZVParameters& parameters) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (parameters.is_object()) {
        std::vector<std::string> keys;
        for (auto it = parameters.begin(); it != parameters.end(); ++it) keys.push_back(it.key());
        // Sorting fixes the order of the top-level keys; the elements of a list keep their own
        // order, since the components of a key are added together.
        std::sort(keys.begin(), keys.end());
        for (const auto& key : keys) {
            auto components = queryComponents(key, parameters.at(key));
            pairs.insert(pairs.end(), components.begin(), components.end());
        }
    }
    std::string out;
    for (const auto& [k, v] : pairs) {
        // The first pair always leaves at least an equals sign in out, so emptiness reliably marks
        // the start, even for an empty key.
        if (!out.empty()) out += "&";
        out += k + "=" + v;
    }
    return out;
}

std::optional<sdk::URL> URLEncoding::url(std::string_view path, ZVHTTPMethod method,
                                         const std::optional<ZVParameters>& parameters) const {
    return buildURL(path, method, parameters, customize, true);
}

ZVEncodingResult URLEncoding::encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const {
    if (!parameters) return request;
    const auto method = methodOf(request);
    if (isGetOrDelete(method)) {
        // The values of a mapped request belong in the placeholders of its URL; a query added here
        // would send them a second time.
        if (customize == Customize::mapped) return request;
        if (!request.url) return request;
        // An empty map would otherwise leave a bare ? or a trailing & on the URL.
        if (parameters->empty()) return request;
        auto components = sdk::URLComponents::fromURL(*request.url);
        // An existing query stays in front: a=1 with the parameter b=2 becomes a=1&b=2. The
        // percent-encoded member is used because query has already escaped its keys and values.
        std::string q = components.percentEncodedQuery ? *components.percentEncodedQuery + "&" : std::string();
        components.percentEncodedQuery = q + query(*parameters);
        auto rebuilt = components.url();
        if (!rebuilt) return request;
        sdk::URLRequest out = request;
        out.url = *rebuilt;
        return out;
    }
    // Every method other than GET and DELETE arrives here, a text that is no known method
    // included. An empty map still sets the form content type and an empty body.
    sdk::URLRequest out = request;
    setContentTypeIfAbsent(out, kFormContentType);
    out.setHTTPBody(query(*parameters));
    return out;
}

// JSONEncoding

std::optional<sdk::URL> JSONEncoding::url(std::string_view path, ZVHTTPMethod method,
                                          const std::optional<ZVParameters>& parameters) const {
    return buildURL(path, method, parameters, customize, false);
}

ZVEncodingResult JSONEncoding::encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const {
    // A GET or DELETE passes through unchanged, as does an unknown method. An empty map is not
    // skipped: it is written as {}.
    if (!parameters || !takesBody(methodOf(request))) return request;
    return encodeJSONBody(request, *parameters, options);
}

// ArrayEncoding

std::optional<sdk::URL> ArrayEncoding::url(std::string_view path, ZVHTTPMethod method,
                                           const std::optional<ZVParameters>& parameters) const {
    return buildURL(path, method, parameters, customize, false);
}

ZVEncodingResult ArrayEncoding::encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const {
    if (!parameters || !parameters->is_object() || parameters->empty()) return request;
    // The value under this key becomes the whole body, and other members of the map are not sent.
    // This lets a request carry a top-level list such as [1,2], which a parameter map cannot be by
    // itself.
    auto it = parameters->find(std::string(kZVArrayParametersKey));
    if (it == parameters->end()) return request;
    if (!takesBody(methodOf(request))) return request;
    // The method is tested first, so a GET with a single number under the key is returned
    // unchanged, while a POST with it fails.
    if (!it->is_array() && !it->is_object()) {
        return sdk::failure(ZVEncodingError{"The array parameter is no list or map of JSON values."});
    }
    return encodeJSONBody(request, *it, options);
}

// UploadEncoding

nlohmann::json ZVUploadFileModel::parameterValue() const {
    nlohmann::json out = nlohmann::json::object();
    // The marker tells an upload model from an ordinary map that happens to have a member named
    // file.
    out[std::string(kUploadMarker)] = true;
    // The bytes are held as a binary value, which zvJSONText refuses, so this form is only for
    // passing the model to UploadEncoding.
    if (file) out["file"] = nlohmann::json::binary(std::vector<std::uint8_t>(file->begin(), file->end()));
    if (fileName) out["fileName"] = *fileName;
    if (mimeType) out["mimeType"] = *mimeType;
    if (parameters) out["parameters"] = *parameters;
    return out;
}

std::optional<ZVUploadFileModel> ZVUploadFileModel::fromParameterValue(const nlohmann::json& value) {
    // The presence of the marker decides, not its value. A member of the wrong type is left empty
    // below and does not make the reading fail.
    if (!value.is_object() || !value.contains(std::string(kUploadMarker))) return std::nullopt;
    ZVUploadFileModel out;
    if (auto it = value.find("file"); it != value.end() && it->is_binary()) {
        const auto& bytes = it->get_binary();
        out.file = sdk::Data(bytes.begin(), bytes.end());
    }
    if (auto it = value.find("fileName"); it != value.end() && it->is_string()) out.fileName = it->get<std::string>();
    if (auto it = value.find("mimeType"); it != value.end() && it->is_string()) out.mimeType = it->get<std::string>();
    if (auto it = value.find("parameters"); it != value.end() && it->is_object()) out.parameters = *it;
    return out;
}

std::string UploadEncoding::makeBoundary() {
    unsigned char b[16];
    if (RAND_bytes(b, sizeof b) != 1) {
        for (auto& byte : b) byte = static_cast<unsigned char>(std::rand());
    }
    // These two lines set the version 4 and variant bits of a random UUID and keep the other bits:
    // 0xA7 becomes 0x47 in byte 6, and 0x1C becomes 0x9C in byte 8.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // Room for 32 hex digits, 4 hyphens and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return "Boundary-" + std::string(text);
}

std::optional<std::string> UploadEncoding::quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\r' || c == '\n') return std::nullopt;
        if (c == '"') {
            out += "%22";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::optional<sdk::URL> UploadEncoding::url(std::string_view path, ZVHTTPMethod method,
                                            const std::optional<ZVParameters>& parameters) const {
    return buildURL(path, method, parameters, customize, false);
}

ZVEncodingResult UploadEncoding::encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const {
    if (!parameters || !parameters->is_object() || parameters->empty()) return request;
    auto it = parameters->find(std::string(kZVUploadParametersKey));
    if (it == parameters->end()) return request;
    auto model = ZVUploadFileModel::fromParameterValue(*it);
    if (!model) return request;
    const auto method = methodOf(request);
    // An unknown method needs its own test here, because isGetOrDelete is false for it.
    if (!method || isGetOrDelete(method)) return request;

    const std::string boundary = makeBoundary();
    sdk::URLRequest out = request;
    // This replaces any content type already set: the receiver splits the body by the boundary
    // named here, so header and body must use the same one.
    out.setValue("multipart/form-data; boundary=" + boundary, kContentType);
    if (!model->file || !model->fileName || !model->mimeType) return out;

    // Part names and the file name are quoted and a line break in them is refused: a name could
    // otherwise add headers or parts of its own to the body.
    const std::string crlf = "\r\n";
    std::string body;
    const auto fields = model->parameters.value_or(nlohmann::json::object());
    // Fields go before the file. In each part the doubled line break ends the headers, and the one
    // after the value belongs to the next delimiter.
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        auto name = quoted(field.key());
        if (!name) return sdk::failure(ZVEncodingError{"A part name holds a line break."});
        body += "--" + boundary + crlf;
        body += "Content-Disposition: form-data; name=" + *name + crlf + crlf;
        body += zvParameterText(field.value()) + crlf;
    }
    auto fileName = quoted(*model->fileName);
    if (!fileName) return sdk::failure(ZVEncodingError{"The file name holds a line break."});
    // The content type is written without quotes, so it cannot go through quoted and is tested
    // directly.
    if (model->mimeType->find_first_of("\r\n") != std::string::npos) {
        return sdk::failure(ZVEncodingError{"The content type holds a line break."});
    }
    body += "--" + boundary + crlf;
    body += "Content-Disposition: form-data; name=\"file\"; filename=" + *fileName + crlf;
    body += "Content-Type: " + *model->mimeType + crlf + crlf;
    // The file's bytes are appended as they are, by range and not as a C string, so zero bytes are
    // kept.
    body.append(model->file->begin(), model->file->end());
    body += crlf;
    // The two hyphens after the boundary mark the end of the whole body; without them a receiver
    // would expect another part.
    body += "--" + boundary + "--";
    out.setHTTPBody(body);
    return out;
}

}  // namespace Zadovov
