#pragma once

#include <QComboBox>
#include <QVariant>

// A drop-down list whose entries stand for stored values. Selecting a value takes only the
// entry that holds exactly that value; a stored value that no entry holds gets an entry of its
// own, so that it is shown and kept when the dialog is confirmed without a change.
class KeyValueList : public QComboBox {
    Q_OBJECT
public:
    explicit KeyValueList(QWidget* parent = nullptr);

    void AddEntry(const QString& text, const QVariant& value);
    // Selects the first entry holding value; keptText labels the entry added when none does.
    void SelectValue(const QVariant& value, const QString& keptText);
    // Selects the last entry holding value (the "none" entry at the end of a team list).
    void SelectLastWithValue(const QVariant& value);
    QVariant Value() const { return currentData(); }

private:
    int FindValue(const QVariant& value, bool fromEnd) const;
};
