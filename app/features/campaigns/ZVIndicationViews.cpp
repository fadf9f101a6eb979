// ZVIndicationViews.cpp — counters, the empty-indications card and the order card.
#include "features/campaigns/ZVIndicationViews.h"

#include <VizDS/VizDS.h>

#include "features/campaigns/ZVCampaignsHooks.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_indication_views {
namespace {

using namespace VizDS;
// Builds and places the indication views: two counters that share one build helper and one layout
// helper, a card for when there are no indications, and an order card that loads its own data.
// Texts and fonts are set once during setup, and frames are worked out again from the bounds at
// each layout. The order card starts as a spinner over hidden rows; success and failure both swap
// the spinner for the rows and then report the new height.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }

void counter(sdk::View& card, sdk::Label& title, sdk::Label& value, sdk::Label& hint, const char* titleKey,
             const std::string& total, sdk::Font hintFont) {
    card.setBackgroundColor(VizColors::surface());
    addShadow(card, 5);
    // The card shares ownership of a label that its caller already holds, so each label passed in
    // must be owned by a shared pointer.
    card.addSubview(title.shared_from_this());
    title.setText(text(titleKey));
    title.font = VizFonts::font(8, 1);
    card.addSubview(value.shared_from_this());
    value.textColor = VizColors::primary();
    value.setText(total);
    value.font = VizFonts::font(1, 2);
    value.textAlignment = sdk::TextAlignment::center;
    card.addSubview(hint.shared_from_this());
    hint.setText(text("campaign-resellers.cards.hint"));
    hint.textColor = VizColors::lowEmphasis();
    hint.font = hintFont;
    hint.textAlignment = sdk::TextAlignment::center;
}

// The title and the value are placed from the top and the hint from the bottom, so a change of
// card height only moves the gap between value and hint.
void layoutCounter(const sdk::Rect& b, sdk::Label& title, sdk::Label& value, sdk::Label& hint) {
    title.setFrame(sdk::Rect(VizSpacing::small, VizSpacing::small, b.width() - 2 * VizSpacing::small, 20));
    value.setFrame(sdk::Rect(0, VizSpacing::large, b.width(), 48));
    hint.setFrame(sdk::Rect(VizSpacing::small, b.height() - VizSpacing::small - 18, b.width() - 2 * VizSpacing::small, 18));
}

std::shared_ptr<sdk::Label> rowLabel(sdk::View& into, bool caption) {
    auto l = std::make_shared<sdk::Label>();
    l->textColor = VizColors::highlight();
    l->font = VizFonts::font(11, caption ? 2 : 0);
    into.addSubview(l);
    return l;
}

}  // namespace
}  // namespace zv_indication_views

// Turns yyyy-mm-ddThh:mm into dd/mm/yyyy by moving the pieces as text, so leading zeros stay as
// received.
std::string formatIndicationDate(const std::string& date) {
    // Year, month and the rest; the day is the rest up to "T". Without three parts there is no
    // date to show.
    auto first = date.find('-');
    if (first == std::string::npos) return "-";
    auto second = date.find('-', first + 1);
    if (second == std::string::npos) return "-";
    const auto year = date.substr(0, first), month = date.substr(first + 1, second - first - 1);
    auto rest = date.substr(second + 1);
    // Without a "T" the search finds nothing and substr takes the whole rest, so a plain
    // yyyy-mm-dd works as well.
    const auto day = rest.substr(0, rest.find('T'));
    if (year.empty() || month.empty() || day.empty()) return "-";
    return day + "/" + month + "/" + year;
}

// The total is copied into the label here and not at layout, so it has to be set before this runs.
void ZVMisIndicationsView::setupView() {
    zv_indication_views::counter(*this, *misIndicacionesTitle, *misIndicacionesValue, *misIndicacionesDescription,
                                 "campaign-resellers.mis-indicationes", totalValidIndications, VizDS::VizFonts::font(11, 0));
}
void ZVMisIndicationsView::layoutSubviews() {
    sdk::View::layoutSubviews();
    zv_indication_views::layoutCounter(bounds(), *misIndicacionesTitle, *misIndicacionesValue, *misIndicacionesDescription);
}

void ZVMisPremiosView::setupView() {
    zv_indication_views::counter(*this, *misPremiosTitle, *misPremiosValue, *misPremiosDescription, "campaign-resellers.mis-premios",
                                 totalAwards, sdk::Font::systemFont(12));
}
void ZVMisPremiosView::layoutSubviews() {
    sdk::View::layoutSubviews();
    zv_indication_views::layoutCounter(bounds(), *misPremiosTitle, *misPremiosValue, *misPremiosDescription);
}

