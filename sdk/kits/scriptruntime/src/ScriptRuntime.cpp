// ScriptRuntime.cpp — the bridge over the embedded JavaScript engine, the module registry and
// the root view.
#include <sdk/scriptruntime/ScriptRuntime.h>

#include <duktape.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

#include <sdk/foundation/Bundle.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/foundation/JSON.h>

namespace sdk::script {
namespace {

// The script side of the bridge: modules, components, listeners and press handlers.
constexpr const char* kPrelude = R"JS(
var __components = {};
var __handlers = [];
var __listeners = {};
var AppRegistry = {
  registerComponent: function (name, render) { __components[name] = render; }
};
var DeviceEventEmitter = {
  addListener: function (name, fn) {
    (__listeners[name] = __listeners[name] || []).push(fn);
    return { remove: function () {
      var l = __listeners[name] || [];
      var i = l.indexOf(fn);
      if (i >= 0) l.splice(i, 1);
    } };
  }
};
var NativeModules = {};
// The platform's settings, as the runtime's own settings module gives them: the languages the
// application is shown in, most preferred first.
NativeModules.SettingsManager = { settings: JSON.parse(__settings) };
(function () {
  var table = JSON.parse(__moduleTable);
  Object.keys(table).forEach(function (name) {
    var module = {};
    table[name].forEach(function (method) {
      module[method] = function () {
        var result = __nativeCall(name, method, JSON.stringify(Array.prototype.slice.call(arguments)));
        return result === undefined ? undefined : JSON.parse(result);
      };
    });
    NativeModules[name] = module;
  });
})();
function __describe(node) {
  if (node === null || node === undefined || node === false) return null;
  if (typeof node === 'string' || typeof node === 'number') return { type: 'Text', props: { text: String(node) }, children: [] };
  var props = {};
  var given = node.props || {};
  Object.keys(given).forEach(function (key) {
    if (typeof given[key] === 'function') { __handlers.push(given[key]); props[key] = __handlers.length - 1; }
    else props[key] = given[key];
  });
  var children = [];
  (node.children || []).forEach(function (child) { var d = __describe(child); if (d) children.push(d); });
  return { type: String(node.type), props: props, children: children };
}
function __render(name, propsJSON) {
  var render = __components[name];
  if (typeof render !== 'function') throw new Error('No component is registered as ' + name);
  __handlers = [];
  return JSON.stringify(__describe(render(JSON.parse(propsJSON))));
}
function __press(id) { var h = __handlers[id]; if (typeof h !== 'function') return false; h(); return true; }
function __emit(name, bodyJSON) {
  var body = JSON.parse(bodyJSON);
  (__listeners[name] || []).slice().forEach(function (fn) { fn(body); });
}
)JS";

// The literal is split because b is a hex digit: written as one string, \xFF would swallow it into
// the escape. Duktape treats a key that starts with byte 0xFF as hidden, so an ordinary script
// string cannot name it.
constexpr const char* kBridgeKey = "\xFF" "bridge";

// Duktape calls this for an error raised outside a protected call, and a fatal handler must not
// return, hence the abort. Errors inside duk_pcall or duk_pcompile do not come here; run and call
// turn those into lastError.
void fatal(void*, const char* message) {
    std::fprintf(stderr, "script runtime: fatal engine error: %s\n", message ? message : "");
    std::abort();
}

// {"AppleLanguages": [...], "AppleLocale": "..."}: the application's languages first, then the
// device's other preferred ones.
nlohmann::json platformSettings() {
    // With localizations {"de", "Base"} and device languages {"de", "fr"}, the merge gives de,
    // Base, fr. Dropping Base leaves de, fr, and AppleLocale becomes de.
    std::vector<std::string> languages = Bundle::main().preferredLocalizations();
    for (const auto& language : Bundle::preferredLanguages())
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    // Erased after the merge, so that it goes whichever list it came from, and before the locale
    // is taken from the front.
    std::erase(languages, std::string("Base"));
    return {{"AppleLanguages", languages}, {"AppleLocale", languages.empty() ? std::string("en") : languages.front()}};
}

// Only a file that cannot be opened gives nothing. An empty file gives an empty text, which runs
// as a script that registers no component.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Everything one bridge owns. Its address is stored inside the script heap, so an Engine must stay
// where it was made; Bridge ensures that by holding it through a unique_ptr.
struct Bridge::Engine {
    // Null until make has read the bundle, so null after any earlier failure. A Duktape heap may
    // be used by one thread at a time and nothing here locks it, so callers must keep to that
    // themselves.
    duk_context* ctx = nullptr;
    bool loaded = false;
    std::optional<std::string> loadError;
    // Written on failure and not cleared by a later success, so read it only after a call has
    // reported failure.
    std::optional<std::string> lastError;
    std::optional<std::string> url;
    std::map<std::string, std::shared_ptr<NativeModule>> modules;
    // Filled once in Bridge::make; dispatch looks methods up here, not in the module, so a method
    // the module would offer later is not seen.
    std::map<std::string, std::map<std::string, NativeModule::Method>> methods;

