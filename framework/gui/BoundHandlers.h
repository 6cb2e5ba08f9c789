#pragma once

namespace framework {

// A control whose events run plain functions that its window binds (mouse, paint). The window
// drops them before it is torn down, so none of them can run on a half-destroyed window.
class BoundHandlers {
public:
    virtual void DropHandlers() = 0;

protected:
    ~BoundHandlers() = default;
};

}  // namespace framework
