// WebForms.cpp — a small reader of a page's forms and controls, and the request a submission sends.
#include <sdk/web/WebForms.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include <sdk/web/WebView.h>

#include "StorageScript.h"
#include "WebViewInternal.h"

namespace sdk {

namespace zv_web_forms {
namespace {

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::map<std::string, std::string> attributes;  // lower-case names, entities decoded
    std::size_t end = 0;                            // just after ">"
};

std::string lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string decoded(std::string text) {
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&quot;", "\""}, {"&#39;", "'"}, {"&#x27;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + plain.size()))
            text.replace(at, entity.size(), plain);
    }
    return text;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The tag that starts at `at` (a "<"); nothing for a "<" that starts none.
std::optional<Tag> readTag(const std::string& html, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const auto nameStart = i;
    while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-')) ++i;
    if (i == nameStart) return std::nullopt;
    tag.name = lower(html.substr(nameStart, i - nameStart));
    while (i < html.size()) {
        while (i < html.size() && (isSpace(html[i]) || html[i] == '/')) ++i;
        if (i >= html.size()) return std::nullopt;
        if (html[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        const auto attributeStart = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
        auto name = lower(html.substr(attributeStart, i - attributeStart));
        while (i < html.size() && isSpace(html[i])) ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && isSpace(html[i])) ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                const auto close = html.find(quote, i);
                if (close == std::string::npos) return std::nullopt;
                value = html.substr(i, close - i);
                i = close + 1;
            } else {
                const auto valueStart = i;
                while (i < html.size() && !isSpace(html[i]) && html[i] != '>') ++i;
                value = html.substr(valueStart, i - valueStart);
            }
        }
        if (!name.empty() && !tag.attributes.contains(name)) tag.attributes.emplace(std::move(name), decoded(std::move(value)));
    }
    return std::nullopt;
}

struct FormControl {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string text;  // a button's or a text area's own text
    int form = -1;
    // A list's options, in order (their values: the "value" attribute, else the option's text),
    // and the one marked "selected" (the last so marked), if any.
    struct Option {
        std::string value;
        bool disabled = false;
    };
    std::vector<Option> options;
    int selectedOption = -1;
    bool openSelect = false;  // its options are still being read
};

struct Document {
    std::vector<std::map<std::string, std::string>> forms;
    std::vector<FormControl> controls;
};

// The text up to the closing tag of `name`, its inner tags left out; `at` moves past the close.
std::string innerText(const std::string& html, std::size_t& at, const std::string& name) {
    std::string text;
    while (at < html.size()) {
        const auto open = html.find('<', at);
        text += html.substr(at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos) {
            at = html.size();
            break;
        }
        auto tag = readTag(html, open);
        if (!tag) {
            text += '<';
            at = open + 1;
            continue;
        }
        at = tag->end;
        if (tag->closing && tag->name == name) break;
    }
    return decoded(text);
}

// An option's text: up to its closing tag, or to the next option, group or end of its list
// (whose tag is left for the reader); `at` moves past what was read.
std::string optionText(const std::string& html, std::size_t& at) {
    std::string text;
    while (at < html.size()) {
        const auto open = html.find('<', at);
        text += html.substr(at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos) {
            at = html.size();
            break;
        }
        auto tag = readTag(html, open);
        if (!tag) {
            text += '<';
            at = open + 1;
            continue;
        }
        if (tag->closing && tag->name == "option") {
            at = tag->end;
            break;
        }
        if (tag->name == "option" || tag->name == "optgroup" || tag->name == "select") {
            at = open;
            break;
        }
        at = tag->end;
    }
    return decoded(text);
}

std::string collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (isSpace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

Document readDocument(const std::string& html) {
    Document document;
    int form = -1;
    std::size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos) {
        if (html.compare(at, 4, "<!--") == 0) {
            const auto close = html.find("-->", at + 4);
            if (close == std::string::npos) break;
            at = close + 3;
            continue;
        }
        auto tag = readTag(html, at);
        if (!tag) {
            ++at;
            continue;
        }
        at = tag->end;
        if (tag->name == "script" || tag->name == "style") {
            if (!tag->closing) {
                const auto close = lower(html).find("</" + tag->name, at);
                if (close == std::string::npos) break;
                at = close;
            }
            continue;
        }
        if (tag->name == "form") {
            if (tag->closing) {
                form = -1;
            } else {
                document.forms.push_back(tag->attributes);
                form = static_cast<int>(document.forms.size()) - 1;
            }
            continue;
        }
        if (tag->closing) {
            if (tag->name == "select" && !document.controls.empty()) document.controls.back().openSelect = false;
            continue;
        }
        if (tag->name == "option" || tag->name == "optgroup") {
            if (tag->name == "option" && !document.controls.empty() && document.controls.back().tag == "select" &&
                document.controls.back().openSelect) {
                auto& select = document.controls.back();
                const bool disabled = tag->attributes.contains("disabled");
                const bool selected = tag->attributes.contains("selected");
                auto value = tag->attributes.contains("value") ? tag->attributes.at("value") : std::string();
                const bool hasValue = tag->attributes.contains("value");
                auto label = collapsed(optionText(html, at));
                if (!hasValue) value = label;
                select.options.push_back({value, disabled});
                if (selected && !disabled) select.selectedOption = static_cast<int>(select.options.size()) - 1;
            }
            continue;
        }
        if (tag->name == "input" || tag->name == "button" || tag->name == "textarea" || tag->name == "select") {
            FormControl control;
            control.tag = tag->name;
            control.attributes = std::move(tag->attributes);
            control.form = form;
            if (control.tag == "button" || control.tag == "textarea") control.text = innerText(html, at, control.tag);
            control.openSelect = control.tag == "select";
            document.controls.push_back(std::move(control));
        }
    }
    return document;
}

std::string attribute(const FormControl& control, const char* name) {
    const auto found = control.attributes.find(name);
    return found == control.attributes.end() ? std::string() : found->second;
}

std::string typeOf(const FormControl& control) {
    auto type = lower(attribute(control, "type"));
    if (type.empty()) return control.tag == "button" ? "submit" : "text";
    return type;
}

bool isSubmitButton(const FormControl& control) {
    const auto type = typeOf(control);
    if (control.tag == "button") return type == "submit";
    return control.tag == "input" && (type == "submit" || type == "image");
}

bool matches(const FormControl& control, const FormSubmitter& submitter) {
    if (submitter.elementId) return attribute(control, "id") == *submitter.elementId;
    if (!submitter.text) return false;
    const auto text = control.tag == "button" ? control.text : attribute(control, "value");
    return collapsed(text) == collapsed(*submitter.text);
}

// application/x-www-form-urlencoded: letters, digits and "*-._" as they are, a space as "+".
std::string formEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace
}  // namespace zv_web_forms

