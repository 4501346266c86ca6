#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace mainwindow {

// The program-wide values the main window's shown test lives in (its recording, its cut and
// analysis, its file, the data folder and the history list's state), copied when the
// long-recording window takes them over and written back when the main window has them again,
// so that the test it still shows is the one it saves and edits.
class ShownSlot {
public:
    ShownSlot();

    void putBack() const;
    // A file renamed by a patient change meanwhile: the kept names follow it.
    void followRename(const QString& oldBase, const QString& newBase, const QString& patientName);

private:
    template <class... Values>
    void keep(Values&... values) {
        (m_putBack.push_back([&values, kept = values] { values = kept; }), ...);
    }

    std::vector<std::function<void()>> m_putBack;
    QString m_testFile;
    QString m_openedTestFile;
    QString m_openedPatientName;
    QString m_filePatientName;
    QString m_fileBaseName;
};

}  // namespace mainwindow
