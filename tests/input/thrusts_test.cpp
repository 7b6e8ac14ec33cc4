// AXIAL THRUST LOADS and the list of axial thrusts built after "END".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input.h"
#include "input_run_fixture.h"
#include "model/model.h"

namespace kavro::input_test {
namespace {

std::vector<double> thrust_list() {
  std::vector<double> v;
  for (int t = 1; t <= M.axial_thrusts.i_Number_of_Thrusts; ++t)
    v.push_back(M.axial_thrusts.Axial_Thrust(t));
  return v;
}

TEST(ThrustList, BuiltFromTheLoadCasesOrTheLRFDLoads) {
  struct Case {
    const char* body;
    std::int32_t units;
    bool lrfd;
    std::vector<double> list;
    std::int32_t analysis = 3;
  } cases[] = {
      {"LOADING\n4\n1 1 0 0 100 1\n2 1 0 0 50 1\n3 1 0 0 100 1\n4 1 0 0 0 1\n",
       1,
       false,
       {0.0, 0.05, 0.1}},
      {"LOADING\n2\n1 1 0 0 30 1\n2 1 0 0 30.000001 1\n", 2, false, {30.0, 30.000001}},
      {"LOADING\n1\n1 1 0 0 250 1\n", 1, false, {0.25}},
      {"LOADING\n0\n", 1, false, {}},
      {"LRFD LOADS\n5\n1 1 0 0 10 0\n2 2 0 0 20 0\n3 3 0 0 20 0\n4 4 0 0 30 0\n5 5 0 0 40 0\n",
       2,
       true,
       {10.0, 20.0, 30.0, 40.0}},
      {"LRFD LOADS\n2\n1 1 0 0 -500 0\n2 1 0 0 1500 0\n", 1, true, {-0.5, 1.5}},
      // Bending properties only: the cases of AXIAL THRUST LOADS, sorted as read, unless a
      // LOADING section after it replaces them.
      {"AXIAL THRUST LOADS\n2\n1 5\n2 6\nLOADING\n1\n1 1 0 0 7 1\n", 2, false, {7.0}, 2},
      {"LOADING\n1\n1 1 0 0 7 1\nAXIAL THRUST LOADS\n2\n1 6\n2 5\n", 2, false, {5.0, 6.0}, 2},
      {"AXIAL THRUST LOADS\n3\n1 3000\n2 -1000\n3 2000\n", 1, false, {-1.0, 2.0, 3.0}, 2},
      // A pile analysis solves the cases of LOADING, in either order of the sections.
      {"AXIAL THRUST LOADS\n2\n1 5\n2 6\nLOADING\n1\n1 1 0 0 7 1\n", 2, false, {7.0}},
      {"LOADING\n1\n1 1 0 0 7 1\nAXIAL THRUST LOADS\n2\n1 6\n2 5\n", 2, false, {7.0}},
  };
  for (const Case& c : cases) {
    Input_Run run(std::string(c.body) + "END\n", c.units, c.analysis);
    M.options.UseLRFD = c.lrfd;
    M.options.ComputeInteraction = false;
    M.sections.i_Number_of_Sections = 1;
    M.axial_thrusts.Axial_Thrust.fill(9.0);
    ASSERT_EQ(run.read(), 0) << c.body;
    EXPECT_EQ(thrust_list(), c.list) << c.body;
    for (int t = M.axial_thrusts.i_Number_of_Thrusts + 1; t <= 100; ++t) {
      ASSERT_EQ(M.axial_thrusts.Axial_Thrust(t), 0.0) << c.body << " place " << t;
    }
    // With AXIAL THRUST LOADS, one case per listed thrust (the thrusts are distinct).
    if (std::string(c.body).find("AXIAL") != std::string::npos) {
      EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, static_cast<std::int32_t>(c.list.size()))
          << c.body;
    }
  }
}

// The section gives its thrusts as many load cases only in a run of bending properties
// only: when read, if OPTIONS has set that mode by then (so that soil movements per load
// case read after it count them), else after "END"; a pile analysis keeps the cases it
// found, also when a later OPTIONS section changes the mode.
TEST(ThrustList, TheSectionGivesLoadCasesInBendingPropertiesOnly) {
  const std::string thrusts = "AXIAL THRUST LOADS\n2\n1 6\n2 5\n";
  const std::string movements = "OPTIONS\nUseSoilMovement ALL\nEND OPTIONS\n";
  const std::string profile = "2\n1 0 1\n2 5 0\n";
  struct Case {
    const char* what;
    std::int32_t analysis;  // before the input is read
    std::string body;
    std::vector<double> thrusts;  // of the load cases after reading
  } cases[] = {
      {"bending only, movements per case",
       2,
       movements + thrusts + "SOIL MOVEMENTS\n" + profile + profile,
       {5.0, 6.0}},
      {"pile analysis, movements per case",
       3,
       movements + thrusts + "SOIL MOVEMENTS\n" + profile,
       {7.0}},
      {"bending only set after the section",
       3,
       thrusts + "OPTIONS\nComputeEIOnly YES\nEND OPTIONS\n",
       {5.0, 6.0}},
      {"pile analysis set after the section",
       2,
       thrusts + "OPTIONS\nComputeEIOnly NO\nEND OPTIONS\n",
       {7.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input_Run run(c.body + "END\n", 2, c.analysis);
    M.sections.i_Number_of_Sections = 0;
    M.options.UseLRFD = false;
    M.load_cases.i_Number_of_Load_Cases = 1;
    M.load_cases.i_Load_Type(1) = Head_Shear_And_Moment;
    M.load_cases.Axial_Thrust_Load(1) = 7.0;
    M.load_cases.Axial_Thrust_Load(2) = 8.0;
    ASSERT_EQ(run.read(), 0);
    std::vector<double> got;
    for (int i = 1; i <= M.load_cases.i_Number_of_Load_Cases; ++i)
      got.push_back(M.load_cases.Axial_Thrust_Load(i));
    EXPECT_EQ(got, c.thrusts);
    if (c.thrusts.size() == 1) {
      EXPECT_EQ(M.load_cases.Axial_Thrust_Load(2), 8.0);
    }
  }
  M.options.UseSoilMovement_ALL = false;  // options persist in the process
}

TEST(ThrustList, AxialThrustLoadsSection) {
  {
    // n = 0: one load case, whose thrust is what it held; no line is read.
    Input_Run run("AXIAL THRUST LOADS\n0\nEND\n", 2, 2);
    M.load_cases.Axial_Thrust_Load(1) = 12.5;
    M.sections.i_Number_of_Sections = 1;
    M.options.UseLRFD = false;
    M.options.ComputeInteraction = false;
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(thrust_list(), std::vector<double>{12.5});
    EXPECT_FALSE(
        has_line(run.messages(), "Reading axial thrust force data for EI-only computations"));
  }
  {
    Input_Run run("AXIAL THRUST LOADS\n101\nEND\n", 2, 2);
    EXPECT_EQ(run.read(), 199);
    EXPECT_TRUE(contains_block(
        run.report(),
        block_99(3, "101",
                 "Number of axial thrust loads in AXIAL THRUST LOADS is 101 and exceeds the "
                 "maximum of 100.")));
  }
  {
    // No section: nothing is built, the list keeps what it held.
    Input_Run run("AXIAL THRUST LOADS\n1\n1 10\nEND\n", 2, 2);
    M.sections.i_Number_of_Sections = 0;
    M.axial_thrusts.i_Number_of_Thrusts = 4;
    ASSERT_EQ(run.read(), 0);
    EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 4);
  }
}

TEST(ThrustList, InteractionRunsTakeTheInputThrusts) {
  // The list comes from AXIAL THRUST LOADS (converted, sorted, distinct), also when a later
  // LOADING section replaces the load cases.
  Input_Run run(
      "AXIAL THRUST LOADS\n3\n1 2000\n2 1000\n3 2000\n"
      "LOADING\n1\n1 1 0 0 99000 1\nEND\n",
      1);
  M.options.ComputeInteraction = true;
  M.options.UseLRFD = false;
  M.sections.i_Number_of_Sections = 2;
  M.axial_thrusts.i_Number_of_Thrusts = 7;
  ASSERT_EQ(run.read(), 0);
  EXPECT_EQ(thrust_list(), (std::vector<double>{1.0, 2.0}));
  // Without the section in this run the list is empty, never a stale count over zeros.
  Input_Run second("END\n", 1);
  M.options.ComputeInteraction = true;
  M.sections.i_Number_of_Sections = 2;
  ASSERT_EQ(second.read(), 0);
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 0);
}

}  // namespace
}  // namespace kavro::input_test
