// TextTablesTest.cpp — every text key the application's screens look up is in each language's
// tables of the bundle (or in every country's own table), so no screen shows a bare key.
#include <sdk/testing/TreePaths.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <sdk/foundation/StringFormat.h>

namespace text_tables_test {

namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const fs::path& appRoot() {
    static const fs::path root = fs::path(sdk::test::sourcePath("app"));
    return root;
}

bool insideTests(const fs::path& path) {
    for (const auto& part : path)
        if (part == "tests") return true;
    return false;
}

// The showcase module is a bundle of its own, with its own languages and tables (its tests check
// them): neither its tables nor its lookups belong to the application's bundle.
bool insideOwnBundle(const fs::path& path) {
    auto relative = fs::relative(path, appRoot());
    return !relative.empty() && *relative.begin() == "showcase";
}

// The bundle is the union of every area's resources folder: language folders "<lang>.lproj" at
// the top, the country tables under "countries/<code>.lproj/<code>.strings".
struct Bundle {
    std::map<std::string, std::map<std::string, Table>> languages;  // language → table name → table
    std::map<std::string, Table> countries;                        // code → table
};

Bundle readBundle() {
    Bundle bundle;
    for (const auto& entry : fs::recursive_directory_iterator(appRoot())) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ".strings" || insideTests(path) || insideOwnBundle(path)) continue;
        const auto folder = path.parent_path();
        if (folder.extension() != ".lproj") continue;
        auto table = sdk::parseStringsTable(readText(path));
        EXPECT_TRUE(table.has_value()) << "unreadable table " << path;
        if (!table) continue;
        const auto holder = folder.parent_path();
        if (holder.filename() == "countries") {
            bundle.countries[path.stem().string()].insert(table->begin(), table->end());
        } else if (holder.filename() == "resources") {
            const auto language = folder.stem().string();
            if (language == "Base") continue;
            bundle.languages[language][path.stem().string()].insert(table->begin(), table->end());
        }
    }
    return bundle;
}

// A key the code uses, with the file that uses it and whether it is looked up by the sign-in
// area's own lookup (which also reads that area's table).
struct UsedKey {
    std::string file;
    bool signIn = false;
};

// The text of the argument list of the call whose "(" stands at `open`: up to its matching ")",
// past the texts in quotes.
std::string argumentsAt(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            continue;
        }
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

// Every whole text in quotes in an expression: a text joined to another part ("title." + a
// country) is a part of a key, not a key.
std::vector<std::string> wholeTextsIn(const std::string& expression) {
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<std::string> texts;
    for (std::sregex_iterator it(expression.begin(), expression.end(), quoted), end; it != end; ++it) {
        const auto before = expression.find_last_not_of(" \t\n", it->position() == 0 ? std::string::npos : it->position() - 1);
        const auto after = expression.find_first_not_of(" \t\n", it->position() + it->length());
        const bool joined = (before != std::string::npos && it->position() > 0 && expression[before] == '+') ||
                            (after != std::string::npos && expression[after] == '+');
        // A text compared with another (`answer == "invalid_grant" ? ...`) is what is asked about, not a key.
        static const std::regex comparedBefore(R"re((==|!=)\s*(?:[\w:<>]+\s*\()?\s*$)re");
        static const std::regex comparedAfter(R"re(^\s*\)?\s*(==|!=))re");
        const auto prefix = expression.substr(0, it->position());
        const auto suffix = expression.substr(it->position() + it->length());
        const bool compared = std::regex_search(prefix, comparedBefore) || std::regex_search(suffix, comparedAfter);
        if (!joined && !compared) texts.push_back((*it)[1].str());
    }
    return texts;
}

// The names in an expression that may stand for a constant: words, the last part of a qualified
// one ("GraphQLTexts::errorGeneric" → "errorGeneric").
std::vector<std::string> namesIn(const std::string& expression) {
    static const std::regex name(R"re(\b([A-Za-z_]\w*)\b)re");
    std::string plain;
    // The texts in quotes are no names.
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    plain = std::regex_replace(expression, quoted, "\"\"");
    std::vector<std::string> names;
    for (std::sregex_iterator it(plain.begin(), plain.end(), name), end; it != end; ++it) names.push_back((*it)[1].str());
    return names;
}

// Whether a text reads as a text key: no blanks, a dot, a dash or an underscore in it.
bool looksLikeKey(const std::string& text) {
    return !text.empty() && text.find_first_of(" \t\n%") == std::string::npos && text.find_first_of("._-") != std::string::npos;
}

