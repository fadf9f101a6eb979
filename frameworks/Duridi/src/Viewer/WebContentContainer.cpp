// WebContentContainer.cpp — the web page screen's scene.
#include <Duridi/WebContentContainer.h>

#include <VizDS/VizDS.h>

#include <Duridi/IconImage.h>
#include <Duridi/Localize.h>

namespace Duridi {

// Shows one web page, with an optional close button in the navigation bar. When the view loads,
// the screen asks the interactor for the content, and the presenter passes it to display, which
// loads the page. A tap on the close button also goes to the interactor; the presenter's close
// leads to the coordinator, which dismisses the screen. Presenter and coordinator reach the screen
// through weak pointers that the factory fills in once the screen exists.
void WebContentContainerCoordinator::close() {
    if (auto screen = viewController.lock()) screen->dismiss(true);
}

void WebContentContainerPresenter::present(const WebContent& content) {
    if (auto screen = view.lock()) screen->display(content);
}

void WebContentContainerPresenter::close() {
    if (coordinator) coordinator->close();
}

WebContentContainerViewController::WebContentContainerViewController(std::shared_ptr<WebContentContainerInteracting> interactor)
    : RovadaCore::VIPViewController<WebContentContainerInteracting>(std::move(interactor)) {}

void WebContentContainerViewController::viewDidLoad() {
    RovadaCore::VIPViewController<WebContentContainerInteracting>::viewDidLoad();
    interactor()->loadContent();
}

// The button is built on the first call and the same one is returned afterwards. That first call
// needs the screen to be owned by a shared pointer already, since the action captures it weakly; a
// strong capture would make screen and button keep each other alive.
std::shared_ptr<sdk::BarButtonItem> WebContentContainerViewController::closeButtonItem() {
    if (!closeButtonItem_) {
        std::weak_ptr<WebContentContainerViewController> weak =
            std::static_pointer_cast<WebContentContainerViewController>(shared_from_this());
        closeButtonItem_ = sdk::BarButtonItem::make("", [weak] {
            if (auto self = weak.lock()) self->closeButtonTapped();
        }, sdk::BarButtonItem::Style::done);
        // The icon font's glyph when the face is there; else the design system's stand-in for
        // the same icon, so the bar never holds an empty, invisible button.
        constexpr std::string_view closeIcon = "outlined-navigation-close";
        if (auto icon = VizDSIcons::icon(closeIcon)) closeButtonItem_->image = iconImage(*icon, sdk::Size{24, 24});
        if (!closeButtonItem_->image) closeButtonItem_->image = sdk::Image::named(std::string(closeIcon));
        closeButtonItem_->accessibilityLabel = Localize::choose("Fechar", "Close", "Cerrar");
        closeButtonItem_->accessibilityIdentifier = "closeButton";
    }
    return closeButtonItem_;
}

void WebContentContainerViewController::buildViewHierarchy() {
    view()->addSubview(webView);
    // The flag is read while the view is being built, so it has to be set before that; changing it
    // later adds no button.
    if (displayCloseButton) navigationItem().setRightBarButtonItem(closeButtonItem());
}

void WebContentContainerViewController::setupConstraints() {
    auto root = view();
    webView->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        webView->topAnchor().constraintEqualTo(root->layoutMarginsGuide()->topAnchor()),
        webView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        webView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        webView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
    // Gives the web view its size at once, before a layout pass has applied the constraints.
    webView->setFrame(root->bounds());
}

void WebContentContainerViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
}

void WebContentContainerViewController::display(const WebContent& content) {
    setTitle(content.title);
    sdk::URLRequest request(content.url);
    request.cachePolicy = sdk::URLRequestCachePolicy::useProtocolCachePolicy;
    request.timeoutInterval = 60;
    webView->load(request);
}

void WebContentContainerViewController::closeButtonTapped() { interactor()->close(); }

// Built from the coordinator inwards, since each constructor takes the object made before it. The
// two weak links back are set at the end, and the caller's pointer is what keeps the screen alive.
std::shared_ptr<WebContentContainerViewController> WebContentContainerFactory::make(const WebContent& content) {
    auto coordinator = std::make_shared<WebContentContainerCoordinator>();
    auto presenter = std::make_shared<WebContentContainerPresenter>(coordinator);
    auto interactor = std::make_shared<WebContentContainerInteractor>(presenter, content);
    auto screen = std::make_shared<WebContentContainerViewController>(interactor);
    presenter->view = screen;
    coordinator->viewController = screen;
    return screen;
}

}  // namespace Duridi
