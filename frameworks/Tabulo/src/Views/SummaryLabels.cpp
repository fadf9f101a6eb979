// SummaryLabels.cpp — the header, labels and order card of the sale summary.
#include "SummaryLabels.h"

#include <algorithm>
#include <cmath>

#include <sdk/ui/TextMeasurement.h>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

namespace Tabulo {

namespace S = VizDS::VizSpacing;

// Zero and one are tested before the plural: without the second test, 1 would read "1 puntos
// enviados en total". The empty text for 0 sets this presenter apart from the in-progress and
// order ones, which print the number 0.
std::string TotalAddedProductPointsPresenter::pointsText() const {
    if (points == 0) return "";
    if (points == 1) return "1 punto enviado en total";
    return std::to_string(points) + " puntos enviados en total";
}

// The formatter is set up once here, and both date labels of CyclePeriodView read it. The fixed
// zone keeps a cycle boundary on its own day: midnight UTC on 01/03/2024 would read 29/02/2024 on
// a device at UTC-3. The POSIX locale and the ISO 8601 calendar do the same for digits and years,
// whatever the user's regional settings.
CyclePeriodPresenter::CyclePeriodPresenter(sdk::Date start, sdk::Date end) : startDate(start), endDate(end) {
    dateFormatter.setLocale(sdk::Locale("en_US_POSIX"));
    dateFormatter.setTimeZone(sdk::TimeZone::fromSecondsFromGMT(0));
    dateFormatter.setCalendar(sdk::Calendar(sdk::Calendar::Identifier::iso8601));
    dateFormatter.setDateFormat("dd/MM/yyyy");
}

// The members are filled before the body runs, so prepareLabel can read them. Both shared pointers
// are dereferenced there and must not be null.
CycleLabel::CycleLabel(std::string cycle, std::shared_ptr<const Coloring> colors,
                       std::shared_ptr<const FontsCreating> fonts)
    : sdk::Label(sdk::Rect{}), cycle_(std::move(cycle)), colors_(std::move(colors)), fonts_(std::move(fonts)) {
    prepareLabel();
}

void CycleLabel::prepareLabel() {
    // The prefix goes only into the displayed text; cycle() still returns the bare value passed
    // in.
    setText("Ciclo actual: " + cycle_);
    numberOfLines = 1;
    textColor = colors_->highEmphasis();
    font = fonts_->font(5, 1);
}

// The presenter is used through its base class, so one label type serves both the header's points
// in progress and the order card's points. Colors, fonts and presenter must all be non-null, as
// prepareLabel dereferences them during construction.
PointsLabel::PointsLabel(std::shared_ptr<const Coloring> colors, std::shared_ptr<const FontsCreating> fonts,
                         std::shared_ptr<const PointsPresenter> presenter)
    : sdk::Label(sdk::Rect{}), colors_(std::move(colors)), fonts_(std::move(fonts)), presenter_(std::move(presenter)) {
    prepareLabel();
}

void PointsLabel::prepareLabel() {
    // The text is a snapshot: a later change to the presenter's points does not reach the label.
    setText(presenter_->pointsText());
    numberOfLines = 1;
    textColor = colors_->success();
    font = fonts_->font(7, 1);
}

// Construction and assembly are two steps. build is private and called only here, so a view
// constructed directly holds its icons but has no subviews or constraints.
std::shared_ptr<CyclePeriodView> CyclePeriodView::make(CyclePeriodPresenter presenter) {
    auto view = std::make_shared<CyclePeriodView>(std::move(presenter));
    view->build();
    return view;
}

// Only the icons are made here; the date labels stay null until their accessors are first called,
// which build does.
CyclePeriodView::CyclePeriodView(CyclePeriodPresenter presenter)
    : sdk::View(sdk::Rect{}),
      calendarIconView_(std::make_shared<VizDS::IconView>(VizDS::VizSizes::standard,
                                                          VizDSIcons::getIcon("outlined-action-calendar"))),
      scheduleIconView_(std::make_shared<VizDS::IconView>(VizDS::VizSizes::standard,
                                                          VizDSIcons::getIcon("outlined-action-schedule"))),
      presenter_(std::move(presenter)) {
    calendarIconView_->setTintColor(VizDS::VizColors::highlight());
    scheduleIconView_->setTintColor(VizDS::VizColors::highlight());
}

// Creates the label on the first call and returns the same one afterwards, so the date is
// formatted once. The reference is to the member itself and lasts no longer than the view.
const std::shared_ptr<sdk::Label>& CyclePeriodView::cycleStartDateLabel() {
    if (!cycleStartDateLabel_) {
        cycleStartDateLabel_ = std::make_shared<sdk::Label>();
        cycleStartDateLabel_->setText("Inicio: " + presenter_.dateFormatter.string(presenter_.startDate));
        // layoutSubviews measures the dates with this same font, as does the end label; change all
        // three together or the computed scale will be off.
        cycleStartDateLabel_->font = VizDS::VizFonts::font(7, 0);
        cycleStartDateLabel_->textColor = VizDS::VizColors::highEmphasis();
    }
    return cycleStartDateLabel_;
}

const std::shared_ptr<sdk::Label>& CyclePeriodView::cycleEndDateLabel() {
    if (!cycleEndDateLabel_) {
        cycleEndDateLabel_ = std::make_shared<sdk::Label>();
        cycleEndDateLabel_->setText("Cierre: " + presenter_.dateFormatter.string(presenter_.endDate));
        cycleEndDateLabel_->font = VizDS::VizFonts::font(7, 0);
        cycleEndDateLabel_->textColor = VizDS::VizColors::highEmphasis();
    }
    return cycleEndDateLabel_;
}

// Lays the row out from left to right as icon, start date, icon, end date. Calling both accessors
// first fills the fields that layoutSubviews tests for null before it fits the text.
void CyclePeriodView::build() {
    auto start = cycleStartDateLabel();
    auto end = cycleEndDateLabel();
    // The casts give the four pointers one common type, which a braced list in a range-for needs.
    // All four are added before any constraint is activated, since the constraints tie them to
    // each other and to this view.
    for (const std::shared_ptr<sdk::View>& v :
         {std::static_pointer_cast<sdk::View>(calendarIconView_), std::static_pointer_cast<sdk::View>(start),
          std::static_pointer_cast<sdk::View>(scheduleIconView_), std::static_pointer_cast<sdk::View>(end)}) {
        addSubview(v);
        v->translatesAutoresizingMaskIntoConstraints = false;
    }
    // Each item starts a tiny gap after the one before it, three gaps in all, which layoutSubviews
    // counts again. The last trailing edge is an upper bound rather than an equality, so on a wide
    // row the spare space stays at the right and no item is stretched to fill it.
    activate({calendarIconView_->topAnchor().constraintEqualTo(topAnchor()),
              calendarIconView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              calendarIconView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
              start->topAnchor().constraintEqualTo(topAnchor()), start->bottomAnchor().constraintEqualTo(bottomAnchor()),
              start->leadingAnchor().constraintEqualTo(calendarIconView_->trailingAnchor(), S::tiny),
              scheduleIconView_->topAnchor().constraintEqualTo(topAnchor()),
              scheduleIconView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
              scheduleIconView_->leadingAnchor().constraintEqualTo(start->trailingAnchor(), S::tiny),
              end->topAnchor().constraintEqualTo(topAnchor()), end->bottomAnchor().constraintEqualTo(bottomAnchor()),
              end->leadingAnchor().constraintEqualTo(scheduleIconView_->trailingAnchor(), S::tiny),
              end->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor())});
}

