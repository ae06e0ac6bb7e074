/*
 * Keeps one high-resolution QPrinter for the whole run and routes printing, preview and page
 * set-up through replaceable prompt callbacks. Print clears the old page range, asks through
 * choosePrinter, then paints either the chosen range or every page. Preview and SetUp only hand
 * the shared printer to their prompt. PrintToPdf copies the shared printer's page layout onto a
 * separate PDF printer, so the set-up's paper and margins apply while the shared printer's target
 * stays as it was.
 */
#include "PrintService.h"

#include "PrintLayout.h"

#include <QFile>
#include <QObject>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

PrintService::Prompts PrintService::Prompts::Standard() {
    Prompts prompts;
    prompts.choosePrinter = [](QWidget* parent, QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    prompts.showPreview = [](QWidget* parent, QPrinter& printer, PrintLayout& layout) {
        QPrintPreviewDialog preview(&printer, parent);
        preview.resize(900, 700);
        // The preview asks for the pages again each time it repaints, so the layout, held here by
        // reference, must stay alive until exec returns.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&layout](QPrinter* target) { PrintLayout::PaintPages(layout, *target); });
        preview.exec();
    };
    prompts.setUpPage = [](QWidget* parent, QPrinter& printer) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    return prompts;
}

PrintService::PrintService() : m_prompts(Prompts::Standard()) {}

PrintService::~PrintService() = default;

PrintService& PrintService::Shared() {
    // Never destroyed: pages may print until the very end, and a printer must not outlive
    // the application object it was made under in a static destructor.
    static auto* service = new PrintService();
    return *service;
}

QPrinter& PrintService::Printer() {
    // The printer is made on first use, and every later call returns the same one, so choices made
    // in its dialogs carry over.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

bool PrintService::Print(QWidget* parent, PrintLayout& layout, QString* error) {
    QPrinter& printer = Printer();
    // Clears any range left from an earlier print, so the dialog opens with all pages.
    printer.setFromTo(0, 0);
    if (!m_prompts.choosePrinter || !m_prompts.choosePrinter(parent, printer))
        return false;
    // Only a page-range choice passes its bounds; every other choice prints all pages through 0,
    // 0.
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (PrintLayout::PaintPages(layout, printer, range ? printer.fromPage() : 0,
                                range ? printer.toPage() : 0))
        return true;
    if (error) {
        // A print to a file is named by its path, any other print by the printer's name.
        const QString target =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        *error = QObject::tr("The printout could not be printed on %1.").arg(target);
    }
    return false;
}

void PrintService::Preview(QWidget* parent, PrintLayout& layout) {
    if (m_prompts.showPreview)
        m_prompts.showPreview(parent, Printer(), layout);
}

bool PrintService::SetUp(QWidget* parent) {
    // Without a set-up prompt this returns false and nothing is shown.
    return m_prompts.setUpPage && m_prompts.setUpPage(parent, Printer());
}

bool PrintService::PrintToPdf(PrintLayout& layout, const QString& path, QString* error) {
    // Opening the path for writing first yields the file's own error message when it cannot be
    // written; an existing file is truncated by this open.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, probe.errorString());
        return false;
    }
    probe.close();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setPageLayout(Printer().pageLayout());
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    if (PrintLayout::PaintPages(layout, pdf))
        return true;
    if (error)
        *error = QStringLiteral("%1: the PDF could not be written").arg(path);
    return false;
}
