/*
 * Checks the text that printing p-y curves at user-chosen output depths writes to the plot file,
 * the report and the message file. Each fixture fills the shared model M through the Soil_Test
 * helpers. Compute_PY_At_Output_Depths then runs, and the tests read the written files back and
 * compare exact characters. Plot records are a fixed-width field part padded so that the label
 * starts at column 105. Report keys are padded so that "=" lands in column 56.
 */
#include <gtest/gtest.h>

#include <string>

#include "soil/soil.h"
#include "soil_fixture.h"

namespace kavro::soil_test {
namespace {

// Resizing to column - 1 characters puts the next appended character at that 1-based column, so
// 105 gives 104 characters; a longer string is cut to that length.
std::string Pad_To(std::string s, std::size_t column) {  // next character goes to column
  s.resize(column - 1, ' ');
  return s;
}

// The padding to 104 characters matches what the Reese sand test builds by hand with resize(104).
std::string Plot_Record(const std::string& fields, const std::string& label) {
  return Pad_To(fields, 105) + label + "\n";
}

// Elastic subgrade (k = 100 pci) over frozen soil over elastic subgrade (k = 200 pci) on
// a 240-inch pile of 24-inch diameter; curves printed at 60, 150 and 200 in.
class Printed_Curves : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    // Per the node checks below, 24 elements on 240 in make 25 nodes 10 in apart.
    Set_Uniform_Pile(240.0, 24.0, 24);
    M.sections.i_Number_of_Sections = 1;
    Set_Layer(1, "Elast SG", 0.0, 120.0);
    Set_Layer(2, "Frz Soil", 120.0, 180.0);
    Set_Layer(3, "Elast SG", 180.0, 240.0);
    // Indices 1 and 2 carry layer 1's modulus and 5 and 6 carry layer 3's, as the expected k b
    // values 2400 = 100 x 24 and 4800 = 200 x 24 show.
    M.soil_profile.Elastic_Subgrade_Modulus(1) = M.soil_profile.Elastic_Subgrade_Modulus(2) = 100.0;
    M.soil_profile.Elastic_Subgrade_Modulus(5) = M.soil_profile.Elastic_Subgrade_Modulus(6) = 200.0;
    // The three depths fall in layer 1 (60 in), the frozen soil (150 in) and layer 3 (200 in).
    M.py_depths.i_Number_of_PY_Depths = 3;
    M.py_depths.PY_Depth(1) = 60.0;
    M.py_depths.PY_Depth(2) = 150.0;
    M.py_depths.PY_Depth(3) = 200.0;
    M.options.PrintPYCurves = 1;
  }
};

TEST_F(Printed_Curves, ReportBlocksTableRowsAndPlotLines) {
  Compute_PY_At_Output_Depths();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  // The regular nodes are back, the last one exactly at the tip.
  EXPECT_EQ(M.nodes.i_Number_of_Nodes, 25);
  for (int j = 1; j <= 25; ++j) EXPECT_DOUBLE_EQ(M.nodes.Node_X(j), 10.0 * (j - 1));
  EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(1), 1);
  // Layer 3's top at 180 in is node 180 / 10 + 1 = 19.
  EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(3), 19);

  const std::string plot = Read("plot.txt");
  // The count stays 3 although only two curves follow, because the frozen-soil depth writes no
  // curve records.
  std::string expected = Plot_Record("    3", "Line 6 : number of output p-y curves");
  const struct {
    const char* depth;
    int k;
    double kb;  // k x b
  } curves[] = {{"  6.0000000E+01", 1, 2400.0}, {"  2.0000000E+02", 3, 4800.0}};
  for (const auto& c : curves) {
    expected += Plot_Record(
        std::string(c.depth) + "   17",
        "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. " +
            std::to_string(c.k));
    // y_j = (j - 1) x 0.0125 x 24 = 0.3 (j - 1); p = k b y.
    for (int j = 1; j <= 17; ++j) {
      char fields[64];
      // Row 17 of the first curve: y = 0.3 x 16 = 4.8 in, p = 2400 x 4.8 = 11520 lb/in.
      std::snprintf(fields, sizeof fields, "%15.7E%15.7E", 0.3 * (j - 1), c.kb * 0.3 * (j - 1));
      expected += Plot_Record(
          fields, "Line 8(" + std::to_string(j) + "): y(in), p(lb/in), for elastic subgrade");
    }
  }
  EXPECT_EQ(plot, expected);

  const std::string report = Read("report.txt");
  // 60 in prints as 5.000 ft, and the layer's top at 0 in as 0.000 ft.
  const std::string block =
      "\n\np-y Curve for Elastic Subgrade\n\n" + Pad_To("Soil Layer Number", 56) +
      "=          1\n" + Pad_To("Depth of top of Layer 1 below pile head", 56) +
      "=        0.000 ft\n" + Pad_To("Depth of p-y curve below pile head", 56) +
      "=        5.000 ft\n" + Pad_To("Depth of p-y curve below ground surface", 56) +
      "=        5.000 ft\n" + Pad_To("Pile diameter", 56) + "=       24.000 in\n" +
      Pad_To("Elastic subgrade modulus", 56) + "=      100.000 pci\n" + Pad_To("p-multiplier", 56) +
      "=      1.00000\n" + Pad_To("y-multiplier", 56) + "=      1.00000\n" +
      "\n   y, inches         p, lbs/in   \n---------------   ---------------\n"
      "       0.00000           0.00000\n"
      "       0.30000         720.00000\n"
      "       0.60000        1440.00000\n";
  EXPECT_NE(report.find(block), std::string::npos) << report;
  EXPECT_NE(report.find("       4.80000       11520.00000\n\n\n\n"), std::string::npos);
  // The frozen-soil layer holds an output depth: no curve, but its three empty lines.
  EXPECT_NE(report.find("     11520.00000\n\n\n\n\n\n\n\n\np-y Curve for Elastic Subgrade"),
            std::string::npos);
  EXPECT_NE(
      report.find(Pad_To("Depth of top of Layer 3 below pile head", 56) + "=       15.000 ft\n"),
      std::string::npos);
  EXPECT_NE(report.find("p-y Curves Reported for Specified Depths"), std::string::npos);
  EXPECT_NE(
      Read("messages.txt").find("\nComputing p-y curves for output at user-specified depths.\n"),
      std::string::npos);
}

