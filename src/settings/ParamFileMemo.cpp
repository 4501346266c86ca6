#include "settings/ParamFileMemo.h"

#include "settings/ParamRanges.h"
#include "store/FileStart.h"

namespace settings {

void ParamFileMemo::read(const QString& path, store::Param_Record& record) {
    const bool kept = m_record && path == m_path;
    // Taken before the read: a write between the two shows as a change at the next load.
    const std::optional<store::FileIdentity> before = m_identityOf(path);
    if (kept && m_identityTells && before && before->sameFile(m_identity)) {
        record = *m_record;
        return;
    }
    QByteArray bytes;
    if (store::readFileStart(path, store::kParamRecordLength, bytes) ==
        store::FileStartRead::Unreadable) {
        ++m_reads;
        m_record.reset();
        clampToControlRanges(record);
        return;
    }
    // Taken after the read, so that it carries the read's own access stamp.
    const std::optional<store::FileIdentity> after = m_identityOf(path);
    m_identity = before.value_or(store::FileIdentity{});
    m_identityTells = before && after && after->sameFile(*before) && after->showsLaterWrites();
    if (kept && bytes == m_bytes) {
        record = *m_record;
        return;
    }
    ++m_reads;
    record = store::decodeParamRecord(bytes);
    clampToControlRanges(record);
    m_path = path;
    m_bytes = bytes;
    m_record = record;
}

}  // namespace settings
