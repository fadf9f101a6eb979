// HitTracker.cpp — the hit-based tracker recorder.
#include <sdk/analytics/HitTracker.h>

#include <sdk/analytics/AnalyticsLog.h>

namespace sdk::analytics {
namespace {

// The service name to pass to AnalyticsLog::records() to read these hits back.
constexpr const char* kService = "hitTracker";

// The switch has no default, so a compiler can warn when a new type is not handled. The last
// return covers values outside the enumeration.
const char* typeName(Hit::Type t) {
    switch (t) {
        case Hit::Type::screenView: return "screenview";
        case Hit::Type::event: return "event";
        case Hit::Type::exception: return "exception";
    }
    return "event";
}

}  // namespace

// An empty value removes the field, so later hits do not carry it at all. Hits already sent hold
// their own copies and do not change.
void HitTracker::set(const std::string& field, const std::string& value) {
    std::lock_guard lock(mutex_);
    if (value.empty()) {
        fields_.erase(field);
    } else {
        fields_[field] = value;
    }
}

void HitTracker::setCustomDimension(int index, const std::string& value) {
    std::lock_guard lock(mutex_);
    if (value.empty()) {
        dimensions_.erase(index);
    } else {
        dimensions_[index] = value;
    }
}

void HitTracker::clearCustomDimensions() {
    std::lock_guard lock(mutex_);
    dimensions_.clear();
}

// Unlike set(), this stores an empty name as it is, and later hits then carry an empty screen
// name.
void HitTracker::setScreenName(const std::string& name) {
    std::lock_guard lock(mutex_);
    screenName_ = name;
}

// Copies the tracker's current state into a new hit. It takes no lock itself: the caller must hold
// mutex_, so that screen name, dimensions and fields all come from the same moment.
Hit HitTracker::base(Hit::Type type) const {
    Hit h;
    h.type = type;
    h.trackingId = trackingId_;
    h.screenName = screenName_;
    h.customDimensions = dimensions_;
    h.fields = fields_;
    return h;
}

// Writes the hit to the shared log, then keeps it in hits_. Call it with mutex_ released, because
// it takes the lock itself at the end.
void HitTracker::send(Hit hit) {
    nlohmann::json dims = nlohmann::json::object();
    // JSON object keys are strings, so dimension 3 is stored under "cd3".
    for (const auto& [i, v] : hit.customDimensions) dims["cd" + std::to_string(i)] = v;
    nlohmann::json fields{{"trackingId", hit.trackingId}, {"screenName", hit.screenName}, {"customDimensions", dims},
                          {"fields", hit.fields}};
    if (hit.type == Hit::Type::event) {
        fields["category"] = hit.category;
        fields["action"] = hit.action;
        // A missing label or value is written as null, so an event record has both keys in either
        // case. The commerce keys below are left out when there is nothing to put in them.
        fields["label"] = hit.label ? nlohmann::json(*hit.label) : nlohmann::json(nullptr);
        fields["value"] = hit.value ? nlohmann::json(*hit.value) : nlohmann::json(nullptr);
        // Shared by the product list and the impressions, so a product has the same shape in both.
        const auto product = [](const HitProduct& p) {
            nlohmann::json d = nlohmann::json::object();
            for (const auto& [i, v] : p.customDimensions) d["cd" + std::to_string(i)] = v;
            return nlohmann::json{{"id", p.identifier}, {"name", p.name}, {"quantity", p.quantity}, {"customDimensions", d}};
        };
        if (hit.commerce.productAction) fields["productAction"] = *hit.commerce.productAction;
        if (!hit.commerce.products.empty()) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& p : hit.commerce.products) list.push_back(product(p));
            fields["products"] = list;
        }
        if (!hit.commerce.impressions.empty()) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& i : hit.commerce.impressions)
                list.push_back({{"list", i.list}, {"source", i.source}, {"product", product(i.product)}});
            fields["impressions"] = list;
        }
    } else if (hit.type == Hit::Type::exception) {
        fields["description"] = hit.description;
        fields["fatal"] = hit.fatal;
    }
    // record() redacts its own copy of the fields; this one serves to write the redacted values
    // back into the hit.
    nlohmann::json kept = AnalyticsLog::redact(fields);
    AnalyticsLog::shared().record(kService, typeName(hit.type), fields);
    // Keep the redacted form in memory too.
    for (auto& [k, v] : hit.fields) v = kept["fields"][k].get<std::string>();
    // Uses the same "cd" key as above to find each value again, so the two spellings must change
    // together.
    for (auto& [i, v] : hit.customDimensions) v = kept["customDimensions"]["cd" + std::to_string(i)].get<std::string>();
    // Has no telling key name, so it goes through the text redaction by itself.
    if (hit.label) hit.label = AnalyticsLog::redactText(*hit.label);
    // The log call is already done, so the tracker's lock is not held during file writing. With
    // several threads sending, the order in hits_ can differ from the order in the log.
    std::lock_guard lock(mutex_);
    hits_.push_back(std::move(hit));
}

