// NotebookTestSupport.h — what the notebook's tests share: the answers of the local back end's
// fixtures as it serves them today, a recorder of analytics on the shared manager, a host navigation delegate that counts,
// and workers whose results a test hands in.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/testing/Testing.h>

#include <Tabulo/NotebookNavigationDelegate.h>
#include <VizCommon/VizAnalyticsManager.h>

#include "FixtureDays.h"
#include "Responses.h"
#include "Workers.h"

namespace notebooktest {

// The source tree's fixtures of the local back end. The compiler names this file relative to the
// build folder, which is the folder above the test executable's.
inline std::filesystem::path sourceFolder() {
    std::filesystem::path here(__FILE__);
    if (here.is_relative()) here = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / here;
    return here.parent_path();
}

// A notebook fixture with its dates and cycle filled as the back end serves it today.
inline std::string fixtureText(const std::string& name) {
    auto path = sourceFolder() / ".." / ".." / ".." / "tools" / "localbackend" / "fixtures" / "notebook" / name;
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return LocalBackend::withFixtureDays(s.str(), std::time(nullptr));
}

// The two digits of the cycle the fixtures carry today, as the screens write it.
inline std::string servedCycleDigits() { return std::to_string(LocalBackend::servedCycle() % 100 + 100).substr(1); }
// The fixtures' cycle period, first and last day, as the screens write them ("dd/MM/yyyy"): the
// days the consultant's own cycle opens and closes on, fifteen days before and five after today.
inline std::string servedCycleStart() { return LocalBackend::servedDay("{{today-15T03:00|%d/%m/%Y}}"); }
inline std::string servedCycleEnd() { return LocalBackend::servedDay("{{today+5T03:00|%d/%m/%Y}}"); }

inline sdk::Data data(const std::string& text) { return sdk::Data(text.begin(), text.end()); }

inline Tabulo::OrderResponse associationAnswer() {
    return Tabulo::OrderResponse::create(data(fixtureText("association.json"))).value().value();
}
inline Tabulo::OpenOrdersResponse openCartsAnswer() {
    return Tabulo::OpenOrdersResponse::create(data(fixtureText("open_carts.json"))).value();
}
inline Tabulo::CheckoutResponse checkoutAnswer(const std::string& fixture) {
    return Tabulo::CheckoutResponse::create(data(fixtureText(fixture))).value();
}

// Every screen and event the shared analytics manager hands out, as "screen:<name>" and
// "event:<category>|<action>|<label>".
class AnalyticsRecorder final : public VizCommon::VizAnalyticsProviderType {
public:
    static AnalyticsRecorder& shared() {
        static std::shared_ptr<AnalyticsRecorder> recorder = [] {
            auto r = std::make_shared<AnalyticsRecorder>();
            VizCommon::VizAnalyticsManager::shared().add(r);
            return r;
        }();
        return *recorder;
    }
    void setup() override {}
    void track(const std::string& screenName, const VizCommon::VizAnalyticsUserDimensions&) override {
        items.push_back("screen:" + screenName);
    }
    void track(const VizCommon::VizAnalyticsEventType& e, const VizCommon::VizAnalyticsUserDimensions&) override {
        items.push_back("event:" + e.category() + "|" + e.action() + "|" + e.label().value_or(""));
    }
    std::vector<std::string> items;
};

class CountingHost final : public Tabulo::NotebookNavigationDelegate {
public:
    void goToCart() override { calls.push_back("cart"); }
    void goToHomeScreen() override { calls.push_back("home"); }
    void goToMagazine() override { calls.push_back("magazine"); }
    std::vector<std::string> calls;
};

// A worker whose runs a test answers by hand.
class ScriptedWorker final : public Tabulo::Executable {
public:
    bool isFinishedSuccessfully() const override { return succeeded; }
    void execute() override {
        ++runs;
        if (onExecute) onExecute();
    }
    bool succeeded = false;
    int runs = 0;
    std::function<void()> onExecute;
};

}  // namespace notebooktest
