/*
 * Moves values between a setting's text and the control that edits it. The variant records the
 * control's type, and std::visit picks the matching conversion or signal in load, text and
 * onChange. A Binding holds a plain pointer to its control and does not own it.
 */
#include "prefs/bindings.h"

#include "core/vbconv.h"
#include "prefs/checktext.h"

#include <algorithm>

namespace copperkin::prefs {

namespace {
// One lambda per control type becomes one visitor; a type in the variant that no lambda accepts
// fails to compile.
template <class... Ts>
struct overloaded : Ts... {
    using Ts::operator()...;
};

int wholeNumber(const std::string& value) { return CLng(Val(value)); }
} // namespace

QWidget* Binding::widget() const
{
    return std::visit([](auto* c) -> QWidget* { return c; }, control);
}

// Once onChange has connected a function, a load that alters the control calls it too.
void Binding::load(const std::string& value) const
{
    std::visit(overloaded{
                   [&](CheckBox* box) { box->setValue(wholeNumber(value)); },
                   [&](ComboBox* list) { list->setListIndex(wholeNumber(value)); },
                   [&](Slider* slider) { slider->setValueClamped(wholeNumber(value)); },
                   [&](TextBox* box) { box->setText(value); },
               },
               control);
}

std::string Binding::text() const
{
    return std::visit(overloaded{
                          [](CheckBox* box) { return checkText(*box); },
                          [](ComboBox* list) { return CStr(std::int64_t{list->ListIndex()}); },
                          [](Slider* slider) { return CStr(std::int64_t{slider->Value()}); },
                          [](TextBox* box) { return box->Text(); },
                      },
                      control);
}

// The connection ends when the receiver or the control is destroyed, whichever goes first.
void Binding::onChange(QObject* receiver, std::function<void()> changed) const
{
    std::visit(overloaded{
                   [&](CheckBox* box) { QObject::connect(box, &CheckBox::Click, receiver, changed); },
                   [&](ComboBox* list) { QObject::connect(list, &ComboBox::Click, receiver, changed); },
                   [&](Slider* slider) { QObject::connect(slider, &Slider::Change, receiver, changed); },
                   [&](TextBox* box) { QObject::connect(box, &TextBox::Change, receiver, changed); },
               },
               control);
}

// The result points into the vector, so growing the vector can leave it dangling; with duplicates
// the first binding wins.
Binding* findBinding(std::vector<Binding>& bindings, std::string Settings::*setting)
{
    const auto found =
        std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) { return b.setting == setting; });
    return found == bindings.end() ? nullptr : &*found;
}

} // namespace copperkin::prefs
