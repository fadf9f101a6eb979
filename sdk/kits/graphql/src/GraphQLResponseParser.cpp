// GraphQLResponseParser.cpp — the selection-driven reader of GraphQL response bodies.
#include <sdk/graphql/GraphQLResponseParser.h>

#include <cstdint>
#include <limits>

#include <sdk/foundation/JSON.h>
#include <sdk/graphql/GraphQLClientError.h>

namespace sdk::graphql {
namespace {

using nlohmann::json;

// The reader stops at the first mismatch and keeps its description here.
struct Mismatch {
    // Turns a response body into a result map and a list of errors, led by the operation's
    // selections and not by whatever keys the JSON holds. parseResponse parses the text, reads
    // "errors" and then passes "data" to readResult, which runs a Reader over it. The Reader's
    // methods call one another in a circle: fields of an object, then null handling for each
    // value, then a switch on the type's kind that leads back to objects and list elements. The
    // first mismatch stops the walk, and readResult turns the path and reason kept here into an
    // Error.
    std::string path;
    // Worded as the end of a sentence that starts with the field, as in: The response's field
    // "orders.0.id" is missing.
    std::string reason;
};

// The root's path is empty, so the first component stands without a leading dot: "orders", then
// "orders.0", then "orders.0.id".
std::string join(const std::string& path, std::string_view component) {
    if (path.empty()) return std::string(component);
    std::string out;
    out.reserve(path.size() + 1 + component.size());
    out.append(path).push_back('.');
    out.append(component);
    return out;
}

std::string_view scalarName(ScalarType type) {
    switch (type) {
        case ScalarType::string: return "a string";
        case ScalarType::int64: return "an integer";
        case ScalarType::double_: return "a number";
        case ScalarType::boolean: return "a boolean";
        case ScalarType::enumeration: return "an enumeration value";
    }
    return "a scalar";
}

std::string_view jsonKindName(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::string: return "a string";
        case json::value_t::boolean: return "a boolean";
        // nlohmann keeps signed and unsigned integers as separate kinds; both read the same in a
        // message.
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a floating-point number";
        default: return "an unreadable value";
    }
}

class Reader {
public:
    // Set by fail(). readResult dereferences it without a test after a failed read, so every path
    // that returns false has to go through fail().
    std::optional<Mismatch> mismatch;

    // Reads the selection set of an object; `object` is a JSON object.
    bool readObject(const SelectionSet& selections, const json& object, const std::string& path, json& out) {
        // Only here is the result reset to an empty object. readFields adds to what is there,
        // which lets a type case put its entries beside those already read.
        out = json::object();
        return readFields(selections, object, path, out);
    }

private:
    // Reads the entries into `out`; a type case reads the list of the answer's "__typename".
    bool readFields(const SelectionSet& selections, const json& object, const std::string& path, json& out) {
        for (const auto& field : selections) {
            if (field.isTypeCase()) {
                // Object, path and result are passed on unchanged, so a type case adds no level to
                // the result or to an error's path.
                if (!readFields(field.typeCase->selectionsFor(typeNameOf(object)), object, path, out)) return false;
                continue;
            }
            const auto& key = field.responseKey();
            auto it = object.find(key);
            const json* value = it == object.end() ? nullptr : &*it;
            json& slot = out[key];
            if (!readValue(field.type, value, join(path, key), slot)) return false;
        }
        return true;
    }

    bool fail(const std::string& path, std::string reason) {
        mismatch = Mismatch{path, std::move(reason)};
        return false;
    }

    // `value` is nullptr when the key is missing.
    bool readValue(const OutputType& type, const json* value, const std::string& path, json& out) {
        // The non-null wrapper is taken off here, after missing and null have each been given
        // their own reason. The later steps can then rely on a value that is there.
        if (type.kind() == OutputType::Kind::nonNull) {
            if (value == nullptr) return fail(path, "is missing");
            if (value->is_null()) return fail(path, "is null");
            return readPresent(type.ofType(), *value, path, out);
        }
        if (value == nullptr || value->is_null()) {
            out = nullptr;
            return true;
        }
        return readPresent(type, *value, path, out);
    }

