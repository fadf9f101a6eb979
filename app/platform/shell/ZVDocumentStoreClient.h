// ZVDocumentStoreClient.h — the application's only gateway to the cloud document database:
// the user's document (terms, version, notification switches), the push-token document, and
// the shortcut and filter documents of the stored profile, all under the stored country.
//
//   countries/{country}/users/{user code}                       user document
//   countries/{country}/users/{user code}/tokens/ios            push tokens
//   countries/{country}/profiles/{profile}/shortcuts/{id}       shortcuts
//   countries/{country}/profiles/{profile}/screens/{screen}/filters/{id}[/options/{id}]
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sdk/docdb/Firestore.h>

namespace Zadovov {

// A shortcut document that qualifies: all three fields, platform "Todos" or "App".
struct ZVShortcutEntry {
    std::string identifier;
    std::string title;
    std::int64_t order = 0;
    bool operator==(const ZVShortcutEntry&) const = default;
};

// A shortcut's menu item as the areas outside the menu hold it: its identifier, the menu area's
// item itself, which only the menu reads, and the address template of a web entry.
struct ZVShortcutMenuItem {
    std::string id;
    std::shared_ptr<const void> item;
    std::optional<std::string> url;
};

// The stored profile's shortcuts matched to the menu, as their menu items in shortcut order (the
// built-in list when the documents or the menu cannot be read). The menu area sets it at launch;
// unset, it hands back nothing.
using ZVShortcutMenuItemsSource = std::function<void(std::function<void(std::vector<ZVShortcutMenuItem>)>)>;
ZVShortcutMenuItemsSource& zvShortcutMenuItemsSource();

// A filter (or filter-option) document: its identifier and its fields, with "path" set to the
// identifier for filters.
struct ZVFilterDocument {
    std::string identifier;
    sdk::docdb::DocumentData data;
    bool operator==(const ZVFilterDocument&) const = default;
};

struct ZVNotificationSettings {
    bool news = true;
    bool orderTracking = true;
    bool operator==(const ZVNotificationSettings&) const = default;
};

class ZVDocumentStoreClientProtocol {
public:
    virtual ~ZVDocumentStoreClientProtocol() = default;
    virtual sdk::docdb::CollectionReference usersCollection() const = 0;
    // Nothing when the read fails or the document has no data; a field of another type reads as false.
    virtual void fetchTermsAccepted(std::int64_t userCode, std::function<void(std::optional<bool>)> completion) const = 0;
    // Nothing when the field is missing or not text, or the read fails.
    virtual void fetchVersionApp(std::int64_t userCode, std::function<void(std::optional<std::string>)> completion) const = 0;
    virtual void fetchNotificationSettings(std::int64_t userCode,
                                           std::function<void(std::optional<ZVNotificationSettings>)> completion) const = 0;
    virtual void saveTermsAcceptance(std::int64_t userCode) const = 0;
    // The same write, with a completion once it has ended (the error when it failed), so a
    // later read sees it.
    virtual void saveTermsAcceptanceWithCompletion(std::int64_t userCode, std::function<void(std::optional<sdk::Error>)> completion) const {
        saveTermsAcceptance(userCode);
        if (completion) completion(std::nullopt);
    }
    virtual void saveAppVersion(const std::string& version, std::int64_t userCode) const = 0;
    // Kind 1: order tracking, kind 2: news; any other kind, or no stored user, writes nothing.
    virtual void updateNotificationSetting(int kind, bool enabled) const = 0;
    virtual void activatePushToken(const std::string& token, std::int64_t userCode) const = 0;
    virtual void deactivatePushToken(const std::string& token, std::int64_t userCode) const = 0;
    // The qualifying shortcut documents of the stored profile, in the database's order;
    // nothing when the read fails (the caller then uses its fallback shortcuts).
    virtual void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> completion) const = 0;
    // The filters of a screen by "order" ascending; empty when the read fails. Without a screen
    // (or with a name that is not a list screen's) nothing is read and the completion is not called.
    virtual void fetchFilters(std::optional<std::string> screen,
                              std::function<void(std::vector<ZVFilterDocument>)> completion) const = 0;
    virtual void fetchFilterOptions(const std::string& filterPath, std::optional<std::string> screen,
                                    std::function<void(std::vector<ZVFilterDocument>)> completion) const = 0;
};

class ZVDocumentStoreClient final : public ZVDocumentStoreClientProtocol {
public:
    // The list screens whose filters the database holds.
    static constexpr std::array<std::string_view, 6> filterScreens{"group", "orders", "payments", "indicators",
                                                                   "installments", "campaignsResellers"};

    // Over the process-wide database unless another is given. `storedUserCode` gives the
    // signed-in user's code (by default the "code" of the stored "ZVUserKey" record).
    explicit ZVDocumentStoreClient(std::shared_ptr<sdk::docdb::Firestore> database = nullptr,
                                   std::function<std::optional<std::int64_t>()> storedUserCode = {});

    // The stored country's document identifier: its "country" text, in lower case.
    static std::string countryDocumentID();
    static std::string profileCode();
    // The signed-in user's code from the stored "ZVUserKey" JSON record.
    static std::optional<std::int64_t> storedUserCodeFromPreferences();

    sdk::docdb::CollectionReference usersCollection() const override;
    void fetchTermsAccepted(std::int64_t userCode, std::function<void(std::optional<bool>)> completion) const override;
    void fetchVersionApp(std::int64_t userCode, std::function<void(std::optional<std::string>)> completion) const override;
    void fetchNotificationSettings(std::int64_t userCode,
                                   std::function<void(std::optional<ZVNotificationSettings>)> completion) const override;
    void saveTermsAcceptance(std::int64_t userCode) const override;
    void saveTermsAcceptanceWithCompletion(std::int64_t userCode, std::function<void(std::optional<sdk::Error>)> completion) const override;
    void saveAppVersion(const std::string& version, std::int64_t userCode) const override;
    void updateNotificationSetting(int kind, bool enabled) const override;
    void activatePushToken(const std::string& token, std::int64_t userCode) const override;
    void deactivatePushToken(const std::string& token, std::int64_t userCode) const override;
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> completion) const override;
    void fetchFilters(std::optional<std::string> screen, std::function<void(std::vector<ZVFilterDocument>)> completion) const override;
    void fetchFilterOptions(const std::string& filterPath, std::optional<std::string> screen,
                            std::function<void(std::vector<ZVFilterDocument>)> completion) const override;

private:
    sdk::docdb::Firestore& database() const;
    std::string countryPath() const;
    void readUser(std::int64_t userCode, std::function<void(std::optional<sdk::docdb::DocumentSnapshot>)> completion) const;
    void merge(const std::string& documentPath, const sdk::docdb::DocumentData& data,
               std::function<void(std::optional<sdk::Error>)> completion = nullptr) const;

    std::shared_ptr<sdk::docdb::Firestore> database_;
    std::function<std::optional<std::int64_t>()> storedUserCode_;
};

}  // namespace Zadovov
