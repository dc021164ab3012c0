/*
 * Keeps the controls of one dialog window in a vector, in the order they were added, and a list of
 * radio button groups keyed by the id of each group's first button. Lookups by id or by widget are
 * linear searches over that vector. Each setter uses the typed handle its record carries (edit,
 * list, chart, label or button), so an unknown id or a control of another kind is silently
 * ignored. Reading order and screen-reader labelling work over the static texts whose frames lie
 * inside a given pixel rectangle.
 */
#include "platform/dialog/ControlRegistry.h"

#include "platform/dialog/controls/BarChart.h"
#include "platform/dialog/controls/ListBox.h"
#include "platform/dialog/controls/StaticText.h"
#include "platform/dialog/controls/StorableCharacters.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>

void ControlRegistry::add(Control control) {
    controls_.push_back(std::move(control));
}

// A group is made by the first button added under first and parented to that button's parent
// widget, so Qt deletes it with that widget; the registry keeps only the raw pointer.
void ControlRegistry::addToRadioGroup(ItemId first, QAbstractButton* radio, int number) {
    QButtonGroup* group = radioGroup(first);
    if (group == nullptr) {
        group = new QButtonGroup(radio->parent());
        radioGroups_.emplace_back(first, group);
    }
    group->addButton(radio, number);
}

QButtonGroup* ControlRegistry::radioGroup(ItemId first) const {
    // Linear search; null until some button has been added under first.
    const auto found = std::find_if(radioGroups_.begin(), radioGroups_.end(),
                                    [first](const auto& entry) { return entry.first == first; });
    return found == radioGroups_.end() ? nullptr : found->second;
}

// The returned pointer points into controls_, so a later add may move the records and leave it
// pointing at freed memory.
const ControlRegistry::Control* ControlRegistry::find(ItemId id) const {
    // idStatic is never looked up: a call with it returns null even when static texts were added
    // under that id.
    if (id == idStatic) {
        return nullptr;
    }
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [id](const Control& c) { return c.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

const ControlRegistry::Control* ControlRegistry::find(const QWidget* widget) const {
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [widget](const Control& c) { return c.widget == widget; });
    return found == controls_.end() ? nullptr : &*found;
}

QWidget* ControlRegistry::widget(ItemId id) const {
    const Control* control = find(id);
    return control != nullptr ? control->widget : nullptr;
}

QString ControlRegistry::text(ItemId id) const {
    const Control* control = find(id);
    return control != nullptr ? control->text() : QString();
}

void ControlRegistry::setText(ItemId id, const QString& text) {
    if (const Control* control = find(id)) {
        control->setText(text);
    }
}

void ControlRegistry::setEnabled(ItemId id, bool enabled) {
    if (QWidget* w = widget(id)) {
        w->setEnabled(enabled);
    }
}

// Acts only on edit fields; other kinds and unknown ids are ignored.
void ControlRegistry::setInputLimit(ItemId id, int count) {
    const Control* control = find(id);
    if (control != nullptr && control->edit != nullptr) {
        control->edit->setMaxLength(count);
    }
}

void ControlRegistry::refuseControlCharacters(ItemId id) {
    const Control* control = find(id);
    if (control != nullptr && control->edit != nullptr) {
        // The validator is parented to the edit, so Qt deletes it together with the field.
        control->edit->setValidator(new StorableCharacters(control->edit));
    }
}

int ControlRegistry::radioIndex(ItemId first) const {
    const QButtonGroup* group = radioGroup(first);
    // Qt's checked id is the number addToRadioGroup gave the button; -1 comes both from an unknown
    // group and from a group with nothing checked.
    return group != nullptr ? group->checkedId() : -1;
}

void ControlRegistry::setRadioIndex(ItemId first, int index) {
    QButtonGroup* group = radioGroup(first);
    if (group == nullptr) {
        return;
    }
    // An exclusive group keeps one button checked; clearing them all needs it relaxed.
    group->setExclusive(false);
    // An index that matches no button, such as -1, leaves every button unchecked.
    for (QAbstractButton* button : group->buttons()) {
        button->setChecked(group->id(button) == index);
    }
    // Restored so that a later click again unchecks the other buttons of the group.
    group->setExclusive(true);
}

QString ControlRegistry::textsWithin(const QRect& area) const {
    std::vector<const Control*> texts;
    for (const Control& control : controls_) {
        // Only a static text whose whole frame lies inside area takes part; one that crosses its
        // edge is left out.
        if (control.label != nullptr && area.contains(control.frame)) {
            texts.push_back(&control);
        }
    }
    // Rows first: a text belongs to the row of the text above it when their tops are closer
    // than half its height.
    std::stable_sort(texts.begin(), texts.end(), [](const Control* a, const Control* b) {
        return a->frame.top() < b->frame.top();
    });
    std::vector<std::vector<const Control*>> rows;
    for (const Control* text : texts) {
        // Each text is compared with the first, topmost text of the current row. With tops 10, 13
        // and 30 and height 8: 13 - 10 = 3 is not above 8 / 2 = 4, so 13 joins the row; 30 - 10 =
        // 20 starts a new one.
        if (rows.empty() ||
            text->frame.top() - rows.back().front()->frame.top() > text->frame.height() / 2) {
            rows.emplace_back();
        }
        rows.back().push_back(text);
    }
    QStringList words;
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Control* a, const Control* b) {
            return a->frame.left() < b->frame.left();
        });
        for (const Control* text : row) {
            words << text->label->shownText();
        }
    }
    // simplified trims the ends and collapses every run of whitespace, including runs inside the
    // texts, so empty texts leave no doubled spaces; an area without texts gives an empty string.
    return words.join(u' ').simplified();
}

