#include "framework/VersionData.h"

namespace framework {

namespace {
VersionData& current() {
    static VersionData data;
    return data;
}
}  // namespace

void SetVersionData(const VersionData& data) { current() = data; }
const VersionData& GetVersionData() { return current(); }

}  // namespace framework
