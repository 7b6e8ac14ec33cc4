// A pile analysis set up directly in the model: one elastic section in one elastic
// subgrade layer, the three output files in a private directory. Tests change what they
// need, run the load cases and read the files back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analyses/analyses.h"
#include "engine/run_control.h"
#include "model/model.h"
#include "pile/pile_numerics.h"
#include "report/files.h"
#include "report/report_writers.h"
#include "support/temp_files.h"

namespace kavro::loop_test {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

inline std::size_t Count_Starting(const Lines& l, const std::string& prefix) {
  std::size_t n = 0;
  for (const auto& s : l) n += s.rfind(prefix, 0) == 0;
  return n;
}

inline bool Contains_Line(const Lines& l, const std::string& line) {
  for (const auto& s : l) {
    if (s == line) return true;
  }
  return false;
}

// Index of the first line equal to `line`, or l.size().
inline std::size_t Find_Line(const Lines& l, const std::string& line, std::size_t from = 0) {
  for (std::size_t i = from; i < l.size(); ++i) {
    if (l[i] == line) return i;
  }
  return l.size();
}

// The six numeric fields of a plot Line 10 record.
struct Line_10 {
  double x, y, moment, shear, p, EI;
};

inline std::vector<Line_10> Line_10_Records(const Lines& plot) {
  std::vector<Line_10> r;
  for (const auto& s : plot) {
    if (s.size() < 112 || s.compare(104, 8, "Line 10(") != 0) continue;
    double f[6];
    for (int k = 0; k < 6; ++k) f[k] = std::strtod(s.substr(15 * k, 15).c_str(), nullptr);
    r.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  return r;
}

// Pipe of the example: E = 29e6 psi, I = 2549.3534 in^4, 24 in wide; a subgrade modulus of
// 100 pci gives a spring of k = 2400 lb/in per inch of pile.
constexpr double kE = 29.0e6;
constexpr double kI = 2549.3534;
constexpr double kWidth = 24.0;
constexpr double kArea = 36.913714;
constexpr double kSubgrade = 100.0;

class Load_Case_Run : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kavro_loop_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    Reset_Run_Model();
    // A run keeps what the reader would set afresh; a test sets it itself.
    M.load_cases.i_Number_of_Load_Cases = 0;
    M.geometry.Ground_Surface_Depth = 0.0;
    M.axial_thrusts.i_Number_of_Thrusts = 0;
    M.options.PrintSummaryOnly = false;
    M.options.PrintNarrowReport = false;
    Set_Pile(960.0, 200);
    M.options.i_Analysis_Type = Analysis_Type_Pile;
    M.options.IUNITS = USCS;
    Set_Unit_Labels(USCS);
    M.options.IterationsLimit = 100;
    M.options.ConvergenceTolerance = 1.0e-5;
    M.options.MaxDeflectionLimit = 100.0;
    M.options.Printing_Increment = 1;
    Set_Elastic_Subgrade(kSubgrade);
    Add_Load_Case(Head_Shear_And_Moment, 10000.0, 0.0, 0.0);
  }
  void TearDown() override {
    Close_Files();
    std::error_code ec;
    if (!std::getenv("KAVRO_KEEP_TEST_FILES")) fs::remove_all(dir_, ec);
  }

  // One elastic section of length L (inches) divided into `increments`.
  void Set_Pile(double L, std::int32_t increments) {
    M.geometry.Pile_Length = L;
    M.options.NumberPileIncrements = increments;
    M.sections.i_Number_of_Sections = 1;
    Pile_Section& s = M.sections.Pile_Section(1);
    s.i_Section_Type = Section_Elastic;
    s.i_Elastic_Shape = 4;  // one set of shape values over the whole section
    s.Section_Length = L;
    s.Section_Top = 0.0;
    s.Section_Bottom = L;
    s.Elastic_Modulus = kE;
    s.Shape_Width_Top = s.Shape_Width_Bottom = kWidth;
    s.Shape_Depth_Top = s.Shape_Depth_Bottom = kWidth;
    s.Shape_Inertia_Top = s.Shape_Inertia_Bottom = kI;
    s.Shape_Area_Top = kArea;
    M.property_profile.i_Number_of_Property_Points = 2;
    for (int j = 1; j <= 2; ++j) {
      M.property_profile.Prop_Depth(j) = j == 1 ? 0.0 : L;
      M.property_profile.Prop_Diameter(j) = kWidth;
      M.property_profile.Prop_Stress_Diameter(j) = kWidth;
      M.property_profile.Prop_Inertia(j) = kI;
      M.property_profile.Prop_Modulus(j) = kE;
      M.property_profile.Prop_Area(j) = kArea;
    }
  }