// Fits both dates to the row with one shared scale. With invented sizes: a width of 300, icons and
// gaps of 60 and dates measuring 260 give (300 - 60 - 1) / 260, about 0.919; a 14 point font then
// becomes 12.87, rounded down to 12.75. A row with no width yet is left alone.
void CyclePeriodView::layoutSubviews() {
    const double width = bounds().width();
    if (width > 0 && cycleStartDateLabel_ && cycleEndDateLabel_) {
        // Measuring starts from the full-size font, not from the one the labels now have. Repeated
        // passes therefore don't shrink the text further, and the dates grow back when the row
        // widens.
        const sdk::Font own = VizDS::VizFonts::font(7, 0);
        const double icons = calendarIconView_->intrinsicContentSize().width +
                             scheduleIconView_->intrinsicContentSize().width + 3 * S::tiny;
        const double dates = sdk::TextMeasurement::measure(cycleStartDateLabel_->text(), own, 0, 1).width +
                             sdk::TextMeasurement::measure(cycleEndDateLabel_->text(), own, 0, 1).width;
        // A point to spare, so that a rounding of the drawn text never cuts it.
        double scale = dates > 0 ? (width - icons - 1) / dates : 1;
        // A row narrower than its icons gives a negative scale, which becomes the minimum; a roomy
        // one gives more than 1, which is cut to 1 so that the dates never grow past their own
        // size. Below the minimum the dates stop shrinking, however narrow the row.
        scale = std::clamp(scale, minimumDateScale, 1.0);
        sdk::Font font = own;
        // Rounds down to a quarter point, since rounding up could make the text wider than the
        // room just computed. The result can fall slightly under the minimum share: 14 * 0.8 is
        // 11.2, which becomes 11.
        font.pointSize = std::floor(own.pointSize * scale * 4) / 4;
        for (const auto& label : {cycleStartDateLabel_, cycleEndDateLabel_}) {
            // Leaves a label alone when its size is already right. Otherwise every pass would
            // invalidate its intrinsic size, which can ask for yet another layout pass.
            if (label->font.pointSize == font.pointSize) continue;
            label->font = font;
            label->invalidateIntrinsicContentSize();
        }
    }
    // The base layout runs last so that it works with the font sizes chosen above.
    sdk::View::layoutSubviews();
}

