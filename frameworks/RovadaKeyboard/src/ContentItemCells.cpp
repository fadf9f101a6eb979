// ContentItemCells.cpp — the content section's cells.
#include <RovadaKeyboard/ContentItemCells.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ImageLoader.h>

#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {
namespace {
// Builds the two cells of the content grid, one for pictures and one for text, and the view model
// that decides which is used. Subviews are created on first access, so hierarchy, constraint and
// configuration steps can call the getters in any order and get the same objects. In the picture
// cell, the loading state and the "copied" message share one dimming view and both hide the name
// strip, so the calls that show and hide them must not be interleaved carelessly.
const sdk::Color kShade = sdk::Color::black().withAlphaComponent(0.6);

// The inset is whatever layout margins the container carries, so the spacing is set on the
// container and not here. The caller has to switch off translatesAutoresizingMaskIntoConstraints
// on the view, as this helper does not.
void pinToMargins(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& container) {
    auto guide = container->layoutMarginsGuide();
    sdk::Constraint::activate({view->topAnchor().constraintEqualTo(guide->topAnchor()),
                               view->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
                               view->trailingAnchor().constraintEqualTo(guide->trailingAnchor()),
                               view->bottomAnchor().constraintEqualTo(guide->bottomAnchor())});
}
}  // namespace

ContentItemViewModel ContentItemViewModel::from(const ContentItem& item) {
    ContentItemViewModel model;
    model.name = item.name.value_or("");
    // An empty type compares unequal to text, so an item without a type is shown as visual
    // content. For text items the name is what the cell displays.
    if (item.type == ContentItemType::text) {
        model.type = ContentItemTypeViewModel::text();
    } else {
        std::optional<std::string> url;
        // A thumbnail address that does not parse leaves url empty, the same as having none, and
        // setup then starts no image load.
        if (item.imageMini) {
            if (auto parsed = sdk::URL::fromString(*item.imageMini)) url = parsed->description();
        }
        model.type = ContentItemTypeViewModel::visualContent(url);
    }
    return model;
}

// Any language other than brazil and malaysia gets the Spanish text. The line break splits the
// message in two, so the label showing it must allow more than one line.
std::string contentCopiedText(RovadaCore::Language language) {
    if (language == RovadaCore::Language::brazil) return "Conteúdo copiado.\nCole na mensagem.";
    if (language == RovadaCore::Language::malaysia) return "Content copied.\nPaste in message";
    return "Contenido copiado.\nPegar en mensaje";
}

// ---- Picture cell

std::shared_ptr<ContentItemCollectionViewCell> ContentItemCollectionViewCell::make(const std::string& reuseIdentifier) {
    // setupView runs after construction, when a shared pointer already owns the cell. Code that
    // creates cells should go through make so that this step is not left out.
    auto cell = std::make_shared<ContentItemCollectionViewCell>(reuseIdentifier);
    cell->setupView();
    return cell;
}

const std::shared_ptr<sdk::ImageView>& ContentItemCollectionViewCell::imageView() {
    // Created on first use and then kept. The other getters in this class work the same way and
    // return a reference to the member, so repeated calls do not build new views.
    if (!imageView_) {
        imageView_ = std::make_shared<sdk::ImageView>();
        imageView_->contentMode = sdk::ContentMode::scaleAspectFill;
    }
    return imageView_;
}

const std::shared_ptr<sdk::View>& ContentItemCollectionViewCell::textContentBackground() {
    if (!textContentBackground_) {
        textContentBackground_ = std::make_shared<sdk::View>();
        textContentBackground_->setBackgroundColor(kShade);
        // These margins form the gap around the name, because nameLabel is pinned to this view's
        // margins guide.
        textContentBackground_->directionalLayoutMargins = DirectionalMargin::micro;
    }
    return textContentBackground_;
}

