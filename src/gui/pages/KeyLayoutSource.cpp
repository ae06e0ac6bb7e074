/*
 * Holds one process-wide resolver that Load uses to turn a layout file name into a path, and
 * builds key pictures from embedded resources.
 */
#include "pages/KeyLayoutSource.h"

namespace KeyLayoutSource {
namespace {

Resolver& CurrentResolver() {
    static Resolver resolver;
    return resolver;
}

} // namespace

void SetResolver(Resolver resolver) {
    CurrentResolver() = std::move(resolver);
}

KeyLayoutFile Load(const std::string& fileName) {
    KeyLayoutFile layout;
    // With no resolver set, the layout comes back empty.
    if (CurrentResolver())
        layout.Load(CurrentResolver()(fileName));
    return layout;
}

QPixmap Picture(unsigned bitmapId) {
    // Bitmap id 121, for example, reads ":/keypictures/121.png".
    return QPixmap(QStringLiteral(":/keypictures/%1.png").arg(bitmapId));
}

} // namespace KeyLayoutSource
