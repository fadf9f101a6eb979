// CardSearchNavigation.h — the search screen's app bar: a back button and the search field on
// the left, the basket button with its badge on the right; typing becomes a term to complete
// (after a pause), a term to search (the search key) or an empty or cleared field.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <sdk/foundation/Timer.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

namespace VizShowcase {

class CardSearchNavigationDelegate {
public:
    virtual ~CardSearchNavigationDelegate() = default;
    virtual void didPressBack() = 0;
    virtual void didPressBasket() = 0;
    virtual void didEmptyTerm() = 0;
    virtual void didChangeTerm(const std::optional<std::string>& term) = 0;
    virtual void didSearch(const std::string& term) = 0;
    virtual void didClearTerm(const std::string& term) = 0;
};

class CardSearchNavigation final : public sdk::TextFieldDelegate, public std::enable_shared_from_this<CardSearchNavigation> {
public:
    static constexpr std::size_t minimumTermSize = 3;
    static constexpr double termInterval = 0.8;

    static std::shared_ptr<CardSearchNavigation> make();

    // Puts the back button and the field on the left of the screen's app bar, the basket button
    // on its right.
    void configure(sdk::ViewController& viewController);

    void didEditingChange();
    void didPressSearch();
    void didBeginEditing();
    void startAutocompleteSearch();
    bool textFieldShouldClear(sdk::TextField& field) override;

    std::weak_ptr<CardSearchNavigationDelegate> delegate;
    const std::optional<std::string>& term() const { return term_; }
    const std::shared_ptr<sdk::Timer>& timer() const { return timer_; }

    std::shared_ptr<VizDS::ui::VizIconButton> backButton;
    std::shared_ptr<sdk::ImageView> searchBarImage;
    std::shared_ptr<sdk::TextField> searchBarTextField;
    std::shared_ptr<VizDS::ui::VizIconButton> basketButton;
    std::shared_ptr<sdk::StackView> navigationView;

private:
    void build();

    std::optional<std::string> term_;
    std::shared_ptr<sdk::Timer> timer_;
};

}  // namespace VizShowcase
