#include "common/ShellPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace shell::pictures {

namespace {
QPixmap blank(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The windows show the same few icons at the same sizes many times over; each is drawn once and
// kept in the application's picture cache, which lets it go with the application.
template <class Draw>
QPixmap cached(QLatin1StringView name, int size, Draw draw) {
    const QString key = name + QString::number(size);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = draw(size);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap drawHelpIcon(int size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x5A, 0xA8));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(size * 2 / 3);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}
}  // namespace

QPixmap emblem(int size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x5A, 0xA8));
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.12, size * 0.12);
    QPainterPath wave;
    const double s = size;
    wave.moveTo(0.08 * s, 0.58 * s);
    wave.lineTo(0.34 * s, 0.58 * s);
    wave.lineTo(0.42 * s, 0.30 * s);
    wave.lineTo(0.52 * s, 0.80 * s);
    wave.lineTo(0.60 * s, 0.46 * s);
    wave.lineTo(0.66 * s, 0.58 * s);
    wave.lineTo(0.92 * s, 0.58 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wave);
    return pixmap;
}

QPixmap helpIcon(int size) {
    return cached(QLatin1StringView("pedion-help-icon-"), size, drawHelpIcon);
}

QPixmap adapterIcon(int size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x5A, 0xA8));
    p.drawRoundedRect(QRectF(0.22 * s, 0.04 * s, 0.56 * s, 0.92 * s), 0.22 * s, 0.22 * s);
    QPainterPath rune;
    rune.moveTo(0.36 * s, 0.30 * s);
    rune.lineTo(0.64 * s, 0.66 * s);
    rune.lineTo(0.50 * s, 0.80 * s);
    rune.lineTo(0.50 * s, 0.20 * s);
    rune.lineTo(0.64 * s, 0.34 * s);
    rune.lineTo(0.36 * s, 0.70 * s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(rune);
    return pixmap;
}

}  // namespace shell::pictures
