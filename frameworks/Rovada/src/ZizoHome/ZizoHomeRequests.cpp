// ZizoHomeRequests.cpp — the branded home's requests, replies and worker.
#include "ZizoHomeRequests.h"

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

namespace Rovada {
namespace {
// Builds the branded home's two requests defined here, decodes their replies and sends them
// through the worker, which also sends the banner request. The content request writes a GraphQL
// query inside a JSON body, while the chatbot request builds a REST address whose host and API key
// come from bundle settings chosen by tier. A setting that is missing or not a string reads as
// empty, and for the host that selects a built-in default. Content replies are delivered on the
// main queue; the other two are started from the global queue and complete wherever the adapter
// calls back.
std::string setting(std::string_view key) {
    if (auto value = sdk::Bundle::main().object(key); value && value->string()) return *value->string();
    return {};
}

// One path segment: everything but unreserved characters encoded (no "/" survives).
std::string segment(std::string_view text) {
    // Built once on first use; initialization of a function-local static is thread-safe, which
    // matters because requests are built on background queues.
    static const sdk::CharacterSet allowed = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(text, allowed);
}

std::string brandText(RovadaCore::Brand brand) { return std::string(RovadaCore::brand::rawValue(brand)); }

// Each worker call gets its own adapter and JSON decoder, while the URL session underneath is
// shared.
RovadaCore::HttpAdapter freshAdapter() {
    return RovadaCore::HttpAdapter(RovadaCore::PlatformURLSession::shared(), std::make_shared<sdk::JSONDecoder>());
}
}  // namespace

std::string ZizoHomeContentRequest::query() const {
    const auto b = brandText(brand);
    const auto user = std::to_string(userId);
    // The pieces are raw strings, so each \" stays a backslash and a quote: JSON decoding turns it
    // into the plain quote that GraphQL needs around the cycle. The brand and user id go in
    // without quotes. The cycle is the one free-text value, which is why it passes through
    // escapedStringLiteral.
    return R"({"query": "query { myDisclosureTexts(brand: )" + b + R"() { key text } shareableLink(brand: )" + b +
           R"(, type: CSP, userId: )" + user + R"() { link } allContent(brand: )" + b + R"(, userId: )" + user +
           R"(, cycle: \")" + ContentGateway::escapedStringLiteral(cycle) +
           R"(\") { id name headerTitle linkMoreTitle sectionDuridi items { id name type imageThumb imageMini imageFull fileUrl productCustomLink productCustomText isMagazine viewUrl viewShopUrl downloadUrl coverUrl customLinkType year cycle badge { text } skus { product amount } } } }"})";
}

void from_json(const nlohmann::json& json, ZizoHomeContentResponse& out) {
    sdk::json::require(json, "shareableLink", out.shareableLink);
    sdk::json::require(json, "allContent", out.allContent);
    sdk::json::require(json, "myDisclosureTexts", out.myDisclosureTexts);
}

ZizoHomeContentSectionViewModel::ZizoHomeContentSectionViewModel(const HomeContentSection& section) {
    // A section with an empty headerTitle shows its name instead.
    title = section.headerTitle.empty() ? section.name : section.headerTitle;
    // Set before the button title is chosen, because the default titles below depend on it.
    isMagazineSection = section.sectionDuridi;
    if (!section.linkMoreTitle.empty()) {
        seeAllButtonTitle = section.linkMoreTitle;
    } else {
        // Used only when the section brings no link title of its own. The language is read once,
        // at construction, so a later language change needs new view models.
        switch (RovadaServices::language) {
            case RovadaCore::Language::brazil:
                seeAllButtonTitle = isMagazineSection ? "Ver todas as revistas" : "Ver todos";
                break;
            case RovadaCore::Language::malaysia:
                seeAllButtonTitle = isMagazineSection ? "See All Magazines" : "See All";
                break;
            default: seeAllButtonTitle = isMagazineSection ? "Ver todas las revistas" : "Ver todo";
        }
    }
    for (const auto& item : section.items) {
        ContentItemViewModel model;
        // An item without a mini image keeps an empty imageUrl, and the screen then leaves its
        // cover unset.
        if (item.imageMini) model.imageUrl = sdk::URL::fromString(*item.imageMini);
        model.name = item.name;
        model.type = item.type;
        model.badge = item.badge;
        content.push_back(std::move(model));
    }
}

// The result is appended to both setting prefixes, so host and key always come from the same tier:
// production reads the settings ending in PRD, and every environment other than hml and production
// reads those ending in DEV.
std::string_view ChatbotContentRequest::tier(RovadaEnvironment environment) {
    switch (environment) {
        case RovadaEnvironment::hml: return "HML";
        case RovadaEnvironment::production: return "PRD";
        default: return "DEV";
    }
}

