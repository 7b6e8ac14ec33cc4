// The analyses that drive the solver themselves, on the small elastic pile of the load-case
// tests: an elastic section (type 11) in one elastic-subgrade layer with the head at the
// ground. Tests run a driven solution directly (Open, Solve, Finish), or the load cases
// followed by the analyses after them as KGO runs them (Run).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/driven_solution.h"
#include "engine/load_case_fixture.h"
#include "engine/run_control.h"

namespace kavro::analyses_test {

using loop_test::Count_Starting;
using loop_test::Find_Line;
using loop_test::kE;
using loop_test::kI;
using loop_test::kSubgrade;
using loop_test::kWidth;
using loop_test::Lines;

constexpr double kEI = kE * kI;
constexpr double kSpring = kSubgrade * kWidth;  // lb/in per inch of pile

// Characteristic values of a long beam on an elastic foundation of modulus kSpring.
inline double Beta() { return std::pow(kSpring / (4.0 * kEI), 0.25); }

class Analyses_Run : public loop_test::Load_Case_Run {
 protected:
  void SetUp() override {
    // A fresh process's model: the options and control data of other tests stay out.
    static const Model kFresh;
    M = kFresh;
    Load_Case_Run::SetUp();
  }

  // The analyses after the load cases, as KGO starts them.
  void After_Load_Cases() override { Run_Additional_Analyses(); }

  // A driven solution without load cases: the files and the node count.
  void Open() {
    ASSERT_TRUE(Report_File.open((dir_ / "report.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir_ / "plot.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ / "messages.txt").c_str()));
    M.nodes.i_Number_of_Nodes = M.options.NumberPileIncrements + 1;
    M.nodes.Increment_Length = M.geometry.Pile_Length / M.options.NumberPileIncrements;
  }
  void Finish() {
    Close_Files();
    report = kavro::testing::read_lines((dir_ / "report.txt").string());
    plot = kavro::testing::read_lines((dir_ / "plot.txt").string());
    messages = kavro::testing::read_lines((dir_ / "messages.txt").string());
  }

  // Stiffness-matrix control data.
  void Stiffness(std::int32_t method, std::int32_t points, std::int32_t distribution,
                 double max_y = 0.0, double max_rotation = 0.0) {
    M.options.ComputeKmatrix = true;
    M.analysis_control.Stiffness_Method = method;
    M.analysis_control.i_Stiffness_Points = points;
    M.analysis_control.Stiffness_Distribution = distribution;
    M.analysis_control.Stiffness_Max_Deflection = max_y;
    M.analysis_control.Stiffness_Max_Rotation = max_rotation;
  }

  // Push-over control data with a range of deflections (methods 0 and 1).
  void Pushover(std::int32_t fixity, std::int32_t method, std::int32_t steps, double y_min,
                double y_max, double axial = 0.0) {
    M.options.ComputePushover = true;
    M.analysis_control.Pushover_Fixity = fixity;
    M.analysis_control.Pushover_Method = method;
    M.analysis_control.i_Pushover_Steps = steps;
    M.analysis_control.Pushover_Min_Deflection = y_min;
    M.analysis_control.Pushover_Max_Deflection = y_max;
    M.analysis_control.Pushover_Axial_Load = axial;
  }
};

}  // namespace kavro::analyses_test
