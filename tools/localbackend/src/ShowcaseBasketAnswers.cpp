// ShowcaseBasketAnswers.cpp — the showcase gateway's stateful basket.
#include "ShowcaseBasketAnswers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_showcase_basket_answers {
namespace {

using Json = nlohmann::json;

constexpr const char* kCollection = "showcaseBasket";
constexpr const char* kUnified = "MULTIMARCA";

GraphQLAnswer data(const std::string& root, Json value) {
    Json body = {{"data", {{root, std::move(value)}}}};
    return {200, body.dump()};
}

// One error object as the gateway writes it: the operation's path, the text, and the extensions
// with the error's code, its HTTP-like status and the gateway's own code; the synchronisation
// decodes every one of these members and refuses an answer whose errors lack any.
Json gatewayError(const std::string& root, const std::string& message, const std::string& code, int status) {
    return {{"path", Json::array({root})},
            {"message", message},
            {"extensions", {{"code", code},
                            {"error", {{"errorMessage", message}}},
                            {"statusCode", status},
                            {"vtrErrCode", "VTR-" + std::to_string(status)},
                            {"errorMessage", message}}}};
}

// A request the gateway does not execute (variables it does not take): no data at all, so that no
// caller reads the refusal as a result (an order whose answer holds no "sendBasketOrder" counts
// as sent).
// The most units one line of a basket holds.
constexpr std::int64_t kMaxLineQuantity = 999;
std::string tooManyUnits() { return "La cantidad supera las " + std::to_string(kMaxLineQuantity) + " unidades por producto."; }

GraphQLAnswer rejected(const std::string& root, const std::string& message, const std::string& code, int status) {
    Json body = {{"data", nullptr}, {"errors", Json::array({gatewayError(root, message, code, status)})}};
    return {200, body.dump()};
}

// A refusal of the add mutation, whose root field may be null: no basket products, one error.
GraphQLAnswer refusedAdd(const std::string& message, const std::string& code, int status, Json data = nullptr) {
    Json body = {{"data", {{"addProductsToCart", std::move(data)}}},
                 {"errors", Json::array({gatewayError("addProductsToCart", message, code, status)})}};
    return {200, body.dump()};
}

// The operation's variables must be exactly these keys (those marked optional may be missing).
bool hasKeys(const Json& variables, const std::set<std::string>& required, const std::set<std::string>& optional) {
    if (!variables.is_object()) return false;
    for (const auto& key : required)
        if (!variables.contains(key)) return false;
    for (const auto& [key, value] : variables.items())
        if (!required.count(key) && !optional.count(key)) return false;
    if (auto v = variables.find("version"); v != variables.end() && !(*v == "v1" || *v == "v2")) return false;
    return true;
}

std::int64_t integer(const Json& value, std::int64_t fallback = 0) {
    return value.is_number_integer() ? value.get<std::int64_t>() : fallback;
}

std::string contextOfBrand(const std::string& brand) { return brand == "VIVOZI" ? "VIVOZI" : "ZODOD"; }

// The symbol the consultant's currency is written with ("$" unless her persona says otherwise).
std::string currencySymbol(const std::optional<Persona>& persona) {
    const std::string currency = persona ? persona->facts.value("currency", std::string()) : std::string();
    if (currency == "PEN") return "S/";
    if (currency == "MYR") return "RM";
    return "$";
}

// "$ 1.234,50": a price written with grouped thousands and a decimal comma, after the symbol.
std::string priceText(double amount, const std::string& symbol) {
    const auto cents = static_cast<std::int64_t>(amount * 100 + 0.5);
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ".");
    const auto rest = cents % 100;
    return symbol + " " + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// The showcase's cards, whose products the consultant adds from the showcase, and those its search
// finds.
constexpr const char* kCardsCollection = "showcaseCards";
constexpr const char* kSearchCollection = "showcaseSearch";

// Adds to the store's catalogue each product of the cards it does not hold yet, at the purchase
// price the card shows (its regular price the one before the discount).
void takeCardProducts(Json& store, const Json& cards) {
    if (!cards.is_array()) return;
    auto& catalogue = store["catalogue"];
    if (!catalogue.is_array()) catalogue = Json::array();
    std::set<std::int64_t> known;
    for (const auto& entry : catalogue)
        if (entry.is_object()) known.insert(integer(entry.value("code", Json()), -1));
    for (const auto& row : cards) {
        if (!row.is_object() || !row.contains("card") || !row["card"].is_object()) continue;
        const Json& card = row["card"];
        const auto products = card.find("products");
        if (products == card.end() || !products->is_array()) continue;
        for (const auto& product : *products) {
            if (!product.is_object()) continue;
            const auto code = integer(product.value("code", Json()), -1);
            if (code < 0 || !known.insert(code).second) continue;
            const Json price = product.value("purchasePrice", Json::object());
            const double from = price.is_object() && price.value("from", Json()).is_number() ? price["from"].get<double>() : 0.0;
            const double to = price.is_object() && price.value("to", Json()).is_number() ? price["to"].get<double>() : from;
            Json entry = {{"code", code},
                          {"name", product.value("name", std::string())},
                          {"brand", card.value("context", std::string("ZODOD"))},
                          {"points", integer(product.value("points", Json()), 0)},
                          {"price", to},
                          {"image", product.value("image", std::string())},
                          {"stockStatus", product.value("stockStatus", std::string("disponível"))}};
            if (from > to) entry["regularPrice"] = from;
            catalogue.push_back(std::move(entry));
        }
    }
}

// The most cycles a basket keeps lines of, and the most orders a consultant's sent baskets
// leave among her orders: a cycle named anew (or a basket sent again) with each request would
// otherwise grow her records without end.
constexpr std::size_t kMaxBasketCycles = 24;
constexpr std::size_t kMaxOrders = 1000;

class Basket {
public:
    // The basket of that cycle; one only read (`kept` false) is not kept for a cycle it had none of.
    Basket(Json& store, const std::string& persona, std::int64_t cycle, std::string symbol = "$", bool kept = true)
        : store_(store), persona_(persona), symbol_(std::move(symbol)) {
        auto& cycles = store_["cycles"];
        if (!cycles.is_object()) cycles = Json::object();
        const auto key = std::to_string(cycle);
        if (!cycles.contains(key) && !kept) {
            unkept_ = store_.value("lines", Json::array());
            lines_ = &unkept_;
            return;
        }
        if (!cycles.contains(key)) cycles[key] = store_.value("lines", Json::array());
        lines_ = &cycles[key];
    }

