// MagazineDownload.cpp — the download confirmation, transfer, PDF check, file and share sheet.
#include <Duridi/MagazineDownload.h>

#include <cstdio>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/LoadableLibrary.h>
#include <sdk/foundation/Timer.h>

#include <VizDS/VizDS.h>

#include <RovadaCore/URLSessionProtocol.h>

#include <Duridi/Dialog.h>
#include <Duridi/HomeAnalytics.h>
#include <Duridi/HomeZIZOViewController.h>
#include <Duridi/Localize.h>
#include <Duridi/MagazineShareManager.h>

#include "../Home/HomeSupport.h"
#include "PDFReader.h"

namespace Duridi {

namespace {
using Task = DuridiPerformanceTaskIdentifier::Case;
// The answer is read afresh from the shared settings on each call, and it is false while no
// configuration is set. Besides choosing wording in download(), the function's address is handed
// over when the PDF reader's library is loaded.
bool argentine() {
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration && configuration->language == RovadaCore::Language::argentina;
}
// confirmedDownload() compares this with the code of a failed download's error to decide whether
// the out-of-space event is tracked.
constexpr long kOutOfSpaceCode = sdk::FileManager::fileWriteOutOfSpaceError;

// The PDF reader, loaded once at the first check; null (nothing reads as a PDF) when it cannot
// be loaded.
const pdf_reader::Table* pdfReader() {
    // A function-local static is initialised once, and other threads that arrive meanwhile wait
    // for it. A null from a failed load is kept as well, so the load is not tried again while the
    // process lives and the message below is printed at most once.
    static const pdf_reader::Table* table = [] {
        std::string why;
        auto* loaded = sdk::loadLibraryTable<pdf_reader::Table>(pdf_reader::kLibrary, pdf_reader::kEntry,
                                                                reinterpret_cast<const void*>(&argentine), why);
        if (!loaded) std::fprintf(stderr, "Duridi: a magazine cannot be read as a PDF: %s\n", why.c_str());
        return loaded;
    }();
    return table;
}
}  // namespace

std::string MagazineDownloadError::localizedDescription() const {
    switch (value) {
        case Case::noUrlFound: return "Não encontramos a url";
        case Case::notAPDF:
            return Localize::choose("Não foi possível baixar a revista em PDF", "The magazine could not be downloaded as a PDF",
                                    "No se pudo descargar la revista en PDF");
    }
    // Reached only by a value that no case above handles, and the caller then gets an empty text.
    return {};
}

// Two stages decide: a cheap search for the marker, then the reader's own verdict on the whole
// buffer. downloadMagazine() asks before it writes anything, so when the reader is null each
// download ends as notAPDF and leaves no file.
bool isPDFDocument(const sdk::Data& bytes) {
    // Five is the length of "%PDF-", so a shorter reply cannot hold the marker. Empty replies
    // leave here too, before their data pointer is used.
    if (bytes.size() < 5) return false;
    // A PDF announces itself within its first kilobyte; anything else is not read at all.
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 1024));
    // The marker need not be at the very start, but it must lie wholly inside the window. In a
    // reply longer than 1024 bytes the last offset that passes is 1019, since 1019 + 5 = 1024.
    if (head.find("%PDF-") == std::string_view::npos) return false;
    // The reader is fetched only after the marker was found, so a reply without it never causes
    // the library to be loaded.
    const auto* reader = pdfReader();
    return reader && reader->isReadableDocument(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Turns a magazine name into a single path component. For example, "../Ciclo 5/2024" first becomes
// ".._Ciclo 5_2024" and then, without its leading dots, "_Ciclo 5_2024". The loop works on bytes,
// and accented letters survive because no byte of a multi-byte UTF-8 character equals one of the
// three replaced here.
std::string safeFileName(std::string_view name) {
    std::string out(name);
    for (auto& c : out) {
        // A separator would send the file to another directory, and a null byte would end the path
        // early wherever it is read as a C string.
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    }
    while (!out.empty() && out.front() == '.') out.erase(out.begin());
    // A name that is empty or made of dots alone, such as "...", has nothing left at this point,
    // so the file still gets a usable name.
    return out.empty() ? std::string("magazine") : out;
}

RovadaCore::AnalyticEvent MagazineDownloadAnalytics::asAnalyticEvent() const {
    using Constant = RovadaCore::AnalyticEvent::AnalyticsEventsConstantType;
    // The label is built before the switch, so it is computed for the out-of-space event too,
    // although that event uses a fixed text instead. A magazine without a cycle gives a label that
    // ends in the separator: section "A" and name "B" give "A - B - ".
    const auto label = sectionTitle(section) + " - " + magazine.name + " - " + magazine.cycle.value_or("");
    switch (kind) {
        case Kind::confirmDownload:
            return makeAnalyticEvent(Constant::selectContent, std::nullopt, "digital magazine", "confirm download", label);
        case Kind::downloaded:
            return makeAnalyticEvent(Constant::selectContent, std::nullopt, "digital magazine", "downloaded", label);
        case Kind::outOfSpaceError:
            return makeAnalyticEvent(Constant::selectContent, std::nullopt, "digital magazine", "error",
                                     "Download Magazine - No storage space");
    }
    return makeAnalyticEvent(Constant::selectContent, std::nullopt, "digital magazine", "", "");
}

// The first name is recorded once the question has appeared on screen, the second when the user
// has agreed and the magazine has a valid address. Any value other than download yields the
// confirm name.
std::string MagazineDownloadTransactionalDataEvent::action() const {
    return value_ == Case::download ? "RI_ZODOD_SPACE_DOWNLOAD" : "RI_ZODOD_SPACE_DOWNLOAD_CONFIRM";
}

// The payload comes from contentEvent(), which the share events use as well, so downloads and
// shares carry the magazine's id, year and cycle in the same form.
std::shared_ptr<const RovadaCore::DictionaryConvertible> MagazineDownloadTransactionalDataEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ContentTransactionalDataEvent>(contentEvent(action(), magazine_));
}