// A name given here also becomes the current screen: after sendScreenView("Home"), the next event
// carries "Home" too. An empty name keeps the current one.
void HitTracker::sendScreenView(const std::string& screenName) {
    Hit h;
    {
        // The name is set and copied under one lock, so another thread cannot change it in
        // between. The block ends before send(), which locks again.
        std::lock_guard lock(mutex_);
        if (!screenName.empty()) screenName_ = screenName;
        h = base(Hit::Type::screenView);
    }
    send(std::move(h));
}

void HitTracker::sendEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                           const std::optional<std::int64_t>& value) {
    Hit h;
    {
        std::lock_guard lock(mutex_);
        h = base(Hit::Type::event);
    }
    h.category = category;
    h.action = action;
    h.label = label;
    h.value = value;
    send(std::move(h));
}

// The same path as the plain event, with the commerce data moved into the hit before it is sent.
void HitTracker::sendEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                           const std::optional<std::int64_t>& value, HitCommerce commerce) {
    Hit h;
    {
        std::lock_guard lock(mutex_);
        h = base(Hit::Type::event);
    }
    h.category = category;
    h.action = action;
    h.label = label;
    h.value = value;
    h.commerce = std::move(commerce);
    send(std::move(h));
}

void HitTracker::sendException(const std::string& description, bool fatal) {
    Hit h;
    {
        std::lock_guard lock(mutex_);
        h = base(Hit::Type::exception);
    }
    h.description = description;
    h.fatal = fatal;
    send(std::move(h));
}

// Returns a copy, which later hits do not change.
std::vector<Hit> HitTracker::hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

HitAnalytics& HitAnalytics::shared() {
    // Never deleted, so code that runs while the process exits can still use it.
    static auto* instance = new HitAnalytics();
    return *instance;
}

// Gives the same tracker each time for the same identifier and creates it on first use. The first
// one created becomes the default and stays so: after tracker("A") and tracker("B") the default is
// A.
std::shared_ptr<HitTracker> HitAnalytics::tracker(const std::string& trackingId) {
    std::lock_guard lock(mutex_);
    // operator[] inserts an empty slot for a new identifier, and the reference lets the next line
    // fill it in place.
    auto& slot = trackers_[trackingId];
    if (!slot) slot = std::make_shared<HitTracker>(trackingId);
    if (!default_) default_ = slot;
    return slot;
}

// Empty until tracker() has been called once, and again after resetForTesting().
std::shared_ptr<HitTracker> HitAnalytics::defaultTracker() const { return locked(default_); }

void HitAnalytics::setTrackUncaughtExceptions(bool on) { setLocked(trackUncaughtExceptions_, on); }
bool HitAnalytics::trackUncaughtExceptions() const { return locked(trackUncaughtExceptions_); }
void HitAnalytics::setDispatchInterval(double seconds) { setLocked(dispatchInterval_, seconds); }
double HitAnalytics::dispatchInterval() const { return locked(dispatchInterval_); }
void HitAnalytics::setLogLevel(int level) { setLocked(logLevel_, level); }
int HitAnalytics::logLevel() const { return locked(logLevel_); }

// Trackers that callers still hold live on but are no longer found here: the next tracker() call
// makes a new object, even for an old identifier, and that one becomes the default. Records in
// AnalyticsLog are not touched.
void HitAnalytics::resetForTesting() {
    std::lock_guard lock(mutex_);
    trackers_.clear();
    default_.reset();
    trackUncaughtExceptions_ = false;
    dispatchInterval_ = 120;
    logLevel_ = 0;
}

}  // namespace sdk::analytics
