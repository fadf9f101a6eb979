// ZVOrderModels.cpp — field tables of the order records and the business status take-over.
#include "platform/rest/models/ZVOrderModels.h"

// #name turns the member's name into the entry's key: F(orderingCycle) in the business
// information's table becomes field<Self>("orderingCycle", &Self::orderingCycle). Renaming a
// member therefore renames its key as well.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
// Defines the record's fieldTable(). The table is a function-local static, built on the first call
// and returned by reference from then on. The Self alias must stand ahead of __VA_ARGS__, because
// the entries refer to it.
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
// Needs a Self alias in scope, so it is usable inside the arguments of ZV_TABLE but not on its
// own.
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

// Yields a status just for numbers that have an enumerator; the caller gets an empty result for
// the rest.
std::optional<ZVBusinessStatusType> zvBusinessStatusFromCode(std::int64_t code) {
    // The cast itself would accept any integer, so the range is tested first: 11 gives
    // cancelledSGI, while -1, 9, 10 and 13 give an empty result.
    if ((code >= 0 && code <= 8) || code == 11 || code == 12) return static_cast<ZVBusinessStatusType>(code);
    return std::nullopt;
}

void ZVDolmModelOrderBusinessInformation::setValue(const ZVJson& value, const std::string& key) {
    // This key must be finished here and not reach the table lookup below: its table entry reads
    // by calling setValue with the same key, which would recurse without end.
    if (key == "businessStatusCode") {
        if (value.is_number_integer()) {
            // A rejected value leaves the earlier status in place instead of clearing it. With
            // shipped stored, 9, null, the text "5" and 5.0 all leave it at shipped; 6 changes it
            // to delivered.
            if (auto status = zvBusinessStatusFromCode(value.get<std::int64_t>())) businessStatusCode = status;
        }
        return;  // anything else: the base ignores a key it cannot see
    }
    // The other keys go through the same table that the mapping uses, so a member added to the
    // table is settable by name without a change here.
    const auto* entry = fieldTable().byKey(key);
    // An unknown key, a code-only entry and an entry without a reader are all skipped silently.
    if (entry && !entry->codeOnly && entry->read) entry->read(*this, value, 0);
}

namespace {
// Hands the filter's JSON over unchanged; an empty filter stays empty.
std::optional<ZVJson> passThrough(const std::optional<ZVJson>& v) { return v; }
}  // namespace

ZV_TABLE(ZVDolmModelOrderRepresentative, F(representativeCode), F(representativeName))
ZV_TABLE(ZVDolmModelOrderBusinessInformation,
         hookedField<Self>(
             "businessStatusCode", [](Self& r, const ZVJson& v) { r.setValue(v, "businessStatusCode"); },
             [](const Self& r) -> std::optional<ZVJson> {
                 // An absent status yields no value rather than 0, since 0 is itself a status,
                 // undefined.
                 if (!r.businessStatusCode) return std::nullopt;
                 // Writes the integer that setValue accepts, so a status survives the round trip:
                 // shipped is written as 5, and 5 is read back as shipped.
                 return ZVJson(static_cast<std::int64_t>(*r.businessStatusCode));
             }),
         F(businessStatusName), F(businessStatusNameDetail), F(externalIntegrationStatus), F(orderingCycle),
         F(marketingCycle), F(orderingDate), F(marketingDate), F(itemsQuantity), F(pointsQuantity), F(totalAmount),
         F(tableValue), F(marketValue), F(netValue), F(paymentPlanName), F(regularProductsValue),
         F(businessModelName))
ZV_TABLE(ZVDolmModelOrderBillingInformation, F(fiscalStatus), F(invoiceNumber), F(billingDate))
ZV_TABLE(ZVDolmModelOrderBusinessStatus, F(code), F(name), F(masterCode), F(level))
ZV_TABLE(ZVDolmModelOrderDeliveryAddress, F(addressLevel0), F(addressLevel1), F(addressLevel2), F(addressLevel3),
         F(addressLevel4), F(addressLevel5), F(number), F(additionalAddressDetails), F(selected))
ZV_TABLE(ZVDolmModelOrderDeliveryInformation, F(originalScheduledDeliveryDate), F(scheduledDeliveryDate),
         F(deliveryDate), F(carrierCode), F(carrierName))
ZV_TABLE(ZVDolmModelOrder, F(number), F(representative), F(businessInformation), F(billingInformation),
         F(deliveryInformation), F(deliveryAddress))
ZV_TABLE(ZVDolmModelOrderInstallment, F(number), F(orderingNumber), F(representativeCode), F(open), F(overdue),
         F(issueDate), F(dueDate), F(originalValue), F(openBalance), F(currentOpenBalance), F(paymentType),
         F(paymentPlanCode), F(paymentPlanName), F(overdueDays))
ZV_TABLE(ZVDolmModelOrderPDF, F(url))
ZV_TABLE(ZVDolmModelOrdersRequest, F(includeOptions), codeOnlyField<Self>("filter", &Self::filter, passThrough))
ZV_TABLE(ZVModelOrder, F(dataPedido), F(codigoPedido), F(valor), F(ciclo), F(pontos), F(dtPrevisaoEntrega),
         F(status), F(meioCaptacao), F(meioPagamento), F(numeroNotaFiscal))
ZV_TABLE(ZVModelOrdersRequest, F(userName))
ZV_TABLE(ZVModelQuotaType, F(quotaTypeId), F(quotaTypeName))
ZV_TABLE(ZVModelQuotaApplication, F(quotaApplicationId), F(quotaApplicationName))
ZV_TABLE(ZVModelQuota, F(quotaCode), F(productCode), F(quotaType), F(quotaApplication), F(applyOnGifts),
         F(totalQuotaQuantity), F(usedQuotaQuantity), F(avaliableQuotaQuantity))
ZV_TABLE(ZVModelQuotaRequest, F(productId), F(businessModelCode), F(cycle), F(commercialStructureCode),
         F(sellerCode))

}  // namespace Zadovov
