#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QFont>

// The font a dialog's template asks for, and the base units its layout is measured in.
struct DialogFont {
    static QFont forTemplate(const DialogTemplate& t);
    // The average character width and the character height of the font, in pixels.
    static Size baseUnits(const QFont& font);
};
