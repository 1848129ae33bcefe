// The policy every check of every design family follows, and the helpers
// the checks share: the fail / excess / require-positive decisions, the
// report file the check blocks are written to, the notices shown once per
// run, the bar area and the message formatter.
//
// Result convention of every check: a double, 0 when the check passes and
// non-zero when it fails, as a rule the deficit (load effect minus
// resistance, or the value minus the limit that failed).  A check sequence
// treats every non-zero value as a failure.
//
// Policy: while DesignContext.report_on is 1 a check writes its report lines
// before it judges ("<" when it passes; ">" followed by CHECK_FAIL_LINE when
// it fails).  In a check run (calc mode 1) a failing check shows its message
// in an information box and ends the program with exit code 1; in an
// optimisation run (calc mode 0) it only returns its deficit.
#pragma once
#include <cstdio>

// Results of every check sequence.
enum : int {
    CHECK_PASSED = 0,
    CHECK_FAILED_STABILITY = 1,  // a stability or bearing check failed
    CHECK_FAILED_STRENGTH = 2,   // a strength, step, anchor or angle check failed
};

// Captions of the check messages.
#define CHECK_CAPTION "铁塔基础设计程序"
#define CHECK_BOLT_CAPTION "基础计算程序"
#define CHECK_RIGID_CAPTION "基础设计程序"
// Report line that follows a failing comparison.
#define CHECK_FAIL_LINE "\n\n\t\t非正常结束！\n\n"

// True in a check run (calc mode 1): a failing check ends the program.
bool check_is_check_run();
// True while the checks print their report lines (the final pass).
bool check_reporting();
// A check failed with the given deficit: in a check run shows text (caption)
// and exits with code 1; otherwise returns the deficit, made non-zero (an
// exact 0 or a NaN becomes a small positive failure value) so that the
// caller can never mistake a failure for a pass.
double check_fail(double deficit, const char* text, const char* caption);
// value - limit for a value that exceeded its limit, never 0.
double check_excess(double value, double limit);
// Rejects a value that a formula divides by when the job makes it zero (or
// negative): information box naming the job file and the value, exit code 1.
// what names the value in the message.
void check_require_positive(double value, const char* what);

// The open calculation report that the check blocks are written to (a
// missing one is reported, exit code 1).
FILE* check_report_file();

// Notices that a check may meet on every evaluation are shown at most once
// per run; each has its bit in DesignContext.notices_shown.
enum : unsigned {
    CHECK_NOTICE_ECCENTRICITY = 1u,  // "偏心距已突破1/6底板宽度，请注意！"
    CHECK_NOTICE_PLATE_RATIO = 2u,   // plate width/height ratio limit above 2.5
};
// Shows text (information icon, caption) unless this notice was shown
// already in this run.
void check_notice_once(unsigned notice, const char* text, const char* caption);

// The final, reporting pass must pass: a sequence that returned a failure
// without ending the program (its failure lines are in the report) ends the
// run with "校验计算不满足,请查看计算书!" (caption "铁塔基础设计程序"),
// exit code 1, instead of the closing message.
void check_require_final_pass(double result);

// Area of one bar of diameter d (mm^2), with the suite's pi.
double check_bar_area(double d);

// Formats into a message buffer of CHECK_MESSAGE_SIZE characters (printf
// format, engineers' rounding).  buf must not be one of the arguments.
enum { CHECK_MESSAGE_SIZE = 300 };
void format_message(char* buf, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
