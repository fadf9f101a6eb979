// CollectionLayouts.h — three collection layouts: a flow layout that aligns each line left or
// right and each item to the top or bottom of its line, a fixed grid of 130 x 40 cells, and
// rows of tag chips packed and aligned row by row.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Lists.h>

namespace Zadovov {

// Justified leaves x as the flow layout set it; the other two pack items against a side inset.
enum class HorizontalAlignment { left, justified, right };
// Center leaves y as the flow layout set it.
enum class VerticalAlignment { top, center, bottom };

// Keeps no frames of its own: alignment is worked out again from the flow layout's attributes on
// each query, so a long line costs repeated scans and recursion.
class AlignedCollectionViewFlowLayout : public sdk::CollectionViewFlowLayout {
public:
    // With the defaults, both alignment steps are skipped and the frames are those of the plain
    // flow layout.
    explicit AlignedCollectionViewFlowLayout(HorizontalAlignment horizontal = HorizontalAlignment::justified,
                                             VerticalAlignment vertical = VerticalAlignment::center)
        : horizontalAlignment(horizontal), verticalAlignment(vertical) {}
    HorizontalAlignment horizontalAlignment;
    VerticalAlignment verticalAlignment;

    std::vector<sdk::CollectionViewLayoutAttributes> layoutAttributesForElements(sdk::Rect rect) const override;
    std::optional<sdk::CollectionViewLayoutAttributes> layoutAttributesForItem(const sdk::IndexPath& indexPath) const override;

private:
    std::optional<sdk::CollectionViewLayoutAttributes> baseItem(const sdk::IndexPath& indexPath) const;
    sdk::Rect lineRect(const sdk::CollectionViewLayoutAttributes& a) const;
    // Not symmetric: the strip tested has the height of a and is compared with the frame of b.
    bool sharesLine(const sdk::CollectionViewLayoutAttributes& a, const sdk::CollectionViewLayoutAttributes& b) const;
    void alignHorizontally(sdk::CollectionViewLayoutAttributes& a) const;
    void alignVertically(sdk::CollectionViewLayoutAttributes& a) const;
};

class CustomCollectionViewLayout : public sdk::CollectionViewLayout {
public:
    static constexpr double CELL_HEIGHT = 40;
    static constexpr double CELL_WIDTH = 130;

    void prepare() override;
    // Holds the size from the last prepare, so it changes only when the layout is prepared again.
    sdk::Size collectionViewContentSize() const override { return contentSize; }
    std::vector<sdk::CollectionViewLayoutAttributes> layoutAttributesForElements(sdk::Rect rect) const override;
    std::optional<sdk::CollectionViewLayoutAttributes> layoutAttributesForItem(const sdk::IndexPath& indexPath) const override;
    // Every bounds change asks for a new layout, whatever the new bounds are.
    bool shouldInvalidateLayoutForBoundsChange(sdk::Rect) const override { return true; }

    // Cleared and refilled by prepare; lookups before the first prepare find nothing.
    std::map<sdk::IndexPath, sdk::CollectionViewLayoutAttributes> cellAttrsDictionary;
    sdk::Size contentSize;
};

// The numbers are fixed because tagAlignmentFromRawValue maps raw integers onto them.
enum class PWXTagAlignmentType { left = 0, center = 1, right = 2 };
std::optional<PWXTagAlignmentType> tagAlignmentFromRawValue(int raw);

class PWXTagsCollectionViewLayout;

// Supplies the tag sizes. Both methods are called while prepare runs, and the height again for the
// content size.
class PWXTagCollectionViewLayoutProtocol {
public:
    virtual ~PWXTagCollectionViewLayoutProtocol() = default;
    // Returns the wanted width of the tag at index widthForItemAt; prepare caps it at the view
    // width.
    virtual double tagsLayout(const PWXTagsCollectionViewLayout& layout, int widthForItemAt) = 0;
    virtual double heightForTags(const PWXTagsCollectionViewLayout& in) = 0;
};

class PWXTagsCollectionViewLayout : public sdk::CollectionViewLayout {
public:
    struct PWXTagLayout {
        // Shift to the right for this tag, filled in when its row is complete and ignored for left
        // alignment.
        double whiteSpace = 0;
        sdk::CollectionViewLayoutAttributes layoutAttributes;
    };

    explicit PWXTagsCollectionViewLayout(PWXTagAlignmentType alignment = PWXTagAlignmentType::left,
                                         std::weak_ptr<PWXTagCollectionViewLayoutProtocol> delegate = {})
        : alignment(alignment), delegate(std::move(delegate)) {}

    double defaultHeight = 60;
    PWXTagAlignmentType alignment;
    // Held weakly, so its owner must keep it alive. Once it is gone, prepare leaves the layout
    // empty and the content size is zero.
    std::weak_ptr<PWXTagCollectionViewLayoutProtocol> delegate;
    // Indexed by item number; packing depends on the tags being appended in order.
    std::vector<PWXTagLayout> layoutDataSource;
    int numberOfLines = 1;
    // Length of the row being filled, valid only while prepare is packing.
    int numberOfTagsInCurrentRow = 0;

    void prepare() override;
    sdk::Size collectionViewContentSize() const override;
    std::vector<sdk::CollectionViewLayoutAttributes> layoutAttributesForElements(sdk::Rect rect) const override;
    std::optional<sdk::CollectionViewLayoutAttributes> layoutAttributesForItem(const sdk::IndexPath& indexPath) const override;

private:
    double viewWidth() const;
    std::pair<double, double> previous(int item) const;  // (max x, y) of the previous tag
    sdk::CollectionViewLayoutAttributes makeAttributes(int item, double width, double height) const;
    void checkNewLine(int item);
    void countTagInRow(int item);
    // Takes the index of the last tag in the finished row.
    void computeWhiteSpace(int endingAt);
    void applyAlignment(PWXTagAlignmentType alignment);
};

}  // namespace Zadovov
