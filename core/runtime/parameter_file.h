#ifndef ZORV_CORE_RUNTIME_PARAMETER_FILE_H_
#define ZORV_CORE_RUNTIME_PARAMETER_FILE_H_

// The uninstaller and the turn reset accept a parameter file named on their command line after
// "@", as many command-line tools do. Nothing in it changes what they do, but a file named and
// not there is an error the sysop must see before anything else runs.

#include <string>
#include <vector>

namespace zorv {

class Console;

// The first argument holding "@" names the file: what follows its first "@", the whole path
// (the current directory's files are found as usual). No such argument: returns at once. A file
// that cannot be opened gives "Error opening parameter file: " + name + "." on the console alone
// and stops the program with exit code 1; a read failure stops it with the I/O error number.
// Otherwise the file is read to its end and the program goes on.
void CheckParameterFile(const std::vector<std::string>& args, Console& console);

}  // namespace zorv

#endif  // ZORV_CORE_RUNTIME_PARAMETER_FILE_H_
