// SummaryLabels.h — where the consultant stands in the cycle: the points texts, the cycle and
// points labels, the cycle period row, the reminder label, the sale summary's header and the
// card of the customer's order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/DateFormatter.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "OrderRecords.h"
#include "Styles.h"

namespace Tabulo {

class PointsPresenter {
public:
    virtual ~PointsPresenter() = default;
    virtual std::string pointsText() const = 0;
};

struct PointsInProgressPresenter final : PointsPresenter {
    std::uint64_t points = 0;
    explicit PointsInProgressPresenter(std::uint64_t p = 0) : points(p) {}
    std::string pointsText() const override { return "Puntos en curso: " + std::to_string(points); }
    bool operator==(const PointsInProgressPresenter& o) const { return points == o.points; }
};

struct OrderPointsPresenter final : PointsPresenter {
    std::uint64_t points = 0;
    explicit OrderPointsPresenter(std::uint64_t p = 0) : points(p) {}
    std::string pointsText() const override { return "Puntos del pedido: " + std::to_string(points); }
    bool operator==(const OrderPointsPresenter& o) const { return points == o.points; }
};

// "" for 0, "1 punto enviado en total", "<n> puntos enviados en total".
struct TotalAddedProductPointsPresenter final : PointsPresenter {
    std::uint64_t points = 0;
    explicit TotalAddedProductPointsPresenter(std::uint64_t p = 0) : points(p) {}
    std::string pointsText() const override;
};

struct SaleSummaryHeaderPresenter {
    PointsInProgressPresenter pointsInProgressPresenter;
    std::optional<Cycle> cycle;
    bool operator==(const SaleSummaryHeaderPresenter&) const = default;
};

struct HighlightedOrderPresenter {
    OrderPointsPresenter pointsOrderPresenter;
    std::optional<Cycle> cycle;
    sdk::Date orderDate;
    std::uint64_t totalOfProducts = 0;
    bool operator==(const HighlightedOrderPresenter&) const = default;
};

// The cycle period's dates: "dd/MM/yyyy" in UTC, whatever the device's zone.
struct CyclePeriodPresenter {
    sdk::Date startDate;
    sdk::Date endDate;
    sdk::DateFormatter dateFormatter;
    CyclePeriodPresenter(sdk::Date start, sdk::Date end);
};

// "Ciclo actual: <cycle>".
class CycleLabel : public sdk::Label {
public:
    CycleLabel(std::string cycle, std::shared_ptr<const Coloring> colors, std::shared_ptr<const FontsCreating> fonts);
    const std::string& cycle() const { return cycle_; }

private:
    void prepareLabel();
    std::string cycle_;
    std::shared_ptr<const Coloring> colors_;
    std::shared_ptr<const FontsCreating> fonts_;
};

// The presenter's points text, read once.
class PointsLabel : public sdk::Label {
public:
    PointsLabel(std::shared_ptr<const Coloring> colors, std::shared_ptr<const FontsCreating> fonts,
                std::shared_ptr<const PointsPresenter> presenter);

private:
    void prepareLabel();
    std::shared_ptr<const Coloring> colors_;
    std::shared_ptr<const FontsCreating> fonts_;
    std::shared_ptr<const PointsPresenter> presenter_;
};

class CyclePeriodView : public sdk::View {
public:
    static std::shared_ptr<CyclePeriodView> make(CyclePeriodPresenter presenter);
    explicit CyclePeriodView(CyclePeriodPresenter presenter);
    const std::shared_ptr<sdk::Label>& cycleStartDateLabel();
    const std::shared_ptr<sdk::Label>& cycleEndDateLabel();
    // Where the row is narrower than the icons and both dates at their size, the two dates are
    // set a little smaller, alike, so that each stays whole on its line.
    void layoutSubviews() override;
    // The dates' smallest size, as a share of their own.
    static constexpr double minimumDateScale = 0.8;

private:
    void build();
    std::shared_ptr<VizDS::IconView> calendarIconView_;
    std::shared_ptr<sdk::Label> cycleStartDateLabel_;
    std::shared_ptr<VizDS::IconView> scheduleIconView_;
    std::shared_ptr<sdk::Label> cycleEndDateLabel_;
    CyclePeriodPresenter presenter_;
};

// "Remember:" in bold followed by the reminder sentence.
class RememberLabel : public sdk::Label {
public:
    RememberLabel();
};

class SaleSummaryHeaderView : public sdk::View {
public:
    static std::shared_ptr<SaleSummaryHeaderView> make(SaleSummaryHeaderPresenter presenter);
    explicit SaleSummaryHeaderView(SaleSummaryHeaderPresenter presenter);
    const std::shared_ptr<CycleLabel>& cycleLabel() const { return cycleLabel_; }
    const std::shared_ptr<CyclePeriodView>& cyclePeriodView() const { return cyclePeriodView_; }
    const std::shared_ptr<PointsLabel>& pointsInProgressLabel() const { return pointsInProgressLabel_; }

private:
    void addCycleLabel();
    void addCyclePeriodView();
    void addPointsInProgressLabel();
    std::shared_ptr<CycleLabel> cycleLabel_;
    std::shared_ptr<CyclePeriodView> cyclePeriodView_;
    std::shared_ptr<PointsLabel> pointsInProgressLabel_;
    SaleSummaryHeaderPresenter presenter_;
};

// The card of the customer's order: title, status tag, cycle, date, products and points.
class HighlightedOrderView : public sdk::View {
public:
    static std::shared_ptr<HighlightedOrderView> make(HighlightedOrderPresenter presenter);
    explicit HighlightedOrderView(HighlightedOrderPresenter presenter);
    const std::shared_ptr<VizDS::VizCard>& card() const { return card_; }
    const std::shared_ptr<sdk::Label>& orderSummaryLabel() const { return orderSummaryLabel_; }
    const std::shared_ptr<VizDS::VizTag>& orderStatusTag() const { return orderStatusTag_; }
    const std::shared_ptr<sdk::Label>& orderCycleLabel() const { return orderCycleLabel_; }
    const std::shared_ptr<VizDS::IconView>& calendarIconView() const { return calendarIconView_; }
    const std::shared_ptr<sdk::Label>& orderDateLabel() const { return orderDateLabel_; }
    const std::shared_ptr<sdk::Label>& totalProductsLabel() const { return totalProductsLabel_; }
    const std::shared_ptr<PointsLabel>& orderPointsLabel() const { return orderPointsLabel_; }

private:
    void build();
    std::shared_ptr<VizDS::VizCard> card_;
    std::shared_ptr<sdk::Label> orderSummaryLabel_;
    std::shared_ptr<VizDS::VizTag> orderStatusTag_;
    std::shared_ptr<sdk::Label> orderCycleLabel_;
    std::shared_ptr<VizDS::IconView> calendarIconView_;
    std::shared_ptr<sdk::Label> orderDateLabel_;
    std::shared_ptr<sdk::Label> totalProductsLabel_;
    std::shared_ptr<PointsLabel> orderPointsLabel_;
    HighlightedOrderPresenter presenter_;
};

}  // namespace Tabulo
