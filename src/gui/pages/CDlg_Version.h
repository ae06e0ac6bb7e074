#pragma once

#include <QDialog>

class CData_Version;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct PhoneTypeProperties;

// The telephone version dialog: shows and edits the version record of a data set (telephone
// type, OEM type, country, least-cost routing, serial number, firmware version, release, OEM text
// and data-base version). The lists carry each entry's code, so that what is stored is always
// the code of the entry shown; a list with no entry selected keeps the stored code. Without a
// record the dialog shows nothing and writes nothing.
class CDlg_Version : public QDialog {
    Q_OBJECT
public:
    static constexpr unsigned IDC_VERSION_PHONETYPE = 3202;
    static constexpr unsigned IDC_VERSION_SERIALNO = 3204;
    static constexpr unsigned IDC_VERSION_COUNTRY = 3212;
    static constexpr unsigned IDC_VERSION_VERSION = 3214;
    static constexpr unsigned IDC_VERSION_RELEASE = 3216;
    static constexpr unsigned IDC_VERSION_DBVERSION = 3218;
    static constexpr unsigned IDC_VERSION_OEMTYPE = 3222;
    static constexpr unsigned IDC_VERSION_OEMSTRING = 3224;
    static constexpr int kDbVersionDigits = 8;

    CDlg_Version(CData_Version* record, const PhoneTypeProperties& props,
                 QWidget* parent = nullptr);

    void accept() override;

    // The data-base version as the dialog shows it ("%08X").
    static QString DbVersionText(unsigned value);

private:
    void BuildControls();
    void FillLists(const PhoneTypeProperties& props);
    void Load();
    QLineEdit* NewEdit(unsigned id, int maxLength, bool (*test)(unsigned char));

    CData_Version* m_pRecord;
    QComboBox* m_pPhoneType = nullptr;
    QComboBox* m_pOemType = nullptr;
    QComboBox* m_pCountry = nullptr;
    QCheckBox* m_pLcrSupport = nullptr;
    QLineEdit* m_pSerialNo = nullptr;
    QLineEdit* m_pVersion = nullptr;
    QLineEdit* m_pRelease = nullptr;
    QLineEdit* m_pOemString = nullptr;
    QLineEdit* m_pDbVersion = nullptr;
};
