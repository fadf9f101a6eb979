// TagTypeTest.cpp — the screen names of the tags, the values some carry, equality by screen name
// and the new leader's name by country and profile.
#include <gtest/gtest.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/analytics/ZVTagType.h"

namespace Zadovov::tag_type_test {
namespace {

using namespace ZadovovTest;

// These cases pin down how a tag's text becomes a tag type and which screen name that type
// reports. fromTag answers with an optional, so the tests first establish that a tag is known and
// then read its name or compare two types. Most names depend on the text alone, while the new
// leader's is worked out from the stored country and user at the moment of asking.
TEST(ZVTagType, ScreenNamesOfTagTexts) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"home", "Inicio"},          {"More", "Más"},
        {"Orders", "Pedidos"},       {"forgotMyPassword", "Olvide mi contraseña"},
        {"sellerData", "Datos de perfíl"}, {"conversation", "Mensajeria"},
        {"posteos", ""},             {"profile", "Mi Perfil"},
        {"profile 12", "Perfil 12"}, {"card", "Card "},
        {"card promo", "Card promo"}, {"webView ayuda", "WebView ayuda"},
        {"magazine_digital", "Magazine Digital"}, {"newsDetail", "Visualização de revistas"},
    };
    for (const auto& [tag, name] : cases) {
        // The result is asserted before it is dereferenced; the tag is streamed into both checks
        // because the loop hides which row failed.
        const auto type = ZVTagType::fromTag(tag);
        ASSERT_TRUE(type) << tag;
        EXPECT_EQ(type->screenName(), name) << tag;
    }
    EXPECT_FALSE(ZVTagType::fromTag("unknownScreen"));
    // What follows "profile" must be a number: "profile 12" gives "Perfil 12", while "doce" makes
    // the whole tag unknown.
    EXPECT_FALSE(ZVTagType::fromTag("profile doce"));
}

TEST(ZVTagType, TagsAreEqualByScreenName) {
    // Two different tag texts compare equal here because both lead to the same screen name.
    EXPECT_EQ(*ZVTagType::fromTag("myIndicators"), *ZVTagType::fromTag("sellerDetailIndicators"));
    EXPECT_EQ(*ZVTagType::fromTag("webView a"), *ZVTagType::fromTag("webView a"));
    EXPECT_FALSE(*ZVTagType::fromTag("webView a") == *ZVTagType::fromTag("webView b"));
}

TEST(ZVTagType, TheNewLeaderIsNamedByCountryAndProfile) {
    sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey));
    // The type is made once, before any country or user is stored, so the changing answers below
    // show that screenName reads the stored state at each call.
    const auto leader = *ZVTagType::fromTag("newLeader");
    storeCountry("argentina");
    EXPECT_EQ(leader.screenName(), "Gerente");
    sdk::UserDefaults::standard().set(sdk::PropertyValue(consultant().storedText()), std::string(kZVUserKey));
    EXPECT_EQ(leader.screenName(), "Supervisora");
    storeCountry("mexico");
    EXPECT_EQ(leader.screenName(), "Lider");
    storeCountry("chile");
    EXPECT_EQ(leader.screenName(), "Lider");
    sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey));
    // With the user gone the name is "Gerente" again although the country is still chile, so the
    // missing profile decides before the country does.
    EXPECT_EQ(leader.screenName(), "Gerente");
}

}  // namespace
}  // namespace Zadovov::tag_type_test
