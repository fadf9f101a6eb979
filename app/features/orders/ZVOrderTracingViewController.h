// ZVOrderTracingViewController.h — the tracing screen of one order: the delivery header card, the
// events newest first under a title row, and the delivery document's download.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/orders/ZVOrderTracingViewModel.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace OrderTracingIdentifiers {
inline constexpr std::string_view screen = "orderTracingScreen";
inline constexpr std::string_view scroll = "orderTracing.scroll";
inline constexpr std::string_view table = "orderTracing.table";
inline constexpr std::string_view row = "orderTracing.row.";  // followed by the row's index
inline constexpr std::string_view download = "orderTracing.download";
}  // namespace OrderTracingIdentifiers

// An event row; the delivered row differs only in its look.
class ZVOrderTracingCell : public sdk::TableViewCell {
public:
    explicit ZVOrderTracingCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void load(std::shared_ptr<ZVOrderTracingCellViewModel> viewModel);
    void prepareForReuse() override;
    // Where the row stands in the list of events: the timeline's line runs down from the first
    // event's dot and up to the last one's, and through the dots of the rows between.
    void setTimelinePlace(bool first, bool last);
    void layoutSubviews() override;
    std::shared_ptr<sdk::Label> titleLabel, dateLabel, descriptionLabel;
    // The timeline in the row's leading column: a dot level with the event's name on a line.
    std::shared_ptr<sdk::View> markerView, lineView;
    std::shared_ptr<ZVOrderTracingCellViewModel> viewModel;
    static constexpr double markerSide = 12;

private:
    bool firstInTimeline_ = true, lastInTimeline_ = true;
};
class ZVOrderTracingDeliveredCell final : public ZVOrderTracingCell {
public:
    explicit ZVOrderTracingDeliveredCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
};

class ZVOrderTracingTitleCell final : public sdk::TableViewCell {
public:
    explicit ZVOrderTracingTitleCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void load(std::shared_ptr<ZVOrderTracingTitleCellViewModel> viewModel);
    void setupCell();
    std::shared_ptr<PWXGradientView> gradientView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<ZVOrderTracingTitleCellViewModel> viewModel;
};

class ZVOrderTracingViewController final : public ZVViewController, public LoadingState {
public:
    ZVOrderTracingViewController();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // The header card and, under it, the table as tall as its rows, one content that the
    // screen's scroll view moves as a whole.
    void viewDidLayoutSubviews() override;
    void downloadOrder();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    const std::shared_ptr<SelfSizedTableView>& tableView() const { return tableView_; }

    std::shared_ptr<sdk::Label> arrivalDateLabel, arrivalDateTitleLabel, orderNumberLabel, guideTitleLabel, guideNumberLabel,
        bulkNumberTitleLabel, bulkNumberLabel, transporterTitleLabel, transporterLabel, addressTitleLabel, addressLabel;
    std::shared_ptr<sdk::View> orderDetailContainer, content;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::Button> downloadButton;

private:
    class Table;
    void setupHeader();
    void setupTableView();
    // Reloads the rows and lays the content out again at the table's new height.
    void reloadRows();
    void showDownloadSuccess();
    void showDownloadError();
    void showAlert(const std::string& title, const std::string& message);

    std::shared_ptr<SmallLoadingView> loadingView_ = SmallLoadingView::make();
    std::shared_ptr<Table> table_;
    std::shared_ptr<SelfSizedTableView> tableView_;
};

// Pushes the tracing screen of `order` on the navigation of `from`.
void openOrderTracing(ZVViewController& from, const Order& order);
// The tracing screen under the "OrderDetail" storyboard.
void registerOrderTracingScenes();

}  // namespace Zadovov