    // `value` is present and not null.
    bool readPresent(const OutputType& type, const json& value, const std::string& path, json& out) {
        switch (type.kind()) {
            case OutputType::Kind::nonNull:
                // A doubly wrapped non-null reads as one.
                return readValue(type, &value, path, out);
            case OutputType::Kind::scalar:
                return readScalar(type.scalarType(), value, path, out);
            case OutputType::Kind::object:
                if (!value.is_object()) return typeMismatch(path, "an object", value);
                return readObject(type.selections(), value, path, out);
            case OutputType::Kind::list: {
                if (!value.is_array()) return typeMismatch(path, "a list", value);
                out = json::array();
                const auto& element = type.ofType();
                std::size_t index = 0;
                for (const auto& item : value) {
                    json slot;
                    // Whether null is allowed depends on the element type. For ["a", null] under
                    // the key tags, non-null elements fail at "tags.1" with "is null", while
                    // nullable ones keep the null in its place.
                    if (!readValue(element, &item, join(path, std::to_string(index)), slot)) return false;
                    out.push_back(std::move(slot));
                    ++index;
                }
                return true;
            }
        }
        return fail(path, "has an unknown output type");
    }

    bool typeMismatch(const std::string& path, std::string_view expected, const json& value) {
        // For an object where a list is selected, the full message ends: should be a list but is
        // an object.
        return fail(path, "should be " + std::string(expected) + " but is " + std::string(jsonKindName(value)));
    }

    bool readScalar(ScalarType type, const json& value, const std::string& path, json& out) {
        switch (type) {
            case ScalarType::string:
            case ScalarType::enumeration:
                if (!value.is_string()) return typeMismatch(path, scalarName(type), value);
                out = value;
                return true;
            case ScalarType::boolean:
                if (!value.is_boolean()) return typeMismatch(path, scalarName(type), value);
                out = value;
                return true;
            case ScalarType::int64:
                // is_number_integer is true for unsigned values too, and nlohmann parses
                // non-negative integers as unsigned. So this branch takes the negative ones and
                // the next takes the rest: -7 is read here, 7 below. A value such as 5.0 is a
                // float and falls through to the mismatch.
                if (value.is_number_integer() && !value.is_number_unsigned()) {
                    out = value.get<std::int64_t>();
                    return true;
                }
                if (value.is_number_unsigned()) {
                    auto u = value.get<std::uint64_t>();
                    // Checked before the cast, which would turn larger values negative:
                    // 9223372036854775807 passes and 9223372036854775808 fails.
                    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                        return fail(path, "is an integer too large for 64 bits");
                    }
                    out = static_cast<std::int64_t>(u);
                    return true;
                }
                return typeMismatch(path, scalarName(type), value);
            case ScalarType::double_:
                if (!value.is_number()) return typeMismatch(path, scalarName(type), value);
                // Converts integers as well, so a 3 in the response is stored as 3.0 and the
                // result holds one number kind for the field.
                out = value.get<double>();
                return true;
        }
        return fail(path, "has an unknown scalar type");
    }
};

Error responseError(long code, std::string description) {
    return Error{std::string(responseErrorDomain), code, std::move(description), {}};
}