const std::shared_ptr<sdk::Label>& ContentItemCollectionViewCell::nameLabel() {
    if (!nameLabel_) {
        nameLabel_ = std::make_shared<sdk::Label>();
        nameLabel_->font = Font::caption();
        nameLabel_->textColor = sdk::Color::whiteColor();
        nameLabel_->numberOfLines = 1;
    }
    return nameLabel_;
}

const std::shared_ptr<sdk::View>& ContentItemCollectionViewCell::dimmingView() {
    if (!dimmingView_) {
        dimmingView_ = std::make_shared<sdk::View>();
        dimmingView_->setBackgroundColor(kShade);
        dimmingView_->directionalLayoutMargins = DirectionalMargin::micro;
        // Hidden at first, as it covers the whole cell. showLoading and
        // brieflyDisplayContentCopied reveal it, and their counterparts hide it again.
        dimmingView_->setHidden(true);
    }
    return dimmingView_;
}

const std::shared_ptr<sdk::Label>& ContentItemCollectionViewCell::contentCopiedLabel() {
    if (!contentCopiedLabel_) {
        contentCopiedLabel_ = std::make_shared<sdk::Label>();
        contentCopiedLabel_->font = Font::caption();
        contentCopiedLabel_->textColor = sdk::Color::whiteColor();
        contentCopiedLabel_->numberOfLines = 0;
        contentCopiedLabel_->textAlignment = sdk::TextAlignment::center;
        contentCopiedLabel_->setHidden(true);
        // The text is chosen once, when the label is created, so this cell keeps that wording for
        // as long as it lives.
        contentCopiedLabel_->setText(contentCopiedText(language()));
    }
    return contentCopiedLabel_;
}

const std::shared_ptr<sdk::ActivityIndicatorView>& ContentItemCollectionViewCell::activityIndicatorView() {
    if (!activityIndicatorView_) {
        activityIndicatorView_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        activityIndicatorView_->color = sdk::Color::whiteColor();
        // showLoading and hideLoading just start and stop the spinner and do not touch its hidden
        // flag, so its visibility depends on this setting.
        activityIndicatorView_->hidesWhenStopped = true;
        activityIndicatorView_->setHidden(true);
    }
    return activityIndicatorView_;
}

// Later subviews are drawn over earlier ones: the name strip over the picture, the dimming view
// over both, and the spinner on top. Adding the spinner before the dimming view would put it under
// the shade.
void ContentItemCollectionViewCell::buildViewHierarchy() {
    auto content = contentView();
    content->addSubview(imageView());
    content->addSubview(textContentBackground());
    textContentBackground()->addSubview(nameLabel());
    content->addSubview(dimmingView());
    dimmingView()->addSubview(contentCopiedLabel());
    content->addSubview(activityIndicatorView());
}

void ContentItemCollectionViewCell::setupConstraints() {
    auto content = contentView();
    // This flag is off for all six views before any constraint is activated; otherwise constraints
    // derived from their frames would compete with the ones below.
    for (const auto& view : std::vector<std::shared_ptr<sdk::View>>{imageView(), textContentBackground(), nameLabel(),
                                                                    dimmingView(), contentCopiedLabel(), activityIndicatorView()})
        view->translatesAutoresizingMaskIntoConstraints = false;
    // The name strip gets no top or height constraint. Its height follows from the label pinned
    // inside its margins, so it hugs the bottom edge of the picture. The dimming view covers the
    // full cell.
    sdk::Constraint::activate({
        imageView()->topAnchor().constraintEqualTo(content->topAnchor()),
        imageView()->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        imageView()->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        imageView()->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        textContentBackground()->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        textContentBackground()->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        textContentBackground()->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        dimmingView()->topAnchor().constraintEqualTo(content->topAnchor()),
        dimmingView()->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        dimmingView()->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        dimmingView()->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        activityIndicatorView()->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
        activityIndicatorView()->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
    });
    pinToMargins(nameLabel(), textContentBackground());
    pinToMargins(contentCopiedLabel(), dimmingView());
}

