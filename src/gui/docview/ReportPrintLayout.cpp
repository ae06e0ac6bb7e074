/*
 * Prints an HTML text through a QTextDocument in 9-point Arial. Layout sizes the document's pages
 * to the whole device, so the document's own pagination gives the page count. PaintPage moves the
 * painter up by whole page heights, so only page n shows.
 */
#include "ReportPrintLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr int kPointSize = 9;
} // namespace

ReportPrintLayout::ReportPrintLayout(const QString& html)
    : m_pDocument(std::make_unique<QTextDocument>()) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kPointSize);
    m_pDocument->setDefaultFont(font);
    m_pDocument->setHtml(html);
}

int ReportPrintLayout::Layout(QPaintDevice& device) {
    m_pDocument->documentLayout()->setPaintDevice(&device);
    m_pDocument->setPageSize(QSizeF(device.width(), device.height()));
    return std::max(1, m_pDocument->pageCount());
}

void ReportPrintLayout::PaintPage(QPainter& painter, QPaintDevice& device, int page) {
    // On a device 1000 units high, page 3 covers y 2000 to 3000.
    const QRectF area(0, double(page - 1) * device.height(), device.width(), device.height());
    painter.translate(0, -area.top());
    m_pDocument->drawContents(&painter, area);
}
