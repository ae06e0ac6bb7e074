/*
 * Keeps the current preview in a function-local static, set on first use to the Qt print preview
 * window. Show calls whatever is stored there, and SetPreview swaps it; an empty function restores
 * the standard window.
 */
#include "docview/KeyLabelPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace KeyLabelPreview {
namespace {

void StandardPreview(QWidget* parent, QPrinter& printer,
                     const std::function<void(QPrinter*)>& paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.resize(900, 700);
    // The dialog asks for the pages through paint whenever it needs to redraw them.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.exec();
}

Preview& CurrentPreview() {
    static Preview preview = StandardPreview;
    return preview;
}

} // namespace

void Show(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
    CurrentPreview()(parent, printer, paint);
}

void SetPreview(Preview preview) {
    CurrentPreview() = preview ? std::move(preview) : StandardPreview;
}

} // namespace KeyLabelPreview