    // Whether the store keeps the lines of that cycle, or has room for them.
    static bool keeps(const Json& store, std::int64_t cycle) {
        const auto cycles = store.find("cycles");
        return cycles == store.end() || !cycles->is_object() || cycles->size() < kMaxBasketCycles ||
               cycles->contains(std::to_string(cycle));
    }

    std::string cartId() const { return "cart-" + persona_; }

    const Json* product(std::int64_t code) const {
        const auto catalogue = store_.find("catalogue");
        if (catalogue == store_.end() || !catalogue->is_array()) return nullptr;
        for (const auto& entry : *catalogue)
            if (entry.is_object() && integer(entry.value("code", Json()), -1) == code) return &entry;
        return nullptr;
    }

    std::vector<std::string> contexts() const {
        std::vector<std::string> list;
        for (const auto& c : store_.value("contexts", Json::array({"ZODOD", "VIVOZI"}))) list.push_back(c.get<std::string>());
        return list;
    }

    // The context a line goes to: its product's brand when that brand has a cart, else the first.
    std::string contextOf(const Json& product) const {
        const auto wanted = contextOfBrand(product.value("brand", std::string("ZODOD")));
        const auto list = contexts();
        for (const auto& c : list)
            if (c == wanted) return c;
        return list.empty() ? std::string("ZODOD") : list.front();
    }

