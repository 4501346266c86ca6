#pragma once

#include <QString>
#include <optional>

#include "store/FileIdentity.h"
#include "store/ParamRecord.h"

namespace settings {

// The parameter file's record as last read, kept with the file's identity at that read, so that
// a load of a file unchanged since takes the record again without reading the file.
class ParamFileMemo {
public:
    // Record 1 of the file at path into record, as settings::readParamRecord reads it; from the
    // file only when it is not the one read last.
    void read(const QString& path, store::Param_Record& record);
    // How often the file was read.
    int reads() const { return m_reads; }

private:
    QString m_path;
    store::FileIdentity m_identity;
    std::optional<store::Param_Record> m_record;
    int m_reads = 0;
};

}  // namespace settings
