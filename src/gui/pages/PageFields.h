#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The controls of a page bound to the record fields they edit. After loading and the telephone
// type's rules, the page takes a snapshot of what its controls show; storing writes only the
// fields whose control the user changed since. A value a rule only shows differently (a list
// forced to its first entry, a box unticked and disabled, a code the list does not hold) thus
// stays in the document until the user edits it, and viewing a page never changes a document.
class PageFields {
public:
    // A list whose entries carry their codes as item data: a code the list does not hold
    // shows fallbackPosition (-1: no selection).
    void AddList(QComboBox* list, int& field, int fallbackPosition = -1);
    void AddCheck(QCheckBox* box, int& field);
    void AddSlider(QAbstractSlider* slider, int& field);
    void AddText(QLineEdit* edit, std::string& field);

    // The fields into their controls.
    void Load();
    // What the controls show now counts as unchanged.
    void Snapshot();
    // The fields of the controls changed since the snapshot.
    void Store();
    // Whether any control differs from the snapshot.
    bool Changed() const;

private:
    struct Binding {
        std::function<QString()> shown;
        std::function<void()> load;
        std::function<void()> store;
        QString snapshot;
    };
    std::vector<Binding> m_bindings;
};
