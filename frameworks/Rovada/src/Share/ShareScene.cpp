// ShareScene.cpp — the share screen, its view and its interactor.
#include "Share/ShareScene.h"

#include <iostream>
#include <random>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/media/ImageEncoder.h>

#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ViewExtensions.h>

#include "Share/DesignSystem.h"
#include "ZizoHome/ZizoPalette.h"
#include "Share/ItemPicture.h"
#include "Share/ShareViewAnalytics.h"

namespace Rovada {

namespace {
// Takes the texts in the order Portuguese, English, Spanish. The language is read at each call, so
// a title built again on a later appearance follows a language changed in between.
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }

// Makes 32 random hex digits and puts a dash before digits 9, 13, 17 and 21, which gives groups of
// 8-4-4-4-12 and 36 characters in all. adaptPath uses it to give each shared copy its own file
// name.
std::string newUUID() {
    // One generator per thread: the name is made in the picture read's callback, off the main
    // thread, and a generator shared between threads would need a lock.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    const char* hex = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        text += hex[digit(generator)];
    }
    return text;
}

// The length test comes first because size() - 4 would wrap around on a shorter text and compare
// would throw. The match is exact in case and position: "a.gif" passes, "a.GIF" and "a.gif?w=2" do
// not, and such pictures are shared as JPEG.
bool endsWithGif(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".gif") == 0; }
}  // namespace

std::string errorTitle(ShareViewError error) {
    switch (error) {
        case ShareViewError::noPermission:
            return say("Permissão ao aplicativo negada", "App permission denied", "Permiso de solicitud denegado");
        case ShareViewError::file: return say("Você não possui espaço :(", "You have no space :(", "Usted no tiene espacio :(");
        case ShareViewError::shareFailed:
            return say("Por favor, volte mais tarde ou entre em contato com nosso atendimento.",
                       "Please, try again later or contact our customer service.",
                       "Estamos experimentando inestabilidad en nuestros sistemas. Por favor intente más tarde.");
    }
    return {};
}

std::string errorDescription(ShareViewError error) {
    switch (error) {
        case ShareViewError::noPermission:
            return say("Para revisar as permissões, acesse as Configurações do seu dispositivo",
                       "Go to Settings on your device and change at any time.",
                       "Para revisar los permisos, vaya a la Configuración de tu dispositivo");
        case ShareViewError::file:
            return say("Não conseguimos salvar em sua galeria.\nApague alguns itens e tente outra vez.",
                       "We were unable to save to your gallery. Delete some items and try again.",
                       "No pudimos guardar en su galería. Elimine algunos elementos e intente nuevamente.");
        // This failure has one sentence only, so the dialog shows it both as title and as body.
        case ShareViewError::shareFailed: return errorTitle(error);
    }
    return {};
}

// ---- Interactor ----

void ShareViewInteractor::track(const RovadaCore::AnalyticEventConvertible& event) {
    if (c_.analyticsTracker) c_.analyticsTracker->track(event);
}

// Called once from viewDidLoad, and not for a creation. The transactional event goes out first
// because it does not depend on the analytics tracker, whose absence ends the method early.
void ShareViewInteractor::trackOpenImage() {
    sendTransactionalEvent(c_.transactionalDataTracker, c_.performanceTracker, ShareViewTransactionalEvent::open(c_.id), c_.brand);
    if (!c_.analyticsTracker) return;
    c_.analyticsTracker->track(ShareViewScreenViewAnalytics{c_.sectionTitle, c_.id, c_.dimensions}.screenView());
    // The analytics event needs a brand text, so a missing brand is reported under this fixed
    // name, while the transactional event above carries the empty optional.
    const std::string brandText = c_.brand ? std::string(RovadaCore::brand::rawValue(*c_.brand)) : "Zodod";
    std::optional<std::string> badge;
    if (c_.infoBadge) badge = c_.infoBadge->text;
    track(ShareViewAnalytics(ShareViewAnalytics::Open{c_.id, brandText, badge, isIdentified()}, c_.dimensions));
}

void ShareViewInteractor::loadView(std::optional<RovadaCore::Brand> brand) {
    if (c_.id == "Kit" && c_.analyticsTracker) {
        c_.analyticsTracker->track(ShareViewScreenViewAnalytics{c_.sectionTitle, c_.id, c_.dimensions}.screenView());
    }
    if (auto controller = this->controller.lock()) {
        controller->displayView({brand, c_.itemPath, c_.canEdit, c_.canDownload, c_.isEdited, std::nullopt});
    }
}

