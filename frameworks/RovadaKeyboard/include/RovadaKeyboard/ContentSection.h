// ContentSection.h — one content section's screen: the section's name over a grid of its items.
// A tapped item is used by its type (texts, videos and magazines type their caption through the
// text proxy; pictures and gifs go to the pasteboard) and recorded; the back arrow leaves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/net/URLSession.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>

#include <RovadaCore/VIPViewController.h>

#include <RovadaKeyboard/ContentItem.h>
#include <RovadaKeyboard/ContentItemCaptionProvider.h>
#include <RovadaKeyboard/ContentItemCells.h>
#include <RovadaKeyboard/DependencyContainer.h>
#include <RovadaKeyboard/HomeContent.h>
#include <RovadaKeyboard/KeyboardServices.h>

namespace RovadaKeyboard {

// The screen as the presenter sees it. Control runs from the controller to the interactor, on to
// the presenter, and back to the screen through this interface. Taps and per-item updates name an
// item by its int position, not by the item itself.
class ContentSectionViewing {
public:
    virtual ~ContentSectionViewing() = default;
    virtual void display(const std::vector<ContentItemViewModel>& items) = 0;
    virtual void displayTitle(const std::string& title) = 0;
    virtual void displayLoading() = 0;
    virtual void hideLoading() = 0;
    // Writes "error: " and the text to the standard output; nothing shows.
    virtual void displayError(const std::string& text) = 0;
    virtual void displayLoadingForItem(int position) = 0;
    virtual void hideLoadingForItem(int position) = 0;
    virtual void displayContentCopied(int position) = 0;
};

class ContentSectionCoordinating {
public:
    virtual ~ContentSectionCoordinating() = default;
    // The coordinator goes into the presenter's constructor, the presenter into the interactor's
    // and the interactor into the controller's. This link can therefore be filled only after the
    // controller is built, and it locks to null until then.
    std::weak_ptr<sdk::ViewController> viewController;
    // Pops the screen from its navigation stack, when it is in one.
    virtual void close() = 0;
};

class ContentSectionPresenting {
public:
    virtual ~ContentSectionPresenting() = default;
    // Weak because the controller holds the interactor and the interactor holds the presenter: a
    // shared pointer here would close a cycle, and none of the three would be freed. Lock it for
    // each call; it gives null once the screen is gone.
    std::weak_ptr<ContentSectionViewing> view;
    // Takes items, whereas the view's display takes view models, so the conversion falls between
    // the two. It has to keep order and count, because a tap comes back as a bare position.
    virtual void present(const std::vector<ContentItem>& items) = 0;
    virtual void presentTitle(const std::string& title) = 0;
    virtual void presentLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void presentError(const std::string& description) = 0;
    virtual void presentLoadingForItem(int position) = 0;
    virtual void hideLoadingForItem(int position) = 0;
    virtual void presentContentCopied(int position) = 0;
    // The interactor holds no coordinator, so leaving the screen has to pass through the
    // presenter, which does.
    virtual void close() = 0;
};

class ContentSectionInteracting {
public:
    virtual ~ContentSectionInteracting() = default;
    virtual void fetchContent() = 0;
    virtual void selectItem(int position) = 0;
    virtual void leave() = 0;
};

class ContentSectionCoordinator final : public ContentSectionCoordinating {
public:
    void close() override;
};

class ContentSectionPresenter final : public ContentSectionPresenting {
public:
    explicit ContentSectionPresenter(std::shared_ptr<ContentSectionCoordinating> coordinator)
        : coordinator_(std::move(coordinator)) {}
    void present(const std::vector<ContentItem>& items) override;
    void presentTitle(const std::string& title) override;
    void presentLoading() override;
    void hideLoading() override;
    void presentError(const std::string& description) override;
    void presentLoadingForItem(int position) override;
    void hideLoadingForItem(int position) override;
    void presentContentCopied(int position) override;
    void close() override;

private:
    std::shared_ptr<ContentSectionCoordinating> coordinator_;
};

// An instance must already be owned by a shared_ptr before shared_from_this is called: on a stack
// object, or inside the constructor, that call throws std::bad_weak_ptr.
class ContentSectionInteractor final : public ContentSectionInteracting,
                                       public std::enable_shared_from_this<ContentSectionInteractor> {
public:
    // Members are initialised in the order they are declared, dependencies_ first, not in
    // parameter order. Each parameter is moved from once, so code added to the body must read the
    // members, not the emptied parameters.
    ContentSectionInteractor(std::shared_ptr<ContentSectionPresenting> presenter,
                             std::shared_ptr<ContentSectionServicing> service, HomeContentSection contentSection,
                             std::shared_ptr<DependencyContainer> dependencies,
                             std::shared_ptr<ContentItemCaptionProviderProtocol> contentItemCaptionProvider)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), service_(std::move(service)),
          contentSection_(std::move(contentSection)), contentItemCaptionProvider_(std::move(contentItemCaptionProvider)) {}