// Requests the file, checks it, writes it to the temporary directory and reports the path. Each
// way through the reply handler delivers exactly one result, and the completion runs on the main
// queue whichever thread the reply came in on, so it may touch the UI. The returned task is what
// the caller keeps for progress and cancelling.
std::shared_ptr<RovadaCore::URLSessionDataTaskProtocol> DownloadService::downloadMagazine(
    const sdk::URL& url, const std::string& fileName, std::function<void(DownloadResult)> completion) {
    // Behind a shared pointer, copies of deliver refer to one completion instead of duplicating it
    // with everything it captured.
    auto shared = std::make_shared<std::function<void(DownloadResult)>>(std::move(completion));
    auto deliver = [shared](DownloadResult result) {
        // The queued block holds only pointers and can be copied without copying the result. The
        // result is moved out when the block runs, so the block is good for a single run.
        auto moved = std::make_shared<DownloadResult>(std::move(result));
        sdk::DispatchQueue::main().async([shared, moved] {
            // An empty completion is accepted: the transfer and the write still take place and the
            // result is dropped.
            if (*shared) (*shared)(std::move(*moved));
        });
    };
    // Worked out before the request starts, so the handler owns its path and does not depend on
    // the caller's fileName staying alive. A name "Ciclo 5/2024" ends as "Ciclo 5_2024.pdf" in the
    // temporary directory.
    const auto path = sdk::FileManager::temporaryDirectory() + "/" + safeFileName(fileName) + ".pdf";
    // A GET through the adapter's reply: only a status 200 comes back as bytes (a plain URL task
    // would save an error page and share it as the magazine).
    return adapter->requestReply(RovadaCore::ReadyURLRequest(sdk::URLRequest(url)), [deliver, path](auto reply) {
        if (!reply) {
            // The adapter's error is wrapped, not turned into text, because confirmedDownload()
            // looks inside it to tell a cancelled transfer from a failed one.
            deliver(sdk::failure(RovadaCore::HttpRequestError(reply.error())));
            return;
        }
        const auto& bytes = reply.value();
        // Refused as notAPDF rather than written as sent: a web page would be saved and shared as the magazine.
        if (!isPDFDocument(bytes)) {
            const MagazineDownloadError error{MagazineDownloadError::Case::notAPDF};
            // The refusal travels as a decoding error. confirmedDownload() tests for that kind and
            // then shows the notAPDF text, so changing the kind here would change which message
            // the user sees.
            deliver(sdk::failure(RovadaCore::HttpRequestError(
                sdk::DecodingError{sdk::DecodingError::Kind::dataCorrupted, {}, error.localizedDescription()})));
            return;
        }
        (void)sdk::FileManager::createDirectory(sdk::FileManager::temporaryDirectory());
        // The view borrows the reply's bytes without copying them, which holds because the reply
        // outlives this call. The result of creating the directory is ignored above, since a
        // directory that is really missing makes this write fail and is reported from here.
        auto written = sdk::FileManager::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!written) {
            // The file error is passed on with its code, by which the caller recognises a full
            // disk.
            deliver(sdk::failure(DownloadError(written.error())));
            return;
        }
        deliver(path);
    });
}