    Json* line(std::int64_t code) {
        for (auto& entry : *lines_)
            if (integer(entry["code"], -1) == code) return &entry;
        return nullptr;
    }
    // The line an item id names: the id the basket gave it, or its product's code in decimal,
    // which the cards send for a product that carries no item id.
    Json* lineOfItem(const std::string& itemId) {
        for (auto& entry : *lines_) {
            const auto code = std::to_string(integer(entry["code"], -1));
            if ("item-" + code == itemId || code == itemId) return &entry;
        }
        return nullptr;
    }

    // What a line of this code holds now (0 when the basket has none).
    std::int64_t quantityOf(std::int64_t code) {
        const auto* existing = line(code);
        return existing ? integer((*existing)["quantity"]) : 0;
    }
    void add(std::int64_t code, std::int64_t quantity) {
        if (auto* existing = line(code)) {
            (*existing)["quantity"] = integer((*existing)["quantity"]) + quantity;
            return;
        }
        lines_->push_back({{"code", code}, {"quantity", quantity}});
    }
    void setQuantity(Json& entry, std::int64_t quantity) {
        if (quantity > 0) {
            entry["quantity"] = quantity;
            return;
        }
        remove(integer(entry["code"], -1));
    }
    void remove(std::int64_t code) {
        for (auto it = lines_->begin(); it != lines_->end(); ++it)
            if (integer((*it)["code"], -1) == code) {
                lines_->erase(it);
                return;
            }
    }
    // The lines an order of these contexts takes, each with its product.
    std::vector<std::pair<Json, const Json*>> linesOf(const std::set<std::string>& sent) const {
        std::vector<std::pair<Json, const Json*>> taken;
        for (const auto& entry : *lines_) {
            const auto* p = product(integer(entry["code"], -1));
            if (p && sent.count(contextOf(*p)) && integer(entry["quantity"]) > 0) taken.emplace_back(entry, p);
        }
        return taken;
    }

    // The order of these contexts is placed: their lines leave the basket.
    void placeOrder(const std::set<std::string>& sent) {
        Json kept = Json::array();
        for (const auto& entry : *lines_) {
            const auto* p = product(integer(entry["code"], -1));
            if (!p || !sent.count(contextOf(*p))) kept.push_back(entry);
        }
        *lines_ = kept;
    }

    // What an order of these contexts is answered with: the first line whose product asks for a
    // warning or an error decides.
    std::string sendOutcome(const std::set<std::string>& sent) const {
        std::string outcome;
        for (const auto& entry : *lines_) {
            const auto* p = product(integer(entry["code"], -1));
            if (!p || !sent.count(contextOf(*p))) continue;
            const auto onSend = p->value("onSend", std::string());
            if (onSend == "warning") return onSend;
            if (onSend == "error" && outcome.empty()) outcome = onSend;
        }
        return outcome;
    }

    std::int64_t totalProducts() const {
        std::int64_t total = 0;
        for (const auto& entry : *lines_) total += integer(entry["quantity"]);
        return total;
    }

