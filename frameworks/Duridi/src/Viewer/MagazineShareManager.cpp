// MagazineShareManager.cpp — the share flow of one magazine.
#include <Duridi/MagazineShareManager.h>

#include <charconv>

#include <sdk/ui/Label.h>

#include <RovadaCore/HttpAdapter.h>

#include <Duridi/Dialog.h>
#include <Duridi/HomeAnalytics.h>
#include <Duridi/HomeZIZOViewController.h>
#include <Duridi/Localize.h>

#include "../Home/HomeSupport.h"

namespace Duridi {

namespace {
using Task = DuridiPerformanceTaskIdentifier::Case;
// Both places that report a failed share, failShare() and the link callback, use this one name, so
// their errors are filed together.
constexpr std::string_view kShareTraceName = "Touch on - Rov ivevor - RI - Compartilhar";

// Accepts a text only if all of it is a number. "05" gives 5, while "5A", " 5" and "+5" give
// nothing, because from_chars skips no spaces and takes no plus sign. A number too large for 64
// bits is refused as well.
std::optional<std::int64_t> decimal(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars succeeds on a leading number and stops at the first other character. Without the
    // comparison of end, "5/2024" would pass as 5.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}
// Treats an empty text like a missing one, which a plain test of the optional would not.
bool present(const std::optional<std::string>& text) { return text && !text->empty(); }
// The enumerator's number becomes the error code, so renumbering MagazineShareError changes what
// is reported. The text is the same one the user sees, in the current language.
sdk::Error shareError(MagazineShareError error) {
    return sdk::Error{"Duridi.MagazineShareError", static_cast<long>(error), errorDescription(error), {}};
}
}  // namespace

std::string_view rawValue(MagazineLinkType type) { return type == MagazineLinkType::whatsapp ? "whatsapp" : "ecommerce"; }

std::string errorDescription(MagazineShareError error) {
    if (error == MagazineShareError::missingViewURL) {
        return Localize::choose("Desculpe, não foi possível carregar os dados da revista", "Sorry, unable to load magazine data",
                                "Lo sentimos, no se pudieron cargar los datos de la revista.");
    }
    // The general text serves each error other than a missing view address, among them a missing
    // configuration.
    return Localize::choose(
        "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com nosso atendimento.",
        "We have an instability in our systems.\nPlease come back later or contact our customer service",
        "Estamos experimentando inestabilidad en nuestros sistemas.\nPor favor intente más tarde.");
}

// The true given to the constructor selects the options form of the event. That form dereferences
// section_ when it is converted, so the section has to be set here.
MagazineShareAnalytics MagazineShareAnalytics::shareOptions(Magazine magazine, MagazineSection section, bool fromDownload) {
    MagazineShareAnalytics value(true, std::move(magazine));
    value.section_ = std::move(section);
    value.comesFromDownloadModal_ = fromDownload;
    return value;
}

// The section stays unset in this form. That works because the false below keeps asAnalyticEvent()
// out of the branch that reads it.
MagazineShareAnalytics MagazineShareAnalytics::shareUsingPreference(Magazine magazine, RovadaCore::SharingPreference preference,
                                                                    MagazineLinkType linkType) {
    MagazineShareAnalytics value(false, std::move(magazine));
    value.preference_ = preference;
    value.linkType_ = linkType;
    return value;
}

// One class yields two differently shaped events, chosen by options_. The first names section,
// magazine and cycle and tells a share begun in the download dialog from a plain one. The second
// names magazine, preference and link type.
RovadaCore::AnalyticEvent MagazineShareAnalytics::asAnalyticEvent() const {
    if (options_) {
        return makeAnalyticEvent(RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent, std::nullopt,
                                 "digital magazine", comesFromDownloadModal_ ? "share - modal" : "share",
                                 sectionTitle(*section_) + " - " + magazine_.name + " - " + magazine_.cycle.value_or(""));
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "User Interaction", "share magazine",
                                     magazine_.name + " - " + std::string(RovadaCore::sharingPreference::rawValue(preference_)) +
                                         " - " + std::string(rawValue(linkType_)),
                                     0, std::nullopt);
}

// Year and cycle arrive as texts and are sent as numbers. Year "2024" with cycle "05" gives 2024
// and 5, whereas a cycle "5A" is sent as absent and does not stop the event. The download events
// are built here too.
RovadaCore::ContentTransactionalDataEvent contentEvent(std::string action, const Magazine& magazine) {
    return RovadaCore::ContentTransactionalDataEvent(std::move(action), magazine.id, decimal(magazine.year),
                                                     decimal(magazine.cycle));
}

// Only the WhatsApp and e-commerce names end in the preference's raw value, so a change to those
// raw values also changes the recorded event names. The other names are fixed, even when the event
// was given a preference.
std::string MagazineShareTransactionalDataEvent::action() const {
    const std::string preference(RovadaCore::sharingPreference::rawValue(preference_));
    switch (value_) {
        case Case::shareDirectSales: return "RI_ZODOD_SPACE_SHARE_WITHOUT_DS";
        case Case::shareDigitalSpace: return "RI_ZODOD_SPACE_SHARE_WITH_DS";
        case Case::shareNoDigital: return "RI_SHARE_WHATSAPP_LINK_NO_DIGITAL_CONSULTANT";
        case Case::shareWhatsApp: return "RI_SHARE_WHATSAPP_LINK_PREFERS_" + preference;
        case Case::shareEcommerce: return "RI_SHARE_ECOMMERCE_LINK_PREFERS_" + preference;
    }
    return {};
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> MagazineShareTransactionalDataEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ContentTransactionalDataEvent>(contentEvent(action(), magazine_));
}

// Null dependencies become a default container and an empty maker becomes the standard options
// screen, so tests or callers may replace either one alone. The service has no fallback and is
// needed as soon as a link is fetched.
MagazineShareManager::MagazineShareManager(std::shared_ptr<DependencyContainer> dependencies,
                                           std::shared_ptr<ShareableLinkServicing> service, ShareOptionsMaker makeShareOptions)
    : dependencies_(dependencies ? std::move(dependencies) : std::make_shared<DependencyContainer>()),
      service_(std::move(service)), makeShareOptions_(makeShareOptions ? std::move(makeShareOptions) : makeShareOptionsScreen) {}

// The task is not closed here. The caller hands it on to failShare() or to the link-fetching
// share(), and both allow for a null one.
std::shared_ptr<RovadaCore::PerformanceTask> MagazineShareManager::startShareTrace() {
    return detail::startTask(dependencies_->performanceTracker(), DuridiPerformanceTaskIdentifier(Task::shareMagazine));
}

// The common exit for a share that fails before its link is requested. The trace is closed before
// the dialog is shown, so the time the user takes to read the message is not measured. Callers
// must return right afterwards, as the task is finished.
void MagazineShareManager::failShare(const std::shared_ptr<RovadaCore::PerformanceTask>& task, MagazineShareError error,
                                     const std::shared_ptr<sdk::ViewController>& from) {
    if (task) {
        task->reportError(shareError(error), kShareTraceName);
        task->leave();
    }
    show(errorDescription(error), from);
}

// Picks one of three routes: the preference flow if its flag is on, else the options screen for a
// user's own magazine with a shop, else the plain view link. The order matters, because the flag
// overrides the other two whatever the section is.
void MagazineShareManager::share(const Magazine& magazine, const MagazineSection& section, bool comesFromDownloadModal,
                                 RovadaCore::Brand brand, const std::shared_ptr<sdk::ViewController>& from) {
    if (!from) return;
    // Without a configuration the share is reported and recorded all the same, and fails when
    // its link is to be fetched.
    const auto& configuration = DuridiSettings::shared().configuration;
    const bool hasShopLink = present(magazine.viewShopUrl);
    // A shop id counts only for this one brand and only with a configuration. For other brands the
    // options screen is therefore never offered, and the preference flow keeps to the view link.
    const bool hasShopId = brand == RovadaCore::Brand::zodod && configuration && present(configuration->shopId);
    auto toggles = dependencies_->toggles();
    const bool zizo = toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::duridiZIZO);
    const bool checkoutPreference = toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::checkoutPreference);
    if (checkoutPreference) {
        shareMagazineBasedOnPreference(magazine, brand, hasShopLink, hasShopId, from);
        return;
    }
    auto analytics = dependencies_->analyticsTracker();
    // All three conditions are needed, since the screen offers a shop link beside the plain one.
    // If the maker returns null, control falls through to the plain link below and the share still
    // goes ahead.
    if (section.kind() == MagazineSection::Kind::user && hasShopId && hasShopLink) {
        if (auto sheet = makeShareOptions_(magazine, section, std::string(RovadaCore::brand::rawValue(brand)))) {
            if (analytics) {
                // The flag changes only which analytics event is sent; the screen shown is the
                // same.
                if (zizo) {
                    analytics->track(MagazineDetail::Analytics::share(magazine, Localize::Home::userMagazineSectionTitle()));
                } else {
                    analytics->track(MagazineShareAnalytics::shareOptions(magazine, section, comesFromDownloadModal));
                }
            }
            sheet->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            from->present(sheet, true);
            return;
        }
    }
    // Started after the options branch, so time spent on that screen is not measured. The overload
    // that takes a ShareOption starts its own trace and records its own event.
    auto task = startShareTrace();
    // Checked before tracking and recording, so a magazine without a view address leaves a
    // reported failure but no share event.
    if (!magazine.viewUrl) {
        failShare(task, MagazineShareError::missingViewURL, from);
        return;
    }
    if (analytics) analytics->track(MagazineDetail::Analytics::share(magazine, sectionTitle(section)));
    record(MagazineShareTransactionalDataEvent(MagazineShareTransactionalDataEvent::Case::shareDirectSales, magazine), brand);
    // Stays empty for a special magazine, which is shared as its link without an introduction.
    std::string message;
    switch (section.kind()) {
        case MagazineSection::Kind::user:
            message = Localize::Share::getUserDirectSaleShareMessage(RovadaCore::brand::name(brand));
            break;
        case MagazineSection::Kind::consultant:
            message = Localize::Share::getConsultantsShareMessage(RovadaCore::brand::rawValue(brand));
            break;
        case MagazineSection::Kind::specialMagazine: break;
    }
    // No checkout type is passed, because this route does not consult the sharing preference. The
    // trace goes along and is closed by the callee.
    share(magazine, message, *magazine.viewUrl, std::string(RovadaCore::brand::rawValue(brand)), std::nullopt, from, task);
}

