// CardKit.cpp — the card table: fetching a consultant's cards from the card service, reading its
// answer, drawing one cell a card and telling the delegates.
#include "sdk/cards/CardKit.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>
#include <sdk/media/VideoPlayerView.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Window.h>
#include <sdk/foundation/JSON.h>

namespace sdk::cards {

namespace {
// Fetches a consultant's cards, reads the JSON answer and shows one tappable cell for each card.
// Every outcome of load, failures included, ends in deliver on the main queue, which stores and
// redraws the cards if there is a list and then tells the items delegate. Rows builds the cells
// from the stored cards; a tap goes to the actions delegate and, for a card with a movie, opens
// the player screen. Network, image and tap callbacks hold their targets weakly, so a late one
// does nothing. The table and the player screen must be owned by a shared_ptr, because both call
// shared_from_this.
std::optional<std::string> text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // A missing key, a null and a number are all treated alike, as no value; get<std::string>()
    // would throw on anything but a string.
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

// Gives three different results that deliver tells apart: [] is no object and gives nothing, {}
// gives a response without a list, and {"cards": []} gives an empty list. Only a list, even an
// empty one, replaces the cards on show.
std::optional<CardsResponse> CardsResponse::fromJSONText(std::string_view body) {
    const auto json = sdk::json::parseOrDiscarded(body);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    CardsResponse response;
    const auto cards = json.find("cards");
    if (cards == json.end() || !cards->is_array()) return response;
    std::vector<Card> list;
    for (const auto& element : *cards) {
        // One bad entry does not spoil the rest: [1, {}] gives a single card with all its texts
        // unset.
        if (!element.is_object()) continue;
        Card card;
        card.name = text(element, "name");
        card.itemId = text(element, "itemId");
        card.treatmentCode = text(element, "treatmentCode");
        card.uniqueIdentifier = text(element, "uniqueIdentifier");
        card.creationTime = text(element, "creationTime");
        // A card whose contents are missing or not a list is kept, only without contents.
        if (auto contents = element.find("contents"); contents != element.end() && contents->is_array())
            for (const auto& c : *contents)
                if (c.is_object()) card.contents.push_back({text(c, "type"), text(c, "url")});
        list.push_back(std::move(card));
    }
    response.cards = std::move(list);
    return response;
}

std::optional<std::string> CardService::url() {
    // An empty configured address counts as none and falls through to the local back end.
    if (auto value = Bundle::main().object(urlKey); value && value->string() && !value->string()->empty())
        return *value->string();
    // The path is appended as it stands, so the variable should hold the address without a slash
    // at its end.
    if (const char* local = std::getenv("ZV_LOCAL_BACKEND"); local && *local) return std::string(local) + "/cards-service/cards";
    return std::nullopt;
}

void JXTableViewController::load(const std::string& userCode, Transform before, Transform after) {
    // The transforms run only as a pair, before first and then after on its result; if either is
    // missing, the code is used as given.
    const std::string code = before && after ? after(before(userCode)) : userCode;
    // Recorded ahead of the checks below, so a load that ends up sending no request is listed too.
    loadedUserCodes.push_back(code);
    std::weak_ptr<JXTableViewController> weak = std::static_pointer_cast<JXTableViewController>(shared_from_this());
    // All ways out of load go through this function. It queues the delivery even for an early
    // refusal, so the delegate is not called from inside load, and a table destroyed in the
    // meantime is skipped.
    auto answer = [weak](std::optional<CardsResponse> response) {
        DispatchQueue::main().async([weak, response = std::move(response)] {
            if (auto self = weak.lock()) self->deliver(response);
        });
    };
    // Copied at the time of the call: a token set on the manager later applies to the next load
    // and not to this one.
    const auto token = manager_ ? manager_->accessToken : std::nullopt;
    const auto service = CardService::url();
    // The code is tested after the transforms, which may have emptied it. No request is made in
    // these cases, but deliver still runs and the delegate hears an empty response.
    if (!token || token->empty() || !service || code.empty()) return answer(std::nullopt);
    // Only digits stay as they are, so no character of the code can end the parameter or start
    // another one: "12&3" is sent as "12%263".
    auto url = URL::fromString(*service + "?userCode=" + addingPercentEncoding(code, CharacterSet("0123456789")));
    if (!url) return answer(std::nullopt);
    URLRequest request(*url);
    request.setValue("Bearer " + *token, "Authorization");
    request.setValue(std::string("application/json"), "Accept");
    // The service answers the cards in the language of the country the kit is set up with.
    if (manager_ && manager_->country && !manager_->country->empty()) request.setValue(*manager_->country, "country");
    auto task = URLSession::limited().dataTask(
        std::move(request), [answer](std::optional<Data> data, std::shared_ptr<const URLResponse> response,
                                     std::optional<Error> error) {
            // The cast gives null both for a missing response and for one that is not HTTP, so the
            // single test below covers the two.
            const auto* http = dynamic_cast<const HTTPURLResponse*>(response.get());
            // Nothing but 200 is accepted; another success status, such as 204, is reported as no
            // response.
            if (error || !http || http->statusCode() != 200 || !data) return answer(std::nullopt);
            // The view points into the received bytes without copying them, which is fine because
            // the parsing ends before data goes away.
            answer(CardsResponse::fromJSONText(std::string_view(reinterpret_cast<const char*>(data->data()), data->size())));
        });
    // A data task is created suspended, so without this call the request would not be sent and the
    // delegate would hear nothing.
    task->resume();
}

// A failed load leaves the shown cards alone: a table with three cards still has three, while the
// delegate is told that there was no response. The cards are replaced before the delegate is
// called, so it can already read the new ones from cards().
void JXTableViewController::deliver(const std::optional<CardsResponse>& response) {
    if (response && response->cards) {
        cards_ = *response->cards;
        draw();
    }
    if (auto d = itemsDelegate_.lock()) d->onItensReloaded(response);
}

namespace card_kit_cells {
namespace {
// The heights of a cell's two parts, 112 + 48 = 160 points. The cell's own constraint and the
// table's rowHeight are both worked out from them, so changing them here keeps the two in step.
constexpr double pictureHeight = 112;
constexpr double titleHeight = 48;

// A view inside a card that leaves the touches to the card.
std::shared_ptr<View> passive(std::shared_ptr<View> view) {
    // Turned off so that the constraints added by the caller decide the frame, without ones made
    // from the view's initial empty frame.
    view->translatesAutoresizingMaskIntoConstraints = false;
    view->isUserInteractionEnabled = false;
    return view;
}
}  // namespace
}  // namespace card_kit_cells

// One card: a white rounded card with its picture band on top (the first image content, loaded
// from its address; the band stays tinted while it loads or when it cannot), a play badge for a
// video card and the card's name under the picture.
std::shared_ptr<Button> makeCardCell(const Card& card) {
    namespace cells = card_kit_cells;
    // The whole card is one button, so the single action added by Rows answers a tap anywhere on
    // it.
    auto cell = Button::make(Button::Type::custom);
    cell->setTitle(card.name.value_or(""));
    cell->setTitleColor(Color::rgb255(51, 51, 51));
    cell->titleLabel()->font = Font::systemFont(16, Font::Weight::semibold);
    cell->titleLabel()->numberOfLines = 2;
    // The top inset is the height of the picture, which leaves the title the lower 48 points of
    // the card.
    cell->titleEdgeInsets = EdgeInsets{cells::pictureHeight, 12, 0, 12};
    cell->setBackgroundColor(Color::whiteColor());
    cell->layer()->cornerRadius = 12;
    // The picture band has square corners; clipping to the layer keeps them inside the card's
    // rounded ones.
    cell->layer()->masksToBounds = true;
    cell->layer()->borderWidth = 1;
    cell->layer()->borderColor = Color::rgb255(229, 229, 234);
    cell->translatesAutoresizingMaskIntoConstraints = false;
    // Only the height is fixed here; the width comes from the row, which ties the cell to both of
    // its sides.
    Constraint::activate({cell->heightAnchor().constraintEqualToConstant(cells::pictureHeight + cells::titleHeight)});

    auto band = std::make_shared<ImageView>();
    band->contentMode = ContentMode::scaleAspectFill;
    band->setBackgroundColor(Color::rgb255(247, 240, 229));
    cell->addSubview(cells::passive(band));
    Constraint::activate({band->topAnchor().constraintEqualTo(cell->topAnchor()),
                          band->leadingAnchor().constraintEqualTo(cell->leadingAnchor()),
                          band->trailingAnchor().constraintEqualTo(cell->trailingAnchor()),
                          band->heightAnchor().constraintEqualToConstant(cells::pictureHeight)});
    bool video = false;
    for (const auto& content : card.contents) {
        if (content.type == "VIDEO") video = true;
        if (content.type == "IMAGE" && content.url && !content.url->empty() && !band->image()) {
            // The picture may arrive after a reload has dropped this cell, so the callback must
            // not keep the view alive.
            std::weak_ptr<ImageView> target = band;
            ImageLoader::shared().load(*content.url, [target](const Result<Image, Error>& result) {
                if (auto view = target.lock(); view && result.isSuccess()) view->setImage(result.value());
            });
        }
    }
    if (video) {
        auto badge = std::make_shared<View>();
        badge->setBackgroundColor(Color::black().withAlphaComponent(0.45));
        // Half of the badge's side of 40, which makes it a circle.
        badge->layer()->cornerRadius = 20;
        cell->addSubview(cells::passive(badge));
        auto play = std::make_shared<Label>();
        play->setText("\u25B6");
        play->font = Font::systemFont(18);
        play->textAlignment = TextAlignment::center;
        play->textColor = Color::whiteColor();
        badge->addSubview(cells::passive(play));
        Constraint::activate({badge->centerXAnchor().constraintEqualTo(band->centerXAnchor()),
                              badge->centerYAnchor().constraintEqualTo(band->centerYAnchor()),
                              badge->widthAnchor().constraintEqualToConstant(40),
                              badge->heightAnchor().constraintEqualToConstant(40),
                              play->centerXAnchor().constraintEqualTo(badge->centerXAnchor()),
                              play->centerYAnchor().constraintEqualTo(badge->centerYAnchor()),
                              play->widthAnchor().constraintEqualToConstant(40),
                              play->heightAnchor().constraintEqualToConstant(40)});
    }
    return cell;
}

// The table's rows: one cell a card, the card's own view inside it.
class JXTableViewController::Rows final : public TableViewDataSource, public TableViewDelegate {
public:
    // The table owns this object through rows_, so a strong pointer back to it would keep both
    // alive for good.
    explicit Rows(std::weak_ptr<JXTableViewController> table) : table_(std::move(table)) {}
    int numberOfRowsInSection(TableView&, int) override {
        auto table = table_.lock();
        return table ? static_cast<int>(table->cards_.size()) : 0;
    }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView&, const IndexPath& indexPath) override {
        auto row = std::make_shared<TableViewCell>(TableViewCell::Style::defaultStyle, "card");
        // The button inside handles the tap, so the row itself shows no selection.
        row->selectionStyle = TableViewCell::SelectionStyle::none;
        row->setBackgroundColor(Color::clear());
        auto table = table_.lock();
        // A position beyond the current cards gives a blank row and no read past the end of the
        // vector.
        if (!table || indexPath.row >= static_cast<int>(table->cards_.size())) return row;
        const auto& card = table->cards_[static_cast<std::size_t>(indexPath.row)];
        auto cell = makeCardCell(card);
        // An item id of 17 gives "card.17"; without an id the third row gives "card.2", so that
        // name depends on the order of the cards.
        cell->accessibilityIdentifier = std::string(cellIdentifierPrefix) + card.itemId.value_or(std::to_string(indexPath.row));
        std::weak_ptr<JXTableViewController> weak = table;
        // The action keeps its own copy of the card, so a tap acts on what was drawn even if a
        // delegate's reply replaces the table's cards halfway through.
        cell->addAction(
            [weak, card](Control&) {
                // Locked once for the whole action: the table stays alive through all the steps
                // below, even if a delegate lets go of it.
                auto self = weak.lock();
                if (!self) return;
                self->tapCard(card);
                // A card with link content opens its link: the actions delegate hears the touch.
                for (const auto& content : card.contents) {
                    if (content.type == "LINK" && content.url && !content.url->empty()) {
                        // No screen is passed along, so the delegate has to be ready for a null
                        // view controller.
                        self->touchLink(*content.url, nullptr, card);
                        // Only the first link with an address is opened, so one tap gives at most
                        // one touch.
                        break;
                    }
                }
                // A video card plays its movie in the kit's own player.
                self->playVideo(card);
            },
            ControlEvent::touchUpInside);
        auto content = row->contentView();
        content->addSubview(cell);
        // There is no bottom constraint: in a row of 168 the cell starts at 4 and is 160 high,
        // which leaves 4 below it and 8 between two cards. The cell has to be in the content view
        // before constraints between the two are activated.
        Constraint::activate({cell->topAnchor().constraintEqualTo(content->topAnchor(), rowSpacing / 2),
                              cell->leadingAnchor().constraintEqualTo(content->leadingAnchor(), sideInset),
                              cell->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -sideInset)});
        return row;
    }

private:
    std::weak_ptr<JXTableViewController> table_;
};

