#pragma once

#include <QString>

// The restore-load: the parameter load run over the backup System_data_STD.FIL, with the few
// rules in which the restore differs from the ordinary load (report headers exactly as stored,
// the reference values II kept in their boxes when 0, the run mode taken unless a live test has
// started, g_Loading_Settings left at 1 around the screen sizes). The long-recording mask range
// comes back like every other parameter.
namespace store {

// While one lives, the parameter load is the restore-load; nested loads (a window whose own
// loading runs the load) are restore-loads too, so they apply the backup's record as well.
class RestoreLoad {
public:
    RestoreLoad();
    ~RestoreLoad();
    RestoreLoad(const RestoreLoad&) = delete;
    RestoreLoad& operator=(const RestoreLoad&) = delete;
};

bool isRestoreLoad();

// The file, in the program folder, that the parameter load reads now: System_data.FIL, or its
// backup during a restore-load.
QString paramLoadFileName();

}  // namespace store
