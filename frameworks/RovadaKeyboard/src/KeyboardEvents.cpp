// KeyboardEvents.cpp — the texts of the keyboard's events.
#include <RovadaKeyboard/KeyboardEvents.h>

#include <RovadaKeyboard/KeyboardDesign.h>

namespace RovadaKeyboard {
namespace {
// Turns the keyboard's typed events into analytics events and transactional data events. The
// analytics ones pass through this helper, which fixes the category and the value 0, so a kind
// only decides its action and label. KeyboardAnalytic::event then adds the user's dimensions.
// Transactional events are returned as shared pointers to const objects and carry an action name,
// with the item's data where content is shared.
RovadaCore::AnalyticEvent keyboardEvent(std::string action, std::string label) {
    return KeyboardAnalytic::event(std::string(keyboardAnalyticsCategory), std::move(action), std::move(label), 0);
}
}  // namespace

RovadaCore::AnalyticEvent HomeAnalytics::asAnalyticEvent() const {
    switch (kind_) {
        case Kind::selectSection: return keyboardEvent("click", title_);
        case Kind::open: return keyboardEvent("view", "open");
        case Kind::close: return keyboardEvent("click", "close");
        case Kind::shareDigitalSpace: return keyboardEvent("digital space", "insert link");
        case Kind::openParentApp: return keyboardEvent("open", "app");
        case Kind::errorUnidentified: return keyboardEvent("view", "error: unidentified");
        case Kind::errorNotAvailable: return keyboardEvent("view", "error: keyboard not available");
        case Kind::errorNoInternet: return keyboardEvent("view", "error: no internet");
    }
    // Reached only if kind_ holds a value outside the listed kinds; without this return the
    // function would run off its end, which is undefined behaviour. The switch has no default, so
    // compilers can warn when a new kind is left out.
    return keyboardEvent("view", "open");
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> HomeContainerTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ActionTransactionalDataEvent>(std::string(startAppAction));
}

// The card's name leads the action for the select kinds but is the label for goBack, which leaves
// detail_ unused.
RovadaCore::AnalyticEvent ContentSectionAnalytics::asAnalyticEvent() const {
    switch (kind_) {
        case Kind::goBack: return keyboardEvent("back", cardName_);
        case Kind::selectMessage: return keyboardEvent(cardName_ + " - message", detail_);
        case Kind::selectImage: return keyboardEvent(cardName_ + " - content", detail_);
        case Kind::selectVideo: return keyboardEvent(cardName_ + " - video", detail_);
        case Kind::selectMagazine:
            // With cardName_ "Offers", detail_ "Guide" and cycle_ 5, the action is "Offers -
            // magazine" and the label ends in "Guide/5". cycle_ is used by this kind alone.
            return keyboardEvent(cardName_ + " - magazine", "Espaço Zodod - " + detail_ + "/" + std::to_string(cycle_));
    }
    return keyboardEvent("back", cardName_);
}

std::string ContentSectionTransactionalEvent::action() const {
    switch (kind_) {
        case Kind::shareText: return "KEYBOARD_SHARE_TEXT";
        case Kind::shareImage: return "KEYBOARD_SHARE_IMAGE";
        case Kind::shareVideo: return "KEYBOARD_SHARE_VIDEO";
        // hasDigitalSpace_ matters for magazines only; the other kinds ignore it.
        case Kind::shareMagazine: return hasDigitalSpace_ ? "KEYBOARD_SHARE_RI_DS" : "KEYBOARD_SHARE_RI_WITHOUT_DS";
    }
    return "KEYBOARD_SHARE_TEXT";
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> ContentSectionTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ContentTransactionalDataEvent>(action(), item_.id, item_.year, item_.cycle);
}

}  // namespace RovadaKeyboard
