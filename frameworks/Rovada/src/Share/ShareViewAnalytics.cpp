// ShareViewAnalytics.cpp — the share screen's analytics texts.
#include "Share/ShareViewAnalytics.h"

#include <RovadaCore/Brand.h>

#include <Rovada/RovadaServices.h>

#include "ZizoHome/ZizoPalette.h"

namespace Rovada {

namespace {
// The branded home's display name of its current brand.
std::string brandName() { return ZizoHomeUtils::setBrandName(); }
// Spells the flag out as a word, since std::to_string would put 1 or 0 into the event texts.
std::string truth(bool value) { return value ? "true" : "false"; }
std::string categoryFor(bool identified) { return identified ? "my disclosure" : "my disclosure - custom"; }
// Replaces the id entirely when the content is not identified, so the result is "KIT" in capitals
// whatever the id holds.
std::string idOrKit(const std::string& id, bool identified) { return identified ? id : "KIT"; }
}  // namespace

RovadaCore::AnalyticEvent frameworkEvent(std::optional<std::string> eventName, std::string category, std::string action,
                                         std::string label, std::optional<std::string> contentType,
                                         std::optional<std::string> status,
                                         const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions) {
    RovadaCore::AnalyticsEventParameters parameters;
    // A null provider is allowed and gives an empty map.
    parameters.customDimensions = dimensions ? dimensions->customDimensions() : std::map<std::string, std::string>{};
    parameters.contentType = std::move(contentType);
    parameters.status = std::move(status);
    std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> kind;
    // The kind is set only when there is no name, so an event goes out with exactly one of the
    // two.
    if (!eventName) kind = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent;
    return RovadaCore::AnalyticEvent(kind, std::move(eventName), std::move(category), std::move(action), std::move(label), 0,
                                     std::move(parameters));
}

// Only sharing and opening have a name of their own. For the other cases the empty result makes
// frameworkEvent fall back to selectContent.
std::optional<std::string> ShareViewAnalytics::eventName() const {
    if (std::holds_alternative<ShareImageEdition>(value_)) return "share";
    if (std::holds_alternative<Open>(value_)) return "view_my_disclosure";
    return std::nullopt;
}

std::string ShareViewAnalytics::category() const {
    return std::visit(
        [](const auto& e) -> std::string {
            using T = std::decay_t<decltype(e)>;
            // Edit has no isIdentified member, so this must be decided at compile time: with a
            // plain if, the other branch would not compile for Edit.
            if constexpr (std::is_same_v<T, Edit>) return "my disclosure";
            else return categoryFor(e.isIdentified);
        },
        value_);
}

// Tests the cases one by one and leaves Open for the last return. A case added to the variant
// without a test here would silently be reported as "view my disclosure".
std::string ShareViewAnalytics::action() const {
    const std::string c = category();
    const std::string b = brandName();
    if (std::holds_alternative<Edit>(value_)) return "edit";
    if (const auto* e = std::get_if<Save>(&value_)) return "save - Edited " + truth(e->isEdited);
    // Uses the id as it stands, while label() passes it through idOrKit. An unidentified item with
    // the id "Kit" ends this text with "save Kit" but has the label "KIT".
    if (const auto* e = std::get_if<SavedContent>(&value_)) return c + " - " + b + " - save " + e->id;
    if (const auto* e = std::get_if<ShareImageEdition>(&value_)) {
        return "share - DS " + truth(e->hasDigitalSpace) + " - Edited " + truth(e->isEdited);
    }
    if (std::holds_alternative<SaveImageError>(value_)) return "error";
    if (std::holds_alternative<Exit>(value_)) return "exit";
    if (std::holds_alternative<ExitView>(value_)) return "exit view";
    if (std::holds_alternative<StayViewing>(value_)) return "stay viewing";
    return "view my disclosure";
}

// Builds the label for the held case, with the current brand where the case carries none.
std::string ShareViewAnalytics::label() const {
    const std::string b = brandName();
    if (const auto* e = std::get_if<Edit>(&value_)) return e->id + " - " + b;
    if (const auto* e = std::get_if<Save>(&value_)) return e->id + " - " + b;
    if (const auto* e = std::get_if<SavedContent>(&value_)) return idOrKit(e->id, e->isIdentified);
    if (const auto* e = std::get_if<ShareImageEdition>(&value_)) return e->id + " - " + b;
    if (const auto* e = std::get_if<SaveImageError>(&value_)) {
        // The codes are matched exactly. Any other code, an empty one included, gets the general
        // text below, which leaves out the edited flag.
        if (e->error == "NOT_AUTHORIZED") return "save content - Edited " + truth(e->isEdited) + " - Permission Denied";
        if (e->error == "FILE_ERROR") return "save content - Edited " + truth(e->isEdited) + " - No storage space";
        return "save content - Unstable system";
    }
    if (const auto* e = std::get_if<Exit>(&value_)) return idOrKit(e->id, e->isIdentified);
    if (const auto* e = std::get_if<ExitView>(&value_)) return idOrKit(e->id, e->isIdentified);
    if (const auto* e = std::get_if<StayViewing>(&value_)) return idOrKit(e->id, e->isIdentified);
    // Open is the one case left at this point. std::get throws std::bad_variant_access for any
    // other, so a new case needs its own branch above.
    const auto& e = std::get<Open>(value_);
    // Open brings its own brand, which is used here and in contentType() in place of the current
    // one.
    return e.id + " - " + e.brand;
}

// Gives a text for editing, saving, sharing and opening, and an empty string for the rest. For an
// identified item 42, sharing gives "my disclosure - <brand> - share 42".
std::string ShareViewAnalytics::contentType() const {
    const std::string c = category();
    const std::string b = brandName();
    if (const auto* e = std::get_if<Edit>(&value_)) return "my disclosure - " + b + " - edit " + e->id;
    if (const auto* e = std::get_if<Save>(&value_)) return c + " - " + b + " - save " + e->id;
    if (const auto* e = std::get_if<ShareImageEdition>(&value_)) return c + " - " + b + " - share " + e->id;
    if (const auto* e = std::get_if<Open>(&value_)) return c + " - " + e->brand + " - view " + e->id;
    return {};
}

// Only sharing and opening carry a badge. A missing badge becomes "no status", whereas the cases
// without such a field give an empty string.
std::string ShareViewAnalytics::status() const {
    if (const auto* e = std::get_if<ShareImageEdition>(&value_)) return e->badge.value_or("no status");
    if (const auto* e = std::get_if<Open>(&value_)) return e->badge.value_or("no status");
    return {};
}

// Puts the event together from the methods above. contentType() and status() return plain strings,
// so their optional parameters are always filled, if need be with an empty text.
RovadaCore::AnalyticEvent ShareViewAnalytics::asAnalyticEvent() const {
    return frameworkEvent(eventName(), category(), action(), label(), contentType(), status(), dimensions_);
}

RovadaCore::AnalyticScreenView ShareViewScreenViewAnalytics::screenView() const {
    // The id goes in unchanged, without the "KIT" replacement. For section "News" and id 42 the
    // name reads "My Disclosure - <brand> - News - 42 - View".
    return RovadaCore::AnalyticScreenView("My Disclosure - " + brandName() + " - " + sectionTitle + " - " + id + " - View",
                                          dimensions ? dimensions->customDimensions() : std::map<std::string, std::string>{},
                                          std::string("ShareViewController"));
}

}  // namespace Rovada
