// MagazineDetailScene.h — one magazine's page in a web view, a share button under it and a
// download item in the bar; its interactor, presenter, coordinator, user action and factory.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/web/WebView.h>

#include <VizDS/Components.h>

#include <RovadaCore/Brand.h>
#include <RovadaCore/TransactionalDataEvent.h>
#include <RovadaCore/VIPViewController.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/HomeCoordinator.h>
#include <Duridi/MagazineDetailRecords.h>

namespace Duridi {

// The page a magazine opens at: its page in the consultant's shop when it has one and she has
// a shop id, else its own page; nothing without a usable address.
std::optional<sdk::URL> magazinePage(const Magazine& magazine);

// Holds its own copy of the magazine, and the action name depends only on whether viewShopUrl is
// present, not on the page that opens. A magazine with a shop address, seen by a consultant who
// has no shop id, still reports "RI_OPEN_MAGAZINE_WITH_DS" although magazinePage picks its own
// page.
class MagazineDetailTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    static MagazineDetailTransactionalEvent open(Magazine magazine) { return MagazineDetailTransactionalEvent(std::move(magazine)); }
    // "RI_OPEN_MAGAZINE_WITH_DS" when the magazine has a shop address (even an empty one), else
    // "RI_OPEN_MAGAZINE_WITHOUT_DS".
    std::string action() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;

private:
    // Private, so open() is the way to build an event from a magazine.
    explicit MagazineDetailTransactionalEvent(Magazine magazine) : magazine_(std::move(magazine)) {}
    Magazine magazine_;
};

// Carries everything navigate() needs in one value, so the coordinator keeps no state about the
// magazine. MagazineSection has no default constructor, so a gate has to be built with its section
// given.
struct MagazineDetailGate {
    enum class Kind { share, download };
    Kind kind;
    Magazine magazine;
    MagazineSection section;
    RovadaCore::Brand brand;
    // A strong reference: a gate that is stored, rather than used and dropped, keeps this
    // controller alive.
    std::shared_ptr<sdk::ViewController> source;
};

// The presenter's side of the screen, which it reaches through a weak pointer. The two display
// overloads differ in their arguments: two flags for the buttons, one text for the title.
class MagazineDetailViewing {
public:
    virtual ~MagazineDetailViewing() = default;
    virtual void display(bool shouldPresentDownloadButton, bool shouldPresentShareButton) = 0;
    virtual void loadPage(const sdk::URLRequest& request) = 0;
    virtual void display(const std::string& title) = 0;
};

class MagazineDetailCoordinating {
public:
    virtual ~MagazineDetailCoordinating() = default;
    virtual void navigate(const MagazineDetailGate& gate) = 0;
    // Weak because the interactor holds the presenter and the presenter holds the coordinator; a
    // strong pointer back to the screen would close that ring and leak it. Lock it on each use, as
    // it is null before it is set and after the screen is gone.
    std::weak_ptr<sdk::ViewController> viewController;
};

// shared_from_this() works only while a shared_ptr owns the object, so create it with make_shared,
// not on the stack.
class MagazineDetailCoordinator final : public MagazineDetailCoordinating,
                                        public std::enable_shared_from_this<MagazineDetailCoordinator> {
public:
    MagazineDetailCoordinator(std::shared_ptr<MagazineShareManagerProtocol> share,
                              std::shared_ptr<MagazineDownloadManagerProtocol> download)
        : magazineShareManager(std::move(share)), magazineDownloadManager(std::move(download)) {}
    void navigate(const MagazineDetailGate& gate) override;
    const std::shared_ptr<MagazineShareManagerProtocol> magazineShareManager;
    const std::shared_ptr<MagazineDownloadManagerProtocol> magazineDownloadManager;
};

class MagazineDetailPresenting {
public:
    virtual ~MagazineDetailPresenting() = default;
    virtual void present(const Magazine& magazine) = 0;
    virtual void presentToggles(bool shouldPresentDownloadButton, bool shouldPresentShareButton) = 0;
    virtual void presentShare(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand) = 0;
    virtual void presentDownload(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand) = 0;
    // Weak for the same reason as the coordinator's viewController. It can only be set after
    // construction, since the screen needs its interactor first and the interactor needs this
    // presenter.
    std::weak_ptr<MagazineDetailViewing> view;
};

