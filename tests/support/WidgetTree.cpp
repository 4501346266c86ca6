#include "WidgetTree.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "platform/Controls.h"

namespace reach {

namespace {

QString captionOf(const QWidget& w) {
    if (const auto* label = qobject_cast<const platform::Label*>(&w)) {
        return label->caption();
    }
    if (const auto* panel = qobject_cast<const platform::SSPanel*>(&w)) {
        return panel->caption();
    }
    if (const auto* frame = qobject_cast<const platform::Frame*>(&w)) {
        return frame->caption();
    }
    if (const auto* ssframe = qobject_cast<const platform::SSFrame*>(&w)) {
        return ssframe->caption();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&w)) {
        return box->currentText();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(&w)) {
        return line->text();
    }
    return {};
}

QString lineOf(const QWidget& w, int depth) {
    const QRect g = w.geometry();
    QString caption = captionOf(w);
    if (w.isWindow()) {
        caption = w.windowTitle() + QLatin1Char('|') + caption;
    }
    caption.replace(QDir::currentPath(), QStringLiteral("<folder>"));
    // The free room of the disk changes between two runs.
    static const QRegularExpression room(QStringLiteral("\\d+ KByte"));
    caption.replace(room, QStringLiteral("N KByte"));
    // The clock read-out shows how long the window took to come up.
    static const QRegularExpression now(
        QStringLiteral("(\\d{4}/\\d\\d/\\d\\d +)\\d\\d:\\d\\d:\\d\\d"));
    caption.replace(now, QStringLiteral("\\1hh:mm:ss"));
    caption.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    caption.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    const QString indent(depth * 2, QLatin1Char(' '));
    const QString kind = QString::fromLatin1(w.metaObject()->className());
    // A hidden widget is placed when it is first shown, and that may come later in one run.
    if (!w.isVisibleTo(w.window()) && !w.isWindow()) {
        return QStringLiteral("%1%2 hidden \"%3\"\n").arg(indent, kind, caption);
    }
    return QStringLiteral("%1%2 %3,%4 %5x%6 shown \"%7\"\n")
        .arg(indent, kind)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(caption);
}

// Qt's own inner widgets of a list, a box or a spin are laid out when Qt gets round to it.
bool showsInnerWidgets(const QWidget& w) {
    return !qobject_cast<const QAbstractScrollArea*>(&w) && !qobject_cast<const QComboBox*>(&w) &&
           !qobject_cast<const QAbstractSpinBox*>(&w) && !qobject_cast<const QLineEdit*>(&w);
}

void dumpInto(const QWidget& w, int depth, QString& out) {
    out += lineOf(w, depth);
    if (!showsInnerWidgets(w)) {
        return;
    }
    for (const QObject* child : w.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isWindow()) {
            dumpInto(*widget, depth + 1, out);
        }
    }
}

}  // namespace

QString dumpWidgetTrees() {
    QStringList windows;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::Desktop) {
            continue;
        }
        QString text;
        dumpInto(*window, 0, text);
        windows << text;
    }
    // The application keeps its windows in no fixed order.
    std::sort(windows.begin(), windows.end());
    return windows.join(QString());
}

}  // namespace reach
