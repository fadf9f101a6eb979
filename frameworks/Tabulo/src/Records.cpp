// Records.cpp — strict decoding of the notebook's records and documents.
#include <cstdio>
#include <mutex>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

#include "Responses.h"

namespace Tabulo {

using sdk::json::require;

// Turns the back end's JSON into typed records, failing on the first required key that is missing
// or of the wrong form. Each create function checks that a body is present, views its bytes as
// text and decodes it, and the from_json overloads call one another for nested records. Failures
// inside the decoders are thrown, and create hands its caller a result holding either the value or
// the error. Dates pass a shape check before they reach the one shared formatter.
const sdk::DateFormatter& iso8601Full() {
    // Initialised on the first call; the language makes that thread-safe, and the object is const
    // afterwards. The zone set here does not override an offset in the text: 09:26:53.589-0300 is
    // the instant 12:26:53.589 UTC.
    static const sdk::DateFormatter formatter = [] {
        sdk::DateFormatter f;
        f.setLocale(sdk::Locale("en_US_POSIX"));
        f.setTimeZone(sdk::TimeZone::fromSecondsFromGMT(0));
        f.setCalendar(sdk::Calendar(sdk::Calendar::Identifier::iso8601));
        f.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
        return f;
    }();
    return formatter;
}

namespace {
// "2023-03-14T09:26:53.589-0300": date, time to the millisecond and a four-digit offset.
bool hasNotebookDateShape(const std::string& text) {
    // In this pattern d stands for one digit and + for either sign; any other character must match
    // itself. It is 28 characters long, so a time ending in Z (24) or an offset with a colon (29)
    // already fails on length.
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:dd.ddd+dddd";
    // Must come before the loop, which indexes the text by the pattern's length.
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[i];
        if (shape[i] == 'd') {
            if (c < '0' || c > '9') return false;
        } else if (shape[i] == '+') {
            if (c != '+' && c != '-') return false;
        } else if (c != shape[i]) {
            return false;
        }
    }
    return true;
}
}  // namespace

// The shape check looks at characters, not at ranges: month 13 passes it, and the formatter has
// the last word.
std::optional<sdk::Date> notebookDate(const std::string& text) {
    if (!hasNotebookDateShape(text)) return std::nullopt;
    return iso8601Full().date(text);
}

// A missing key or a value that is not text fails in require, before any date parsing. The output
// is written only after a successful parse.
void requireInstant(const nlohmann::json& object, const char* key, sdk::Date& out) {
    std::string text;
    require(object, key, text);
    auto date = notebookDate(text);
    if (!date) {
        // The key is given as the path, so the error tells which date was wrong. This call must
        // not return, as the date is dereferenced next.
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {key},
                                "Date string does not match format expected by formatter.");
    }
    out = *date;
}

std::string Cycle::onlyCode(const Cycle& cycle) {
    std::string digits = std::to_string(cycle.code);
    // Without the padding, a single digit would make size() - 2 wrap around and substr would
    // throw. Code 0 becomes "00".
    if (digits.size() < 2) digits.insert(0, "0");
    return digits.substr(digits.size() - 2);
}

void from_json(const nlohmann::json& v, Cycle& out) {
    require(v, "code", out.code);
    requireInstant(v, "startDate", out.startDate);
    requireInstant(v, "endDate", out.endDate);
}

void from_json(const nlohmann::json& v, Consultant& out) {
    require(v, "id", out.identifier);
    // The cycle is not required, so a consultant without one still decodes.
    sdk::json::optional(v, "cycle", out.cycle);
}

void from_json(const nlohmann::json& v, OrderItem& out) {
    require(v, "productCode", out.productCode);
    require(v, "origin", out.origin);
    require(v, "productDescription", out.productDescription);
    require(v, "unitPoints", out.unitPoints);
    require(v, "totalPoints", out.totalPoints);
    require(v, "totalPrice", out.totalPrice);
    require(v, "totalProfit", out.totalProfit);
    require(v, "choosable", out.choosable);
    require(v, "amount", out.amount);
    require(v, "magazineAmount", out.magazineAmount);
    require(v, "unitPrice", out.unitPrice);
    require(v, "unitProfit", out.unitProfit);
    require(v, "imageUrl", out.imageUrl);
    require(v, "isKit", out.isKit);
}

// The keys cartUuid and cartTotal fill uuid and total; the other keys match their fields. The item
// lists go through the OrderItem decoder, so one bad item fails the whole order.
void from_json(const nlohmann::json& v, Order& out) {
    require(v, "cartNumber", out.cartNumber);
    require(v, "cartUuid", out.uuid);
    require(v, "status", out.status);
    require(v, "type", out.type);
    requireInstant(v, "createdAt", out.createdAt);
    require(v, "totalRegularItems", out.totalRegularItems);
    require(v, "totalBenefitItems", out.totalBenefitItems);
    require(v, "totalItems", out.totalItems);
    require(v, "totalPoints", out.totalPoints);
    require(v, "cartTotal", out.total);
    require(v, "regularItemsProfit", out.regularItemsProfit);
    require(v, "benefitItemsProfit", out.benefitItemsProfit);
    require(v, "totalProfit", out.totalProfit);
    require(v, "magazineCycle", out.magazineCycle);
    require(v, "regularItems", out.regularItems);
    require(v, "benefitItems", out.benefitItems);
}

