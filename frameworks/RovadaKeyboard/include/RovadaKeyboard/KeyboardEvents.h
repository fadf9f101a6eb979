// KeyboardEvents.h — what the keyboard's screens record: the home's and the content sections'
// analytics events, and the user actions sent to the company's receiver.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <RovadaKeyboard/ContentItem.h>

namespace RovadaKeyboard {

// Event values for the home and the content sections, in two families: analytics events and user
// actions. A screen calls a named static factory, which stores a kind and its payload through a
// private constructor; a tracker later turns the value into its sendable form through
// asAnalyticEvent or asTransactionalDataEvent. The factories fix which payload belongs to which
// kind, and neutral values fill the fields a kind does not use, so the kind has to be read before
// the payload.
inline constexpr std::string_view keyboardAnalyticsCategory = "Keyboard - mydisclosure";

// The home's events.
class HomeAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    // Only selectSection carries a title; the other kinds leave it empty.
    enum class Kind { selectSection, open, close, shareDigitalSpace, openParentApp, errorUnidentified, errorNotAvailable,
                      errorNoInternet };
    static HomeAnalytics selectSection(std::string title) { return HomeAnalytics(Kind::selectSection, std::move(title)); }
    static HomeAnalytics open() { return HomeAnalytics(Kind::open); }
    static HomeAnalytics close() { return HomeAnalytics(Kind::close); }
    static HomeAnalytics shareDigitalSpace() { return HomeAnalytics(Kind::shareDigitalSpace); }
    static HomeAnalytics openParentApp() { return HomeAnalytics(Kind::openParentApp); }
    static HomeAnalytics errorUnidentified() { return HomeAnalytics(Kind::errorUnidentified); }
    static HomeAnalytics errorNotAvailable() { return HomeAnalytics(Kind::errorNotAvailable); }
    static HomeAnalytics errorNoInternet() { return HomeAnalytics(Kind::errorNoInternet); }

    Kind kind() const { return kind_; }
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    // Private, so the factories are the only way to pair a kind with a title, and explicit, so a
    // bare Kind does not silently turn into an event.
    explicit HomeAnalytics(Kind kind, std::string title = {}) : kind_(kind), title_(std::move(title)) {}
    Kind kind_;
    std::string title_;
};

// The one user action of the home: the keyboard opened with content ("KEYBOARD_START_APP").
class HomeContainerTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    static constexpr std::string_view startAppAction = "KEYBOARD_START_APP";
    // The class has no data members, so `{}` is a complete event and all instances are
    // interchangeable.
    static HomeContainerTransactionalEvent startApp() { return {}; }
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;
};

// A content section's events.
class ContentSectionAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { goBack, selectMessage, selectImage, selectVideo, selectMagazine };
    // Going back concerns no item, so the detail is empty and the cycle 0.
    static ContentSectionAnalytics goBack(std::string cardName) { return {Kind::goBack, std::move(cardName), {}, 0}; }
    static ContentSectionAnalytics selectMessage(std::string cardName, std::string messageId) {
        return {Kind::selectMessage, std::move(cardName), std::move(messageId), 0};
    }
    static ContentSectionAnalytics selectImage(std::string cardName, std::string imageId) {
        return {Kind::selectImage, std::move(cardName), std::move(imageId), 0};
    }
    static ContentSectionAnalytics selectVideo(std::string cardName, std::string videoId) {
        return {Kind::selectVideo, std::move(cardName), std::move(videoId), 0};
    }
    // The only factory that takes a cycle. For example, selectMagazine("Offers", "Spring", 7)
    // stores "Offers" as the card name, "Spring" as the detail and 7 as the cycle.
    static ContentSectionAnalytics selectMagazine(std::string cardName, std::string name, std::int64_t cycle) {
        return {Kind::selectMagazine, std::move(cardName), std::move(name), cycle};
    }

    Kind kind() const { return kind_; }
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    // Must not become explicit: the factories return braced lists, and such a return cannot use an
    // explicit constructor.
    ContentSectionAnalytics(Kind kind, std::string cardName, std::string detail, std::int64_t cycle)
        : kind_(kind), cardName_(std::move(cardName)), detail_(std::move(detail)), cycle_(cycle) {}
    Kind kind_;
    std::string cardName_;
    std::string detail_;  // the item id, or the magazine's name
    // The other kinds store 0, which a magazine may also pass, so kind_ and not this value tells
    // whether a cycle was given.
    std::int64_t cycle_;
};

// The user action of one item use: its action, the item's id, year and cycle.
class ContentSectionTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Kind { shareText, shareImage, shareVideo, shareMagazine };
    static ContentSectionTransactionalEvent shareText(ContentItem item) { return {Kind::shareText, std::move(item), false}; }
    static ContentSectionTransactionalEvent shareImage(ContentItem item) { return {Kind::shareImage, std::move(item), false}; }
    static ContentSectionTransactionalEvent shareVideo(ContentItem item) { return {Kind::shareVideo, std::move(item), false}; }
    // The caller states whether there is a digital space, since that selects between the two
    // magazine actions. The other three factories pass false.
    static ContentSectionTransactionalEvent shareMagazine(ContentItem item, bool hasDigitalSpace) {
        return {Kind::shareMagazine, std::move(item), hasDigitalSpace};
    }

    // "KEYBOARD_SHARE_TEXT", "_IMAGE", "_VIDEO", "_RI_DS" or "_RI_WITHOUT_DS".
    std::string action() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;

private:
    ContentSectionTransactionalEvent(Kind kind, ContentItem item, bool hasDigitalSpace)
        : kind_(kind), item_(std::move(item)), hasDigitalSpace_(hasDigitalSpace) {}
    Kind kind_;
    // Held by value, so the event does not refer back to the caller's item object.
    ContentItem item_;
    bool hasDigitalSpace_;
};

}  // namespace RovadaKeyboard