Result<std::vector<GraphQLError>, Error> readErrors(const json& list) {
    if (!list.is_array()) {
        return failure(responseError(ResponseErrorCode::malformedErrors, "The response's \"errors\" is not a list."));
    }
    std::vector<GraphQLError> errors;
    errors.reserve(list.size());
    std::size_t index = 0;
    // Captures index by reference, so the text names the entry being read, counted from 0. The
    // index moves on only after an entry has been accepted, and the first bad entry fails the
    // whole list.
    auto bad = [&](std::string_view what) {
        return responseError(ResponseErrorCode::malformedErrors,
                             "The response's error " + std::to_string(index) + " " + std::string(what) + ".");
    };
    for (const auto& entry : list) {
        if (!entry.is_object()) return failure(bad("is not an object"));
        GraphQLError error;
        auto message = entry.find("message");
        if (message == entry.end() || !message->is_string()) return failure(bad("has no \"message\" text"));
        error.message = message->get<std::string>();
        if (auto locations = entry.find("locations"); locations != entry.end() && !locations->is_null()) {
            if (!locations->is_array()) return failure(bad("has \"locations\" that is not a list"));
            for (const auto& location : *locations) {
                if (!location.is_object()) return failure(bad("has a location that is not an object"));
                GraphQLError::Location l;
                auto line = location.find("line");
                auto column = location.find("column");
                // A line or column that is missing or not an integer is no failure; it stays at
                // the default 0.
                if (line != location.end() && line->is_number_integer()) l.line = line->get<long>();
                if (column != location.end() && column->is_number_integer()) l.column = column->get<long>();
                error.locations.push_back(l);
            }
        }
        if (auto path = entry.find("path"); path != entry.end() && !path->is_null()) {
            if (!path->is_array()) return failure(bad("has a \"path\" that is not a list"));
            // The components are checked before the path is copied whole, so a stored path holds
            // only strings and integers. An absent or null path leaves the default empty array.
            for (const auto& component : *path) {
                if (!component.is_string() && !component.is_number_integer()) {
                    return failure(bad("has a path component that is neither a key nor an index"));
                }
            }
            error.path = *path;
        }
        if (auto extensions = entry.find("extensions"); extensions != entry.end()) {
            error.extensions = *extensions;
        }
        errors.push_back(std::move(error));
        ++index;
    }
    return errors;
}

}  // namespace

Result<ResultMap, Error> readResult(const SelectionSet& selections, const nlohmann::json& data) {
    if (!data.is_object()) {
        Error error = responseError(ResponseErrorCode::selectionMismatch,
                                    "The response's data should be an object but is " +
                                        std::string(jsonKindName(data)) + ".");
        // The data object itself is at fault, so the path is empty, just as it is where the Reader
        // starts.
        error.userInfo["path"] = "";
        return failure(std::move(error));
    }
    Reader reader;
    ResultMap out;
    if (!reader.readObject(selections, data, "", out)) {
        const auto& m = *reader.mismatch;
        Error error = responseError(ResponseErrorCode::selectionMismatch,
                                    "The response's field \"" + m.path + "\" " + m.reason + ".");
        error.userInfo["path"] = m.path;
        return failure(std::move(error));
    }
    return out;
}

Result<GraphQLResponseBody, Error> parseResponse(const SelectionSet& selections, std::string_view body) {
    json parsed = sdk::json::parseOrDiscarded(body);
    if (parsed.is_discarded()) {
        return failure(responseError(ResponseErrorCode::malformedJSON, "The response is not valid JSON."));
    }
    if (!parsed.is_object()) {
        return failure(responseError(ResponseErrorCode::malformedJSON, "The response is not a JSON object."));
    }
    GraphQLResponseBody out;
    // A null "errors" counts as absent, but an empty list gives an empty vector that is present.
    // Since this part is read first, a malformed list is reported even when "data" would fail as
    // well.
    auto errors = parsed.find("errors");
    if (errors != parsed.end() && !errors->is_null()) {
        auto read = readErrors(*errors);
        if (!read) return failure(std::move(read).error());
        out.errors = std::move(read).value();
    }
    auto data = parsed.find("data");
    if (data != parsed.end() && !data->is_null()) {
        auto read = readResult(selections, *data);
        if (!read) return failure(std::move(read).error());
        out.data = std::move(read).value();
    }
    // {"data": null} ends here, while {"data": null, "errors": []} passes, because the test asks
    // whether a list was read and not whether it has entries.
    if (!out.data && !out.errors) {
        return failure(responseError(ResponseErrorCode::missingDataAndErrors,
                                     "The response holds neither data nor errors."));
    }
    return out;
}

}  // namespace sdk::graphql
