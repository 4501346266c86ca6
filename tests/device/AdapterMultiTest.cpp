/*
 * Checks how the replies of one registration run are judged. Commands and replies are reported in
 * turn between begin and finish, and finish tells whether the adapter took the settings: at least
 * one setting command must be answered, and none with an error.
 */
#include <gtest/gtest.h>

#include "device/AdapterMulti.h"

namespace {

// What the adapter did after each command of a run: the command was a register or mode
// command, and the reply that came (empty: none).
struct Exchange {
    // Decides whether an error in the reply counts against the run; a failed dial does not.
    bool setting;
    QString reply;
};

TEST(MultiRegistrationReplies, TakenOnlyWhenTheAdapterAnsweredAndRefusedNoSetting) {
    const QString ok = QStringLiteral("OK");
    const QString error = QStringLiteral("ERROR");
    struct Case {
        const char* what;
        QList<Exchange> run;
        bool taken;
    };
    const Case cases[] = {
        {"every command answered OK", {{true, ok}, {false, ok}, {true, ok}}, true},
        {"silent adapter", {{true, {}}, {false, {}}, {true, {}}}, false},
        {"a register refused", {{true, ok}, {true, error}, {true, ok}}, false},
        {"refusal inside a several-line reply", {{true, QStringLiteral("OK\r\n\r\nERROR")}}, false},
        {"an unreachable device dialled", {{true, ok}, {false, error}, {true, ok}}, true},
        {"no register or mode command sent", {{false, ok}}, false},
    };
    for (const Case& c : cases) {
        device::MultiRegistrationReplies replies;
        replies.begin();
        for (const Exchange& e : c.run) {
            // The command is reported before its reply, because the reply is judged by the kind of
            // command it follows.
            replies.sent(e.setting);
            replies.heard(e.reply);
        }
        EXPECT_EQ(replies.finish(), c.taken) << c.what;
        EXPECT_FALSE(replies.running()) << c.what;
    }
}

TEST(MultiRegistrationReplies, RepliesOutsideARunAreNotCounted) {
    device::MultiRegistrationReplies replies;
    replies.heard(QStringLiteral("OK"));
    replies.begin();
    replies.sent(true);
    // The early OK is not carried into the run, whose only setting command stays unanswered.
    EXPECT_FALSE(replies.finish());
}

}  // namespace
