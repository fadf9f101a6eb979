// ZVSellingGuidelinesTermViewController.h — the selling guidelines a consultant accepts while she
// signs in: the content-managed "ventas" document on the terms base screen, the acceptance sent
// to the gateway, and its view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/profile/terms/ZVTermsBaseViewController.h"
#include "features/profile/terms/ZVTermsDocumentViewModel.h"
#include "platform/graphql/clients/GraphQLSellingClients.h"

namespace Zadovov::profile {

class ZVSellingGuidelinesTermViewModel : public ZVTermsDocumentViewModel {
public:
    ZVSellingGuidelinesTermViewModel(std::shared_ptr<GraphQLSellingGuidelinesTermClientProtocol> client = nullptr,
                                     std::shared_ptr<ZVContentDocumentsProtocol> documents = nullptr);

    std::shared_ptr<GraphQLSellingGuidelinesTermClientProtocol> sellingGuidelinesTermClient;
    std::function<void(const std::optional<std::string>& title, const std::optional<std::string>& body)> sellingGuidelinesTermLoaded;
    std::function<void()> sellingGuidelinesTermFailed;
    std::optional<std::string> userID;

    virtual void loadSellingGuidelinesTerm();
    // The acceptance mutation with the current time; nobody waits for its answer.
    void sendAcceptance();

    // Seconds since 1970 as the shortest text that reads back as the same number, with at least
    // one digit after the point ("1766200000.5", "1766200000.0").
    static std::string acceptanceDate(double secondsSince1970);

protected:
    void loadDocument() override { loadSellingGuidelinesTerm(); }
    void documentDidLoad() override;
    void documentDidFail() override;
};

class ZVSellingGuidelinesTermDelegate {
public:
    virtual ~ZVSellingGuidelinesTermDelegate() = default;
    virtual void sellingGuidelinesTermDidAccept() = 0;
};

class ZVSellingGuidelinesTermViewController : public ZVTermsBaseViewController {
public:
    static constexpr std::string_view identifier = "ZVSellingGuidelinesTermViewController";

    ZVSellingGuidelinesTermViewController();

    std::shared_ptr<ZVSellingGuidelinesTermViewModel> viewModel;
    std::weak_ptr<ZVSellingGuidelinesTermDelegate> delegate;

    void viewDidLoad() override;
    virtual void bindViewModel();
    void didTapButton() override;
};

}  // namespace Zadovov::profile
