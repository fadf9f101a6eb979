// HitTracker.h — the outside hit-based analytics tracker: trackers by tracking id, screen and
// event hits (category, action, label, value) carrying custom dimensions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk::analytics {

// A product of an enhanced-commerce hit: identifier, name, quantity and its own dimensions.
struct HitProduct {
    std::string identifier;
    std::string name;
    int quantity = 0;
    std::map<int, std::string> customDimensions;  // by index, set on the product, not the hit
    bool operator==(const HitProduct&) const = default;
};

// A product seen in a list ("impression"), with the list's name and source.
struct HitImpression {
    std::string list;
    std::string source;
    HitProduct product;
    bool operator==(const HitImpression&) const = default;
};

// What an event hit carries about products: the product action ("click", "pi", ...), the
// products it acts on and the impressions.
struct HitCommerce {
    std::optional<std::string> productAction;
    std::vector<HitProduct> products;
    std::vector<HitImpression> impressions;
    bool operator==(const HitCommerce&) const = default;
};

struct Hit {
    enum class Type { screenView, event, exception };
    Type type = Type::event;
    std::string trackingId;
    std::string screenName;
    std::string category;
    std::string action;
    std::optional<std::string> label;
    std::optional<std::int64_t> value;
    std::string description;  // exceptions
    bool fatal = false;
    std::map<int, std::string> customDimensions;   // by index (1-based)
    std::map<std::string, std::string> fields;     // other named fields set on the tracker
    HitCommerce commerce;                          // events only
    bool operator==(const Hit&) const = default;
};

class HitTracker {
public:
    explicit HitTracker(std::string trackingId) : trackingId_(std::move(trackingId)) {}
    const std::string& trackingId() const { return trackingId_; }

    // Fields stay on the tracker and go with every later hit; an empty value removes one.
    void set(const std::string& field, const std::string& value);
    void setCustomDimension(int index, const std::string& value);
    void clearCustomDimensions();
    // The screen that later hits are attributed to.
    void setScreenName(const std::string& name);

    void sendScreenView(const std::string& screenName = {});
    void sendEvent(const std::string& category, const std::string& action,
                   const std::optional<std::string>& label = std::nullopt,
                   const std::optional<std::int64_t>& value = std::nullopt);
    // An event with its products, product action and impressions.
    void sendEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                   const std::optional<std::int64_t>& value, HitCommerce commerce);
    void sendException(const std::string& description, bool fatal);

    std::vector<Hit> hits() const;

private:
    Hit base(Hit::Type type) const;
    void send(Hit hit);

    mutable std::mutex mutex_;
    std::string trackingId_;
    std::string screenName_;
    std::map<int, std::string> dimensions_;
    std::map<std::string, std::string> fields_;
    std::vector<Hit> hits_;
};

// The shared instance of the tracker service and its settings.
class HitAnalytics {
public:
    static HitAnalytics& shared();

    // The tracker of that id (the same one when asked again); the first made is the default.
    std::shared_ptr<HitTracker> tracker(const std::string& trackingId);
    std::shared_ptr<HitTracker> defaultTracker() const;

    void setTrackUncaughtExceptions(bool on);
    bool trackUncaughtExceptions() const;
    void setDispatchInterval(double seconds);
    double dispatchInterval() const;
    void setLogLevel(int level);
    int logLevel() const;

    void resetForTesting();

private:
    // A setting read or written under the lock.
    template <class T>
    T locked(const T& field) const {
        std::lock_guard lock(mutex_);
        return field;
    }
    template <class T>
    void setLocked(T& field, T value) {
        std::lock_guard lock(mutex_);
        field = std::move(value);
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<HitTracker>> trackers_;
    std::shared_ptr<HitTracker> default_;
    bool trackUncaughtExceptions_ = false;
    double dispatchInterval_ = 120;
    int logLevel_ = 0;
};

}  // namespace sdk::analytics
