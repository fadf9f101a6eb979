// ZVOrderModels.h — one order of the commercial back end with its business, billing, delivery
// and address information, its representative, installments and document, the orders
// requests, the older Portuguese-keyed order, and the product quota.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

// The status of an order, by its integer code.
enum class ZVBusinessStatusType : std::int64_t {
    // 0 is an accepted code of its own, so a status of undefined differs from an empty optional.
    // The numbers are what the JSON carries and must not be renumbered.
    undefined = 0, captioning = 1, canceled = 2, separated = 3, pending = 4, shipped = 5, delivered = 6,
    // The numbering jumps from 8 to 11. zvBusinessStatusFromCode repeats these bounds by hand, so
    // a new enumerator also needs its number admitted there, or incoming values with it are
    // dropped.
    reserved = 7, approved = 8, cancelledSGI = 11, reorder = 12,
};
// Check the result before use: it is empty for a number without an enumerator, such as 9.
std::optional<ZVBusinessStatusType> zvBusinessStatusFromCode(std::int64_t code);

// Like the other records here, it starts with its optionals empty, which keeps a value that was
// not supplied apart from a zero or an empty text.
struct ZVDolmModelOrderRepresentative : ZVModelBase {
    std::optional<ZVNumber> representativeCode;
    std::optional<std::string> representativeName;
    static const ZVFieldTable<ZVDolmModelOrderRepresentative>& fieldTable();
};

// Its table has a hooked entry for the status, which routes reading through setValue below; its
// other members are plain entries.
struct ZVDolmModelOrderBusinessInformation : ZVModelBase {
    // An empty value can mean that no code arrived or that the code was not a known one; the two
    // cannot be told apart afterwards.
    std::optional<ZVBusinessStatusType> businessStatusCode;  // filled by the record itself
    std::optional<std::string> businessStatusName, businessStatusNameDetail;
    // orderingCycle is a number, while marketingCycle below is text, so the two cannot be compared
    // without a conversion.
    std::optional<ZVNumber> externalIntegrationStatus, orderingCycle;
    // The dates are kept as text; nothing in the record parses or checks them.
    std::optional<std::string> marketingCycle, orderingDate, marketingDate;
    std::optional<ZVNumber> itemsQuantity, pointsQuantity, totalAmount, tableValue, marketValue, netValue;
    std::optional<std::string> paymentPlanName;
    std::optional<ZVNumber> regularProductsValue;
    std::optional<std::string> businessModelName;

    // The set-value-by-name of the mapping: takes over "businessStatusCode" when the value is
    // an integer code of a status, passes everything else on.
    void setValue(const ZVJson& value, const std::string& key);
    static const ZVFieldTable<ZVDolmModelOrderBusinessInformation>& fieldTable();
};

// The invoice number is numeric here but text in ZVModelOrder (numeroNotaFiscal).
struct ZVDolmModelOrderBillingInformation : ZVModelBase {
    std::optional<ZVNumber> fiscalStatus, invoiceNumber;
    std::optional<std::string> billingDate;
    static const ZVFieldTable<ZVDolmModelOrderBillingInformation>& fieldTable();
};

// The code is a plain number that is not checked against ZVBusinessStatusType, so 9 can be stored
// here although the business information would refuse it.
struct ZVDolmModelOrderBusinessStatus : ZVModelBase {
    std::optional<ZVNumber> code;
    std::optional<std::string> name;
    std::optional<ZVNumber> masterCode, level;
    static const ZVFieldTable<ZVDolmModelOrderBusinessStatus>& fieldTable();
};

struct ZVDolmModelOrderDeliveryAddress : ZVModelBase {
    // The house number is text, so a value such as "12A" fits.
    std::optional<std::string> addressLevel0, addressLevel1, addressLevel2, addressLevel3, addressLevel4,
        addressLevel5, number, additionalAddressDetails;
    std::optional<bool> selected;  // code only
    static const ZVFieldTable<ZVDolmModelOrderDeliveryAddress>& fieldTable();
};

struct ZVDolmModelOrderDeliveryInformation : ZVModelBase {
    // Three separate dates, each possibly empty; the record does not fall back from one to
    // another.
    std::optional<std::string> originalScheduledDeliveryDate, scheduledDeliveryDate, deliveryDate;
    std::optional<ZVNumber> carrierCode;
    std::optional<std::string> carrierName;
    static const ZVFieldTable<ZVDolmModelOrderDeliveryInformation>& fieldTable();
};

