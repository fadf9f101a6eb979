// SelectCountryViewController.cpp — the country screen of the login module.
#include "platform/authentication/login/SelectCountryViewController.h"

#include <algorithm>

#include <VizCommon/VizAnalyticsManager.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZVAppCoordinator.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

using VizCommon::Country;

namespace {
// Lets the consultant pick a country, stores the choice and then leads either to the
// code-and-password login or to single sign-on. The view model filters and sorts the countries,
// and the controller shows them through a data source whose rows match the view model's list by
// index. Confirming stores the country before anything that depends on it runs: the theme, the
// sign-on check and the address. When the sign-on returns a token, one of three services exchanges
// it, and the outcome comes back to the controller on the main queue. The controller is the view
// model's delegate for the loading view, and it passes navigation on to a delegate of its own.
ZVCountryType shellCountry(Country c) { return countryType::fromRawValue(VizCommon::country::rawValue(c)).value_or(ZVCountryType::none); }
// Goes through the shell's country type, so a country the shell does not know gets the title of
// its none value.
std::string countryTitle(Country c) { return countryType::title(shellCountry(c)); }
}  // namespace

// The settings, the sign-on configuration and the services are later used without a null check, so
// the caller must supply them. The metrics manager and the shared preferences are checked before
// each use.
SelectCountryViewModel::SelectCountryViewModel(bool isMalaysiaEnable, std::vector<Country> countries,
                                               std::shared_ptr<LoginSettingsType> settings,
                                               std::shared_ptr<LoginWebServiceProtocol> loginService,
                                               std::shared_ptr<LoginServiceType> loginServiceBFF,
                                               std::shared_ptr<SSOConfigType> ssoConfig,
                                               std::shared_ptr<LoginCognitoServiceType> loginCognitoService)
    : countries(std::move(countries)),
      sharedPreferences(appGroupPreferences()),
      metrivo(std::make_shared<LoginMetrivoManager>()),
      isMalaysiaEnable_(isMalaysiaEnable),
      settings_(std::move(settings)), loginService_(std::move(loginService)), loginServiceBFF_(std::move(loginServiceBFF)),
      ssoConfig_(std::move(ssoConfig)), loginCognitoService_(std::move(loginCognitoService)) {}

// Works on a copy, so the stored list changes only when loadCountries assigns the result.
std::vector<Country> SelectCountryViewModel::availableCountries() const {
    auto list = countries;
    // Ordered by raw value, the text that is also stored, and not by the title on screen.
    std::sort(list.begin(), list.end(), [](Country a, Country b) {
        return VizCommon::country::rawValue(a) < VizCommon::country::rawValue(b);
    });
    // With an empty FLAVOR setting the list stays whole, including none and Malaysia. Otherwise
    // none is always dropped, and Malaysia is dropped unless it was enabled in the constructor.
    if (!ZVRestSettings::infoString("FLAVOR").empty()) {
        std::erase_if(list, [&](Country c) { return c == Country::none || (c == Country::malaysia && !isMalaysiaEnable_); });
    }
    return list;
}

// The order matters: the rows must reach the table through didFinishLoad before
// loadPreviousCountry asks for one of them to be selected.
void SelectCountryViewModel::loadCountries() {
    // The filtered list replaces the one from the constructor, because selectCountry and
    // loadPreviousCountry use positions in it as row numbers. Row 2 on screen is therefore
    // countries[2], and both lists must be built in the same order.
    countries = availableCountries();
    countriesViewModel.clear();
    for (auto c : countries) countriesViewModel.push_back({countryTitle(c), countryType::flagImage(shellCountry(c))});
    if (didFinishLoad) didFinishLoad(countriesViewModel);
    loadPreviousCountry();
}

