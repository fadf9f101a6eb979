// ZVParameterEncoding.h — the REST stack's HTTP methods and the encodings that turn a path (or
// path template) and a parameter map into a URL and write the parameters into a request: as a
// query, a form body, a JSON body or a multipart body.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>

namespace Zadovov {

// A parameter map: a JSON object whose members are texts, numbers, Booleans, lists or maps.
using ZVJson = nlohmann::json;
using ZVParameters = nlohmann::json;

enum class ZVHTTPMethod { get, put, post, patch, delete_, options };
namespace httpMethod {
std::string_view rawValue(ZVHTTPMethod method);
// Exact and case-sensitive.
std::optional<ZVHTTPMethod> fromRawValue(std::string_view raw);
}  // namespace httpMethod

enum class Customize { none, mapped };

// JSON writing flags.
enum ZVJSONWritingOptions : unsigned { ZVJSONWritingNone = 0, ZVJSONWritingPrettyPrinted = 1 };

// Reserved parameter keys (in-process only).
inline constexpr std::string_view kZVArrayParametersKey = "ZVArrayParametersKey";
inline constexpr std::string_view kZVUploadParametersKey = "ZVUploadParametersKey";

// One part of a multipart upload.
struct ZVUploadFileModel {
    std::optional<sdk::Data> file;
    std::optional<std::string> fileName;
    std::optional<std::string> mimeType;
    std::optional<ZVParameters> parameters;

    // The value to put under kZVUploadParametersKey, and its reading back (nothing when the
    // value is no upload model).
    nlohmann::json parameterValue() const;
    static std::optional<ZVUploadFileModel> fromParameterValue(const nlohmann::json& value);
    bool operator==(const ZVUploadFileModel&) const = default;
};

// Why an encoding refused to write a request.
struct ZVEncodingError {
    std::string message;
    bool operator==(const ZVEncodingError&) const = default;
};
using ZVEncodingResult = sdk::Result<sdk::URLRequest, ZVEncodingError>;

class ZVParameterEncoding {
public:
    virtual ~ZVParameterEncoding() = default;
    // A copy of the request with the parameters written into it.
    virtual ZVEncodingResult encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const = 0;
    // The URL of a path or path template.
    virtual std::optional<sdk::URL> url(std::string_view path, ZVHTTPMethod method,
                                        const std::optional<ZVParameters>& parameters) const = 0;
};

// The placeholder filler: every "{key}" of the template becomes the key's value (a list as
// "key=a&key=b"); keys that are not in the map stay as they are.
std::string fillPlaceholders(std::string_view templateText, const std::optional<ZVParameters>& parameters);
// The default textual form of a parameter value: a text itself, a number its decimal text.
std::string zvParameterText(const nlohmann::json& value);

struct URLEncoding final : ZVParameterEncoding {
    Customize customize = Customize::none;

    URLEncoding() = default;
    explicit URLEncoding(Customize c) : customize(c) {}

    ZVEncodingResult encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const override;
    std::optional<sdk::URL> url(std::string_view path, ZVHTTPMethod method,
                                const std::optional<ZVParameters>& parameters) const override;

    // The form/query string of a map: keys sorted, pairs joined with "&".
    static std::string query(const ZVParameters& parameters);
    static std::vector<std::pair<std::string, std::string>> queryComponents(const std::string& key,
                                                                            const nlohmann::json& value);
    // Percent-escaping of one key or value (letters, digits and -._~/? stay).
    static std::string escape(std::string_view text);
};

struct JSONEncoding final : ZVParameterEncoding {
    unsigned options = ZVJSONWritingNone;
    Customize customize = Customize::none;

    JSONEncoding() = default;
    JSONEncoding(unsigned o, Customize c) : options(o), customize(c) {}
    static JSONEncoding prettyPrinted() { return {ZVJSONWritingPrettyPrinted, Customize::none}; }
    static JSONEncoding mapped() { return {ZVJSONWritingNone, Customize::mapped}; }

    ZVEncodingResult encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const override;
    std::optional<sdk::URL> url(std::string_view path, ZVHTTPMethod method,
                                const std::optional<ZVParameters>& parameters) const override;
};

struct ArrayEncoding final : ZVParameterEncoding {
    unsigned options = ZVJSONWritingNone;
    Customize customize = Customize::none;

    ArrayEncoding() = default;
    ArrayEncoding(unsigned o, Customize c) : options(o), customize(c) {}
    static ArrayEncoding prettyPrinted() { return {ZVJSONWritingPrettyPrinted, Customize::none}; }
    static ArrayEncoding mapped() { return {ZVJSONWritingNone, Customize::mapped}; }

    ZVEncodingResult encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const override;
    std::optional<sdk::URL> url(std::string_view path, ZVHTTPMethod method,
                                const std::optional<ZVParameters>& parameters) const override;
};

// Multipart form data. Part names and file names are written as quoted strings with a double
// quote in them written as %22; a CR or LF in a name, file name or content type refuses the
// request.
struct UploadEncoding final : ZVParameterEncoding {
    Customize customize = Customize::none;

    UploadEncoding() = default;
    explicit UploadEncoding(Customize c) : customize(c) {}
    static UploadEncoding mapped() { return UploadEncoding(Customize::mapped); }

    ZVEncodingResult encode(const sdk::URLRequest& request, const std::optional<ZVParameters>& parameters) const override;
    std::optional<sdk::URL> url(std::string_view path, ZVHTTPMethod method,
                                const std::optional<ZVParameters>& parameters) const override;

    // "Boundary-" and a new random UUID in upper case.
    static std::string makeBoundary();
    // A quoted parameter of a Content-Disposition line; nothing when the text holds a CR or LF.
    static std::optional<std::string> quoted(std::string_view text);
};

// A JSON text of the value with the writing flags; nothing when it holds something that is no
// JSON value (bytes, a non-finite number). Text that is not UTF-8, in a value or a key, is
// written with each invalid sequence replaced by U+FFFD, so that the request still goes.
std::optional<std::string> zvJSONText(const nlohmann::json& value, unsigned options);

}  // namespace Zadovov
