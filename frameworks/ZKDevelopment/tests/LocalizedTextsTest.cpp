// LocalizedTextsTest.cpp — the screens' texts in the stored country's language, with the
// built-in Spanish text for a key a table lacks, and placeholders filled in order.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

#include "BenefitsCells.h"
#include "GrowthPathTabBarController.h"
#include "Localized.h"
#include "PointsBoxes.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::localized_texts_test {
namespace {

TEST(LocalizedTexts, ScreensSpeakTheLanguageOfTheStoredCountry) {
    struct Case {
        VizCommon::Country country;
        std::string_view error, statement, reset, tab;
    };
    const Case kCases[] = {
        {VizCommon::Country::peru, "Lo siento, algo salió mal", "Extracto de puntos", "ELIMINAR", "Camino de Crecimiento"},
        {VizCommon::Country::brazil, "Desculpe, algo deu errado", "Extrato de pontos", "ELIMINAR", "Caminho de Crescimento"},
        {VizCommon::Country::malaysia, "Sorry, something went wrong", "Points statement", "CLEAR", "Growth Path"},
        {VizCommon::Country::none, "Lo siento, algo salió mal", "Extracto de puntos", "ELIMINAR", "Camino de Crecimiento"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(VizCommon::country::rawValue(c.country)));
        test::prepare("https://gateway.example");
        if (c.country != VizCommon::Country::none) {
            ZKDevelopmentConfig::shared().configure(test::session(), c.country);
        } else {
            storeCountry(VizCommon::Country::none);
        }
        EXPECT_EQ(ErrorView::make()->label->text(), c.error);
        EXPECT_EQ(ExtractPointsPerCycleCardView::make()->titleLabel->text(), c.statement);
        EXPECT_EQ(ResetSelectionTableViewCell::make()->resetButton->currentTitle(), c.reset);
        EXPECT_EQ(tabTitle(TabType::growthPath), c.tab);
    }
}

TEST(LocalizedTexts, AMissingKeyGivesTheFallbackWithItsPlaceholdersFilled) {
    test::prepare("https://gateway.example");
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::brazil);
    EXPECT_EQ(localizedFormat("no.such.key", "%@ al %@", {"01/03", "21/03"}), "01/03 al 21/03");
    EXPECT_EQ(localizedFormat("growthPath.headingCard.cycleDate", "%@ al %@", {"01/03", "21/03"}), "01/03 a 21/03");
    EXPECT_EQ(fillPlaceholders("%@ and %@", {"a"}), "a and %@");
}

// A text without placeholders is looked up once: a screen made after the stored country changed
// still shows it as it was; a text with placeholders is looked up anew.
TEST(LocalizedTexts, ATextWithoutPlaceholdersKeepsItsFirstLanguage) {
    test::prepare("https://gateway.example");
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::brazil);
    EXPECT_EQ(ErrorView::make()->label->text(), "Desculpe, algo deu errado");
    storeCountry(VizCommon::Country::peru);
    EXPECT_EQ(ErrorView::make()->label->text(), "Desculpe, algo deu errado");
    EXPECT_EQ(localizedFormat("growthPath.headingCard.cycleDate", "%@ al %@", {"01/03", "21/03"}), "01/03 al 21/03");
}

// Without a folder for the stored country's language the framework bundle's own table answers
// (in the language the phone prefers among the bundle's), before the built-in text.
TEST(LocalizedTexts, AMissingLanguageFolderFallsBackToTheBundlesOwnTable) {
    const auto root = sdk::test::makeTempDir("zk-texts");
    ASSERT_TRUE(sdk::FileManager::createDirectory(root + "/ZKDevelopment/es.lproj"));
    ASSERT_TRUE(sdk::FileManager::writeAtomically(root + "/ZKDevelopment/es.lproj/Localizable.strings",
                                                  "\"errorView.message\" = \"Algo no anduvo\";\n"));
    const char* before = std::getenv("ZV_BUNDLE_ROOT");
    const std::string kept = before ? before : "";
    ::setenv("ZV_BUNDLE_ROOT", root.c_str(), 1);
    sdk::Bundle::setPreferredLanguages({"es"});
    test::prepare("https://gateway.example");
    storeCountry(VizCommon::Country::malaysia);
    EXPECT_EQ(localized("errorView.message", "Lo siento, algo salió mal"), "Algo no anduvo");
    EXPECT_EQ(localized("errorView.buttonText", "Volver a cargar"), "Volver a cargar");
    sdk::Bundle::setPreferredLanguages({});
    if (before) ::setenv("ZV_BUNDLE_ROOT", kept.c_str(), 1);
    else ::unsetenv("ZV_BUNDLE_ROOT");
    forgetLocalizedTextsForTesting();
}

}  // namespace
}  // namespace ZKDevelopment::localized_texts_test
