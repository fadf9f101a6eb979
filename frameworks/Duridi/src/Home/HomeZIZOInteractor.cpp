// HomeZIZOInteractor.cpp — the branded home's decisions.
#include <Duridi/HomeScene.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include "HomeSupport.h"

namespace Duridi {

namespace {
using Task = DuridiPerformanceTaskIdentifier::Case;
using MultiBrand = HomeMultiBrand::Analytics;

// The settings are read at each call, so a later change of configuration is picked up. Without a
// configuration the brand falls back to zodod, which gives the tracker a value in either case.
RovadaCore::Brand configuredBrand() {
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration ? configuration->target : RovadaCore::Brand::zodod;
}

// "PEDIDOS online" → "Pedidos online", "INFORMAÇÕES" → "Informações": the first character in
// capitals and the rest in small letters, by their Unicode case.
std::string taskName(const std::string& name) {
    const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
    if (text.isEmpty()) return name;
    // Moves by one code point, not one UTF-16 unit, so firstEnd is 1 for an ordinary letter and 2
    // for a character stored as a surrogate pair, which must not be split.
    const int32_t firstEnd = text.moveIndex32(0, 1);
    icu::UnicodeString first(text, 0, firstEnd);
    icu::UnicodeString rest(text, firstEnd);
    first.toUpper(icu::Locale::getRoot());
    rest.toLower(icu::Locale::getRoot());
    std::string out;
    first.append(rest).toUTF8String(out);
    return out;
}
}  // namespace

std::shared_ptr<HomeZIZOInteractor> HomeZIZOInteractor::make(std::shared_ptr<HomePresenting> presenter,
                                                             std::shared_ptr<HomeServicing> service,
                                                             std::shared_ptr<SettingsInteracting> settingsInteractor,
                                                             std::shared_ptr<DependencyContainer> dependencies) {
    // The constructor reads through dependencies_ while it initializes cache_ and toggles_, so a
    // null container is replaced before it gets there. The result must be owned by a shared_ptr,
    // since fetchGlobalMagazines relies on weak_from_this.
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    return std::shared_ptr<HomeZIZOInteractor>(new HomeZIZOInteractor(
        std::move(presenter), std::move(service), std::move(settingsInteractor), std::move(dependencies)));
}

// cache_ and toggles_ are built from dependencies_, and members are initialized in the order the
// class declares them, so dependencies_ has to be declared before both.
HomeZIZOInteractor::HomeZIZOInteractor(std::shared_ptr<HomePresenting> presenter, std::shared_ptr<HomeServicing> service,
                                       std::shared_ptr<SettingsInteracting> settingsInteractor,
                                       std::shared_ptr<DependencyContainer> dependencies)
    : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), service_(std::move(service)),
      settingsInteractor_(std::move(settingsInteractor)),
      cache_(dependencies_->storage(), dependencies_->toggles()),
      toggles_(dependencies_->toggles()) {}

// The exit event is sent when the last owner lets the interactor go. This works from a destructor
// because the callback in sendUserAction captures the task and not this object.
HomeZIZOInteractor::~HomeZIZOInteractor() { sendUserAction(HomeTransactionalEvent::Case::exitApp); }

void HomeZIZOInteractor::sendUserAction(HomeTransactionalEvent::Case action) {
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    auto tracker = dependencies_->transactionalDataTracker();
    if (!tracker) return;
    auto task = detail::startTask(dependencies_->performanceTracker(),
                                  DuridiPerformanceTaskIdentifier(Task::sendTransactionalEvents));
    // The callback may run after the interactor is gone, so it holds nothing but the task. An
    // error is reported before leave, while the task is still open.
    tracker->track(HomeTransactionalEvent(action), configuredBrand(), [task](auto error) {
        if (!task) return;
        if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTracker");
        task->leave();
    });
}

// Gives nothing when there are no toggles, when the value is not JSON, or when it is not a list of
// strings. An empty JSON list is different: it comes back as a present but empty vector.
std::optional<std::vector<std::string>> HomeZIZOInteractor::brands() const {
    if (!toggles_) return std::nullopt;
    const auto text = toggles_->remoteValue(RovadaCore::FeatureToggle::RemoteValue::duridiBrandSections);
    auto parsed = sdk::json::parse(text);
    if (!parsed) return std::nullopt;
    auto decoded = sdk::json::decode<std::vector<std::string>>(parsed.value());
    if (!decoded) return std::nullopt;
    return std::move(decoded).value();
}

