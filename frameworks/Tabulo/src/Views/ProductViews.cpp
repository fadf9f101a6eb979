// ProductViews.cpp — product rows, panels and the checkout result's header card.
#include "ProductViews.h"

namespace Tabulo {

namespace S = VizDS::VizSpacing;
namespace Z = VizDS::VizSizes;

namespace {
// Autoresizing constraints are turned off here because callers position the label with constraints
// of their own, and the two sets would conflict.
std::shared_ptr<sdk::Label> makeLabel(const std::string& text, sdk::Font font, sdk::Color color) {
    auto l = std::make_shared<sdk::Label>();
    l->setText(text);
    l->font = font;
    l->textColor = color;
    l->translatesAutoresizingMaskIntoConstraints = false;
    return l;
}
}  // namespace

// Creation has two steps, constructor and then build. Call build once per view: a second run would
// add a second set of subviews on top of the first.
std::shared_ptr<ProductView> ProductView::make(const Product& product) {
    auto view = std::make_shared<ProductView>(product);
    view->build();
    return view;
}

// The icon stands on the left with the quantity on its corner; the description runs beside it,
// with code and points on a line below. The icon, code and points each hold the bottom edge at or
// below their own, so the tallest column sets the least height of the row.
void ProductView::build() {
    translatesAutoresizingMaskIntoConstraints = false;
    iconView_ = std::make_shared<VizDS::IconView>(Z::semiX, VizDSIcons::getIcon("outlined-product-perfumery"));
    iconView_->setTintColor(VizDS::VizColors::mediumEmphasis());
    iconView_->setBackgroundColor(VizDS::VizColors::background());
    addSubview(iconView_);
    iconView_->translatesAutoresizingMaskIntoConstraints = false;
    activate({iconView_->topAnchor().constraintEqualTo(topAnchor()),
              iconView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              iconView_->widthAnchor().constraintEqualToConstant(Z::large),
              iconView_->heightAnchor().constraintEqualToConstant(Z::large),
              iconView_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor())});

    // Added after the icon so that it is drawn over it, and tied to the icon's lower trailing
    // corner rather than to the row, so it follows the icon wherever that goes.
    quantityLabel_ = makeLabel(std::to_string(product_.quantity), VizDS::VizFonts::font(11, 0),
                               VizDS::VizColors::highEmphasis());
    quantityLabel_->setBackgroundColor(VizDS::VizColors::primary());
    quantityLabel_->textAlignment = sdk::TextAlignment::center;
    quantityLabel_->setCornerRadius(VizDS::VizBorderRadius::small);
    // Without clipping, the label's background could paint past the rounded corners.
    quantityLabel_->setClipsToBounds(true);
    addSubview(quantityLabel_);
    activate({quantityLabel_->trailingAnchor().constraintEqualTo(iconView_->trailingAnchor()),
              quantityLabel_->bottomAnchor().constraintEqualTo(iconView_->bottomAnchor()),
              quantityLabel_->widthAnchor().constraintEqualToConstant(Z::small),
              quantityLabel_->heightAnchor().constraintEqualToConstant(Z::small)});

    descriptionLabel_ = makeLabel(product_.description, VizDS::VizFonts::font(7, 1), VizDS::VizColors::highEmphasis());
    // Zero means no limit on lines, so a long description wraps and pushes the code and points
    // down.
    descriptionLabel_->numberOfLines = 0;
    addSubview(descriptionLabel_);
    // The trailing offset is negative because it is measured from the row's trailing edge, and a
    // positive one would push the label outside.
    activate({descriptionLabel_->topAnchor().constraintEqualTo(topAnchor()),
              descriptionLabel_->leadingAnchor().constraintEqualTo(iconView_->trailingAnchor(), S::small),
              descriptionLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -S::small)});

    // The code hangs from the description's bottom edge, so the description must already be a
    // subview when these constraints are activated.
    codeLabel_ = makeLabel(Localization::code(product_.productCode), VizDS::VizFonts::font(11, 0),
                           VizDS::VizColors::mediumEmphasis());
    addSubview(codeLabel_);
    activate({codeLabel_->topAnchor().constraintEqualTo(descriptionLabel_->bottomAnchor(), S::tiny),
              codeLabel_->leadingAnchor().constraintEqualTo(iconView_->trailingAnchor(), S::small),
              codeLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -S::micro)});

    // Shares its top anchor with the code label, which puts both on one line under the
    // description, this one at the trailing edge.
    pointsLabel_ = makeLabel(Localization::pointsCount(product_.totalPoints), VizDS::VizFonts::font(11, 0),
                             VizDS::VizColors::success());
    pointsLabel_->textAlignment = sdk::TextAlignment::right;
    addSubview(pointsLabel_);
    activate({pointsLabel_->topAnchor().constraintEqualTo(descriptionLabel_->bottomAnchor(), S::tiny),
              pointsLabel_->trailingAnchor().constraintEqualTo(trailingAnchor()),
              pointsLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -S::micro)});
}

