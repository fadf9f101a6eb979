// ZVClassicSelectCountry.h — the country screen of the classic login navigation: the served
// countries with their flags and a check mark, the remembered choice, the version check on
// arrival, and on the ready button the stored country and either the classic login screen or
// the identity server's sign-in page in the in-app browser, whose authorisation code comes back
// through the application's address callback and is exchanged for a session.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/shell/Deeplink.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVServiceClient;

// One selectable row: a title, an image and whether it carries the check mark.
class ZVSelectableViewModel : public ZVViewModel {
public:
    ZVSelectableViewModel(std::string title, std::optional<sdk::Image> image, bool isSelected)
        : title(std::move(title)), image(std::move(image)), isSelected(isSelected) {}
    std::string detailTitle;
    std::string title;
    std::optional<sdk::Image> image;
    bool isSelected = false;
    std::any filterValue;
};

// Its cell: image, title and the check mark; the table's own selection never changes its look.
class ZVSelectableTableViewCell final : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVSelectableTableViewCell";
    using sdk::TableViewCell::TableViewCell;
    std::shared_ptr<ZVSelectableViewModel> viewModel;
    void configure();
    void setSelected(bool, bool) override {}
    void setHighlighted(bool, bool) override {}
};

// What the classic country screen needs of the remote configuration.
class ZVClassicCountryConfig {
public:
    virtual ~ZVClassicCountryConfig() = default;
    virtual VizCommon::VizConfigWrapperType& featureToggle() const = 0;
    // Fetches the remote values; the completion gets whether the fetch succeeded.
    virtual void fetchRemoteConfig(std::function<void(bool succeeded)> completion) = 0;
    // Whether the application's version is at least the remote minimum.
    virtual bool isVersionSupported(const std::string& applicationVersion) const = 0;
};
// Over the shared application configuration.
std::shared_ptr<ZVClassicCountryConfig> makeClassicCountryConfig();

class ZVSelectCountryViewModel : public std::enable_shared_from_this<ZVSelectCountryViewModel> {
public:
    static constexpr std::string_view authorizationPath = "auth/realms/Zodod/protocol/openid-connect/auth";

    // `service`: the session service the code is exchanged with (the shared one when empty).
    ZVSelectCountryViewModel(std::shared_ptr<ZVClassicCountryConfig> config, std::shared_ptr<ZVServiceClient> service = nullptr);

    std::optional<int> selectedCountryIndex;
    std::vector<ZVCountryType> countryTypes;
    std::optional<ZVCountryType> selectedCountry;

    std::function<void(const std::optional<std::string>& title)> onCountrySelected;
    std::function<void()> onVersionNotSupported;
    std::function<void()> onAuthenticationSuccess;
    std::function<void(const std::string& message)> onAuthenticationFailed;
    std::shared_ptr<LoginMetrivoManager> metrivoManager;

    void loadCountries(const std::function<void(const std::vector<ZVCountryType>&)>& completion);
    void loadPreviousCountry();
    void selectCountry(int row);
    void savePreviousCountry(ZVCountryType country);
    // The identity server's sign-in page for the chosen country, carrying `state`; nothing when
    // the address does not parse.
    std::optional<std::string> authorizationURL(const std::string& state) const;
    // Exchanges the callback's authorisation code for a session through the session service:
    // the gateway's code sign-in with "app_old_login_sso_in_bff" on, the identity server's token
    // and introspection otherwise. The outcome reaches the callbacks on the main queue.
    void exchange(const std::optional<std::string>& code);
    // An error: `onAuthenticationFailed` with the generic loading text; none: `onAuthenticationSuccess`.
    void handleAuthentication(const std::optional<ZVNetworkError>& error);
    // Fetches the remote configuration and reports a version below the minimum.
    void checkVersion();
    // Whether the country signs in through the browser.
    bool usesBrowserSignOn(ZVCountryType country) const;

    const std::shared_ptr<ZVClassicCountryConfig>& config() const { return config_; }

private:
    std::shared_ptr<ZVClassicCountryConfig> config_;
    std::shared_ptr<ZVServiceClient> service_;
};

class ZVSelectCountryViewController final : public sdk::ViewController,
                                            public ZVCountrySelectionScreen,
                                            public sdk::TableViewDataSource,
                                            public sdk::TableViewDelegate,
                                            public sdk::SafariViewControllerDelegate {
public:
    static constexpr std::string_view segueToLogin = "segueToLogin";

    explicit ZVSelectCountryViewController(std::shared_ptr<ZVSelectCountryViewModel> viewModel = nullptr);
    ~ZVSelectCountryViewController() override;

    std::shared_ptr<sdk::TableView> tableView;  // "countryTable"
    std::shared_ptr<JXButton> readyButton;      // "readyButton"
    std::shared_ptr<sdk::NavigationBar> selectCountryNavigationBar;  // the screen's own bar
    // The screen's tag for the analytics coordinator.
    std::string tagType = "selectCountry";
    const std::shared_ptr<ZVSelectCountryViewModel>& viewModel() const { return viewModel_; }
    // What the transition to the classic login screen shows (the executable's scenes by default).
    std::function<std::shared_ptr<sdk::ViewController>()> loginScreenFactory;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

    void confirmCountry();
    void openSingleSignOn();
    // The application's address callback: only while a sign-on waits, and with its state.
    void safariLogin(const sdk::Notification& notification);
    void showAlert(const std::string& message);
    bool isWaitingForCallback() const { return callbackObserver_ != nullptr; }

private:
    void bindViewModel();
    void setReadyEnabled(bool enabled);
    void stopObserving();

    std::shared_ptr<ZVSelectCountryViewModel> viewModel_;
    sdk::NotificationCenter::ObserverToken callbackObserver_;
};

}  // namespace Zadovov
