// ZVContentDocuments.cpp — the content requests of the profile area and the legal documents'
// reading.
#include "features/profile/terms/ZVContentDocuments.h"

#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/AsciiCase.h>

#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::profile {
namespace zv_content_documents {
namespace {

// Asks the content service for its master reference and for documents matching a query template,
// and turns a reply into a title and a text. A caller fetches the reference first and passes it to
// search, which adds the language and hands back a parsed JSON object or nothing. One instance is
// shared through a slot that this mutex guards and setShared can replace.
std::mutex sharedMutex;
// Callers must hold sharedMutex while they use the returned reference, as it gives direct access
// to the slot.
std::shared_ptr<ZVContentDocumentsProtocol>& sharedSlot() {
    static std::shared_ptr<ZVContentDocumentsProtocol> slot;
    return slot;
}

}  // namespace
}  // namespace zv_content_documents

// Reads results[0].data, taking regular_text as the text and title[0].text as the title. Each step
// checks the JSON type first, so a reply of another shape leaves the fields at their defaults
// instead of throwing; a missing title does not cost the text.
ZVTermsDocument ZVTermsDocument::fromReply(const nlohmann::json& reply) {
    ZVTermsDocument out;
    if (!reply.is_object()) return out;
    auto results = reply.find("results");
    if (results == reply.end() || !results->is_array() || results->empty()) return out;
    const auto& first = results->front();
    if (!first.is_object()) return out;
    auto data = first.find("data");
    if (data == first.end() || !data->is_object()) return out;
    if (auto text = data->find("regular_text"); text != data->end() && text->is_string()) out.text = text->get<std::string>();
    if (auto title = data->find("title"); title != data->end() && title->is_array() && !title->empty()) {
        const auto& element = title->front();
        if (element.is_object())
            if (auto t = element.find("text"); t != element.end() && t->is_string()) out.title = t->get<std::string>();
    }
    return out;
}

ZVContentDocuments::ZVContentDocuments(std::shared_ptr<ZVServiceClient> client)
    : client_(client ? std::move(client) : ZVServiceClient::sharedClient()) {}

std::string ZVContentDocuments::contentLanguage() { return Zadovov::contentLanguage(); }

// The flag tells two empty outcomes apart: nullopt with true means the request failed, nullopt
// with false means it succeeded but the first ref was missing or empty. Later refs are not looked
// at.
void ZVContentDocuments::fetchMasterRef(std::function<void(std::optional<std::string>, bool)> completion) {
    ZVContentCallback<ZVPrismicMaster> callback;
    callback.onSuccess = [completion](const ZVPrismicMaster& master) {
        if (!master.refs || master.refs->empty() || !master.refs->front().ref || master.refs->front().ref->empty())
            return completion(std::nullopt, false);
        completion(master.refs->front().ref, false);
    };
    callback.onFailure = [completion](const std::optional<ZVNetworkError>&) { completion(std::nullopt, true); };
    client_->fetchMasterRef(std::move(callback));
}

void ZVContentDocuments::search(std::string_view templateText, const std::string& masterRef,
                                std::function<void(std::optional<nlohmann::json>)> completion) {
    searchWithParameters(templateText, nlohmann::json{{"masterRef", masterRef}}, std::move(completion));
}

void ZVContentDocuments::searchWithParameters(std::string_view templateText, const nlohmann::json& parameters,
                                              std::function<void(std::optional<nlohmann::json>)> completion) {
    ZVContentFilter filter = parameters.is_object() ? parameters : nlohmann::json::object();
    // A lang given by the caller wins; otherwise the content language is filled in. Parameters
    // that are not an object are dropped above, which leaves lang alone in the filter.
    if (!filter.contains("lang")) filter["lang"] = contentLanguage();
    client_->searchContent(templateText, filter, [completion](const ZVResponse& response) {
        std::optional<nlohmann::json> answer;
        // Transport errors, statuses outside 200 to 299, missing bodies, broken JSON and JSON that
        // is not an object all end as nullopt, so the caller cannot tell them apart.
        if (!response.error && response.statusCode >= 200 && response.statusCode < 300 && response.data) {
            auto parsed = sdk::json::parse(
                std::string_view(reinterpret_cast<const char*>(response.data->data()), response.data->size()));
            if (parsed && parsed.value().is_object()) answer = parsed.value();
        }
        // The completion runs later on the main queue, so it and the answer are captured by value.
        sdk::DispatchQueue::main().async([completion, answer] { completion(answer); });
    });
}

std::shared_ptr<ZVContentDocumentsProtocol> ZVContentDocuments::shared() {
    std::lock_guard lock(zv_content_documents::sharedMutex);
    auto& slot = zv_content_documents::sharedSlot();
    // Created on first use under the lock, so two threads asking at once get the same instance.
    if (!slot) slot = std::make_shared<ZVContentDocuments>();
    return slot;
}

// Passing null empties the slot, and the next call to shared builds a new default instance.
void ZVContentDocuments::setShared(std::shared_ptr<ZVContentDocumentsProtocol> documents) {
    std::lock_guard lock(zv_content_documents::sharedMutex);
    zv_content_documents::sharedSlot() = std::move(documents);
}

}  // namespace Zadovov::profile
