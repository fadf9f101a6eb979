// ZVUserBuilders.h — the user record built from each of its sources (the GraphQL user, the
// start-up user, a GraphQL leader, a person of the back end, a code, a person of the group
// indicators), the stored
// signed-in user, and the menu filter that depends on her.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/authentication/user/AppStartup.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// A person of the group indicators.
struct ZVPeruIndicatorsModelPerson {
    std::optional<std::string> name;
    std::optional<std::int64_t> code;
};

// An identifier text read whole as a decimal integer; 0 for anything else.
std::int64_t zvCodeFromText(const std::string& text);

ZVUser makeUser(const User& graphQLUser);
ZVUser makeUser(const AppStartup::User& appStartupUser);
ZVUser makeUser(const Leader& leader);
// A person of the commercial back end: her code, her name and her first picture.
ZVUser makeUser(const ZVDolmModelPerson& person);
ZVUser makeUser(const std::optional<ZVPeruIndicatorsModelPerson>& indicatorsPerson);

// The preference the signed-in user is kept under.
inline constexpr std::string_view kZVUserKey = "ZVUserKey";
// The user stored under `key` in the standard preferences; nothing when absent, not a text or
// not the user's JSON object.
std::optional<ZVUser> loadStoredUser(std::string_view key = kZVUserKey);
// Stores the user's JSON text under "ZVUserKey", or removes the key for nothing.
void storeCurrentUser(const std::optional<ZVUser>& user);
// The stored user brought up to date with a user-login answer for her: what that query asks for
// (her name and e-mail, profile, cycle, business models, structures and switches) comes from the
// answer; the rest of her record (phones, address, leader, credit, picture, ...), which the query
// does not carry, stays as stored. An answer for another code is taken whole.
ZVUser refreshedUser(ZVUser stored, const ZVUser& answer);
// Whether a user is stored and has this record's code.
bool isCurrentUser(const ZVUser& user);

// Without the last "magazine" item when a "magazine_digital" item is present (top level only).
template <class Item>
std::vector<Item> filterMagazineMenuItems(std::vector<Item> items) {
    std::optional<std::size_t> magazine;
    bool digital = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].id == "magazine") magazine = i;
        if (items[i].id == "magazine_digital") digital = true;
    }
    if (magazine && digital) items.erase(items.begin() + static_cast<std::ptrdiff_t>(*magazine));
    return items;
}

}  // namespace Zadovov
