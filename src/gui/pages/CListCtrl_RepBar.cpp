/*
 * A flat, single-selection report list whose size and position come from its columns and rows, not
 * from a layout. ColumnInit creates the columns once, brings the row set to the wanted count,
 * keeps the placement in m_placement and calls Place. Place sets the geometry from the header
 * length, the frame, the row height and, when not all rows fit, a vertical scroll bar. With
 * fitToParent the list filters its parent's events and places itself again on each resize. A
 * delegate draws every cell through ShortenText with CellMargin.
 */
#include "pages/CListCtrl_RepBar.h"

#include "common_files/Trace.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Tag for the trace lines this class writes.
constexpr char kClass[] = "CListCtrl_RepBar";
const QString kEllipsis = QStringLiteral("...");

// Draws each cell with its text shortened by CListCtrl_RepBar::ShortenText.
class ShorteningDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's QObject parent, so Qt deletes the delegate with the list; m_list
    // supplies the margin for each cell.
    explicit ShorteningDelegate(CListCtrl_RepBar* list) : QStyledItemDelegate(list), m_list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Qt's own eliding is switched off so that the style does not shorten the text a second
        // time after ShortenText.
        option->textElideMode = Qt::ElideNone;
        option->text = CListCtrl_RepBar::ShortenText(option->text, option->fontMetrics,
                                                     option->rect.width(), m_list->CellMargin());
    }

private:
    CListCtrl_RepBar* m_list;
};

} // namespace

CListCtrl_RepBar::CListCtrl_RepBar(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setTextElideMode(Qt::ElideNone);
    // No horizontal scrolling is needed because Place makes the list exactly as wide as its header
    // plus the frames.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The selection bar looks the same with and without the focus.
    QPalette colours = palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
    setItemDelegate(new ShorteningDelegate(this));
}

int CListCtrl_RepBar::CellMargin() const {
    // The margin covers both sides of the text. Example: a focus frame margin of 2 pixels gives 2
    // * (2 + 1) = 6 pixels.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

QString CListCtrl_RepBar::ShortenText(const QString& text, const QFontMetrics& metrics, int width,
                                      int margin) {
    if (metrics.horizontalAdvance(text) + margin <= width)
        return text;
    QString cut = text;
    // Example: in a 50 pixel cell with a margin of 6, characters come off the end until the
    // advance of the rest plus "..." is at most 44. The loop stops at one character even if that
    // is still too wide. An empty text that does not fit comes back as "..." alone.
    while (cut.size() > 1 && metrics.horizontalAdvance(cut + kEllipsis) + margin > width)
        cut.chop(1);
    return cut + kEllipsis;
}

bool CListCtrl_RepBar::ColumnInit(int columnCount, int rowCount, int visibleRows,
                                  const Column* columns, bool fitToParent, int bottomMargin,
                                  int left, int top) {
    // These checks come before anything is changed, so a refused call leaves columns, rows and
    // placement as they were.
    if (columnCount <= 0 || rowCount <= 0)
        return false;
    if (!columns) {
        Trace::Line(kClass, "ColumnInit() NULL-Pointer");
        return false;
    }
    // Only the first call creates columns. Later calls keep the headings and widths and change
    // only the rows and the placement.
    if (!m_bColumnsCreated)
        CreateColumns(columnCount, columns);
    SetRowCount(rowCount, columnCount);
    // Kept so that eventFilter can run Place again with the same values.
    m_placement = {visibleRows, fitToParent, bottomMargin, left, top};
    if (fitToParent && parentWidget())
        parentWidget()->installEventFilter(this);
    m_bColumnsCreated = true;
    Place();
    return true;
}

void CListCtrl_RepBar::Place() {
    const int rowCount = topLevelItemCount();
    const Placement& at = m_placement;
    const int frame = frameWidth();
    int width = header()->length() + 2 * frame;
    m_nVisibleRows = at.fitToParent ? FitRows(rowCount, at.top, at.bottomMargin) : at.visibleRows;
    // Example: 10 rows with 6 visible adds the scroll bar's width; with 10 of 10 visible the width
    // stays at header plus frames.
    if (m_nVisibleRows < rowCount)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The header's own height plus whole rows, so no row is cut at the bottom.
    const int height = header()->sizeHint().height() + m_nVisibleRows * RowHeight() + 2 * frame;
    setGeometry(at.left, at.top, width, height);
}

bool CListCtrl_RepBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && m_placement.fitToParent)
        Place();
    return QTreeWidget::eventFilter(watched, event);
}

void CListCtrl_RepBar::CreateColumns(int columnCount, const Column* columns) {
    setColumnCount(columnCount);
    QStringList headings;
    for (int i = 0; i < columnCount; ++i)
        headings << columns[i].heading;
    setHeaderLabels(headings);
    // Column widths are counted in widths of 'M'. Example: 10 characters at 9 pixels give a column
    // of 90 pixels.
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    for (int i = 0; i < columnCount; ++i)
        setColumnWidth(i, columns[i].widthChars * charWidth);
}

void CListCtrl_RepBar::SetRowCount(int rowCount, int columnCount) {
    // Surplus rows are taken from the end. takeTopLevelItem hands the item over, so it is deleted
    // here.
    while (topLevelItemCount() > rowCount)
        delete takeTopLevelItem(topLevelItemCount() - 1);
    while (topLevelItemCount() < rowCount) {
        // Each new row gets an empty text in every column.
        auto* row = new QTreeWidgetItem(this);
        for (int column = 0; column < columnCount; ++column)
            row->setText(column, QString());
    }
}

int CListCtrl_RepBar::FitRows(int rowCount, int top, int bottomMargin) const {
    const QWidget* owner = parentWidget();
    if (!owner)
        return rowCount;
    // The heading takes its own height, which may differ from a row's.
    const int available = owner->contentsRect().height() - top - bottomMargin - 2 * frameWidth() -
                          header()->sizeHint().height();
    // Example: a contents height of 300, top 10, bottom margin 20, frame 1 and a header of 20
    // leave 248 pixels; with rows of 18 pixels that is 13 rows. The clamp keeps at least one row
    // and never more than the list holds.
    const int rows = available / RowHeight();
    return std::clamp(rows, 1, rowCount);
}

int CListCtrl_RepBar::RowHeight() const {
    // The first row's height is taken as the height of every row, which the uniform row heights
    // set in the constructor allow.
    const int height = topLevelItemCount() > 0 ? rowHeight(indexFromItem(topLevelItem(0))) : 0;
    // Falls back to the font height plus 2 when there is no row or the row's height is still 0.
    return height > 0 ? height : fontMetrics().height() + 2;
}

void CListCtrl_RepBar::SetCellText(int row, int column, const QString& text) {
    // A row number outside the list is ignored, since topLevelItem then gives null.
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

void CListCtrl_RepBar::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    // The whole viewport is redrawn, not only the current row, when the focus comes or goes.
    viewport()->update();
}

void CListCtrl_RepBar::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
}