// The data source is not set here because shared_from_this cannot be used during construction;
// draw sets it the first time cards arrive.
JXTableViewController::JXTableViewController() : TableView(Rect{}, Style::plain) {
    separatorStyle = SeparatorStyle::none;
    // 112 + 48 + 8 = 168 points for each row.
    rowHeight = card_kit_cells::pictureHeight + card_kit_cells::titleHeight + rowSpacing;
    setBackgroundColor(Color::clear());
}

void JXTableViewController::draw() {
    // Made once and kept for the life of the table; later draws only reload, since Rows reads the
    // table's current cards each time it is asked.
    if (!rows_) {
        rows_ = std::make_shared<Rows>(std::static_pointer_cast<JXTableViewController>(shared_from_this()));
        setDataSource(rows_);
        setDelegate(rows_);
    }
    reloadData();
}

// Passes over a "VIDEO" entry without an address and goes on to the next one, so the result is
// never an empty string.
std::optional<std::string> videoOf(const Card& card) {
    for (const auto& content : card.contents)
        if (content.type == "VIDEO" && content.url && !content.url->empty()) return content.url;
    return std::nullopt;
}

bool JXTableViewController::playVideo(const Card& card) {
    if (!videoOf(card)) return false;
    auto shownIn = window();
    auto top = shownIn ? shownIn->rootViewController() : nullptr;
    // Covers a table that is in no window as well as a window without a root screen.
    if (!top) return false;
    while (auto presented = top->presentedViewController()) top = presented;
    // By now top is the last screen in the chain of presented ones, so the player opens above
    // anything already shown over the table's own screen.
    auto player = std::make_shared<CardVideoViewController>(card);
    player->modalPresentationStyle = ModalPresentationStyle::fullScreen;
    top->present(player, true);
    return true;
}

