/*
 * Turns a failed system call's errno into one of the DOS-style error numbers, looks up the text
 * for such a number and prints the two-line console report. IoErrorFromErrno is the only piece
 * that touches the file system: for ENOENT it checks whether the file's folder exists.
 * ReportIoError depends on IoErrorText, so a number that the table lacks is still reported, with
 * "Unknown." as its text.
 */
#include "core/runtime/io_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <utility>

#include "core/runtime/ansi.h"
#include "core/runtime/reporter.h"

namespace zorv {
namespace {

// IoErrorText scans this table from the start and returns the first entry whose number matches.
// Each number appears once, so the order of the entries does not matter.
constexpr std::pair<int, std::string_view> kErrorTexts[] = {
    {1, "Invalid function number."},
    {2, "File not found."},
    {3, "Path not found."},
    {4, "Too many open files."},
    {5, "File access denied."},
    {6, "Invalid file handle."},
    {12, "Invalid file access code."},
    {15, "Invalid drive number."},
    {16, "Cannot remove current directory."},
    {17, "Cannot rename across drives."},
    {18, "No more files."},
    {100, "Disk read error."},
    {101, "Disk write error."},
    {102, "File not assigned."},
    {103, "File not open."},
    {104, "File not open for input."},
    {105, "File not open for output."},
    {106, "Invalid numeric format."},
    {150, "Disk is write-protected."},
    {151, "Bad drive request struct length."},
    {152, "Drive not ready."},
    {154, "CRC error in data."},
    {156, "Disk seek error."},
    {157, "Unknown media type."},
    {158, "Sector Not Found."},
    {159, "Printer out of paper."},
    {160, "Device write fault."},
    {161, "Device read fault."},
    {162, "Hardware failure."},
    {200, "Division by zero."},
    {201, "Range check error."},
    {202, "Stack overflow error."},
    {203, "Heap overflow error."},
    {204, "Invalid pointer operation."},
    {205, "Floating point overflow."},
    {206, "Floating point underflow."},
    {207, "Invalid floating point operation."},
    {208, "Overlay manager not installed."},
    {209, "Overlay file read error."},
    {210, "Object not initialized."},
    {211, "Call to abstract method."},
    {212, "Stream registration error."},
    {213, "Collection index out of range."},
    {214, "Collection overflow error."},
    {215, "Arithmetic overflow error."},
    {216, "General Protection fault."},
};

// A missing file in a missing folder is "path not found", as DOS tells them apart.
bool FolderExists(std::string_view path) {
  // The folder is everything before the last slash. "data/TWSECT.DAT" checks "data", and "/x"
  // checks "/". A name without a slash lies in the current folder, which counts as existing.
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return true;
  const std::string folder(path.substr(0, slash == 0 ? 1 : slash));
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int IoErrorFromErrno(int errno_value, std::string_view path) {
  switch (errno_value) {
    case 0:
      return io_error::kNone;
    case ENOENT:
      return FolderExists(path) ? io_error::kFileNotFound : io_error::kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return io_error::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return io_error::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
      return io_error::kAccessDenied;
    // EROFS maps to the table's "Disk is write-protected." entry.
    case EROFS:
      return 150;
    case EBADF:
      return io_error::kFileNotOpen;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return io_error::kDiskWriteError;
    // EIO maps to the table's "Hardware failure." entry.
    case EIO:
      return 162;
    // Every errno not listed above, including zero-length or unexpected read failures, becomes
    // "Disk read error."
    default:
      return io_error::kDiskReadError;
  }
}

std::string_view IoErrorText(int number) {
  for (const auto& [n, text] : kErrorTexts) {
    if (n == number) return text;
  }
  return "Unknown.";
}

// The colours alternate so that the number and its text stand out from the brackets and dash
// around them.
void ReportIoError(Reporter& out, int number, std::string_view context) {
  out.ConsoleLine(AnsiLightGreen() + "**ERROR** " + AnsiGreen() + "[" + AnsiLightGreen() +
                  std::to_string(number) + AnsiGreen() + "] - " + AnsiLightGreen() +
                  std::string(IoErrorText(number)));
  out.ConsoleLine(AnsiGreen() + "This error occurred: " + std::string(context));
}

}  // namespace zorv
