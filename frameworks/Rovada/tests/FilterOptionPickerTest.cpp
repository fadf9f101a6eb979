// FilterOptionPickerTest.cpp — the option picker shown as a sheet and used as a consultant would:
// the texts per market, the chips selected on opening, toggling, clearing and confirming, chips
// wrapping into left-aligned rows, the sheet's height following the chips, and a tap outside
// closing it without telling anyone.
#include <Rovada/FilterOptionPicker.h>

#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Window.h>

#include "SetupTestSupport.h"

namespace filter_option_picker_test {

using namespace Rovada;

namespace {

class RecordingDelegate final : public FilterOptionPickerViewControllerDelegate {
public:
    void filterOptionPickerController(FilterOptionPickerViewController& controller,
                                      const std::vector<int>& selectedOptions) override {
        identifiers.push_back(controller.identifier());
        selections.push_back(selectedOptions);
    }
    std::vector<std::string> identifiers;
    std::vector<std::vector<int>> selections;
};

class FilterOptionPickerTest : public RovadaTest::ResetTest {
protected:
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        window = std::make_shared<sdk::Window>();
        root = std::make_shared<sdk::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    std::shared_ptr<FilterOptionPickerViewController> open(FilterOptionPickerData data) {
        auto picker = makeFilterOptionPicker(data);
        picker->delegate = delegate;
        picker->presentAsBottomSheet(root, true);
        sdk::test::drainMainQueue();
        picker->layoutViewIfNeeded();
        return picker;
    }
    static std::vector<int> selectedItems(FilterOptionPickerViewController& picker) {
        std::vector<int> items;
        for (const auto& path : picker.collectionView()->indexPathsForSelectedItems()) items.push_back(path.item());
        return items;
    }
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> root;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(FilterOptionPickerTest, ButtonsReadTheMarketsTexts) {
    struct Case {
        RovadaCore::Language language;
        const char* clear;
        const char* confirm;
    };
    const Case cases[] = {{RovadaCore::Language::brazil, "Limpar", "Exibir resultados"},
                          {RovadaCore::Language::malaysia, "Clear", "Show results"},
                          {RovadaCore::Language::chile, "Limpiar", "Mostrar resultados"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear);
        RovadaServices::language = c.language;
        auto picker = makeFilterOptionPicker({"categories", "Filtrar por categorias:", {}, {}});
        picker->loadViewIfNeeded();
        EXPECT_EQ(picker->clearSelectionButton()->currentTitle(), c.clear);
        EXPECT_EQ(picker->confirmSelectionButton()->currentTitle(), c.confirm);
        EXPECT_EQ(picker->clearSelectionButton()->style(), VizDS::VizButton::Style::text);
        EXPECT_EQ(picker->confirmSelectionButton()->style(), VizDS::ui::VizButton::contained);
    }
}

TEST_F(FilterOptionPickerTest, OpensWithTheGivenChipsSelectedAndReportsWhatIsConfirmed) {
    auto picker = open({"categories", "Filtrar por categorias:", {"Make", "Perfume", "Cabelo"}, {2, 0}});
    EXPECT_EQ(root->presentedViewController(), picker);
    EXPECT_EQ(picker->titleLabel()->text(), "Filtrar por categorias:");
    EXPECT_EQ(picker->identifier(), "categories");
    ASSERT_EQ(picker->collectionView()->numberOfItems(0), 3);
    EXPECT_EQ(selectedItems(*picker), (std::vector<int>{0, 2}));
    auto first = std::dynamic_pointer_cast<FilterOptionPickerCollectionViewCell>(picker->collectionView()->cellForItem({0, 0}));
    auto second = std::dynamic_pointer_cast<FilterOptionPickerCollectionViewCell>(picker->collectionView()->cellForItem({0, 1}));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->optionNameLabel()->text(), "Make");
    EXPECT_FALSE(first->selectedBackgroundView->isHidden());
    EXPECT_EQ(first->optionNameLabel()->textColor, VizDS::VizColors::onPrimary());
    EXPECT_TRUE(second->selectedBackgroundView->isHidden());
    EXPECT_EQ(second->backgroundView->image()->assetName, "chip.background.outline");
    EXPECT_EQ(second->optionNameLabel()->textColor, VizDS::VizColors::highEmphasis());

