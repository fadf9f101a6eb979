// ShowcaseQueries.h — the seven query operations of the showcase gateway: their variables (the
// optional members left out when absent) and their answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/AutocompleteCard.h"
#include "Models/BasketModels.h"
#include "Models/Card.h"
#include "Models/Context.h"
#include "Models/FilterOptions.h"
#include "Models/ConsultantSingleton.h"
#include "Models/ShowcaseHomeModels.h"
#include "Network/ShowcaseRequest.h"
#include "State/BannersSection.h"
#include "State/ContextSelectorSection.h"

namespace VizShowcase {

namespace AutocompleteModels {
struct Request {
    std::int64_t cycle = 0;
    std::string term;
    std::int64_t size = 0;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace AutocompleteModels
struct AutocompleteData {
    AutocompleteSearch autocompleteSearch;
};
void from_json(const nlohmann::json& j, AutocompleteData& value);

namespace BasketModels {
struct Request {
    std::int64_t cycle = 0;
    std::optional<bool> sync;
    std::optional<std::string> version;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace BasketModels
struct BasketData {
    BasketSection basketSection;  // "getCart"
};
void from_json(const nlohmann::json& j, BasketData& value);

namespace CardSearchModels {
struct Request {
    std::int64_t cycle = 0;
    std::string term;
    std::int64_t page = 0;
    std::int64_t size = 0;
    std::optional<std::string> sortBy;
    std::string category;
    std::optional<FilterOptions> filterOptions;
    std::optional<bool> calcFilterData;
    std::optional<std::int64_t> lastProduct;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace CardSearchModels
struct CardSearchData {
    CardsSection cardsSearch;
    std::optional<SortOptionsSection> sortOptionsSection;
};
void from_json(const nlohmann::json& j, CardSearchData& value);

namespace OffersListModels {
struct Request {
    std::string context;
    std::string category;
    std::int64_t code = 0;
    std::int64_t cycle = 0;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace OffersListModels

namespace ShowcaseModels {
struct Request {
    Context context = Context::zodod;
    std::int64_t cycle = 0;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace ShowcaseModels
// The showcase document of a brand: a decoding failure in any section fails the whole answer.
struct ShowcaseData {
    BannersSection bannersSection;
    ContextSelectorSection contextSelectorSection;
    CategorySection categorySection;
    std::optional<ConsultantSection> consultantSection;
    bool operator==(const ShowcaseData&) const = default;
};
void from_json(const nlohmann::json& j, ShowcaseData& value);
// The three sections always, the consultant section only when present.
void to_json(nlohmann::json& j, const ShowcaseData& value);

namespace SyncBasketModels {
struct Request {
    std::int64_t cycle = 0;
    bool operator==(const Request&) const = default;
};
template <class Json>
void to_json(Json& j, const Request& value);
}  // namespace SyncBasketModels
// The synchronised basket: how many products it holds and the id of the cart.
struct SyncBasket {
    std::optional<std::int64_t> total;
    std::optional<std::string> cartId;
};
void from_json(const nlohmann::json& j, SyncBasket& value);
struct SyncBasketData {
    std::optional<SyncBasket> syncBasket;
};
void from_json(const nlohmann::json& j, SyncBasketData& value);

// An answer with its data record; "errors" is ignored.
template <class Data>
struct DataResponse {
    Data data;
};
template <class Data>
void from_json(const nlohmann::json& j, DataResponse<Data>& value) {
    sdk::json::require(j, "data", value.data);
}

class AutocompleteRequest final : public ShowcaseRequest<AutocompleteModels::Request, DataResponse<AutocompleteData>> {
public:
    using ShowcaseRequest::ShowcaseRequest;
};

class BasketQueryRequest final : public ShowcaseRequest<BasketModels::Request, DataResponse<BasketData>> {
public:
    using ShowcaseRequest::ShowcaseRequest;
};

class CardSearchRequest final : public ShowcaseRequest<CardSearchModels::Request, DataResponse<CardSearchData>> {
public:
    using ShowcaseRequest::ShowcaseRequest;
};

class CardsQueryRequest final : public ShowcaseRequest<OfferCardsModels::Request, DataResponse<CardsData>> {
public:
    using ShowcaseRequest::ShowcaseRequest;
};

class OffersListRequest final : public ShowcaseRequest<OffersListModels::Request, DataResponse<CardsData>> {
public:
    using ShowcaseRequest::ShowcaseRequest;
};

class ShowcaseQueryRequest final : public ShowcaseRequest<ShowcaseModels::Request, DataResponse<ShowcaseData>> {
public:
    using ShowcaseRequest::ShowcaseRequest;
};

// One entry of the synchronisation answer's "errors". Every member is required: an error object
// that lacks one (its "extensions" or any of their five members) makes the whole answer
// undecodable, even beside a good "data".
struct SyncBasketDataError {
    struct Inner {
        std::string errorMessage;
    };
    struct Extensions {
        std::string code;
        Inner error;
        std::int64_t statusCode = 0;
        std::string vtrErrCode;
        std::string errorMessage;
    };
    std::vector<std::string> path;
    std::string message;
    Extensions extensions;
};
void from_json(const nlohmann::json& j, SyncBasketDataError::Inner& value);
void from_json(const nlohmann::json& j, SyncBasketDataError::Extensions& value);
void from_json(const nlohmann::json& j, SyncBasketDataError& value);

struct SyncBasketResponse {
    SyncBasketData data;
    std::optional<std::vector<SyncBasketDataError>> errors;
};
void from_json(const nlohmann::json& j, SyncBasketResponse& value);

class SyncBasketRequest final : public ShowcaseRequest<SyncBasketModels::Request, SyncBasketResponse> {
public:
    using ShowcaseRequest::ShowcaseRequest;
    using DataError = SyncBasketDataError;
};

}  // namespace VizShowcase