void HomeZIZOInteractor::fetchMagazines() {
    if (auto toggles = toggles_) {
        // The refresh runs in the background and is not awaited, so brands() below may still read
        // the earlier remote value. The block copies the toggles pointer and does not need the
        // interactor to live on.
        sdk::DispatchQueue::global().async([toggles] { toggles->fetch({}); });
    }
    const auto configuration = DuridiSettings::shared().configuration;
    // This exit comes before startLoading, so the error is not left with a running indicator
    // beside it.
    if (!configuration) {
        presenter_->present(errorDescription(HomeError::missingConfiguration));
        return;
    }
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MultiBrand::screenView());
    sendUserAction(HomeTransactionalEvent::Case::startApp);
    // Must come before fetchGlobalMagazines: a cache hit calls didFetch, and with it stopLoading,
    // within the same call. In the other order the indicator would keep turning.
    presenter_->startLoading();
    if (settingsInteractor_) {
        settingsInteractor_->fetchSettings(configuration->userId,
                                           std::string(RovadaCore::brand::rawValue(configuration->target)), nullptr);
    }
    fetchGlobalMagazines(*configuration);
}

// The cache is asked first, and a hit skips the service. The task spans either way, and the hit,
// the failure and the success each end by leaving it.
void HomeZIZOInteractor::fetchGlobalMagazines(const DuridiConfiguration& configuration) {
    auto task = detail::startTask(dependencies_->performanceTracker(), DuridiPerformanceTaskIdentifier(Task::fetchMagazine));
    if (auto cached = cache_.content(configuration.userId)) {
        didFetch(*cached);
        if (task) task->leave();
        return;
    }
    std::weak_ptr<HomeZIZOInteractor> weak = weak_from_this();
    // Copied because the callback can outlive the configuration reference. The answer is then
    // stored for the user who asked, even if the settings have changed meanwhile.
    const auto userId = configuration.userId;
    service_->fetchGlobalMagazines(configuration, brands(), [weak, task, userId](HomeContentResult result) {
        auto self = weak.lock();
        // A failure is reported to the task even when the interactor is gone; the screen is told
        // only if it is still there. sections_ is left untouched, so rows already shown keep
        // working.
        if (!result) {
            if (task) task->reportError(result.error().asError(), "fetchMagazineError");
            if (self) {
                // didFetch is not called on a failure, so the indicator has to be stopped here.
                self->presenter_->stopLoading();
                self->presenter_->present(result.error().description());
            }
        } else if (self) {
            self->cache_.store(result.value().data, userId);
            self->didFetch(result.value().data);
        }
        if (task) task->leave();
    });
}

// Rebuilds sections_, whose order is the order of the table rows and the meaning of the indices
// the screen sends back. With two brand groups and consultant magazines, the groups are rows 0 and
// 1 and the consultant is row 2.
void HomeZIZOInteractor::didFetch(const HomeContentResponse& response) {
    sections_.clear();
    for (const auto& group : response.brandMagazines.value_or(std::vector<BrandMagazines>{})) {
        sections_.push_back(BrandMagazineSection::user(group));
    }
    // An empty consultant list counts as a missing one, so no row without magazines is added for
    // it.
    if (response.consultantMagazines && !response.consultantMagazines->empty()) {
        sections_.push_back(
            BrandMagazineSection::consultant(BrandMagazines{"CONSULTANT", std::nullopt, *response.consultantMagazines}));
    }
    presenter_->stopLoading();
    // Read again here, so an answer that arrives late uses the settings of this moment and not
    // those of the request.
    const auto configuration = DuridiSettings::shared().configuration;
    presenter_->present(sections_, cycleContent(configuration, HomeVariant::branded));

    detail::presentShortcutsAndHelp(*presenter_, response, toggles_, configuration, shortcuts_);
}

// Null for an index out of range. The pointer leads into sections_ and is valid only until
// didFetch rebuilds the vector, so callers use it at once and do not keep it.
const BrandMagazineSection* HomeZIZOInteractor::row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= sections_.size()) return nullptr;
    return &sections_[static_cast<std::size_t>(index)];
}

// The path's section picks the table row and its row picks the magazine: {1, 2} is the third
// magazine of the second row. A result also proves that row(indexPath.section) is not null, which
// the callers below depend on.
std::optional<Magazine> HomeZIZOInteractor::magazine(sdk::IndexPath indexPath) const {
    const auto* section = row(indexPath.section);
    if (!section || !section->group() || !section->group()->magazines) return std::nullopt;
    const auto& magazines = *section->group()->magazines;
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= magazines.size()) return std::nullopt;
    return magazines[static_cast<std::size_t>(indexPath.row)];
}

MagazineSection HomeZIZOInteractor::sectionOf(const BrandMagazineSection& row) {
    const auto magazines = row.group() ? row.group()->magazines.value_or(std::vector<Magazine>{}) : std::vector<Magazine>{};
    switch (row.kind()) {
        case BrandMagazineSection::Kind::user: return MagazineSection::user(magazines);
        case BrandMagazineSection::Kind::consultant: return MagazineSection::consultant(magazines);
        case BrandMagazineSection::Kind::specialMagazine: break;
    }
    return MagazineSection::specialMagazine();
}

