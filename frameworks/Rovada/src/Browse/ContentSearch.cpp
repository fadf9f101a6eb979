// ContentSearch.cpp — the search and filter-option requests, their answers and the service.
#include <Rovada/ContentSearch.h>

#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/KitViews.h>
#include <Rovada/RovadaServices.h>

#include "Setup/AsciiCase.h"

namespace Rovada {

namespace {
// A GraphQL string literal inside the JSON body.
std::string graphQLString(std::string_view text) { return "\\\"" + ContentGateway::escapedStringLiteral(text) + "\\\""; }

// Builds the search and filter-option queries as JSON bodies with GraphQL inside, reads the
// answers, and prepares the picker data for the filters. Text from the user and the option keys
// pass through `graphQLString`, which escapes them and wraps them in backslashed quotes, so they
// stay string literals within the JSON string. The service sends each request through a default
// adapter and delivers the result on the main queue. The search answer is filtered while it is
// decoded, so callers do not see external links with an invalid address.
template <class Kind>
std::string keys(const std::vector<FilterOption<Kind>>& options) {
    std::string text;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Separates before each key but the first, so one key gets no comma and an empty list
        // gives empty text, leaving `[]` in the query.
        if (i) text += ", ";
        text += graphQLString(options[i].searchKey);
    }
    return text;
}
}  // namespace

void from_json(const nlohmann::json& json, ContentSearchFilterOptions& out) {
    sdk::json::require(json, "categories", out.categories);
    sdk::json::require(json, "subBrand", out.subBrand);
}

void from_json(const nlohmann::json& json, ContentSearchFilterOptionsResponse& out) {
    sdk::json::require(json, "contentFilterTypes", out.contentFilterTypes);
}

// A configured brand that is no plain name goes in as an escaped string, so it cannot change the query.
ContentSearchFilterOptionsRequest::ContentSearchFilterOptionsRequest()
    : text(R"({"query":"query { contentFilterTypes(brand: )" + ContentGateway::enumArgument(RovadaServices::upperCasedBrand()) +
           R"() { categories { name searchKey } subBrand { name searchKey } } }"})") {}

std::string ContentSearchRequest::query() const {
    std::string types;
    for (std::size_t i = 0; i < fileTypes.size(); ++i) {
        if (i) types += ", ";
        // The types go in upper-cased and without quotes, as GraphQL enum values; they come from
        // the enum, not from user text, and so need no escaping.
        types += ascii::upper(std::string(contentItemType::rawValue(fileTypes[i])));
    }
    // The outer quotes and braces belong to the JSON body, the inner ones to GraphQL. For page 2
    // and user 7 with no filters the text holds `page:2, categories: [], subBrands: [], userId:
    // 7`. The fields named at the end are the ones the server returns, so a new `ContentItem`
    // field must be added here too.
    return R"({"query":"query { search(tags: )" + graphQLString(searchQuery) + ", fileTypes: [" + types +
           "], brand: " + ContentGateway::enumArgument(RovadaServices::upperCasedBrand()) + ", page:" + std::to_string(page) +
           ", categories: [" + keys(categories) + "], subBrands: [" + keys(subBrands) +
           "], userId: " + std::to_string(userId) +
           R"() { id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } } }"})";
}

void from_json(const nlohmann::json& json, ContentSearchResponse& out) {
    nlohmann::json data;
    sdk::json::require(json, "data", data);
    std::vector<ContentItem> items;
    try {
        sdk::json::require(data, "search", items);
    } catch (...) {
        // `search` was read from the inner object, so the error is passed on with the name of the
        // outer key it lies under.
        sdk::json::detail::rethrowBelow("data");
    }
    // Cleared only after decoding has succeeded: a failure above leaves `out` as it was, and a
    // reused `out` does not keep old items.
    out.items.clear();
    for (auto& item : items) {
        // Only external links are tested, a missing address counting as empty text; other types
        // stay whatever their address. Of image, bad link, gif, the image and the gif remain in
        // that order.
        if (item.type == ContentItemType::externalLink && !isValidURL(item.fileUrl.value_or(""))) continue;
        out.items.push_back(std::move(item));
    }
}

void ContentSearchService::fetchContent(const std::string& term, const std::vector<CategoryOption>& categories,
                                        const std::vector<SubBrandOption>& subBrands, std::int64_t page,
                                        std::int64_t userId, SearchCompletion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    // The search is limited to images and gifs. The handler captures the completion but not the
    // service, so the answer does not depend on the service still existing.
    adapter.request<ContentSearchResponse>(
        ContentSearchRequest(term, categories, subBrands, {ContentItemType::image, ContentItemType::gif}, page, userId),
        [completion = std::move(completion)](auto result) {
            // The completion and the result are copied into the block, since both must outlive the
            // adapter's handler.
            sdk::DispatchQueue::main().async([completion, result] { completion(result); });
        });
}

void ContentSearchService::fetchFilterOptions(OptionsCompletion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.request<RovadaCore::NestedDataResponse<ContentSearchFilterOptionsResponse>>(
        ContentSearchFilterOptionsRequest(), [completion = std::move(completion)](auto result) {
            sdk::DispatchQueue::main().async([completion, result] { completion(result); });
        });
}

FilterOptionPickerData subBrandsPickerData(const ContentSearchFilterOptions& options, std::vector<int> selected) {
    // `selected` is moved in without a range check, so its values must already suit this list of
    // options.
    FilterOptionPickerData data{"subBrands", localized("Filtrar por marcas:", "Filter by brands:", "Filtrar por marcas:"), {},
                                std::move(selected)};
    // Only names are copied, in order: entry 2 of the picker is `options.subBrand[2]`. The search
    // keys stay behind, so the same options are needed to turn a choice into a query.
    for (const auto& option : options.subBrand) data.options.push_back(option.name);
    return data;
}

FilterOptionPickerData categoriesPickerData(const ContentSearchFilterOptions& options, std::vector<int> selected) {
    // The identifier is what tells this picker's data from that of the sub-brands, as both have
    // the same shape.
    FilterOptionPickerData data{"categories",
                                localized("Filtrar por categorias:", "Filter by categories:", "Filtrar por categorías:"),
                                {},
                                std::move(selected)};
    for (const auto& option : options.categories) data.options.push_back(option.name);
    return data;
}

}  // namespace Rovada
