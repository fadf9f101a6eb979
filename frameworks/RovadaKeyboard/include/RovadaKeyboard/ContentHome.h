// ContentHome.h — the keyboard's content home: a grid of tiles, one per content section of the
// home answer; a tapped tile pushes that section's screen and records the choice.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/VIPViewController.h>

#include <RovadaKeyboard/DependencyContainer.h>
#include <RovadaKeyboard/HomeContent.h>

namespace RovadaKeyboard {

// The scene is a chain of owners: the view controller holds the interactor, the interactor the
// presenter, and the presenter the coordinator. The links back, from presenter to view and from
// coordinator to screen, are weak, which keeps the chain from closing into a cycle. Full sections
// stay on the interactor's side; the view gets titles only, so a tap travels back as an index. The
// weak links are not constructor arguments and have to be set once the view controller exists.
struct HomeContentSectionViewModel {
    std::string sectionTitle;
    bool operator==(const HomeContentSectionViewModel&) const = default;
};

// "Zodod Keyboard" for malaysia, "Teclado Zodod" for every other country.
std::string keyboardTitle();

class HomeViewing {
public:
    virtual ~HomeViewing() = default;
    virtual void display(const std::vector<HomeContentSectionViewModel>& contentSections) = 0;
};

class HomeCoordinating {
public:
    virtual ~HomeCoordinating() = default;
    // Weak because the screen indirectly owns this coordinator; a strong pointer would keep both
    // alive for good. It is empty until set, and again once the screen is gone, so lock it before
    // each use.
    std::weak_ptr<sdk::ViewController> viewController;
    virtual void showContentSection(const HomeContentSection& section) = 0;
};

class HomePresenting {
public:
    virtual ~HomePresenting() = default;
    // Weak for the same reason: the view owns the interactor, which owns this presenter. Anything
    // presented before it is set has no view to reach.
    std::weak_ptr<HomeViewing> view;
    virtual void present(const std::vector<HomeContentSection>& contentSections) = 0;
    virtual void presentContentSection(const HomeContentSection& section) = 0;
};

class HomeInteracting {
public:
    virtual ~HomeInteracting() = default;
    virtual void loadContentSections() = 0;
    // The index is a position in the list the interactor was built with, so the view has to show
    // the titles in that same order and number.
    virtual void selectContentSection(int index) = 0;
};

class HomeCoordinator final : public HomeCoordinating {
public:
    // Pushes the section's screen from the home's screen, while there is one.
    void showContentSection(const HomeContentSection& section) override;
};

class HomePresenter final : public HomePresenting {
public:
    // The coordinator is the only link taken here; view is assigned separately, since the view
    // controller needs its interactor, and through it this presenter, to be built first.
    explicit HomePresenter(std::shared_ptr<HomeCoordinating> coordinator) : coordinator_(std::move(coordinator)) {}
    void present(const std::vector<HomeContentSection>& contentSections) override;
    void presentContentSection(const HomeContentSection& section) override;

private:
    std::shared_ptr<HomeCoordinating> coordinator_;
};

class HomeInteractor final : public HomeInteracting {
public:
    HomeInteractor(std::shared_ptr<HomePresenting> presenter, std::vector<HomeContentSection> contentSections,
                   std::shared_ptr<DependencyContainer> dependencies)
        : presenter_(std::move(presenter)), contentSections_(std::move(contentSections)),
          dependencies_(std::move(dependencies)) {}
    void loadContentSections() override;
    // Navigates first, then records the choice; an index outside the list is ignored.
    void selectContentSection(int index) override;

private:
    std::shared_ptr<HomePresenting> presenter_;
    // Set at construction. It is the list that a selected index is checked against, for example 0
    // to 2 for three sections.
    std::vector<HomeContentSection> contentSections_;
    std::shared_ptr<DependencyContainer> dependencies_;
};

class HomeContentSectionCollectionViewCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static std::shared_ptr<HomeContentSectionCollectionViewCell> make(const std::string& reuseIdentifier);
    explicit HomeContentSectionCollectionViewCell(std::string reuseIdentifier)
        : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}
    const std::shared_ptr<sdk::Label>& sectionTitleLabel();
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;
    void traitCollectionDidChange(const sdk::TraitCollection& previous) override;

private:
    // Null after construction, as the constructor does not set it; reach the label through
    // sectionTitleLabel().
    std::shared_ptr<sdk::Label> sectionTitleLabel_;
};

// One object serves as the scene's view and as the collection's data source and delegate, so what
// display() receives is also what the grid's item count and cells are asked about.
class HomeViewController final : public RovadaCore::VIPViewController<HomeInteracting>,
                                 public HomeViewing,
                                 public sdk::CollectionViewDataSource,
                                 public sdk::CollectionViewDelegate {
public:
    static constexpr std::string_view cellIdentifier = "cell";
    static constexpr std::string_view collectionIdentifier = "keyboard.home.sections";
    // A tile's accessibility identifier: this prefix and its position.
    static constexpr std::string_view tileIdentifierPrefix = "keyboard.home.section.";

    explicit HomeViewController(std::shared_ptr<HomeInteracting> interactor)
        : RovadaCore::VIPViewController<HomeInteracting>(std::move(interactor)) {}

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(const std::vector<HomeContentSectionViewModel>& contentSections) override;
    const std::vector<HomeContentSectionViewModel>& contentSections() const { return contentSections_; }
    const std::shared_ptr<sdk::CollectionView>& collectionView();

    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;

private:
    std::shared_ptr<sdk::CollectionView> collectionView_;
    // Empty until display() is called. It holds titles without their sections, so the position is
    // all that can identify a tapped tile to the interactor.
    std::vector<HomeContentSectionViewModel> contentSections_;
};

// The two entry points differ in their result: the bare screen, or a navigation controller around
// it. Pushing a section's screen needs a navigation controller, so a caller of make() has to
// provide one.
struct HomeFactory {
    static std::shared_ptr<HomeViewController> make(std::vector<HomeContentSection> sections);
    static std::shared_ptr<sdk::NavigationController> makeWithEmbeddedNavigation(std::vector<HomeContentSection> sections);
};

}  // namespace RovadaKeyboard
