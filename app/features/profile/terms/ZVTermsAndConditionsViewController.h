// ZVTermsAndConditionsViewController.h — the terms and conditions a consultant accepts while she
// signs in: the content-managed "legals" document on the terms base screen, and its view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/profile/terms/ZVTermsBaseViewController.h"
#include "features/profile/terms/ZVTermsDocumentViewModel.h"

namespace Zadovov::profile {

class ZVTermsAndConditionsViewModel : public ZVTermsDocumentViewModel {
public:
    static constexpr std::string_view documentType = "legals";

    explicit ZVTermsAndConditionsViewModel(std::shared_ptr<ZVContentDocumentsProtocol> documents = nullptr);

    std::function<void(const std::optional<std::string>& title, const std::optional<std::string>& body)> termAndConditionLoaded;
    std::function<void()> termAndConditionFailed;
    // The opener's own continuation; neither the screen nor the view model calls it.
    std::function<void(bool)> completion;

    virtual void loadTermsAndConditions();

protected:
    void loadDocument() override { loadTermsAndConditions(); }
    void documentDidLoad() override;
    void documentDidFail() override;
};

class ZVTermsAndConditionsDelegate {
public:
    virtual ~ZVTermsAndConditionsDelegate() = default;
    virtual void termsAndConditionsDidAccept() = 0;
};

class ZVTermsAndConditionsViewController : public ZVTermsBaseViewController {
public:
    static constexpr std::string_view identifier = "ZVTermsAndConditionsViewController";

    ZVTermsAndConditionsViewController();

    std::shared_ptr<ZVTermsAndConditionsViewModel> viewModel;
    std::weak_ptr<ZVTermsAndConditionsDelegate> delegate;
    // False where the opener closes the screen itself once told of the acceptance.
    bool dismissesItselfOnAccept = true;

    void viewDidLoad() override;
    virtual void bindViewModel();
    void didTapButton() override;
};

}  // namespace Zadovov::profile
