// ZVDocumentStoreClient.cpp — document paths from the stored country and profile, reads mapped
// to the application's values with their defaults, and merge writes.
#include "platform/shell/ZVDocumentStoreClient.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Clock.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVProfileType.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace {

// Reads and writes the user, push-token, shortcut and filter documents that lie under the stored
// country. Each call builds its path anew from the preferences, so a changed country or profile
// takes effect with the next call. User reads share one helper that turns a failed read and a
// missing document into the same empty result, after which each caller applies its own default.
// Writes go through one merge helper, which logs failures and passes the outcome on when a
// completion was given. Filter queries share one conversion from snapshots to the application's
// values.
std::string lowercased(std::string text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// One path segment from outside input: non-empty, no separators, not "." or "..".
bool isSafeSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    // The cast matters where char is signed: bytes of UTF-8 letters would be negative there, count
    // as below 0x20 and be refused as control characters.
    return std::none_of(segment.begin(), segment.end(), [](char c) {
        return c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

// A true result also guarantees that the optional holds a value, which the filter queries rely on
// when they dereference it.
bool isFilterScreen(const std::optional<std::string>& screen) {
    if (!screen) return false;
    const auto& list = ZVDocumentStoreClient::filterScreens;
    return std::find(list.begin(), list.end(), *screen) != list.end();
}

std::vector<ZVFilterDocument> documentsOf(const sdk::Result<sdk::docdb::QuerySnapshot, sdk::Error>& result, bool setPath) {
    std::vector<ZVFilterDocument> out;
    // A failed read gives the same empty list as a query without matches, so callers cannot tell
    // the two apart.
    if (!result) return out;
    for (const auto& snapshot : result.value().documents) {
        ZVFilterDocument document{snapshot.documentID(), snapshot.data().value_or(sdk::docdb::DocumentData{})};
        // Replaces any "path" field the document itself holds. The value is the identifier that
        // fetchFilterOptions takes as its filterPath.
        if (setPath) document.data["path"] = snapshot.documentID();
        out.push_back(std::move(document));
    }
    return out;
}

}  // namespace

ZVDocumentStoreClient::ZVDocumentStoreClient(std::shared_ptr<sdk::docdb::Firestore> database,
                                             std::function<std::optional<std::int64_t>()> storedUserCode)
    : database_(std::move(database)), storedUserCode_(std::move(storedUserCode)) {
    // An empty function would throw when called in updateNotificationSetting, so the preference
    // reader takes its place here.
    if (!storedUserCode_) storedUserCode_ = &ZVDocumentStoreClient::storedUserCodeFromPreferences;
}

sdk::docdb::Firestore& ZVDocumentStoreClient::database() const {
    return database_ ? *database_ : sdk::docdb::Firestore::firestore();
}

std::string ZVDocumentStoreClient::countryDocumentID() { return lowercased(localized("country", countryType::current())); }

std::string ZVDocumentStoreClient::profileCode() { return std::string(profileType::rawValue(profileType::current())); }

std::optional<std::int64_t> ZVDocumentStoreClient::storedUserCodeFromPreferences() {
    auto text = ZVPersistencyCoordinator::string(PreferenceKeys::userKey);
    if (!text) return std::nullopt;
    auto user = sdk::json::parseOrDiscarded(*text);
    if (user.is_discarded() || !user.is_object()) return std::nullopt;
    auto code = user.find("code");
    // Only a JSON integer counts: {"code": 12} gives 12, while "12" as text or 12.5 gives nothing.
    if (code == user.end() || !code->is_number_integer()) return std::nullopt;
    return code->get<std::int64_t>();
}

std::string ZVDocumentStoreClient::countryPath() const {
    auto id = countryDocumentID();
    // The identifier must stay one path segment. An empty text or one with a slash would change
    // the number of segments and so the document addressed; such a country uses "countries/none"
    // instead.
    if (!isSafeSegment(id)) id = "none";
    return "countries/" + id;
}

sdk::docdb::CollectionReference ZVDocumentStoreClient::usersCollection() const {
    return database().collection(countryPath() + "/users");
}

void ZVDocumentStoreClient::readUser(std::int64_t userCode,
                                     std::function<void(std::optional<sdk::docdb::DocumentSnapshot>)> completion) const {
    usersCollection().document(std::to_string(userCode)).getDocument([completion = std::move(completion)](auto result) {
        // Both cases end in nullopt, so a snapshot that reaches a caller's completion belongs to
        // an existing document.
        if (!result || !result.value().exists()) return completion(std::nullopt);
        completion(result.value());
    });
}

void ZVDocumentStoreClient::fetchTermsAccepted(std::int64_t userCode, std::function<void(std::optional<bool>)> completion) const {
    readUser(userCode, [completion = std::move(completion)](std::optional<sdk::docdb::DocumentSnapshot> snapshot) {
        if (!snapshot) return completion(std::nullopt);
        auto field = snapshot->get("termsAndConditionsAccepted");
        // An existing user document without the field counts as not accepted. Nullopt is kept for
        // the case where no document could be read.
        completion(field ? field->boolValue().value_or(false) : false);
    });
}

void ZVDocumentStoreClient::fetchVersionApp(std::int64_t userCode,
                                            std::function<void(std::optional<std::string>)> completion) const {
    readUser(userCode, [completion = std::move(completion)](std::optional<sdk::docdb::DocumentSnapshot> snapshot) {
        if (!snapshot) return completion(std::nullopt);
        auto field = snapshot->get("versionApp");
        if (!field || !field->stringValue()) return completion(std::nullopt);
        completion(*field->stringValue());
    });
}

void ZVDocumentStoreClient::fetchNotificationSettings(std::int64_t userCode,
                                                      std::function<void(std::optional<ZVNotificationSettings>)> completion) const {
    readUser(userCode, [completion = std::move(completion)](std::optional<sdk::docdb::DocumentSnapshot> snapshot) {
        if (!snapshot) return completion(std::nullopt);
        ZVNotificationSettings settings;
        // Both switches start as true, and a missing field or one of another type leaves them so.
        // Only a stored false turns a notification off, the opposite default to the terms field.
        if (auto f = snapshot->get("newsNotificationEnable")) settings.news = f->boolValue().value_or(true);
        if (auto f = snapshot->get("orderTrackingNotificationEnable")) settings.orderTracking = f->boolValue().value_or(true);
        completion(settings);
    });
}

// Writes the given fields into the document with the merge flag set, so its other fields stay.
// This is what lets terms, version and notification switches share one user document though each
// is saved alone.
void ZVDocumentStoreClient::merge(const std::string& documentPath, const sdk::docdb::DocumentData& data,
                                  std::function<void(std::optional<sdk::Error>)> completion) const {
    // The path is captured by copy because the callback may run after this call has returned, when
    // the caller's temporary string is gone.
    database().document(documentPath).setData(data, true, [documentPath, completion](std::optional<sdk::Error> error) {
        if (error) std::fprintf(stderr, "ZVDocumentStoreClient: writing %s failed: %s\n", documentPath.c_str(),
                                error->localizedDescription.c_str());
        if (completion) completion(error);
    });
}

void ZVDocumentStoreClient::saveTermsAcceptance(std::int64_t userCode) const { saveTermsAcceptanceWithCompletion(userCode, nullptr); }

void ZVDocumentStoreClient::saveTermsAcceptanceWithCompletion(std::int64_t userCode,
                                                              std::function<void(std::optional<sdk::Error>)> completion) const {
    // Seconds since 1970, stored as text rather than as a number: 1700000000.5 is written as
    // "1700000000.5".
    const double now = sdk::Date::now().timeIntervalSince1970;
    merge(countryPath() + "/users/" + std::to_string(userCode),
          {{"termsAndConditionsAccepted", true}, {"termsAndConditionsDate", nlohmann::json(now).dump()}},
          std::move(completion));
}

void ZVDocumentStoreClient::saveAppVersion(const std::string& version, std::int64_t userCode) const {
    merge(countryPath() + "/users/" + std::to_string(userCode), {{"versionApp", version}});
}

void ZVDocumentStoreClient::updateNotificationSetting(int kind, bool enabled) const {
    std::string field;
    if (kind == 1) field = "orderTrackingNotificationEnable";
    else if (kind == 2) field = "newsNotificationEnable";
    else return;
    // Asked at each write, so the setting goes to the user stored at that moment. Unlike the other
    // writes, this one gets no user code from its caller.
    auto code = storedUserCode_();
    if (!code) return;
    merge(countryPath() + "/users/" + std::to_string(*code), {{field, enabled}});
}

void ZVDocumentStoreClient::activatePushToken(const std::string& token, std::int64_t userCode) const {
    // The token itself becomes the field name below, so an empty one has nothing to be stored
    // under.
    if (token.empty()) return;
    // One document holds all of the user's tokens, one boolean field per token. Merging adds or
    // updates this token and leaves those of other devices as they are.
    merge(countryPath() + "/users/" + std::to_string(userCode) + "/tokens/ios", {{token, true}});
}

void ZVDocumentStoreClient::deactivatePushToken(const std::string& token, std::int64_t userCode) const {
    if (token.empty()) return;
    // The token's field stays in the document with the value false; it is not removed.
    merge(countryPath() + "/users/" + std::to_string(userCode) + "/tokens/ios", {{token, false}});
}

ZVShortcutMenuItemsSource& zvShortcutMenuItemsSource() {
    // Returned by reference, so an assignment replaces the source for the whole process. It starts
    // as an empty std::function, which throws if called, so test it before use.
    static ZVShortcutMenuItemsSource source;
    return source;
}

void ZVDocumentStoreClient::fetchShortcutEntries(
    std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> completion) const {
    database()
        .collection(countryPath() + "/profiles/" + profileCode() + "/shortcuts")
        .getDocuments([completion = std::move(completion)](auto result) {
            // Nullopt stands for a failed read alone. A successful read in which no document
            // qualifies ends with an empty list.
            if (!result) return completion(std::nullopt);
            std::vector<ZVShortcutEntry> entries;
            for (const auto& snapshot : result.value().documents) {
                auto title = snapshot.get("title");
                auto platform = snapshot.get("platform");
                auto order = snapshot.get("order");
                // One incomplete document is skipped without failing the rest. The order must be
                // an integer; it is handed on in the entry, and no sorting by it happens here.
                if (!title || !title->stringValue() || !platform || !platform->stringValue() || !order ||
                    !order->integerValue())
                    continue;
                if (*platform->stringValue() != "Todos" && *platform->stringValue() != "App") continue;
                entries.push_back({snapshot.documentID(), *title->stringValue(), *order->integerValue()});
            }
            completion(std::move(entries));
        });
}

void ZVDocumentStoreClient::fetchFilters(std::optional<std::string> screen,
                                         std::function<void(std::vector<ZVFilterDocument>)> completion) const {
    // Checked before the path is built, since the screen name becomes a segment of it.
    if (!isFilterScreen(screen)) return;
    database()
        .collection(countryPath() + "/profiles/" + profileCode() + "/screens/" + *screen + "/filters")
        .order("order")
        .getDocuments([completion = std::move(completion)](auto result) { completion(documentsOf(result, true)); });
}

void ZVDocumentStoreClient::fetchFilterOptions(const std::string& filterPath, std::optional<std::string> screen,
                                               std::function<void(std::vector<ZVFilterDocument>)> completion) const {
    if (!isFilterScreen(screen)) return;
    // Unlike an unknown screen, an unusable filter identifier does call the completion, with an
    // empty list and before this method returns.
    if (!isSafeSegment(filterPath)) return completion({});
    database()
        .collection(countryPath() + "/profiles/" + profileCode() + "/screens/" + *screen + "/filters/" + filterPath +
                    "/options")
        .order("order")
        .getDocuments([completion = std::move(completion)](auto result) { completion(documentsOf(result, false)); });
}

}  // namespace Zadovov
