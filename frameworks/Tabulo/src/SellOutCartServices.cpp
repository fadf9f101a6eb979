// SellOutCartServices.cpp — building, sending and reading the sell-out cart requests.
#include "SellOutCartServices.h"

#include <cctype>

#include <VizCommon/Country.h>

namespace Tabulo {

// A cart id, a country and a consultant code go into request paths: anything but a uuid, a
// known country or a code from 1 up is refused before a request is made (unsafe input in a path).
bool isCartUUID(const std::string& text) {
    // 36 characters are 32 hexadecimal digits and four dashes, so empty text, the undashed form
    // and one wrapped in braces all end here.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes close the groups of 8-4-4-4-12: the first stands at 8, the next at 8 + 1 + 4
        // = 13, then 18 and 23, which leaves 24 to 35 for the last twelve digits. The other
        // positions go through isxdigit as unsigned char, because a negative char is outside the
        // range that function accepts.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    // Digits of either letter case pass, and the version and variant digits are not looked at.
    return true;
}

bool isKnownCountryCode(const std::string& text) {
    if (text.size() != 2) return false;
    // The upper-cased copy serves the comparison alone: "br" and "BR" get the same answer, and
    // consultantPath() goes on with the spelling it was given.
    std::string upper = text;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (auto country : VizCommon::country::allCases) {
        // The none entry is skipped so that its abbreviation, whatever it is, cannot count as a
        // country.
        if (country != VizCommon::Country::none && VizCommon::country::abbreviation(country) == upper) return true;
    }
    return false;
}

std::string pathSegment(const std::string& text) {
    // "/" is not in the set and gets encoded, so "a/b" becomes "a%2Fb" and stays one segment. A
    // checked uuid holds nothing but hexadecimal digits and dashes and comes out unchanged. The
    // set is built once, on the first call.
    static const sdk::CharacterSet unreserved = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(text, unreserved);
}

ServiceParts ServiceParts::standard() {
    // The initialisers go by position and must keep the order of the fields in ServiceParts. Each
    // call makes its own four objects; services share them when they are given copies of one
    // result.
    return ServiceParts{std::make_shared<URLSessionWrapper>(sdk::URLSession::limitedPointer()),
                        std::make_shared<URLRequestFactory>(), std::make_shared<HttpErrorFactory>(),
                        std::make_shared<UrlCreator>()};
}

namespace {

// Shared by the open-carts and checkout requests. With a known country "BR", consultant 123 and
// the tail "/sell-out-carts" it gives "/notebook-bff/consultants/BR/123/sell-out-carts". The tail
// is appended as it is, without encoding, so it has to be a fixed text with its own leading slash.
// An empty result means a refused argument, which the callers report as invalidUrl.
std::optional<std::string> consultantPath(const std::string& country, std::uint64_t consultantId,
                                          const std::string& tail) {
    if (!isKnownCountryCode(country) || consultantId < 1) return std::nullopt;
    return std::string(kConsultantsPath) + pathSegment(country) + "/" + std::to_string(consultantId) + tail;
}

}  // namespace

void SellOutCartService::associateConsultantToCart(const std::string& cartUUID, std::uint64_t consultantId,
                                                   std::function<void(OrderResult)> completion) const {
    // The code is unsigned, so 0 is the one value refused. This completion, like the two other
    // early ones below, runs before the method returns; the caller must be ready for that as well
    // as for a later call from the task.
    if (!isCartUUID(cartUUID) || consultantId < 1) {
        completion(OrderResult{std::nullopt, NotebookError{NetworkServiceError::invalidUrl}, 0});
        return;
    }
    auto url = parts.urlCreator->createUrl(domainUrl, std::string(kSellOutCartsPath) + pathSegment(cartUUID));
    if (!url) {
        completion(OrderResult{std::nullopt, NotebookError{url.error()}, 0});
        return;
    }
    auto request = parts.urlRequestFactory->create(url.value());
    request->setHttpMethod("PATCH");
    request->addValue("application/json", "Content-Type");
    request->addValue(authorization.jwt, "Consultant-Token");
    request->addValue(authorization.provider, "Authorization-Provider");
    // Gives {"consultant":{"id":123}}. The doubled inner braces matter: {"id", consultantId} alone
    // would be read as a two-element array instead of an object.
    nlohmann::ordered_json body = {{"consultant", {{"id", consultantId}}}};
    if (auto encoded = request->addToHttpBody(body); !encoded) {
        completion(OrderResult{std::nullopt, NotebookError{encoded.error()}, 0});
        return;
    }
    auto errorFactory = parts.httpErrorFactory;
    // The task is made from the request as it stands here, so method, headers and body have to be
    // set before. The handler captures the error factory and the completion but not the service,
    // which may therefore be destroyed while the request is under way.
    auto task = parts.session->dataTask(
        request->urlRequest(), [errorFactory, completion](std::optional<sdk::Data> data,
                                                          std::shared_ptr<const sdk::URLResponse> response,
                                                          std::optional<sdk::Error> error) {
            OrderResult result;
            // Decoding and error parsing each look at the same answer and neither stops the other.
            // A body that does not decode just leaves the response empty; the error field is
            // filled by the parser alone.
            if (auto decoded = OrderResponse::create(data)) result.response = decoded.value();
            result.error = NetworkErrorParser{errorFactory}.parse(data, response, error);
            // A server error brings its own status, which is preferred to that of the response.
            // The pointer looks into result.error, so it must be read before result is moved into
            // the completion.
            if (const auto* server = asServerError(result.error)) {
                result.httpStatusCode = server->error.status;
            } else {
                result.httpStatusCode = httpStatus(response);
            }
            completion(std::move(result));
        });
    task->resume();
}

void SellOutCartsStatusOpenService::getOpenOrders(std::function<void(OpenOrdersResult)> completion) const {
    auto path = consultantPath(urlParameters.country, urlParameters.consultantId, "/sell-out-carts");
    if (!path) {
        completion(OpenOrdersResult{std::nullopt, NotebookError{NetworkServiceError::invalidUrl}, 0});
        return;
    }
    // The filter is handed over as a query item, apart from the path, so the address ends in
    // "/sell-out-carts?status=OPEN".
    auto url = parts.urlCreator->createUrl(domainUrl, *path, {sdk::URLQueryItem{"status", "OPEN"}});
    if (!url) {
        completion(OpenOrdersResult{std::nullopt, NotebookError{url.error()}, 0});
        return;
    }
    auto request = parts.urlRequestFactory->create(url.value());
    request->setHttpMethod("GET");
    request->addValue("application/json", "Accept");
    // This service holds the token alone, so no Authorization-Provider header goes with it, unlike
    // the other two requests.
    request->addValue(jwtAuthorization, "Consultant-Token");
    auto errorFactory = parts.httpErrorFactory;
    auto task = parts.session->dataTask(
        request->urlRequest(), [errorFactory, completion](std::optional<sdk::Data> data,
                                                          std::shared_ptr<const sdk::URLResponse> response,
                                                          std::optional<sdk::Error> error) {
            OpenOrdersResult result;
            result.httpStatusCode = httpStatus(response);
            if (auto decoded = OpenOrdersResponse::create(data)) result.response = decoded.value();
            result.error = NetworkErrorParser{errorFactory}.parse(data, response, error);
            completion(std::move(result));
        });
    task->resume();
}

void SellOutCartCheckoutService::checkout(std::function<void(CheckoutResult)> completion) const {
    auto path = consultantPath(country, consultantId, "/sell-out-carts/checkout");
    if (!path) {
        completion(CheckoutResult{std::nullopt, NotebookError{NetworkServiceError::invalidUrl}, 0});
        return;
    }
    auto url = parts.urlCreator->createUrl(domainUrl, *path);
    if (!url) {
        completion(CheckoutResult{std::nullopt, NotebookError{url.error()}, 0});
        return;
    }
    // No body is set on this POST: the country and consultant travel in the path, the token and
    // its provider in the headers.
    auto request = parts.urlRequestFactory->create(url.value());
    request->setHttpMethod("POST");
    request->addValue("application/json", "Accept");
    request->addValue(authorization.provider, "Authorization-Provider");
    request->addValue(authorization.jwt, "Consultant-Token");
    auto errorFactory = parts.httpErrorFactory;
    auto task = parts.session->dataTask(
        request->urlRequest(), [errorFactory, completion](std::optional<sdk::Data> data,
                                                          std::shared_ptr<const sdk::URLResponse> response,
                                                          std::optional<sdk::Error> error) {
            CheckoutResult result;
            result.httpStatusCode = httpStatus(response);
            if (auto decoded = CheckoutResponse::create(data)) result.checkoutResponse = decoded.value();
            result.error = NetworkErrorParser{errorFactory}.parse(data, response, error);
            completion(std::move(result));
        });
    task->resume();
}

}  // namespace Tabulo