    ~Engine() {
        // This body runs before the members are destroyed, so finalizers that run while the heap
        // is torn down still find the method table.
        if (ctx) duk_destroy_heap(ctx);
    }

    // Runs a script; its result as text (JSON for objects), or the error.
    std::optional<std::string> run(const std::string& source, const char* fileName) {
        // The compile call takes the file name from the top of the stack and replaces it with
        // either the compiled function or the error. That leaves one value to pop on each path.
        duk_push_string(ctx, fileName);
        // Flags of 0 compile the text as global code, so top-level var and function declarations
        // become globals. That is how the prelude's AppRegistry and __render are visible to the
        // bundle and to call.
        if (duk_pcompile_lstring_filename(ctx, 0, source.data(), source.size()) != 0) {
            lastError = duk_safe_to_string(ctx, -1);
            duk_pop(ctx);
            return std::nullopt;
        }
        if (duk_pcall(ctx, 0) != 0) {
            lastError = duk_safe_to_stacktrace(ctx, -1);
            duk_pop(ctx);
            return std::nullopt;
        }
        // An undefined result, or one JSON cannot express such as a function, stays "null". Other
        // results are encoded, so a script string a comes back with its quotes, ready for a JSON
        // parser.
        std::string out = "null";
        if (!duk_is_undefined(ctx, -1)) {
            const char* encoded = duk_json_encode(ctx, -1);
            if (encoded) out = encoded;
        }
        duk_pop(ctx);
        return out;
    }

    // Calls a global function with text arguments; the text result, or the error.
    std::optional<std::string> call(const char* function, std::initializer_list<std::string> args) {
        // A missing global is pushed as undefined, and calling it then fails inside duk_pcall like
        // any script error. Function and arguments are all consumed by the call, which leaves a
        // single result or error.
        duk_get_global_string(ctx, function);
        for (const auto& a : args) duk_push_lstring(ctx, a.data(), a.size());
        if (duk_pcall(ctx, static_cast<duk_idx_t>(args.size())) != 0) {
            lastError = duk_safe_to_string(ctx, -1);
            duk_pop(ctx);
            return std::nullopt;
        }
        // A string result is passed on as it is, which is the JSON from __render. Anything else is
        // reduced to its truth value: __press gives "true" or "false", and __emit, which returns
        // nothing, gives "false".
        std::string out = duk_is_string(ctx, -1) ? duk_get_string(ctx, -1) : (duk_to_boolean(ctx, -1) ? "true" : "false");
        duk_pop(ctx);
        return out;
    }

    // What a native call came to; its text (the result's JSON, or the error's message) is in
    // callText.
    enum class CallOutcome { value, none, error, typeError };
    // Kept in the engine and not on the stack, so it survives the long jump in nativeCall. A
    // module method may re-enter the script and cause another native call that overwrites it;
    // dispatch therefore sets it only after the method has returned, or when no method is called
    // at all.
    std::string callText;

