/*
 * Builds the data screens' page from five topic builders on first use, then returns that same
 * object.
 */
#include "help/HelpPageF02Topics.h"
#include "help/HelpPages.h"

namespace help {

const HelpPage& pageF02() {
    static const HelpPage page{{f02::dataEvaluationTopic(), f02::walkTestGraphTopic(),
                                f02::testDataTopic(), f02::testHistoryTopic(),
                                f02::dataGraphTopic()}};
    return page;
}

}  // namespace help
