#pragma once

#include <QString>

namespace platform {

// A PDF file for the system's print queue (CUPS).
struct QueueJob {
    QString pdfPath;
    // The queue's name; empty for the system's default queue.
    QString printer;
    int copies = 1;
    bool collate = true;
    // QPrinter's duplex modes: 0 the queue's own setting, 1 auto, 2 long side, 3 short side.
    int duplex = 0;
};

// What the queue made of a job.
struct QueueAnswer {
    bool accepted = false;
    // Why it was not taken, in the operator's language; empty when taken.
    QString why;
};

// Asks the queue's state first (`lpoptions`) and hands the job over with `lp` only to a queue
// that exists, accepts jobs and is not stopped: a stopped queue would take the job and hold it,
// so that nothing comes out while the program seems to have printed.
QueueAnswer submitToPrintQueue(const QueueJob& job);

}  // namespace platform
