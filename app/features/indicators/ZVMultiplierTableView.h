// ZVMultiplierTableView.h — the grids of multiplier points the map shows: a large 4 x 4 table with
// four texts along its top and four percentages, and a small 2 x 2 one, over gradient bands.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace Zadovov {

struct MetricContainer {
    int metric1x1 = 0, metric1x2 = 0, metric2x1 = 0, metric2x2 = 0;
    std::string firstTopValue, secondTopValue, thirdTopValue, fourthTopValue;
    std::vector<std::vector<int>> points;  // row by row
    bool operator==(const MetricContainer&) const = default;
};

class ZVMultiplierTableView : public sdk::View {
public:
    virtual void configure(const MetricContainer& metrics, sdk::Rect frame) { (void)metrics; (void)frame; }
    ~ZVMultiplierTableView() override;

protected:
    std::shared_ptr<sdk::Label> gridLabel(int row, int column);
    std::vector<std::shared_ptr<sdk::View>> gradients_;
};

class ZVLargeMultiplierTableView final : public ZVMultiplierTableView {
public:
    ZVLargeMultiplierTableView();
    std::shared_ptr<sdk::Label> metric2x2Label, metric2x1Label, metric1x1Label, metric1x2Label;
    std::shared_ptr<sdk::View> firstGradient, secondGradient, thirdGradient, fourthGradient;
    std::shared_ptr<sdk::Label> firstTopValue, secondTopValue, thirdTopValue, fourthTopValue;
    std::array<std::array<std::shared_ptr<sdk::Label>, 4>, 4> grid;
    // A grid shorter than 4 x 4 leaves the missing places empty.
    void configure(const MetricContainer& metrics, sdk::Rect frame) override;
    void build();
};

class ZVSmallMultiplierTableView final : public ZVMultiplierTableView {
public:
    ZVSmallMultiplierTableView();
    std::shared_ptr<sdk::View> firstGradient, secondGradient;
    std::array<std::array<std::shared_ptr<sdk::Label>, 2>, 2> grid;
    void configure(const MetricContainer& metrics, sdk::Rect frame) override;
    void build();
};

}  // namespace Zadovov
