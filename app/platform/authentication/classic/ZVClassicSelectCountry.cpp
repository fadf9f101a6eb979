// ZVClassicSelectCountry.cpp — the classic country screen and its browser sign-on.
#include "platform/authentication/classic/ZVClassicSelectCountry.h"

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Navigation.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/SelectCountryViewController.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVFeature.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVVersionGate.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov {

namespace {

// Lets the user pick a country, remembers the choice and sends her either to a browser sign-on or
// to a pushed login screen. The view model holds the list, the selected country and its row, and
// reports through callbacks that the view controller binds before it loads anything. For the
// browser path, the controller opens an address carrying a fresh state, waits for the callback
// notification, checks the state and hands the code to the view model for exchange. The answer
// returns through a reporter that moves it to the main queue. The config adapter here forwards
// toggles, remote fetch and version check to the shared configuration.
class SharedCountryConfig final : public ZVClassicCountryConfig {
public:
    VizCommon::VizConfigWrapperType& featureToggle() const override { return ZVConfig::shared().configWrapper(); }
    // The fetched flag is set before the completion runs, so a completion that reads it already
    // sees the new state. A failed fetch leaves the flag as it was and passes false on.
    void fetchRemoteConfig(std::function<void(bool)> completion) override {
        ZVConfig::shared().fetchRemoteConfig([completion](const std::optional<VizCommon::VizConfigFetchError>& error) {
            if (!error) ZVConfig::shared().didFetchRemoteConfigInfo = true;
            if (completion) completion(!error);
        });
    }
    bool isVersionSupported(const std::string& applicationVersion) const override {
        return ZVConfig::shared().isVersionSupported(applicationVersion);
    }
};

// What the session service reports the code exchange to: the view model, on the main queue
// (the identity server's answers arrive on the transport's queue). A view model that is gone
// hears nothing.
class ExchangeReport final : public ZVAuthenticationHandler {
public:
    // Holds the view model weakly, because the report is kept alive by the pending request and may
    // outlive the screen that started it.
    explicit ExchangeReport(std::weak_ptr<ZVSelectCountryViewModel> viewModel) : viewModel_(std::move(viewModel)) {}
    void handleAuthentication(const std::optional<ZVNetworkError>& error) override {
        sdk::DispatchQueue::main().async([weak = viewModel_, error] {
            if (auto model = weak.lock()) model->handleAuthentication(error);
        });
    }
    // Passes the service's own text straight to the view model's callback, unlike
    // handleAuthentication, where the view model replaces the error with a generic message. The
    // callback is tested on the main queue, at the moment it is used.
    void onAuthenticationFailed(const std::string& text) override {
        sdk::DispatchQueue::main().async([weak = viewModel_, text] {
            if (auto model = weak.lock(); model && model->onAuthenticationFailed) model->onAuthenticationFailed(text);
        });
    }

private:
    std::weak_ptr<ZVSelectCountryViewModel> viewModel_;
};

// A value put into the query of the sign-in address: all but the unreserved characters encoded.
std::string queryValue(std::string_view text) {
    static const sdk::CharacterSet unreserved = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(text, unreserved);
}

// The first two dot-separated components of a version ("2.1.3" → "2.1").
std::string majorMinor(const std::string& version) {
    const auto first = version.find('.');
    if (first == std::string::npos) return version;
    const auto second = version.find('.', first + 1);
    return second == std::string::npos ? version : version.substr(0, second);
}

}  // namespace

std::shared_ptr<ZVClassicCountryConfig> makeClassicCountryConfig() { return std::make_shared<SharedCountryConfig>(); }

// Every field is written even without a view model, because table cells are reused: a skipped
// field would keep the flag, title or checkmark of the row shown before.
void ZVSelectableTableViewCell::configure() {
    imageView()->setImage(viewModel ? viewModel->image : std::nullopt);
    textLabel()->setText(viewModel ? viewModel->title : std::string());
    accessoryType = viewModel && viewModel->isSelected ? sdk::TableViewCell::AccessoryType::checkmark
                                                       : sdk::TableViewCell::AccessoryType::none;
}

// config_ is filled in here when none is given, so the other methods use it without a check.
// service_ may stay empty; exchange() then takes the shared service at the time of the call.
ZVSelectCountryViewModel::ZVSelectCountryViewModel(std::shared_ptr<ZVClassicCountryConfig> config,
                                                   std::shared_ptr<ZVServiceClient> service)
    : config_(config ? std::move(config) : makeClassicCountryConfig()), service_(std::move(service)) {
    metrivoManager = std::make_shared<LoginMetrivoManager>();
}

// Picks the first country as a default but leaves selectedCountryIndex alone, and the controller
// relies on that to tell this default from a real choice. The selection callback runs before the
// completion, and gets an empty value when the list is empty.
void ZVSelectCountryViewModel::loadCountries(const std::function<void(const std::vector<ZVCountryType>&)>& completion) {
    countryTypes = countryType::makeCountryList(config_->featureToggle().isOn(ZVFeature::malaysia, false));
    if (countryTypes.empty()) {
        selectedCountry.reset();
    } else {
        selectedCountry = countryTypes.front();
    }
    if (onCountrySelected) {
        onCountrySelected(selectedCountry ? std::optional<std::string>(countryType::title(*selectedCountry)) : std::nullopt);
    }
    if (completion) completion(countryTypes);
}

// Restores the country kept by savePreviousCountry. Nothing stored, or a value that no longer maps
// to a country, leaves the current selection untouched. A known country missing from the present
// list is still selected but gets no row index, so the controller's callback does not enable the
// ready button for it.
void ZVSelectCountryViewModel::loadPreviousCountry() {
    const auto text = sdk::UserDefaults::standard().string(SessionKeys::previousCountry);
    if (!text) return;
    const auto country = countryType::fromRawValue(*text);
    if (!country) return;
    selectedCountry = *country;
    // The index is settled before the callback below, which reads it to decide whether the button
    // may be enabled.
    selectedCountryIndex.reset();
    for (std::size_t i = 0; i < countryTypes.size(); ++i) {
        if (countryTypes[i] == *country) {
            selectedCountryIndex = static_cast<int>(i);
            break;
        }
    }
    if (onCountrySelected) onCountrySelected(countryType::title(*country));
}

void ZVSelectCountryViewModel::selectCountry(int row) {
    // Rows outside the list are ignored, so the cast and the indexing below stay within bounds.
    if (row < 0 || row >= static_cast<int>(countryTypes.size())) return;
    selectedCountryIndex = row;
    selectedCountry = countryTypes[static_cast<std::size_t>(row)];
    if (onCountrySelected) onCountrySelected(countryType::title(*selectedCountry));
}

void ZVSelectCountryViewModel::savePreviousCountry(ZVCountryType country) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(countryType::rawValue(country))),
                                      SessionKeys::previousCountry);
}

