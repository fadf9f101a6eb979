// ZVGoalTableView.cpp — the goals table's rows, cells and gauge values.
#include "features/growth/ZVGoalTableView.h"

#include <cmath>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/net/URL.h>
#include <sdk/ui/ImageLoader.h>

#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Shows goals as fixed-height rows in a table that supplies its own data source. The nested Rows
// object reads items through a weak reference, copies one goal into each dequeued cell and calls
// setupCell, which fills the labels, image and gauge. Cells create their subviews on first use and
// are cleared before reuse. goalGaugeValue cuts off the fraction, so 66.7 becomes 66, and turns an
// absent, infinite or NaN completion into 0.
double goalGaugeValue(const std::optional<double>& completion) {
    if (!completion || !std::isfinite(*completion)) return 0;
    return std::trunc(*completion);
}

bool isLoadableGoalImage(const std::optional<std::string>& address) {
    if (!address) return false;
    auto url = sdk::URL::fromString(*address);
    // A picture on the web, over http or https; never a file of the device or another scheme.
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return false;
    // Schemes are case-insensitive, so "HTTPS" has to pass as well as "https".
    const auto scheme = sdk::ascii::lowercased(*url->scheme());
    return scheme == "https" || scheme == "http";
}

ZVGoalCell::ZVGoalCell(Style style, std::string id) : sdk::TableViewCell(style, std::move(id)) { selectionStyle = SelectionStyle::none; }

// Each entry point that touches the subviews calls this first, so the order of reuse, layout and
// setup doesn't matter. titleLabel marks the work as done, which keeps later calls from adding a
// second set of views.
void ZVGoalCell::ensureBuilt() {
    if (titleLabel) return;
    auto content = contentView();
    goalImageView = std::make_shared<sdk::ImageView>();
    goalImageView->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = sdk::Font::boldSystemFont(15);
    descriptionLabel = std::make_shared<sdk::Label>();
    descriptionLabel->font = sdk::Font::systemFont(13);
    descriptionLabel->textColor = sdk::Color::hex("#777777");
    descriptionLabel->numberOfLines = 2;
    goalCircleProgressView = std::make_shared<PWXCircleProgressView>();
    // The gauge's track also as its own round border, under the progress layers.
    Zadovov::setBorder(*goalCircleProgressView, 4, sdk::Color::hex("#EEEEEE"), 28);
    separatiorLineView = std::make_shared<sdk::View>();
    separatiorLineView->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    // Insertion order is also stacking order, with later views above earlier ones.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{goalImageView, titleLabel, descriptionLabel,
                                                                            goalCircleProgressView, separatiorLineView})
        content->addSubview(v);
}

void ZVGoalCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    ensureBuilt();
    goalImageView->setImage(std::nullopt);
    // The last goal's picture, still on its way, lands no more in the reused cell.
    goalImageView->imageURL.clear();
    titleLabel->setText("");
    descriptionLabel->setText("");
}

void ZVGoalCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    ensureBuilt();
    const auto b = contentView()->bounds();
    goalImageView->setFrame(sdk::Rect(16, 16, 64, 64));
    goalCircleProgressView->setFrame(sdk::Rect(b.width() - 16 - 56, 20, 56, 56));
    // The text starts at 96, after the image and its margins, and 88 is kept on the right: the 56
    // gauge with 16 on either side. At a width of 390 the text gets 206 and ends at 302, and the
    // gauge starts at 318. The lower bound of 0 prevents a negative width in a very narrow cell.
    const double textWidth = std::max(0.0, b.width() - 96 - 88);
    titleLabel->setFrame(sdk::Rect(96, 18, textWidth, 20));
    descriptionLabel->setFrame(sdk::Rect(96, 42, textWidth, 36));
    separatiorLineView->setFrame(sdk::Rect(16, b.height() - 1, std::max(0.0, b.width() - 32), 1));
}

void ZVGoalCell::setupCell() {
    ensureBuilt();
    if (!goal) return;
    // A goal whose image address makes no address leaves the row as it is.
    if (!sdk::URL::fromString(goal->imageUrl.value_or(""))) return;
    // The check above asks only whether the address parses; this one also demands a web scheme and
    // a host. A goal that passes the first but not the second still gets its texts and gauge,
    // without a picture load.
    if (isLoadableGoalImage(goal->imageUrl)) sdk::ImageLoader::shared().setImage(goalImageView, *goal->imageUrl);
    titleLabel->setText(goal->title.value_or(""));
    titleLabel->textColor = sdk::Color::black();
    descriptionLabel->setText(goal->detail.value_or(""));
    separatiorLineView->setHidden(true);
    goalCircleProgressView->setProgressColor(sdk::Color::hex(progressColor));
    goalCircleProgressView->progressType = PWXCircleProgressView::CircleProgressType::standartProgress;
    // Completion is a percentage, so the gauge's full circle stands for 100.
    goalCircleProgressView->maxProgress = 100;
    goalCircleProgressView->currentProgrees = goalGaugeValue(goal->completion);
    goalCircleProgressView->setNeedsLayout();
}

// The table owns this object through rows_, so the reference back is weak; a strong one would form
// a cycle and neither would be freed. Once the table is gone, the row count is 0.
class ZVGoalTableView::Rows final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Rows(std::weak_ptr<ZVGoalTableView> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override { return 1; }
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        return owner && owner->items ? static_cast<int>(owner->items->size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        auto cell = std::dynamic_pointer_cast<ZVGoalCell>(table.dequeueReusableCell(std::string(ZVGoalCell::reuseIdentifier), path));
        // If no goal cell can be dequeued, a plain empty cell is returned, so the table still
        // receives a valid object.
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        cell->accessibilityIdentifier = "goals.row." + std::to_string(path.row);
        const auto row = static_cast<std::size_t>(path.row);
        // A row outside the current items gets no goal, and setupCell then returns early. A
        // negative row is covered too: converted to size_t it becomes huge and fails the bounds
        // check.
        cell->goal = owner && owner->items && row < owner->items->size() ? std::optional<ZVGoalCampaign>((*owner->items)[row]) : std::nullopt;
        cell->setupCell();
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return ZVGoalCell::rowHeight; }

private:
    std::weak_ptr<ZVGoalTableView> owner_;
};

// setupTableView calls shared_from_this, which works only once a shared_ptr owns the table, so it
// can't run in the constructor. Code that constructs a table directly must call it afterwards.
std::shared_ptr<ZVGoalTableView> ZVGoalTableView::make(sdk::Rect frame) {
    auto table = std::make_shared<ZVGoalTableView>(frame);
    table->setupTableView();
    return table;
}

ZVGoalTableView::ZVGoalTableView(sdk::Rect frame) : sdk::TableView(frame) {}

void ZVGoalTableView::setupTableView() {
    // The estimate equals the height the delegate returns, so the content size doesn't shift as
    // rows become real.
    estimatedRowHeight = ZVGoalCell::rowHeight;
    rows_ = std::make_shared<Rows>(std::static_pointer_cast<ZVGoalTableView>(shared_from_this()));
    setDataSource(rows_);
    setDelegate(rows_);
    setBackgroundColor(sdk::Color::clear());
    isScrollEnabled = false;
    // The table never scrolls and stands inside another list's rows: passing under the bars as
    // that list scrolls, it keeps its rows where they are instead of moving them below the bars.
    contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
    separatorStyle = SeparatorStyle::none;
    // The identifier must match the one used when dequeuing, or the rows won't get goal cells.
    registerCell<ZVGoalCell>(std::string(ZVGoalCell::reuseIdentifier));
    accessibilityIdentifier = "goals.table";
}

}  // namespace Zadovov