// Turns a status into the text of the reason tag. A product without an error, or a value outside
// the enumerators, gives an empty string.
std::string reasonText(ProductErrorStatus status) {
    switch (status) {
        case ProductErrorStatus::unavailable: return Localization::productsUnavailableByStock();
        case ProductErrorStatus::quantityError: return Localization::productsUnavailableByQuota();
        case ProductErrorStatus::notFound: return Localization::productsNotFound();
        case ProductErrorStatus::none: break;
    }
    return "";
}

std::shared_ptr<UnshippedProductView> UnshippedProductView::make(const Product& product) {
    auto view = std::make_shared<UnshippedProductView>(product);
    view->build();
    return view;
}

// The text comes from the product's status at the first call; the same tag is returned from then
// on.
const std::shared_ptr<VizDS::VizTag>& UnshippedProductView::reasonTag() {
    if (!reasonTag_) {
        reasonTag_ = std::make_shared<VizDS::VizTag>(VizDS::VizTag::Style::defaultAlert, std::nullopt,
                                                     reasonText(product_.status), 16, 3, 0);
    }
    return reasonTag_;
}

// Reuses the plain product row and puts the reason tag above it. The tag is added first because
// the row's top is tied to the tag's bottom, and both must be in this view before that constraint
// is activated.
void UnshippedProductView::build() {
    productView_ = ProductView::make(product_);
    translatesAutoresizingMaskIntoConstraints = false;
    auto tag = reasonTag();
    addSubview(tag);
    tag->translatesAutoresizingMaskIntoConstraints = false;
    // The trailing edge is a limit, not an equality, so the tag may stay as narrow as its text
    // instead of stretching across the row.
    activate({tag->topAnchor().constraintEqualTo(topAnchor()), tag->leadingAnchor().constraintEqualTo(leadingAnchor()),
              tag->trailingAnchor().constraintLessThanOrEqualTo(trailingAnchor())});
    addSubview(productView_);
    // The bottom is an equality here, so this view is exactly as tall as the tag, the gap and the
    // row together.
    activate({productView_->topAnchor().constraintEqualTo(tag->bottomAnchor(), S::small),
              productView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              productView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
              productView_->bottomAnchor().constraintEqualTo(bottomAnchor())});
}

// Stacks the rows in list order, each hung from the one before. With three rows, the first sits a
// tiny gap below the top, the second a standard gap below the first, and the third likewise below
// the second. Call it once, as a repeat would activate the constraints again.
void ProductsView::addProductViews() {
    std::shared_ptr<sdk::View> previous;
    for (const auto& row : productViews_) {
        addSubview(row);
        row->translatesAutoresizingMaskIntoConstraints = false;
        activate({row->leadingAnchor().constraintEqualTo(leadingAnchor()),
                  row->trailingAnchor().constraintEqualTo(trailingAnchor()),
                  previous ? row->topAnchor().constraintEqualTo(previous->bottomAnchor(), S::standard)
                           : row->topAnchor().constraintEqualTo(topAnchor(), S::tiny)});
        previous = row;
    }
    // The last row has to end within this view. An empty list leaves nothing to tie, hence the
    // check.
    if (previous) activate({previous->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor())});
}

