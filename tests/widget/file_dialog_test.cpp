// The desktop's own open-file dialog, answered as a user would answer it: what it
// can give back is what the test double may answer.
#include "platform/qt/qt_seams.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace copperkin;
using copperkin::testing::TempHome;

namespace {

// Types a name into the dialog and presses Open; when the dialog is still there
// afterwards (with or without a warning, which is closed), it is cancelled.
struct User {
    explicit User(const QString& name)
    {
        QObject::connect(&step, &QTimer::timeout, [this, name] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->reject();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog || (typed && !pressedOpen)) return;
            if (pressedOpen) {
                dialog->reject();
                return;
            }
            typed = true;
            dialog->selectFile(name);
            // Open is pressed from the event loop, not from this tick: a warning it shows
            // runs a loop of its own, in which this timer must go on to close it.
            QMetaObject::invokeMethod(
                dialog,
                [this, dialog] {
                    QMetaObject::invokeMethod(dialog, "accept");
                    pressedOpen = true;
                },
                Qt::QueuedConnection);
        });
        step.start(20);
    }
    QTimer step;
    bool typed = false;
    bool pressedOpen = false;
};

TEST(FileDialog, ANewNameIsGivenBackOnlyWhenTheRequestLetsItThrough)
{
    TempHome home;
    const std::string missing = home.path() + "/not there yet.txt";
    for (const bool mustExist : {false, true}) {
        User user(QString::fromStdString(missing));
        platform::QtFileDialogs dialogs;
        const auto chosen =
            dialogs.openFile({"Select a File Target", home.path(), {{"All Files", "*.*"}}, 1, mustExist});
        EXPECT_TRUE(user.typed);
        EXPECT_EQ(chosen.value_or("refused"), mustExist ? "refused" : missing) << "mustExist " << mustExist;
    }
}

} // namespace
