// OrderRecords.h — the records the notebook back end reports about a consultant and her carts:
// Consultant, Cycle, Order, OrderItem, and the date form of every notebook answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/Decimal.h>

namespace Tabulo {

// "yyyy-MM-dd'T'HH:mm:ss.SSSZ", ISO 8601 calendar, UTC, "en_US_POSIX": the one date form of the
// notebook's answers. Made once, shared between threads.
const sdk::DateFormatter& iso8601Full();
// A date of that form only (a colon in the offset or missing milliseconds give nothing).
std::optional<sdk::Date> notebookDate(const std::string& text);

struct Cycle {
    std::uint64_t code = 0;
    sdk::Date startDate;
    sdk::Date endDate;
    bool operator==(const Cycle&) const = default;

    // The last two digits of the code ("34" for 1234, "05" for 1205); a one-digit code is
    // written with a leading zero ("05" for 5).
    static std::string onlyCode(const Cycle& cycle);
};

struct Consultant {
    std::uint64_t identifier = 0;  // "id"
    std::optional<Cycle> cycle;
    bool operator==(const Consultant&) const = default;
};

struct OrderItem {
    std::uint64_t productCode = 0;
    std::string origin;
    std::string productDescription;
    std::uint64_t unitPoints = 0;
    std::uint64_t totalPoints = 0;
    sdk::Decimal totalPrice;
    sdk::Decimal totalProfit;
    bool choosable = false;
    std::uint64_t amount = 0;
    std::uint64_t magazineAmount = 0;
    sdk::Decimal unitPrice;
    sdk::Decimal unitProfit;
    std::string imageUrl;
    bool isKit = false;
    bool operator==(const OrderItem&) const = default;
};

struct Order {
    std::uint64_t cartNumber = 0;
    std::string uuid;  // "cartUuid"
    std::string status;
    std::string type;
    sdk::Date createdAt;
    std::uint64_t totalRegularItems = 0;
    std::uint64_t totalBenefitItems = 0;
    std::uint64_t totalItems = 0;
    std::uint64_t totalPoints = 0;
    sdk::Decimal total;  // "cartTotal"
    sdk::Decimal regularItemsProfit;
    sdk::Decimal benefitItemsProfit;
    sdk::Decimal totalProfit;
    std::string magazineCycle;
    std::vector<OrderItem> regularItems;
    std::vector<OrderItem> benefitItems;
    bool operator==(const Order&) const = default;
};

// Strict decoders (no text for a number, no number for a flag, dates in the one form only).
void from_json(const nlohmann::json& value, Cycle& out);
void from_json(const nlohmann::json& value, Consultant& out);
void from_json(const nlohmann::json& value, OrderItem& out);
void from_json(const nlohmann::json& value, Order& out);

// Reads the instant under `key` of `object`, failing the decoding for any other form.
void requireInstant(const nlohmann::json& object, const char* key, sdk::Date& out);

}  // namespace Tabulo