void ContentItemCollectionViewCell::setupAdditionalConfiguration() {
    applyBackground(*this, Color::tertiaryBackground());
    setCornerRadius(CornerRadius::small);
    // The picture fills the cell by aspect and may reach past its edges, so clipping keeps it
    // inside the rounded corners.
    setClipsToBounds(true);
}

// The background is applied again on a trait change, such as a switch between light and dark
// appearance, since setupAdditionalConfiguration set it for the earlier traits.
void ContentItemCollectionViewCell::traitCollectionDidChange(const sdk::TraitCollection& previous) {
    sdk::CollectionViewCell::traitCollectionDidChange(previous);
    applyBackground(*this, Color::tertiaryBackground());
}

void ContentItemCollectionViewCell::setup(const ContentItemViewModel& viewModel) {
    nameLabel()->setText(viewModel.name);
    if (viewModel.type.kind == ContentItemTypeViewModel::Kind::visualContent && viewModel.type.url)
        sdk::ImageLoader::shared().setImage(imageView(), *viewModel.type.url);
}

// Swaps the name strip for the dimmed message and back after contentCopiedDuration. It must follow
// hideLoading, which hides the dimming view: called the other way round, the message would lose
// its shade at once.
void ContentItemCollectionViewCell::brieflyDisplayContentCopied() {
    dimmingView()->setHidden(false);
    contentCopiedLabel()->setHidden(false);
    textContentBackground()->setHidden(true);
    // The strong pointer keeps the cell alive until the delayed block has run, even if the grid
    // lets go of it in the meantime.
    auto self = std::static_pointer_cast<ContentItemCollectionViewCell>(shared_from_this());
    sdk::DispatchQueue::main().asyncAfter(contentCopiedDuration, [self] {
        self->dimmingView()->setHidden(true);
        self->contentCopiedLabel()->setHidden(true);
        self->textContentBackground()->setHidden(false);
    });
}

// The dimming view is shown without the copied label, so just the spinner sits on the shade. Each
// call needs a matching hideLoading to bring the name strip back.
void ContentItemCollectionViewCell::showLoading() {
    textContentBackground()->setHidden(true);
    dimmingView()->setHidden(false);
    activityIndicatorView()->startAnimating();
}

void ContentItemCollectionViewCell::hideLoading() {
    textContentBackground()->setHidden(false);
    dimmingView()->setHidden(true);
    activityIndicatorView()->stopAnimating();
}

void ContentItemCollectionViewCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    // A picture that arrives for the previous item no longer lands here.
    imageView()->imageURL.clear();
}

// ---- Text cell

std::shared_ptr<ContentItemTextCollectionViewCell> ContentItemTextCollectionViewCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<ContentItemTextCollectionViewCell>(reuseIdentifier);
    cell->setupView();
    return cell;
}

const std::shared_ptr<sdk::Label>& ContentItemTextCollectionViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<sdk::Label>();
        textLabel_->numberOfLines = 0;
        textLabel_->textAlignment = sdk::TextAlignment::center;
        // Set here because setupConstraints goes straight to pinToMargins, which leaves this flag
        // alone.
        textLabel_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return textLabel_;
}

void ContentItemTextCollectionViewCell::buildViewHierarchy() { contentView()->addSubview(textLabel()); }
// The text fills the content view up to its layout margins on all four sides.
void ContentItemTextCollectionViewCell::setupConstraints() { pinToMargins(textLabel(), contentView()); }
void ContentItemTextCollectionViewCell::setupAdditionalConfiguration() {
    applyBackground(*this, Color::tertiaryBackground());
    setCornerRadius(CornerRadius::small);
}
void ContentItemTextCollectionViewCell::traitCollectionDidChange(const sdk::TraitCollection& previous) {
    sdk::CollectionViewCell::traitCollectionDidChange(previous);
    applyBackground(*this, Color::tertiaryBackground());
}

}  // namespace RovadaKeyboard
