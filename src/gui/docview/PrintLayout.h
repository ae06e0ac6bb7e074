#pragma once

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QString;

// A printout that lays itself out for one paged device (a printer, a PDF file) and paints one
// page at a time. Positions are in the device's own units, taken from its resolution, so the
// same printout has the same size on paper and in a PDF.
class PrintLayout {
public:
    virtual ~PrintLayout() = default;
    // Lays the printout out for the device; returns its page count (at least 1).
    virtual int Layout(QPaintDevice& device) = 0;
    // Paints page 1, 2, ... of the last layout.
    virtual void PaintPage(QPainter& painter, QPaintDevice& device, int page) = 0;

    // Lays out and paints pages first to last (0, 0: all) onto the device. False when the device
    // could not be painted on (a PDF file that cannot be written).
    static bool PaintPages(PrintLayout& layout, QPagedPaintDevice& device, int first = 0,
                           int last = 0);
    // Writes the whole printout to a PDF file on A4; false with a message when it cannot.
    static bool WritePdf(PrintLayout& layout, const QString& path, QString* error = nullptr);
};