// Null dependencies are replaced by a default container. The service has no such fallback and is
// dereferenced when a transfer starts, so callers must supply one.
MagazineDownloadManager::MagazineDownloadManager(std::shared_ptr<DependencyContainer> dependencies,
                                                 std::shared_ptr<DownloadServicing> service)
    : dependencies_(dependencies ? std::move(dependencies) : std::make_shared<DependencyContainer>()),
      service_(std::move(service)) {
    // The container and the bar belong to the manager and are reused by later downloads.
    // Constraints derived from the autoresizing mask are switched off because they would conflict
    // with those added in setupProgressViewIfNeeded().
    progressContainerView->translatesAutoresizingMaskIntoConstraints = false;
    // Only the horizontal margins are set. The bar is pinned to the margins guide, so these values
    // are its side insets.
    progressContainerView->directionalLayoutMargins = sdk::EdgeInsets{0, VizDS::VizSpacing::small, 0, VizDS::VizSpacing::small};
    progressView->progressTintColor = VizDS::VizColors::primary();
    progressView->translatesAutoresizingMaskIntoConstraints = false;
    progressView->accessibilityIdentifier = "downloadProgress";
}

// Only asks the question; the transfer begins after the confirm button, in confirmedDownload().
// The manager must be owned by a shared_ptr, because shared_from_this() is called below.
void MagazineDownloadManager::download(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand,
                                       const std::shared_ptr<sdk::ViewController>& from) {
    if (!from) return;
    // Read once, so the title and the body cannot come from different variants if the settings
    // change in between.
    const bool argentina = argentine();
    const auto title = argentina ? std::string("¿Estás segura/o que querés descargar la Revista Interactiva en PDF?")
                                 : Localize::choose("Informação", "Are you sure you want to download the e-magazine as a PDF file?",
                                                    "Estás seguro que deseas descargar la Revista en PDF?");
    const auto body =
        argentina ? std::string("La descarga consumirá datos y ocupará espacio en tu dispositivo.\n\n¿Por qué compartir la revista "
                                "con tus clientes?\n• Cliente puede ver productos disponibles y agotados.\n• Cliente puede usar "
                                "el carrito de compras para enviarte el pedido.\n• ZK puede ver info de pedidos de clientes en el "
                                "botón de Pedidos.")
                  : Localize::choose(
                        "Aconselhamos que você realize o download da Revista com seu dispositivo conectado à uma rede Wifi para não "
                        "consumir dados (gastar internet ou saldo). Recomendamos que compartilhe o link da Revista com outras "
                        "pessoas para que elas tenham uma experiência melhor que a visualização da versão em PDF.",
                        "The download will consume data and memory space. We recommend you share to your clientes for a better "
                        "experience.",
                        "La descarga consumirá datos y ocupará espacio en tu dispositivo. Te recomendamos compartirla con tus "
                        "clientes para una mejor experiencia.");
    // The dialog's handlers hold weak references, so an open dialog keeps neither the manager nor
    // the screen alive.
    std::weak_ptr<MagazineDownloadManager> weak = shared_from_this();
    std::weak_ptr<sdk::ViewController> weakFrom = from;
    DialogButton share{Localize::choose("Compartilhar", "Share", "Compartir"), [weak, weakFrom](DialogController&) {
                                       auto self = weak.lock();
                                       auto screen = weakFrom.lock();
                                       if (!screen) return;
                                       // The action is copied at the moment of the tap and run
                                       // after the dialog has gone, because the share flow
                                       // presents on a screen that must be free again. If the
                                       // manager no longer exists, the dialog is still closed but
                                       // nothing follows.
                                       auto action = self ? self->callShareAction : nullptr;
                                       screen->dismiss(true, [action] {
                                           if (action) action();
                                       });
                                   }};
    DialogButton confirm{Localize::choose("Download", "Download", "Descargar"),
                                     [weak, weakFrom, magazine, section, brand](DialogController&) {
                                         auto screen = weakFrom.lock();
                                         if (!screen) return;
                                         // The progress dialog can be presented only when this one
                                         // has been dismissed, so the download waits for the
                                         // completion. Both references are locked again there, as
                                         // either object may have disappeared during the
                                         // animation.
                                         screen->dismiss(true, [weak, weakFrom, magazine, section, brand] {
                                             auto self = weak.lock();
                                             auto screen = weakFrom.lock();
                                             if (self && screen) self->confirmedDownload(magazine, section, magazine.name, brand, screen);
                                         });
                                     }};
    auto dialog = makeDialog(title, body, share, confirm);
    // The event is recorded from the presentation's completion, so it counts questions that
    // actually came up.
    from->present(dialog, true, [weak, magazine, brand] {
        if (auto self = weak.lock()) {
            self->record(MagazineDownloadTransactionalDataEvent(MagazineDownloadTransactionalDataEvent::Case::download, magazine),
                         brand);
        }
    });
}

