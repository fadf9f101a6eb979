// WebPagePainter.cpp — a web view's page laid out by litehtml and drawn with cairo and pango:
// fonts, texts, backgrounds, borders, list markers, form fields, and the page's images and
// style sheets read from its own folder or fetched from its server.
#include "WebPagePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cairo.h>
#include <litehtml.h>
#include <pango/pangocairo.h>

#include <sdk/media/ImageDecoder.h>
#include <sdk/net/URLSession.h>
#include <sdk/web/WebView.h>

namespace sdk::webpaint {
namespace zv_web_page_painter {
namespace {

// What a page looks like before its own style sheets: the usual rendering of HTML's elements.
constexpr const char* kDefaultStyle = R"css(
html { display: block; }
head, style, script, title, meta, link, template, noscript { display: none; }
body { display: block; margin: 8px; color: #000000; font-size: 16px; line-height: normal; }
address, article, aside, blockquote, center, dd, details, dialog, dir, div, dl, dt, fieldset,
figcaption, figure, footer, form, header, hgroup, hr, legend, main, menu, nav, ol, p, pre,
section, summary, ul { display: block; }
p, blockquote, figure, dl, pre { margin-top: 1em; margin-bottom: 1em; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
h1 { display: block; font-size: 2em; font-weight: bold; margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { display: block; font-size: 1.5em; font-weight: bold; margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { display: block; font-size: 1.17em; font-weight: bold; margin-top: 1em; margin-bottom: 1em; }
h4 { display: block; font-size: 1em; font-weight: bold; margin-top: 1.33em; margin-bottom: 1.33em; }
h5 { display: block; font-size: 0.83em; font-weight: bold; margin-top: 1.67em; margin-bottom: 1.67em; }
h6 { display: block; font-size: 0.67em; font-weight: bold; margin-top: 2.33em; margin-bottom: 2.33em; }
ul, ol, menu, dir { margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
dd { margin-left: 40px; }
hr { border: 1px inset #c0c0c0; margin-top: 0.5em; margin-bottom: 0.5em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
a:link, a { color: #0000ee; text-decoration: underline; }
center { text-align: center; }
img { display: inline-block; }
iframe { display: inline-block; width: 300px; height: 150px; border: 2px inset #c0c0c0; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: middle; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
fieldset { margin-left: 2px; margin-right: 2px; padding: 0.35em 0.75em 0.625em; border: 2px groove #c0c0c0; }
label { display: inline; }
select, textarea { display: inline-block; border: 1px solid #767676; padding: 2px 4px; }
button, .zv-web-field { display: inline-block; }
.zv-web-field { border: 1px solid #767676; border-radius: 2px; padding: 3px 4px; min-width: 150px;
  background-color: #ffffff; color: #000000; font-size: 13px; }
.zv-web-field.zv-web-placeholder { color: #757575; }
.zv-web-list .zv-web-arrow { float: right; padding-left: 8px; color: #555555; }
.zv-web-text { white-space: pre-wrap; }
button, .zv-web-button { display: inline-block; border: 1px solid #767676; border-radius: 3px;
  padding: 3px 8px; background-color: #efefef; color: #000000; font-size: 13px; text-align: center; }
.zv-web-check { display: inline-block; width: 12px; height: 12px; border: 1px solid #767676;
  border-radius: 2px; margin: 3px 4px; background-color: #ffffff; }
.zv-web-check.zv-web-checked { background-color: #0075ff; }
)css";

// --- Reading the page's resources -----------------------------------------------------------

// Waits for one answer of the URL session, off the main queue.
std::optional<std::string> fetch(const URL& url) {
    // The session is shared by all fetches of the process, so only the first call pays for making
    // it.
    static const auto* session = new std::shared_ptr<URLSession>(URLSession::make());  // never destroyed
    // What the completion and the waiting caller share; body stays empty unless the answer was a
    // good one, so a failed request and a timeout both end as no value.
    struct Wait {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<std::string> body;
    };
    // Held by shared pointer and captured by value because the completion may still run after this
    // function has timed out and returned. A Wait on the stack would be gone by then.
    auto wait = std::make_shared<Wait>();
    URLRequest request(url);
    // The request gives up after 5 seconds and the wait below after 6, so a slow server is
    // normally reported by the session itself and the longer wait is the backstop.
    request.timeoutInterval = 5;
    auto task = (*session)->dataTask(request, [wait](std::optional<Data> data, std::shared_ptr<const URLResponse> response,
                                                  std::optional<Error> error) {
        auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response);
        std::lock_guard<std::mutex> lock(wait->mutex);
        // Only a 2xx answer counts: the body of a 404 page must not be taken for a style sheet, a
        // picture or a frame.
        if (!error && data && http && http->statusCode() >= 200 && http->statusCode() < 300) {
            wait->body = std::string(data->begin(), data->end());
        }
        // Set under the mutex and tested by the wait's predicate, so an answer that arrives before
        // the caller starts waiting is not missed, and a spurious wake-up does not end the wait
        // early.
        wait->finished = true;
        wait->done.notify_all();
    });
    task->resume();
    std::unique_lock<std::mutex> lock(wait->mutex);
    if (!wait->done.wait_for(lock, std::chrono::seconds(6), [&] { return wait->finished; })) {
        // The lock is let go before cancelling: a cancel that ran the completion on this thread
        // would otherwise block on the mutex held here.
        lock.unlock();
        task->cancel();
        return std::nullopt;
    }
    return wait->body;
}

// A resource of the page: from its read-access folder for a file page, else from its server.
std::optional<std::string> readResource(const WebView& view, const URL& url) {
    // The view's page decides what a file address may read; http and https go to the network, and
    // any other scheme gives nothing. A network read blocks the caller until fetch returns.
    const auto& page = view.page();
    if (url.isFileURL()) {
        auto text = page.readFile(url);
        if (!text) return std::nullopt;
        return text.value();
    }
    auto scheme = url.scheme().value_or("");
    if (scheme == "http" || scheme == "https") return fetch(url);
    return std::nullopt;
}

// Decoded pictures kept for the process, least recently used first out beyond a budget.
class ImageCache {
public:
    // Allocated once and never freed, so the surfaces stay usable until the process ends, whatever
    // the order in which statics are destroyed.
    static ImageCache& shared() {
        static auto* cache = new ImageCache();
        return *cache;
    }
    // Returns the picture at an address, or null when it can't be read or decoded. The cache keeps
    // ownership: callers must not destroy the surface, and must be done with the bare pointer
    // before the next call, which may evict it. The mutex is held through reading and decoding, so
    // other callers wait and two of them never load the same address at once.
    cairo_surface_t* surface(const WebView& view, const URL& url) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto key = url.absoluteString();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->key == key) {
                // Moves the entry to the front without copying it; the front is the most recent,
                // which makes the back the one to evict.
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().surface;
            }
        }
        cairo_surface_t* made = nullptr;
        if (auto bytes = readResource(view, url)) {
            Data data(bytes->begin(), bytes->end());
            if (auto image = ImageDecoder::decode(data, std::size_t{2048} * 2048)) made = toSurface(*image);
        }
        // Counted as stride times height, the memory cairo really holds for the pixels: a 1000 by
        // 1000 picture has a stride of 4000 and counts 4,000,000 bytes.
        std::size_t size = made ? static_cast<std::size_t>(cairo_image_surface_get_stride(made)) *
                                      static_cast<std::size_t>(cairo_image_surface_get_height(made))
                                : 0;
        // A failure is stored too, as a null surface of size 0, so a broken picture is not read
        // again at each layout and each paint while its entry lasts.
        entries_.push_front({key, made, size});
        bytes_ += size;
        // The new entry is at the front and is never evicted here, even if it alone exceeds the
        // budget, because its surface is about to be returned. With three pictures of 4,000,000
        // bytes the total of 12,000,000 is over 8,388,608, so the oldest goes and 8,000,000
        // remain.
        while (bytes_ > kBudget && entries_.size() > 1) {
            auto& last = entries_.back();
            bytes_ -= last.bytes;
            if (last.surface) cairo_surface_destroy(last.surface);
            entries_.pop_back();
        }
        return made;
    }

private:
    static constexpr std::size_t kBudget = std::size_t{8} << 20;
    struct Entry {
        std::string key;
        cairo_surface_t* surface;
        std::size_t bytes;
    };
    // Converts the decoder's RGBA bytes into the form cairo draws: 32-bit words in the machine's
    // byte order, alpha highest, with the colours multiplied by alpha. The caller owns the result,
    // and null means the image was unusable.
    static cairo_surface_t* toSurface(const Image& image) {
        // The signs are tested first, so the casts below work on positive sizes, and a pixel
        // buffer too short for its stated size is refused before the loop reads from it.
        if (image.pixelWidth <= 0 || image.pixelHeight <= 0 ||
            image.rgba.size() < static_cast<std::size_t>(image.pixelWidth) * image.pixelHeight * 4) {
            return nullptr;
        }
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.pixelWidth, image.pixelHeight);
        // Cairo reports failure through an error surface and not a null pointer, so the status has
        // to be asked for, and the error surface is released like any other.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        // Cairo requires a flush before its pixels are touched directly, and
        // cairo_surface_mark_dirty afterwards so that it drops anything it remembers of the old
        // contents.
        cairo_surface_flush(s);
        unsigned char* out = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < image.pixelHeight; ++y) {
            for (int x = 0; x < image.pixelWidth; ++x) {
                const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + x) * 4];
                const unsigned a = p[3];
                // Adding 127 before dividing by 255 rounds to the nearest value: a channel of 200
                // at alpha 128 gives (25600 + 127) / 255 = 100. An opaque pixel keeps its colours
                // and a fully transparent one becomes 0.
                auto pre = [a](unsigned v) { return (v * a + 127) / 255; };
                const std::uint32_t px = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
                // Rows are placed by the stride, which cairo chooses and which may be larger than
                // four bytes per pixel. The copy writes the word without assuming how the byte
                // pointer may be read.
                std::memcpy(out + static_cast<std::size_t>(y) * stride + x * 4, &px, 4);
            }
        }
        cairo_surface_mark_dirty(s);
        return s;
    }
    std::mutex mutex_;
    std::list<Entry> entries_;
    std::size_t bytes_ = 0;
};

// --- Form fields ----------------------------------------------------------------------------

std::string lowered(std::string s) {
    // Works byte by byte, so the result has the same length as the input. The form-field code
    // depends on that: it searches the lowered copy and uses the positions found on the original
    // text. The cast matters because tolower is undefined for negative values, which bytes of
    // UTF-8 text can be.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An attribute's value as element text: its entities stay as they are, its angle brackets
// become entities.
std::string escapeText(const std::string& s) {
    // The ampersand is left alone on purpose: an attribute holding "a &amp; b" would otherwise
    // show its entity as text once the page is parsed.
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The attributes of one start tag's text ("<input type=x value='y'>").
std::map<std::string, std::string> attributesOf(const std::string& tag) {
    // Names are lowered and values kept raw, entities included. An attribute without a value is
    // stored with an empty one, so callers test flags with count(): "<input type=checkbox
    // checked>" gives type "checkbox" and checked "".
    std::map<std::string, std::string> out;
    // Skips the tag's name. If nothing follows it, the position is past any string's end and the
    // loop does not run.
    std::size_t i = tag.find_first_of(" \t\r\n/>");
    while (i < tag.size()) {
        while (i < tag.size() && (std::isspace(static_cast<unsigned char>(tag[i])) || tag[i] == '/')) ++i;
        if (i >= tag.size() || tag[i] == '>') break;
        std::size_t nameStart = i;
        while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i])) && tag[i] != '=' && tag[i] != '>' && tag[i] != '/') ++i;
        std::string name = lowered(tag.substr(nameStart, i - nameStart));
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        std::string value;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                char quote = tag[i++];
                auto end = tag.find(quote, i);
                // An unclosed quote takes the rest of the tag; the position then lands past the
                // end and the outer loop stops.
                if (end == std::string::npos) end = tag.size();
                value = tag.substr(i, end - i);
                i = end + 1;
            } else {
                // An unquoted value ends at a blank or at '>', not at a slash, so href=/a/b is
                // kept whole.
                std::size_t valueStart = i;
                while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i])) && tag[i] != '>') ++i;
                value = tag.substr(valueStart, i - valueStart);
            }
        }
        // A stray "=x" has an empty name and is dropped, after its characters have been consumed
        // so that the scan moves on. For a repeated attribute emplace keeps the first value, as
        // HTML does.
        if (!name.empty()) out.emplace(name, value);
    }
    return out;
}

// Entities of a control's text, decoded as the page's engine reads them.
std::string decodedText(std::string text) {
    // The ampersand's entity comes last, and each search resumes after the text just put in, so
    // nothing is decoded twice: "&amp;lt;" becomes "&lt;" and not "<".
    const std::pair<std::string_view, std::string_view> entities[] = {
        {"&quot;", "\""}, {"&#39;", "'"}, {"&#x27;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + plain.size()))
            text.replace(at, entity.size(), plain);
    }
    return text;
}

// The text of markup with its tags left out and its spaces collapsed.
std::string plainText(const std::string& markup) {
    // Tags are removed before entities are decoded, so a written "&lt;b&gt;" survives as visible
    // text. For example "  A <b>big</b>\n one " becomes "A big one".
    std::string text;
    bool inTag = false;
    for (char c : markup) {
        if (c == '<') inTag = true;
        if (!inTag) text += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        if (c == '>') inTag = false;
    }
    std::string out;
    for (char c : decodedText(text)) {
        // Drops a leading blank and any blank that follows another, which leaves at most one at
        // the end for the check after the loop to remove.
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The box a <select> shows: its chosen option's text (the value a script set on it, else the
// option marked selected, else its first enabled one) beside the list's arrow.
std::string listBox(const std::string& openTag, const std::string& inner, const std::map<std::string, std::string>& values) {
    // The label is what a person reads, the value is what a script's setting is compared with.
    struct Option {
        std::string value, label;
        bool selected = false, disabled = false;
    };
    std::vector<Option> options;
    // Tags are looked for in the lowered copy, while labels and values are cut from the original
    // at the same positions and keep their capitals.
    const std::string low = lowered(inner);
    std::size_t at = 0;
    while ((at = low.find("<option", at)) != std::string::npos) {
        const auto close = inner.find('>', at);
        if (close == std::string::npos) break;
        const auto attributes = attributesOf(inner.substr(at, close - at + 1));
        // Its text runs to its closing tag, or to the next option or group.
        std::size_t end = std::string::npos;
        // A stop that isn't found gives npos, the largest position, so std::min ignores it. In
        // "<option>A<option>B" the first label ends at the second tag, and the last one runs to
        // the end of the markup.
        for (const char* stop : {"</option", "<option", "<optgroup", "</optgroup"}) end = std::min(end, low.find(stop, close + 1));
        Option option;
        option.label = plainText(inner.substr(close + 1, end == std::string::npos ? std::string::npos : end - close - 1));
        // Without a value attribute an option's value is its text; an attribute that is present
        // but empty counts as a value.
        option.value = attributes.count("value") ? decodedText(attributes.at("value")) : option.label;
        option.selected = attributes.count("selected") > 0;
        option.disabled = attributes.count("disabled") > 0;
        options.push_back(std::move(option));
        // Goes on right after this start tag and not after the label, so an option whose closing
        // tag is left out can't hide the next one.
        at = close + 1;
    }
    const auto attributes = attributesOf(openTag);
    const auto id = attributes.count("id") ? attributes.at("id") : std::string();
    // Points into the options vector, which must not grow after this.
    const Option* chosen = nullptr;
    // A list needs an id to have a value set on it. A value that matches no option leaves nothing
    // chosen and the box shows blank, without falling back to the option marked selected.
    if (auto given = values.find(id); !id.empty() && given != values.end()) {
        for (const auto& option : options)
            if (option.value == given->second) chosen = &option;
    } else {
        // With several options marked selected the last one wins. The loop after it only fills in
        // when none was marked, and stops changing at the first enabled option.
        for (const auto& option : options)
            if (option.selected) chosen = &option;
        for (const auto& option : options)
            if (!chosen && !option.disabled) chosen = &option;
    }
    // Class, id and inline style move over to the span, so the page's rules for them still apply
    // to the box that replaces the list.
    const std::string cls = attributes.count("class") ? attributes.at("class") : std::string();
    const std::string style = attributes.count("style") ? " style=\"" + attributes.at("style") + "\"" : std::string();
    // With nothing chosen the box still gets a character of text, so that it is laid out as a line
    // and doesn't collapse.
    const std::string label = chosen ? chosen->label : std::string("\xC2\xA0");
    // The arrow is written ahead of the label because its style floats it to the right; the label
    // then flows beside it.
    return "<span class=\"zv-web-field zv-web-list " + cls + "\"" + (id.empty() ? std::string() : " id=\"" + id + "\"") + style +
           "><span class=\"zv-web-arrow\">\xE2\x96\xBE</span>" + escapeText(label) + "</span>";
}

// The box a <textarea> shows: its text (or the one a script set on it), else its placeholder.
std::string textBox(const std::string& openTag, const std::string& inner, const std::map<std::string, std::string>& values) {
    // The text is chosen in order: what a script set under the control's id, else its own
    // contents, else the placeholder. A script that sets an empty text therefore brings the
    // placeholder back.
    const auto attributes = attributesOf(openTag);
    const auto id = attributes.count("id") ? attributes.at("id") : std::string();
    std::string value = decodedText(inner);
    if (auto given = values.find(id); !id.empty() && given != values.end()) value = given->second;
    bool placeholder = false;
    if (value.empty() && attributes.count("placeholder")) {
        value = decodedText(attributes.at("placeholder"));
        placeholder = true;
    }
    long rows = 2;
    // Text that isn't a number reads as 0 and becomes 1, and 50 becomes 20, so a page can't ask
    // for a box of absurd height. Without the attribute it is 2.
    if (attributes.count("rows")) rows = std::clamp(std::strtol(attributes.at("rows").c_str(), nullptr, 10), 1L, 20L);
    const std::string cls = attributes.count("class") ? attributes.at("class") : std::string();
    // Each row counts for 18 pixels, so rows=3 gives "min-height:54px;". It is a minimum, so
    // longer text still grows the box. The page's own style is appended after the semicolon and
    // wins where both set the same property.
    std::string style = "min-height:" + std::to_string(rows * 18) + "px;";
    if (attributes.count("style")) style += attributes.at("style");
    const std::string text = value.empty() ? std::string("\xC2\xA0")
                             : placeholder ? "<span style=\"color:#8e8e93\">" + escapeText(value) + "</span>"
                                           : escapeText(value);
    return "<span class=\"zv-web-field zv-web-text " + cls + "\"" + (id.empty() ? std::string() : " id=\"" + id + "\"") +
           " style=\"" + style + "\">" + text + "</span>";
}

// Each <select> and <textarea> becomes the box a person sees.
std::string withListsAndTextAreas(const std::string& html, const std::map<std::string, std::string>& values) {
    // Walks the page once, copying what lies between controls unchanged from the original and
    // replacing each control as a whole, closing tag included. If a control is cut short, the loop
    // ends and the rest of the page is copied as it stands.
    std::string out;
    const std::string low = lowered(html);
    std::size_t at = 0;
    while (true) {
        const auto select = low.find("<select", at);
        const auto area = low.find("<textarea", at);
        // The nearer of the two comes first; a missing one is npos and loses. Both missing ends
        // the loop, so the comparison that sets isList always has a real position.
        const auto open = std::min(select, area);
        if (open == std::string::npos) break;
        const bool isList = open == select;
        // The lengths of "<select" and "<textarea".
        const std::size_t nameLength = isList ? 7 : 9;
        // A letter or digit right after the name means a different element, such as "<selection>".
        // It is copied up to that point and the search goes on behind it.
        if (open + nameLength < low.size() && std::isalnum(static_cast<unsigned char>(low[open + nameLength]))) {
            out.append(html, at, open + nameLength - at);
            at = open + nameLength;
            continue;
        }
        const auto tagEnd = html.find('>', open);
        if (tagEnd == std::string::npos) break;
        const std::string closing = isList ? "</select" : "</textarea";
        auto end = low.find(closing, tagEnd + 1);
        if (end == std::string::npos) break;
        const auto after = html.find('>', end);
        out.append(html, at, open - at);
        const std::string openTag = html.substr(open, tagEnd - open + 1);
        const std::string inner = html.substr(tagEnd + 1, end - tagEnd - 1);
        out += isList ? listBox(openTag, inner, values) : textBox(openTag, inner, values);
        // A closing tag with no '>' of its own swallows the rest of the page.
        at = after == std::string::npos ? html.size() : after + 1;
    }
    out.append(html, at, std::string::npos);
    return out;
}

// The layout engine draws no form controls: each <input> becomes the box a person sees, with
// its value (a password's as dots) or its placeholder, and a submit input its button.
std::string withFormFields(const std::string& html, const std::map<std::string, std::string>& values) {
    // Works like the pass for lists and text areas, except that an input has no contents or
    // closing tag, so one start tag is replaced by one span, or by nothing.
    std::string out;
    out.reserve(html.size());
    std::size_t at = 0;
    const std::string low = lowered(html);
    while (true) {
        auto open = low.find("<input", at);
        // The name must end after "<input"; if a letter or digit follows, the text is copied on
        // and the search continues behind it.
        if (open == std::string::npos || (open + 6 < low.size() && std::isalnum(static_cast<unsigned char>(low[open + 6])))) {
            if (open == std::string::npos) break;
            out.append(html, at, open + 6 - at);
            at = open + 6;
            continue;
        }
        auto close = html.find('>', open);
        if (close == std::string::npos) break;
        out.append(html, at, open - at);
        auto attributes = attributesOf(html.substr(open, close - open + 1));
        // A missing attribute and an empty one both read as an empty string here; flags such as
        // checked are tested with count() instead.
        auto get = [&](const char* name) {
            auto it = attributes.find(name);
            return it == attributes.end() ? std::string() : it->second;
        };
        const std::string type = lowered(get("type"));
        const std::string style = get("style").empty() ? std::string() : " style=\"" + get("style") + "\"";
        const std::string id = get("id").empty() ? std::string() : " id=\"" + get("id") + "\"";
        const std::string cls = get("class");
        // The tag has already been left out of the output, so a hidden input takes no room in the
        // layout.
        if (type == "hidden") {
            // nothing shows
        } else if (type == "submit" || type == "button" || type == "reset") {
            std::string label = get("value");
            if (label.empty()) label = type == "reset" ? "Reset" : "Submit";
            out += "<span class=\"zv-web-button " + cls + "\"" + id + style + ">" + escapeText(label) + "</span>";
        } else if (type == "checkbox" || type == "radio") {
            bool checked = attributes.count("checked") > 0;
            out += "<span class=\"zv-web-check" + std::string(checked ? " zv-web-checked" : "") + " " + cls + "\"" + id + style + "></span>";
        } else {
            // Every other type ends here, including a missing or unknown one, and is shown as a
            // text field. A value set by a script under the input's id replaces the one in the
            // markup, even when it is empty.
            std::string value = get("value");
            if (auto given = values.find(get("id")); !get("id").empty() && given != values.end()) value = given->second;
            bool placeholder = false;
            // Masking happens before the test for an empty value, so an empty password field still
            // shows its placeholder, and the placeholder itself stays readable.
            if (type == "password") {
                std::string dots;
                for (std::size_t k = 0, n = value.size(); k < n; ++k) dots += "\xE2\x80\xA2";
                value = dots;
            }
            if (value.empty()) {
                value = get("placeholder");
                placeholder = true;
            }
            // With neither value nor placeholder, one character keeps the field from being laid
            // out without a line of text.
            if (value.empty()) value = "\xC2\xA0";
            // A placeholder is grey whatever colour the page gives the field's text.
            const std::string text = placeholder ? "<span style=\"color:#8e8e93\">" + escapeText(value) + "</span>" : escapeText(value);
            out += "<span class=\"zv-web-field" + std::string(placeholder ? " zv-web-placeholder" : "") + " " + cls + "\"" + id +
                   style + ">" + text + "</span>";
        }
        at = close + 1;
    }
    out.append(html, at, std::string::npos);
    return out;
}

// --- The container ------------------------------------------------------------------------------

struct PageFont {
    // Owned by the font and freed by the container's destructor.
    PangoFontDescription* description = nullptr;
    // Litehtml's decoration flags, kept because pango draws the glyphs only and draw_text adds the
    // lines itself.
    unsigned decoration = 0;
    // Ascent and descent are in whole pixels, the same numbers reported to the layout engine, so
    // drawing places the baseline where layout expects it.
    int ascent = 0;
    int descent = 0;
};

// Turns a CSS font-family list into the comma-separated list pango takes: quotes and outer blanks
// go, generic and common names become DejaVu families, other names pass through, and DejaVu Sans
// closes the list as the last resort. For example "'Courier New', Foo" gives "DejaVu Sans
// Mono,Foo,DejaVu Sans".
std::string familiesOf(const char* faceName) {
    std::string list = faceName ? faceName : "";
    std::string out;
    std::size_t i = 0;
    // The comparison includes the end so that the piece after the last comma, or an empty list, is
    // still handled once; the position then moves past the end and the loop stops.
    while (i <= list.size()) {
        auto j = list.find(',', i);
        if (j == std::string::npos) j = list.size();
        std::string name = list.substr(i, j - i);
        name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
        name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
        auto first = name.find_first_not_of(" \t");
        auto last = name.find_last_not_of(" \t");
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
        const std::string low = lowered(name);
        if (low == "sans-serif" || low == "system-ui" || low == "-apple-system" || low == "blinkmacsystemfont" ||
            low == "helvetica" || low == "arial" || low == "roboto" || low == "helvetica neue") {
            name = "DejaVu Sans";
        } else if (low == "serif" || low == "times" || low == "times new roman" || low == "georgia") {
            name = "DejaVu Serif";
        } else if (low == "monospace" || low == "courier" || low == "courier new" || low == "menlo") {
            name = "DejaVu Sans Mono";
        }
        if (!name.empty()) out += (out.empty() ? "" : ",") + name;
        i = j + 1;
    }
    return out.empty() ? std::string("DejaVu Sans") : out + ",DejaVu Sans";
}

// The side of litehtml that the host supplies: it measures and draws text, finds pictures and
// style sheets, and paints boxes on one cairo context. It holds references to the context and the
// view without owning them. Documents call back into it, so it must outlive each document made
// with it; both users declare it before the document.
class Container final : public litehtml::document_container {
public:
    Container(cairo_t* cr, const WebView& view, int width, int height, std::optional<URL> base = std::nullopt)
        : cr_(cr), view_(view), width_(width), height_(height) {
        pango_ = pango_cairo_create_context(cr);
        // At 72 dots per inch a typographic point equals one unit of cairo's space, so pango adds
        // no scaling of its own.
        pango_cairo_context_set_resolution(pango_, 72);
        cairo_font_options_t* options = cairo_font_options_create();
        // With metric hinting off, glyph advances aren't snapped to whole device pixels, so
        // measured widths don't depend on such rounding.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(pango_, options);
        cairo_font_options_destroy(options);
        // A frame passes its own address as the base; otherwise the page's document address is
        // used. With neither, the default URL stays, and resolveAgainst then checks whether it is
        // valid.
        if (base) {
            base_ = *base;
        } else if (auto url = view.page().documentURL()) {
            base_ = *url;
        }
    }
    ~Container() {
        // The only place fonts are freed. A handle given to litehtml therefore stays good for the
        // container's whole life, even when a page is parsed a second time.
        for (auto* font : fonts_) {
            pango_font_description_free(font->description);
            delete font;
        }
        g_object_unref(pango_);
    }
    // A copy would free the same fonts and pango context twice.
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override {
        // The handle returned to litehtml is the address of this object, which text_width and
        // draw_text cast back.
        auto* font = new PageFont;
        font->description = pango_font_description_new();
        const std::string families = familiesOf(faceName);
        pango_font_description_set_family(font->description, families.c_str());
        // Pango counts in units of 1/1024 pixel, so 16 pixels become 16384. A size of 0 or less is
        // raised to 1.
        pango_font_description_set_absolute_size(font->description, std::max(1, size) * PANGO_SCALE);
        // CSS and pango share the scale for weights, 400 for normal and 700 for bold, so the
        // clamped number can be cast directly.
        pango_font_description_set_weight(font->description, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
        pango_font_description_set_style(font->description,
                                         italic == litehtml::fontStyleItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        font->decoration = decoration;
        PangoFontMetrics* metrics = pango_context_get_metrics(pango_, font->description, nullptr);
        // Converted from pango's units and rounded to the nearest pixel: 15565 / 1024 is about
        // 15.2 and becomes 15.
        font->ascent = static_cast<int>(std::lround(static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE));
        font->descent = static_cast<int>(std::lround(static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE));
        pango_font_metrics_unref(metrics);
        if (fm) {
            fm->ascent = font->ascent;
            fm->descent = font->descent;
            fm->height = font->ascent + font->descent;
            // An approximation from the ascent, not the font's real x-height: 15 gives 7, and it
            // is never below 1.
            fm->x_height = std::max(1, font->ascent / 2);
            // Asks litehtml to draw blanks as text too when the font is underlined or struck
            // through; otherwise the line would break between words.
            fm->draw_spaces = (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough)) != 0;
        }
        fonts_.push_back(font);
        return reinterpret_cast<litehtml::uint_ptr>(font);
    }
    void delete_font(litehtml::uint_ptr) override {}  // freed with the container

    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
        auto* font = reinterpret_cast<PageFont*>(hFont);
        // Measured with the same kind of layout that draw_text shows, so a word takes up the width
        // it was given when lines were broken.
        PangoLayout* layout = layoutFor(text, font);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        g_object_unref(layout);
        return w;
    }

    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override {
        auto* font = reinterpret_cast<PageFont*>(hFont);
        PangoLayout* layout = layoutFor(text, font);
        setColor(color);
        // The box's top is the line's top: the baseline stands an ascent below it.
        const int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
        // Places the layout so that its baseline falls where the font's own metrics put it. With y
        // 100, height 20, ascent 15 and descent 4 the baseline is at 100 + 0.5 + 15 = 115.5. If a
        // fallback font makes the layout's baseline 18 instead of 15, the top moves from 100.5 to
        // 97.5 and the text still sits on the line.
        const double top = pos.y + (pos.height - (font->ascent + font->descent)) / 2.0 + font->ascent - baseline;
        cairo_move_to(cr_, pos.x, top);
        pango_cairo_show_layout(cr_, layout);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        g_object_unref(layout);
        const double base = pos.y + (pos.height - (font->ascent + font->descent)) / 2.0 + font->ascent;
        // Decoration lines are one pixel thick, as wide as the measured text, and take the text's
        // colour, which is still the source.
        auto line = [&](double y) {
            cairo_rectangle(cr_, pos.x, y, w, 1);
            cairo_fill(cr_);
        };
        if (font->decoration & litehtml::font_decoration_underline) line(base + 1);
        if (font->decoration & litehtml::font_decoration_linethrough) line(base - font->ascent / 3.0);
        if (font->decoration & litehtml::font_decoration_overline) line(base - font->ascent);
    }

    // CSS has 96 pixels and 72 points to the inch, so 12 points are 16 pixels.
    int pt_to_px(int pt) const override { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override { return "DejaVu Sans"; }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        setColor(marker.color);
        const auto& p = marker.pos;
        switch (marker.marker_type) {
            case litehtml::list_style_type_circle:
                // Starts a fresh piece of path; without it cairo would draw a line from any
                // current point to the start of the arc.
                cairo_new_sub_path(cr_);
                // Half a pixel less than the box, because the stroke is one pixel wide and lies
                // half outside the path: a marker 6 wide gets radius 2.5 and its ink ends at 3.
                cairo_arc(cr_, p.x + p.width / 2.0, p.y + p.height / 2.0, std::max(1.0, p.width / 2.0 - 0.5), 0, 2 * M_PI);
                cairo_set_line_width(cr_, 1);
                cairo_stroke(cr_);
                break;
            case litehtml::list_style_type_square:
                cairo_rectangle(cr_, p.x, p.y, p.width, p.height);
                cairo_fill(cr_);
                break;
            case litehtml::list_style_type_none:
                break;
            case litehtml::list_style_type_disc:
                cairo_new_sub_path(cr_);
                cairo_arc(cr_, p.x + p.width / 2.0, p.y + p.height / 2.0, std::max(1.0, p.width / 2.0), 0, 2 * M_PI);
                cairo_fill(cr_);
                break;
            default: {
                // Numbered markers: the item's number and a full stop, before the item.
                if (!marker.font) break;
                const std::string text = std::to_string(marker.index) + ".";
                const int w = text_width(text.c_str(), marker.font);
                // Right-aligned to the marker's box, growing leftwards: with x 10, width 8 and
                // text 20 wide it starts at -2. The box is made three times as high around the
                // same centre (y 50 and height 6 become 44 to 62, centre 53), and draw_text
                // centres the line in it.
                litehtml::position at(p.x + p.width - w, p.y - p.height, w, p.height * 3);
                draw_text(0, text.c_str(), marker.font, marker.color, at);
                break;
            }
        }
    }

    // Nothing is loaded ahead: a picture is read when its size is first asked for or when it is
    // drawn, and the cache serves it after that.
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}

    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override {
        // A picture that can't be read counts as 0 by 0. The first question about one may wait for
        // the network, so layout can take as long as that fetch.
        sz.width = sz.height = 0;
        if (auto* surface = image(src, baseurl)) {
            sz.width = cairo_image_surface_get_width(surface);
            sz.height = cairo_image_surface_get_height(surface);
        }
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override {
        // The save here and the restore at the end enclose both clips, which cairo intersects: the
        // rounded border box and the area the background may cover.
        cairo_save(cr_);
        roundedRect(bg.border_box, bg.border_radius);
        cairo_clip(cr_);
        cairo_rectangle(cr_, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
        cairo_clip(cr_);
        if (bg.color.alpha > 0) {
            setColor(bg.color);
            cairo_paint(cr_);
        }
        if (!bg.image.empty()) {
            if (auto* surface = image(bg.image.c_str(), bg.baseurl.c_str())) {
                const double iw = cairo_image_surface_get_width(surface);
                const double ih = cairo_image_surface_get_height(surface);
                // A size litehtml leaves at 0 falls back to the picture's own.
                const double w = bg.image_size.width > 0 ? bg.image_size.width : iw;
                const double h = bg.image_size.height > 0 ? bg.image_size.height : ih;
                if (w > 0 && h > 0 && iw > 0 && ih > 0) {
                    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
                    cairo_matrix_t m;
                    // A cairo pattern matrix runs from the page to the picture, the reverse of
                    // placing it. With a picture 100 wide shown 50 wide at x 10, the page's 35
                    // becomes 25 and then 50, the middle of the picture. The translation is added
                    // after the scale because cairo applies the later one to the point first.
                    cairo_matrix_init_scale(&m, iw / w, ih / h);
                    cairo_matrix_translate(&m, -bg.position_x, -bg.position_y);
                    cairo_pattern_set_matrix(pattern, &m);
                    const bool repeat = bg.repeat != litehtml::background_repeat_no_repeat;
                    // Cairo can repeat only in both directions at once, so one-way repeats are
                    // made by the rectangle filled below: one picture high for a row, one picture
                    // wide for a column.
                    cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
                    cairo_set_source(cr_, pattern);
                    if (bg.repeat == litehtml::background_repeat_repeat_x) {
                        cairo_rectangle(cr_, bg.clip_box.x, bg.position_y, bg.clip_box.width, h);
                    } else if (bg.repeat == litehtml::background_repeat_repeat_y) {
                        cairo_rectangle(cr_, bg.position_x, bg.clip_box.y, w, bg.clip_box.height);
                    } else if (!repeat) {
                        cairo_rectangle(cr_, bg.position_x, bg.position_y, w, h);
                    } else {
                        cairo_rectangle(cr_, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
                    }
                    cairo_fill(cr_);
                    // Drops this function's reference only; the context keeps its own while the
                    // pattern is its source.
                    cairo_pattern_destroy(pattern);
                }
            }
        }
        cairo_restore(cr_);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& draw_pos, bool) override {
        auto visible = [](const litehtml::border& b) {
            return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
        };
        const auto& r = borders.radius;
        const bool rounded = r.top_left_x > 0 || r.top_right_x > 0 || r.bottom_left_x > 0 || r.bottom_right_x > 0;
        // True when all four sides are visible and equally wide, the case in which one stroke can
        // draw the whole frame.
        const bool same = visible(borders.left) && borders.left.width == borders.top.width &&
                          borders.left.width == borders.right.width && borders.left.width == borders.bottom.width &&
                          visible(borders.top) && visible(borders.right) && visible(borders.bottom);
        if (rounded && same) {
            const double w = borders.left.width;
            litehtml::position inner(static_cast<int>(draw_pos.x + w / 2), static_cast<int>(draw_pos.y + w / 2),
                                     static_cast<int>(draw_pos.width - w), static_cast<int>(draw_pos.height - w));
            cairo_save(cr_);
            // The path runs along the middle of the border, so a stroke of width 4 on a path 2
            // inside the edge covers exactly the outer 4 pixels.
            roundedRect(draw_pos, r, w / 2);
            cairo_set_line_width(cr_, w);
            setColor(borders.left.color);
            cairo_stroke(cr_);
            cairo_restore(cr_);
            return;
        }
        const double x = draw_pos.x, y = draw_pos.y, w = draw_pos.width, h = draw_pos.height;
        // Otherwise each visible side is a filled strip inside the box's edge. The left and right
        // ones are drawn last and so cover the corners.
        auto side = [&](const litehtml::border& b, double rx, double ry, double rw, double rh) {
            if (!visible(b)) return;
            setColor(b.color);
            cairo_rectangle(cr_, rx, ry, rw, rh);
            cairo_fill(cr_);
        };
        side(borders.top, x, y, w, borders.top.width);
        side(borders.bottom, x, y + h - borders.bottom.width, w, borders.bottom.width);
        side(borders.left, x, y, borders.left.width, h);
        side(borders.right, x + w - borders.right.width, y, borders.right.width, h);
    }

    void set_caption(const litehtml::tchar_t*) override {}
    void set_base_url(const litehtml::tchar_t* base_url) override {
        if (!base_url || !*base_url) return;
        // The new base may itself be relative and is resolved against the present one; if that
        // fails, the old base stays.
        if (auto url = resolveReference(base_, base_url)) base_ = *url;
    }
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}

    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
        if (tt == litehtml::text_transform_uppercase || tt == litehtml::text_transform_lowercase) {
            gchar* changed = tt == litehtml::text_transform_uppercase ? g_utf8_strup(text.c_str(), -1)
                                                                       : g_utf8_strdown(text.c_str(), -1);
            // Copied into the string before glib's buffer is freed.
            text = changed;
            g_free(changed);
        } else if (tt == litehtml::text_transform_capitalize && !text.empty()) {
            // Glib returns -1 for invalid and -2 for incomplete UTF-8; such text is left as it is,
            // since stepping over a damaged character could run past its end.
            const gunichar first = g_utf8_get_char_validated(text.c_str(), -1);
            if (first != static_cast<gunichar>(-1) && first != static_cast<gunichar>(-2)) {
                char buffer[8] = {};
                const int n = g_unichar_to_utf8(g_unichar_toupper(first), buffer);
                const char* rest = g_utf8_next_char(text.c_str());
                // The new string is built in full before the assignment, which matters because the
                // rest points into the old text. The capital may take a different number of bytes
                // than the small letter, so the first character can't be overwritten in place.
                text = std::string(buffer, static_cast<std::size_t>(n)) + rest;
            }
        }
    }

    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override {
        // When the address can't be resolved or read, both text and base are left untouched.
        auto resolved = resolveAgainst(url.c_str(), baseurl.c_str());
        if (!resolved) return;
        if (auto css = readResource(view_, *resolved)) {
            text = *css;
            // From here on the sheet's own address is the base, so that pictures and imports named
            // in it are found relative to the sheet and not to the page.
            baseurl = resolved->absoluteString();
        }
    }

    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& radius, bool, bool) override {
        // Each clip saves the cairo state, and del_clip restores it, because cairo can narrow a
        // clip but can undo it only by a restore. The counter tracks the saves still open.
        cairo_save(cr_);
        roundedRect(pos, radius);
        cairo_clip(cr_);
        ++clips_;
    }
    void del_clip() override {
        // A surplus call is ignored; its restore would otherwise undo a state saved by the
        // painting function outside.
        if (clips_ <= 0) return;
        --clips_;
        cairo_restore(cr_);
    }
    void get_client_rect(litehtml::position& client) const override { client = litehtml::position(0, 0, width_, height_); }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        // Null tells litehtml to build its own element for the tag.
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = width_;
        media.height = height_;
        // The device is reported to be as large as the viewport, and 96 dots per inch agrees with
        // pt_to_px.
        media.device_width = width_;
        media.device_height = height_;
        media.color = 8;
        media.color_index = 0;
        media.monochrome = 0;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
        language = "es";
        culture.clear();
    }

    // Closes the clips a drawing left open. It has to run before the caller restores the context,
    // as cairo's saves and restores pair up strictly in order.
    void endClips() {
        while (clips_ > 0) del_clip();
    }
    // A reference of the document as an address, against its base.
    std::optional<URL> resolved(const char* src) const { return resolveAgainst(src, nullptr); }

private:
    PangoLayout* layoutFor(const char* text, const PageFont* font) {
        // The caller releases the layout with g_object_unref. No width is set, so pango does not
        // wrap the text: breaking lines is left to litehtml.
        PangoLayout* layout = pango_layout_new(pango_);
        pango_layout_set_font_description(layout, font->description);
        pango_layout_set_text(layout, text ? text : "", -1);
        return layout;
    }
    void setColor(const litehtml::web_color& c) {
        cairo_set_source_rgba(cr_, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    }
    // Leaves a path for the caller to clip or stroke and paints nothing itself. The inset moves
    // the path inwards on all sides and shrinks the radii by the same amount, which keeps the
    // curves parallel to the outer edge.
    void roundedRect(const litehtml::position& p, const litehtml::border_radiuses& r, double inset = 0) {
        const double x = p.x + inset, y = p.y + inset, w = p.width - 2 * inset, h = p.height - 2 * inset;
        // Corners are circular: the smaller of the two radii, at most half the shorter side, less
        // the inset. A box of 100 by 40 with radius 30 and inset 2 has sides of 96 and 36, so the
        // radius is min(30, 18) - 2 = 16.
        auto radius = [&](int a, int b) { return std::max(0.0, std::min<double>(std::min(a, b), std::min(w, h) / 2) - inset); };
        const double tl = radius(r.top_left_x, r.top_left_y), tr = radius(r.top_right_x, r.top_right_y);
        const double br = radius(r.bottom_right_x, r.bottom_right_y), bl = radius(r.bottom_left_x, r.bottom_left_y);
        cairo_new_path(cr_);
        if (tl <= 0 && tr <= 0 && br <= 0 && bl <= 0) {
            cairo_rectangle(cr_, x, y, w, h);
            return;
        }
        cairo_new_sub_path(cr_);
        // The arcs go clockwise from the top right corner; cairo adds the straight edges by
        // joining each arc to the end of the one before.
        cairo_arc(cr_, x + w - tr, y + tr, tr, -M_PI / 2, 0);
        cairo_arc(cr_, x + w - br, y + h - br, br, 0, M_PI / 2);
        cairo_arc(cr_, x + bl, y + h - bl, bl, M_PI / 2, M_PI);
        cairo_arc(cr_, x + tl, y + tl, tl, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr_);
    }
    std::optional<URL> resolveAgainst(const char* src, const char* baseurl) const {
        // A missing or empty reference gives nothing, so an iframe or picture without a source is
        // skipped by the callers.
        if (!src || !*src) return std::nullopt;
        URL base = base_;
        if (baseurl && *baseurl) {
            // The given base, such as a style sheet's address, may be relative and is first
            // resolved against the document's; if that fails, the document's base is used.
            if (auto b = resolveReference(base_, baseurl)) base = *b;
        }
        // Without a usable base the reference has to stand on its own as an address.
        if (!base.isValid()) return URL::fromString(src);
        return resolveReference(base, src);
    }
    cairo_surface_t* image(const char* src, const char* baseurl) {
        auto url = resolveAgainst(src, baseurl);
        if (!url) return nullptr;
        // The surface belongs to the cache and must not be destroyed by the caller.
        return ImageCache::shared().surface(view_, *url);
    }

    cairo_t* cr_;
    const WebView& view_;
    int width_;
    int height_;
    // What relative references are resolved against; set_base_url can change it while a document
    // is being read.
    URL base_;
    PangoContext* pango_ = nullptr;
    std::vector<PageFont*> fonts_;
    // The number of cairo saves made by set_clip and not yet restored.
    int clips_ = 0;
};

// The documents of the page's frames, fetched once for the process (the last few kept).
class FrameCache {
public:
    static FrameCache& shared() {
        static auto* cache = new FrameCache();
        return *cache;
    }
    std::optional<std::string> document(const WebView& view, const URL& url) {
        // Held while the frame is read, so a second painter asking for the same frame waits and
        // then finds it stored.
        std::lock_guard<std::mutex> lock(mutex_);
        const auto key = url.absoluteString();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().second;
            }
        }
        // A failed read is stored as no value and isn't tried again until it drops out of the
        // list.
        entries_.emplace_front(key, readResource(view, url));
        // One entry is added per call, so removing one is enough to keep the list at eight or
        // fewer.
        if (entries_.size() > 8) entries_.pop_back();
        // Returned by value, so the text stays good when the entry is dropped later.
        return entries_.front().second;
    }

private:
    std::mutex mutex_;
    std::list<std::pair<std::string, std::optional<std::string>>> entries_;
};

// Declared ahead because layOut needs it before its definition further down.
litehtml::context& sharedContext();

// Whether the markup opens with a doctype, after blanks and comments: a page without one is laid
// out in the browsers' compatibility mode.
bool hasDoctype(const std::string& html) {
    // Each turn skips blanks and one comment, so "<!-- x --> <!DOCTYPE html>" counts as having a
    // doctype. Empty markup or a comment that is never closed counts as having none.
    std::size_t at = 0;
    for (;;) {
        at = html.find_first_not_of(" \t\r\n\f", at);
        if (at == std::string::npos) return false;
        if (html.compare(at, 4, "<!--") != 0) break;
        const auto end = html.find("-->", at + 4);
        if (end == std::string::npos) return false;
        at = end + 3;
    }
    static constexpr std::string_view kDoctype = "<!doctype";
    if (html.size() - at < kDoctype.size()) return false;
    for (std::size_t i = 0; i < kDoctype.size(); ++i) {
        // The literal is in small letters, so lowering only the page's side makes the match ignore
        // case.
        if (std::tolower(static_cast<unsigned char>(html[at + i])) != kDoctype[i]) return false;
    }
    return true;
}

// Whether an element below the body asks for a percentage of a height that none of its
// ancestors gives.
bool wantsViewportHeight(const litehtml::element::ptr& element) {
    // Goes depth first and stops at the first hit. An iframe of height 100% inside a div without a
    // height answers yes; inside a div of 200px it doesn't, because the percentage then has its
    // base.
    for (std::size_t i = 0; i < element->get_children_count(); ++i) {
        const auto child = element->get_child(static_cast<int>(i));
        if (!child) continue;
        const auto height = child->get_css_height();
        if (!height.is_predefined()) {
            if (height.units() == litehtml::css_units_percentage) return true;
            continue;  // a sized box: its descendants' percentages have their base
        }
        if (wantsViewportHeight(child)) return true;
    }
    return false;
}

// Parses and lays out a page at the given viewport. In compatibility mode a percentage height
// whose ancestors are all of automatic height is taken of the viewport, the body filling the root
// less its own margins, borders and padding (so an embedded frame "height:100%" fills the view);
// such a page is laid out again with those two heights given. Every other page is laid out once.
litehtml::document::ptr layOut(const std::string& html, Container& container, int width, int height) {
    auto document = litehtml::document::createFromString(html.c_str(), &container, &sharedContext());
    if (!document) return document;
    // The first layout is needed even for pages laid out twice, since it gives the margins,
    // paddings and borders subtracted below.
    document->render(width);
    if (hasDoctype(html)) return document;
    const auto root = document->root();
    const auto body = root ? root->select_one("body") : nullptr;
    // The missing body is tested first, which also covers a missing root. A height given to html
    // or body by the page itself is respected and ends the matter here.
    if (!body || !root->get_css_height().is_predefined() || !body->get_css_height().is_predefined() ||
        !wantsViewportHeight(body)) {
        return document;
    }
    const auto outer = [](const litehtml::element& element) {
        const auto m = element.get_margins(), p = element.get_paddings(), b = element.get_borders();
        return m.top + m.bottom + p.top + p.bottom + b.top + b.bottom;
    };
    // CSS heights mean the content alone, so what surrounds it is taken off. In a view 600 high
    // with the default body margin of 8, html gets 600 and body 584; neither goes below 0.
    const int rootHeight = std::max(0, height - outer(*root));
    const int bodyHeight = std::max(0, rootHeight - outer(*body));
    // Only markup without a doctype gets this far, so putting the style in front displaces none.
    const std::string sized = "<style>html{height:" + std::to_string(rootHeight) + "px}body{height:" +
                              std::to_string(bodyHeight) + "px}</style>" + html;
    auto relaid = litehtml::document::createFromString(sized.c_str(), &container, &sharedContext());
    // If the second parse fails, the first layout is still a complete page and is used.
    if (!relaid) return document;
    relaid->render(width);
    return relaid;
}

// Draws into each <iframe> box of `document` (drawn `offset` points up) the framed document the
// view was let show, laid out at the box's inner size; a refused or unreadable frame stays empty.
void paintFrames(cairo_t* cr, const WebView& webView, Container& container, litehtml::document& document, int offset,
                 int width, int height) {
    const auto& shown = webView.page().shownFrames();
    if (shown.empty()) return;
    for (const auto& frame : document.root()->select_all("iframe")) {
        auto url = container.resolved(frame->get_attr("src"));
        // Only frames on the page's list of shown ones are read, compared by their resolved
        // address, so a relative source matches too.
        if (!url || std::find(shown.begin(), shown.end(), *url) == shown.end()) continue;
        const auto html = FrameCache::shared().document(webView, *url);
        if (!html) continue;
        // The frame's content box, inside its border, in the page's coordinates.
        const auto box = frame->get_placement();
        const int x = box.x, y = box.y - offset, w = box.width, h = box.height;
        // Boxes that are empty or wholly outside the view are passed over before anything is
        // parsed. With a view 600 high and offset 100, a frame at 750 starts at 650 and is
        // skipped.
        if (w < 1 || h < 1 || y >= height || y + h <= 0 || x >= width || x + w <= 0) continue;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        // Moves the origin to the frame's corner, so the framed document is drawn as if it had a
        // context of its own; the clip set just before keeps it inside its box.
        cairo_translate(cr, x, y);
        // A framed page is drawn on white unless its own root says otherwise, as the page is.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        {
            // A separate container, because the frame has its own viewport size and resolves its
            // references against its own address.
            Container inner(cr, webView, w, h, *url);
            if (auto framed = layOut(*html, inner, w, h)) {
                litehtml::position clip(0, 0, w, h);
                framed->draw(0, 0, 0, &clip);
            }
            // Must come before the restore below; a clip left open would make that restore undo
            // the clip instead of the move to the frame's corner.
            inner.endClips();
        }
        cairo_restore(cr);
    }
}

litehtml::context& sharedContext() {
    // Made on first use and never destroyed. The default style sheet is parsed once and then
    // shared by the documents of pages and frames.
    static litehtml::context* context = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(kDefaultStyle);
        return c;
    }();
    return *context;
}

