// GenericEmptyView.h — what a showcase list shows when it has no result: a centred picture, a
// title and a description.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

namespace VizShowcase {

class GenericEmptyView : public sdk::View {
public:
    // Made through make(): the views are built once the view is owned.
    static std::shared_ptr<GenericEmptyView> make(std::optional<sdk::Image> image = std::nullopt, std::optional<std::string> title = std::nullopt,
                                                  std::string description = {}, bool showImage = true);

    bool showImage = true;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> emptyStackView;
    std::shared_ptr<sdk::StackView> emptyImageStackView;
    std::shared_ptr<VizDS::ui::VizImage> emptyImageView;
    std::shared_ptr<sdk::StackView> emptyLabelStackView;
    std::shared_ptr<sdk::Label> emptyTitleLabel;
    std::shared_ptr<sdk::Label> emptyDescriptionLabel;

protected:
    virtual void setupViews();
    virtual void setupConstraints();
};

// The two stacks and labels the empty and error views share.
namespace GenericStateViews {
std::shared_ptr<sdk::StackView> contentStack();
std::shared_ptr<sdk::StackView> innerStack();
std::shared_ptr<sdk::StackView> imageStack();
std::shared_ptr<sdk::StackView> labelStack();
std::shared_ptr<sdk::Label> titleLabel(const std::string& identifier);
std::shared_ptr<sdk::Label> descriptionLabel(const std::string& identifier);
void pin(sdk::View& view, const std::shared_ptr<sdk::StackView>& content, const std::shared_ptr<sdk::StackView>& inner);
}  // namespace GenericStateViews

}  // namespace VizShowcase
