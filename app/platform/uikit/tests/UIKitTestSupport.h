// UIKitTestSupport.h — a main bundle of text tables for the UI kit's tests, and the stored country.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

namespace Zadovov::test {

// Builds a temporary main bundle of text tables on disk and stores the country the texts depend
// on. A test creates a ScopedTextBundle first, which writes its tables and points the main bundle
// at them, then may add country tables under root() and store a country. The bundle is restored
// when the object goes out of scope, but the stored country is not, so a test that depends on one
// has to store its own.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is flushed and closed when the statement ends, so the file can be read
    // right after the call; an existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// Writes one line per entry, such as "country" = "Chile"; in key order. Keys and values go in
// unescaped, so a quote or backslash inside them must be escaped by the caller.
inline std::string table(const std::map<std::string, std::string>& entries) {
    std::string out;
    for (const auto& [k, v] : entries) out += "\"" + k + "\" = \"" + v + "\";\n";
    return out;
}

// The Spanish texts the UI kit's screens use.
inline std::map<std::string, std::string> spanishTexts() {
    return {
        {"accept", "Aceptar"},
        {"cancel", "Cancelar"},
        {"comment_date_format", "dd/MM/yyyy"},
        {"country", "Chile"},
        {"error.button_try_again", "Reintentar"},
        {"error_generic", "Ocurrió un error"},
        {"filter.all", "Todos"},
        {"filter.all-payments", "Todas las cuotas"},
        {"filter.apply", "Aplicar"},
        {"filter.cancel", "Cancelar"},
        {"filter.footer-lateOrder", "Los pedidos atrasados excluyen otros estados"},
        {"filter.option-lateOrder", "Pedido atrasado"},
        {"filter.title", "Filtros"},
        {"filter.title_order_business", "Estado del pedido"},
        {"general.back", "Volver"},
        {"loading-view.loading", "Cargando"},
        {"loading-view.tip", "Consejo: "},
        {"loading-view.tip-description", "Podés seguir usando la app"},
        {"logout.action", "Cerrar sesión"},
        {"logout.error_authentication_action", "Ingresar de nuevo"},
        {"logout.error_authentication_message", "Tu sesión expiró"},
        {"logout.title", "¿Querés salir?"},
        {"tableview.no_filters", "No hay filtros"},
        {"tableview.no_results", "Sin resultados"},
    };
}

// Points the main bundle at a fresh folder holding AR.strings, es/en/pt-BR language folders and
// a default table; restores the default bundle when it goes.
class ScopedTextBundle {
public:
    ScopedTextBundle() {
        root_ = sdk::test::makeTempDir("MainBundle");
        auto es = spanishTexts();
        writeFile(root_ / "es.lproj" / "Localizable.strings", table(es));
        // This key is in no other table here, so finding its text shows that the lookup reached
        // the default table.
        writeFile(root_ / "Base.lproj" / "Localizable.strings", table({{"only.default", "Por defecto"}}));
        writeFile(root_ / "en.lproj" / "Localizable.strings", table({{"filter.all", "All"}}));
        writeFile(root_ / "pt-BR.lproj" / "Localizable.strings", table({{"filter.all", "Todos (BR)"}}));
        writeFile(root_ / "AR.strings", table({{"filter.all", "Todas"}, {"country", "Argentina"}}));
        writeFile(root_ / "Info.json", "{\"CFBundleIdentifier\": \"com.zadovov.tests\"}");
        // The bundle is switched over once every file is written, so no lookup through it can meet
        // a half-filled folder.
        sdk::Bundle::setMainPathForTesting(root_.string());
        sdk::Bundle::setPreferredLanguages({"Base"});
    }
    // Path and languages are process-wide settings, so both are put back for the tests that
    // follow.
    ~ScopedTextBundle() {
        sdk::Bundle::setMainPathForTesting("");
        sdk::Bundle::setPreferredLanguages({});
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Takes the country's name as the app stores it, such as "CHILE", not the two-letter code used for
// the table files.
inline void storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

}  // namespace Zadovov::test
