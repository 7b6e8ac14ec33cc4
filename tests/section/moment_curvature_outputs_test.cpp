// What the moment-curvature computation writes, on values set by hand: the concrete
// block, the thrust-list blocks with their plot records, the table headings of every
// column layout, the point rows, the legends and the warning block, the summary and
// factored tables, plot Lines 4acd and 5acd, and the M_vs_EI report files with the cases in
// which a curve gets none.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/errors.h"
#include "section/curve_fixture.h"
#include "section/moment_curvature.h"
#include "support/temp_files.h"

namespace kavro::test {
namespace {

using Lines = std::vector<std::string>;

// Numeric fields, blanks to column 104 and the label of a plot record.
std::string Record(const std::string& fields, const std::string& label) {
  // Builds the expected plot record: the numeric fields, then blanks so that the label always
  // starts at index 104. For example, "    4" gets 99 blanks before its label.
  std::string s = fields;
  // resize pads a short field string with blanks and cuts one longer than 104 characters, so the
  // label's position never moves.
  s.resize(104, ' ');
  return s + label;
}

// Every test of this fixture starts in US customary units with the labels below. A test may call
// Labels again to switch units for the writes that follow.
class Outputs : public Curve_Test {
 protected:
  void SetUp() override {
    // The base fixture's setup runs first, so the unit labels set next are in place before any
    // writer runs.
    Curve_Test::SetUp();
    Labels(USCS);
  }
  // Sets the unit system through Use_Units and the run option together, and fills the label
  // strings the writers print. Being static, it works only on the shared model M.
  static void Labels(std::int32_t units) {
    Use_Units(units);
    M.options.IUNITS = units;
    const bool us = units == USCS;
    M.section_labels.Lbl_Force = us ? "kips" : "kN";
    M.section_labels.Lbl_Stress = us ? "ksi" : "kPa";
    M.section_labels.Lbl_Length = us ? "in" : "m";
    // Label_Stress names the unit of the concrete properties block, which prints strengths in psi
    // (4.0 ksi appears there as 4000. psi). Lbl_Stress heads the ksi stress columns of the curve
    // tables. The trailing blank belongs to the label.
    M.labels.Label_Stress = us ? "psi " : "kPa ";
    M.labels.Label_Moment_Wide = us ? "in-kip" : "kN-m";
  }
  // Lines of the report from the first line equal to `first`, `count` of them.
  Lines From(const std::string& first, std::size_t count) {
    // The report is read afresh on each call, so lines written after an earlier From call are
    // included.
    const Lines rep = report();
    const long at = find_line(rep, first);
    // A missing heading yields a one-line result naming it, so the comparison fails with a
    // readable difference instead of indexing past the report.
    if (at < 0) return {"missing: " + first};
    // The end is clamped to the report's size, so fewer than count lines come back when the report
    // ends early, and the comparison shows the shortfall.
    const std::size_t end = std::min(rep.size(), static_cast<std::size_t>(at) + count);
    return Lines(rep.begin() + at, rep.begin() + static_cast<long>(end));
  }
};

// ---------------------------------------------------------------------------------------
// Report blocks
// ---------------------------------------------------------------------------------------

TEST_F(Outputs, ConcreteBlockInPsiOrKilopascals) {
  // Inputs are in ksi, as the section model holds them. Ec = 57 sqrt(4000) = 3604.997 ksi prints
  // as 3604997. psi, fr = -0.0075 sqrt(4000) = -0.474341649 ksi prints as -474.341649 psi, and
  // eps0 = 1.7 x 4 / 3604.997 = 0.001886.
  M.section_model.i_Geometry_Code = Geometry_Circle;
  M.section_model.i_Material_Code = Material_Bars;
  M.section_model.rd_Fc = 4.0;
  M.section_model.rd_Ec = 57.0 * std::sqrt(4000.0);
  M.section_model.rd_Fr = -0.0075 * std::sqrt(4000.0);
  M.section_model.rd_Eps0 = 1.7 * 4.0 / M.section_model.rd_Ec;
  M.section_model.rd_Eps_Crack = -0.000115370;
  M.section_model.rd_Aggregate_Size = 0.75;
  Write_Concrete_Properties();
  EXPECT_EQ(From("Concrete Properties:", 8),
            (Lines{"Concrete Properties:", "--------------------", "",
                   key("Compressive Strength of Concrete", "=        4000. psi"),
                   key("Modulus of Elasticity of Concrete", "=     3604997. psi"),
                   key("Modulus of Rupture of Concrete", "=  -474.341649 psi"),
                   key("Compression Strain at Peak Stress", "=     0.001886"),
                   key("Tensile Strain at Fracture of Concrete", "=   -0.0001154")}));
  // The aggregate size line is the block's last line; From checked only up to the fracture strain
  // line.
  EXPECT_EQ(report().back(), key("Maximum Coarse Aggregate Size", "=     0.750000 in"));

  // Strands, SI: kilopascals as they are, the rupture of prestressed concrete.
  Labels(SI);
  M.section_model.i_Material_Code = Material_Strand_270;
  // 41368.6 kPa prints rounded to a whole number with a trailing point, 41369. The modulus,
  // rupture and strains keep their earlier values, so only the strength, the rupture label and the
  // aggregate line are checked.
  M.section_model.rd_Fc = 41368.6;
  M.section_model.rd_Aggregate_Size = 0.019;
  Write_Concrete_Properties();
  const Lines rep = report();
  // Counting back from the end, the block's last six lines are strength, modulus, rupture, peak
  // strain, fracture strain and aggregate size, which puts the rupture label at size - 4.
  EXPECT_EQ(rep[rep.size() - 6], key("Compressive Strength of Concrete", "=       41369. kPa"));
  EXPECT_EQ(rep[rep.size() - 4].substr(0, 42), "Modulus of Rupture of Prestressed Concrete");
  EXPECT_EQ(rep.back(), key("Maximum Coarse Aggregate Size", "=     0.019000 m"));

  // Nothing for a steel pipe.
  const std::size_t lines = rep.size();
  // Only the geometry changes. A pipe gets no concrete block even with the concrete values still
  // set, so the report keeps its line count.
  M.section_model.i_Geometry_Code = Geometry_Pipe;
  Write_Concrete_Properties();
  EXPECT_EQ(report().size(), lines);
}

// The thrust-list block of each analysis mode, its plot record at section 1 only, and the
// thrust table.
struct List_Case {
  const char* name;
  std::int32_t analysis;
  bool lrfd;
  // section becomes the run's current section; listed and kept go straight to
  // Write_Thrust_List_Block as its two arguments.
  std::int32_t section, listed, kept;
  Lines block;
  std::string record;  // "" for none
};

class Thrust_List : public Outputs, public ::testing::WithParamInterface<List_Case> {};

TEST_P(Thrust_List, BlockAndRecordOfTheMode) {
  const List_Case& c = GetParam();
  M.options.i_Analysis_Type = c.analysis;
  M.options.UseLRFD = c.lrfd;
  M.run.i_Current_Section = c.section;
  // The plot record counts this run list (4), or the LRFD count set next (3), not the listed
  // argument. In the Conventional case listed is 2 and the record still reads 4.
  Use_Thrusts({-100.5, 0.0, 250.0, 300.0});  // the run's list
  M.axial_thrusts.i_Number_of_LRFD_Thrusts = 3;
  // The block is written first and the thrust table second, so the expected report is the mode's
  // block followed by the five table lines.
  Write_Thrust_List_Block(c.listed, c.kept);
  M.section_thrusts.i_Section_Thrusts = 2;
  M.section_thrusts.Section_Thrust(1) = -100.5;
  M.section_thrusts.Section_Thrust(2) = 1234.5678;
  // The table prints each thrust with three decimals, rounding 1234.5678 to 1234.568, under the
  // force label set by Labels.
  Write_Thrust_Table();
  Lines expected = c.block;
  for (const char* l : {"   Number     Axial Thrust Force", "                   kips",
                        "   ------     ------------------", "      1             -100.500",
                        "      2             1234.568"})
    expected.push_back(l);
  // Comparing the whole report also shows that the two writers add nothing beyond the block and
  // the table.
  EXPECT_EQ(report(), expected);
  const Lines p = plot();
  // An empty record means no plot line at all, as in the cases below whose current section is not
  // 1.
  if (c.record.empty()) {
    EXPECT_TRUE(p.empty());
  } else {
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], c.record);
  }
}

