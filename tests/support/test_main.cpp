// The test program's main. Every test starts from the engine's state at process start, as
// it would in a process of its own (ctest runs each test so): the run-wide model as a new
// process has it and no file of the engine open. A test that needs what an earlier run
// leaves makes those runs itself; the engine's own start-of-run reset is what the tests
// of KGO exercise. When a test ends, the current directory is the one the program started
// in again and the temporary directories of make_temp_dir are gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <type_traits>

#include "input/line_reader.h"
#include "model/model.h"
#include "report/files.h"
#include "support/temp_files.h"

namespace {

class Fresh_Engine_State : public ::testing::EmptyTestEventListener {
 public:
  Fresh_Engine_State() : start_dir_(std::filesystem::current_path()) {}

 private:
  void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
    std::error_code ec;
    std::filesystem::current_path(start_dir_, ec);
    kavro::testing::remove_temp_dirs_of_test();
  }

  void OnTestStart(const ::testing::TestInfo& /*test*/) override {
    using kavro::M;
    static_assert(std::is_trivially_destructible_v<kavro::Model> &&
                      std::is_trivially_destructible_v<kavro::Text_File> &&
                      std::is_trivially_destructible_v<kavro::Line_Reader>,
                  "the state is rebuilt in place, without running a destructor");
    std::construct_at(&M);  // value-initialised in place: zero, texts blank
    // The files as well, their decimal symbol included.
    for (kavro::Text_File* f : {&kavro::Report_File, &kavro::Message_File, &kavro::Plot_File}) {
      f->close();
      std::construct_at(f);
    }
    kavro::Input_Data_File.close();
    std::construct_at(&kavro::Input_Data_File);
  }

  std::filesystem::path start_dir_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Engine_State);
  return RUN_ALL_TESTS();
}
