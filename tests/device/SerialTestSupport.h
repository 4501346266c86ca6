#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QTimer>
#include <functional>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"

namespace serialtest {

// Points COM numbers at devices through ComPorts.ini.
inline void mapPorts(const QList<QPair<int, QString>>& ports) {
    QByteArray text;
    for (const auto& [number, path] : ports) {
        text += "COM" + QByteArray::number(number) + "=" + path.toUtf8() + "\n";
    }
    testsupport::writeProgramFile("ComPorts.ini", text);
}

// A record as the Bluetooth adapter hands it on: its link header, then the device's bytes.
inline QString linkEnvelope(const QString& text) {
    return QStringLiteral("LINK#001\n\n") + text;
}

// The main window without its start-up work.
inline Form2& mainWindow() {
    // The launcher loads the long-recording window at start-up, before any measurement.
    Forms::Form22();
    g_Loading_Settings = 1;
    Form2& f = Forms::Form2();
    g_Loading_Settings = 0;
    return f;
}

// What a failure box showed.
struct ShownBox {
    QString caption;
    QString line0;
    QString line1;
    bool okVisible = false;
    QString okCaption;
    bool noVisible = false;
};

// Presses OK on the screen in every message box shown while it lives, and keeps what the boxes
// showed.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
                MS_Form2& box = Forms::MS_Form2();
                shown.append({box.caption(), box.Ms_bun[0].caption(), box.Ms_bun[1].caption(),
                              box.はい->visible(), box.はい->caption(), box.キャンセル->visible()});
                testsupport::click(*box.はい);
            } else if (Forms::MS_Form3_Loaded() && Forms::MS_Form3().isModalShown()) {
                MS_Form3& box = Forms::MS_Form3();
                shown.append({box.caption(), box.Ms_bun->caption(), QString(), box.はい->visible(),
                              box.はい->caption(), false});
                testsupport::click(*box.はい);
            } else {
                return;
            }
            if (afterAnswer) {
                afterAnswer();
            }
        });
        m_timer.start(10);
    }

    QList<ShownBox> shown;
    // Runs after each answer: what the desktop does once a box has closed.
    std::function<void()> afterAnswer;

private:
    QTimer m_timer;
};

}  // namespace serialtest