    Json section() const {
        Json carts = Json::array();
        std::int64_t points = 0, products = 0, minimum = 0;
        double price = 0;
        bool warn = false;
        for (const auto& context : contexts()) {
            const Json rules = store_.value("rules", Json::object()).value(context, Json::object());
            Json lines = Json::array();
            std::int64_t cartPoints = 0, cartProducts = 0;
            double cartPrice = 0;
            for (const auto& entry : *lines_) {
                const auto* p = product(integer(entry["code"], -1));
                if (!p || contextOf(*p) != context) continue;
                const auto quantity = integer(entry["quantity"]);
                const auto code = integer((*p)["code"]);
                Json line = {{"itemId", "item-" + std::to_string(code)},
                             {"code", code},
                             {"name", p->value("name", std::string())},
                             {"brand", p->value("brand", std::string("ZODOD"))},
                             {"points", integer((*p)["points"])},
                             {"quantity", quantity}};
                if (p->contains("image")) line["image"] = (*p)["image"];
                if (p->contains("stockStatus")) line["stockStatus"] = (*p)["stockStatus"];
                const double unit = p->value("price", 0.0);
                Json priceTexts = {{"to", priceText(unit * static_cast<double>(quantity), symbol_)}};
                if (p->contains("regularPrice"))
                    priceTexts["from"] = priceText(p->value("regularPrice", 0.0) * static_cast<double>(quantity), symbol_);
                line["price"] = priceTexts;
                warn = warn || p->value("warnInCart", false);
                cartPoints += integer((*p)["points"]) * quantity;
                cartProducts += quantity;
                cartPrice += unit * static_cast<double>(quantity);
                lines.push_back(std::move(line));
            }
            const auto cartMinimum = integer(rules.value("minimumPointsOrder", Json(0)));
            const auto productive = integer(rules.value("productivePointsOrder", Json(cartMinimum)));
            Json cart = {{"cartId", cartId() + "-" + context},
                         {"context", context},
                         {"totalPoints", cartPoints},
                         {"totalProducts", cartProducts},
                         {"totalPrice", priceText(cartPrice, symbol_)},
                         {"minimumPointsOrder", cartMinimum},
                         {"productivePointsOrder", productive},
                         {"products", lines}};
            for (const char* key : {"minimumPromotionalPointsOrder", "popoverMessage", "crossSellCategory"})
                if (rules.contains(key)) cart[key] = rules[key];
            if (cartPoints < cartMinimum) {
                cart["pointsStatus"] = "MINIMUM_POINTS_NOT_REACHED";
                cart["pointsMessage"] = "Te faltan " + std::to_string(cartMinimum - cartPoints) + " puntos para el pedido mínimo.";
            } else if (cartPoints < productive) {
                cart["pointsStatus"] = "MINIMUM_POINTS_REACHED";
                cart["pointsMessage"] = "Te faltan " + std::to_string(productive - cartPoints) + " puntos para un pedido productivo.";
            } else {
                cart["pointsStatus"] = "PRODUCTIVE_POINTS_REACHED";
                cart["pointsMessage"] = "Tu pedido es productivo.";
            }
            points += cartPoints;
            products += cartProducts;
            price += cartPrice;
            minimum += cartMinimum;
            carts.push_back(std::move(cart));
        }
        Json result = {{"carts", carts},
                       {"totalProducts", products},
                       {"totalPoints", points},
                       {"totalPrice", priceText(price, symbol_)},
                       {"totalMinimumPoints", minimum}};
        if (store_.contains("availablePoints")) result["availablePoints"] = store_["availablePoints"];
        if (warn && store_.contains("cartWarning")) result["warningData"] = store_["cartWarning"];
        return result;
    }

