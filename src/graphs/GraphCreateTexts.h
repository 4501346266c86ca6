#pragma once

#include <QString>

// The questions of the walk-test graph creation button, from the trimmed phase minutes of the
// settings (pre-walk rest, walk, recovery) and what the shown data carry.
namespace graphs {

struct CreatePhases {
    QString pre;
    QString walk;
    QString post;
};

// The walk-start source named in the RT-capture questions: graph and list sources only.
QString createSourcePhrase(int source);

// The markers of the RT-capture data that a pick by hand does not take over; empty without
// RT-capture data or markers.
QString createMarkerPhrase(bool rtData, bool walkStop, bool restMarkers);

// Made from RT-capture data: begin a pick by hand?
QString createRtQuestion(const CreatePhases& p, const QString& source, const QString& markers);
// Made from RT-capture data: make the graph again?
QString createRtRemakeQuestion(const CreatePhases& p, const QString& source,
                               const QString& markers);
// Make the graph again?
QString createRemakeQuestion(const CreatePhases& p);

}  // namespace graphs
