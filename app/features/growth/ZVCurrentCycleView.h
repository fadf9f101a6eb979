// ZVCurrentCycleView.h — the current-cycle card: the period, the points (or amount) of the cycle,
// the online and offline figures with their icons, a two-coloured share bar, and the total.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/ZVUserLevelType.h"

namespace Zadovov {

// How wide the online part of the share bar is and which part is rounded all round.
struct ZVCurrentCycleBarSplit {
    enum class Rounded { asDrawn, onlineAllCorners, offlineAllCorners };
    double onlineWidth = 0;
    Rounded rounded = Rounded::asDrawn;
    bool operator==(const ZVCurrentCycleBarSplit&) const = default;
};
// The split for a share (nothing: no sales at all) over the available width; Ecuador shows
// only the offline part.
ZVCurrentCycleBarSplit currentCycleBarSplit(std::optional<double> onlinePercentage, double available, ZVCountryType country);

class ZVCurrentCycleView final : public sdk::View {
public:
    static constexpr int offlineIconNumber = 191;
    static constexpr int onlineIconNumber = 233;

    // The card with its texts, share and level; its subviews are made once it is owned.
    static std::shared_ptr<ZVCurrentCycleView> make(const std::string& period, const std::string& pointsInCycle,
                                                    const std::string& onlineSales, const std::string& offlineSales,
                                                    const std::string& total, std::optional<double> onlinePercentage,
                                                    ZVUserLevelType levelType);
    ZVCurrentCycleView();

    std::shared_ptr<sdk::View> contentView;
    std::shared_ptr<sdk::View> insideView;
    std::shared_ptr<sdk::ImageView> profileCalendarImage;
    std::shared_ptr<sdk::Label> periodLabel;
    std::shared_ptr<sdk::Label> pointsInCycleLabel;
    std::shared_ptr<sdk::Label> currentCycleLabel;
    std::shared_ptr<VizDS::ui::IconView> offlineImage;
    std::shared_ptr<VizDS::ui::IconView> onlineImage;
    std::shared_ptr<sdk::Label> onlinePointsLabel;
    std::shared_ptr<sdk::Label> offlinePointsLabel;
    std::shared_ptr<sdk::View> progressPointsStackView;
    std::shared_ptr<sdk::View> onlineProgressView;
    std::shared_ptr<sdk::View> offlineProgressView;
    std::shared_ptr<sdk::View> onlineBulletView;
    std::shared_ptr<sdk::Label> onlineSalesLabel;
    std::shared_ptr<sdk::View> offlineBulletView;
    std::shared_ptr<sdk::Label> offlineSalesLabel;
    std::shared_ptr<sdk::View> lineView;
    std::shared_ptr<sdk::View> bottomView;
    std::shared_ptr<sdk::Label> totalPointsLabel;
    ZVCountryType countryType;

    void configure(const std::string& period, const std::string& pointsInCycle, const std::string& onlineSales,
                   const std::string& offlineSales, const std::string& total, std::optional<double> onlinePercentage,
                   ZVUserLevelType levelType);
    void setupProgress(std::optional<double> onlinePercentage);
    void applyLevelColors(ZVUserLevelType level);
    const ZVCurrentCycleBarSplit& split() const { return split_; }
    void layoutSubviews() override;

private:
    void setupView();
    ZVCurrentCycleBarSplit split_;
};

}  // namespace Zadovov