// Builds a model for the result dialog, not for drawing the screen: showWaringView reads
// operationResult alone, so the missing brand does not matter there.
ShareViewModel ShareViewInteractor::resultModel(ShareViewResult result) const {
    return {std::nullopt, c_.itemPath, c_.canEdit, c_.canDownload, c_.isEdited, result};
}

// Saves the file named by itemPath, the same address the view loads, and not the copy that
// adaptPath writes for sharing. The outcome comes back through successHandler or failureHandler.
void ShareViewInteractor::persistImage() {
    if (!c_.localLibrary) {
        failureHandler(RovadaBridgeError{std::string(RovadaBridgeError::genericError)});
        return;
    }
    // The save may finish after the screen has closed. With a weak pointer the callback then does
    // nothing, and it does not keep the interactor alive in the meantime.
    std::weak_ptr<ShareViewInteractor> weak = weak_from_this();
    c_.localLibrary->save(c_.itemPath, [weak](sdk::Result<bool, RovadaBridgeError> result) {
        auto self = weak.lock();
        if (!self) return;
        if (result) self->successHandler(result.value());
        else self->failureHandler(result.error());
    });
}

// Maps the bridge's text to one of the three messages the user can see. Two texts have their own
// message; anything else, genericError included, ends as shareFailed. The analytics event keeps
// the bridge's own text, so the detail lost in the dialog is still reported.
void ShareViewInteractor::failureHandler(const RovadaBridgeError& error) {
    ShareViewError mapped = ShareViewError::shareFailed;
    if (error.description == RovadaBridgeError::fileError) mapped = ShareViewError::file;
    else if (error.description == RovadaBridgeError::notAuthorized) mapped = ShareViewError::noPermission;
    track(ShareViewAnalytics(ShareViewAnalytics::SaveImageError{error.description, c_.isEdited, isIdentified()}, c_.dimensions));
    if (auto controller = this->controller.lock()) controller->showWarningView(resultModel({mapped}));
}

void ShareViewInteractor::successHandler(bool success) {
    // The library can answer without an error and still say false. That is tracked with the
    // fileError text, while the dialog shows the general shareFailed message.
    if (!success) {
        track(ShareViewAnalytics(ShareViewAnalytics::SaveImageError{std::string(RovadaBridgeError::fileError), c_.isEdited, isIdentified()},
                                 c_.dimensions));
        if (auto controller = this->controller.lock()) controller->showWarningView(resultModel({ShareViewError::shareFailed}));
        return;
    }
    track(ShareViewAnalytics(ShareViewAnalytics::SavedContent{c_.id, c_.isEdited, isIdentified()}, c_.dimensions));
    // Sent only after a confirmed save, so a refused or failed one does not count as a download.
    sendTransactionalEvent(c_.transactionalDataTracker, c_.performanceTracker,
                           ShareViewTransactionalEvent::download(c_.id, c_.isEdited, c_.isCreation), c_.brand);
    if (auto controller = this->controller.lock()) controller->showWarningView(resultModel(ShareViewResult::success()));
}

// Checks that the text parses as a URL before the controller is asked to share it. A text that
// does not parse takes the same route as a failed save: it is tracked as a SaveImageError and
// shown as shareFailed.
void ShareViewInteractor::shareContent(const std::string& localURL) {
    auto url = sdk::URL::fromString(localURL);
    if (!url) {
        failureHandler(RovadaBridgeError{std::string(RovadaBridgeError::genericError)});
        return;
    }
    if (auto controller = this->controller.lock()) controller->shareContent(*url, c_.shareDigitalSpaceLinkAnalytics);
}

void ShareViewInteractor::trackEditContent() {
    // "Kit" is the id make() fills in when the arguments carry none, so there is no real id to
    // report for the edit.
    if (c_.id == "Kit") return;
    track(ShareViewAnalytics(ShareViewAnalytics::Edit{c_.id}, c_.dimensions));
}
void ShareViewInteractor::trackSaveEdit() {
    track(ShareViewAnalytics(ShareViewAnalytics::Save{c_.id, c_.isEdited, isIdentified()}, c_.dimensions));
}
void ShareViewInteractor::trackShare() {
    std::optional<std::string> badge;
    if (c_.infoBadge) badge = c_.infoBadge->text;
    track(ShareViewAnalytics(ShareViewAnalytics::ShareImageEdition{c_.id, c_.hasDigitalSpace, badge, c_.isSpecialContent,
                                                                   c_.isEdited, isIdentified()},
                             c_.dimensions));
}
void ShareViewInteractor::trackExit() { track(ShareViewAnalytics(ShareViewAnalytics::Exit{c_.id, isIdentified()}, c_.dimensions)); }
void ShareViewInteractor::trackExitView() {
    track(ShareViewAnalytics(ShareViewAnalytics::ExitView{c_.id, isIdentified()}, c_.dimensions));
}
void ShareViewInteractor::trackStayViewing() {
    track(ShareViewAnalytics(ShareViewAnalytics::StayViewing{c_.id, isIdentified()}, c_.dimensions));
}
// The view calls this when the picture cannot be read or decoded. The id alone chooses the
// category: "Kit" goes to the custom one, any other id to the plain one.
void ShareViewInteractor::trackGenericError() {
    track(ErrorAnalytics::generic(c_.id == "Kit" ? ErrorAnalyticsCategory::myDisclosureCustom : ErrorAnalyticsCategory::myDisclosure));
}