// The keys of the application's sources, wherever the code builds them: every whole text in
// quotes given to a lookup call, also inside a choice (`a ? "x.one" : "x.two"`); the constants a
// lookup call names (`localized(kErrorLoad)`, `localized(GraphQLTexts::errorGeneric)`), found
// among the constants of its own file, else those of every file when the name is the constant
// of only one text; the constants that name text keys (…TitleKey, …TextKey, …MessageKey,
// …ErrorKey, …NoticeKey, retryKey, loaderKey, throughKey, missingMenuKey); and the same for the
// areas' own one-line lookups (`std::string teamText(std::string_view key) { return localized(key); }`).
std::map<std::string, UsedKey> keysTheCodeUses() {
    static const std::regex constant(
        R"re(constexpr std::string_view (\w*(?:TitleKey|TextKey|MessageKey|ErrorKey|NoticeKey)|retryKey|loaderKey|throughKey|missingMenuKey)\s*=\s*"([^"]+)")re");
    static const std::regex anyConstant(
        R"re((?:constexpr|const)\s+(?:std::string_view|char\s*\*|char const\s*\*|std::string)\s+(\w+)\s*(?:\[\])?\s*=\s*"([^"]+)")re");
    static const std::regex wrapper(
        R"re(std::string\s+(\w+)\(\s*std::string_view\s+(\w+)\s*\)\s*\{\s*return\s+(?:\w+::)*(localized|localizedForStoredCountry|menuText|authText|zvLocalized)\(\s*\2\b)re");
    const std::set<std::string> lookups{"localized", "localizedForStoredCountry", "menuText", "authText", "zvLocalized",
                                        "localizedWithFormat"};
    struct Source {
        std::string name, text;
        std::map<std::string, std::string> constants;  // name → text, of this file
        std::set<std::string> ownLookups;              // the file's own one-line lookups
    };
    std::vector<Source> sources;
    std::map<std::string, std::set<std::string>> everyConstant;  // name → its texts in every file
    std::set<std::string> sharedLookups;                          // one-line lookups other files call too
    for (const auto& entry : fs::recursive_directory_iterator(appRoot())) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || insideTests(path) || insideOwnBundle(path)) continue;
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        Source source{fs::relative(path, appRoot()).string(), readText(path), {}, {}};
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), anyConstant), end; it != end; ++it) {
            source.constants[(*it)[1].str()] = (*it)[2].str();
            everyConstant[(*it)[1].str()].insert((*it)[2].str());
        }
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), wrapper), end; it != end; ++it) {
            const auto name = (*it)[1].str();
            // "text" is a file's own; a named one ("teamText") is its area's.
            if (name == "text") source.ownLookups.insert(name);
            else sharedLookups.insert(name);
        }
        sources.push_back(std::move(source));
    }
    std::map<std::string, UsedKey> keys;
    static const std::regex call(R"re(\b(\w+)\s*\()re");
    for (const auto& source : sources) {
        const auto& text = source.text;
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const auto function = (*it)[1].str();
            if (!lookups.count(function) && !sharedLookups.count(function) && !source.ownLookups.count(function)) continue;
            // A declaration or the definition of a lookup is no call.
            const auto lineStart = text.rfind('\n', it->position());
            const auto line = text.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                          it->position() - (lineStart == std::string::npos ? 0 : lineStart + 1));
            if (line.find("std::string ") != std::string::npos && line.find("return") == std::string::npos &&
                line.find('=') == std::string::npos && line.find('(') == std::string::npos)
                continue;
            const auto arguments = argumentsAt(text, it->position() + it->length() - 1);
            // The key is the first argument: up to the first comma outside brackets and quotes.
            std::string first;
            int depth = 0;
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                const char c = arguments[i];
                if (c == '"') {
                    const auto from = i;
                    for (++i; i < arguments.size() && arguments[i] != '"'; ++i)
                        if (arguments[i] == '\\') ++i;
                    first += arguments.substr(from, i - from + 1);
                    continue;
                }
                if (c == '(' || c == '[' || c == '{') ++depth;
                if (c == ')' || c == ']' || c == '}') --depth;
                if (c == ',' && depth == 0) break;
                first += c;
            }
            auto add = [&](const std::string& key) {
                auto& used = keys[key];
                used.file = source.name;
                used.signIn = used.signIn || function == "authText";
            };
            for (const auto& whole : wholeTextsIn(first)) add(whole);
            for (const auto& name : namesIn(first)) {
                if (auto own = source.constants.find(name); own != source.constants.end()) {
                    if (looksLikeKey(own->second)) add(own->second);
                    continue;
                }
                auto every = everyConstant.find(name);
                if (every != everyConstant.end() && every->second.size() == 1 && looksLikeKey(*every->second.begin()))
                    add(*every->second.begin());
            }
        }
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
            const auto value = (*it)[2].str();
            if (value.find_first_of("._") == std::string::npos) continue;  // a field name, not a text key
            keys[value].file = source.name;
        }
    }
    return keys;
}

