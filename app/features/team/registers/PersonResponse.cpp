// PersonResponse.cpp — decoding and encoding of the register lookups' answers.
#include "features/team/registers/PersonResponse.h"

namespace Zadovov {

// Turns the JSON of both lookups into records and back, reporting a wrong shape as a failure text
// instead of an exception. Each find is checked before its value is read, because a typed get on
// the wrong kind of value would throw.
sdk::Result<PersonResponse, std::string> PersonResponse::decode(const nlohmann::json& json) {
    if (!json.is_object()) return sdk::failure(std::string("The answer is not an object."));
    const auto person = json.find("person");
    if (person == json.end() || !person->is_object()) return sdk::failure(std::string("Key not found or not an object: person"));
    PersonResponse out;
    // A null id counts as absent and still succeeds, while a number such as 12 is a type mismatch.
    if (const auto id = person->find("personId"); id != person->end() && !id->is_null()) {
        if (!id->is_string()) return sdk::failure(std::string("Type mismatch: person.personId"));
        out.person.personId = id->get<std::string>();
    }
    return out;
}

nlohmann::json PersonResponse::encode() const {
    nlohmann::json person = nlohmann::json::object();
    // Left out when empty, not written as null, so decoding the result gives an equal record.
    if (this->person.personId) person["personId"] = *this->person.personId;
    return {{"person", person}};
}

sdk::Result<GvResponsibleResponse, std::string> GvResponsibleResponse::decode(const nlohmann::json& json) {
    if (!json.is_object()) return sdk::failure(std::string("The answer is not an object."));
    GvResponsibleResponse out;
    if (const auto code = json.find("personCode"); code != json.end()) {
        if (code->is_number_integer()) {
            // Unsigned values are read as such because those above 9223372036854775807 do not fit
            // the signed type; negative ones take the other branch.
            out.personCode = code->is_number_unsigned() ? std::to_string(code->get<std::uint64_t>())
                                                        : std::to_string(code->get<std::int64_t>());
        }
    }
    return out;
}

nlohmann::json GvResponsibleResponse::encode() const {
    nlohmann::json out = nlohmann::json::object();
    if (personCode) out["personCode"] = *personCode;
    return out;
}

}  // namespace Zadovov
