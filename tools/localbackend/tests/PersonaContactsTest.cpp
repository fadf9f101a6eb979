// PersonaContactsTest.cpp — each persona of the tree's fixtures reaches her consultants with a
// telephone and an e-mail of her own, the same at sign-in and in her profile.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "LocalBackend.h"

namespace persona_contacts_test {
namespace {

using nlohmann::json;

// Reads two fixtures for each listed code, pools the telephones and e-mails found there into sets,
// and enters them in one map from value to owner. The sets fold a persona's own repeats, so a
// number given both at sign-in and in the profile is entered once. A persona is checked only if
// her code is in this list.
const char* const kPersonas[] = {"1001", "2002", "3003", "4004", "5005", "6006", "7007", "8008", "9009"};

// A missing file gives null and malformed text a discarded value, without throwing; callers tell
// both by is_object().
json treeDocument(const std::string& relative) {
    const auto text = LocalBackend::readSharedFixture(LocalBackend::LocalBackendConfig::defaults(), relative);
    return text ? json::parse(*text, nullptr, false) : json();
}

// Keeps order and repeats, which the comparison in contactsOf depends on; an entry without a
// number yields "".
std::vector<std::string> numbers(const json& person) {
    std::vector<std::string> out;
    for (const auto& telephone : person.value("telephones", json::array())) out.push_back(telephone.value("number", ""));
    return out;
}

struct Contacts {
    std::set<std::string> telephones, emails;
};

Contacts contactsOf(const std::string& code) {
    const json signIn = treeDocument("signin/users/" + code + ".json");
    const json profile = treeDocument("personas/" + code + "/collections/profile.json");
    EXPECT_TRUE(signIn.is_object() && profile.is_object()) << code;
    // EXPECT_TRUE does not stop the function, so this return keeps the lookups below off a
    // document that is no object.
    if (!signIn.is_object() || !profile.is_object()) return {};
    const json& startup = signIn["appStartup"]["user"];
    Contacts c;
    for (const auto& n : numbers(startup)) c.telephones.insert(n);
    for (const auto& n : numbers(profile)) c.telephones.insert(n);
    // An absent main telephone enters as "", which the test then rejects.
    c.telephones.insert(startup.value("mainTelephone", ""));
    c.telephones.insert(profile.value("mainTelephone", ""));
    c.emails = {signIn["user"].value("mainEmail", ""), startup.value("mainEmail", ""), profile.value("mainEmail", "")};
    // Her profile lists the telephones she signs in with.
    EXPECT_EQ(numbers(profile), numbers(startup)) << code;
    return c;
}

TEST(PersonaContactsTest, EveryPersonaHasATelephoneAndAnEMailOfHerOwn) {
    std::map<std::string, std::string> ownerOf;
    for (const char* code : kPersonas) {
        SCOPED_TRACE(code);
        const Contacts contacts = contactsOf(code);
        EXPECT_FALSE(contacts.telephones.count(""));
        EXPECT_FALSE(contacts.emails.count(""));
        for (const auto& value : contacts.telephones) {
            // emplace keeps an existing entry: if 1001 and 2002 share a number, the second
            // insertion fails and it->second names 1001.
            const auto [it, first] = ownerOf.emplace(value, code);
            EXPECT_TRUE(first) << value << " is also " << it->second << "'s";
        }
        for (const auto& value : contacts.emails) {
            const auto [it, first] = ownerOf.emplace(value, code);
            EXPECT_TRUE(first) << value << " is also " << it->second << "'s";
        }
    }
}

}  // namespace
}  // namespace persona_contacts_test