// ---- View ----

ShareView::ShareView()
    : buttonShare(ds::makeButton(ds::VizButton::contained, std::string())),
      buttonSave(ds::makeButton(ds::VizButton::Style::outlined, std::string())) {}

// The copies written for sharing stay in the temporary folder: the share sheet may still be
// reading one after the screen has gone.
void ShareView::removeCopy() { copyPath_.reset(); }

// Runs on each appearance. The model is copied into the members first because the four steps at
// the end read only those members, and the share button must have its final style before the
// hierarchy and constraints refer to it.
void ShareView::loadView(const ShareViewModel& viewModel, std::shared_ptr<ImageShareableData> data) {
    brand = viewModel.brand;
    itemPath = viewModel.itemPath;
    isEdited = viewModel.isEdited;
    canEdit = viewModel.canEdit;
    canDownload = viewModel.canDownload;
    imageData = std::move(data);
    // With a brand the share button is a text-style button filled with the brand's colour.
    const auto shareStyle = brand ? ds::VizButton::Style::text : ds::VizButton::contained;
    if (buttonShare->style() != shareStyle) {
        // The old button has to leave the screen before the member is pointed at the new one, or
        // nothing here would hold it any longer by name.
        if (buttonShare->superview()) buttonShare->removeFromSuperview();
        buttonShare = ds::makeButton(shareStyle, std::string());
        // The new button has no action yet; clearing the flag makes setupAdditionalConfiguration
        // attach one.
        shareTargetAdded_ = false;
    }
    adaptPath();
    buildViewHierarchy();
    setupConstraints();
    setupAdditionalConfiguration();
}

