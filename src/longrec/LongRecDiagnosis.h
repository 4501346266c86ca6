#pragma once

#include <QString>

namespace longrec {

// The diagnosis text after "リセット": the trimmed text up to and including its last blank,
// so the last picked name goes; a single name leaves nothing.
QString diagnosisAfterReset(const QString& diagnosis);

}  // namespace longrec
