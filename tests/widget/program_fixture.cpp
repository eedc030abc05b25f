/*
 * Drives the program's start-up and unloading inside a test, with the process end replaced by a
 * counter. The ender is a plain function, so it reaches the fixture through one file-wide pointer,
 * which allows one live fixture at a time.
 */
#include "program_fixture.h"

#include "startup/lifecycle.h"
#include "startup/modmain.h"
#include "state/globals.h"
#include "toolkit/entry.h"

#include <QApplication>
#include <QEvent>

namespace copperkin::testing {
namespace {

ProgramFixture* current = nullptr;

void recordProcessEnd(int) { ++current->processEnds; }

} // namespace

ProgramFixture::ProgramFixture()
{
    current = this;
    platform.folders->appData = home.configHome();
    platform.screens->screen = {1920, 1080, 96, 96};
    setProgramFolder(COPPERKIN_PROGRAM_DIR);
    setProcessEnder(&recordProcessEnd);
    Cairo()->widgetForms().setMessageLoopState(1);
}

ProgramFixture::~ProgramFixture()
{
    // Unloads while current is still set, because recordProcessEnd dereferences it.
    stop();
    setProcessEnder(nullptr);
    current = nullptr;
}

void ProgramFixture::givenSettings(const std::string& content) { TempHome::write(home.settingsFile(), content); }

void ProgramFixture::start(const std::string& arguments)
{
    setProcessEnder(&recordProcessEnd); // each start stands for a process of its own
    setCommandLineText(arguments);
    main_routine();
    settle();
}

void ProgramFixture::stop()
{
    unloadAllForms(false);
    settle();
}

void ProgramFixture::settle()
{
    QApplication::processEvents();
    // Outside a running event loop processEvents leaves deferred deletions pending, so they are
    // sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace copperkin::testing
