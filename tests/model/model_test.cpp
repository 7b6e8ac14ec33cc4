/*
 * Checks the process-wide model M: that its fixed-width texts start blank, that Reset_Run_Model
 * clears per-run state but keeps values an input may omit, that the section-type and strand-grade
 * predicates match a table, that reset stores the soil type codes, and that the arrays' index
 * ranges reach the slots the algorithms use. Every test works on the one shared M, so the order of
 * steps matters. The first test relies on no reset having run yet. The reset test plants a run's
 * state between two calls of Reset_Run_Model and then sorts each field into cleared or kept.
 */
#include "model/model.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kavro {
namespace {

// True only if every character is a space, so an empty view also counts as blank.
bool all_blank(std::string_view s) {
  for (char c : s)
    if (c != ' ') return false;
  return true;
}

// Texts are blank from process start, never NUL-filled: writers copy them whole into
// report lines, and a NUL there would corrupt the file. No reset runs before these checks.
TEST(Model, TextsAreBlankFromProcessStart) {
  // File names, title lines, option and label texts and indexed codes at several positions, so
  // both plain fields and array elements are checked before any reset.
  const std::string_view texts[] = {M.files.Input_File_Name.view(),
                                    M.files.Report_File_Name.view(),
                                    M.files.Plot_File_Name.view(),
                                    M.files.Message_File_Name.view(),
                                    M.files.MEI_Report_Names(37).view(),
                                    M.files.Engine_Version.view(),
                                    M.title.Title_Line(1).view(),
                                    M.title.Title_Line(5).view(),
                                    M.options.Decimal_Symbol.view(),
                                    M.soil_types.Soil_Type_Code(20).view(),
                                    M.lrfd_combinations.Combination_Name(1).view(),
                                    M.lrfd_combinations.Combination_Name(100).view(),
                                    M.labels.Label_Moment_Wide.view(),
                                    M.labels.Label_Dash.view()};
  for (std::string_view t : texts) {
    // Needed because all_blank accepts an empty view, and a text with no width would otherwise
    // pass.
    EXPECT_FALSE(t.empty());
    EXPECT_TRUE(all_blank(t)) << "text of length " << t.size() << " is not blank";
  }
  // A length of 256 shows that the whole fixed width is blank, not only a prefix of it.
  EXPECT_EQ(M.files.Input_File_Name.view().size(), 256u);
  EXPECT_EQ(M.title.Title_Line(3).view().size(), 256u);
}

// What the previous run leaves behind (every value a run could have produced).
void leave_state_of_a_run() {
  M.options.IterationsLimit = 77;
  M.options.IUNITS = SI;
  M.options.PrintPYCurves = 1;
  M.options.Number_of_Cycles = 12.0;
  M.options.Printing_Increment = 5;
  M.options.PrintSummaryOnly = true;
  M.options.PrintNarrowReport = true;
  M.options.Loading_CYCLIC = true;
  M.title.Title_Line(2) = "Second title line";
  M.property_profile.i_Number_of_Property_Points = 6;
  M.property_profile.Prop_Depth(6) = 480.0;
  M.warnings.Warning_Count(302) = 4;
  // The top index of each range is planted as well, so a reset that clears only part of an array
  // fails.
  M.warnings.Warning_Count(Max_Warning_Number) = 1;
  M.warnings.i_Warnings_Counted = 4;
  M.warnings.b_Warning_Text_Printed(302) = true;
  M.run.i_Error_Status = 205;
  M.run.b_Stiffness_Run = true;
  M.py_point.PY_J_Soft_Clay = 0.25;
  M.nodes.Node_Y(1) = 0.3;
  M.nodes.Node_Y(502) = -0.01;
  // The last node slot, beyond the nodes a pile itself uses.
  M.nodes.Node_Y(Max_Node_Slots) = 9.0;
  M.nodes.Node_Es(10) = 55.0;
  M.case_results.Case_Node_Y(101, 100) = 0.2;
  M.case_results.Case_Node_Moment(1, 1) = 1.0e6;
  M.case_results.Case_Node_Shear(505, 3) = 2.0;
  M.case_results.Case_Node_p(4, 4) = -3.0;
  M.case_results.Case_Node_EI(5, 5) = 4.0e9;
  M.case_results.Section_Max_Moment(20, 100) = 7.0;
  M.case_results.Section_Max_Shear(1, 1) = 8.0;
  M.case_results.Case_Top_Y(1) = 0.3;
  M.soil_layers.Layer_Equivalent_Depth(1) = 3.0;
  // Layer 1 and the later layers reset to different values (0 and -10000), so both kinds are
  // planted.
  M.soil_layers.Layer_Equivalent_Depth(2) = 120.0;
  M.soil_layers.Layer_Equivalent_Depth(40) = 960.0;
  M.soil_layers.Layer_F0(2) = 5.0;
  // Layer 1 is planted too, because its reset value is also checked.
  M.soil_layers.b_Below_Rock_Layer(1) = true;
  M.soil_layers.b_Below_Rock_Layer(2) = true;
  M.soil_layers.b_Below_Rock_Layer(40) = true;
  M.soil_layers.i_Number_of_Layers = 3;
  M.soil_profile.Soil_Strength(6) = 10.0;
  // Non-blank file names, so the reset must blank each text over its full width.
  M.files.Input_File_Name = "/data/run1/pile.kvi";
  M.files.Report_File_Name = "/data/run1/pile.report.txt";
  M.files.Plot_File_Name = "/data/run1/pile.plot.txt";
  M.files.Message_File_Name = "/data/run1/pile.messages.txt";
  M.files.MEI_Report_Names(37) = "/data/run1/pile.mei-37.txt";
  M.files.i_Number_of_MEI_Reports = 37;
  M.py_depths.i_Number_of_PY_Depths = 2;
  M.py_depths.PY_Depth(2) = 240.0;
  M.py_depths.PY_Y_Count(2) = 3;
  M.py_depths.PY_Y_Values(3, 2) = 0.5;
  M.py_depths.PY_Print_Depth(2) = 240.0;
  M.axial_thrusts.Axial_Thrust(1) = 100.0;
  M.axial_thrusts.i_Number_of_Thrusts = 1;
  M.load_cases.i_Number_of_Load_Cases = 2;
  M.mc_tables.MC_EI(1, 1, 2) = 3.0e6;
}

TEST(Model, StartOfRunResetClearsWhatARunStartsWithoutAndKeepsTheRest) {
  // This first reset gives the defaults, so PrintSummaryOnly is seen false before the state is
  // planted and the second reset is tested against a known starting point.
  Reset_Run_Model();  // the first run of the process
  EXPECT_FALSE(M.options.PrintSummaryOnly);
  leave_state_of_a_run();
  Reset_Run_Model();  // the second run

  // Reset.
  EXPECT_EQ(M.property_profile.i_Number_of_Property_Points, 0);
  EXPECT_EQ(M.warnings.Warning_Count(302), 0);
  EXPECT_EQ(M.warnings.Warning_Count(Max_Warning_Number), 0);
  EXPECT_EQ(M.warnings.i_Warnings_Counted, 0);
  EXPECT_FALSE(M.warnings.b_Warning_Text_Printed(302));
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_FALSE(M.options.PrintSummaryOnly);
  EXPECT_FALSE(M.options.PrintNarrowReport);
  EXPECT_FALSE(M.options.Loading_CYCLIC);
  EXPECT_EQ(M.options.Number_of_Cycles, 1.0);  // static loading, one cycle
  EXPECT_EQ(M.options.Printing_Increment, 1);
  EXPECT_FALSE(M.run.b_Stiffness_Run);
  // Reset restores the default of 0.5 rather than zero, so this field is not a plain clear.
  EXPECT_EQ(M.py_point.PY_J_Soft_Clay, 0.5);
  EXPECT_EQ(M.nodes.Node_Y(1), 0.0);
  EXPECT_EQ(M.nodes.Node_Y(502), 0.0);
  EXPECT_EQ(M.nodes.Node_Y(Max_Node_Slots), 0.0);
  EXPECT_EQ(M.case_results.Case_Node_Y(101, 100), 0.0);
  EXPECT_EQ(M.case_results.Case_Node_Moment(1, 1), 0.0);
  EXPECT_EQ(M.case_results.Case_Node_Shear(505, 3), 0.0);
  EXPECT_EQ(M.case_results.Case_Node_p(4, 4), 0.0);
  EXPECT_EQ(M.case_results.Case_Node_EI(5, 5), 0.0);
  EXPECT_EQ(M.case_results.Section_Max_Moment(20, 100), 0.0);
  EXPECT_EQ(M.case_results.Section_Max_Shear(1, 1), 0.0);
  EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(1), 0.0);
  // Unlike layer 1, every later layer's equivalent depth goes back to -10000.0.
  EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(2), -10000.0);
  EXPECT_EQ(M.soil_layers.Layer_Equivalent_Depth(40), -10000.0);
  EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(1));  // the first layer too
  EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(2));
  EXPECT_FALSE(M.soil_layers.b_Below_Rock_Layer(40));
  // is_blank checks the full width, so a name that was cut short but not cleared would fail.
  EXPECT_TRUE(M.files.Input_File_Name.is_blank());
  EXPECT_TRUE(M.files.Report_File_Name.is_blank());
  EXPECT_TRUE(M.files.Plot_File_Name.is_blank());
  EXPECT_TRUE(M.files.Message_File_Name.is_blank());
  EXPECT_TRUE(M.files.MEI_Report_Names(37).is_blank());
  EXPECT_EQ(M.files.i_Number_of_MEI_Reports, 0);
  EXPECT_EQ(M.py_depths.i_Number_of_PY_Depths, 0);
  EXPECT_EQ(M.py_depths.PY_Depth(2), 0.0);
  EXPECT_EQ(M.py_depths.PY_Y_Count(2), 0);
  EXPECT_EQ(M.py_depths.PY_Y_Values(3, 2), 0.0);
  EXPECT_EQ(M.py_depths.PY_Print_Depth(2), 0.0);

  // Kept: an input that omits an option or a section runs with the previous value.
  EXPECT_EQ(M.options.IterationsLimit, 77);
  EXPECT_EQ(M.options.IUNITS, SI);
  EXPECT_EQ(M.options.PrintPYCurves, 1);
  // FString comparison ignores trailing blanks, so the padded title still equals the shorter
  // literal.
  EXPECT_TRUE(M.title.Title_Line(2) == "Second title line");
  EXPECT_EQ(M.property_profile.Prop_Depth(6), 480.0);
  EXPECT_EQ(M.nodes.Node_Es(10), 55.0);
  EXPECT_EQ(M.case_results.Case_Top_Y(1), 0.3);
  EXPECT_EQ(M.soil_layers.Layer_F0(2), 5.0);
  EXPECT_EQ(M.soil_layers.i_Number_of_Layers, 3);
  EXPECT_EQ(M.soil_profile.Soil_Strength(6), 10.0);
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(1), 100.0);
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 1);
  EXPECT_EQ(M.load_cases.i_Number_of_Load_Cases, 2);
  EXPECT_EQ(M.mc_tables.MC_EI(1, 1, 2), 3.0e6);
}