// The nested records are held by shared pointers: copying an order copies the pointers, so a
// change made through one copy shows in the other.
struct ZVDolmModelOrder : ZVModelBase {
    std::optional<std::string> number;
    // This pointer and the ones below start out null, so test each before following it.
    std::shared_ptr<ZVDolmModelOrderRepresentative> representative;
    std::shared_ptr<ZVDolmModelOrderBusinessInformation> businessInformation;
    std::shared_ptr<ZVDolmModelOrderBillingInformation> billingInformation;
    std::shared_ptr<ZVDolmModelOrderDeliveryInformation> deliveryInformation;
    std::shared_ptr<ZVDolmModelOrderDeliveryAddress> deliveryAddress;
    static const ZVFieldTable<ZVDolmModelOrder>& fieldTable();
};

// Unlike the order, this record has no nested records, so a copy of it is independent of the
// source.
struct ZVDolmModelOrderInstallment : ZVModelBase {
    // number is numeric here, whereas the order's own number is text.
    std::optional<ZVNumber> number, orderingNumber, representativeCode;
    // Two independent flags with three states each: empty, false and true. Testing just
    // has_value() would take a stored false for a yes.
    std::optional<bool> open, overdue;  // code only
    std::optional<std::string> issueDate, dueDate;
    // The balances and overdueDays are stored as given; none is computed from the others or from
    // dueDate.
    std::optional<ZVNumber> originalValue, openBalance, currentOpenBalance, paymentType, paymentPlanCode,
        paymentPlanName, overdueDays;
    static const ZVFieldTable<ZVDolmModelOrderInstallment>& fieldTable();
};

struct ZVDolmModelOrderPDF : ZVModelBase {
    std::optional<std::string> url;
    static const ZVFieldTable<ZVDolmModelOrderPDF>& fieldTable();
};

// The orders feature's filter rides along as its values (code only).
struct ZVDolmModelOrdersRequest : ZVModelBase {
    // An empty optional means that no options were set, which differs from a list that was set but
    // has no elements.
    std::optional<std::vector<std::string>> includeOptions;
    // Holds JSON of any shape; its table entry passes it on without a check.
    std::optional<ZVJson> filter;
    static const ZVFieldTable<ZVDolmModelOrdersRequest>& fieldTable();
};

// The older order form.
struct ZVModelOrder : ZVModelBase {
    // dataPedido is a number, unlike the text dates of the newer order records.
    std::optional<ZVNumber> dataPedido, codigoPedido, valor;
    std::optional<std::string> ciclo;
    // dtPrevisaoEntrega is numeric as well, so code that handles both order forms must treat their
    // dates differently.
    std::optional<ZVNumber> pontos, dtPrevisaoEntrega;
    // The status is free text here and does not pass through ZVBusinessStatusType.
    std::optional<std::string> status, meioCaptacao, meioPagamento, numeroNotaFiscal;
    static const ZVFieldTable<ZVModelOrder>& fieldTable();
};

struct ZVModelOrdersRequest : ZVModelBase {
    std::optional<std::string> userName;
    static const ZVFieldTable<ZVModelOrdersRequest>& fieldTable();
};

struct ZVModelQuotaType : ZVModelBase {
    std::optional<ZVNumber> quotaTypeId;
    std::optional<std::string> quotaTypeName;
    static const ZVFieldTable<ZVModelQuotaType>& fieldTable();
};

struct ZVModelQuotaApplication : ZVModelBase {
    std::optional<ZVNumber> quotaApplicationId;
    std::optional<std::string> quotaApplicationName;
    static const ZVFieldTable<ZVModelQuotaApplication>& fieldTable();
};

// Combines plain numbers with two nested records, which copies of a quota share.
struct ZVModelQuota : ZVModelBase {
    std::optional<ZVNumber> quotaCode, productCode;
    // Null until set, as is quotaApplication; check before reading the id or the name.
    std::shared_ptr<ZVModelQuotaType> quotaType;
    std::shared_ptr<ZVModelQuotaApplication> quotaApplication;
    // applyOnGifts is a number, not a bool, so look at its value: a stored 0 still counts as
    // present. The quantities are independent: with a total of 10 and 4 used,
    // avaliableQuotaQuantity stays empty unless it is set. Its spelling is also its key.
    std::optional<ZVNumber> applyOnGifts, totalQuotaQuantity, usedQuotaQuantity, avaliableQuotaQuantity;
    static const ZVFieldTable<ZVModelQuota>& fieldTable();
};

// The codes are numbers, so leading zeros of a textual code are not kept.
struct ZVModelQuotaRequest : ZVModelBase {
    std::optional<ZVNumber> productId, businessModelCode, cycle, commercialStructureCode, sellerCode;
    static const ZVFieldTable<ZVModelQuotaRequest>& fieldTable();
};

}  // namespace Zadovov