// Whether a table in the resources folder of the area holding `file` (e.g. "features/orders")
// has the key in that language.
bool inAreasOwnTable(const std::string& file, const std::string& language, const std::string& key) {
    const fs::path relative(file);
    auto part = relative.begin();
    if (part == relative.end()) return false;
    fs::path area = *part++;
    if (part == relative.end()) return false;
    area /= *part;
    const auto folder = appRoot() / area / "resources" / (language + ".lproj");
    std::error_code error;
    if (!fs::is_directory(folder, error)) return false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".strings" || entry.path().stem() == "Localizable") continue;
        auto table = sdk::parseStringsTable(readText(entry.path()));
        if (table && table->count(key)) return true;
    }
    return false;
}

// The words of a text: runs of letters (the ASCII ones and the accented Latin ones, such as á,
// ñ or ü), with the ASCII capitals lowered; marks (¡, ¿, «, …) and spaces part them.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto endWord = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        length = std::min(length, text.size() - i);
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool letter = (point < 0x80 && std::isalpha(static_cast<int>(point))) ||
                            (point >= 0xC0 && point <= 0x24F && point != 0xD7 && point != 0xF7);
        if (!letter) {
            endWord();
        } else if (length == 1) {
            word += static_cast<char>(std::tolower(static_cast<int>(point)));
        } else {
            word.append(text, i, length);
        }
        i += length;
    }
    endWord();
    return words;
}

