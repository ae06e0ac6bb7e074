/*
 * Combo entries carry values. FindValue scans forward or backward for an exactly equal value, and
 * the select methods append an entry for a value that no entry holds.
 */
#include "pages/KeyValueList.h"

KeyValueList::KeyValueList(QWidget* parent) : QComboBox(parent) {
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void KeyValueList::AddEntry(const QString& text, const QVariant& value) {
    addItem(text, value);
}

int KeyValueList::FindValue(const QVariant& value, bool fromEnd) const {
    for (int i = 0; i < count(); ++i) {
        // Going from the end, index runs from count() - 1 down to 0.
        const int index = fromEnd ? count() - 1 - i : i;
        if (itemData(index) == value)
            return index;
    }
    return -1;
}

void KeyValueList::SelectValue(const QVariant& value, const QString& keptText) {
    int index = FindValue(value, false);
    if (index < 0) {
        addItem(keptText, value);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void KeyValueList::SelectLastWithValue(const QVariant& value) {
    const int index = FindValue(value, true);
    if (index >= 0)
        setCurrentIndex(index);
    else
        SelectValue(value, value.toString());
}
