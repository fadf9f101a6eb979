// ZVMultiplierMapViewController.h — the multiplier map of a role: a titled screen with the two
// axis titles around the large or the small multiplier grid, every figure fixed per role.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Label.h>

#include "features/indicators/ZVMultiplierTableView.h"
#include "platform/authentication/user/UserRoleCode.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVMultiplierMapViewModel final : public ZVViewModel {
public:
    ZVMultiplierMapViewModel(const std::string& profileCode, std::string title);

    const std::vector<UserRoleCode::RoleCode> largeTableCodes;
    const std::vector<UserRoleCode::RoleCode> codesForGD;
    UserRoleCode profileCode;
    std::string title;
    MetricContainer metrics;
    std::shared_ptr<ZVLargeMultiplierTableView> largeTable;
    std::shared_ptr<ZVSmallMultiplierTableView> smallTable;

    // The role of the lookups: the code, or unknown for a custom role.
    UserRoleCode::RoleCode role() const;
    bool usesLargeTable() const;
    std::string mapName() const;
    std::string xAxisText() const;
    std::string yAxisText() const;
    // The figures of a role.
    static MetricContainer metricsFor(UserRoleCode::RoleCode role);
};

class ZVMultiplierMapViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "MultiplierMap";
    static constexpr std::string_view screenIdentifier = "multiplierMap.screen";

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<sdk::View> tableContainer, mapContainer;
    std::shared_ptr<sdk::Label> titleLabel, networkActivityLabel, xAxisTitle, yAxisTitle;
    std::shared_ptr<ZVMultiplierTableView> tableView;

private:
    void setupView();
    void layoutTable();
};

}  // namespace Zadovov
