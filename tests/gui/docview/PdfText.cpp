/*
 * Runs pdftotext with layout and UTF-8 output to stdout, waiting up to 30 seconds, and splits the
 * text into pages at form feeds. It drops a blank piece after the last form feed, and gives an
 * empty list on a timeout or a nonzero exit.
 */
#include "PdfText.h"

#include <QProcess>

QStringList PdfPages(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
