/*
 * Builds the dialog entirely from its template.
 */
#include "ui/AboutDialog.h"

#include "res/AboutTemplate.h"

AboutDialog::AboutDialog(Dialog* parent) : Dialog(aboutTemplate, parent) {
}
