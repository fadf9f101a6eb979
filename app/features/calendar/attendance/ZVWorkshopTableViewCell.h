// ZVWorkshopTableViewCell.h — the rows of the attendance screens: a workshop of the list, and an
// attendant of a workshop's detail.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// A workshop shared by the list, its row and its detail: attendants a detail fetches are seen by all.
using ZVEventRef = std::shared_ptr<ZVEvent>;

class ZVWorkshopCellViewModel : public ZVViewModel {
public:
    explicit ZVWorkshopCellViewModel(ZVEventRef workshop) : workshop(std::move(workshop)) {}
    ZVEventRef workshop;
};

class ZVWorkshopTableViewCell : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVWorkshopTableViewCell";
    ZVWorkshopTableViewCell();

    std::weak_ptr<sdk::ImageView> workshopImage;
    std::weak_ptr<sdk::Label> workshopDate, workshopDescription, workshopTitle;
    std::weak_ptr<sdk::View> mainView;
    std::shared_ptr<ZVWorkshopCellViewModel> viewModel;

    virtual void configure();

private:
    // The row's views, made on first use.
    void buildViews();
};

class ZVWorkshopDetailCellViewModel : public ZVViewModel {
public:
    explicit ZVWorkshopDetailCellViewModel(std::optional<ZVAttendants> attendants) : attendants(std::move(attendants)) {}
    std::optional<ZVAttendants> attendants;
};

class ZVWorkshopDetailTableViewCell : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVWorkshopDetailTableViewCell";
    ZVWorkshopDetailTableViewCell();

    std::weak_ptr<sdk::Label> nameText, code;
    std::shared_ptr<ZVWorkshopDetailCellViewModel> viewModel;

    virtual void configure();

private:
    // The row's views, made on first use.
    void buildViews();
};

}  // namespace Zadovov
