// DigitalSpaceLinkTest.cpp — the digital-space address filled with the encoded shop id.
#include <RovadaCore/DigitalSpaceLink.h>

#include <gtest/gtest.h>

namespace digital_space_link_test {

namespace {

TEST(DigitalSpaceLink, EveryPlaceholderTakesTheEncodedShopId) {
    struct Case { const char* name; const char* linkTemplate; const char* shop; const char* expected; };
    const Case cases[] = {
        {"plain id", "https://loja.example/:id_consultora", "ana-1", "https://loja.example/ana-1"},
        {"twice", "https://x/:id_consultora?ref=:id_consultora", "ana", "https://x/ana?ref=ana"},
        {"no placeholder", "https://x/home", "ana", "https://x/home"},
        {"empty id", "https://x/:id_consultora", "", "https://x/"},
        {"id that would add a path and a parameter", "https://x/:id_consultora?a=1", "a/b&c=d",
         "https://x/a%2Fb%26c%3Dd?a=1"},
        {"id that names the placeholder", "https://x/:id_consultora", ":id_consultora", "https://x/%3Aid_consultora"},
        {"spaces and accents", "https://x/:id_consultora", "lo ja", "https://x/lo%20ja"},
        {"empty template", "", "ana", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RovadaCore::DigitalSpaceLink::link(c.linkTemplate, c.shop), c.expected);
    }
    EXPECT_EQ(RovadaCore::DigitalSpaceLink::encodedShopId("joão"), "jo%C3%A3o");
}

}  // namespace

}  // namespace digital_space_link_test
