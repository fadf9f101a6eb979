// ZizoBrandSelector.h — the row of brand tabs over the branded home: the selected tab in dark
// text over its brand colour, the others grey over white.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include <RovadaCore/Brand.h>

#include "ZizoPalette.h"

namespace Rovada {

class ZizoBrandLabel final : public sdk::Label {
public:
    static std::shared_ptr<ZizoBrandLabel> make(const SelectorModel& model);

    double bottomBorderThickness = 2;
    RovadaCore::Brand brand = RovadaCore::Brand::zodod;
    sdk::Color color = ZizoColors::white();
    bool isSelected = false;
    std::shared_ptr<sdk::View> bottomBorderView;
    std::shared_ptr<sdk::View> tapView;
    std::function<void(ZizoBrandLabel&)> onSelectionDidChange;

    void updateUI();
    // Adds the underline, 16 points under the text and as wide as it, and the touch area over
    // the whole tab: from 15 points above the label down to the underline.
    void setupBottomBorder();
    void didTap();
};

class ZizoBrandSelector final : public sdk::View {
public:
    static std::shared_ptr<ZizoBrandSelector> make();

    const std::vector<std::shared_ptr<ZizoBrandLabel>>& zizoBrandLabels() const { return labels_; }
    const std::optional<std::vector<SelectorModel>>& tabs() const { return tabs_; }
    // Two tabs or more build one label each; fewer build none.
    void setTabs(std::vector<SelectorModel> tabs);
    void setSelectedBrand(RovadaCore::Brand brand);
    std::function<void(RovadaCore::Brand)> onSelectionDidChange;
    // While disabled, taps on the tabs do nothing.
    bool isEnabled = true;

    // The row of tabs, 48 points high, and the hairline under it.
    const std::shared_ptr<sdk::StackView>& stackView() const { return stackView_; }
    const std::shared_ptr<sdk::View>& separatorView() const { return separatorView_; }

private:
    void setupUI();
    std::vector<std::shared_ptr<ZizoBrandLabel>> labels_;
    std::shared_ptr<sdk::StackView> stackView_;
    std::optional<std::vector<SelectorModel>> tabs_;
    std::shared_ptr<sdk::View> separatorView_;
};

}  // namespace Rovada
