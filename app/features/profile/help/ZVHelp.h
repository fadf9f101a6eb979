// ZVHelp.h — the screens of the help articles: the sections of the categories, the help centre
// listing the articles by category, and the article screen (registered under "Help" for every
// area that opens an article).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/TextInput.h>

#include "features/profile/terms/ZVContentDocuments.h"
#include "platform/help/ZVHelpArticle.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::profile {

// One section of the help centre: the articles of one category.
class ZVHelpArticleViewModelItem : public ZVViewModel {
public:
    ZVHelpArticleViewModelItem(ZVHelpArticleCategory category, std::vector<ZVHelpArticle> articles)
        : helpArticles(std::move(articles)), category_(category) {}
    std::vector<ZVHelpArticle> helpArticles;
    ZVHelpArticleCategory category() const { return category_; }
    std::string sectionTitle() const { return std::string(helpArticleCategory::rawValue(category_)); }
    std::size_t rowCount() const { return helpArticles.size(); }

private:
    ZVHelpArticleCategory category_;
};

// The five sections, one per category; they differ in nothing else.
struct ZVHelpGeneralViewModel final : ZVHelpArticleViewModelItem {
    explicit ZVHelpGeneralViewModel(std::vector<ZVHelpArticle> helpArticles)
        : ZVHelpArticleViewModelItem(ZVHelpArticleCategory::general, std::move(helpArticles)) {}
};
struct ZVHelpNewOrderViewModel final : ZVHelpArticleViewModelItem {
    explicit ZVHelpNewOrderViewModel(std::vector<ZVHelpArticle> helpArticles)
        : ZVHelpArticleViewModelItem(ZVHelpArticleCategory::newOrder, std::move(helpArticles)) {}
};
struct ZVHelpOrdersViewModel final : ZVHelpArticleViewModelItem {
    explicit ZVHelpOrdersViewModel(std::vector<ZVHelpArticle> helpArticles)
        : ZVHelpArticleViewModelItem(ZVHelpArticleCategory::orders, std::move(helpArticles)) {}
};
struct ZVHelpLoginViewModel final : ZVHelpArticleViewModelItem {
    explicit ZVHelpLoginViewModel(std::vector<ZVHelpArticle> helpArticles)
        : ZVHelpArticleViewModelItem(ZVHelpArticleCategory::login, std::move(helpArticles)) {}
};
struct ZVHelpPaymentsViewModel final : ZVHelpArticleViewModelItem {
    explicit ZVHelpPaymentsViewModel(std::vector<ZVHelpArticle> helpArticles)
        : ZVHelpArticleViewModelItem(ZVHelpArticleCategory::payments, std::move(helpArticles)) {}
};
// The section of a category, holding its first articles.
std::shared_ptr<ZVHelpArticleViewModelItem> makeHelpSection(ZVHelpArticleCategory category, std::vector<ZVHelpArticle> helpArticles);

// The role title the articles are published for, from the stored profile text.
std::string helpRoleTitle(const std::optional<std::string>& storedProfile);

class ZVHelpViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVHelpViewModel> {
public:
    ZVHelpViewModel(std::string menuTitle, std::shared_ptr<ZVContentDocumentsProtocol> documents = nullptr);

    std::string menuTitle;
    std::vector<std::shared_ptr<ZVHelpArticleViewModelItem>> items;
    std::function<void()> onArticlesDidLoad;
    std::function<void()> onArticlesDidFail;
    std::function<void(const ZVHelpArticle&)> onArticleDidPressed;
    // The stored profile and the stored country's text of the key "country" (replaceable in tests).
    std::function<std::optional<std::string>()> storedProfile;
    std::function<std::string()> countryText;

    // A master without a usable ref fails like a failed request, so the error offers a retry.
    void loadArticles();
    void searchArticles(const std::string& masterRef);
    void add(const ZVHelpArticle& article);
    void selectArticle(std::size_t section, std::size_t row);

private:
    std::shared_ptr<ZVContentDocumentsProtocol> documents_;
};

class ZVHelpDetailViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Help";
    static constexpr std::string_view textIdentifier = "help.article.text";
    static constexpr std::string_view imageIdentifier = "help.article.image";

    std::shared_ptr<sdk::TextView> articleTextView;
    std::shared_ptr<sdk::ImageView> articleImage;
    // The picture over the text, filling the screen's safe area; the text scrolls within what is
    // left below the picture.
    std::shared_ptr<sdk::StackView> stackViewArticle;
    void viewDidLoad() override;
    // The paragraphs joined by a blank line.
    static std::string articleText(const ZVHelpArticle& article);
    // Opens the article on the caller's navigation controller, through the scene registry.
    static void open(const ZVHelpArticle& article, sdk::ViewController& from);
};

