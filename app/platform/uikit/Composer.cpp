// Composer.cpp — composers and their window, the address openers, the sectioned data source.
#include "platform/uikit/Composer.h"

#include <cstdio>
#include <cctype>
#include <mutex>
#include <set>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <sdk/net/URL.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Storyboard.h>

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {

// MARK: Composers

std::shared_ptr<sdk::MessageComposeViewController> ZVComposeBuilder::messageComposer() {
    // Null means this device cannot send texts, so callers must check the result before presenting
    // it.
    if (!sdk::MessageComposeViewController::canSendText()) return nullptr;
    messageController = std::make_shared<sdk::MessageComposeViewController>();
    messageController->body = body.value_or("");
    if (phoneNumbers) messageController->recipients = *phoneNumbers;
    // The builder must already be owned by a shared pointer, otherwise shared_from_this throws.
    messageController->messageComposeDelegate = std::static_pointer_cast<sdk::MessageComposeDelegate>(shared_from_this());
    return messageController;
}

std::shared_ptr<sdk::MailComposeViewController> ZVComposeBuilder::mailComposer() {
    if (!sdk::MailComposeViewController::canSendMail()) return nullptr;
    mailController = std::make_shared<sdk::MailComposeViewController>();
    mailController->mailComposeDelegate = std::static_pointer_cast<sdk::MailComposeDelegate>(shared_from_this());
    // Recipients are set even when there are none, as an empty list, while a missing body leaves
    // the composer's own.
    mailController->setToRecipients(mails.value_or(std::vector<std::string>{}));
    if (body) mailController->setMessageBody(*body, false);
    return mailController;
}

void ZVComposeBuilder::presentMailComposer() {
    // The list is taken before the new window is made, so the level below is measured against the
    // windows that were already there.
    const auto windows = sdk::Window::allWindows();
    customWindow = std::make_shared<sdk::Window>(sdk::Screen::main().bounds());
    // An empty controller serves only as the base from which the composer is presented.
    customWindow->setRootViewController(std::make_shared<sdk::ViewController>());
    double level = 1.0;
    // Searches from the end for the last window that is not null and goes one level above it. If
    // that window has level 0 the new one gets 1, and with no window at all the level stays 1.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (*it && *it != customWindow) {
            level = (*it)->windowLevel + 1.0;
            break;
        }
    }
    customWindow->windowLevel = level;
    customWindow->makeKeyAndVisible();
    if (auto composer = mailComposer()) customWindow->rootViewController()->present(composer, true);
}

void ZVComposeBuilder::finish(sdk::ViewController& composer) {
    // The delegate is only tested for being alive here; nothing is called on it.
    if (delegate.lock()) composer.view()->endEditing(true);
    composer.dismiss(true);
    // There is a window only when the composer came through presentMailComposer. Hiding comes
    // before the release, as the pointer is needed for it.
    if (customWindow) customWindow->setHidden(true);
    customWindow.reset();
}

void ZVComposeBuilder::didFinishWith(sdk::MessageComposeViewController& controller, sdk::MessageComposeDelegate::Result) {
    // Keeps the builder alive to the end of the method, since closing the composer may drop the
    // last outside reference while members are still to be reset.
    auto keep = shared_from_this();
    finish(controller);
    // Released last, because finish still works on the controller through a plain reference.
    messageController.reset();
}

void ZVComposeBuilder::didFinishWith(sdk::MailComposeViewController& controller, sdk::MailComposeDelegate::Result,
                                     std::optional<sdk::Error>) {
    auto keep = shared_from_this();
    // The result and the error are not looked at: sent, cancelled and failed mails close the same
    // way.
    finish(controller);
    mailController.reset();
}

// MARK: Openers

std::shared_ptr<sdk::Toolbar> ZVCoreUtils::doneToolbar(std::function<void()> action) {
    auto bar = std::make_shared<sdk::Toolbar>();
    bar->setTintColor(sdk::Color::black());
    // colorFromHex accepts the digits without a leading "#".
    bar->barTintColor = colorFromHex("CBCFD5");
    bar->sizeToFit();
    bar->isUserInteractionEnabled = true;
    // The flexible spaces take up the free width and push the button to the right end.
    bar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::make("Ok", std::move(action), sdk::BarButtonItem::Style::plain)},
                  false);
    return bar;
}

bool ZVCoreUtils::open(const std::optional<std::string>& phoneNumber, std::string_view urlScheme) {
    if (!phoneNumber) return false;
    // The scheme is used as given, so it must bring its own separator. With "tel:", the number
    // "+12 (34) 56" becomes "tel:123456"; the plus sign is dropped along with the other characters
    // that are not digits.
    std::string url(urlScheme);
    for (unsigned char c : *phoneNumber) {
        if (c >= '0' && c <= '9') url.push_back(static_cast<char>(c));
    }
    auto& opener = sdk::URLOpener::shared();
    if (!opener.canOpenURL(url)) return false;
    opener.open(url);
    // True means the address was handed to the opener, not that the call or message went through.
    return true;
}

