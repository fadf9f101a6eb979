// ZVHelp.cpp — help articles, the help centre, the article screen and the contact channels.
#include "features/profile/help/ZVHelp.h"

#include <charconv>

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/profile/ZVProfileText.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/rest/models/ZVPrismicModels.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov::profile {
namespace zv_help {
namespace {

// With numberOfLines at 0 the text wraps over as many lines as it needs; a caller that wants a
// limit sets its own afterwards, as ZVHelpCell::buildViews does with 2. Autoresizing translation
// is off because the caller places the label by constraints, and the constraints generated from
// its frame would conflict with them.
std::shared_ptr<sdk::Label> rowLabel(const std::string& text, sdk::Font font, sdk::Color color) {
    auto l = sdk::View::make<sdk::Label>();
    l->setText(text);
    l->font = font;
    l->textColor = color;
    l->numberOfLines = 0;
    l->translatesAutoresizingMaskIntoConstraints = false;
    return l;
}

// The screen's table over its whole height under the bar: "#F8F8F8" behind white rows of 50
// points, an empty footer so no lines follow the last row, the rows registered under `cell`.
template <class Cell>
std::shared_ptr<sdk::TableView> makeTable(const std::shared_ptr<sdk::View>& root, std::string_view identifier,
                                          std::string_view cell) {
    // Shared by the help centre and the contact screen, which differ in cell class and
    // identifiers. The caller still has to set the data source and the delegate; until then the
    // table has nothing to show.
    auto table = sdk::View::make<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::grouped);
    table->accessibilityIdentifier = std::string(identifier);
    table->translatesAutoresizingMaskIntoConstraints = false;
    table->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    // Every row has the same fixed height, so the estimate equals the real height and the scroll
    // extent doesn't shift as rows come into view.
    table->rowHeight = ZVHelpCell::rowHeight;
    table->estimatedRowHeight = ZVHelpCell::rowHeight;
    table->setTableFooterView(sdk::View::make<sdk::View>());
    // `cell` must be the same identifier that the screen's cellForRowAt dequeues with, and `Cell`
    // the type it casts to; otherwise the cast there fails and the row comes out as a bare cell.
    table->registerCell<Cell>(std::string(cell));
    // The table has to be in `root` before the constraints below are activated, since a constraint
    // needs a common ancestor for its two views.
    root->addSubview(table);
    sdk::Constraint::activate({
        table->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        table->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        table->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        table->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
    return table;
}

// Heights in points. A header with text takes 44 and a footnote 40; 12 is the bare space that
// keeps neighbouring sections apart where there is no text.
constexpr double kHeaderHeight = 44;
constexpr double kFootnoteHeight = 40;
constexpr double kSectionGap = 12;

// A section's header or footnote: its text in grey at the rows' inset (the header view lays its
// label out along its bottom edge).
std::shared_ptr<sdk::View> sectionText(const std::optional<std::string>& text, bool header) {
    // No text gives no view at all, and the contact screen's height methods then fall back to
    // kSectionGap. A present but empty string still makes a view, and there it still gets the full
    // text height.
    if (!text) return nullptr;
    auto view = std::make_shared<sdk::TableViewHeaderFooterView>();
    auto label = view->textLabel();
    label->setText(*text);
    label->font = header ? sdk::Font::systemFont(13, sdk::Font::Weight::semibold) : sdk::Font::systemFont(12);
    label->textColor = sdk::Color::hex("#777777");
    return view;
}

}  // namespace
}  // namespace zv_help

void ZVHelpCell::buildViews() {
    // The table recycles cells and cellForRowAt calls this for each row it fills, so a cell that
    // already has its label is left alone. Without the check each reuse would stack another label
    // over the old one.
    if (titleLabel) return;
    setBackgroundColor(sdk::Color::whiteColor());
    titleLabel = zv_help::rowLabel("", sdk::Font::systemFont(15), sdk::Color::hex("#333333"));
    // The row height is fixed at 50 points, which holds two lines of 15-point text; a longer title
    // is cut rather than running out of its row.
    titleLabel->numberOfLines = 2;
    auto content = contentView();
    content->addSubview(titleLabel);
    sdk::Constraint::activate({
        titleLabel->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        titleLabel->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        titleLabel->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
    });
}

std::string helpRoleTitle(const std::optional<std::string>& storedProfile) {
    const auto profile = storedProfile ? profileType::fromRawValue(sdk::ascii::uppercased(*storedProfile)) : std::nullopt;
    if (!profile) return "Todos";
    switch (*profile) {
        case ZVProfileType::ZK: return "Consultores";
        case ZVProfileType::ZKO:
        case ZVProfileType::LNN:
        case ZVProfileType::LIDER: return "Líderes";
        case ZVProfileType::SV:
        case ZVProfileType::GR: return "Fuerza de Ventas";
        case ZVProfileType::GV:
        case ZVProfileType::DV: return "Gerente de Ventas";
        default: return "Todos";
    }
}

// Without a document source the shared one is used. The profile and the country are kept as
// functions rather than values, so each search reads what is stored at that moment, and a retry
// after a change picks up the new values.
ZVHelpViewModel::ZVHelpViewModel(std::string title, std::shared_ptr<ZVContentDocumentsProtocol> documents)
    : menuTitle(std::move(title)),
      storedProfile([] { return ZVPersistencyCoordinator::string(ZVPersistencyKey::profile); }),
      countryText([] { return profileText("country"); }),
      documents_(documents ? std::move(documents) : ZVContentDocuments::shared()) {}

// First of two requests: the master ref fetched here is needed by searchArticles, which fills
// `items` and reports. A reply ends in either onArticlesDidLoad or onArticlesDidFail. The model
// must already be held by a shared_ptr; otherwise weak_from_this gives an empty pointer and the
// reply is dropped silently.
void ZVHelpViewModel::loadArticles() {
    std::weak_ptr<ZVHelpViewModel> weak = weak_from_this();
    // The weak pointer lets the model go while the request is still running; a reply that comes
    // after that does nothing. The second argument of the reply isn't used.
    documents_->fetchMasterRef([weak](std::optional<std::string> ref, bool) {
        auto self = weak.lock();
        if (!self) return;
        if (!ref) {
            if (self->onArticlesDidFail) self->onArticlesDidFail();
            return;
        }
        self->searchArticles(*ref);
    });
}

void ZVHelpViewModel::searchArticles(const std::string& masterRef) {
    const nlohmann::json parameters = {{"masterRef", masterRef},
                                       {"role", helpRoleTitle(storedProfile ? storedProfile() : std::nullopt)},
                                       {"country", countryText ? countryText() : std::string()},
                                       {"ranks", "Todos"},
                                       {"situations", "Todos"}};
    std::weak_ptr<ZVHelpViewModel> weak = weak_from_this();
    documents_->searchWithParameters(ZVEndpoint::helpArticlesSearch(), parameters, [weak](std::optional<nlohmann::json> reply) {
        auto self = weak.lock();
        if (!self) return;
        if (!reply) {
            if (self->onArticlesDidFail) self->onArticlesDidFail();
            return;
        }
        // Articles are added to the sections already there; `items` is not emptied first. The
        // screen repeats a load only from its error view, and a failed load has added nothing, so
        // the retry starts from the same sections. A reply that yields no articles still counts as
        // loaded and leaves an empty table, not an error.
        for (const auto& article : ZVHelpArticleBuilder::build(reply)) self->add(article);
        if (self->onArticlesDidLoad) self->onArticlesDidLoad();
    });
}

// Keeps one section per category, in the order in which the categories first turn up. Articles
// with the categories orders, none, orders give two sections: orders with two articles, then
// general with one, because a missing category counts as general. Within a section the articles
// keep the order of the reply.
void ZVHelpViewModel::add(const ZVHelpArticle& article) {
    const auto category = article.category.value_or(ZVHelpArticleCategory::general);
    for (auto& section : items) {
        if (section->category() == category) {
            section->helpArticles.push_back(article);
            return;
        }
    }
    items.push_back(makeHelpSection(category, std::vector<ZVHelpArticle>{article}));
}

// Each case must return a section whose category() equals `category`, as add() finds sections by
// it. A new category therefore needs its own case: through the fallback at the end it would get a
// general section, add() would never find the category again, and each of its articles would open
// another section.
std::shared_ptr<ZVHelpArticleViewModelItem> makeHelpSection(ZVHelpArticleCategory category, std::vector<ZVHelpArticle> helpArticles) {
    switch (category) {
        case ZVHelpArticleCategory::general: return std::make_shared<ZVHelpGeneralViewModel>(std::move(helpArticles));
        case ZVHelpArticleCategory::newOrder: return std::make_shared<ZVHelpNewOrderViewModel>(std::move(helpArticles));
        case ZVHelpArticleCategory::orders: return std::make_shared<ZVHelpOrdersViewModel>(std::move(helpArticles));
        case ZVHelpArticleCategory::login: return std::make_shared<ZVHelpLoginViewModel>(std::move(helpArticles));
        case ZVHelpArticleCategory::payments: return std::make_shared<ZVHelpPaymentsViewModel>(std::move(helpArticles));
    }
    return std::make_shared<ZVHelpGeneralViewModel>(std::move(helpArticles));
}

void ZVHelpViewModel::selectArticle(std::size_t section, std::size_t row) {
    // Both indices are unsigned, so a negative table index cast by the caller becomes a huge
    // number and is refused here too. A row that no longer matches the articles is ignored.
    if (section >= items.size() || row >= items[section]->helpArticles.size()) return;
    if (onArticleDidPressed) onArticleDidPressed(items[section]->helpArticles[row]);
}

// The separator goes before each paragraph but the first, so nothing trails the last one: "A" and
// "B" give "A", a blank line, "B". An article without paragraphs gives an empty string.
std::string ZVHelpDetailViewController::articleText(const ZVHelpArticle& article) {
    std::string out;
    for (std::size_t i = 0; i < article.text.size(); ++i) {
        if (i > 0) out += "\n\n";
        out += article.text[i];
    }
    return out;
}

void ZVHelpDetailViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::whiteColor());
    articleTextView = sdk::View::make<sdk::TextView>();
    articleTextView->accessibilityIdentifier = std::string(textIdentifier);
    articleTextView->isEditable = false;
    articleTextView->font = sdk::Font::systemFont(14);
    articleTextView->textColor = sdk::Color::hex("#777777");
    articleImage = sdk::View::make<sdk::ImageView>();
    articleImage->accessibilityIdentifier = std::string(imageIdentifier);
    auto model = viewModel<ZVHelpDetailViewModel>();
    // A picture needs an address that parses and has a scheme; a bare file name or path counts as
    // no picture. The same flag hides the view here and skips the download at the end, so the two
    // can't disagree.
    const auto url = model ? sdk::URL::fromString(model->helpArticle.imageURL) : std::nullopt;
    const bool noPicture = model && (model->helpArticle.imageURL.empty() || !url || !url->scheme());
    // A hidden picture gives up its place in the stack, so the text starts at the top.
    articleImage->setHidden(noPicture);
    articleImage->contentMode = sdk::ContentMode::scaleAspectFit;
    stackViewArticle = sdk::View::make<sdk::StackView>();
    stackViewArticle->axis = sdk::StackView::Axis::vertical;
    // The stack leaves out the spacing of a hidden arranged view as well, so an article without a
    // picture has no 12-point gap above its text.
    stackViewArticle->spacing = 12;
    stackViewArticle->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(stackViewArticle);
    stackViewArticle->addArrangedSubview(articleImage);
    stackViewArticle->addArrangedSubview(articleTextView);
    auto safe = root->safeAreaLayoutGuide();
    // Only the picture has a fixed height, 160 points. The stack is pinned on all four sides, so
    // the text view takes whatever height remains.
    sdk::Constraint::activate({
        stackViewArticle->topAnchor().constraintEqualTo(safe->topAnchor(), 16),
        stackViewArticle->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        stackViewArticle->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        stackViewArticle->bottomAnchor().constraintEqualTo(safe->bottomAnchor()),
        articleImage->heightAnchor().constraintEqualToConstant(160),
    });
    setNavigationBarShadowUnlessPaged(*this);
    // The views above are built even without a model, so the outlets are never null after loading;
    // from here on the article itself is needed.
    if (!model) return;
    setTitle(model->helpArticle.title.value_or(""));
    // Grey system text at 14 points with 6 points between lines, over the whole article.
    articleTextView->setAttributedText(attributed(articleText(model->helpArticle), 6, 14, sdk::Color::hex("#777777")));
    if (noPicture) return;
    // The download may outlast the screen, so the image view is held weakly and a late picture is
    // dropped. A failed download leaves the view without an image and the text as it is.
    std::weak_ptr<sdk::ImageView> image = articleImage;
    sdk::ImageLoader::shared().load(model->helpArticle.imageURL, [image](const sdk::Result<sdk::Image, sdk::Error>& loaded) {
        if (auto view = image.lock(); view && loaded) view->setImage(loaded.value());
    });
}

