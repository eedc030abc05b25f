#pragma once
// The toolkit's root object: the one image list, the form factory, the tooltip that
// every widget base shows its tooltip text through, new widget bases.
#include "toolkit/formfactory.h"
#include "toolkit/imagelist.h"
#include "toolkit/tooltip.h"
#include "toolkit/widgetbase.h"

#include <memory>

namespace copperkin::toolkit {

class Root {
public:
    Root() : forms_(images_) {}

    ImageList& imageList() { return images_; }
    FormFactory& widgetForms() { return forms_; }
    ToolTip& toolTip() { return toolTip_; }
    std::unique_ptr<WidgetBase> newWidgetBase()
    {
        auto base = std::make_unique<WidgetBase>(images_);
        toolTip_.watch(*base);
        return base;
    }

private:
    ImageList images_;
    FormFactory forms_;
    ToolTip toolTip_;
};

} // namespace copperkin::toolkit