// Builds one text from two runs with different weights. The colon and the joining space are added
// here, so the localized strings should not bring their own. Zero lines means no limit, which lets
// the sentence wrap.
RememberLabel::RememberLabel() : sdk::Label(sdk::Rect{}) {
    numberOfLines = 0;
    sdk::TextAttributes bold;
    bold.font = VizDS::VizFonts::font(11, 2);
    sdk::TextAttributes regular;
    regular.font = VizDS::VizFonts::font(11, 0);
    sdk::AttributedString attributes(Localization::remember() + ":", bold);
    attributes.append(sdk::AttributedString(" " + Localization::youCanKeepCollectingSales(), regular));
    setAttributedText(attributes);
}

// The order of the three calls matters: each step hangs its view from the one the earlier steps
// stored. With no cycle the first two do nothing and the points label is the header's only
// content.
std::shared_ptr<SaleSummaryHeaderView> SaleSummaryHeaderView::make(SaleSummaryHeaderPresenter presenter) {
    auto view = std::make_shared<SaleSummaryHeaderView>(std::move(presenter));
    view->addCycleLabel();
    view->addCyclePeriodView();
    view->addPointsInProgressLabel();
    return view;
}

SaleSummaryHeaderView::SaleSummaryHeaderView(SaleSummaryHeaderPresenter presenter)
    : sdk::View(sdk::Rect{}), presenter_(std::move(presenter)) {}

// With no cycle the field stays null, and so does what cycleLabel() returns; callers must test it.
// No bottom constraint is set here, because the points label closes the column.
void SaleSummaryHeaderView::addCycleLabel() {
    if (!presenter_.cycle) return;
    cycleLabel_ = std::make_shared<CycleLabel>(Cycle::onlyCode(*presenter_.cycle), std::make_shared<Colors>(),
                                               std::make_shared<FontsCreator>());
    addSubview(cycleLabel_);
    cycleLabel_->translatesAutoresizingMaskIntoConstraints = false;
    activate({cycleLabel_->topAnchor().constraintEqualTo(topAnchor(), S::small),
              cycleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), S::standard),
              cycleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::standard)});
}

