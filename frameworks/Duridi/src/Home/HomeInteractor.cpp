// HomeInteractor.cpp — the standard home's decisions, its cache and error texts.
#include <Duridi/HomeScene.h>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/DispatchQueue.h>

#include <Duridi/Localize.h>

#include "HomeSupport.h"

namespace Duridi {

namespace {
using Task = DuridiPerformanceTaskIdentifier::Case;

// Runs the standard home: it loads the magazines from the cache or the service, keeps the sections
// and shortcuts on display, and answers taps by index. The presenter receives all results, as
// rows, error texts or gates to navigate to. A load must come first, since taps are resolved
// against the sections and shortcuts that didFetch stored. Analytics, performance tasks and user
// actions are sent along the way, and each is skipped when its tracker is missing.
std::shared_ptr<RovadaCore::PerformanceTask> startTask(const std::shared_ptr<RovadaCore::PerformanceTracker>& tracker,
                                                       Task task) {
    return detail::startTask(tracker, DuridiPerformanceTaskIdentifier(task));
}
}  // namespace

// The toggle's text must be a whole number: "15" gives 15, while an empty text, "1.5" or null
// toggles give 0.
int homeCacheMinutes(const std::shared_ptr<RovadaCore::ToggleSettingsProtocol>& toggles) {
    const auto text = toggles ? toggles->remoteValue(RovadaCore::FeatureToggle::RemoteValue::homeContentCacheTimeRI)
                              : std::string();
    return detail::decimalInteger(text).value_or(0);
}

// A language outside the three cases falls through both switches and gives an empty text.
std::string errorDescription(HomeError error) {
    const auto language = Localize::currentLanguage();
    if (error == HomeError::missingConfiguration) {
        switch (language) {
            case TextLanguage::portuguese: return "Desculpe, não foi possivel carregar as revistas";
            case TextLanguage::english: return "Sorry, could not to load magazines";
            case TextLanguage::spanish: return "Lo siento, no se pudieron cargar las revistas";
        }
    }
    switch (language) {
        case TextLanguage::portuguese: return "Desculpe, essa funcionalidade está indisponível no momento, tente mais tarde";
        case TextLanguage::english: return "Sorry, this feature is currently unavailable, try again later";
        case TextLanguage::spanish: return "Lo sentimos, esta función no está disponible actualmente, intente más tarde";
    }
    return {};
}

// An entry is valid up to and including its last moment: stored at second 1000 with 15 minutes, it
// expires after second 1900. With 0 minutes it expires as soon as the clock moves past the stored
// time, and a negative number makes it expired at once. The duration is read on each check, so a
// changed toggle also affects entries already stored.
bool HomeContentCache::isExpired() const {
    const auto stored = storage_->getData<double>(dateKey);
    if (!stored) return true;
    const auto until = sdk::Calendar::current().date(sdk::CalendarComponent::minute, homeCacheMinutes(toggles_),
                                                      sdk::Date{*stored});
    if (!until) return true;
    return until->timeIntervalSince1970 < sdk::Date::now().timeIntervalSince1970;
}

// Only content stored for the same user is returned. A missing stored id reads as 0, which is a
// miss for every other user id.
std::optional<HomeContentResponse> HomeContentCache::content(std::int64_t userId) const {
    if (isExpired()) return std::nullopt;
    if (storage_->getData<std::int64_t>(userIdKey).value_or(0) != userId) return std::nullopt;
    return storage_->getData<HomeContentResponse>(contentKey);
}

// Content, date and user id belong together: content() needs all three, so they must be written as
// a set.
void HomeContentCache::store(const HomeContentResponse& content, std::int64_t userId) {
    storage_->set(content, contentKey);
    storage_->set(sdk::Date::now().timeIntervalSince1970, dateKey);
    storage_->set(userId, userIdKey);
}

// Gives nothing unless both cycle dates are known.
std::optional<MagazineCycleContent> cycleContent(const std::optional<DuridiConfiguration>& configuration,
                                                HomeVariant variant) {
    if (!configuration || !configuration->cycleEndDate || !configuration->cycleStartDate) return std::nullopt;
    MagazineCycleContent content;
    content.startDate = *configuration->cycleStartDate;
    content.endDate = *configuration->cycleEndDate;
    content.cycle = configuration->cycle;
    content.color = configuration->target == RovadaCore::Brand::vivozi || configuration->target == RovadaCore::Brand::home
                        ? ZizoColorName::purple
                        : ZizoColorName::orange;
    // Must come after the choice by target, because the branded home is gold whatever its brand.
    if (variant == HomeVariant::branded) content.color = ZizoColorName::gold;
    content.brand = configuration->target;
    content.localeIdentifier = std::string(RovadaCore::language::rawValue(configuration->language));
    content.dateFormat = configuration->language == RovadaCore::Language::malaysia
                             ? MagazineCycleContent::DateFormat::american
                             : MagazineCycleContent::DateFormat::notAmerican;
    return content;
}

// Null dependencies are replaced by a default container, which the constructor needs because it
// dereferences them at once. The shared_ptr made here is also what lets weak_from_this work in
// fetchMagazines.
std::shared_ptr<HomeInteractor> HomeInteractor::make(std::shared_ptr<HomePresenting> presenter,
                                                     std::shared_ptr<HomeServicing> service,
                                                     std::shared_ptr<SettingsInteracting> settingsInteractor,
                                                     std::shared_ptr<DependencyContainer> dependencies) {
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    return std::shared_ptr<HomeInteractor>(new HomeInteractor(std::move(presenter), std::move(service),
                                                              std::move(settingsInteractor), std::move(dependencies)));
}

HomeInteractor::HomeInteractor(std::shared_ptr<HomePresenting> presenter, std::shared_ptr<HomeServicing> service,
                               std::shared_ptr<SettingsInteracting> settingsInteractor,
                               std::shared_ptr<DependencyContainer> dependencies)
    : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), service_(std::move(service)),
      settingsInteractor_(std::move(settingsInteractor)),
      cache_(dependencies_->storage(), dependencies_->toggles()),
      toggles_(dependencies_->toggles()) {}

