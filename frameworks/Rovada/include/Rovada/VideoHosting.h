// VideoHosting.h — the video host's REST client (token check, video record, the rendition
// nearest a wanted height) and the content back end's download links of hosted videos.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/BrandSettings.h>
#include <Rovada/VimeoCredentials.h>
#include <Rovada/ContentRequest.h>
#include <Rovada/HomeConfiguration.h>

namespace Rovada {

struct VimeoAccount {
    std::string accessToken, tokenType;
};
void from_json(const nlohmann::json& json, VimeoAccount& out);

struct VimeoVideoFile {
    std::optional<std::int64_t> width, height;
    std::optional<double> size;
    std::optional<std::string> type, link, quality;
    std::optional<double> expirationDate;  // seconds since 2001-01-01
    bool operator==(const VimeoVideoFile&) const = default;
};
void from_json(const nlohmann::json& json, VimeoVideoFile& out);

struct VimeoVideo {
    std::string uri, name;
    std::optional<std::vector<VimeoVideoFile>> files;
};
void from_json(const nlohmann::json& json, VimeoVideo& out);

struct VimeoConstants {
    // The API's address: the "ROVADA_VIDEO_HOST_URL" setting (ZV_INFO_ overrides it), else the host's.
    static std::string baseURL();
};
struct VimeoPaths {
    static constexpr std::string_view verify = "/oauth/verify";
};

// Only the access token of the credentials is ever read.
class VimeoHeaderHelper {
public:
    explicit VimeoHeaderHelper(VimeoCredentials credentials) : credentials_(std::move(credentials)) {}
    // "Authorization: Bearer <token>", and "Rovada/<version>" after any user agent already set.
    sdk::URLRequest setup(sdk::URLRequest request) const;

private:
    VimeoCredentials credentials_;
};

class VimeoApiClientProtocol {
public:
    virtual ~VimeoApiClientProtocol() = default;
    virtual void verify(std::function<void(sdk::Result<VimeoAccount, RovadaCore::HttpRequestError>)> completion) = 0;
    virtual void requestVideoFor(const std::string& path,
                                 std::function<void(sdk::Result<VimeoVideo, RovadaCore::HttpRequestError>)> completion) = 0;
};

class VimeoApiClient final : public VimeoApiClientProtocol {
public:
    VimeoApiClient(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter, VimeoCredentials credentials)
        : httpAdapter_(std::move(httpAdapter)), headerHelper_(std::move(credentials)) {}
    void verify(std::function<void(sdk::Result<VimeoAccount, RovadaCore::HttpRequestError>)> completion) override;
    void requestVideoFor(const std::string& path,
                         std::function<void(sdk::Result<VimeoVideo, RovadaCore::HttpRequestError>)> completion) override;
    std::optional<sdk::URLRequest> makeRequest(const std::string& path) const;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
    VimeoHeaderHelper headerHelper_;
};

class VimeoApiService final : public std::enable_shared_from_this<VimeoApiService> {
public:
    using Completion = std::function<void(std::optional<VimeoVideoFile>, std::optional<sdk::Error>)>;
    static std::shared_ptr<VimeoApiService> make(VimeoCredentials credentials);
    static std::shared_ptr<VimeoApiService> make(std::shared_ptr<VimeoApiClientProtocol> client);

    // Checks the token, then asks for the video and picks the rendition nearest `minHeight`.
    void requestVideoFileFor(const std::string& path, std::int64_t minHeight, Completion completion);
    // The first rendition at the smallest height distance; none without heights.
    static std::optional<VimeoVideoFile> filter(const std::vector<VimeoVideoFile>& files, std::int64_t minHeight);

private:
    explicit VimeoApiService(std::shared_ptr<VimeoApiClientProtocol> client) : client_(std::move(client)) {}
    std::shared_ptr<VimeoApiClientProtocol> client_;
};

// "mutation{createVideoDownloadLink(idVimeo: \"<id>\")}"; the id is written as an escaped GraphQL
// string, so no id can end its literal and change the mutation.
class VideoDownloadLinkRequest final : public ContentGraphQLRequest {
public:
    explicit VideoDownloadLinkRequest(std::string idVimeo) : idVimeo(std::move(idVimeo)) {}
    std::string query() const override;
    std::string idVimeo;
};

struct VideoDownloadLinkResponse {
    std::string createVideoDownloadLink;
    bool operator==(const VideoDownloadLinkResponse&) const = default;
};
void from_json(const nlohmann::json& json, VideoDownloadLinkResponse& out);

using VideoDownloadLinkResult =
    sdk::Result<RovadaCore::NestedDataResponse<VideoDownloadLinkResponse>, RovadaCore::HttpRequestError>;

class VideoDownloadLinkRepository : public RovadaCore::Service {
public:
    virtual void getVideoDownloadLink(const std::string& videoId, std::function<void(VideoDownloadLinkResult)> completion) = 0;
};

class VideoDownloadLinkProvider final : public VideoDownloadLinkRepository {
public:
    explicit VideoDownloadLinkProvider(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    // One request a call; the adapter's result as it comes.
    void getVideoDownloadLink(const std::string& videoId, std::function<void(VideoDownloadLinkResult)> completion) override;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

}  // namespace Rovada