bool endsWith(const std::string& word, std::string_view end) {
    return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

// Whether a word speaks to the reader as "vos" rather than "tú": the pronoun and its "sos",
// the present of the verbs in "-ás", "-és" and "-ís" (tenés, usás, decís) and the imperatives in
// "-á" (tocá), besides the usual imperatives in "-é" and "-í" and the ones with a pronoun after
// them, which a past tense or a tú form of their own would otherwise hide. The future's "-rás"
// and "-rá" are tú's and a third person's, and the nouns and adverbs that end so are no verbs.
bool speaksAsVos(const std::string& word) {
    static const std::set<std::string, std::less<>> forms{
        "vos", "sos", "elegí", "escribí", "compartí", "seguí", "decí", "vení", "descubrí", "volvé", "tené", "poné",
        "hacé", "conocé", "leé", "accedé", "vendé", "escogé", "mirá", "borrá", "comprá", "cerrá", "registrá",
        "encontrá", "mostrá", "explorá", "esperá", "mirás", "comprás", "cobrás", "fijate", "acordate", "contanos",
        "escribinos", "avisanos", "llamanos", "contactanos", "seleccionalo", "compartilo", "guardalo", "decime",
        "mandame", "escribime", "contame"};
    static const std::set<std::string, std::less<>> notVerbs{
        "más", "además", "atrás", "detrás", "jamás", "demás", "quizás", "estás", "está", "acá", "allá", "ojalá",
        "quizá", "mamá", "papá", "sofá", "después", "través", "inglés", "francés", "portugués", "japonés",
        "holandés", "interés", "revés", "cortés", "país", "maíz", "anís", "raíz"};
    if (forms.count(word)) return true;
    if (notVerbs.count(word)) return false;
    if (endsWith(word, "és") || endsWith(word, "ís")) return true;
    return (endsWith(word, "ás") && !endsWith(word, "rás")) || (endsWith(word, "á") && !endsWith(word, "rá"));
}

// Every table a Spanish-speaking consultant reads, in the application (its showcase included),
// the frameworks and the extensions: the Spanish language folders ("es.lproj", "es-AR.lproj")
// and the tables of the Spanish-speaking countries.
std::vector<fs::path> spanishTables() {
    static const std::set<std::string, std::less<>> spanishCountries{"AR", "CL", "CO", "EC", "MX", "PE"};
    std::vector<fs::path> tables;
    for (const auto* root : {"app", "frameworks", "extensions"}) {
        const fs::path top(sdk::test::sourcePath(root));
        std::error_code error;
        if (!fs::is_directory(top, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file() || path.extension() != ".strings" || insideTests(path)) continue;
            const auto folder = path.parent_path();
            if (folder.extension() != ".lproj") continue;
            const auto language = folder.stem().string();
            const bool spanishLanguage = language == "es" || language.rfind("es-", 0) == 0;
            const bool spanishCountry = folder.parent_path().filename() == "countries" && spanishCountries.count(language);
            if (spanishLanguage || spanishCountry) tables.push_back(path);
        }
    }
    return tables;
}

// Every bundle that ships string tables: the application's (every area's resources folder), its
// showcase module's, each framework's and the keyboard extension's. A bundle's languages are its
// "<lang>.lproj" folders (the country tables and a framework's top-level development copy aside).
struct TablesBundle {
    std::string name;                                                // "app", "frameworks/VizMenu", ...
    std::vector<fs::path> sources;                                   // the folders of its code
    std::map<std::string, std::map<std::string, Table>> languages;   // language → table name → table
};

std::vector<TablesBundle> everyBundle() {
    std::map<std::string, TablesBundle> bundles;
    const fs::path tree(sdk::test::sourcePath());
    for (const auto* top : {"app", "frameworks", "extensions"}) {
        std::error_code error;
        if (!fs::is_directory(tree / top, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(tree / top)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file() || path.extension() != ".strings" || insideTests(path)) continue;
            const auto folder = path.parent_path();
            if (folder.extension() != ".lproj" || folder.parent_path().filename() == "countries") continue;
            const auto relative = fs::relative(path, tree);
            auto part = relative.begin();
            std::string name = part->string();
            const std::string second = (++part)->string();
            fs::path sources = tree / name;
            if (name == "app" && second == "showcase") name += "/showcase", sources /= "showcase";
            else if (name != "app") name += "/" + second, sources /= second;
            auto& bundle = bundles[name];
            bundle.name = name;
            if (bundle.sources.empty()) bundle.sources.push_back(sources);
            auto table = sdk::parseStringsTable(readText(path));
            EXPECT_TRUE(table.has_value()) << "unreadable table " << relative;
            // The shell's Default.strings holds deployment values (addresses, secrets), no texts.
            if (table && path.stem() != "Default")
                bundle.languages[folder.stem().string()][path.stem().string()].insert(table->begin(), table->end());
        }
    }
    std::vector<TablesBundle> out;
    for (auto& [name, bundle] : bundles) out.push_back(std::move(bundle));
    return out;
}

// The language of a folder: "es-AR" and "es" are Spanish, "en-MY" English, "pt-BR" Portuguese.
std::string primaryLanguage(const std::string& folder) { return folder.substr(0, folder.find('-')); }

// Whether a text of a table of `language` reads in another language: a mark only another of the
// application's languages writes, or one of the short words only another of them uses (articles,
// pronouns, the words of the growth path's levels). Names, codes and formats pass.
std::optional<std::string> foreignWord(const std::string& text, const std::string& language) {
    static const std::set<std::string, std::less<>> spanish{"el", "los", "las", "del", "y", "con", "tu", "tus", "usted", "hay",
                                                            "muy", "pero", "aquí", "nivel", "puntos", "tienes", "ningún",
                                                            "ninguna", "de", "la", "que", "por", "para", "una", "es", "al"};
    static const std::set<std::string, std::less<>> notPortuguese{"el", "los", "las", "del", "y", "con", "tus", "usted", "hay",
                                                                  "muy", "pero", "aquí", "nivel", "puntos", "tienes", "ningún",
                                                                  "ninguna"};
    static const std::set<std::string, std::less<>> portuguese{"você", "não", "nível", "novo", "nova", "seu", "sua", "seus",
                                                               "suas", "até", "também", "então", "obrigada", "obrigado", "neste",
                                                               "nesta", "semente", "platina", "presenciais", "uau", "uma", "ao",
                                                               "às", "pelo", "pela", "são", "seja"};
    static const std::set<std::string, std::less<>> english{"the", "and", "your", "you", "with", "please", "is", "are",
                                                            "this", "that", "here", "of", "to", "order", "orders", "points",
                                                            "level"};
    struct Foreign {
        const std::set<std::string, std::less<>>* words;
        std::vector<std::string_view> marks;
    };
    std::vector<Foreign> foreign;
    if (language == "en") foreign = {{&spanish, {"á", "é", "í", "ó", "ú", "ñ", "¿", "¡"}}, {&portuguese, {"ã", "õ", "ç"}}};
    if (language == "es") foreign = {{&portuguese, {"ã", "õ", "ç", "ê", "ô", "â"}}, {&english, {}}};
    if (language == "pt") foreign = {{&notPortuguese, {"ñ", "¿", "¡"}}, {&english, {}}};
    for (const auto& other : foreign) {
        for (auto mark : other.marks)
            if (text.find(mark) != std::string::npos) return std::string(mark);
        for (const auto& word : wordsOf(text))
            if (other.words->count(word)) return word;
    }
    return std::nullopt;
}

// The keys a framework's or extension's code looks up in its own bundle: the whole texts given to
// its lookup calls (a text the call completes, "title." + a country, is no key).
std::map<std::string, std::string> keysTheBundleUses(const TablesBundle& bundle) {
    static const std::regex call(
        R"re(\b(localized|localizedWithFormat|localizedFormat|menuText|flowText|shortcutText|profileText)\(\s*"([^"]+)"\s*[,)])re");
    std::map<std::string, std::string> keys;
    for (const auto& folder : bundle.sources) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto& path = entry.path();
            if (!entry.is_regular_file() || insideTests(path) || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
            const auto text = readText(path);
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
                keys[(*it)[2].str()] = fs::relative(path, folder).string();
        }
    }
    return keys;
}

TEST(TextTables, TellsAValueLeftInAnotherLanguage) {
    struct Case {
        const char* text;
        const char* language;
        bool foreign;
    };
    const Case cases[] = {
        {"Nível atual: %@", "es", true},         {"Nivel actual: %@", "es", false},   {"Presenciais", "es", true},
        {"Tu nivel actual", "en", true},          {"Your current level", "en", false}, {"Descripción", "en", true},
        {"No results", "en", false},              {"Order no. %@", "en", false},       {"Tu nivel actual", "pt", true},
        {"Seu nível atual", "pt", false},         {"Cancelar", "pt", false},           {"Your orders", "es", true},
        {"Zodod · %@ pts", "en", false},          {"REAL ACUMULADO\n HASTA EL CICLO %@", "en", true},
    };
    for (const auto& c : cases) EXPECT_EQ(foreignWord(c.text, c.language).has_value(), c.foreign) << c.text << " in " << c.language;
}

TEST(TextTables, EveryBundleHasEachOfItsKeysInEachOfItsLanguages) {
    const auto bundles = everyBundle();
    std::set<std::string> names;
    for (const auto& bundle : bundles) names.insert(bundle.name);
    for (const auto* name : {"app", "app/showcase", "frameworks/ZKDevelopment", "frameworks/VizMenu", "frameworks/Tabulo"})
        EXPECT_TRUE(names.count(name)) << name;
    for (const auto& bundle : bundles) {
        std::map<std::string, std::set<std::string>> keysOfTable;
        for (const auto& [language, tables] : bundle.languages)
            for (const auto& [table, entries] : tables)
                for (const auto& [key, text] : entries) keysOfTable[table].insert(key);
        for (const auto& [language, tables] : bundle.languages) {
            for (const auto& [table, keys] : keysOfTable) {
                const auto own = tables.find(table);
                for (const auto& key : keys) {
                    EXPECT_TRUE(own != tables.end() && own->second.count(key))
                        << "\"" << key << "\" of " << bundle.name << "'s " << table << ".strings is missing from " << language << ".lproj";
                }
            }
        }
    }
}

TEST(TextTables, EveryKeyAFrameworkLooksUpIsInEachOfItsLanguages) {
    for (const auto& bundle : everyBundle()) {
        if (bundle.name == "app" || bundle.name == "app/showcase") continue;  // their own tests above and in the showcase
        for (const auto& [key, file] : keysTheBundleUses(bundle)) {
            for (const auto& [language, tables] : bundle.languages) {
                bool found = false;
                for (const auto& [table, entries] : tables) found = found || entries.count(key);
                EXPECT_TRUE(found) << "\"" << key << "\" (used in " << bundle.name << "/" << file << ") is missing from " << language
                                   << ".lproj";
            }
        }
    }
}

TEST(TextTables, NoTableKeepsAValueInAnotherLanguage) {
    for (const auto& bundle : everyBundle()) {
        for (const auto& [language, tables] : bundle.languages) {
            for (const auto& [table, entries] : tables) {
                for (const auto& [key, text] : entries) {
                    const auto word = foreignWord(text, primaryLanguage(language));
                    EXPECT_FALSE(word.has_value()) << "\"" << key << "\" of " << bundle.name << "'s " << language << ".lproj/" << table
                                                   << ".strings reads \"" << text << "\" (\"" << word.value_or("") << "\")";
                }
            }
        }
    }
}

TEST(TextTables, TheBundleHasTheSpanishEnglishAndPortugueseLanguagesAndEveryCountry) {
    const auto bundle = readBundle();
    for (const auto* language : {"es", "en", "pt-BR"}) EXPECT_TRUE(bundle.languages.count(language)) << language;
    for (const auto* code : {"AR", "BR", "CL", "CO", "EC", "MX", "MY", "PE"}) EXPECT_TRUE(bundle.countries.count(code)) << code;
}

// The posts entry has one name: the tab reads as the posts screen titles itself in each language
// (and as the menu and the shortcuts call it), in every country's table too.
TEST(TextTables, ThePostsTabIsNamedAsThePostsScreen) {
    const auto bundle = readBundle();
    const std::map<std::string, std::string> names{{"es", "Mis Posteos"}, {"en", "My Posts"}, {"pt-BR", "Minha Divulgação"}};
    for (const auto& [language, name] : names) {
        SCOPED_TRACE(language);
        const auto& tables = bundle.languages.at(language);
        ASSERT_TRUE(tables.count("Localizable"));
        EXPECT_EQ(tables.at("Localizable").at("tab_bar.posteos"), name);
    }
    for (const auto& [code, table] : bundle.countries) EXPECT_FALSE(table.count("tab_bar.posteos")) << code;
}

TEST(TextTables, FindsTheKeysOfTheScreens) {
    const auto keys = keysTheCodeUses();
    for (const auto* key : {"stories.see_all", "stories.create", "error_generic", "logout.title", "logout.action",
                            "general.retry", "hint_forgot_password"})
        EXPECT_TRUE(keys.count(key)) << key;
}

TEST(TextTables, FindsTheKeysTheCodeBuilds) {
    const auto keys = keysTheCodeUses();
    // A choice between two keys, a constant of the file and one of another file.
    for (const auto* key : {"filter.all-payments", "filter.all", "stock.message_success", "stock.message_failure",
                            "order.seeLess", "error_generic"})
        EXPECT_TRUE(keys.count(key)) << key;
    // A part of a key joined to the rest is no key.
    EXPECT_EQ(wholeTextsIn(R"(flag ? "a.one" : "title." + country)"), std::vector<std::string>{"a.one"});
    EXPECT_EQ(wholeTextsIn(R"(prefix + "x.y")"), std::vector<std::string>{});
    // Nor is a text the code compares with.
    EXPECT_EQ(wholeTextsIn(R"(text == "invalid_grant" ? "a.b" : "c.d")"), (std::vector<std::string>{"a.b", "c.d"}));
    EXPECT_EQ(wholeTextsIn(R"(text == std::optional<std::string>("invalid_grant") ? "a.b" : "c.d")"),
              (std::vector<std::string>{"a.b", "c.d"}));
}

TEST(TextTables, EveryKeyTheCodeUsesIsInEachLanguageOfTheBundle) {
    const auto bundle = readBundle();
    const auto keys = keysTheCodeUses();
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, used] : keys) {
        // A country-specific value (currency, separators) may live in every country's own table instead.
        bool inEveryCountry = !bundle.countries.empty();
        for (const auto& [code, table] : bundle.countries) inEveryCountry = inEveryCountry && table.count(key);
        if (inEveryCountry) continue;
        for (const auto& [language, tables] : bundle.languages) {
            // The main table is read by every lookup; the sign-in area's lookup also reads its own table.
            bool found = false;
            if (auto main = tables.find("Localizable"); main != tables.end()) found = main->second.count(key) > 0;
            if (!found && used.signIn)
                if (auto own = tables.find("Authentication"); own != tables.end()) found = own->second.count(key) > 0;
            // The UI kit's lookup also reads the areas' own tables: an area's key may live in the
            // table its own resources folder brings.
            if (!found) found = inAreasOwnTable(used.file, language, key);
            EXPECT_TRUE(found) << "\"" << key << "\" (used in " << used.file << ") is missing from " << language
                               << ".lproj/Localizable.strings";
        }
    }
}

