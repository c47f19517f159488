#ifndef ZORV_FUZZ_FUZZ_SUPPORT_H_
#define ZORV_FUZZ_FUZZ_SUPPORT_H_

// What the fuzz targets share: a runtime that shows nothing, and a scratch file in a folder of
// the process's own under the system's temporary folder, rewritten with each input.

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "core/runtime/console_sink.h"
#include "core/runtime/runtime.h"

namespace zorv::fuzz {

class NullSink : public ConsoleSink {};

inline Runtime& QuietRuntime() {
  static Runtime* runtime = [] {
    RuntimeOptions options;
    options.sink = std::make_unique<NullSink>();
    options.clock = std::make_unique<SystemClock>();
    options.seed = 1;
    options.input_fd = ::open("/dev/null", O_RDONLY);
    return new Runtime(std::move(options));
  }();
  return *runtime;
}

// The folder is made once per process and removed at its end.
inline const std::filesystem::path& ScratchDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorv-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::filesystem::path made(pattern);
    static struct Remover {
      std::filesystem::path path;
      ~Remover() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
      }
    } remover{made};
    return made;
  }();
  return dir;
}

inline std::string ScratchFile(const std::string& name, const uint8_t* data, std::size_t size) {
  const std::string path = (ScratchDir() / name).string();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

// A failed property: abort, so that libFuzzer keeps the input as a crash.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace zorv::fuzz

#endif  // ZORV_FUZZ_FUZZ_SUPPORT_H_
