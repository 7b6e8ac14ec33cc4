/*
 * Tests the soil-layering echo by filling the shared model M with layers and their parameters,
 * calling Write_Soil_Layering or one of the smaller writers, and comparing the report and message
 * lines with expected text. The SoilEcho fixture's layer() places each layer's top and bottom as
 * profile points 2L-1 and 2L, and layer_block() cuts the block of layer 1 out of the report.
 * Looping tests call SetUp() again for each case, reset what they rely on, and close Message_File
 * before the next case. Expected lines come from kv, pair_lines, join and row, which rebuild the
 * fixed-width layout: labels padded to 55 characters and summary cells ten wide followed by three
 * blanks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_run_fixture.h"
#include "model/model.h"
#include "report/echo_fixture.h"
#include "report/echo_pile_soil.h"
#include "report/errors.h"
#include "report/messages.h"
#include "support/block_place.h"

namespace kavro {
namespace {

using kavro::testing::expect_lines;
using kavro::testing::lines_from;

// Builds one "label = value" report line. The label is padded with blanks to 55 characters and
// then "= " and the value follow, so "   Section diameter" (19 characters) gets 36 blanks.
std::string kv(const std::string& label, const std::string& rest) {
  std::string s = label;
  // A label of 55 characters or more is kept whole with no padding, so the "=" then falls later in
  // the line.
  if (s.size() < 55) s.append(55 - s.size(), ' ');
  return s + "= " + rest;
}

// The top line and the bottom line of a parameter pair ("top of layer" becomes "bottom of
// layer" in the second label).
std::vector<std::string> pair_lines(const std::string& top_label, const std::string& top,
                                    const std::string& bottom) {
  std::string bottom_label = top_label;
  // The 12 characters of "top of layer" are replaced. The label must contain that text: otherwise
  // find gives npos and std::string::replace throws std::out_of_range.
  bottom_label.replace(bottom_label.find("top of layer"), 12, "bottom of layer");
  return {kv(top_label, top), kv(bottom_label, bottom)};
}

// Eighty dashes frame each section title: one line above it and one below.
const std::string kDashes80(80, '-');

using enum Soil_Type;

// Adds to the echo fixture a helper that writes one layer into M and a helper that cuts the block
// of layer 1 out of the report.
class SoilEcho : public kavro::testing::Echo_Files {
 protected:
  // Layer L from top to bottom, with effective unit weights at its two points; its profile
  // points at the depths given, as the reader places them.
  void layer(int L, Soil_Type type, double top, double bottom, double gamma_top,
             double gamma_bottom) {
    // The layer count only ever grows, so calling layer(3) and then layer(1) keeps three layers.
    // The looping tests set the count to zero first so that layer(1) leaves exactly one.
    if (M.soil_layers.i_Number_of_Layers < L) M.soil_layers.i_Number_of_Layers = L;
    // The model keeps the type as its number, and the titles table and Soil_Type_Of_Number work
    // with that same number.
    M.soil_layers.i_SoilLayer_py_Type(L) = Soil_Type_Number(type);
    M.soil_layers.Layer_Top(L) = top;
    M.soil_layers.Layer_Bottom(L) = bottom;
    // Layer L owns profile points 2L-1 (its top) and 2L (its bottom): layer 1 uses points 1 and 2,
    // and layer 2 uses points 3 and 4. The same depth is written to both the profile and the unit
    // weight arrays.
    M.soil_profile.Profile_Depth(2 * L - 1) = M.soil_profile.Unit_Weight_Depth(2 * L - 1) = top;
    M.soil_profile.Profile_Depth(2 * L) = M.soil_profile.Unit_Weight_Depth(2 * L) = bottom;
    M.soil_profile.Unit_Weight(2 * L - 1) = gamma_top;
    M.soil_profile.Unit_Weight(2 * L) = gamma_bottom;
    // The unit weight point count is always twice the layer count, so every layer up to the
    // highest one set must have both of its points filled.
    M.soil_profile.i_Number_of_Unit_Weight_Points = 2 * M.soil_layers.i_Number_of_Layers;
    // Each call sets the pile length to this layer's bottom. A test that wants the pile tip
    // elsewhere sets Pile_Length after its last layer() call.
    M.geometry.Pile_Length = bottom;
  }
  // The block of layer 1: from its title line to the extent line.
  std::vector<std::string> layer_block(const std::vector<std::string>& all) {
    // rfind with position 0 tests whether a line starts with the text. The blank after "1" keeps
    // "Layer 10" to "Layer 19" from matching.
    const auto it = std::find_if(all.begin(), all.end(),
                                 [](const std::string& l) { return l.rfind("Layer 1 ", 0) == 0; });
    // With no such block, the failure is recorded and an empty vector is returned, so the caller's
    // comparison fails instead of the test reading past the end.
    if (it == all.end()) {
      ADD_FAILURE() << "no block of layer 1";
      return {};
    }
    // The block runs from the layer's title line up to the line that opens with the depth extent
    // remark.
    return lines_from(all, *it, [](const std::string& l) {
      return l.rfind(" (Depth of the lowest soil layer", 0) == 0;
    });
  }
};

// Joins the parts in their given order into one vector. An empty part adds nothing.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Checks the full section for one soft clay layer in US units: the framed title, the layer count,
// the layer's block, the extent remark and the summary table.
TEST_F(SoilEcho, WholeSectionOfASoftClayProfileInUsUnits) {
  units(USCS);
  layer(1, Soft_Clay, 0.0, 30.0, 50.0, 60.0);
  // The pile is 25 ft long and the layer ends at 30 ft, so the extent remark reads 5.000 ft below
  // the pile tip.
  M.geometry.Pile_Length = 25.0;
  M.soil_profile.Soil_Strength(1) = 500.0;
  M.soil_profile.Soil_Strength(2) = 800.0;
  // A zero Epsilon-50 at the top gives the default note in the block and the word "default" in the
  // top summary row. The bottom row shows the input 0.005 as 0.00500.
  M.soil_profile.Epsilon_50(1) = 0.0;
  M.soil_profile.Epsilon_50(2) = 0.005;
  Write_Soil_Layering();
  // The echo must not set an error status.
  EXPECT_EQ(M.run.i_Error_Status, 0);
  expect_lines(
      report(),
      join({{kDashes80, std::string(23, ' ') + "Soil and Rock Layering Information", kDashes80, "",
             "The soil profile is modelled using 1 layers", "",
             "Layer 1 is soft clay, p-y criteria by Matlock, 1970", ""},
            pair_lines("   Distance from top of pile to top of layer", "      0.0000 ft",
                       "   30.000000 ft"),
            pair_lines("   Effective unit weight at top of layer", "   50.000000 pcf",
                       "   60.000000 pcf"),
            pair_lines("   Undrained cohesion at top of layer", "  500.000000 psf",
                       "  800.000000 psf"),
            pair_lines("   Epsilon-50 at top of layer", "      0.0000 ", "    0.005000 "),
            {"", "   NOTE: Default values for Epsilon-50 will be computed for this layer.", "", "",
             " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)", "", "", "",
             kDashes80, std::string(24, ' ') + "Summary of Input Soil Properties", kDashes80, "",
             // Only the cohesion and the E50 columns.
             "Layer         Soil Type          Layer      Effective   " +
                 std::string(" Undrained") + "   " + "    E50   " + "   ",
             "Layer           Name             Depth       Unit Wt.   " +
                 std::string(" Cohesion ") + "   " + "    or    " + "   ",
             " Num.     (p-y Curve Type)        ft           pcf      " +
                 std::string("    psf   ") + "   " + "    krm   " + "   ",
             "-----   -------------------   ----------   ----------   ----------   ----------   ",
             "  1     " + std::string("       Soft        ") + "   " + "      0.00" + "   " +
                 "   50.0000" + "   " + "  500.0000" + "   " + "  default " + "   ",
             std::string(8, ' ') + "       Clay        " + "   " + "   30.0000" + "   " +
                 "   60.0000" + "   " + "  800.0000" + "   " + "   0.00500" + "   ",
             ""}}));
}

// One case of the block test: a trace label, the unit system, the soil type, a setter for the
// case's parameters and the lines expected in the block.
struct Block_Case {
  const char* what;
  int iunits;
  Soil_Type type;
  // A captureless lambda converts to this plain function pointer. It runs after the reset and
  // after layer(1), so it sets only the values its case needs.
  void (*set)();
  std::vector<std::string> lines;  // after the four common lines, to the extent line
};

// Unit weights 50/60 pcf or 8/9 kN/m3; layer from 0 to 10 ft or 0 to 3 m.
std::vector<std::string> common(int iunits) {
  // Any unit system other than USCS gets the SI lines. Only USCS and SI are passed in.
  if (iunits == USCS)
    return join({pair_lines("   Distance from top of pile to top of layer", "      0.0000 ft",
                            "   10.000000 ft"),
                 pair_lines("   Effective unit weight at top of layer", "   50.000000 pcf",
                            "   60.000000 pcf")});
  return join({pair_lines("   Distance from top of pile to top of layer", "      0.0000 m",
                          "    3.000000 m"),
               pair_lines("   Effective unit weight at top of layer", "    8.000000 kN/m3",
                          "    9.000000 kN/m3")});
}

// Writes points 1 and 2 only, which are the top and bottom of layer 1.
void both(FArray<double, 1, Max_Profile_Points>& a, double top, double bottom) {
  a(1) = top;
  a(2) = bottom;
}

// Runs one layer of each p-y family through Write_Soil_Layering and compares the block of layer 1:
// its title line, an empty line, the four common lines, then the case's own lines.
TEST_F(SoilEcho, BlockOfEverySoilFamilyInBothUnitSystems) {
  const std::string eps_note =
      "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
  const std::string k_note =
      "   NOTE: Default values for subgrade k will be computed for this layer.";
  // Each case's lines end with the empty lines that come before the extent remark. A default note
  // appears only where a zero input leaves a value to be computed.
  const std::vector<Block_Case> cases = {
      {"soft clay with J", USCS, Soft_Clay_With_J,
       [] {
         both(M.soil_profile.Soil_Strength, 500, 800);
         both(M.soil_profile.Epsilon_50, 0.01, 0.01);
         both(M.soil_profile.J_Factor, 0.5, 0.25);
       },
       join({pair_lines("   Undrained cohesion at top of layer", "  500.000000 psf",
                        "  800.000000 psf"),
             pair_lines("   Epsilon-50 at top of layer", "    0.010000 ", "    0.010000 "),
             pair_lines("   p-y J factor at top of layer", "    0.500000 ", "    0.250000 "),
             {"", ""}})},
      {"stiff clay with free water, SI, default eps and k", SI, Stiff_Clay_With_Free_Water,
       [] {
         both(M.soil_profile.Soil_Strength, 100, 150);
         // A zero top Epsilon-50 and a zero subgrade k give both default notes, each followed by
         // an empty line.
         both(M.soil_profile.Epsilon_50, 0, 0.005);
       },
       join(
           {pair_lines("   Undrained cohesion at top of layer", "  100.000000 kPa",
                       "  150.000000 kPa"),
            pair_lines("   Epsilon-50 at top of layer", "      0.0000 ", "    0.005000 "),
            pair_lines("   Subgrade k at top of layer", "      0.0000 kN/m3", "      0.0000 kN/m3"),
            {"", eps_note, "", k_note, ""}})},
      {"stiff clay with k: k only at the bottom gives no k note", USCS,
       Stiff_Clay_Without_Free_Water_With_K,
       [] {
         both(M.soil_profile.Soil_Strength, 1000, 1000);
         both(M.soil_profile.Epsilon_50, 0, 0);
         // The top k stays zero from the reset while the bottom is 100. The expected block has the
         // Epsilon-50 note but no k note.
         M.soil_layers.Layer_k_Bottom(1) = 100;
       },
       join({pair_lines("   Undrained cohesion at top of layer", " 1000.000000 psf",
                        " 1000.000000 psf"),
             pair_lines("   Epsilon-50 at top of layer", "      0.0000 ", "      0.0000 "),
             pair_lines("   Subgrade k at top of layer", "      0.0000 pci", "  100.000000 pci"),
             {"", eps_note, ""}})},
      {"stiff clay without free water keeps its eps note without an empty line", SI,
       Stiff_Clay_Without_Free_Water,
       [] {
         both(M.soil_profile.Soil_Strength, 100, 100);
         // A tiny nonzero top Epsilon-50 prints in exponent form as 1.0000E-11. With a zero bottom
         // value, the Epsilon-50 note still appears.
         both(M.soil_profile.Epsilon_50, 1e-11, 0);
       },
       join({pair_lines("   Undrained cohesion at top of layer", "  100.000000 kPa",
                        "  100.000000 kPa"),
             pair_lines("   Epsilon-50 at top of layer", "  1.0000E-11 ", "      0.0000 "),
             {"", eps_note, ""}})},
      {"sand in SI", SI, Sand_Reese,
       [] {
         both(M.soil_profile.Friction_Angle, 35, 38);
         // Large values print as a whole number with a trailing point, such as "20000.". The weak
         // rock case shows the switch: 1000 prints as 1000.000000 but 1200 prints as 1200.
         M.soil_layers.Layer_k_Top(1) = 20000;
         M.soil_layers.Layer_k_Bottom(1) = 20000;
       },
       join(
           {pair_lines("   Friction angle at top of layer", "   35.000000 deg.",
                       "   38.000000 deg."),
            pair_lines("   Subgrade k at top of layer", "      20000. kN/m3", "      20000. kN/m3"),
            {"", ""}})},
      {"API sand with default k", USCS, API_Sand,
       [] { both(M.soil_profile.Friction_Angle, 30, 30); },
       join({pair_lines("   Friction angle at top of layer", "   30.000000 deg.",
                        "   30.000000 deg."),
             pair_lines("   Subgrade k at top of layer", "      0.0000 pci", "      0.0000 pci"),
             {"", k_note, ""}})},
      {"liquefied sand within the depth limit", SI, Liquefied_Sand, [] {}, {"", ""}},
      {"hybrid liquefied sand, zero SPT and residual strength", SI, Hybrid_Liquefied_Sand, [] {},
       join({pair_lines("   SPT (N1)60-cs at top of layer", "      0.0000 blows/0.3 m",
                        "      0.0000 blows/0.3 m"),
             pair_lines("   Epsilon-50 at top of layer", "      0.0000 ", "      0.0000 "),
             {"", "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
              "          so values of residual strength and epsilon-50 will be computed ",
              "          from the correlations documented in the Kavro Technical Manual. ", "",
              ""}})},
      {"hybrid liquefied sand, residual strength at the top only, input eps", USCS,
       Hybrid_Liquefied_Sand,
       [] {
         // A residual strength at the top only and a nonzero Epsilon-50 give the note that the
         // input Epsilon-50 is used in place of the SPT blowcount.
         both(M.soil_profile.Residual_Strength, 200, 0);
         both(M.soil_profile.SPT_Blowcount, 10, 12);
         both(M.soil_profile.Epsilon_50, 0.01, 0.02);
       },
       join({pair_lines("   Residual Strength at top of layer", "  200.000000 psf",
                        "      0.0000 psf"),
             pair_lines("   Epsilon-50 at top of layer", "    0.010000 ", "    0.020000 "),
             {"", "   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
              "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
              "          computing the hybrid p-y curves for liquefied sand. ", "", ""}})},
      {"hybrid liquefied sand with both SPT and residual strength", USCS, Hybrid_Liquefied_Sand,
       [] {
         // Both SPT blowcount and residual strength nonzero give the note that the residual
         // strength is used in place of the blowcount.
         both(M.soil_profile.Residual_Strength, 200, 300);
         both(M.soil_profile.SPT_Blowcount, 10, 12);
       },
       join({pair_lines("   Residual Strength at top of layer", "  200.000000 psf",
                        "  300.000000 psf"),
             pair_lines("   Epsilon-50 at top of layer", "      0.0000 ", "      0.0000 "),
             {"", "   Note:  Non-zero values were input for both SPT blowcount and residual ",
              "          shear strength. In this case, the input values for residual shear ",
              "          will be used in lieu of the values of SPT blowcount in computation ",
              "          of the hybrid p-y curves for the liquefied sand. ", "", ""}})},
      {"weak rock", USCS, Weak_Rock,
       [] {
         both(M.soil_profile.Soil_Strength, 1000, 1200);
         M.soil_layers.Layer_k_Top(1) = 50000;
         M.soil_layers.Layer_k_Bottom(1) = 60000;
         both(M.soil_profile.RQD, 50, 60);
         // The k_rm values print with seven decimals and no unit, as "0.0005000".
         both(M.soil_profile.k_rm, 0.0005, 0.0005);
       },
       join({pair_lines("   Uniaxial compressive strength at top of layer", " 1000.000000 psi",
                        "       1200. psi"),
             pair_lines("   Initial modulus of rock at top of layer", "      50000. psi",
                        "      60000. psi"),
             pair_lines("   RQD of rock at top of layer", "   50.000000 %", "   60.000000 %"),
             pair_lines("   k rm of rock at top of layer", "   0.0005000", "   0.0005000"),
             {"", ""}})},
      {"vuggy limestone in SI", SI, Vuggy_Limestone,
       [] { both(M.soil_profile.Soil_Strength, 20000, 20000); },
       join({pair_lines("   Uniaxial compressive strength at top of layer", "      20000. kPa",
                        "      20000. kPa"),
             {"", ""}})},
      {"cemented silt", USCS, Cemented_Silt,
       [] {
         both(M.soil_profile.Soil_Strength, 500, 500);
         both(M.soil_profile.Friction_Angle, 30, 30);
       },
       join({pair_lines("   Undrained cohesion at top of layer", "  500.000000 psf",
                        "  500.000000 psf"),
             pair_lines("   Friction angle at top of layer", "   30.000000 deg.",
                        "   30.000000 deg."),
             pair_lines("   Epsilon-50 at top of layer", "      0.0000 ", "      0.0000 "),
             pair_lines("   Subgrade k at top of layer", "      0.0000 pci", "      0.0000 pci"),
             {"", eps_note, k_note, ""}})},
      {"loess in SI", SI, Loess, [] { both(M.soil_profile.Cone_Tip_Resistance, 3000, 3500); },
       join({pair_lines("   Cone tip resistance at top of layer", "       3000. kPa",
                        "       3500. kPa"),
             {"", ""}})},
      {"Piedmont with SPT", USCS, Piedmont_Residual,
       [] {
         // Test type 1 is echoed as the Standard Penetration Test and 4 as the Pressuremeter Test.
         // Type 5, used below, writes neither a test line nor a value pair.
         M.soil_profile.Field_Test_Type(1) = 1;
         both(M.soil_profile.SPT_Blowcount, 20, 25);
       },
       join({{"   The type of field test is the Standard Penetration Test (SPT)"},
             pair_lines("   SPT N60 at top of layer", "   20.000000 blows/ft",
                        "   25.000000 blows/ft"),
             {"", ""}})},
      {"Piedmont with SPT in SI", SI, Piedmont_Residual,
       [] {
         M.soil_profile.Field_Test_Type(1) = 1;
         // The same SPT input in SI gives the blow count unit "blows/0.3 m" in place of
         // "blows/ft".
         both(M.soil_profile.SPT_Blowcount, 20, 25);
       },
       join({{"   The type of field test is the Standard Penetration Test (SPT)"},
             pair_lines("   SPT N60 at top of layer", "   20.000000 blows/0.3 m",
                        "   25.000000 blows/0.3 m"),
             {"", ""}})},
      {"Piedmont with PMT", SI, Piedmont_Residual,
       [] {
         M.soil_profile.Field_Test_Type(1) = 4;
         both(M.soil_profile.Pressuremeter_Modulus, 5000, 6000);
       },
       join({{"   The type of field test is the Pressuremeter Test (PMT)"},
             pair_lines("   Pressuremeter modulus at top of layer", "       5000. kPa",
                        "       6000. kPa"),
             {"", ""}})},
      {"Piedmont with a test type outside the table",
       USCS,
       Piedmont_Residual,
       [] { M.soil_profile.Field_Test_Type(1) = 5; },
       {"", ""}},
      {"elastic subgrade", USCS, Elastic_Subgrade,
       [] { both(M.soil_profile.Elastic_Subgrade_Modulus, 500, 600); },
       join({pair_lines("   Elastic subgrade at top of layer", "  500.000000 pci",
                        "  600.000000 pci"),
             {"", ""}})},
      {"massive rock, modulus computed, granite", USCS, Massive_Rock,
       [] {
         both(M.soil_profile.Intact_Rock_Strength, 5000, 6000);
         both(M.soil_profile.Poisson_Ratio, 0.25, 0.25);
         both(M.soil_profile.Intact_Rock_Modulus, 1e6, 1.2e6);
         both(M.soil_profile.GSI, 50, 50);
         // Rock type 35 is echoed as granite with mi = 32. Because the intact modulus is given and
         // the rock mass modulus is zero, the block states that Option 1 will be used.
         M.soil_profile.Rock_Type(1) = 35;
       },
       join({pair_lines("   Uniaxial compressive strength at top of layer", "       5000. psi",
                        "       6000. psi"),
             pair_lines("   Poisson's ratio at top of layer", "    0.250000", "    0.250000"),
             {kv("   Option 1: Intact rock modulus at top of layer", "    1000000. psi"),
              kv("             Intact rock modulus at bottom of layer", "    1200000. psi"),
              kv("   Option 1: Geologic Strength Index for layer ", "   50.000000"),
              kv("   Option 2: Rock mass modulus at top of layer", "      0.0000 psi"),
              kv("             Rock mass modulus at bottom of layer", "      0.0000 psi"),
              "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
              "            in massive rock.",
              "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", "",
              ""}})},
      {"massive rock with an input rock mass modulus in SI", SI, Massive_Rock,
       [] {
         both(M.soil_profile.Rock_Mass_Modulus, 250000, 300000);
         // With only the rock mass modulus given, the block states that Option 2 uses the input
         // modulus. The other massive rock lines still print as zeros.
         M.soil_profile.Rock_Type(1) = 43;
       },
       join({pair_lines("   Uniaxial compressive strength at top of layer", "      0.0000 kPa",
                        "      0.0000 kPa"),
             pair_lines("   Poisson's ratio at top of layer", "      0.0000", "      0.0000"),
             {kv("   Option 1: Intact rock modulus at top of layer", "      0.0000 kPa"),
              kv("             Intact rock modulus at bottom of layer", "      0.0000 kPa"),
              kv("   Option 1: Geologic Strength Index for layer ", "      0.0000"),
              kv("   Option 2: Rock mass modulus at top of layer", "     250000. kPa"),
              kv("             Rock mass modulus at bottom of layer", "     300000. kPa"),
              "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
              "            in massive rock.",
              "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4",
              "", ""}})},
      {"user p-y curves in SI",
       SI,
       User_PY_Curves,
       [] {
         M.user_py.UserPY_Depth(1) = 0.5;  // the depths as read, not the layer's
         M.user_py.UserPY_Depth(2) = 3.0;
         M.user_py.i_UserPY_Points(1) = 2;
         M.user_py.UserPY_y(1, 1) = 0.0;
         M.user_py.UserPY_p(1, 1) = 0.0;
         M.user_py.UserPY_y(2, 1) = 0.025;
         M.user_py.UserPY_p(2, 1) = 100.0;
         // The top curve has two points and the bottom curve none. The bottom curve therefore
         // prints its heading and column lines with no rows.
         M.user_py.i_UserPY_Points(2) = 0;
       },
       {"", "", "", "User-specified p-y curve at top of layer 1 at depth = 0.5000 m ", "",
        "Point                y                     p     ",
        " No.              meters                  kN/m   ",
        "-----          ------------          ------------",
        "  1" + std::string(12, ' ') + "      0.0000" + std::string(10, ' ') + "      0.0000",
        "  2" + std::string(12, ' ') + "    0.025000" + std::string(10, ' ') + "  100.000000", "",
        "User-specified p-y curve at bottom of layer 1 at depth = 3.0000 m ", "",
        "Point                y                     p     ",
        " No.              meters                  kN/m   ",
        "-----          ------------          ------------", "", ""}},
  };
  // Indexed by the type's number, so the order of these entries must follow the numbering of
  // Soil_Type. Entry 0 is never used as a title.
  const char* titles[] = {"",
                          " is soft clay, p-y criteria by Matlock, 1970",
                          " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
                          " is stiff clay with water-induced erosion",
                          " is stiff clay without free water",
                          " is stiff clay with user-defined k-value",
                          " is sand, p-y criteria by Reese et al., 1974",
                          " is sand, p-y criteria by API RP-2A, 1987",
                          " is liquefiable sand, by Rollins et al., 2004",
                          " is hybrid liquefied sand, by Franke & Rollins, 2013",
                          " is weak rock, p-y criteria by Reese, 1997",
                          " is strong rock (vuggy limestone)",
                          " is Piedmont residual soil",
                          " is massive rock, p-y criteria by Liang et al., 2009",
                          " is loess silt",
                          " is cemented silt with cohesion and friction",
                          " is modelled using an elastic subgrade modulus",
                          " is modelled using user-specified p-y curves"};
  for (const Block_Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh fixture state, and the reset that follows zeroes any arrays a
    // previous case's setter may have filled.
    SetUp();
    // A clean layer: every parameter zero.
    M.soil_profile.Soil_Strength.fill(0);
    M.soil_profile.Friction_Angle.fill(0);
    M.soil_profile.Epsilon_50.fill(0);
    M.soil_profile.J_Factor.fill(0);
    M.soil_profile.RQD.fill(0);
    M.soil_profile.k_rm.fill(0);
    M.soil_profile.SPT_Blowcount.fill(0);
    M.soil_profile.Residual_Strength.fill(0);
    M.soil_profile.Cone_Tip_Resistance.fill(0);
    M.soil_profile.Dilatometer_Modulus.fill(0);
    M.soil_profile.Pressuremeter_Modulus.fill(0);
    M.soil_profile.Field_Test_Type.fill(0);
    M.soil_profile.Elastic_Subgrade_Modulus.fill(0);
    M.soil_profile.Intact_Rock_Strength.fill(0);
    M.soil_profile.Poisson_Ratio.fill(0);
    M.soil_profile.Intact_Rock_Modulus.fill(0);
    M.soil_profile.GSI.fill(0);
    M.soil_profile.Rock_Mass_Modulus.fill(0);
    M.soil_profile.Rock_Type.fill(0);
    M.soil_layers.Layer_k_Top.fill(0);
    M.soil_layers.Layer_k_Bottom.fill(0);
    // Zero point counts for the user p-y curves, so only the user curve case prints curve rows.
    M.user_py.i_UserPY_Points.fill(0);
    units(c.iunits);
    // The looping tests all use the narrow report, and their expected lines follow its line
    // breaks.
    M.options.PrintNarrowReport = true;
    M.soil_layers.i_Number_of_Layers = 0;
    // US cases use 0 to 10 ft with 50 and 60 pcf, and SI cases use 0 to 3 m with 8 and 9 kN/m3,
    // which matches the lines from common().
    if (c.iunits == USCS)
      layer(1, c.type, 0.0, 10.0, 50.0, 60.0);
    else
      layer(1, c.type, 0.0, 3.0, 8.0, 9.0);
    // The setter runs last so its values override the zeros above.
    c.set();
    Write_Soil_Layering();
    EXPECT_EQ(M.run.i_Error_Status, 0);
    expect_lines(layer_block(report()),
                 join({{std::string("Layer 1") + titles[Soil_Type_Number(c.type)], ""},
                       common(c.iunits),
                       c.lines}));
    // Warning 354 concerns the depth limit for liquefied sand. None of these layers reaches 6 m,
    // so it must never be counted here.
    EXPECT_EQ(M.warnings.Warning_Count(354), 0);
    // The message file is closed at the end of each case, before the next iteration's SetUp.
    Message_File.close();
  }
}

// One depth case: the unit system, the type, the ground surface depth given to the model, the
// layer's bottom and the warning lines expected in the block.
struct Depth_Case {
  int iunits;
  Soil_Type type;
  double ground, bottom;
  std::vector<std::string> warning;  // empty: none
};

// Checks the depth limit warning for the liquefied sand criteria. Each unit system and model has
// its own wording, and each warned layer adds one count of warning 354.
TEST_F(SoilEcho, LiquefiedSandBelowTheDepthLimitIsWarned) {
  const std::vector<std::string> us = {
      "   Warning : The depth of this layer is deeper than the recommended depth limit ",
      "             for using the p-y criteria for liquefied sand.",
      "",
      "   Please consult the Kavro Technical Manual for additional background ",
      "   information regarding limitations on the use of the liquefied sand criteria.",
      ""};
  const std::vector<std::string> si = {
      "   Warning : The depth of this layer is deeper than the recommended depth ",
      "             limit for using the p-y criteria for liquefied sand.",
      "",
      "   Please consult the Kavro Technical Manual for additional background ",
      "   information regarding limitations on the use of the liquefied sand ",
      "   criteria.",
      ""};
  const std::vector<std::string> hybrid = {
      "   Warning: The depth of this layer is deeper than the recommended depth ",
      "             limit for using the p-y criteria for liquefied sand.",
      "",
      "   Please consult the Kavro Technical Manual for additional background ",
      "   information regarding limitations on the use of the hybrid liquefied ",
      "   sand model.",
      ""};
  // The limit is 6 m, which is 19.685... ft. A bottom exactly at the limit is not warned; 22 ft
  // with the ground at 2 ft, 6.6 m with it at 0.5 m, 6.5 m, and 20 ft are all warned.
  const Depth_Case cases[] = {
      {USCS, Liquefied_Sand, 0.0, 19.68503937007874, {}},  // exactly 6 m below the ground
      {USCS, Liquefied_Sand, 2.0, 22.0, us},
      {SI, Liquefied_Sand, 0.0, 6.0, {}},
      {SI, Liquefied_Sand, 0.5, 6.6, si},
      {SI, Hybrid_Liquefied_Sand, 0.0, 6.5, hybrid},
      {USCS, Hybrid_Liquefied_Sand, 0.0, 20.0, hybrid},
  };
  for (const Depth_Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.iunits << " " << Soil_Type_Number(c.type) << " " << c.bottom);
    SetUp();
    units(c.iunits);
    M.options.PrintNarrowReport = true;
    M.soil_layers.i_Number_of_Layers = 0;
    layer(1, c.type, 0.0, c.bottom, c.iunits == USCS ? 50.0 : 8.0, c.iunits == USCS ? 60.0 : 9.0);
    M.geometry.Ground_Surface_Depth = c.ground;
    M.soil_profile.SPT_Blowcount.fill(1.0);  // keeps the hybrid model's notes out
    // With residual strength and Epsilon-50 at zero and SPT nonzero, the hybrid model writes no
    // note that would shift the warning's position.
    M.soil_profile.Residual_Strength.fill(0.0);
    M.soil_profile.Epsilon_50.fill(0.0);
    Write_Soil_Layering();
    std::vector<std::string> b = layer_block(report());
    // The common lines, the empty line, then the hybrid model's two strength lines.
    const std::size_t first = 2 + 4 + (c.type == Hybrid_Liquefied_Sand ? 4 : 0) + 1;
    // At least one line must follow the start, because the last line of the block is dropped next.
    ASSERT_GE(b.size(), first + 1);
    // Drops the block's last line, the empty line before the extent remark. What remains is the
    // warning, or nothing when no warning is expected.
    std::vector<std::string> got(b.begin() + static_cast<long>(first), b.end() - 1);
    expect_lines(got, c.warning);
    EXPECT_EQ(M.warnings.Warning_Count(354), c.warning.empty() ? 0 : 1);
    Message_File.close();
  }
}

// Layers 1 and 3 both reach past 6 m, so warning 354 is counted once for each of them. Layer 2 is
// frozen soil and writes no block.
TEST_F(SoilEcho, TwoDeepLiquefiedLayersCountTheWarningTwiceAndFrozenSoilWritesNothing) {
  units(SI);
  M.options.PrintNarrowReport = true;
  layer(1, Liquefied_Sand, 0.0, 7.0, 8.0, 9.0);
  layer(2, Frozen_Soil, 9.0, 9.5, 8.0, 9.0);  // its input top is deeper than the bottom above
  layer(3, Liquefied_Sand, 9.5, 12.0, 8.0, 9.0);
  Write_Soil_Layering();
  EXPECT_EQ(M.warnings.Warning_Count(354), 2);
  const std::vector<std::string> r = report();
  EXPECT_EQ(std::count_if(r.begin(), r.end(),
                          [](const std::string& l) { return l.rfind("Layer 2", 0) == 0; }),
            0);
  EXPECT_EQ(std::count(r.begin(), r.end(), "Layer 3 is liquefiable sand, by Rollins et al., 2004"),
            1);
}

// Layer 2 was input with its top at 12 ft under a layer ending at 10 ft. The echo shows its top as
// 10 ft in the block and in the summary row, and warns once.
TEST_F(SoilEcho, LayerTopIsTheBottomOfTheLayerAboveInTheBlockAndTheSummary) {
  units(USCS);
  layer(1, Elastic_Subgrade, 0.0, 10.0, 50.0, 60.0);
  layer(2, Elastic_Subgrade, 12.0, 20.0, 50.0, 60.0);
  // The pile is 22 ft long and the lowest layer ends at 20 ft, so the extent remark shows a
  // negative -2.000 ft.
  M.geometry.Pile_Length = 22.0;
  Write_Soil_Layering();
  const std::vector<std::string> r = report();
  EXPECT_EQ(std::count(r.begin(), r.end(),
                       kv("   Distance from top of pile to top of layer", "   10.000000 ft")),
            1);
  EXPECT_EQ(std::count(r.begin(), r.end(),
                       " (Depth of the lowest soil layer extends -2.000 ft below the pile tip)"),
            1);
  EXPECT_EQ(std::count_if(r.begin(), r.end(),
                          [](const std::string& l) {
                            return l.rfind("  2     " + std::string("      Elastic      ") + "   " +
                                               "   10.0000",
                                           0) == 0;
                          }),
            1);
  EXPECT_EQ(M.soil_layers.Layer_Top(2), 12.0);  // the model keeps what the input gave
  // Warning 403 in the layer's block, after its parameter lines, counted once.
  const auto at =
      std::find(r.begin(), r.end(), "Layer 2 is modelled using an elastic subgrade modulus");
  ASSERT_NE(at, r.end());
  // The title line is followed by one empty line, four common lines and the elastic subgrade pair,
  // so the warning starts eight lines after the title and runs seven lines.
  ASSERT_GE(r.end() - at, 15);
  EXPECT_EQ(std::vector<std::string>(at + 8, at + 15),
            (std::vector<std::string>{
                "", "**** Warning - Soil Layer Top Not at the Bottom of the Layer Above ****", "",
                "   Layer 2, Elastic Subgrade, was input with its top at 12.000 ft.",
                "   It begins at the bottom of layer 1, at 10.000 ft, with the values of its top "
                "line.",
                "", ""}));
  EXPECT_EQ(M.warnings.Warning_Count(403), 1);
  // The run status reports the last counted warning as its negative number.
  EXPECT_EQ(Warning_Run_Status(), -403);
}

// One rock type code, the line expected in the report (if any), and the mi expected at both points
// of the layer.
struct Hoek_Brown_Case {
  int code;
  const char* line;  // nullptr: no line
  double mi;
};

// Checks Set_Hoek_Brown_Constant on layer 2 for codes across the table, one code beyond it, and 0.
TEST_F(SoilEcho, HoekBrownConstantFromTheRockType) {
  const Hoek_Brown_Case cases[] = {
      {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12",
       12.0},
      {15,
       "   The rock type is (sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = "
       "10",
       10.0},
      {16, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26",
       26.0},
      {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", 32.0},
      {39, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25", 25.0},
      {42, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13", 13.0},
      {43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4",
       4.0},
      {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32",
       32.0},
      {72, nullptr, 7.5},  // outside the table: the value held stays, copied to the bottom
      {0, nullptr, 7.5},
  };
  for (const Hoek_Brown_Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    // Layer 2's top is profile point 3 and its bottom is point 4.
    M.soil_profile.Rock_Type(3) = c.code;  // layer 2
    M.soil_profile.HB_mi(3) = 7.5;
    // The bottom starts at -1 and the top at 7.5, so each case shows whether the top value was
    // copied to the bottom.
    M.soil_profile.HB_mi(4) = -1.0;
    Set_Hoek_Brown_Constant(2);
    const std::vector<std::string> r = report();
    if (c.line) {
      expect_lines(r, {c.line});
    } else {
      // For a code outside the table nothing is written to the report, while mi keeps 7.5 at both
      // points.
      EXPECT_TRUE(r.empty());
    }
    EXPECT_EQ(M.soil_profile.HB_mi(3), c.mi);
    EXPECT_EQ(M.soil_profile.HB_mi(4), c.mi);
    Message_File.close();
  }
}

// Cells of the summary rows are ten characters wide, each followed by three blanks.
std::string row(const std::string& head, const std::vector<std::string>& cells,
                const std::string& c13, const std::string& c14, const std::string& c15) {
  // The head is followed by each cell plus three blanks, and then the last three columns joined by
  // three blanks with no trailing blanks.
  std::string s = head;
  for (const std::string& c : cells) {
    // A cell that is not exactly ten characters wide is reported here with its text, before the
    // whole-line comparison fails less clearly.
    EXPECT_EQ(c.size(), 10u) << "[" << c << "]";
    s += c + "   ";
  }
  return s + c13 + "   " + c14 + "   " + c15;
}

// Writes one layer of each type and one Piedmont layer with an unknown test type, all with the
// same full set of values. It then checks the head and the two rows of every layer in the summary
// table.
TEST_F(SoilEcho, SummaryRowOfEverySoilFamily) {
  units(USCS);
  // One layer of every type, then a Piedmont layer with a test type outside the table.
  const Soil_Type types[] = {Soft_Clay,
                             Soft_Clay_With_J,
                             Stiff_Clay_With_Free_Water,
                             Stiff_Clay_Without_Free_Water,
                             Stiff_Clay_Without_Free_Water_With_K,
                             Sand_Reese,
                             API_Sand,
                             Liquefied_Sand,
                             Hybrid_Liquefied_Sand,
                             Weak_Rock,
                             Vuggy_Limestone,
                             Piedmont_Residual,
                             Massive_Rock,
                             Loess,
                             Cemented_Silt,
                             Elastic_Subgrade,
                             User_PY_Curves,
                             Frozen_Soil,
                             Piedmont_Residual};
  for (int L = 1; L <= 19; ++L) {
    // Layer L spans L-1 to L ft, so the depth column reads L-1 on the top row and L on the bottom
    // row.
    layer(L, types[L - 1], L - 1.0, L, 50.0, 60.0);
    // t and b are the profile points of layer L: top 2L-1 and bottom 2L.
    const int t = 2 * L - 1, b = 2 * L;
    M.soil_profile.Soil_Strength(t) = 5;
    M.soil_profile.Soil_Strength(b) = 6;
    M.soil_profile.Residual_Strength(t) = 7;
    M.soil_profile.Residual_Strength(b) = 0;
    M.soil_profile.Friction_Angle(t) = 30;
    M.soil_profile.Friction_Angle(b) = 32;
    M.soil_profile.Intact_Rock_Strength(t) = 500;
    M.soil_profile.Intact_Rock_Strength(b) = 600;
    M.soil_profile.RQD(t) = 40;
    M.soil_profile.RQD(b) = 50;
    M.soil_profile.Epsilon_50(t) = 0;
    M.soil_profile.Epsilon_50(b) = 0.005;
    M.soil_profile.k_rm(t) = 0.0005;
    M.soil_profile.k_rm(b) = 0.0005;
    M.soil_profile.J_Factor(t) = 0.5;
    M.soil_profile.J_Factor(b) = 0.25;
    M.soil_layers.Layer_k_Top(L) = 0;
    M.soil_layers.Layer_k_Bottom(L) = 100;
    M.soil_profile.Rock_Mass_Modulus(t) = 0;
    M.soil_profile.Rock_Mass_Modulus(b) = 300;
    M.soil_profile.GSI(t) = 50;
    M.soil_profile.GSI(b) = 50;
    M.soil_profile.SPT_Blowcount(t) = 10;
    M.soil_profile.SPT_Blowcount(b) = 12;
    M.soil_profile.Cone_Tip_Resistance(t) = 20;
    M.soil_profile.Cone_Tip_Resistance(b) = 22;
    M.soil_profile.Pressuremeter_Modulus(t) = 40;
    M.soil_profile.Pressuremeter_Modulus(b) = 44;
    M.soil_profile.Elastic_Subgrade_Modulus(t) = 200;
    M.soil_profile.Elastic_Subgrade_Modulus(b) = 250;
    M.soil_profile.Intact_Rock_Modulus(t) = 900;
    M.soil_profile.Intact_Rock_Modulus(b) = 950;
    M.soil_profile.Poisson_Ratio(t) = 0.25;
    M.soil_profile.Poisson_Ratio(b) = 0.3;
    M.soil_profile.HB_mi(t) = 0;
    M.soil_profile.HB_mi(b) = 0;
    M.soil_profile.Rock_Type(t) = 35;
    // Test type 1 (SPT) at the top and 4 (PMT) at the bottom, so a Piedmont layer shows the SPT
    // blow count on one row and the pressuremeter modulus on the other.
    M.soil_profile.Field_Test_Type(t) = 1;
    M.soil_profile.Field_Test_Type(b) = 4;
    M.user_py.i_UserPY_Points(t) = 0;
    M.user_py.i_UserPY_Points(b) = 0;
  }
  // Points 37 and 38 belong to layer 19, the second Piedmont layer. Code 5 falls outside the test
  // type table.
  M.soil_profile.Field_Test_Type(37) = 5;
  M.soil_profile.Field_Test_Type(38) = 5;
  Write_Soil_Layering();
  const std::vector<std::string> r = report();
  const auto head =
      std::find(r.begin(), r.end(), std::string(24, ' ') + "Summary of Input Soil Properties");
  ASSERT_NE(head, r.end());
  // Skips the title, its closing dashes and the empty line, so the table starts at the first head
  // line.
  std::vector<std::string> table(head + 3, r.end());

  // The cell written where a column does not apply to the layer's type.
  const std::string D = "    --    ";
  const std::string def = "  default ", v0 = "      0.00";
  const std::string v5 = "    5.0000", v6 = "    6.0000", v7 = "    7.0000";
  const std::string e50 = "   0.00500", krm = "  5.00E-04", k100 = "  100.0000";
  const std::string phi1 = "   30.0000", phi2 = "   32.0000";
  struct Row_Cells {
    const char* title1;
    const char* title2;
    std::vector<std::string> top, bottom;  // C1 to C12 (C10 the test, C11 its value)
  };
  // Cells C1 to C12 of a row. C13 to C15 (intact rock modulus, Hoek-Brown mi and Poisson's ratio)
  // are passed to row() separately, because every layer shows them.
  const std::vector<std::string> dashes(12, D);
  // Copies the base cells and replaces the given 1-based columns, so {1, v5} sets C1.
  auto with = [&](std::vector<std::string> cells,
                  std::initializer_list<std::pair<int, std::string>> set) {
    for (const auto& [col, text] : set) cells[static_cast<std::size_t>(col - 1)] = text;
    return cells;
  };
  // Row order must follow the types array. For the hybrid model, column 1 shows residual strength,
  // 7 at the top and 0.00 at the bottom. Massive rock shows "Internally Computed" for its rock
  // mass modulus and the GSI in column 9.
  const std::vector<Row_Cells> rows = {
      {"       Soft        ", "       Clay        ", with(dashes, {{1, v5}, {5, def}}),
       with(dashes, {{1, v6}, {5, e50}})},
      {"     Soft Clay     ", "with User-defined J", with(dashes, {{1, v5}, {6, "    0.5000"}}),
       with(dashes, {{1, v6}, {6, "    0.2500"}})},
      {"    Stiff Clay     ", "  with Free Water  ", with(dashes, {{1, v5}, {5, def}, {7, def}}),
       with(dashes, {{1, v6}, {5, e50}, {7, k100}})},
      {"    Stiff Clay     ", "  w/o Free Water   ", with(dashes, {{1, v5}, {5, def}}),
       with(dashes, {{1, v6}, {5, e50}})},
      {"  Stiff Clay w/o   ", "Free Water, using k", with(dashes, {{1, v5}, {5, def}, {7, def}}),
       with(dashes, {{1, v6}, {5, e50}, {7, k100}})},
      {"       Sand        ", "  (Reese, et al.)  ", with(dashes, {{2, phi1}, {7, def}}),
       with(dashes, {{2, phi2}, {7, k100}})},
      {"       API         ", "       Sand        ", with(dashes, {{2, phi1}, {7, def}}),
       with(dashes, {{2, phi2}, {7, k100}})},
      {"     Liquefied     ", "       Sand        ", dashes, dashes},
      {"     Liq. Sand     ", "    Hybrid Model   ",
       with(dashes, {{1, v7}, {5, def}, {10, " (N1)60-cs"}, {11, "   10.0000"}}),
       with(dashes, {{1, v0}, {5, e50}, {10, " (N1)60-cs"}, {11, "   12.0000"}})},
      {"       Weak        ", "       Rock        ",
       with(dashes, {{3, v5}, {4, "   40.0000"}, {5, krm}, {8, def}}),
       with(dashes, {{3, v6}, {4, "   50.0000"}, {5, krm}, {8, k100}})},
      {"    Strong Rock    ", " (Vuggy Limestone) ", with(dashes, {{3, v5}}),
       with(dashes, {{3, v6}})},
      {"     Piedmont      ", "   Residual Soil   ",
       with(dashes, {{10, "    SPT   "}, {11, "   10.0000"}}),
       with(dashes, {{10, "    PMT   "}, {11, "   44.0000"}})},
      {"      Massive      ", "       Rock        ",
       with(dashes, {{3, "  500.0000"}, {8, "Internally"}, {9, "   50.0000"}}),
       with(dashes, {{3, "  600.0000"}, {8, " Computed "}, {9, "   50.0000"}})},
      {"       Loess       ", "                   ",
       with(dashes, {{10, "    CPT   "}, {11, "   20.0000"}}),
       with(dashes, {{10, "    CPT   "}, {11, "   22.0000"}})},
      {"     Cemented      ", "       Silt        ",
       with(dashes, {{1, v5}, {2, phi1}, {5, def}, {7, def}}),
       with(dashes, {{1, v6}, {2, phi2}, {5, e50}, {7, k100}})},
      {"      Elastic      ", "      Subgrade     ", with(dashes, {{12, "  200.0000"}}),
       with(dashes, {{12, "  250.0000"}})},
      {"     User Input    ", "     p-y Curves    ", dashes, dashes},
      // Frozen soil has no title: blanks of the title's width keep the columns.
      {"                   ", "                   ", dashes, dashes},
      // A test type outside the table leaves both test cells blank.
      {"     Piedmont      ", "   Residual Soil   ",
       with(dashes, {{10, "          "}, {11, "          "}}),
       with(dashes, {{10, "          "}, {11, "          "}})},
  };
  // For 5 the text "5.0000" is padded to "    5.0000". Zero prints differently, as "0.00", which
  // is why layer 1's top depth uses v0.
  auto v10 = [](int n) {  // a small whole number as Value(10): F9.4 after a blank
    std::string s = std::to_string(n) + ".0000";
    return std::string(10 - s.size(), ' ') + s;
  };
  // Four head lines, two rows for each of the 19 layers, and one closing empty line: 4 + 38 + 1 =
  // 43.
  ASSERT_EQ(table.size(), 4 + 2 * rows.size() + 1);
  // Every column is present: the fixed head and one cell of each column per line.
  const char* cells[15][4] = {
      {" Undrained", " Cohesion ", "    psf   "}, {" Angle of ", " Friction ", "    deg.  "},
      {" Uniaxial ", "    qu    ", "    psi   "}, {"          ", "   RQD %  ", "          "},
      {"    E50   ", "    or    ", "    krm   "}, {"          ", "     J    ", "  Factor  "},
      {"          ", "    kpy   ", "    pci   "}, {" Rock Mass", "  Modulus ", "    psi   "},
      {" Geologic ", " Strength ", "   Index  "}, {"  In-situ ", "   Test   ", "   Type   "},
      {"  In-situ ", "   Test   ", " Property "}, {"  Elastic ", " Subgrade ", " Mod. pci "},
      {" Int. Rock", "  Modulus ", "    psi   "}, {"Hoek-Brown", " Material ", " Index, mi"},
      {"          ", " Poisson's", "   Ratio  "}};
  std::vector<std::string> head_lines = {
      "Layer         Soil Type          Layer      Effective   ",
      "Layer           Name             Depth       Unit Wt.   ",
      " Num.     (p-y Curve Type)        ft           pcf      ",
      "-----   -------------------   ----------   ----------   "};
  for (int line = 0; line < 4; ++line)
    for (auto& col : cells)
      head_lines[line] += std::string(line < 3 ? col[line] : "----------") + "   ";
  // 56 characters of fixed head plus 15 columns of 13 characters each gives 251 characters per
  // head line.
  for (std::string& h : head_lines) EXPECT_EQ(h.size(), 56u + 15u * 13u);
  expect_lines(std::vector<std::string>(table.begin(), table.begin() + 4), head_lines);
  for (std::size_t L = 1; L <= rows.size(); ++L) {
    SCOPED_TRACE(L);
    const Row_Cells& c = rows[L - 1];
    // Only layer 13, massive rock with rock type 35 at its top, gets mi = 32 on both rows. Every
    // other layer keeps HB_mi at zero, which prints as 0.00.
    const std::string mi = L == 13 ? "   32.0000" : v0;
    std::string n = std::to_string(L);
    // The layer number is right-aligned in three characters, so 7 becomes "  7" and 19 becomes "
    // 19".
    n = std::string(3 - n.size(), ' ') + n;
    EXPECT_EQ(table[4 + 2 * (L - 1)],
              row(n + "     " + c.title1 + "   " + (L == 1 ? v0 : v10(static_cast<int>(L) - 1)) +
                      "   " + "   50.0000   ",
                  c.top, "  900.0000", mi, "    0.2500"));
    // Bottom row: eight blanks in place of the number, the second title line, the bottom depth L
    // and 60 pcf.
    EXPECT_EQ(table[5 + 2 * (L - 1)], row(std::string(8, ' ') + c.title2 + "   " +
                                              v10(static_cast<int>(L)) + "   " + "   60.0000   ",
                                          c.bottom, "  950.0000", mi, "    0.3000"));
  }
  EXPECT_EQ(table.back(), "");
}

// In SI the summary head carries metric units in the columns that sand uses. With generic units
// the summary title is left out, but the rows are still written.
TEST_F(SoilEcho, SummaryHeadInSiAndNoTitleInGenericUnits) {
  units(SI);
  layer(1, Sand_Reese, 0.0, 3.0, 8.0, 9.0);
  Write_Soil_Layering();
  std::vector<std::string> r = report();
  // The third head line shows m, kN/m3, deg. for the friction angle and kN/m3 for k. Only those
  // columns appear for a single sand layer.
  EXPECT_EQ(
      std::count(
          r.begin(), r.end(),
          " Num.     (p-y Curve Type)         m          kN/m3        deg.         kN/m3     "),
      1);

  SetUp();
  units(Generic_Units);
  layer(1, Sand_Reese, 0.0, 3.0, 8.0, 9.0);
  Write_Soil_Layering();
  r = report();
  EXPECT_EQ(
      std::count(r.begin(), r.end(), std::string(24, ' ') + "Summary of Input Soil Properties"), 0);
  // The rows are written whatever the unit system.
  EXPECT_EQ(
      std::count_if(r.begin(), r.end(),
                    [](const std::string& l) { return l.rfind("  1            Sand   ", 0) == 0; }),
      1);
}

// One unit weight case: a trace label, the unit system, the two unit weights written to the
// layers, and the lines expected after the extent remark and in the message file.
struct Unit_Weight_Case {
  const char* what;
  int iunits;
  double lo, hi;
  std::vector<std::string> report, messages;
};

// Checks the advice given when effective unit weights fall outside 20 to 140 pcf or 3.15 to 22
// kN/m3, the extreme values it prints, and the notice written for generic units.
TEST_F(SoilEcho, UnitWeightAdvice) {
  const std::vector<std::string> us_msg = {
      "",
      "**** Warning - Possible Input Data Error ****",
      "",
      "Values entered for effective unit weights of soil were outside the limits of ",
      "20 pcf or 140 pcf.",
      "",
      "This data may be erroneous. Please check your data.",
      ""};
  const std::vector<std::string> us_head = {
      "",
      "**** Warning - Possible Input Data Error ****",
      "",
      "Values entered for effective unit weights of soil were outside the limits of ",
      "20 pcf to 140 pcf.",
      ""};
  const std::string us_tail = "This data may be erroneous. Please check your data.";
  const std::vector<std::string> si_block = {
      "",
      "**** Warning - Possible Input Data Error ****",
      "",
      "Values entered for effective unit weights of soil were outside the limits of ",
      "3.15 kN/m3 to 22 kN/m3.",
      "The input data may be erroneous. Please check your data.",
      ""};
  const std::vector<std::string> generic = {
      "",
      "**** Warning ****",
      "",
      "Values of effective unit weight cannot be checked because ",
      "generic units have been selected.",
      ""};
  const std::string min_line = "The minimum input value for effective unit weight = ";
  const std::string max_line = "The maximum input value for effective unit weight = ";
  // US report text: the head, each extreme followed by an empty line, and then the closing
  // sentence with its own empty line.
  auto us = [&](const std::vector<std::string>& extremes) {
    std::vector<std::string> r = us_head;
    for (const std::string& e : extremes) r.insert(r.end(), {e, ""});
    r.insert(r.end(), {us_tail, ""});
    return r;
  };
  // SI report text: the whole block, then each extreme with an empty line. No closing sentence
  // follows the extremes.
  auto si = [&](const std::vector<std::string>& extremes) {
    std::vector<std::string> r = si_block;
    for (const std::string& e : extremes) r.insert(r.end(), {e, ""});
    return r;
  };
  // Each limit at, just inside and just outside: a value at a limit is inside the limits
  // the text quotes.
  const std::vector<Unit_Weight_Case> cases = {
      {"US, low at the limit", USCS, 20.0, 100.0, {}, {}},
      {"US, low just inside", USCS, 20.01, 100.0, {}, {}},
      {"US, low just outside", USCS, 19.99, 100.0, us({min_line + "19.99 pcf"}), us_msg},
      {"US, high at the limit", USCS, 100.0, 140.0, {}, {}},
      {"US, high just inside", USCS, 100.0, 139.99, {}, {}},
      {"US, high just outside", USCS, 100.0, 140.01, us({max_line + "140.01 pcf"}), us_msg},
      {"US, both outside", USCS, 12.3, 150.0, us({min_line + "12.30 pcf", max_line + "150.00 pcf"}),
       us_msg},
      {"SI, low at the limit", SI, 3.15, 10.0, {}, {}},
      {"SI, low just inside", SI, 3.16, 10.0, {}, {}},
      {"SI, low just outside", SI, 3.14, 10.0, si({min_line + "3.14 kN/cu. m"}), si_block},
      {"SI, high at the limit", SI, 10.0, 22.0, {}, {}},
      {"SI, high just inside", SI, 10.0, 21.99, {}, {}},
      {"SI, high just outside", SI, 10.0, 22.01, si({max_line + "22.01 kN/cu. m"}), si_block},
      {"SI, both outside", SI, 2.0, 25.0,
       si({min_line + "2.00 kN/cu. m", max_line + "25.00 kN/cu. m"}), si_block},
      {"generic units", Generic_Units, 8.0, 9.0, generic, generic},
  };
  for (const Unit_Weight_Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    units(c.iunits);
    M.options.PrintNarrowReport = true;
    M.soil_layers.i_Number_of_Layers = 0;
    layer(1, Elastic_Subgrade, 0.0, 10.0, c.lo, c.hi);
    // Layer 2 swaps the two values, so the low and the high value each appear at a top point and
    // at a bottom point.
    layer(2, Elastic_Subgrade, 10.0, 20.0, c.hi, c.lo);
    // A layer without unit weights between them gives none to the check: its zeros would
    // be below every limit.
    layer(3, Frozen_Soil, 20.0, 30.0, 0.0, 0.0);
    Write_Soil_Layering();
    std::vector<std::string> r = report();
    const auto extent = std::find_if(r.begin(), r.end(), [](const std::string& l) {
      return l.rfind(" (Depth of the lowest", 0) == 0;
    });
    ASSERT_NE(extent, r.end());
    // The extent line, its empty line, the advice, and the section's closing empty line.
    expect_lines(std::vector<std::string>(extent + 2, r.end()), join({c.report, {""}}));
    expect_lines(messages(), c.messages);
    // The remark's rows: the heading stands in both files.
    const std::string all = kavro::testing::Joined(r),
                      in_messages = kavro::testing::Joined(messages());
    if (c.iunits == Generic_Units) {
      // Generic units always write the not-checked notice. The other systems check the advice
      // block only when the case expects advice in the report.
      kavro::testing::Expect_Block_Place(msg::Unit_Weight_Not_Checked, all, in_messages);
    } else if (!c.report.empty()) {
      kavro::testing::Expect_Block_Place(msg::Unit_Weight_Advice, all, in_messages);
    }
    EXPECT_EQ(M.run.i_Error_Status, 0);
    // Advice of either kind leaves both the error status and the warning run status at zero.
    EXPECT_EQ(Warning_Run_Status(), 0);  // advice only
  }
  // Layers none of which has unit weights: no advice at all.
  SetUp();
  units(USCS);
  M.options.PrintNarrowReport = true;
  M.soil_layers.i_Number_of_Layers = 0;
  // A single frozen soil layer whose unit weights are all zero.
  layer(1, Frozen_Soil, 0.0, 10.0, 0.0, 0.0);
  Write_Soil_Layering();
  // With no layer that has unit weights, nothing goes to the message file and the report never
  // mentions unit weight.
  EXPECT_TRUE(messages().empty());
  const std::vector<std::string> r = report();
  EXPECT_EQ(std::count_if(
                r.begin(), r.end(),
                [](const std::string& l) { return l.find("unit weight") != std::string::npos; }),
            0);
}

// Checks the small text writers. The two title lines are 19 characters each, the type name is 34
// characters, a text field is 10 characters, and text of a given width is cut or right-aligned.
TEST_F(SoilEcho, SoilTypeTextWriters) {
  units(USCS);
  Write_Soil_Type_Title_Line1(5);
  // A text field pads "|" with blanks to ten characters, which is why the second title line
  // follows after nine blanks.
  Write_Text_Field("|");
  Write_Soil_Type_Title_Line2(5);
  End_Report_Line();
  Write_Soil_Type_Name(5);
  // Type 5's name fills all 34 characters. "Loess" is set inside 34 characters with 14 blanks
  // before it and 15 after.
  Write_Soil_Type_Name(14);
  End_Report_Line();
  // The numbers of no criterion (0, frozen soil, the undefined codes and one beyond them)
  // have no title: blanks of the full width.
  std::vector<int> untitled;
  // Collects every number from 0 to one beyond Soil_Type_Codes whose type has no criterion. The
  // checks that follow make sure both ends are among them.
  for (int t = 0; t <= static_cast<int>(Soil_Type_Codes) + 1; ++t)
    if (!Has_Criterion(Soil_Type_Of_Number(t))) untitled.push_back(t);
  ASSERT_EQ(untitled.front(), 0);
  ASSERT_EQ(untitled.back(), static_cast<int>(Soil_Type_Codes) + 1);
  for (int t : untitled) {
    Write_Soil_Type_Title_Line1(t);
    Write_Soil_Type_Title_Line2(t);
    Write_Soil_Type_Name(t);
    Write_Text_Field("x");
    End_Report_Line();
  }
  // The expected lines show "abc" at width 3, cut to "ab" at width 2, right-aligned as "   abc" at
  // width 6, and empty at width 0.
  Write_Text_Of_Width("abc", 3);
  Write_Text_Of_Width("abc", 2);
  Write_Text_Of_Width("abc", 6);
  Write_Text_Of_Width("abc", 0);
  // A text field keeps only the first ten characters, so this writes "Internally".
  Write_Text_Field("Internally and more");
  End_Report_Line();
  // Blanks for the two 19-character title lines and the 34-character name that an untitled type
  // writes.
  const std::string blanks(19 + 19 + 34, ' ');
  std::vector<std::string> want = {
      "  Stiff Clay w/o   " + std::string("|") + std::string(9, ' ') + "Free Water, using k",
      "Stiff Clay w/o Free Water, using k              Loess               "};
  want.insert(want.end(), untitled.size(), blanks + "x         ");
  want.insert(want.end(), {"abc", "ab", "   abc", "", "Internally"});
  expect_lines(report(), want);
}

}  // namespace
}  // namespace kavro

namespace kavro {
namespace {

// Sections and soil layers read from an input file by the readers, then echoed.
class EchoOfReadInput : public kavro::testing::Echo_Files {};

// Reads an SI input with a section and two soil layers through the readers, echoes the pile
// properties and the soil layering, and checks selected lines and the values the readers derived.
TEST_F(EchoOfReadInput, UserCurveSectionAndMassiveRockProfileInSi) {
  const std::string body =
      "OPTIONS\nUnits SI\nComputeEIOnly NO\nEND OPTIONS\n"
      "SECTIONS\n1\n1\n-13\n30\n0\n600\n1\n-500\n2\n0\n0\n100\n0.002\n"
      "SOIL LAYERS\n2\n1 0 8\n18 40 0.02\n18.5 60 0.01\n"
      "13 8 35\n21 5000 35 0.25 50 2e7 0\n21.5 6000 35 0.3 50 3e7 0\n"
      "END\n";
  // The readers must finish with status 0. On failure the report they wrote is printed.
  input_test::Input_Run run(body, SI, Analysis_Type_Pile);
  ASSERT_EQ(run.read(), 0) << ::testing::PrintToString(run.report());
  // The report and message files are opened in the fixture's directory after reading, so the echo
  // writes into them.
  ASSERT_TRUE(Report_File.open((dir_ + "/report.txt").c_str()));
  ASSERT_TRUE(Message_File.open((dir_ + "/message.txt").c_str()));
  // Sets the unit labels from the unit system the input chose.
  Set_Unit_Labels(M.options.IUNITS);
  Write_Pile_Properties();
  Write_Soil_Layering();
  EXPECT_EQ(M.run.i_Error_Status, 0);

  // The first point (0, 0) takes the stiffness of the second, 100 / 0.002.
  EXPECT_DOUBLE_EQ(M.sections.Pile_Section(1).MC_Input_EI(1, 1), 50000.0);
  EXPECT_DOUBLE_EQ(M.sections.Pile_Section(1).MC_Input_EI(2, 1), 50000.0);
  // Layer 2's points 3 and 4 both hold 32, the same constant that rock type 35 gives in the
  // Hoek-Brown test.
  EXPECT_EQ(M.soil_profile.HB_mi(3), 32.0);
  EXPECT_EQ(M.soil_profile.HB_mi(4), 32.0);

  const std::vector<std::string> r = report();
  const std::string zero20 = "      0.000000000000";
  // Each of these lines must appear exactly once: the section's two stiffness rows, its diameter
  // and thrust, and lines from the rock layer's block and the extent remark.
  const std::string rows[] = {
      "      1       " + zero20 + "     " + "              50000." + "     " + zero20,
      "      2       " + std::string("  100.00000000000000") + "     " + "              50000." +
          "     " + "    0.00200000000000",
      kv("   Section diameter", "    0.600000 m"),
      kv("   Axial Thrust Force No. (1)", " -500.000000 kN"),
      "Layer 2 is massive rock, p-y criteria by Liang et al., 2009",
      kv("   Distance from top of pile to top of layer", "    8.000000 m"),
      kv("   Undrained cohesion at top of layer", "   40.000000 kPa"),
      "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32",
      " (Depth of the lowest soil layer extends 5.000 m below the pile tip)",
  };
  for (const std::string& l : rows) EXPECT_EQ(std::count(r.begin(), r.end(), l), 1) << l;
  // The summary row of the rock layer shows its constant.
  EXPECT_EQ(std::count_if(r.begin(), r.end(),
                          [](const std::string& l) {
                            return l.rfind("  2     " + std::string("      Massive      ") + "   " +
                                               "    8.0000   " + "   21.0000   ",
                                           0) == 0 &&
                                   l.find("   32.0000   ") != std::string::npos;
                          }),
            1);
}

}  // namespace
}  // namespace kavro
