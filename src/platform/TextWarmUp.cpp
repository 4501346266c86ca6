#include "platform/TextWarmUp.h"

#include <QAbstractButton>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QString>

#include "platform/CheckBox.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/SSFrame.h"
#include "platform/SSPanel.h"

namespace platform {

namespace {

QString shownText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const Label*>(&widget)) {
        return label->caption();
    }
    if (const auto* panel = qobject_cast<const SSPanel*>(&widget)) {
        return panel->caption();
    }
    if (const auto* frame = qobject_cast<const SSFrame*>(&widget)) {
        return frame->caption();
    }
    if (const auto* frame = qobject_cast<const Frame*>(&widget)) {
        return frame->caption();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        return line->text();
    }
    return {};
}

struct FontTexts {
    QFont font;
    QSet<QChar> characters;
};

}  // namespace

void warmTextCaches(const QList<QWidget*>& windows) {
    // Figures, times and dates are written into the controls only when a test is opened.
    const QString figures = QStringLiteral("0123456789 .,:;/-+%()[]~年月日時分秒");
    QHash<QString, FontTexts> byFont;
    for (QWidget* window : windows) {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // The font as the widget's screen resolves it, so that the engine is the one its
            // painting will ask for.
            const QFont font(widget->font(), widget);
            FontTexts& texts = byFont[font.key()];
            if (texts.characters.isEmpty()) {
                texts.font = font;
                for (QChar c : figures) {
                    texts.characters.insert(c);
                }
            }
            for (QChar c : shownText(*widget)) {
                texts.characters.insert(c);
            }
        }
    }
    // The backing stores of the windows are opaque and alpha images: each has its glyph cache.
    // Every glyph is drawn inside the image, so none is passed over as clipped away.
    constexpr int kPerLine = 16;
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image(2048, 128, format);
        QPainter painter(&image);
        for (const FontTexts& texts : std::as_const(byFont)) {
            painter.setFont(texts.font);
            QString line;
            for (QChar c : texts.characters) {
                line.append(c);
                if (line.size() == kPerLine) {
                    painter.drawText(QPointF(0, 96), line);
                    line.clear();
                }
            }
            painter.drawText(QPointF(0, 96), line);
        }
    }
}

}  // namespace platform
