#pragma once

namespace Play
{

/// Makes a crash or a hang of this process print where it happened before it ends.
void ReportCrashes();

/// Counts the process as hung unless this is called again within two minutes; false stops the count.
void WatchForHang(bool watch);

}
