// Draws an edition's pictures at build time, so that no image files need to be kept in the
// repository: logo.png (the mark the about box shows) and icon.png (the window icon).
//
//   tf10_draw_logo <output folder> <edition name>

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// A colour of its own for every edition, stable from build to build.
QColor EditionColour(const QString& edition) {
    const QByteArray hash = QCryptographicHash::hash(edition.toUtf8(), QCryptographicHash::Md5);
    const int hue = (static_cast<unsigned char>(hash[0]) * 360) / 256;
    return QColor::fromHsv(hue, 170, 150);
}

// A handset drawn as a thick arc with two ear pieces.
void DrawHandset(QPainter& painter, const QRectF& box, const QColor& colour) {
    QPen pen(colour, box.width() / 7.0, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(box.adjusted(box.width() / 6, box.height() / 6, -box.width() / 6, 0), 20 * 16,
                    140 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal w = box.width() / 3.2;
    const qreal h = box.height() / 5;
    painter.drawRoundedRect(QRectF(box.left(), box.center().y(), w, h), h / 3, h / 3);
    painter.drawRoundedRect(QRectF(box.right() - w, box.center().y(), w, h), h / 3, h / 3);
}

QImage Logo(const QString& edition, const QColor& colour) {
    QImage image(280, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(4, 4, 88, 88), 18, 18);
    DrawHandset(painter, QRectF(16, 20, 64, 56), Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(colour.darker(130));
    // "ORVEX_PB": brand "ORVEX", variant "PB" beside the product name.
    const QString brand = edition.section(QLatin1Char('_'), 0, 0);
    const QString variant = edition.section(QLatin1Char('_'), 1);
    painter.drawText(QRectF(100, 10, 180, 44), Qt::AlignLeft | Qt::AlignVCenter, brand);
    font.setBold(false);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    const QString product = QStringLiteral("TF10 ") + variant;
    const QRectF productBox(100, 50, 180, 36);
    painter.drawText(productBox, Qt::AlignLeft | Qt::AlignVCenter, product.trimmed());
    return image;
}

QImage Icon(const QColor& colour) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 7, 7);
    DrawHandset(painter, QRectF(5, 7, 22, 19), Qt::white);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <edition name>\n", argv[0]);
        return 2;
    }
    // Text needs the font database, which needs a platform; none with a display is wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString edition = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    const QColor colour = EditionColour(edition);
    if (!Logo(edition, colour).save(folder + QStringLiteral("/logo.png")) ||
        !Icon(colour).save(folder + QStringLiteral("/icon.png"))) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
