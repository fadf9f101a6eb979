// ZizoHomeContracts.h — how the branded home's screen, interactor, presenter and coordinator
// speak to one another, and every place the home leads to.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Error.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Color.h>

#include <RovadaCore/Brand.h>

#include <Rovada/BrandSettings.h>

#include <Rovada/ContentItem.h>
#include <Rovada/HomeBanners.h>
#include <Rovada/HomeContent.h>
#include <Rovada/HomeLoading.h>
#include <Rovada/HomeScreen.h>
#include <Rovada/ShareableLink.h>
#include "ZizoHomeAnalytics.h"
#include "ZizoHomeRequests.h"
#include "ZizoPalette.h"

namespace sdk {
// Sets the interfaces through which the parts of the home scene talk, and the values that pass
// between them. The screen asks the interactor, the interactor answers through the presenter, and
// the presenter either feeds the view or hands a gate to the coordinator. A gate names one
// destination together with what its screen needs, so navigation travels as plain data that can be
// compared. The presenter and the coordinator get their view and controller through setters,
// because the scene is built before its screen exists.
class ViewController;
}

namespace Rovada {

enum class DateFormat { american, notAmerican };

// The commercial-cycle component.
struct MagazineCycleContent {
    // Either date may be missing on its own, so check each before use.
    std::optional<sdk::Date> startDate, endDate;
    std::int64_t cycle = 0;
    sdk::Color color;
    std::optional<std::string> preposition, finishCycleText;
    std::optional<RovadaCore::Brand> brand;
    DateFormat dateFormat = DateFormat::notAmerican;
    bool operator==(const MagazineCycleContent&) const = default;
};
using MagazineCycleComponentViewModel = MagazineCycleContent;

// One flat value for all destinations: the kind decides which of the other fields mean anything,
// and the rest stay empty. Equality compares every field, so two gates of the same kind with
// different brands are different.
struct ZizoHomeGate {
    enum class Kind {
        contentSection, image, gif, video, magazine, chatbot, webView, search, createYourPosts, stories,
        magazineSection, keyboardOnboarding,
    };
    Kind kind = Kind::search;
    std::optional<ContentSectionRef> section;
    std::optional<ContentItem> item;
    std::optional<std::string> sectionTitle;
    std::optional<RovadaCore::Brand> brand;
    std::string url;  // chatbot's link, webView's address

    // The makers fill the struct by position, in the order kind, section, item, sectionTitle,
    // brand, url. A field added or moved in the declaration has to be matched in each of these
    // lists.
    static ZizoHomeGate of(Kind kind) { return ZizoHomeGate{kind, {}, {}, {}, {}, {}}; }
    static ZizoHomeGate contentSectionGate(ContentSectionRef section, std::optional<RovadaCore::Brand> brand) {
        return ZizoHomeGate{Kind::contentSection, std::move(section), {}, {}, brand, {}};
    }
    // For the kinds that show one item: image, gif, video and magazine. The kind is not checked
    // here; another one would simply have its item ignored when the screen is made.
    static ZizoHomeGate content(Kind kind, ContentItem item, std::optional<std::string> title,
                                std::optional<RovadaCore::Brand> brand) {
        return ZizoHomeGate{kind, {}, std::move(item), std::move(title), brand, {}};
    }
    static ZizoHomeGate chatbot(std::string url) { return ZizoHomeGate{Kind::chatbot, {}, {}, {}, {}, std::move(url)}; }
    // Keeps the address as text; the coordinator parses it again and checks its scheme and host
    // before opening it.
    static ZizoHomeGate webView(const sdk::URL& url) {
        return ZizoHomeGate{Kind::webView, {}, {}, {}, {}, url.absoluteString()};
    }
    bool operator==(const ZizoHomeGate&) const = default;
};

// The display overloads differ only by the type of their argument: tabs, sections, banners or the
// cycle. The cycle is optional, so a view must accept having none to show.
class ZizoHomeViewing {
public:
    virtual ~ZizoHomeViewing() = default;
    virtual void display(const std::vector<SelectorModel>& tabs) = 0;
    virtual void displayError(const std::string& title, const std::string& message) = 0;
    virtual void displayStoriesButton() = 0;
    virtual void displayModuleGreetings(const std::string& title, const std::string& message) = 0;
    virtual void display(const std::vector<ZizoHomeContentSectionViewModel>& sections) = 0;
    virtual void display(const std::vector<HomeBannerViewModel>& banners) = 0;
    virtual void display(const std::optional<MagazineCycleComponentViewModel>& cycle) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void displaySearchButton() = 0;
};

// The coordinator navigates from the controller it was given, so setViewController comes before
// the first navigate.
class ZizoHomeCoordinating {
public:
    virtual ~ZizoHomeCoordinating() = default;
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    virtual void setViewController(const std::shared_ptr<sdk::ViewController>& controller) = 0;
    virtual void navigate(const ZizoHomeGate& gate) = 0;
};

// The present overloads are told apart by element type, so an empty result must still be passed as
// a typed vector; a bare pair of braces would be ambiguous. The navigate here lets the interactor
// ask for a destination without knowing the coordinator.
class ZizoHomePresenting {
public:
    virtual ~ZizoHomePresenting() = default;
    virtual std::shared_ptr<ZizoHomeViewing> view() const = 0;
    virtual void setView(const std::shared_ptr<ZizoHomeViewing>& view) = 0;
    virtual void present(const std::vector<BrandTheme>& tabs) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void present(const std::vector<HomeBanner>& banners) = 0;
    virtual void present(const std::vector<HomeContentSection>& content) = 0;
    virtual void present(const std::vector<MagazineCycleContent>& cycle) = 0;
    virtual void present(const RovadaCore::HttpRequestError& error) = 0;
    virtual void presentModuleGreetings() = 0;
    virtual void navigate(const ZizoHomeGate& gate) = 0;
};

class ZizoHomeInteracting {
public:
    // Both positions count from zero: the section on the home, then the item inside that section.
    struct IndexPath {
        std::size_t section = 0;
        std::size_t item = 0;
    };
    virtual ~ZizoHomeInteracting() = default;
    virtual void fetchBrands() = 0;
    virtual void fetchContent(RovadaCore::Brand brand) = 0;
    virtual void didUpdate(RovadaCore::Brand brand) = 0;
    // Takes an optional brand, unlike the fetches, so the cycle can be asked for with no brand
    // chosen.
    virtual void setCycleContent(std::optional<RovadaCore::Brand> brand) = 0;
    virtual void selectBanner(std::size_t index) = 0;
    virtual void showStories() = 0;
    virtual void showContentSection(std::size_t index, SeeAllClickOrigin origin, RovadaCore::Brand brand) = 0;
    virtual void showContentItem(IndexPath indexPath, RovadaCore::Brand brand) = 0;
    virtual void trackEvent(const ZizoHomeAnalytics& event) = 0;
    // The screen's one direct request of the presenter: the search button.
    virtual std::shared_ptr<ZizoHomePresenting> presenter() const = 0;
};

}  // namespace Rovada