void SaleSummaryHeaderView::addCyclePeriodView() {
    if (!presenter_.cycle) return;
    // The cycle's two dates go into a presenter of their own, which shows them in UTC.
    cyclePeriodView_ = CyclePeriodView::make(CyclePeriodPresenter(presenter_.cycle->startDate, presenter_.cycle->endDate));
    addSubview(cyclePeriodView_);
    cyclePeriodView_->translatesAutoresizingMaskIntoConstraints = false;
    auto top = cycleLabel_ ? cyclePeriodView_->topAnchor().constraintEqualTo(cycleLabel_->bottomAnchor(), S::small)
                           : cyclePeriodView_->topAnchor().constraintEqualTo(topAnchor(), S::small);
    activate({top, cyclePeriodView_->leadingAnchor().constraintEqualTo(leadingAnchor(), S::standard),
              cyclePeriodView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::standard)});
}

void SaleSummaryHeaderView::addPointsInProgressLabel() {
    // The label shares ownership of its presenter, so it gets a heap copy of the one held by value
    // in presenter_.
    pointsInProgressLabel_ = std::make_shared<PointsLabel>(
        std::make_shared<Colors>(), std::make_shared<FontsCreator>(),
        std::make_shared<PointsInProgressPresenter>(presenter_.pointsInProgressPresenter));
    addSubview(pointsInProgressLabel_);
    pointsInProgressLabel_->translatesAutoresizingMaskIntoConstraints = false;
    // Picks the lowest view present so far, or the header's top edge when there is none.
    auto above = cyclePeriodView_ ? cyclePeriodView_->bottomAnchor()
                 : cycleLabel_    ? cycleLabel_->bottomAnchor()
                                  : topAnchor();
    // The bottom constraint completes the chain from top to bottom, which lets the header take its
    // height from its content.
    activate({pointsInProgressLabel_->topAnchor().constraintEqualTo(above, S::small),
              pointsInProgressLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), S::standard),
              pointsInProgressLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::standard),
              pointsInProgressLabel_->bottomAnchor().constraintEqualTo(bottomAnchor(), -S::standard)});
}

// build must wait until make_shared has returned: it calls shared_from_this, which needs an owning
// shared_ptr and would fail inside the constructor.
std::shared_ptr<HighlightedOrderView> HighlightedOrderView::make(HighlightedOrderPresenter presenter) {
    auto view = std::make_shared<HighlightedOrderView>(std::move(presenter));
    view->build();
    return view;
}

HighlightedOrderView::HighlightedOrderView(HighlightedOrderPresenter presenter)
    : sdk::View(sdk::Rect{}),
      calendarIconView_(std::make_shared<VizDS::IconView>(VizDS::VizSizes::standard,
                                                          VizDSIcons::getIcon("outlined-action-calendar"))),
      presenter_(std::move(presenter)) {
    calendarIconView_->setTintColor(VizDS::VizColors::highlight());
}

