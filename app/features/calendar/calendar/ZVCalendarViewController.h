// ZVCalendarViewController.h — the calendar ("Agenda"): today's section and one per month, the
// rows of the three sources, a content event's content page, a training event's address, and the
// loader, failure and empty texts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/calendar/calendar/ZVCalendarViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVCalendarHeader : public sdk::TableViewHeaderFooterView {
public:
    static constexpr std::string_view reuseIdentifier = "header";
    ZVCalendarHeader();
    std::weak_ptr<sdk::Label> titleLabel;
    // The title label, made the first time the header is handed out.
    void buildViews();
};

class ZVCalendarTableViewCell : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVCalendarTableViewCell";
    static constexpr std::string_view disclosureImageName = "orangeRightArrow2";
    ZVCalendarTableViewCell();
    std::weak_ptr<sdk::Label> titleLabel, dateLabel, dayLabel;
    std::weak_ptr<sdk::View> viewDetail;
    std::weak_ptr<sdk::ImageView> disclosureImageView;
    void setupShadow();
    // The card and its labels, made the first time the cell is filled.
    void buildViews();
    void fill(const EventItem& item);
};

// The texts a row shows for its item: its day ("05") and its day and time ("LUNES 05 14:30HS",
// the time left out at midnight), in the device's zone for content events and in UTC otherwise.
std::string calendarDayText(const EventItem& item);
std::string calendarDateText(const EventItem& item);
// A section's header: "HOY" for today, otherwise the month of its first row, upper-cased, both
// in the country's language.
std::string calendarHeaderText(std::int64_t key, const std::vector<EventItem>* items);

class ZVCalendarViewController : public ZVViewController,
                                 public LoadingState,
                                 public ZVCanShowGeneralError,
                                 public sdk::TableViewDataSource,
                                 public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Calendar";
    // "No se pudo cargar la información." in Spanish.
    static constexpr std::string_view failureMessageKey = "calendar.error_load";
    static constexpr std::string_view failureMessage = "No se pudo cargar la información.";
    static constexpr std::string_view titleText = "Agenda";

    ZVCalendarViewController();
    std::weak_ptr<sdk::TableView> tableView;

    std::shared_ptr<ZVCalendarViewModel> calendarViewModel();
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    // The content page screen a content event opens, by its scene.
    static constexpr std::string_view pageStoryboardName = "Page";
    static constexpr std::string_view pageSceneIdentifier = "ZVPageViewController";
    // The view model of the page screen for a content event's page, of the area that shows
    // content pages (the executable fills it); empty, a content event opens nothing.
    static std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults& page)>& pageViewModel();
    // How a training address opens (the in-app browser).
    static std::function<void(sdk::ViewController& from, const std::string& url)>& browserOpener();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void registerNibs();
    virtual void bindViewModel();
    virtual void showEmptyStateIfNeeded();
    void retryLoading();
    // Pushes the page screen of a content event, animated, without a completion; nothing without
    // a navigation controller or the page screen's scene.
    void openPage(const ZVEventsResults& page);

    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView&, int section) override;
    double heightForHeaderInSection(sdk::TableView&, int section) override { return section == 0 ? 46 : 25; }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return sdk::TableView::automaticDimension; }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;

private:
    const EventItem* itemAt(const sdk::IndexPath& path);
    void buildViews();
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<ZVCalendarViewModel> viewModel_;
};

// Registers the calendar's scenes.
void registerCalendarScenes();

}  // namespace Zadovov
