// ZVNews.h — the news page of a new version: the content service's "whats_new" records, the
// pages built from them, the view model that finds the running version's page and records it
// as seen, and the source that asks the content service.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVServiceClient;
class ZVDocumentStoreClientProtocol;


struct ZVNewsBackground {
    std::optional<std::string> url;
};
struct ZVNewsData {
    std::optional<std::string> app_version, title, _description;
    std::optional<ZVNewsBackground> background;
};
struct ZVNewsResults {
    std::optional<int64_t> id;
    std::optional<ZVNewsData> data;
};
struct ZVNewsResponse {
    std::optional<int64_t> page, total_results_size;
    std::vector<ZVNewsResults> results;
    // The content service's answer; nothing for text that is no JSON object. Fields of the
    // wrong type read as missing ("description" is the news text).
    static std::optional<ZVNewsResponse> fromJSONText(std::string_view text);
};

struct ZVNews {
    std::optional<std::string> title, _description, version, url;
    bool operator==(const ZVNews&) const = default;
};

struct ZVNewsBuilder {
    // One page per result, in order; none without a response.
    static std::vector<ZVNews> build(const std::optional<ZVNewsResponse>& response);
};

// Where the news come from. Completions run on the main queue.
class ZVNewsContentSource {
public:
    virtual ~ZVNewsContentSource() = default;
    // The content service's master reference; nothing when it cannot be had.
    virtual void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) = 0;
    // The "whats_new" documents of the version; nothing when the search failed.
    virtual void searchNews(const std::string& masterRef, const std::string& version,
                            std::function<void(std::optional<ZVNewsResponse>)> completion) = 0;
    // Records the version as seen in the user's document ("versionApp"), without waiting.
    virtual void saveAppVersion(const std::string& version, int64_t userCode) = 0;
};

// Over the service client's content search and the document database.
class ZVServiceNewsSource final : public ZVNewsContentSource {
public:
    ZVServiceNewsSource(std::shared_ptr<ZVServiceClient> client, std::shared_ptr<ZVDocumentStoreClientProtocol> documents);
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override;
    void searchNews(const std::string& masterRef, const std::string& version,
                    std::function<void(std::optional<ZVNewsResponse>)> completion) override;
    void saveAppVersion(const std::string& version, int64_t userCode) override;

private:
    std::shared_ptr<ZVServiceClient> client_;
    std::shared_ptr<ZVDocumentStoreClientProtocol> documents_;
};

class ZVNewsViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVNewsViewModel> {
public:
    ZVNewsViewModel(std::shared_ptr<ZVNewsContentSource> source, std::string version,
                    std::optional<int64_t> storedUserCode);

    // Finds the running version's first page and raises didLoadNews with it. A failed master
    // reference or search raises it with nothing: the news screen is the window's root, and a
    // loading view that never leaves it would lock her out of the application.
    void loadNews();
    // Records the running version as seen for the stored user (nothing without one).
    void saveSeenVersion();

    std::function<void(const std::optional<ZVNews>&)> didLoadNews;
    const std::optional<ZVNews>& news() const { return news_; }
    const std::string& version() const { return version_; }

private:
    void finish(std::optional<ZVNews> news);
    std::shared_ptr<ZVNewsContentSource> source_;
    std::string version_;
    std::optional<int64_t> storedUserCode_;
    std::optional<ZVNews> news_;
};

}  // namespace Zadovov