void ZVHelpDetailViewController::open(const ZVHelpArticle& article, sdk::ViewController& from) { openHelpArticle(article, from); }

void ZVHelpViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setNavigationBarShadowUnlessPaged(*this);
    auto root = view();
    root->accessibilityIdentifier = std::string(identifier);
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    auto model = helpViewModel();
    if (model) {
        // The title found is written back to the model, so model and navigation bar agree from
        // here on.
        if (model->menuTitle.empty()) model->menuTitle = title();
        setTitle(model->menuTitle);
    }
    tableView = zv_help::makeTable<ZVHelpCell>(root, tableIdentifier, ZVHelpCell::reuseIdentifier);
    // shared_from_this needs the screen to be owned by a shared_ptr already, as the scene
    // factories in registerHelpScenes make it; on any other object it throws.
    auto self = std::static_pointer_cast<ZVHelpViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<sdk::TableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<sdk::TableViewDelegate>(self));
    startLoading();
    if (!model) return;
    // The screen holds the model and the model holds these callbacks, so a strong pointer in them
    // would form a cycle and neither would ever be freed.
    std::weak_ptr<ZVHelpViewController> weak = self;
    // The reply's thread is not assumed: the result is passed to the main queue, where views may
    // be touched. The weak pointer is locked only there, so a screen closed in between is not
    // brought back.
    model->onArticlesDidLoad = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showArticles();
        });
    };
    model->onArticlesDidFail = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showLoadError();
        });
    };
    // No hop to the main queue here, because selectArticle calls this directly from the table's
    // row selection, which already runs there.
    model->onArticleDidPressed = [weak](const ZVHelpArticle& article) {
        if (auto self = weak.lock()) ZVHelpDetailViewController::open(article, *self);
    };
    // Comes last: the callbacks have to be in place before the request starts, or a quick reply
    // would find none and the screen would keep its loading view.
    model->loadArticles();
}

