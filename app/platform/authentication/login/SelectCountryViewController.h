// SelectCountryViewController.h — the country screen of the login module: the served countries
// with their flags, the remembered choice, and on the ready button the stored country and
// either the sign-in by code and password or the browser sign-on, whose token its view model
// exchanges for a session.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizCommon/Country.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/authentication/login/LoginWebService.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/shell/Deeplink.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"

namespace Zadovov {

struct SelectCountryCellViewModel {
    std::string title;
    std::optional<sdk::Image> image;
};

// One country's row: its flag and title, ticked while it is the chosen country.
class SelectCountryCell final : public sdk::TableViewCell {
public:
    // Not highlighted when tapped, on a clear background.
    explicit SelectCountryCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    std::shared_ptr<sdk::ImageView> countryImageView() { return imageView(); }
    std::shared_ptr<sdk::Label> countryTitleLabel() { return textLabel(); }
    void setSelected(bool selected, bool animated = false) override;
};

class SelectCountryViewModelDelegate {
public:
    virtual ~SelectCountryViewModelDelegate() = default;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
};

class SelectCountryViewModel : public std::enable_shared_from_this<SelectCountryViewModel> {
public:
    SelectCountryViewModel(bool isMalaysiaEnable, std::vector<VizCommon::Country> countries,
                           std::shared_ptr<LoginSettingsType> settings, std::shared_ptr<LoginWebServiceProtocol> loginService,
                           std::shared_ptr<LoginServiceType> loginServiceBFF, std::shared_ptr<SSOConfigType> ssoConfig,
                           std::shared_ptr<LoginCognitoServiceType> loginCognitoService);

    std::function<void(const std::vector<SelectCountryCellViewModel>&)> didFinishLoad;
    std::function<void(int row)> didLoadPreviousCountry;
    std::function<void()> didFinishSelectCountry;
    std::function<void(const std::optional<std::string>& url)> onRequestAuthentication;
    std::function<void()> onAuthenticationSuccess;
    std::function<void(const std::string& message)> onAuthenticationFailure;
    std::weak_ptr<SelectCountryViewModelDelegate> delegate;

    std::vector<VizCommon::Country> countries;
    std::vector<SelectCountryCellViewModel> countriesViewModel;
    std::optional<VizCommon::Country> selectedCountry;
    std::shared_ptr<sdk::UserDefaults> sharedPreferences;  // the application group's, when it opens
    std::shared_ptr<LoginMetrivoManager> metrivo;

    void loadCountries();
    void selectCountry(int row);
    void confirmSelection();
    // The sign-on token of the browser's callback: the identity server's exchange, the global
    // sign-on or the code sign-in, as the remote switches say for the chosen country.
    void authenticate(const std::optional<std::string>& ssoToken);

    std::vector<VizCommon::Country> availableCountries() const;

private:
    void loadPreviousCountry();
    void saveSelectedCountry();
    void finishExchange(bool succeeded);

    bool isMalaysiaEnable_;
    std::shared_ptr<LoginSettingsType> settings_;
    std::shared_ptr<LoginWebServiceProtocol> loginService_;
    std::shared_ptr<LoginServiceType> loginServiceBFF_;
    std::shared_ptr<SSOConfigType> ssoConfig_;
    std::shared_ptr<LoginCognitoServiceType> loginCognitoService_;
};

class SelectCountryViewControllerDelegate {
public:
    virtual ~SelectCountryViewControllerDelegate() = default;
    virtual void showLogin() = 0;
    virtual void openSingleSignOn(const std::string& url) = 0;
    virtual void didFinishSingleSignOn() = 0;
};

// The country list: one section; a tap calls didSelectCountry with the row.
class SelectCountryDataSource final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit SelectCountryDataSource(std::vector<SelectCountryCellViewModel> viewModels) : viewModels(std::move(viewModels)) {}
    std::function<void(int row)> didSelectCountry;
    const std::vector<SelectCountryCellViewModel> viewModels;

    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(viewModels.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
};

// The country list and its confirm button, as both country screens place them in `root`.
struct CountryPickerViews {
    std::shared_ptr<sdk::TableView> tableView;  // "countryTable"
    std::shared_ptr<JXButton> readyButton;      // "readyButton", "select_country.confirm" upper-cased
    std::shared_ptr<sdk::NavigationBar> navigationBar;  // "selectCountryNavigationBar", the screen's own bar
};
// The bar shows `title` in black, in the system's semibold face of `titlePointSize`.
CountryPickerViews addCountryPickerViews(sdk::View& root, const std::string& title, double titlePointSize);
// The confirm button answers, and looks as if it does, only while `enabled`.
void setCountryReadyEnabled(JXButton& readyButton, bool enabled);

// The tint of the country screen and of its check marks.
inline constexpr std::string_view kCountryTint = "#f4ab34";

class SelectCountryViewController final : public sdk::ViewController,
                                         public SelectCountryViewModelDelegate,
                                         public ZVCountrySelectionScreen,
                                         public LoadingState {
public:
    explicit SelectCountryViewController(std::shared_ptr<SelectCountryViewModel> viewModel);

    std::weak_ptr<SelectCountryViewControllerDelegate> delegate;
    std::shared_ptr<sdk::TableView> tableView;       // "countryTable"
    std::shared_ptr<JXButton> readyButton;           // "readyButton"
    std::shared_ptr<sdk::NavigationBar> selectCountryNavigationBar;
    std::shared_ptr<SelectCountryDataSource> dataSource;
    const std::shared_ptr<SelectCountryViewModel>& viewModel() const { return viewModel_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void showLoading() override;
    void hideLoading() override;
    void showAlert(const std::string& message);
    // The loader over the whole screen while an exchange runs ("loadingView"), made on first use.
    std::shared_ptr<LoadingView> loadingView() const override;
    std::shared_ptr<sdk::View> loadingHostView() override;

private:
    mutable std::shared_ptr<LoadingView> loadingView_;
    void bindViewModel();
    void setReadyEnabled(bool enabled);
    std::shared_ptr<SelectCountryViewModel> viewModel_;
};

}  // namespace Zadovov
