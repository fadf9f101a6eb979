// Font.cpp — the registry of installed faces and the system font.
#include <sdk/ui/Font.h>

#include <map>
#include <mutex>

namespace sdk {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, Font::Weight, std::less<>> faces;
};

Registry& registry() {
    static Registry r;
    return r;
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
    return Font{".SFUI-" + std::string(weightName(weight)), size, weight, true};
}

std::optional<Font> Font::named(std::string_view name, double size) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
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
    r.faces[std::move(name)] = weight;
}

bool Font::isRegistered(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    return r.faces.find(name) != r.faces.end();
}

}  // namespace sdk
