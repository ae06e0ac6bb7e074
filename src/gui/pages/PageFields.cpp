/*
 * Binds page controls to record fields through closures that hold the control pointer and a
 * reference to the field, so controls and fields must outlive this object. Each binding has show,
 * load and store actions plus a saved text. Load fills the controls, Snapshot records what they
 * show, and Store and Changed compare the current shown text with that record, in the order Load,
 * Snapshot, then Store or Changed.
 */
#include "pages/PageFields.h"

#include "platform/Cp1252.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

void PageFields::AddList(QComboBox* list, int& field, int fallbackPosition) {
    auto shown = [list] {
        // Compares by item data, not index; no selection shows as an empty string.
        return list->currentIndex() < 0 ? QString() : list->currentData().toString();
    };
    auto load = [list, &field, fallbackPosition] {
        const int position = list->findData(field);
        // A code missing from the list with fallbackPosition -1 leaves no selection, and the store
        // action then writes nothing.
        list->setCurrentIndex(position >= 0 ? position : fallbackPosition);
    };
    auto store = [list, &field] {
        if (list->currentIndex() >= 0)
            field = list->currentData().toInt();
    };
    m_bindings.push_back({shown, load, store, {}});
}

void PageFields::AddCheck(QCheckBox* box, int& field) {
    // Only 1 ticks the box, so a field of 2 shows unticked and stays 2 unless the user toggles it.
    m_bindings.push_back({[box] { return QString::number(box->isChecked()); },
                          [box, &field] { box->setChecked(field == 1); },
                          [box, &field] { field = box->isChecked() ? 1 : 0; },
                          {}});
}

void PageFields::AddSlider(QAbstractSlider* slider, int& field) {
    m_bindings.push_back({[slider] { return QString::number(slider->value()); },
                          [slider, &field] { slider->setValue(field); },
                          [slider, &field] { field = slider->value(); },
                          {}});
}

void PageFields::AddText(QLineEdit* edit, std::string& field) {
    m_bindings.push_back({[edit] { return edit->text(); },
                          [edit, &field] { edit->setText(Cp1252::ToQString(field)); },
                          [edit, &field] { field = Cp1252::FromQString(edit->text()); },
                          {}});
}

void PageFields::Load() {
    for (Binding& binding : m_bindings)
        binding.load();
}

void PageFields::Snapshot() {
    for (Binding& binding : m_bindings)
        binding.snapshot = binding.shown();
}

void PageFields::Store() {
    for (Binding& binding : m_bindings) {
        // Untouched controls are never written back, even when they show a value differently.
        if (binding.shown() != binding.snapshot)
            binding.store();
    }
}

bool PageFields::Changed() const {
    for (const Binding& binding : m_bindings) {
        if (binding.shown() != binding.snapshot)
            return true;
    }
    return false;
}
