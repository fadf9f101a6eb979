// ContentSectionScreen.h — the see-all page of one content section: a bar with the back arrow,
// the section title and a spinner over the two-column grid of the section's items, loaded page
// by page as it scrolls; a failed page shows a dialog. Also the screen-view name the image editor
// records for an item opened from a section, and the builder the homes call.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/VIPViewController.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/ContentSearchScreen.h>
#include <Rovada/ContentSection.h>

namespace Rovada {

// The image editor's screen view for an item of a section.
struct ContentSectionScreenViewAnalytics {
    static ContentSectionScreenViewAnalytics editing(std::string sectionTitle, std::string itemId) {
        return {std::move(sectionTitle), std::move(itemId)};
    }
    std::string sectionTitle;
    std::string itemId;
    // "My Disclosure - <brand> - <section> - <item> - Edit", the brand being the branded home's.
    RovadaCore::AnalyticScreenView screenView() const;
};

class ContentSectionViewing {
public:
    virtual ~ContentSectionViewing() = default;
    virtual void displayTitle(const std::string& title) = 0;
    virtual void displayLoading(bool loading) = 0;
    // Appends the page's items to the grid.
    virtual void append(const std::vector<ContentItemViewModel>& items) = 0;
    // The error dialog with the error's text as its body.
    virtual void display(const std::string& error) = 0;
};

class ContentSectionPresenter final : public ContentSectionPresenting {
public:
    explicit ContentSectionPresenter(std::shared_ptr<ContentItemCoordinating> coordinator)
        : coordinator(std::move(coordinator)) {}
    // Every operation but route does nothing once the view is gone.
    void presentTitle(const std::string& title) override;
    void presentLoading(bool loading) override;
    void present(const std::vector<ContentItem>& items) override;
    void present(const std::string& error) override;
    void route(const ContentItemGate& gate) override { coordinator->navigate(gate); }

    std::weak_ptr<ContentSectionViewing> view;
    const std::shared_ptr<ContentItemCoordinating> coordinator;
};

class ContentSectionViewController final : public RovadaCore::VIPViewController<ContentSectionInteractor>,
                                           public ContentSectionViewing,
                                           public sdk::CollectionViewDataSource,
                                           public sdk::CollectionViewDelegate {
public:
    explicit ContentSectionViewController(std::shared_ptr<ContentSectionInteractor> interactor);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void displayTitle(const std::string& title) override;
    void displayLoading(bool loading) override;
    void append(const std::vector<ContentItemViewModel>& items) override;
    void display(const std::string& error) override;

    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::CollectionView&, const std::shared_ptr<sdk::CollectionViewCell>&,
                         const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;

    void backButtonTapped();

    const std::vector<ContentItemViewModel>& items() const { return items_; }

    // The subviews, made with the screen and kept.
    const std::shared_ptr<sdk::View> navigationBar = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::Button> backButton = std::make_shared<sdk::Button>(sdk::Button::Type::custom);
    const std::shared_ptr<sdk::Label> textNavigationTitle = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    const std::shared_ptr<sdk::StackView> navigationBarStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<ContentSearchCollectionViewLayout> collectionViewLayout =
        std::make_shared<ContentSearchCollectionViewLayout>();
    const std::shared_ptr<sdk::CollectionView> collectionView;

private:
    std::shared_ptr<ContentSectionViewController> self();
    std::vector<ContentItemViewModel> items_;
};

struct ContentSectionFactory {
    // The see-all page of the section over a new container and the content gateway's service;
    // without a brand, the framework's own.
    static std::shared_ptr<sdk::ViewController> make(const ContentSection& section, std::optional<RovadaCore::Brand> brand);
    // The same scene over another service.
    static std::shared_ptr<sdk::ViewController> make(const ContentSection& section, std::optional<RovadaCore::Brand> brand,
                                                     std::shared_ptr<ContentSectionServicing> service);
};

// The builder the homes call; the caller presents the screen full screen with a cross-dissolve.
inline std::shared_ptr<sdk::ViewController> makeContentSectionScreen(const ContentSection& section,
                                                                     std::optional<RovadaCore::Brand> brand = std::nullopt) {
    return ContentSectionFactory::make(section, brand);
}

}  // namespace Rovada
