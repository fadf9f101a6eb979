// ZVTermsDocumentViewModel.h — what the view models of the documents accepted at sign-in share:
// the content master ref, then the search of their own document type under it, whose title and
// text they keep and announce.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/profile/terms/ZVContentDocuments.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

class ZVTermsDocumentViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVTermsDocumentViewModel> {
public:
    std::optional<std::string> masterRef;
    std::optional<std::string> textCondition;
    std::optional<std::string> title;

    // A master without a usable ref takes the failure path, like a failed request.
    virtual void loadMasterRef();

protected:
    // `searchTemplate` is the search of the document (a template of the content endpoints); no
    // documents service means the shared one.
    ZVTermsDocumentViewModel(std::string_view searchTemplate, std::shared_ptr<ZVContentDocumentsProtocol> documents);

    // What follows a master ref: the screen's own load of its document.
    virtual void loadDocument() = 0;
    // Searches the document under the master ref: its title and text are kept, then announced;
    // no ref or no reply is a failure.
    void searchDocument();
    virtual void documentDidLoad() = 0;
    virtual void documentDidFail() = 0;

private:
    std::string_view searchTemplate_;
    std::shared_ptr<ZVContentDocumentsProtocol> documents_;
};

}  // namespace Zadovov::profile
