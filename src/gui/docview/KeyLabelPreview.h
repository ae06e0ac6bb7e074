#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// The key labels' print preview, which KeyLabelPrint::Print opens: the user sees the strips
// and prints them from there on a printer of the print dialog.
namespace KeyLabelPreview {

// Shows the pages before they are printed; tests replace it to print without a window.
using Preview = std::function<void(QWidget* parent, QPrinter& printer,
                                   const std::function<void(QPrinter*)>& paint)>;

// Opens the preview (or the test's replacement) on the printer; paint paints every page.
void Show(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint);

// Null restores the standard preview window.
void SetPreview(Preview preview);

} // namespace KeyLabelPreview
