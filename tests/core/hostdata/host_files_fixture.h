#ifndef ZORV_TESTS_CORE_HOSTDATA_HOST_FILES_FIXTURE_H_
#define ZORV_TESTS_CORE_HOSTDATA_HOST_FILES_FIXTURE_H_

// A small universe in a temporary folder, a runtime whose console lines can be compared word for
// word, and the file layer on top of them. A test shapes `universe` first, then calls Open().

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/hostdata/host_files.h"
#include "core/runtime/stop.h"
#include "tests/support/mini_universe.h"
#include "tests/support/stop_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_runtime.h"

namespace zorv::testing {

using Lines = std::vector<std::string>;

class HostFilesTest : public ::testing::Test {
 protected:
  // The data directory as the layer completes it.
  std::string Dir() const { return tmp_.path().string() + "/"; }
  std::string PathOf(const std::string& name) const { return Dir() + name; }

  // Writes the universe and makes a file layer on it without reading anything.
  HostFiles& Make(const std::string& path_to_tw) {
    files_ = std::make_unique<HostFiles>(runtime_->out, runtime_->clock, path_to_tw);
    return *files_;
  }
  // Writes the universe, reads its configuration and opens the set, which must report nothing;
  // the console starts empty.
  HostFiles& Open() {
    universe.Write(tmp_.path().string());
    return OpenWritten();
  }
  // The same on the files as they are in the folder.
  HostFiles& OpenWritten() {
    runtime_.ClearLines();
    HostFiles& files = Make(tmp_.path().string());
    EXPECT_TRUE(files.ReadGameConfig());
    files.OpenGameFiles();
    EXPECT_EQ(lines(), Lines{});
    runtime_.ClearLines();
    return files;
  }
  const Lines& lines() const { return runtime_.lines(); }
  void ClearLines() { runtime_.ClearLines(); }

  MiniUniverse universe;
  TempDir tmp_;
  TestRuntime runtime_;
  std::unique_ptr<HostFiles> files_;
};

}  // namespace zorv::testing

#endif  // ZORV_TESTS_CORE_HOSTDATA_HOST_FILES_FIXTURE_H_