void ZVHelpViewController::showArticles() {
    stopLoading();
    tableView->reloadData();
}

int ZVHelpViewController::numberOfSections(sdk::TableView&) {
    auto model = helpViewModel();
    return model ? static_cast<int>(model->items.size()) : 0;
}

std::optional<std::string> ZVHelpViewController::titleForHeaderInSection(sdk::TableView&, int section) {
    auto model = helpViewModel();
    if (!model) return std::nullopt;
    // A section out of range gets an empty title, hence an empty header view, while a missing
    // model gives no title and no view.
    if (section < 0 || static_cast<std::size_t>(section) >= model->items.size()) return std::string();
    return model->items[static_cast<std::size_t>(section)]->sectionTitle();
}

std::shared_ptr<sdk::View> ZVHelpViewController::viewForHeaderInSection(sdk::TableView& table, int section) {
    return zv_help::sectionText(titleForHeaderInSection(table, section), true);
}

double ZVHelpViewController::heightForHeaderInSection(sdk::TableView&, int) { return zv_help::kHeaderHeight; }

double ZVHelpViewController::heightForFooterInSection(sdk::TableView&, int) { return zv_help::kSectionGap; }

int ZVHelpViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    auto model = helpViewModel();
    if (!model || section < 0 || static_cast<std::size_t>(section) >= model->items.size()) return 0;
    return static_cast<int>(model->items[static_cast<std::size_t>(section)]->rowCount());
}

