// ZizoHomeAnalytics.cpp — the texts of the branded home's events.
#include "ZizoHomeAnalytics.h"

#include <Rovada/RovadaAnalytics.h>

#include "ZizoPalette.h"

namespace Rovada {
namespace {
// Derives the texts of one home event from its kind and assembles them into the analytics event
// that is sent. The category, action, label, content type and status are each computed on demand,
// and asAnalyticEvent is where they meet. Brand names are looked up when a text is asked for, not
// when the event is made, so an event converted after a brand change carries the new brand.
constexpr std::string_view kCategory = "my disclosure";
}

std::string ZizoHomeAnalytics::category() const {
    return kind_ == Kind::stories ? std::string(kCategory) + " - filters" : std::string(kCategory);
}

std::string ZizoHomeAnalytics::action() const {
    switch (kind_) {
        case Kind::seeAll: return origin_ == SeeAllClickOrigin::top ? "see all - click on top" : "see all - click card";
        case Kind::selectItem: return "click";
        case Kind::updateSelection: return "select brand";
        case Kind::createYourPosts:
        case Kind::keyboardOnboarding: return "select card";
        case Kind::stories: return "click";
        case Kind::view: return "view";
        case Kind::welcome: return "welcome screen";
    }
    return {};
}

std::string ZizoHomeAnalytics::label() const {
    const auto brand = ZizoHomeUtils::setBrandName();
    switch (kind_) {
        case Kind::seeAll:
        // For selectItem the title holds the item's id. With the title "Gifts" and a brand name
        // "X" the label is "Gifts - X", while the content type puts the brand first: "my
        // disclosure - X - Gifts".
        case Kind::selectItem: return title_ + " - " + brand;
        // Names the brand carried by the event, the one just picked, rather than the current one.
        case Kind::updateSelection: return ZizoHomeUtils::setBrandName(brand_);
        case Kind::createYourPosts: return "create your posts - " + brand;
        case Kind::keyboardOnboarding: return "sales keyboard - " + brand;
        case Kind::stories:
        case Kind::welcome: return "start";
        case Kind::view: return "screen";
    }
    return {};
}

std::string ZizoHomeAnalytics::contentType() const {
    const std::string prefix(kCategory);
    const auto brand = ZizoHomeUtils::setBrandName();
    switch (kind_) {
        case Kind::seeAll:
        case Kind::selectItem: return prefix + " - " + brand + " - " + title_;
        case Kind::updateSelection: return prefix + " - brand " + ZizoHomeUtils::setBrandName(brand_);
        case Kind::createYourPosts: return prefix + " - " + brand + " - create your posts";
        case Kind::keyboardOnboarding: return prefix + " - " + brand + " - sales keyboard";
        // Stories, view and welcome have no content type and send an empty text.
        default: return "";
    }
}

std::string ZizoHomeAnalytics::status() const {
    // A selectItem made without a status falls back to the same text as the other kinds.
    return kind_ == Kind::selectItem && status_ ? *status_ : std::string("no status");
}

RovadaCore::AnalyticEvent ZizoHomeAnalytics::asAnalyticEvent() const {
    return makeAnalyticEvent(std::nullopt, std::nullopt, category(), action(), label(), 0, contentType(), std::nullopt, status());
}

RovadaCore::AnalyticScreenView ZizoHomeScreenViewAnalytics::screenView(
    const std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider>& dimensions) const {
    std::string name = "My Disclosure - " + ZizoHomeUtils::setBrandName();
    if (seeAllTitle) name += " - " + *seeAllTitle;
    // Without a dimensions provider the screen view is still made, with an empty map.
    return RovadaCore::AnalyticScreenView(name, dimensions ? dimensions->customDimensions() : std::map<std::string, std::string>{},
                                          std::string("ZizoHomeViewController"));
}

}  // namespace Rovada