TEST_F(Printed_Curves, TableFieldsByMagnitude) {
  struct Case {
    double v;
    const char* field;
  } cases[] = {
      {0.0, "     0.00000"},
      {1e-13, "     0.00000"},
      {-1e-13, "     0.00000"},
      {0.001, "  0.00100000"},
      {0.0011, "     0.00110"},
      {2.5e5, "     250000."},
      {1.0e9, " 1.00000E+09"},
      {2.0e-6, " 2.00000E-06"},
      {-3.25, "    -3.25000"},
      {99999999.0, "   99999999."},
      {std::numeric_limits<double>::quiet_NaN(), "Not-a-Number"},
  };
  // Each row is two spaces, the field, six spaces, then the same field. Values of ±1e-13 print as
  // zero. 0.001 takes eight decimals while 0.0011 takes five, and large or tiny magnitudes switch
  // to exponent form.
  std::string expected;
  for (const Case& c : cases) {
    Write_PY_Table_Value(c.v, c.v);
    expected += std::string("  ") + c.field + "      " + c.field + "\n";
  }
  // Per the expected text, argument 3 writes only the dashed rule, and argument 2 writes an empty
  // line, the SI column titles and the rule.
  Write_PY_Table_Header(3);
  Write_PY_Table_Header(2);
  expected += "---------------   ---------------\n";
  expected += "\n   y, meters          p, kN/m    \n---------------   ---------------\n";
  EXPECT_EQ(Read("report.txt"), expected);
}

TEST_F(Printed_Curves, DepthAboveTheGroundIsReportedAndTheRunGoesOn) {
  // With the ground at 70 in, the 60 in depth lies above it. The run records non-fatal error 23,
  // writes a curve record with 0 points and prints no curve block.
  M.geometry.Ground_Surface_Depth = 70.0;
  M.soil_layers.Layer_Top(1) = 70.0;
  Compute_PY_At_Output_Depths();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.nodes.i_Number_of_Nodes, 25);
  EXPECT_DOUBLE_EQ(M.nodes.Node_X(25), 240.0);
  const std::string plot = Read("plot.txt");
  EXPECT_EQ(plot,
            Plot_Record("    3", "Line 6 : number of output p-y curves") +
                Plot_Record("  6.0000000E+01    0", "Line 7:  p-y curve depth, no. p-y points"));
  const std::string report = Read("report.txt");
  EXPECT_NE(report.find(
                "**** Input Data Error No. 23 (This error is non-fatal) ****\n\n"
                "p-y curves cannot be generated at depth number 1\n"
                "The specified depth for the generated p-y curve is 60.000 in \n"
                "This depth is above the ground surface for this soil profile.\n\n"
                "The elevation of the ground surface is 70.000 in  below the top of the pile.\n\n"),
            std::string::npos);
  EXPECT_EQ(report.find("p-y Curve for Elastic Subgrade"), std::string::npos);
  Expect_Block_Place(msg::PY_Depth_Above_Ground);
}