// Starts from the WhatsApp link and moves to the shop link only when both the shop address and the
// shop id exist. With an id but no shop address the action is shareWhatsApp, with no id it is
// shareNoDigital, and with both it is shareEcommerce.
void MagazineShareManager::shareMagazineBasedOnPreference(const Magazine& magazine, RovadaCore::Brand brand, bool hasViewShopUrl,
                                                          bool hasShopId, const std::shared_ptr<sdk::ViewController>& from) {
    const auto preference = dependencies_->sharingPreferencesProvider()->sharingPreference();
    auto task = startShareTrace();
    const auto whatsapp = Localize::choose(
        "Olá! Este é o link da Revista Interativa Zodod!\nRapidinho você encontra os produtos que precisa e me envia o pedido "
        "pelo WhatsApp.\nÉ simples! Toque aqui:",
        "Hi, this is the eMagazine link!\nYou can find the products you need and send me your order through WhatsApp.\nIt's "
        "simple, tap here:",
        "¡Hola! ¡Este es el link de la Revista Interactiva Zodod!\nAgrega los productos que quieras al carrito de compras de "
        "manera rápida y finaliza tu pedido por WhatsApp.\n¡Es simple! Haz toca aquí:");
    const auto digitalSpace = Localize::choose(
        "Olá! Este é o link da Revista Interativa Zodod!\nRapidinho você encontra os produtos que precisa e finaliza o pedido "
        "pelo Meu Espaço Digital.\nÉ simples! Toque aqui:",
        "Hi, this is the eMagazine link!\nYou can find the products you need and make your order through my eStore.\nIt's "
        "simple, tap here:",
        "¡Hola! ¡Este es el link de la Revista Interactiva Zodod!\nAgrega los productos que quieras al carrito de compras de "
        "manera rápida y finaliza el pedido a través de mi Tienda online.\n¡Es simple! Haz toca aquí:");
    using Case = MagazineShareTransactionalDataEvent::Case;
    // These five values describe one link and must change together. The defaults stand for the
    // view link, and the block below replaces each of them.
    std::string message = whatsapp;
    std::optional<std::string> address = magazine.viewUrl;
    std::optional<RovadaCore::SharingPreference> checkoutType;
    Case action = hasShopId ? Case::shareWhatsApp : Case::shareNoDigital;
    auto linkType = MagazineLinkType::whatsapp;
    if (hasViewShopUrl && hasShopId) {
        // The preference decides the wording only. With directSales the user's text speaks of
        // WhatsApp while the address is still the shop's, and checkoutType carries the preference
        // to the link service.
        message = preference == RovadaCore::SharingPreference::directSales ? whatsapp : digitalSpace;
        address = magazine.viewShopUrl;
        checkoutType = preference;
        action = Case::shareEcommerce;
        linkType = MagazineLinkType::ecommerce;
    }
    // Only the default address can be missing here, as the shop address was already found to be
    // present by the caller.
    if (!address) {
        failShare(task, MagazineShareError::missingViewURL, from);
        return;
    }
    if (auto analytics = dependencies_->analyticsTracker()) {
        // The preference is sent as the user set it, even if the link fell back to the view
        // address, so preference and link type can differ in one event.
        analytics->track(MagazineShareAnalytics::shareUsingPreference(magazine, preference, linkType));
    }
    record(MagazineShareTransactionalDataEvent(action, magazine, preference), brand);
    share(magazine, message, *address, std::string(RovadaCore::brand::rawValue(brand)), checkoutType, from, task);
}

