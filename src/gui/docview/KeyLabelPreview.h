#pragma once

#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// The key labels' print preview and layout, which KeyLabelPrint::Print uses: one strip of label
// cells per page column, each cell with the key's number and its label text (the key's use and
// parameter when it has no label), so that the strips can be cut out and laid under the keys.
//
// Each key is given as its list texts: 0 number, 1 use, 2 parameter, 3 label.
namespace KeyLabelPreview {

using KeyTexts = std::vector<std::vector<QString>>;
// Shows the pages before they are printed; tests replace it to print without a window.
using Preview = std::function<void(QWidget* parent, QPrinter& printer,
                                   const std::function<void(QPrinter*)>& paint)>;

// Opens the print preview, from which the user prints on a printer of the print dialog; false
// when there is nothing to print.
bool Print(QWidget* parent, const QString& title, const KeyTexts& keys);
// Lays the labels out on the device, page after page.
void Paint(QPagedPaintDevice& device, QPainter& painter, const QString& title,
           const KeyTexts& keys);
// Writes the labels into a PDF file; false when it cannot be written.
bool WritePdf(const QString& path, const QString& title, const KeyTexts& keys);

void SetPreview(Preview preview);

} // namespace KeyLabelPreview
