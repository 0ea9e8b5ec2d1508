/// The one run-time error type of the program: an error number, as the
/// program's error handlers know them, and the site that was active when it
/// was raised.
#pragma once

#include <stdexcept>
#include <string>

namespace tarno {

/// Error numbers raised by the run-time rules and the platform layer.
namespace error {
inline constexpr int kInvalidArgument = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscript = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kPastEnd = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceUnavailable = 60;
inline constexpr int kFileNotFound = 63;
inline constexpr int kWriteFailed = 67;
inline constexpr int kPathAccess = 70;
inline constexpr int kDriveNotReady = 72;
inline constexpr int kAccessDenied = 73;
inline constexpr int kBadPicture = 75;
inline constexpr int kNoPictureObject = 1003;
}  // namespace error

/// A run-time error. Only the drivers that own resume points catch it.
/// `site` is 0 until a caller that knows its error site attaches one
/// (see `atSite` in core/flow.hpp).
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, int site = 0);

  int number() const { return number_; }
  int site() const { return site_; }
  void setSite(int site) { site_ = site; }

 private:
  int number_;
  int site_;
};

/// Throws RuntimeError(number).
[[noreturn]] void raise(int number);

}  // namespace tarno
