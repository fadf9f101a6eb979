// MagazineCycleComponent.h — the cycle card at the top of the homes: a ring of the cycle left,
// the cycle number, its dates and the days left; and the table row that carries it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Date.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Lists.h>

#include <VizDS/Components.h>

#include <RovadaCore/Brand.h>
#include <RovadaCore/CodeView.h>

#include <Duridi/HomeScene.h>

namespace Duridi {

// The order of day and month: "MM/dd" or "dd/MM".
enum class DateFormat { american, notAmerican };
namespace dateFormat {
std::string_view rawValue(DateFormat format);
std::optional<DateFormat> fromRawValue(std::string_view text);
}  // namespace dateFormat

// The date in the pattern, in UTC.
std::string toString(sdk::Date date, std::string_view format);

struct MagazineCycleComponentViewModel {
    std::optional<sdk::Date> startDate;
    std::optional<sdk::Date> endDate;
    std::int64_t cycle = 0;
    std::optional<sdk::Color> color;
    std::optional<std::string> preposition;
    std::optional<std::string> finishCycleText;
    RovadaCore::Brand brand = RovadaCore::Brand::zodod;
    DateFormat dateformat = DateFormat::notAmerican;

    MagazineCycleComponentViewModel() = default;
    explicit MagazineCycleComponentViewModel(const MagazineCycleContent& content);
    bool operator==(const MagazineCycleComponentViewModel& other) const;
};

// The cycle number a cycle code shows: what follows its four year digits (0 for none or a
// non-number); codes shorter than four digits show themselves.
std::int64_t displayedCycle(std::int64_t cycleCode);

// The days-left text.
struct DaysLabelText {
    enum class Case { lastDay, oneDay, days };
    static Case of(int remainingDays);
    static std::string stringValue(int remainingDays);
};

// The ring: how much of the cycle is left.
class CircularProgressBarView final : public sdk::View {
public:
    explicit CircularProgressBarView(sdk::Rect frame);
    // Stores the dates and recomputes the days and the share left.
    void setDates(std::optional<sdk::Date> startDate, std::optional<sdk::Date> endDate);
    void setColor(sdk::Color color);

    std::optional<sdk::Date> startDate, endDate;
    double progress = 0;
    const sdk::Date currentDate;
    int remainingDays = 0;
    sdk::Color color;
    // The grey ring's stroke end: the elapsed share.
    double elapsedStrokeEnd = 0;
    const std::shared_ptr<VizDS::ui::IconView> iconView;
    // The ring in the cycle's colour and, over it, the elapsed share in grey.
    std::shared_ptr<sdk::ShapeLayer> backgroundProgressBarLayer;
    std::shared_ptr<sdk::ShapeLayer> progressBarLayer;

private:
    void computeRemainingDays();
    void computeProgress();
    void drawRings();
    void setElapsedShare(double share);
};

class MagazineCycleComponent final : public sdk::View {
public:
    explicit MagazineCycleComponent(sdk::Rect frame = {});
    static std::shared_ptr<MagazineCycleComponent> make(sdk::Rect frame = {});

    void setDateInterval(std::optional<sdk::Date> startDate, std::optional<sdk::Date> endDate);
    void setCycle(std::int64_t cycle);
    void setColor(sdk::Color color);
    void setDateIntervalPreposition(std::string preposition);
    void setFinishCycleText(std::string text);
    void setComponentBackground(std::optional<sdk::Color> color);
    void setDateFormat(DateFormat format);

    const std::shared_ptr<sdk::View> componentView = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::View> progressBarView = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::Label> cycleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> dateLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> daysLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> finishCycleLabel = std::make_shared<sdk::Label>();
    // The cycle and its dates, and the days left with their caption, one above the other.
    const std::shared_ptr<sdk::StackView> cycleStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::StackView> daysStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<CircularProgressBarView> circularProgressBarView;

    std::optional<sdk::Date> startDate, endDate;
    DateFormat dateFormat = DateFormat::notAmerican;
    std::string dateIntervalPreposition;
    std::string finishCycleText;
    std::int64_t cycle = 0;
    sdk::Color color;

private:
    void build();
    void refreshDateText();
    void refreshDaysText();
    void refreshCycleText();
};

class MagazineCycleComponentTableViewCell final : public sdk::TableViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view reuseIdentifier = "MagazineCycleComponentTableViewCell";
    MagazineCycleComponentTableViewCell(sdk::TableViewCell::Style style = sdk::TableViewCell::Style::defaultStyle,
                                        std::string reuseIdentifier = std::string(MagazineCycleComponentTableViewCell::reuseIdentifier));
    static std::shared_ptr<MagazineCycleComponentTableViewCell> make(
        std::string reuseIdentifier = std::string(MagazineCycleComponentTableViewCell::reuseIdentifier));

    void setup(sdk::Date startDate, sdk::Date endDate, std::optional<sdk::Color> color, std::int64_t cycle,
               std::optional<std::string> preposition, std::optional<std::string> finishCycleText,
               DateFormat dateFormat);
    void setupAdditionalConfiguration(sdk::Color color);

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override {}

    const std::shared_ptr<MagazineCycleComponent> magazineCycleComponent;
};

}  // namespace Duridi
