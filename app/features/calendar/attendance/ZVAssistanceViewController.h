// ZVAssistanceViewController.h — the attendance entry: the consultant's workshops in the gateway's
// order, a once-per-consultant explanation of attendance by QR code, and the way to a workshop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Lists.h>

#include "features/calendar/attendance/ZVEmptyEventViewController.h"
#include "features/calendar/attendance/ZVWorkshopTableViewCell.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVAssistanceViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVAssistanceViewModel> {
public:
    static constexpr std::string_view tagType = "eventsList";
    ZVAssistanceViewModel();

    std::optional<std::int64_t> userCode;  // the signed-in consultant, read at creation
    std::function<void(bool)> onEventsDidLoad;
    std::function<void(const std::string&)> onEventsErrorLoad;
    std::vector<ZVEventRef> events;

    // Loads her workshops; without a signed-in consultant nothing is sent.
    virtual void getEvents();
};

class ZVAssistanceViewController : public ZVViewController,
                                   public LoadingState,
                                   public ContainerSetupButtonsProtocol,
                                   public sdk::TableViewDataSource,
                                   public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Assistance";
    // Inside a tabs container: the container's back button gets the common title.
    void setupButtons() override;
    // The preference recording that a consultant understood the QR explanation: this prefix (the
    // localised "understood.qr") and her code.
    static std::string understoodPrefix();

    ZVAssistanceViewController();

    std::weak_ptr<sdk::TableView> workshopList;
    std::optional<std::int64_t> userId;

    std::shared_ptr<ZVAssistanceViewModel> assistanceViewModel();
    std::optional<std::string> tagType() const override { return std::string(ZVAssistanceViewModel::tagType); }
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void setupTableView();
    virtual void showUnderstoodHeader();
    virtual void showEmptyView();
    virtual void updateContent();
    virtual void loadEvents();

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return 120; }

    std::shared_ptr<ZVEmptyEventViewController> emptyEvent() const { return empty_; }
    std::shared_ptr<ZVUnderstoodViewController> understood() const { return understood_; }

private:
    void eventsDidLoad();
    void eventsFailed(const std::string& message);
    void understoodTapped();
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVAssistanceViewModel> viewModel_;
    std::shared_ptr<ZVEmptyEventViewController> empty_;
    std::shared_ptr<ZVUnderstoodViewController> understood_;
};

}  // namespace Zadovov
