/*
 * Makes forms and tracks them through QPointers, which turn null when a form is destroyed; the
 * factory never deletes one. Null entries are swept out on each create and each count.
 */
#include "toolkit/formfactory.h"

#include <QApplication>

#include <algorithm>

namespace copperkin::toolkit {

Form* FormFactory::create(const QString& caption, int width, int height)
{
    auto* form = new Form(images_, caption, width, height);
    std::erase_if(forms_, [](const QPointer<Form>& known) { return known.isNull(); });
    forms_.emplace_back(form);
    return form;
}

void FormFactory::runMessageLoop()
{
    loopState_ = 1;
    QApplication::exec();
    loopState_ = 0;
}

std::size_t FormFactory::liveForms()
{
    std::erase_if(forms_, [](const QPointer<Form>& form) { return form.isNull(); });
    return forms_.size();
}

} // namespace copperkin::toolkit
