// The stages of the road after the echo: the section pass of the mode for bending
// properties only, and the set-up of a pile analysis up to its load cases.
#include <gtest/gtest.h>

#include <string>

#include "engine/run_control.h"
#include "model/model.h"
#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

class Run_Stages : public In_Temp_Dir {
 protected:
  void SetUp() override {
    In_Temp_Dir::SetUp();
    fresh_run();
  }
  // A reset model and the three output files, new and empty.
  void fresh_run() {
    Reset_Run_Model();
    close_files();
    ASSERT_TRUE(Report_File.open("report.txt"));
    ASSERT_TRUE(Plot_File.open("plot.txt"));
    ASSERT_TRUE(Message_File.open("messages.txt"));
  }
  void close_files() {
    for (Text_File* f : {&Report_File, &Plot_File, &Message_File}) f->close();
  }
};

std::string line_2(int sections) {
  std::string s = "    " + std::to_string(sections);
  s.resize(104, ' ');
  return s + "Line 2 : Total number of sections";
}

bool has_line(const Lines& l, const std::string& s) {
  for (const std::string& x : l)
    if (x == s) return true;
  return false;
}

// A pile analysis divides the pile only with a number of increments the node arrays can
// hold, also when no OPTIONS line of the process set it.
TEST_F(Run_Stages, PileDivisionChecksTheNumberOfIncrements) {
  struct Case {
    int32_t increments;
    int32_t status;
    const char* heading;  // of the error block, in both files
  } cases[] = {{0, 155, "**** Input Data Error No. 55 ****"},
               {39, 155, "**** Input Data Error No. 55 ****"},
               {501, 156, "**** Input Data Error No. 56 ****"},
               {-7, 155, "**** Input Data Error No. 55 ****"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.increments);
    fresh_run();
    M.options.NumberPileIncrements = c.increments;
    M.nodes.i_Number_of_Nodes = 7;
    M.sections.i_Number_of_Sections = 1;
    Run_Clock clock;
    Run_Pile_Analysis(clock);
    close_files();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    EXPECT_EQ(M.nodes.i_Number_of_Nodes, 7) << "no division";
    EXPECT_EQ(lines_of("plot.txt"), Lines{line_2(1)});
    EXPECT_EQ(lines_of("messages.txt").at(0), c.heading);
    EXPECT_TRUE(has_line(lines_of("report.txt"), c.heading));
    EXPECT_FALSE(clock.t_EI_taken);
  }
}

// The set-up before the load cases: layer boundaries, the division with the tip at the
// exact pile length, the p-y print switch off, the number of cases; an iteration limit
// that no OPTIONS line set stops the run before the loop.
TEST_F(Run_Stages, SetUpOfAPileAnalysisBeforeItsLoadCases) {
  M.options.i_Analysis_Type = 0;  // an input that never set it: no section pass
  M.options.NumberPileIncrements = 70;
  M.geometry.Pile_Length = 27.3;  // 27.3 / 70 does not come back to 27.3 in 70 steps
  M.soil_layers.i_Number_of_Layers = 2;
  // Elastic subgrade: no layering correction.
  M.soil_layers.i_SoilLayer_py_Type(1) = Soil_Type_Number(Soil_Type::Elastic_Subgrade);
  M.soil_layers.i_SoilLayer_py_Type(2) = Soil_Type_Number(Soil_Type::Elastic_Subgrade);
  M.soil_profile.i_Number_of_Unit_Weight_Points = 4;  // the soil the layering correction looks up
  const double depths[4] = {2.0, 10.0, 10.0, 30.0};
  for (int j = 1; j <= 4; ++j) {
    M.soil_profile.Unit_Weight_Depth(j) = depths[j - 1];
    M.soil_profile.Unit_Weight(j) = 0.06;
  }
  M.geometry.Ground_Surface_Depth = 2.0;
  M.soil_layers.Layer_Top(1) = -5.0;
  M.soil_layers.Layer_Bottom(1) = 10.0;
  M.soil_layers.Layer_Top(2) = 12.0;
  M.soil_layers.Layer_Bottom(2) = 30.0;
  M.options.PrintPYCurves = 1;
  M.options.UseLRFD = true;
  M.lrfd_combinations.i_Number_of_Combinations = 4;
  M.load_cases.i_Number_of_Load_Cases = 9;
  M.options.IterationsLimit = 0;
  Run_Clock clock;
  Run_Pile_Analysis(clock);
  close_files();

  EXPECT_EQ(M.run.i_Error_Status, 181);
  EXPECT_EQ(M.soil_layers.Layer_Top(1), 2.0);
  EXPECT_EQ(M.soil_layers.Layer_Top(2), 10.0);
  EXPECT_EQ(M.soil_layers.Layer_Top(3), 30.0);
  EXPECT_EQ(M.nodes.i_Number_of_Nodes, 71);
  EXPECT_EQ(M.nodes.Increment_Length, 27.3 / 70);
  for (int i = 1; i < 71; ++i) EXPECT_EQ(M.nodes.Node_X(i), (i - 1) * (27.3 / 70)) << i;
  EXPECT_EQ(M.nodes.Node_X(71), 27.3);
  EXPECT_EQ(M.options.PrintPYCurves, 0);
  EXPECT_EQ(M.run.i_Cases_In_Run, 4);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 4);
  EXPECT_FALSE(clock.t_EI_taken);
  const Lines report = lines_of("report.txt");
  EXPECT_TRUE(has_line(report, "***** Input Data Error No. 81 *****"));
  EXPECT_TRUE(has_line(
      report, "Problem: Input value for iterations limit = 0 and is less than 30 iteractions"));
  EXPECT_EQ(lines_of("plot.txt"), Lines{line_2(0)});
}

