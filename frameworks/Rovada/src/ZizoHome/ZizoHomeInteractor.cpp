// ZizoHomeInteractor.cpp — loading a brand's home and acting on the consultant's taps.
#include "ZizoHomeInteractor.h"

#include <cctype>
#include <condition_variable>
#include <future>

#include <sdk/foundation/DispatchQueue.h>

namespace Rovada {
namespace {
using RovadaCore::Brand;
using RovadaCore::HttpAdapterError;
using RovadaCore::HttpRequestError;
using BrandFlag = RovadaCore::FeatureToggle::Brand::Flag;

// Joins parallel requests: the notification runs once every entry has left.
class RequestGroup : public std::enable_shared_from_this<RequestGroup> {
public:
    // Enter before the request starts: a callback that ran first would call leave on a count of
    // zero and push it to -1, and the join would then miss its zero.
    void enter() {
        std::lock_guard lock(mutex_);
        ++count_;
    }
    // The work is moved out under the lock and queued after it, so the mutex is not held while the
    // queue is called. If every request so far has left before notifyOnMain registered anything,
    // notify_ is still empty and nothing fires here; notifyOnMain then sees the zero count itself.
    void leave() {
        std::function<void()> fire;
        {
            std::lock_guard lock(mutex_);
            if (--count_ == 0 && notify_) fire = std::move(notify_);
        }
        if (fire) sdk::DispatchQueue::main().async(std::move(fire));
    }
    // Called after the last enter. With requests pending the work is stored for the final leave;
    // with a count of zero, as when the content came from the cache and no other request was
    // started, it is queued at once. Either way it runs on the main queue, not inside this call.
    void notifyOnMain(std::function<void()> work) {
        bool now = false;
        {
            std::lock_guard lock(mutex_);
            if (count_ == 0) now = true;
            else notify_ = std::move(work);
        }
        if (now) sdk::DispatchQueue::main().async(std::move(work));
    }

private:
    std::mutex mutex_;
    int count_ = 0;
    std::function<void()> notify_;
};

// Accepts an optional sign followed by 1 to 15 digits and nothing else: "+30" gives 30, while "-",
// "30 " and "3.5" give no value.
std::optional<long long> wholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    // Fifteen digits fit in a long long with room to spare, so stoll below cannot throw
    // out_of_range, and the digit check rules out invalid_argument.
    if (i == text.size() || text.size() - i > 15) return std::nullopt;
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    for (std::size_t k = i; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    return std::stoll(text);
}

// The common gate for addresses from services and remote settings. Callers skip the banner or the
// navigation when it yields nothing, so a bad address costs one entry and not the whole list.
std::optional<sdk::URL> validURL(const std::string& text) {
    auto url = sdk::URL::fromString(text);
    if (!url || !url->isValid() || text.empty()) return std::nullopt;
    return url;
}

std::string languageCountry() { return RovadaCore::language::countryCode(RovadaServices::language); }
}  // namespace

// togglesSettings_ is read through the member dependencies_, since the parameter has been moved
// from by then. The container must not be null, because it is dereferenced here.
ZizoHomeInteractor::ZizoHomeInteractor(std::shared_ptr<ZizoHomePresenting> presenter,
                                       std::shared_ptr<ZizoHomeWorking> service,
                                       std::shared_ptr<HomeConfigurationRepository> configurationRepository,
                                       std::shared_ptr<DependencyContainer> dependencies,
                                       std::shared_ptr<SettingsInteractorProtocol> settingsInteractor,
                                       std::int64_t userId)
    : presenter_(std::move(presenter)), service_(std::move(service)), settingsInteractor_(std::move(settingsInteractor)),
      configurationRepository_(std::move(configurationRepository)), dependencies_(std::move(dependencies)),
      userId_(userId), togglesSettings_(dependencies_->toggleSettings()) {}

// Returns a copy made under the lock, so a caller can walk its list while a load on another thread
// replaces the stored one.
std::vector<HomeBanner> ZizoHomeInteractor::banners() const {
    std::lock_guard lock(bannersMutex_);
    return banners_;
}

void ZizoHomeInteractor::setBanners(std::vector<HomeBanner> banners) {
    std::lock_guard lock(bannersMutex_);
    banners_ = std::move(banners);
}

// Depends on the host's brand from the provider, not on currentBrand_, so switching tabs does not
// change the result. A brand without its own case gets the ZODOD entry.
BrandTheme ZizoHomeInteractor::defaultBrand() const {
    const auto brand = dependencies_->brandProvider()->brand();
    const auto orange = ZizoColors::orange().hexString();
    const auto purple = ZizoColors::purple().hexString();
    switch (brand) {
        case Brand::vivozi: return {"VIVOZI", "Vivozi", purple};
        case Brand::varavo: return {"VARAVO", "VARAVO", orange};
        case Brand::home: return {"HOME", "Dizuvev", purple};
        case Brand::global: return {"GLOBAL", "GLOBAL", orange};
        case Brand::consultant: return {"CONSULTANT", "Maelis", orange};
        default: return {"ZODOD", "Zodod", orange};
    }
}

// Compares the raw language code, so "en-my" alone selects the American order and every other
// language takes the other format.
DateFormat ZizoHomeInteractor::getDateFormat(RovadaCore::Language language) {
    return RovadaCore::language::rawValue(language) == "en-my" ? DateFormat::american : DateFormat::notAmerican;
}

// Without toggle settings this answers false, so every feature behind a switch stays off. The same
// holds for brandFlag, which differs in passing the brand's raw value instead of the enum.
bool ZizoHomeInteractor::brandSwitch(MDFeatureToggle toggle, Brand brand) const {
    return togglesSettings_ && togglesSettings_->isEnable(toggleKey(toggle), brand);
}

bool ZizoHomeInteractor::brandFlag(BrandFlag flag, Brand brand) const {
    return togglesSettings_ && togglesSettings_->isEnable(flag, RovadaCore::brand::rawValue(brand));
}

void ZizoHomeInteractor::fetchBrands() {
    // The refresh runs in the background and nothing here waits for it, so the tabs below are
    // presented without its result. The lambda holds the toggle settings themselves, which lets
    // the refresh finish even if the interactor is released.
    if (auto toggles = togglesSettings_) sdk::DispatchQueue::global().async([toggles] { toggles->fetch(); });
    auto themes = settingsInteractor_->getThemes();
    // Only a missing list falls back to the host's brand; a list that is present but empty is
    // presented as it is.
    presenter_->present(themes ? *themes : std::vector<BrandTheme>{defaultBrand()});
}

// Starts a load and returns at once. The waiting happens on a global queue, and the result comes
// back on the main queue through the group in fetchAllComponents.
void ZizoHomeInteractor::fetchContent(Brand brand) {
    // Set before the work is queued, because the worker builds its cache keys and reads its banner
    // switches from currentBrand_ rather than from the captured brand.
    currentBrand_ = brand;
    RovadaServices::zizoBrand = brand;
    presenter_->startLoading();
    std::shared_ptr<RovadaCore::PerformanceTask> task;
    if (auto tracker = dependencies_->performanceTracker())
        task = tracker->startTask(RovadaTaskPerformance::Loading(RovadaTaskPerformance::Loading::myDisclosureHome));
    // Both the worker and the completion hold the interactor weakly, so leaving the screen during
    // a load lets it go, and a late result is dropped.
    std::weak_ptr<ZizoHomeInteractor> weak = weak_from_this();
    const auto environment = dependencies_->environment();
    const auto country = languageCountry();
    sdk::DispatchQueue::global().async([weak, environment, country, brand, task] {
        auto self = weak.lock();
        if (!self) return;
        self->fetchAllComponents(environment, country, brand,
                                 [weak, brand, task](std::optional<HomeComponents> components,
                                                     std::optional<HttpRequestError> error) {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     // Components can arrive without an error and still lack
                                     // content, so both levels are checked. Such a result takes
                                     // the failure path below.
                                     if (components && components->homeContent) {
                                         if (task) task->leave();
                                         self->presenter_->stopLoading();
                                         // These two are set before handlerFetchContent, which
                                         // uses shouldShowChatbot_ to keep or drop the chatbot
                                         // banner. A link that is missing or empty hides it.
                                         self->shouldShowChatbot_ = components->chatbotURL && !components->chatbotURL->empty();
                                         self->chatbotURL_ = components->chatbotURL.value_or("");
                                         self->handlerFetchContent(*components->homeContent, brand,
                                                                   components->fromGateway);
                                         return;
                                     }
                                     // With neither content nor an error from the service,
                                     // emptyResponse stands in, so the tracker and the presenter
                                     // are given a concrete failure.
                                     const HttpRequestError failure = error ? *error : HttpRequestError(HttpAdapterError::emptyResponse());
                                     if (task) {
                                         task->reportError(failure.asError(), "fetchContentError");
                                         task->leave();
                                     }
                                     // The stored list is emptied along with the displayed one, so
                                     // a tap index cannot reach a banner left from the brand
                                     // loaded before.
                                     self->setBanners({});
                                     self->presenter_->present(std::vector<HomeBanner>{});
                                     self->presenter_->present(failure);
                                 });
    });
}

void ZizoHomeInteractor::didUpdate(Brand brand) {
    currentBrand_ = brand;
    fetchContent(brand);
    // The selection is tracked as soon as the load has been started, so it is counted even when
    // that load fails later.
    if (auto tracker = dependencies_->analyticsTracker())
        tracker->track(ZizoHomeAnalytics::updateSelection(brand).asAnalyticEvent());
}

// Must run off the main queue, since it blocks until the settings request ends. After that,
// content, banners and the chatbot link load in parallel, and the completion is called once on the
// main queue when the group is empty.
void ZizoHomeInteractor::fetchAllComponents(RovadaEnvironment environment, const std::string& country, Brand brand,
                                            ComponentsCompletion completion) {
    // Shared by the request callbacks and the final notification, which can outlive this call;
    // hence the shared pointer and the mutex. fromGateway stays false for cached content, and that
    // keeps handlerFetchContent from renewing the time stamp.
    struct Holders {
        std::mutex mutex;
        std::optional<HomeContentResponse> content;
        std::optional<std::string> chatbotLink;
        std::optional<HttpRequestError> error;
        bool fromGateway = false;
    };
    auto holders = std::make_shared<Holders>();
    auto group = std::make_shared<RequestGroup>();

    // Settings first: the load waits until they are current or their request has ended.
    auto settingsDone = std::make_shared<std::promise<void>>();
    auto settingsFuture = settingsDone->get_future();
    auto settings = settingsInteractor_;
    const auto userId = userId_;
    sdk::DispatchQueue::global().async([settings, settingsDone, userId] {
        // The stored settings while current for this consultant, else a new request.
        auto once = std::make_shared<std::once_flag>();
        // set_value throws when called a second time on the same promise, so the once_flag lets
        // the settings callback run repeatedly without harm. The callback ignores its argument: a
        // failed request releases the wait just as a successful one does.
        settings->fetchSettings(userId, false, [settingsDone, once](const auto&) {
            std::call_once(*once, [&] { settingsDone->set_value(); });
        });
    });
    // There is no timeout, so the load continues only after the settings callback has run at least
    // once. The order matters because the shop id and the brand settings are read from the cache
    // later in the load.
    settingsFuture.wait();

    // Content: the cache while fresh, else the gateway.
    group->enter();
    // A time stamp that is still fresh is not enough: when the content entry itself is missing,
    // getData yields nothing and the request goes to the gateway.
    auto cached = contentCacheIsExpired()
                      ? std::nullopt
                      : dependencies_->cacheStorage()->getData<HomeContentResponse>(keyHomeContent());
    if (cached) {
        holders->content = std::move(cached);
        group->leave();
    } else {
        fetchHomeContent(brand, [holders, group](std::optional<HomeContentResponse> content,
                                                 std::optional<HttpRequestError> error) {
            {
                std::lock_guard lock(holders->mutex);
                // Stored before leave, so the notification finds the result in place. Content and
                // error are both taken over as they came, and the notification looks at the error
                // first.
                holders->content = std::move(content);
                holders->error = std::move(error);
                holders->fromGateway = true;
            }
            group->leave();
        });
    }

    // Banners of the content-management service.
    if (brandSwitch(MDFeatureToggle::showNewBanners, currentBrand_)) {
        group->enter();
        std::weak_ptr<ZizoHomeInteractor> weak = weak_from_this();
        // A failed banner request arrives here as an empty list, so it clears the banners but does
        // not fail the load. The group is left even when the interactor is gone; otherwise the
        // notification would never run.
        fetchBanners([weak, group](std::vector<HomeBanner> banners) {
            if (auto self = weak.lock()) self->setBanners(std::move(banners));
            group->leave();
        });
    }

    // The catalogue link, for the host's own brand.
    const auto hostBrand = dependencies_->brandProvider()->brand();
    if (brandSwitch(MDFeatureToggle::showChatbotBanner, hostBrand)) {
        auto cache = dependencies_->cacheStorage();
        // The request needs the shop id, so with no cache, no stored id or an empty one it is
        // skipped without entering the group. The load then completes with no link and the chatbot
        // stays hidden.
        auto shopID = cache ? cache->getData<std::string>(SettingsInteractor::shopIdKey) : std::nullopt;
        if (shopID && !shopID->empty()) {
            group->enter();
            service_->fetchChatbotBanner(environment, country, std::to_string(userId_), *shopID,
                                         [holders, group](sdk::Result<ChatbotContentResponse, HttpRequestError> result) {
                                             // A failure is left out of the holders on purpose of
                                             // the join: only the content request can set an
                                             // error, so a missing link still lets the home
                                             // appear.
                                             if (result) {
                                                 std::lock_guard lock(holders->mutex);
                                                 holders->chatbotLink = result.value().link();
                                             }
                                             group->leave();
                                         });
        }
    }

    // Registered after all the enters, so the count covers every request that was started. By now
    // each callback has left, and the banners were stored before their leave, so the completion
    // can read them through banners().
    group->notifyOnMain([holders, completion = std::move(completion)] {
        std::lock_guard lock(holders->mutex);
        if (holders->error) {
            completion(std::nullopt, holders->error);
            return;
        }
        completion(HomeComponents{holders->content, holders->chatbotLink, holders->fromGateway}, std::nullopt);
    });
}

// Narrows the service's answer to the three parts the home keeps, which are also what the cache
// stores. Exactly one of the two completion arguments is filled.
void ZizoHomeInteractor::fetchHomeContent(
    Brand brand,
    std::function<void(std::optional<HomeContentResponse>, std::optional<HttpRequestError>)> completion) {
    const auto interval = dependencies_->cycleInterval();
    // With no cycle interval the service is asked for cycle "0".
    const auto cycle = interval ? interval->cycle() : 0;
    service_->fetchContent(
        userId_, brand, std::to_string(cycle),
        [completion = std::move(completion)](
            sdk::Result<RovadaCore::NestedDataResponse<ZizoHomeContentResponse>, HttpRequestError> result) {
            if (!result) {
                completion(std::nullopt, result.error());
                return;
            }
            const auto& data = result.value().data;
            completion(HomeContentResponse{data.shareableLink, data.allContent, data.myDisclosureTexts},
                       std::nullopt);
        });
}

// One entry per brand and consultant: for user 42 the key is the prefix, the brand's raw value and
// "_42". It follows currentBrand_ at the moment of the call, so the same call gives another key
// after a brand switch.
std::string ZizoHomeInteractor::keyHomeContent() const {
    return std::string(contentKeyPrefix) + std::string(RovadaCore::brand::rawValue(currentBrand_)) + "_" +
           std::to_string(userId_);
}

std::string ZizoHomeInteractor::keyHomeContentLastUpdate() const {
    return std::string(contentLastUpdateKeyPrefix) + std::string(RovadaCore::brand::rawValue(currentBrand_)) + "_" +
           std::to_string(userId_);
}

// True also when freshness cannot be established: no time stamp, no toggle settings, or a lifetime
// that wholeNumber rejects. Each of these leads to a new request.
bool ZizoHomeInteractor::contentCacheIsExpired() const {
    auto stored = dependencies_->cacheStorage()->getData<double>(keyHomeContentLastUpdate());
    if (!stored) return true;
    const auto minutes = wholeNumber(
        togglesSettings_ ? togglesSettings_->remoteValue(RovadaCore::FeatureToggle::RemoteValue::homeContentCacheTime)
                         : "");
    if (!minutes) return true;
    // The stamp is in seconds and the lifetime in minutes. A stamp of 1000 with a lifetime of 30
    // expires at 1000 + 1800 = 2800; at exactly 2800 the content is still fresh, after it no
    // longer.
    const auto expiry = sdk::Date::fromTimeIntervalSinceReferenceDate(*stored + static_cast<double>(*minutes) * 60.0);
    return expiry.timeIntervalSince1970 < sdk::Date::now().timeIntervalSince1970;
}

// The content is written before its stamp. If only the first write took effect, new content would
// carry an old stamp and merely be requested again early; in the other order, old content would
// pass as new.
void ZizoHomeInteractor::setHomeContentCache(const HomeContentResponse& response) {
    auto cache = dependencies_->cacheStorage();
    cache->set(response, keyHomeContent());
    cache->set(sdk::Date::now().timeIntervalSinceReferenceDate(), keyHomeContentLastUpdate());
}

// Runs on the main queue after a successful load. With the new-banner switch on, the fetched
// banners are shown here; with it off, featureFlagManagedFeatures builds them from the brand's
// configuration instead.
void ZizoHomeInteractor::handlerFetchContent(const HomeContentResponse& content, Brand brand, bool fromGateway) {
    if (brandSwitch(MDFeatureToggle::showNewBanners, currentBrand_)) {
        auto list = banners();
        if (!shouldShowChatbot_) {
            std::erase_if(list, [](const HomeBanner& b) {
                return b.id.kind == HomeBannerIdentifier::Kind::chatbot;
            });
            // The filtered list is stored as well as presented, because selectBanner looks up its
            // index in the stored one. Were the chatbot first of three and removed only on screen,
            // a tap on index 0 would still open the chatbot.
            setBanners(list);
        }
        presenter_->present(list);
    }
    didFetchStoreConfiguration(content.shareableLink, brand);
    didFetchContent(content);
    // The time stamp tells how old the gateway's answer is, so only a new answer renews it:
    // renewed at every display, it would keep a brand opened within every lifetime on the same
    // content for good, a past cycle's included.
    if (fromGateway) setHomeContentCache(content);
}

void ZizoHomeInteractor::didFetchStoreConfiguration(const ShareableLink& link, Brand brand) {
    auto cache = dependencies_->cacheStorage();
    if (!cache) return;
    // The brand's entry with the video host's credentials, which the settings keep in the
    // keychain rather than in the cached list.
    const auto settings = brandSettings::cachedForBrand(*cache, brand);
    // Without cached settings for the brand the configuration step ends here: no configuration is
    // stored, and the configured banners, the start event and the search and stories buttons are
    // skipped. The content is still displayed by the caller.
    if (!settings) return;
    const auto configuration = HomeConfiguration::from(*settings);
    // A missing shop id does not stop the configuration from being stored; it goes in under an
    // empty id.
    const auto shopID = cache->getData<std::string>(SettingsInteractor::shopIdKey).value_or("");
    configurationRepository_->storeConfiguration(shopID, std::string(RovadaCore::brand::rawValue(brand)), configuration,
                                                 link);
    featureFlagManagedFeatures(configuration);
}

// Reads the brand once, so all the switches and the tracked event below refer to the same one even
// if currentBrand_ changes meanwhile.
void ZizoHomeInteractor::featureFlagManagedFeatures(const HomeConfiguration& configuration) {
    const Brand brand = currentBrand_;
    if (!brandSwitch(MDFeatureToggle::showNewBanners, brand)) presentBanners(configuration);
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    if (auto tracker = dependencies_->transactionalDataTracker()) {
        std::shared_ptr<RovadaCore::PerformanceTask> task;
        if (auto performance = dependencies_->performanceTracker())
            task = performance->startTask(RovadaTaskPerformance::Loading(RovadaTaskPerformance::Loading::transactionalEvents));
        // The callback holds only the trace, not the interactor, so the measurement is closed even
        // after the screen has gone.
        tracker->track(RovadaCore::ActionTransactionalDataEvent(std::string(openModuleAction)), brand,
                       [task](std::optional<RovadaCore::TransactionalDataError> error) {
                           if (!task) return;
                           if (error)
                               task->reportError(RovadaCore::asError(*error),
                                                 std::string(transactionalErrorPrefix) + std::string(openModuleAction));
                           task->leave();
                       });
    }
    // The view can be absent, and then both buttons are skipped. This step only shows the buttons;
    // it does not hide one shown for an earlier brand.
    auto view = presenter_->view();
    if (view && brandFlag(BrandFlag::showContentSearchButton, brand)) view->displaySearchButton();
    if (view && brandFlag(BrandFlag::showMoldure, brand)) view->displayStoriesButton();
}

void ZizoHomeInteractor::didFetchContent(const HomeContentResponse& response) {
    // Stored before anything is presented, since showContentSection and showContentItem resolve
    // their indexes against response_ and must see the content on screen.
    response_ = response;
    setCycleContent(currentBrand_.load());
    presenter_->present(response.content);
    if (auto tracker = dependencies_->analyticsTracker())
        tracker->track(ZizoHomeScreenViewAnalytics::home().screenView(RovadaServices::dimensionsProvider));
    dependencies_->textManager()->override(response.myDisclosureTexts);
    auto storage = dependencies_->keyPathStorage();
    if (storage && !storage->boolForKey(StorageKey::Home::hasSeenModuleGreetings())) {
        // The mark is saved before the greeting is presented, so a later load does not greet
        // again. With no storage the greeting is not shown at all.
        storage->set(true, StorageKey::Home::hasSeenModuleGreetings());
        presenter_->presentModuleGreetings();
    }
}

// Does nothing unless there are an interval, a brand and both dates. The single component is
// wrapped in a vector because that is the form the presenter takes.
void ZizoHomeInteractor::setCycleContent(std::optional<Brand> brand) {
    const auto interval = dependencies_->cycleInterval();
    if (!interval || !brand) return;
    const auto startDate = interval->cycleStartDate(), endDate = interval->cycleEndDate();
    if (!endDate || !startDate) return;
    MagazineCycleContent content;
    content.startDate = startDate;
    content.endDate = endDate;
    content.cycle = interval->cycle();
    content.color = ZizoColors::brandColor(brand);
    content.brand = brand;
    content.dateFormat = getDateFormat(RovadaServices::language);
    presenter_->present(std::vector<MagazineCycleContent>{content});
}

// Banners.

void ZizoHomeInteractor::fetchBanners(std::function<void(std::vector<HomeBanner>)> completion) {
    service_->fetchHomeBanners(
        std::string(RovadaCore::brand::rawValue(currentBrand_)), languageCountry(),
        [completion = std::move(completion)](sdk::Result<SFComponentsResponse, HttpRequestError> result) {
            // The list stays empty when the request fails, and the completion is still called,
            // which the group in fetchAllComponents relies on.
            std::vector<HomeBanner> list;
            if (result) {
                for (const auto& component : result.value().data.components) {
                    for (const auto& entry : component.bannerFull) {
                        auto url = validURL(entry.image);
                        // An entry without a usable image address is left out, and the others keep
                        // their order.
                        if (!url) continue;
                        HomeBannerIdentifier id;
                        switch (entry.actionId.kind) {
                            case SFBannerType::Kind::keyboard: id.kind = HomeBannerIdentifier::Kind::keyboardOnboarding; break;
                            case SFBannerType::Kind::csp: id.kind = HomeBannerIdentifier::Kind::createYourPosts; break;
                            case SFBannerType::Kind::chatbotWhatsapp: id.kind = HomeBannerIdentifier::Kind::chatbot; break;
                            case SFBannerType::Kind::internalType: id.kind = HomeBannerIdentifier::Kind::deepLink; break;
                            // Only an external banner carries an address. The chatbot's comes from
                            // its own request, and the other kinds need none to navigate.
                            case SFBannerType::Kind::external:
                                id.kind = HomeBannerIdentifier::Kind::webView;
                                id.address = entry.actionId.address;
                                break;
                        }
                        list.push_back({id, entry.imageDescription, *url});
                    }
                }
            }
            completion(std::move(list));
        });
}

// Builds the list from the brand's configuration, in the order keyboard, create your posts,
// chatbot. Positions close up when one is missing: with no keyboard image, create your posts is at
// index 0.
void ZizoHomeInteractor::presentBanners(const HomeConfiguration& configuration) {
    std::vector<HomeBanner> list;
    const Brand brand = currentBrand_;
    const auto language = RovadaServices::language.get();
    if (configuration.links) {
        const auto& links = *configuration.links;
        if (brandFlag(BrandFlag::vizKeyboard, brand) && links.keyboardBanner) {
            if (auto url = validURL(*links.keyboardBanner)) {
                list.push_back({{HomeBannerIdentifier::Kind::keyboardOnboarding, {}},
                                language == RovadaCore::Language::brazil ? "Conheça o teclado zodod" : "", *url});
            }
        }
        // A banner needs both its flag and a valid image, so a configured image alone does not
        // show it. The label falls back to Spanish for languages other than those of Malaysia and
        // Brazil.
        if (brandFlag(BrandFlag::createYourPosts, brand) && links.mspImage) {
            if (auto url = validURL(*links.mspImage)) {
                const char* label = language == RovadaCore::Language::malaysia ? "Create your posts"
                                    : language == RovadaCore::Language::brazil ? "Crie seus posts"
                                                                                : "Crea tus posteos";
                list.push_back({{HomeBannerIdentifier::Kind::createYourPosts, {}}, label, *url});
            }
        }
    }
    // The link was fetched under the host brand's switch; showing the banner also needs the switch
    // of the brand on display.
    if (shouldShowChatbot_ && brandSwitch(MDFeatureToggle::showChatbotBanner, brand)) {
        if (auto banner = getChatbotBanner()) list.push_back(*banner);
    }
    // Stored and presented as the same list, so that tap indexes agree with the screen.
    setBanners(list);
    presenter_->present(list);
}

// Supplies only the image, from a remote value. The address opened by a tap is chatbotURL_, which
// selectBanner reads at that time.
std::optional<HomeBanner> ZizoHomeInteractor::getChatbotBanner() const {
    if (!togglesSettings_) return std::nullopt;
    auto url = validURL(togglesSettings_->remoteValue(
        toggleKey(MDRemoteValue::chatbotBannerImageURL)));
    if (!url) return std::nullopt;
    return HomeBanner{{HomeBannerIdentifier::Kind::chatbot, {}}, "Chatbot", *url};
}

// Taps.

void ZizoHomeInteractor::selectBanner(std::size_t index) {
    // Works on a copy, so the reference below stays valid if a load replaces the banners during
    // the tap. An index beyond the list, possible when the list has just shrunk, is ignored.
    const auto list = banners();
    if (index >= list.size()) return;
    const auto& banner = list[index];
    std::optional<ZizoHomeAnalytics> event;
    // Cases that break go on to the tracking at the end; web view, chatbot and deep link return
    // first and send no event from here. A deep-link banner also navigates nowhere.
    switch (banner.id.kind) {
        case HomeBannerIdentifier::Kind::webView:
            if (auto url = validURL(banner.id.address)) presenter_->navigate(ZizoHomeGate::webView(*url));
            return;
        case HomeBannerIdentifier::Kind::createYourPosts:
            presenter_->navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::createYourPosts));
            event = ZizoHomeAnalytics::of(ZizoHomeAnalytics::Kind::createYourPosts);
            break;
        case HomeBannerIdentifier::Kind::keyboardOnboarding:
            presenter_->navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::keyboardOnboarding));
            event = ZizoHomeAnalytics::of(ZizoHomeAnalytics::Kind::keyboardOnboarding);
            break;
        case HomeBannerIdentifier::Kind::chatbot: presenter_->navigate(ZizoHomeGate::chatbot(chatbotURL_)); return;
        case HomeBannerIdentifier::Kind::deepLink: return;
    }
    if (auto tracker = dependencies_->analyticsTracker(); tracker && event) tracker->track(*event);
}

