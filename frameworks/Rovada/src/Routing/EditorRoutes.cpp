// EditorRoutes.cpp — the editors' destinations.
#include "Routing/EditorRoutes.h"

#include <Rovada/DependencyContainer.h>
#include <Rovada/RovadaServices.h>

#include "Routing/SharingRoutes.h"
#include "Share/Checkout.h"

namespace Rovada {

namespace {
// The services an editor opened from here runs with.
std::shared_ptr<DependencyContainer> editorDependencies() { return std::make_shared<DependencyContainer>(); }

// The share-link analytics of an editor's finished picture.
std::shared_ptr<ImageShareDigitalSpaceLinkAnalytics> editedAnalytics(const ImageShareableData& record,
                                                                       const std::string& analyticsBrand,
                                                                       DependencyContainer& dependencies) {
    // Reads the record while building the event, so a caller must fill in the record first.
    // Without a badge the event gets nullopt in place of the badge text.
    return std::make_shared<ImageShareDigitalSpaceLinkAnalytics>(
        analyticsBrand, record.badge ? std::optional(record.badge->text) : std::nullopt, sharingRoutes::linkType(record),
        LabelType{LabelType::Identifier{record.id, analyticsBrand}}, true, dependencies.analyticsTracker());
}
}  // namespace

std::shared_ptr<sdk::ViewController> SharingPostEditorRoutes::productPicker(const std::shared_ptr<StickerDelegate>& delegate) {
    return ProductsFactory::make(delegate);
}

std::shared_ptr<sdk::ViewController> SharingPostEditorRoutes::checkout(const std::vector<std::string>& skus) {
    // The container lives only for this call. What the checkout needs later must be put into the
    // checkout dependencies, which are moved into the factory.
    DependencyContainer dependencies;
    CheckoutDependencies checkout;
    checkout.analyticsTracker = dependencies.analyticsTracker();
    checkout.shopId = RovadaServices::properties().shopId();
    checkout.texts = std::make_shared<FrameworkShareTexts>(dependencies.textManager());
    return CheckoutFactory::make(skus, std::move(checkout));
}

std::shared_ptr<sdk::ViewController> SharingPostEditorRoutes::share(const ShareRequest& request) {
    DependencyContainer dependencies;
    // The request carries loose values, so a record is assembled from its products and link. Of
    // each product just the sku and quantity are taken over.
    auto record = std::make_shared<ImageShareableData>();
    for (const auto& product : request.shareableProducts) record->shareableProducts.push_back({product.sku, product.quantity});
    // A missing link becomes an empty string, so from here on the two cases look the same.
    record->link = request.link.value_or("");

    ShareViewController::Arguments arguments;
    arguments.brand = request.brand;
    arguments.itemPath = request.itemPath;
    arguments.id = request.id;
    arguments.canEdit = request.canEdit;
    arguments.canDownload = request.canDownload;
    arguments.isEdited = request.isEdited;
    arguments.isCreation = request.isCreation;
    arguments.imageData = record;
    arguments.shareDigitalSpaceLinkAnalytics = editedAnalytics(*record, request.analyticsBrand, dependencies);
    // With a kept state, editing from the share screen reopens the gift assembler on it. Without
    // one the factory is empty, and editResumesKeptEdit below is false to match, so the two must
    // be decided by the same test.
    auto editor = request.giftAssemblerViewState ? editorRoutes::postEditorFactory(*request.giftAssemblerViewState)
                                                 : ShareEditorFactory{};
    auto scene = sharingRoutes::shareDependencies(dependencies, std::move(editor));
    scene.editResumesKeptEdit = request.giftAssemblerViewState.has_value();
    return ShareViewController::make(std::move(arguments), std::move(scene));
}

std::shared_ptr<sdk::ViewController> SharingEditImageRoutes::share(const EditedImageShareRequest& request) {
    DependencyContainer dependencies;
    ShareViewController::Arguments arguments;
    arguments.brand = request.brand;
    arguments.itemPath = request.itemPath;
    arguments.id = request.id;
    // Fixed here, unlike in the post editor's route, where the request decides both canEdit and
    // isEdited.
    arguments.canEdit = true;
    arguments.canDownload = request.canDownload;
    arguments.isEdited = true;
    arguments.isCreation = request.isCreation;
    // The editor hands on its record; one made here only stands in when it has none.
    auto record = request.imageData ? request.imageData : std::make_shared<ImageShareableData>();
    arguments.imageData = record;
    arguments.shareDigitalSpaceLinkAnalytics = editedAnalytics(*record, request.analyticsBrand, dependencies);
    auto scene = sharingRoutes::shareDependencies(dependencies, editorRoutes::imageEditorFactory(request.editViewState));
    scene.editResumesKeptEdit = true;
    return ShareViewController::make(std::move(arguments), std::move(scene));
}

namespace editorRoutes {

// The state is captured by value, so the factory outlives the request it came from and can be
// called repeatedly, each call starting from the same state.
ShareEditorFactory imageEditorFactory(std::optional<EditViewState> state) {
    return [state = std::move(state)](const ShareEditRequest& request) -> std::shared_ptr<sdk::ViewController> {
        auto routes = std::make_shared<SharingEditImageRoutes>();
        std::shared_ptr<EditImageViewController> editor;
        // With a kept state the editor is rebuilt from it and request.image is ignored. Otherwise
        // it starts from the request's image, or from an empty one when there is none.
        if (state) {
            editor = EditImageViewController::make(request.id, request.isCreation, request.canDownload, *state, request.brand,
                                                   editorDependencies(), std::move(routes));
        } else {
            editor = EditImageViewController::make(request.id, request.isCreation, request.canDownload,
                                                   request.image.value_or(sdk::Image{}), request.brand, editorDependencies(),
                                                   std::move(routes));
        }
        // Set after construction because make takes no record. Passing on the same pointer keeps a
        // single record through the round from share screen to editor.
        editor->imageData = request.imageData;
        return editor;
    };
}

ShareEditorFactory postEditorFactory(GiftAssemblerViewState state) {
    // The share request is ignored: what the post editor shows comes entirely from the captured
    // state. One container serves both the view model and the controller, so they work with the
    // same services.
    return [state = std::move(state)](const ShareEditRequest&) -> std::shared_ptr<sdk::ViewController> {
        auto dependencies = editorDependencies();
        return GiftAssemblerViewController::make(state, GiftAssemblerViewModel::makeDefault(dependencies), dependencies,
                                                 std::make_shared<SharingPostEditorRoutes>());
    };
}

}  // namespace editorRoutes

}  // namespace Rovada
