// Describe.cpp — the visible tree as indented text.
#include <sdk/ui/Describe.h>

#include <cxxabi.h>

#include <cstdlib>
#include <sstream>
#include <typeinfo>

#include <sdk/ui/View.h>

namespace sdk {

namespace detail {

// The dynamic type's name without the sdk namespace ("Label", "Zadovov::ZVHomeView").
std::string typeNameOf(const View& view) {
    // typeid on a reference to a polymorphic type gives the type of the object itself, so a Label
    // passed as a View is named as a Label.
    const char* mangled = typeid(view).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The name is copied before the demangled buffer is freed; when demangling fails, the raw
    // mangled name stands in and free receives null, which it accepts.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    if (name.rfind("sdk::", 0) == 0) name = name.substr(5);
    return name;
}

}  // namespace detail

namespace {

// A hidden or nearly transparent view returns before its subviews are reached, so its whole branch
// is left out and not just its own line.
void describeInto(const View& view, int depth, std::ostringstream& out) {
    if (view.isHidden() || view.alpha() <= 0.01) return;
    auto& v = const_cast<View&>(view);
    // Comes before text, states or subviews are read, so that whatever the hook changes shows in
    // this same description.
    v.willBeDescribed();
    // Two spaces for each level. At depth 1, a Label with identifier title, text Hi and states a
    // and b gives two spaces, then: Label #title "Hi" [a, b]
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << detail::typeNameOf(view);
    if (!view.accessibilityIdentifier.empty()) out << " #" << view.accessibilityIdentifier;
    auto text = view.describedText();
    if (!text.empty()) out << " \"" << text << "\"";
    auto states = view.describedStates();
    if (!states.empty()) {
        out << " [";
        for (std::size_t i = 0; i < states.size(); ++i) out << (i ? ", " : "") << states[i];
        out << "]";
    }
    // ZV_DESCRIBE_FRAMES=1 adds each view's frame in its superview, to find what has no room.
    static const bool withFrames = [] {
        // Read once, by the initialiser of a function-local static; changing the variable after
        // the first described view has no effect.
        const char* e = std::getenv("ZV_DESCRIBE_FRAMES");
        return e && std::string(e) == "1";
    }();
    if (withFrames) {
        const Rect f = view.frame();
        out << " (" << f.origin.x << "," << f.origin.y << " " << f.size.width << "x" << f.size.height << ")";
    }
    out << "\n";
    auto subviews = view.subviews();
    for (const auto& s : subviews) describeInto(*s, depth + 1, out);
}

}  // namespace

std::string describe(const View& view) {
    std::ostringstream out;
    describeInto(view, 0, out);
    return out.str();
}

std::string describe(const std::shared_ptr<View>& view) { return view ? describe(*view) : std::string{}; }

}  // namespace sdk
