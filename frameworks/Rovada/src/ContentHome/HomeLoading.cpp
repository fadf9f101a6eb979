// HomeLoading.cpp — the classic home's load: settings, content (cache or gateway), banners and
// chatbot address side by side, joined and shown on the main thread.
#include <Rovada/HomeLoading.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>

#include <Duridi/DuridiConfiguration.h>

#include <Rovada/HomeBanners.h>
#include <Rovada/KitViews.h>
#include <Rovada/LoadingGate.h>
#include <Rovada/RovadaServices.h>

#include "ZizoHome/ZizoHomeRequests.h"

namespace Rovada {

namespace {
// Both slots stay empty until a setter fills them, and an empty slot selects the real service.
HomeService::ChatbotFetch& chatbotFetch() {
    static HomeService::ChatbotFetch fetch;
    return fetch;
}
HomeService::BannersFetch& bannersFetch() {
    static HomeService::BannersFetch fetch;
    return fetch;
}

// The identifier is static because a reference to it is returned; a local one would be gone before
// the tracker read it.
const RovadaCore::PerformanceTaskIdentifierConvertible& loadingTrace() {
    static const RovadaCore::TaskIdentifier identifier("Loading - Talquen - MD - Home");
    return identifier;
}
const RovadaCore::PerformanceTaskIdentifierConvertible& transactionalTrace() {
    static const RovadaCore::TaskIdentifier identifier("Sending - Talquen - MD - Transactional Event");
    return identifier;
}
}  // namespace

std::string keyboardBannerLabel() {
    // Outside Brazil the banner keeps an empty label and still appears.
    return RovadaServices::language == RovadaCore::Language::brazil ? "Conheça o teclado zodod" : "";
}

std::string createYourPostsBannerLabel() { return localized("Crie seus posts", "Create your posts", "Crea tus posteos"); }

void HomeService::setChatbotFetch(ChatbotFetch fetch) { chatbotFetch() = std::move(fetch); }
void HomeService::setBannersFetch(BannersFetch fetch) { bannersFetch() = std::move(fetch); }

void HomeService::fetchContent(std::int64_t userId, const std::string& cycle, ContentCompletion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    // The gateway wraps its payload in a `data` object. The completion therefore receives the
    // wrapper, and fetchAllComponents takes `.data` out of it.
    adapter.request<RovadaCore::NestedDataResponse<HomeContentResponse>>(HomeContentRequest(userId, cycle),
                                                                         std::move(completion));
}

void HomeService::fetchHomeBanners(const std::string& brand, const std::string& country, BannersCompletion completion) {
    // The fetch is copied out of the slot, so replacing it later does not affect a request already
    // queued. Running it on the global queue lets this call return before a blocking fetch has
    // finished.
    auto fetch = bannersFetch();
    if (!fetch) fetch = fetchComponentsBanners;
    sdk::DispatchQueue::global().async([fetch, brand, country, completion = std::move(completion)] {
        fetch(brand, country, completion);
    });
}

// Reports an address or nothing and passes no error on: a failed request becomes nullopt, so the
// chatbot can go missing without failing the home.
void HomeService::fetchChatbotBanner(RovadaEnvironment environment, const std::string& country, const std::string& cbId,
                                     const std::string& shopID, ChatbotCompletion completion) {
    auto fetch = chatbotFetch();
    if (!fetch) {
        // The catalogue-share service both homes ask: its short link, else its original one.
        ZizoHomeWorker().fetchChatbotBanner(environment, country, cbId, shopID,
                                            [completion = std::move(completion)](auto result) {
                                                completion(result ? result.value().link() : std::nullopt);
                                            });
        return;
    }
    sdk::DispatchQueue::global().async([fetch, environment, country, cbId, shopID, completion = std::move(completion)] {
        fetch(environment, country, cbId, shopID, completion);
    });
}

// The parameters share their names with the members and are moved from, hence `this->dependencies`
// wherever the container is read afterwards. The cache and the toggles are taken from that member,
// so the class must declare it before both of them.
HomeInteractor::HomeInteractor(std::shared_ptr<HomePresenting> presenter, std::shared_ptr<HomeServicing> service,
                               std::shared_ptr<HomeConfigurationRepository> configurationRepository,
                               std::shared_ptr<DependencyContainer> dependencies, std::int64_t userId,
                               std::shared_ptr<SettingsInteractorProtocol> settingsInteractor)
    : presenter(std::move(presenter)), service(std::move(service)),
      configurationRepository(std::move(configurationRepository)), dependencies(std::move(dependencies)),
      userId(userId),
      settingsInteractor(settingsInteractor ? std::move(settingsInteractor) : [] {
          // Runs when the caller passes no settings interactor. This default is built from a fresh
          // container and not from the one handed to the constructor.
          DependencyContainer container;
          auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
          return std::static_pointer_cast<SettingsInteractorProtocol>(std::make_shared<SettingsInteractor>(
              container.cacheStorage(), std::make_shared<SettingsWorker>(adapter), container.toggleSettings(),
              container.userDataProvider()));
      }()),
      cacheStorage_(this->dependencies->cacheStorage()), toggles_(this->dependencies->toggleSettings()) {
    // The magazine rows of the home open magazines of the main brand.
    Duridi::DuridiSettings::shared().configuration =
        MagazineConfigurationBridge::configuration(*this->dependencies, RovadaCore::Brand::zodod);
}

// The key separates brands and users: user 42 gets an entry ending in `_42` for each brand, so
// switching either one does not show the other's content.
std::string HomeInteractor::keyHomeContent() const {
    return "home_content_response_" + std::string(RovadaCore::brand::rawValue(currentBrand())) + "_" +
           std::to_string(userId);
}

std::string HomeInteractor::keyHomeContentLastUpdate() const {
    // The spelling of this key is part of what is stored. Changing it would leave existing dates
    // unread, and contentCacheIsExpired would then report stored content as expired until the next
    // gateway answer.
    return "home_content_response_las_update_" + std::string(RovadaCore::brand::rawValue(currentBrand())) + "_" +
           std::to_string(userId);
}

// With a cache time of "30" and a last update at 10:00, the content is valid until 10:30. At 10:31
// the difference is -60 seconds and it has expired; at exactly 10:30 it is 0 and still counts as
// valid. A missing date or a cache time that is not a number counts as expired, so doubt leads to
// the gateway.
bool HomeInteractor::contentCacheIsExpired() const {
    auto last = cacheStorage_->getData<double>(keyHomeContentLastUpdate());
    if (!last) return true;
    const auto text = toggles_->remoteValue(RovadaCore::FeatureToggle::RemoteValue::homeContentCacheTime);
    auto minutes = parseDecimal(text);
    if (!minutes) return true;
    const auto validUntil =
        sdk::Date::fromTimeIntervalSinceReferenceDate(*last).addingTimeInterval(static_cast<double>(*minutes) * 60.0);
    return validUntil.timeIntervalSince(sdk::Date::now()) < 0;
}

// State shared by the parts of one load, which may finish on different threads. The mutex guards
// the results, and the atomic count decides which part is last. A new Load is made for each fetch,
// so a late answer cannot mix with a newer one.
struct HomeInteractor::Load {
    std::mutex mutex;
    std::optional<HomeContentResponse> content;
    std::optional<sdk::Error> error;
    bool noInternet = false;
    bool fromGateway = false;
    std::optional<std::string> chatbot;
    std::atomic<int> pending{0};
    std::function<void()> join;
    // The last part to leave posts the join and lets go of it, so the load (which the join
    // keeps) is freed once the join has run.
    void leave() {
        // The atomic decrement lets exactly one part see zero. Each part has to leave once: a part
        // that never leaves keeps the join from running, and one that leaves twice runs it before
        // the others are done.
        if (--pending != 0) return;
        auto run = std::move(join);
        // A moved-from std::function may still hold its target, so the explicit reset is what
        // guarantees that the load drops its reference to itself.
        join = nullptr;
        sdk::DispatchQueue::main().async(std::move(run));
    }
};

// Starts the loader on the calling thread and moves the rest to the global queue, because
// fetchAllComponents blocks until the settings have settled. The outcome returns on the main
// queue, either to handlerFetchContent or to the presenter as an error.
void HomeInteractor::fetchContent() {
    presenter->startLoading();
    std::shared_ptr<RovadaCore::PerformanceTask> task;
    if (auto tracker = dependencies->performanceTracker()) task = tracker->startTask(loadingTrace());
    const auto environment = dependencies->environment();
    const auto country = RovadaCore::language::countryCode(RovadaServices::language);
    // Needs an interactor owned by a shared_ptr; otherwise shared_from_this throws. The weak
    // pointer lets a closed home be freed while requests are still running.
    std::weak_ptr<HomeInteractor> weakSelf = shared_from_this();
    sdk::DispatchQueue::global().async([weakSelf, environment, country, task] {
        auto self = weakSelf.lock();
        if (!self) return;
        self->fetchAllComponents(environment, country, [weakSelf, task](std::optional<HomeComponents> components,
                                                                        std::optional<sdk::Error> error, bool fromGateway) {
            if (components && components->homeContent) {
                // The trace ends before the interactor is looked up, so it is closed even when the
                // home has gone in the meantime.
                if (task) task->leave();
                auto interactor = weakSelf.lock();
                if (!interactor) return;
                const auto& address = components->chatbotURL;
                // Both chatbot values have to be in place before handlerFetchContent, which reads
                // them to decide whether the chatbot banner stays.
                interactor->shouldShowChatbot_ = address && !address->empty();
                interactor->chatbotURL_ = address.value_or("");
                interactor->handlerFetchContent(*components->homeContent, fromGateway);
                return;
            }
            // Also reached without an error, when the components arrive but hold no content. The
            // failure then becomes emptyResponse, so the presenter has something to show.
            const auto failure = error.value_or(RovadaCore::HttpAdapterError::emptyResponse().asError());
            if (task) {
                task->reportError(failure, "fetchContentError");
                task->leave();
            }
            if (auto interactor = weakSelf.lock()) {
                // An error code has a meaning only within its domain, so both must match before
                // the failure is presented as a missing connection.
                interactor->presenter->present(failure, failure.domain == RovadaCore::HttpAdapterError::errorDomain &&
                                                            failure.code == static_cast<long>(RovadaCore::HttpAdapterError::Case::noInternet));
            }
        });
    });
}

// Waits for the settings, then runs content, banners and chatbot side by side and calls the
// completion on the main queue once all have left. It blocks its thread during the first step, so
// call it from a background queue as fetchContent does.
void HomeInteractor::fetchAllComponents(
    RovadaEnvironment environment, const std::string& country,
    std::function<void(std::optional<HomeComponents>, std::optional<sdk::Error>, bool)> completion) {
    // Settings first; their completion always runs.
    {
        struct Wait {
            std::mutex mutex;
            std::condition_variable settled;
            bool done = false;
        };
        // Shared ownership matters at the end: the waiter can wake and return while the callback
        // is still releasing the mutex, and the callback's own reference keeps it alive.
        auto wait = std::make_shared<Wait>();
        sdk::DispatchQueue::global().async([wait, settings = settingsInteractor, id = userId] {
            // The result is ignored on purpose of the flow: failed settings still let the load go
            // on with the values already stored.
            settings->fetchSettings(id, false, [wait](auto) {
                std::lock_guard lock(wait->mutex);
                wait->done = true;
                wait->settled.notify_one();
            });
        });
        std::unique_lock lock(wait->mutex);
        // The condition covers a completion that arrives before the wait begins, and spurious
        // wake-ups as well.
        wait->settled.wait(lock, [&] { return wait->done; });
    }

    auto load = std::make_shared<Load>();
    std::weak_ptr<HomeInteractor> weakSelf = weak_from_this();
    // An error wins over whatever else arrived: the completion then gets no components, not even a
    // chatbot address. The content request is the one part that sets it, so banners and chatbot
    // cannot fail the load.
    load->join = [load, completion] {
        if (load->error) {
            completion(std::nullopt, load->error, false);
        } else {
            completion(HomeComponents{load->content, load->chatbot}, std::nullopt, load->fromGateway);
        }
    };
    // Read after the settings have settled, so that the brand and the toggles can reflect them,
    // and read once so that both toggles and the banner request use the same brand.
    const auto brand = currentBrand();
    const bool newBanners = toggles_->isEnable(toggleKey(MDFeatureToggle::showNewBanners), brand);
    const bool chatbot = toggles_->isEnable(toggleKey(MDFeatureToggle::showChatbotBanner), brand);
    const auto shop = cacheStorage_->getData<std::string>(PropertiesMapperProtocol::shopIdKey);
    // The chatbot request carries the shop id, so without one it is not made and not counted.
    const bool askChatbot = chatbot && shop && !shop->empty();
    // Every part enters before any can leave, so the join cannot run early.
    load->pending = 1 + (newBanners ? 1 : 0) + (askChatbot ? 1 : 0);

    std::optional<HomeContentResponse> cached;
    // A date still in its lifetime does not prove that content is stored. If the entry is missing,
    // `cached` stays empty and the gateway is asked.
    if (!contentCacheIsExpired()) cached = cacheStorage_->getData<HomeContentResponse>(keyHomeContent());
    if (cached) {
        load->content = std::move(cached);
        // With banners and chatbot also counted, this takes the count from 3 to 2 and the join
        // waits for them. Alone it takes 1 to 0 and posts the join at once, so cached content
        // still arrives through the main queue.
        load->leave();
    } else {
        service->fetchContent(userId, std::to_string(dependencies->cycleInterval()->cycle()), [load](auto result) {
            {
                // The lock ends with this block, before leave. The results are written before the
                // atomic decrement, so the join, posted by whichever part comes last, sees them
                // without locking.
                std::lock_guard lock(load->mutex);
                if (result) {
                    load->content = result.value().data;
                    load->fromGateway = true;
                } else {
                    load->error = result.error().asError();
                }
            }
            load->leave();
        });
    }
    if (newBanners) {
        service->fetchHomeBanners(std::string(RovadaCore::brand::rawValue(brand)), country, [weakSelf, load](auto list) {
            if (auto self = weakSelf.lock()) {
                // A failed banner request counts as an empty list and still leaves, so the home
                // appears without banners.
                std::vector<HomeBanner> banners = list.value_or(std::vector<HomeBanner>{});
                // Posted to the main queue before leave can post the join there. The main queue
                // runs in order, so banners_ is set by the time handlerFetchContent presents it;
                // leaving first could show the old list.
                sdk::DispatchQueue::main().async([weakSelf, banners] {
                    if (auto interactor = weakSelf.lock()) interactor->banners_ = banners;
                });
            }
            load->leave();
        });
    }
    if (askChatbot) {
        service->fetchChatbotBanner(environment, country, std::to_string(userId), *shop, [load](auto address) {
            // Without an address the chatbot entry stays empty, and fetchContent then turns the
            // chatbot off.
            if (address) {
                std::lock_guard lock(load->mutex);
                load->chatbot = address;
            }
            load->leave();
        });
    }
}

// Runs on the main queue once all parts are in. New banners can be presented first because they do
// not need the stored configuration; the older ones are built from it in setupStoreConfiguration.
void HomeInteractor::handlerFetchContent(const HomeContentResponse& content, bool fromGateway) {
    const auto brand = currentBrand();
    if (toggles_->isEnable(toggleKey(MDFeatureToggle::showNewBanners), brand)) {
        // Without an address the chatbot row would open with an empty one. It is removed from
        // banners_ itself, because selectBanner looks rows up there and the list must match what
        // is on screen.
        if (!shouldShowChatbot_) {
            std::erase_if(banners_, [](const HomeBanner& banner) {
                return banner.id.kind == HomeBannerIdentifier::Kind::chatbot;
            });
        }
        presenter->present(banners_);
    }
    setupStoreConfiguration(content.shareableLink);
    didFetchContent(content);
    setHomeContentCache(content, fromGateway);
}

void HomeInteractor::setupStoreConfiguration(const ShareableLink& link) {
    auto configuration = homeConfiguration(brandSettings::cached(*cacheStorage_));
    // Without settings for the brand nothing is published, and the older banners, the search and
    // stories buttons and the opening event are skipped as well. The sections are still shown, by
    // didFetchContent.
    if (!configuration) return;
    const auto shop = cacheStorage_->getData<std::string>(PropertiesMapperProtocol::shopIdKey).value_or("");
    configurationRepository->storeConfiguration(shop, std::string(RovadaCore::brand::rawValue(currentBrand())),
                                                *configuration, link);
    featureFlagManagedFeatures(*configuration);
}

void HomeInteractor::featureFlagManagedFeatures(const HomeConfiguration& configuration) {
    const auto brand = currentBrand();
    // The opposite test to the one in handlerFetchContent, so one load presents either the fetched
    // banners or the ones built here.
    if (!toggles_->isEnable(toggleKey(MDFeatureToggle::showNewBanners), brand)) {
        presentBanners(configuration, shouldShowChatbot_ && !chatbotURL_.empty());
    }
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    if (auto tracker = dependencies->transactionalDataTracker()) {
        std::shared_ptr<RovadaCore::PerformanceTask> task;
        if (auto performance = dependencies->performanceTracker()) task = performance->startTask(transactionalTrace());
        const auto event = HomeTransactionalEvent::openModule();
        // The task is captured so that it lives until the send completes. It can be null when
        // there is no performance tracker, and an error is reported before the task is closed.
        tracker->track(event, std::nullopt, [task, action = event.action](auto error) {
            if (!task) return;
            if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTrackerMD_" + action);
            task->leave();
        });
    }
    if (toggles_->isEnable(RovadaCore::FeatureToggle::Brand::Flag::showContentSearchButton, brand)) {
        presenter->presentSearchButton();
    }
    if (toggles_->isEnable(RovadaCore::FeatureToggle::Brand::Flag::showMoldure, brand)) presenter->presentStoriesButton();
}

// Rebuilds the list from nothing. The order of the calls to `add` is the row order, and a banner
// left out moves the later ones up: without the keyboard banner, createYourPosts is row 0.
void HomeInteractor::presentBanners(const HomeConfiguration& configuration, bool hasChatbot) {
    banners_.clear();
    const auto brand = currentBrand();
    auto add = [&](HomeBannerIdentifier::Kind kind, std::string label, const std::optional<std::string>& address) {
        // A banner without a usable image address is left out entirely, so no empty row appears.
        // The identifier's own address stays empty, because selectBanner reads it for the webView
        // kind alone.
        if (!address) return;
        auto url = sdk::URL::fromString(*address);
        if (!url) return;
        banners_.push_back(HomeBanner{HomeBannerIdentifier{kind, {}}, std::move(label), *url});
    };
    const auto& links = configuration.links;
    if (toggles_->isEnable(RovadaCore::FeatureToggle::Brand::Flag::vizKeyboard, brand)) {
        add(HomeBannerIdentifier::Kind::keyboardOnboarding, keyboardBannerLabel(),
            links ? links->keyboardBanner : std::nullopt);
    }
    if (toggles_->isEnable(RovadaCore::FeatureToggle::Brand::Flag::createYourPosts, brand)) {
        add(HomeBannerIdentifier::Kind::createYourPosts, createYourPostsBannerLabel(), links ? links->mspImage : std::nullopt);
    }
    if (hasChatbot && toggles_->isEnable(toggleKey(MDFeatureToggle::showChatbotBanner), brand)) {
        const auto image = toggles_->remoteValue(toggleKey(MDRemoteValue::chatbotBannerImageURL));
        // An empty remote value is turned into nullopt, which makes `add` skip the banner.
        add(HomeBannerIdentifier::Kind::chatbot, "Chatbot", image.empty() ? std::nullopt : std::optional(image));
    }
    presenter->present(banners_);
}

void HomeInteractor::didFetchContent(const HomeContentResponse& content) {
    // Kept before presenting, because showContentSection and showContentItem look their indexes up
    // in this response and must find the same sections the screen shows.
    response_ = content;
    presenter->present(content.content);
    if (auto tracker = dependencies->analyticsTracker()) {
        tracker->track(RovadaCore::AnalyticScreenView(
            "my disclosure",
            RovadaServices::customDimensions(),
            std::string("HomeViewController")));
    }
    dependencies->textManager()->override(content.myDisclosureTexts);
    auto flags = dependencies->keyPathStorage();
    if (!flags->boolForKey(StorageKey::Home::hasSeenModuleGreetings())) {
        // The flag is stored before the greeting is presented, so a further load does not bring it
        // up again.
        flags->set(true, StorageKey::Home::hasSeenModuleGreetings());
        presenter->presentModuleGreetings();
    }
}

void HomeInteractor::setHomeContentCache(const HomeContentResponse& content, bool fromGateway) {
    cacheStorage_->set(content, keyHomeContent());
    // Only content fresh from the gateway restarts the lifetime; content served from the cache
    // keeps its date. Renewed at every display, the date would keep a home opened within every
    // lifetime on the same content for good, a past cycle's included.
    if (fromGateway) cacheStorage_->set(sdk::Date::now().timeIntervalSinceReferenceDate(), keyHomeContentLastUpdate());
}

void HomeInteractor::trackEvent(const HomeAnalytics& event) {
    if (auto tracker = dependencies->analyticsTracker()) tracker->track(event);
}

void HomeInteractor::selectBanner(std::size_t row) {
    // The row comes from the screen and may refer to a longer, earlier list; a row past the end is
    // ignored.
    if (row >= banners_.size()) return;
    // A copy, so the banner stays valid even if navigation leads to banners_ being replaced.
    const auto banner = banners_[row];
    HomeGate gate;
    switch (banner.id.kind) {
        case HomeBannerIdentifier::Kind::webView: {
            auto url = sdk::URL::fromString(banner.id.address);
            if (!url) return;
            gate.kind = HomeGate::Kind::webView;
            gate.url = url;
            presenter->navigate(gate);
            return;
        }
        case HomeBannerIdentifier::Kind::createYourPosts:
            gate.kind = HomeGate::Kind::createYourPosts;
            presenter->navigate(gate);
            trackEvent(HomeAnalytics(HomeAnalytics::Kind::createYourPosts));
            return;
        case HomeBannerIdentifier::Kind::keyboardOnboarding:
            gate.kind = HomeGate::Kind::keyboardOnboarding;
            presenter->navigate(gate);
            trackEvent(HomeAnalytics(HomeAnalytics::Kind::keyboardOnboarding));
            return;
        case HomeBannerIdentifier::Kind::chatbot:
            gate.kind = HomeGate::Kind::chatbot;
            gate.chatbotURL = chatbotURL_;
            presenter->navigate(gate);
            return;
        case HomeBannerIdentifier::Kind::deepLink: return;
    }
}

void HomeInteractor::showStories() {
    HomeGate gate;
    gate.kind = HomeGate::Kind::stories;
    presenter->navigate(gate);
    trackEvent(HomeAnalytics(HomeAnalytics::Kind::stories));
}

void HomeInteractor::showContentSection(std::size_t index) {
    if (!response_ || index >= response_->content.size()) return;
    const auto& section = response_->content[index];
    // The header title comes first here and the name second, the reverse of showContentItem. With
    // the name "Tips" and the header "Tips for you", the section opens and is tracked as "Tips for
    // you", while an item shared from it carries "Tips".
    const auto title = section.headerTitle.empty() ? section.name : section.headerTitle;
    trackEvent(HomeAnalytics::seeAll(title));
    HomeGate gate;
    // The magazine screen builds its own list, so its gate carries neither section nor brand.
    if (section.sectionDuridi) {
        gate.kind = HomeGate::Kind::magazineSection;
    } else {
        gate.kind = HomeGate::Kind::contentSection;
        gate.section = ContentSectionRef{section.id, title};
        gate.brand = currentBrand();
    }
    presenter->navigate(gate);
}

void HomeInteractor::showContentItem(std::size_t sectionIndex, std::size_t row) {
    if (!response_ || sectionIndex >= response_->content.size()) return;
    const auto& section = response_->content[sectionIndex];
    if (row >= section.items.size()) return;
    const auto& item = section.items[row];
    const auto title = section.name.empty() ? section.headerTitle : section.name;
    // Tracked before the type is checked, so a tap on an item that opens nothing is still counted.
    trackEvent(HomeAnalytics::selectItem(item.id));
    if (!item.type) return;
    HomeGate gate;
    gate.item = item;
    gate.sectionTitle = title;
    switch (*item.type) {
        // Images and gifs take the brand along because the coordinator chooses the share switches
        // by it; the other kinds are built without one.
        case ContentItemType::image: gate.kind = HomeGate::Kind::image; gate.brand = currentBrand(); break;
        case ContentItemType::gif: gate.kind = HomeGate::Kind::gif; gate.brand = currentBrand(); break;
        case ContentItemType::video: gate.kind = HomeGate::Kind::video; break;
        case ContentItemType::magazine: gate.kind = HomeGate::Kind::magazine; break;
        case ContentItemType::externalLink: {
            auto url = item.fileUrl ? sdk::URL::fromString(*item.fileUrl) : std::nullopt;
            // A link that is missing or cannot be parsed ends here. Whether its scheme may be
            // opened is decided later, in HomeCoordinator::navigate.
            if (!url) return;
            gate.kind = HomeGate::Kind::webView;
            gate.url = url;
            break;
        }
        default: return;
    }
    presenter->navigate(gate);
}

}  // namespace Rovada