// SI run: user curves at 0 and 10 m, top (0, 0) (0.01, 100) (0.1, 200) and bottom
// (0, 0) (0.01, 300) (0.1, 600); the curve at 5 m is their mean, on a pile of 0.6 m.
class Printed_User_Curves : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    // The expected text prints lengths in m and p in kN/m in this run.
    Use_SI_Units();
    Set_Uniform_Pile(10.0, 0.6, 40);
    M.sections.i_Number_of_Sections = 1;
    Set_Layer(1, "User p-y", 0.0, 10.0);
    const double y[3] = {0.0, 0.01, 0.1}, top[3] = {0.0, 100.0, 200.0},
                 bottom[3] = {0.0, 300.0, 600.0};
    // The output depth of 5 m lies midway between the user curves. The p values average to (0, 0),
    // (0.01, 200), (0.1, 400), which gives the two slopes used in the expected rows.
    M.user_py.UserPY_Depth(1) = 0.0;
    M.user_py.UserPY_Depth(2) = 10.0;
    M.user_py.i_UserPY_Points(1) = M.user_py.i_UserPY_Points(2) = 3;
    for (int k = 1; k <= 3; ++k) {
      M.user_py.UserPY_y(k, 1) = M.user_py.UserPY_y(k, 2) = y[k - 1];
      M.user_py.UserPY_p(k, 1) = top[k - 1];
      M.user_py.UserPY_p(k, 2) = bottom[k - 1];
    }
    M.py_depths.i_Number_of_PY_Depths = 1;
    M.py_depths.PY_Depth(1) = 5.0;
    M.options.PrintPYCurves = 1;
  }
};

TEST_F(Printed_User_Curves, BlockRowsAndPlotLinesInSIUnits) {
  Compute_PY_At_Output_Depths();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  // The 17 deflections are fixed fractions of the diameter; p is 20000 y up to 0.01 m and
  // 200 + (y - 0.01) x 200 / 0.09 beyond.
  const double fractions[17] = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                0.01375, 0.015,  0.04,    0.075,  0.1};
  std::string expected =
      Plot_Record("    1", "Line 6 : number of output p-y curves") +
      Plot_Record("  5.0000000E+00   17",
                  "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. 1");
  for (int j = 1; j <= 17; ++j) {
    // For example, j = 2 gives y = 0.6 x 0.0002 = 0.00012 m and p = 20000 x 0.00012 = 2.4 kN/m,
    // the block's second row.
    const double y = 0.6 * fractions[j - 1];
    const double p = y <= 0.01 ? 20000.0 * y : 200.0 + (y - 0.01) * 200.0 / 0.09;
    char fields[64];
    std::snprintf(fields, sizeof fields, "%15.7E%15.7E", y, p);
    expected += Plot_Record(
        fields, "Line 8(" + std::to_string(j) + "): y(m),  p(kN/m),  for user-input p-y curve");
  }
  EXPECT_EQ(Read("plot.txt"), expected);

  const std::string report = Read("report.txt");
  // In the SI block the layer number is two characters wider than in the US block, the diameter
  // prints in mm, and the multipliers print with three decimals instead of five.
  const std::string block =
      "\n\np-y Curve Computed by Interpolation Between User-input Curves\n\n" +
      Pad_To("Soil Layer Number", 56) + "=            1\n" +
      Pad_To("Depth of top of Layer 1 below pile head", 56) + "=        0.000 m\n" +
      Pad_To("Depth of p-y curve below pile head", 56) + "=        5.000 m\n" +
      Pad_To("Depth of p-y curve below ground surface", 56) + "=        5.000 m\n" +
      Pad_To("Pile diameter", 56) + "=      600.000 mm\n" + Pad_To("p-multiplier", 56) +
      "=        1.000\n" + Pad_To("y-multiplier", 56) + "=        1.000\n" +
      "\n   y, meters          p, kN/m    \n---------------   ---------------\n"
      "       0.00000           0.00000\n"
      "    0.00012000           2.40000\n"
      "    0.00075000          15.00000\n";
  EXPECT_NE(report.find(block), std::string::npos) << report;
  // Row 17: y = 0.6 x 0.1 = 0.06 m and p = 200 + 0.05 x 200 / 0.09 = 311.11111 kN/m, followed by
  // the three empty lines that close a curve.
  EXPECT_NE(report.find("       0.06000         311.11111\n\n\n\n"), std::string::npos);
}

}  // namespace
}  // namespace kavro::soil_test