TEST(TextTables, EachLanguageTranslatesTheSameKeysAsSpanish) {
    const auto bundle = readBundle();
    const auto spanish = bundle.languages.find("es");
    ASSERT_NE(spanish, bundle.languages.end());
    const auto& reference = spanish->second.at("Localizable");
    for (const auto& [language, tables] : bundle.languages) {
        auto main = tables.find("Localizable");
        ASSERT_NE(main, tables.end()) << language << " has no main table";
        for (const auto& [key, text] : reference) {
            EXPECT_TRUE(main->second.count(key)) << "\"" << key << "\" is missing from " << language << ".lproj";
            if (main->second.count(key)) {
                EXPECT_FALSE(main->second.at(key).empty()) << key << " in " << language;
            }
        }
    }
}

TEST(TextTables, TheEnglishTablesReadInEnglish) {
    // An English-reading consultant (Malaysia) never meets a Spanish text: no English value holds
    // the marks that only Spanish writes (opening question and exclamation marks, accented
    // vowels, the eñe).
    const auto bundle = readBundle();
    const auto english = bundle.languages.find("en");
    ASSERT_NE(english, bundle.languages.end());
    for (const auto& [name, table] : english->second) {
        for (const auto& [key, text] : table) {
            for (const auto* mark : {"¿", "¡", "á", "é", "í", "ó", "ú", "ñ", "Á", "É", "Í", "Ó", "Ú", "Ñ"})
                EXPECT_EQ(text.find(mark), std::string::npos) << "\"" << key << "\" of en.lproj/" << name << ".strings reads \"" << text << "\"";
        }
    }
}

