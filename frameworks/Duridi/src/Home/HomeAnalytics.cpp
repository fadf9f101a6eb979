// HomeAnalytics.cpp — the homes' analytics, user actions and task names.
#include <Duridi/HomeAnalytics.h>

#include <array>

#include <Duridi/DuridiConfiguration.h>
#include <Duridi/Localize.h>

namespace Duridi {

namespace {
using Constant = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType;
// Builds the analytics events, screen views, transactional actions and performance task names that
// the homes report. An event object remembers its kind and the section, magazine or shortcut it
// concerns, and asAnalyticEvent turns that into a tracker event on request. Two builders do the
// common work: makeAnalyticEvent adds the dimensions of the current configuration, while coreEvent
// sends an empty set of them. Dimensions come from the shared settings, so what is reported
// depends on whether setup has already run.
constexpr const char* kCategory = "digital magazine";

// Gives an empty map when no configuration has been set, so events can be built before setup.
std::map<std::string, std::string> configurationDimensions() {
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration ? configuration->customDimensions() : std::map<std::string, std::string>{};
}

// The dimensions are an empty map, not an absent one, and the value is 0; content type, item and
// status are passed on as given, absent ones included.
RovadaCore::AnalyticEvent coreEvent(std::string action, std::string label, std::optional<std::string> contentType,
                                    std::optional<std::string> itemID, std::optional<std::string> status) {
    RovadaCore::AnalyticsEventParameters parameters;
    parameters.customDimensions = std::map<std::string, std::string>{};
    parameters.contentType = std::move(contentType);
    parameters.itemID = std::move(itemID);
    parameters.status = std::move(status);
    return RovadaCore::AnalyticEvent(Constant::selectContent, std::nullopt, kCategory, std::move(action),
                                     std::move(label), 0, std::move(parameters));
}

// A missing cycle leaves the last separator in place: title "special" and name "A" give "special -
// A - ".
std::string detailsLabel(const std::string& title, const Magazine& magazine) {
    return title + " - " + magazine.name + " - " + magazine.cycle.value_or("");
}
}  // namespace

// The dimensions are read when the event is built, so a later change of configuration does not
// alter an event already made.
RovadaCore::AnalyticEvent makeAnalyticEvent(std::optional<Constant> constantType, std::optional<std::string> eventName,
                                            std::string category, std::string action, std::string label,
                                            RovadaCore::AnalyticNumber value, std::optional<std::string> contentType,
                                            std::optional<std::string> itemID) {
    RovadaCore::AnalyticsEventParameters parameters;
    parameters.customDimensions = configurationDimensions();
    parameters.contentType = std::move(contentType);
    parameters.itemID = std::move(itemID);
    return RovadaCore::AnalyticEvent(constantType, std::move(eventName), std::move(category), std::move(action),
                                     std::move(label), value, std::move(parameters));
}

// The user and consultant titles are localized texts, so analytics labels built from them follow
// the localization, while "special" is fixed.
std::string sectionTitle(const MagazineSection& section) {
    switch (section.kind()) {
        case MagazineSection::Kind::user: return Localize::Home::userMagazineSectionTitle();
        case MagazineSection::Kind::consultant: return Localize::Home::consultantMagazineSectionTitle();
        case MagazineSection::Kind::specialMagazine: return "special";
    }
    // Reached only by a kind outside the three cases above.
    return "special";
}

RovadaCore::AnalyticScreenView HomeAnalytics::screenView() {
    // Made once per process, with the dimensions of its first use.
    static const RovadaCore::AnalyticScreenView value(kCategory, configurationDimensions(), "HomeViewController");
    return value;
}

RovadaCore::AnalyticEvent HomeAnalytics::asAnalyticEvent() const {
    // The kind tells which pointers are set: seeAll reads the section, details reads section and
    // magazine, and open reads the shortcut. They are dereferenced unchecked, so an event must be
    // created with the data its kind needs.
    switch (kind_) {
        case Kind::seeAll:
            return makeAnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "see all", sectionTitle(*section_));
        case Kind::details:
            return makeAnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "click",
                                     detailsLabel(sectionTitle(*section_), *magazine_));
        case Kind::open:
            // Built directly rather than through makeAnalyticEvent, so this event carries no
            // constant type, no parameters and no dimensions. A shortcut without an icon
            // identifier is reported as "View Unknown".
            return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "interactive magazine",
                                             "View " + shortcut_->iconIdentifier.value_or("Unknown"),
                                             "interactive magazine", 0, std::nullopt);
        // Leaves the switch for the return below, which also serves as the fallback for an unknown
        // kind.
        case Kind::view: break;
    }
    return makeAnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "view", "screen");
}

