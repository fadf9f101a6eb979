// ZVTermsDocumentViewModel.cpp — the master ref, then the search of a sign-in document.
#include "features/profile/terms/ZVTermsDocumentViewModel.h"

namespace Zadovov::profile {

// Fetches the master ref, then searches the document under it, and hands the result to the derived
// class through documentDidLoad or documentDidFail. The callbacks hold the view model weakly, so
// an answer that arrives after it is gone is dropped. The search template is kept as a view, so
// its characters must outlive the object.
ZVTermsDocumentViewModel::ZVTermsDocumentViewModel(std::string_view searchTemplate,
                                                   std::shared_ptr<ZVContentDocumentsProtocol> documents)
    : searchTemplate_(searchTemplate), documents_(documents ? std::move(documents) : ZVContentDocuments::shared()) {}

void ZVTermsDocumentViewModel::loadMasterRef() {
    std::weak_ptr<ZVTermsDocumentViewModel> weak = shared_from_this();
    documents_->fetchMasterRef([weak](std::optional<std::string> ref, bool) {
        auto self = weak.lock();
        if (!self) return;
        if (!ref) return self->documentDidFail();
        self->masterRef = ref;
        self->loadDocument();
    });
}

void ZVTermsDocumentViewModel::searchDocument() {
    if (!masterRef) return documentDidFail();
    std::weak_ptr<ZVTermsDocumentViewModel> weak = shared_from_this();
    documents_->search(searchTemplate_, *masterRef, [weak](std::optional<nlohmann::json> reply) {
        auto self = weak.lock();
        if (!self) return;
        if (!reply) return self->documentDidFail();
        const auto document = ZVTermsDocument::fromReply(*reply);
        // Both fields are set before the announcement because documentDidLoad takes no arguments
        // and its overrides read them from here.
        self->textCondition = document.text;
        self->title = document.title;
        self->documentDidLoad();
    });
}

}  // namespace Zadovov::profile
