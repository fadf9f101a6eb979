// ZVPayReferenceViewController.h — the pay reference screen: the consultant's name, her
// reference as a Code 128 bar code and as text, and the banks that take it with their logos.
#pragma once

#include <memory>
#include <string_view>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/payments/payreference/ZVPayReferenceViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::payments {

namespace PayReferenceIdentifiers {
inline constexpr std::string_view screen = "payReferenceScreen";
inline constexpr std::string_view barCode = "payReference.barCode";
inline constexpr std::string_view code = "payReference.code";
inline constexpr std::string_view name = "payReference.name";
inline constexpr std::string_view banksTitle = "payReference.banksTitle";
inline constexpr std::string_view banks = "payReference.banks";
inline constexpr std::string_view banksError = "payReference.banksError";
inline constexpr std::string_view bankPrefix = "payReference.bank.";
inline constexpr std::string_view message = "payReference.message";
}  // namespace PayReferenceIdentifiers

// One bank: its logo above its name.
class ZVPayInBankTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr double height = 105;
    explicit ZVPayInBankTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = "ZVPayInBankTableViewCell");
    std::shared_ptr<sdk::ImageView> imageViewBank;
    std::shared_ptr<sdk::Label> labelTitleBank;
    void configure(const ZVPayInBankCellViewModel* model);
    void setupLayout();
    // The logo and its name centred across the row as wide as the table made it.
    void layoutSubviews() override;
};

class ZVPayReferenceViewController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "PayReference";

    ZVPayReferenceViewController() = default;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The base view model when it is a pay-reference model, else the signed-in consultant's.
    const std::shared_ptr<ZVPayReferenceViewModel>& viewModel();

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    std::shared_ptr<sdk::Label> nameLabel, codeLabel, payReferenceLabel;
    std::shared_ptr<sdk::ImageView> barCode;
    std::shared_ptr<sdk::View> contentTableView;
    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<ErrorView> rppImagesErrorView = ErrorView::make();

private:
    class Table;
    void setupTableView();
    void showUserName();
    void bindViewModel();
    void setupRppImagesErrorView();
    void showBarcode();

    std::shared_ptr<ZVPayReferenceViewModel> viewModel_;
    std::shared_ptr<Table> table_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov::payments
