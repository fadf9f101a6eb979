// ShellTestSupport.h — a main bundle of the test's own (property list, strings tables, files)
// and a configuration wrapper over an in-memory back end.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/testing/Testing.h>

namespace ZadovovTest {

// Points the main bundle at a fresh folder for the scope of a test.
class ScopedMainBundle {
public:
    explicit ScopedMainBundle(const nlohmann::json& info = nlohmann::json::object())
        : path_(sdk::test::makeTempDir("bundle")) {
        write("Info.json", info.dump());
        sdk::Bundle::setMainPathForTesting(path_);
    }
    ~ScopedMainBundle() { sdk::Bundle::setMainPathForTesting(""); }
    ScopedMainBundle(const ScopedMainBundle&) = delete;
    ScopedMainBundle& operator=(const ScopedMainBundle&) = delete;

    // Writes a file under the bundle (folders made as needed).
    void write(const std::string& relativePath, const std::string& text) const {
        auto file = std::filesystem::path(path_) / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A country's strings table (countries/<CODE>.lproj/<CODE>.strings).
    void writeCountryTable(const std::string& code, const std::map<std::string, std::string>& entries) const {
        write("countries/" + code + ".lproj/" + code + ".strings", table(entries));
    }
    void writeLanguageTable(const std::string& language, const std::map<std::string, std::string>& entries,
                            const std::string& name = "Localizable") const {
        write(language + ".lproj/" + name + ".strings", table(entries));
    }
    const std::string& path() const { return path_; }

    static std::string table(const std::map<std::string, std::string>& entries) {
        std::string text;
        for (const auto& [k, v] : entries) text += "\"" + k + "\" = \"" + v + "\";\n";
        return text;
    }

private:
    std::string path_;
};

// A remote-configuration back end with values set by the test.
class FakeConfigProvider final : public VizCommon::VizConfigProviderType {
public:
    std::string stringValue(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    std::string dataValue(const std::string& key) override { return stringValue(key); }
    void setDefaults(const VizCommon::VizConfigDefaults& d) override { defaults = d; }
    void setMinimumFetchInterval(std::optional<double> seconds) override { intervals.push_back(seconds); }
    void fetch(VizCommon::VizConfigCompletion completion) override {
        ++fetches;
        if (completion) completion(fetchError);
    }

    std::map<std::string, std::string> values;  // key → JSON text
    VizCommon::VizConfigDefaults defaults;
    std::vector<std::optional<double>> intervals;
    std::optional<VizCommon::VizConfigFetchError> fetchError;
    int fetches = 0;
};

// A wrapper over a fake back end, shared with the test.
inline std::shared_ptr<VizCommon::VizConfigWrapper> makeWrapper(std::shared_ptr<FakeConfigProvider> provider) {
    std::shared_ptr<VizCommon::VizConfigWrapper> wrapper(VizCommon::VizConfigWrapper::make().release());
    wrapper->setProvider(std::move(provider));
    return wrapper;
}

}  // namespace ZadovovTest