// Only the EI-only case whose kept count (2) is below its listed count (4) carries the valid-range
// sentence. The LRFD case takes its record count from i_Number_of_LRFD_Thrusts.
INSTANTIATE_TEST_SUITE_P(
    Modes, Thrust_List,
    ::testing::Values(
        List_Case{"BendingOnlyWithThrustsDropped",
                  Analysis_Type_EI_Only,
                  false,
                  1,
                  4,
                  2,
                  {"",
                   "The following computations were performed only for the axial thrust values "
                   "in the valid range.",
                   "", "", "Input Axial Thrust Forces:", "--------------------------", "",
                   "Number of Axial Thrust Force Values Determined from Input Data = 2", ""},
                  Record("    4", "Line 3d : Number of axial thrusts for EI-only computations")},
        List_Case{"BendingOnlySecondSection",
                  Analysis_Type_EI_Only,
                  false,
                  2,
                  2,
                  2,
                  {"", "", "Input Axial Thrust Forces:", "--------------------------", "",
                   "Number of Axial Thrust Force Values Determined from Input Data = 2", ""},
                  ""},
        List_Case{
            "Lrfd",
            Analysis_Type_Pile,
            true,
            1,
            2,
            2,
            {"", "",
             "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2", ""},
            Record("    3", "Line 3c : Number of axial thrusts for LRFD analyses")},
        List_Case{
            "Conventional",
            Analysis_Type_Pile,
            false,
            1,
            2,
            2,
            {"", "", "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2",
             ""},
            Record("    4", "Line 3a : Number of axial thrusts for conventional analysis")},
        List_Case{
            "ConventionalSecondSection",
            Analysis_Type_Pile,
            false,
            2,
            2,
            2,
            {"", "", "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2",
             ""},
            ""}),
    [](const ::testing::TestParamInfo<List_Case>& p) { return p.param.name; });