// Starts on the main thread, reads, decodes and writes the copy in the read's callback, then
// returns to the main queue to touch the view. A failure before that last step ends in notFound,
// which sends the generic error event; failing to write the copy does not, and the picture is
// still shown.
void ShareView::adaptPath() {
    // Each appearance loads the picture again and writes a new copy to share; a load still on its
    // way for the same address is not asked twice.
    if (loadedPath_ == itemPath && loading_) return;
    // Noted before the read starts, so that the block run at the end can tell whether its picture
    // is still the one wanted.
    loadedPath_ = itemPath;
    removeCopy();
    std::weak_ptr<ShareView> weak = std::static_pointer_cast<ShareView>(shared_from_this());
    // Changes loading_ and reaches the interactor, so it has to run on the main thread. The
    // address check below calls it directly because that part is still on it; the read's callback
    // goes through the main queue.
    auto notFound = [weak](const std::string& path) {
        std::cout << "[ShareView - #adaptPath] Image not found: " << path << std::endl;
        auto self = weak.lock();
        if (!self) return;
        self->loading_ = false;
        auto controller = self->delegate.lock();
        if (controller && controller->interactor()) controller->interactor()->trackGenericError();
    };
    auto url = sdk::URL::fromString(itemPath);
    // Only https, loopback http or a file of the temporary folder: a picture's address must not
    // read any other file of the phone.
    if (!url || !url->scheme() || !itemPicture::isReadable(*url)) {
        notFound(itemPath);
        return;
    }
    loading_ = true;
    // A copy, because itemPath may be replaced by a later loadView while this read is still
    // running.
    const std::string path = itemPath;
    // Read off the main thread: a picture that is slow to come, or never comes, would otherwise
    // hang the whole application on this screen.
    itemPicture::read(*url, [weak, path, notFound](sdk::Result<sdk::Data, std::string> bytes) {
        if (!bytes) {
            std::cout << "-- Error: " << bytes.error() << std::endl;
            sdk::DispatchQueue::main().async([notFound, path] { notFound(path); });
            return;
        }
        // A GIF is decoded too, although its bytes are shared unchanged: the screen and the editor
        // need an image. Bytes that cannot be decoded are treated like a failed read, and no copy
        // is written for them.
        auto image = sdk::ImageDecoder::decode(bytes.value());
        if (!image) {
            sdk::DispatchQueue::main().async([notFound, path] { notFound(path); });
            return;
        }
        // The copy to share: the unchanged bytes of a GIF (a JPEG at full quality in the same file
        // when they cannot be written), else a JPEG at full quality.
        const bool gif = endsWithGif(path);
        const std::string file =
            sdk::FileManager::temporaryDirectory() + "/photo/temp/img" + newUUID() + (gif ? ".gif" : ".jpeg");
        const auto write = [&file](const sdk::Data& data) {
            return static_cast<bool>(
                sdk::FileManager::writeAtomically(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
        };
        // Stays empty when the folder cannot be made or neither form of the copy can be written;
        // the main-queue block then leaves the address to share as it is.
        std::optional<std::string> written;
        // The folder must exist before the first write, since the copy's path lies inside it.
        if (!sdk::FileManager::createDirectory(sdk::FileManager::temporaryDirectory() + "/photo/temp")) {
            std::cout << "-- Error: the folder of shared copies could not be made" << std::endl;
        } else {
            // For a picture that is not a GIF the right side is not evaluated, so no raw bytes are
            // written and the JPEG step below makes the file.
            bool ok = gif && write(bytes.value());
            if (!ok) {
                const auto jpeg = sdk::ImageEncoder::jpegData(*image, 1.0);
                ok = jpeg && write(*jpeg);
            }
            if (ok) written = file;
        }
        // Moved only after jpegData has read the image. The shared pointer lets the block below
        // carry it to the main queue without copying the image itself.
        auto shown = std::make_shared<sdk::Image>(std::move(*image));
        sdk::DispatchQueue::main().async([weak, path, shown, written] {
            auto self = weak.lock();
            // Drops a late result. If the view moved from picture A to picture B while A was
            // loading, loadedPath_ now names B and A's block must not replace it.
            if (!self || self->loadedPath_ != path) return;
            self->loading_ = false;
            // Kept for the editor as well: wantsToEditItem puts this image in its request.
            self->imageToShare = *shown;
            for (const auto& subview : self->itemToShare->subviews()) subview->removeFromSuperview();
            auto imageView = std::make_shared<sdk::ImageView>(*shown);
            imageView->accessibilityIdentifier = "itemImage";
            imageView->contentMode = sdk::ContentMode::scaleAspectFit;
            imageView->translatesAutoresizingMaskIntoConstraints = false;
            self->itemToShare->addSubview(imageView);
            // The picture fills the container edge to edge, so the container's constraints alone
            // set the size, and scaleAspectFit keeps the proportions inside it.
            sdk::Constraint::activate({imageView->topAnchor().constraintEqualTo(self->itemToShare->topAnchor()),
                                       imageView->leadingAnchor().constraintEqualTo(self->itemToShare->leadingAnchor()),
                                       imageView->trailingAnchor().constraintEqualTo(self->itemToShare->trailingAnchor()),
                                       imageView->bottomAnchor().constraintEqualTo(self->itemToShare->bottomAnchor())});
            if (written) {
                self->copyPath_ = written;
                // Stored as the text of a file URL, because the interactor's shareContent parses
                // it back into a URL.
                self->urlToShare = sdk::URL::fileURLWithPath(*written).absoluteString();
            }
        });
    });
}

// Takes everything out and puts it back, so it can run on each appearance without adding a view
// twice. The views themselves are kept, together with their actions.
void ShareView::buildViewHierarchy() {
    // Loops over a copy of the list, since taking a view out changes the list it is in.
    for (const auto& subview : std::vector(subviews())) subview->removeFromSuperview();
    for (const auto& subview : std::vector(navigationBar->subviews())) subview->removeFromSuperview();
    navigationBar->addSubview(backButton);
    navigationBar->addSubview(textNavigationTitle);
    navigationBar->addSubview(editButton);
    // Hidden rather than left out: setupConstraints ties the title to this button and gives the
    // save button its place in either case, and a constraint needs its views in the same
    // hierarchy.
    editButton->setHidden(!canEdit);
    buttonSave->setHidden(!canDownload);
    addSubview(navigationBar);
    addSubview(itemToShare);
    addSubview(buttonShare);
    addSubview(buttonSave);
    // Added only after an edit; the constraints that name this view sit in the isEdited branch of
    // setupConstraints for the same reason.
    if (isEdited) addSubview(textEditSuccessContent);
}

void ShareView::setupConstraints() {
    // The set of the previous appearance has to go first. isEdited or canDownload may have
    // changed, and old and new rules for the same edges would conflict.
    sdk::Constraint::deactivate(constraints_);
    for (const auto& placed : std::initializer_list<std::shared_ptr<sdk::View>>{
             navigationBar, backButton, textNavigationTitle, editButton, itemToShare, textEditSuccessContent, buttonShare,
             buttonSave}) {
        placed->translatesAutoresizingMaskIntoConstraints = false;
    }
    auto safe = safeAreaLayoutGuide();
    // An edited picture has an extra line of text beneath it, so the lowest button sits closer to
    // the bottom edge to win back some of that height.
    const double bottomGap = isEdited ? 16 : 40;
    // The picture is a square as wide as the screen; where the screen is too short for it and the
    // buttons, it gives way, so the share and save buttons are not pushed off the screen.
    auto square = itemToShare->heightAnchor().constraintEqualTo(widthAnchor());
    // Below the strength of the other constraints, so this is the one that gives way when they
    // cannot all hold.
    square->priority = sdk::LayoutPriority::defaultHigh;
    constraints_ = {
        navigationBar->topAnchor().constraintEqualTo(safe->topAnchor()),
        navigationBar->leadingAnchor().constraintEqualTo(leadingAnchor()),
        navigationBar->trailingAnchor().constraintEqualTo(trailingAnchor()),
        navigationBar->heightAnchor().constraintEqualToConstant(56),
        backButton->centerYAnchor().constraintEqualTo(navigationBar->centerYAnchor()),
        backButton->leadingAnchor().constraintEqualTo(navigationBar->leadingAnchor(), 16),
        backButton->trailingAnchor().constraintEqualTo(textNavigationTitle->leadingAnchor(), -12),
        backButton->widthAnchor().constraintEqualToConstant(16),
        backButton->heightAnchor().constraintEqualToConstant(16),
        textNavigationTitle->centerYAnchor().constraintEqualTo(navigationBar->centerYAnchor()),
        textNavigationTitle->trailingAnchor().constraintEqualTo(editButton->leadingAnchor(), -16),
        editButton->centerYAnchor().constraintEqualTo(navigationBar->centerYAnchor()),
        editButton->trailingAnchor().constraintEqualTo(navigationBar->trailingAnchor(), -24),
        itemToShare->topAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        itemToShare->leadingAnchor().constraintEqualTo(leadingAnchor()),
        itemToShare->trailingAnchor().constraintEqualTo(trailingAnchor()),
        square,
        buttonShare->heightAnchor().constraintEqualToConstant(40),
        buttonShare->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        buttonShare->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
        buttonSave->heightAnchor().constraintEqualToConstant(40),
        buttonSave->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        buttonSave->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
        buttonSave->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -bottomGap),
    };
    if (isEdited) {
        constraints_.push_back(itemToShare->bottomAnchor().constraintEqualTo(textEditSuccessContent->topAnchor(), -16));
        constraints_.push_back(textEditSuccessContent->centerXAnchor().constraintEqualTo(centerXAnchor()));
        constraints_.push_back(textEditSuccessContent->heightAnchor().constraintEqualToConstant(24));
        // "At most" lets this gap take up the spare height, so the picture can stay square. On a
        // safe area 375 wide and 724 high with both buttons, the bar takes 56 and the rest at
        // least 168, leaving 500: the picture stays 375 high and this gap grows by 125.
        constraints_.push_back(textEditSuccessContent->bottomAnchor().constraintLessThanOrEqualTo(buttonShare->topAnchor(), -16));
    } else {
        // Here the gap is exact, so the picture takes whatever height is left. On the same 375 by
        // 724 area, 56 for the bar and 176 for the gaps and two buttons leave it 492.
        constraints_.push_back(itemToShare->bottomAnchor().constraintEqualTo(buttonShare->topAnchor(), -40));
    }
    // Without the save button the share button takes the place at the bottom edge; the hidden
    // button keeps its own constraints there and does not push it up.
    constraints_.push_back(canDownload ? buttonShare->bottomAnchor().constraintEqualTo(buttonSave->topAnchor(), -16)
                                       : buttonShare->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -bottomGap));
    sdk::Constraint::activate(constraints_);
}

