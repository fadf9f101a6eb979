// ZVContentDocuments.h — the content-management documents the profile area reads: the master
// ref, then a search by document type with that ref and the country's language; and the title
// and text of a legal document's first result.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Zadovov {
class ZVServiceClient;
}

namespace Zadovov::profile {

// The first result's title (its first title element's text) and its "regular_text".
struct ZVTermsDocument {
    std::optional<std::string> title;
    std::optional<std::string> text;
    bool operator==(const ZVTermsDocument&) const = default;
    static ZVTermsDocument fromReply(const nlohmann::json& reply);
};

class ZVContentDocumentsProtocol {
public:
    virtual ~ZVContentDocumentsProtocol() = default;
    // The master document's first ref; `failed` when the request failed. A master without a
    // usable first ref answers nothing and not failed. On the main queue.
    virtual void fetchMasterRef(std::function<void(std::optional<std::string> ref, bool failed)> completion) = 0;
    // The reply of a search template filled with the ref and the stored country's language;
    // nothing on any failure. On the main queue.
    virtual void search(std::string_view templateText, const std::string& masterRef,
                        std::function<void(std::optional<nlohmann::json>)> completion) = 0;
    // The same search with more placeholder values (role, country, ...) than the ref and language.
    virtual void searchWithParameters(std::string_view templateText, const nlohmann::json& parameters,
                                      std::function<void(std::optional<nlohmann::json>)> completion) {
        search(templateText, parameters.value("masterRef", std::string()), std::move(completion));
    }
};

// Over the REST stack's content requests.
class ZVContentDocuments final : public ZVContentDocumentsProtocol {
public:
    explicit ZVContentDocuments(std::shared_ptr<ZVServiceClient> client = nullptr);
    void fetchMasterRef(std::function<void(std::optional<std::string> ref, bool failed)> completion) override;
    void search(std::string_view templateText, const std::string& masterRef,
                std::function<void(std::optional<nlohmann::json>)> completion) override;
    void searchWithParameters(std::string_view templateText, const nlohmann::json& parameters,
                              std::function<void(std::optional<nlohmann::json>)> completion) override;

    // The language of the stored country's documents ("es-cl", "pt-br").
    static std::string contentLanguage();
    // The process's shared source (replaceable in tests).
    static std::shared_ptr<ZVContentDocumentsProtocol> shared();
    static void setShared(std::shared_ptr<ZVContentDocumentsProtocol> documents);

private:
    std::shared_ptr<ZVServiceClient> client_;
};

}  // namespace Zadovov::profile