// The families of section types as the input file's table describes the types: which
// have concrete, bars, strands or an elastic shape, and which have curves from materials.
// A type just outside a family's range (-1, 15) belongs to none.
TEST(Model, SectionTypeFamilies) {
  // One expected value for each family predicate, in the order of the checks below.
  struct Row {
    std::int32_t type;
    bool material, bars, strands, concrete, elastic_shape, elastic_or_input;
  };
  constexpr Row rows[] = {
      {-1, false, false, false, false, false, false},
      {0, true, true, false, true, false, false},
      {1, true, true, false, true, false, false},
      {2, true, true, false, true, false, false},
      {3, true, true, false, true, false, false},
      {4, true, false, false, false, false, false},
      {5, true, false, true, true, false, false},
      {6, true, false, true, true, false, false},
      {7, true, false, true, true, false, false},
      {8, true, false, true, true, false, false},
      {9, true, false, true, true, false, false},
      {10, true, false, true, true, false, false},
      {11, false, false, false, false, true, true},
      {12, false, false, false, false, true, true},
      {13, false, false, false, false, false, true},
      {14, false, false, false, false, false, false},
      {15, false, false, false, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // Types 0 to 14 are known, including 13 and 14, even though 14 belongs to no family.
    EXPECT_EQ(Is_Known_Section_Type(r.type), r.type >= 0 && r.type <= 14);
    EXPECT_EQ(Is_Material_Section(r.type), r.material);
    EXPECT_EQ(Is_Bar_Section(r.type), r.bars);
    // The bar-or-pipe family is the bar family plus type 4.
    EXPECT_EQ(Is_Bar_Or_Pipe_Section(r.type), r.bars || r.type == 4);
    EXPECT_EQ(Is_Prestressed_Section(r.type), r.strands);
    EXPECT_EQ(Is_Concrete_Section(r.type), r.concrete);
    EXPECT_EQ(Is_Elastic_Shape_Section(r.type), r.elastic_shape);
    EXPECT_EQ(Is_Elastic_Or_Input_Section(r.type), r.elastic_or_input);
    // The families below are spelled out by type number and not taken from a column.
    EXPECT_EQ(Is_Cased_Shaft(r.type), r.type == 2 || r.type == 3);
    EXPECT_EQ(Is_Prestressed_With_Void(r.type), r.type == 6 || r.type == 8 || r.type == 10);
    EXPECT_EQ(Is_Prestressed_Square(r.type), r.type == 7 || r.type == 8);
    EXPECT_EQ(Is_Prestressed_Octagon(r.type), r.type == 9 || r.type == 10);
  }
  // The strand grades 0 to 5 in the order of the strand materials.
  for (std::int32_t grade = -1; grade <= 6; ++grade) {
    SCOPED_TRACE(grade);
    // Grades -1 and 6 lie just outside the range and must be rejected.
    EXPECT_EQ(Is_Strand_Grade(grade), grade >= 0 && grade <= 5);
    if (Is_Strand_Grade(grade)) {
      // Only called for a valid grade, so Strand_Material never sees an out-of-range grade here.
      EXPECT_TRUE(Is_Strand_Material(Strand_Material(grade)));
    }
  }
  // The ends of the mapping: grade 0 is the first strand material and grade 5 is deformed bars.
  EXPECT_EQ(Strand_Material(0), Material_Strand_250);
  EXPECT_EQ(Strand_Material(5), Material_Deformed_Bars);
}

TEST(Model, ResetStoresTheSoilTypeCodes) {
  // Reset writes the codes itself, so they are present after a reset even with no input read.
  Reset_Run_Model();
  struct Row {
    long number;
    std::string_view code;
  };
  // Numbers 19 and 20 both hold "Undefined", nine characters padded to ten.
  const Row rows[] = {{1, "SoftClay"},  {2, "SoftClyJ"},  {5, "StfClyAK"},  {7, "API Sand"},
                      {10, "WeakRock"}, {11, "Vuggy LS"}, {13, "MassRock"}, {14, "KS Loess"},
                      {16, "Elast SG"}, {17, "User p-y"}, {18, "Frz Soil"}, {19, "Undefined"},
                      {20, "Undefined"}};
  for (const Row& r : rows) {
    EXPECT_TRUE(M.soil_types.Soil_Type_Code(r.number) == r.code) << r.number;
    // Each stored code is exactly ten characters wide, whatever its visible length.
    EXPECT_EQ(M.soil_types.Soil_Type_Code(r.number).view().size(), 10u);
  }
  // Ten characters, blank-padded: dispatchers compare with trailing blanks ignored.
  EXPECT_EQ(M.soil_types.Soil_Type_Code(6).view(), "Sand      ");
}

// The ranges the algorithms index: the node below the tip of the longest pile, the
// imaginary head nodes outside Node_Y, profile 0 and 100 of the per-case profiles, the
// two profile points 2L - 1 and 2L of the last layer, the (pair, point) order of the user
// p-y curves, and the stiffness-matrix steps in the pile-head results.
TEST(Model, IndexRangesHoldWhatTheAlgorithmsReach) {
  // One node past Max_Nodes still lies inside Node_Y (its range ends at 505 under checked arrays).
  M.nodes.Node_Y(Max_Nodes + 1) = 1.0;
  // Y_Above_Head runs from -1 to 0, so both imaginary head slots are written.
  M.iteration.Y_Above_Head(0) = 2.0;
  M.iteration.Y_Above_Head(-1) = 3.0;
  // Profile 0 and profile 100 of the per-case arrays are both valid second indices.
  M.distributed_loads.Dist_Load_Depth(Max_Dist_Points, 0) = 1.0;
  M.distributed_loads.Dist_Load_Depth(1, 100) = 1.0;
  M.soil_movements.Movement_Depth(100, 0) = 1.0;
  M.soil_movements.Soil_Movement(100, 100) = 1.0;
  M.soil_movements.i_Movement_Points(0) = 2;
  // The death message below shows 2L is 80, so L is 40 and the last layer uses profile points 79
  // and 80.
  const long L = Max_Layers;
  M.soil_profile.Profile_Depth(2 * L - 1) = 1.0;
  M.soil_profile.Profile_Depth(2 * L) = 2.0;
  // The pair index comes first, up to Max_UserPY_Pairs, and the point index second, up to 2L.
  M.user_py.UserPY_y(Max_UserPY_Pairs, 2 * L) = 1.0;
  M.user_py.UserPY_p(1, 2 * L) = 1.0;
  const long k = Max_Sections;
  // The property profile holds two points for each section, so 2 * Max_Sections is its last index.
  M.property_profile.Prop_Depth(2 * k) = 1.0;
  M.sections.Pile_Section(k).Bar_X(Max_Bars) = 1.0;
  M.case_results.Case_Head_Y(2 * Max_Analysis_Points) = 1.0;
  M.warnings.b_Warning_Text_Printed(Max_Warning_Number) = true;
  M.lrfd_loads.LRFD_Dist_Depth(100, Max_LRFD_Loads) = 1.0;
  // Reading the values back shows that the negative and zero indices reach separate slots.
  EXPECT_EQ(M.iteration.Y_Above_Head(-1), 3.0);
  EXPECT_EQ(M.iteration.Y_Above_Head(0), 2.0);
#ifdef KAVRO_CHECKED_ARRAYS
  // Only with checked arrays: index 0 lies below Node_Y's range of 1..505.
  EXPECT_DEATH(M.nodes.Node_Y(0) = 1.0, "index 0 out of range 1..505");
  EXPECT_DEATH(M.iteration.Y_Above_Head(1) = 1.0, "index 1 out of range -1..0");
  EXPECT_DEATH(M.distributed_loads.Dist_Load_Depth(Max_Dist_Points + 1, 0) = 1.0,
               "out of range 1..50");
  EXPECT_DEATH(M.soil_movements.Soil_Movement(1, 101) = 1.0, "out of range 0..100");
  // Pair first, point second: the transposed order runs out of the pair range.
  EXPECT_DEATH(M.user_py.UserPY_y(2 * L, 1) = 1.0, "index 80 out of range 1..49");
  // One past the last layer's second point aborts, which shows that 80 is the upper bound.
  EXPECT_DEATH(M.soil_profile.Profile_Depth(2 * L + 1) = 1.0, "index 81 out of range 1..80");
#endif
}

}  // namespace
}  // namespace kavro