    // Looks the method up and calls it. It holds C++ objects (texts, JSON), so it raises no
    // engine error itself (the engine's errors unwind by a long jump, which would skip their
    // destructors, and an exception still being caught would never end): what it came to is
    // left in callText for nativeCall to push or raise.
    CallOutcome dispatch(duk_context* ctx) noexcept {
        try {
            // nativeCall is registered with three arguments, so these indexes exist even when a
            // script passes fewer; the missing ones are undefined and are refused here. The
            // duk_is_ and duk_get_ calls are used because, unlike duk_require_, they do not raise
            // an engine error on a wrong type.
            for (duk_idx_t i = 0; i < 3; ++i) {
                if (!duk_is_string(ctx, i)) {
                    callText = "a native call takes the module, the method and the arguments as texts";
                    return CallOutcome::typeError;
                }
            }
            duk_size_t length = 0;
            const char* text = duk_get_lstring(ctx, 0, &length);
            // The texts belong to the engine, so they are copied before a method can run more
            // script. Passing the length keeps any zero byte inside them.
            const std::string moduleName(text, length);
            text = duk_get_lstring(ctx, 1, &length);
            const std::string methodName(text, length);
            text = duk_get_lstring(ctx, 2, &length);
            const std::string argsText(text, length);
            auto mod = methods.find(moduleName);
            if (mod == methods.end()) {
                callText = "no native module " + moduleName;
                return CallOutcome::typeError;
            }
            auto method = mod->second.find(methodName);
            if (method == mod->second.end()) {
                callText = "no method " + methodName;
                return CallOutcome::typeError;
            }
            // The prelude packs the call's arguments in one array: a script's play("a", 2) arrives
            // as ["a",2], and a call without arguments as []. Text that does not parse is treated
            // as no arguments.
            auto args = sdk::json::parseOrDiscarded(argsText);
            if (args.is_discarded()) args = nlohmann::json::array();
            nlohmann::json result;
            // This inner try keeps the module's own message for the script; the outer one covers
            // failures around the call. Neither lets a C++ exception reach the engine's frames.
            try {
                result = method->second(args);
            } catch (const std::exception& e) {
                callText = e.what();
                return CallOutcome::error;
            } catch (...) {
                callText = moduleName + "." + methodName + " failed";
                return CallOutcome::error;
            }
            // A null result becomes undefined in the script. False, 0 and an empty text are values
            // and go through as JSON.
            if (result.is_null()) return CallOutcome::none;
            // The replace handler substitutes invalid UTF-8; the default one would throw and turn
            // a finished call into an error.
            callText = result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return CallOutcome::value;
        } catch (...) {
            callText = "the native call could not be made";
            return CallOutcome::error;
        }
    }