// The heading of a thrust's table: the thrust line and four rows of the section's columns.
struct Heading_Case {
  const char* name;
  std::int32_t geometry, material, units;
  bool narrow;
  // The four rows that follow the thrust line: two title rows, the units row and the dash row.
  Lines rows;
};

class Heading : public Outputs, public ::testing::WithParamInterface<Heading_Case> {};

TEST_P(Heading, ColumnsOfTheSection) {
  const Heading_Case& c = GetParam();
  Labels(c.units);
  M.section_model.i_Geometry_Code = c.geometry;
  M.section_model.i_Material_Code = c.material;
  M.options.PrintNarrowReport = c.narrow;
  // The heading prints the thrust at i_Current_Thrust, so entry 2 (-100.25, printed -100.250) is
  // read, not entry 1.
  M.section_curves.i_Current_Thrust = 2;
  M.section_thrusts.Section_Thrust(2) = -100.25;
  std::int32_t mode = 1;
  Write_Moment_Curvature_Heading(mode);
  // The thrust line has one width in both unit systems: "kips" takes four trailing blanks and "kN"
  // six, so each unit field is eight characters.
  Lines expected = {"", "",
                    c.units == USCS ? "Axial Thrust Force =   -100.250 kips    "
                                    : "Axial Thrust Force =   -100.250 kN      ",
                    ""};
  for (const auto& r : c.rows) expected.push_back(r);
  EXPECT_EQ(report(), expected);

  // Nothing under PrintSummaryOnly.
  M.options.PrintSummaryOnly = true;
  // The same mode with PrintSummaryOnly set leaves the report exactly as it was.
  Write_Moment_Curvature_Heading(mode);
  EXPECT_EQ(report(), expected);
}

// The wide table of reinforced and prestressed sections without casing.
const Lines kConcrete_Rows = {
    "    Bending       Bending       Bending      Depth to      Max Comp      Max Tens      Max "
    "Conc      Max Steel  Run",
    "   Curvature      Moment       Stiffness      N Axis        Strain        Strain        "
    "Stress        Stress    Msg",
    "    rad/in.       in-kip        kip-in2         in           in/in         in/in          ksi "
    "          ksi        ",
    "------------- ------------- ------------- ------------- ------------- ------------- "
    "------------- ------------- ---"};

// The wide concrete layouts add a column per extra material, first Max Casing and then Max Core. A
// pipe shows only the total stress. The narrow layout keeps the first four columns whatever the
// geometry, each 16 wide with three blanks between them.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Heading,
    ::testing::Values(
        Heading_Case{"WideRoundShaft", Geometry_Circle, Material_Bars, USCS, false, kConcrete_Rows},
        Heading_Case{"WideHollowPrestressed", Geometry_Circle_With_Void, Material_Strand_270, USCS,
                     false, kConcrete_Rows},
        Heading_Case{"WideCasingAndCore",
                     Geometry_Cased_Circle_With_Core,
                     Material_Bars,
                     USCS,
                     false,
                     {"    Bending       Bending       Bending      Depth to      Max Comp      "
                      "Max Tens      Max Conc      Max Steel    Max Casing     Max Core   Run",
                      "   Curvature      Moment       Stiffness      N Axis        Strain        "
                      "Strain        Stress        Stress        Stress        Stress    Msg",
                      "    rad/in.       in-kip        kip-in2         in           in/in         "
                      "in/in          ksi           ksi           ksi           ksi        ",
                      "------------- ------------- ------------- ------------- ------------- "
                      "------------- ------------- ------------- ------------- ------------- ---"}},
        Heading_Case{"WideCasing",
                     Geometry_Cased_Circle,
                     Material_Bars,
                     USCS,
                     false,
                     {"    Bending       Bending       Bending      Depth to      Max Comp      "
                      "Max Tens      Max Conc      Max Steel    Max Casing  Run",
                      "   Curvature      Moment       Stiffness      N Axis        Strain        "
                      "Strain        Stress        Stress        Stress    Msg",
                      "    rad/in.       in-kip        kip-in2         in           in/in         "
                      "in/in          ksi           ksi           ksi        ",
                      "------------- ------------- ------------- ------------- ------------- "
                      "------------- ------------- ------------- ------------- ---"}},
        Heading_Case{"WidePipeSi",
                     Geometry_Pipe,
                     Material_Steel,
                     SI,
                     false,
                     {"    Bending       Bending       Bending      Depth to      Max Total  Run",
                      "   Curvature      Moment       Stiffness      N Axis        Stress    Msg",
                      "     rad/m         kN-m          kN-m2          m             kPa        ",
                      "------------- ------------- ------------- ------------- ------------- ---"}},
        Heading_Case{
            "NarrowSi",
            Geometry_Cased_Circle_With_Core,
            Material_Bars,
            SI,
            true,
            {"     Bending            Bending            Bending           Depth to       Run",
             "    Curvature           Moment            Stiffness           N Axis        Msg",
             "      rad/m              kN-m               kN-m2               m              ",
             "----------------   ----------------   ----------------   ----------------   ---"}}),
    [](const ::testing::TestParamInfo<Heading_Case>& p) { return p.param.name; });

