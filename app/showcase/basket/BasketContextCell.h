// BasketContextCell.h — the table row of one basket line: picture, brand tag, name, code and
// points, stock, quantity counter, delete button and prices; it reports a removal and a new
// quantity to its delegate.
#pragma once

#include <memory>
#include <optional>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <VizDS/NotebookViews.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "Models/BasketProduct.h"
#include "Models/Context.h"

namespace VizShowcase {

class BasketContextCell;
class ImageDownloaderDelegate;

class BasketContextCellDelegate {
public:
    virtual ~BasketContextCellDelegate() = default;
    virtual void didTapRemove(BasketContextCell& cell, const std::optional<BasketProduct>& product, std::int64_t index,
                              std::optional<Context> context) = 0;
    virtual void didChangeQuantity(BasketContextCell& cell, const std::optional<BasketProduct>& product,
                                   std::optional<std::int64_t> quantity, std::optional<Context> context) = 0;
};

class BasketContextCell : public sdk::TableViewCell {
public:
    BasketContextCell(Style style, std::string reuseIdentifier);
    // The pictures of every row come through this downloader (the shared session's by default).
    static void setImageDownloader(std::shared_ptr<ImageDownloaderDelegate> downloader);

    std::weak_ptr<BasketContextCellDelegate> delegate;
    std::optional<BasketProduct> product;
    std::int64_t index = 0;
    std::optional<VizDS::AvailableTheme> theme;
    std::optional<Context> context;
    // A row made only to measure a line's height fetches no picture.
    bool isSizingRow = false;

    std::shared_ptr<sdk::StackView> basketCellStackView;
    std::shared_ptr<VizDS::ui::VizImage> productImageView;
    std::shared_ptr<sdk::StackView> productTagStackView;
    std::shared_ptr<VizDS::VizTag> productBrandTag;
    std::shared_ptr<VizDS::ui::VizIconButton> deleteIcon;
    std::shared_ptr<sdk::Label> productDescriptionLabel;
    std::shared_ptr<sdk::Label> productCodeLabel;
    std::shared_ptr<sdk::Label> productStockStatusLabel;
    std::shared_ptr<VizDS::ui::VizCounter> productCounter;
    std::shared_ptr<sdk::Label> priceOriginalValue;
    std::shared_ptr<sdk::Label> priceFinalValue;

    void configure(const BasketProduct& product, std::int64_t index, std::optional<Context> context);
    void prepareForReuse() override;
    void counterValueChanged(std::int64_t value);
    void didTapDelete();

private:
    void setupViews();
    void rebuildBrandTag();
    // The product placeholder in the image's place, until a line's own image arrives.
    void showPlaceholderImage();
    bool built_ = false;
};

}  // namespace VizShowcase
