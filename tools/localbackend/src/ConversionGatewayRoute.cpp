// ConversionGatewayRoute.cpp — "/consultants-conversion-backend/graphql": the conversion back
// end's GraphQL gateway of the magazine framework. Its operations are anonymous, so the answer
// is chosen by the root fields the query asks for, from fixtures under duridi/:
//   magazinesByBrand(...)  → duridi/home_branded.json
//   magazines(...)         → duridi/home_standard.json
//   content(...)           → rovada/home_content.json (the selling framework's home)
//   allContent(brand: B...) → zizo/home_content.json (the branded home; B VIVOZI:
//                            zizo/home_content_vivozi.json)
//   contentByCategory(categoryId:<id>, offset:<page>, ...)
//                          → one page of ten of the items of that section of the selling home
//                            (its "id"), as the home answer holds them; an empty page past the
//                            last and for a section the home has not
//   shop(...)              → duridi/settings.json
//   shareableLink(... type:CSP ...) products(... skus: [...]) → the digital-space cart link of
//                            the shop for the products, and those of the products share/stickers.json
//                            has (name, code, price and picture), an empty list when it has none;
//                            the stickers' prices are the showcase's, in the currency of the
//                            consultant's country (the "country" header, else the consultant the
//                            "consultantid" header names; ShowcaseCountryAmounts.h)
//   shareableLink(...)     → duridi/shareable_link.json
//   specialMagazine(...)   → duridi/special_magazine.json
//   moldure(...)           → share/moldures.json (the stories camera's frames)
//   createVideoDownloadLink(...) → share/video_download_link.json (a video's movie address)
//   background(...)        → share/backgrounds.json (the frames of "create your posts")
//   search(tags: "<words>", fileTypes: [...], page:<n>, categories: [...], subBrands: [...], ...)
//                          → the items of the selling home (in the consultant's language) of those
//                            types whose name holds the words, narrowed to the categories and
//                            sub-brands rovada/search_filters.json gives each item, ten a page, each
//                            item with the fields the query selects ("fieldLanguage" the language
//                            of the home it came from, "fieldBrand" the brand asked), no others
//   contentFilterTypes(...) → the categories and sub-brands of rovada/search_filters.json, as selected
//   sticker(sku:<digits>, page:<n>, ...) or sticker(tags:"<words>", page:<n>, ...)
//                          → the product stickers of share/stickers.json whose code holds the digits
//                            or whose name holds the words of the GraphQL string (every sticker
//                            without either), one page of ten each page, as selected
// The magazines and the selling home are in the consultant's language, as the keyboard's content
// is: the language of the request's "country" header (AR: duridi/es/home_standard.json, MY:
// duridi/en/home_standard.json and rovada/en/home_content.json), else that of the consultant its "userId" header names, and the
// Portuguese of duridi/ and rovada/ themselves otherwise.
// "{{base}}" in a fixture stands for this server's own address (the covers it serves under
// /duridi/covers/). Anything else gets 400 with a GraphQL error. Every post is recorded, and
// answers can be queued, under /consultants-conversion-backend/test/ (see RecordingRoute.h).
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ConsultantLanguage.h"
#include "RecordingRoute.h"
#include "ShowcaseCountryAmounts.h"