void ZizoHomeInteractor::showStories() {
    presenter_->navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::stories));
    if (auto tracker = dependencies_->analyticsTracker())
        tracker->track(ZizoHomeAnalytics::of(ZizoHomeAnalytics::Kind::stories));
}

// The index refers to the sections of response_, so nothing happens before the first content has
// arrived or for an index past its end.
void ZizoHomeInteractor::showContentSection(std::size_t index, SeeAllClickOrigin origin, Brand brand) {
    if (!response_ || index >= response_->content.size()) return;
    const auto& section = response_->content[index];
    // The header title is preferred and the section's name fills in when it is empty. The same
    // title goes to both analytics calls and to the opened section, so they agree.
    const auto title = section.headerTitle.empty() ? section.name : section.headerTitle;
    if (auto tracker = dependencies_->analyticsTracker()) {
        tracker->track(ZizoHomeAnalytics::seeAll(title, origin));
        tracker->track(ZizoHomeScreenViewAnalytics::seeAll(title, origin).screenView(RovadaServices::dimensionsProvider));
    }
    // The magazine section opens without the section's id, title or brand; the other branch hands
    // all three on.
    if (section.sectionDuridi) {
        presenter_->navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::magazineSection));
    } else {
        presenter_->navigate(ZizoHomeGate::contentSectionGate({section.id, title}, brand));
    }
}

