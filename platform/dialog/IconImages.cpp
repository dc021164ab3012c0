#include "platform/dialog/IconImages.h"

QIcon IconImages::icon(const IconResource& resource) {
    QIcon result;
    for (const char* const* image : resource.images) {
        result.addPixmap(QPixmap(image));
    }
    return result;
}

QPixmap IconImages::shown(const IconResource& resource) {
    return icon(resource).pixmap(QSize(IconResource::shownSize, IconResource::shownSize));
}