std::optional<std::string> ZVCoreUtils::mailtoURL(std::string_view address) {
    // One "@" with a local part and a domain of dot-separated labels; no spaces or controls.
    const auto at = address.find('@');
    // Refuses a missing "@", an empty local part and a second "@".
    if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto local = address.substr(0, at);
    const auto domain = address.substr(at + 1);
    // Empty labels are refused, and so is a domain without a dot, such as a bare host name.
    if (domain.empty() || domain.front() == '.' || domain.back() == '.' ||
        domain.find("..") != std::string_view::npos || domain.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    // The unsigned type matters: isalnum is undefined for the negative values a plain char can
    // take with bytes outside ASCII.
    for (unsigned char c : domain) {
        if (!(std::isalnum(c) || c == '-' || c == '.')) return std::nullopt;
    }
    // The percent sign is not in the list, so a local part that is already percent-encoded is
    // refused instead of being encoded twice.
    static const std::string localAllowed = "!#$&'*+-/=^_`{|}~.";
    for (unsigned char c : local) {
        if (!(std::isalnum(c) || localAllowed.find(static_cast<char>(c)) != std::string::npos)) return std::nullopt;
    }
    // Percent-encode everything but unreserved characters, so no part of the text can add
    // headers, recipients or a body to the address.
    std::string out = "mailto:";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : address) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '@') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half of the byte first, then the low half. A "+" is 43, so 43 >> 4 gives 2 and
            // 43 & 15 gives 11, which is written as %2B.
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

bool ZVCoreUtils::openMail(const std::optional<std::string>& address) {
    if (!address) return false;
    // The mail application's own address, the text after it unchanged.
    const std::string url = "message://" + *address;
    // False covers three cases: no address, a text that does not parse as a URL, and an address
    // the opener cannot handle.
    if (!sdk::URL::fromString(url)) return false;
    auto& opener = sdk::URLOpener::shared();
    if (!opener.canOpenURL(url)) return false;
    opener.open(url);
    return true;
}

// MARK: Data source

namespace {
// Created on first use, so cell classes can be registered from static initialisers whatever order
// they run in.
std::mutex& classesMutex() {
    static std::mutex m;
    return m;
}
// Touch the map only with classesMutex held, as registerCellClass and registerCells do.
std::map<std::string, ZVDataSourceBindable::CellFactory>& cellClasses() {
    static std::map<std::string, ZVDataSourceBindable::CellFactory> classes;
    return classes;
}
}  // namespace

bool ascendingSectionOrder(const std::string& first, const std::string& second) {
    // Equal titles must give false, because the sort needs a strict ordering.
    if (first == second) return false;
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfc = icu::Normalizer2::getNFCInstance(status);
    // Without the normaliser the raw bytes are compared, which is still a valid order.
    if (U_FAILURE(status)) return first < second;
    auto composed = [&](const std::string& text) {
        UErrorCode error = U_ZERO_ERROR;
        // Composing first makes an accented letter compare the same whether it is stored as one
        // character or as a letter plus a combining mark.
        const auto out = nfc->normalize(icu::UnicodeString::fromUTF8(text), error);
        std::string utf8;
        if (U_FAILURE(error)) return text;
        return out.toUTF8String(utf8);
    };
    // UTF-8 bytes order as the scalars they encode.
    return composed(first) < composed(second);
}

ZVDataSourceBindable::ZVDataSourceBindable(std::vector<Item> items, std::function<std::string(const Item&)> sectionForCell,
                                           std::function<bool(const std::string&, const std::string&)> criteria)
    : items(std::move(items)), sectionForCell(std::move(sectionForCell)), sectionsOrderCriteria(std::move(criteria)) {}

std::map<std::string, std::vector<ZVDataSourceBindable::Item>> ZVDataSourceBindable::groupedItems() const {
    std::map<std::string, std::vector<Item>> grouped;
    // Without a section function there are no sections, so a table shows nothing even when items
    // exist.
    if (!sectionForCell) return grouped;
    // Items keep their list order inside a section. The grouping is rebuilt on every call, so the
    // function must give the same title for the same item each time, or section counts and rows
    // would disagree.
    for (const auto& item : items) grouped[sectionForCell(item)].push_back(item);
    return grouped;
}

std::vector<std::string> ZVDataSourceBindable::orderedSectionTitles() const {
    std::vector<std::string> titles;
    for (const auto& [title, list] : groupedItems()) titles.push_back(title);
    // Titles arrive in the map's byte order. That order stands when no criteria is set, and the
    // stable sort keeps it between titles the criteria treats as equal.
    if (sectionsOrderCriteria) std::stable_sort(titles.begin(), titles.end(), sectionsOrderCriteria);
    return titles;
}