    const Json& store() const { return store_; }

private:
    Json& store_;
    Json unkept_;
    std::string persona_;
    std::string symbol_;
    Json* lines_ = nullptr;
};

// The consultant's orders, which the orders screens read.
constexpr const char* kOrdersCollection = "orders";

std::int64_t companyBrandId(const std::string& brand) {
    if (brand == "VIVOZI") return 2;
    if (brand == "DIZUVEV") return 3;
    return 1;
}

// The highest number among the orders' texts at `member` of `part` ("list", "detail"), 0 with none.
std::int64_t highest(const Json& orders, const char* part, const char* member) {
    std::int64_t top = 0;
    for (const auto& order : orders) {
        const auto value = order.is_object() ? order.value(part, Json::object()).value(member, Json()) : Json();
        if (!value.is_string()) continue;
        // The text outlives the parse: `end` points into it.
        const auto text = value.get<std::string>();
        char* end = nullptr;
        const auto number = std::strtoll(text.c_str(), &end, 10);
        if (end && *end == '\0') top = std::max<std::int64_t>(top, number);
    }
    return top;
}

// The order the sent lines became, first among the consultant's orders (the newest first):
// pending, dated now, of the cycle sent, numbered after her highest order, made on her latest
// order's record (her address, her way of paying). Nothing when she keeps no orders.
void recordOrder(Json* orders, const std::vector<std::pair<Json, const Json*>>& lines, std::int64_t cycle) {
    if (!orders || !orders->is_array() || orders->empty() || !(*orders)[0].is_object() || lines.empty()) return;
    Json order = (*orders)[0];
    const auto id = std::to_string(highest(*orders, "list", "id") + 1);
    const auto number = std::to_string(highest(*orders, "list", "orderNumber") + 1);
    // The minute of the order in UTC, counted with the calendar's arithmetic: the C library's
    // time functions set up the process's time zone, against the date formatters of a process
    // that runs the back end too.
    namespace chrono = std::chrono;
    const auto minute = chrono::floor<chrono::minutes>(chrono::system_clock::from_time_t(std::time(nullptr)));
    const auto day = chrono::floor<chrono::days>(minute);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss<chrono::minutes> time(minute - day);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02uT%02d:%02d:00", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()));
    const Json status = {{"__typename", "Status"}, {"id", 4}, {"name", "Pendiente"}};
    Json items = Json::array();
    std::int64_t points = 0;
    double value = 0;
    for (const auto& [line, product] : lines) {
        const auto quantity = integer(line["quantity"]);
        const double price = product->value("price", 0.0);
        const auto productPoints = integer(product->value("points", Json()));
        items.push_back({{"__typename", "OrderItem"},
                         {"product", {{"__typename", "ProductDetail"},
                                      {"id", std::to_string(integer((*product)["code"]))},
                                      {"name", product->value("name", std::string())},
                                      {"price", price},
                                      {"points", static_cast<double>(productPoints)},
                                      {"companyBrandId", companyBrandId(product->value("brand", std::string("ZODOD")))}}},
                         {"quantity", quantity}});
        points += productPoints * quantity;
        value += price * static_cast<double>(quantity);
    }
    const Json cycleValue = order.value("cycle", Json()).is_string() ? Json(std::to_string(cycle)) : Json(cycle);
    order["id"] = id;
    order["cycle"] = cycleValue;
    // What the list and the detail of an order both say.
    for (const char* part : {"list", "detail"}) {
        auto& record = order[part];
        if (!record.is_object()) record = Json::object();
        record.update(Json{{"id", id},
                           {"orderNumber", number},
                           {"cycle", cycleValue},
                           {"orderingDate", stamp},
                           {"totalPoints", points},
                           {"totalValue", value},
                           {"status", status}});
    }
    auto& list = order["list"];
    list["fiscalStatus"] = "PENDING";
    // Not delivered nor billed yet.
    list.erase("deliveryDate");
    list.erase("invoiceNumber");
    auto& detail = order["detail"];
    detail["items"] = items;
    detail["gifts"] = Json::array();
    detail["cutItems"] = Json::array();
    if (detail.contains("deliveryInformation") && detail["deliveryInformation"].is_object()) {
        auto& delivery = detail["deliveryInformation"];
        delivery["events"] = Json::array();
        for (const char* member : {"estimatedDelivery", "trackingNumber", "shippingProvider", "boxesNumber", "download"})
            delivery.erase(member);
    }
    orders->insert(orders->begin(), std::move(order));
}

// An order the gateway refuses, as its error payload: one button closes the dialog.
Json refusedOrder(const std::string& title, const std::string& message) {
    return {{"title", title}, {"message", message}, {"buttons", Json::array({{{"title", "Entendido"}, {"action", "close_modal"}}})}};
}

// Why the gateway refuses to place these lines, when it does: a product out of stock ("indisponível")
// cannot be ordered; a brand's own order must reach its cart's minimum points. The unified
// basket's order of both brands is weighed as one and not held to either brand's minimum.
std::optional<Json> orderRefusal(const Json& store, const std::vector<std::pair<Json, const Json*>>& lines,
                                 const std::set<std::string>& sent, bool unified) {
    for (const auto& [line, product] : lines) {
        if (product->value("stockStatus", std::string()) != "indisponível") continue;
        return refusedOrder("Producto sin stock", product->value("name", std::string()) +
                                                      " no tiene stock en este ciclo. Quítalo de tu pedido para enviarlo.");
    }
    if (unified) return std::nullopt;
    for (const auto& context : sent) {
        const Json rules = store.value("rules", Json::object()).value(context, Json::object());
        const auto minimum = integer(rules.value("minimumPointsOrder", Json(0)));
        std::int64_t points = 0;
        for (const auto& [line, product] : lines) points += integer(product->value("points", Json())) * integer(line["quantity"]);
        if (points >= minimum) continue;
        std::string brand = context == "VIVOZI" ? "Vivozi" : "Zodod";
        return refusedOrder("Pedido mínimo no alcanzado",
                            "Tu pedido " + brand + " suma " + std::to_string(points) + " pts. Te faltan " +
                                std::to_string(minimum - points) + " pts para el pedido mínimo de " + std::to_string(minimum) +
                                " pts.");
    }
    return std::nullopt;
}

// The refusal of an order with nothing in it, as the gateway's error payload.
Json fullOrdersError() {
    return {{"title", "No pudimos enviar tu pedido"},
            {"message", "Tienes demasiados pedidos guardados. Intenta nuevamente más tarde."},
            {"buttons", Json::array({{{"title", "Entendido"}, {"action", "close_modal"}}})}};
}

Json emptyOrderError() {
    return {{"title", "Tu pedido está vacío"},
            {"message", "Agrega productos a tu pedido antes de enviarlo."},
            {"buttons", Json::array({{{"title", "Entendido"}, {"action", "close_modal"}}})}};
}

// A product's code as the cards write it: a number, or its digits.
std::int64_t codeOf(const Json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (!text.empty() && text.size() < 19 && text.find_first_not_of("0123456789") == std::string::npos) return std::stoll(text);
    }
    return -1;
}

