// TextManager.h — the texts the content gateway sends with the home content, kept in memory and
// looked up by key.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Rovada {

struct MyDisclosureText {
    std::string key;
    std::string text;
    bool operator==(const MyDisclosureText&) const = default;
};
void from_json(const nlohmann::json& json, MyDisclosureText& out);
void to_json(nlohmann::json& json, const MyDisclosureText& value);

class TextManager {
public:
    virtual ~TextManager() = default;
    virtual std::string getText(std::string_view key) const = 0;
    virtual void override(const std::vector<MyDisclosureText>& texts) = 0;
};

class RovadaTextManager final : public TextManager {
public:
    static constexpr std::string_view keyNotFound = "Key not found";

    static std::shared_ptr<RovadaTextManager> shared();

    // The text of the last load, or "Key not found".
    std::string getText(std::string_view key) const override;
    // The list becomes the whole set of texts; a key given twice keeps the later text.
    void override(const std::vector<MyDisclosureText>& texts) override;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace Rovada