// The exit action is reported when the last owner lets go of the interactor. This works in a
// destructor because the tracking callback captures the task and not the interactor.
HomeInteractor::~HomeInteractor() { sendUserAction(HomeTransactionalEvent::Case::exitApp); }

void HomeInteractor::sendUserAction(HomeTransactionalEvent::Case action) {
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    auto tracker = dependencies_->transactionalDataTracker();
    if (!tracker) return;
    auto task = startTask(dependencies_->performanceTracker(), Task::sendTransactionalEvents);
    tracker->track(HomeTransactionalEvent(action), std::nullopt, [task](auto error) {
        if (!task) return;
        if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTracker");
        // The task ends after a failed send too, once the error has been reported on it.
        task->leave();
    });
}

void HomeInteractor::fetchMagazines() {
    if (auto toggles = toggles_) {
        // The refresh runs in the background and is not waited for, so this load may still use the
        // earlier toggle values. The closure holds the toggles itself and does not need the
        // interactor.
        sdk::DispatchQueue::global().async([toggles] { toggles->fetch({}); });
    }
    // A copy, so the load keeps using one configuration even if the shared settings change
    // meanwhile.
    const auto configuration = DuridiSettings::shared().configuration;
    if (!configuration) {
        // Returning here, before startLoading, means no loading state is left to be stopped.
        presenter_->present(errorDescription(HomeError::missingConfiguration));
        return;
    }
    if (auto analytics = dependencies_->analyticsTracker()) {
        analytics->track(HomeAnalytics::screenView());
        analytics->track(HomeAnalytics::view());
    }
    sendUserAction(HomeTransactionalEvent::Case::startApp);
    presenter_->startLoading();
    if (settingsInteractor_) {
        settingsInteractor_->fetchSettings(configuration->userId,
                                           std::string(RovadaCore::brand::rawValue(configuration->target)), nullptr);
    }
    fetchMagazines(*configuration);
}

void HomeInteractor::fetchMagazines(const DuridiConfiguration& configuration) {
    auto task = startTask(dependencies_->performanceTracker(), Task::fetchMagazine);
    // A cache hit is shown at once, without calling the service, and its stored date is not
    // renewed.
    if (auto cached = cache_.content(configuration.userId)) {
        didFetch(*cached);
        if (task) task->leave();
        return;
    }
    // A weak pointer, so a slow request does not keep a closed home alive. The task is captured
    // strongly and is ended even when the home has gone; the result is then neither stored nor
    // shown.
    std::weak_ptr<HomeInteractor> weak = weak_from_this();
    const auto userId = configuration.userId;
    service_->fetchMagazines(configuration, [weak, task, userId](HomeContentResult result) {
        auto self = weak.lock();
        if (!result) {
            if (task) task->reportError(result.error().asError(), "fetchMagazineError");
            if (self) {
                self->presenter_->stopLoading();
                self->presenter_->present(result.error().description());
            }
        } else if (self) {
            // Stored under the user id captured when the request was made, not the id in the
            // settings at the time of the answer.
            self->cache_.store(result.value().data, userId);
            self->didFetch(result.value().data);
        }
        if (task) task->leave();
    });
}

