#pragma once

#include "ProgramScope.h"
#include "TempDocument.h"
#include "common_files/UiTextApply.h"
#include "data/CData_All.h"
#include "pages/CPpS_DialName.h"
#include "types/CData_Types.h"

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

// Helpers of the page tests: controls by their ids, a telephone of a type and firmware, the
// document written to a file and read back, and dialogs run by a script instead of the user.
namespace PageTest {

template <typename Widget> Widget* Control(QWidget& window, unsigned id) {
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (UiTextApply::IdOf(widget) == id)
            return widget;
    }
    return nullptr;
}

// The document is of this telephone and firmware, and the properties follow it, as after a read.
inline void UseTelephone(ProgramScope& scope, int phoneType, const std::string& firmware) {
    scope.UseConfiguration();
    CData_All& data = scope.Data();
    data.m_Version.m_nPhoneType = phoneType;
    data.m_Version.m_strVersion = firmware;
    int number = 0;
    CData_Types::StrToVersionNumber(number, firmware.c_str());
    scope.App().DerivatToProperties(phoneType, number);
}

// The data set as a saved document gives it back when read.
inline std::unique_ptr<CData_All> SavedAndRead(CData_All& data) {
    TempDocument document;
    CData::SetFile(document.Path());
    if (data.MoveFile(1, 0) != 1)
        return nullptr;
    auto read = std::make_unique<CData_All>();
    CData::SetFile(document.Path());
    read->MoveFile(0, 0);
    return read;
}

inline void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

// Every modal dialog of the pages runs through the script (OK when it returns true).
class DialogScript {
public:
    explicit DialogScript(std::function<bool(QDialog&)> script) {
        CPpS_DialName::SetDialogRunner([this, script](QDialog& dialog) {
            ++m_nRuns;
            script(dialog) ? dialog.accept() : dialog.reject();
            return dialog.result();
        });
    }
    ~DialogScript() { CPpS_DialName::SetDialogRunner(nullptr); }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;
    int Runs() const { return m_nRuns; }

private:
    int m_nRuns = 0;
};

} // namespace PageTest
