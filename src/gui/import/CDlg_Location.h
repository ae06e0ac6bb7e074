#pragma once

#include "import/LocationSettings.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// The location settings for imported numbers: the telephone's country code and the digits that
// replace "+<country code>" in a number of the own country.
class CDlg_Location : public QDialog {
    Q_OBJECT
public:
    CDlg_Location(const LocationSettings& settings, QWidget* parent = nullptr);

    LocationSettings Settings() const;
    QLineEdit* CountryCode() const { return m_pCountry; }
    QLineEdit* OutsideAccess() const { return m_pOutside; }

private:
    QLabel* Label(unsigned id, const QString& text);

    QLineEdit* m_pCountry;
    QLineEdit* m_pOutside;
};
