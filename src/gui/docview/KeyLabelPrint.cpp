/*
 * Builds the strip layout for the telephone (slot 0) or for a module slot, and returns false
 * without any window when there are no strips. The paint callback refers to the local layout, so
 * it may only be used while Show runs.
 */
#include "KeyLabelPrint.h"

#include "KeyLabelPreview.h"
#include "KeyLabelPrintLayout.h"
#include "PrintService.h"
#include "common_files/Trace.h"
#include "docview/KeyLabelStrips.h"

#include <QPrinter>
#include <string>

namespace KeyLabelPrint {

bool Print(QWidget* parent, CData_All& data, int moduleSlot) {
    Trace::Line("View", "PrintKeyLabels() module " + std::to_string(moduleSlot));
    KeyLabelPrintLayout layout(moduleSlot == 0 ? KeyLabelStrips::ForTelephone(data)
                                               : KeyLabelStrips::ForModule(data, moduleSlot));
    if (layout.IsEmpty())
        return false;
    KeyLabelPreview::Show(parent, PrintService::Shared().Printer(), [&layout](QPrinter* target) {
        PrintLayout::PaintPages(layout, *target);
    });
    return true;
}

} // namespace KeyLabelPrint
