// ZVCalendarEventPageViewController.h — the page of one content event of the calendar: its
// picture, title, dates, place, description, text slices and link.
#pragma once

#include <memory>
#include <string_view>


#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVCalendarEventPageViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Calendar";
    explicit ZVCalendarEventPageViewController(ZVEventsResults page);
    const ZVEventsResults& page() const { return page_; }
    void viewDidLoad() override;

private:
    ZVEventsResults page_;
};

}  // namespace Zadovov
