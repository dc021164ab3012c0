#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QIcon>

// An icon resource as a Qt icon, sharp at any scale: a pixel picture where one has the size
// asked for in device pixels (so at scale 1 the icon looks as it was drawn), else the scalable
// picture rendered at that size (so at 1.5 or 2 it is not a blown-up pixel picture).
struct IconImages {
    static QIcon icon(const IconResource& resource);
};