// Falls back to zodod for the special kind, for a missing group or brand, and for a raw value that
// names no known brand.
RovadaCore::Brand HomeZIZOInteractor::brandOf(const BrandMagazineSection& row) {
    if (row.kind() == BrandMagazineSection::Kind::specialMagazine || !row.group() || !row.group()->brand) {
        return RovadaCore::Brand::zodod;
    }
    return RovadaCore::brand::fromRawValue(*row.group()->brand).value_or(RovadaCore::Brand::zodod);
}

void HomeZIZOInteractor::showAllMagazines(int section) {
    const auto* chosen = row(section);
    if (!chosen) return;
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MultiBrand::seeAll(chosen->title()));
    const auto magazines =
        chosen->group() ? chosen->group()->magazines.value_or(std::vector<Magazine>{}) : std::vector<Magazine>{};
    // The magazines travel as a user section whatever the chosen row's kind is; the row itself
    // goes along as the second argument and still carries its kind.
    presenter_->navigate(HomeGate::seeAll(MagazineSection::user(magazines), *chosen));
}

void HomeZIZOInteractor::showGlobalMagazine(sdk::IndexPath indexPath) {
    auto chosen = magazine(indexPath);
    if (!chosen) return;
    // Dereferenced without a check because magazine() has just found a magazine in this same row.
    const auto& section = *row(indexPath.section);
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MultiBrand::details(section.title(), *chosen));
    detail::markTask(dependencies_->performanceTracker(), DuridiPerformanceTaskIdentifier(Task::openMagazine));
    presenter_->navigate(HomeGate::details(*chosen, sectionOf(section), section));
}

void HomeZIZOInteractor::shareMagazine(sdk::IndexPath indexPath) {
    auto chosen = magazine(indexPath);
    if (!chosen) return;
    const auto& section = *row(indexPath.section);
    presenter_->navigate(HomeGate::share(*chosen, sectionOf(section), brandOf(section)));
}

void HomeZIZOInteractor::downloadMagazine(sdk::IndexPath indexPath) {
    auto chosen = magazine(indexPath);
    if (!chosen) return;
    const auto& section = *row(indexPath.section);
    // Like a share, a download takes the brand from the tapped row and not from the configuration,
    // as rows can belong to different brands.
    presenter_->navigate(HomeGate::download(*chosen, sectionOf(section), brandOf(section)));
}

void HomeZIZOInteractor::openShortcut(int index) {
    if (!shortcuts_ || index < 0 || static_cast<std::size_t>(index) >= shortcuts_->size()) return;
    // A copy, so the shortcut stays valid if shortcuts_ is replaced while the calls below run.
    const auto shortcut = (*shortcuts_)[static_cast<std::size_t>(index)];
    auto url = detail::shortcutPage(shortcut, /*help=*/false);
    // Without a page the user sees an error and the method ends, so neither a task nor an
    // analytics event is recorded for an opening that did not happen.
    if (!url) {
        presenter_->present(errorDescription(HomeError::shortcutNotEnabled));
        return;
    }
    detail::markTask(dependencies_->performanceTracker(),
                     ShortcutPerformanceTaskIdentifier::openVanity(taskName(shortcut.name)));
    presenter_->navigate(HomeGate::open(WebContent{shortcut.name, *url}));
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MultiBrand::open(shortcut));
}

// The menu entry hands over the shortcut itself, so there is no index to check. The page is looked
// up in help mode, and the analytics event does not name the shortcut.
void HomeZIZOInteractor::openMenu(const Shortcut& shortcut) {
    auto url = detail::shortcutPage(shortcut, /*help=*/true);
    if (!url) {
        presenter_->present(errorDescription(HomeError::shortcutNotEnabled));
        return;
    }
    detail::markTask(dependencies_->performanceTracker(),
                     ShortcutPerformanceTaskIdentifier::openVanityHelp(taskName(shortcut.name)));
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MultiBrand::openInstructions());
    presenter_->navigate(HomeGate::open(WebContent{shortcut.name, *url}));
}

void HomeZIZOInteractor::openPreferences() {
    presenter_->navigate(HomeGate::preferences());
    // The preferences open in any case; the user action is skipped when there is no tracker for
    // it.
    sendUserAction(HomeTransactionalEvent::Case::tapCheckoutPreferences);
}

void HomeZIZOInteractor::clickHelpMenuItem() {
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(MultiBrand::clickHelpMenu());
}

}  // namespace Duridi