namespace {
// Builds the collapsible panel both factory methods share. The rows are moved into the list, which
// is laid out before it becomes the panel's content.
std::shared_ptr<VizDS::ExpansionPanel> panel(const std::string& title, sdk::Color titleColor, const char* hex,
                                             std::vector<std::shared_ptr<sdk::View>> rows) {
    auto list = std::make_shared<ProductsView>(std::move(rows));
    list->addProductViews();
    list->translatesAutoresizingMaskIntoConstraints = false;
    auto expansion = std::make_shared<VizDS::ExpansionPanel>(16);
    expansion->setTitle(title);
    expansion->setTitleColor(titleColor);
    expansion->setContentView(list);
    // If the hex string cannot be read as a colour, the panel keeps the colours it came with.
    if (auto color = colorFromHex(hex, 1)) expansion->setColors(*color, sdk::Color::clear());
    return expansion;
}
}  // namespace

// An empty product list still gives a panel, with no rows in it, so a caller that wants no panel
// has to skip this call.
std::shared_ptr<VizDS::ExpansionPanel> ProductsViewFactory::shippedProductsView() const {
    std::vector<std::shared_ptr<sdk::View>> rows;
    for (const auto& p : products) rows.push_back(ProductView::make(p));
    return panel("Productos enviados", VizDS::VizColors::success(), "#669842", std::move(rows));
}

// Differs from the shipped panel in its rows, which carry a reason tag, and in title and colours.
std::shared_ptr<VizDS::ExpansionPanel> ProductsViewFactory::unshippedProductsView() const {
    std::vector<std::shared_ptr<sdk::View>> rows;
    for (const auto& p : products) rows.push_back(UnshippedProductView::make(p));
    return panel("Productos no enviados", VizDS::VizColors::alert(), "#D55336", std::move(rows));
}

// The order of the steps matters: textLabel() creates the label that setTextLabelLayout then uses
// directly, and the tag must be in the view before setTagLayout ties it to the label. The tag
// comes from the caller and is changed here, so each row needs one of its own.
std::shared_ptr<TextWithTagView> TextWithTagView::make(std::string leftText, std::string tagText,
                                                       std::shared_ptr<const FontsCreating> fonts,
                                                       std::shared_ptr<VizDS::VizTag> tagLabel,
                                                       std::shared_ptr<const Spacing> spacing, TagColor tagColor) {
    auto view = std::make_shared<TextWithTagView>(std::move(leftText), std::move(tagText), std::move(fonts),
                                                  std::move(tagLabel), std::move(spacing), tagColor);
    view->addSubview(view->textLabel());
    view->setTextLabelLayout();
    view->addTag();
    view->setTagLayout();
    return view;
}

TextWithTagView::TextWithTagView(std::string leftText, std::string tagText, std::shared_ptr<const FontsCreating> fonts,
                                 std::shared_ptr<VizDS::VizTag> tagLabel, std::shared_ptr<const Spacing> spacing,
                                 TagColor tagColor)
    : sdk::View(sdk::Rect{}), leftText_(std::move(leftText)), tagText_(std::move(tagText)), tagColor_(tagColor),
      fonts_(std::move(fonts)), tagLabel_(std::move(tagLabel)), spacing_(std::move(spacing)) {
    translatesAutoresizingMaskIntoConstraints = false;
}

// Made on first use, and that first use must come before either layout method, since they read the
// pointer without checking it.
const std::shared_ptr<sdk::Label>& TextWithTagView::textLabel() {
    if (!textLabel_) {
        textLabel_ = makeLabel(leftText_, fonts_->font(7, 1), VizDS::VizColors::highEmphasis());
        textLabel_->numberOfLines = 0;
    }
    return textLabel_;
}

// Sets no trailing edge; the space up to the tag is governed by setTagLayout.
void TextWithTagView::setTextLabelLayout() {
    activate({textLabel_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              textLabel_->centerYAnchor().constraintEqualTo(centerYAnchor())});
}