// Restores the choice of an earlier visit. Without a stored text, or with one that names no known
// country, nothing is selected and the ready button stays disabled.
void SelectCountryViewModel::loadPreviousCountry() {
    auto text = sdk::UserDefaults::standard().string(SessionKeys::previousCountry);
    if (!text) return;
    auto country = VizCommon::country::fromRawValue(*text);
    if (!country) return;
    auto it = std::find(countries.begin(), countries.end(), *country);
    // The row is the distance from the start of the list: a country found at the third position
    // gives row 2.
    if (it != countries.end() && didLoadPreviousCountry) didLoadPreviousCountry(static_cast<int>(it - countries.begin()));
    // Set directly here, so confirming the restored row works without the consultant tapping it
    // again.
    selectedCountry = *country;
}

void SelectCountryViewModel::selectCountry(int row) {
    // A row outside the list clears the selection instead of keeping the old one. The negative
    // check also has to come before the cast to an unsigned index below.
    if (row < 0 || row >= static_cast<int>(countries.size())) {
        selectedCountry.reset();
        return;
    }
    selectedCountry = countries[static_cast<std::size_t>(row)];
}

// Without a selection nothing is written, and the country stored earlier stays in place.
void SelectCountryViewModel::saveSelectedCountry() {
    if (!selectedCountry) return;
    const std::string raw(VizCommon::country::rawValue(*selectedCountry));
    auto& defaults = sdk::UserDefaults::standard();
    // The same raw text goes under two keys of the standard defaults: this one is read back by
    // loadPreviousCountry, the other is the plain "country" entry.
    defaults.set(sdk::PropertyValue(raw), SessionKeys::previousCountry);
    defaults.set(sdk::PropertyValue(raw), "country");
    defaults.synchronize();
    applyApplicationLanguage(*selectedCountry);
    // The app group's preferences get their own copy under a different key. They can be absent,
    // and the standard defaults are already written by then.
    if (sharedPreferences) {
        sharedPreferences->set(sdk::PropertyValue(raw), SessionKeys::selectedCountry);
        sharedPreferences->synchronize();
    }
}

void SelectCountryViewModel::confirmSelection() {
    using Answer = Metrivo::MetrivoParamsAnswersConstants;
    if (metrivo) {
        metrivo->logEvent(Metrivo::MetrivoEventsConstants::selectContent,
                          LoginMetrivoManager::parameters(Answer::screen, Answer::chooseCountry, Answer::click,
                                                          selectedCountry ? countryTitle(*selectedCountry) : ""));
    }
    // Must stay ahead of the theme and the sign-on below, since the theme check reads the stored
    // country and not selectedCountry.
    saveSelectedCountry();
    // The design system takes the chosen country's theme (read from the country just stored),
    // the same pair the application coordinator chooses from when it shows the home.
    VizDS::DesignSystem().configure(ZVConfig::shared().isEnabledForCurrentCountry() ? ZVAppCoordinator::zizoTheme
                                                                                   : ZVAppCoordinator::defaultTheme);
    // With single sign-on the method ends by handing out an address, and didFinishSelectCountry is
    // not called. The flow resumes in authenticate once a token arrives. Without it, the
    // controller's delegate is asked for the login screen at once.
    if (ssoConfig_->isSSOEnabled(selectedCountry)) {
        LoginSSOURL urls("zodod", "pt", &settings_->featureToggle());
        // The value begun on the shared pending sign-on becomes part of the address, so each
        // confirmation on this path begins a new one.
        auto address = urls.ssoURL(selectedCountry, ZVPendingSignOn::shared().begin());
        if (onRequestAuthentication) onRequestAuthentication(address);
        return;
    }
    if (didFinishSelectCountry) didFinishSelectCountry();
}