// Both the cache and the service lead here. Empty or missing lists get no row, so a section index
// counts only the rows shown: with consultant magazines alone, they are section 0.
void HomeInteractor::didFetch(const HomeContentResponse& response) {
    std::vector<MagazineSection> rows;
    if (response.userMagazines && !response.userMagazines->empty()) {
        rows.push_back(MagazineSection::user(*response.userMagazines));
    }
    if (response.consultantMagazines && !response.consultantMagazines->empty()) {
        rows.push_back(MagazineSection::consultant(*response.consultantMagazines));
    }
    // Stored before presenting, so that a tap on the new rows already finds its magazine.
    sections_ = std::move(rows);
    presenter_->stopLoading();
    const auto configuration = DuridiSettings::shared().configuration;
    presenter_->present(sections_, std::nullopt, cycleContent(configuration, HomeVariant::standard));

    detail::presentShortcutsAndHelp(*presenter_, response, toggles_, configuration, shortcuts_);
}

// An index outside the current rows gives none. Negative values are ruled out before the cast to
// size_t, which would turn them into huge numbers.
std::optional<Magazine> HomeInteractor::magazine(sdk::IndexPath indexPath) const {
    if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections_.size()) return std::nullopt;
    const auto& magazines = sections_[static_cast<std::size_t>(indexPath.section)].magazines();
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= magazines.size()) return std::nullopt;
    return magazines[static_cast<std::size_t>(indexPath.row)];
}

void HomeInteractor::showAllMagazines(int section) {
    if (section < 0 || static_cast<std::size_t>(section) >= sections_.size()) return;
    const auto& row = sections_[static_cast<std::size_t>(section)];
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(HomeAnalytics::seeAll(row));
    // Started and ended at once: the task marks the tap and does not time the opening of the
    // screen.
    if (auto task = startTask(dependencies_->performanceTracker(), Task::openMagazineSeeAll)) task->leave();
    presenter_->navigate(HomeGate::seeAll(row, std::nullopt));
}

void HomeInteractor::showMagazine(sdk::IndexPath indexPath) {
    auto chosen = magazine(indexPath);
    if (!chosen) return;
    // The section index needs no second check, since magazine() has just accepted it;
    // shareMagazine and downloadMagazine rely on the same.
    const auto& row = sections_[static_cast<std::size_t>(indexPath.section)];
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(HomeAnalytics::details(row, *chosen));
    if (auto task = startTask(dependencies_->performanceTracker(), Task::openMagazine)) task->leave();
    presenter_->navigate(HomeGate::details(*chosen, row, std::nullopt));
}

void HomeInteractor::shareMagazine(sdk::IndexPath indexPath) {
    auto chosen = magazine(indexPath);
    if (!chosen) return;
    const auto& configuration = DuridiSettings::shared().configuration;
    // Without a configuration the brand falls back to zodod, so the gate still has the brand the
    // coordinator asks for.
    presenter_->navigate(HomeGate::share(*chosen, sections_[static_cast<std::size_t>(indexPath.section)],
                                         configuration ? configuration->target : RovadaCore::Brand::zodod));
}

void HomeInteractor::downloadMagazine(sdk::IndexPath indexPath) {
    auto chosen = magazine(indexPath);
    if (!chosen) return;
    const auto& configuration = DuridiSettings::shared().configuration;
    presenter_->navigate(HomeGate::download(*chosen, sections_[static_cast<std::size_t>(indexPath.section)],
                                            configuration ? configuration->target : RovadaCore::Brand::zodod));
}

void HomeInteractor::openShortcut(int index) {
    // The index refers to the remembered shortcuts, which are only those with a valid link, not to
    // the full list in the response.
    if (!shortcuts_ || index < 0 || static_cast<std::size_t>(index) >= shortcuts_->size()) return;
    const auto shortcut = (*shortcuts_)[static_cast<std::size_t>(index)];
    auto url = detail::shortcutPage(shortcut, /*help=*/false);
    // No page means the shortcut is switched off or its link is missing or invalid; the user sees
    // the "unavailable" text and no analytics event is sent.
    if (!url) {
        presenter_->present(errorDescription(HomeError::shortcutNotEnabled));
        return;
    }
    presenter_->navigate(HomeGate::open(WebContent{shortcut.name, *url}));
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(HomeAnalytics::open(shortcut));
}

// Takes the shortcut itself instead of an index, because the help menu has its own list, and opens
// the help page rather than the link.
void HomeInteractor::openMenu(const Shortcut& shortcut) {
    auto url = detail::shortcutPage(shortcut, /*help=*/true);
    if (!url) {
        presenter_->present(errorDescription(HomeError::shortcutNotEnabled));
        return;
    }
    presenter_->navigate(HomeGate::open(WebContent{shortcut.name, *url}));
}

void HomeInteractor::openPreferences() {
    presenter_->navigate(HomeGate::preferences());
    sendUserAction(HomeTransactionalEvent::Case::tapCheckoutPreferences);
}

}  // namespace Duridi
