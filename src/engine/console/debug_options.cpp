/*
 * Keeps the list of debug options and reads or writes their values. Add and All reach the list
 * through LiveEntries, which first drops each entry whose container is gone, so All copies only
 * live options.
 */
#include "engine/console/debug_options.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <tuple>

namespace Engine
{

namespace
{

struct Entry
{
    Handle<Object> Container;
    DebugOption Option;
};

std::vector<Entry>& LiveEntries()
{
    static std::vector<Entry> entries;
    std::erase_if(entries, [](const Entry& entry) { return !entry.Container; });
    return entries;
}

}

std::string DebugOption::Shown() const
{
    if (Text)
        return Text();
    const double value = Get();
    // With three choices, 1 shows the second name, while -1 or 3 falls through to the plain
    // number.
    if (value >= 0 && value < static_cast<double>(Choices.size()))
        return Choices[static_cast<size_t>(value)];
    return IsWhole ? fmt::format("{:.0f}", value) : fmt::format("{:g}", value);
}

void DebugOption::Write(double value) const
{
    // Cut towards zero before the limits apply: 2.7 becomes 2.
    value = IsWhole ? std::trunc(value) : value;
    Set(Choices.empty() ? std::clamp(value, Min, Max)
                        : std::clamp(value, 0.0, static_cast<double>(Choices.size() - 1)));
}

void DebugOptions::Add(Handle<Object> container, DebugOption option)
{
    LiveEntries().push_back({std::move(container), std::move(option)});
}

std::vector<DebugOption> DebugOptions::All()
{
    std::vector<DebugOption> options;
    for (const Entry& entry : LiveEntries())
        options.push_back(entry.Option);
    std::ranges::stable_sort(options, {},
                             [](const DebugOption& option) { return std::tie(option.Category, option.Sort); });
    return options;
}

}
