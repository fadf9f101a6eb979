// ZVDigitalFirmLoading.h — the digital signature asked right after a sign-in: whether a contract
// waits for the consultant's signature (the gateway's prompt in Mexico for three roles, the
// outside e-signature service otherwise), the card that opens the signing page, and the screen
// that always hands control back to the login flow.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "features/profile/terms/ZVDigitalFirmClient.h"
#include "features/profile/terms/ZVPendingAgreements.h"
#include "platform/graphql/clients/GraphQLProfileClients.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::profile {

// What the decision found: nothing, a contract link, or the gateway's prompt.
using ZVDigitalFirmOutcome = std::variant<std::monostate, std::string, DigitalSignature>;

class DigitalFirmLoadingViewModelProtocol {
public:
    virtual ~DigitalFirmLoadingViewModelProtocol() = default;
    // Calls the completion exactly once, on any queue.
    virtual void loadDigitalFirm(std::function<void(ZVDigitalFirmOutcome)> completion) = 0;
    virtual void trackOpenButton(const std::string& label) = 0;
};

class ZVDigitalFirmLoadingViewModel : public DigitalFirmLoadingViewModelProtocol,
                                      public std::enable_shared_from_this<ZVDigitalFirmLoadingViewModel> {
public:
    // The consultant as the lookup finds her: her role text (empty when she has none).
    struct FoundUser {
        std::string userProfileString;
    };
    using GetUser = std::function<void(std::int64_t code, std::function<void(std::optional<FoundUser>)> completion)>;

    ZVDigitalFirmLoadingViewModel(std::shared_ptr<ZVDigitalFirmClientProtocol> digitalFirmClient,
                                  std::shared_ptr<DigitalSignatureGraphQLClientProtocol> digitalSignatureClient,
                                  ZVEventLogger analytics, std::string userCode, GetUser getUser);

    std::shared_ptr<ZVDigitalFirmClientProtocol> digitalFirmClient;
    std::shared_ptr<DigitalSignatureGraphQLClientProtocol> digitalSignatureClient;
    ZVEventLogger analytics;
    int maxRetryAttempts = 1;
    std::string userCode;
    int currentAttempt = 0;
    GetUser getUser;
    // The stored country ("country" preference); replaceable in tests.
    std::function<std::string()> storedCountry;

    void loadDigitalFirm(std::function<void(ZVDigitalFirmOutcome)> completion) override;
    void trackOpenButton(const std::string& label) override;
    virtual void fetchDigitalSignature(std::function<void(ZVDigitalFirmOutcome)> completion);
    void requestContract(std::function<void(ZVDigitalFirmOutcome)> completion);

    // The standard lookup: the gateway's user of that code.
    static GetUser standardGetUser();
};

class ZVDigitalFirmViewDelegate {
public:
    virtual ~ZVDigitalFirmViewDelegate() = default;
    virtual void digitalFirmViewDidTapOpen() = 0;
    virtual void digitalFirmViewDidTapClose() = 0;
};

class ZVDigitalFirmView : public sdk::View {
public:
    static constexpr std::string_view contentIdentifier = "digitalFirm.card";
    static constexpr std::string_view openIdentifier = "digitalFirm.open";
    static constexpr std::string_view closeIdentifier = "digitalFirm.close";
    static constexpr std::string_view loadingIdentifier = "digitalFirm.loading";

    static std::shared_ptr<ZVDigitalFirmView> make();

    std::weak_ptr<ZVDigitalFirmViewDelegate> delegate;
    void setTitleText(const std::string& text);
    void setDescriptionText(const std::string& text);
    void setWarningText(const std::string& text);
    void setOpenButtonText(const std::string& text);
    void setShowWarningView(bool show);
    bool showWarningView() const { return showWarningView_; }
    // The card over a dimmed background, the spinner stopped.
    void revealCard();

    std::shared_ptr<sdk::View> contentView, lineTopView, warningView, lineBottomView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel, warningLabel;
    std::shared_ptr<sdk::Button> openButton, closeButton;
    std::shared_ptr<sdk::ActivityIndicatorView> loadingIndicator;
    std::shared_ptr<sdk::Constraint> lineWarningConstraint, lineDescriptionConstriant;

private:
    void addSubviews();
    void setupConstraints();
    bool showWarningView_ = false;
};

class ZVDigitalFirmLoadingDelegate {
public:
    virtual ~ZVDigitalFirmLoadingDelegate() = default;
    virtual void digitalFirmLoadingDidFinish() = 0;
};

class ZVDigitalFirmLoadingViewController : public ZVViewController, public ZVDigitalFirmViewDelegate {
public:
    static constexpr std::string_view identifier = "ZVDigitalFirmLoadingViewController";

    // Over the standard clients and the stored user name.
    ZVDigitalFirmLoadingViewController();
    explicit ZVDigitalFirmLoadingViewController(std::shared_ptr<DigitalFirmLoadingViewModelProtocol> viewModel);
    ~ZVDigitalFirmLoadingViewController() override;

    std::weak_ptr<ZVDigitalFirmLoadingDelegate> delegate;
    std::string digitalFirmLink;
    std::shared_ptr<ZVDigitalFirmView> digitalFirmView;
    std::shared_ptr<DigitalFirmLoadingViewModelProtocol> viewModel;
    bool isDigitalSignaturePopUp = false;
    std::string digitalSignatureButtonText;
    bool alreadyShowed = false;
    // The delegate an opener made for this screen alone, kept as long as the screen.
    std::shared_ptr<void> retainedDelegate;

    void loadView() override;
    void viewDidLoad() override;
    void appWillEnterForeground();
    virtual void showDigitalFirmLink(const std::string& link);
    virtual void showDigitalSignature(const DigitalSignature& signature);
    void digitalFirmViewDidTapOpen() override;
    void digitalFirmViewDidTapClose() override;

    // Whether a link may be opened: an https address with a host.
    static bool isOpenableLink(const std::string& link);

private:
    void finish();
    sdk::NotificationCenter::ObserverToken foreground_;
};

}  // namespace Zadovov::profile