// Exchanges the sign-on's token through one of three routes, all ending in finishExchange. A
// missing token ends the call silently: no callback runs and no event is logged.
void SelectCountryViewModel::authenticate(const std::optional<std::string>& ssoToken) {
    if (!ssoToken) return;
    std::weak_ptr<SelectCountryViewModel> weak = weak_from_this();
    // The services may answer on another queue; LoginWebService, for one, completes off the main
    // queue. The hop also keeps order: that service queues its gateway header change on the main
    // queue first, so finishExchange runs after it. The weak reference drops the answer if the
    // view model is gone.
    auto done = [weak](bool succeeded) {
        sdk::DispatchQueue::main().async([weak, succeeded] {
            if (auto self = weak.lock()) self->finishExchange(succeeded);
        });
    };
    auto& toggle = settings_->featureToggle();
    // With the toggle off, which is also the default, the identity server is asked directly. Its
    // completion carries an error or nothing, so an empty error counts as success.
    if (!toggle.isOn(std::string_view("app_new_login_sso_in_bff"), false)) {
        loginService_->authenticate(*ssoToken, signOnRedirectAddress(),
                                    [done](std::optional<NetworkError> error) { done(!error); });
        return;
    }
    // Only reached with the toggle on. A country without an entry in the map counts as false and
    // falls through to the backend's sign-on below.
    if (globalSignOnEntry(loginCognitoMap(toggle), selectedCountry).value_or(false)) {
        if (auto d = delegate.lock()) d->showLoading();
        loginCognitoService_->login(*ssoToken, [done](LoginResult r) { done(r.isSuccess()); });
        return;
    }
    loginServiceBFF_->loginSSO(*ssoToken, signOnRedirectAddress(), [done](LoginResult r) { done(r.isSuccess()); });
}

// Runs on the main queue, through the hop in authenticate.
void SelectCountryViewModel::finishExchange(bool succeeded) {
    if (succeeded) {
        if (onAuthenticationSuccess) onAuthenticationSuccess();
    } else {
        if (onAuthenticationFailure) onAuthenticationFailure(authText("error_load_generic"));
        // The controller's failure handler only queues its alert on the main queue, so the loading
        // view is stopped before the alert is presented. This runs for a failure on any route,
        // though only the global sign-on route showed the loading view.
        if (auto d = delegate.lock()) d->hideLoading();
    }
    using Answer = Metrivo::MetrivoParamsAnswersConstants;
    if (metrivo) {
        metrivo->logEvent(Metrivo::MetrivoEventsConstants::login,
                          LoginMetrivoManager::parameters(Answer::screen, Answer::login, Answer::view,
                                                          succeeded ? "success" : "unsuccess"));
    }
}

SelectCountryCell::SelectCountryCell(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    // The usual highlight is off, which leaves the check mark set in setSelected as the sign of
    // the chosen row.
    selectionStyle = SelectionStyle::none;
    setBackgroundColor(sdk::Color::clear());
}

void SelectCountryCell::setSelected(bool selected, bool animated) {
    sdk::TableViewCell::setSelected(selected, animated);
    accessoryType = selected ? AccessoryType::checkmark : AccessoryType::none;
    setNeedsLayout();
}

// Cells are reused, so title, image, identifier and tint are all set again on each call.
std::shared_ptr<sdk::TableViewCell> SelectCountryDataSource::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell("SelectCountryCell", indexPath);
    // The bounds-checked access throws for a row beyond the list instead of reading past its end.
    const auto& vm = viewModels.at(static_cast<std::size_t>(indexPath.row));
    // A cell of another type still shows its title and flag, through the standard text label and
    // image view.
    auto country = std::dynamic_pointer_cast<SelectCountryCell>(cell);
    (country ? country->countryTitleLabel() : cell->textLabel())->setText(vm.title);
    (country ? country->countryImageView() : cell->imageView())->setImage(vm.image);
    // Numbered by row and not by country: the first row is "countryCell0" whatever country it
    // shows.
    cell->accessibilityIdentifier = "countryCell" + std::to_string(indexPath.row);
    // The colour of the check mark.
    cell->setTintColor(colorFromHex(kCountryTint));
    return cell;
}

void SelectCountryDataSource::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    if (didSelectCountry) didSelectCountry(indexPath.row);
}

