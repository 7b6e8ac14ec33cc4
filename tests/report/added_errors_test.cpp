// The table of error and warning numbers the engine adds: one row per number, none reusing
// a number or a status of the documented catalogue, and the README's table lists exactly
// these rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "report/errors.h"

namespace kavro {
namespace {

// Numbers the documented catalogue gives its own input data and runtime errors.
const std::set<int> kDocumentedInputErrors = {
    1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 25, 27, 28, 29, 30, 31, 48, 49, 50, 53, 55, 56, 60, 61, 62, 63, 65, 66, 67,
    68, 70, 71, 72, 75, 81, 82, 83, 84, 85, 86, 87, 88, 89, 94, 95, 96, 97, 98, 99};
const std::set<int> kDocumentedRuntimeErrors = {
    2,  3,  4,  5,  6,  9,  10, 11, 13, 14, 15, 16, 17, 20, 22, 23, 24, 25, 26, 27,
    28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};

// Numbers of the documented warnings.
const std::set<int> kDocumentedWarnings = {
    302,  303,  305,  308,  316,  317,  330,  331,  354,  355,  356,  400,  3041, 3042, 3051,
    3052, 3053, 3054, 3061, 3062, 3063, 3064, 3071, 3072, 3073, 3074, 3261, 3262, 3263, 3264};

bool is_input_error(const Added_Error& e) { return e.code.substr(0, 3) == "INP"; }
bool is_warning(const Added_Error& e) { return e.code.empty(); }

const char* kind_of(const Added_Error& e) {
  if (is_warning(e)) return "Warning";
  return is_input_error(e) ? "Input Data Error" : "Runtime Error";
}

TEST(AddedErrors, EachNumberIsNewAndItsCodeAndStatusAgree) {
  std::set<int> statuses;
  for (const Added_Error& e : Added_Errors) {
    SCOPED_TRACE(std::string(e.meaning));
    if (is_warning(e)) {
      // Counted by the registry, and the status of a run whose only warning it is.
      EXPECT_GE(e.number, 1);
      EXPECT_LE(e.number, 10000);
      EXPECT_EQ(e.status, -e.number);
      EXPECT_EQ(kDocumentedWarnings.count(e.number), 0u);
      EXPECT_TRUE(statuses.insert(e.status).second) << "status given twice";
      continue;
    }
    const bool input = is_input_error(e);
    ASSERT_TRUE(input || e.code.substr(0, 3) == "RUN");
    char code[16];
    std::snprintf(code, sizeof code, "%s%05d", input ? "INP" : "RUN", e.number);
    EXPECT_EQ(e.code, code);
    EXPECT_EQ(e.status, (input ? 100 : 200) + e.number);
    EXPECT_GT(e.number, 0);
    EXPECT_LT(e.number, 100);
    EXPECT_EQ((input ? kDocumentedInputErrors : kDocumentedRuntimeErrors).count(e.number), 0u);
    EXPECT_TRUE(statuses.insert(e.status).second) << "status given twice";
  }
}

TEST(AddedErrors, TheReadmeListsTheSameRows) {
  std::ifstream in(std::string(KAVRO_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(in);
  std::vector<std::string> rows;
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("| Input Data Error |", 0) == 0 || line.rfind("| Runtime Error |", 0) == 0 ||
        line.rfind("| Warning |", 0) == 0)
      rows.push_back(line);
  std::vector<std::string> expected;
  for (const Added_Error& e : Added_Errors) {
    std::ostringstream r;
    r << "| " << kind_of(e) << " | " << e.number << " | " << (is_warning(e) ? "-" : e.code) << " | "
      << e.status << " | " << e.meaning << " |";
    expected.push_back(r.str());
  }
  EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace kavro
