#pragma once

#include "platform/dialog/controls/FocusRing.h"

#include <QEvent>

#include <algorithm>

// A scroll area that shows the focus ring like every other control. Its contents cover all
// that lies inside its frame, so the ring is drawn over the frame once the frame is painted,
// with room made inside the frame for a ring as thick as a field's.
template <class Area> class RingedArea : public Area {
public:
    explicit RingedArea(QWidget* parent) : Area(parent) {
        const int room = std::max(0, ringThickness - Area::frameWidth());
        Area::setViewportMargins(room, room, room, room);
    }

protected:
    bool event(QEvent* event) override {
        const bool handled = Area::event(event);
        if (event->type() == QEvent::Paint) {
            FocusRing::paint(*this, {QPalette::Base, QPalette::Text, 0, ringThickness});
        }
        return handled;
    }

private:
    static constexpr int ringThickness = 2;
};
