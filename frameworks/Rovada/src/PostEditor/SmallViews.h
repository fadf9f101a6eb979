// SmallViews.h — two small controls of the editors: the colour swatch of the text colour picker
// and the pill-shaped chip button.
#pragma once

#include <memory>
#include <optional>

#include <sdk/ui/Color.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/View.h>

#include <RovadaCore/CodeView.h>

namespace Rovada {

class SelectableColorViewDelegate {
public:
    virtual ~SelectableColorViewDelegate() = default;
    virtual void didSelect(const sdk::Color& color) = 0;
};

// A colour disc inside a ring shown while it is the chosen colour.
class SelectableColorView final : public sdk::View, public RovadaCore::CodeView {
public:
    static std::shared_ptr<SelectableColorView> make(sdk::Color color);

    std::shared_ptr<sdk::View> coloredView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::View> selectionView = std::make_shared<sdk::View>();
    std::weak_ptr<SelectableColorViewDelegate> delegate;
    const std::optional<sdk::Color>& color() const { return color_; }
    bool isSelected = false;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;
    // Shows the ring exactly when selected.
    void changeVisualState() { selectionView->setHidden(!isSelected); }
    void didTap();

private:
    std::optional<sdk::Color> color_;
};

// Outlined with dark text; filled with light text while selected. It takes its look when it is
// made, however it is made.
class ChipButton final : public sdk::Button, public RovadaCore::CodeView {
public:
    static std::shared_ptr<ChipButton> make();
    ChipButton() : sdk::Button(Type::custom) { setupAdditionalConfiguration(); }
    void buildViewHierarchy() override {}
    void setupConstraints() override {}
    void setupAdditionalConfiguration() override;
    void setupView() override { setupAdditionalConfiguration(); }
};

}  // namespace Rovada