std::string ChatbotContentRequest::baseURL() const {
    const auto t = std::string(tier(environment));
    auto host = setting(std::string(hostSettingPrefix) + t);
    if (host.empty()) {
        // The order is development, HML, production; the indexes on the next line depend on it.
        static constexpr std::string_view kHosts[] = {"api-dev.zadovov.com", "api-hml.zadovov.com", "api.zadovov.com"};
        host = std::string(t == "HML" ? kHosts[1] : t == "PRD" ? kHosts[2] : kHosts[0]);
    }
    // A bare host gets https in front, while a value holding "://" keeps its own scheme. apiPath
    // starts with a slash, so the setting should not end with one.
    const auto origin = host.find("://") != std::string::npos ? host : "https://" + host;
    return origin + std::string(apiPath);
}

std::string ChatbotContentRequest::endpoint() const {
    // Each part encoded: a country, code or shop id holding "/", "?" or "&" would otherwise
    // change the path or the query the catalogue service reads.
    static const sdk::CharacterSet queryValue = sdk::CharacterSet::alphanumerics().inserting("-._~");
    // baseURL ends in a slash, so the country follows directly. Country "br", code "a/b" and shop
    // "x&y" end the address with br/config/code/a%2Fb?digitalStore=x%26y.
    return baseURL() + segment(country) + "/config/code/" + segment(cbId) +
           "?digitalStore=" + sdk::addingPercentEncoding(shopID, queryValue);
}

std::optional<sdk::URL> ChatbotContentRequest::url() const { return sdk::URL::fromString(endpoint()); }

std::optional<sdk::URLRequest> ChatbotContentRequest::asURLRequest() const {
    auto request = RESTRequest::asURLRequest();
    // The address is replaced after the shared build, so what else that build set is kept. If the
    // build gives nothing, nothing is returned.
    if (request) request->url = url();
    return request;
}

RovadaCore::HTTPHeaders ChatbotContentRequest::headers() const {
    // The header is present even when no key is configured; its value is then empty.
    return {{std::string(apiKeyHeader), setting(std::string(apiKeySettingPrefix) + std::string(tier(environment)))}};
}

std::optional<std::string> ChatbotContentResponse::link() const {
    if (!url) return std::nullopt;
    // Presence is what counts: an empty short link still wins over the original. With neither
    // present the result is nullopt.
    if (url->shortURL) return url->shortURL;
    return url->original;
}

void from_json(const nlohmann::json& json, ChatbotShareURLs& out) {
    // The reply's key "short" is a C++ keyword, so the field needs a different name.
    sdk::json::optional(json, "short", out.shortURL);
    sdk::json::optional(json, "original", out.original);
}
void from_json(const nlohmann::json& json, ChatbotContentResponse& out) {
    sdk::json::optional(json, "id", out.id);
    sdk::json::optional(json, "url", out.url);
}

void ZizoHomeWorker::fetchContent(std::int64_t userId, RovadaCore::Brand brand, const std::string& cycle,
                                  Completion<RovadaCore::NestedDataResponse<ZizoHomeContentResponse>> completion) {
    using Reply = RovadaCore::NestedDataResponse<ZizoHomeContentResponse>;
    auto adapter = freshAdapter();
    adapter.request<Reply>(ZizoHomeContentRequest(userId, brand, cycle),
                           [completion = std::move(completion)](sdk::Result<Reply, RovadaCore::HttpRequestError> result) {
                               // Captures of a non-mutable lambda are const, so moving a captured
                               // result would copy it. Through the shared pointer the result
                               // itself stays movable, and the closure stays copyable, as
                               // std::function requires.
                               auto shared = std::make_shared<decltype(result)>(std::move(result));
                               sdk::DispatchQueue::main().async([completion, shared] { completion(std::move(*shared)); });
                           });
}

void ZizoHomeWorker::fetchHomeBanners(const std::string& brand, const std::string& country,
                                      Completion<SFComponentsResponse> completion) {
    // The strings are captured by value because the references may be gone when the queue runs
    // this. The reply isn't moved to the main queue here; the presenter's onMain does that for the
    // views.
    sdk::DispatchQueue::global().async([brand, country, completion = std::move(completion)] {
        auto adapter = freshAdapter();
        adapter.request<SFComponentsResponse>(SFHomeComponentsRequest(brand, country), completion);
    });
}

void ZizoHomeWorker::fetchChatbotBanner(RovadaEnvironment environment, const std::string& country,
                                        const std::string& cbId, const std::string& shopID,
                                        Completion<ChatbotContentResponse> completion) {
    // The [=] capture copies the strings behind the reference parameters, not the references, so
    // the closure owns all it needs.
    sdk::DispatchQueue::global().async([=, completion = std::move(completion)] {
        auto adapter = freshAdapter();
        adapter.request<ChatbotContentResponse>(ChatbotContentRequest(environment, country, cbId, shopID), completion);
    });
}

}  // namespace Rovada
