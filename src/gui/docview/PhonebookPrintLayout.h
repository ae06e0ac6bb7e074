#pragma once

#include "PrintLayout.h"
#include "docview/PrintPagination.h"

#include <QFont>
#include <QString>
#include <string>
#include <utility>
#include <vector>

class CData_AllDialName;

// The phonebook printout: a header on every page (the page word with the page number near the
// right edge, a rule, the captions "No.", "Name" and "Number" of the user-interface strings 290,
// 292 and 291, a second rule), then one line per entry, "%03d   name" at half an inch from the
// left and the number at 4/9 of the printable width, each broken into words when too long.
class PhonebookPrintLayout : public PrintLayout {
public:
    // lines: code page 1252 lines as PhonebookPrintLines builds them.
    explicit PhonebookPrintLayout(std::vector<std::string> lines);
    // The document's phonebook, in list order.
    static PhonebookPrintLayout ForPhonebook(CData_AllDialName& phonebook);

    int Layout(QPaintDevice& device) override;
    void PaintPage(QPainter& painter, QPaintDevice& device, int page) override;

    // The lines of each page of the last layout.
    const std::vector<PrintPagination::Page>& Pages() const { return m_pages; }

private:
    struct Geometry {
        int width = 0;
        int left = 0;     // where the entry number and name start
        int numberX = 0;  // where the phone number starts
        int top = 0;      // where the first line of a page starts
        int usable = 0;   // a new line must start above this
        int captionY = 0; // the captions' line
        int rule1Y = 0;
        int rule2Y = 0;
    };

    void LayOutHeader(QPaintDevice& device);
    int LineHeight(QPaintDevice& device, const std::pair<QString, QString>& line) const;
    void PaintHeader(QPainter& painter, QPaintDevice& device, int page) const;
    QRect LeftColumn(int y, int height) const;
    QRect RightColumn(int y, int height) const;

    std::vector<std::pair<QString, QString>> m_lines;
    std::vector<int> m_heights;
    std::vector<PrintPagination::Page> m_pages;
    Geometry m_geo;
    QFont m_headerFont;
    QFont m_lineFont;
};
