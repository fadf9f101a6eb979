// ZVContentScenes.cpp — the content area's scene registrations.
#include "features/content/ZVContentScenes.h"

#include <array>
#include <string_view>

#include <sdk/ui/Storyboard.h>

#include "features/content/camera/ZVCameraViewController.h"
#include "features/content/camera/ZVVideoPlayerViewController.h"
#include "features/content/magazine/ZVMagazineViewController.h"
#include "platform/uikit/PageControlViewController.h"
#include "features/content/qr/ZVQRGeneratorViewController.h"
#include "features/content/visor/ZVImageVisorViewController.h"
#include "features/content/pages/ZVPageViewController.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "features/content/shareables/ZVShareableViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov {

namespace zv_content_scenes {
namespace {

// Connects the content screens to the ways the application opens them: storyboard scenes by name,
// menu options, tabs and the pager. Most registrations are factories that build a new screen per
// request, some with a view model already attached. The shareables options listed here drive both
// the menu entries and the pager's choice of screen, so a name added to the list reaches both.
// Registration runs once per process and must come before the first scene is requested.
constexpr std::array<std::string_view, 8> kShareablesOptions = {"shareables", "Imperdibles", "Promociones", "Novedades",
                                                                "Placas",     "Todos",       "Editables",   "Galeria"};

}  // namespace
}  // namespace zv_content_scenes

bool zvIsShareablesOption(const std::string& option) {
    // The match is exact and case-sensitive: "shareables" is accepted, "Shareables" is not.
    for (auto name : zv_content_scenes::kShareablesOptions)
        if (name == option) return true;
    return false;
}

std::shared_ptr<sdk::ViewController> zvMakeContentPage(const std::string& documentId) {
    return ZVPageViewController::make(ZVPageViewModel::make(documentId));
}

std::shared_ptr<ZVViewModel> zvMakeContentPageViewModel(const std::string& documentId) { return ZVPageViewModel::make(documentId); }

std::shared_ptr<ZVViewModel> zvContentPageViewModel(const ZVEventsResults& result) {
    // Builds the page from a result already at hand, where the functions above start from a
    // document id.
    return ZVPageViewModel::make(ZVPageBuilder().page(result));
}

