#include "settings/ParamFileMemo.h"

#include "settings/ParamRanges.h"
#include "store/ParamFile.h"

namespace settings {

void ParamFileMemo::read(const QString& path, store::Param_Record& record) {
    // Taken before the read: a write between the two shows as a change at the next load.
    const std::optional<store::FileIdentity> identity = store::fileIdentity(path);
    if (m_record && identity && !m_identity.recent && path == m_path &&
        identity->sameFile(m_identity)) {
        record = *m_record;
        return;
    }
    ++m_reads;
    m_record.reset();
    const bool read = store::readParamFile(path, record);
    clampToControlRanges(record);
    if (read && identity) {
        m_path = path;
        m_identity = *identity;
        m_record = record;
    }
}

}  // namespace settings