// Reads card_ and not the parameter, which has been moved from by then. This relies on card_ being
// declared before videoURL_ in the class, because members are initialised in that order.
CardVideoViewController::CardVideoViewController(Card card) : card_(std::move(card)), videoURL_(videoOf(card_).value_or("")) {}

void CardVideoViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = std::string(identifier);
    root->setBackgroundColor(Color::black());
    auto poster = std::make_shared<ImageView>();
    poster->contentMode = ContentMode::scaleAspectFit;
    poster->accessibilityIdentifier = "cardVideo.poster";
    for (const auto& content : card_.contents) {
        // Goes on to the first image that has an address; the break below then stops the search,
        // so one poster at most is loaded.
        if (content.type != "IMAGE" || !content.url || content.url->empty()) continue;
        std::weak_ptr<ImageView> target = poster;
        ImageLoader::shared().load(*content.url, [target](const Result<Image, Error>& result) {
            if (auto view = target.lock(); view && result.isSuccess()) view->setImage(result.value());
        });
        break;
    }
    auto movie = VideoPlayerView::make();
    movie->configuration.hidesControlsWhilePlaying = false;
    // A clear background lets the poster, which lies underneath, show until the movie has a
    // picture of its own.
    movie->setBackgroundColor(Color::clear());
    movie->setURLs({videoURL_});
    movie->accessibilityIdentifier = "cardVideo.player";
    player_ = movie;
    auto title = std::make_shared<Label>();
    title->setText(card_.name.value_or(""));
    title->textColor = Color::whiteColor();
    title->font = Font::systemFont(17, Font::Weight::semibold);
    title->numberOfLines = 2;
    auto close = Button::make(Button::Type::custom);
    close->setTitle("\u2715");
    close->setTitleColor(Color::whiteColor());
    close->titleLabel()->font = Font::systemFont(20, Font::Weight::semibold);
    close->accessibilityIdentifier = std::string(closeIdentifier);
    close->accessibilityLabel = "Close";
    // The button belongs to this screen's view, so an action holding the screen strongly would
    // form a cycle and the screen would never be freed.
    std::weak_ptr<CardVideoViewController> weak = std::static_pointer_cast<CardVideoViewController>(shared_from_this());
    close->addAction([weak](Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    }, ControlEvent::touchUpInside);
    // The order sets the stacking: the poster goes in first and the movie covers it. All four must
    // be under root before the constraints that link them are activated.
    for (const auto& part : std::initializer_list<std::shared_ptr<View>>{poster, movie, title, close}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(part);
    }
    auto safe = root->safeAreaLayoutGuide();
    // Everything hangs from the close button: it starts 8 points below the safe top and is 44
    // high, so the movie begins at 8 + 44 + 8 = 60 and runs down to the safe bottom. The poster
    // takes the movie's edges, so both fill the same area.
    Constraint::activate({
        close->topAnchor().constraintEqualTo(safe->topAnchor(), 8),
        close->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -8),
        close->widthAnchor().constraintEqualToConstant(44),
        close->heightAnchor().constraintEqualToConstant(44),
        title->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        title->trailingAnchor().constraintEqualTo(close->leadingAnchor(), -8),
        title->centerYAnchor().constraintEqualTo(close->centerYAnchor()),
        movie->topAnchor().constraintEqualTo(close->bottomAnchor(), 8),
        movie->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        movie->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        movie->bottomAnchor().constraintEqualTo(safe->bottomAnchor()),
        poster->topAnchor().constraintEqualTo(movie->topAnchor()),
        poster->leadingAnchor().constraintEqualTo(movie->leadingAnchor()),
        poster->trailingAnchor().constraintEqualTo(movie->trailingAnchor()),
        poster->bottomAnchor().constraintEqualTo(movie->bottomAnchor()),
    });
}

// Playing starts here and not in viewDidLoad, so the movie does not run before its screen is up.
void CardVideoViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // player_ is kept as a plain View, hence the cast; it gives null, and nothing is played, if
    // the view was never loaded.
    if (auto movie = std::dynamic_pointer_cast<VideoPlayerView>(player_)) movie->play();
}

// Stops the movie however the screen goes away, not just through its close button.
void CardVideoViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (auto movie = std::dynamic_pointer_cast<VideoPlayerView>(player_)) movie->stop();
}

}  // namespace sdk::cards
