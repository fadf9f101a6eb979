// ZVProductModels.h — an order's product lines with their cut reason or gift promotion, the
// company's brands, and the availability answer and request.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphql/clients/CompanyBrand.h"
#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

// Check the result before use: a number outside 1 to 3 names no brand.
std::optional<CompanyBrandEnum> zvCompanyBrandFromRawValue(std::int64_t raw);

// Has no model base and no field table, so the mapping does not fill it; the cut-item constructor
// does.
struct ZVDolmModelProductCutReason {
    // Empty when the source's textual id is not a decimal integer, even if a description is
    // present.
    std::optional<ZVNumber> id;
    std::optional<std::string> _description;
};

// Filled by the gift constructor, under the same rule for its numeric code.
struct ZVDolmModelProductPromotion {
    std::optional<ZVNumber> code;
    std::optional<std::string> title;
};

// The order data's line kinds the product lines are made from.
struct ZVProductDetail {
    // Copied to productCode as text, so an id such as "00123" keeps its zeros.
    std::string id;
    std::string name;
    // Defaults to 0, so a price that was not set looks the same as a price of zero.
    double price = 0;
    double points = 0;
    std::optional<CompanyBrandEnum> companyBrandId;
};
struct ZVOrderItem {
    ZVProductDetail product;
    std::int64_t quantity = 0;
};
struct ZVOrderGift {
    struct Promotion {
        std::string id;
        std::string name;
    };
    ZVProductDetail product;
    std::int64_t quantity = 0;
    // The product line flattens this: an empty optional becomes a promotion record with empty
    // members.
    std::optional<Promotion> promotion;
};
struct ZVOrderCutItem {
    struct CutReason {
        std::string id;
        std::string description;
    };
    ZVProductDetail product;
    std::int64_t quantity = 0;
    // Treated like the gift's promotion: when it is empty, the product line still gets a cutReason
    // record.
    std::optional<CutReason> cutReason;
};

// One product line of an order (built in code, not mapped).
struct ZVDolmModelProduct {
    std::optional<std::string> productCode, productName;
    // Each converting constructor sets this, so a quantity of 0 is present and not empty.
    std::optional<std::int64_t> quantity;
    std::optional<CompanyBrandEnum> companyBrandId;
    // None of the constructors sets these three; they stay empty until other code assigns them.
    std::optional<std::int64_t> number, unitTableValue, unitMarketValue;
    std::optional<double> unitNetValue, unitPointsQuantity;
    // This pointer and the next are shared between copies of a line, so editing a reason through
    // one copy changes the other.
    std::shared_ptr<ZVDolmModelProductCutReason> cutReason;
    std::shared_ptr<ZVDolmModelProductPromotion> promotion;

    ZVDolmModelProduct() = default;
    // The three conversions are explicit, so an order line does not turn into a product line
    // unnoticed in a call.
    explicit ZVDolmModelProduct(const ZVOrderItem& item);
    explicit ZVDolmModelProduct(const ZVOrderGift& gift);
    explicit ZVDolmModelProduct(const ZVOrderCutItem& cutItem);
};

struct ZVDolmModelProductAvailability : ZVModelBase {
    // productCode is numeric here but text in ZVDolmModelProduct, so matching the two needs a
    // conversion that allows for leading zeros.
    std::optional<ZVNumber> availableQuantity, productCode;
    std::optional<std::string> productName, productDescription;
    static const ZVFieldTable<ZVDolmModelProductAvailability>& fieldTable();
};

struct ZVDolmModelProductAvailabilityRequest : ZVModelBase {
    // Each code is optional, and the record itself does not check that any is filled.
    std::optional<ZVNumber> productId, businessModelCode, cycle, functionCode, sellerCode;
    static const ZVFieldTable<ZVDolmModelProductAvailabilityRequest>& fieldTable();
};

}  // namespace Zadovov
