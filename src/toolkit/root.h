#pragma once
// The toolkit's root object: the one image list, the form factory, new widget bases.
#include "toolkit/formfactory.h"
#include "toolkit/imagelist.h"
#include "toolkit/widgetbase.h"

#include <memory>

namespace copperkin::toolkit {

class Root {
public:
    Root() : forms_(images_) {}

    ImageList& imageList() { return images_; }
    FormFactory& widgetForms() { return forms_; }
    std::unique_ptr<WidgetBase> newWidgetBase() { return std::make_unique<WidgetBase>(images_); }

private:
    ImageList images_;
    FormFactory forms_;
};

} // namespace copperkin::toolkit
