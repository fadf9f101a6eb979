// KeyboardServices.cpp — the keyboard back end's requests and services.
#include <RovadaKeyboard/KeyboardServices.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/net/URL.h>

namespace RovadaKeyboard {
namespace {

// Hands the adapter's answer to the main queue.
template <class T>
std::function<void(sdk::Result<T, RovadaCore::HttpRequestError>)> onMain(
    std::function<void(sdk::Result<T, RovadaCore::HttpRequestError>)> completion) {
    // The outer lambda runs wherever the adapter calls it and only queues the result; the
    // completion itself runs later on the main queue. The inner lambda copies the completion, and
    // it is mutable so that the captured result can be moved out.
    return [completion = std::move(completion)](sdk::Result<T, RovadaCore::HttpRequestError> result) {
        sdk::DispatchQueue::main().async([completion, result = std::move(result)]() mutable { completion(std::move(result)); });
    };
}

const sdk::CharacterSet& pathSegmentAllowed() {
    // Unreserved characters and the sub-delimiters; no "/", "?" or "#".
    static const sdk::CharacterSet set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:@");
    return set;
}

}  // namespace

// ---- Home content

void HomeContentService::fetchHomeContent(Completion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.request<HomeContentResponse>(HomeContentRequest(std::string(endpoint)), onMain(std::move(completion)));
}

// ---- Content sections

// The folder id percent-encoded as one path segment: an id holding "/" or "?" would otherwise
// reach another path of the back end.
std::string ContentSectionRequest::endpoint() const {
    // An id of "a/b" becomes "/folder/a%2Fb" and stays one segment. "%" is outside the allowed set
    // as well, so an id that already holds "%2F" is sent as "%252F".
    return "/folder/" + sdk::addingPercentEncoding(section.id, pathSegmentAllowed());
}

std::optional<RovadaCore::QueryParameters> ContentSectionRequest::parameters() const {
    // A missing shop id and an empty one are treated alike: the request then has no query at all,
    // not an empty shopId.
    if (!shopId || shopId->empty()) return std::nullopt;
    return RovadaCore::QueryParameters{{"shopId", *shopId}};
}

void from_json(const nlohmann::json& json, ContentSectionResponse& out) {
    sdk::json::require(json, "keyboardContentByCategory", out.items);
}

void ContentSectionService::fetchContent(const HomeContentSection& section, const std::optional<std::string>& shopId,
                                         ContentCompletion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.request<ContentSectionResponse>(ContentSectionRequest(section, shopId), onMain(std::move(completion)));
}

// Downloads raw bytes and reports exactly one of three outcomes on the main queue for each call of
// the task's handler. Unlike the other fetches here, it uses the limited URLSession directly and
// not the HTTP adapter.
std::shared_ptr<sdk::URLSessionDataTask> ContentSectionService::downloadData(const sdk::URL& url,
                                                                             DataCompletion completion) {
    auto task = sdk::URLSession::limited().dataTask(
        url, [completion = std::move(completion)](std::optional<sdk::Data> data,
                                                  std::shared_ptr<const sdk::URLResponse> response,
                                                  std::optional<sdk::Error> error) {
            // The status stays 0 when the response is absent or not an HTTP one. It has to be read
            // before the hop, since the response is not captured by the queued lambda.
            int status = 0;
            if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) status = http->statusCode();
            sdk::DispatchQueue::main().async([completion, data = std::move(data), error = std::move(error), status]() {
                // Data wins over an error when both are present, and the status is passed on
                // unjudged: a 404 with a body arrives as DownloadedData with status 404, so the
                // receiver has to check it.
                if (data) {
                    completion(DownloadedData{*data, status});
                } else if (error) {
                    completion(sdk::failure(*error));
                } else {
                    // Neither data nor an error came, so an error is made up to keep the
                    // completion from going uncalled.
                    completion(sdk::failure(RovadaCore::HttpAdapterError::unableToGetResponse().asError()));
                }
            });
        });
    // A data task starts out suspended, so nothing is sent before resume. The returned task gives
    // the caller a handle on the running download.
    task->resume();
    return task;
}