namespace LocalBackend {
namespace zv_conversion_gateway_route {
namespace {

// The magazines and the selling home are written in Portuguese, the frameworks' own language,
// with their translations beside them (duridi/es/, rovada/en/, ...).
constexpr std::string_view kFixtureLanguage = "pt";

std::string argument(const std::string& query, std::string_view name);

std::string fixtureFor(const std::string& query) {
    // The branded home asks for its sections beside its texts and shareable link, per brand.
    if (const auto at = query.find("allContent("); at != std::string::npos)
        return argument(query.substr(at), "brand:") == "VIVOZI" ? "zizo/home_content_vivozi.json" : "zizo/home_content.json";
    if (query.find("magazinesByBrand(") != std::string::npos) return "duridi/home_branded.json";
    if (query.find("magazines(") != std::string::npos) return "duridi/home_standard.json";
    // The selling home asks for its sections beside its texts and shareable link in one query.
    if (query.find(" content(") != std::string::npos) return "rovada/home_content.json";
    if (query.find("shop(") != std::string::npos) return "duridi/settings.json";
    if (query.find("shareableLink(") != std::string::npos) return "duridi/shareable_link.json";
    if (query.find("specialMagazine(") != std::string::npos) return "duridi/special_magazine.json";
    if (query.find("createVideoDownloadLink(") != std::string::npos) return "share/video_download_link.json";
    if (query.find("moldure(") != std::string::npos) return "share/moldures.json";
    if (query.find("background(") != std::string::npos) return "share/backgrounds.json";
    return {};
}

bool speaksTheConsultantsLanguage(const std::string& fixture) {
    return fixture == "duridi/home_branded.json" || fixture == "duridi/home_standard.json" ||
           fixture == "duridi/special_magazine.json" || fixture == "rovada/home_content.json" ||
           fixture == "zizo/home_content.json" || fixture == "zizo/home_content_vivozi.json";
}

std::vector<std::string> fixturesFor(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    const auto fixture = fixtureFor(query);
    if (fixture.empty()) return {};
    if (!speaksTheConsultantsLanguage(fixture)) return {fixture};
    return fixturesInLanguage(fixture, kFixtureLanguage, consultantLanguageOfRequest(config, req));
}

// The text after `name` and up to the next "," or ")" of the query, blanks trimmed.
std::string argument(const std::string& query, std::string_view name) {
    const auto at = query.find(name);
    if (at == std::string::npos) return {};
    auto begin = at + name.size();
    auto end = query.find_first_of(",)", begin);
    if (end == std::string::npos) return {};
    while (begin < end && query[begin] == ' ') ++begin;
    while (end > begin && query[end - 1] == ' ') --end;
    return query.substr(begin, end - begin);
}

// The "see all" of a section of the selling home: its items by pages of ten.
constexpr std::size_t kSectionPageSize = 10;

// A page number argument of the query (a few digits), else nothing.
std::optional<std::size_t> pageArgument(const std::string& query, std::string_view name) {
    const std::string text = argument(query, name);
    if (text.empty() || text.size() >= 6 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoul(text));
}

// The answer of one page of ten of `all` under the root field `field`.
RecordedAnswer pageOf(const nlohmann::json& all, std::size_t page, const char* field) {
    auto items = nlohmann::json::array();
    const std::size_t first = page * kSectionPageSize;
    for (std::size_t i = first; i < all.size() && i < first + kSectionPageSize; ++i) items.push_back(all[i]);
    return RecordedAnswer{200, nlohmann::json{{"data", {{field, items}}}}.dump()};
}

std::optional<RecordedAnswer> sectionPage(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    if (query.find("contentByCategory(") == std::string::npos) return std::nullopt;
    const std::string category = argument(query, "categoryId:");
    const auto offset = pageArgument(query, "offset:");
    if (category.empty() || !offset)
        return RecordedAnswer{400, R"({"errors":[{"message":"contentByCategory needs a categoryId and a page offset."}]})"};
    auto items = nlohmann::json::array();
    for (const auto& fixture : fixturesInLanguage("rovada/home_content.json", kFixtureLanguage,
                                                  consultantLanguageOfRequest(config, req))) {
        const auto text = readFixture(config, fixture);
        if (!text) continue;
        const auto home = nlohmann::json::parse(*text, nullptr, false);
        const auto* sections = home.is_object() && home.contains("data") && home["data"].is_object() &&
                                       home["data"].contains("content") && home["data"]["content"].is_array()
                                   ? &home["data"]["content"]
                                   : nullptr;
        if (sections) {
            for (const auto& section : *sections) {
                if (!section.is_object() || section.value("id", std::string()) != category) continue;
                const auto all = section.value("items", nlohmann::json::array());
                const std::size_t first = *offset * kSectionPageSize;
                for (std::size_t i = first; i < all.size() && i < first + kSectionPageSize; ++i) items.push_back(all[i]);
            }
        }
        break;
    }
    return RecordedAnswer{200, nlohmann::json{{"data", {{"contentByCategory", items}}}}.dump()};
}

// The words of a list argument ("[A, B]" or "[\"a\", \"b\"]"), lower-cased, quotes dropped.
std::vector<std::string> listArgument(const std::string& query, std::string_view name) {
    std::vector<std::string> words;
    const auto at = query.find(name);
    if (at == std::string::npos) return words;
    const auto open = query.find('[', at);
    const auto close = open == std::string::npos ? std::string::npos : query.find(']', open);
    if (close == std::string::npos) return words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = open + 1; i < close; ++i) {
        const char c = query[i];
        if (c == ',') flush();
        else if (c != '"' && c != '\\' && c != ' ') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    flush();
    return words;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The text of a GraphQL string argument (`name "<text>"`), its escapes undone.
std::string stringArgument(const std::string& query, std::string_view name) {
    const auto at = query.find(name);
    if (at == std::string::npos) return {};
    const auto open = query.find('"', at + name.size());
    if (open == std::string::npos) return {};
    std::string text;
    for (std::size_t i = open + 1; i < query.size(); ++i) {
        if (query[i] == '\\' && i + 1 < query.size()) text += query[++i];
        else if (query[i] == '"') break;
        else text += query[i];
    }
    return text;
}

// The selection set that follows the arguments of the root field `field` ("search(...) { id
// skus { product amount } }"): each field named, holding its own selection or null for a leaf.
// Nothing when the query selects nothing under that field.
std::optional<nlohmann::json> selectionOf(const std::string& query, std::string_view field) {
    auto at = query.find(std::string(field) + "(");
    if (at == std::string::npos) return std::nullopt;
    // The arguments end at the parenthesis that closes them, strings skipped.
    std::size_t i = at + field.size() + 1;
    for (int depth = 1; i < query.size() && depth > 0; ++i) {
        if (query[i] == '"') {
            for (++i; i < query.size() && query[i] != '"'; ++i)
                if (query[i] == '\\') ++i;
        } else if (query[i] == '(') {
            ++depth;
        } else if (query[i] == ')') {
            --depth;
        }
    }
    while (i < query.size() && std::isspace(static_cast<unsigned char>(query[i]))) ++i;
    if (i >= query.size() || query[i] != '{') return std::nullopt;
    // One level per brace: a name followed by a brace opens that name's own selection.
    std::vector<nlohmann::json> levels{nlohmann::json::object()};
    std::vector<std::string> owners;
    std::string last;
    for (++i; i < query.size(); ++i) {
        const char c = query[i];
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::string name;
            while (i < query.size() && (std::isalnum(static_cast<unsigned char>(query[i])) || query[i] == '_')) name += query[i++];
            --i;
            levels.back()[name] = nullptr;
            last = name;
        } else if (c == '{') {
            if (last.empty()) return std::nullopt;
            owners.push_back(last);
            levels.push_back(nlohmann::json::object());
            last.clear();
        } else if (c == '}') {
            if (owners.empty()) return levels.front();
            auto inner = std::move(levels.back());
            levels.pop_back();
            levels.back()[owners.back()] = std::move(inner);
            owners.pop_back();
            last.clear();
        }
    }
    return std::nullopt;
}

// A value cut down to what the query selects, as the gateway answers: the fields named, each
// null when the record has none, and nothing else.
nlohmann::json selected(const nlohmann::json& value, const nlohmann::json& selection) {
    if (!selection.is_object()) return value;
    if (value.is_array()) {
        auto list = nlohmann::json::array();
        for (const auto& element : value) list.push_back(selected(element, selection));
        return list;
    }
    if (!value.is_object()) return value;
    auto record = nlohmann::json::object();
    for (const auto& [name, inner] : selection.items())
        record[name] = value.contains(name) ? selected(value[name], inner) : nlohmann::json();
    return record;
}

constexpr std::string_view kSearchFilters = "rovada/search_filters.json";

// The content search of the selling homes, over the items of the selling home.
std::optional<RecordedAnswer> searchPage(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    if (query.find("contentFilterTypes(") != std::string::npos) {
        const auto text = readFixture(config, kSearchFilters);
        const auto filters = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!filters.is_object()) return RecordedAnswer{500, R"({"errors":[{"message":"No search filters fixture."}]})"};
        nlohmann::json types{{"categories", filters.value("categories", nlohmann::json::array())},
                             {"subBrand", filters.value("subBrand", nlohmann::json::array())}};
        if (const auto selection = selectionOf(query, "contentFilterTypes")) types = selected(types, *selection);
        return RecordedAnswer{200, nlohmann::json{{"data", {{"contentFilterTypes", types}}}}.dump()};
    }
    const auto at = query.find("search(");
    if (at == std::string::npos) return std::nullopt;
    const std::string arguments = query.substr(at);
    const auto page = pageArgument(arguments, "page:");
    if (!page) return RecordedAnswer{400, R"({"errors":[{"message":"search needs a page."}]})"};
    const std::string words = lowered(stringArgument(arguments, "tags:"));
    const auto types = listArgument(arguments, "fileTypes:");
    const auto categories = listArgument(arguments, "categories:");
    const auto subBrands = listArgument(arguments, "subBrands:");
    const auto filterText = readFixture(config, kSearchFilters);
    const auto filters = filterText ? nlohmann::json::parse(*filterText, nullptr, false) : nlohmann::json();
    const nlohmann::json none = nlohmann::json::object();
    auto matching = nlohmann::json::array();
    for (const auto& fixture : fixturesInLanguage("rovada/home_content.json", kFixtureLanguage, consultantLanguageOfRequest(config, req))) {
        const auto text = readFixture(config, fixture);
        if (!text) continue;
        // The language and brand each item is filed under, which the search may ask for.
        const auto language = fixture.find("/es/") != std::string::npos   ? "es"
                              : fixture.find("/en/") != std::string::npos ? "en"
                                                                          : std::string(kFixtureLanguage);
        const std::string brand = argument(arguments, "brand:");
        const auto home = nlohmann::json::parse(*text, nullptr, false);
        if (!home.is_object() || !home.contains("data") || !home["data"].is_object() || !home["data"].contains("content") ||
            !home["data"]["content"].is_array())
            continue;
        for (const auto& section : home["data"]["content"]) {
            if (!section.is_object() || !section.contains("items") || !section["items"].is_array()) continue;
            for (const auto& item : section["items"]) {
                if (!item.is_object()) continue;
                const std::string type = lowered(item.value("type", std::string()));
                if (!types.empty() && std::find(types.begin(), types.end(), type) == types.end()) continue;
                if (!words.empty() && lowered(item.value("name", std::string())).find(words) == std::string::npos) continue;
                const auto& tags = filters.is_object() && filters.contains("items") && filters["items"].is_object() &&
                                           filters["items"].contains(item.value("id", std::string()))
                                       ? filters["items"][item.value("id", std::string())]
                                       : none;
                const auto holds = [&](const std::vector<std::string>& wanted, const char* key) {
                    return wanted.empty() || std::find(wanted.begin(), wanted.end(), lowered(tags.value(key, std::string()))) != wanted.end();
                };
                if (!holds(categories, "category") || !holds(subBrands, "subBrand")) continue;
                auto found = item;
                if (!found.contains("fieldLanguage")) found["fieldLanguage"] = language;
                if (!found.contains("fieldBrand") && !brand.empty()) found["fieldBrand"] = brand;
                matching.push_back(std::move(found));
            }
        }
        break;
    }
    // The items hold what the query selects and nothing more (no section title, no badge).
    if (const auto selection = selectionOf(query, "search")) matching = selected(matching, *selection);
    return pageOf(matching, *page, "search");
}

// The product stickers of share/stickers.json, each priced in the currency of the consultant the
// request speaks for: the fixture writes its prices once, at the showcase's scale (Argentine pesos),
// as the showcase's own fixtures do, so that a product costs in the post editor what it costs her
// in the showcase and the basket.
nlohmann::json stickersFor(const LocalBackendConfig& config, const httplib::Request& req) {
    const auto text = readFixture(config, "share/stickers.json");
    const auto fixture = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    auto stickers = nlohmann::json::array();
    if (!fixture.is_object() || !fixture.contains("stickers") || !fixture["stickers"].is_array()) return stickers;
    const std::string country = consultantCountryOfRequest(config, req).value_or(std::string());
    for (auto sticker : fixture["stickers"]) {
        if (!sticker.is_object()) continue;
        if (sticker.contains("price") && sticker["price"].is_string())
            sticker["price"] = showcasePriceText(country, sticker["price"].get<std::string>());
        stickers.push_back(std::move(sticker));
    }
    return stickers;
}

// The product stickers of "create your posts": the fixture's, narrowed by code or by name, by pages.
std::optional<RecordedAnswer> stickerPage(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    const auto at = query.find("sticker(");
    if (at == std::string::npos) return std::nullopt;
    const std::string arguments = query.substr(at);
    const auto page = pageArgument(arguments, "page:");
    if (!page) return RecordedAnswer{400, R"({"errors":[{"message":"sticker needs a page."}]})"};
    const std::string sku = argument(arguments, "sku:");
    // The words travel as a GraphQL string, whose escapes are undone: a comma or a quote in
    // them is part of the words.
    const std::string tags = stringArgument(arguments, "tags:");
    auto matching = nlohmann::json::array();
    for (const auto& sticker : stickersFor(config, req)) {
        if (!sku.empty() && sticker.value("sku", std::string()).find(sku) == std::string::npos) continue;
        if (!tags.empty() && lowered(sticker.value("name", std::string())).find(lowered(tags)) == std::string::npos) continue;
        matching.push_back(sticker);
    }
    // Each sticker holds what the query selects (its picture, id and code, not its name).
    matching = selected(matching, selectionOf(query, "sticker").value_or(nlohmann::json{{"imageUrl", nullptr}, {"nid", nullptr}, {"sku", nullptr}}));
    return pageOf(matching, *page, "sticker");
}

// The digital-space cart of a post's products: the cart link of the consultant's shop for the
// products with their quantities (`linkParams:["skus: <code>-<quantity>,..."]`), beside the
// catalogue data of those of the requested codes the catalogue (the stickers of
// share/stickers.json) has, in the catalogue's order; an empty list when it has none of them.
std::optional<RecordedAnswer> checkoutCart(const LocalBackendConfig& config, const std::string& query, const httplib::Request& req) {
    const auto at = query.find("shareableLink(");
    if (at == std::string::npos || query.find("type:CSP", at) == std::string::npos) return std::nullopt;
    const auto productsAt = query.find("products(", at);
    if (productsAt == std::string::npos) return std::nullopt;
    const std::string shopId = stringArgument(query.substr(at), "shopId:");
    if (shopId.empty()) return RecordedAnswer{400, R"({"errors":[{"message":"The cart link needs a shop."}]})"};
    const auto codes = listArgument(query.substr(productsAt), "skus:");
    auto products = nlohmann::json::array();
    for (const auto& sticker : stickersFor(config, req)) {
        const auto sku = sticker.value("sku", std::string());
        if (std::find(codes.begin(), codes.end(), lowered(sku)) == codes.end()) continue;
        products.push_back({{"name", sticker.value("name", std::string())}, {"sku", sku},
                            {"price", sticker.value("price", std::string())},
                            {"smallImageUrl", sticker.value("imageUrl", std::string())}});
    }
    if (const auto selection = selectionOf(query.substr(productsAt), "products")) products = selected(products, *selection);
    // The link carries the shop and the products as the link parameter lists them ("1001-2,1002-1").
    std::string params = stringArgument(query.substr(at), "linkParams:[");
    if (params.rfind("skus:", 0) == 0) params.erase(0, 5);
    const auto first = params.find_first_not_of(' ');
    params = first == std::string::npos ? std::string() : params.substr(first);
    const std::string link = "https://loja.zodod.example/cart/" + percentEncoded(shopId, ",") + "?skus=" + percentEncoded(params, ",");
    return RecordedAnswer{200, nlohmann::json{{"data", {{"shareableLink", {{"link", link}}}, {"products", products}}}}.dump()};
}

const RouteRegistration registration("conversion-gateway", [](httplib::Server& server, const LocalBackendConfig& config) {
    installRecordingGraphQLRoute(
        server, config, "/consultants-conversion-backend/graphql", "/consultants-conversion-backend",
        [config](const std::string& query, const httplib::Request& req) { return fixturesFor(config, query, req); },
        [config](const std::string& query, const httplib::Request& req) {
            if (auto stickers = stickerPage(config, query, req)) return stickers;
            if (auto cart = checkoutCart(config, query, req)) return cart;
            if (auto found = searchPage(config, query, req)) return found;
            return sectionPage(config, query, req);
        });
});

}  // namespace
}  // namespace zv_conversion_gateway_route
}  // namespace LocalBackend
