#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QIcon>
#include <QPixmap>

// An icon resource's pictures as Qt images.
struct IconImages {
    static QIcon icon(const IconResource& resource);
    // The picture at the size icon controls and minimized windows show.
    static QPixmap shown(const IconResource& resource);
};
