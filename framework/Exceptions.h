#pragma once
#include <stdexcept>
#include <string>

namespace framework {

// The layer's error classes. Everything the program raises itself derives from
// RuntimeException, so one catch can stop any of them at a boundary.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const std::string& message = std::string()) : std::runtime_error(message) {}
};

class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class OutOfBoundsException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class TypeMismatchException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class UnsupportedFormatException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class InvalidArgumentException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class XmlException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

}  // namespace framework