// ---- Short links

namespace shortenLinkType {
// Every type other than homeDigitalSpace is written as "RI", so a new type needs its own branch
// here and in fromRawValue.
std::string_view rawValue(ShortenLinkType type) { return type == ShortenLinkType::homeDigitalSpace ? "HOME_ED" : "RI"; }
std::optional<ShortenLinkType> fromRawValue(std::string_view text) {
    if (text == "HOME_ED") return ShortenLinkType::homeDigitalSpace;
    if (text == "RI") return ShortenLinkType::duridi;
    return std::nullopt;
}
}  // namespace shortenLinkType

// Flattens the item's optional fields to strings, so the body always has all six keys: a cycle of
// 7 becomes "7" and a missing one "". viewShopUrl is preferred whenever it is set, even if it is
// empty; viewUrl serves only when it is absent.
ShortenLinkDuridiParams::ShortenLinkDuridiParams(const ContentItem& contentItem, std::string shopId)
    : id(contentItem.id),
      name(contentItem.name.value_or("")),
      year(contentItem.year ? std::to_string(*contentItem.year) : ""),
      cycle(contentItem.cycle ? std::to_string(*contentItem.cycle) : ""),
      url(contentItem.viewShopUrl ? *contentItem.viewShopUrl : contentItem.viewUrl.value_or("")),
      shopId(std::move(shopId)) {}

// ordered_json keeps keys in insertion order, so "url" is written before "shopId"; a plain
// nlohmann::json would sort them by name.
void to_json(nlohmann::ordered_json& json, const ShortenLinkHomeDigitalSpaceParams& params) {
    json = nlohmann::ordered_json{{"url", params.url}, {"shopId", params.shopId}};
}

void to_json(nlohmann::ordered_json& json, const ShortenLinkDuridiParams& params) {
    json = nlohmann::ordered_json{{"id", params.id},       {"name", params.name}, {"year", params.year},
                                  {"cycle", params.cycle}, {"url", params.url},   {"shopId", params.shopId}};
}

std::optional<sdk::Data> ShortenLinkRequest::body() const {
    // A body that cannot be written as JSON (a text that is not UTF-8) is left off; the back
    // end's answer then decides the outcome.
    try {
        const std::string text = bodyContent.dump();
        return sdk::Data(text.begin(), text.end());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The link sits one level down, as {"shortenLink": {"link": ...}}. The inner value is taken out
// first and checked to be an object before its key is read.
void from_json(const nlohmann::json& json, ShortenLinkResponse& out) {
    nlohmann::json inner;
    sdk::json::require(json, "shortenLink", inner);
    sdk::json::detail::checkObject(inner);
    try {
        sdk::json::require(inner, "link", out.link);
    } catch (...) {
        // Called inside the handler, where the current exception is still available, so that a
        // failure on "link" is reported beneath its parent key.
        sdk::json::detail::rethrowBelow("shortenLink");
    }
}

// The adapter is created on the first request and kept for the later ones, whereas the home
// content and section services make a new one per call.
const RovadaCore::HttpAdapter& ShortenLinkService::httpAdapter() {
    if (!httpAdapter_) httpAdapter_.emplace(RovadaCore::HttpAdapter::makeDefault());
    return *httpAdapter_;
}

// The digitalSpace argument is sent under the key "shopId", here and in the overload for content
// items.
void ShortenLinkService::fetchShortenLink(const std::string& url, const std::string& digitalSpace, Completion completion) {
    ShortenLinkRequest request(shortenLinkRequestBody(ShortenLinkHomeDigitalSpaceParams{url, digitalSpace}));
    httpAdapter().request<ShortenLinkResponse>(request, onMain(std::move(completion)));
}

void ShortenLinkService::fetchShortenLink(const ContentItem& item, const std::string& digitalSpace, Completion completion) {
    ShortenLinkRequest request(shortenLinkRequestBody(ShortenLinkDuridiParams(item, digitalSpace)));
    httpAdapter().request<ShortenLinkResponse>(request, onMain(std::move(completion)));
}

}  // namespace RovadaKeyboard
