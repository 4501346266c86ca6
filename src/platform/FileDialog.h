#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// The common file dialog a window keeps: a filter of description and pattern pairs separated
// by "|" ("CSVファイル（*.CSV）|*.CSV|..."), the folder it opens in, and the file name: the one
// proposed before a show, the one the show chose after it ("" when the operator cancelled).
class FileDialog : public QObject {
    Q_OBJECT
public:
    explicit FileDialog(QWidget* owner);

    const QString& filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    const QString& initDir() const { return m_initDir; }
    void setInitDir(const QString& folder) { m_initDir = folder; }
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Shows the dialog for saving and keeps its answer in fileName(). A name typed without an
    // extension takes the one of the filter chosen.
    void showSave();

private:
    QWidget* m_owner;
    QString m_filter;
    QString m_initDir;
    QString m_fileName;
};

// The Qt name filters of a "|"-separated filter: "desc (pattern)" for each pair.
QStringList fileDialogNameFilters(const QString& filter);

// The extension a name filter gives a name typed without one ("PDF" for "… (*.PDF)"); empty for
// a filter of every file.
QString fileDialogSuffix(const QString& nameFilter);

// For tests: while one lives, showSave shows nothing and takes the responder's name (given the
// filter); the filters, folders and proposed names asked are kept in order.
class FileDialogResponder {
public:
    using Answer = std::function<QString(const QString& filter)>;
    explicit FileDialogResponder(Answer answer);
    explicit FileDialogResponder(const QString& name);
    ~FileDialogResponder();
    FileDialogResponder(const FileDialogResponder&) = delete;
    FileDialogResponder& operator=(const FileDialogResponder&) = delete;

    const QStringList& filters() const { return m_filters; }
    const QStringList& folders() const { return m_folders; }
    const QStringList& proposals() const { return m_proposals; }
    QString answer(const FileDialog& dialog);

private:
    Answer m_answer;
    QStringList m_filters;
    QStringList m_folders;
    QStringList m_proposals;
    FileDialogResponder* m_outer;
};

}  // namespace platform
