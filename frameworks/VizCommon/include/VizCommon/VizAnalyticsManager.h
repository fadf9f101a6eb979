// VizAnalyticsManager.h — fans screens and events out to every registered analytics back end.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace VizCommon {

// A dimension key: a name, or a custom-dimension index; the back end decides how to read it.
using VizAnalyticsDimensionKey = std::variant<std::string, std::int64_t, std::uint64_t>;
// Key to an optional value of any type (an empty std::any is an absent value).
using VizAnalyticsUserDimensions = std::map<VizAnalyticsDimensionKey, std::any>;

class VizAnalyticsScreenType {
public:
    virtual ~VizAnalyticsScreenType() = default;
    virtual std::string name() const = 0;
};

class VizAnalyticsEventType {
public:
    virtual ~VizAnalyticsEventType() = default;
    virtual std::string category() const = 0;
    virtual std::string action() const = 0;
    virtual std::optional<std::string> label() const { return std::nullopt; }
    virtual std::optional<double> value() const { return std::nullopt; }
    virtual std::optional<std::string> event() const { return std::nullopt; }
    virtual std::optional<std::string> error() const { return std::nullopt; }
    virtual std::optional<std::int32_t> errorCode() const { return std::nullopt; }
    virtual std::optional<bool> shouldLeave() const { return std::nullopt; }
};

class VizAnalyticsProviderType {
public:
    virtual ~VizAnalyticsProviderType() = default;
    virtual void setup() = 0;
    virtual void track(const std::string& screenName, const VizAnalyticsUserDimensions& userDimensions) = 0;
    virtual void track(const VizAnalyticsEventType& event, const VizAnalyticsUserDimensions& userDimensions) = 0;
};

class VizAnalyticsManagerType {
public:
    virtual ~VizAnalyticsManagerType() = default;
    virtual void add(std::shared_ptr<VizAnalyticsProviderType> provider) = 0;
    virtual void setup() = 0;
    virtual void track(const VizAnalyticsScreenType& screen) = 0;
    virtual void track(const VizAnalyticsEventType& event) = 0;
    virtual void addUserDimensions(const VizAnalyticsUserDimensions& map) = 0;
    virtual void addUserDimension(const VizAnalyticsDimensionKey& key, std::any value) = 0;
    virtual void clearUserDimensions() = 0;
};

class VizAnalyticsManager final : public VizAnalyticsManagerType {
public:
    static VizAnalyticsManagerType& shared();
    // A manager of its own (tests, and frameworks handed a manager).
    static std::unique_ptr<VizAnalyticsManager> make();

    void add(std::shared_ptr<VizAnalyticsProviderType> provider) override;
    void setup() override;
    void track(const VizAnalyticsScreenType& screen) override;
    void track(const VizAnalyticsEventType& event) override;
    void addUserDimensions(const VizAnalyticsUserDimensions& map) override;
    void addUserDimension(const VizAnalyticsDimensionKey& key, std::any value) override;
    void clearUserDimensions() override;

private:
    VizAnalyticsManager() = default;
    std::vector<std::shared_ptr<VizAnalyticsProviderType>> providers_;
    VizAnalyticsUserDimensions userDimensions_;
};

}  // namespace VizCommon
