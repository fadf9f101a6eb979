// Composer.h — the message and mail composers with their window, the shared openers of phone,
// text-message and mail addresses, the "Ok" accessory bar, a sectioned data source over cell
// items, and text values of the bundle's information list; plus the simple alert presenter.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/CellBinding.h"

namespace Zadovov {

// Adopted by the screens that use a compose builder (the builder only checks it is alive).
class ZVComposeBuilderProtocol {
public:
    virtual ~ZVComposeBuilderProtocol() = default;
};

class ZVComposeBuilder final : public sdk::MailComposeDelegate,
                               public sdk::MessageComposeDelegate,
                               public std::enable_shared_from_this<ZVComposeBuilder> {
public:
    std::shared_ptr<sdk::Window> customWindow;
    std::optional<std::string> body;
    std::optional<std::vector<std::string>> phoneNumbers;
    std::optional<std::vector<std::string>> mails;
    std::shared_ptr<sdk::MessageComposeViewController> messageController;
    std::shared_ptr<sdk::MailComposeViewController> mailController;
    std::weak_ptr<ZVComposeBuilderProtocol> delegate;

    // Nothing when the device cannot send texts / mail.
    std::shared_ptr<sdk::MessageComposeViewController> messageComposer();
    std::shared_ptr<sdk::MailComposeViewController> mailComposer();
    // A window of its own above the others, presenting the mail composer.
    void presentMailComposer();

    void didFinishWith(sdk::MessageComposeViewController& controller, sdk::MessageComposeDelegate::Result) override;
    void didFinishWith(sdk::MailComposeViewController& controller, sdk::MailComposeDelegate::Result,
                       std::optional<sdk::Error>) override;

private:
    void finish(sdk::ViewController& composer);
};

class ZVCoreUtils {
public:
    // Two flexible spaces and an "Ok" button running `action`.
    static std::shared_ptr<sdk::Toolbar> doneToolbar(std::function<void()> action);
    // Opens <scheme><digits of the text>; false for no text, no URL, or one nothing opens.
    static bool open(const std::optional<std::string>& phoneNumber, std::string_view urlScheme);
    static bool call(const std::optional<std::string>& phoneNumber) { return open(phoneNumber, "tel://"); }
    static bool sendSMS(const std::optional<std::string>& phoneNumber) { return open(phoneNumber, "sms://"); }
    // Opens "message://" followed by the text unchanged; false for no text, no URL, or one
    // nothing opens.
    static bool openMail(const std::optional<std::string>& address);
    // The "mailto:" address for a mail address, or nothing when the text is not one.
    static std::optional<std::string> mailtoURL(std::string_view address);
};

// The default order of section titles: ascending by Unicode scalars, canonically equivalent
// titles counting as the same text (neither goes before the other).
bool ascendingSectionOrder(const std::string& first, const std::string& second);

// A table and collection data source over cell items grouped into ordered, titled sections.
class ZVDataSourceBindable final : public sdk::TableViewDataSource, public sdk::CollectionViewDataSource {
public:
    using Item = std::shared_ptr<CellRepresentableType>;
    ZVDataSourceBindable(std::vector<Item> items, std::function<std::string(const Item&)> sectionForCell,
                         std::function<bool(const std::string&, const std::string&)> sectionsOrderCriteria =
                             &ascendingSectionOrder);

    std::vector<Item> items;
    std::function<std::string(const Item&)> sectionForCell;
    std::function<bool(const std::string&, const std::string&)> sectionsOrderCriteria;

    std::map<std::string, std::vector<Item>> groupedItems() const;
    std::vector<std::string> orderedSectionTitles() const;
    static std::vector<std::string> cellIdentifiers(const std::vector<Item>& of);
    // Registers each identifier's cell: the interface file of that name when there is one, else
    // the cell class registered under it with registerCellClass. The identifiers with neither
    // are named on stderr and returned; their rows show a plain cell.
    std::vector<std::string> registerCells(sdk::TableView& in, const std::optional<std::vector<Item>>& items = std::nullopt) const;
    using CellFactory = sdk::TableView::CellFactory;
    static void registerCellClass(const std::string& identifier, CellFactory factory);

    using sdk::CollectionViewDataSource::numberOfSections;
    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
};


// One button of a simple alert.
struct AlertAction {
    std::string title;
    sdk::AlertAction::Style style = sdk::AlertAction::Style::defaultStyle;
    std::function<void()> handler;
};

// Shows an alert of buttons on a screen (held as a type by its screen).
class AlertableType {
public:
    virtual ~AlertableType() = default;
    virtual void show(const std::string& title, const std::string& message, const std::vector<AlertAction>& actions,
                      sdk::ViewController& on) const = 0;
};

class Alert final : public AlertableType {
public:
    void show(const std::string& title, const std::string& message, const std::vector<AlertAction>& actions,
              sdk::ViewController& on) const override;
};

}  // namespace Zadovov
