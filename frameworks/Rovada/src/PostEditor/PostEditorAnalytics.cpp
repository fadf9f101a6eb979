// PostEditorAnalytics.cpp — the post editor's event texts.
#include "PostEditorAnalytics.h"

#include <Rovada/RovadaTaskPerformance.h>

namespace Rovada {

// Turns the post editor's event kinds into the strings and event objects that the RovadaCore
// trackers take. Analytics events get an action and a label from two switches, which
// asAnalyticEvent() joins under one fixed text. User actions get an action name, which
// asTransactionalDataEvent() wraps in a record. sendTransactional() does the sending: it starts a
// trace if it was given a performance tracker, and the tracker's completion closes that trace.
std::string GiftAssemblerAnalytics::action() const {
    switch (kind_) {
        case Kind::open: return "view my disclosure custom";
        case Kind::selectFrame: return "select frame";
        case Kind::noResultsFound: return "no results found";
        case Kind::productClick: return "product click";
        case Kind::startEditing: return "start editing";
        case Kind::clickFrames:
        case Kind::clickProducts: return "click";
        case Kind::addText: return "add text";
        case Kind::goBack: return "go back";
        case Kind::exitEditing: return "exit editing";
        case Kind::stayEditing: return "stay editing";
        case Kind::doneEditing: return "done editing";
        case Kind::reEdit: return "reedit";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

// The payload serves as label for three kinds: selectFrame with "12" gives "12", while
// startEditing ignores its payload and gives "KIT". The lower-case "kit" belongs to open alone.
std::string GiftAssemblerAnalytics::label() const {
    switch (kind_) {
        case Kind::open: return "kit";
        case Kind::selectFrame:
        case Kind::noResultsFound:
        case Kind::productClick: return payload_;
        case Kind::clickFrames: return "frames";
        case Kind::clickProducts: return "products";
        default: return "KIT";
    }
}

RovadaCore::AnalyticEvent GiftAssemblerAnalytics::asAnalyticEvent() const {
    // open alone carries an event name and parameters. Its payload goes into the content type, not
    // the label: "lips" gives "my disclosure - lips" while the label stays "kit".
    if (kind_ == Kind::open) {
        RovadaCore::AnalyticsEventParameters parameters;
        parameters.customDimensions = std::map<std::string, std::string>{};
        parameters.contentType = "my disclosure - " + payload_;
        return RovadaCore::AnalyticEvent(std::nullopt, std::string("view_my_disclosure_custom"), "my disclosure - custom",
                                         action(), label(), 0, parameters);
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - custom", action(), label(), 0,
                                     std::nullopt);
}

std::string screenName(GiftAssemblerScreenViewAnalytics screen) {
    switch (screen) {
        case GiftAssemblerScreenViewAnalytics::onboarding: return "my disclosure - custom - onboarding";
        case GiftAssemblerScreenViewAnalytics::editing: return "my disclosure - custom  - editing";
        case GiftAssemblerScreenViewAnalytics::view: return "my disclosure - custom  - view";
    }
    return {};
}

std::string GiftAssemblerTransactionalEvent::action() const {
    switch (kind_) {
        case Kind::editImage: return "MD_EDIT_IMAGE";
        case Kind::startCustomPost: return "MD_START_CUSTOM_POST";
        case Kind::createCustomPost: return "MD_CREATE_CUSTOM_IMAGE";
    }
    return {};
}

// Only editImage takes its id into the record, which matches operator==, where the id counts for
// that kind alone.
std::shared_ptr<const RovadaCore::DictionaryConvertible> GiftAssemblerTransactionalEvent::asTransactionalDataEvent() const {
    if (kind_ == Kind::editImage)
        return std::make_shared<RovadaCore::ContentTransactionalDataEvent>(action(), id_, std::nullopt, std::nullopt);
    return std::make_shared<RovadaCore::ActionTransactionalDataEvent>(action());
}

void sendTransactional(const std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol>& tracker,
                       const std::shared_ptr<RovadaCore::PerformanceTracker>& performance,
                       const RovadaCore::TransactionalDataEventConvertible& event, std::optional<RovadaCore::Brand> brand) {
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    if (!tracker) return;
    std::shared_ptr<RovadaCore::PerformanceTask> task;
    if (performance)
        task = performance->startTask(RovadaTaskPerformance::Loading(RovadaTaskPerformance::Loading::transactionalEvents));
    // Converted here just to read the action name for the error text; the tracker is given the
    // event itself.
    auto record = event.asTransactionalDataEvent();
    auto dictionary = record ? record->asDictionary() : std::nullopt;
    std::string action;
    if (dictionary) {
        // A missing or non-text action leaves the name empty, and the send goes on regardless.
        auto it = dictionary->find("action");
        if (it != dictionary->end() && it->second.is_string()) action = it->second.get<std::string>();
    }
    // The completion holds its own copies of the task pointer and the action, so it may run after
    // this function has returned. The error is reported before leave() ends the trace.
    tracker->track(event, brand, [task, action](std::optional<RovadaCore::TransactionalDataError> error) {
        if (!task) return;
        if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTrackerMD_" + action);
        task->leave();
    });
}

}  // namespace Rovada
