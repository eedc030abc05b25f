#pragma once
// The program's QApplication: every event passes through notify, which is where an
// error that escaped its handler is reported instead of ending the program, and where
// reports raised while a window paints are held until the paint is over (a modal box
// must not open inside a paint).
#include <QApplication>

namespace copperkin {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace copperkin
