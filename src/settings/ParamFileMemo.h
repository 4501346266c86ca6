#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "store/FileIdentity.h"
#include "store/ParamRecord.h"

namespace settings {

// The parameter file's record as last decoded, kept with the file's bytes and identity at that
// read, so that a load of a file unchanged since takes the record again without decoding it.
class ParamFileMemo {
public:
    using IdentityOf = std::optional<store::FileIdentity> (*)(const QString& path);

    explicit ParamFileMemo(IdentityOf identityOf = store::fileIdentity)
        : m_identityOf(identityOf) {}

    // Record 1 of the file at path into record, as settings::readParamRecord reads it; decoded
    // only when the file's record bytes are not the ones decoded last. The file is not even read
    // when its identity is unchanged and its stamps would have shown a write.
    void read(const QString& path, store::Param_Record& record);
    // How often the record was decoded from the file, or a read of it failed.
    int reads() const { return m_reads; }

private:
    IdentityOf m_identityOf;
    QString m_path;
    store::FileIdentity m_identity;
    bool m_identityTells = false;
    QByteArray m_bytes;
    std::optional<store::Param_Record> m_record;
    int m_reads = 0;
};

}  // namespace settings
