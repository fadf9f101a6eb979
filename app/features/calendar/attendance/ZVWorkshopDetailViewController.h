// ZVWorkshopDetailViewController.h — one workshop with its attendants, fetched again each time
// the screen shows, and the button that starts registering attendance.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/calendar/attendance/ZVWorkshopTableViewCell.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The events client the attendance screens use (by default one over the shared GraphQL client).
std::function<std::shared_ptr<GraphQLEventsClientProtocol>()>& attendanceEventsClient();

class ZVWorkshopDetailViewModel : public ZVViewModel {
public:
    ZVWorkshopDetailViewModel(std::optional<std::string> eventId, std::optional<std::string> eventName, ZVEventRef event);

    ZVEventRef event;
    std::optional<std::string> eventId;
    std::optional<std::string> eventName;
    std::function<void(bool)> onEventDidLoad;

    virtual std::shared_ptr<ZVWorkshopDetailCellViewModel> cellViewModel(int row) const;
    // Fetches the workshop by its identifier; on success its attendants replace the shared
    // event's and `onEventDidLoad` runs; a failure changes nothing. No identifier, no request.
    virtual void loadEvent();
    int numberOfAttendants() const;
};

class ZVWorkshopDetailViewController : public ZVViewController,
                                       public sdk::TableViewDataSource,
                                       public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "WorkshopDetail";

    std::weak_ptr<JXButton> trackAttendanceButton;
    std::weak_ptr<sdk::View> eventView, confirmationView;
    std::weak_ptr<sdk::ImageView> eventImage;
    std::weak_ptr<sdk::Label> eventDate, eventTitle, eventAttendants, eventDescription;
    std::weak_ptr<sdk::TableView> attendantsView;
    std::weak_ptr<sdk::Label> attendantsText;
    // The table's height: the height of all its rows, so the screen's scroll view holds them all.
    std::shared_ptr<sdk::Constraint> tableHeight;
    std::shared_ptr<sdk::ActivityIndicatorView> spinner = sdk::View::make<sdk::ActivityIndicatorView>();
    // What scrolls between the bar and the track button: the card, the count and the attendants.
    std::weak_ptr<sdk::ScrollView> scrollView;

    std::shared_ptr<ZVWorkshopDetailViewModel> detailViewModel() const;
    std::optional<std::string> tagType() const override { return std::string("eventDetail"); }

    // Where the scanning screen is opened for a workshop (identifier, title); wired by the app.
    static std::function<void(ZVViewController& from, const std::string& eventId, const std::string& eventName)>& scannerOpener();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    virtual void openScanner();
    virtual void fillEventViews();
    virtual void setupTableView();

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;

private:
    void buildViews();
    void eventDidLoad();
    // The table as high as its rows, each of them drawn.
    void fitTableToContent();
};

}  // namespace Zadovov
