// ZizoHomeViewController.h — the branded home's screen: the brand tabs over a table of banners,
// the cycle component and the brand's content sections; a white cover with a spinner while
// loading, an error view with a retry, and the search and stories buttons when switched on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>

#include <VizDS/Components.h>

#include <Duridi/MagazineSectionCell.h>

#include <RovadaCore/VIPViewController.h>

#include <Rovada/KitViews.h>

#include "ZizoBrandSelector.h"
#include "ZizoHomeContracts.h"

namespace Rovada {

// Takes the home's content through the display calls and keeps it in members of its own, one for
// each kind: sections, banners, the optional cycle and the tabs' settings. The same object is the
// table's data source and delegate, the error view's delegate and the section cells' delegate, so
// row requests, retries and taps inside a row all come back to it. The interactor given at
// construction goes to the base class. The brand in force is the picked one or, until there is
// one, the first brand.
class ZizoHomeViewController final : public RovadaCore::VIPViewController<ZizoHomeInteracting>,
                                     public ZizoHomeViewing,
                                     public ErrorViewDelegate,
                                     public Duridi::MagazineSectionCellDelegate,
                                     public sdk::TableViewDataSource,
                                     public sdk::TableViewDelegate {
public:
    // Sets an image view's picture from an address (the shared image loader by default).
    static inline std::function<void(const std::shared_ptr<sdk::ImageView>&, const sdk::URL&)> imageDownloader;

    // The starting value of selectorHeight_, and so the height reported before the selector's
    // constraint exists.
    static constexpr double selectorHeightValue = 49;
    static constexpr double estimatedRowHeight = 140;

    // Only hands the interactor on to the base class. The view members are still null after this,
    // so the accessors that reach through errorView_ must not be called until that view has been
    // built.
    explicit ZizoHomeViewController(std::shared_ptr<ZizoHomeInteracting> interactor)
        : VIPViewController(std::move(interactor)) {}

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    // ZizoHomeViewing.
    void display(const std::vector<SelectorModel>& tabs) override;
    void displayError(const std::string& title, const std::string& message) override;
    void displayStoriesButton() override;
    void displayModuleGreetings(const std::string& title, const std::string& message) override;
    // The display overloads differ only in their parameter type, so a caller must pass a typed
    // value: a bare display({}) would fit several of them and not compile.
    void display(const std::vector<ZizoHomeContentSectionViewModel>& sections) override;
    void display(const std::vector<HomeBannerViewModel>& banners) override;
    // Takes an optional, so the cycle component can be withdrawn by passing nullopt; banners and
    // sections express the same with an empty list.
    void display(const std::optional<MagazineCycleComponentViewModel>& cycle) override;
    void showLoading() override;
    void hideLoading() override;
    void displaySearchButton() override;

    // Actions.
    void searchButtonTapped();
    void storiesButtonTapped();
    void onTryAgainClicked() override;
    void brandPicked(RovadaCore::Brand brand);

    // The section rows.
    void sectionSeeAllButtonTitleTapped(Duridi::MagazineSectionCell& cell) override;
    void sectionSelectedContent(Duridi::MagazineSectionCell& cell, int index) override;
    // The empty body means that a share request from a section row does nothing on this screen;
    // the download request below is dropped in the same way.
    void sectionShareContent(Duridi::MagazineSectionCell&, int) override {}
    void sectionDownloadContent(Duridi::MagazineSectionCell&, int) override {}

    // Table.
    int numberOfSections(sdk::TableView&) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) override;

    RovadaCore::Brand firstBrand() const;
    // Read the brand through this and not through selectedBrand_, which may be empty. firstBrand()
    // is evaluated on each call, even when a brand has been picked, because value_or takes its
    // argument ready made.
    RovadaCore::Brand currentBrand() const { return selectedBrand_.value_or(firstBrand()); }

    const std::shared_ptr<ZizoBrandSelector>& selector() const { return selector_; }
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<sdk::View>& blankView() const { return blankView_; }
    const std::shared_ptr<ErrorView>& errorView() const { return errorView_; }
    // Dereferences errorView_ without a null check, as the two accessors below do, so the error
    // view must exist first.
    const std::shared_ptr<sdk::Label>& errorTitleLabel() const { return errorView_->titleLabel; }
    const std::shared_ptr<sdk::Label>& errorMessageLabel() const { return errorView_->messageLabel; }
    std::shared_ptr<sdk::Button> tryAgainButton() const { return errorView_->buttonTryAgain; }
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicatorView() const { return spinner_; }
    // Built on first use.
    const std::shared_ptr<VizDS::ui::VizIconButton>& storiesButton();
    // The system's search item, built on first use.
    const std::shared_ptr<sdk::BarButtonItem>& searchButtonItem();
    // The selector's height constraint (49 with two tabs or more, else 0).
    double selectorHeight() const { return selectorHeightConstant_ ? selectorHeightConstant_->constant.value() : selectorHeight_; }
    // Refers to the live member, not to a snapshot: copy the list if it has to outlast a change of
    // the sections.
    const std::vector<ZizoHomeContentSectionViewModel>& sections() const { return sections_; }

    // The brand colour of the section rows.
    sdk::Color sectionColor() const;
    // The cell model of a section row.
    Duridi::BrandSectionViewModel sectionModel(const ZizoHomeContentSectionViewModel& section) const;

private:
    std::shared_ptr<ZizoHomeViewController> self();
    // Takes the tabs by value, so a caller that no longer needs its list can move it in.
    void setBrandsSettings(std::vector<SelectorModel> tabs);
    std::shared_ptr<sdk::TableViewCell> sectionCell(sdk::TableView& table, const sdk::IndexPath& indexPath,
                                                    const ZizoHomeContentSectionViewModel& section);

    std::vector<ZizoHomeContentSectionViewModel> sections_;
    std::vector<HomeBannerViewModel> banners_;
    std::optional<MagazineCycleComponentViewModel> cycle_;
    // Empty as long as no brand is set; currentBrand() then answers with firstBrand().
    std::optional<RovadaCore::Brand> selectedBrand_;
    // Optional around a list, so that "no settings yet" can be told from "settings with no tabs".
    std::optional<std::vector<SelectorModel>> brandsSettings_;
    std::shared_ptr<ZizoBrandSelector> selector_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::View> blankView_;
    std::shared_ptr<ErrorView> errorView_;
    std::shared_ptr<sdk::ActivityIndicatorView> spinner_;
    std::shared_ptr<VizDS::ui::VizIconButton> storiesButton_;
    std::shared_ptr<sdk::BarButtonItem> searchButtonItem_;
    // Null until the constraint is made. From then on selectorHeight() reads its constant and no
    // longer looks at selectorHeight_.
    std::shared_ptr<sdk::Constraint> selectorHeightConstant_;
    // Starts at 49 and is what selectorHeight() answers while there is no constraint. Once there
    // is one, changing this field alone does not alter the reported height.
    double selectorHeight_ = selectorHeightValue;
};

}  // namespace Rovada
