/*
 * Draws a fixed-size picture, or a filled placeholder without one, and reports mouse moves and
 * left clicks. Because the widget is fixed to the picture's device-independent size, its
 * coordinates match picture pixels.
 */
#include "pages/KeyPictureView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Without a picture the view still keeps a place the size of a telephone.
const QSize kEmptySize(320, 400);
} // namespace

KeyPictureView::KeyPictureView(QPixmap picture, QWidget* parent)
    : QWidget(parent), m_picture(std::move(picture)) {
    // Tracking makes moves report without a pressed button.
    setMouseTracking(true);
    // A fixed size keeps layouts from stretching the view, so coordinates stay picture pixels.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

QSize KeyPictureView::sizeHint() const {
    return m_picture.isNull() ? kEmptySize : m_picture.deviceIndependentSize().toSize();
}

void KeyPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    else
        painter.fillRect(rect(), palette().color(QPalette::Mid));
}

void KeyPictureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(at.x(), at.y());
}

void KeyPictureView::mousePressEvent(QMouseEvent* event) {
    // Only the left button counts as a click.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    emit clicked(at.x(), at.y());
}
