// CategoryView.h — the category row of the showcase home: one chip a category (exactly one
// selected), and under it the filter option with the number of chosen filters and the sort
// option with the chosen order; it also opens a category a pending link asks for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "Models/ConsultantSingleton.h"
#include "Models/ShowcaseHomeModels.h"
#include "State/LinkSingleton.h"

namespace VizShowcase {

class AnalyticsSingleton;

class CategoryViewDelegate {
public:
    virtual ~CategoryViewDelegate() = default;
    virtual void didSelectCategory(const Category& category, std::size_t position) = 0;
    virtual void didTapFilter() = 0;
    virtual void didTapSort() = 0;
};

class CategoryView final : public sdk::View {
public:
    static constexpr const char* defaultIconId = "outlined-action-love";
    // A chip is the design system's shortcut tile at this size.
    static constexpr double chipWidth = 85;
    static constexpr double chipHeight = 100;
    using Chip = VizDS::ui::VizShortcut;

    static std::shared_ptr<CategoryView> make();

    std::string categoryChip;
    std::vector<Category> categories;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> stackView;
    std::shared_ptr<sdk::StackView> optionsStackView;
    std::shared_ptr<sdk::View> filterOptionsView;
    std::shared_ptr<sdk::Label> filterOptionsLabel;
    std::shared_ptr<VizDS::ui::VizButton> filterOptionsButton;
    std::shared_ptr<sdk::View> sortOptionsView;
    std::shared_ptr<sdk::Label> sortOptionsLabel;
    std::shared_ptr<VizDS::ui::VizButton> sortOptionsButton;
    std::weak_ptr<CategoryViewDelegate> delegate;

    // The shared states it reads and writes (the process's own unless a test gives others).
    ConsultantSingleton* consultant = &ConsultantSingleton::shared();
    LinkSingleton* links = &LinkSingleton::shared();
    AnalyticsSingleton* analytics = nullptr;

    void configure(const CategorySection& section);
    void selectCategory(const std::string& id, std::function<void()> completion = nullptr);
    void removeChips();
    std::shared_ptr<Chip> makeChip(const std::string& label, const std::optional<std::string>& iconName);
    void addChip(const std::shared_ptr<Chip>& chip) { stackView->addArrangedSubview(chip); }
    void updateSortLabel();
    void updateFilterLabel();
    void filterButtonTap();
    void orderButtonTap();
    std::vector<std::shared_ptr<Chip>> chips() const;
    // Selected: colour variant 0, contained, and no user interaction.
    static bool isSelected(const Chip& chip);
    // The icon glyph of a chip: the name's, else the default's, else none.
    static std::optional<std::string> chipIcon(const std::optional<std::string>& iconName);

private:
    void setupViews();
    void setupConstraints();
    void chipTapped(const std::shared_ptr<Chip>& chip, const std::string& label);
    // The chip's look: selected or not.
    static void applyLook(Chip& chip, bool selected);
    void applySelection(const std::shared_ptr<Chip>& chip, const std::string& label);
    void resetChips(const std::shared_ptr<Chip>& except);
    void openPendingLink();
    AnalyticsSingleton& log() const;
};

}  // namespace VizShowcase
