// ZVMultiplierMapViewController.cpp — the figures of each role and the map screen.
#include "features/indicators/ZVMultiplierMapViewController.h"

#include <algorithm>

#include <sdk/foundation/StringFormat.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

namespace {
using R = UserRoleCode::RoleCode;
// Points of the eight roles with the large map, top row first, as the table prints them. Figures
// grow to the right and shrink downwards, so 12 stands top right and 0 bottom left.
const std::vector<std::vector<int>> kLargeGrid{{4, 7, 10, 12}, {3, 6, 8, 10}, {2, 5, 6, 7}, {0, 2, 3, 4}};
// Pi over two, so 90 degrees in radians; the layout negates it to turn the axis text upwards.
constexpr double kHalfTurn = 1.5707963267948966;
}  // namespace

// The figures are worked out in the body because role() reads profileCode, which has to be set by
// then. They stay as they are if profileCode changes later, whereas mapName() and the axis texts
// read it afresh. Both tables are created whatever the role, but neither has subviews until its
// first configure.
ZVMultiplierMapViewModel::ZVMultiplierMapViewModel(const std::string& code, std::string screenTitle)
    : largeTableCodes{R::FN1, R::FN2, R::FN3, R::TN1, R::TN2, R::TN3, R::IN, R::AN},
      codesForGD{R::FN1, R::FN2, R::FN3, R::ZKE2},
      profileCode(UserRoleCode::fromRoleText(code)),
      title(std::move(screenTitle)),
      largeTable(std::make_shared<ZVLargeMultiplierTableView>()),
      smallTable(std::make_shared<ZVSmallMultiplierTableView>()) {
    metrics = metricsFor(role());
}

// A custom role and a code without a match both come out as unknown, which leads to the small
// table, the default points and the RED axis ending.
UserRoleCode::RoleCode ZVMultiplierMapViewModel::role() const {
    if (profileCode.isCustom()) return R::unknown;
    return UserRoleCode::roleCodeFromRawValue(profileCode.code()).value_or(R::unknown);
}

// The list has to agree with the roles to which metricsFor gives the large grid. A large table fed
// 2 x 2 points would leave 12 of its 16 places empty, and a small one fed the large grid would
// show only its top left 4, 7, 3 and 6.
bool ZVMultiplierMapViewModel::usesLargeTable() const {
    return std::find(largeTableCodes.begin(), largeTableCodes.end(), role()) != largeTableCodes.end();
}

// For TN1 the base of 160 gives 160 at 1x2, 140 at 1x1 and 2x2, and 130 at 2x1. Roles of the small
// map return early with zero percentages and empty top texts, which the small table does not read.
MetricContainer ZVMultiplierMapViewModel::metricsFor(UserRoleCode::RoleCode role) {
    MetricContainer m;
    int base = 0;
    bool network = true;
    switch (role) {
        case R::FN1: base = 145; network = false; break;
        case R::FN2: base = 150; network = false; break;
        case R::FN3: base = 155; network = false; break;
        case R::TN1: base = 160; break;
        case R::TN2: base = 170; break;
        case R::TN3: base = 180; break;
        case R::IN: base = 190; break;
        case R::AN: base = 200; break;
        case R::ZKE2: m.points = {{6, 12}, {0, 6}}; return m;
        default: m.points = {{4, 7}, {3, 6}}; return m;
    }
    m.metric1x2 = base;
    m.metric1x1 = base - 20;
    m.metric2x2 = base - 20;
    m.metric2x1 = base - 30;
    if (network) {
        m.firstTopValue = "<-0.99";
        m.secondTopValue = "-0.99 a 0.29";
        m.thirdTopValue = "0.3 a 0.49";
        m.fourthTopValue = "0.5 o más";
    } else {
        m.firstTopValue = "<0";
        m.secondTopValue = "1";
        m.thirdTopValue = "2";
        m.fourthTopValue = "3 o más";
    }
    m.points = kLargeGrid;
    return m;
}

std::string ZVMultiplierMapViewModel::mapName() const {
    return sdk::formatString(localizedForStoredCountry("indicators.map_name"), {sdk::FormatArgument(profileCode.code())});
}

// ZKE2 takes the GD ending although it has the small table, so the ending cannot be derived from
// the table size. It is joined on directly: a space before it has to come from the localized text.
std::string ZVMultiplierMapViewModel::xAxisText() const {
    const bool gd = std::find(codesForGD.begin(), codesForGD.end(), role()) != codesForGD.end();
    return localizedForStoredCountry("indicators.map_x_axis") + (gd ? "GD" : "RED");
}

