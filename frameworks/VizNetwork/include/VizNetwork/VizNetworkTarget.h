// VizNetworkTarget.h — what a feature describes about one REST endpoint.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <sdk/net/URL.h>

#include <VizNetwork/HttpMethod.h>
#include <VizNetwork/HttpTask.h>

namespace VizNetwork {

// Extra header fields of an endpoint: name to value.
using HttpHeaders = std::map<std::string, std::string>;

// Features implement it with a plain record holding the five values.
class VizNetworkTarget {
public:
    virtual ~VizNetworkTarget() = default;
    // Base address of the service.
    virtual sdk::URL url() const = 0;
    // Appended to url as one more path component.
    virtual std::string path() const = 0;
    virtual HttpTask task() const = 0;
    virtual HttpMethod method() const = 0;
    // Nothing means no extra header.
    virtual std::optional<HttpHeaders> headers() const = 0;
};

}  // namespace VizNetwork
