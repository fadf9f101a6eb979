// ZVProductModels.cpp — product lines from the order data, brands and availability tables.
#include "platform/rest/models/ZVProductModels.h"

#include "platform/rest/models/ZVCommercialStructureModels.h"

// Pairs a member with a key of the same spelling, so a member's name is part of the data format.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
// Builds the table once, on the first fieldTable() call; the entries rely on the Self alias
// declared just before them.
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

std::optional<CompanyBrandEnum> zvCompanyBrandFromRawValue(std::int64_t raw) {
    // The test keeps the cast within 1 to 3: 2 becomes a brand, 0 and 4 give an empty result.
    if (raw >= 1 && raw <= 3) return static_cast<CompanyBrandEnum>(raw);
    return std::nullopt;
}

namespace {
// Converts a textual id to the number type of the mapped records; text that zvDecimalInteger does
// not accept gives an empty number instead of an error.
std::optional<ZVNumber> decimalNumber(const std::string& text) {
    if (auto v = zvDecimalInteger(text)) return ZVNumber(static_cast<long long>(*v));
    return std::nullopt;
}
}  // namespace

// The price becomes unitNetValue. cutReason and promotion stay null, which sets such a line apart
// from gift and cut lines.
ZVDolmModelProduct::ZVDolmModelProduct(const ZVOrderItem& item)
    : productCode(item.product.id), productName(item.product.name), quantity(item.quantity),
      companyBrandId(item.product.companyBrandId), unitNetValue(item.product.price),
      unitPointsQuantity(item.product.points) {}

// Price and brand are not taken over, so unitNetValue and companyBrandId stay empty. The promotion
// record is created for every gift, even one without a promotion.
ZVDolmModelProduct::ZVDolmModelProduct(const ZVOrderGift& gift)
    : productCode(gift.product.id), productName(gift.product.name), quantity(gift.quantity),
      unitPointsQuantity(gift.product.points), promotion(std::make_shared<ZVDolmModelProductPromotion>()) {
    // Without a promotion the record remains, with its code and title empty, so a non-null pointer
    // alone does not prove that there was one.
    if (gift.promotion) {
        // An id of "12" gives code 12. If the id is not a decimal integer the code stays empty,
        // but the title is still set.
        promotion->code = decimalNumber(gift.promotion->id);
        promotion->title = gift.promotion->name;
    }
}

// Mirrors the gift constructor with cutReason in place of promotion: the pointer is set for every
// cut line, and promotion stays null.
ZVDolmModelProduct::ZVDolmModelProduct(const ZVOrderCutItem& cutItem)
    : productCode(cutItem.product.id), productName(cutItem.product.name), quantity(cutItem.quantity),
      unitPointsQuantity(cutItem.product.points), cutReason(std::make_shared<ZVDolmModelProductCutReason>()) {
    if (cutItem.cutReason) {
        cutReason->id = decimalNumber(cutItem.cutReason->id);
        cutReason->_description = cutItem.cutReason->description;
    }
}

// Just the availability records get tables; ZVDolmModelProduct is filled by the constructors
// above.
ZV_TABLE(ZVDolmModelProductAvailability, F(availableQuantity), F(productCode), F(productName), F(productDescription))
ZV_TABLE(ZVDolmModelProductAvailabilityRequest, F(productId), F(businessModelCode), F(cycle), F(functionCode),
         F(sellerCode))

}  // namespace Zadovov