void ZVEmptyIndicationsView::setupConstraints() {
    using namespace VizDS;
    using zv_indication_views::text;
    // The icon is created here and not with the view; layoutSubviews takes its presence as the
    // sign that setup has run.
    emptyImage = std::make_shared<IconView>(VizSizes::medium, VizDSIcons::getIcon(88));
    emptyImage->setTintColor(VizColors::lowEmphasis());
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{emptyTitle, emptyImage, emptyMessageTitle, emptyMessage})
        addSubview(v);
    emptyTitle->setText(text("campaign-resellers.empty-indication-title"));
    emptyTitle->font = VizFonts::font(8, 2);
    emptyMessageTitle->setText(text("campaign-resellers.empty-indication-message-title"));
    emptyMessageTitle->font = VizFonts::font(9, 2);
    emptyMessageTitle->textAlignment = sdk::TextAlignment::center;
    emptyMessage->setText(text("campaign-resellers.empty-indication-message"));
    emptyMessage->font = VizFonts::font(9, 0);
    emptyMessage->numberOfLines = 0;
    emptyMessage->textAlignment = sdk::TextAlignment::center;
}

// Adds up the same steps that layoutSubviews walks through, plus a small margin below the message.
// A change to a gap or a fixed height in one has to be made in the other, or the message is cut
// off or leaves a gap. The message must already have its text, since its wrapped height is
// measured here.
double ZVEmptyIndicationsView::preferredHeight(double width) const {
    using namespace VizDS;
    // Keeps the width from going negative while the view has no size yet.
    const double w = std::max(0.0, width - VizSpacing::semi);
    return VizSpacing::small + 20 + VizSpacing::small + VizSizes::medium + VizSpacing::standard + 20 + VizSpacing::tiny +
           emptyMessage->sizeThatFits(sdk::Size(w, 1000)).height + VizSpacing::small;
}

void ZVEmptyIndicationsView::layoutSubviews() {
    using namespace VizDS;
    sdk::View::layoutSubviews();
    // A layout pass can come before setupConstraints has made the icon.
    if (!emptyImage) return;
    const auto b = bounds();
    const double w = std::max(0.0, b.width() - VizSpacing::semi);
    emptyTitle->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::small, b.width() - 2 * VizSpacing::small, 20));
    double y = VizSpacing::small + 20 + VizSpacing::small;
    emptyImage->setFrame(sdk::Rect((b.width() - VizSizes::medium) / 2, y, VizSizes::medium, VizSizes::medium));
    y += VizSizes::medium + VizSpacing::standard;
    emptyMessageTitle->setFrame(sdk::Rect(VizSpacing::small, y, w, 20));
    y += 20 + VizSpacing::tiny;
    emptyMessage->setFrame(sdk::Rect(VizSpacing::small, y, w, emptyMessage->sizeThatFits(sdk::Size(w, 1000)).height));
}

std::shared_ptr<ZVOrderIndicationView> ZVOrderIndicationView::make(std::string orderUid, sdk::Color color,
                                                                   std::optional<std::string> orderId,
                                                                   std::shared_ptr<GraphQLOrderClientProtocol> orderClient) {
    auto view = std::make_shared<ZVOrderIndicationView>();
    // The hook may be unset; the card is then built without a view model and bindViewModel turns
    // to the failure rows.
    if (const auto& make = ZVCampaignsHooks::shared().makeOrderDetailViewModel)
        view->viewModel = make(orderUid, std::move(orderClient), ZVOrderInitMode::fromApp);
    view->orderId = std::move(orderId);
    view->setBackgroundColor(color);
    view->startLoading();
    view->addSubviews();
    view->setupConstraints();
    // Has to come last: it can end in orderDidFail at once, which uses the spinner, the content
    // view and the value labels made by the steps above. That happens before the caller has the
    // view and can set onHeightChange, so the first size is to be read from height().
    view->bindViewModel();
    return view;
}

void ZVOrderIndicationView::startLoading() {
    cardLoading = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    cardLoading->color = sdk::Color::hex("#E9AA25");
    addSubview(cardLoading);
    cardLoading->startAnimating();
}

