// CardSkeletonView.h — the placeholder of one product card while a card list loads: an image
// block and four text bars, marked for the shimmer.
#pragma once

#include <memory>

#include <sdk/ui/Containers.h>

namespace VizShowcase {

class CardSkeletonView : public sdk::View {
public:
    static std::shared_ptr<CardSkeletonView> make(sdk::Rect frame = {});

    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::View> imageSkeletonView;
    std::shared_ptr<sdk::StackView> textSkeletonStackView;
    std::shared_ptr<sdk::View> titleSkeletonView;
    std::shared_ptr<sdk::View> descriptionSkeleton1View;
    std::shared_ptr<sdk::View> descriptionSkeleton2View;
    std::shared_ptr<sdk::View> descriptionSkeleton3View;

protected:
    virtual void setupViews();
    virtual void setupConstraints();
};

}  // namespace VizShowcase