void registerContentScenes() {
    // The guard matters most for the pager's factory below: a second run would wrap the already
    // wrapped factory in another layer.
    static bool registered = false;
    if (registered) return;
    registered = true;
    sdk::Storyboard::registerFactory("Page", "ZVPageViewController", [] { return std::make_shared<ZVPageViewController>(); });
    sdk::Storyboard::registerFactory("Shareable", "ZVShareableViewController", [] {
        auto screen = std::make_shared<ZVShareableViewController>();
        // The view model is made inside the factory, so two screens never share one.
        screen->baseViewModel = std::make_shared<ZVShareableViewModel>();
        return screen;
    });
    sdk::Storyboard::registerFactory("Shareable", "ZVShareableContainerViewController",
                                     [] { return std::make_shared<ZVShareableContainerViewController>(); });
    sdk::Storyboard::registerFactory("ShareableCategory", "ZVCategoryViewController",
                                     [] { return std::make_shared<ZVCategoryViewController>(); });
    sdk::Storyboard::registerFactory("ShareableDetail", "ZVShareableDetailViewController",
                                     [] { return std::make_shared<ZVShareableDetailViewController>(); });
    // The camera, which the shareables list and the home's stories open.
    sdk::Storyboard::registerFactory("Shareable", "ZVCameraViewController", [] { return std::make_shared<ZVCameraViewController>(); });
    ZVViewController::registerScene<ZVThemeViewController>();
    ZVViewController::registerScene<ZVVideoPlayerViewController>();
    // The shareables screens get the camera through this hook, alongside the named scene
    // registered above.
    ZVShareableScreens::shared().camera = []() -> std::shared_ptr<sdk::ViewController> { return std::make_shared<ZVCameraViewController>(); };
    // An editable shareable opens in the image visor.
    sdk::Storyboard::registerFactory("ImageEdition", "ZVImageVisorViewController", [] { return std::make_shared<ZVImageVisorViewController>(); });
    sdk::Storyboard::registerFactory("ImageEdition", "ZVImageEditorViewController",
                                     [] { return std::make_shared<ZVImageEditorViewController>(); });
    // Unlike the named scene, which is created without a view model here, this route ties the
    // visor to the shareable being edited.
    ZVShareableScreens::shared().imageVisor = [](const std::shared_ptr<ZVShareable>& shareable) -> std::shared_ptr<sdk::ViewController> {
        auto visor = std::make_shared<ZVImageVisorViewController>();
        visor->baseViewModel = std::make_shared<ZVImageVisorViewModel>(shareable);
        visor->completion = nullptr;
        return visor;
    };
    // The personal QR, which the profile opens; the web magazine, the menu's "catalog".
    sdk::Storyboard::registerFactory("QRGenerator", "ZVQRGeneratorViewController", [] {
        auto screen = std::make_shared<ZVQRGeneratorViewController>();
        screen->baseViewModel = std::make_shared<ZVQRGeneratorViewModel>();
        return screen;
    });
    sdk::Storyboard::registerFactory("Magazine", "ZVMagazineViewController", [] { return std::make_shared<ZVMagazineViewController>(); });
    // The same magazine screen under a second name, so the menu can find it by its option.
    sdk::Storyboard::registerFactory("Menu", "catalog", [] { return std::make_shared<ZVMagazineViewController>(); });
    // The menu's shareables options open the stories container, whose page is the list.
    for (auto option : zv_content_scenes::kShareablesOptions) {
        // The view model and the scene are registered under the same key, so a menu option finds
        // both. The copy turns the `string_view` into the string that the registrations take.
        const std::string key(option);
        ZVViewModelBuilder::registerFactory(key, [](const ZVTabMenuItem&) { return std::make_shared<ZVShareableViewModel>(); });
        sdk::Storyboard::registerFactory("Menu", key, [] { return std::make_shared<ZVShareableContainerViewController>(); });
    }
    // A tab without a menu item that opens a content page: the page it hands over whole, or the
    // document it names by its id.
    ZVPageControlViewController::registerTabViewModel("prismicPage", [](const ZVTabProtocol& tab) -> std::shared_ptr<ZVViewModel> {
        const auto page = tab.page();
        // A tab without a page gives no view model instead of an empty page; the document route
        // below does the same for a missing id.
        return page ? zvContentPageViewModel(*page) : nullptr;
    });
    ZVPageControlViewController::registerTabViewModel("prismic", [](const ZVTabProtocol& tab) -> std::shared_ptr<ZVViewModel> {
        const auto id = tab.documentId();
        return id ? zvMakeContentPageViewModel(*id) : nullptr;
    });
    // The pager's screens of the content area: a content page for a page's view model, the
    // shareables list for the shareables options.
    auto& native = ZVPageControlViewController::nativeScreenFactory();
    // Copied before the assignment and captured by value. Reading `native` through the reference
    // inside the new factory would make it call itself without end.
    auto previous = native;
    native = [previous](const ZVTabProtocol& tab, const std::shared_ptr<ZVViewModel>& model) -> std::shared_ptr<sdk::ViewController> {
        // The model is tested before the option, so a tab carrying a page model shows that page
        // even if its option is also a shareables name.
        if (auto page = std::dynamic_pointer_cast<ZVPageViewModel>(model)) return ZVPageViewController::make(page);
        if (zvIsShareablesOption(tab.option())) {
            // The pager shows the list directly, while the menu entry for the same option opens
            // the container around it.
            auto screen = std::make_shared<ZVShareableViewController>();
            screen->baseViewModel = std::make_shared<ZVShareableViewModel>();
            return screen;
        }
        // Everything else goes to the factory installed earlier; with none installed the result is
        // null, meaning no native screen for this tab.
        return previous ? previous(tab, model) : nullptr;
    };
}

}  // namespace Zadovov