// Every card under `value` (the members named "cards", and a suggestion's card), its products'
// quantities and its own from the basket.
void showQuantities(Json& value, Basket& basket, std::size_t depth) {
    if (depth > 64) return;
    if (value.is_array()) {
        for (auto& element : value) showQuantities(element, basket, depth + 1);
        return;
    }
    if (!value.is_object()) return;
    if (auto products = value.find("products"); products != value.end() && products->is_array()) {
        std::optional<std::int64_t> least;
        for (auto& product : *products) {
            if (!product.is_object() || !product.contains("code")) continue;
            const auto held = basket.quantityOf(codeOf(product["code"]));
            if (product.contains("quantity")) product["quantity"] = held;
            least = least ? std::min(*least, held) : held;
        }
        if (least && value.contains("quantity")) value["quantity"] = *least;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() == "products" || it.key() == "filterData") continue;
        showQuantities(it.value(), basket, depth + 1);
    }
}

const std::set<std::string> kOperations = {"BasketQueryRequest",       "SyncBasketRequest",    "AddToBasketMutation",
                                           "UpdateBasketProducts",     "RemoveFromBasketMutation", "SendBasketOrderRequest"};

}  // namespace
}  // namespace zv_showcase_basket_answers

void showBasketQuantities(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request,
                          const std::string& persona, nlohmann::json& answer) {
    namespace here = zv_showcase_basket_answers;
    using here::Json;
    Json* store = state.collection(config, persona, here::kCollection);
    if (!store || !store->is_object()) return;
    const auto cycle = here::integer(request.variables.value("cycle", Json()), -1);
    // Read only: a cycle she has no lines of is not kept for it.
    here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona), /*kept=*/false);
    here::showQuantities(answer, basket, 0);
}

