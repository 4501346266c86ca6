#pragma once

// Program-wide state of the walk-test protocol shown: the minute slots (one a minute) of its
// pre-walk rest, walk and recovery, which the Borg tables, marks and the walk-window cut count.
extern int g_Pre_Rest_Steps;
extern int g_Walk_Steps;
extern int g_Post_Rest_Steps;
