/*
 * Records log entries in a queue of limited length and hands out copies of it; the mutex guards
 * the queue, as entries may come from several threads.
 */
#include "engine/console/log_history.h"

#include <deque>
#include <mutex>

namespace Engine::LogHistory
{

namespace
{

constexpr size_t MostEntries = 300;
constexpr size_t LongestMessage = 600;

std::mutex mutex;
std::deque<LogEntry> entries;
Subscription recording;

std::string WithoutColors(std::string text)
{
    // A tag that lacks its closing bracket, perhaps because the message was cut, is erased to the
    // end of the text.
    for (const char* tag : {"<color=", "</color"})
        for (size_t start = 0; (start = text.find(tag, start)) != std::string::npos;)
            text.erase(start, std::min(text.find('>', start), text.size() - 1) - start + 1);
    return text;
}

}

void Start()
{
    Clear();
    recording = Log::OnEntry().Subscribe([](const LogEntry& entry) {
        LogEntry kept{entry.Level, WithoutColors(entry.Message.substr(0, LongestMessage)), entry.ExceptionType};
        const std::scoped_lock lock(mutex);
        entries.push_back(std::move(kept));
        if (entries.size() > MostEntries)
            entries.pop_front();
    });
}

std::vector<LogEntry> Entries()
{
    const std::scoped_lock lock(mutex);
    return {entries.begin(), entries.end()};
}

void Clear()
{
    const std::scoped_lock lock(mutex);
    entries.clear();
}

}