// Point rows follow the heading's columns; the run message closes them without a gap.
TEST_F(Outputs, PointRowsAndTheWarningBlock) {
  // A steel pipe uses the five-column layout, and the fifth column, Max Total Stress, prints
  // rd_Max_Casing_Stress (-5.0 here).
  M.section_model.i_Geometry_Code = Geometry_Pipe;
  M.section_model.i_Material_Code = Material_Steel;
  std::int32_t mode = 1;
  M.section_curves.i_Current_Thrust = 1;
  M.section_thrusts.Section_Thrust(1) = 0.0;
  Write_Moment_Curvature_Heading(mode);
  // Curve 1 gets two points; rows are written up to i_Curve_Points.
  M.section_curves.i_Curve_Points(1) = 2;
  for (long i = 1; i <= 2; ++i) {
    M.section_curves.rd_Curvature(1, i) = 1.0 * i;
    M.section_curves.rd_Moment(1, i) = 2.0;
    M.section_curves.rd_EI(1, i) = 3.0;
    M.section_curves.rd_NA_Depth(1, i) = 4.0;
    M.section_curves.rd_Max_Casing_Stress(1, i) = -5.0;
  }
  // The three-character run message is appended right after the last number: blanks for point 1, "
  // Y " for point 2.
  M.section_curves.Run_Message(1, 1) = "   ";
  M.section_curves.Run_Message(1, 2) = " Y ";
  Write_Curve_Rows(1);
  // The argument appears as the thrust number in the warning; the 150 comes from the block itself.
  Write_Warning_305_Block(3);
  const Lines rep = report();
  // 4 heading lines, 4 column rows, 2 point rows and the 8 lines of the warning.
  ASSERT_EQ(rep.size(), 4u + 4u + 2u + 8u);
  EXPECT_EQ(rep[8], "    1.0000000     2.0000000     3.0000000     4.0000000    -5.0000000    ");
  EXPECT_EQ(rep[9], "    2.0000000     2.0000000     3.0000000     4.0000000    -5.0000000  Y ");
  EXPECT_EQ(
      Lines(rep.begin() + 10, rep.end()),
      (Lines{"", "Warning: 150 values were calculated for moment-curvature for axial thrust 3.", "",
             "This usually indicates that the pile is too weak or is under-reinforced,",
             "where all reinforcing steel has yielded.",
             "The input data should be examined and the amount of steel reinforcement ",
             "should be increased if necessary.", ""}));

  // With PrintSummaryOnly the rows are suppressed and the report keeps its size.
  M.options.PrintSummaryOnly = true;
  Write_Curve_Rows(1);
  EXPECT_EQ(report().size(), rep.size());
}

TEST_F(Outputs, LegendsOfPipeAndConcrete) {
  std::int32_t mode = 1;
  M.section_model.i_Geometry_Code = Geometry_Pipe;
  // A pipe gets only a blank line, the title, a blank line and its one-line yield legend.
  Write_Run_Message_Definitions(mode);
  EXPECT_EQ(report(), (Lines{"", "Definition of Run Messages:", "",
                             "   Y = part of pipe section has yielded."}));

  M.section_model.i_Geometry_Code = Geometry_Circle;
  Write_Run_Message_Definitions(mode);
  const Lines rep = report();
  // The first four lines are the pipe legend written just before, so the circle's legend starts at
  // index 4.
  EXPECT_EQ(Lines(rep.begin() + 4, rep.end()),
            (Lines{"", "", "Definitions of Run Messages and Notes:",
                   "--------------------------------------", "",
                   "  C = concrete in section has cracked in tension.",
                   "  Y = stress in reinforcing steel has reached yield stress.",
                   "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                   "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                   "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                   "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                   "      section depth.", "",
                   "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                   "Position of neutral axis is measured from edge of compression side of pile.",
                   "Compressive stresses and strains are positive in sign.",
                   "Tensile stresses and strains are negative in sign."}));

  // Only in mode 1, and not under PrintSummaryOnly.
  std::int32_t other = 2;
  // Mode 2 writes nothing, and neither does mode 1 once PrintSummaryOnly is set.
  Write_Run_Message_Definitions(other);
  M.options.PrintSummaryOnly = true;
  Write_Run_Message_Definitions(mode);
  EXPECT_EQ(report().size(), rep.size());
}

// ---------------------------------------------------------------------------------------
// Capacity tables
// ---------------------------------------------------------------------------------------

