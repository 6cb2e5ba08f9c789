#pragma once
#include <memory>

namespace framework {

// Base of every class whose instances a Variant can hold by reference.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace framework
