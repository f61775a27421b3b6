#pragma once

#include "engine/core/log.h"

#include <vector>

/// The latest entries of the log, for the debug console: without their colour tags, and cut short if they are long.
namespace Engine::LogHistory
{

/// Keeps entries from now on, from whichever thread.
void Start();
/// Oldest first.
std::vector<LogEntry> Entries();
void Clear();

}