void TextWithTagView::addTag() {
    addSubview(tagLabel_);
    // Any tag colour other than success takes the second value.
    tagLabel_->setColorCase(tagColor_ == TagColor::success ? 2 : 3);
    tagLabel_->setSizeCase(1);
    tagLabel_->setText(tagText_);
}

// The tag is held to the trailing edge and is at least 44 wide. The gap to the text is a minimum,
// so a short text simply leaves more room between them.
void TextWithTagView::setTagLayout() {
    tagLabel_->translatesAutoresizingMaskIntoConstraints = false;
    activate({tagLabel_->leadingAnchor().constraintGreaterThanOrEqualTo(textLabel_->trailingAnchor(), spacing_->tiny()),
              tagLabel_->trailingAnchor().constraintEqualTo(trailingAnchor()),
              tagLabel_->centerYAnchor().constraintEqualTo(centerYAnchor()),
              tagLabel_->widthAnchor().constraintGreaterThanOrEqualToConstant(44)});
    // The row takes its height from the tag alone; the text is centred on it and has no say in the
    // height.
    activate({heightAnchor().constraintEqualTo(tagLabel_->heightAnchor())});
}

namespace {
// The name serves twice, to look up the icon and as the accessibility identifier by which UI tests
// can find it.
std::shared_ptr<VizDS::IconView> glyph(const char* name, double fontSize, sdk::Color tint) {
    auto icon = std::make_shared<VizDS::IconView>(fontSize, VizDSIcons::getIcon(name));
    icon->setTintColor(tint);
    icon->accessibilityIdentifier = name;
    icon->translatesAutoresizingMaskIntoConstraints = false;
    return icon;
}
// Fixes both dimensions, so a view given to this helper must not get another width or height
// elsewhere.
void size(const std::shared_ptr<sdk::View>& v, double w, double h) {
    activate({v->widthAnchor().constraintEqualToConstant(w), v->heightAnchor().constraintEqualToConstant(h)});
}
}  // namespace

// Lays a small badge over the upper trailing corner of the product icon. It calls
// shared_from_this, so the view must already be owned by a shared pointer, which is why make calls
// it after construction.
void IconProductsSuccessView::prepareView(const char* badge, sdk::Color badgeTint) {
    translatesAutoresizingMaskIntoConstraints = false;
    size(shared_from_this(), 56, 56);
    iconProductView_ = glyph("outlined-product-brandsproduct", Z::mediumX, VizDS::VizColors::highEmphasis());
    iconCheckView_ = glyph(badge, Z::small, badgeTint);
    addSubview(iconProductView_);
    // Added second so that the badge is drawn above the product icon.
    addSubview(iconCheckView_);
    size(iconProductView_, 47.16, 53.05);
    size(iconCheckView_, 19.65, 19.65);
    // The offsets put the badge exactly in the corner of the 56 by 56 box. The icon stands on the
    // bottom, so its top is at 56 - 53.05 = 2.95, and the badge, 2.95 higher, starts at 0. Across,
    // the badge starts at 47.16 - 10.81 = 36.35 and ends at 36.35 + 19.65 = 56. Changing one size
    // means working out the offsets again.
    activate({iconProductView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
              iconProductView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              iconCheckView_->topAnchor().constraintEqualTo(iconProductView_->topAnchor(), -2.95),
              iconCheckView_->leadingAnchor().constraintEqualTo(iconProductView_->trailingAnchor(), -10.81)});
}

std::shared_ptr<IconProductsSuccessView> IconProductsSuccessView::make() {
    auto view = std::make_shared<IconProductsSuccessView>();
    view->prepareView("outlined-alert-check", VizDS::VizColors::success());
    return view;
}

// Same layout as the success icon, with a warning badge in the alert colour in place of the check.
std::shared_ptr<IconProductsFailureView> IconProductsFailureView::make() {
    auto view = std::make_shared<IconProductsFailureView>();
    view->prepareView("outlined-alert-warning", VizDS::VizColors::alert());
    return view;
}