// Peru signs on through the browser regardless of toggles, Malaysia just while its toggle is on.
// For any other country confirmCountry pushes the login screen.
bool ZVSelectCountryViewModel::usesBrowserSignOn(ZVCountryType country) const {
    if (country == ZVCountryType::peru) return true;
    return country == ZVCountryType::malaysia && config_->featureToggle().isOn(ZVFeature::malaysia, false);
}

std::optional<std::string> ZVSelectCountryViewModel::authorizationURL(const std::string& state) const {
    // Every value is encoded for the query, the redirect address included, and the random state
    // ties the callback to this sign-in.
    std::string text = ZVRestSettings::infoString(SignOnKeys::ssoLoginURL) + std::string(authorizationPath) +
                       "?client_id=Zadovov&redirect_uri=" + queryValue(signOnRedirectAddress()) + "&response_type=code";
    if (selectedCountry == ZVCountryType::malaysia) {
        // The "%3D" is an "=" already encoded, so the hint decodes to CLIENT_CONFIG_CODE=<code>.
        // Passing this text through queryValue would encode the percent sign again, giving
        // "%253D".
        text += "&login_hint=CLIENT_CONFIG_CODE%3D" + std::string(countryType::code(ZVCountryType::malaysia));
    }
    text += "&state=" + queryValue(state);
    if (!sdk::URL::fromString(text)) return std::nullopt;
    return text;
}

