// ZVQRGeneratorViewController.h — the personal QR screen: the consultant's name, initials and
// code, and a QR code of the code that a customer or a leader can scan.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVQRGeneratorViewModel final : public ZVViewModel {
public:
    // The stored user by default.
    explicit ZVQRGeneratorViewModel(std::optional<ZVUser> user = std::nullopt, bool readStoredUser = true);
    std::optional<ZVUser> user;
    // Each word of the name capitalised; the localised "none-symbol" without a name.
    std::string userName() const;
    // The code in decimal; the localised "none-symbol" without a user.
    std::string userCode() const;
    // The first characters of the first and the last word of the name as stored.
    std::string nameInitials() const;
};

class ZVQRGeneratorViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "QRGenerator";
    std::shared_ptr<sdk::Label> userNameLabel;
    std::shared_ptr<sdk::Label> userCodeLabel;
    std::shared_ptr<sdk::Label> codeLabel;
    std::shared_ptr<sdk::ImageView> qrCode;
    std::shared_ptr<sdk::Label> nameInitialsLabel;
    std::shared_ptr<sdk::View> nameInitialsContentView;

    std::shared_ptr<ZVQRGeneratorViewModel> viewModel();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<ZVQRGeneratorViewModel> viewModel_;
};

}  // namespace Zadovov
