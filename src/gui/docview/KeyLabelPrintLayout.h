#pragma once

#include "PrintLayout.h"
#include "docview/KeyLabelStrips.h"

#include <QFont>
#include <QPoint>
#include <vector>

// Key-label strips at the real size of the telephone's label fields: each strip a column of
// fields with cut lines around it and its caption above; in each field the name of the key's
// first level above that of its second, with the key's label small at the left. Strips are set
// side by side, rows of strips one below the other, as many pages as they need.
class KeyLabelPrintLayout : public PrintLayout {
public:
    explicit KeyLabelPrintLayout(std::vector<KeyLabelStrips::Strip> strips);

    int Layout(QPaintDevice& device) override;
    void PaintPage(QPainter& painter, QPaintDevice& device, int page) override;

    bool IsEmpty() const { return m_strips.empty(); }

private:
    struct Placement {
        std::size_t strip = 0;
        int page = 1;
        QPoint topLeft; // of the strip's caption
    };

    QSize StripSize(QPaintDevice& device, const KeyLabelStrips::Strip& strip) const;
    void PaintStrip(QPainter& painter, QPaintDevice& device, const Placement& placement) const;
    void PaintField(QPainter& painter, const QRect& box, const KeyLabelStrips::Field& field,
                    bool twoLevels) const;

    std::vector<KeyLabelStrips::Strip> m_strips;
    std::vector<Placement> m_placements;
    QFont m_captionFont;
    QFont m_textFont;
    int m_nCaptionHeight = 0;
};