std::optional<GraphQLAnswer> showcaseBasketAnswer(const LocalBackendConfig& config, StateStore& state,
                                                  const OperationRequest& request, const std::string& persona) {
    namespace here = zv_showcase_basket_answers;
    using here::Json;
    if (!here::kOperations.count(request.name)) return std::nullopt;
    Json* store = state.collection(config, persona, here::kCollection);
    if (!store || !store->is_object()) return std::nullopt;
    // What the showcase offers the basket takes too: the products of its cards, and of the cards
    // its search finds, join the catalogue (a product found by a search is one she can add).
    for (const char* shown : {here::kCardsCollection, here::kSearchCollection})
        if (const Json* cards = state.collection(config, persona, shown)) here::takeCardProducts(*store, *cards);
    const Json& v = request.variables;
    const auto invalid = [&](const std::string& root) {
        return here::rejected(root, "The operation's variables are not the ones it takes.", "BAD_USER_INPUT", 400);
    };
    const auto cycle = here::integer(v.value("cycle", Json()), -1);

    const auto noRoom = [&](const std::string& root) {
        return here::rejected(root, "The basket keeps the lines of no more cycles.", "BAD_USER_INPUT", 400);
    };

    if (request.name == "BasketQueryRequest") {
        if (!here::hasKeys(v, {"cycle"}, {"sync", "version"}) || cycle < 0) return invalid("getCart");
        here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona), /*kept=*/false);
        return here::data("getCart", basket.section());
    }
    if (request.name == "SyncBasketRequest") {
        if (!here::hasKeys(v, {"cycle"}, {}) || cycle < 0) return invalid("syncBasket");
        here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona), /*kept=*/false);
        return here::data("syncBasket", {{"total", basket.totalProducts()}, {"cartId", basket.cartId()}});
    }
    if (request.name == "SendBasketOrderRequest") {
        if (!here::hasKeys(v, {"context", "cycle"}, {"version"}) || cycle < 0 || !v["context"].is_string())
            return invalid("sendBasketOrder");
        if (!here::Basket::keeps(*store, cycle)) return noRoom("sendBasketOrder");
        here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona));
        const auto context = v["context"].get<std::string>();
        std::set<std::string> sent;
        if (context == here::kUnified) {
            for (const auto& c : basket.contexts()) sent.insert(c);
        } else {
            sent.insert(context);
        }
        const auto outcome = basket.sendOutcome(sent);
        if (outcome == "warning") return here::data("sendBasketOrder", {{"status", "PENDING"}, {"warningData", store->value("sendWarning", Json())}});
        if (outcome == "error") return here::data("sendBasketOrder", {{"status", "REFUSED"}, {"errorData", store->value("sendError", Json())}});
        const auto lines = basket.linesOf(sent);
        if (lines.empty()) return here::data("sendBasketOrder", {{"status", "REFUSED"}, {"errorData", here::emptyOrderError()}});
        if (auto refused = here::orderRefusal(*store, lines, sent, context == here::kUnified))
            return here::data("sendBasketOrder", {{"status", "REFUSED"}, {"errorData", *refused}});
        // The order joins her orders before the basket lets its lines go.
        Json* orders = state.collection(config, persona, here::kOrdersCollection);
        if (orders && orders->is_array() && orders->size() >= here::kMaxOrders)
            return here::data("sendBasketOrder", {{"status", "REFUSED"}, {"errorData", here::fullOrdersError()}});
        here::recordOrder(orders, lines, cycle);
        basket.placeOrder(sent);
        return here::data("sendBasketOrder", {{"status", "SENT"}});
    }

    // The mutations of lines name the consultant's cart.
    if (request.name == "AddToBasketMutation") {
        if (!here::hasKeys(v, {"cartId", "products", "cycle"}, {"context", "version"}) || cycle < 0 || !v["products"].is_array())
            return invalid("addProductsToCart");
        if (!here::Basket::keeps(*store, cycle)) return noRoom("addProductsToCart");
        here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona));
        if (v["cartId"] != basket.cartId()) return here::refusedAdd("The cart is not this consultant's.", "CART_NOT_FOUND", 404);
        for (const auto& input : v["products"]) {
            const auto code = here::integer(input.value("code", Json()), -1);
            const auto quantity = here::integer(input.value("quantity", Json()), 0);
            const auto refused = store->value("refusedCodes", Json::object());
            if (auto r = refused.find(std::to_string(code)); r != refused.end()) {
                Json errorData = {{"title", "Producto no disponible"},
                                  {"message", *r},
                                  {"buttons", Json::array({{{"title", "Entendido"}, {"action", "close_modal"}}})}};
                return here::data("addProductsToCart", {{"total", basket.totalProducts()}, {"errorData", errorData}});
            }
            if (quantity <= 0)
                return here::refusedAdd("La cantidad debe ser mayor que cero.", "BAD_USER_INPUT", 400, {{"total", basket.totalProducts()}});
            // A line holds a bounded quantity, so that adding to it can never overflow its count.
            if (quantity > here::kMaxLineQuantity - basket.quantityOf(code))
                return here::refusedAdd(here::tooManyUnits(), "BAD_USER_INPUT", 400, {{"total", basket.totalProducts()}});
            if (!basket.product(code))
                return here::refusedAdd("El código " + std::to_string(code) + " no existe en este ciclo.", "PRODUCT_NOT_FOUND", 404,
                                        {{"total", basket.totalProducts()}});
        }
        for (const auto& input : v["products"])
            basket.add(here::integer(input["code"]), here::integer(input["quantity"]));
        return here::data("addProductsToCart", {{"total", basket.totalProducts()}, {"cart", basket.section()}});
    }
    if (request.name == "UpdateBasketProducts") {
        if (!here::hasKeys(v, {"cartId", "products", "context", "cycle"}, {"version"}) || cycle < 0 || !v["products"].is_array())
            return invalid("updateCartProductsAndReturn");
        if (!here::Basket::keeps(*store, cycle)) return noRoom("updateCartProductsAndReturn");
        here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona));
        if (v["cartId"] != basket.cartId())
            return here::rejected("updateCartProductsAndReturn", "The cart is not this consultant's.", "CART_NOT_FOUND", 404);
        for (const auto& input : v["products"]) {
            const auto item = input.value("itemId", std::string());
            if (!basket.lineOfItem(item))
                return here::rejected("updateCartProductsAndReturn", "The line " + item + " is not in the cart.", "ITEM_NOT_FOUND", 404);
            if (here::integer(input.value("quantity", Json())) > here::kMaxLineQuantity)
                return here::rejected("updateCartProductsAndReturn", here::tooManyUnits(), "BAD_USER_INPUT", 400);
        }
        for (const auto& input : v["products"])
            basket.setQuantity(*basket.lineOfItem(input.value("itemId", std::string())), here::integer(input.value("quantity", Json())));
        return here::data("updateCartProductsAndReturn", basket.section());
    }
    // RemoveFromBasketMutation
    if (!here::hasKeys(v, {"cartId", "itemId", "quantity", "context", "cycle"}, {"version"}) || cycle < 0 || !v["itemId"].is_string())
        return invalid("deleteCartProduct");
    if (!here::Basket::keeps(*store, cycle)) return noRoom("deleteCartProduct");
    here::Basket basket(*store, persona, cycle, here::currencySymbol(request.persona));
    if (v["cartId"] != basket.cartId()) return here::rejected("deleteCartProduct", "The cart is not this consultant's.", "CART_NOT_FOUND", 404);
    auto* line = basket.lineOfItem(v["itemId"].get<std::string>());
    if (!line) return here::rejected("deleteCartProduct", "The line is not in the cart.", "ITEM_NOT_FOUND", 404);
    // A removal takes units away: a negative count would add them past the line's bound.
    if (here::integer(v["quantity"]) < 0)
        return here::rejected("deleteCartProduct", "La cantidad debe ser mayor que cero.", "BAD_USER_INPUT", 400);
    basket.setQuantity(*line, here::integer((*line)["quantity"]) - here::integer(v["quantity"]));
    return here::data("deleteCartProduct", basket.section());
}

}  // namespace LocalBackend
