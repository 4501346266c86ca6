#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

namespace benchsupport {

// A program folder of the run's own, current while the cases run and removed after them: the
// windows write their parameter and model files and data folders into the current folder, which
// would otherwise be wherever the benchmark was started, a checkout or a clinic's folder. The
// runs that a run starts (fresh runs, writing runs) work in the folder they are started in, which
// is already one of these, and some of them end without returning from main.
class OwnProgramFolder {
public:
    OwnProgramFolder() {
        if (qEnvironmentVariableIsSet(kVariable)) {
            return;
        }
        m_folder.emplace(QDir::temp().filePath(QStringLiteral("pedion-benchmark-XXXXXX")));
        QDir::setCurrent(m_folder->path());
        qputenv(kVariable, "1");
    }
    OwnProgramFolder(const OwnProgramFolder&) = delete;
    OwnProgramFolder& operator=(const OwnProgramFolder&) = delete;

private:
    static constexpr char kVariable[] = "PEDION_BENCHMARK_OWN_FOLDER";
    std::optional<QTemporaryDir> m_folder;
};

}  // namespace benchsupport
