/*
 * Lays out label strips at their real millimetre size on a paint device and paints them page by
 * page. Layout converts each strip's field size with the device's logical dpi and flows the strips
 * left to right with 6 mm gaps. It starts a new row, and then a new page, as space runs out,
 * recording one Placement per strip. PaintPage paints only the placements of the page it is asked
 * for, so Layout must first run on the same device.
 */
#include "KeyLabelPrintLayout.h"

#include "platform/Cp1252.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kCaptionPoints = 8;
constexpr double kGapMm = 6.0;

int MmToDevice(double mm, int dpi) {
    // Example: 20 mm at 600 dpi is 20 * 600 / 25.4 = 472.4, rounded to 472 device units.
    return static_cast<int>(std::lround(mm * dpi / kMmPerInch));
}

} // namespace

KeyLabelPrintLayout::KeyLabelPrintLayout(std::vector<KeyLabelStrips::Strip> strips)
    : m_strips(std::move(strips)), m_captionFont(QStringLiteral("Arial")),
      m_textFont(QStringLiteral("Arial")) {
    m_captionFont.setStyleHint(QFont::SansSerif);
    m_captionFont.setPointSize(kCaptionPoints);
    m_textFont.setStyleHint(QFont::SansSerif);
}

QSize KeyLabelPrintLayout::StripSize(QPaintDevice& device,
                                     const KeyLabelStrips::Strip& strip) const {
    // The height is the rounded field height times the field count, so PaintStrip divides it back
    // exactly; three 10 mm fields at 300 dpi give 118 each, 354 in all.
    const int fieldHeight = MmToDevice(strip.fieldHeightMm, device.logicalDpiY());
    return QSize(MmToDevice(strip.fieldWidthMm, device.logicalDpiX()),
                 fieldHeight * static_cast<int>(strip.fields.size()));
}

int KeyLabelPrintLayout::Layout(QPaintDevice& device) {
    m_placements.clear();
    // The caption row is one and a half font lines, measured on the target device.
    m_nCaptionHeight = QFontMetrics(m_captionFont, &device).height() * 3 / 2;
    const int gapX = MmToDevice(kGapMm, device.logicalDpiX());
    const int gapY = MmToDevice(kGapMm, device.logicalDpiY());
    int page = 1;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (std::size_t i = 0; i < m_strips.size(); ++i) {
        const QSize size = StripSize(device, m_strips[i]);
        const int height = m_nCaptionHeight + size.height();
        // A row wraps only when it already holds a strip, so a strip wider than the page still
        // takes x = 0 instead of wrapping forever.
        if (x > 0 && x + size.width() > device.width()) {
            x = 0;
            y += rowHeight + gapY;
            rowHeight = 0;
        }
        // A strip that does not fit below goes on a new page (one too long for any page is
        // still printed alone on its page, cut off, rather than never).
        if (y > 0 && y + height > device.height()) {
            ++page;
            x = y = rowHeight = 0;
        }
        m_placements.push_back({i, page, QPoint(x, y)});
        x += size.width() + gapX;
        rowHeight = std::max(rowHeight, height);
    }
    return page;
}

void KeyLabelPrintLayout::PaintPage(QPainter& painter, QPaintDevice& device, int page) {
    for (const Placement& placement : m_placements)
        if (placement.page == page)
            PaintStrip(painter, device, placement);
}

void KeyLabelPrintLayout::PaintStrip(QPainter& painter, QPaintDevice& device,
                                     const Placement& placement) const {
    const KeyLabelStrips::Strip& strip = m_strips[placement.strip];
    const QSize size = StripSize(device, strip);
    painter.setFont(m_captionFont);
    painter.setPen(Qt::black);
    painter.drawText(QRect(placement.topLeft, QSize(size.width(), m_nCaptionHeight)),
                     Qt::AlignLeft | Qt::AlignVCenter, Cp1252::ToQString(strip.caption));
    // A strip without fields gets height 0: only its caption and an empty cut rectangle are drawn.
    const int fieldHeight = strip.fields.empty() ? 0 : size.height() / int(strip.fields.size());
    const QPoint origin = placement.topLeft + QPoint(0, m_nCaptionHeight);
    QFont text = m_textFont;
    const bool twoLevels =
        std::any_of(strip.fields.begin(), strip.fields.end(),
                    [](const auto& field) { return !field.secondLabel.empty(); });
    // Text is 45% of the field height, or 30% when any field has a second level so that both lines
    // fit in halves; a 118-unit field gives 53 or 35 pixels, and never less than 1.
    text.setPixelSize(std::max(1, fieldHeight * (twoLevels ? 30 : 45) / 100));
    painter.setFont(text);
    for (std::size_t i = 0; i < strip.fields.size(); ++i) {
        const QRect box(origin + QPoint(0, fieldHeight * int(i)), QSize(size.width(), fieldHeight));
        PaintField(painter, box, strip.fields[i], twoLevels);
    }
    QPen cut(Qt::black);
    cut.setStyle(Qt::DashLine);
    // The cut line grows with resolution: 600 dpi gives 3 units, and anything below 400 dpi gives
    // 1.
    cut.setWidth(std::max(1, device.logicalDpiX() / 200));
    painter.setPen(cut);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(origin, size));
}

void KeyLabelPrintLayout::PaintField(QPainter& painter, const QRect& box,
                                     const KeyLabelStrips::Field& field, bool twoLevels) const {
    painter.setPen(QPen(Qt::gray, 0));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    // Example: a 118-unit field gets a margin of 14.
    const int margin = box.height() / 8;
    const QFontMetrics metrics(painter.font(), painter.device());
    // The key-label column has a fixed width, the sample "M20a" plus a margin, so every key name
    // in a strip starts at the same x.
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("M20a")) + margin;
    const QRect textArea = box.adjusted(margin + labelWidth, margin / 2, -margin, -margin / 2);
    const QRect labelArea(box.left() + margin, box.top(), labelWidth, box.height());
    const auto draw = [&](const QRect& area, const std::string& label, const std::string& text) {
        painter.setPen(Qt::gray);
        painter.drawText(QRect(labelArea.left(), area.top(), labelWidth, area.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, Cp1252::ToQString(label));
        painter.setPen(Qt::black);
        const QString shown =
            metrics.elidedText(Cp1252::ToQString(text), Qt::ElideRight, area.width());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
    };
    if (!twoLevels) {
        draw(textArea, field.label, field.text);
        return;
    }
    // With two levels, the second level's label and name take the lower half of the text area.
    const int half = textArea.height() / 2;
    draw(QRect(textArea.left(), textArea.top(), textArea.width(), half), field.label, field.text);
    draw(QRect(textArea.left(), textArea.top() + half, textArea.width(), half), field.secondLabel,
         field.secondText);
}
