#pragma once

#include <QString>
#include <functional>
#include <memory>

class PrintLayout;
class QPrinter;
class QWidget;

// The program's one print path: the print dialog, the print preview, the print set-up and
// printing to PDF, all on one printer whose set-up (paper, margins, printer) the run keeps.
// Every printout (phonebook, configuration report, key labels) goes through it.
class PrintService {
public:
    // The dialogs, replaceable so that tests print without a person.
    struct Prompts {
        // The system's print dialog on the printer; false when cancelled.
        std::function<bool(QWidget*, QPrinter&)> choosePrinter;
        // Shows the printout on screen until the user closes the preview.
        std::function<void(QWidget*, QPrinter&, PrintLayout&)> showPreview;
        // The page set-up dialog on the printer; false when cancelled.
        std::function<bool(QWidget*, QPrinter&)> setUpPage;
        static Prompts Standard();
    };

    PrintService();
    ~PrintService();
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    // The program-wide service; lives to the end of the program.
    static PrintService& Shared();

    // Asks for the printer and prints the chosen pages. False when cancelled or failed; a
    // failure (the printer or the output file could not be opened) also sets error.
    bool Print(QWidget* parent, PrintLayout& layout, QString* error = nullptr);
    void Preview(QWidget* parent, PrintLayout& layout);
    bool SetUp(QWidget* parent);
    // The whole printout as a PDF file, on the set-up's paper. False with a message on failure.
    bool PrintToPdf(PrintLayout& layout, const QString& path, QString* error = nullptr);

    void SetPrompts(Prompts prompts) { m_prompts = std::move(prompts); }
    QPrinter& Printer();

private:
    Prompts m_prompts;
    std::unique_ptr<QPrinter> m_pPrinter;
};