// The comparison is exact and case-sensitive: "ok" gives notFound, and the product then counts as
// not sent.
ProductErrorStatus productErrorStatusFromText(const std::string& text) {
    if (text == "OK") return ProductErrorStatus::none;
    if (text == "UNAVAILABLE") return ProductErrorStatus::unavailable;
    if (text == "QUANTITY_ERROR") return ProductErrorStatus::quantityError;
    return ProductErrorStatus::notFound;
}

void from_json(const nlohmann::json& v, Product& out) {
    require(v, "productCode", out.productCode);
    require(v, "description", out.description);
    std::string status;
    // Read as text first, so an unknown status is mapped rather than rejected; a missing one still
    // fails.
    require(v, "status", status);
    out.status = productErrorStatusFromText(status);
    require(v, "quantity", out.quantity);
    require(v, "totalPrice", out.totalPrice);
    // Only the points per unit may be missing; totalPoints is required.
    sdk::json::optional(v, "unitPoints", out.unitPoints);
    require(v, "totalPoints", out.totalPoints);
}

// The key carts fills openOrders; the single-order answer below uses cart instead.
void from_json(const nlohmann::json& v, OpenOrdersResponse& out) {
    require(v, "consultant", out.consultant);
    require(v, "carts", out.openOrders);
}

void from_json(const nlohmann::json& v, OrderResponse& out) {
    require(v, "consultant", out.consultant);
    require(v, "cart", out.order);
}

void from_json(const nlohmann::json& v, Summary& out) {
    require(v, "allItems", out.allItems);
    require(v, "errorItems", out.errorItems);
    require(v, "addedItems", out.addedItems);
    require(v, "allPoints", out.allPoints);
    require(v, "addedPoints", out.addedPoints);
    require(v, "addedProducts", out.addedProducts);
    require(v, "errorProducts", out.errorProducts);
}

namespace {

// Unlike a product's status, an unknown message is an error: it is printed and the decoding fails.
// The path is empty because this function does not know the key it was read from.
CheckoutResponseMessage messageFrom(const std::string& text) {
    if (text == "CART_SUBMITTED_SUCCESS") return CheckoutResponseMessage::cartSubmittedSuccess;
    if (text == "CART_SUBMITTED_PARTIAL_SUCCESS") return CheckoutResponseMessage::cartSubmittedPartialSuccess;
    if (text == "CART_SUBMITTED_ERROR") return CheckoutResponseMessage::cartSubmittedError;
    std::printf("%s\n", text.c_str());
    sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {}, "Error decoding " + text);
}

// Views the bytes without copying, so the data must outlive the view. The length is passed along,
// so no terminating zero is needed.
std::string_view bodyText(const sdk::Data& data) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

}  // namespace

void from_json(const nlohmann::json& v, CheckoutResponse& out) {
    require(v, "submittedOrderId", out.submittedOrderId);
    require(v, "consultant", out.consultant);
    std::string message;
    require(v, "message", message);
    try {
        out.message = messageFrom(message);
    } catch (...) {
        // Adds the key to the error that messageFrom raised with an empty path.
        sdk::json::detail::rethrowBelow("message");
    }
    require(v, "summary", out.summary);
    require(v, "products", out.products);
}

// Absent data is reported as emptyData without decoding; data that is present but has no bytes
// goes to the decoder.
sdk::Result<OpenOrdersResponse, OpenOrdersResponse::CreateError> OpenOrdersResponse::create(
    const std::optional<sdk::Data>& data) {
    if (!data) return sdk::failure(CreateError{CodingError::emptyData});
    auto decoded = sdk::json::decodeText<OpenOrdersResponse>(bodyText(*data));
    if (!decoded) return sdk::failure(CreateError{decoded.error()});
    return decoded.value();
}

// Success may hold no order, so callers must check both the result and the optional inside it.
sdk::Result<std::optional<OrderResponse>, OrderResponse::CreateError> OrderResponse::create(
    const std::optional<sdk::Data>& data) {
    if (!data) return sdk::failure(CreateError{ResponseCodingError::emptyData});
    auto decoded = sdk::json::decodeText<std::optional<OrderResponse>>(bodyText(*data));
    if (!decoded) return sdk::failure(CreateError{decoded.error()});
    return decoded.value();
}

// Follows the same steps as the open orders, but here an unknown message text also ends in an
// error.
sdk::Result<CheckoutResponse, CheckoutResponse::CreateError> CheckoutResponse::create(
    const std::optional<sdk::Data>& data) {
    if (!data) return sdk::failure(CreateError{CodingError::emptyData});
    auto decoded = sdk::json::decodeText<CheckoutResponse>(bodyText(*data));
    if (!decoded) return sdk::failure(CreateError{decoded.error()});
    return decoded.value();
}

}  // namespace Tabulo
