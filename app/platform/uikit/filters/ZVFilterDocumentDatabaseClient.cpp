// ZVFilterDocumentDatabaseClient.cpp — reads filter definitions and options from the document
// database under the stored country and profile.
#include <array>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/uikit/Localization.h"
#include "platform/uikit/filters/ZVFilterSources.h"

namespace Zadovov {
namespace {

// The profiles the stored preference may name (their raw values name the stored documents).
constexpr std::array<std::string_view, 13> kProfiles = {"none", "ZK", "ZKO", "LNN", "LIDER", "SV", "GR",
                                                        "GV",   "DV", "FR",  "GN",  "GDN",   "BM"};

sdk::Error noScreenError() {
    sdk::Error error;
    error.domain = std::string(sdk::docdb::errorDomain);
    error.code = sdk::docdb::ErrorCode::invalidArgument;
    error.localizedDescription = "No screen names the filters to read";
    return error;
}

}  // namespace

ZVFilterDocumentDatabaseClient::ZVFilterDocumentDatabaseClient(std::shared_ptr<sdk::docdb::Firestore> database)
    : database_(std::move(database)) {}

sdk::docdb::Firestore& ZVFilterDocumentDatabaseClient::database() {
    return database_ ? *database_ : sdk::docdb::Firestore::firestore();
}

std::string ZVFilterDocumentDatabaseClient::countryDocument() {
    return lowercased(localized("country", currentCountry()));
}

std::string ZVFilterDocumentDatabaseClient::profileDocument() {
    const auto stored = uppercased(sdk::UserDefaults::standard().string(kProfilePreferenceKey).value_or(""));
    for (auto p : kProfiles) {
        if (p == stored) return std::string(p);
    }
    return "none";
}

std::string ZVFilterDocumentDatabaseClient::screenFiltersPath(ZVFilterScreen screen) {
    return "countries/" + countryDocument() + "/profiles/" + profileDocument() + "/screens/" +
           std::string(rawValue(screen)) + "/filters";
}

void ZVFilterDocumentDatabaseClient::fetchScreenFilters(std::optional<ZVFilterScreen> screen,
                                                        FiltersCompletion completion) {
    if (!completion) return;
    if (!screen) {
        // Nothing is read; the caller still hears back once, with an empty list.
        sdk::DispatchQueue::main().async([completion] { completion({}, noScreenError()); });
        return;
    }
    const auto forScreen = *screen;
    database().collection(screenFiltersPath(forScreen)).order("order").getDocuments(
        [completion, forScreen](sdk::Result<sdk::docdb::QuerySnapshot, sdk::Error> result) {
            if (!result) {
                completion({}, result.error());
                return;
            }
            std::vector<std::shared_ptr<ZVFilter>> filters;
            for (const auto& doc : result.value().documents) {
                auto fields = doc.data().value_or(sdk::docdb::DocumentData{});
                fields["path"] = doc.documentID();
                filters.push_back(ZVFilter::fromDocument(fields, forScreen));
            }
            completion(std::move(filters), std::nullopt);
        });
}

void ZVFilterDocumentDatabaseClient::fetchFilterOptions(const ZVFilter& filter, std::optional<ZVFilterScreen> screen,
                                                        OptionsCompletion completion) {
    if (!completion) return;
    if (!screen || filter.path.empty()) {
        sdk::DispatchQueue::main().async([completion] { completion({}, noScreenError()); });
        return;
    }
    const auto path = screenFiltersPath(*screen) + "/" + filter.path + "/options";
    database().collection(path).order("order").getDocuments(
        [completion](sdk::Result<sdk::docdb::QuerySnapshot, sdk::Error> result) {
            if (!result) {
                completion({}, result.error());
                return;
            }
            std::vector<std::shared_ptr<ZVDetailFilter>> options;
            for (const auto& doc : result.value().documents) {
                options.push_back(ZVDetailFilter::fromDocument(doc.data().value_or(sdk::docdb::DocumentData{})));
            }
            completion(std::move(options), std::nullopt);
        });
}

}  // namespace Zadovov
