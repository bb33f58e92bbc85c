// The program's exceptions. Every failure is one of these; the window shows its Message().
#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message: what() would end at a NUL byte that a field's text may hold.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Arithmetic that cannot be carried out in extended precision.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace korvane