// The glyph has the same 53.3 side as the view, so pinning its bottom and leading edges is enough
// to make it fill the view.
std::shared_ptr<IconWarningView> IconWarningView::make() {
    auto view = std::make_shared<IconWarningView>();
    view->translatesAutoresizingMaskIntoConstraints = false;
    size(view, 53.3, 53.3);
    view->iconWarningView_ = glyph("outlined-alert-warning", Z::mediumX, VizDS::VizColors::alert());
    view->addSubview(view->iconWarningView_);
    size(view->iconWarningView_, 53.3, 53.3);
    activate({view->iconWarningView_->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
              view->iconWarningView_->leadingAnchor().constraintEqualTo(view->leadingAnchor())});
    return view;
}

// Fills in the members first, because prepareView reads them. The card, fonts, colours, spacing,
// icon and each row must not be null, as they are dereferenced there. The card, icon and rows
// become part of this view's tree, so they should not be shared with another header.
std::shared_ptr<ProductsHeaderView> ProductsHeaderView::make(std::shared_ptr<VizDS::VizCard> card,
                                                             std::shared_ptr<const FontsCreating> fonts,
                                                             std::shared_ptr<const Coloring> colors,
                                                             std::shared_ptr<const Spacing> spacing,
                                                             std::shared_ptr<sdk::View> iconView,
                                                             std::vector<std::shared_ptr<TextWithTagView>> rows) {
    auto view = std::make_shared<ProductsHeaderView>();
    view->card_ = std::move(card);
    view->fonts_ = std::move(fonts);
    view->colors_ = std::move(colors);
    view->spacing_ = std::move(spacing);
    view->iconView_ = std::move(iconView);
    view->divider_ = std::make_shared<VizDS::Divider>();
    view->textWithTagViews_ = std::move(rows);
    view->prepareView();
    return view;
}

// Starts with no text; a caller sets the message through the returned label.
const std::shared_ptr<sdk::Label>& ProductsHeaderView::mainMessageLabel() {
    if (!mainMessageLabel_) {
        mainMessageLabel_ = makeLabel("", fonts_->font(5, 1), colors_->highEmphasis());
        mainMessageLabel_->numberOfLines = 0;
    }
    return mainMessageLabel_;
}

// The card fills this view, and the rest goes into the card and is constrained to it. From top to
// bottom: message with the icon beside it, divider, then the rows. It needs an owning shared
// pointer, for pinEdges, and is meant to run once.
void ProductsHeaderView::prepareView() {
    card_->configure_elevation(true);
    card_->configure_borderRadius(true);
    addSubview(card_);
    pinEdges(card_, shared_from_this());

    auto message = mainMessageLabel();
    card_->addSubview(message);
    // The message has no trailing constraint of its own; the icon's constraints below close that
    // side.
    activate({message->topAnchor().constraintEqualTo(card_->topAnchor(), spacing_->small()),
              message->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), spacing_->small())});

    card_->addSubview(iconView_);
    iconView_->translatesAutoresizingMaskIntoConstraints = false;
    // Message, gap, icon and margin form one chain across the card. With an icon 56 wide, the
    // message gets the card's width less the small inset, the semi gap, 56 and 16. An icon view
    // without a width of its own would leave the split between the two undecided.
    activate({iconView_->centerYAnchor().constraintEqualTo(message->centerYAnchor()),
              iconView_->leadingAnchor().constraintEqualTo(message->trailingAnchor(), spacing_->semi()),
              iconView_->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -16)});

    card_->addSubview(divider_);
    divider_->translatesAutoresizingMaskIntoConstraints = false;
    // Hangs from the message, so it moves down as the message wraps onto more lines. It has no
    // side insets and reaches both edges of the card.
    activate({divider_->topAnchor().constraintEqualTo(message->bottomAnchor(), 13),
              divider_->leadingAnchor().constraintEqualTo(card_->leadingAnchor()),
              divider_->trailingAnchor().constraintEqualTo(card_->trailingAnchor()),
              divider_->heightAnchor().constraintEqualToConstant(1)});
    divider_->configure(2);

    // Starting from the divider lets the first row follow the same rule as the later ones.
    std::shared_ptr<sdk::View> above = divider_;
    for (const auto& row : textWithTagViews_) {
        card_->addSubview(row);
        activate({row->topAnchor().constraintEqualTo(above->bottomAnchor(), spacing_->small()),
                  row->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), spacing_->small()),
                  row->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -spacing_->small())});
        above = row;
    }
    // With rows, the last one fixes the card's bottom, so the card's height follows its content.
    // Without rows no such constraint is made and the height has to come from outside.
    if (!textWithTagViews_.empty()) {
        activate({above->bottomAnchor().constraintEqualTo(card_->bottomAnchor(), -spacing_->small())});
    }
}