    // A tap toggles a chip: the second on, the third off.
    ASSERT_TRUE(sdk::finder::selectItem(picker->collectionView(), {0, 1}));
    ASSERT_TRUE(sdk::finder::selectItem(picker->collectionView(), {0, 2}));
    EXPECT_EQ(selectedItems(*picker), (std::vector<int>{0, 1}));
    EXPECT_EQ(second->optionNameLabel()->textColor, VizDS::VizColors::onPrimary());

    ASSERT_TRUE(sdk::finder::tap(picker->confirmSelectionButton()));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
    EXPECT_EQ(delegate->identifiers, std::vector<std::string>{"categories"});
    EXPECT_EQ(delegate->selections, (std::vector<std::vector<int>>{{0, 1}}));
}

TEST_F(FilterOptionPickerTest, ClearingKeepsTheSheetOpenAndAnEmptyConfirmationReportsNothingSelected) {
    auto picker = open({"subBrands", "Filtrar por marcas:", {"Una", "Ekos"}, {0, 1}});
    ASSERT_TRUE(sdk::finder::tap(picker->clearSelectionButton()));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(selectedItems(*picker).empty());
    EXPECT_EQ(root->presentedViewController(), picker);
    EXPECT_TRUE(delegate->selections.empty());
    picker->confirmSelectionButtonTapped();
    EXPECT_EQ(delegate->selections, (std::vector<std::vector<int>>{{}}));

    // A position outside the options is passed over.
    delegate->selections.clear();
    sdk::test::drainMainQueue();
    auto outside = open({"subBrands", "Filtrar por marcas:", {"Una", "Ekos"}, {5, 1}});
    EXPECT_EQ(selectedItems(*outside), std::vector<int>{1});
    outside->confirmSelectionButtonTapped();
    EXPECT_EQ(delegate->selections, (std::vector<std::vector<int>>{{1}}));

    // No options at all: the title and both buttons still show, and confirming reports nothing.
    delegate->selections.clear();
    sdk::test::drainMainQueue();
    auto empty = open({"subBrands", "Filtrar por marcas:", {}, {}});
    const auto tree = sdk::describe(empty->view());
    EXPECT_NE(tree.find("Filtrar por marcas:"), std::string::npos);
    EXPECT_NE(tree.find("Limpar"), std::string::npos);
    EXPECT_NE(tree.find("Exibir resultados"), std::string::npos);
    empty->confirmSelectionButtonTapped();
    EXPECT_EQ(delegate->selections, (std::vector<std::vector<int>>{{}}));
}

TEST_F(FilterOptionPickerTest, ChipsWrapIntoLeftAlignedRowsAndTheSheetFollowsTheirHeight) {
    // Names long enough that two chips fill a row.
    auto picker = open({"categories", "Filtrar por categorias:",
                        {"Cuidados com o rosto", "Cuidados com o corpo", "Unhas e esmaltes", "Olhos e sobrancelhas"},
                        {}});
    auto list = picker->collectionView();
    ASSERT_EQ(list->frame().size.width, 390);  // the main screen's width: room for two chips a row
    std::vector<sdk::Rect> frames;
    for (const auto& a : picker->collectionViewLayout()->layoutAttributesForElements(sdk::Rect{sdk::Point{}, sdk::Size{1e6, 1e6}})) {
        frames.push_back(a.frame);
    }
    ASSERT_EQ(frames.size(), 4u);
    const double inset = VizDS::VizSpacing::small, gap = VizDS::VizSpacing::tiny;
    EXPECT_EQ(frames[0].origin.x, inset);
    EXPECT_EQ(frames[1].origin.x, inset + frames[0].size.width + gap);
    EXPECT_EQ(frames[1].origin.y, frames[0].origin.y);
    EXPECT_EQ(frames[2].origin.x, inset);
    EXPECT_GT(frames[2].origin.y, frames[0].origin.y);
    EXPECT_EQ(frames[3].origin.y, frames[2].origin.y);
    EXPECT_EQ(frames[3].origin.x, inset + frames[2].size.width + gap);

    const double contentHeight = list->contentSize().height;
    EXPECT_EQ(picker->collectionViewHeightConstraint()->constant, contentHeight);
    EXPECT_EQ(list->frame().size.height, contentHeight);
    const double expected = 16 + 40 + 16 + contentHeight + 16 + 40 + 16;
    EXPECT_EQ(picker->preferredContentSize.height, expected);
    // The sheet sits on the bottom of the window with that height.
    EXPECT_EQ(picker->view()->frame().size.height, expected);
    EXPECT_EQ(picker->view()->frame().origin.y, window->bounds().size.height - expected);
}

TEST_F(FilterOptionPickerTest, ATapOutsideTheSheetClosesItWithoutTellingTheDelegate) {
    auto picker = open({"categories", "Filtrar por categorias:", {"Make"}, {}});
    ASSERT_TRUE(sdk::finder::selectItem(picker->collectionView(), {0, 0}));
    auto dimming = picker->bottomSheetTransitioningDelegateInstance().current()->dimmingView();
    dimming->gestureRecognizers()[0]->fire();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
    EXPECT_TRUE(delegate->selections.empty());
}

// The dimming layer leaves with the sheet, whichever way it closes, so nothing is left over the
// screen under it.
TEST_F(FilterOptionPickerTest, TheDimmingLayerLeavesWithTheSheetHoweverItCloses) {
    for (const bool byConfirming : {true, false}) {
        SCOPED_TRACE(byConfirming ? "confirmed" : "tapped outside");
        auto picker = open({"categories", "Filtrar por categorias:", {"Make"}, {}});
        auto dimming = picker->bottomSheetTransitioningDelegateInstance().current()->dimmingView();
        ASSERT_EQ(dimming->window(), window);
        if (byConfirming) ASSERT_TRUE(sdk::finder::tap(picker->confirmSelectionButton()));
        else dimming->gestureRecognizers()[0]->fire();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(dimming->superview(), nullptr);
    }
}

TEST_F(FilterOptionPickerTest, WithoutADelegateConfirmingOnlyClosesAndAGoneViewIsShownNothing) {
    auto picker = makeFilterOptionPicker({"categories", "t", {"Make"}, {0}});
    picker->presentAsBottomSheet(root, false);
    picker->confirmSelectionButtonTapped();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));

