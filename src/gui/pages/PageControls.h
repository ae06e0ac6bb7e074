#pragma once

#include "common_files/UiString.h"
#include <QString>
#include <initializer_list>
#include <string_view>

struct FieldFormat;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

// Small builders for the controls of the editing pages: each control gets its numeric id, so
// that the language texts and the tests find it.
namespace PageControls {

// The pages name texts as PageControls::UiString too.
using ::UiString;

QLabel* NewLabel(QWidget* parent, unsigned id, const QString& text);
QCheckBox* NewCheck(QWidget* parent, unsigned id, const QString& text);
QComboBox* NewList(QWidget* parent, unsigned id);
QSlider* NewSlider(QWidget* parent, unsigned id, int maximum);
QGroupBox* NewGroup(QWidget* parent, unsigned id, const QString& title);
// An edit that takes what the field's format takes and beeps at a refused keystroke.
QLineEdit* NewFieldEdit(QWidget* parent, unsigned id, const FieldFormat& format);

// One entry per string, with the codes first, first + 1, ... as item data.
void FillList(QComboBox* list, std::initializer_list<unsigned> stringIds, int firstCode = 0);
// The list texts of a setting (docview/SettingTexts), the first count of them (all when
// count is negative), each with its stored code as item data.
void FillChoices(QComboBox* list, std::string_view setting, int count = -1);
// The text of one choice of a setting, in the current language.
QString ChoiceText(std::string_view setting, int code);
// A label in column 0 and the field in column 1 of the next row; returns the label.
QLabel* AddRow(QGridLayout* grid, QLabel* label, QWidget* field);
// Shows or hides, and enables or disables, the widgets together.
void Show(std::initializer_list<QWidget*> widgets, bool shown);
void Enable(std::initializer_list<QWidget*> widgets, bool enabled);

} // namespace PageControls
