// MagazineDetailRecords.cpp — the detail screen's analytics.
#include <Duridi/MagazineDetailRecords.h>

#include <Duridi/DuridiConfiguration.h>
#include <Duridi/HomeAnalytics.h>

namespace Duridi {

namespace {
// Builds the analytics records of the detail screen, in two sets that differ in their names and
// labels. Events share this category and mostly take their parameters from one helper, while
// screen views carry the custom dimensions of the current configuration. Section and magazine name
// run through the labels of both sets, so changing how they are joined changes the values
// reported.
constexpr const char* kCategory = "digital magazine";
using Constant = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType;
// Read at the moment a screen view is built; with no configuration the map is empty.
std::map<std::string, std::string> dimensions() {
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration ? configuration->customDimensions() : std::map<std::string, std::string>{};
}
// Events get an empty dimension map, unlike screen views. Without withStatus the status field is
// left as constructed.
RovadaCore::AnalyticsEventParameters parameters(std::string contentType, const Magazine& magazine, bool withStatus) {
    RovadaCore::AnalyticsEventParameters value;
    value.customDimensions = std::map<std::string, std::string>{};
    value.contentType = std::move(contentType);
    value.itemID = magazine.name;
    if (withStatus) value.status = magazineStatus(magazine);
    return value;
}
}  // namespace

// Both the badge and its text may be absent, and either case reports "no status". A text that is
// present but empty is returned as it is.
std::string magazineStatus(const Magazine& magazine) {
    return magazine.badge && magazine.badge->text ? *magazine.badge->text : std::string("no status");
}

// A missing cycle leaves the separator at the end: section "A" and name "B" give "Digital Magazine
// - A - B - ".
RovadaCore::AnalyticScreenView MagazineDetail::Analytics::screenView(const Magazine& magazine, const std::string& section) {
    return RovadaCore::AnalyticScreenView("Digital Magazine - " + section + " - " + magazine.name + " - " +
                                              magazine.cycle.value_or(""),
                                          dimensions(), "MagazineDetailViewController");
}

// A download uses a predefined event type and sends no status; the other kind goes out under the
// custom name "share" with the badge status.
RovadaCore::AnalyticEvent MagazineDetail::Analytics::asAnalyticEvent() const {
    const std::string label = section + " - " + magazine.name;
    if (kind == Kind::download) {
        return RovadaCore::AnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "download", label, 0,
                                         parameters("digital magazine - download", magazine, false));
    }
    return RovadaCore::AnalyticEvent(std::nullopt, "share", kCategory, "share", label, 0,
                                     parameters("digital magazine - share", magazine, true));
}

// Same pattern as the screen view above, but with a lower-case start, so the two names differ as
// text.
RovadaCore::AnalyticScreenView MagazineDetailAnalytics::screenView(const Magazine& magazine, const std::string& section) {
    return RovadaCore::AnalyticScreenView("digital magazine - " + section + " - " + magazine.name + " - " +
                                              magazine.cycle.value_or(""),
                                          dimensions(), "MagazineDetailViewController");
}

// The plain view puts the cycle at the end of its label. The branded one drops the cycle and leads
// with the raw brand value, which is repeated in its content type.
RovadaCore::AnalyticEvent MagazineDetailAnalytics::asAnalyticEvent() const {
    if (kind == Kind::view) {
        return makeAnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "view magazine",
                                 section + " - " + magazine.name + " - " + magazine.cycle.value_or(""));
    }
    const std::string raw(RovadaCore::brand::rawValue(brand));
    return RovadaCore::AnalyticEvent(std::nullopt, "view_magazine", kCategory, "view magazine",
                                     raw + " - " + section + " - " + magazine.name, 0,
                                     parameters("digital magazine - " + raw + " - " + section + " - view", magazine, true));
}

}  // namespace Duridi
