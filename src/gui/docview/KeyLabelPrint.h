#pragma once

class CData_All;
class QWidget;

// The key-label print command of the key page and the module pages (button 9126).
namespace KeyLabelPrint {

// Prints the labels of the telephone's keys (moduleSlot 0, with the first-kind module's keys
// when one is attached) or of the keys of the second-kind module in slot 1 to 3, through the
// print preview, from which the user prints on a printer of the system's print dialog
// (KeyLabelPreview, whose preview tests replace). Returns false when there is nothing to print
// (a slot without a module).
bool Print(QWidget* parent, CData_All& data, int moduleSlot);

} // namespace KeyLabelPrint