// A row of the help centre and of the contact screen: its title on a white row, inside the
// row's side margins.
class ZVHelpCell : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVHelpCell";
    static constexpr double rowHeight = 50;
    ZVHelpCell(Style style, std::string reuseIdentifier) : sdk::TableViewCell(style, std::move(reuseIdentifier)) {}
    // Its views, made once it is shared (the table's first use of the cell).
    void buildViews();
    std::shared_ptr<sdk::Label> titleLabel;
};

class ZVContactCell final : public ZVHelpCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVContactCell";
    using ZVHelpCell::ZVHelpCell;
};

class ZVHelpViewController : public ZVViewController,
                             public LoadingState,
                             public ZVCanShowGeneralError,
                             public sdk::TableViewDataSource,
                             public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Help";
    static constexpr std::string_view identifier = "ZVHelpViewController";
    static constexpr std::string_view tableIdentifier = "help.table";
    static constexpr std::string_view loadErrorText = "No se pudo cargar la información.";

    std::shared_ptr<ZVHelpViewModel> helpViewModel() const { return viewModel<ZVHelpViewModel>(); }
    // The title is the menu entry's: the view model's, else the one the screen was opened with.
    void viewDidLoad() override;
    void showArticles();
    void showLoadError();
    void retryLoad();

    int numberOfSections(sdk::TableView&) override;
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int section) override;
    // The section's title in the list's grey, above its rows.
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView& table, int section) override;
    double heightForHeaderInSection(sdk::TableView&, int) override;
    double heightForFooterInSection(sdk::TableView&, int) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    std::shared_ptr<sdk::TableView> tableView;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
};

// The contact channels of the "contact_us" document.
struct ZVContactItems {
    std::optional<std::string> phone, action, url, title;
    bool operator==(const ZVContactItems&) const = default;
};
struct ZVContact {
    std::optional<std::string> title, footnote;
    std::vector<ZVContactItems> items;
    bool operator==(const ZVContact&) const = default;
};
struct ZVContactUsBuilder {
    static std::vector<ZVContact> build(const std::optional<nlohmann::json>& reply);
};

class ZVContactViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVContactViewModel> {
public:
    explicit ZVContactViewModel(std::shared_ptr<ZVContentDocumentsProtocol> documents = nullptr);
    std::vector<ZVContact> tableData;
    std::function<void()> onContactUsDidLoad;
    std::function<void()> onContactUsDidFail;
    // A master without a usable ref fails like a failed request, so the error offers a retry.
    void loadContactUs();
    void fetchContactUs(const std::string& masterRef);

private:
    std::shared_ptr<ZVContentDocumentsProtocol> documents_;
};

class ZVContactViewController : public ZVViewController,
                                public LoadingState,
                                public ZVCanShowGeneralError,
                                public sdk::TableViewDataSource,
                                public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Contact";
    static constexpr std::string_view identifier = "ZVContactViewController";
    static constexpr std::string_view tableIdentifier = "contact.table";
    static constexpr std::string_view telephoneScheme = "tel://";

    std::shared_ptr<ZVContactViewModel> contactViewModel();
    void viewDidLoad() override;
    // The navigation bar's shadow, unless the screen is one of several pages of a container.
    void viewWillAppear(bool animated) override;
    void showContacts();
    void showLoadError();
    void retryLoad();
    void performAction(const ZVContactItems& item);
    void showPhoneOptions(const std::vector<std::string>& phones);
    void showActionError();
    // A whole decimal number: an optional sign, then digits only, within 64 bits.
    static bool isWholeNumber(const std::string& text);

    int numberOfSections(sdk::TableView&) override;
    std::optional<std::string> titleForHeaderInSection(sdk::TableView&, int section) override;
    std::optional<std::string> titleForFooterInSection(sdk::TableView&, int section) override;
    // The section's title above its rows and its footnote under them, in the list's grey.
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView& table, int section) override;
    std::shared_ptr<sdk::View> viewForFooterInSection(sdk::TableView& table, int section) override;
    double heightForHeaderInSection(sdk::TableView& table, int section) override;
    double heightForFooterInSection(sdk::TableView& table, int section) override;
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    // The row's action; the row stays selected.
    void didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) override;
    std::shared_ptr<sdk::TableView> tableView;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    std::shared_ptr<ZVContactViewModel> viewModel_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
};

// Registers "Help" (the help centre and the article screen) and "Contact", and the menu's
// "helpCenter", "faqs" and "contactUs" options.
void registerHelpScenes();

}  // namespace Zadovov::profile