void ZVOrderIndicationView::addSubviews() {
    using zv_indication_views::rowLabel;
    contentView = std::make_shared<sdk::View>();
    addSubview(contentView);
    orderCodeLabel = rowLabel(*contentView, true);
    stateLabel = rowLabel(*contentView, true);
    closeDateLabel = rowLabel(*contentView, true);
    orderCode = rowLabel(*contentView, false);
    state = rowLabel(*contentView, false);
    closeDate = rowLabel(*contentView, false);
}

void ZVOrderIndicationView::setupConstraints() {
    using zv_indication_views::text;
    // The hidden flag doubles as the loading state: height() reads it to choose between the
    // loading height and that of the rows.
    contentView->setHidden(true);
    orderCodeLabel->setText(text("campaign-resellers.indications.code"));
    stateLabel->setText(text("campaign-resellers.indications.state"));
    closeDateLabel->setText(text("campaign-resellers.indications.end-date"));
}

void ZVOrderIndicationView::bindViewModel() {
    // Without the orders area's view model the order cannot be had: the rows show their dashes.
    if (!viewModel) return orderDidFail();
    // A view taken away before the answer is simply not updated.
    std::weak_ptr<ZVOrderIndicationView> weak = std::static_pointer_cast<ZVOrderIndicationView>(sdk::View::shared_from_this());
    // The view holds the view model, which holds these callbacks; a strong pointer in them would
    // keep both alive in a cycle.
    viewModel->onOrderDidLoad = [weak] {
        if (auto self = weak.lock()) self->orderDidLoad();
    };
    viewModel->onDataSourceFailed = [weak] {
        if (auto self = weak.lock()) self->orderDidFail();
    };
    // Called after both callbacks are in place, so that an immediate answer is not lost.
    viewModel->loadOrder();
}

void ZVOrderIndicationView::orderDidLoad() {
    if (!viewModel || !viewModel->order) return;
    const auto& order = *viewModel->order;
    cardLoading->stopAnimating();
    cardLoading->setHidden(true);
    contentView->setHidden(false);
    // The id given to make wins over the number in the loaded order.
    orderCode->setText(orderId ? *orderId : order.orderNumber);
    state->setText(order.orderStatus.name.value_or(""));
    closeDate->setText(formatIndicationDate(order.orderingDate));
    setNeedsLayout();
    // Reported last, when the rows are visible and height() already gives their size.
    if (onHeightChange) onHeightChange();
}

// Also reached without a view model, so it must not touch it. An id given to make is still shown;
// only the unknown values become dashes.
void ZVOrderIndicationView::orderDidFail() {
    cardLoading->stopAnimating();
    cardLoading->setHidden(true);
    contentView->setHidden(false);
    orderCode->setText(orderId ? *orderId : "-");
    state->setText("-");
    closeDate->setText("-");
    setNeedsLayout();
    if (onHeightChange) onHeightChange();
}

double ZVOrderIndicationView::height() const {
    using namespace VizDS;
    if (!contentView || contentView->isHidden()) return kHeight;
    // The card ends with its rows, which start a tiny step above it.
    return 3 * kRowHeight + 2 * VizSpacing::tiny - VizSpacing::tiny;
}

void ZVOrderIndicationView::layoutSubviews() {
    using namespace VizDS;
    sdk::View::layoutSubviews();
    const auto b = bounds();
    // The spinner keeps its own size and is only moved to the centre.
    const auto spinner = cardLoading->frame().size;
    cardLoading->setFrame(sdk::Rect((b.width() - spinner.width) / 2, (b.height() - spinner.height) / 2, spinner.width, spinner.height));
    double y = 0;
    for (auto [caption, value] : {std::pair{orderCodeLabel, orderCode}, std::pair{stateLabel, state}, std::pair{closeDateLabel, closeDate}}) {
        // Each caption is measured on its own, so a value starts right after its caption and the
        // values do not line up in a column.
        const double w = caption->sizeThatFits(sdk::Size(400, 20)).width;
        caption->setFrame(sdk::Rect(0, y, w, kRowHeight));
        // In a card 300 wide, a caption of 90 leaves the value 300 - 90 - 40 = 170; a caption too
        // long for the card gives 0 and not a negative width.
        value->setFrame(sdk::Rect(w + VizSpacing::micro, y, std::max(0.0, b.width() - w - 40), kRowHeight));
        y += kRowHeight + VizSpacing::tiny;
    }
    // The rows start a tiny step above and a small step before the card's own edges, as wide as it.
    contentView->setFrame(sdk::Rect(-VizSpacing::small, -VizSpacing::tiny, b.width(), closeDateLabel->frame().maxY()));
}

}  // namespace Zadovov
