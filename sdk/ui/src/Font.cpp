// Font.cpp — the registry of installed faces and the system font.
#include <sdk/ui/Font.h>
#include <sdk/ui/FontFace.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace sdk {

namespace {

// Keeps one process-wide table of font names and their weights, and turns a Font into the query
// used to find its face. Names arrive either bare, through registerFont, or with a file behind
// them, through registerFace; both kinds land in faces, but only the second has an entry in
// fileFaces. The mutex guards the maps and the file list, and fileCount repeats the list's length
// so it can be read without locking. Since the mutex is not recursive, functions here call one
// another only while not holding it.
struct Registry {
    std::mutex mutex;
    std::map<std::string, Font::Weight, std::less<>> faces;
    // The faces registered from files, by PostScript name, and their files in registration order.
    std::map<std::string, FontFace, std::less<>> fileFaces;
    std::vector<std::string> files;
    std::atomic<std::size_t> fileCount{0};
};

Registry& registry() {
    // Allocated once and not deleted, so fonts can still be looked up while other statics are
    // being destroyed at exit.
    static auto* r = new Registry();
    return *r;
}

}  // namespace

std::string_view Font::weightName(Weight w) {
    switch (w) {
        case Weight::ultraLight: return "UltraLight";
        case Weight::thin: return "Thin";
        case Weight::light: return "Light";
        case Weight::regular: return "Regular";
        case Weight::medium: return "Medium";
        case Weight::semibold: return "Semibold";
        case Weight::bold: return "Bold";
        case Weight::heavy: return "Heavy";
        case Weight::black: return "Black";
    }
    return "Regular";
}

Font Font::systemFont(double size, Weight weight) {
    // The name starts with a dot, as in .SFUI-Bold, and query recognises the .SF prefix; the two
    // must change together.
    return Font{".SFUI-" + std::string(weightName(weight)), size, weight, true};
}

std::optional<Font> Font::named(std::string_view name, double size) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // The match is exact and case-sensitive. The map's transparent comparator lets a string_view
    // be looked up without building a string.
    auto it = r.faces.find(name);
    if (it == r.faces.end()) return std::nullopt;
    return Font{std::string(name), size, it->second, false};
}

Font Font::namedOrSystem(std::string_view name, double size, Weight fallbackWeight) {
    if (auto f = named(name, size)) return *f;
    return systemFont(size, fallbackWeight);
}

void Font::registerFont(std::string name, Weight weight) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its weight here but leaves a face loaded from a file in
    // place, and query prefers that face.
    r.faces[std::move(name)] = weight;
}

FontManager::Registration FontManager::registerFace(FontFace face) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A file is identified by its path, so the same path a second time changes nothing.
    if (std::find(r.files.begin(), r.files.end(), face.path) != r.files.end()) return Registration::alreadyRegistered;
    r.files.push_back(face.path);
    // Stored after the push and still under the lock. A reader that sees the new count and then
    // asks for the files finds at least that many.
    r.fileCount.store(r.files.size(), std::memory_order_release);
    // The first holder of a PostScript name keeps it; a later file with the same name is still
    // listed and reported as registered. The weight is taken before the face is moved into the
    // map.
    if (!r.faces.contains(face.postScriptName)) {
        r.faces[face.postScriptName] = face.weight();
        r.fileFaces.emplace(face.postScriptName, std::move(face));
    }
    return Registration::registered;
}

std::optional<FontFace> FontManager::registeredFace(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.fileFaces.find(name);
    if (it == r.fileFaces.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> FontManager::registeredFiles(std::size_t from) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // With three files, from = 1 returns the last two and from = 3 returns none. Without this
    // check a larger value would form a range that begins after its end.
    if (from >= r.files.size()) return {};
    return {r.files.begin() + static_cast<std::ptrdiff_t>(from), r.files.end()};
}

std::size_t FontManager::registeredFileCount() { return registry().fileCount.load(std::memory_order_acquire); }

FontQuery FontManager::query(const Font& font) {
    auto weightOf = [](Font::Weight w) {
        switch (w) {
            case Font::Weight::ultraLight: return 200;
            case Font::Weight::thin: return 100;
            case Font::Weight::light: return 300;
            case Font::Weight::regular: return 400;
            case Font::Weight::medium: return 500;
            case Font::Weight::semibold: return 600;
            case Font::Weight::bold: return 700;
            case Font::Weight::heavy: return 900;
            case Font::Weight::black: return 1000;
        }
        return 400;
    };
    // The system face has no file here: it is drawn in the machine's sans-serif face.
    if (font.name.empty() || font.name.rfind(".SF", 0) == 0) return {"DejaVu Sans", weightOf(font.weight), false, {}};
    // A face read from a file answers with its own family, weight and path, so the Font's weight
    // is not consulted. Any other name is passed on as a family name with the Font's weight.
    if (auto face = registeredFace(font.name)) return {face->family, face->weightClass, face->italic, face->path};
    return {font.name, weightOf(font.weight), false, {}};
}

bool Font::isRegistered(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.faces.find(name) != r.faces.end();
}

}  // namespace sdk
