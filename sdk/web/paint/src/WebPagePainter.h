// WebPagePainter.h — the table of the library that lays a web view's page out and draws it into
// the screen's picture, loaded the first time a picture shows a page.
#pragma once

namespace sdk {

class WebView;

namespace webpaint {

struct PainterTable {
    // Draws the page of `webView` into `cairo` (a cairo_t* whose origin is the view's top left),
    // laid out at `width` points and shown from `scrollY` points down, within `height`. Returns
    // the page's laid-out height in points (0 when the view has no document).
    double (*paintPage)(void* cairo, const WebView& webView, double width, double height, double scrollY);
};

inline constexpr const char* libraryFile = "libsdk_webpaint.so";
inline constexpr const char* librarySymbol = "sdk_web_page_painter";

}  // namespace webpaint
}  // namespace sdk
