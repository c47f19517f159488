#ifndef ZORV_CORE_HOSTDATA_DATA_DIR_H_
#define ZORV_CORE_HOSTDATA_DATA_DIR_H_

#include <string>
#include <string_view>

namespace zorv {

// The game's data directory from the PathToTW setting, completed with "/" and kept whole,
// however long; an empty setting is the root directory.
std::string NormaliseDataDir(std::string_view path_to_tw);

// Where a game file of the directory is: the exact upper-case name when it exists, otherwise the
// entry whose name matches it regardless of case (a DOS game's files may carry any case on
// Linux), otherwise the upper-case name, which is where a missing file is created.
std::string ResolveGameFile(const std::string& data_dir, std::string_view upper_case_name);

}  // namespace zorv

#endif  // ZORV_CORE_HOSTDATA_DATA_DIR_H_
