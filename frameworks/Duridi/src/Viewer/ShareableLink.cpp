// ShareableLink.cpp — the shareable-link request's body, its reply and the call.
#include <Duridi/ShareableLink.h>

#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

namespace Duridi {

namespace {
// The cast to unsigned char matters: std::toupper is undefined for a negative value, which a
// non-ASCII byte in a signed char would be.
std::string upper(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
// Writes a GraphQL string that itself sits inside a JSON string, so its quotes carry a backslash:
// id: 7 becomes \"id: 7\".
std::string literal(std::string_view text) { return "\\\"" + Gateway::escapedStringLiteral(text) + "\\\""; }
}  // namespace

// Builds the JSON body by hand, so whatever goes in must already be escaped for it. A missing year
// or cycle is still sent, with nothing after the colon.
std::string ShareableLinkRequest::query() const {
    const std::string parameters[] = {
        "id: " + magazine.id,
        "name: " + magazine.name,
        "year: " + magazine.year.value_or(""),
        "cycle: " + magazine.cycle.value_or(""),
        "url: " + magazineUrl,
    };
    std::string list;
    for (const auto& parameter : parameters) {
        if (!list.empty()) list += ", ";
        list += literal(parameter);
    }
    std::string arguments = "brand: " + upper(brand);
    // Without a checkout type the argument is left out altogether, not sent empty.
    if (checkoutType) arguments += ", checkoutType: " + std::string(RovadaCore::sharingPreference::rawValue(*checkoutType));
    arguments += ", type: RI, linkParams: [" + list + "], shopId: " + literal(configuration.shopId.value_or(""));
    return "{\"query\":\"query { shareableLink(" + arguments + ") { link shortLink } }\"}";
}

std::optional<sdk::URLRequest> ShareableLinkRequest::asURLRequest() const {
    // The brand is written bare into the query: one that is no plain name could change what it asks.
    if (!Gateway::isPlainName(brand)) return std::nullopt;
    return DuridiGraphQLRequest::asURLRequest();
}

// The fields sit one level down, under "shareableLink". That object and its "link" are required,
// "shortLink" may be absent.
void from_json(const nlohmann::json& json, ShareableLink& out) {
    sdk::json::detail::checkObject(json);
    nlohmann::json link;
    sdk::json::require(json, "shareableLink", link);
    sdk::json::detail::checkObject(link);
    sdk::json::require(link, "link", out.link);
    sdk::json::optional(link, "shortLink", out.shortLink);
}

void ShareableLinkService::shorten(const std::string& url, const Magazine& magazine,
                                   std::optional<RovadaCore::SharingPreference> checkoutType,
                                   const DuridiConfiguration& configuration, const std::string& brand,
                                   std::function<void(ShareableLinkResult)> completion) {
    ShareableLinkRequest request(configuration, magazine, url, checkoutType, brand);
    // Shared, so the nested callbacks pass a pointer along and do not copy the function.
    auto shared = std::make_shared<std::function<void(ShareableLinkResult)>>(std::move(completion));
    adapter->request<RovadaCore::NestedDataResponse<ShareableLink>>(request, [shared](ShareableLinkResult result) {
        // Lets the queued block stay copyable without copying the result, which is then moved out
        // once, on the main queue.
        auto moved = std::make_shared<ShareableLinkResult>(std::move(result));
        sdk::DispatchQueue::main().async([shared, moved] {
            if (*shared) (*shared)(std::move(*moved));
        });
    });
}

}  // namespace Duridi
