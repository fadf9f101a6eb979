// ChatbotScene.h — the screen that copies the consultant's chat-catalogue link: an explanation
// and one button that puts the link on the pasteboard and reads "LINK COPIADO" for three
// seconds; an empty link shows an error dialog instead.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include <RovadaCore/HttpAdapterError.h>
#include <RovadaCore/VIPViewController.h>

namespace Rovada {

// Where copied text goes; the scene's default is the general system pasteboard.
class ClipboardWriting {
public:
    virtual ~ClipboardWriting() = default;
    // The interactor calls this with non-empty text, since an empty link is turned away before it.
    virtual void setString(const std::string& text) = 0;
};

// Source of the writer that ChatbotFactory::make uses when it is given none.
struct SystemClipboard {
    static std::shared_ptr<ClipboardWriting> shared();
};

// What the presenter may ask of the screen. One tap leads to one of the two calls, not both.
class ChatbotViewing {
public:
    virtual ~ChatbotViewing() = default;
    virtual void displayCopyLink() = 0;
    virtual void displayDismissableDialog(const std::string& title, const std::string& body,
                                          const std::string& primaryButtonTitle) = 0;
};

// The outcomes the interactor can report, free of texts and widgets; the presenter picks the
// wording.
class ChatbotPresenting {
public:
    virtual ~ChatbotPresenting() = default;
    virtual void present(const RovadaCore::HttpAdapterError& error) = 0;
    virtual void presentCopyLink() = 0;
};

// The one action the screen can ask for. Its result comes back through the presenter, not as a
// return value.
class ChatbotInteracting {
public:
    virtual ~ChatbotInteracting() = default;
    virtual void shareContentLink() = 0;
};

// Holds no state besides the view, and adds the localised title and button text to an error on its
// way to the dialog.
class ChatbotPresenter final : public ChatbotPresenting {
public:
    // Weak because the screen already owns the presenter through the interactor; a strong pointer
    // here would close the ring. It is assigned after construction, by the factory.
    std::weak_ptr<ChatbotViewing> view;
    void present(const RovadaCore::HttpAdapterError& error) override;
    void presentCopyLink() override;
};

class ChatbotInteractor final : public ChatbotInteracting {
public:
    // Takes ownership of all three arguments by move. The presenter and clipboard must not be
    // null, as shareContentLink calls through them directly.
    ChatbotInteractor(std::shared_ptr<ChatbotPresenting> presenter, std::string shareURL,
                      std::shared_ptr<ClipboardWriting> clipboard)
        : presenter_(std::move(presenter)), shareURL_(std::move(shareURL)), clipboard_(std::move(clipboard)) {}
    void shareContentLink() override;

private:
    std::shared_ptr<ChatbotPresenting> presenter_;
    // Fixed for the life of the scene, so repeated taps copy the same text. Empty means there is
    // no link to share.
    std::string shareURL_;
    std::shared_ptr<ClipboardWriting> clipboard_;
};

// Draws the screen and reacts to the presenter's calls. It has to be owned by a shared_ptr,
// because its callbacks are made from shared_from_this.
class ChatbotViewController final : public RovadaCore::VIPViewController<ChatbotInteracting>, public ChatbotViewing {
public:
    // The resting title: set when the button is built and put back after copiedTitle has been
    // shown.
    static constexpr std::string_view copyTitle = "COPIAR LINK CATÁLOGO";
    static constexpr std::string_view copiedTitle = "LINK COPIADO";
    // In seconds, counted from the moment the copied state appears.
    static constexpr double restoreDelay = 3.0;

    using VIPViewController::VIPViewController;
    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void displayCopyLink() override;
    void displayDismissableDialog(const std::string& title, const std::string& body,
                                  const std::string& primaryButtonTitle) override;
    void shareLinkButtonTapped();

    // These names find the pictures and also serve as the icons' accessibility identifiers, so
    // renaming one changes both.
    static constexpr std::string_view catalogImageName = "catalog_whatsapp";
    static constexpr std::string_view whatsappImageName = "whatsapp";

    // This and the accessors below return null pointers until buildViewHierarchy has run.
    const std::shared_ptr<sdk::Button>& shareLinkButton() const { return shareLinkButton_; }
    const std::shared_ptr<sdk::Label>& titleInformationLabel() const { return titleInformationLabel_; }
    const std::shared_ptr<sdk::Label>& informationTextLabel() const { return informationTextLabel_; }
    const std::shared_ptr<sdk::View>& informationIconsStack() const { return informationIconsStack_; }
    const std::shared_ptr<sdk::StackView>& iconsStack() const { return iconsStack_; }
    const std::shared_ptr<sdk::StackView>& infoContainerStackView() const { return infoContainerStackView_; }
    const std::shared_ptr<sdk::StackView>& footerStackView() const { return footerStackView_; }
    const std::shared_ptr<sdk::ScrollView>& scrollView() const { return scrollView_; }

private:
    // Shared pointers because the view tree holds the same objects. buildViewHierarchy fills them,
    // and the later setup steps dereference them without a check.
    std::shared_ptr<sdk::Label> titleInformationLabel_;
    std::shared_ptr<sdk::Label> informationTextLabel_;
    std::shared_ptr<sdk::View> informationIconsStack_;
    std::shared_ptr<sdk::StackView> iconsStack_;
    std::shared_ptr<sdk::StackView> infoContainerStackView_;
    std::shared_ptr<sdk::Button> shareLinkButton_;
    std::shared_ptr<sdk::StackView> footerStackView_;
    std::shared_ptr<sdk::ScrollView> scrollView_;
};

struct ChatbotFactory {
    // Returns the finished screen, which owns the rest of the scene; keeping it alive is enough.
    // Leaving out the clipboard selects the system one.
    static std::shared_ptr<sdk::ViewController> make(const std::string& url,
                                                     std::shared_ptr<ClipboardWriting> clipboard = nullptr);
};

// "Ops, tivemos um problema!" and its siblings, and the dialogs' confirming button.
struct ZizoErrorTexts {
    // Both texts are chosen when called, from the language set at that moment.
    static std::string title();
    static std::string okButton();
};

}  // namespace Rovada
