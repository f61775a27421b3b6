#pragma once

#include "engine/core/object.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Engine
{

/// One line of the debug console: a button if it has `Run`, a read-only text if it has `Text`, else an editable value.
struct DebugOption
{
    std::string Category;
    std::string Name;
    /// Lower comes first within the category; equals keep the order in which they were added.
    int Sort = 0;

    std::function<void()> Run{};
    std::function<std::string()> Text{};

    std::function<double()> Get{};
    std::function<void(double)> Set{};
    double Min = std::numeric_limits<int>::min();
    double Max = std::numeric_limits<int>::max();
    bool IsWhole = true;
    /// For an enumeration: the names of the values from 0 on.
    std::vector<std::string> Choices{};

    /// The value or the text as the console shows it.
    std::string Shown() const;
    /// Sets the nearest value that the option allows.
    void Write(double value) const;
};

/// The one list of everything that the debug console offers. Main thread only.
namespace DebugOptions
{

/// The option is listed for as long as its container lives.
void Add(Handle<Object> container, DebugOption option);
/// By category, and within one by sort order.
std::vector<DebugOption> All();

}

}