  // One elastic-subgrade layer from the ground surface (at the pile head) to well below
  // the tip.
  void Set_Elastic_Subgrade(double k) {
    M.soil_layers.i_Number_of_Layers = 1;
    for (std::int32_t t = 1; t <= Soil_Type_Codes; ++t) {
      if (M.soil_types.Soil_Type_Code(t) == "Elast SG") M.soil_layers.i_SoilLayer_py_Type(1) = t;
    }
    M.soil_layers.Layer_Top(1) = M.geometry.Ground_Surface_Depth;
    M.soil_layers.Layer_Bottom(1) = 2.0 * M.geometry.Pile_Length;
    M.soil_profile.i_Number_of_Profile_Points = 2;
    M.soil_profile.Profile_Depth(1) = M.soil_layers.Layer_Top(1);
    M.soil_profile.Profile_Depth(2) = M.soil_layers.Layer_Bottom(1);
    M.soil_profile.Elastic_Subgrade_Modulus(1) = k;
    M.soil_profile.Elastic_Subgrade_Modulus(2) = k;
  }

  // One layer of input p-y curves, the same curve at its top and its bottom.
  void Set_User_PY_Soil(std::initializer_list<std::pair<double, double>> curve) {
    Set_Elastic_Subgrade(0.0);
    for (std::int32_t t = 1; t <= Soil_Type_Codes; ++t) {
      if (M.soil_types.Soil_Type_Code(t) == "User p-y") M.soil_layers.i_SoilLayer_py_Type(1) = t;
    }
    for (std::int32_t j = 1; j <= 2; ++j) {
      M.user_py.UserPY_Depth(j) = M.soil_profile.Profile_Depth(j);
      M.user_py.i_UserPY_Points(j) = static_cast<std::int32_t>(curve.size());
      std::int32_t k = 0;
      for (const auto& [y, p] : curve) {
        ++k;
        M.user_py.UserPY_y(k, j) = y;
        M.user_py.UserPY_p(k, j) = p;
      }
    }
  }

  void Add_Load_Case(std::int32_t type, double c1, double c2, double axial) {
    const std::int32_t lc = ++M.load_cases.i_Number_of_Load_Cases;
    M.load_cases.i_Load_Type(lc) = type;
    M.load_cases.Load_Condition_1(lc) = c1;
    M.load_cases.Load_Condition_2(lc) = c2;
    M.load_cases.Axial_Thrust_Load(lc) = axial;
  }
  void Only_Load_Case(std::int32_t type, double c1, double c2, double axial = 0.0) {
    M.load_cases.i_Number_of_Load_Cases = 0;
    Add_Load_Case(type, c1, c2, axial);
  }

  // The pile analysis from the division of the pile on: the load cases and, when they
  // all converged, the summary of pile-head responses.
  void Run(std::int32_t print_py_curves = 0) {
    ASSERT_TRUE(Report_File.open((dir_ / "report.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir_ / "plot.txt").c_str()));
    ASSERT_TRUE(Message_File.open((dir_ / "messages.txt").c_str()));
    M.nodes.i_Number_of_Nodes = M.options.NumberPileIncrements + 1;
    M.nodes.Increment_Length = M.geometry.Pile_Length / M.options.NumberPileIncrements;
    for (std::int32_t i = 1; i <= M.nodes.i_Number_of_Nodes; ++i) {
      M.nodes.Node_X(i) = (i - 1) * M.nodes.Increment_Length;
    }
    M.nodes.Node_X(M.nodes.i_Number_of_Nodes) = M.geometry.Pile_Length;
    Assign_Nodes_To_Sections(M.nodes.i_Number_of_Nodes);
    M.run.i_Cases_In_Run = M.load_cases.i_Number_of_Load_Cases;
    M.options.PrintPYCurves = 0;
    Run_Load_Case_Loop(M.geometry.Pile_Length, print_py_curves);
    if (M.run.i_Error_Status <= 0) Write_Pile_Response_Summary();
    if (M.run.i_Error_Status <= 0) After_Load_Cases();
    Close_Files();
    report = kavro::testing::read_lines((dir_ / "report.txt").string());
    plot = kavro::testing::read_lines((dir_ / "plot.txt").string());
    messages = kavro::testing::read_lines((dir_ / "messages.txt").string());
  }

  // What runs after the summary while the files are still open.
  virtual void After_Load_Cases() {}

  void Close_Files() {
    Report_File.close();
    Plot_File.close();
    Message_File.close();
  }

  fs::path dir_;
  Lines report, plot, messages;
};

// Semi-infinite beam on an elastic foundation of modulus k (force per length per unit
// deflection), EI y'''' + k y = 0, y = exp(-bx) (A cos bx + B sin bx), b = (k / 4EI)^(1/4).
// With the head conditions of the finite-difference rows (M = EI y'', V = EI y''',
// S = y'): y(0) = A, S(0) = b (B - A), M(0) = -2 EI b^2 B, V(0) = 2 EI b^3 (A + B).
struct Beam_On_Foundation {
  double EI, k;
  double b() const { return std::pow(k / (4.0 * EI), 0.25); }
  double y(double A) const { return A; }
  double slope(double A, double B) const { return b() * (B - A); }
  double moment(double B) const { return -2.0 * EI * b() * b() * B; }
  double shear(double A, double B) const { return 2.0 * EI * b() * b() * b() * (A + B); }
};

}  // namespace kavro::loop_test