    void fetchContent() override;
    void selectItem(int position) override;
    void leave() override;
    // Returns the live vector, not a copy: element references and iterators taken from it do not
    // survive the list being replaced.
    const std::vector<ContentItem>& items() const { return items_; }

private:
    void downloadImage(const ContentItem& item);
    void insertCaption(const ContentItem& item, bool showLoading);
    // The result is empty when there is no position to give. Position 0 is valid, so test the
    // optional itself and not the number inside it.
    std::optional<int> positionOf(const ContentItem& item) const;
    void trackUse(const ContentItem& item);

    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<ContentSectionPresenting> presenter_;
    std::shared_ptr<ContentSectionServicing> service_;
    HomeContentSection contentSection_;
    std::shared_ptr<ContentItemCaptionProviderProtocol> contentItemCaptionProvider_;
    // Must stay in step with the view models the controller shows: selectItem(2) carries no item,
    // only the index to look up here.
    std::vector<ContentItem> items_;
    // Has room for one task handle, and is null until a task is stored.
    std::shared_ptr<sdk::URLSessionDataTask> dataTask_;
};

class ContentSectionViewController final : public RovadaCore::VIPViewController<ContentSectionInteracting>,
                                           public ContentSectionViewing,
                                           public sdk::CollectionViewDataSource,
                                           public sdk::CollectionViewDelegate {
public:
    static constexpr std::string_view cellIdentifier = "cell";
    static constexpr std::string_view textCellIdentifier = "textCell";
    // Ends in "items", while the cell prefix below ends in "item.", so a search by that prefix
    // finds the cell at position 3 as "keyboard.section.item.3" but not the grid itself.
    static constexpr std::string_view collectionIdentifier = "keyboard.section.items";
    // An item cell's accessibility identifier: this prefix and its position.
    static constexpr std::string_view itemIdentifierPrefix = "keyboard.section.item.";
    static constexpr std::string_view backButtonIdentifier = "keyboard.section.back";

    explicit ContentSectionViewController(std::shared_ptr<ContentSectionInteracting> interactor)
        : RovadaCore::VIPViewController<ContentSectionInteracting>(std::move(interactor)) {}

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(const std::vector<ContentItemViewModel>& items) override;
    void displayTitle(const std::string& title) override;
    void displayLoading() override;
    void hideLoading() override;
    void displayError(const std::string& text) override;
    void displayLoadingForItem(int position) override;
    void hideLoadingForItem(int position) override;
    void displayContentCopied(int position) override;

    const std::vector<ContentItemViewModel>& items() const { return items_; }
    // This accessor and the two after it are not const, unlike items(), so they cannot be called
    // through a const controller.
    const std::shared_ptr<sdk::CollectionView>& collectionView();
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicatorView();
    const std::shared_ptr<sdk::BarButtonItem>& backButtonItem();
    void backButtonTapped();

    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;

private:
    std::shared_ptr<ContentItemCollectionViewCell> pictureCell(int position);

    std::shared_ptr<sdk::CollectionView> collectionView_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView_;
    std::shared_ptr<sdk::BarButtonItem> backButtonItem_;
    std::vector<ContentItemViewModel> items_;
};

// Keep the returned pointer for as long as the screen is needed: the presenter's and coordinator's
// links back to it are weak and do not keep it alive.
struct ContentSectionFactory {
    static std::shared_ptr<ContentSectionViewController> make(HomeContentSection contentSection);
};

}  // namespace RovadaKeyboard
