// ErrorTextsTest.cpp — the system's error texts follow the language the application is shown in.
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/ErrorTexts.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace error_texts_test {
namespace {

// A main bundle shown in Spanish and Brazilian Portuguese, developed in Spanish; put back after.
class ErrorTextsLanguages : public ::testing::Test {
protected:
    // Builds a small bundle on disk before each test. The language folders stay empty: their names
    // are enough to say which languages the application is shown in, so the expected texts cannot
    // come from the bundle.
    void SetUp() override {
        const std::filesystem::path root = sdk::test::makeTempDir("bundle");
        for (const char* language : {"es", "pt-BR", "en"}) std::filesystem::create_directories(root / (std::string(language) + ".lproj"));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the bundle is pointed at its folder.
        std::ofstream(root / "Info.json") << R"({"CFBundleDevelopmentRegion": "es"})";
        sdk::Bundle::setMainPathForTesting(root.string());
    }
    // The preferred languages and the main path are shared by the whole process, so without this
    // they would carry over into later tests.
    void TearDown() override {
        sdk::Bundle::setPreferredLanguages({});
        sdk::Bundle::setMainPathForTesting("");
    }
};

TEST_F(ErrorTextsLanguages, EachTextIsInTheApplicationsLanguage) {
    struct Case {
        std::vector<std::string> device;
        std::string language, offline, status500, malformed, outOfSpace;
    };
    // The full tag is matched to a language the bundle has (es-AR to es), and the expected code is
    // the bare language, "pt" for pt-BR. The \xE2\x80 sequences are the UTF-8 bytes of curly
    // quotes and apostrophes.
    const Case cases[] = {
        {{"es-AR"}, "es", "Parece que no hay conexión a Internet.", "error interno del servidor",
         "No se han podido leer los datos porque no tienen el formato correcto.",
         "No se ha podido guardar el archivo \xE2\x80\x9CRevista 05.pdf\xE2\x80\x9D porque no hay suficiente espacio."},
        {{"pt-BR"}, "pt", "A conexão com a Internet parece estar offline.", "erro interno do servidor",
         "Não foi possível ler os dados porque eles não estão no formato correto.",
         "Não foi possível salvar o arquivo \xE2\x80\x9CRevista 05.pdf\xE2\x80\x9D porque não há espaço suficiente."},
        {{"en-MY"}, "en", "The Internet connection appears to be offline.", "internal server error",
         "The data couldn\xE2\x80\x99t be read because it isn\xE2\x80\x99t in the correct format.",
         "The file \xE2\x80\x9CRevista 05.pdf\xE2\x80\x9D couldn\xE2\x80\x99t be saved because there isn\xE2\x80\x99t enough space."},
        // A device language the application is not shown in falls back to its development region.
        {{"fr-FR"}, "es", "Parece que no hay conexión a Internet.", "error interno del servidor",
         "No se han podido leer los datos porque no tienen el formato correcto.",
         "No se ha podido guardar el archivo \xE2\x80\x9CRevista 05.pdf\xE2\x80\x9D porque no hay suficiente espacio."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.front());
        sdk::Bundle::setPreferredLanguages(c.device);
        EXPECT_EQ(sdk::ErrorTexts::language(), c.language);
        EXPECT_EQ(sdk::ErrorTexts::urlErrorDescription(sdk::URLError::notConnectedToInternet), c.offline);
        EXPECT_EQ(sdk::ErrorTexts::reasonPhrase(500), c.status500);
        EXPECT_EQ(sdk::ErrorTexts::readingErrorDescription(false), c.malformed);
        EXPECT_EQ(sdk::ErrorTexts::outOfSpaceDescription("Revista 05.pdf"), c.outOfSpace);
    }
}

// The device's locale names its language: a walk of a phone set to es_PE hears the system in
// Spanish; a process whose device names no language at all hears it in English.
TEST_F(ErrorTextsLanguages, TheDevicesLocaleNamesItsLanguage) {
    const char* saved = std::getenv("ZV_LOCALE");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string kept = saved ? saved : "";
    setenv("ZV_LOCALE", "es_PE", 1);
    // An empty list removes the explicit choice, so the languages have to come from the
    // environment.
    sdk::Bundle::setPreferredLanguages({});
    const auto languages = sdk::Bundle::preferredLanguages();
    ASSERT_GE(languages.size(), 2u);
    // The locale's underscore becomes the hyphen of a language tag, and the bare language follows
    // as the next choice.
    EXPECT_EQ(languages[0], "es-PE");
    EXPECT_EQ(languages[1], "es");
    EXPECT_EQ(sdk::ErrorTexts::urlErrorDescription(sdk::URLError::timedOut),
              "Se ha agotado el tiempo de espera de la solicitud.");
    unsetenv("ZV_LOCALE");
    // Other variables of the machine may still name a language. Whether they do is noted here,
    // because the English text can be expected only if none does.
    const bool named = !sdk::Bundle::preferredLanguages().empty();
    const auto bare = sdk::ErrorTexts::urlErrorDescription(sdk::URLError::timedOut);
    // Put back before the skip, which leaves the test at once and would otherwise leave the
    // variable unset for later tests.
    if (saved) setenv("ZV_LOCALE", kept.c_str(), 1);
    if (named) GTEST_SKIP() << "this machine's environment names a language";
    EXPECT_EQ(bare, "The request timed out.");
}

TEST_F(ErrorTextsLanguages, UnknownCodesAndStatusesStillGetAText) {
    sdk::Bundle::setPreferredLanguages({"es-CL"});
    EXPECT_EQ(sdk::ErrorTexts::urlErrorDescription(-424242), "Se ha producido un error desconocido.");
    // A status without a phrase of its own gets the general one of its hundred: 599 a server
    // error, 299 a success. 99 and 600 lie outside the known classes and read as unknown.
    EXPECT_EQ(sdk::ErrorTexts::reasonPhrase(599), "error del servidor");
    EXPECT_EQ(sdk::ErrorTexts::reasonPhrase(299), "correcto");
    EXPECT_EQ(sdk::ErrorTexts::reasonPhrase(99), "desconocido");
    EXPECT_EQ(sdk::ErrorTexts::reasonPhrase(600), "desconocido");
    EXPECT_EQ(sdk::ErrorTexts::readingErrorDescription(true), "No se han podido leer los datos porque no se encuentran.");
    const auto untrusted = sdk::ErrorTexts::urlErrorDescription(sdk::URLError::serverCertificateUntrusted, "api.example");
    // The literal is split after \x9C because a hex escape takes in as many hex digits as follow,
    // and the "a" of "api" would count as one.
    EXPECT_NE(untrusted.find("\xE2\x80\x9C" "api.example\xE2\x80\x9D"), std::string::npos) << untrusted;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the sentence.
    EXPECT_EQ(untrusted.rfind("El certificado de este servidor no es válido.", 0), 0u) << untrusted;
}

}  // namespace
}  // namespace error_texts_test
