#pragma once

#include "ui/lazy_view.h"

namespace Fennowick
{

/// The one view of this type, for a screen that several controllers share. It is made anew once a reload has taken it.
template <class View>
View& KeptView(const char* templatePath, Node& parent)
{
    static Handle<View> kept;
    if (!kept)
        kept = Template(templatePath).Instantiate<View>(&parent);
    return *kept;
}

/// A lazy handle over a factory's `Create`. Each handle knows only whether it has been read itself.
template <class View>
LazyView<View> LazyCall(View& (*create)(Node&), Handle<Node> parent)
{
    return LazyView<View>([create, parent] { return Handle<View>(create(*parent)); });
}

}