namespace HomeMultiBrand {
RovadaCore::AnalyticScreenView Analytics::screenView() {
    // Made once per process, with the dimensions of its first use.
    static const RovadaCore::AnalyticScreenView value("Digital Magazine", configurationDimensions(), "HomeZIZOViewController");
    return value;
}

// Here the section title is stored as text in the event instead of being derived from a section.
// Most kinds go through coreEvent, while the view and instructions events use makeAnalyticEvent
// and so carry the configuration's dimensions.
RovadaCore::AnalyticEvent Analytics::asAnalyticEvent() const {
    switch (kind_) {
        case Kind::seeAll:
            return coreEvent("see all", title_, "digital magazine - " + title_, std::nullopt, std::nullopt);
        case Kind::details: {
            // A badge counts only when it also has a text; otherwise the status is "no status".
            const auto status = magazine_->badge && magazine_->badge->text ? *magazine_->badge->text : "no status";
            return coreEvent("click", detailsLabel(title_, *magazine_), "digital magazine - details", magazine_->name,
                             status);
        }
        case Kind::open:
            return coreEvent("click", shortcut_->name, "digital magazine - shortcut", std::nullopt, std::nullopt);
        case Kind::openInstructions:
            return makeAnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "click", "instructions", 0,
                                     "digital magazine - shortcut");
        case Kind::clickHelpMenu:
            return coreEvent("click", "instructions", "digital magazine - instructions", std::nullopt, std::nullopt);
        case Kind::view: break;
    }
    return makeAnalyticEvent(Constant::selectContent, std::nullopt, kCategory, "view", "screen");
}
}  // namespace HomeMultiBrand

std::string HomeTransactionalEvent::action() const {
    switch (value_) {
        case Case::startApp: return "RI_START_APP";
        case Case::exitApp: return "RI_EXIT_APP";
        case Case::tapCheckoutPreferences: return "RI_CHECKOUT_PREFERENCE_BUTTON_TAPPED";
    }
    return "RI_START_APP";
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> HomeTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ActionTransactionalDataEvent>(action());
}

namespace {
using TaskCase = DuridiPerformanceTaskIdentifier::Case;
// Serves both directions of the lookup, so names must stay unique. The array size must equal the
// number of rows: a larger size would add an entry with a null name, which the text comparison in
// fromRawValue cannot handle.
constexpr std::array<std::pair<TaskCase, const char*>, 9> kTaskNames = {{
    {TaskCase::fetchMagazine, "Loading - Rov ivevor - RI - Home"},
    {TaskCase::openMagazine, "Touch on - Rov ivevor - RI - Revista"},
    {TaskCase::openMagazineSeeAll, "Loading - Rov ivevor - RI - Ver Todas"},
    {TaskCase::shareMagazine, "Touch on - Rov ivevor - RI - Compartilhar"},
    {TaskCase::openVanity, "Touch on - Rov ivevor - RI"},
    {TaskCase::openVanityHelp, "Touch on - Rov ivevor - RI - Help"},
    {TaskCase::loadingShortenLink, "Loading - Rov ivevor - RI - Encurtador"},
    {TaskCase::loadingDetailsMagazine, "Loading - Rov ivevor - RI - Revista"},
    {TaskCase::sendTransactionalEvents, "Sending - Rov ivevor - RI - Transactional Event"},
}};
}  // namespace

// The whole name must match exactly, spaces and capitals included.
std::optional<DuridiPerformanceTaskIdentifier> DuridiPerformanceTaskIdentifier::fromRawValue(std::string_view text) {
    for (const auto& [value, name] : kTaskNames) {
        if (text == name) return DuridiPerformanceTaskIdentifier(value);
    }
    return std::nullopt;
}

std::string DuridiPerformanceTaskIdentifier::rawValue() const {
    for (const auto& [value, name] : kTaskNames) {
        if (value == value_) return name;
    }
    // A case without a row in the table gives an empty name.
    return {};
}

}  // namespace Duridi
