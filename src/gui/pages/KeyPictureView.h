#pragma once

#include <QPixmap>
#include <QWidget>

// The telephone picture of the key macro dialog, at its own size; reports the mouse position
// and clicks in picture pixels.
class KeyPictureView : public QWidget {
    Q_OBJECT
public:
    explicit KeyPictureView(QPixmap picture, QWidget* parent = nullptr);
    QSize sizeHint() const override;

signals:
    void mouseMoved(int x, int y);
    void clicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};