// One thrust of 100 kips, capacity 1000 in-kip at 0.003; the bending stiffness at phi x
// 1000 on the curve (500, 4e5), (1000, 3e5), (1500, 2e5) is 4e5 - 200 (phi x 1000 - 500).
TEST_F(Outputs, ConcreteSummaryWithFactoredCapacities) {
  // mc_tables gives the point count 3, while section_curves holds the moments and stiffnesses of
  // thrust 1 that the factored rows interpolate.
  M.section_model.i_Geometry_Code = Geometry_Circle;
  M.section_thrusts.i_Section_Thrusts = 1;
  M.section_thrusts.Section_Thrust(1) = 100.0;
  M.section_curves.rd_Mcap(1) = 1000.0;
  M.section_curves.rd_Mcap_Strain(1) = 0.003;
  M.mc_tables.i_MC_Points(1, 1) = 3;
  const double moment[3] = {500.0, 1000.0, 1500.0}, ei[3] = {4e5, 3e5, 2e5};
  for (long i = 1; i <= 3; ++i) {
    M.section_curves.rd_Moment(1, i) = moment[i - 1];
    M.section_curves.rd_EI(1, i) = ei[i - 1];
  }
  // The argument appears as the section number in the title.
  Write_Capacity_Summary(1);
  const std::string dashes(80, '-');
  // Each factored row scales the nominal values by phi. For 0.70 the thrust is 70 and the moment
  // 700, which lies between 500 and 1000, where EI drops 200 per in-kip, so EI = 4e5 - 200 x 200 =
  // 360000. Phi 0.65 and 0.75 give 370000 and 350000 the same way.
  const Lines expected = {
      "",
      "",
      dashes,
      "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1",
      dashes,
      "",
      "Moment values interpolated at maximum compressive strain = 0.003",
      "or maximum developed moment if pile fails at smaller strains.",
      "",
      " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.",
      "  No.              kips                 in-kip               Strain",
      " ----         ----------------     ------------------     ------------",
      "   1               100.000              1000.000           0.00300000",
      "",
      "Note that the values of moment capacity in the table above are not ",
      "factored by a strength reduction factor (phi-factor).",
      "",
      "In ACI 318, the value of the strength reduction factor depends on whether ",
      "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).",
      "",
      "The above values should be multiplied by the appropriate strength reduction ",
      "factor to compute ultimate moment capacity according to ACI 318, Section ",
      "9.3.2.2 or the value required by the design standard being followed.",
      "",
      "The following table presents factored moment capacities and corresponding ",
      "bending stiffnesses computed for common resistance factor values used for ",
      "reinforced concrete sections.",
      "",
      "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
      "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ",
      " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ",
      "-----  ------------  ------------  ------------  ------------  ------------",
      "   1       0.65       1000.000000     65.000000    650.000000       370000.",
      " ",
      "   1       0.70       1000.000000     70.000000    700.000000       360000.",
      " ",
      "   1       0.75       1000.000000     75.000000    750.000000       350000.",
      "",
      ""};
  EXPECT_EQ(report(), expected);
}

TEST_F(Outputs, PipeSummaryWithItsNotes) {
  // A pipe in SI: its own column layout and notes, with no factored table.
  Labels(SI);
  M.section_model.i_Geometry_Code = Geometry_Pipe;
  M.section_thrusts.i_Section_Thrusts = 2;
  M.section_thrusts.Section_Thrust(1) = 0.0;
  M.section_thrusts.Section_Thrust(2) = 100.0;
  M.section_curves.rd_Mcap(1) = 9874.25;
  M.section_curves.rd_Mcap(2) = 3461.0;
  // Section 3 appears only in the title; the capacities come from rd_Mcap of thrusts 1 and 2.
  Write_Capacity_Summary(3);
  const Lines rep = report();
  // 6 title lines, 5 heading rows, 2 thrust rows, a blank and 9 note lines, then 4 closing blanks:
  // 27 in all.
  ASSERT_EQ(rep.size(), 6u + 5u + 2u + 10u + 4u);
  EXPECT_EQ(rep[3], "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 3");
  // Capacities print as whole numbers with a point, so 9874.25 shows as 9874.
  EXPECT_EQ(Lines(rep.begin() + 6, rep.begin() + 14),
            (Lines{"                                            Nominal    ",
                   "Load               Axial                    Moment     ",
                   " No.              Thrust                   Capacity    ",
                   "                    kN                       kN-m      ",
                   "----         ----------------          ----------------",
                   "  1                0.00000000                     9874.",
                   "  2            100.0000000000                     3461.", ""}));
  EXPECT_EQ(rep[14], "Note that the values in the above table are not factored by a strength");
  EXPECT_EQ(rep[22], "design standard being followed.");
  // Every line after the last note is blank.
  for (std::size_t k = 23; k < rep.size(); ++k) EXPECT_EQ(rep[k], "") << k;
}

// ---------------------------------------------------------------------------------------
// Plot records and M_vs_EI report files
// ---------------------------------------------------------------------------------------

