// CardKit.h — the stand-in of the outside card-display kit: the card table, its configuration
// object and the cards. Asked to load a consultant's cards, the table fetches them from the card
// service with the configured access token, draws one cell a card, tells its items delegate, and
// tells its actions delegate when a cell is tapped. It also records every setting and load, and
// lets tests deliver cards and fire the callbacks of the kit's other actions.
#pragma once

#include <sdk/ui/Controls.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Lists.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

namespace sdk {
class ViewController;
}

namespace sdk::cards {

struct CardContent {
    std::optional<std::string> type;  // "VIDEO", "IMAGE", ...
    std::optional<std::string> url;
    bool operator==(const CardContent&) const = default;
};

struct Card {
    std::optional<std::string> name;
    std::optional<std::string> itemId;
    std::optional<std::string> treatmentCode;
    std::optional<std::string> uniqueIdentifier;
    std::optional<std::string> creationTime;
    std::vector<CardContent> contents;
    bool operator==(const Card&) const = default;
};

struct CardsResponse {
    std::optional<std::vector<Card>> cards;
    bool operator==(const CardsResponse&) const = default;

    // The card service's answer {"cards": [...]}; nothing for text that is no such object, no
    // cards when "cards" is no list; entries that are no objects are left out.
    static std::optional<CardsResponse> fromJSONText(std::string_view text);
};

// Where the kit's card service is: the main bundle's "CARDS_URL" (ZV_INFO_CARDS_URL at run time),
// else the local back end's "/cards-service/cards" (ZV_LOCAL_BACKEND); none without either.
struct CardService {
    static constexpr std::string_view urlKey = "CARDS_URL";
    static std::optional<std::string> url();
};

// The callbacks of the kit (both of the table's delegates).
class CardTableDelegate {
public:
    virtual ~CardTableDelegate() = default;
    virtual void onItensReloaded(const std::optional<CardsResponse>& response) = 0;
    virtual void onCardClicked(const std::optional<Card>& card, bool isBack) = 0;
    virtual void onOptionItemCompleted(const std::string& action, const std::string& actionText,
                                       const std::optional<Card>& card, bool isBack) = 0;
    virtual void onTouchLinkText(const std::string& deeplink, sdk::ViewController* viewController,
                                 const std::optional<Card>& card) = 0;
};

enum class Environment { test = 1, production = 2 };

// The kit's languages, in the kit's order.
inline const std::vector<std::string>& languages() {
    static const std::vector<std::string> list{"pt-BR", "en", "es"};
    return list;
}

// The configuration: every setting is kept as given and each call is recorded by name.
class JXTableViewManager {
public:
    void prepare() { calls.push_back("prepare"); }
    void setClientId(std::optional<std::string> v) { clientId = std::move(v); calls.push_back("clientId"); }
    void setCountry(std::optional<std::string> v) { country = std::move(v); calls.push_back("country"); }
    void setEnvironment(Environment v) { environment = v; calls.push_back("environment"); }
    void setApiKey(std::string v) { apiKey = std::move(v); calls.push_back("apiKey"); }
    void setDelegate(std::weak_ptr<CardTableDelegate> v) { delegate = std::move(v); calls.push_back("delegate"); }
    void setAccessToken(std::optional<std::string> v) { accessToken = std::move(v); calls.push_back("accessToken"); }
    void setShowsHeader(bool v) { showsHeader = v; calls.push_back("showsHeader"); }
    void setSegment(std::string v) { segment = std::move(v); calls.push_back("segment"); }
    void setTopInset(double v) { topInset = v; calls.push_back("topInset"); }
    void setDebug(bool v) { debug = v; calls.push_back("debug"); }
    void setLegacy(bool v) { legacy = v; calls.push_back("legacy"); }
    void setBrand(std::string v) { brand = std::move(v); calls.push_back("brand"); }
    void setUserCode(std::optional<std::string> v) { userCode = std::move(v); calls.push_back("userCode"); }
    void setLanguage(int position) { language = position; calls.push_back("language"); }

