// ZVStockViewController.h — the stock consultation form (business model, product code, quantity,
// the current cycle and the verify button) and the result screen shown over it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "features/orders/ZVStockViewModel.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace StockIdentifiers {
inline constexpr std::string_view screen = "stockScreen";
inline constexpr std::string_view cycle = "stock.cycle";
inline constexpr std::string_view businessModel = "stock.businessModel";
inline constexpr std::string_view productCode = "stock.productCode";
inline constexpr std::string_view quantity = "stock.quantity";
inline constexpr std::string_view verify = "stock.verify";
inline constexpr std::string_view result = "stockResultScreen";
inline constexpr std::string_view close = "stockResult.close";
}  // namespace StockIdentifiers

class ZVStockViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Stock";

    explicit ZVStockViewController(std::shared_ptr<ZVStockViewModel> viewModel = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::optional<std::string> tagType() const override { return std::string("checkStock"); }

    void buttonVerifyPressed();
    void doneToolBar();

    std::shared_ptr<ZVStockViewModel> viewModel;
    std::shared_ptr<sdk::Label> labelCurrentCycle, businessModelTitle, productCodeTitle, productCountTitle;
    std::shared_ptr<sdk::View> viewBusinessModels, viewProductCode, viewProductCount;
    std::shared_ptr<sdk::TextField> textFieldBusinessModels, textFieldProductCode, textFieldProductCount;
    std::shared_ptr<ZVLoaderButton> buttonVerify;
    std::shared_ptr<sdk::PickerView> pickerViewBusinessModels, pickerViewProductCount;
    // The form's top from the safe area's, and the verify button's bottom above the safe area's:
    // the keyboard raises both.
    double containerViewTopConstraint = 0;
    double buttonConsultBottomConstraint = 24;
    static constexpr double keyboardContainerTop = -50, keyboardButtonBottom = 185, restingButtonBottom = 24;
    static constexpr double keyboardAnimationDuration = 2;

private:
    class Pickers;
    void showAlert(const std::string& message);
    void showResult(const ProductAvailability& availability);
    // Sets the two constants and lays the view out again, animated.
    void moveForm(double containerTop, double buttonBottom);
    std::shared_ptr<Pickers> pickers_;
    std::shared_ptr<sdk::View> container_;
};

class ZVStockInformationViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Stock";

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void buttonClosePressed();

    static constexpr std::string_view productImageName = "ic-store";
    static constexpr std::string_view availabilityImageName = "ic-stock-available";

    std::shared_ptr<sdk::View> viewBackground, card;
    std::shared_ptr<sdk::Label> messageLabel, labelName;
    // The product's picture and the availability mark beside the name, as the card lays them out;
    // the indicator of the product's picture rests stopped.
    std::shared_ptr<sdk::ImageView> imageViewProduct, imageViewAvailability;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorImageProduct;
    std::shared_ptr<sdk::Button> closeButton;
};

// The form and result scenes under the "Stock" storyboard, and the menu's "checkStock" option.
// `dependencies` give each new form its analytics and its client.
void registerStockScenes(std::function<ZVStockViewModel::Dependencies()> dependencies = {});

}  // namespace Zadovov
