// VideoHosting.cpp — the video host's client and the download-link mutation.
#include <Rovada/VideoHosting.h>

#include <cstdlib>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

#include <Rovada/PhotoLibrary.h>

namespace Rovada {

// Finds a playable file of a hosted video and, separately, asks for a video's download link. The
// service first has its client verify the account, then fetch the video, and picks the file whose
// height is nearest to the one wanted. The client builds each request from the base address and a
// path, and the header helper adds the agent and the token. The from_json functions decode the
// answers. The download-link provider has its own adapter and shares no state with the service.
void from_json(const nlohmann::json& json, VimeoAccount& out) {
    sdk::json::require(json, "access_token", out.accessToken);
    sdk::json::require(json, "token_type", out.tokenType);
}

// Each field may be missing, so one incomplete entry does not spoil the list; filter passes over a
// file without a height.
void from_json(const nlohmann::json& json, VimeoVideoFile& out) {
    sdk::json::optional(json, "width", out.width);
    sdk::json::optional(json, "height", out.height);
    sdk::json::optional(json, "size", out.size);
    sdk::json::optional(json, "type", out.type);
    sdk::json::optional(json, "link", out.link);
    sdk::json::optional(json, "quality", out.quality);
    sdk::json::optional(json, "expirationDate", out.expirationDate);
}

// The address and the name are required, while the files may be absent; requestVideoFileFor
// reports that absence as a generic error.
void from_json(const nlohmann::json& json, VimeoVideo& out) {
    sdk::json::require(json, "uri", out.uri);
    sdk::json::require(json, "name", out.name);
    sdk::json::optional(json, "files", out.files);
}

// A non-empty string in the main bundle replaces the default host. A missing value, another type
// or an empty string falls through to the default.
std::string VimeoConstants::baseURL() {
    if (auto value = sdk::Bundle::main().object("ROVADA_VIDEO_HOST_URL"); value && value->string() && !value->string()->empty()) {
        return *value->string();
    }
    return "https://api.vimeo.com";
}

sdk::URLRequest VimeoHeaderHelper::setup(sdk::URLRequest request) const {
    const auto version = ContentGateway::frameworkVersion();
    if (!version.empty()) {
        const std::string agent = "Rovada/" + version;
        // An agent already on the request is kept in front: "App/1" with framework version 2.0
        // becomes "App/1 Rovada/2.0". With no framework version the header is left as it was.
        auto current = request.value("User-Agent");
        request.setValue(current ? *current + " " + agent : agent, "User-Agent");
    }
    request.setValue("Bearer " + credentials_.accessToken, "Authorization");
    return request;
}

std::optional<sdk::URLRequest> VimeoApiClient::makeRequest(const std::string& path) const {
    auto base = sdk::URL::fromString(VimeoConstants::baseURL());
    if (!base) return std::nullopt;
    // The path's own segments are appended one by one, so a segment cannot climb out of the API.
    auto url = *base;
    std::size_t start = 0;
    // Empty and "." segments are dropped, so "/videos//12/" adds just "videos" and "12". The bound
    // includes path.size(), so an empty path takes one pass and gives the base address. Any ".."
    // rejects the whole path.
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const auto segment = path.substr(start, slash - start);
        if (segment == "..") return std::nullopt;
        if (!segment.empty() && segment != ".") url = url.appendingPathComponent(segment);
        start = slash + 1;
    }
    sdk::URLRequest request(url, sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData, 60);
    request.httpMethod = "GET";
    return headerHelper_.setup(std::move(request));
}

void VimeoApiClient::verify(std::function<void(sdk::Result<VimeoAccount, RovadaCore::HttpRequestError>)> completion) {
    auto request = makeRequest(std::string(VimeoPaths::verify));
    // A request that cannot be built is reported at once, on the caller's own stack, without
    // reaching the adapter.
    if (!request) {
        completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::invalidURLRequest())));
        return;
    }
    httpAdapter_->request<VimeoAccount>(RovadaCore::ReadyURLRequest(*request), std::move(completion));
}

