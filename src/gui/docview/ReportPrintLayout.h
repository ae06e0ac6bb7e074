#pragma once

#include "PrintLayout.h"

#include <QTextDocument>
#include <memory>

// A printout of an HTML text (the configuration report), broken into pages where the page
// ends, never inside a line of text.
class ReportPrintLayout : public PrintLayout {
public:
    // html: UTF-8.
    explicit ReportPrintLayout(const QString& html);

    int Layout(QPaintDevice& device) override;
    void PaintPage(QPainter& painter, QPaintDevice& device, int page) override;

private:
    std::unique_ptr<QTextDocument> m_pDocument;
};
