// ContentSearch.h — the wire side of the content search: the filter options (categories and
// sub-brands) and their request, the search request for one page of images and GIFs, its answer,
// and the service that sends both and answers on the main queue; also how options feed the
// option picker and become search arguments.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Result.h>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentItem.h>
#include <Rovada/ContentRequest.h>

namespace Rovada {

struct FilterOptionType {
    struct Category {};
    struct SubBrand {};
};

template <class Kind>
struct FilterOption {
    std::string name;
    std::string searchKey;
    bool operator==(const FilterOption&) const = default;
};

template <class Kind>
void from_json(const nlohmann::json& json, FilterOption<Kind>& out) {
    sdk::json::require(json, "name", out.name);
    sdk::json::require(json, "searchKey", out.searchKey);
}

using CategoryOption = FilterOption<FilterOptionType::Category>;
using SubBrandOption = FilterOption<FilterOptionType::SubBrand>;

struct ContentSearchFilterOptions {
    std::vector<CategoryOption> categories;
    std::vector<SubBrandOption> subBrand;
    bool operator==(const ContentSearchFilterOptions&) const = default;
};
struct ContentSearchFilterOptionsResponse {
    ContentSearchFilterOptions contentFilterTypes;
    bool operator==(const ContentSearchFilterOptionsResponse&) const = default;
};
void from_json(const nlohmann::json& json, ContentSearchFilterOptions& out);
void from_json(const nlohmann::json& json, ContentSearchFilterOptionsResponse& out);

class ContentSearchFilterOptionsRequest final : public ContentGraphQLRequest {
public:
    // Over the framework's brand now.
    ContentSearchFilterOptionsRequest();
    std::string query() const override { return text; }
    std::string text;
};

class ContentSearchRequest final : public ContentGraphQLRequest {
public:
    ContentSearchRequest(std::string searchQuery, std::vector<CategoryOption> categories,
                         std::vector<SubBrandOption> subBrands, std::vector<ContentItemType> fileTypes, std::int64_t page,
                         std::int64_t userId)
        : searchQuery(std::move(searchQuery)), categories(std::move(categories)), subBrands(std::move(subBrands)),
          fileTypes(std::move(fileTypes)), page(page), userId(userId) {}
    // The term and every option key are escaped GraphQL strings; the brand goes bare only when
    // it is a plain name.
    std::string query() const override;
    std::string searchQuery;
    std::vector<CategoryOption> categories;
    std::vector<SubBrandOption> subBrands;
    std::vector<ContentItemType> fileTypes;
    std::int64_t page;
    std::int64_t userId;
};

struct ContentSearchResponse {
    // External-link items without a web address are left out.
    std::vector<ContentItem> items;
    bool operator==(const ContentSearchResponse&) const = default;
};
void from_json(const nlohmann::json& json, ContentSearchResponse& out);

class ContentSearchServicing {
public:
    using SearchCompletion = std::function<void(sdk::Result<ContentSearchResponse, RovadaCore::HttpRequestError>)>;
    using OptionsCompletion = std::function<void(
        sdk::Result<RovadaCore::NestedDataResponse<ContentSearchFilterOptionsResponse>, RovadaCore::HttpRequestError>)>;
    virtual ~ContentSearchServicing() = default;
    virtual void fetchContent(const std::string& term, const std::vector<CategoryOption>& categories,
                              const std::vector<SubBrandOption>& subBrands, std::int64_t page, std::int64_t userId,
                              SearchCompletion completion) = 0;
    virtual void fetchFilterOptions(OptionsCompletion completion) = 0;
};

// Images and GIFs; each answer handed on the main queue.
class ContentSearchService final : public ContentSearchServicing, public RovadaCore::Service {
public:
    void fetchContent(const std::string& term, const std::vector<CategoryOption>& categories,
                      const std::vector<SubBrandOption>& subBrands, std::int64_t page, std::int64_t userId,
                      SearchCompletion completion) override;
    void fetchFilterOptions(OptionsCompletion completion) override;
};

// What the option picker is given for one chip.
struct FilterOptionPickerData {
    std::string identifier;
    std::string title;
    std::vector<std::string> options;
    std::vector<int> selectedOptionsIndexes;
    bool operator==(const FilterOptionPickerData&) const = default;
};
FilterOptionPickerData subBrandsPickerData(const ContentSearchFilterOptions& options, std::vector<int> selected);
FilterOptionPickerData categoriesPickerData(const ContentSearchFilterOptions& options, std::vector<int> selected);

// The options at the chosen positions, in the order chosen; positions outside the list are ignored.
template <class Kind>
std::vector<FilterOption<Kind>> chosenOptions(const std::vector<FilterOption<Kind>>& options,
                                              const std::vector<int>& positions) {
    std::vector<FilterOption<Kind>> chosen;
    for (int position : positions) {
        if (position >= 0 && position < static_cast<int>(options.size())) chosen.push_back(options[static_cast<std::size_t>(position)]);
    }
    return chosen;
}

}  // namespace Rovada
