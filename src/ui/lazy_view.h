#pragma once

#include "engine/scene/template.h"
#include "foundation/prelude.h"
#include "foundation/util/lazy.h"

#include <string>

namespace Fennowick
{

/// A view that is made when `Value()` is first read.
template <class View>
using LazyView = LazyWrapper<Handle<View>>;

/// The body of a view factory's lazy form.
template <class View>
LazyView<View> CreateLazyView(std::string templatePath, Handle<Node> parent)
{
    return LazyView<View>([source = Template(std::move(templatePath)), parent] {
        return Handle<View>(source.Instantiate<View>(&*parent));
    });
}

/// The view if it has been made and still stands; this never makes it.
template <class View>
View* Existing(const ILazy<Handle<View>>& view)
{
    return view.IsValueCreated() ? view.Value().Get() : nullptr;
}

} // namespace Fennowick