// Continues a share whose address is already settled in the option, so no URL check or toggle is
// involved. Only digitalSpace gets the digital wording and event; any other kind counts as a
// direct sale.
void MagazineShareManager::share(const Magazine& magazine, const std::string& brand, const ShareOption& shareOption,
                                 const std::shared_ptr<sdk::ViewController>& from) {
    if (!from) return;
    auto task = startShareTrace();
    using Case = MagazineShareTransactionalDataEvent::Case;
    const bool digital = shareOption.kind == ShareOption::Kind::digitalSpace;
    const auto message = digital ? Localize::Share::userDigitalSpaceShareMessage() : Localize::Share::userDirectSaleShareMessage();
    record(MagazineShareTransactionalDataEvent(digital ? Case::shareDigitalSpace : Case::shareDirectSales, magazine),
           RovadaCore::brand::fromRawValue(brand));
    share(magazine, message, shareOption.url, brand, std::nullopt, from, task);
}

// Built at the first share and kept for the later ones, so each share of this manager presents the
// same dialog object. The overFullScreen style leaves the screen beneath it visible.
std::shared_ptr<sdk::ViewController> MagazineShareManager::loadingDialogController() {
    if (!loadingDialog_) {
        loadingDialog_ = DialogController::standardStyleBuilder()
                             .configureTitle(Localize::currentLanguage() == TextLanguage::english ? "Generating link..."
                                                                                                 : "Preparando link...")
                             .build();
        loadingDialog_->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    }
    return loadingDialog_;
}