class Curve_Files : public Outputs {
 protected:
  // Two curves of section s: (1.5 kip-in, 2.0, 0.75), then a point that is not a number;
  // the section was given two thrusts and kept both.
  static void Two_Curves(long s = 2) {
    // i_Section_Thrusts is how many thrusts the section kept, i_Listed_Thrusts how many it was
    // given; both are 2 here.
    M.section_thrusts.i_Section_Thrusts = 2;
    M.section_thrusts.i_Listed_Thrusts = 2;
    for (long j = 1; j <= 2; ++j) {
      M.section_thrusts.Section_Thrust(j) = j == 1 ? -100.0 : 250.0;
      M.mc_tables.i_MC_Points(s, j) = 2;
      M.mc_tables.Nominal_Moment_Capacity(s, j) = 2500.0;
      M.mc_tables.MC_Moment(s, j, 1) = 1.5;
      M.mc_tables.MC_EI(s, j, 1) = 2.0;
      M.mc_tables.MC_Curvature(s, j, 1) = 0.75;
      // Only point 2's moment is not a number; its EI and curvature are ordinary values.
      M.mc_tables.MC_Moment(s, j, 2) = std::numeric_limits<double>::quiet_NaN();
      M.mc_tables.MC_EI(s, j, 2) = 3.0;
      M.mc_tables.MC_Curvature(s, j, 2) = 0.5;
    }
  }
  // Naming entry k also raises the count of names to k when needed, so a test can name entry 4
  // without naming entries 1 to 3.
  void Name(long k, const std::string& name) {
    M.files.MEI_Report_Names(k) = name;
    if (k > M.files.i_Number_of_MEI_Reports)
      M.files.i_Number_of_MEI_Reports = static_cast<std::int32_t>(k);
  }
};

// Section 2 of two thrusts takes entries 3 and 4 of the list. Moments in inch-pounds in
// the files, a point that is not a number as two zeros; the plot shows the table values.
TEST_F(Curve_Files, RecordsAndFilesOfUsCustomaryCurves) {
  Two_Curves();
  // Entry 1 belongs to section 1, which is not written here, so first.txt must not appear.
  Name(1, dir() + "/first.txt");
  Name(3, dir() + "/third.txt");
  Name(4, dir() + "/fourth.txt");
  // Section 2 with two thrusts given maps thrust j to entry (2 - 1) x 2 + j: thrust 1 to entry 3,
  // thrust 2 to entry 4.
  Write_Curve_Records(2);
  const std::string label4 =
      "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
      "Section 2, Thrust ";
  const std::string label5 =
      "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=";
  // Each curve gives one 4acd record, then one 5acd record per point. In US units the capacity
  // 2500 appears as 2.5, and the NaN moment is printed as NaN in the plot.
  EXPECT_EQ(
      plot(),
      (Lines{record("    2           -1.0000000E+02  2.5000000E+00", label4 + "1"),
             record("  1.5000000E+00  2.0000000E+00  7.5000000E-01", label5 + "1, CurvPnt#=1"),
             record("            NaN  3.0000000E+00  5.0000000E-01", label5 + "1, CurvPnt#=2"),
             record("    2            2.5000000E+02  2.5000000E+00", label4 + "2"),
             record("  1.5000000E+00  2.0000000E+00  7.5000000E-01", label5 + "2, CurvPnt#=1"),
             record("            NaN  3.0000000E+00  5.0000000E-01", label5 + "2, CurvPnt#=2")}));
  // US files hold moments in inch-pounds (1.5 x 1000 = 1.5E+03) beside the curvature. The NaN
  // point becomes two zeros, and EI is not written.
  const Lines mei = {" 1.50000000E+03 7.50000000E-01", " 0.00000000E+00 0.00000000E+00"};
  EXPECT_EQ(kavro::testing::read_lines(dir() + "/third.txt"), mei);
  EXPECT_EQ(kavro::testing::read_lines(dir() + "/fourth.txt"), mei);
  EXPECT_FALSE(std::filesystem::exists(dir() + "/first.txt"));
  // Usable names produce no runtime message lines.
  EXPECT_TRUE(messages().empty());
}

