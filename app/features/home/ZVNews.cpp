// ZVNews.cpp — reading "whats_new" answers, building pages and loading the running version's.
#include "features/home/ZVNews.h"

#include <sdk/foundation/AsciiCase.h>

#include <cctype>

#include <sdk/foundation/DispatchQueue.h>

#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/uikit/Localization.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace {
using Json = nlohmann::json;

// Turns the content service's JSON into news pages and delivers the first one to the view model of
// the news screen. The view model asks its source for a master reference, searches with it and the
// running version, has the builder make pages from the answer, and ends in finish on every path
// where it is still alive. A missing source, reference or page reaches the listener as an empty
// optional, so the screen hears back instead of waiting. The service-backed source moves the
// client's answers to the main queue before completing.
std::optional<std::string> text(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
// A number written with a fraction, such as 3.0, is not an integer to the JSON library and reads
// as missing.
std::optional<int64_t> integer(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}
}  // namespace

std::optional<ZVNewsResponse> ZVNewsResponse::fromJSONText(std::string_view body) {
    const Json json = sdk::json::parseOrDiscarded(body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    ZVNewsResponse response;
    response.page = integer(json, "page");
    response.total_results_size = integer(json, "total_results_size");
    const auto results = json.find("results");
    // An object without a results array is still a valid answer with no results, unlike text that
    // is no object, which gives nothing at all.
    if (results == json.end() || !results->is_array()) return response;
    for (const auto& element : *results) {
        if (!element.is_object()) continue;
        ZVNewsResults result;
        // Only elements that are not objects are skipped. An object without "data" keeps its place
        // in the list with data unset.
        result.id = integer(element, "id");
        const auto data = element.find("data");
        if (data != element.end() && data->is_object()) {
            ZVNewsData d;
            d.app_version = text(*data, "app_version");
            d.title = text(*data, "title");
            d._description = text(*data, "description");
            const auto background = data->find("background");
            if (background != data->end() && background->is_object()) d.background = ZVNewsBackground{text(*background, "url")};
            result.data = std::move(d);
        }
        response.results.push_back(std::move(result));
    }
    return response;
}

std::vector<ZVNews> ZVNewsBuilder::build(const std::optional<ZVNewsResponse>& response) {
    std::vector<ZVNews> pages;
    if (!response) return pages;
    for (const auto& result : response->results) {
        ZVNews news;
        // A result without data still adds a page with all its fields empty, so pages and results
        // keep the same count and order.
        if (result.data) {
            news.title = result.data->title;
            news._description = result.data->_description;
            news.version = result.data->app_version;
            if (result.data->background) news.url = result.data->background->url;
        }
        pages.push_back(std::move(news));
    }
    return pages;
}

ZVServiceNewsSource::ZVServiceNewsSource(std::shared_ptr<ZVServiceClient> client,
                                         std::shared_ptr<ZVDocumentStoreClientProtocol> documents)
    : client_(std::move(client)), documents_(std::move(documents)) {}

void ZVServiceNewsSource::fetchMasterRef(std::function<void(std::optional<std::string>)> completion) {
    // Without a client the completion runs at once, inside this call, rather than through the
    // queue.
    if (!client_) {
        completion(std::nullopt);
        return;
    }
    // The client answers on its network thread; the answer is handed to the main queue.
    ZVContentCallback<ZVPrismicMaster> callback;
    callback.onSuccess = [completion](const ZVPrismicMaster& master) {
        // The reference is taken out of master before the hop and travels by value, so the queued
        // block does not depend on the callback's argument still existing.
        sdk::DispatchQueue::main().async([completion, ref = master.masterReference()] { completion(ref); });
    };
    callback.onFailure = [completion](const std::optional<ZVNetworkError>&) {
        sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
    };
    client_->fetchMasterRef(callback);
}

void ZVServiceNewsSource::searchNews(const std::string& masterRef, const std::string& version,
                                     std::function<void(std::optional<ZVNewsResponse>)> completion) {
    if (!client_) {
        completion(std::nullopt);
        return;
    }
    const ZVContentFilter filter = {{"masterRef", masterRef}, {"appVersion", version}, {"lang", contentLanguage()}};
    client_->searchContent(ZVEndpoint::versionNewsSearch(), filter, [completion](const ZVResponse& response) {
        std::optional<ZVNewsResponse> news;
        // Only a status from 200 to 299 with a body and no error is parsed. Everything else leaves
        // news empty, which the caller sees as a failed search.
        if (!response.error && response.statusCode >= 200 && response.statusCode < 300 && response.data) {
            news = ZVNewsResponse::fromJSONText(std::string(response.data->begin(), response.data->end()));
        }
        sdk::DispatchQueue::main().async([completion, news = std::move(news)] { completion(news); });
    });
}

void ZVServiceNewsSource::saveAppVersion(const std::string& version, int64_t userCode) {
    if (documents_) documents_->saveAppVersion(version, userCode);
}

ZVNewsViewModel::ZVNewsViewModel(std::shared_ptr<ZVNewsContentSource> source, std::string version,
                                 std::optional<int64_t> storedUserCode)
    : source_(std::move(source)), version_(std::move(version)), storedUserCode_(storedUserCode) {}

// The page is stored before the listener is called, so news() already agrees with the value passed
// to didLoadNews.
void ZVNewsViewModel::finish(std::optional<ZVNews> news) {
    news_ = std::move(news);
    if (didLoadNews) didLoadNews(news_);
}

void ZVNewsViewModel::loadNews() {
    if (!source_) {
        finish(std::nullopt);
        return;
    }
    std::weak_ptr<ZVNewsViewModel> weak = weak_from_this();
    source_->fetchMasterRef([weak](std::optional<std::string> ref) {
        auto self = weak.lock();
        if (!self) return;
        // No reference: on to the home, so the root's loading view cannot lock her out.
        if (!ref) {
            self->finish(std::nullopt);
            return;
        }
        // The inner closure captures the weak reference again, not self, so a search under way
        // does not keep the view model alive.
        self->source_->searchNews(*ref, self->version_, [weak](std::optional<ZVNewsResponse> response) {
            auto self = weak.lock();
            if (!self) return;
            // A failed search builds no page: on to the home as well, for the same reason.
            auto pages = ZVNewsBuilder::build(response);
            // An answer with no results is treated like a failed search. With several results only
            // the first page is used.
            self->finish(pages.empty() ? std::nullopt : std::optional<ZVNews>(pages.front()));
        });
    });
}

// Nothing is written without a stored user code, because the record is saved under that user.
void ZVNewsViewModel::saveSeenVersion() {
    if (storedUserCode_ && source_) source_->saveAppVersion(version_, *storedUserCode_);
}

}  // namespace Zadovov