// Both parts of the path are checked in turn, the section before its items, so a tap that no
// longer matches the content is dropped without tracking.
void ZizoHomeInteractor::showContentItem(IndexPath indexPath, Brand brand) {
    if (!response_ || indexPath.section >= response_->content.size()) return;
    const auto& section = response_->content[indexPath.section];
    if (indexPath.item >= section.items.size()) return;
    const auto& item = section.items[indexPath.item];
    const auto title = section.headerTitle.empty() ? section.name : section.headerTitle;
    // Tracked before the type is examined, so an item with no type, or with a link that cannot be
    // opened, still counts as selected. The badge text is sent only when there is a badge.
    if (auto tracker = dependencies_->analyticsTracker())
        tracker->track(ZizoHomeAnalytics::selectItem(item.id, item.badge ? item.badge->text : std::nullopt));
    using Kind = ZizoHomeGate::Kind;
    if (!item.type) return;
    switch (*item.type) {
        case ContentItemType::image: presenter_->navigate(ZizoHomeGate::content(Kind::image, item, title, brand)); break;
        case ContentItemType::gif: presenter_->navigate(ZizoHomeGate::content(Kind::gif, item, title, brand)); break;
        case ContentItemType::video: presenter_->navigate(ZizoHomeGate::content(Kind::video, item, title, brand)); break;
        case ContentItemType::magazine:
            presenter_->navigate(ZizoHomeGate::content(Kind::magazine, item, title, brand));
            break;
        // Opens only if the item has an address that validURL accepts; otherwise the tap is
        // tracked but leads nowhere.
        case ContentItemType::externalLink:
            if (item.viewUrl)
                if (auto url = validURL(*item.viewUrl)) presenter_->navigate(ZizoHomeGate::webView(*url));
            break;
        case ContentItemType::sessao: break;
    }
}

void ZizoHomeInteractor::trackEvent(const ZizoHomeAnalytics& event) {
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(event.asAnalyticEvent());
}

}  // namespace Rovada
