// SearchHistoryView.h — the consultant's recent search terms on the search screen, one row a
// term, and the link that clears them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

namespace VizShowcase {

// Declares the search history list, its row cell and the interface through which taps leave it.
// The view is its own table's data source and delegate, so rows come straight from its term list.
// The owner obtains the view from make(), sets the delegate and the terms, and then gets either a
// chosen term or a clear request back.
class SearchHistoryViewDelegate {
public:
    virtual ~SearchHistoryViewDelegate() = default;
    virtual void searchHistoryViewDidSelect(const std::string& term) = 0;
    virtual void searchHistoryViewDidTapClear() = 0;
};

class SearchHistoryCell final : public sdk::TableViewCell {
public:
    // Registration and dequeuing both use this key, so they have to stay the same.
    static constexpr const char* identifier = "searchHistoryCell";
    SearchHistoryCell(Style style, const std::string& reuseIdentifier);
    static std::shared_ptr<SearchHistoryCell> make(const std::string& reuseIdentifier);
    void setSelected(bool selected, bool animated = false) override;

    std::string term;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<VizDS::ui::IconView> iconView;
    std::shared_ptr<sdk::Label> termLabel;

private:
    void build();
};

class SearchHistoryView final : public sdk::View, public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    static std::shared_ptr<SearchHistoryView> make();

    void layoutSubviews() override;
    void clearSearchHistoryButtonTap();
    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>&, const sdk::IndexPath&) override;
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;

    // Held weakly: the view does not keep its listener alive, and taps skip a listener that is
    // gone.
    std::weak_ptr<SearchHistoryViewDelegate> delegate;
    // Null and empty both show no rows. It is a plain field, so assigning it does not reload the
    // table by itself.
    std::optional<std::vector<std::string>> terms;
    std::shared_ptr<sdk::Constraint> tableHeight;
    std::shared_ptr<sdk::StackView> contentStackView, titleStackView, clearSearchHistoryStackView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::TableView> searchHistoryTable;
    std::shared_ptr<VizDS::ui::IconView> clearSearchHistoryIcon;
    std::shared_ptr<sdk::Button> clearSearchHistoryButton;

private:
    void setupViews();
    // True while layoutSubviews() is measuring, to stop nested passes.
    bool sizing_ = false;
};

}  // namespace VizShowcase