// The last step of each route: shows the loading dialog, asks the service for a short link, then
// swaps the dialog for the share sheet or an error. Both from and the service must be non-null,
// and the manager must be owned by a shared_ptr.
void MagazineShareManager::share(const Magazine& magazine, const std::string& message, const std::string& url,
                                 const std::string& brand, std::optional<RovadaCore::SharingPreference> checkoutType,
                                 const std::shared_ptr<sdk::ViewController>& from, std::shared_ptr<RovadaCore::PerformanceTask> task) {
    // A copy, not a reference to the shared settings, so the check below and the request use the
    // same configuration.
    const auto configuration = DuridiSettings::shared().configuration;
    if (!configuration) {
        failShare(task, MagazineShareError::missingConfiguration, from);
        return;
    }
    // A second trace that covers only the request for the link, while task spans the whole share
    // up to the sheet.
    auto linkTask = detail::startTask(dependencies_->performanceTracker(), DuridiPerformanceTaskIdentifier(Task::loadingShortenLink));
    auto dialog = loadingDialogController();
    // Presented before the request is made, so there is a dialog to dismiss even if the reply
    // comes at once.
    from->present(dialog, true);
    std::weak_ptr<MagazineShareManager> weak = shared_from_this();
    std::weak_ptr<sdk::ViewController> weakFrom = from;
    service_->shorten(url, magazine, checkoutType, *configuration, brand,
                      [weak, weakFrom, dialog, task, linkTask, message](ShareableLinkResult result) {
                          // Failures are reported before the weak references are locked. Both
                          // traces are then closed even if the manager or the screen vanished
                          // while the request was running.
                          if (!result) {
                              if (task) {
                                  task->reportError(result.error().asError(), kShareTraceName);
                                  task->leave();
                              }
                              if (linkTask) linkTask->reportError(result.error().asError(), "shortenLinkError");
                          }
                          // Runs for success and failure alike, so the link trace ends as soon as
                          // the reply is in.
                          if (linkTask) linkTask->leave();
                          auto self = weak.lock();
                          auto screen = weakFrom.lock();
                          if (!self || !screen) return;
                          // Held by a shared pointer so that the dismissal's closure can be copied
                          // without copying the reply.
                          auto moved = std::make_shared<ShareableLinkResult>(std::move(result));
                          // The error dialog and the share sheet both need a screen that presents
                          // nothing else, so they wait until the loading dialog has gone. The
                          // references are locked once more, because the animation leaves time for
                          // either object to disappear.
                          dialog->dismiss(true, [weak, weakFrom, moved, task, message] {
                              auto self = weak.lock();
                              auto screen = weakFrom.lock();
                              if (!self || !screen) return;
                              if (!*moved) {
                                  self->show(moved->error().description(), screen);
                                  return;
                              }
                              // On success the trace ends here, with the dismissal included. On
                              // failure it was closed above and must not be closed twice, which is
                              // why this comes after the error branch.
                              if (task) task->leave();
                              const auto& reply = moved->value().data;
                              // An absent or empty short link falls back to the full one, so the
                              // user can share even when shortening brought nothing.
                              const auto link = reply.shortLink && !reply.shortLink->empty() ? *reply.shortLink : reply.link;
                              self->showShareSheet(message + " " + link, screen);
                          });
                      });
}

