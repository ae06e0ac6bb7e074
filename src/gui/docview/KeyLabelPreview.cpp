#include "docview/KeyLabelPreview.h"

#include <QFont>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace KeyLabelPreview {
namespace {

// Cell size of a label in millimetres: the width of a key window, two lines high.
constexpr double kCellWidthMm = 32.0;
constexpr double kCellHeightMm = 10.0;
constexpr double kStripGapMm = 6.0;
constexpr double kTitleHeightMm = 10.0;
constexpr int kPointsNumber = 6;
constexpr int kPointsLabel = 9;

void StandardPreview(QWidget* parent, QPrinter& printer,
                     const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

Preview& CurrentPreview() {
    static Preview preview = StandardPreview;
    return preview;
}

QString LabelText(const std::vector<QString>& key) {
    const auto text = [&key](std::size_t i) {
        return i < key.size() ? key[i].trimmed() : QString();
    };
    if (!text(3).isEmpty())
        return text(3);
    return text(2).isEmpty() ? text(1) : text(1) + QStringLiteral(" ") + text(2);
}

void PaintCell(QPainter& painter, const QRectF& cell, const std::vector<QString>& key) {
    painter.drawRect(cell);
    const qreal pad = cell.height() / 10;
    QFont font = painter.font();
    font.setPointSize(kPointsNumber);
    painter.setFont(font);
    const QRectF numberBox(cell.left() + pad, cell.top() + pad / 2, cell.width() - 2 * pad,
                           cell.height() / 3);
    painter.drawText(numberBox, Qt::AlignLeft | Qt::AlignTop,
                     key.empty() ? QString() : key[0].trimmed());
    font.setPointSize(kPointsLabel);
    font.setBold(true);
    painter.setFont(font);
    const QRectF labelBox(cell.left() + pad, cell.top() + cell.height() / 3, cell.width() - 2 * pad,
                          cell.height() * 2 / 3 - pad / 2);
    const QString text = painter.fontMetrics().elidedText(LabelText(key), Qt::ElideRight,
                                                          static_cast<int>(labelBox.width()));
    painter.drawText(labelBox, Qt::AlignCenter, text);
    font.setBold(false);
    painter.setFont(font);
}

} // namespace

void Paint(QPagedPaintDevice& device, QPainter& painter, const QString& title,
           const KeyTexts& keys) {
    const qreal dotsPerMm = device.logicalDpiX() / 25.4;
    const QRectF page(QPointF(0, 0), QSizeF(device.width(), device.height()));
    const qreal cellWidth = kCellWidthMm * dotsPerMm;
    const qreal cellHeight = kCellHeightMm * dotsPerMm;
    const qreal stripStep = cellWidth + kStripGapMm * dotsPerMm;
    const qreal top = kTitleHeightMm * dotsPerMm;
    const int rows = std::max(1, static_cast<int>((page.height() - top) / cellHeight));
    const int strips =
        std::max(1, static_cast<int>((page.width() + kStripGapMm * dotsPerMm) / stripStep));
    const int perPage = rows * strips;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int onPage = static_cast<int>(i) % perPage;
        if (onPage == 0) {
            if (i > 0)
                device.newPage();
            painter.drawText(QRectF(0, 0, page.width(), top), Qt::AlignLeft | Qt::AlignVCenter,
                             title);
        }
        const QRectF cell(page.left() + (onPage / rows) * stripStep,
                          top + (onPage % rows) * cellHeight, cellWidth, cellHeight);
        PaintCell(painter, cell, keys[i]);
    }
}

bool Print(QWidget* parent, const QString& title, const KeyTexts& keys) {
    if (keys.empty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    CurrentPreview()(parent, printer, [&title, &keys](QPrinter* target) {
        QPainter painter(target);
        Paint(*target, painter, title, keys);
    });
    return true;
}

bool WritePdf(const QString& path, const QString& title, const KeyTexts& keys) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Paint(printer, painter, title, keys);
    return painter.end();
}

void SetPreview(Preview preview) {
    CurrentPreview() = preview ? std::move(preview) : StandardPreview;
}

} // namespace KeyLabelPreview
