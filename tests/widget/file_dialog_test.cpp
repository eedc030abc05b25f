// The desktop's own open-file dialog, answered as a user would answer it: what it
// can give back is what the test double may answer.
#include "platform/qt/qt_seams.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace copperkin;
using copperkin::testing::TempHome;

namespace {

// Types a name into the dialog's name box, checks that the dialog has taken it as its
// selected file and presses Open; when the dialog is still there afterwards (with or
// without a warning, which is closed), it is cancelled.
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
            if (!dialog || openPending) return;
            if (pressedOpen) {
                dialog->reject();
                return;
            }
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nameBox) return;
            // The dialog may still be reading its folder, and fill the box from it: the
            // name is typed again until it stays.
            if (nameBox->text() != name) {
                nameBox->clear();
                QTest::keyClicks(nameBox, name);
                return;
            }
            // Open is pressed from the event loop, not from this tick: a warning it shows
            // runs a loop of its own, in which this timer must go on to close it.
            openPending = true;
            QMetaObject::invokeMethod(
                dialog,
                [this, dialog] {
                    selectedBeforeOpen = dialog->selectedFiles();
                    pressedOpen = true;
                    openPending = false;
                    QMetaObject::invokeMethod(dialog, "accept");
                },
                Qt::QueuedConnection);
        });
        step.start(20);
    }
    QTimer step;
    bool openPending = false;
    bool pressedOpen = false;
    QStringList selectedBeforeOpen;
};

TEST(FileDialog, ANewNameIsGivenBackOnlyWhenTheRequestLetsItThrough)
{
    TempHome home;
    const std::string missing = home.path() + "/not there yet.txt";
    for (const bool mustExist : {false, true}) {
        User user(QStringLiteral("not there yet.txt"));
        platform::QtFileDialogs dialogs;
        const auto chosen =
            dialogs.openFile({"Select a File Target", home.path(), {{"All Files", "*.*"}}, 1, mustExist});
        EXPECT_EQ(user.selectedBeforeOpen, QStringList{QString::fromStdString(missing)}) << "mustExist " << mustExist;
        EXPECT_EQ(chosen.value_or("refused"), mustExist ? "refused" : missing) << "mustExist " << mustExist;
    }
}

} // namespace