class MagazineDetailPresenter final : public MagazineDetailPresenting {
public:
    explicit MagazineDetailPresenter(std::shared_ptr<MagazineDetailCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    void present(const Magazine& magazine) override;
    void presentToggles(bool shouldPresentDownloadButton, bool shouldPresentShareButton) override;
    void presentShare(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand) override;
    void presentDownload(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand) override;
    const std::shared_ptr<MagazineDetailCoordinating> coordinator;
};

class MagazineDetailInteracting {
public:
    virtual ~MagazineDetailInteracting() = default;
    virtual void fetchMagazine() = 0;
    virtual void fetchToggles() = 0;
    virtual void shareMagazine() = 0;
    virtual void downloadMagazine() = 0;
    // A load inside the page finished: the load trace ends, and again at every later finish.
    virtual void didFinishLoadingMagazine() = 0;
};

class MagazineDetailInteractor final : public MagazineDetailInteracting {
public:
    // The brand may be missing here while brand_ always holds one, so construction has to settle
    // on a value. Members are initialised in the order they are declared, not in the order of
    // these parameters.
    MagazineDetailInteractor(std::shared_ptr<MagazineDetailPresenting> presenter, Magazine magazine, MagazineSection section,
                             std::string titleSection, std::shared_ptr<DependencyContainer> dependencies,
                             std::optional<RovadaCore::Brand> brand);
    void fetchMagazine() override;
    void fetchToggles() override;
    void shareMagazine() override;
    void downloadMagazine() override;
    void didFinishLoadingMagazine() override;

private:
    RovadaCore::Brand handedBrand() const;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<MagazineDetailPresenting> presenter_;
    Magazine magazine_;
    std::string titleSection_;
    MagazineSection section_;
    RovadaCore::Brand brand_;
    bool isZIZO_;
    // Kept as a member because the trace must outlive the call that starts it:
    // didFinishLoadingMagazine ends it later, possibly more than once.
    std::shared_ptr<RovadaCore::PerformanceTask> loadMagazineAction_;
};

class MagazineDetailViewController final : public RovadaCore::VIPViewController<MagazineDetailInteracting>,
                                           public MagazineDetailViewing,
                                           public ShareViewSourceProvider,
                                           public sdk::NavigationDelegate {
public:
    explicit MagazineDetailViewController(std::shared_ptr<MagazineDetailInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(bool shouldPresentDownloadButton, bool shouldPresentShareButton) override;
    void loadPage(const sdk::URLRequest& request) override;
    void display(const std::string& title) override;
    // Anchors the share sheet to the share button, asking for the button through its accessor
    // rather than reading shareButton_.
    ShareViewSource shareViewSource() const override { return ShareViewSource::ofView(shareButton()); }

    void didFinish(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&) override;
    void didFail(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&, const sdk::Error&) override;
    // A navigation can fail before its content starts to arrive, which is reported here, or
    // afterwards, which is reported to didFail; both are needed to notice every failed load.
    void didFailProvisionalNavigation(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&,
                                      const sdk::Error&) override;

    // Not a constructor argument: it stays empty until a brand is assigned.
    std::optional<RovadaCore::Brand> zizoBrand;
    const std::shared_ptr<sdk::WebView> webView = std::make_shared<sdk::WebView>();
    std::shared_ptr<VizDS::ui::VizButton> shareButton() const;
    std::shared_ptr<sdk::BarButtonItem> downloadButtonItem();

private:
    // Mutable so that the const shareButton(), and shareViewSource() through it, can set the
    // pointer. downloadButtonItem() is not const and needs no such allowance.
    mutable std::shared_ptr<VizDS::ui::VizButton> shareButton_;
    std::shared_ptr<sdk::BarButtonItem> downloadButtonItem_;
};

namespace MagazineDetailFactory {
// The constructors fix the order of assembly: coordinator, presenter, interactor, then controller.
// The weak links back to the controller can only follow once it exists. To pass just a download
// manager, give nullptr for the share manager.
std::shared_ptr<MagazineDetailViewController> make(const Magazine& magazine, const MagazineSection& section,
                                                   const std::string& titleSection, std::optional<RovadaCore::Brand> brand,
                                                   std::shared_ptr<MagazineShareManagerProtocol> shareManager = nullptr,
                                                   std::shared_ptr<MagazineDownloadManagerProtocol> downloadManager = nullptr);
}  // namespace MagazineDetailFactory

}  // namespace Duridi