std::shared_ptr<sdk::TableViewCell> ZVHelpViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto dequeued = table.dequeueReusableCell(std::string(ZVHelpCell::reuseIdentifier), indexPath);
    auto cell = std::dynamic_pointer_cast<ZVHelpCell>(dequeued);
    // A bare cell stands in when the dequeued one isn't a ZVHelpCell, so the table always gets a
    // valid cell to show.
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    cell->buildViews();
    // Identifiers count from zero: the third row of the first section is "help.row.0.2". They are
    // set on each use because a recycled cell still carries those of its former row.
    cell->accessibilityIdentifier = "help.row." + std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
    std::string text;
    if (auto model = helpViewModel()) {
        const auto s = static_cast<std::size_t>(indexPath.section), r = static_cast<std::size_t>(indexPath.row);
        if (s < model->items.size() && r < model->items[s]->helpArticles.size())
            text = model->items[s]->helpArticles[r].title.value_or("");
    }
    // Set even when the text is empty, since a recycled cell would otherwise show the title of the
    // row it served before.
    cell->titleLabel->setText(text);
    return cell;
}

void ZVHelpViewController::didSelectRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    if (auto model = helpViewModel())
        model->selectArticle(static_cast<std::size_t>(indexPath.section), static_cast<std::size_t>(indexPath.row));
    // Done whether or not an article was opened, so the row isn't still highlighted when the user
    // comes back from the article.
    table.deselectRow(indexPath, true);
}

