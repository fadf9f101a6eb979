// ZVPendingAgreements.h — the pending agreement of the unified registration that the loading
// gate shows after the terms: the repository over the agreements service, the view model the
// gate asks, and the screen with the agreement's title, text and accept button.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include "features/profile/terms/ZVTermsService.h"

namespace Zadovov::profile {

struct AgreementsResponse {
    std::string title;        // the term's description
    std::string body;         // the term's personAcceptanceText
    std::string agreementId;  // the pending agreement's id
    bool operator==(const AgreementsResponse&) const = default;
};

class TermsRepositoryProtocol {
public:
    virtual ~TermsRepositoryProtocol() = default;
    virtual void getTerms(std::function<void(ZVTermsResult<std::optional<AgreementsResponse>>)> completion) = 0;
    virtual void acceptTerms(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) = 0;
};

class TermsRepository final : public TermsRepositoryProtocol {
public:
    explicit TermsRepository(std::shared_ptr<ZVTermsServiceProtocol> termsService);
    void getTerms(std::function<void(ZVTermsResult<std::optional<AgreementsResponse>>)> completion) override;
    void acceptTerms(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) override;

private:
    std::shared_ptr<ZVTermsServiceProtocol> termsService_;
};

class TermsViewModelDelegate {
public:
    virtual ~TermsViewModelDelegate() = default;
    virtual void showTerms() = 0;
    virtual void continueSignIn() = 0;
};

class TermsViewModelUIDelegate {
public:
    virtual ~TermsViewModelUIDelegate() = default;
    virtual void display(const std::string& title, const std::string& body) = 0;
};

// The event-analytics call ("select_content" and its parameters).
using ZVEventLogger = std::function<void(const std::string& name, const std::map<std::string, std::string>& parameters)>;
ZVEventLogger standardEventLogger();

class TermsViewModel : public std::enable_shared_from_this<TermsViewModel> {
public:
    static constexpr std::string_view getTermsKey = "TermsViewModel.getTerms";
    static constexpr std::string_view acceptTermsKey = "TermsViewModel.acceptTerms";

    TermsViewModel(std::shared_ptr<TermsRepositoryProtocol> repository, ZVEventLogger analytics = standardEventLogger());

    std::shared_ptr<TermsRepositoryProtocol> repository;
    std::optional<AgreementsResponse> agreementsResponse;
    ZVEventLogger analytics;
    std::weak_ptr<TermsViewModelUIDelegate> uiDelegate;
    std::weak_ptr<TermsViewModelDelegate> delegate;

    // Asked by the gate: shows the agreement or lets the sign-in go on. Every continuation
    // of the sign-in is posted to the main queue.
    void getTerms();
    // Asked by the screen after the tap.
    void acceptTerms();

private:
    void continueSignIn();
};

class TermsView : public sdk::View {
public:
    static constexpr std::string_view acceptButtonIdentifier = "acceptButton";
    static constexpr std::string_view titleIdentifier = "agreements.title";
    static constexpr std::string_view bodyIdentifier = "agreements.body";

    static std::shared_ptr<TermsView> make();
    const std::shared_ptr<sdk::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<sdk::Button>& acceptButton() const { return acceptButton_; }
    const std::shared_ptr<sdk::TextView>& bodyTextView() const { return bodyTextView_; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicator() const { return activityIndicator_; }

private:
    void build();
    std::shared_ptr<sdk::Label> titleLabel_;
    std::shared_ptr<sdk::Button> acceptButton_;
    std::shared_ptr<sdk::TextView> bodyTextView_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator_;
};

class TermsViewController : public sdk::ViewController, public TermsViewModelUIDelegate {
public:
    static constexpr std::string_view identifier = "TermsViewController";

    static std::shared_ptr<TermsViewController> make(std::shared_ptr<TermsViewModel> viewModel);
    explicit TermsViewController(std::shared_ptr<TermsViewModel> viewModel);

    std::shared_ptr<TermsView> termsView;
    std::shared_ptr<TermsViewModel> viewModel;

    void loadView() override;
    void viewDidLoad() override;
    void acceptTermsAction();
    void display(const std::string& title, const std::string& body) override;
};

}  // namespace Zadovov::profile