SelectCountryViewController::SelectCountryViewController(std::shared_ptr<SelectCountryViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {}

// Builds the bar, list and button and returns them unconnected: the caller registers cells, adds
// the button's action and sets its enabled state.
CountryPickerViews addCountryPickerViews(sdk::View& root, const std::string& title, double titlePointSize) {
    // A root that has not been laid out yet has no width, so 375 stands in for the first frames.
    // The button then starts 375 - 48 = 327 wide, with 24 on either side.
    const double w = root.bounds().size.width > 0 ? root.bounds().size.width : 375;
    CountryPickerViews views;
    views.navigationBar = std::make_shared<sdk::NavigationBar>();
    views.navigationBar->accessibilityIdentifier = "selectCountryNavigationBar";
    views.navigationBar->titleColor = sdk::Color::black();
    views.navigationBar->titleTextFont = sdk::Font::systemFont(titlePointSize, sdk::Font::Weight::semibold);
    auto item = std::make_shared<sdk::NavigationItem>();
    item->title = title;
    views.navigationBar->items = {item};
    views.tableView = std::make_shared<sdk::TableView>(sdk::Rect{{0, 64}, {w, 480}});
    views.tableView->accessibilityIdentifier = "countryTable";
    views.readyButton = std::make_shared<JXButton>();
    views.readyButton->accessibilityIdentifier = "readyButton";
    views.readyButton->typeButton = TypeButton::zodod;
    views.readyButton->setTitle(uppercased(authText("select_country.confirm")));
    views.readyButton->setFrame({{24, 560}, {w - 48, 48}});
    // The views join the root before the constraints are activated, because a constraint between
    // two views needs a common ancestor.
    root.addSubview(views.navigationBar);
    root.addSubview(views.tableView);
    root.addSubview(views.readyButton);
    // The bar under the status bar, the list under the bar, the button under the list.
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{views.navigationBar, views.tableView, views.readyButton}) {
        // Turned off so that the starting frames do not become constraints that conflict with
        // those below.
        v->translatesAutoresizingMaskIntoConstraints = false;
    }
    auto safe = root.safeAreaLayoutGuide();
    // Heights are fixed from the safe area's top down: 44 for the bar, 440 for the list, a gap of
    // 16 and 48 for the button, 548 in all.
    sdk::Constraint::activate({views.navigationBar->topAnchor().constraintEqualTo(safe->topAnchor()),
                               views.navigationBar->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                               views.navigationBar->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                               views.navigationBar->heightAnchor().constraintEqualToConstant(44),
                               views.tableView->topAnchor().constraintEqualTo(views.navigationBar->bottomAnchor()),
                               views.tableView->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                               views.tableView->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                               views.tableView->heightAnchor().constraintEqualToConstant(440),
                               views.readyButton->topAnchor().constraintEqualTo(views.tableView->bottomAnchor(), 16),
                               views.readyButton->leadingAnchor().constraintEqualTo(root.leadingAnchor(), 24),
                               views.readyButton->trailingAnchor().constraintEqualTo(root.trailingAnchor(), -24),
                               views.readyButton->heightAnchor().constraintEqualToConstant(48)});
    return views;
}

void setCountryReadyEnabled(JXButton& readyButton, bool enabled) {
    readyButton.setInteractionButton(enabled);
    readyButton.isUserInteractionEnabled = enabled;
}

void SelectCountryViewController::viewDidLoad() {
    auto root = view();
    root->setTintColor(colorFromHex(kCountryTint));
    setTitle(authText("select_country.title"));
    // Structured bindings follow the declaration order of the struct's fields, so reordering
    // CountryPickerViews would change what these names refer to.
    auto [table, ready, bar] = addCountryPickerViews(*root, authText("select_country.title"), 20);
    tableView = std::move(table);
    readyButton = std::move(ready);
    selectCountryNavigationBar = std::move(bar);
    tableView->registerCell<SelectCountryCell>("SelectCountryCell");
    // Disabled before the countries load, because loading may enable it again for a restored
    // country.
    setReadyEnabled(false);
    // The controller holds the button and the view model, so a strong reference in their callbacks
    // would form a cycle and keep the screen alive. shared_from_this also requires the controller
    // to be owned by a shared pointer already.
    std::weak_ptr<SelectCountryViewController> weak = std::static_pointer_cast<SelectCountryViewController>(shared_from_this());
    readyButton->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->viewModel_->confirmSelection();
    }, sdk::ControlEvent::touchUpInside);
    viewModel_->delegate = std::static_pointer_cast<SelectCountryViewController>(shared_from_this());
    // Must come before loadCountries, which calls didFinishLoad and didLoadPreviousCountry
    // synchronously; bound later, the table would stay empty.
    bindViewModel();
    viewModel_->loadCountries();
}

