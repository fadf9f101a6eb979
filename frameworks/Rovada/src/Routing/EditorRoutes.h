// EditorRoutes.h — where the post editor and the image editor lead: the product picker, the
// sales-options sheet of the post's products and the share screen of the finished picture, whose
// edit action opens the same editor again on the kept composition.
#pragma once

#include <memory>
#include <vector>

#include "PostEditor/EditImageViewController.h"
#include "PostEditor/GiftAssemblerViewController.h"
#include "Share/ShareScene.h"

namespace Rovada {

class SharingPostEditorRoutes final : public PostEditorRoutes {
public:
    std::shared_ptr<sdk::ViewController> productPicker(const std::shared_ptr<StickerDelegate>& delegate) override;
    // The sales-options sheet over the back end, for the consultant's shop.
    std::shared_ptr<sdk::ViewController> checkout(const std::vector<std::string>& skus) override;
    // The share screen of the written post; its edit action re-opens the post editor on the
    // composition.
    std::shared_ptr<sdk::ViewController> share(const ShareRequest& request) override;
};

class SharingEditImageRoutes final : public EditImageRoutes {
public:
    // The share screen of the edited picture, with the editor's record; its edit action re-opens
    // the image editor on the unrendered picture and its texts.
    std::shared_ptr<sdk::ViewController> share(const EditedImageShareRequest& request) override;
};

namespace editorRoutes {
// The share screen's way into the image editor: on the picture it shows, or, with a kept edit,
// on that edit.
ShareEditorFactory imageEditorFactory(std::optional<EditViewState> state = std::nullopt);
// The share screen's way back into the post editor on a kept composition.
ShareEditorFactory postEditorFactory(GiftAssemblerViewState state);
}  // namespace editorRoutes

}  // namespace Rovada
