#pragma once

#include <QString>
#include <QStringList>

// The text of a PDF file as pdftotext reads it, one entry per page (pages end with a form feed).
// Empty when pdftotext fails.
QStringList PdfPages(const QString& path);
