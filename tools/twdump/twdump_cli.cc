/*
 * Reads twdump's arguments and picks one of three dumps: one argument dumps a whole directory, two
 * dump one file, three dump one record. Argument faults are reported with the usage text and exit
 * code kUsage before any file is read. A DumpError from the dump becomes kFileProblem. The lines
 * are printed only after the whole dump has been built, so a failing dump prints no partial
 * records.
 */
#include "tools/twdump/twdump_cli.h"

#include <charconv>
#include <ostream>

#include "tools/twdump/dump_files.h"

namespace zorv {
namespace {

constexpr const char* kUsage =
    "usage: twdump DIR [FILE [RECORD]]\n"
    "Prints the records of a TradeWars 2002 v2 data directory: with DIR alone, the\n"
    "configuration and every record in use; with FILE (TWSECT.DAT or config, sect, user,\n"
    "ship, planet, port, corp, msg, journal), every record of that file in use; with\n"
    "RECORD, that one record whether in use or not.\n";

int Usage(std::ostream& err, const std::string& problem) {
  err << "twdump: " << problem << "\n" << kUsage;
  return twdump_exit::kUsage;
}

// Accepts only a whole decimal number of 0 or more. Because ptr must reach the end, "12x" is
// refused; "-3" is refused by the sign check; and "+5" or a value too large for int32_t fails in
// from_chars itself.
bool ParseRecordNumber(const std::string& text, int32_t& number) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  return ec == std::errc() && ptr == end && !text.empty() && number >= 0;
}

}  // namespace

int RunTwdump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is checked before the argument count, so "-h" followed by other arguments still prints
  // the usage on out and exits with kOk.
  if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
    out << kUsage;
    return twdump_exit::kOk;
  }
  if (args.empty() || args.size() > 3) return Usage(err, "expected DIR [FILE [RECORD]]");
  const DumpFileInfo* file = nullptr;
  // The file is looked up whenever a second argument is given. It stays nullptr only with one
  // argument, where the dump does not use it.
  if (args.size() >= 2 && (file = FindDumpFile(args[1])) == nullptr) {
    return Usage(err, "no game file is called \"" + args[1] + "\"");
  }
  int32_t number = 0;
  if (args.size() == 3 && !ParseRecordNumber(args[2], number)) {
    return Usage(err, "the record number must be 0 or more, not \"" + args[2] + "\"");
  }
  try {
    const Lines lines = args.size() == 1   ? DumpDirectory(args[0])
                        : args.size() == 2 ? DumpFileRecords(args[0], *file)
                                           : DumpOneRecord(args[0], *file, number);
    for (const std::string& line : lines) out << line << '\n';
    return twdump_exit::kOk;
  } catch (const DumpError& e) {
    err << "twdump: " << e.what() << "\n";
    return twdump_exit::kFileProblem;
  }
}

}  // namespace zorv