void ZVHelpViewController::showLoadError() {
    // Must come before errorView() is used: errorView_ starts out null and is filled through
    // setErrorView while the error is being shown. The handler is weak because the screen owns the
    // error view that stores it.
    showGeneralError(std::string(loadErrorText));
    std::weak_ptr<ZVHelpViewController> weak = std::static_pointer_cast<ZVHelpViewController>(shared_from_this());
    errorView()->onTryAgainDidPressed = [weak] {
        if (auto self = weak.lock()) self->retryLoad();
    };
}

// The model's callbacks from viewDidLoad are still installed, so asking for the articles again is
// enough; the outcome arrives through showArticles or showLoadError as before.
void ZVHelpViewController::retryLoad() {
    hideGeneralError();
    startLoading();
    if (auto model = helpViewModel()) model->loadArticles();
}

// Reads the first document of "results" and turns each slice of its "body" into one section.
// Anything missing or of the wrong shape on the way down gives an empty list, which the view model
// treats as loaded, not as failed.
std::vector<ZVContact> ZVContactUsBuilder::build(const std::optional<nlohmann::json>& reply) {
    using namespace zv_help;
    std::vector<ZVContact> out;
    if (!reply) return out;
    const auto* results = zvPrismicMember(*reply, "results");
    // The emptiness check guards front() below, which is undefined on an empty array.
    if (!results || !results->is_array() || results->empty()) return out;
    const auto* data = zvPrismicMember(results->front(), "data");
    if (!data) return out;
    const auto* body = zvPrismicMember(*data, "body");
    if (!body || !body->is_array()) return out;
    for (const auto& slice : *body) {
        // A slice without "primary" or "items" still makes a section, just without texts or
        // without rows, so sections match the slices one to one and in order.
        ZVContact contact;
        if (const auto* primary = zvPrismicMember(slice, "primary")) {
            contact.title = zvPrismicText(*primary, "title");
            contact.footnote = zvPrismicText(*primary, "footnote");
        }
        if (const auto* items = zvPrismicMember(slice, "items"); items && items->is_array())
            for (const auto& item : *items)
                contact.items.push_back({zvPrismicText(item, "phone"), zvPrismicText(item, "action"), zvPrismicText(item, "url"), zvPrismicText(item, "title")});
        out.push_back(std::move(contact));
    }
    return out;
}

ZVContactViewModel::ZVContactViewModel(std::shared_ptr<ZVContentDocumentsProtocol> documents)
    : documents_(documents ? std::move(documents) : ZVContentDocuments::shared()) {}

// Fetches the master ref, then hands it to fetchContactUs; a missing ref ends in
// onContactUsDidFail without a second request. Like the help model, this one must be owned by a
// shared_ptr for the reply to reach it.
void ZVContactViewModel::loadContactUs() {
    std::weak_ptr<ZVContactViewModel> weak = weak_from_this();
    documents_->fetchMasterRef([weak](std::optional<std::string> ref, bool) {
        auto self = weak.lock();
        if (!self) return;
        if (!ref) {
            if (self->onContactUsDidFail) self->onContactUsDidFail();
            return;
        }
        self->fetchContactUs(*ref);
    });
}

