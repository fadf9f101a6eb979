// Accordion.h — a collapsible section of the filter sheet: a header with the title, the count
// of chosen options and a state icon, a separator, and a body the owner fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

namespace VizShowcase {

class Accordion : public sdk::View {
public:
    static constexpr int collapsedIcon = 44;
    static constexpr int expandedIcon = 47;

    static std::shared_ptr<Accordion> make();

    std::string title;
    std::int64_t amount = 0;
    bool collapsed = true;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> headerStackView;
    std::shared_ptr<sdk::StackView> headerContentStackView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<VizDS::ui::VizButton> toggleButton;
    std::shared_ptr<VizDS::ui::VizIconButton> icon;
    std::shared_ptr<sdk::View> headerSeparator;
    std::shared_ptr<sdk::StackView> bodyStackView;

    void updateTitle();
    void setBody(std::shared_ptr<sdk::View> body);
    // The icon follows at once; the body one main-queue turn later.
    void toggle();
    void toggleButtonTap();

protected:
    virtual void setupViews();
};

}  // namespace VizShowcase
