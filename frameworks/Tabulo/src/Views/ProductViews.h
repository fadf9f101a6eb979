// ProductViews.h — the views that tell which products of a checkout reached the cart: product
// rows, the not-sent row with its reason tag, the sent and not-sent panels, the header card with
// its status icon and count rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "Product.h"
#include "Styles.h"

namespace Tabulo {

// Markers of the slots the views fill.
class ProductDisplayable {
public:
    // The virtual destructor lets a view be destroyed correctly through a pointer to its marker.
    // The marker has no other members, so reaching the view again from it takes a cast.
    virtual ~ProductDisplayable() = default;
};
class TextWithTagDisplayable {
public:
    virtual ~TextWithTagDisplayable() = default;
};
class IconStatusProductsView {
public:
    virtual ~IconStatusProductsView() = default;
};
class ProductsHeader {
public:
    virtual ~ProductsHeader() = default;
};

// Inherits both bases, so the same object can join a view tree as an sdk::View and fill a slot
// typed ProductDisplayable.
class ProductView : public sdk::View, public ProductDisplayable {
public:
    // The way to get a built row: build() is private, so code that calls the constructor directly
    // cannot run it.
    static std::shared_ptr<ProductView> make(const Product& product);
    // Takes the product by value and moves it in, so the row keeps its own copy and later changes
    // to the caller's product do not reach it. The icon and label pointers are still null when the
    // constructor ends.
    explicit ProductView(Product product) : sdk::View(sdk::Rect{}), product_(std::move(product)) {}
    // This and the label accessors return a reference to the member pointer, which is valid only
    // while the row lives. Copy the shared_ptr to keep the subview longer.
    const std::shared_ptr<VizDS::IconView>& iconView() const { return iconView_; }
    const std::shared_ptr<sdk::Label>& quantityLabel() const { return quantityLabel_; }
    const std::shared_ptr<sdk::Label>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<sdk::Label>& codeLabel() const { return codeLabel_; }
    const std::shared_ptr<sdk::Label>& pointsLabel() const { return pointsLabel_; }
    const Product& product() const { return product_; }

private:
    void build();
    std::shared_ptr<VizDS::IconView> iconView_;
    std::shared_ptr<sdk::Label> quantityLabel_, descriptionLabel_, codeLabel_, pointsLabel_;
    Product product_;
};

// The reason a product did not reach the cart.
std::string reasonText(ProductErrorStatus status);

class UnshippedProductView : public sdk::View, public ProductDisplayable {
public:
    static std::shared_ptr<UnshippedProductView> make(const Product& product);
    explicit UnshippedProductView(Product product) : sdk::View(sdk::Rect{}), product_(std::move(product)) {}
    // Not const, unlike productView(), so the tag cannot be asked for through a const view.
    const std::shared_ptr<VizDS::VizTag>& reasonTag();
    const std::shared_ptr<ProductView>& productView() const { return productView_; }

private:
    void build();
    std::shared_ptr<VizDS::VizTag> reasonTag_;
    Product product_;
    // Holds a whole ProductView instead of repeating its labels here. It is null when the
    // constructor ends, like the tag.
    std::shared_ptr<ProductView> productView_;
};

class ProductsView : public sdk::View {
public:
    // Only stores the rows. Adding them is the separate public step addProductViews(), which the
    // constructor does not run.
    explicit ProductsView(std::vector<std::shared_ptr<sdk::View>> productViews)
        : sdk::View(sdk::Rect{}), productViews_(std::move(productViews)) {}
    void addProductViews();
    const std::vector<std::shared_ptr<sdk::View>>& productViews() const { return productViews_; }

private:
    // Typed as plain sdk::View, so one list type can hold both ProductView and
    // UnshippedProductView rows.
    std::vector<std::shared_ptr<sdk::View>> productViews_;
};

// Builds the sent and not-sent panels of a list of products; every read builds a new panel.
struct ProductsViewFactory {
    // Both functions below are const and therefore cannot alter this list, so the two panels can
    // be asked for in either order.
    std::vector<Product> products;
    std::shared_ptr<VizDS::ExpansionPanel> shippedProductsView() const;
    std::shared_ptr<VizDS::ExpansionPanel> unshippedProductsView() const;
};

// Callers choose a case, not an sdk::Color, which keeps the actual colour out of their hands.
enum class TagColor { success, alert };

// A text with a coloured count tag at the trailing edge.
class TextWithTagView : public sdk::View, public TextWithTagDisplayable {
public:
    // The tag view is handed in ready-made next to its text, so the caller decides which VizTag
    // instance is used and can keep a handle to it.
    static std::shared_ptr<TextWithTagView> make(std::string leftText, std::string tagText,
                                                 std::shared_ptr<const FontsCreating> fonts,
                                                 std::shared_ptr<VizDS::VizTag> tagLabel,
                                                 std::shared_ptr<const Spacing> spacing, TagColor tagColor);
    TextWithTagView(std::string leftText, std::string tagText, std::shared_ptr<const FontsCreating> fonts,
                    std::shared_ptr<VizDS::VizTag> tagLabel, std::shared_ptr<const Spacing> spacing, TagColor tagColor);
    const std::shared_ptr<sdk::Label>& textLabel();
    const std::shared_ptr<VizDS::VizTag>& tagLabel() const { return tagLabel_; }
    TagColor tagColor() const { return tagColor_; }

private:
    void setTextLabelLayout();
    void addTag();
    void setTagLayout();
    // Members are initialised in this declaration order, not in the order of the constructor's
    // parameters: tagColor_ comes before fonts_ although it is passed last. An initialiser must
    // not read a member declared further down.
    std::string leftText_, tagText_;
    TagColor tagColor_;
    // Held through the abstract type as a shared pointer to const, so another font source can be
    // passed in and the view cannot modify it.
    std::shared_ptr<const FontsCreating> fonts_;
    std::shared_ptr<VizDS::VizTag> tagLabel_;
    std::shared_ptr<const Spacing> spacing_;
    std::shared_ptr<sdk::Label> textLabel_;
};

// The status icons of the header card.
class IconProductsSuccessView : public sdk::View, public IconStatusProductsView {
public:
    static std::shared_ptr<IconProductsSuccessView> make();
    const std::shared_ptr<VizDS::IconView>& iconProductView() const { return iconProductView_; }
    const std::shared_ptr<VizDS::IconView>& iconCheckView() const { return iconCheckView_; }
protected:
    // Protected so that the failure view can reuse it. The badge image and its tint are
    // parameters, which lets the two variants share one layout.
    void prepareView(const char* badge, sdk::Color badgeTint);
    std::shared_ptr<VizDS::IconView> iconProductView_, iconCheckView_;
};
// Being a subclass, it also passes a cast to IconProductsSuccessView. Code that tells the icons
// apart by type has to test for the failure view first.
class IconProductsFailureView : public IconProductsSuccessView {
public:
    // Hides the base class's static make(), so the name of the class in the call decides which
    // icon is returned.
    static std::shared_ptr<IconProductsFailureView> make();
};
// Unlike the failure view it does not derive from the success view. The two share only the marker
// and sdk::View.
class IconWarningView : public sdk::View, public IconStatusProductsView {
public:
    static std::shared_ptr<IconWarningView> make();
    const std::shared_ptr<VizDS::IconView>& iconWarningView() const { return iconWarningView_; }
private:
    std::shared_ptr<VizDS::IconView> iconWarningView_;
};

class ProductsHeaderView : public sdk::View, public ProductsHeader {
public:
    // The icon comes in as a plain sdk::View, so any of the three status icons fits. The count
    // rows must be TextWithTagView, one vector element for each row.
    static std::shared_ptr<ProductsHeaderView> make(std::shared_ptr<VizDS::VizCard> card,
                                                    std::shared_ptr<const FontsCreating> fonts,
                                                    std::shared_ptr<const Coloring> colors,
                                                    std::shared_ptr<const Spacing> spacing,
                                                    std::shared_ptr<sdk::View> iconView,
                                                    std::vector<std::shared_ptr<TextWithTagView>> textWithTagViews);
    // Takes nothing and leaves the card, fonts, colours, spacing and icon null, so a header made
    // this way has none of what make() receives.
    ProductsHeaderView() : sdk::View(sdk::Rect{}) {}
    const std::shared_ptr<sdk::Label>& mainMessageLabel();
    const std::shared_ptr<sdk::View>& iconView() const { return iconView_; }
    const std::vector<std::shared_ptr<TextWithTagView>>& textWithTagViews() const { return textWithTagViews_; }
    const std::shared_ptr<VizDS::Divider>& divider() const { return divider_; }

private:
    void prepareView();
    std::shared_ptr<VizDS::VizCard> card_;
    std::shared_ptr<const FontsCreating> fonts_;
    std::shared_ptr<const Coloring> colors_;
    std::shared_ptr<const Spacing> spacing_;
    std::shared_ptr<sdk::Label> mainMessageLabel_;
    std::shared_ptr<sdk::View> iconView_;
    std::shared_ptr<VizDS::Divider> divider_;
    std::vector<std::shared_ptr<TextWithTagView>> textWithTagViews_;
};

// All four callbacks are pure virtual, so a delegate must define each one, even those it has no
// use for.
class ShippingStatusProductsViewDelegate {
public:
    virtual ~ShippingStatusProductsViewDelegate() = default;
    virtual void didExpandProductsSent() = 0;
    virtual void didHideProductsSent() = 0;
    virtual void didExpandProductsNotSent() = 0;
    virtual void didHideProductsNotSent() = 0;
};

// The not-sent panel above the sent panel; each opening and closing is told to the delegate.
class ShippingStatusProductsView : public sdk::View {
public:
    static std::shared_ptr<ShippingStatusProductsView> make(std::shared_ptr<VizDS::ExpansionPanel> shippedProductsView,
                                                            std::shared_ptr<VizDS::ExpansionPanel> unshippedProductsView);
    ShippingStatusProductsView() : sdk::View(sdk::Rect{}) {}
    // Weak, so the view does not keep its delegate alive and an owner that is also the delegate
    // forms no reference cycle with it. Something else must own the delegate; once that is gone,
    // lock() gives null.
    std::weak_ptr<ShippingStatusProductsViewDelegate> delegate;
    const std::shared_ptr<VizDS::ExpansionPanel>& shippedProductsView() const { return shipped_; }
    const std::shared_ptr<VizDS::ExpansionPanel>& unshippedProductsView() const { return unshipped_; }
    // Returns a new vector by value that shares the panels. Reordering or clearing it leaves the
    // view as it was, but changes to a panel show in both.
    std::vector<std::shared_ptr<VizDS::ExpansionPanel>> statusProductsViews() const;

private:
    void setup();
    // Both stay null after the public default constructor, which is why panels are supplied
    // through make().
    std::shared_ptr<VizDS::ExpansionPanel> shipped_, unshipped_;
};

}  // namespace Tabulo
