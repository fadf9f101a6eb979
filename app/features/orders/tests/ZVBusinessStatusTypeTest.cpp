// ZVBusinessStatusTypeTest.cpp — status codes by country, raw values, colours and order units.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>
#include <sdk/testing/TreePaths.h>

#include "features/orders/ZVBusinessStatusType.h"

namespace Zadovov::zv_business_status_type_test {
namespace {

using S = ZVBusinessStatusType;
using C = ZVCountryType;

// The tests fix how the numbers in an order become a status and what is shown for it. Two kinds of
// number are kept apart: a raw value names a status by itself, while a code from the back end
// means something only together with a country. The table test checks fromCode() against two
// written-out tables, and the fixture tests run the same function over the local back end's order
// files, where the status name says which result is right. Colours and unit totals are checked on
// values built in place.
TEST(ZVBusinessStatusType, RawValues) {
    // 9 and 10 are a gap inside the range, while -1 and 13 lie just outside it; all four give no
    // status instead of a nearby one.
    EXPECT_EQ(businessStatus::fromRawValue(9), std::nullopt);
    EXPECT_EQ(businessStatus::fromRawValue(10), std::nullopt);
    EXPECT_EQ(businessStatus::fromRawValue(-1), std::nullopt);
    EXPECT_EQ(businessStatus::fromRawValue(13), std::nullopt);
    EXPECT_EQ(businessStatus::fromRawValue(11), S::cancelledSGI);
    EXPECT_EQ(businessStatus::fromRawValue(12), S::reorder);
    // The round trip dereferences the optional unchecked, so this list may hold existing raw
    // values only and has to skip 9 and 10.
    for (int raw : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
        EXPECT_EQ(businessStatus::rawValue(*businessStatus::fromRawValue(raw)), raw);
}

// Code n is at index n - 1. Code 2 is peru[1], undefined, but other[1], canceled; the two tables
// agree at 9, 11 and 12 alone, so a code can't be read without its country.
TEST(ZVBusinessStatusType, CodesByCountry) {
    const S peru[] = {S::approved, S::undefined, S::approved, S::separated, S::reserved, S::shipped,
                      S::delivered, S::pending, S::undefined, S::canceled, S::cancelledSGI, S::reorder};
    const S other[] = {S::captioning, S::canceled, S::separated, S::pending, S::shipped, S::delivered,
                       S::reserved, S::approved, S::undefined, S::undefined, S::cancelledSGI, S::reorder};
    for (int code = 1; code <= 12; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(businessStatus::fromCode(code, C::peru), peru[code - 1]);
        EXPECT_EQ(businessStatus::fromCode(code, C::malaysia), peru[code - 1]);
        // C::none goes with the second table, so a missing country still gives usable statuses.
        for (auto country : {C::chile, C::argentina, C::none, C::mexico, C::brazil})
            EXPECT_EQ(businessStatus::fromCode(code, country), other[code - 1]);
    }
    // Codes beyond either end of 1 to 12, and the hole at 9, read as undefined in every country.
    for (auto country : countryType::allCases) {
        EXPECT_EQ(businessStatus::fromCode(0, country), S::undefined);
        EXPECT_EQ(businessStatus::fromCode(13, country), S::undefined);
        EXPECT_EQ(businessStatus::fromCode(9, country), S::undefined);
    }
    // Without a code there is nothing to look up, and the status reads as undefined.
    EXPECT_EQ(businessStatus::fromOrderStatus(OrderStatus{"x", std::nullopt}, C::chile), S::undefined);
}

// The local back end's consultants of Peru and Malaysia see their orders as their country
// numbers them: every order has a state of that table, a delivered one is delivered, and none is
// sent by a carrier of another country.
TEST(ZVBusinessStatusType, TheLocalOrdersOfPeruAndMalaysiaCarryStatesTheirCountryDefines) {
    struct Case { const char* persona; C country; };
    for (const auto& c : {Case{"7007", C::peru}, Case{"5005", C::malaysia}}) {
        SCOPED_TRACE(c.persona);
        std::ifstream in(sdk::test::sourcePath(std::string("tools/localbackend/fixtures/personas/") + c.persona +
                                               "/collections/orders.json"));
        ASSERT_TRUE(in.good());
        const auto orders = nlohmann::json::parse(in);
        // With no orders the loop below would pass without having checked anything.
        ASSERT_FALSE(orders.empty());
        // Malaysia's statuses are named in English.
        const std::map<std::string, S> expected{{"Entregado", S::delivered}, {"Pendiente", S::pending},
                                                {"Facturado", S::approved}, {"Aprobado", S::approved},
                                                {"En preparación", S::separated}, {"Delivered", S::delivered},
                                                {"Invoiced", S::approved}, {"In preparation", S::separated}};
        for (const auto& order : orders) {
            SCOPED_TRACE(order.at("id").get<std::string>());
            // The list and the detail each carry a status of their own, so both have to be right.
            for (const char* part : {"list", "detail"}) {
                const auto& status = order.at(part).at("status");
                // The status id is the country's code: 7 is delivered here but would be reserved
                // by the other table.
                const auto state = businessStatus::fromCode(status.at("id").get<std::int64_t>(), c.country);
                EXPECT_NE(state, S::undefined);
                const auto name = expected.find(status.at("name").get<std::string>());
                // Stops the test before the end iterator is dereferenced. A new status name in the
                // fixtures needs an entry in the map.
                ASSERT_NE(name, expected.end());
                EXPECT_EQ(state, name->second);
            }
            const auto& delivery = order.at("detail").at("deliveryInformation");
            EXPECT_NE(delivery.at("shippingProvider"), "Chilexpress");
            EXPECT_EQ(delivery.at("shippingAddress").get<std::string>().find("Santiago"), std::string::npos);
        }
    }
}

// Everywhere else the local orders' codes read by the other table: cancelled (2) is the code of
// none of them until it is cancelled.
TEST(ZVBusinessStatusType, TheLocalOrdersOfTheOtherCountriesCarryStatesTheirCountryDefines) {
    struct Case { const char* persona; C country; };
    // "Facturado" is captioning here but approved for Peru and Malaysia, whose table has no
    // captioning at all. The two maps therefore can't be merged.
    const std::map<std::string, S> expected{{"Facturado", S::captioning}, {"En preparación", S::separated},
                                            {"Entregado", S::delivered}, {"Pendiente", S::pending},
                                            {"Aprobado", S::approved}};
    for (const auto& c : {Case{"1001", C::argentina}, Case{"2002", C::argentina}, Case{"3003", C::chile},
                          Case{"4004", C::argentina}, Case{"6006", C::mexico}, Case{"9009", C::chile}}) {
        SCOPED_TRACE(c.persona);
        std::ifstream in(sdk::test::sourcePath(std::string("tools/localbackend/fixtures/personas/") + c.persona +
                                               "/collections/orders.json"));
        ASSERT_TRUE(in.good());
        const auto orders = nlohmann::json::parse(in);
        ASSERT_FALSE(orders.empty());
        for (const auto& order : orders) {
            SCOPED_TRACE(order.at("id").get<std::string>());
            for (const char* part : {"list", "detail"}) {
                const auto& status = order.at(part).at("status");
                const auto name = expected.find(status.at("name").get<std::string>());
                ASSERT_NE(name, expected.end());
                EXPECT_EQ(businessStatus::fromCode(status.at("id").get<std::int64_t>(), c.country), name->second);
            }
        }
    }
}

TEST(ZVBusinessStatusType, Colours) {
    using Colors = businessStatus::Colors;
    const Colors cancelled{"#e74627", "#ffbfb3", "#f04f23", "#f58230"};
    EXPECT_EQ(businessStatus::colors(S::canceled), cancelled);
    EXPECT_EQ(businessStatus::colors(S::cancelledSGI), cancelled);
    EXPECT_EQ(businessStatus::colors(S::delivered), (Colors{"8cc760", "ecffc6", "#8EBE2F", "#86DDD4"}));
    // These are all the statuses besides delivered and the two cancelled ones. They share one set,
    // so colour alone does not tell pending from approved or undefined.
    for (auto s : {S::undefined, S::captioning, S::separated, S::pending, S::shipped, S::reserved, S::approved, S::reorder})
        EXPECT_EQ(businessStatus::colors(s), (Colors{"#fcc433", "fff3cd", "#F3971F", "#fcc433"}));
}

TEST(ZVBusinessStatusType, TotalUnits) {
    Order order;
    // An order without any lines gives the text "0", not an empty one.
    EXPECT_EQ(orderTotalUnits(order), "0");
    order.items = {OrderItem{{}, 3}, OrderItem{{}, 4}};
    order.gifts = {OrderGift{{}, 2, std::nullopt}};
    // Products, gifts and cut items all count: 3 + 4 + 2 + 4000000000 = 4000000009. A sum kept in
    // a signed 32-bit integer would overflow, as its limit is 2147483647.
    order.cutItems = {OrderCutItem{{}, 4000000000LL, std::nullopt}};
    EXPECT_EQ(orderTotalUnits(order), "4000000009");
}

}  // namespace
}  // namespace Zadovov::zv_business_status_type_test
