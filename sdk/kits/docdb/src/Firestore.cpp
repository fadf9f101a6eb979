// Firestore.cpp — references, paths and the operations over the document API.
#include <sdk/docdb/Firestore.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include "DocumentHTTP.h"

namespace sdk::docdb {
namespace {

using nlohmann::json;

// Splits at each slash and keeps empty parts, which `pathProblem` relies on: "a//b" gives "a", "",
// "b". The loop runs while `start` equals the size too, so "a/" yields a final empty part.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        out.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Empty when the path is well formed; otherwise the reason.
std::string pathProblem(const std::string& path, bool document) {
    // Checked apart from the loop because an empty path splits into one empty part and would get
    // the less fitting message.
    if (path.empty()) return "is empty";
    auto parts = segments(path);
    for (const auto& part : parts) {
        if (part.empty()) return "has an empty segment";
    }
    // Collections and documents alternate along a path, so the count tells them apart:
    // "countries/chile/users" has three segments and names a collection,
    // "countries/chile/users/42" has four and names a document.
    bool even = parts.size() % 2 == 0;
    if (document && !even) return "names a collection, not a document";
    if (!document && even) return "names a document, not a collection";
    return {};
}

std::string lastSegment(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps letters, digits and - _ . ~ and writes each other byte as % and two hex digits. It works
// on bytes, so a space gives %20 and a two-byte UTF-8 letter gives two escapes. A slash is escaped
// too, so paths have to be split before encoding.
std::string percentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: a negative char would be an invalid argument to `isalnum` and a
    // negative index into `kHex`.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

Error makeError(long code, std::string description) {
    return Error{std::string(errorDomain), code, std::move(description), {}};
}

// Turns a status outside 200 to 299 into an error. Statuses without a code of their own, such as
// 409, stay `unknown`.
Error errorForStatus(long status, const std::string& body) {
    long code = ErrorCode::unknown;
    if (status == 400) code = ErrorCode::invalidArgument;
    if (status == 401 || status == 403) code = ErrorCode::permissionDenied;
    if (status == 404) code = ErrorCode::notFound;
    if (status >= 500 && status <= 599) code = ErrorCode::unavailable;
    std::string message = "The document database answered with the HTTP status " + std::to_string(status) + ".";
    // The body is optional help: text at "error.message" replaces the general message, and a body
    // that is empty, not JSON or shaped otherwise leaves it in place.
    json parsed = sdk::json::parseOrDiscarded(body);
    if (!parsed.is_discarded() && parsed.is_object()) {
        if (auto e = parsed.find("error"); e != parsed.end() && e->is_object()) {
            if (auto m = e->find("message"); m != e->end() && m->is_string()) message = m->get<std::string>();
        }
    }
    Error error = makeError(code, std::move(message));
    // Keeps the exact status for callers, since several statuses share one code.
    error.userInfo["statusCode"] = std::to_string(status);
    return error;
}

// Reports each transport failure as `unavailable` and keeps the original domain and code as text
// in `userInfo`, so the cause can still be told.
Error transportError(const Error& underlying) {
    Error error = makeError(ErrorCode::unavailable, "The document database could not be reached: " +
                                                        underlying.localizedDescription);
    error.userInfo["underlyingDomain"] = underlying.domain;
    error.userInfo["underlyingCode"] = std::to_string(underlying.code);
    return error;
}

// Reads {"name", "fields"}; `expectedPath` (when given) must match the name.
Result<DocumentSnapshot, Error> readDocument(const json& document) {
    if (!document.is_object()) return failure(makeError(ErrorCode::dataLoss, "A document in the answer is not an object."));
    auto name = document.find("name");
    // The name has to be a well-formed document path, because the snapshot takes its path and
    // document ID from it.
    if (name == document.end() || !name->is_string() || !pathProblem(name->get<std::string>(), true).empty()) {
        return failure(makeError(ErrorCode::dataLoss, "A document in the answer has no valid \"name\"."));
    }
    auto fields = document.find("fields");
    // A document without "fields" is an existing document with no data in it, unlike the snapshot
    // without data that `getDocument` builds for a 404.
    auto data = wire::decodeFields(fields == document.end() ? json() : *fields);
    if (!data) return failure(std::move(data).error());
    return DocumentSnapshot(name->get<std::string>(), std::move(data).value());
}

// Each result of the operations goes through here, early failures included, so a completion runs
// later on the main queue and not inside the call that started the operation. An empty completion
// is allowed and drops the result.
template <class T, class Completion>
void answerOnMain(Completion completion, T value) {
    if (!completion) return;
    DispatchQueue::main().async([completion = std::move(completion), value = std::move(value)]() { completion(value); });
}

}  // namespace

// ---- snapshots ----

DocumentSnapshot::DocumentSnapshot(std::string path, std::optional<DocumentData> data)
    : path_(std::move(path)), documentID_(lastSegment(path_)), data_(std::move(data)) {}

// Gives the same empty answer for a missing document and for a missing field; a field that holds
// null comes back as a value.
std::optional<FieldValue> DocumentSnapshot::get(const std::string& field) const {
    if (!data_) return std::nullopt;
    auto it = data_->find(field);
    if (it == data_->end()) return std::nullopt;
    return it->second;
}

// ---- references ----

Query Query::order(std::string field, bool descending) const {
    Query copy = *this;
    copy.orderBy_ = std::move(field);
    copy.descending_ = descending;
    return copy;
}

Query Query::limit(std::size_t count) const {
    Query copy = *this;
    copy.limit_ = count;
    return copy;
}

void Query::getDocuments(QueryCompletion completion) const { db_->runQuery(*this, std::move(completion)); }

std::string DocumentReference::documentID() const { return lastSegment(path_); }

CollectionReference DocumentReference::parent() const {
    // A path of one segment has no slash and gives a collection with an empty path. That is not
    // reported here but by the operation that uses it.
    auto slash = path_.rfind('/');
    return CollectionReference(db_, slash == std::string::npos ? std::string() : path_.substr(0, slash));
}

// The path may hold several segments and is joined unchecked; `pathProblem` judges the whole when
// an operation runs.
CollectionReference DocumentReference::collection(const std::string& path) const {
    return CollectionReference(db_, path_ + "/" + path);
}

void DocumentReference::getDocument(DocumentCompletion completion) const { db_->getDocument(path_, std::move(completion)); }

void DocumentReference::setData(const DocumentData& data, bool merge, WriteCompletion completion) const {
    db_->write(path_, data, merge, std::move(completion));
}

std::string CollectionReference::collectionID() const { return lastSegment(path_); }

DocumentReference CollectionReference::document(const std::string& path) const {
    return DocumentReference(db_, path_ + "/" + path);
}

std::optional<DocumentReference> CollectionReference::parent() const {
    // A top-level collection such as "countries" has no parent document; "countries/chile/users"
    // has "countries/chile".
    auto slash = path_.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    return DocumentReference(db_, path_.substr(0, slash));
}

// ---- the database ----

Firestore& Firestore::firestore() {
    static auto* instance = new std::shared_ptr<Firestore>(make());  // never destroyed: used until the process ends
    return **instance;
}

std::shared_ptr<Firestore> Firestore::make(std::string endpointURL) { return std::make_shared<Firestore>(std::move(endpointURL)); }

Firestore::Firestore(std::string endpointURL) : endpointURL_(std::move(endpointURL)) {}

// May be called at any time: an operation copies the endpoint when it starts, so a request already
// under way keeps the old one. Trailing slashes go because the API path is appended directly.
void Firestore::configure(std::string endpointURL) {
    while (!endpointURL.empty() && endpointURL.back() == '/') endpointURL.pop_back();
    std::lock_guard lock(mutex_);
    endpointURL_ = std::move(endpointURL);
}

std::string Firestore::endpointURL() const {
    std::lock_guard lock(mutex_);
    return endpointURL_;
}

CollectionReference Firestore::collection(const std::string& path) { return CollectionReference(shared_from_this(), path); }

DocumentReference Firestore::document(const std::string& path) { return DocumentReference(shared_from_this(), path); }

namespace {

// The URL of a path, or the error that stops the operation.
Result<std::string, Error> urlFor(const std::string& endpoint, const std::string& path, bool document) {
    // Both checks run before anything is sent. A missing endpoint is reported first, even if the
    // path is wrong as well.
    if (endpoint.empty()) return failure(makeError(ErrorCode::notConfigured, "The document database has no endpoint."));
    if (auto problem = pathProblem(path, document); !problem.empty()) {
        return failure(makeError(ErrorCode::invalidArgument, "The path \"" + path + "\" " + problem + "."));
    }
    std::string url = endpoint + std::string(Firestore::apiPath);
    // Each segment is encoded by itself, so the slashes between them stay separators.
    for (const auto& part : segments(path)) url += "/" + percentEncode(part);
    return url;
}

}  // namespace

// Validates, sends, then judges the answer in the handler. The handlers of all three operations
// capture no `this`, so a request can finish after its database object is gone.
void Firestore::getDocument(const std::string& path, DocumentCompletion completion) {
    auto url = urlFor(endpointURL(), path, true);
    if (!url) {
        answerOnMain(std::move(completion), Result<DocumentSnapshot, Error>(failure(std::move(url).error())));
        return;
    }
    sendHTTP("GET", url.value(), {}, [path, completion](const HTTPAnswer& a) {
        auto result = [&]() -> Result<DocumentSnapshot, Error> {
            // Has to be the first check: after a transport error the status is still 0 and would
            // otherwise be reported as a bad HTTP status.
            if (a.error) return failure(transportError(*a.error));
            // A missing document is a successful read: the snapshot has the requested path and no
            // data. This has to precede the general status check, which would make it a `notFound`
            // error.
            if (a.statusCode == 404) return DocumentSnapshot(path, std::nullopt);
            if (a.statusCode < 200 || a.statusCode > 299) return failure(errorForStatus(a.statusCode, a.body));
            json parsed = sdk::json::parseOrDiscarded(a.body);
            if (parsed.is_discarded()) return failure(makeError(ErrorCode::dataLoss, "The document answer is not JSON."));
            auto snapshot = readDocument(parsed);
            if (!snapshot) return snapshot;
            // Guards against an answer for another document: the name in the body has to equal the
            // requested path exactly, in its unencoded form.
            if (snapshot.value().path() != path) {
                return failure(makeError(ErrorCode::dataLoss, "The answer holds another document than \"" + path + "\"."));
            }
            return snapshot;
        }();
        answerOnMain(completion, std::move(result));
    });
}

void Firestore::runQuery(const Query& query, QueryCompletion completion) {
    auto url = urlFor(endpointURL(), query.path_, false);
    if (!url) {
        answerOnMain(std::move(completion), Result<QuerySnapshot, Error>(failure(std::move(url).error())));
        return;
    }
    std::string full = url.value();
    // Becomes "&" once an order has been added. Order and limit give
    // "?orderBy=order&direction=asc&limit=2", a limit alone gives "?limit=2".
    std::string separator = "?";
    if (query.orderBy_) {
        full += separator + "orderBy=" + percentEncode(*query.orderBy_) + "&direction=" + (query.descending_ ? "desc" : "asc");
        separator = "&";
    }
    if (query.limit_) full += separator + "limit=" + std::to_string(*query.limit_);
    sendHTTP("GET", full, {}, [completion](const HTTPAnswer& a) {
        auto result = [&]() -> Result<QuerySnapshot, Error> {
            if (a.error) return failure(transportError(*a.error));
            if (a.statusCode < 200 || a.statusCode > 299) return failure(errorForStatus(a.statusCode, a.body));
            json parsed = sdk::json::parseOrDiscarded(a.body);
            if (parsed.is_discarded() || !parsed.is_object()) {
                return failure(makeError(ErrorCode::dataLoss, "The collection answer is not a JSON object."));
            }
            auto documents = parsed.find("documents");
            if (documents == parsed.end() || !documents->is_array()) {
                return failure(makeError(ErrorCode::dataLoss, "The collection answer has no \"documents\" list."));
            }
            QuerySnapshot snapshot;
            for (const auto& document : *documents) {
                auto read = readDocument(document);
                // One unreadable document fails the whole query, so the caller does not take a
                // shortened list for the full one.
                if (!read) return failure(std::move(read).error());
                snapshot.documents.push_back(std::move(read).value());
            }
            // The documents keep the order of the answer; sorting and limiting are left to the
            // server.
            return snapshot;
        }();
        answerOnMain(completion, std::move(result));
    });
}

void Firestore::write(const std::string& path, const DocumentData& data, bool merge, WriteCompletion completion) {
    auto url = urlFor(endpointURL(), path, true);
    if (!url) {
        answerOnMain(std::move(completion), std::optional<Error>(std::move(url).error()));
        return;
    }
    json body = {{"fields", wire::encodeFields(data)}};
    // PUT replaces the whole document, PATCH merges into it. The `replace` handler puts a
    // substitute character for bytes that are not valid UTF-8, where the default would throw.
    sendHTTP(merge ? "PATCH" : "PUT", url.value(), body.dump(-1, ' ', false, json::error_handler_t::replace),
             [completion](const HTTPAnswer& a) {
                 std::optional<Error> error;
                 if (a.error) {
                     error = transportError(*a.error);
                 } else if (a.statusCode < 200 || a.statusCode > 299) {
                     error = errorForStatus(a.statusCode, a.body);
                 }
                 answerOnMain(completion, std::move(error));
             });
}

}  // namespace sdk::docdb
