#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QListWidgetItem>
#include <QTimer>

#include "GridPress.h"
#include "ScreenPress.h"
#include "common/MS_Form5.h"
#include "common/ProgramFolders.h"
#include "live/form5.h"
#include "patients/PatientFileRegister.h"
#include "patients/PatientGlobals.h"
#include "platform/ListBox.h"
#include "store/ParamGlobals.h"

namespace rtshown {

// The window shown as the launcher shows it, then activated by the window system, which opens
// the patient area.
inline void show(form5& w) {
    w.showForm(false);
    platform::DoEvents();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &deactivate);
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activation);
}

// The patient area closed again with its menu item, a patient's name filled in as it asks, so
// the run panels and the items the area keeps disabled are on the screen.
inline void closePatientArea(form5& w) {
    if (w.Text2[1].text().trimmed().isEmpty()) {
        w.Text2[1].setText(QStringLiteral("ABC"));
    }
    if (w.Frame7->visible()) {
        EXPECT_TRUE(testsupport::click(w.SSPanel11[1]));
    }
    EXPECT_FALSE(w.Frame7->visible());
}

// A patient pre-registered in the data folder for a 3/6/3 walk, as the registration window
// writes it, so the patient area lists it when the window opens.
inline void preregister(const QString& name) {
    g_Pre_Rest_Minutes = QStringLiteral("3");
    g_Walk_Minutes = QStringLiteral("6");
    g_Post_Rest_Minutes = QStringLiteral("3");
    QDir().mkpath(g_Data_Folder);
    patients::PatientEntry e;
    e.name = name;
    e.id = QStringLiteral("ID1");
    ASSERT_TRUE(patients::registerPatient(g_Data_Folder, e,
                                          QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0)), 0)
                    .written);
}

// The listed patient of the row chosen with a press, its confirmation answered はい.
inline void choosePatient(form5& w, int row = 1) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] {
        if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
            testsupport::click(*Forms::MS_Form5().はい);
        }
    });
    answerer.start(5);
    ASSERT_TRUE(testsupport::pressGridRow(*w.vsFlexGrid3, row));
    EXPECT_FALSE(w.Frame7->visible());
}

// A press on a row of a list, where the list shows it.
inline bool pressListRow(platform::ListBox& list, int row) {
    return testsupport::clickAt(*list.viewport(), list.visualItemRect(list.item(row)).center());
}

}  // namespace rtshown