// Sends the code by one of two routes, chosen by the toggle, and both end in the same report. The
// redirect address must be the one used in authorizationURL, as OAuth requires the two to match.
// The view model has to be owned by a shared_ptr, otherwise weak_from_this is empty and the answer
// reaches nobody.
void ZVSelectCountryViewModel::exchange(const std::optional<std::string>& code) {
    // Without a code the exchange is still sent, with an empty one, and its answer decides.
    auto service = service_ ? service_ : std::static_pointer_cast<ZVServiceClient>(ZVService::shared());
    auto report = std::make_shared<ExchangeReport>(weak_from_this());
    if (config_->featureToggle().isOn(ZVFeature::oldLoginSSOInBFF, false)) {
        service->exchangeCode(code, signOnRedirectAddress(),
                              [report](const std::optional<ZVNetworkError>& error) { report->handleAuthentication(error); });
        return;
    }
    service->exchangeCodeForToken(code, signOnRedirectAddress(), report);
}

// The error's details are not shown: any error becomes the same localized text.
void ZVSelectCountryViewModel::handleAuthentication(const std::optional<ZVNetworkError>& error) {
    if (!error) {
        if (onAuthenticationSuccess) onAuthenticationSuccess();
        return;
    }
    if (onAuthenticationFailed) onAuthenticationFailed(authText("error_load_generic"));
}

// The version is judged just after a successful fetch; a failed one ends the check silently. A
// missing bundle version counts as "0". With "2.10.3" installed, "2.10" is what the configuration
// is asked about.
void ZVSelectCountryViewModel::checkVersion() {
    std::weak_ptr<ZVSelectCountryViewModel> weak = weak_from_this();
    config_->fetchRemoteConfig([weak](bool succeeded) {
        auto self = weak.lock();
        if (!self || !succeeded) return;
        std::string version = ZVRestSettings::infoString("CFBundleShortVersionString");
        if (version.empty()) version = "0";
        // Compared number by number, not as decimals: read as a decimal, 2.10 would stand below 2.9
        // and a newer version would be asked to update.
        if (!self->config_->isVersionSupported(majorMinor(version)) && self->onVersionNotSupported) {
            self->onVersionNotSupported();
        }
    });
}

ZVSelectCountryViewController::ZVSelectCountryViewController(std::shared_ptr<ZVSelectCountryViewModel> viewModel)
    : viewModel_(viewModel ? std::move(viewModel) : std::make_shared<ZVSelectCountryViewModel>(nullptr)) {}

ZVSelectCountryViewController::~ZVSelectCountryViewController() { stopObserving(); }

// Can be called repeatedly: the token is cleared after removal, so a second call finds nothing to
// remove.
void ZVSelectCountryViewController::stopObserving() {
    if (callbackObserver_) sdk::NotificationCenter::defaultCenter().removeObserver(callbackObserver_);
    callbackObserver_.reset();
}