std::string ZVMultiplierMapViewModel::yAxisText() const {
    const bool gd = std::find(codesForGD.begin(), codesForGD.end(), role()) != codesForGD.end();
    return localizedForStoredCountry("indicators.map_y_axis") + (gd ? "GD" : "RED");
}

void ZVMultiplierMapViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    auto label = [this](double size, bool bold) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textAlignment = sdk::TextAlignment::center;
        l->numberOfLines = 0;
        return l;
    };
    mapContainer = std::make_shared<sdk::View>();
    mapContainer->setBackgroundColor(sdk::Color::whiteColor());
    view()->addSubview(mapContainer);
    titleLabel = label(18, true);
    titleLabel->accessibilityIdentifier = "multiplierMap.title";
    mapContainer->addSubview(titleLabel);
    networkActivityLabel = label(12, false);
    mapContainer->addSubview(networkActivityLabel);
    xAxisTitle = label(13, false);
    xAxisTitle->accessibilityIdentifier = "multiplierMap.xAxis";
    mapContainer->addSubview(xAxisTitle);
    yAxisTitle = label(13, false);
    yAxisTitle->accessibilityIdentifier = "multiplierMap.yAxis";
    mapContainer->addSubview(yAxisTitle);
    tableContainer = std::make_shared<sdk::View>();
    mapContainer->addSubview(tableContainer);
    auto model = viewModel<ZVMultiplierMapViewModel>();
    // The labels and containers exist by now, so layout still works without a model; tableView
    // then stays null and layoutTable does nothing.
    if (!model) return;
    // The casts give both branches the common base type, without which the conditional would not
    // compile.
    tableView = model->usesLargeTable() ? std::static_pointer_cast<ZVMultiplierTableView>(model->largeTable)
                                        : std::static_pointer_cast<ZVMultiplierTableView>(model->smallTable);
    setupView();
}

void ZVMultiplierMapViewController::setupView() {
    auto model = viewModel<ZVMultiplierMapViewModel>();
    titleLabel->setText(model->mapName());
    mapContainer->layer()->shadowOffset = sdk::Size{0, 1};
    mapContainer->layer()->shadowColor = sdk::Color::black().withAlphaComponent(0.06);
    mapContainer->layer()->shadowOpacity = 1;
    mapContainer->layer()->shadowRadius = 3;
    setTitle(model->title);
    xAxisTitle->setText(model->xAxisText());
    yAxisTitle->setText(model->yAxisText());
}

void ZVMultiplierMapViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!mapContainer) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    const double width = bounds.width() - 32;
    mapContainer->setFrame(sdk::Rect(16, insets.top + 16, width, width + 120));
    titleLabel->setFrame(sdk::Rect(16, 12, width - 32, 44));
    // The vertical axis title reads upwards along the grid's left side.
    yAxisTitle->setTransform(sdk::AffineTransform::identity());
    // The frame is set while the label is upright, then turned about its centre. With a width of
    // 358 the centre lies at x = -149 + 163 = 14 and y = 231 + 12 = 243, so the turned 24-point
    // line spans x 2 to 26, clear of the grid that starts at 40.
    yAxisTitle->setFrame(sdk::Rect(-width / 2 + 30, 64 + width / 2 - 12, width - 32, 24));
    yAxisTitle->setTransform(sdk::AffineTransform::rotation(-kHalfTurn));
    networkActivityLabel->setTransform(sdk::AffineTransform::rotation(-kHalfTurn));
    tableContainer->setFrame(sdk::Rect(40, 64, width - 56, width - 40));
    xAxisTitle->setFrame(sdk::Rect(40, 64 + width - 32, width - 56, 40));
    // Comes last because the table is sized from the bounds tableContainer has just been given.
    layoutTable();
}

// Runs on each layout pass: the table is added to its container only once, but configured again
// each time to follow the current size. A tableView exists only if viewDidLoad found a model.
void ZVMultiplierMapViewController::layoutTable() {
    if (!tableView) return;
    if (tableView->superview().get() != tableContainer.get()) tableContainer->addSubview(tableView);
    auto model = viewModel<ZVMultiplierMapViewModel>();
    tableView->configure(model->metrics, tableContainer->bounds());
}

}  // namespace Zadovov
