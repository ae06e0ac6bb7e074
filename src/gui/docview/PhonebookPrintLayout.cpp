/*
 * Prints the phonebook as two-column lines under a header that repeats on every page. The
 * constructor splits each line at its tab into a left part and a right part. Layout measures the
 * header and each line's wrapped height on the device and hands the heights to PrintPagination.
 * PaintPage draws the header, then that page's range of lines, using the stored geometry and
 * heights, so Layout has to run on the device before any PaintPage.
 */
#include "PhonebookPrintLayout.h"

#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "common_files/Trace.h"
#include "docview/PhonebookPrintLines.h"
#include "platform/Cp1252.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

constexpr char kClass[] = "View";
constexpr int kPointSize = 10;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;

QFont MakeFont(const char* family, int weight) {
    QFont font(QString::fromLatin1(family));
    font.setPointSize(kPointSize);
    font.setWeight(QFont::Weight(weight));
    font.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    return font;
}

QString Caption(unsigned id, const char* builtIn) {
    const std::string text = LoadUiString(id);
    // An empty resource string falls back to the built-in English caption.
    return text.empty() ? QString::fromLatin1(builtIn) : Cp1252::ToQString(text);
}

} // namespace

PhonebookPrintLayout::PhonebookPrintLayout(std::vector<std::string> lines)
    : m_headerFont(MakeFont("Times New Roman", QFont::Normal)),
      m_lineFont(MakeFont("Arial", QFont::Normal)) {
    m_headerFont.setStyleHint(QFont::Serif);
    m_lineFont.setStyleHint(QFont::SansSerif);
    for (const std::string& line : lines) {
        // The text before the tab goes to the left column and the rest to the right; both are
        // converted from Cp1252 once, here.
        const auto [left, right] = PhonebookPrintLines::SplitAtTab(line);
        m_lines.emplace_back(Cp1252::ToQString(left), Cp1252::ToQString(right));
    }
}

PhonebookPrintLayout PhonebookPrintLayout::ForPhonebook(CData_AllDialName& phonebook) {
    return PhonebookPrintLayout(PhonebookPrintLines::Build(phonebook));
}

int PhonebookPrintLayout::Layout(QPaintDevice& device) {
    const int ppi = device.logicalDpiY();
    m_geo.width = device.width();
    // Example at 600 dpi with a width of 4500: the left margin is 300, the right column starts at
    // 2000, and lines stop 150 units above the bottom.
    m_geo.left = ppi / 2;
    m_geo.numberX = m_geo.width * 4 / 9;
    m_geo.usable = device.height() - ppi / 4;
    LayOutHeader(device);
    m_heights.clear();
    for (const auto& line : m_lines)
        m_heights.push_back(LineHeight(device, line));
    // Each page returned holds the half-open index range [first, end) that PaintPage draws.
    m_pages = PrintPagination::Paginate(m_heights, m_geo.top, m_geo.usable);
    return static_cast<int>(m_pages.size());
}

void PhonebookPrintLayout::LayOutHeader(QPaintDevice& device) {
    const QFontMetrics metrics(m_headerFont, &device);
    const int line = metrics.height();
    // Example with a 100-unit header line: first rule at 125, caption at 150, second rule at 275,
    // and the lines start at max(dpi / 2, 325).
    m_geo.rule1Y = line + line / 4;
    m_geo.captionY = m_geo.rule1Y + line / 4;
    m_geo.rule2Y = m_geo.captionY + line + line / 4;
    // The first line starts half an inch below the top, lower only when the header needs it.
    m_geo.top = std::max(device.logicalDpiY() / 2, m_geo.rule2Y + line / 2);
}

QRect PhonebookPrintLayout::LeftColumn(int y, int height) const {
    const int gap = m_geo.left / 8;
    // The gap is a sixteenth of an inch before the right column; the width of at least 1 keeps the
    // rectangle valid on very narrow devices.
    return QRect(m_geo.left, y, std::max(1, m_geo.numberX - m_geo.left - gap), height);
}

QRect PhonebookPrintLayout::RightColumn(int y, int height) const {
    return QRect(m_geo.numberX, y, std::max(1, m_geo.width - m_geo.numberX), height);
}

int PhonebookPrintLayout::LineHeight(QPaintDevice& device,
                                     const std::pair<QString, QString>& line) const {
    const QFontMetrics metrics(m_lineFont, &device);
    // A rectangle this tall lets boundingRect report the full wrapped height without clipping.
    constexpr int kUnbounded = 1 << 20;
    const int left =
        metrics.boundingRect(LeftColumn(0, kUnbounded), kTextFlags, line.first).height();
    const int right =
        metrics.boundingRect(RightColumn(0, kUnbounded), kTextFlags, line.second).height();
    // A line is at least one font line high even when both parts are empty, so empty lines still
    // take space.
    return std::max({left, right, metrics.height()});
}

void PhonebookPrintLayout::PaintPage(QPainter& painter, QPaintDevice& device, int page) {
    Trace::Line(kClass, "OnPrint()");
    // The header is painted even for a page number outside the layout; only the lines are skipped.
    PaintHeader(painter, device, page);
    if (page < 1 || page > static_cast<int>(m_pages.size()))
        return;
    painter.setFont(m_lineFont);
    const PrintPagination::Page& lines = m_pages[static_cast<std::size_t>(page - 1)];
    int y = m_geo.top;
    // Lines stack from the top using the heights Layout measured, the same values the pagination
    // used, so they fit above the usable bottom.
    for (std::size_t i = lines.first; i < lines.end; ++i) {
        const int height = m_heights[i];
        painter.drawText(LeftColumn(y, height), kTextFlags, m_lines[i].first);
        painter.drawText(RightColumn(y, height), kTextFlags, m_lines[i].second);
        y += height;
    }
}

void PhonebookPrintLayout::PaintHeader(QPainter& painter, QPaintDevice& device, int page) const {
    painter.setFont(m_headerFont);
    const QFontMetrics metrics(m_headerFont, &device);
    const int line = metrics.height();
    const QString pageText = Cp1252::ToQString(PhonebookPrintLines::PageText(page));
    // The page text ends a quarter inch (left / 2) from the right edge.
    painter.drawText(QRect(0, 0, m_geo.width - m_geo.left / 2, line), Qt::AlignRight, pageText);
    QPen pen = painter.pen();
    // The rule width grows with resolution: 600 dpi gives 4 units, and anything below 300 dpi
    // gives 1.
    pen.setWidth(std::max(1, device.logicalDpiY() / 150));
    painter.setPen(pen);
    painter.drawLine(0, m_geo.rule1Y, m_geo.width, m_geo.rule1Y);
    // The name caption stands above the names, behind the running number and its blanks.
    const int nameX = m_geo.left + QFontMetrics(m_lineFont, &device).horizontalAdvance("000   ");
    painter.drawText(m_geo.left, m_geo.captionY, nameX - m_geo.left, line, Qt::AlignLeft,
                     Caption(IDS_STR_DIALNAME_ID, "No."));
    painter.drawText(nameX, m_geo.captionY, m_geo.numberX - nameX, line, Qt::AlignLeft,
                     Caption(IDS_STR_DIALNAME_NAME, "Name"));
    painter.drawText(m_geo.numberX, m_geo.captionY, m_geo.width - m_geo.numberX, line,
                     Qt::AlignLeft, Caption(IDS_STR_DIALNAME_MSN, "Number"));
    painter.drawLine(0, m_geo.rule2Y, m_geo.width, m_geo.rule2Y);
}