void ZVContactViewModel::fetchContactUs(const std::string& masterRef) {
    std::weak_ptr<ZVContactViewModel> weak = weak_from_this();
    documents_->search(ZVEndpoint::contactUsSearch, masterRef, [weak](std::optional<nlohmann::json> reply) {
        auto self = weak.lock();
        if (!self) return;
        if (!reply) {
            if (self->onContactUsDidFail) self->onContactUsDidFail();
            return;
        }
        // The list is replaced as a whole, so loading again never doubles the sections.
        self->tableData = ZVContactUsBuilder::build(reply);
        if (self->onContactUsDidLoad) self->onContactUsDidLoad();
    });
}

// Never returns null, which is why the table methods use the result unchecked. The model given to
// the screen is preferred, else one is created, and the first result is cached. A model assigned
// after the first call is therefore not seen, and the callbacks set in viewDidLoad stay on the
// model the table reads.
std::shared_ptr<ZVContactViewModel> ZVContactViewController::contactViewModel() {
    if (!viewModel_) {
        viewModel_ = viewModel<ZVContactViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVContactViewModel>();
    }
    return viewModel_;
}

// Decides whether a phone text may be offered for dialling. "+123" and "0123" pass; "12 34",
// "12-34", "++1", "+-1" and "" don't. A number above 9223372036854775807 fails as well, because it
// must fit the 64-bit value.
bool ZVContactViewController::isWholeNumber(const std::string& text) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // One optional sign, then digits only.
    if (*begin == '+') ++begin;
    // After a skipped plus another sign is refused; without this check from_chars would read "+-1"
    // as -1. A lone "+" leaves nothing to parse and is refused too.
    if (begin == end || *begin == '+' || (*begin == '-' && begin != text.data())) return false;
    std::int64_t value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character that isn't a digit and still reports success, so
    // "12a" is refused only because `stop` falls short of `end`.
    return ec == std::errc() && stop == end;
}

void ZVContactViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // Repeated at each appearance, because the navigation bar is shared with the other screens of
    // the stack, which may have changed it meanwhile.
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVContactViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = std::string(identifier);
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    tableView = zv_help::makeTable<ZVContactCell>(root, tableIdentifier, ZVContactCell::reuseIdentifier);
    auto self = std::static_pointer_cast<ZVContactViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<sdk::TableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<sdk::TableViewDelegate>(self));
    auto model = contactViewModel();
    std::weak_ptr<ZVContactViewController> weak = self;
    // The callbacks follow the help centre's pattern: set before the load starts, weak towards the
    // screen, and moved to the main queue before any view is touched.
    model->onContactUsDidLoad = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showContacts();
        });
    };
    model->onContactUsDidFail = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showLoadError();
        });
    };
    startLoading();
    model->loadContactUs();
}

void ZVContactViewController::showContacts() {
    stopLoading();
    tableView->reloadData();
}

int ZVContactViewController::numberOfSections(sdk::TableView&) {
    return static_cast<int>(contactViewModel()->tableData.size());
}

std::optional<std::string> ZVContactViewController::titleForHeaderInSection(sdk::TableView&, int section) {
    const auto& data = contactViewModel()->tableData;
    // Unlike the help centre, a section out of range has no title here, so it gets no header view.
    if (section < 0 || static_cast<std::size_t>(section) >= data.size()) return std::nullopt;
    return data[static_cast<std::size_t>(section)].title;
}

std::optional<std::string> ZVContactViewController::titleForFooterInSection(sdk::TableView&, int section) {
    const auto& data = contactViewModel()->tableData;
    if (section < 0 || static_cast<std::size_t>(section) >= data.size()) return std::nullopt;
    return data[static_cast<std::size_t>(section)].footnote;
}

std::shared_ptr<sdk::View> ZVContactViewController::viewForHeaderInSection(sdk::TableView& table, int section) {
    return zv_help::sectionText(titleForHeaderInSection(table, section), true);
}

std::shared_ptr<sdk::View> ZVContactViewController::viewForFooterInSection(sdk::TableView& table, int section) {
    return zv_help::sectionText(titleForFooterInSection(table, section), false);
}