// Paints the visible part of the view's page and returns the height of the whole page, which a
// caller can use for its scroll range. It returns 0 when there is nothing to paint. The context is
// handed back in the state it came in.
double paintPage(void* cairo, const WebView& webView, double width, double height, double scrollY) {
    auto* cr = static_cast<cairo_t*>(cairo);
    const auto& html = webView.page().html();
    // A size that isn't a number passes the "less than 1" tests, as comparisons with it are false,
    // so finiteness is tested as well.
    if (!cr || !html || width < 1 || height < 1 || !std::isfinite(width) || !std::isfinite(height)) return 0;
    // The cap at 4096 comes before the rounding, which keeps the value well within an int.
    const int w = static_cast<int>(std::lround(std::min(width, 4096.0)));
    const int h = static_cast<int>(std::lround(std::min(height, 4096.0)));
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // A page is drawn on white unless its own root says otherwise.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    double pageHeight = 0;
    {
        Container container(cr, webView, w, h);
        const auto& values = webView.page().formValues();
        // Lists and text areas go first. Their text comes out with its angle brackets escaped, so
        // an "<input" written inside a text area isn't turned into a field by the second pass.
        const std::string source = withFormFields(withListsAndTextAreas(*html, values), values);
        auto document = layOut(source, container, w, h);
        if (document) {
            pageHeight = document->height();
            const double maxScroll = std::max(0.0, pageHeight - h);
            // Keeps the scroll inside the page: at a height of 2000 in a view of 800 the limit is
            // 1200, so 1500 becomes 1200 and -20 becomes 0. A page shorter than the view has a
            // limit of 0, and a position that isn't finite counts as 0.
            const int offset = static_cast<int>(std::lround(std::clamp(std::isfinite(scrollY) ? scrollY : 0.0, 0.0, maxScroll)));
            litehtml::position clip(0, 0, w, h);
            document->draw(0, 0, -offset, &clip);
            // Leftover clips are closed first, since the frames would otherwise be cut by a clip
            // that belongs to the page's own drawing.
            container.endClips();
            paintFrames(cr, webView, container, *document, offset, w, h);
        }
        container.endClips();
    }
    cairo_restore(cr);
    return pageHeight;
}

// A constant with static storage, so the pointer handed out below stays valid for as long as the
// library is loaded.
constexpr PainterTable kTable{&paintPage};

}  // namespace
}  // namespace zv_web_page_painter
}  // namespace sdk::webpaint

// C linkage keeps the name unmangled, and the default visibility exports it even where symbols are
// hidden by default, so it can be found by name in a loaded library.
extern "C" __attribute__((visibility("default"))) const sdk::webpaint::PainterTable* sdk_web_page_painter() {
    return &sdk::webpaint::zv_web_page_painter::kTable;
}