std::optional<URLRequest> formSubmissionRequest(const WebPage& page, const FormSubmitter& submitter,
                                                const std::map<std::string, std::string>& valuesById) {
    namespace forms = zv_web_forms;
    const auto& html = page.html();
    if (!html) return std::nullopt;
    const auto document = forms::readDocument(*html);
    const forms::FormControl* clicked = nullptr;
    for (const auto& control : document.controls) {
        if (forms::isSubmitButton(control) && forms::matches(control, submitter)) {
            clicked = &control;
            break;
        }
    }
    if (!clicked || clicked->form < 0 || clicked->attributes.contains("disabled")) return std::nullopt;
    const auto& form = document.forms[static_cast<std::size_t>(clicked->form)];
    std::string fields;
    for (const auto& control : document.controls) {
        if (control.form != clicked->form || control.attributes.contains("disabled")) continue;
        const auto name = forms::attribute(control, "name");
        if (name.empty()) continue;
        const auto type = forms::typeOf(control);
        std::string value = control.tag == "textarea" ? control.text : forms::attribute(control, "value");
        if (control.tag == "button" || (control.tag == "input" && (type == "submit" || type == "image" || type == "button" ||
                                                                   type == "reset" || type == "file"))) {
            if (&control != clicked) continue;
        } else if (type == "checkbox" || type == "radio") {
            if (!control.attributes.contains("checked")) continue;
            if (value.empty()) value = "on";
        }
        std::optional<std::string> chosen;
        if (const auto id = forms::attribute(control, "id"); !id.empty()) {
            if (auto given = valuesById.find(id); given != valuesById.end()) chosen = given->second;
        }
        if (control.tag == "select") {
            // A list sends its chosen option's value: the value set on it (nothing when no
            // enabled option holds it), else the option marked selected, else its first enabled
            // option; a list without one sends nothing.
            const auto& options = control.options;
            const auto enabled = [&](const std::string& wanted) {
                return std::any_of(options.begin(), options.end(),
                                   [&](const forms::FormControl::Option& o) { return !o.disabled && o.value == wanted; });
            };
            if (chosen) {
                if (!enabled(*chosen)) continue;  // no enabled option holds that value: none is chosen
                value = *chosen;
            } else if (control.selectedOption >= 0) {
                value = options[static_cast<std::size_t>(control.selectedOption)].value;
            } else {
                const auto first = std::find_if(options.begin(), options.end(),
                                                [](const forms::FormControl::Option& o) { return !o.disabled; });
                if (first == options.end()) continue;
                value = first->value;
            }
        } else if (chosen) {
            value = *chosen;
        }
        if (!fields.empty()) fields += '&';
        fields += forms::formEncoded(name) + "=" + forms::formEncoded(value);
    }
    const auto actionText = form.contains("action") ? form.at("action") : std::string();
    auto action = actionText.empty() ? page.documentURL() : page.resolve(actionText);
    if (!action || !action->isValid()) return std::nullopt;
    const auto method = form.contains("method") ? forms::lower(form.at("method")) : std::string("get");
    URLRequest request;
    if (method == "post") {
        request.url = action;
        request.httpMethod = "POST";
        request.setValue("application/x-www-form-urlencoded", "Content-Type");
        request.setHTTPBody(fields);
        return request;
    }
    auto address = action->absoluteString();
    address = address.substr(0, address.find_first_of("?#"));
    request.url = URL::fromString(address + "?" + fields);
    if (!request.url) return std::nullopt;
    request.httpMethod = "GET";
    return request;
}