    // The engine's entry into native modules. It holds no C++ object, so the engine may unwind
    // through it: every engine error is raised here, never from dispatch.
    static duk_ret_t nativeCall(duk_context* ctx) {
        // The callback gets only the context, so the engine is found through the pointer that make
        // left in the stash, a place script code cannot reach. Both pushed values are popped so
        // that dispatch sees just the arguments.
        duk_push_global_stash(ctx);
        duk_get_prop_string(ctx, -1, kBridgeKey);
        auto* engine = static_cast<Engine*>(duk_get_pointer(ctx, -1));
        duk_pop_2(ctx);
        if (!engine) return duk_error(ctx, DUK_ERR_ERROR, "bridge is gone");
        switch (engine->dispatch(ctx)) {
            case CallOutcome::value:
                duk_push_lstring(ctx, engine->callText.data(), engine->callText.size());
                return 1;
            case CallOutcome::none:
                // Returning 0 tells Duktape that there is no result, which the script sees as
                // undefined; the prelude checks for that before it parses.
                return 0;
            case CallOutcome::typeError:
                // duk_error does not return. The text goes in through "%s" because a percent sign
                // in a module's message would otherwise be read as a format.
                return duk_error(ctx, DUK_ERR_TYPE_ERROR, "%s", engine->callText.c_str());
            case CallOutcome::error:
                break;
        }
        return duk_error(ctx, DUK_ERR_ERROR, "%s", engine->callText.c_str());
    }
};

Bridge::Bridge() : engine_(std::make_unique<Engine>()) {}
Bridge::~Bridge() = default;

std::shared_ptr<Bridge> Bridge::make(const std::shared_ptr<BridgeDelegate>& delegate,
                                     const std::map<std::string, std::string>& /*launchOptions*/) {
    // The constructor is private, so make_shared cannot be used. The shared pointer must exist
    // before the loop below, since modules are given a weak reference made from it.
    std::shared_ptr<Bridge> bridge(new Bridge());
    auto& e = *bridge->engine_;
    // Modules first: they exist even when the bundle cannot run.
    nlohmann::json table = nlohmann::json::object();
    for (const auto& registered : ModuleRegistry::shared().names()) {
        auto module = ModuleRegistry::shared().create(registered);
        // create gives null for an empty factory or one that returns null; such a name is left out
        // and does not stop the bridge.
        if (!module) continue;
        // The module's own name wins over the registered one. If two modules give the same name,
        // the one whose registered name sorts later replaces the other in all three tables.
        const std::string name = module->moduleName().empty() ? registered : module->moduleName();
        // Set before methods() is called, so a module can already reach its bridge there, although
        // the bridge is not loaded yet.
        module->setBridge(bridge);
        e.modules[name] = module;
        e.methods[name] = module->methods();
        // Builds, for example, {"Clock":["now"]}. A module without methods still gets an empty
        // list, so its object exists in the script. The prelude adds these after its own
        // SettingsManager, so a module registered under that name takes its place.
        auto& list = table[name] = nlohmann::json::array();
        for (const auto& [method, fn] : e.methods[name]) list.push_back(method);
    }
    // The delegate is handed a bridge that has its modules but no script heap yet, so evaluate and
    // render give nothing if called from there.
    e.url = delegate ? delegate->sourceURL(*bridge) : std::nullopt;
    if (!e.url) {
        e.loadError = "No script bundle location.";
        return bridge;
    }
    auto url = sdk::URL::fromString(*e.url);
    if (!url || !url->isFileURL()) {
        e.loadError = "Only a script bundle on this device is run: " + *e.url;
        return bridge;
    }
    auto source = readFile(url->path());
    if (!source) {
        e.loadError = "The script bundle cannot be read: " + url->path();
        return bridge;
    }
    e.ctx = duk_create_heap(nullptr, nullptr, nullptr, nullptr, fatal);
    if (!e.ctx) {
        e.loadError = "The script engine could not start.";
        return bridge;
    }
    duk_push_global_stash(e.ctx);
    // A plain pointer is enough because the engine owns the heap and destroys it in its own
    // destructor, so the heap never outlives what this points to.
    duk_push_pointer(e.ctx, &e);
    duk_put_prop_string(e.ctx, -2, kBridgeKey);
    duk_pop(e.ctx);
    duk_push_c_function(e.ctx, &Engine::nativeCall, 3);
    duk_put_global_string(e.ctx, "__nativeCall");
    // The table and the settings must be globals before the prelude runs, because it parses both
    // at its top level. They travel as text, so no JSON value has to be rebuilt through the
    // engine's stack.
    const std::string tableText = table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    duk_push_lstring(e.ctx, tableText.data(), tableText.size());
    duk_put_global_string(e.ctx, "__moduleTable");
    const std::string settingsText = platformSettings().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    duk_push_lstring(e.ctx, settingsText.data(), settingsText.size());
    duk_put_global_string(e.ctx, "__settings");
    if (!e.run(kPrelude, "prelude.js")) {
        e.loadError = e.lastError;
        return bridge;
    }
    // The prelude goes first because the bundle uses its globals while loading. The file's last
    // path component is the name that stack traces show.
    if (!e.run(*source, url->lastPathComponent().c_str())) {
        e.loadError = e.lastError;
        return bridge;
    }
    // Set only once the whole bundle has run. Until then render, press and emit refuse, so an
    // event a module sends while the bundle's top level is running is not delivered. If the bundle
    // throws, components it registered earlier stay unavailable too.
    e.loaded = true;
    return bridge;
}

bool Bridge::isLoaded() const { return engine_->loaded; }
const std::optional<std::string>& Bridge::loadError() const { return engine_->loadError; }
std::optional<std::string> Bridge::bundleURL() const { return engine_->url; }
const std::optional<std::string>& Bridge::lastError() const { return engine_->lastError; }

std::shared_ptr<NativeModule> Bridge::module(const std::string& name) const {
    auto it = engine_->modules.find(name);
    return it == engine_->modules.end() ? nullptr : it->second;
}

std::vector<std::string> Bridge::moduleNames() const {
    std::vector<std::string> out;
    for (const auto& [name, m] : engine_->modules) out.push_back(name);
    return out;
}

std::vector<std::string> Bridge::registeredComponents() const {
    if (!engine_->loaded) return {};
    // The result comes back as JSON, for example ["Home","Profile"], and is parsed into names. A
    // failure gives an empty list and also sets lastError, even though this method is const.
    auto names = engine_->run("Object.keys(__components)", "components.js");
    if (!names) return {};
    auto json = sdk::json::parseOrDiscarded(*names);
    std::vector<std::string> out;
    if (json.is_array())
        for (const auto& n : json)
            if (n.is_string()) out.push_back(n.get<std::string>());
    return out;
}

std::optional<nlohmann::json> Bridge::render(const std::string& componentName, const nlohmann::json& initialProperties) {
    if (!engine_->loaded) {
        // Copies the load failure, so that a caller such as RootView finds the reason in lastError
        // whether loading or rendering failed.
        engine_->lastError = engine_->loadError;
        return std::nullopt;
    }
    // A component that returns null, undefined or false is described as "null". That parses to a
    // JSON null, which is a successful render with nothing to show, unlike the empty optional used
    // for errors.
    auto text = engine_->call("__render", {componentName, initialProperties.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    if (!text) return std::nullopt;
    auto json = sdk::json::parseOrDiscarded(*text);
    if (json.is_discarded()) {
        engine_->lastError = "The component did not describe a view.";
        return std::nullopt;
    }
    return json;
}

// The id is an index into the handler list filled by the latest render: two buttons with onPress
// get 0 and 1. Each render on this bridge starts the list afresh, so an id holds only until the
// next one.
bool Bridge::press(int handlerId) {
    if (!engine_->loaded) return false;
    // The id is sent as text, which works because script property keys are strings. A handler that
    // throws gives an empty optional, which compares unequal to "true"; the reason is then in
    // lastError, while an unknown id gives false without one.
    auto result = engine_->call("__press", {std::to_string(handlerId)});
    return result == "true";
}

void Bridge::emit(const std::string& name, const nlohmann::json& body) {
    if (!engine_->loaded) return;
    // Listeners run in the order they were added, on a copy of the list, so one may remove itself
    // meanwhile. If one throws, those after it are not called and the error is left in lastError.
    engine_->call("__emit", {name, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

std::optional<nlohmann::json> Bridge::evaluate(const std::string& script) {
    // Tests for the heap and not for loaded, so script can still be evaluated after a bundle has
    // failed to run. An undefined result comes back as JSON null, a failure as nothing.
    if (!engine_->ctx) return std::nullopt;
    auto text = engine_->run(script, "eval.js");
    if (!text) return std::nullopt;
    auto json = sdk::json::parseOrDiscarded(*text);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

bool EventEmitter::sendEvent(const std::string& name, const nlohmann::json& body) {
    if (disabledObservation_) return false;
    const auto events = supportedEvents();
    if (std::find(events.begin(), events.end(), name) == events.end()) return false;
    auto b = bridge();
    if (!b || !b->isLoaded()) return false;
    b->emit(name, body);
    // True means the event was handed to a loaded bridge. It does not tell whether a listener
    // exists or ran without error.
    return true;
}

struct ModuleRegistry::Impl {
    mutable std::mutex mutex;
    std::map<std::string, Factory> factories;
};

ModuleRegistry::ModuleRegistry() : impl_(std::make_shared<Impl>()) {}

ModuleRegistry& ModuleRegistry::shared() {
    // Created on first use, because RegisterModule objects in other source files may run before
    // this file's own statics are set up. It is never deleted, so it can still be used while other
    // statics are destroyed at exit.
    static ModuleRegistry* registry = new ModuleRegistry();
    return *registry;
}

void ModuleRegistry::registerModule(const std::string& name, Factory factory) {
    std::lock_guard lock(impl_->mutex);
    impl_->factories[name] = std::move(factory);
}

// Returns a copy in sorted order, so the caller can go on to create() without holding the lock.
// That order also fixes the order in which a bridge makes its modules.
std::vector<std::string> ModuleRegistry::names() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> out;
    for (const auto& [name, f] : impl_->factories) out.push_back(name);
    return out;
}

std::shared_ptr<NativeModule> ModuleRegistry::create(const std::string& name) const {
    // The factory is copied out and called after the lock is released. A module's constructor may
    // use the registry itself, and std::mutex would deadlock if the same thread locked it again.
    Factory factory;
    {
        std::lock_guard lock(impl_->mutex);
        auto it = impl_->factories.find(name);
        if (it == impl_->factories.end()) return nullptr;
        factory = it->second;
    }
    return factory ? factory() : nullptr;
}

namespace {

constexpr double kSpacing = 8;

// A "View" component: its children one under the other, `gap` apart, `marginTop` below what
// comes before it.
class Container final : public View {
public:
    double gap = kSpacing;
    double marginTop = 0;
};

// What a component's "style" may say: fontSize, fontWeight ("normal", "bold", "100"…"900"),
// color and backgroundColor ("#RRGGBB"), textAlign ("center"); for a View, gap and marginTop
// (points). Anything else is left out.
struct Style {
    // An empty optional means the script gave no usable value, and build then keeps the view's own
    // default.
    std::optional<double> fontSize;
    std::optional<Font::Weight> weight;
    std::optional<Color> color;
    std::optional<Color> background;
    bool centred = false;
    std::optional<double> gap;        // a View's space between its children
    std::optional<double> marginTop;  // a View's space above it
    // Each half falls back separately: a Text with only fontWeight "bold" gets 17 points bold, and
    // one with only fontSize 24 gets 24 regular.
    Font font(double defaultSize) const {
        return Font::systemFont(fontSize.value_or(defaultSize), weight.value_or(Font::Weight::regular));
    }
};

Style styleOf(const nlohmann::json& props) {
    Style style;
    const auto it = props.find("style");
    if (it == props.end() || !it->is_object()) return style;
    const auto& s = *it;
    // A size outside the range is ignored, not clamped: 96 is taken, while 0 and 97 leave the
    // default size. The type is tested first because get<double>() throws on a value that is not a
    // number.
    if (auto size = s.find("fontSize"); size != s.end() && size->is_number() && size->get<double>() > 0 && size->get<double>() <= 96)
        style.fontSize = size->get<double>();
    // Only text is accepted, so the number 700 has no effect while "700" gives bold.
    if (auto w = s.find("fontWeight"); w != s.end() && w->is_string()) {
        const auto name = w->get<std::string>();
        if (name == "bold" || name == "700") style.weight = Font::Weight::bold;
        else if (name == "600") style.weight = Font::Weight::semibold;
        else if (name == "500") style.weight = Font::Weight::medium;
        else if (name == "300") style.weight = Font::Weight::light;
        else if (name == "800" || name == "900") style.weight = Font::Weight::heavy;
        else if (name == "normal" || name == "400") style.weight = Font::Weight::regular;
    }
    if (auto c = s.find("color"); c != s.end() && c->is_string()) style.color = Color::fromHex(c->get<std::string>());
    if (auto c = s.find("backgroundColor"); c != s.end() && c->is_string()) style.background = Color::fromHex(c->get<std::string>());
    if (auto a = s.find("textAlign"); a != s.end() && a->is_string()) style.centred = a->get<std::string>() == "center";
    // Accepts 0 to 200 inclusive. Zero counts as given, so gap 0 puts children edge to edge, while
    // -1, 201 or a missing gap falls back to the default of 8.
    const auto length = [&](const char* key) -> std::optional<double> {
        auto v = s.find(key);
        if (v == s.end() || !v->is_number() || v->get<double>() < 0 || v->get<double>() > 200) return std::nullopt;
        return v->get<double>();
    };
    style.gap = length("gap");
    style.marginTop = length("marginTop");
    return style;
}

// Builds the tree depth first from what __describe produced. A node that is not an object, such as
// the null of an empty component, gives no view.
std::shared_ptr<View> build(const nlohmann::json& node, const std::weak_ptr<Bridge>& bridge) {
    if (!node.is_object()) return nullptr;
    const std::string type = node.value("type", "View");
    const nlohmann::json props = node.contains("props") && node["props"].is_object() ? node["props"] : nlohmann::json::object();
    // A property that is absent or not a string reads as empty text, so a numeric title shows
    // nothing.
    auto text = [&](const char* key) { return props.contains(key) && props[key].is_string() ? props[key].get<std::string>() : std::string(); };
    const Style style = styleOf(props);
    std::shared_ptr<View> view;
    if (type == "Text") {
        auto label = std::make_shared<Label>();
        label->setText(text("text"));
        // Zero lifts the line limit so the text can wrap; layOutColumn measures with the same
        // value, which keeps the frame's height in step with what is drawn.
        label->numberOfLines = 0;
        label->font = style.font(17);
        if (style.color) label->textColor = *style.color;
        if (style.centred) label->textAlignment = TextAlignment::center;
        view = label;
    } else if (type == "Button") {
        auto button = std::make_shared<Button>(Button::Type::system);
        button->setTitle(text("title"));
        // The font is replaced only when the style asks for it, so an unstyled button keeps the
        // one its type gives it.
        if (style.fontSize || style.weight) button->titleLabel()->font = style.font(17);
        if (style.color) button->setTitleColor(*style.color);
        // By now __describe has replaced the script function with its index in the handler list,
        // so an integer here marks a pressable button.
        if (props.contains("onPress") && props["onPress"].is_number_integer()) {
            const int handler = props["onPress"].get<int>();
            // The action holds the bridge weakly, so views do not keep it alive and a tap after it
            // has gone does nothing.
            button->addAction(
                [bridge, handler](Control&) {
                    if (auto b = bridge.lock()) b->press(handler);
                },
                ControlEvent::touchUpInside);
        }
        view = button;
    } else {
        // Any other type ends here, not only "View". A script node without a type arrives as the
        // text "undefined" and becomes a container, so its children still show.
        auto container = std::make_shared<Container>();
        container->gap = style.gap.value_or(container->gap);
        container->marginTop = style.marginTop.value_or(0);
        view = container;
    }
    if (style.background) view->setBackgroundColor(*style.background);
    view->accessibilityIdentifier = text("testID");
    if (node.contains("children") && node["children"].is_array()) {
        for (const auto& child : node["children"])
            if (auto v = build(child, bridge)) view->addSubview(v);
    }
    return view;
}
}  // namespace

namespace {

constexpr double kPadding = 16, kButtonHeight = 44;

// Places the children of `container` one under the other across `width`; returns the height
// they take.
double layOutColumn(View& container, double width) {
    double y = 0;
    const auto* own = dynamic_cast<const Container*>(&container);
    const double gap = own ? own->gap : kSpacing;
    for (const auto& child : container.subviews()) {
        if (!child || child->isHidden()) continue;
        // The margin is added to the gap, not used in its place: after a child ending at 20, a
        // container with marginTop 12 starts at 20 + 12 + 8 = 40. While y is still 0 neither is
        // added, so a leading container touches the top.
        if (const auto* box = dynamic_cast<const Container*>(child.get()); box && y > 0) y += box->marginTop;
        double height = 0;
        if (auto* label = dynamic_cast<Label*>(child.get())) {
            height = TextMeasurement::measure(label->text(), label->font, width, label->numberOfLines).height;
        } else if (dynamic_cast<Button*>(child.get())) {
            height = kButtonHeight;
        } else {
            // The nested column is laid out first because its height is the sum of its children.
            // It gets the full width, so nesting does not indent.
            height = layOutColumn(*child, width);
        }
        if (y > 0) y += gap;
        child->setFrame({0, y, width, height});
        y += height;
    }
    return y;
}

}  // namespace

void RootView::layoutSubviews() {
    const Rect b = bounds();
    const EdgeInsets safe = safeAreaInsets();
    // A width of 320 without side insets leaves 288. The clamp stops a view narrower than its
    // margins, such as one not sized yet, from passing a negative width to text measurement.
    const double width = std::max(0.0, b.width() - 2 * kPadding - safe.left - safe.right);
    for (const auto& content : subviews()) {
        if (!content) continue;
        const double height = layOutColumn(*content, width);
        content->setFrame({kPadding + safe.left, safe.top + kPadding, width, height});
    }
}

std::shared_ptr<RootView> RootView::make(std::shared_ptr<Bridge> bridge, std::string moduleName, nlohmann::json initialProperties) {
    auto v = std::make_shared<RootView>();
    v->bridge_ = std::move(bridge);
    v->moduleName_ = std::move(moduleName);
    v->properties_ = std::move(initialProperties);
    v->accessibilityIdentifier = "scriptRootView";
    v->rebuild();
    return v;
}

void RootView::setAppProperties(nlohmann::json properties) {
    // The new properties replace the old ones entirely, with no merging, and the component is
    // rendered again even if they are equal.
    properties_ = std::move(properties);
    rebuild();
}

void RootView::rebuild() {
    // Walks a copy, because each removal changes the list that subviews() refers to. The old views
    // go before rendering, so a failed render leaves the root empty, with the reason in
    // renderError.
    for (auto child : std::vector<std::shared_ptr<View>>(subviews())) child->removeFromSuperview();
    renderError_.reset();
    if (!bridge_) {
        renderError_ = "No bridge.";
        return;
    }
    auto description = bridge_->render(moduleName_, properties_);
    if (!description) {
        renderError_ = bridge_->lastError().value_or("The component could not be rendered.");
        return;
    }
    // A component that describes nothing gives no view here and sets no error.
    if (auto content = build(*description, bridge_)) addSubview(content);
    // New views have no frames until layoutSubviews runs, so a layout pass is requested after the
    // tree has been replaced.
    setNeedsLayout();
}

}  // namespace sdk::script