// The height depends on the same title that viewForHeaderInSection uses, so view and space always
// agree. A section with a title but no footnote gets 44 points above its rows and 12 below them.
double ZVContactViewController::heightForHeaderInSection(sdk::TableView& table, int section) {
    return titleForHeaderInSection(table, section) ? zv_help::kHeaderHeight : zv_help::kSectionGap;
}

double ZVContactViewController::heightForFooterInSection(sdk::TableView& table, int section) {
    return titleForFooterInSection(table, section) ? zv_help::kFootnoteHeight : zv_help::kSectionGap;
}

int ZVContactViewController::numberOfRowsInSection(sdk::TableView&, int section) {
    const auto& data = contactViewModel()->tableData;
    if (section < 0 || static_cast<std::size_t>(section) >= data.size()) return 0;
    return static_cast<int>(data[static_cast<std::size_t>(section)].items.size());
}

std::shared_ptr<sdk::TableViewCell> ZVContactViewController::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    auto dequeued = table.dequeueReusableCell(std::string(ZVContactCell::reuseIdentifier), indexPath);
    auto cell = std::dynamic_pointer_cast<ZVContactCell>(dequeued);
    if (!cell) return std::make_shared<sdk::TableViewCell>();
    cell->buildViews();
    cell->accessibilityIdentifier = "contact.row." + std::to_string(indexPath.section) + "." + std::to_string(indexPath.row);
    const auto& data = contactViewModel()->tableData;
    const auto s = static_cast<std::size_t>(indexPath.section), r = static_cast<std::size_t>(indexPath.row);
    // A row outside the current data shows an empty title instead of reading past the list;
    // negative indices turn into huge unsigned ones and end up there as well.
    cell->titleLabel->setText(s < data.size() && r < data[s].items.size() ? data[s].items[r].title.value_or("") : std::string());
    return cell;
}

void ZVContactViewController::didSelectRowAt(sdk::TableView&, const sdk::IndexPath& indexPath) {
    const auto& data = contactViewModel()->tableData;
    const auto s = static_cast<std::size_t>(indexPath.section), r = static_cast<std::size_t>(indexPath.row);
    if (s >= data.size() || r >= data[s].items.size()) return;
    // A copy, not a reference: tableData is replaced by each successful load, and a reference into
    // it would then dangle while the action is still being carried out.
    const auto item = data[s].items[r];
    performAction(item);
}

void ZVContactViewController::showLoadError() {
    stopLoading();
    showGeneralError(profileText("error_load_generic"));
    // As in the help centre, the error has to be shown before errorView() can be used, and the
    // handler must not keep the screen alive.
    std::weak_ptr<ZVContactViewController> weak = std::static_pointer_cast<ZVContactViewController>(shared_from_this());
    errorView()->onTryAgainDidPressed = [weak] {
        if (auto self = weak.lock()) self->retryLoad();
    };
}

void ZVContactViewController::retryLoad() {
    hideGeneralError();
    startLoading();
    contactViewModel()->loadContactUs();
}

// For an action that can't be carried out. The loaded rows are still good, so the button only
// takes the error away and brings the list back, where showLoadError's button starts a new
// request.
void ZVContactViewController::showActionError() {
    showGeneralError(profileText("error_load_generic"), std::nullopt, std::nullopt, true, std::string("Volver"));
    std::weak_ptr<ZVContactViewController> weak = std::static_pointer_cast<ZVContactViewController>(shared_from_this());
    errorView()->onTryAgainDidPressed = [weak] {
        if (auto self = weak.lock()) self->hideGeneralError();
    };
}