    std::vector<std::string> calls;
    std::optional<std::string> clientId, country, accessToken, userCode;
    std::optional<Environment> environment;
    std::string apiKey, segment, brand;
    std::weak_ptr<CardTableDelegate> delegate;
    bool showsHeader = true, debug = true, legacy = false;
    double topInset = -1;
    std::optional<int> language;
};

// The card table.
// The cell the table shows for a card: picture band, play badge of a video card, the card's name.
std::shared_ptr<sdk::Button> makeCardCell(const Card& card);

// What a tap on a video card opens: the kit's own player over the screen the table stands in,
// playing the card's "VIDEO" content from its start under the card's name, its first "IMAGE"
// content as the poster until the movie's picture comes, with a button that closes it.
class CardVideoViewController : public sdk::ViewController {
public:
    static constexpr std::string_view identifier = "cardVideo";
    static constexpr std::string_view closeIdentifier = "cardVideo.close";
    explicit CardVideoViewController(Card card);
    const Card& card() const { return card_; }
    // The movie's address (the card's "VIDEO" content).
    const std::string& videoURL() const { return videoURL_; }
    std::shared_ptr<sdk::View> playerView() const { return player_; }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    Card card_;
    std::string videoURL_;
    std::shared_ptr<sdk::View> player_;
};

// The card's "VIDEO" content address, or nothing for a card without one.
std::optional<std::string> videoOf(const Card& card);

// The card table: one row a card, under the header its host gives it (setTableHeaderView),
// scrolling as one list.
class JXTableViewController : public sdk::TableView {
public:
    // A card's row: the card and the space around it.
    static constexpr double rowSpacing = 8;
    static constexpr double sideInset = 16;
    JXTableViewController();

    using Transform = std::function<std::string(const std::string&)>;
    // Each drawn card's cell: "card.<item id>" (its position without one), titled with its name.
    // A tap on it is a click on the card, then, for a card with "LINK" content, a touch of that
    // link, and for a video card the kit's player over the topmost screen of the table's window.
    static constexpr std::string_view cellIdentifierPrefix = "card.";

    void setDelegates(std::weak_ptr<CardTableDelegate> itemsDelegate, std::weak_ptr<CardTableDelegate> actionsDelegate) {
        itemsDelegate_ = std::move(itemsDelegate);
        actionsDelegate_ = std::move(actionsDelegate);
    }
    void setManager(std::shared_ptr<JXTableViewManager> manager) { manager_ = std::move(manager); }
    const std::shared_ptr<JXTableViewManager>& manager() const { return manager_; }
    // Fetches the cards of a consultant (the code passed through both transforms) from the card
    // service with the manager's access token: "<service>?userCode=<code>" with the token as
    // bearer and the manager's country, when it has one, as the "country" header. On the main queue the cards are drawn and the items delegate hears the response;
    // without a token, a service or a readable answer it hears nothing (no response).
    void load(const std::string& userCode, Transform before, Transform after);
    std::vector<std::string> loadedUserCodes;

    // The cards the table shows.
    const std::vector<Card>& cards() const { return cards_; }

    // What the kit does when cards arrive (a test may hand them in): draws them, then the items
    // delegate hears the response.
    void deliver(const std::optional<CardsResponse>& response);
    // What the kit does when the user taps a card: the actions delegate hears it.
    void tapCard(const std::optional<Card>& card) {
        if (auto d = actionsDelegate_.lock()) d->onCardClicked(card, false);
    }
    void completeOption(const std::string& action, const std::string& actionText, const std::optional<Card>& card) {
        if (auto d = actionsDelegate_.lock()) d->onOptionItemCompleted(action, actionText, card, false);
    }
    void touchLink(const std::string& deeplink, sdk::ViewController* from, const std::optional<Card>& card) {
        if (auto d = actionsDelegate_.lock()) d->onTouchLinkText(deeplink, from, card);
    }
    // Presents the player of a video card over the topmost screen of the table's window; false
    // for a card without a movie or a table in no window.
    bool playVideo(const Card& card);

private:
    class Rows;
    void draw();
    std::weak_ptr<CardTableDelegate> itemsDelegate_, actionsDelegate_;
    std::shared_ptr<JXTableViewManager> manager_;
    std::vector<Card> cards_;
    std::shared_ptr<Rows> rows_;
};

}  // namespace sdk::cards
