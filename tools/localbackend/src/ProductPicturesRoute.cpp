// ProductPicturesRoute.cpp — the products' pictures that the notebook's carts and the shared
// checkout's products link to, served as PNG files from products/ under the fixtures.
//
//   GET /products/images/<name>.png   → the file products/<name>.png, as "image/png"; 404 otherwise
#include "FixturePictures.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("product-pictures", [](httplib::Server& server, const LocalBackendConfig& config) {
    servePictures(server, config, "/products/images/", "products");
});

}  // namespace
}  // namespace LocalBackend
