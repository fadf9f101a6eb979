// TestTarget.h — an endpoint record for tests, as a feature writes one.
#pragma once

#include <optional>
#include <string>

#include <VizNetwork/VizNetworkTarget.h>

namespace VizNetworkTest {

// The overrides hand back the fields, so a test shapes a request by assigning to them after
// construction. Left alone, they describe a plain GET without headers.
struct TestTarget final : VizNetwork::VizNetworkTarget {
    sdk::URL baseURL;
    std::string pathValue;
    VizNetwork::HttpTask taskValue = VizNetwork::HttpTask::requestPlain();
    VizNetwork::HttpMethod methodValue = VizNetwork::HttpMethod::get;
    std::optional<VizNetwork::HttpHeaders> headersValue;

    TestTarget() = default;
    // The parsed URL is dereferenced at once, so base has to be a string that URL::fromString
    // accepts.
    TestTarget(const std::string& base, std::string path) : baseURL(*sdk::URL::fromString(base)), pathValue(std::move(path)) {}

    sdk::URL url() const override { return baseURL; }
    std::string path() const override { return pathValue; }
    VizNetwork::HttpTask task() const override { return taskValue; }
    VizNetwork::HttpMethod method() const override { return methodValue; }
    std::optional<VizNetwork::HttpHeaders> headers() const override { return headersValue; }
};

}  // namespace VizNetworkTest