// The order matters. Callbacks are bound first so that loading can report to them, and the data
// source is set before the list triggers a reload. The button is disabled after the list loads and
// before the remembered country is restored, since that last step may enable it again.
void ZVSelectCountryViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "selectCountryScreen";
    bindViewModel();
    // The problem report asks for the account it is about.
    if (viewModel_->config()->featureToggle().isOn(ZVFeature::bugReporter, true)) {
        sdk::analytics::BugReporter::shared().addExtraReportField("Cuenta", true);
    }
    auto [table, ready, bar] = addCountryPickerViews(*root, authText("select_country.title"), 17);
    tableView = std::move(table);
    readyButton = std::move(ready);
    selectCountryNavigationBar = std::move(bar);
    tableView->registerCell<ZVSelectableTableViewCell>(std::string(ZVSelectableTableViewCell::reuseIdentifier));
    auto self = std::static_pointer_cast<ZVSelectCountryViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<sdk::TableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<sdk::TableViewDelegate>(self));
    std::weak_ptr<ZVSelectCountryViewController> weak = self;
    // The action captures the controller weakly, because the controller owns the button and a
    // strong capture would keep both alive.
    readyButton->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->confirmCountry();
    }, sdk::ControlEvent::touchUpInside);
    viewModel_->loadCountries([weak](const std::vector<ZVCountryType>&) {
        if (auto s = weak.lock(); s && s->tableView) s->tableView->reloadData();
    });
    setReadyEnabled(false);
    viewModel_->loadPreviousCountry();
    navigationItem().title = authText("select_country.title");
    setTitle(authText("select_country.title"));
}

void ZVSelectCountryViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    if (auto tracking = ZVScreenTracking::shared()) tracking->trackScreen(tagType);
}

void ZVSelectCountryViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    if (viewModel_->metrivoManager) viewModel_->metrivoManager->logScreenView("Choose Country", "ZVSelectCountryViewController");
}

void ZVSelectCountryViewController::setReadyEnabled(bool enabled) {
    if (readyButton) setCountryReadyEnabled(*readyButton, enabled);
}

// Each callback captures the controller weakly, since the controller owns the view model that
// stores them. checkVersion comes last, so onVersionNotSupported is in place however soon the
// fetch answers.
void ZVSelectCountryViewController::bindViewModel() {
    std::weak_ptr<ZVSelectCountryViewController> weak =
        std::static_pointer_cast<ZVSelectCountryViewController>(shared_from_this());
    viewModel_->onCountrySelected = [weak](const std::optional<std::string>&) {
        auto s = weak.lock();
        // The first country is chosen internally while the list loads; the button waits for a
        // remembered country or a tap.
        if (!s || !s->tableView || !s->viewModel_->selectedCountryIndex) return;
        s->setReadyEnabled(true);
        s->tableView->reloadData();
    };
    viewModel_->onAuthenticationSuccess = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto s = weak.lock()) s->present(std::make_shared<ZQLoadingConditionViewController>(), true);
        });
    };
    viewModel_->onAuthenticationFailed = [weak](const std::string& message) {
        sdk::DispatchQueue::main().async([weak, message] {
            if (auto s = weak.lock()) s->showAlert(message);
        });
    };
    viewModel_->onVersionNotSupported = [weak] {
        if (auto s = weak.lock()) ZVVersionGate::showMinimumVersionAlertIfDue(*s);
    };
    viewModel_->checkVersion();
}

int ZVSelectCountryViewController::numberOfRowsInSection(sdk::TableView&, int) {
    return static_cast<int>(viewModel_->countryTypes.size());
}

// The row is read with at(), which throws if the table asks for a row the list no longer has, so
// the table must be reloaded whenever countryTypes changes. While no index is set the comparison
// is false for every row and no checkmark appears.
std::shared_ptr<sdk::TableViewCell> ZVSelectCountryViewController::cellForRowAt(sdk::TableView& table,
                                                                                const sdk::IndexPath& indexPath) {
    auto dequeued = table.dequeueReusableCell(std::string(ZVSelectableTableViewCell::reuseIdentifier), indexPath);
    auto cell = std::dynamic_pointer_cast<ZVSelectableTableViewCell>(dequeued);
    if (!cell) return dequeued ? dequeued : std::make_shared<sdk::TableViewCell>();
    const auto country = viewModel_->countryTypes.at(static_cast<std::size_t>(indexPath.row));
    cell->viewModel = std::make_shared<ZVSelectableViewModel>(countryType::title(country), countryType::flagImage(country),
                                                              viewModel_->selectedCountryIndex == indexPath.row);
    cell->configure();
    cell->accessibilityIdentifier = "countryCell" + std::to_string(indexPath.row);
    return cell;
}

