#pragma once

class CData_All;
class QWidget;

// The key-label print command of the key page and the module pages (button 9126).
namespace KeyLabelPrint {

// Prints the label strips of the telephone's keys (moduleSlot 0, with the first-kind module's
// keys when one is attached) or of the keys of the second-kind module in slot 1 to 3, at the
// real size of the label fields (docview/KeyLabelStrips.h), through the print preview, from
// which the user prints on a printer of the system's print dialog (KeyLabelPreview, whose
// preview tests replace; the printer set-up is the program's, PrintService::Shared()). The
// page stores its controls into data before calling, so that the labels show what the user
// sees. Returns false when there is nothing to print (a slot without a module).
bool Print(QWidget* parent, CData_All& data, int moduleSlot);

} // namespace KeyLabelPrint
