/*
 * Drives any PrintLayout onto a paged device. PaintPages lays the printout out once, fits the
 * requested range into the page count and paints each page between a painter save and restore, so
 * one page's painter state does not leak into the next. WritePdf sets up an A4 PDF writer at 600
 * dots per inch with 15 mm margins and hands it to PaintPages.
 */
#include "PrintLayout.h"

#include <QFile>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {
constexpr int kPdfResolution = 600;
} // namespace

bool PrintLayout::PaintPages(PrintLayout& layout, QPagedPaintDevice& device, int first, int last) {
    const int pages = std::max(1, layout.Layout(device));
    // A first page of 0 or less means page 1, and one past the end is pulled back to the last
    // page: asking for page 7 of 5 gives 5.
    first = first > 0 ? std::min(first, pages) : 1;
    // A last page below first is raised to first, so at least one page always paints; with 3
    // pages, last 9 gives 3 and 0 gives all 3.
    last = last > 0 ? std::clamp(last, first, pages) : pages;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        // newPage is called only between pages, so no empty page follows the last one.
        if (page > first)
            device.newPage();
        painter.save();
        layout.PaintPage(painter, device, page);
        painter.restore();
    }
    return painter.end();
}

bool PrintLayout::WritePdf(PrintLayout& layout, const QString& path, QString* error) {
    // QPdfWriter reports no open failure of its own: check that the file can be written first.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, probe.errorString());
        return false;
    }
    probe.close();
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(kPdfResolution);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setCreator(QStringLiteral("TF10 Configurator"));
    if (PaintPages(layout, writer))
        return true;
    if (error)
        *error = QStringLiteral("%1: the PDF could not be written").arg(path);
    return false;
}
