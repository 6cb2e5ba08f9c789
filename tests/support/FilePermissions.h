#pragma once
// While one exists, the calling thread obeys file permissions even when it runs as root, so tests
// of unreadable files and read-only folders mean the same in CI (root) as for a user. It lowers
// the two capabilities that let root pass over permissions from the thread's effective set and
// raises them again at the end; for a user it changes nothing.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class ObeyFilePermissions {
public:
    ObeyFilePermissions() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ObeyFilePermissions() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    // False where root's override could not be lowered (the thread may not change its
    // capabilities): permissions then do not hold for this thread.
    bool Obeyed() const { return lowered_ || ::geteuid() != 0; }

    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace testsupport
