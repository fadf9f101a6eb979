// WebContentContainer.h — the plain web page screen: one titled address in a web view, with a
// close button when its opener asks for one.
#pragma once

#include <memory>

#include <sdk/ui/ViewController.h>
#include <sdk/web/WebView.h>

#include <RovadaCore/VIPViewController.h>

#include <Duridi/HomeScene.h>

namespace Duridi {

// Carries one WebContent from the factory to a web view, and a tap on the close button back out to
// whatever dismisses the screen. The interactor keeps the content and hands it to the presenter,
// which knows the view; a request to close goes from the interactor to the presenter, which holds
// the coordinator. The references back to the controller, in the presenter and the coordinator,
// are weak and start empty, so they must be set after the controller is made and before content is
// loaded or the screen closed.
class WebContentContainerViewing {
public:
    virtual ~WebContentContainerViewing() = default;
    virtual void display(const WebContent& content) = 0;
};

class WebContentContainerCoordinating {
public:
    virtual ~WebContentContainerCoordinating() = default;
    virtual void close() = 0;
    // Weak because the presenter owns the coordinator and is itself reached from the controller's
    // interactor; a strong pointer would keep the closed screen alive.
    std::weak_ptr<sdk::ViewController> viewController;
};

class WebContentContainerCoordinator final : public WebContentContainerCoordinating {
public:
    void close() override;
};

class WebContentContainerPresenting {
public:
    virtual ~WebContentContainerPresenting() = default;
    virtual void present(const WebContent& content) = 0;
    virtual void close() = 0;
    std::weak_ptr<WebContentContainerViewing> view;
};

class WebContentContainerPresenter final : public WebContentContainerPresenting {
public:
    explicit WebContentContainerPresenter(std::shared_ptr<WebContentContainerCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    void present(const WebContent& content) override;
    void close() override;
    const std::shared_ptr<WebContentContainerCoordinating> coordinator;
};

class WebContentContainerInteracting {
public:
    virtual ~WebContentContainerInteracting() = default;
    virtual void loadContent() = 0;
    virtual void close() = 0;
};

class WebContentContainerInteractor final : public WebContentContainerInteracting {
public:
    // Takes the content by value and moves it in, so the screen has its own copy and the opener's
    // object may change or go away.
    WebContentContainerInteractor(std::shared_ptr<WebContentContainerPresenting> presenter, WebContent content)
        : presenter_(std::move(presenter)), content_(std::move(content)) {}
    // The content is passed on but not used up, so a second call presents the same page again.
    void loadContent() override { presenter_->present(content_); }
    void close() override { presenter_->close(); }

private:
    std::shared_ptr<WebContentContainerPresenting> presenter_;
    WebContent content_;
};

class WebContentContainerViewController final : public RovadaCore::VIPViewController<WebContentContainerInteracting>,
                                                public WebContentContainerViewing {
public:
    explicit WebContentContainerViewController(std::shared_ptr<WebContentContainerInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void display(const WebContent& content) override;
    void closeButtonTapped();

    const std::shared_ptr<sdk::WebView> webView = std::make_shared<sdk::WebView>();
    // "Fechar", "Close" or "Cerrar"; made on first use.
    std::shared_ptr<sdk::BarButtonItem> closeButtonItem();
    // Read once, while the view is built.
    bool displayCloseButton = false;

private:
    // Null until closeButtonItem() has run, so read the button through that method and not from
    // here.
    std::shared_ptr<sdk::BarButtonItem> closeButtonItem_;
};

namespace WebContentContainerFactory {
// Returns the concrete controller rather than a plain ViewController so that an opener can set
// displayCloseButton. That has to happen before the view is loaded, as the flag is not read again.
std::shared_ptr<WebContentContainerViewController> make(const WebContent& content);
}  // namespace WebContentContainerFactory

}  // namespace Duridi