// Runs on each appearance, so titles and colours are set anew, while the steps that must happen
// once are guarded: the success line by its empty container, the actions by two flags.
void ShareView::setupAdditionalConfiguration() {
    setBackgroundColor(ds::VizColors::background());
    navigationBar->setBackgroundColor(ds::VizColors::background());
    backButton->setBackgroundImage(image::resource("ArrowBack", "png"));
    textNavigationTitle->textColor = ds::VizColors::highEmphasis();
    textNavigationTitle->font = ds::font(8, 1);
    textEditSuccess->textColor = ds::VizColors::onWarning();
    textEditSuccess->font = ds::font(11, 0);
    backButton->accessibilityLabel = say("Voltar", "Back", "Vuelve");
    backButton->accessibilityIdentifier = "backButton";
    textNavigationTitle->setText(say("Visualização", "Preview", "Visualización"));
    editButton->configure(say("Editar", "Edit", "Editar"));
    editButton->accessibilityIdentifier = "editButton";
    // buildViewHierarchy empties this view and the bar but not this container, so its icon and
    // label survive. Without the check each appearance would stack another icon.
    if (textEditSuccessContent->subviews().empty()) {
        // The check before the line, both centred on the container's height.
        textEditSuccessIcon = std::make_shared<ds::IconView>(16, ds::icon(126));
        textEditSuccessIcon->setTintColor(ds::VizColors::onWarning());
        textEditSuccessContent->addSubview(textEditSuccessIcon);
        textEditSuccessContent->addSubview(textEditSuccess);
        textEditSuccessIcon->translatesAutoresizingMaskIntoConstraints = false;
        textEditSuccess->translatesAutoresizingMaskIntoConstraints = false;
        sdk::Constraint::activate({
            textEditSuccessIcon->leadingAnchor().constraintEqualTo(textEditSuccessContent->leadingAnchor()),
            textEditSuccessIcon->centerYAnchor().constraintEqualTo(textEditSuccessContent->centerYAnchor()),
            textEditSuccess->leadingAnchor().constraintEqualTo(textEditSuccessIcon->trailingAnchor(), 8),
            textEditSuccess->centerYAnchor().constraintEqualTo(textEditSuccessIcon->centerYAnchor()),
            textEditSuccess->trailingAnchor().constraintEqualTo(textEditSuccessContent->trailingAnchor()),
        });
    }
    textEditSuccess->setText(say("Imagem editada com sucesso!", "Image edited successfully!", "¡Imagen editada con exito!"));
    std::string shareTitle = say("Compartilhar imagem", "Share image", "Compartir imagen");
    // Only the letters a to z change, so "Share image" becomes "SHARE IMAGE". The bytes of an
    // accented letter in UTF-8 lie outside that range and would pass through untouched.
    if (brand) {
        for (auto& ch : shareTitle) {
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    buttonShare->setTitle(shareTitle);
    buttonShare->accessibilityIdentifier = "shareButton";
    if (brand) {
        buttonShare->setBackgroundColor(ZizoColors::brandColor(brand));
        buttonShare->setTitleColor(ZizoColors::white());
        buttonSave->layer()->borderColor = ZizoColors::brandColor(brand);
    }
    buttonSave->setTitle(say("Salvar imagem no meu celular", "Save picture on my phone", "Guardar imagen en mi teléfono"));
    buttonSave->accessibilityIdentifier = "saveButton";
    std::weak_ptr<ShareView> weak = std::static_pointer_cast<ShareView>(shared_from_this());
    // Turns a method of the view into a button action. The view owns the buttons, so an action
    // holding the view strongly would form a cycle and neither would be freed.
    auto on = [weak](void (ShareView::*action)()) {
        return [weak, action](sdk::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    // The share button has a flag of its own because loadView may replace it, while the other
    // three stay the same objects. A second action on the same button would make one tap run the
    // method twice.
    if (!shareTargetAdded_) {
        shareTargetAdded_ = true;
        buttonShare->addAction(on(&ShareView::wantsToShareItem), sdk::ControlEvent::touchUpInside);
    }
    if (targetsAdded_) return;
    targetsAdded_ = true;
    buttonSave->addAction(on(&ShareView::wantsToSaveItem), sdk::ControlEvent::touchUpInside);
    backButton->addAction(on(&ShareView::wantsToGoBack), sdk::ControlEvent::touchUpInside);
    editButton->addAction(on(&ShareView::wantsToEditItem), sdk::ControlEvent::touchUpInside);
}

// The tap is tracked before sharing is tried, so the event does not tell whether a share took
// place.
void ShareView::wantsToShareItem() {
    auto controller = delegate.lock();
    if (!controller || !controller->interactor()) return;
    controller->interactor()->trackShare();
    // urlToShare has no value until a copy has been written, so a tap before that passes an empty
    // text and the interactor's URL check decides what follows.
    controller->interactor()->shareContent(urlToShare.value_or(""));
}

// Tracked on the tap, whether or not the picture was edited; the outcome is reported apart, once
// the library has answered.
void ShareView::wantsToSaveItem() {
    auto controller = delegate.lock();
    if (!controller || !controller->interactor()) return;
    controller->interactor()->trackSaveEdit();
    controller->interactor()->persistImage();
}

void ShareView::wantsToEditItem() {
    if (auto controller = delegate.lock()) controller->wantsToEditItem();
}

// An unedited picture closes at once. After an edit a dialog asks first, because leaving loses the
// edit. The exit tap is tracked in both cases, and the choice made in the dialog gets an event of
// its own.
void ShareView::wantsToGoBack() {
    auto controller = delegate.lock();
    if (!controller) return;
    if (controller->interactor()) controller->interactor()->trackExit();
    if (!isEdited) {
        controller->dismiss(true);
        return;
    }
    // The dialog's handlers hold the controller weakly: the controller presents the dialog, and
    // strong handlers would keep each alive through the other.
    std::weak_ptr<ShareViewController> weakController = controller;
    auto dialog = ds::VizDialogController::standardStyleBuilder()
                      .configureTitle(say("Sair", "Exit", "Salir"))
                      .configureBody(say("Ao sair você perderá sua edição.\nVocê tem certeza?",
                                         "When you leave, you will lose your ongoing creation. Are you sure?",
                                         "Al salir perderás la edición de tu imagen. ¿Seguro deseas hacerlo?"))
                      .configurePrimaryButtonTitle(say("FICAR", "STAY", "QUEDARME"), ds::ButtonTheme::standard,
                                                   [weakController] {
                                                       auto c = weakController.lock();
                                                       if (!c) return;
                                                       // While the dialog is up, dismiss on the controller
                                                       // closes the dialog and leaves the share screen in
                                                       // place. The event waits until the dialog has gone.
                                                       c->dismiss(true, [weakController] {
                                                           auto c2 = weakController.lock();
                                                           if (c2 && c2->interactor()) c2->interactor()->trackStayViewing();
                                                       });
                                                   })
                      .configureSecondaryButtonTitle(say("SAIR", "EXIT", "SALIR"), ds::ButtonTheme::standard,
                                                     [weakController] {
                                                         auto c = weakController.lock();
                                                         if (!c) return;
                                                         // Leaving takes two steps: this call closes the
                                                         // dialog, and the one in its completion closes the
                                                         // share screen. The second must wait, since a
                                                         // dismiss made while the dialog is still up would be
                                                         // aimed at the dialog.
                                                         c->dismiss(true, [weakController] {
                                                             auto c2 = weakController.lock();
                                                             if (!c2) return;
                                                             if (c2->interactor()) c2->interactor()->trackExitView();
                                                             c2->dismiss(true);
                                                         });
                                                     })
                      .build();
    controller->present(dialog, true);
}

// Shows good results as well as bad ones: a result without a failure gives the saved message with
// an empty body. A model with no result at all, such as the one the interactor's loadView sends,
// shows nothing.
void ShareView::showWaringView(const ShareViewModel& viewModel) {
    if (!viewModel.operationResult) return;
    auto controller = delegate.lock();
    if (!controller) return;
    std::string title, body;
    if (!viewModel.operationResult->failure) {
        title = say("Conteúdo salvo com sucesso!", "Content saved successfully", "¡Contenido guardado con exito!");
    } else {
        title = errorTitle(*viewModel.operationResult->failure);
        body = errorDescription(*viewModel.operationResult->failure);
    }
    std::weak_ptr<ShareViewController> weakController = controller;
    auto dialog = ds::VizDialogController::standardStyleBuilder()
                      .configureTitle(title)
                      .configureBody(body)
                      .configurePrimaryButtonTitle(say("ENTENDI", "OK", "ENTENDIDO"), ds::ButtonTheme::standard,
                                                   [weakController] {
                                                       if (auto c = weakController.lock()) c->dismiss(true);
                                                   })
                      .build();
    controller->present(dialog, true);
}

// ---- Controller ----

std::shared_ptr<ShareViewController> ShareViewController::make(Arguments arguments, ShareSceneDependencies dependencies) {
    std::shared_ptr<ShareViewController> controller(new ShareViewController());
    // Given an empty object when the caller has none, because sectionTitle and productCustomLink
    // are read further down without a check.
    controller->imageData = arguments.imageData ? arguments.imageData : std::make_shared<ImageShareableData>();
    controller->brand = arguments.brand;
    controller->id = arguments.id;
    controller->isEdited = arguments.isEdited;
    controller->isCreation = arguments.isCreation;
    controller->canDownload = arguments.canDownload;
    controller->dependencies_ = std::move(dependencies);
    // The parameter has been moved from by now, so everything below must read the stored copy.
    const auto& d = controller->dependencies_;

    ShareViewInteractorConfiguration configuration;
    configuration.localLibrary = d.photoLibrary ? d.photoLibrary : PhotoLibrary::make();
    configuration.itemPath = arguments.itemPath;
    configuration.id = arguments.id.value_or("Kit");
    configuration.canEdit = arguments.canEdit;
    configuration.canDownload = arguments.canDownload;
    configuration.isEdited = arguments.isEdited;
    configuration.isCreation = arguments.isCreation;
    configuration.infoBadge = arguments.infoBadge;
    configuration.analyticsTracker = d.analyticsTracker;
    configuration.transactionalDataTracker = d.transactionalDataTracker;
    const auto shopId = d.sheet.properties ? d.sheet.properties->shopId() : std::nullopt;
    // A shop id that is missing and one that is present but empty both count as having no digital
    // space.
    configuration.hasDigitalSpace = shopId && !shopId->empty();
    configuration.shareDigitalSpaceLinkAnalytics = arguments.shareDigitalSpaceLinkAnalytics;
    configuration.sectionTitle = controller->imageData->sectionTitle;
    configuration.isSpecialContent = !controller->imageData->productCustomLink.empty();
    // This brand goes into the interactor's events and comes from the app-wide setting. The
    // controller keeps the brand of the arguments, which colours the screen and goes along with a
    // share, so the two can differ.
    configuration.brand = RovadaCore::brand::fromRawValue(RovadaServices::brand.get());
    configuration.performanceTracker = d.sheet.performanceTracker;
    configuration.dimensions = d.dimensions;
    auto interactor = std::make_shared<ShareViewInteractor>(std::move(configuration));
    // The controller owns the interactor and the view, and both reach back through pointers they
    // must lock before use, so no ownership cycle arises.
    interactor->controller = std::static_pointer_cast<ShareViewControllerProtocol>(controller);
    controller->interactor_ = interactor;
    controller->contentView_->delegate = controller;
    return controller;
}

void ShareViewController::loadView() { setView(contentView_); }

void ShareViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // A picture being created here is not counted as opened. The interactor is tested because only
    // make() sets it.
    if (!isCreation && interactor_) interactor_->trackOpenImage();
}

// The reload happens here rather than in viewDidLoad, so coming back to the screen also draws it
// again and renews the copy to share.
void ShareViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    if (interactor_) interactor_->loadView(brand);
}

void ShareViewController::displayView(const ShareViewModel& viewModel) { contentView_->loadView(viewModel, imageData); }

// The save's answer comes through a callback that may run on another thread, and a dialog must be
// presented on the main one. The model is captured by value because the caller's object is gone by
// the time the block runs.
void ShareViewController::showWarningView(const ShareViewModel& viewModel) {
    std::weak_ptr<ShareViewController> weak = std::static_pointer_cast<ShareViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, viewModel] {
        if (auto self = weak.lock()) self->contentView_->showWaringView(viewModel);
    });
}

