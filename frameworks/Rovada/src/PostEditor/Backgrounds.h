// Backgrounds.h — the post editor's ready-made backgrounds: the request for the brand's set,
// its reply, the record the editor and the selection sheet show, and the source behind them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/net/URL.h>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentRequest.h>

namespace Rovada {

struct Background {
    std::string id;
    std::string imageURL;      // "originalImageUrl"
    std::string miniImageURL;  // "smallImageUrl"
    bool operator==(const Background&) const = default;
};
struct BackgroundsResponse {
    std::vector<Background> background;
    bool operator==(const BackgroundsResponse&) const = default;
};
void from_json(const nlohmann::json& json, Background& out);
void to_json(nlohmann::json& json, const Background& value);
void from_json(const nlohmann::json& json, BackgroundsResponse& out);
void to_json(nlohmann::json& json, const BackgroundsResponse& value);

struct BackgroundViewModel {
    std::optional<sdk::URL> imageURL;
    std::optional<sdk::URL> thumbURL;
    std::optional<std::string> id;

    BackgroundViewModel() = default;
    // Spaces in the addresses are percent-encoded; nothing else changes.
    explicit BackgroundViewModel(const Background& background);
    bool operator==(const BackgroundViewModel& other) const;
};

class BackgroundsRequest final : public ContentGraphQLRequest {
public:
    std::string query() const override;
};

class BackgroundsRepository : public RovadaCore::Service {
public:
    using Completion = std::function<void(sdk::Result<RovadaCore::NestedDataResponse<BackgroundsResponse>,
                                                      RovadaCore::HttpRequestError>)>;
    virtual void getBackgrounds(Completion completion) = 0;
};

// Sends the request through its adapter and hands the adapter's result on unchanged.
class ContentProvider final : public BackgroundsRepository {
public:
    explicit ContentProvider(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    void getBackgrounds(Completion completion) override;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

}  // namespace Rovada
