#pragma once

namespace Play
{

/// Breaks the reads and writes that `fail-reads` and `fail-writes` asked for, in this process. The game's process calls
/// it as it starts; the driver's own reads stay whole.
void InstallFileFaults();

}