// The superview check makes repeated calls harmless; without it each further download would add
// the same constraints again.
void MagazineDownloadManager::setupProgressViewIfNeeded() {
    if (progressView->superview() == progressContainerView) return;
    progressContainerView->addSubview(progressView);
    auto margins = progressContainerView->layoutMarginsGuide();
    sdk::Constraint::activate({
        progressView->topAnchor().constraintEqualTo(margins->topAnchor()),
        progressView->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        progressView->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        progressView->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
    });
}

void MagazineDownloadManager::trackDownloadProgress() {
    // A null task casts to null, so calls made before a transfer exists are ignored. Tasks of
    // another kind expose no progress here, and the bar then stays where it is.
    auto platform = std::dynamic_pointer_cast<RovadaCore::PlatformDataTask>(dataTask);
    if (!platform || !platform->underlyingTask()) return;
    progressView->setProgress(static_cast<float>(platform->underlyingTask()->fractionCompleted()));
}

void MagazineDownloadManager::confirmedDownload(const Magazine& magazine, const MagazineSection& section,
                                                const std::string& fileName, RovadaCore::Brand brand,
                                                const std::shared_ptr<sdk::ViewController>& from) {
    // The address is checked before anything is tracked, so a magazine without a valid one counts
    // as no confirmation and opens no progress dialog.
    const auto url = detail::validURL(magazine.downloadUrl);
    if (!url) {
        show(MagazineDownloadError{MagazineDownloadError::Case::noUrlFound}.localizedDescription(), from);
        return;
    }
    if (auto analytics = dependencies_->analyticsTracker()) {
        analytics->track(MagazineDownloadAnalytics::confirmDownload(magazine, section));
    }
    record(MagazineDownloadTransactionalDataEvent(MagazineDownloadTransactionalDataEvent::Case::confirmDownload, magazine), brand);
    setupProgressViewIfNeeded();
    // The bar is shared between downloads and still shows where the previous one ended, which is 1
    // after a success.
    progressView->setProgress(0);
    std::weak_ptr<MagazineDownloadManager> weak = shared_from_this();
    std::weak_ptr<sdk::ViewController> weakFrom = from;
    auto dialog = makeDialog(Localize::choose("Baixando", "Downloading", "Descargando"), "",
                             DialogButton{Localize::choose("Cancelar", "Cancel", "Cancelar"),
                                          [weak](DialogController&) {
                                              auto self = weak.lock();
                                              // Cancelling only stops the task. The dismissal is
                                              // left to the transfer's completion, which treats a
                                              // cancelled error as a quiet end.
                                              if (self && self->dataTask) self->dataTask->cancel();
                                          }},
                             std::nullopt, progressContainerView);
    // The transfer starts only once the dialog is up. The completion gives up when the screen
    // presents nothing, so a quick reply that came before the dialog would be lost.
    from->present(dialog, true, [weak, weakFrom, url = *url, fileName, magazine, section] {
        auto self = weak.lock();
        if (!self) return;
        // The bar follows the transfer on the shared clock until the transfer ends.
        auto timer = sdk::Timer::scheduledTimer(0.1, true, [weak](sdk::Timer& timer) {
            auto self = weak.lock();
            if (!self) {
                timer.invalidate();
                return;
            }
            self->trackDownloadProgress();
        });
        // The completion owns a reference to the timer, which is why the timer is made first. It
        // stops the timer before any other check, so the ticking ends even when the manager or the
        // screen is gone.
        self->dataTask = self->service_->downloadMagazine(url, fileName, [weak, weakFrom, timer, magazine, section](DownloadResult result) {
            timer->invalidate();
            auto screen = weakFrom.lock();
            if (!screen || !screen->presentedViewController()) return;  // the progress dialog went some other way
            auto moved = std::make_shared<DownloadResult>(std::move(result));
            screen->dismiss(true, [weak, weakFrom, moved, magazine, section] {
                auto self = weak.lock();
                auto screen = weakFrom.lock();
                if (!self || !screen) return;
                if (!*moved) {
                    const auto* adapterError = moved->error().adapterError();
                    // The user asked for this end, so no error is shown.
                    if (adapterError && adapterError->kind() == RovadaCore::HttpAdapterError::Case::cancelled) return;
                    if (moved->error().asError().code == kOutOfSpaceCode) {
                        if (auto analytics = self->dependencies_->analyticsTracker()) {
                            analytics->track(MagazineDownloadAnalytics::outOfSpaceError());
                        }
                    }
                    // A decoding error stands for a file that was refused as a PDF and gets the
                    // magazine's own wording; other errors show their own description. A full disk
                    // is tracked above and still reaches this dialog.
                    self->show(moved->error().decodingError() ? MagazineDownloadError{MagazineDownloadError::Case::notAPDF}.localizedDescription()
                                                              : moved->error().description(),
                               screen);
                    return;
                }
                self->progressView->setProgress(1);
                // The screen's view is the default anchor for the sheet, and a screen that
                // implements ShareViewSourceProvider can name a more exact one.
                ShareViewSource anchor = ShareViewSource::ofView(screen->viewIfLoaded());
                if (auto provider = std::dynamic_pointer_cast<ShareViewSourceProvider>(screen)) anchor = provider->shareViewSource();
                screen->present(std::make_shared<MagazineShareSheet>(
                                    std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeFile(moved->value())}, anchor),
                                true);
                // This event means that the file arrived and the sheet was requested, not that the
                // user went on to share it.
                if (auto analytics = self->dependencies_->analyticsTracker()) {
                    analytics->track(MagazineDownloadAnalytics::downloaded(magazine, section));
                }
            });
        });
        // Takes a first reading at once instead of waiting a tenth of a second for the timer. It
        // must follow the assignment of dataTask, which it reads.
        self->trackDownloadProgress();
    });
}

