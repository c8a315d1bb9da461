#pragma once
// The engine's error kinds. An exception escaping a callback or a sequence step is
// logged by the engine naming the component; that call stops and the frame goes on.
#include <stdexcept>
#include <string>

namespace sd {

// Using an unset reference, or one whose object was destroyed.
class NullReferenceError : public std::runtime_error {
 public:
  explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A value outside an enumeration in a switch; carries the parameter's name and value.
class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  ArgumentOutOfRangeError(std::string paramName, long long value)
      : std::out_of_range("Specified argument was out of the range of valid values. Parameter name: " + paramName +
                          ", actual value: " + std::to_string(value)),
        paramName_(std::move(paramName)),
        value_(value) {}
  const std::string& paramName() const { return paramName_; }
  long long value() const { return value_; }

 private:
  std::string paramName_;
  long long value_;
};

// A scene, prefab or asset file that cannot be loaded. The message names the file,
// the object path, the component, the field and what was expected.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace sd
