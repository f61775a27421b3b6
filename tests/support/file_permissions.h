#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing
{

/// While it lives, the calling thread obeys files' permissions even as root, whose right to read and write past them
/// it sets aside, so that a test of an unreadable file holds on any machine. The right comes back at the end.
class FilePermissionsHold
{
public:
    FilePermissionsHold()
    {
        if (geteuid() != 0 || syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[right / 32].effective &= ~(1U << (right % 32));
        dropped = syscall(SYS_capset, &header, lowered) == 0;
    }

    ~FilePermissionsHold()
    {
        if (dropped)
            syscall(SYS_capset, &header, saved);
    }

    FilePermissionsHold(const FilePermissionsHold&) = delete;
    FilePermissionsHold& operator=(const FilePermissionsHold&) = delete;

    /// False only for root on a machine that would not let it give up the right.
    bool Holds() const { return geteuid() != 0 || dropped; }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool dropped = false;
};

}