void ZVContactViewController::performAction(const ZVContactItems& item) {
    // The actions are matched exactly, case included, so "url" is not "URL". A missing or unknown
    // action shows the error instead of leaving the tap without effect.
    if (!item.action) return showActionError();
    const auto& action = *item.action;
    if (action == "URL") {
        auto url = sdk::URL::fromString(item.url.value_or(""));
        // The scheme is compared in lower case, so "HTTPS" passes too. A missing or unparsable
        // address, or one without a scheme, leaves an empty string here and is refused below.
        const auto scheme = url && url->scheme() ? sdk::ascii::lowercased(*url->scheme()) : std::string();
        // The in-app browser shows web addresses only.
        if (scheme != "http" && scheme != "https") return showActionError();
        present(std::make_shared<sdk::SafariViewController>(item.url.value_or("")), true);
        return;
    }
    // A missing phone becomes an empty text, which isWholeNumber refuses, so it ends in the action
    // error and not in an empty sheet.
    if (action == "Phone") return showPhoneOptions({item.phone.value_or("")});
    if (action == "Bug" || action == "Idea") {
        auto& reporter = sdk::analytics::BugReporter::shared();
        reporter.setEnabledAttachmentTypes(84);
        reporter.invoke(action == "Bug" ? sdk::analytics::BugReporter::invocationModeBugReport
                                        : sdk::analytics::BugReporter::invocationModeFeedback,
                        0);
        return;
    }
    showActionError();
}

void ZVContactViewController::showPhoneOptions(const std::vector<std::string>& phones) {
    // All numbers are checked before the sheet is built: one bad number shows the error, and no
    // partial list appears.
    for (const auto& phone : phones)
        if (!isWholeNumber(phone)) return showActionError();
    auto sheet = sdk::AlertController::make("", "", sdk::AlertController::Style::actionSheet);
    for (const auto& phone : phones) {
        // `phone` is captured by value because the handler runs on a later tap, when the caller's
        // list, a temporary in performAction, is long gone.
        sheet->addAction(sdk::AlertAction::make(phone, sdk::AlertAction::Style::defaultStyle, [phone](sdk::AlertAction&) {
            std::string digits;
            for (char c : phone)
                if (c >= '0' && c <= '9') digits += c;
            const std::string address = std::string(telephoneScheme) + digits;
            auto& opener = sdk::URLOpener::shared();
            // Where the system can't open telephone addresses, as on a device without calling, the
            // tap just closes the sheet.
            if (opener.canOpenURL(address)) opener.open(address);
        }));
    }
    // The cancel entry has no handler; it only dismisses the sheet.
    sheet->addAction(sdk::AlertAction::make(profileText("cancel"), sdk::AlertAction::Style::cancel));
    present(sheet, true);
}

// Has to run before any of these scenes is asked for by name. The factories build a new screen on
// each call, so two openings share neither views nor loaded data.
void registerHelpScenes() {
    sdk::Storyboard::registerFactory("Help", "ZVHelpViewController", [] { return std::make_shared<ZVHelpViewController>(); });
    // The article screen, for the help centre and for the order and bill screens that open the
    // payment-methods article: each hands it the article in a help detail view model.
    sdk::Storyboard::registerFactory(std::string(kZVHelpStoryboardName), std::string(kZVHelpDetailSceneIdentifier),
                                     [] { return std::make_shared<ZVHelpDetailViewController>(); });
    // The contact scene carries the menu row's title until the menu gives it the chosen entry's.
    const auto contactScene = [] {
        // The same factory serves "Contact" and the menu's "contactUs" below, so both ways in give
        // the same screen. It gets no view model here; contactViewModel() creates one when the
        // screen first needs it.
        auto screen = std::make_shared<ZVContactViewController>();
        screen->setTitle(profileText("more.contact"));
        return screen;
    };
    sdk::Storyboard::registerFactory("Contact", "ZVContactViewController", contactScene);
    for (const char* option : {"helpCenter", "faqs"}) {
        // A menu entry of the help gets a help view model of no articles yet, without callbacks,
        // that shows the entry.
        ZVViewModelBuilder::registerFactory(option, [](const ZVTabMenuItem& item) { return std::make_shared<ZVHelpViewModel>(item.title()); });
        // The title is the chosen entry's, which the menu gives the screen it opens; this one
        // stands when it gives none.
        sdk::Storyboard::registerFactory("Menu", option, [] {
            // "helpCenter" and "faqs" open the same kind of screen with the same search; only the
            // title from the chosen entry can tell them apart.
            auto screen = std::make_shared<ZVHelpViewController>();
            screen->setTitle(profileText("more.help"));
            screen->baseViewModel = std::make_shared<ZVHelpViewModel>("");
            return screen;
        });
    }
    sdk::Storyboard::registerFactory("Menu", "contactUs", contactScene);
}

}  // namespace Zadovov::profile
