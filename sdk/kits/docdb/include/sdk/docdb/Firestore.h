// Firestore.h — the document-database client: a database reached over its HTTP document API,
// references to collections and documents, reads of documents and ordered collections, and
// writes that replace or merge.
//
// The document API (paths are slash-separated, each segment percent-encoded):
//   GET   <endpoint>/docdb/v1/documents/<document path>      → 200 {"name", "fields"} or 404
//   GET   <endpoint>/docdb/v1/documents/<collection path>?orderBy=<field>&direction=asc|desc&limit=<n>
//                                                           → 200 {"documents": [{"name", "fields"}, ...]}
//   PUT   <endpoint>/docdb/v1/documents/<document path>  {"fields"}  replaces the document
//   PATCH <endpoint>/docdb/v1/documents/<document path>  {"fields"}  merges into it (maps deeply)
// Fields are in the typed form of FieldValue.h.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/docdb/FieldValue.h>

namespace sdk::docdb {

inline constexpr std::string_view errorDomain = "sdk.docdb.DocumentDatabaseError";
namespace ErrorCode {
inline constexpr long invalidArgument = 3;   // a path that names no collection or document
inline constexpr long notFound = 5;          // a merge into a document the server does not have
inline constexpr long permissionDenied = 7;  // HTTP 401 / 403
inline constexpr long unavailable = 14;      // no connection, time-out, HTTP 5xx
inline constexpr long dataLoss = 15;         // an answer that cannot be read
inline constexpr long unknown = 2;           // any other HTTP failure
inline constexpr long notConfigured = 9;     // no endpoint set
}  // namespace ErrorCode

class Firestore;
class CollectionReference;

class DocumentSnapshot {
public:
    DocumentSnapshot(std::string path, std::optional<DocumentData> data);
    const std::string& documentID() const { return documentID_; }
    const std::string& path() const { return path_; }
    bool exists() const { return data_.has_value(); }
    // The fields; nothing for a document that does not exist.
    const std::optional<DocumentData>& data() const { return data_; }
    // One top-level field; nothing when absent (or the document does not exist).
    std::optional<FieldValue> get(const std::string& field) const;
    bool operator==(const DocumentSnapshot&) const = default;

private:
    std::string path_;
    std::string documentID_;
    std::optional<DocumentData> data_;
};

struct QuerySnapshot {
    std::vector<DocumentSnapshot> documents;  // every one exists
    bool isEmpty() const { return documents.empty(); }
    std::size_t count() const { return documents.size(); }
};

using DocumentCompletion = std::function<void(Result<DocumentSnapshot, Error>)>;
using QueryCompletion = std::function<void(Result<QuerySnapshot, Error>)>;
using WriteCompletion = std::function<void(std::optional<Error>)>;

class Query {
public:
    // Sorted by `field` (documents without it are left out), ascending unless `descending`.
    Query order(std::string field, bool descending = false) const;
    Query limit(std::size_t count) const;
    // Reads the documents once; completion on the main queue.
    void getDocuments(QueryCompletion completion) const;
    const std::string& path() const { return path_; }

protected:
    Query(std::shared_ptr<Firestore> db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}
    std::shared_ptr<Firestore> db_;
    std::string path_;
    std::optional<std::string> orderBy_;
    bool descending_ = false;
    std::optional<std::size_t> limit_;
    friend class Firestore;
};

class DocumentReference {
public:
    const std::string& path() const { return path_; }
    std::string documentID() const;
    CollectionReference parent() const;
    CollectionReference collection(const std::string& path) const;

    // Reads the document once; a document the server does not have is a snapshot that does
    // not exist, not an error. Completion on the main queue.
    void getDocument(DocumentCompletion completion) const;
    // Writes `data`: with `merge`, only the given fields change (maps merged field by field);
    // without, the document becomes exactly `data`. Completion on the main queue, with the
    // error of a failed write (a write is never dropped silently).
    void setData(const DocumentData& data, bool merge, WriteCompletion completion = {}) const;
    void setData(const DocumentData& data, WriteCompletion completion = {}) const {
        setData(data, false, std::move(completion));
    }

private:
    DocumentReference(std::shared_ptr<Firestore> db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}
    std::shared_ptr<Firestore> db_;
    std::string path_;
    friend class Firestore;
    friend class CollectionReference;
};

class CollectionReference : public Query {
public:
    std::string collectionID() const;
    DocumentReference document(const std::string& path) const;
    // The document that holds this collection; nothing for a top-level collection.
    std::optional<DocumentReference> parent() const;

private:
    CollectionReference(std::shared_ptr<Firestore> db, std::string path) : Query(std::move(db), std::move(path)) {}
    friend class Firestore;
    friend class DocumentReference;
};

class Firestore : public std::enable_shared_from_this<Firestore> {
public:
    static constexpr std::string_view apiPath = "/docdb/v1/documents";

    // The process-wide database (configure it before use).
    static Firestore& firestore();
    static std::shared_ptr<Firestore> make(std::string endpointURL = {});

    // The server's address ("http://127.0.0.1:8080"); the API lives under apiPath.
    void configure(std::string endpointURL);
    std::string endpointURL() const;

    // Paths with an odd number of segments name collections, even ones documents. A path of
    // the wrong kind (or with empty segments) gives a reference whose operations fail with
    // invalidArgument.
    CollectionReference collection(const std::string& path);
    DocumentReference document(const std::string& path);

    explicit Firestore(std::string endpointURL);  // use make() or firestore()

private:
    friend class Query;
    friend class DocumentReference;
    void getDocument(const std::string& path, DocumentCompletion completion);
    void runQuery(const Query& query, QueryCompletion completion);
    void write(const std::string& path, const DocumentData& data, bool merge, WriteCompletion completion);

    mutable std::mutex mutex_;
    std::string endpointURL_;
};

}  // namespace sdk::docdb
