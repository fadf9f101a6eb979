// ZizoHomeAnalytics.h — the branded home's analytics events and screen views.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>

namespace Rovada {

// Describes what happened on the home as small values that are turned into analytics events or
// screen views later. Callers make an event through a named maker, which fills only the fields its
// kind needs, and the text methods then choose by kind. Screen views are a separate value, told
// apart by whether they carry a see-all title.
enum class SeeAllClickOrigin { card, top };

class ZizoHomeAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    // A new kind needs its case in the action and label switches, or its texts come out empty; in
    // contentType the default case already takes it.
    enum class Kind { seeAll, selectItem, updateSelection, createYourPosts, keyboardOnboarding, stories, view, welcome };

    static ZizoHomeAnalytics seeAll(std::string title, SeeAllClickOrigin origin) {
        ZizoHomeAnalytics a(Kind::seeAll);
        a.title_ = std::move(title);
        a.origin_ = origin;
        return a;
    }
    static ZizoHomeAnalytics selectItem(std::string id, std::optional<std::string> status) {
        ZizoHomeAnalytics a(Kind::selectItem);
        // The id shares the title's field, so label and contentType treat both kinds alike.
        a.title_ = std::move(id);
        a.status_ = std::move(status);
        return a;
    }
    static ZizoHomeAnalytics updateSelection(RovadaCore::Brand brand) {
        ZizoHomeAnalytics a(Kind::updateSelection);
        a.brand_ = brand;
        return a;
    }
    // Meant for kinds that carry no data. A seeAll made this way would have an empty title and a
    // label beginning with " - ".
    static ZizoHomeAnalytics of(Kind kind) { return ZizoHomeAnalytics(kind); }

    Kind kind() const { return kind_; }
    std::string category() const;
    std::string action() const;
    std::string label() const;
    std::string contentType() const;
    // The status of selectItem, else "no status".
    std::string status() const;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    // Private, so an event comes only from the makers above.
    explicit ZizoHomeAnalytics(Kind kind) : kind_(kind) {}
    Kind kind_;
    std::string title_;
    SeeAllClickOrigin origin_ = SeeAllClickOrigin::top;
    std::optional<std::string> status_;
    RovadaCore::Brand brand_ = RovadaCore::Brand::zodod;
};

struct ZizoHomeScreenViewAnalytics {
    std::optional<std::string> seeAllTitle;  // nothing: the home itself
    std::optional<SeeAllClickOrigin> origin;

    static ZizoHomeScreenViewAnalytics home() { return {}; }
    static ZizoHomeScreenViewAnalytics seeAll(std::string title, SeeAllClickOrigin origin) {
        return {std::move(title), origin};
    }
    // "My Disclosure - <brand>[ - <title>]", class "ZizoHomeViewController".
    RovadaCore::AnalyticScreenView screenView(
        const std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider>& dimensions) const;
};

}  // namespace Rovada
