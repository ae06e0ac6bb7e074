#pragma once

#include "platform/EditionResources.h"

#include <QDialog>

class QLabel;

// The about box (IDD_ABOUTBOX): the edition's picture, product name, version and build, the
// program's build date and time, company name and legal notice. A left double click anywhere in
// the box asks for the telephone version dialog (versionRequested); the box stays open.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const EditionResources& edition, QWidget* parent = nullptr);

    // The text of IDC_ABOUT_STATIC: product name, two line feeds, "V " version ", Build " build
    // ",  " build date " " build time, two line feeds, company name, a line feed, legal notice.
    // The product version "4, 0, 0, 9" gives the version 4.00 and the build 9.
    static QString AboutText(const EditionResources::Version& version, const QString& buildDate,
                             const QString& buildTime);

signals:
    void versionRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_text = nullptr;
};
