// ZVCreditDataModuleViewController.h — the credit module a profile embeds: the credit still
// available, the credit limit and the minimum order (not in Mexico), an indicator while they
// load and one line of text when they cannot.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::payments {

namespace CreditDataIdentifiers {
inline constexpr std::string_view module = "creditData";
inline constexpr std::string_view available = "creditData.available";
inline constexpr std::string_view limit = "creditData.limit";
inline constexpr std::string_view minimumOrder = "creditData.minimumOrder";
inline constexpr std::string_view error = "creditData.error";
inline constexpr std::string_view indicator = "creditData.indicator";
}  // namespace CreditDataIdentifiers

enum class ZVCreditDataModuleState { loading, loaded, failed };

// An amount as a whole number, truncated toward zero; "-" for one that is not finite or does not
// fit in 64 bits.
std::string creditAmountText(double amount);

class ZVCreditDataModuleViewType {
public:
    virtual ~ZVCreditDataModuleViewType() = default;
    virtual void show(const CreditData& creditData) = 0;
    virtual void setState(ZVCreditDataModuleState state) = 0;
};

class ZVCreditDataModuleView final : public sdk::View, public ZVCreditDataModuleViewType {
public:
    static std::shared_ptr<ZVCreditDataModuleView> make();
    void show(const CreditData& creditData) override;
    void setState(ZVCreditDataModuleState state) override;
    void layoutSubviews() override;

    std::shared_ptr<sdk::StackView> stackView;
    std::shared_ptr<sdk::View> minimunOrderView, availableCreditView, totalCreditView;
    std::shared_ptr<sdk::Label> minimunOrderLabel, availableCreditLabel, totalCreditLabel;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator;
    std::shared_ptr<sdk::Label> errorLabel;

private:
    void build();
};

class ZVCreditDataModuleViewModelType {
public:
    virtual ~ZVCreditDataModuleViewModelType() = default;
    virtual void loadCreditData() = 0;
    std::function<void(CreditData)> onCreditDataLoaded;
    std::function<void()> onCreditDataFailed;
};

class ZVCreditDataModuleViewModel final : public ZVViewModel,
                                          public ZVCreditDataModuleViewModelType,
                                          public std::enable_shared_from_this<ZVCreditDataModuleViewModel> {
public:
    // Without a client, the user client over the shared GraphQL client.
    explicit ZVCreditDataModuleViewModel(std::shared_ptr<GraphQLUserClientProtocol> client = nullptr);
    // Always asks the gateway: the credit changes with every order and payment.
    void loadCreditData() override;
    std::optional<std::string> userID;
    std::shared_ptr<GraphQLUserClientProtocol> graphQLUserClient;
};

class ZVCreditDataModuleViewController final : public ZVViewController {
public:
    explicit ZVCreditDataModuleViewController(std::shared_ptr<ZVCreditDataModuleViewModelType> viewModel);
    void loadView() override;
    void viewDidLoad() override;
    void applyCountryLayout();
    void bindAndLoad();

    const std::shared_ptr<ZVCreditDataModuleView>& moduleView() const { return view_; }
    std::shared_ptr<ZVCreditDataModuleViewModelType> viewModel;
    std::function<void(CreditData)> creditDataDidLoad;

private:
    std::shared_ptr<ZVCreditDataModuleView> view_;
};

}  // namespace Zadovov::payments
