// HomeAnalytics.h — what the magazine homes report to the host: analytics events and screen
// views of both home variants, the user actions sent to the receiver, and the names of the
// performance tasks the magazine screens start.
#pragma once

#include <optional>
#include <string>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <Duridi/Magazine.h>

namespace Duridi {

// An event with the configuration's custom dimensions (read now; empty without configuration).
RovadaCore::AnalyticEvent makeAnalyticEvent(
    std::optional<RovadaCore::AnalyticEvent::AnalyticsEventsConstantType> constantType,
    std::optional<std::string> eventName, std::string category, std::string action, std::string label,
    RovadaCore::AnalyticNumber value = 0, std::optional<std::string> contentType = std::nullopt,
    std::optional<std::string> itemID = std::nullopt);

// The title a standard-home row is reported and shown under.
std::string sectionTitle(const MagazineSection& section);

// The standard home's events.
class HomeAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { seeAll, details, open, view };

    static HomeAnalytics seeAll(MagazineSection section) { return HomeAnalytics(Kind::seeAll, std::move(section)); }
    static HomeAnalytics details(MagazineSection section, Magazine magazine) {
        HomeAnalytics value(Kind::details, std::move(section));
        value.magazine_ = std::move(magazine);
        return value;
    }
    static HomeAnalytics open(Shortcut shortcut) {
        HomeAnalytics value(Kind::open, std::nullopt);
        value.shortcut_ = std::move(shortcut);
        return value;
    }
    static HomeAnalytics view() { return HomeAnalytics(Kind::view, std::nullopt); }

    // "digital magazine", class "HomeViewController", with the configuration's dimensions as
    // they were at its first use: made once per process.
    static RovadaCore::AnalyticScreenView screenView();

    Kind kind() const { return kind_; }
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    bool operator==(const HomeAnalytics& other) const {
        return kind_ == other.kind_ && section_ == other.section_ && magazine_ == other.magazine_ &&
               shortcut_ == other.shortcut_;
    }

private:
    HomeAnalytics(Kind kind, std::optional<MagazineSection> section) : kind_(kind), section_(std::move(section)) {}
    Kind kind_;
    std::optional<MagazineSection> section_;
    std::optional<Magazine> magazine_;
    std::optional<Shortcut> shortcut_;
};

// The branded home's events.
namespace HomeMultiBrand {
class Analytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { seeAll, details, open, view, openInstructions, clickHelpMenu };

    static Analytics seeAll(std::string title) { return Analytics(Kind::seeAll, std::move(title)); }
    static Analytics details(std::string title, Magazine magazine) {
        Analytics value(Kind::details, std::move(title));
        value.magazine_ = std::move(magazine);
        return value;
    }
    static Analytics open(Shortcut shortcut) {
        Analytics value(Kind::open, {});
        value.shortcut_ = std::move(shortcut);
        return value;
    }
    static Analytics view() { return Analytics(Kind::view, {}); }
    static Analytics openInstructions() { return Analytics(Kind::openInstructions, {}); }
    static Analytics clickHelpMenu() { return Analytics(Kind::clickHelpMenu, {}); }

    // "Digital Magazine", class "HomeZIZOViewController", with the dimensions of its first use
    // (made once per process).
    static RovadaCore::AnalyticScreenView screenView();

    Kind kind() const { return kind_; }
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    bool operator==(const Analytics& other) const {
        return kind_ == other.kind_ && title_ == other.title_ && magazine_ == other.magazine_ && shortcut_ == other.shortcut_;
    }

private:
    Analytics(Kind kind, std::string title) : kind_(kind), title_(std::move(title)) {}
    Kind kind_;
    std::string title_;
    std::optional<Magazine> magazine_;
    std::optional<Shortcut> shortcut_;
};
}  // namespace HomeMultiBrand

// The user actions of the homes.
class HomeTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Case { startApp, exitApp, tapCheckoutPreferences };
    explicit HomeTransactionalEvent(Case value) : value_(value) {}

    // "RI_START_APP", "RI_EXIT_APP", "RI_CHECKOUT_PREFERENCE_BUTTON_TAPPED".
    std::string action() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;
    bool operator==(const HomeTransactionalEvent& other) const { return value_ == other.value_; }

private:
    Case value_;
};

class DuridiPerformanceTaskIdentifier final : public RovadaCore::PerformanceTaskIdentifierConvertible {
public:
    enum class Case {
        fetchMagazine, openMagazine, openMagazineSeeAll, shareMagazine, openVanity, openVanityHelp,
        loadingShortenLink, loadingDetailsMagazine, sendTransactionalEvents,
    };
    DuridiPerformanceTaskIdentifier(Case value) : value_(value) {}  // NOLINT: implicit by design
    static std::optional<DuridiPerformanceTaskIdentifier> fromRawValue(std::string_view text);

    std::string rawValue() const;
    std::string taskIdentifier() const override { return rawValue(); }
    Case value() const { return value_; }
    bool operator==(const DuridiPerformanceTaskIdentifier& other) const { return value_ == other.value_; }

private:
    Case value_;
};

// Shortcut traces named by the caller; the texts keep their en dash.
class ShortcutPerformanceTaskIdentifier final : public RovadaCore::PerformanceTaskIdentifierConvertible {
public:
    static ShortcutPerformanceTaskIdentifier openVanity(std::string name) {
        return ShortcutPerformanceTaskIdentifier("Touch on - Rov ivevor \u2013 RI - " + name);
    }
    static ShortcutPerformanceTaskIdentifier openVanityHelp(std::string name) {
        return ShortcutPerformanceTaskIdentifier("Touch on - Rov ivevor \u2013 RI - Help - " + name);
    }
    std::string taskIdentifier() const override { return text_; }

private:
    explicit ShortcutPerformanceTaskIdentifier(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace Duridi