// Either panel may be null, which means that group is not shown.
std::shared_ptr<ShippingStatusProductsView> ShippingStatusProductsView::make(
    std::shared_ptr<VizDS::ExpansionPanel> shippedProductsView, std::shared_ptr<VizDS::ExpansionPanel> unshippedProductsView) {
    auto view = std::make_shared<ShippingStatusProductsView>();
    view->shipped_ = std::move(shippedProductsView);
    view->unshipped_ = std::move(unshippedProductsView);
    view->setup();
    return view;
}

// Sets the order on screen: products that were not sent come before those that were. Null panels
// are left out, so the result holds zero, one or two entries.
std::vector<std::shared_ptr<VizDS::ExpansionPanel>> ShippingStatusProductsView::statusProductsViews() const {
    std::vector<std::shared_ptr<VizDS::ExpansionPanel>> panels;
    if (unshipped_) panels.push_back(unshipped_);
    if (shipped_) panels.push_back(shipped_);
    return panels;
}

// Stacks the panels that exist and passes their expand and collapse events on to the delegate. It
// uses shared_from_this, so make calls it once the view is owned.
void ShippingStatusProductsView::setup() {
    translatesAutoresizingMaskIntoConstraints = false;
    std::shared_ptr<sdk::View> previous;
    for (const auto& p : statusProductsViews()) {
        addSubview(p);
        p->translatesAutoresizingMaskIntoConstraints = false;
        // The first panel starts at the top edge; a second hangs a tiny gap below it and so moves
        // as the first opens or closes.
        activate({p->leadingAnchor().constraintEqualTo(leadingAnchor()),
                  p->trailingAnchor().constraintEqualTo(trailingAnchor()),
                  previous ? p->topAnchor().constraintEqualTo(previous->bottomAnchor(), S::tiny)
                           : p->topAnchor().constraintEqualTo(topAnchor())});
        previous = p;
    }
    if (previous) activate({previous->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor())});

    // The panels keep these handlers and this view keeps the panels, so a strong pointer in a
    // handler would form a cycle and the view would never be freed. The cast is needed because
    // shared_from_this does not return this derived type.
    std::weak_ptr<ShippingStatusProductsView> weak = std::static_pointer_cast<ShippingStatusProductsView>(shared_from_this());
    // Builds a handler from a pointer to a delegate method. The delegate is looked up when the
    // event arrives, not now, so it can be set or replaced after setup; if the view or the
    // delegate is gone, the event is dropped.
    auto tell = [weak](void (ShippingStatusProductsViewDelegate::*call)()) {
        return [weak, call] {
            auto self = weak.lock();
            if (!self) return;
            // The locked pointer also keeps the delegate alive until the call returns.
            if (auto d = self->delegate.lock()) ((*d).*call)();
        };
    };
    using D = ShippingStatusProductsViewDelegate;
    using E = VizDS::ExpansionPanel::Event;
    // The layout loop above skips null panels, but here they are used by name and need their own
    // check.
    if (shipped_) {
        shipped_->setHandler(E::expand, tell(&D::didExpandProductsSent));
        shipped_->setHandler(E::collapse, tell(&D::didHideProductsSent));
    }
    if (unshipped_) {
        unshipped_->setHandler(E::expand, tell(&D::didExpandProductsNotSent));
        unshipped_->setHandler(E::collapse, tell(&D::didHideProductsNotSent));
    }
}

}  // namespace Tabulo
