#pragma once

#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/Geometry.h"

class QPainter;

// What a paint handler draws with: the painter of the client area being painted, for the length
// of that one paint message.
class PaintContext {
public:
    explicit PaintContext(QPainter& painter) : painter_(painter) {}
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    void drawIcon(Point at, const IconResource& icon);

private:
    QPainter& painter_;
};
