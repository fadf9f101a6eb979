// ProgressiveDiscountHelpView.h — the card that explains a product's progressive discount; the
// offers list fills its title and text, then lays it out.
#pragma once

#include <memory>

#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

namespace VizShowcase {

class ProgressiveDiscountHelpView : public sdk::View {
public:
    std::shared_ptr<sdk::StackView> rootStackView();
    std::shared_ptr<VizDS::ui::VizCard> contentCard();
    std::shared_ptr<sdk::StackView> contentStackView();
    std::shared_ptr<sdk::Label> titleLabel();
    std::shared_ptr<sdk::Label> contentLabel();

    // Builds the card's tree once; called again (each time the offers list shows a page) it
    // keeps that tree, so the card stays at the top above its one spacer.
    void setupLayout();

protected:
    virtual void setupConstraints();

private:
    std::shared_ptr<sdk::StackView> rootStackView_;
    std::shared_ptr<VizDS::ui::VizCard> contentCard_;
    std::shared_ptr<sdk::StackView> contentStackView_;
    std::shared_ptr<sdk::Label> titleLabel_;
    std::shared_ptr<sdk::Label> contentLabel_;
    bool laidOut_ = false;
};

}  // namespace VizShowcase
