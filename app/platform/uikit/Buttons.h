// Buttons.h — the application's styled buttons: DefaultButton with its four looks, JXButton
// with the brand styles, and the loader buttons that swap their caption for a spinner.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

namespace Zadovov {

enum class DefaultButtonType { standard, custom, transparent, zododSecondForm };

class DefaultButton : public sdk::Button {
public:
    DefaultButton();
    DefaultButtonType typeButton = DefaultButtonType::standard;  // stored only; restyles at awake
    bool interactionButton = true;
    virtual void applyType();
    virtual void setupDefaults();
    // The end of loading from an interface archive: styles again with the current type.
    void awakeFromNib();
    void setHighlighted(bool highlighted) override;
};

enum class TypeButton { zodod, orv, custom, transparent, zododSecondForm, ds };

class JXButton : public sdk::Button {
public:
    JXButton();
    TypeButton typeButton = TypeButton::zodod;  // stored only; restyles at awake
    bool interactionButton() const { return interaction_; }
    void setInteractionButton(bool enabled);
    virtual void applyBaseStyle();
    virtual void applyTypeStyle();
    void awakeFromNib();
    void setHighlighted(bool highlighted) override;

private:
    bool interaction_ = true;
};

// The loader part shared by both loader buttons: a small white spinner in the middle.
template <class Base>
class LoaderButtonOf : public Base {
public:
    LoaderButtonOf() {
        loader = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        loader->color = sdk::Color::whiteColor();
        loader->hidesWhenStopped = true;
        loader->translatesAutoresizingMaskIntoConstraints = false;
        loader->setHidden(true);
    }
    // Adds the spinner centred in the button (run once the button is held by a shared pointer).
    void setupLoader() {
        this->addSubview(loader);
        sdk::Constraint::activate({loader->centerXAnchor().constraintEqualTo(this->centerXAnchor()),
                                   loader->centerYAnchor().constraintEqualTo(this->centerYAnchor())});
    }
    // Saves the shown caption, spins and disables. A second start while loading saves the empty
    // caption of the loading state, which the next stop then shows.
    void startLoading() {
        const auto shown = this->currentTitle();
        oldText = shown.empty() ? std::nullopt : std::optional<std::string>(shown);
        loader->startAnimating();
        loader->setHidden(false);
        this->setEnabled(false);
        this->setTitle(std::string(), sdk::normal);
    }
    void stopLoading() {
        loader->stopAnimating();
        loader->setHidden(true);
        this->setEnabled(true);
        this->setTitle(oldText, sdk::normal);
    }
    std::shared_ptr<sdk::ActivityIndicatorView> loader;
    std::optional<std::string> oldText;

    static std::shared_ptr<LoaderButtonOf> make() {
        auto button = std::make_shared<LoaderButtonOf>();
        button->setupLoader();
        return button;
    }
};

using LoaderButton = LoaderButtonOf<DefaultButton>;
using ZVLoaderButton = LoaderButtonOf<JXButton>;

// A section header label: its text sits 16 points in from the left.
class HeaderLabel : public sdk::Label {
public:
    static constexpr double kLeftInset = 16;
    // The area the text is drawn in.
    sdk::Rect textRect() const;
    sdk::Rect textRect(sdk::Rect bounds) const override;
};

}  // namespace Zadovov
