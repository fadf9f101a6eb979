// ContentItemCells.h — how a content section shows its items: the view model of an item, the
// picture cell (picture, name band, loading state, a brief content-copied overlay) and the text cell.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/net/URL.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/Language.h>

#include <RovadaKeyboard/ContentItem.h>

namespace RovadaKeyboard {

struct ContentItemTypeViewModel {
    enum class Kind { visualContent, text };
    Kind kind = Kind::visualContent;
    std::optional<std::string> url;  // visualContent's picture, as parsed from the item
    static ContentItemTypeViewModel visualContent(std::optional<std::string> url) { return {Kind::visualContent, std::move(url)}; }
    static ContentItemTypeViewModel text() { return {Kind::text, std::nullopt}; }
    bool operator==(const ContentItemTypeViewModel&) const = default;
};

struct ContentItemViewModel {
    std::string name;
    ContentItemTypeViewModel type;
    // The name (or the empty text); text items as text, all others as pictures of imageMini
    // (none when it is absent or no URL).
    static ContentItemViewModel from(const ContentItem& item);
    bool operator==(const ContentItemViewModel&) const = default;
};

// The overlay's text in the keyboard's language.
std::string contentCopiedText(RovadaCore::Language language);

class ContentItemCollectionViewCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static constexpr double contentCopiedDuration = 4.0;
    static std::shared_ptr<ContentItemCollectionViewCell> make(const std::string& reuseIdentifier);
    explicit ContentItemCollectionViewCell(std::string reuseIdentifier) : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}

    // The name; starts loading the picture when the model has one (the picture view is left
    // alone otherwise).
    void setup(const ContentItemViewModel& viewModel);
    // Shows the copied overlay now and restores the normal state 4 s later on the main queue.
    void brieflyDisplayContentCopied();
    void showLoading();
    void hideLoading();
    void prepareForReuse() override;

    const std::shared_ptr<sdk::ImageView>& imageView();
    const std::shared_ptr<sdk::View>& textContentBackground();
    const std::shared_ptr<sdk::Label>& nameLabel();
    const std::shared_ptr<sdk::View>& dimmingView();
    const std::shared_ptr<sdk::Label>& contentCopiedLabel();
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicatorView();

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void traitCollectionDidChange(const sdk::TraitCollection& previous) override;

private:
    std::shared_ptr<sdk::ImageView> imageView_;
    std::shared_ptr<sdk::View> textContentBackground_;
    std::shared_ptr<sdk::Label> nameLabel_;
    std::shared_ptr<sdk::View> dimmingView_;
    std::shared_ptr<sdk::Label> contentCopiedLabel_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView_;
};

class ContentItemTextCollectionViewCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static std::shared_ptr<ContentItemTextCollectionViewCell> make(const std::string& reuseIdentifier);
    explicit ContentItemTextCollectionViewCell(std::string reuseIdentifier)
        : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}

    const std::shared_ptr<sdk::Label>& textLabel();

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void traitCollectionDidChange(const sdk::TraitCollection& previous) override;

private:
    std::shared_ptr<sdk::Label> textLabel_;
};

}  // namespace RovadaKeyboard
