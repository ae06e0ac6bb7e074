/*
 * Creates the pages' controls, each registered with its numeric id through UiTextApply and
 * parented to the given widget. It fills combo boxes from string ids or from a setting's choice
 * table, with the numeric codes as item data. It also lays out label and field rows in a grid and
 * shows, hides, enables or disables groups of widgets together.
 */
#include "pages/PageControls.h"
#include "common_files/UiString.h"

#include "common_files/StringSource.h"
#include "common_files/UiTextLookup.h"
#include "common_files/UiTextApply.h"
#include "docview/SettingTexts.h"
#include "pages/CharFilterValidator.h"
#include "platform/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace PageControls {

QLabel* NewLabel(QWidget* parent, unsigned id, const QString& text) {
    auto* label = new QLabel(text, parent);
    // Id 0 registers no id, for labels whose text stays fixed.
    if (id != 0)
        UiTextApply::SetId(label, id);
    return label;
}

QCheckBox* NewCheck(QWidget* parent, unsigned id, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    UiTextApply::SetId(box, id);
    return box;
}

QComboBox* NewList(QWidget* parent, unsigned id) {
    auto* list = new QComboBox(parent);
    UiTextApply::SetId(list, id);
    return list;
}

QSlider* NewSlider(QWidget* parent, unsigned id, int maximum) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    UiTextApply::SetId(slider, id);
    // The range, page step and tick interval all move in ones, so a maximum of 4 gives five
    // positions.
    slider->setRange(0, maximum);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    return slider;
}

QGroupBox* NewGroup(QWidget* parent, unsigned id, const QString& title) {
    auto* group = new QGroupBox(title, parent);
    if (id != 0)
        UiTextApply::SetId(group, id);
    return group;
}

QLineEdit* NewFieldEdit(QWidget* parent, unsigned id, const FieldFormat& format) {
    auto* edit = new QLineEdit(parent);
    UiTextApply::SetId(edit, id);
    CharFilterValidator::Attach(edit, format);
    return edit;
}

void FillList(QComboBox* list, std::initializer_list<unsigned> stringIds, int firstCode) {
    list->clear();
    int code = firstCode;
    for (const unsigned id : stringIds) {
        // Codes count up from firstCode: three ids with firstCode 1 get the item data 1, 2 and 3.
        list->addItem(UiString(id, QString::number(code)), code);
        ++code;
    }
}

void FillChoices(QComboBox* list, std::string_view setting, int count) {
    list->clear();
    const SettingTexts::Choices* choices = SettingTexts::Find(setting);
    // An unknown setting leaves the list empty.
    if (choices == nullptr)
        return;
    for (const SettingTexts::Choice& choice : choices->entries) {
        // A negative count never stops the loop; a count of 2 keeps the first two choices.
        if (count >= 0 && list->count() >= count)
            break;
        list->addItem(Cp1252::ToQString(SettingTexts::Text(*choices, choice, ProgramTexts())),
                      choice.code);
    }
}

QString ChoiceText(std::string_view setting, int code) {
    return Cp1252::ToQString(SettingTexts::CodeText(setting, code, ProgramTexts()));
}

QLabel* AddRow(QGridLayout* grid, QLabel* label, QWidget* field) {
    // Each call appends after the grid's last row, so rows appear in call order.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

void Show(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets)
        widget->setVisible(shown);
}

void Enable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

} // namespace PageControls
