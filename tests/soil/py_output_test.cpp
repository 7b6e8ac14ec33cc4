#include <gtest/gtest.h>

#include <string>

#include "soil/soil.h"
#include "soil_fixture.h"

namespace kavro::soil_test {
namespace {

std::string Pad_To(std::string s, std::size_t column) {  // next character goes to column
  s.resize(column - 1, ' ');
  return s;
}

std::string Plot_Record(const std::string& fields, const std::string& label) {
  return Pad_To(fields, 105) + label + "\n";
}

// Elastic subgrade (k = 100 pci) over frozen soil over elastic subgrade (k = 200 pci) on
// a 240-inch pile of 24-inch diameter; curves printed at 60, 150 and 200 in.
class Printed_Curves : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Uniform_Pile(240.0, 24.0, 24);
    M.i_Number_of_Sections = 1;
    Set_Layer(1, "Elast SG", 0.0, 120.0);
    Set_Layer(2, "Frz Soil", 120.0, 180.0);
    Set_Layer(3, "Elast SG", 180.0, 240.0);
    M.Elastic_Subgrade_Modulus(1) = M.Elastic_Subgrade_Modulus(2) = 100.0;
    M.Elastic_Subgrade_Modulus(5) = M.Elastic_Subgrade_Modulus(6) = 200.0;
    M.i_Number_of_PY_Depths = 3;
    M.PY_Depth(1) = 60.0;
    M.PY_Depth(2) = 150.0;
    M.PY_Depth(3) = 200.0;
    M.PrintPYCurves = 1;
  }
};

TEST_F(Printed_Curves, ReportBlocksTableRowsAndPlotLines) {
  Compute_PY_At_Output_Depths();
  ASSERT_EQ(M.i_Error_Status, 0);
  // The regular nodes are back, the last one exactly at the tip.
  EXPECT_EQ(M.i_Number_of_Nodes, 25);
  for (int j = 1; j <= 25; ++j) EXPECT_DOUBLE_EQ(M.Node_X(j), 10.0 * (j - 1));
  EXPECT_EQ(M.i_TopNodeInLayer(1), 1);
  EXPECT_EQ(M.i_TopNodeInLayer(3), 19);

  const std::string plot = Read("plot.txt");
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
      std::snprintf(fields, sizeof fields, "%15.7E%15.7E", 0.3 * (j - 1), c.kb * 0.3 * (j - 1));
      expected += Plot_Record(
          fields, "Line 8(" + std::to_string(j) + "): y(in), p(lb/in), for elastic subgrade");
    }
  }
  EXPECT_EQ(plot, expected);

  const std::string report = Read("report.txt");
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
  std::string expected;
  for (const Case& c : cases) {
    Write_PY_Table_Value(c.v, c.v);
    expected += std::string("  ") + c.field + "      " + c.field + "\n";
  }
  Write_PY_Table_Header(3);
  Write_PY_Table_Header(2);
  expected += "---------------   ---------------\n";
  expected += "\n   y, meters          p, kN/m    \n---------------   ---------------\n";
  EXPECT_EQ(Read("report.txt"), expected);
}

TEST_F(Printed_Curves, DepthAboveTheGroundIsReportedAndTheRunGoesOn) {
  M.Ground_Surface_Depth = 70.0;
  M.Layer_Top(1) = 70.0;
  Compute_PY_At_Output_Depths();
  EXPECT_EQ(M.i_Error_Status, 0);
  EXPECT_EQ(M.i_Number_of_Nodes, 25);
  EXPECT_DOUBLE_EQ(M.Node_X(25), 240.0);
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
}

}  // namespace
}  // namespace kavro::soil_test
