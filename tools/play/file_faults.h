#pragma once

namespace Play
{

/// Breaks the reads that `fail-reads` asked for, in this process. The game's process calls it as it starts; the
/// driver's own reads stay whole.
void InstallReadFaults();

}
