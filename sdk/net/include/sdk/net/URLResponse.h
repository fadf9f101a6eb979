// URLResponse.h — the metadata of a response; HTTPURLResponse adds status and header fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>

namespace sdk {

// What every protocol's response has. Sessions hand out `std::shared_ptr<const URLResponse>`;
// an HTTP one is `std::dynamic_pointer_cast<const HTTPURLResponse>`-able.
class URLResponse {
public:
    URLResponse(std::optional<URL> url, std::optional<std::string> mimeType, std::int64_t expectedContentLength,
                std::optional<std::string> textEncodingName);
    virtual ~URLResponse() = default;

    const std::optional<URL>& url() const { return url_; }
    const std::optional<std::string>& mimeType() const { return mimeType_; }
    // -1 when the length is not known.
    std::int64_t expectedContentLength() const { return expectedContentLength_; }
    const std::optional<std::string>& textEncodingName() const { return textEncodingName_; }

    virtual std::string description() const;

private:
    std::optional<URL> url_;
    std::optional<std::string> mimeType_;
    std::int64_t expectedContentLength_;
    std::optional<std::string> textEncodingName_;
};

class HTTPURLResponse final : public URLResponse {
public:
    // MIME type, text encoding and length come from "Content-Type" and "Content-Length".
    HTTPURLResponse(URL url, int statusCode, std::string httpVersion, HTTPHeaderFields headerFields);

    int statusCode() const { return statusCode_; }
    const std::string& httpVersion() const { return httpVersion_; }  // "HTTP/1.1"
    const HTTPHeaderFields& allHeaderFields() const { return headerFields_; }
    std::optional<std::string> value(std::string_view field) const;

    // "<url> { Status Code: 200, Headers { ... } }"
    std::string description() const override;

    // The standard reason phrase of a status code, lower case ("not found"); "unknown" for
    // codes without one.
    static std::string localizedString(int statusCode);

    bool operator==(const HTTPURLResponse& other) const;

private:
    int statusCode_;
    std::string httpVersion_;
    HTTPHeaderFields headerFields_;
};

}  // namespace sdk
