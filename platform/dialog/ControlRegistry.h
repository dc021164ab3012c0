#pragma once

#include "platform/dialog/DialogTemplate.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class BarChart;
class ListBox;
class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QWidget;
class StaticText;

// The controls of one dialog window, in template order. Each record is made once, when its
// widget is built, and carries the typed handles and text accessors chosen for its kind, so that
// nothing later has to find out what a control is.
class ControlRegistry {
public:
    struct Control {
        ItemId id;
        ControlKind kind = ControlKind::Static;
        Style style = Style::None;
        QWidget* widget = nullptr;
        QRect frame;                       // the template's rectangle, edges included, in pixels
        QLineEdit* edit = nullptr;         // set for edit fields
        QAbstractButton* button = nullptr; // set for push and radio buttons
        StaticText* label = nullptr;       // set for static texts
        ListBox* list = nullptr;           // set for lists
        BarChart* chart = nullptr;         // set for bar charts
        std::function<QString()> text;
        std::function<void(const QString&)> setText;

        bool isTabStop() const { return hasStyle(style, Style::TabStop); }
        bool isRadio() const { return kind == ControlKind::RadioButton; }
    };

    void add(Control control);
    // Puts a radio button into the group that starts with the button first, under its number.
    void addToRadioGroup(ItemId first, QAbstractButton* radio, int number);

    const std::vector<Control>& all() const { return controls_; }
    const Control* find(ItemId id) const;
    const Control* find(const QWidget* widget) const;
    QWidget* widget(ItemId id) const;

    QString text(ItemId id) const;
    void setText(ItemId id, const QString& text);
    void setEnabled(ItemId id, bool enabled);
    void setInputLimit(ItemId id, int count);
    void refuseControlCharacters(ItemId id);
    // The radio group that starts with first: the number of its checked button, -1 for none.
    int radioIndex(ItemId first) const;
    void setRadioIndex(ItemId first, int index);
    // A list's rows, as shown and as spoken; its current row, -1 for none.
    void setListRows(ItemId id, const std::vector<std::pair<QString, QString>>& rows);
    int listIndex(ItemId id) const;
    void setListIndex(ItemId id, int index);
    // A bar chart's bars as label and value, and the one that stands out (-1 for none).
    void setChartBars(ItemId id, const std::vector<std::pair<QString, std::uint64_t>>& bars,
                      int highlighted);

    // The static texts that stand within area, as shown, in reading order: row by row from the
    // top, left to right within a row, joined by single spaces.
    QString textsWithin(const QRect& area) const;
    void setDescription(ItemId id, const QString& description);
    // The static texts within area that label no field become labels of the window: a screen
    // reader then reads the window's description instead of each of them.
    void markAsReading(const QRect& area, QWidget& window);

    void focus(ItemId id) const;
    void focusFirstTabStop() const;
    QAbstractButton* defaultButton() const;

private:
    QButtonGroup* radioGroup(ItemId first) const;

    std::vector<Control> controls_;
    std::vector<std::pair<ItemId, QButtonGroup*>> radioGroups_; // by their first button
};