bool submitForm(WebView& webView, const FormSubmitter& submitter, const std::map<std::string, std::string>& valuesById) {
    // What the page's controls were given before, with this submission's own values over them.
    auto values = webView.page().formValues();
    for (const auto& [id, value] : valuesById) values[id] = value;
    auto request = formSubmissionRequest(webView.page(), submitter, values);
    if (!request) return false;
    return webView.page().submit(*request) != nullptr;
}

namespace detail {

std::optional<ScriptAnswer> runFormScript(WebView& webView, std::string_view script) {
    namespace forms = zv_web_forms;
    auto statements = recognizeFormStatements(script);
    if (!statements) return std::nullopt;
    const auto& html = webView.page().html();
    const auto document = forms::readDocument(html.value_or(std::string()));
    for (const auto& statement : *statements) {
        const bool exists = std::any_of(document.controls.begin(), document.controls.end(), [&](const forms::FormControl& control) {
            return forms::attribute(control, "id") == statement.elementId;
        });
        if (!exists) {
            return ScriptAnswer::exception("TypeError: null is not an object (evaluating 'document.getElementById(\"" +
                                           statement.elementId + "\")')");
        }
        if (statement.kind == FormStatement::Kind::setValue) {
            // The control keeps its value for the page's later scripts and submissions.
            webView.page().setFormValue(statement.elementId, statement.value);
        } else {
            // A click on anything but a submit button of a form submits nothing.
            (void)submitForm(webView, FormSubmitter{statement.elementId, std::nullopt});
        }
    }
    return ScriptAnswer::undefined();
}

}  // namespace detail

}  // namespace sdk
