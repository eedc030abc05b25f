#pragma once
// Keeps error reports from piling up. A report is a modal message box with its own
// event loop, and timers go on firing under it: a handler that fails on every tick
// would open box inside box until the stack ran out. So while a site's report is
// open, further reports of that site are dropped; and while reports are held (during
// a paint, when a modal loop must not start), they wait and are shown afterwards.
#include <functional>
#include <string>

namespace copperkin {

struct ErrorSite;

// Shows text through the output set below unless a report of site is open already.
void showErrorReport(const ErrorSite& site, const std::string& text);

// Where a report is shown: the start-up sets the error message box. Without an output
// the text goes to the standard error. A report is open while its output runs.
void setErrorReportOutput(std::function<void(const std::string& text)> output);

// How many reports were dropped because their site's report was open (for tests).
int droppedErrorReports();

// While one of these lives, reports are queued instead of shown; when the last one
// ends, the queue (one report per site) is handed to the scheduler set below.
class HeldErrorReports {
public:
    HeldErrorReports();
    ~HeldErrorReports();
    HeldErrorReports(const HeldErrorReports&) = delete;
    HeldErrorReports& operator=(const HeldErrorReports&) = delete;
};

// How held reports get shown later: the toolkit posts them to its event loop.
// Without a scheduler they are shown as soon as the hold ends.
void setErrorReportScheduler(std::function<void(std::function<void()>)> schedule);

} // namespace copperkin