TEST(TextTables, TellsTheVoseoFromTheTuForms) {
    struct Case {
        const char* text;
        bool vos;
    };
    const Case cases[] = {
        {"Tenés %@ puntos", true},
        {"Sos consultora %@", true},
        {"Revisá tu conexión", true},
        {"Podés terminarlo en el carrito.", true},
        {"Elegí un marco", true},
        {"Volvé a cargar el pedido", true},
        {"Escaneá el QR", true},
        {"¡Fijate en tu agenda!", true},
        {"Los puntos son para vos", true},
        {"Tienes %@ puntos", false},
        {"Eres consultora %@", false},
        {"Revisa tu conexión e inténtalo de nuevo", false},
        {"Puedes terminarlo en el carrito.", false},
        {"Olvidé mi contraseña", false},
        {"Ya estás inscripta: el evento será el lunes y podrá verse aquí", false},
        {"Verás más ofertas después, a través del país", false},
        {"Necesitarás tu código en inglés", false},
        {"", false},
    };
    for (const auto& k : cases) {
        bool vos = false;
        for (const auto& word : wordsOf(k.text)) vos = vos || speaksAsVos(word);
        EXPECT_EQ(vos, k.vos) << k.text;
    }
}

TEST(TextTables, NoSpanishTableSpeaksToTheConsultantAsVos) {
    // Every Spanish-speaking consultant, Argentina's included, is spoken to as tú: the application
    // reads as one whatever table a text comes from.
    const auto tables = spanishTables();
    std::set<std::string> folders;
    for (const auto& path : tables) folders.insert(path.parent_path().filename().string());
    for (const auto* folder : {"es.lproj", "es-AR.lproj", "es-CL.lproj", "es-CO.lproj", "es-EC.lproj", "es-MX.lproj",
                               "es-PE.lproj", "AR.lproj", "PE.lproj"})
        EXPECT_TRUE(folders.count(folder)) << folder;
    for (const auto& path : tables) {
        auto table = sdk::parseStringsTable(readText(path));
        EXPECT_TRUE(table.has_value()) << "unreadable table " << path;
        if (!table) continue;
        const auto name = fs::relative(path, fs::path(sdk::test::sourcePath())).string();
        for (const auto& [key, text] : *table)
            for (const auto& word : wordsOf(text))
                EXPECT_FALSE(speaksAsVos(word)) << "\"" << key << "\" of " << name << " reads \"" << text << "\" (\"" << word << "\")";
    }
}

}  // namespace

}  // namespace text_tables_test
