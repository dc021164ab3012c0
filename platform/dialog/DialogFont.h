#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QFont>

// The font a dialog's template asks for, and the base units its layout is measured in.
struct DialogFont {
    // The face that stands in for the Windows faces the templates name. The package depends on
    // it (fonts-dejavu-core), so every desktop has it.
    static constexpr const char* standIn = "DejaVu Sans";

    static QFont forTemplate(const DialogTemplate& t);
    // The average character width and the character height of the font, in pixels.
    static Size baseUnits(const QFont& font);
};