// Stacks the card's content downwards: title, status tag, optional cycle, icon with date, product
// total, points. Each step anchors to a field set by an earlier one, so moving a block means
// re-anchoring its neighbours.
void HighlightedOrderView::build() {
    // Labels from this helper already have their autoresizing mask turned off; the tag, the icon
    // and the points label don't come from it and turn theirs off below.
    auto label = [](const std::string& text, int size, int weight) {
        auto l = std::make_shared<sdk::Label>();
        l->setText(text);
        l->font = VizDS::VizFonts::font(size, weight);
        l->textColor = VizDS::VizColors::highEmphasis();
        l->translatesAutoresizingMaskIntoConstraints = false;
        return l;
    };
    card_ = std::make_shared<VizDS::VizCard>();
    card_->configure_elevation(true);
    card_->configure_borderRadius(true);
    addSubview(card_);
    pinEdges(card_, shared_from_this());

    orderSummaryLabel_ = label("Resumen del Pedido:", 6, 1);
    card_->addSubview(orderSummaryLabel_);
    activate({orderSummaryLabel_->topAnchor().constraintEqualTo(card_->topAnchor(), S::small),
              orderSummaryLabel_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small),
              orderSummaryLabel_->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::small)});

    // The order's status pill: the alert style with no icon and no text of its own.
    orderStatusTag_ = std::make_shared<VizDS::VizTag>(VizDS::VizTag::Style::defaultAlert, std::nullopt, "", 16, 0, 0);
    card_->addSubview(orderStatusTag_);
    orderStatusTag_->translatesAutoresizingMaskIntoConstraints = false;
    // There is no trailing constraint, so the tag is not stretched across the card.
    activate({orderStatusTag_->topAnchor().constraintEqualTo(orderSummaryLabel_->bottomAnchor(), S::small),
              orderStatusTag_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small)});

    // Without a cycle the label stays null, which the icon's constraint below uses to choose its
    // neighbour.
    if (presenter_.cycle) {
        orderCycleLabel_ = label("Ciclo del pedido: " + Cycle::onlyCode(*presenter_.cycle), 7, 0);
        orderCycleLabel_->numberOfLines = 1;
        card_->addSubview(orderCycleLabel_);
        activate({orderCycleLabel_->topAnchor().constraintEqualTo(orderStatusTag_->bottomAnchor(), S::small),
                  orderCycleLabel_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small),
                  orderCycleLabel_->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::small)});
    }

    card_->addSubview(calendarIconView_);
    calendarIconView_->translatesAutoresizingMaskIntoConstraints = false;
    // The icon sits a tiny gap under the cycle label, or a small gap under the tag when that label
    // is absent.
    activate({orderCycleLabel_ ? calendarIconView_->topAnchor().constraintEqualTo(orderCycleLabel_->bottomAnchor(), S::tiny)
                               : calendarIconView_->topAnchor().constraintEqualTo(orderStatusTag_->bottomAnchor(), S::small),
              calendarIconView_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small)});

    // The order's date in the device's own zone, calendar and locale.
    sdk::DateFormatter formatter;
    // The cycle period's dates use UTC instead, so one instant can show two different days: 01:00
    // UTC on 2 May reads 01/05 here on a device at UTC-3.
    formatter.setDateFormat("dd/MM/yyyy");
    orderDateLabel_ = label(formatter.string(presenter_.orderDate), 7, 1);
    orderDateLabel_->numberOfLines = 1;
    card_->addSubview(orderDateLabel_);
    // The date is centred on the icon and adds nothing to the column; the total below hangs from
    // the icon.
    activate({orderDateLabel_->centerYAnchor().constraintEqualTo(calendarIconView_->centerYAnchor()),
              orderDateLabel_->leadingAnchor().constraintEqualTo(calendarIconView_->trailingAnchor(), S::tiny)});

    totalProductsLabel_ = label("Total de productos: " + std::to_string(presenter_.totalOfProducts), 7, 0);
    card_->addSubview(totalProductsLabel_);
    activate({totalProductsLabel_->topAnchor().constraintEqualTo(calendarIconView_->bottomAnchor(), S::standard),
              totalProductsLabel_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small),
              totalProductsLabel_->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::small)});

    orderPointsLabel_ = std::make_shared<PointsLabel>(std::make_shared<Colors>(), std::make_shared<FontsCreator>(),
                                                      std::make_shared<OrderPointsPresenter>(presenter_.pointsOrderPresenter));
    card_->addSubview(orderPointsLabel_);
    orderPointsLabel_->translatesAutoresizingMaskIntoConstraints = false;
    // The last bottom constraint gives the card its height, and the pinned edges pass that on to
    // this view.
    activate({orderPointsLabel_->topAnchor().constraintEqualTo(totalProductsLabel_->bottomAnchor(), S::tiny),
              orderPointsLabel_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small),
              orderPointsLabel_->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::small),
              orderPointsLabel_->bottomAnchor().constraintEqualTo(card_->bottomAnchor(), -S::small)});
}

}  // namespace Tabulo
