#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

// The common file dialog a window keeps: a filter of description and pattern pairs separated
// by "|" ("CSVファイル（*.CSV）|*.CSV|..."), and the file name the last show chose ("" when
// the operator cancelled).
class FileDialog : public QObject {
    Q_OBJECT
public:
    explicit FileDialog(QWidget* owner);

    const QString& filter() const { return m_filter; }
    void setFilter(const QString& filter) { m_filter = filter; }
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Shows the dialog for saving and keeps its answer in fileName().
    void showSave();

private:
    QWidget* m_owner;
    QString m_filter;
    QString m_fileName;
};

// The Qt name filters of a "|"-separated filter: "desc (pattern)" for each pair.
QStringList fileDialogNameFilters(const QString& filter);

// For tests: while one lives, showSave shows nothing and takes the responder's name (given the
// filter); the filters asked are kept in order.
class FileDialogResponder {
public:
    using Answer = std::function<QString(const QString& filter)>;
    explicit FileDialogResponder(Answer answer);
    explicit FileDialogResponder(const QString& name);
    ~FileDialogResponder();
    FileDialogResponder(const FileDialogResponder&) = delete;
    FileDialogResponder& operator=(const FileDialogResponder&) = delete;

    const QStringList& filters() const { return m_filters; }
    QString answer(const QString& filter);

private:
    Answer m_answer;
    QStringList m_filters;
    FileDialogResponder* m_outer;
};

}  // namespace platform
