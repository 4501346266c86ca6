#include "platform/FileDialog.h"

#include <QFileDialog>

namespace platform {

namespace {

FileDialogResponder*& fileDialogResponder() {
    static FileDialogResponder* responder = nullptr;
    return responder;
}

}  // namespace

FileDialog::FileDialog(QWidget* owner) : QObject(owner), m_owner(owner) {}

void FileDialog::showSave() {
    if (FileDialogResponder* responder = fileDialogResponder()) {
        m_fileName = responder->answer(m_filter);
        return;
    }
    m_fileName = QFileDialog::getSaveFileName(m_owner, QString(), QString(),
                                              fileDialogNameFilters(m_filter).join(";;"));
}

QStringList fileDialogNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
    }
    return filters;
}

FileDialogResponder::FileDialogResponder(Answer answer)
    : m_answer(std::move(answer)), m_outer(fileDialogResponder()) {
    fileDialogResponder() = this;
}

FileDialogResponder::FileDialogResponder(const QString& name)
    : FileDialogResponder([name](const QString&) { return name; }) {}

FileDialogResponder::~FileDialogResponder() {
    fileDialogResponder() = m_outer;
}

QString FileDialogResponder::answer(const QString& filter) {
    m_filters << filter;
    return m_answer(filter);
}

}  // namespace platform
