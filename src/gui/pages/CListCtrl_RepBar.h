#pragma once

#include <QString>
#include <QTreeWidget>

class QFontMetrics;

// The report list of the list pages: fixed columns sized in characters, a selection bar across
// the whole row that stays visible without the focus, and cell texts that do not fit their
// column shortened to end in "...".
class CListCtrl_RepBar : public QTreeWidget {
    Q_OBJECT
public:
    struct Column {
        QString heading;
        int widthChars = 0;
    };

    explicit CListCtrl_RepBar(QWidget* parent = nullptr);

    // Creates the columns (first call only), brings the list to rowCount empty rows and sizes
    // and places it at (left, top) in its parent: visibleRows rows high, or with fitToParent as
    // many as fit above bottomMargin (then again whenever the parent is resized). False, with
    // nothing changed, when a count is 0 or the column table is missing.
    bool ColumnInit(int columnCount, int rowCount, int visibleRows, const Column* columns,
                    bool fitToParent, int bottomMargin, int left, int top);

    void SetCellText(int row, int column, const QString& text);
    int VisibleRows() const { return m_nVisibleRows; }
    bool ColumnsCreated() const { return m_bColumnsCreated; }
    // Space a cell keeps free around its text.
    int CellMargin() const;

    // The text as a cell of the given width shows it: unchanged when it fits with the margin,
    // else cut one character at a time until it fits with "..." or one character is left.
    static QString ShortenText(const QString& text, const QFontMetrics& metrics, int width,
                               int margin);

protected:
    // A list that fits its parent refits when the parent is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CreateColumns(int columnCount, const Column* columns);
    void SetRowCount(int rowCount, int columnCount);
    int FitRows(int rowCount, int top, int bottomMargin) const;
    int RowHeight() const;
    void Place();

    // Where ColumnInit placed the list, kept for refitting.
    struct Placement {
        int visibleRows = 0;
        bool fitToParent = false;
        int bottomMargin = 0;
        int left = 0;
        int top = 0;
    };

    bool m_bColumnsCreated = false;
    int m_nVisibleRows = 0;
    Placement m_placement;
};
