#ifndef ZORV_CORE_RUNTIME_IO_ERROR_H_
#define ZORV_CORE_RUNTIME_IO_ERROR_H_

// File failures carry the error numbers that the game's sysops know from DOS; Linux's errno
// values are mapped onto them.

#include <string_view>

namespace zorv {

class Reporter;

namespace io_error {
inline constexpr int kNone = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInvalidHandle = 6;
inline constexpr int kDiskReadError = 100;  // also a read past the end of a file
inline constexpr int kDiskWriteError = 101;
inline constexpr int kFileNotOpen = 103;
}  // namespace io_error

// The error number of a failed call with this errno on the named file.
int IoErrorFromErrno(int errno_value, std::string_view path);

// "File not found." and the rest; "Unknown." for a number without a text.
std::string_view IoErrorText(int number);

// The two-line report of a failed file operation, on the console only:
// "**ERROR** [2] - File not found." and "This error occurred: " with the context.
void ReportIoError(Reporter& out, int number, std::string_view context);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_IO_ERROR_H_
