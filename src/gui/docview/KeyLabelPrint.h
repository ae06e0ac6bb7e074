#pragma once

class CData_All;
class QWidget;

// The key-label print command of the key page and the module pages (button 9126).
namespace KeyLabelPrint {

// Prints the label strips of the telephone's keys (moduleSlot 0, with the first-kind module's
// keys when one is attached) or of the keys of the second-kind module in slot 1 to 3, on a
// printer the user chooses in the system's print dialog (PrintService::Shared(), whose prompts
// tests replace). The page stores its controls into data (MoveDataViewToDoc) before calling,
// so that the labels show what the user sees. Strip sizes: docview/KeyLabelStrips.h.
// Returns false when the user cancelled, printing failed, or there is nothing to print (a slot
// without a module).
bool Print(QWidget* parent, CData_All& data, int moduleSlot);

} // namespace KeyLabelPrint
