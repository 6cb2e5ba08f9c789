#pragma once

// The desktop sharing service of another platform. This desktop has none: the types exist so
// the windows can hold their references, and nothing ever creates one.
namespace framework {

class NSSharingServiceItemsMBS {};
class NSSharingServicePickerMBS {};
class NSImageMBS {};

}  // namespace framework
