// ZVConfiguration.h — the settings screen: the notification switches kept in the consultant's
// document, the shake-to-report switch when bug reporting is on, and the version with a note
// when a different version is recorded; its groups and view model.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

struct Option {
    std::string identifier;  // the row's accessibility identifier
    std::string title;
    std::function<bool()> isEnabled;
    // The switch changed to this state.
    std::function<void(bool on)> action;
};

class ZVConfigurationViewModelItem {
public:
    virtual ~ZVConfigurationViewModelItem() = default;
    std::vector<Option> options;
    virtual std::string sectionTitle() const = 0;
    std::size_t numberOfRows() const { return options.size(); }
};

class ZVConfigurationGeneralViewModel final : public ZVConfigurationViewModelItem, public ZVViewModel {
public:
    explicit ZVConfigurationGeneralViewModel(std::vector<Option> o) { options = std::move(o); }
    std::string sectionTitle() const override { return "General"; }
};

class ZVConfigurationNotificationViewModel final : public ZVConfigurationViewModelItem, public ZVViewModel {
public:
    explicit ZVConfigurationNotificationViewModel(std::vector<Option> o) { options = std::move(o); }
    std::string sectionTitle() const override { return "Notificaciones"; }
};

class ZVConfigurationViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVConfigurationViewModel> {
public:
    static constexpr std::string_view shakeKey = "shake";
    static constexpr std::string_view newsKey = "newsNotificationEnable";
    static constexpr std::string_view orderTrackingKey = "orderTrackingNotificationEnable";
    static constexpr int orderTrackingType = 1;
    static constexpr int newsType = 2;

    explicit ZVConfigurationViewModel(std::shared_ptr<ZVDocumentStoreClientProtocol> documentDatabaseClient = nullptr);

    std::shared_ptr<ZVDocumentStoreClientProtocol> documentDatabaseClient;
    std::vector<std::shared_ptr<ZVConfigurationViewModelItem>> items;
    std::optional<ZVUser> user;
    std::string tagType = "config";
    std::function<void()> onOptionsDidLoad;
    std::function<void(bool)> shouldLoaderStart;
    std::function<void(bool)> onVersionDidLoad;
    // The stored consultant, the bug-reporting flag and the running version (replaceable in tests).
    std::function<std::optional<ZVUser>()> storedUser;
    std::function<bool()> bugReporterEnabled;
    std::function<std::string()> applicationVersion;

    void loadOptions();
    void checkVersion();
    // A notification switch: the negation of the flag kept under the key is written to the
    // document and kept in the preferences.
    void changeNotification(std::string_view key, int type);
    // The shake switch: on means shake-to-report is on ("shake" stores the opposite).
    static void changeShake(bool on);
    static bool isShakeOn();
};

class ZVConfigurationViewController : public ZVViewController,
                                      public LoadingState,
                                      public sdk::TableViewDataSource,
                                      public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Configuration";
    static constexpr std::string_view identifier = "ZVConfigurationViewController";
    static constexpr std::string_view tableIdentifier = "config.table";
    static constexpr std::string_view versionIdentifier = "config.version";
    static constexpr std::string_view newVersionIdentifier = "config.newVersion";
    static constexpr std::string_view switchOptionIdentifier = "ZVSwitchOption";
    static constexpr double rowHeight = 50;

    std::shared_ptr<ZVConfigurationViewModel> configurationViewModel();
    // One section a group, one switch row a option, the version and its note under the list.
    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<sdk::Label> versionNumberText;
    std::shared_ptr<sdk::View> hasNewVersionText;

    void viewDidLoad() override;
    // The navigation bar's shadow, unless the screen is one of several pages of a container.
    void viewWillAppear(bool animated) override;
    std::optional<std::string> tagType() const override { return std::string("config"); }
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    virtual void setupTableView();
    virtual void setupBindings();

    // The table's data source and delegate.
    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int section) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return rowHeight; }

private:
    std::shared_ptr<ZVConfigurationViewModel> viewModel_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
};

}  // namespace Zadovov::profile
