// ZVSimulatorViewController.h — the earnings simulator: a commission level, the order's points and
// catalogue value, and the reseller price and earnings the gateway answers, in the country's money.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "platform/graphql/clients/GraphQLSellingClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

struct CurrencySimulate {
    std::string earnings, resellerPrice;
    bool operator==(const CurrencySimulate&) const = default;
};

inline constexpr std::array<std::string_view, 6> kZVSimulatorLevels{"bronze", "silver", "gold", "platinum", "sapphire", "diamond"};

// The level code the country sends for a level key: "AR" "A-Bronze"..., "CL" "bronce"...,
// "CO", "MX" and "PE" "A"...; nothing for another country or key.
std::optional<std::string> simulatorLevelCode(std::string_view countryCodeISO, std::string_view levelKey);
// A field takes a change only before position 9 and only of digits (a deletion passes).
bool simulatorAcceptsChange(std::size_t location, const std::string& replacement);

class ZVSimulatorViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVSimulatorViewModel> {
public:
    ZVSimulatorViewModel();
    std::string color, totalPoint, totalPresence;
    std::optional<ZVSimulate> simulationResult;
    std::function<void(bool)> isEnableCalculate;
    std::function<void(bool)> onProgressStart;
    std::function<void()> showSimulationResults;
    std::shared_ptr<GraphQLSimulateProtocol> graphQLProtocol;
    std::function<std::optional<ZVUser>()> storedUser;
    std::function<std::string()> countryCodeISO;

    void setPoints(std::string text);
    void setPresence(std::string text);
    void selectLevel(std::string_view levelKey);
    void validateFields();
    bool canCalculate() const;
    // Every simulation ends with the spinner stopped; only a success brings new figures.
    void simulate();
    CurrencySimulate formattedResult() const;
};

class ZVSimulatorViewController final : public ZVViewController, public sdk::TextFieldDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Simulator";
    static constexpr std::string_view screenIdentifier = "simulator.screen";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::shared_ptr<ZVSimulatorViewModel> viewModel();

    bool shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range, const std::string& replacement) override;
    void textFieldDidBeginEditing(sdk::TextField& field) override;
    void textFieldDidEndEditing(sdk::TextField& field) override;
    void touchLevel(std::size_t index);
    void calculateButtonPressed();

    std::array<std::shared_ptr<sdk::Button>, 6> levelViews;
    std::array<std::shared_ptr<sdk::View>, 6> gradientViews;
    std::array<std::shared_ptr<sdk::Label>, 6> levelNames;
    std::array<std::shared_ptr<sdk::Label>, 6> commissionLabels;
    std::shared_ptr<sdk::View> contentViewMoney, subView;
    std::shared_ptr<sdk::Label> titleLabel, totalPointLabel, magazineValueLabel, earningsLabel, resellerLabel;
    std::shared_ptr<sdk::TextField> totalPointTextField, totalPresenceTextField;
    std::shared_ptr<sdk::Button> calculateButton;
    std::shared_ptr<sdk::ActivityIndicatorView> spinner;

private:
    void bindViewModel();
    void setupView();
    void setCalculateEnabled(bool enabled);
    std::shared_ptr<ZVSimulatorViewModel> viewModel_;
};

}  // namespace Zadovov