// SI: the capacity and the moments as they are, the SI labels; a file is replaced.
TEST_F(Curve_Files, RecordsOfSiCurvesReplaceTheFile) {
  Labels(SI);
  Two_Curves();
  // One thrust kept of one given puts thrust 1 of section 2 at entry (2 - 1) x 1 + 1 = 2.
  M.section_thrusts.i_Section_Thrusts = 1;
  M.section_thrusts.i_Listed_Thrusts = 1;
  // A real moment replaces the NaN, so the file's second line shows it as given: 4.0, unscaled in
  // SI.
  M.mc_tables.MC_Moment(2, 1, 2) = 4.0;
  Name(2, dir() + "/second.txt");
  {
    // The file starts with three old lines. The read-back shows only the two new ones, so the file
    // is rewritten, not appended to.
    FILE* f = std::fopen((dir() + "/second.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("old\nold\nold\n", f);
    std::fclose(f);
  }
  Write_Curve_Records(2);
  const Lines p = plot();
  // Only thrust 1 is kept, giving one 4acd record and two 5acd records.
  ASSERT_EQ(p.size(), 3u);
  // In SI the capacity keeps its value: 2500 appears as 2.5E+03.
  EXPECT_EQ(p[0],
            record("    2           -1.0000000E+02  2.5000000E+03",
                   "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                   "(kN-m), Section 2, Thrust 1"));
  EXPECT_EQ(p[2].substr(104),
            "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
            "Sect#=2, AxLd#=1, CurvPnt#=2");
  EXPECT_EQ(kavro::testing::read_lines(dir() + "/second.txt"),
            (Lines{" 1.50000000E+00 7.50000000E-01", " 4.00000000E+00 5.00000000E-01"}));
}

// Sections that keep fewer thrusts than they were given count their entries in the
// thrusts given, so that no two curves share a file: of a list of three, section 1 keeps
// two (entries 1 and 2, entry 3 unused) and section 2 keeps three (entries 4 to 6). A
// section that keeps every thrust takes the entries of a list of its own length.
TEST_F(Curve_Files, SectionsKeepingFewerThrustsTakeEntriesOfTheirOwn) {
  for (long k = 1; k <= 6; ++k) Name(k, dir() + "/e" + std::to_string(k) + ".txt");
  // Section 1 kept 2 of the 3 thrusts given, which gives entries (1 - 1) x 3 + j = 1 and 2 and
  // leaves entry 3 unused.
  Two_Curves(1);
  M.section_thrusts.i_Listed_Thrusts = 3;
  Write_Curve_Records(1);
  // Two_Curves resets both counts to 2, so they are raised to 3 after it; section 2's entries
  // become 3 + j = 4, 5 and 6.
  Two_Curves(2);
  M.section_thrusts.i_Section_Thrusts = 3;
  M.section_thrusts.i_Listed_Thrusts = 3;
  M.section_thrusts.Section_Thrust(3) = 400.0;
  // The third curve has a single point with moment 7.0, written as 7.0E+03 in e6.txt.
  M.mc_tables.i_MC_Points(2, 3) = 1;
  M.mc_tables.MC_Moment(2, 3, 1) = 7.0;
  M.mc_tables.MC_Curvature(2, 3, 1) = 0.25;
  Write_Curve_Records(2);
  const Lines mei = {" 1.50000000E+03 7.50000000E-01", " 0.00000000E+00 0.00000000E+00"};
  for (long k : {1, 2, 4, 5})
    EXPECT_EQ(kavro::testing::read_lines(dir() + "/e" + std::to_string(k) + ".txt"), mei) << k;
  EXPECT_FALSE(std::filesystem::exists(dir() + "/e3.txt"));
  EXPECT_EQ(kavro::testing::read_lines(dir() + "/e6.txt"), Lines{" 7.00000000E+03 2.50000000E-01"});
  const Lines p = plot();
  // Section 1 gives 2 x (1 + 2) = 6 records. Section 2 gives 6 for its first two thrusts plus 1 +
  // 1 for the third, making 14. Index 12 is the third thrust's 4acd record: 1 point, thrust 400.
  ASSERT_EQ(p.size(), 14u);
  EXPECT_EQ(p[12].substr(0, 30), "    1            4.0000000E+02");
  EXPECT_TRUE(messages().empty());
}

// A curve whose entry the list does not give, names blank, or names a file that cannot be
// created gets no file and one runtime message line; the plot records and the other
// curves are written all the same. A file that cannot be created adds its name and the
// system's reason; so does the list for the entries it could not give, when it could not
// be read to its end (a blank name that it did give has no reason). Only the file that
// cannot be created is warning 404: its lines stand under the warning's heading, in the
// report as well, and it counts once.
TEST_F(Curve_Files, CurvesWithoutAUsableName) {
  const std::string fourth = dir() + "/no/such/directory/fourth.txt";
  // Builds the expected message line for section s, thrust j and the entry number, ending with the
  // reason text given.
  const auto line = [](int s, int j, int entry, const char* what) {
    return "No M_vs_EI report file for section " + std::to_string(s) + ", axial thrust " +
           std::to_string(j) + ": entry " + std::to_string(entry) +
           " of the M_vs_EI report file names " + what;
  };
  const std::string blank = "is missing or blank.";
  const std::string no_list = "File: M_vs_EI_report_names.txt: Input/output error";
  // Both passes use the same names. The second pass sets the list's read reason to EIO, so reason
  // lines are added.
  for (const bool list_read : {true, false}) {
    SCOPED_TRACE(list_read ? "list read to its end" : "list not read to its end");
    ASSERT_TRUE(Message_File.open((dir() + "/messages.txt").c_str()));
    ASSERT_TRUE(Report_File.open((dir() + "/report.txt").c_str()));
    ASSERT_TRUE(Plot_File.open((dir() + "/plot.txt").c_str()));
    // Cleared so that the 404 count checked below belongs to this pass alone.
    M.warnings.Warning_Count.clear();
    Two_Curves(2);
    Two_Curves(3);
    // A name of blanks only counts as blank.
    Name(3, "   ");
    Name(4, fourth);
    M.files.i_MEI_Names_Reason = list_read ? 0 : EIO;
    // Entry 3 is blank, and entry 4 is a path under a directory that does not exist.
    Write_Curve_Records(2);  // entries 3 and 4
    // Only four names exist, so entries 5 and 6 lie beyond the list.
    Write_Curve_Records(3);  // entries 5 and 6, beyond the four names
    EXPECT_EQ(plot().size(), 12u);
    // The expected lines for the file that cannot be created: the warning heading, its message
    // line, and the path with the system's reason.
    const Lines not_created = {"**** Warning - M_vs_EI Report File Not Created ****",
                               line(2, 2, 4, "cannot be created."),
                               "File: " + fourth + ": No such file or directory"};
    // Message lines follow the curves in order: entry 3, entry 4's warning block, then entries 5
    // and 6, each of these last two followed by the list's reason when the list was not read to
    // its end.
    Lines want = {line(2, 1, 3, blank.c_str())};
    want.insert(want.end(), not_created.begin(), not_created.end());
    want.push_back(line(3, 1, 5, blank.c_str()));
    // "Input/output error" is the system's text for EIO. Blank entry 3 never gets it, because the
    // list did give that entry.
    if (!list_read) want.push_back(no_list);
    want.push_back(line(3, 2, 6, blank.c_str()));
    if (!list_read) want.push_back(no_list);
    EXPECT_EQ(messages(), want);
    // The report carries only the warning block; the blank and missing entries go to the messages
    // alone.
    EXPECT_EQ(report(), not_created);
    EXPECT_EQ(M.warnings.Warning_Count(404), 1);
    // The run status reports the warning as -404.
    EXPECT_EQ(Warning_Run_Status(), -404);
  }
}

// A name that is the run's input or one of its outputs would destroy that file: the curve
// gets no file and its message line, and the file keeps its contents.
TEST_F(Curve_Files, NamesOfTheRunsOwnFilesAreNotReplaced) {
  Two_Curves();
  // Both files exist with one line of content before the curves are written.
  const std::string input = dir() + "/pile.kvi", report = dir() + "/pile.out";
  for (const std::string& f : {input, report}) {
    FILE* out = std::fopen(f.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("keep\n", out);
    std::fclose(out);
  }
  M.files.Input_File_Name = input;
  M.files.Report_File_Name = report;
  Name(3, input);
  // The "/./" spelling still names the report file, so the run's own files are recognised even
  // when the name is not an exact string match.
  Name(4, dir() + "/./pile.out");
  Write_Curve_Records(2);
  EXPECT_EQ(messages(),
            (Lines{"No M_vs_EI report file for section 2, axial thrust 1: entry 3 of the M_vs_EI "
                   "report file names names a file of the run.",
                   "No M_vs_EI report file for section 2, axial thrust 2: entry 4 of the M_vs_EI "
                   "report file names names a file of the run."}));
  // Both files still hold their one line.
  EXPECT_EQ(kavro::testing::read_lines(input), Lines{"keep"});
  EXPECT_EQ(kavro::testing::read_lines(report), Lines{"keep"});
  // All six plot records are written even though no M_vs_EI file is.
  EXPECT_EQ(plot().size(), 6u);
}

// An M_vs_EI file that takes its lines but cannot be written in full (a full device) is
// not a success: Runtime Error 51 names it, and the curves after it get no file.
TEST_F(Curve_Files, AFileThatCannotBeWrittenInFullEndsTheRun) {
  Two_Curves();
  // /dev/full can be opened for writing, but every write to it fails for lack of space.
  Name(3, "/dev/full");
  Name(4, dir() + "/fourth.txt");
  ::testing::internal::CaptureStderr();
  Write_Curve_Records(2);
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Error status 251 goes with Runtime Error No. 51 in the block below.
  EXPECT_EQ(M.run.i_Error_Status, 251);
  const Lines block = {
      "**** Runtime Error No. 51 ****", "",
      "Problem:  The M_vs_EI report file could not be written in full:", "          /dev/full"};
  // The same four-line block must appear in both the report and the message file.
  for (const Lines& out : {report(), messages()}) {
    const long at = find_line(out, block[0]);
    ASSERT_NE(at, -1);
    ASSERT_LE(static_cast<std::size_t>(at) + block.size(), out.size());
    EXPECT_EQ(Lines(out.begin() + at, out.begin() + at + static_cast<long>(block.size())), block);
  }
  EXPECT_NE(err.find("/dev/full"), std::string::npos);
  // Entry 4's file is not created: the failed file stops the curves after it.
  EXPECT_FALSE(std::filesystem::exists(dir() + "/fourth.txt"));
}

}  // namespace
}  // namespace kavro::test