    class CountingView final : public FilterOptionPickerViewing {
    public:
        void displayPicker(const std::string&, const std::string&, const std::vector<std::string>&) override { ++calls; }
        void selectOptions(const std::vector<sdk::IndexPath>&) override { ++calls; }
        int calls = 0;
    };
    auto coordinator = std::make_shared<FilterOptionPickerCoordinator>();
    FilterOptionPickerPresenter presenter(coordinator);
    auto view = std::make_shared<CountingView>();
    presenter.view = view;
    presenter.present({"categories", "t", {"Make"}, {0}});
    EXPECT_EQ(view->calls, 2);
    view.reset();
    presenter.present({"categories", "t", {"Make"}, {0}});  // nothing to show it on
    presenter.closePicker();                                // nothing to close
}

TEST_F(FilterOptionPickerTest, TheSceneIsFreedOnceTheSheetIsGone) {
    std::weak_ptr<FilterOptionPickerViewController> weakPicker;
    std::weak_ptr<FilterOptionPickerInteracting> weakInteractor;
    {
        auto picker = open({"categories", "t", {"Make"}, {0}});
        weakPicker = picker;
        weakInteractor = picker->interactor();
        picker->confirmSelectionButtonTapped();
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(weakPicker.expired());
    EXPECT_TRUE(weakInteractor.expired());
}

}  // namespace

}  // namespace filter_option_picker_test
