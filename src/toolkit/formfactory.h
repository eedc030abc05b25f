#pragma once
// Creates the toolkit forms and runs the message loop. The loop state tells the
// start-up sequence whether a loop already runs (a reload) or must be entered.
#include "toolkit/form.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace copperkin::toolkit {

class ImageList;

class FormFactory {
public:
    explicit FormFactory(ImageList& images) : images_(images) {}

    Form* create(const QString& caption, int width, int height);

    // 0 while no message loop runs.
    int messageLoopState() const { return loopState_; }
    // Runs the loop until the program ends.
    void runMessageLoop();
    // Tests drive the program without a loop of ours by marking it as running.
    void setMessageLoopState(int state) { loopState_ = state; }

    // The forms created and not yet destroyed.
    std::size_t liveForms();

private:
    ImageList& images_;
    int loopState_ = 0;
    std::vector<QPointer<Form>> forms_;
};

} // namespace copperkin::toolkit
