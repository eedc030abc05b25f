/*
 * Passes each report to the output at once, or queues it while a hold is alive. All state sits in
 * one Gate: the sites whose report is open, the queue, the hold count and the drop count. When the
 * last hold ends, the queue goes to the scheduler, or is shown directly when there is none.
 * Nothing here takes a lock, so the calls must come from one thread.
 */
#include "core/errorreports.h"

#include "core/vberror.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace copperkin {
namespace {

struct Report {
    std::string site;
    std::string text;
};

struct Gate {
    // Sites whose output call has not returned yet; several can be open when outputs nest.
    std::vector<std::string> openSites;
    std::vector<Report> held;
    int holds = 0;
    int dropped = 0;
    std::function<void(std::function<void()>)> schedule;
    std::function<void(const std::string&)> output;
};

Gate& gate()
{
    static Gate instance;
    return instance;
}

// The line break keeps the two names apart, so "ab" with "c" and "a" with "bc" give different
// keys.
std::string siteKey(const ErrorSite& site) { return std::string(site.procedure) + '\n' + site.module; }

bool contains(const std::vector<std::string>& sites, const std::string& site)
{
    return std::find(sites.begin(), sites.end(), site) != sites.end();
}

void show(const Report& report)
{
    Gate& g = gate();
    if (contains(g.openSites, report.site)) {
        ++g.dropped;
        return;
    }
    // Marked before the output runs, because the output's event loop can bring the same site back
    // in here.
    g.openSites.push_back(report.site);
    try {
        if (g.output)
            g.output(report.text);
        else
            std::fprintf(stderr, "%s\n", report.text.c_str());
    } catch (...) {
        // Nothing is left to tell the user with; the program carries on.
    }
    // Reached even when the output throws; otherwise the site would count as open for good. It is
    // looked up again because nested reports may have changed the vector.
    g.openSites.erase(std::find(g.openSites.begin(), g.openSites.end(), report.site));
}

void showHeld()
{
    // The queue is emptied first, so reports queued while these are shown go into a new one and do
    // not disturb the loop.
    std::vector<Report> reports = std::exchange(gate().held, {});
    for (const Report& report : reports) show(report);
}

} // namespace

void showErrorReport(const ErrorSite& site, const std::string& text)
{
    Gate& g = gate();
    Report report{siteKey(site), text};
    if (g.holds == 0) {
        show(report);
        return;
    }
    const bool waiting =
        std::any_of(g.held.begin(), g.held.end(), [&](const Report& r) { return r.site == report.site; });
    // The first report of a site is the one kept; later ones only raise the drop count.
    if (waiting)
        ++g.dropped;
    else
        g.held.push_back(std::move(report));
}

int droppedErrorReports() { return gate().dropped; }

HeldErrorReports::HeldErrorReports() { ++gate().holds; }

HeldErrorReports::~HeldErrorReports()
{
    Gate& g = gate();
    // With nested holds only the outermost one to end gets past this line.
    if (--g.holds > 0 || g.held.empty()) return;
    if (!g.schedule) {
        showHeld();
        return;
    }
    // An exception must not leave a destructor, so a scheduler that fails leads to showing the
    // reports now.
    try {
        g.schedule(showHeld);
    } catch (...) {
        showHeld();
    }
}

void setErrorReportOutput(std::function<void(const std::string& text)> output)
{
    gate().output = std::move(output);
}

void setErrorReportScheduler(std::function<void(std::function<void()>)> schedule)
{
    gate().schedule = std::move(schedule);
}

} // namespace copperkin
