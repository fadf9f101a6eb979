// Styles.cpp — design-system access, hex colours and the notebook's texts.
#include "Styles.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include <VizCommon/Localization.h>

namespace Tabulo {

// Used for the cached and the formatted texts alike, so both read the same string tables.
sdk::Bundle moduleBundle() { return sdk::Bundle::forModule("Tabulo"); }

std::shared_ptr<VizCommon::VizAnalyticsManagerType> sharedAnalyticsManager() {
    // The manager is a process-wide object that this handle does not own, so the deleter does
    // nothing. With the default deleter the last handle to go would delete it. Each call creates
    // its own reference count, so use_count() says nothing about handles from other calls.
    return std::shared_ptr<VizCommon::VizAnalyticsManagerType>(&VizCommon::VizAnalyticsManager::shared(),
                                                               [](VizCommon::VizAnalyticsManagerType*) {});
}

std::shared_ptr<VizDS::VizButtonView> ButtonFactory::createButton(const std::string& title,
                                                                  const std::string& accessibilityIdentifier) const {
    auto button = std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::contained, 1, 16, 0);
    button->configure_title(title);
    button->accessibilityIdentifier = accessibilityIdentifier;
    return button;
}

// Worked example: " #f4ab34 " becomes "F4AB34" and then 0xF4AB34, which gives red 244/255, green
// 171/255 and blue 52/255.
std::optional<sdk::Color> colorFromHex(const std::string& hex, double alpha) {
    std::size_t begin = 0, end = hex.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(hex[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(hex[end - 1]))) --end;
    // For empty or all-blank input begin has met end, so the text is empty and the length test
    // below returns nothing.
    std::string text = hex.substr(begin, end - begin);
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!text.empty() && text.front() == '#') text.erase(0, 1);
    // Counted after the "#" is dropped, so the short form "#FFF" and the eight-digit form are both
    // refused.
    if (text.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    // Six digits fill at most 24 bits, so value cannot overflow. Reading ends at the first
    // non-digit and keeps what came before: "12G456" yields 0x12, a blue of 18/255.
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        // Relies on the upper-casing above: 'F' - 'A' + 10 is 15, whereas a lower-case 'f' would
        // give 47.
        value = value * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10);
    }
    // The alpha passes through unchanged, without clamping.
    return sdk::Color{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha};
}

namespace FatalErrorWrapper {
namespace {
// The platform's fatal-error report, then the end of the process.
[[noreturn]] void defaultFatalErrorClosure(const std::string& message, const char* file, unsigned line) {
    // A null file is replaced by an empty string, because passing null for %s is undefined.
    std::fprintf(stderr, "Fatal error: %s: file %s, line %u\n", message.c_str(), file ? file : "", line);
    // Flushed first because abort() does not promise to write out buffered output.
    std::fflush(stderr);
    std::abort();
}
}  // namespace

Closure& fatalErrorClosure() {
    // One handler for the whole process, created on first use; assigning through the returned
    // reference replaces it. std::function does not carry the default's noreturn, so callers must
    // allow for a replacement that returns.
    static Closure closure = defaultFatalErrorClosure;
    return closure;
}
}  // namespace FatalErrorWrapper

void activate(const std::vector<std::shared_ptr<sdk::Constraint>>& constraints) {
    sdk::Constraint::activate(constraints);
}

void pinEdges(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& to) {
    // Turned off so that constraints derived from the view's frame do not compete with the four
    // below. Only view is changed this way, not to.
    view->translatesAutoresizingMaskIntoConstraints = false;
    activate({view->topAnchor().constraintEqualTo(to->topAnchor()),
              view->leadingAnchor().constraintEqualTo(to->leadingAnchor()),
              view->trailingAnchor().constraintEqualTo(to->trailingAnchor()),
              view->bottomAnchor().constraintEqualTo(to->bottomAnchor())});
}

namespace Localization {
namespace {
// The returned reference stays valid after the lock is released, because std::map does not move
// its entries on insertion and nothing here erases them. A text therefore keeps its first
// looked-up wording until the process ends.
const std::string& cached(const char* key) {
    static std::mutex mutex;
    static std::map<std::string, std::string> texts;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = texts.find(key);
    // The lookup runs under the lock, so two threads asking for a new key add it once. It must not
    // call back into these texts, since the mutex is not recursive.
    if (it == texts.end()) it = texts.emplace(key, VizCommon::localized(key, moduleBundle())).first;
    return it->second;
}
}  // namespace

// The literal is both the string-table key and the cache key, so rewording it here needs the same
// change in the tables.
const std::string& saleSummary() { return cached("Sale summary"); }
const std::string& youveRegisteredOrder() { return cached("You have previously registered the order!"); }
const std::string& orderWasSentToYourCartRemember() {
    // The adjacent pieces join into one key, so the space ending the first piece belongs to it.
    return cached("This order was sent to your cart, if you want to change the quantity, remember that you can do it "
                  "in your shopping cart.");
}
const std::string& goToHomeScreen() { return cached("Go to home screen"); }
const std::string& remember() { return cached("Remember"); }
const std::string& youCanKeepCollectingSales() {
    return cached("You can continue collecting your sales until you reach the desired score to place your New Order.");
}
const std::string& goToCart() { return cached("Go to cart"); }
const std::string& goToCartButton() { return cached("Go to cart button"); }
const std::string& sorryInformationNoLongerAvailable() {
    return cached("We're sorry, but this information is no longer available.");
}
const std::string& goBack() { return cached("Go back"); }
const std::string& goBackButton() { return cached("Go back button"); }
const std::string& productsUnavailableByStock() { return cached("Products unavailable by stock"); }
const std::string& productsUnavailableByQuota() { return cached("Products unavailable by quota"); }
const std::string& productsNotFound() { return cached("Products not found"); }
const std::string& checkout() { return cached("Checkout"); }
const std::string& whoopsWeHadAProblem() { return cached("Whoops, we had a problem!"); }
const std::string& weAreExperiencingInstability() {
    return cached("We are experiencing instability in our systems. Please try again later.");
}
const std::string& update() { return cached("Update"); }
const std::string& anotherConsultantRegisteredOrderEarlier() {
    return cached("Another consultant registered the order earlier!");
}
const std::string& toAddProductsAskCustomerCreateOrderAgain() {
    return cached("If you want to add the products to the shopping cart, ask your customer to access the interactive "
                  "digital magazine again and create a new order.");
}
const std::string& shareMagazine() { return cached("Share Magazine"); }

std::string code(std::uint64_t productCode) {
    // Not cached, as the result depends on the number. The cast keeps values up to the int64_t
    // maximum unchanged, and the trailing space in "Code: " is part of the key.
    return VizCommon::localizedWithFormat("Code: ", {sdk::FormatArgument(static_cast<std::int64_t>(productCode))}, moduleBundle());
}
std::string pointsCount(std::uint64_t points) {
    return VizCommon::localizedWithFormat("points count", {sdk::FormatArgument(static_cast<std::int64_t>(points))}, moduleBundle());
}
}  // namespace Localization

}  // namespace Tabulo
