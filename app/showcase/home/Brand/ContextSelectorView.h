// ContextSelectorView.h — the brand tabs of the showcase home: a text button with a coloured bar
// under it per brand; the session's brand is drawn selected and cannot be tapped, a tap on the
// other switches the showcase to that brand and sets the module theme.
#pragma once

#include <memory>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>

#include "Models/Context.h"
#include "State/ContextSelectorSection.h"

namespace VizShowcase {

class AnalyticsSingleton;

class ContextSelectorDelegate {
public:
    virtual ~ContextSelectorDelegate() = default;
    virtual void didSelect(Context context) = 0;
};

class ContextSelectorView final : public sdk::View {
public:
    static constexpr double margin = 16;
    static constexpr double stackSpacing = 8;

    static std::shared_ptr<ContextSelectorView> make();

    std::weak_ptr<ContextSelectorDelegate> delegate;
    std::shared_ptr<sdk::StackView> contentView;
    std::shared_ptr<sdk::StackView> buttonsStack;
    std::shared_ptr<sdk::StackView> buttonZododStack;
    std::shared_ptr<sdk::Button> zododButton;
    std::shared_ptr<sdk::View> zododIndicatorView;
    std::shared_ptr<sdk::StackView> buttonVivoziStack;
    std::shared_ptr<sdk::Button> vivoziButton;
    std::shared_ptr<sdk::View> vivoziIndicatorView;
    // The analytics object the taps log to (the shared one unless a test gives another).
    AnalyticsSingleton* analytics = nullptr;

    void configure(const std::vector<Context>& contexts, const std::vector<ContextsInfo>& contextsInfo);
    void zododButtonTap();
    void vivoziButtonTap();
    void applyZododSelection();
    void applyVivoziSelection();

private:
    void setupViews();
    void setupConstraints();
    void tap(Context context);
    std::shared_ptr<sdk::Button> button(Context context) const { return context == Context::zodod ? zododButton : vivoziButton; }
};

}  // namespace VizShowcase