void ControlRegistry::setListRows(ItemId id, const std::vector<std::pair<QString, QString>>& rows) {
    if (const Control* control = find(id); control != nullptr && control->list != nullptr) {
        control->list->setRows(rows);
    }
}

int ControlRegistry::listIndex(ItemId id) const {
    const Control* control = find(id);
    return control != nullptr && control->list != nullptr ? control->list->currentRow() : -1;
}

void ControlRegistry::setListIndex(ItemId id, int index) {
    if (const Control* control = find(id); control != nullptr && control->list != nullptr) {
        control->list->setCurrentRow(index);
    }
}

void ControlRegistry::setChartBars(ItemId id,
                                   const std::vector<std::pair<QString, std::uint64_t>>& bars,
                                   int highlighted) {
    const Control* control = find(id);
    if (control == nullptr || control->chart == nullptr) {
        return;
    }
    // Converted one by one into the chart's own bar type; highlighted is passed on as given.
    std::vector<BarChart::Bar> shown;
    shown.reserve(bars.size());
    for (const auto& [label, value] : bars) {
        shown.push_back({label, value});
    }
    control->chart->setBars(std::move(shown), highlighted);
}

void ControlRegistry::setDescription(ItemId id, const QString& description) {
    if (QWidget* w = widget(id)) {
        // Qt announces the change to a listening screen reader.
        w->setAccessibleDescription(description);
    }
}

void ControlRegistry::markAsReading(const QRect& area, QWidget& window) {
    for (const Control& control : controls_) {
        // A label already tied to a field keeps its buddy; only the free ones are pointed at the
        // window.
        if (control.label != nullptr && control.label->buddy() == nullptr &&
            area.contains(control.frame)) {
            control.label->setBuddy(&window);
        }
    }
}

void ControlRegistry::focus(ItemId id) const {
    if (QWidget* w = widget(id)) {
        w->setFocus(Qt::TabFocusReason);
    }
}

void ControlRegistry::focusFirstTabStop() const {
    for (const Control& control : controls_) {
        // Takes the first control in template order that has the TabStop style and is enabled;
        // when none qualifies, the focus stays where it was.
        if (control.isTabStop() && control.widget->isEnabled()) {
            control.widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QAbstractButton* ControlRegistry::defaultButton() const {
    for (const Control& control : controls_) {
        // The first DefPushButton in template order wins; null when the template has none.
        if (control.kind == ControlKind::DefPushButton) {
            return control.button;
        }
    }
    return nullptr;
}