// The reload and the enabling of the button follow from the onCountrySelected callback, not from
// here.
void ZVSelectCountryViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    viewModel_->selectCountry(indexPath.row);
}

// The country is stored twice: under the persistency key, and in the user defaults from which the
// picker restores it next time. Both happen before the sign-in starts, so the choice is kept even
// if she abandons it. If the factory is absent or returns nothing, no screen is pushed.
void ZVSelectCountryViewController::confirmCountry() {
    const auto country = viewModel_->selectedCountry;
    if (!country) return;
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string(countryType::rawValue(*country))), ZVPersistencyKey::country);
    viewModel_->savePreviousCountry(*country);
    if (viewModel_->usesBrowserSignOn(*country)) {
        openSingleSignOn();
        return;
    }
    auto login = loginScreenFactory ? loginScreenFactory() : nullptr;
    if (auto nav = navigationController(); nav && login) nav->pushViewController(login, true);
}

// Starts a sign-on by creating the pending state and building the address around it; if no address
// results, the pending state is cancelled and no browser opens.
void ZVSelectCountryViewController::openSingleSignOn() {
    auto address = viewModel_->authorizationURL(ZVPendingSignOn::shared().begin());
    if (!address) {
        ZVPendingSignOn::shared().cancel();
        return;
    }
    // Drops the observer of an earlier attempt, so one callback is not handled twice. The new
    // observer is registered before the browser is presented, so a quick answer is not missed.
    stopObserving();
    std::weak_ptr<ZVSelectCountryViewController> weak =
        std::static_pointer_cast<ZVSelectCountryViewController>(shared_from_this());
    callbackObserver_ = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(SignOnKeys::callbackNotification), nullptr, nullptr, [weak](const sdk::Notification& n) {
            if (auto s = weak.lock()) s->safariLogin(n);
        });
    auto browser = std::make_shared<sdk::SafariViewController>(*address);
    browser->delegate = std::static_pointer_cast<sdk::SafariViewControllerDelegate>(
        std::static_pointer_cast<ZVSelectCountryViewController>(shared_from_this()));
    present(browser, true);
}

// Handles the callback in stages. A notification without an address ends the wait, while one with
// a foreign state leaves the observer in place for the real answer. Once the state is accepted the
// observer goes, so later callbacks are not handled for this attempt.
void ZVSelectCountryViewController::safariLogin(const sdk::Notification& notification) {
    const auto address = notification.value<std::string>(std::string(SignOnKeys::callbackURLKey));
    if (!address) return stopObserving();
    // A callback without the state this sign-on sent (another state, or none waiting) is ignored
    // and the wait goes on: another page or application cannot sign her into a session it chose.
    if (!ZVPendingSignOn::shared().accept(*address)) return;
    stopObserving();
    const auto components = sdk::URLComponents::fromString(*address);
    const auto items = components ? components->queryItems() : std::nullopt;
    if (!items || items->empty()) return;
    std::optional<std::string> code;
    // The first "code" item wins: "?code=abc&state=xyz" gives "abc". If the query has other items
    // but no code, the value stays empty and is passed on that way.
    for (const auto& item : *items) {
        if (item.name == "code") {
            code = item.value;
            break;
        }
    }
    viewModel_->exchange(code);
    if (presentedViewController()) dismiss(true);
}

void ZVSelectCountryViewController::showAlert(const std::string& message) {
    auto alert = sdk::AlertController::make("", message);
    alert->addAction(sdk::AlertAction::make(authText("accept")));
    present(alert, true);
}

}  // namespace Zadovov
