// HttpAdapter.cpp — running requests on the session and sorting their outcomes.
#include <RovadaCore/HttpAdapter.h>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/ErrorTexts.h>

namespace RovadaCore {
namespace {

std::string lowercased(std::string text) {
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Completes once with the accepted reply's bytes, or with emptyResponse when there are none.
void completeWithBytes(HttpAdapter::Outcome outcome, const HttpAdapterProtocol::DataCompletion& completion) {
    if (outcome.error) {
        completion(sdk::failure(std::move(*outcome.error)));
    } else if (outcome.data) {
        completion(std::move(*outcome.data));
    } else {
        completion(sdk::failure(HttpAdapterError::emptyResponse()));
    }
}

}  // namespace

std::optional<sdk::URLRequest> JSONAnswerRequest::asURLRequest() const {
    auto request = request_.asURLRequest();
    if (request && !request->maximumBodyLength) request->maximumBodyLength = sdk::URLBodyLimit::jsonAnswer;
    return request;
}

std::string HttpRequestError::description() const {
    if (adapterError_) return adapterError_->errorDescription().value_or(std::string(caseName(adapterError_->kind())));
    return decodingError_ ? decodingError_->description() : std::string();
}

sdk::Error HttpRequestError::asError() const {
    if (adapterError_) return adapterError_->asError();
    sdk::Error out;
    out.domain = "NSCocoaErrorDomain";
    // The platform's reading errors: "value missing" for a key or value not found, "data
    // corrupted" otherwise, described as the system describes them to the user.
    const bool missing = decodingError_ && (decodingError_->kind == sdk::DecodingError::Kind::keyNotFound ||
                                            decodingError_->kind == sdk::DecodingError::Kind::valueNotFound);
    out.code = missing ? 4865 : 4864;
    out.localizedDescription = sdk::ErrorTexts::readingErrorDescription(missing);
    if (decodingError_) out.userInfo["NSDebugDescription"] = decodingError_->description();
    return out;
}

HttpAdapter::HttpAdapter(std::shared_ptr<URLSessionProtocol> urlSession, std::shared_ptr<const sdk::JSONDecoder> decoder)
    : urlSession_(std::move(urlSession)), decoder_(std::move(decoder)) {
    if (!decoder_) decoder_ = std::make_shared<const sdk::JSONDecoder>();
}

HttpAdapter HttpAdapter::makeDefault() {
    return HttpAdapter(PlatformURLSession::shared(), std::make_shared<const sdk::JSONDecoder>());
}

HttpAdapter::Outcome HttpAdapter::handleResponse(const std::optional<std::string>& method, std::optional<sdk::Data> data,
                                                 std::shared_ptr<const sdk::URLResponse> response,
                                                 std::optional<sdk::Error> error) {
    if (error) {
        if (error->code == sdk::URLError::notConnectedToInternet) return {std::nullopt, nullptr, HttpAdapterError::noInternet()};
        if (error->code == sdk::URLError::cancelled) return {std::nullopt, nullptr, HttpAdapterError::cancelled()};
    }
    auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    if (!http) {
        // No answer at all: the transport's error is not passed on.
        return {std::nullopt, nullptr, HttpAdapterError::unableToGetResponse()};
    }
    const int status = http->statusCode();
    if (status == 401) return {std::nullopt, nullptr, HttpAdapterError::unauthorized()};

    // A transfer broken after the response arrived (a body cut short, a silence past the time-out,
    // a body past its limit) hands the transport's error on as it is, unless the status check
    // below puts its own in its place.
    std::optional<HttpAdapterError> handedOn;
    if (error) handedOn = HttpAdapterError::brokenTransfer(std::move(*error));
    if (!method) return {std::move(data), std::move(response), std::move(handedOn)};

    const bool accepted = lowercased(*method) == "post" ? (status >= 200 && status <= 226) : status == 200;
    if (!accepted) handedOn = HttpAdapterError::statusError(status, sdk::HTTPURLResponse::localizedString(status));
    return {std::move(data), std::move(response), std::move(handedOn)};
}

TaskHandle HttpAdapter::requestReply(const URLRequestConvertible& urlRequest, DataCompletion completion) const {
    auto request = urlRequest.asURLRequest();
    if (!request) {
        completion(sdk::failure(HttpAdapterError::invalidURLRequest()));
        return nullptr;
    }
    std::optional<std::string> method = request->httpMethod;
    auto task = urlSession_->task(*request, [method, completion = std::move(completion)](
                                                std::optional<sdk::Data> data,
                                                std::shared_ptr<const sdk::URLResponse> response,
                                                std::optional<sdk::Error> error) {
        completeWithBytes(handleResponse(method, std::move(data), std::move(response), std::move(error)), completion);
    });
    task->resume();
    return task;
}

TaskHandle HttpAdapter::request(const URLRequestConvertible& urlRequest, NoReplyCompletion completion) const {
    auto request = JSONAnswerRequest(urlRequest).asURLRequest();
    if (!request) {
        completion(sdk::failure(HttpAdapterError::invalidURLRequest()));
        return nullptr;
    }
    std::optional<std::string> method = request->httpMethod;
    auto task = urlSession_->task(*request, [method, completion = std::move(completion)](
                                                std::optional<sdk::Data> data,
                                                std::shared_ptr<const sdk::URLResponse> response,
                                                std::optional<sdk::Error> error) {
        // This form reads no body: a 2xx status is its answer, so a transfer that broke after the
        // status came (a body past its limit, cut short) still succeeds. The server took the call,
        // and failing it would have callers send it again.
        auto outcome = handleResponse(method, std::move(data), std::move(response), std::move(error));
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(outcome.response);
        if (http && http->statusCode() >= 200 && http->statusCode() <= 299) {
            completion(sdk::Unit{});
            return;
        }
        completion(sdk::failure(outcome.error.value_or(HttpAdapterError::unableToGetResponse())));
    });
    task->resume();
    return task;
}

TaskHandle HttpAdapter::dataTask(const sdk::URL& url, DataCompletion completion) const {
    auto task = urlSession_->task(url, [completion = std::move(completion)](std::optional<sdk::Data> data,
                                                                             std::shared_ptr<const sdk::URLResponse> response,
                                                                             std::optional<sdk::Error> error) {
        completeWithBytes(handleResponse(std::nullopt, std::move(data), std::move(response), std::move(error)), completion);
    });
    task->resume();
    return task;
}

}  // namespace RovadaCore