void VimeoApiClient::requestVideoFor(const std::string& path,
                                     std::function<void(sdk::Result<VimeoVideo, RovadaCore::HttpRequestError>)> completion) {
    auto request = makeRequest(path);
    if (!request) {
        completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::invalidURLRequest())));
        return;
    }
    httpAdapter_->request<VimeoVideo>(RovadaCore::ReadyURLRequest(*request), std::move(completion));
}

std::shared_ptr<VimeoApiService> VimeoApiService::make(VimeoCredentials credentials) {
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
    return make(std::make_shared<VimeoApiClient>(adapter, std::move(credentials)));
}

// The service has to live in a shared_ptr, because requestVideoFileFor calls weak_from_this.
std::shared_ptr<VimeoApiService> VimeoApiService::make(std::shared_ptr<VimeoApiClientProtocol> client) {
    return std::shared_ptr<VimeoApiService>(new VimeoApiService(std::move(client)));
}

namespace {
sdk::Error bridgeError(std::string_view code) {
    return sdk::Error{"RovadaBridgeError", 0, std::string(code), {}};
}
}  // namespace

// Verifies the account, then fetches the video; a failed check ends the chain before the second
// request. The completion gets either a file or an error, or neither when no file could be chosen,
// so callers must allow for both being empty.
void VimeoApiService::requestVideoFileFor(const std::string& path, std::int64_t minHeight, Completion completion) {
    std::weak_ptr<VimeoApiService> weak = weak_from_this();
    // The callbacks hold the client strongly and the service weakly: the client lasts through both
    // requests, while the chain stops after the check if the service has gone.
    auto client = client_;
    client->verify([weak, client, path, minHeight, completion](sdk::Result<VimeoAccount, RovadaCore::HttpRequestError> account) {
        if (!account) {
            completion(std::nullopt, bridgeError(RovadaBridgeError::genericError));
            return;
        }
        if (!weak.lock()) return;
        client->requestVideoFor(path, [weak, minHeight, completion](sdk::Result<VimeoVideo, RovadaCore::HttpRequestError> video) {
            if (!video) {
                completion(std::nullopt, video.error().asError());
                return;
            }
            if (!video.value().files) {
                completion(std::nullopt, bridgeError(RovadaBridgeError::genericError));
                return;
            }
            std::optional<VimeoVideoFile> file;
            if (weak.lock()) file = filter(*video.value().files, minHeight);
            completion(std::move(file), std::nullopt);
        });
    });
}

// The first pass finds the smallest distance from the wanted height, the second returns the first
// file at that distance. For 700 and heights 360, 720 and 1080 the distances are 340, 20 and 380,
// so a height of 680 or 720 is sought and 720 is found. On a tie, such as 600 and 800, the earlier
// entry wins, so the result can be lower than minHeight.
std::optional<VimeoVideoFile> VimeoApiService::filter(const std::vector<VimeoVideoFile>& files, std::int64_t minHeight) {
    std::optional<std::int64_t> best;
    for (const auto& file : files) {
        if (!file.height) continue;
        const auto distance = std::llabs(*file.height - minHeight);
        if (!best || distance < *best) best = distance;
    }
    // Without a single known height the distance is 0, but the loop below then matches nothing and
    // the result is empty.
    const auto target = best.value_or(0);
    for (const auto& file : files) {
        if (file.height && (*file.height == minHeight - target || *file.height == minHeight + target)) return file;
    }
    return std::nullopt;
}

std::string VideoDownloadLinkRequest::query() const {
    // The mutation is itself a JSON string, so the quotes around the id carry a backslash. For id
    // 123 the body reads {"query":"mutation{createVideoDownloadLink(idVimeo: \"123\")}"}.
    return R"({"query":"mutation{createVideoDownloadLink(idVimeo: \")" + ContentGateway::escapedStringLiteral(idVimeo) + R"(\")}"})";
}

void from_json(const nlohmann::json& json, VideoDownloadLinkResponse& out) {
    sdk::json::require(json, "createVideoDownloadLink", out.createVideoDownloadLink);
}

void VideoDownloadLinkProvider::getVideoDownloadLink(const std::string& videoId,
                                                     std::function<void(VideoDownloadLinkResult)> completion) {
    httpAdapter_->request<RovadaCore::NestedDataResponse<VideoDownloadLinkResponse>>(VideoDownloadLinkRequest(videoId),
                                                                                    std::move(completion));
}

}  // namespace Rovada
