// ScriptRuntime.h — the embedded script UI runtime: a bridge that runs a script bundle from a
// local file in an embedded JavaScript engine, a registry of native modules that scripts call,
// an event-emitter base for modules, and a root view that renders a registered component with
// initial properties into the sdk view tree.
//
// Scripts see:
//   NativeModules.<Module>.<method>(...args)      calls the native module (arguments as JSON)
//   AppRegistry.registerComponent(name, render)   render(props) returns a view description
//   DeviceEventEmitter.addListener(name, fn)      events emitted by native modules
//   NativeModules.SettingsManager.settings        {AppleLanguages: [...], AppleLocale}: the
//                                                 application's languages, most preferred first
// A view description is {type: "View" | "Text" | "Button", props: {testID, text, title,
// onPress, style}, children: [...]}; onPress is a function, called when the button is tapped;
// style may give fontSize, fontWeight, color, backgroundColor and textAlign ("center").
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/ui/View.h>

namespace sdk::script {

class Bridge;

// Something a script may call: named methods taking JSON arguments.
class NativeModule {
public:
    using Method = std::function<nlohmann::json(const nlohmann::json& arguments)>;
    virtual ~NativeModule() = default;
    // The name scripts use; empty means the registered name.
    virtual std::string moduleName() const { return {}; }
    virtual std::map<std::string, Method> methods() { return {}; }
    void setBridge(const std::weak_ptr<Bridge>& bridge) { bridge_ = bridge; }
    std::shared_ptr<Bridge> bridge() const { return bridge_.lock(); }

private:
    std::weak_ptr<Bridge> bridge_;
};

// A module that can emit events to script listeners.
class EventEmitter : public NativeModule {
public:
    EventEmitter() = default;
    explicit EventEmitter(bool disabledObservation) : disabledObservation_(disabledObservation) {}
    virtual std::vector<std::string> supportedEvents() const { return {}; }
    // Delivers to the script's listeners of a supported event; false when not delivered.
    bool sendEvent(const std::string& name, const nlohmann::json& body = nullptr);

private:
    bool disabledObservation_ = false;
};

// The process-wide registry the bridge creates its modules from.
class ModuleRegistry {
public:
    using Factory = std::function<std::shared_ptr<NativeModule>()>;
    static ModuleRegistry& shared();
    // A name registered twice keeps the later factory.
    void registerModule(const std::string& name, Factory factory);
    std::vector<std::string> names() const;
    std::shared_ptr<NativeModule> create(const std::string& name) const;

private:
    struct Impl;
    ModuleRegistry();
    std::shared_ptr<Impl> impl_;
};

// Registers a module type at load time: static RegisterModule<T> r("Name");
template <class T>
struct RegisterModule {
    explicit RegisterModule(const std::string& name) {
        ModuleRegistry::shared().registerModule(name, [] { return std::make_shared<T>(); });
    }
};

class BridgeDelegate {
public:
    virtual ~BridgeDelegate() = default;
    // Where the script bundle is: a file URL ("file:///..."), or nothing.
    virtual std::optional<std::string> sourceURL(const Bridge& bridge) = 0;
};

class Bridge : public std::enable_shared_from_this<Bridge> {
public:
    // Loads and runs the bundle the delegate names. Only a local file is run: any other URL,
    // a missing file or a script error leaves the bridge not loaded, with the reason.
    static std::shared_ptr<Bridge> make(const std::shared_ptr<BridgeDelegate>& delegate,
                                        const std::map<std::string, std::string>& launchOptions = {});
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    bool isLoaded() const;
    const std::optional<std::string>& loadError() const;
    std::optional<std::string> bundleURL() const;
    // The modules this bridge made from the registry, by script name.
    std::shared_ptr<NativeModule> module(const std::string& name) const;
    std::vector<std::string> moduleNames() const;
    // The components the bundle registered.
    std::vector<std::string> registeredComponents() const;

    // The component's description for these properties, or nothing (with the reason in lastError()).
    std::optional<nlohmann::json> render(const std::string& componentName, const nlohmann::json& initialProperties);
    // Runs the press handler a rendered button carries.
    bool press(int handlerId);
    // Delivers an event to script listeners.
    void emit(const std::string& name, const nlohmann::json& body);
    // Runs script text in the bridge (tests and tools); the result as JSON, or nothing.
    std::optional<nlohmann::json> evaluate(const std::string& script);
    const std::optional<std::string>& lastError() const;

    struct Engine;

private:
    Bridge();
    std::unique_ptr<Engine> engine_;
};

// Renders a registered component into views; re-rendered when the properties change.
class RootView : public View {
public:
    static std::shared_ptr<RootView> make(std::shared_ptr<Bridge> bridge, std::string moduleName, nlohmann::json initialProperties);
    const std::shared_ptr<Bridge>& bridge() const { return bridge_; }
    const std::string& moduleName() const { return moduleName_; }
    const nlohmann::json& appProperties() const { return properties_; }
    void setAppProperties(nlohmann::json properties);
    // What the last render failed with, if it did.
    const std::optional<std::string>& renderError() const { return renderError_; }
    // The rendered components flow as a column below the safe area, as the script's layout
    // engine places them by default: each text wraps to the width, each button has a row of
    // its own.
    void layoutSubviews() override;

private:
    void rebuild();
    std::shared_ptr<Bridge> bridge_;
    std::string moduleName_;
    nlohmann::json properties_;
    std::optional<std::string> renderError_;
};

}  // namespace sdk::script