std::vector<std::string> ZVDataSourceBindable::cellIdentifiers(const std::vector<Item>& of) {
    std::set<std::string> ids;
    for (const auto& item : of) {
        // Null items and items without an assembler are skipped. The set drops repeated
        // identifiers, so a cell class shared by many rows is registered once.
        if (auto a = item ? item->assembler() : nullptr) ids.insert(a->identifier());
    }
    return {ids.begin(), ids.end()};
}

void ZVDataSourceBindable::registerCellClass(const std::string& identifier, CellFactory factory) {
    std::lock_guard lock(classesMutex());
    // A second registration under the same identifier replaces the first. It reaches a table only
    // through a later registerCells call.
    cellClasses()[identifier] = std::move(factory);
}

std::vector<std::string> ZVDataSourceBindable::registerCells(sdk::TableView& in, const std::optional<std::vector<Item>>& list) const {
    std::vector<std::string> missing;
    // The stored items are used only when no list is passed; an empty list registers nothing.
    for (const auto& id : cellIdentifiers(list.value_or(items))) {
        // An interface file wins over a cell class registered under the same identifier.
        if (sdk::Nib::exists(id)) {
            in.registerNib(id, id);
            continue;
        }
        std::lock_guard lock(classesMutex());
        auto it = cellClasses().find(id);
        if (it != cellClasses().end()) {
            in.registerCell(id, it->second);
        } else {
            std::fprintf(stderr, "ZVDataSourceBindable: no interface file and no cell class under \"%s\"\n", id.c_str());
            missing.push_back(id);
        }
    }
    // Identifiers returned here have no cell behind them, and their rows fall back to plain cells
    // in cellForRowAt.
    return missing;
}

// One section per distinct title, the same count as orderedSectionTitles gives, so section indexes
// line up with the titles.
int ZVDataSourceBindable::numberOfSections(sdk::TableView&) { return static_cast<int>(groupedItems().size()); }

int ZVDataSourceBindable::numberOfRowsInSection(sdk::TableView&, int section) {
    const auto titles = orderedSectionTitles();
    // An index past the titles reports no rows instead of reading outside the list.
    if (section < 0 || static_cast<std::size_t>(section) >= titles.size()) return 0;
    return static_cast<int>(groupedItems()[titles[static_cast<std::size_t>(section)]].size());
}

std::optional<std::string> ZVDataSourceBindable::titleForHeaderInSection(sdk::TableView&, int section) {
    const auto titles = orderedSectionTitles();
    if (section < 0 || static_cast<std::size_t>(section) >= titles.size()) return std::nullopt;
    return titles[static_cast<std::size_t>(section)];
}

std::shared_ptr<sdk::TableViewCell> ZVDataSourceBindable::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) {
    const auto titles = orderedSectionTitles();
    auto grouped = groupedItems();
    // A path outside the current items gets an empty cell, for example when the table still asks
    // for a row after the list has shrunk.
    if (path.section < 0 || static_cast<std::size_t>(path.section) >= titles.size()) {
        return std::make_shared<sdk::TableViewCell>();
    }
    auto it = grouped.find(titles[static_cast<std::size_t>(path.section)]);
    if (it == grouped.end() || path.row < 0 || static_cast<std::size_t>(path.row) >= it->second.size()) {
        return std::make_shared<sdk::TableViewCell>();
    }
    auto assembler = it->second[static_cast<std::size_t>(path.row)]->assembler();
    auto cell = table.dequeueReusableCell(assembler->identifier(), path);
    // A row whose cell was never registered shows a plain cell.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    // Comes after the dequeue, so a reused cell is loaded with this row's view model before it is
    // shown.
    assembler->configure(cell);
    return cell;
}

// Collections ignore the sections and show the items as one flat list in their stored order.
int ZVDataSourceBindable::numberOfItemsInSection(sdk::CollectionView&, int) { return static_cast<int>(items.size()); }

std::shared_ptr<sdk::CollectionViewCell> ZVDataSourceBindable::cellForItemAt(sdk::CollectionView& collection,
                                                                            const sdk::IndexPath& path) {
    // Unlike the table version, a row outside the list throws std::out_of_range; a negative row
    // turns into a huge index and throws too.
    auto assembler = items.at(static_cast<std::size_t>(path.row))->assembler();
    auto cell = collection.dequeueReusableCell(assembler->identifier(), path);
    assembler->configure(cell);
    return cell;
}

void Alert::show(const std::string& title, const std::string& message, const std::vector<AlertAction>& actions,
                 sdk::ViewController& on) const {
    auto alert = sdk::AlertController::make(title, message, sdk::AlertController::Style::alert);
    for (const auto& a : actions) {
        // The handler is copied into the closure, since the caller's action list may be gone by
        // the time a button is tapped.
        auto handler = a.handler;
        alert->addAction(sdk::AlertAction::make(a.title, a.style, [handler](sdk::AlertAction&) {
            // An action may come without a handler.
            if (handler) handler();
        }));
    }
    on.present(alert, true);
}

}  // namespace Zadovov
