// ZVPageCells.h — the rows of a content page: title, text, images, embedded player, event date
// and place, and the button or link row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/net/TransportSecurity.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/web/WebView.h>

#include "features/content/pages/ZVPageViewModel.h"
#include "platform/uikit/Buttons.h"

namespace Zadovov {

class ZVPageTitleTableViewCell final : public sdk::TableViewCell {
public:
    ZVPageTitleTableViewCell(Style style, std::string reuseIdentifier);
    // Builds the row's views once it is owned (called by the table's registration).
    void build();
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::Label> descriptionLabel;
    std::shared_ptr<ZVPageCellViewModel> viewModel;
    void configure();

private:
    bool built_ = false;
};

class ZVPageTextTableViewCell final : public sdk::TableViewCell {
public:
    ZVPageTextTableViewCell(Style style, std::string reuseIdentifier);
    // Builds the row's views once it is owned (called by the table's registration).
    void build();
    std::shared_ptr<sdk::Label> pageTextLabel;
    std::shared_ptr<ZVPageCellViewModel> viewModel;
    void configure();

private:
    bool built_ = false;
};

// Both image rows: the block's image (or main image) fills the row.
class ZVPageImageTableViewCell : public sdk::TableViewCell {
public:
    ZVPageImageTableViewCell(Style style, std::string reuseIdentifier);
    // Builds the row's views once it is owned (called by the table's registration).
    void build();
    std::shared_ptr<sdk::ImageView> pageImageView;
    void configure(const std::shared_ptr<ZVPageCellViewModel>& viewModel);
    void prepareForReuse() override;

private:
    bool built_ = false;
};
class ZVPageImageMainTableViewCell final : public ZVPageImageTableViewCell {
public:
    using ZVPageImageTableViewCell::ZVPageImageTableViewCell;
};

// Lets the embedded page show only the player frames of the allowed hosts (https only, but for a
// listed loopback host).
class ZVPageEmbedPolicy final : public sdk::NavigationDelegate {
public:
    explicit ZVPageEmbedPolicy(std::vector<std::string> playerHosts) : playerHosts(std::move(playerHosts)) {}
    std::vector<std::string> playerHosts;
    // The hosts plain http may reach (the run's setting); a listed player off them needs https.
    std::vector<std::string> plainHTTPHosts = sdk::plainHTTPHosts();
    void decidePolicyFor(const std::shared_ptr<sdk::WebView>& webView, const sdk::NavigationAction& action,
                         std::function<void(sdk::NavigationActionPolicy)> decisionHandler) override;
    // The player hosts of the setting "CONTENT_PLAYER_HOSTS" (comma-separated).
    static std::vector<std::string> configuredHosts();
};

class ZVPageEmbedTableViewCell final : public sdk::TableViewCell {
public:
    ZVPageEmbedTableViewCell(Style style, std::string reuseIdentifier);
    std::shared_ptr<sdk::WebView> webView();
    std::shared_ptr<ZVPageCellViewModel> viewModel;
    std::shared_ptr<ZVPageEmbedPolicy> policy;
    void configure();

private:
    std::shared_ptr<sdk::WebView> webView_;
};

class ZVPageLocationTableViewCell final : public sdk::TableViewCell {
public:
    ZVPageLocationTableViewCell(Style style, std::string reuseIdentifier);
    // Builds the row's views once it is owned (called by the table's registration).
    void build();
    std::shared_ptr<sdk::StackView> stackView;
    std::shared_ptr<sdk::View> dateContainerView;
    std::shared_ptr<sdk::View> locationContainerView;
    std::shared_ptr<sdk::ImageView> dateIconImageView;
    std::shared_ptr<sdk::ImageView> locationIconImageView;
    std::shared_ptr<sdk::Label> dateTitleLabel;
    std::shared_ptr<sdk::Label> locationTitleLabel;
    std::shared_ptr<sdk::Label> dateDescriptionLabel;
    std::shared_ptr<sdk::Label> locationDescriptionLabel;
    std::shared_ptr<sdk::Label> hourLabel;
    std::shared_ptr<ZVPageCellViewModel> viewModel;
    void configure();

private:
    bool built_ = false;
};

class ZVPageLinkTableViewCell final : public sdk::TableViewCell {
public:
    ZVPageLinkTableViewCell(Style style, std::string reuseIdentifier);
    // Builds the row's views once it is owned (called by the table's registration).
    void build();
    std::shared_ptr<JXButton> seeMoreButton;
    std::function<void(const std::shared_ptr<ZVPageCellViewModel>&)> buttonAction;
    std::shared_ptr<ZVPageCellViewModel> viewModel;
    void configure();
    void buttonTapped();

private:
    bool built_ = false;
};

}  // namespace Zadovov