void MagazineDownloadManager::record(const MagazineDownloadTransactionalDataEvent& event, RovadaCore::Brand brand) {
    // The trace measures a send: with no user-action tracker there is none, and no trace is left open.
    auto tracker = dependencies_->transactionalDataTracker();
    if (!tracker) return;
    // The task is captured by the callback below, which closes it when the send has ended. It may
    // be null, hence the check there. A failed send is only reported to the trace and does not
    // disturb the download.
    auto task = detail::startTask(dependencies_->performanceTracker(), DuridiPerformanceTaskIdentifier(Task::sendTransactionalEvents));
    tracker->track(event, brand, [task](auto error) {
        if (!task) return;
        if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTracker");
        task->leave();
    });
}

void MagazineDownloadManager::show(const std::string& error, const std::shared_ptr<sdk::ViewController>& from) {
    // Without a screen the message is dropped silently.
    if (from) from->present(makeHomeErrorDialog(error), true);
}

// Each call builds a separate manager with its own container, service and adapter, so two managers
// share no running task or progress bar.
std::shared_ptr<MagazineDownloadManagerProtocol> MagazineDownloadManagerFactory::make() {
    return std::make_shared<MagazineDownloadManager>(
        std::make_shared<DependencyContainer>(),
        std::make_shared<DownloadService>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault())));
}

}  // namespace Duridi