// The caller must have made sure that from is not null. The sheet is anchored to the screen's view
// unless the screen provides a more exact source.
void MagazineShareManager::showShareSheet(const std::string& message, const std::shared_ptr<sdk::ViewController>& from) {
    ShareViewSource anchor = ShareViewSource::ofView(from->viewIfLoaded());
    if (auto provider = std::dynamic_pointer_cast<ShareViewSourceProvider>(from)) anchor = provider->shareViewSource();
    from->present(std::make_shared<MagazineShareSheet>(message, anchor), true);
}

void MagazineShareManager::show(const std::string& error, const std::shared_ptr<sdk::ViewController>& from) {
    // Without a screen the message is dropped; the failure has already been reported to the trace
    // by then.
    if (from) from->present(makeHomeErrorDialog(error), true);
}

// Recording runs beside the share and never holds it up: a missing tracker skips it, and a failed
// send shows only in the trace. The trace is opened after the tracker check, because it is closed
// nowhere but in the tracker's callback.
void MagazineShareManager::record(const MagazineShareTransactionalDataEvent& event, std::optional<RovadaCore::Brand> brand) {
    auto tracker = dependencies_->transactionalDataTracker();
    if (!tracker) return;
    auto task = detail::startTask(dependencies_->performanceTracker(), DuridiPerformanceTaskIdentifier(Task::sendTransactionalEvents));
    tracker->track(event, brand, [task](auto error) {
        if (!task) return;
        if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTracker");
        task->leave();
    });
}

// Every call gives a new manager with its own loading dialog, container and link service, so
// separate managers do not share state through these objects.
std::shared_ptr<MagazineShareManagerProtocol> MagazineShareManagerFactory::make() {
    return std::make_shared<MagazineShareManager>(
        std::make_shared<DependencyContainer>(),
        std::make_shared<ShareableLinkService>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault())));
}

}  // namespace Duridi