TEST_F(Run_Stages, SectionPassWithoutSectionsEndsAtOnce) {
  M.options.i_Analysis_Type = 2;
  M.sections.i_Number_of_Sections = 0;
  Run_Clock clock;
  clock.t0 = Clock_Seconds();
  Run_Section_Pass_Only(clock);
  close_files();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(clock.t_EI_taken);
  EXPECT_GE(clock.t_EI, clock.t0);
  EXPECT_EQ(lines_of("plot.txt"), Lines{line_2(0)});
  EXPECT_EQ(slurp(dir_ / "report.txt"), "");
}

// What the section pass writes before it hands section 1 to the section model: the source
// of the list of thrusts, which for bending properties only is the unfactored LRFD axial
// loads without ComputeInteraction, else the input's thrusts (AXIAL THRUST LOADS: there
// are no pile-head loads in this mode).
TEST_F(Run_Stages, SectionPassHeadingNamesTheSourceOfTheAxialThrusts) {
  struct Case {
    bool interaction, lrfd;
    const char* source;
  } cases[] = {
      {true, true, "Axial thrust force values were determined from input values"},
      {true, false, "Axial thrust force values were determined from input values"},
      {false, true, "Axial thrust force values were determined from unfactored LRFD axial loads"},
      {false, false, "Axial thrust force values were determined from input values"},
  };
  const std::string title =
      "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness";
  const std::string dashes(80, '-');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    fresh_run();
    M.options.i_Analysis_Type = 2;
    M.sections.i_Number_of_Sections = 2;
    M.options.ComputeInteraction = c.interaction;
    M.options.UseLRFD = c.lrfd;
    Run_Clock clock;
    Run_Section_Pass_Only(clock);
    close_files();
    const Lines report = lines_of("report.txt");
    const Lines want = {"",
                        dashes,
                        std::string(41 - 71 / 2 - 1, ' ') + title,
                        dashes,
                        "",
                        c.source,
                        "",
                        "Number of Pile Sections Analyzed = 2",
                        "",
                        "Pile Section No. 1:",
                        "-------------------"};
    ASSERT_GE(report.size(), want.size());
    EXPECT_EQ(Lines(report.begin(), report.begin() + want.size()), want);
    EXPECT_EQ(lines_of("messages.txt").at(0),
              "Start computing nonlinear bending stiffness of EI only section 1");
    EXPECT_EQ(lines_of("plot.txt").at(0), line_2(2));
    EXPECT_EQ(clock.t_EI_taken, M.run.i_Error_Status == 0);
  }
}

}  // namespace
}  // namespace kavro::whole_run
