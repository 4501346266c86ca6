// The main of a fuzz target built without libFuzzer: runs the seeds and every input file named
// (folders: the files in them) once, so the normal build and test run keep every target working.
// "--write-seeds FOLDER" writes the seeds as files, the corpus the libFuzzer run starts from.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

#include "FuzzTarget.h"

namespace {

void run(const QByteArray& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                           std::size_t(input.size()));
}

bool runFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    run(file.readAll());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<QByteArray> seeds = fuzzSeeds();
    if (argc == 3 && QByteArray(argv[1]) == "--write-seeds") {
        const QString folder = QFile::decodeName(argv[2]);
        QDir().mkpath(folder);
        for (std::size_t i = 0; i < seeds.size(); ++i) {
            QFile file(folder + QStringLiteral("/seed-%1").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size()) {
                return 1;
            }
        }
        return 0;
    }
    int count = 0;
    for (const QByteArray& seed : seeds) {
        run(seed);
        ++count;
    }
    for (int a = 1; a < argc; ++a) {
        const QString path = QFile::decodeName(argv[a]);
        if (!QFileInfo(path).isDir()) {
            count += runFile(path) ? 1 : 0;
            continue;
        }
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            count += runFile(it.next()) ? 1 : 0;
        }
    }
    std::printf("%d inputs run\n", count);
    return count > 0 ? 0 : 1;
}