// Bundles the trackers for both kinds of link and leaves the sharing itself to RNUtils. The
// controller passes itself along as a shared pointer, so it must already be owned by one, as
// make() ensures.
void ShareViewController::shareContent(const sdk::URL& fileURL,
                                       std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics) {
    TransactionalTrackers trackers{dependencies_.transactionalDataTracker, dependencies_.sheet.performanceTracker};
    RNUtils::shareFile(fileURL, shared_from_this(), imageData, std::move(shareDigitalSpaceLinkAnalytics), isEdited, isCreation,
                       std::make_shared<ImageShareDigitalSpaceLinkTransacionalDataTracker>(trackers),
                       std::make_shared<ImageShareCustomLinkTransacionalDataTracker>(trackers), brand, dependencies_.sheet);
}

void ShareViewController::wantsToEditItem() {
    // Tracked before the factory is looked at, so the event is sent even if no editor opens. It is
    // left out when the edit tap resumes an edit that was kept.
    if (interactor_ && !dependencies_.editResumesKeptEdit) interactor_->trackEditContent();
    if (!dependencies_.editorFactory) return;
    // Carries the image as the view holds it at the moment of the tap, so the request depends on
    // how far the picture's load has come.
    ShareEditRequest request{id, isCreation, canDownload, contentView_->imageToShare, brand, imageData};
    // The factory may return null, and then the share screen simply stays as it is.
    if (auto editor = dependencies_.editorFactory(request)) {
        editor->modalPresentationStyle = sdk::ModalPresentationStyle::custom;
        present(editor, true);
    }
}

}  // namespace Rovada
