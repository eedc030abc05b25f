#pragma once
// The toolkit's root object: the one image list, the form factory, new widget bases.
#include "toolkit/formfactory.h"
#include "toolkit/imagelist.h"
#include "toolkit/widgetbase.h"

namespace copperkin::toolkit {

class Root {
public:
    Root() : forms_(images_) {}

    ImageList& imageList() { return images_; }
    FormFactory& widgetForms() { return forms_; }
    WidgetBase* newWidgetBase() { return new WidgetBase(images_); }

private:
    ImageList images_;
    FormFactory forms_;
};

} // namespace copperkin::toolkit