void SelectCountryViewController::viewWillAppear(bool) {
    VizCommon::VizAnalyticsManager::shared().track(LoginAnalyticsScreen(LoginAnalyticsScreenKind::selectCountry));
}

void SelectCountryViewController::viewDidAppear(bool) {
    if (viewModel_->metrivo) viewModel_->metrivo->logScreenView("Choose Country", "SelectCountryViewController");
}

void SelectCountryViewController::setReadyEnabled(bool enabled) { setCountryReadyEnabled(*readyButton, enabled); }

void SelectCountryViewController::bindViewModel() {
    std::weak_ptr<SelectCountryViewController> weak = std::static_pointer_cast<SelectCountryViewController>(shared_from_this());
    viewModel_->didFinishLoad = [weak](const std::vector<SelectCountryCellViewModel>& list) {
        auto s = weak.lock();
        if (!s) return;
        // Each load makes a new data source, which serves the table both as source and as delegate
        // and which the controller keeps in its own field.
        s->dataSource = std::make_shared<SelectCountryDataSource>(list);
        s->dataSource->didSelectCountry = [weak](int row) {
            if (auto s2 = weak.lock()) {
                s2->setReadyEnabled(true);
                s2->viewModel_->selectCountry(row);
            }
        };
        s->tableView->setDataSource(s->dataSource);
        s->tableView->setDelegate(s->dataSource);
        s->tableView->reloadData();
    };
    viewModel_->didLoadPreviousCountry = [weak](int row) {
        if (auto s = weak.lock()) {
            // A restored country can be confirmed straight away, without a tap on the list.
            s->setReadyEnabled(true);
            s->tableView->selectRow(sdk::IndexPath{0, row}, false, sdk::TableView::ScrollPosition::top);
        }
    };
    viewModel_->didFinishSelectCountry = [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (auto d = s->delegate.lock()) d->showLogin();
    };
    viewModel_->onRequestAuthentication = [weak](const std::optional<std::string>& url) {
        auto s = weak.lock();
        // When no address could be made the screen simply stays as it is, with the choice already
        // stored.
        if (!s || !url) return;
        if (auto d = s->delegate.lock()) d->openSingleSignOn(*url);
    };
    viewModel_->onAuthenticationSuccess = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            auto s = weak.lock();
            if (!s) return;
            if (auto d = s->delegate.lock()) d->didFinishSingleSignOn();
        });
    };
    viewModel_->onAuthenticationFailure = [weak](const std::string& message) {
        sdk::DispatchQueue::main().async([weak, message] {
            if (auto s = weak.lock()) s->showAlert(message);
        });
    };
}

std::shared_ptr<LoadingView> SelectCountryViewController::loadingView() const {
    // Made on first use and then kept, so starting and stopping the loading act on the same view.
    if (!loadingView_) {
        loadingView_ = LoadingView::make();
        loadingView_->accessibilityIdentifier = "loadingView";
    }
    return loadingView_;
}

std::shared_ptr<sdk::View> SelectCountryViewController::loadingHostView() { return view(); }

void SelectCountryViewController::showLoading() { startLoading(); }

void SelectCountryViewController::hideLoading() { stopLoading(); }

void SelectCountryViewController::showAlert(const std::string& message) {
    // The title is left empty and the one button has no handler, so accepting leaves the
    // consultant on the country screen to try again.
    auto alert = sdk::AlertController::make("", message);
    alert->addAction(sdk::AlertAction::make(authText("accept")));
    present(alert, true);
}

}  // namespace Zadovov
