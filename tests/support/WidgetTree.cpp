#include "WidgetTree.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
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
#include "platform/ScrollPort.h"
#include "platform/VSFlexGrid.h"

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
    // A text box holds its text whether its editor, hidden, has taken it yet or not.
    if (const auto* textBox = qobject_cast<const platform::TextBox*>(&w)) {
        return textBox->text();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(&w)) {
        return line->text();
    }
    return {};
}

// The clock's own texts: a time of day within the mask's span, today's date.
QString maskClock(QString text, const DumpMask& mask) {
    if (!mask.clockTo.isValid()) {
        return text;
    }
    static const QRegularExpression time(
        QStringLiteral("(\\d\\d)(:|時)(\\d\\d)(?:(?::|分)(\\d\\d)秒?)?"));
    QString out;
    qsizetype at = 0;
    for (auto it = time.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QTime t(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        // A time of day the clock passed during the span, give or take a minute.
        bool inSpan = false;
        for (QDate day = mask.clockFrom.date(); t.isValid() && day <= mask.clockTo.date();
             day = day.addDays(1)) {
            const QDateTime when(day, t);
            inSpan =
                inSpan || (when >= mask.clockFrom.addSecs(-60) && when <= mask.clockTo.addSecs(60));
        }
        out += text.mid(at, m.capturedStart() - at);
        out += inSpan ? QStringLiteral("<clock>") : m.captured();
        at = m.capturedEnd();
    }
    out += text.mid(at);
    const QDate today = mask.clockTo.date();
    for (const QString& form : {QStringLiteral("yyyy/MM/dd"), QStringLiteral("yyyy/M/d"),
                                QStringLiteral("yyyy年MM月dd日"), QStringLiteral("yyyy年M月d日")}) {
        out.replace(today.toString(form), QStringLiteral("<today>"));
    }
    return out;
}

QString oneLine(QString text) {
    text.replace(QDir::currentPath(), QStringLiteral("<folder>"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

// What a clinician reads or sets in the control beyond its caption.
QString valuesOf(const QWidget& w) {
    QStringList v;
    if (!w.isEnabled()) {
        v << QStringLiteral("disabled");
    }
    if (const auto* box = qobject_cast<const platform::TextBox*>(&w)) {
        v << QStringLiteral("text=\"%1\"").arg(box->text());
    } else if (const auto* combo = qobject_cast<const platform::ComboBox*>(&w)) {
        v << QStringLiteral("index=%1 text=\"%2\" entries=%3")
                 .arg(combo->listIndex())
                 .arg(combo->text())
                 .arg(combo->listCount());
    } else if (const auto* check = qobject_cast<const platform::CheckBox*>(&w)) {
        v << QStringLiteral("value=%1").arg(check->value());
    } else if (const auto* option = qobject_cast<const platform::OptionButton*>(&w)) {
        v << QStringLiteral("value=%1").arg(option->value() ? 1 : 0);
    } else if (const auto* ssoption = qobject_cast<const platform::SSOption*>(&w)) {
        v << QStringLiteral("value=%1").arg(ssoption->value() ? 1 : 0);
    } else if (const auto* list = qobject_cast<const platform::ListBox*>(&w)) {
        QStringList rows;
        for (int i = 0; i < list->listCount(); ++i) {
            rows << list->list(i);
        }
        v << QStringLiteral("index=%1 rows=[%2]").arg(list->listIndex()).arg(rows.join(u'|'));
    } else if (const auto* grid = qobject_cast<const platform::VSFlexGrid*>(&w)) {
        QStringList rows;
        for (int r = 0; r < grid->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->cols(); ++c) {
                cells << grid->textMatrix(r, c);
            }
            rows << cells.join(u'|');
        }
        v << QStringLiteral("cells=[%1]").arg(rows.join(QStringLiteral(" / ")));
    } else if (const auto* tabs = qobject_cast<const platform::SSTab*>(&w)) {
        v << QStringLiteral("tab=%1").arg(tabs->tab());
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&w)) {
        v << QStringLiteral("text=\"%1\"").arg(spin->text());
    } else if (const auto* slider = qobject_cast<const QAbstractSlider*>(&w)) {
        v << QStringLiteral("value=%1").arg(slider->value());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->isCheckable()) {
            v << QStringLiteral("checked=%1").arg(button->isChecked() ? 1 : 0);
        }
    }
    return v.join(u' ');
}

// A label's text painted in its own background colour cannot be read.
bool unreadable(const QWidget& w) {
    const auto* label = qobject_cast<const platform::Label*>(&w);
    return label != nullptr && label->backStyle() == platform::Label::Opaque &&
           label->foreColor() == label->backColor();
}

// A label without a border, on the background it stands on, whose caption shows nothing: on the
// screen it is not there, whether it is shown or hidden.
bool showsNothing(const QWidget& w) {
    const auto* label = qobject_cast<const platform::Label*>(&w);
    if (label == nullptr || label->borderStyle() != platform::Label::NoBorder ||
        (!unreadable(w) && !label->caption().trimmed().isEmpty())) {
        return false;
    }
    const QWidget* under = label->parentWidget();
    return label->backStyle() == platform::Label::Transparent || under == nullptr ||
           label->palette().color(QPalette::Window) == under->palette().color(QPalette::Window);
}

// With `asRead`, the caption as a clinician reads it.
QString lineOf(const QWidget& w, int depth, bool asRead = false) {
    const QRect g = w.geometry();
    QString caption = asRead && unreadable(w) ? QString() : captionOf(w);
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

void dumpInto(const QWidget& w, int depth, QString& out, const DumpMask* mask = nullptr) {
    if (mask == nullptr) {
        out += lineOf(w, depth);
    } else if (!w.isVisible() || showsNothing(w)) {
        // What a hidden control holds is read once it shows: then it is in a dump of its own.
        // A label that shows nothing reads as hidden.
        out += QStringLiteral("%1%2 hidden\n")
                   .arg(QString(depth * 2, QLatin1Char(' ')),
                        QString::fromLatin1(w.metaObject()->className()));
    } else {
        const QString values = valuesOf(w);
        const QString line = lineOf(w, depth, true).chopped(1) +
                             (values.isEmpty() ? QString() : QStringLiteral(" ")) + oneLine(values);
        out += maskClock(line, *mask) + u'\n';
    }
    if (!showsInnerWidgets(w)) {
        // The values read what a scrolling page holds, as a clinician scrolls to it.
        const auto* port = qobject_cast<const platform::ScrollPort*>(&w);
        if (mask != nullptr && port != nullptr) {
            dumpInto(*port->content(), depth + 1, out, mask);
        }
        return;
    }
    QStringList children;
    for (const QObject* child : w.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && !widget->isWindow()) {
            QString text;
            dumpInto(*widget, depth + 1, text, mask);
            children << text;
        }
    }
    // The order of the children is their stacking, which every raise() changes: the values
    // take the children in an order of their own.
    if (mask != nullptr) {
        std::sort(children.begin(), children.end());
    }
    out += children.join(QString());
}

}  // namespace

QString dumpWidgetTrees(DumpDetail detail, const DumpMask& mask) {
    if (detail == DumpDetail::Layout) {
        return dumpWidgetTrees();
    }
    QStringList windows;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip ||
            window->windowType() == Qt::Popup || window->windowType() == Qt::Desktop) {
            continue;
        }
        QString text;
        dumpInto(*window, 0, text, &mask);
        windows << text;
    }
    std::sort(windows.begin(), windows.end());
    return windows.join(QString());
}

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
