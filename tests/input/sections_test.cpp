// The SECTIONS reader: every section type with its sub-blocks, the SI scaling, the pile
// length and property points, the strand table, and the input errors.
#include "input/sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/reader_fixture.h"
#include "model/model.h"

namespace kavro {
namespace {

using testing::has_line;
using testing::Reader_Fixture;

// Unit codes 1 (US) and 2 (SI) and analysis types 2 (bending properties only) and 3 (pile), in the
// order Reader_Fixture takes them.
constexpr std::int32_t kUS = 1, kSI = 2, kEI_Only = 2, kPile = 3;

// Shorthand for section k of the global model.
Pile_Section& Sec(int k) { return M.sections.Pile_Section(k); }

// One well-formed SECTIONS input, with its units, its analysis type and the checks to run after
// reading it.
struct Type_Case {
  const char* what;
  std::int32_t units;
  std::int32_t analysis;
  std::string text;  // after the keyword line
  // Runs only after a read that ended with status 0.
  std::function<void()> check;
};

// Each case gets a fresh fixture and so a reset model. Read_Sections must end with status 0 (the
// report is printed otherwise) and leave the fixture's NEXT line as the next line, before the
// case's own checks run.
void Run_Cases(const std::vector<Type_Case>& cases) {
  for (const Type_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reader_Fixture io(c.text, c.units, c.analysis);
    Read_Sections();
    ASSERT_EQ(M.run.i_Error_Status, 0) << ::testing::PrintToString(io.report());
    // A reader that consumed one line too many or too few fails here even when every stored value
    // is right.
    EXPECT_TRUE(io.consumed_exactly());
    c.check();
  }
}

// The US concrete block: f'c 4000, aggregate 0.75 and the two option lines that choose the default
// tensile strength and the internal curve.
const std::string kConcrete_US =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";

// The type 0 order, as the checks show: count, section number, type, length, shear capacity, depth
// and width, then the concrete block and two rebar option lines. After them come yield stress,
// modulus, bar count and one line per bar of number, index, diameter, area, x and y.
TEST(ReadSections, ConcreteSectionsWithBars) {
  Run_Cases({
      {"type 0, bars one by one", kUS, kPile,
       "1\n1\n0\n10.0\n50000\n24\n18\n" + kConcrete_US +
           "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
           "60000\n29000000\n2\n1 8 1.0 0.79 -7.5 9.0\n2, 9, 1.128, 1.0, 7.5, -9.0\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_EQ(M.sections.i_Number_of_Sections, 1);
         EXPECT_EQ(S.i_Section_Type, Section_Rectangular_Concrete);
         EXPECT_EQ(S.Section_Length, 10.0);
         EXPECT_EQ(S.Shear_Capacity, 50000.0);
         // A shear capacity of 50000 marks it as given by the user; the 0 and -1 of the next cases
         // leave it unmarked.
         EXPECT_TRUE(S.b_User_Shear_Capacity);
         EXPECT_EQ(S.Rect_Depth, 24.0);
         EXPECT_EQ(S.Rect_Width, 18.0);
         EXPECT_EQ(S.Section_Diameter, 24.0);  // the depth, in the direction of loading
         EXPECT_EQ(S.Concrete_fc, 4000.0);     // psi, as read
         EXPECT_EQ(S.Aggregate_Size, 0.75);
         EXPECT_TRUE(S.b_Default_Tensile_Strength);
         EXPECT_FALSE(S.b_Input_Concrete_Curve);
         EXPECT_FALSE(S.b_Rebar_In_Circle);
         EXPECT_EQ(S.Rebar_Yield_Stress, 60000.0);
         EXPECT_EQ(S.Steel_Modulus, 29000000.0);
         EXPECT_EQ(S.NumBars, 2);
         EXPECT_EQ(S.Bar_Index(2), 9);
         EXPECT_EQ(S.Bar_Diameter(2), 1.128);
         EXPECT_EQ(S.Bar_Area(1), 0.79);
         EXPECT_EQ(S.Bar_X(1), -7.5);
         EXPECT_EQ(S.Bar_Y(2), -9.0);
         // With one section, the pile length is that section's length, and the section's top and
         // bottom become property points 1 and 2 at depths 0 and 10.
         EXPECT_EQ(M.geometry.Pile_Length, 10.0);
         EXPECT_EQ(M.property_profile.i_Number_of_Property_Points, 2);
         EXPECT_EQ(M.property_profile.Prop_Depth(1), 0.0);
         EXPECT_EQ(M.property_profile.Prop_Depth(2), 10.0);
         EXPECT_EQ(M.property_profile.Prop_Diameter(1), 18.0);  // the width faces the soil
         EXPECT_EQ(M.property_profile.Prop_Diameter(2), 18.0);
         EXPECT_EQ(S.Section_Top, 0.0);
         EXPECT_EQ(S.Section_Bottom, 10.0);
         // One past the last section read.
         EXPECT_EQ(M.run.i_Current_Section, 2);
       }},
      {"type 0 in SI, dimensions in millimeters", kSI, kPile,
       "1\n1\n0\n5\n0\n300\n600\n28000\n20\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\n"
       "Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n"
       "420000\n200000000\n1\n1 5 25 490 100 -50\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_DOUBLE_EQ(S.Rect_Depth, 0.3);
         EXPECT_DOUBLE_EQ(S.Rect_Width, 0.6);
         EXPECT_DOUBLE_EQ(S.Section_Diameter, 0.3);
         EXPECT_FALSE(S.b_User_Shear_Capacity);
         EXPECT_DOUBLE_EQ(S.Aggregate_Size, 0.02);
         EXPECT_EQ(S.Concrete_fc, 28000.0);  // kPa, never scaled
         EXPECT_EQ(S.Rebar_Yield_Stress, 420000.0);
         EXPECT_DOUBLE_EQ(S.Bar_Diameter(1), 0.025);
         EXPECT_DOUBLE_EQ(S.Bar_Area(1), 0.00049);
         EXPECT_DOUBLE_EQ(S.Bar_X(1), 0.1);
         EXPECT_DOUBLE_EQ(S.Bar_Y(1), -0.05);
         EXPECT_DOUBLE_EQ(M.property_profile.Prop_Diameter(1), 0.6);
         EXPECT_EQ(M.geometry.Pile_Length, 5.0);  // section lengths in meters are not scaled
       }},
      {"type 1, bars in a circle with a cage offset, input concrete curve", kUS, kPile,
       "1\n1\n1\n30\n-1\n36\n5000\n1.0\nOverride concrete tensile strength\n450\n"
       "Input stress-strain curve for concrete\n3\n1 0 0\n2, 0.001, 3000\n3 0.003 5000\n"
       "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
       "60000\n29000000\n8\n2\n1.0\n0.79\n3\n0.05\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_EQ(S.Section_Diameter, 36.0);
         EXPECT_FALSE(S.b_User_Shear_Capacity);
         EXPECT_FALSE(S.b_Default_Tensile_Strength);
         EXPECT_EQ(S.Concrete_Tensile_Strength, 450.0);
         EXPECT_TRUE(S.b_Input_Concrete_Curve);
         EXPECT_EQ(S.i_Concrete_Curve_Points, 3);
         EXPECT_EQ(S.Concrete_Strain(2), 0.001);
         EXPECT_EQ(S.Concrete_Stress(3), 5000.0);
         EXPECT_TRUE(S.b_Rebar_In_Circle);
         EXPECT_EQ(S.i_Bar_Bundles, 8);
         EXPECT_EQ(S.i_Bars_Per_Bundle, 2);
         // 8 bundles x 2 bars = 16.
         EXPECT_EQ(S.NumBars, 16);
         EXPECT_EQ(S.Bar_Diameter(16), 1.0);
         EXPECT_EQ(S.Bar_Area(16), 0.79);
         EXPECT_EQ(S.Rebar_Cover, 3.0);
         // r = (36 - 1) / 2 - 3 = 14.5; a pair straddles its angle by 1 / 29 radians;
         // every y is moved by the offset once
         EXPECT_NEAR(S.Bar_X(1), 14.491380164521203, 1e-12);
         EXPECT_NEAR(S.Bar_Y(1), -0.4499009175040972, 1e-12);
         EXPECT_NEAR(S.Bar_Y(2), 0.5499009175040972, 1e-12);
         EXPECT_NEAR(S.Bar_X(3), 10.600436511773692, 1e-12);
         EXPECT_NEAR(S.Bar_Y(3), 9.943469854396646, 1e-12);
         // Slot 17 lies past the 16 bars placed and stays 0.
         EXPECT_EQ(S.Bar_X(17), 0.0);
         EXPECT_EQ(M.property_profile.Prop_Diameter(2), 36.0);
       }},
      {"type 2 without bars", kUS, kPile,
       "1\n1\n2\n40\n0\n48\n0.5\n36000\n29000000\n" + kConcrete_US + "No rebar\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_EQ(S.Section_Diameter, 48.0);
         EXPECT_EQ(S.Casing_Wall_Thickness, 0.5);
         EXPECT_EQ(S.Casing_Yield_Stress, 36000.0);
         EXPECT_EQ(S.Casing_Modulus, 29000000.0);
         EXPECT_EQ(S.NumBars, 0);
       }},
      {"type -3 in SI: void core", kSI, kPile,
       "1\n1\n-3\n12\n1000\n1200\n20\n250000\n200000000\n600\n15\n350000\n210000000\n"
       "30000\n25\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\nNo rebar\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_EQ(S.i_Section_Type, Section_Cased_Shaft_With_Core);
         EXPECT_FALSE(S.b_FillCoreWithConcrete);
         EXPECT_DOUBLE_EQ(S.Section_Diameter, 1.2);
         EXPECT_DOUBLE_EQ(S.Casing_Wall_Thickness, 0.02);
         EXPECT_EQ(S.Casing_Yield_Stress, 250000.0);
         EXPECT_DOUBLE_EQ(S.Core_Diameter, 0.6);
         EXPECT_DOUBLE_EQ(S.Core_Wall_Thickness, 0.015);
         EXPECT_EQ(S.Core_Yield_Stress, 350000.0);
         EXPECT_EQ(S.Core_Modulus, 210000000.0);
         EXPECT_DOUBLE_EQ(M.property_profile.Prop_Diameter(1), 1.2);
       }},
      {"type 3: concrete-filled core", kUS, kPile,
       "1\n1\n3\n12\n0\n48\n0.75\n36000\n29000000\n24\n0.5\n50000\n29000000\n" + kConcrete_US +
           "No rebar\n",
       [] {
         // The positive code 3 fills the core with concrete.
         EXPECT_EQ(Sec(1).i_Section_Type, Section_Cased_Shaft_With_Core);
         EXPECT_TRUE(Sec(1).b_FillCoreWithConcrete);
         EXPECT_EQ(Sec(1).Core_Diameter, 24.0);
       }},
      {"type 4, steel pipe: area, inertia and modulus at both points", kUS, kPile,
       "1\n1\n4\n50\n0\n24\n0.5\n36000\n29000000\n",
       [] {
         // D = 24, inside 23: (576 - 529) pi / 4 and (331776 - 279841) pi / 64
         for (int p : {1, 2}) {
           // 47 pi / 4 = 36.9137 and 51935 pi / 64 = 2549.353.
           EXPECT_NEAR(M.property_profile.Prop_Area(p), 36.91371367968007, 1e-11);
           EXPECT_NEAR(M.property_profile.Prop_Inertia(p), 2549.3533510029047, 1e-9);
           EXPECT_EQ(M.property_profile.Prop_Modulus(p), 29000000.0);
           EXPECT_EQ(M.property_profile.Prop_Diameter(p), 24.0);
         }
       }},
  });
}

// Prestressed types 5 to 10 follow the concrete block with a strand option line. Automatic
// positions read grade, size, count, force, loss fraction, cover and pattern. Manual positions
// read grade, count, force and loss, then one line per strand of number, size, x and y.
TEST(ReadSections, PrestressedSectionsWithStrands) {
  Run_Cases({
      {"type 5, strands on a circle", kUS, kPile,
       "1\n1\n5\n40\n0\n24\n" + kConcrete_US + "Autoposition strands\n1\n3\n6\n180000\n0.2\n3\n0\n",
       [] {
         const Pile_Section& S = Sec(1);
         // Grade 1, size 3 gives fpu 270000, diameter 0.5 and area 0.153, the same cell the strand
         // table rows read, and every strand keeps size code 3.
         EXPECT_TRUE(S.b_Strands_Autopositioned);
         EXPECT_EQ(S.i_Strand_Grade, 1);
         EXPECT_EQ(S.i_Strand_Size, 3);
         EXPECT_EQ(S.i_Number_of_Strands, 6);
         EXPECT_EQ(S.Prestress_Force, 180000.0);
         EXPECT_EQ(S.Prestress_Loss_Fraction, 0.2);
         EXPECT_EQ(S.Strand_Cover, 3.0);
         EXPECT_EQ(S.i_Strand_Pattern, 0);
         EXPECT_EQ(S.Strand_Size_Code(6), 3);
         EXPECT_EQ(S.Strand_fpu, 270000.0);
         EXPECT_EQ(S.Steel_Modulus, 28000.0);  // ksi, as the section model uses it
         EXPECT_EQ(S.Strand_Diameter, 0.5);
         EXPECT_EQ(S.Strand_Area, 0.153);
         EXPECT_EQ(S.Bar_Area(6), 0.153);
         // r = (24 - 0.5) / 2 - 3 = 8.75, one strand every 60 degrees from the x axis
         EXPECT_NEAR(S.Bar_X(1), 8.75, 1e-12);
         // 8.75 cos 60° = 4.375 and 8.75 sin 60° = 7.5777.
         EXPECT_NEAR(S.Bar_X(2), 4.375, 1e-12);
         EXPECT_NEAR(S.Bar_Y(2), 7.577722283113838, 1e-12);
       }},
      {"type 6 in SI, strands placed one by one", kSI, kPile,
       "1\n1\n6\n15\n0\n600\n300\n40000\n19\nUse default concrete tensile strength\n"
       "Use internal stress-strain curve for concrete\n"
       "Manually-positioned strands\n1\n2\n900\n0.18\n1 3 200 0\n2 3 -200 50\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_DOUBLE_EQ(S.Section_Diameter, 0.6);
         EXPECT_DOUBLE_EQ(S.Void_Diameter, 0.3);
         EXPECT_FALSE(S.b_Strands_Autopositioned);
         EXPECT_EQ(S.i_Number_of_Strands, 2);
         EXPECT_EQ(S.Prestress_Force, 900.0);
         EXPECT_EQ(S.Strand_Size_Code(2), 3);
         for (int i : {1, 2}) {
           EXPECT_DOUBLE_EQ(S.Bar_Diameter(i), 0.0127);
           EXPECT_NEAR(S.Bar_Area(i), 9.870948e-05, 1e-18);
         }
         EXPECT_DOUBLE_EQ(S.Bar_X(2), -0.2);
         EXPECT_DOUBLE_EQ(S.Bar_Y(2), 0.05);
         EXPECT_EQ(S.Strand_fpu, 270000.0);  // psi in both unit systems
         // The SI strand modulus is the kPa value taken from the strand table.
         EXPECT_EQ(S.Steel_Modulus, 193053204.0);
       }},
      {"type 7, square pattern 1 of deformed bars", kUS, kPile,
       "1\n1\n7\n40\n0\n14\n0.75\n" + kConcrete_US +
           "Autoposition strands\n5\n0\n8\n100000\n0.15\n2\n1\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_EQ(S.Corner_Chamfer, 0.75);
         EXPECT_EQ(S.Strand_fpu, 157000.0);
         EXPECT_EQ(S.Strand_Diameter, 0.625);
         EXPECT_EQ(S.Strand_Area, 0.28);
         EXPECT_EQ(S.Steel_Modulus, 29000.0);
         // a = (14 - 0.625) / 2 - 2
         EXPECT_DOUBLE_EQ(S.Bar_X(1), -4.6875);
         // a = 6.6875 - 2 = 4.6875. With 8 bars, pattern 1 puts bar 1 at the corner (-a, -a), bar
         // 2 at the middle of a side (x = 0) and bar 4 at (a, 0).
         EXPECT_DOUBLE_EQ(S.Bar_Y(1), -4.6875);
         EXPECT_DOUBLE_EQ(S.Bar_X(2), 0.0);
         EXPECT_DOUBLE_EQ(S.Bar_X(4), 4.6875);
         EXPECT_DOUBLE_EQ(S.Bar_Y(4), 0.0);
       }},
      {"type 8 in SI, square pattern 2", kSI, kPile,
       "1\n1\n8\n20\n0\n400\n150\n20\n45000\n19\n"
       "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
       "Autoposition strands\n0\n5\n10\n1000\n0.2\n50\n2\n",
       [] {
         const Pile_Section& S = Sec(1);
         EXPECT_DOUBLE_EQ(S.Section_Diameter, 0.4);
         EXPECT_DOUBLE_EQ(S.Void_Diameter, 0.15);
         EXPECT_DOUBLE_EQ(S.Corner_Chamfer, 0.02);
         EXPECT_DOUBLE_EQ(S.Strand_Cover, 0.05);
         EXPECT_DOUBLE_EQ(S.Strand_Diameter, 0.0127);  // 0.5 inch
         // a = (0.4 - 0.0127) / 2 - 0.05; pattern 2 puts the extra two into the sides
         const double a = (0.4 - 0.0127) / 2 - 0.05;
         EXPECT_NEAR(S.Bar_X(3), a, 1e-12);
         EXPECT_NEAR(S.Bar_Y(4), -a / 3, 1e-12);
       }},
      {"type 9 and type 10", kUS, kPile,
       "2\n1\n9\n20\n0\n18\n" + kConcrete_US +
           "Autoposition strands\n1\n6\n4\n1000\n0.2\n2\n1\n2\n10\n30\n0\n24\n10\n" + kConcrete_US +
           "Autoposition strands\n1\n6\n4\n1000\n0.2\n2\n1\n",
       [] {
         EXPECT_EQ(Sec(1).Section_Diameter, 18.0);
         EXPECT_EQ(Sec(2).Section_Diameter, 24.0);
         EXPECT_EQ(Sec(2).Void_Diameter, 10.0);
         EXPECT_EQ(M.geometry.Pile_Length, 50.0);
         EXPECT_EQ(M.property_profile.Prop_Depth(3), 20.0);
         EXPECT_EQ(M.property_profile.Prop_Depth(4), 50.0);
         EXPECT_EQ(M.property_profile.Prop_Diameter(3), 24.0);
         EXPECT_EQ(M.property_profile.i_Number_of_Property_Points, 4);
       }},
  });
}

// Type 11 reads length, shape and modulus, then the shape's own values, which end with the areas
// and inertias for top and bottom. Each row gives the expected top and bottom values. In these
// rows the section counts as tapered exactly when the two inertias differ.
TEST(ReadSections, ElasticShapesAndTheirPropertyPoints) {
  struct Case {
    std::int32_t shape;
    std::string values;  // after the modulus
    double diam_top, diam_bottom, inertia_top, inertia_bottom, area_top, area_bottom;
    bool tapered;
  } cases[] = {
      {1, "12\n10\n24\n20\n288\n200\n13824\n6667\n", 12, 10, 13824, 6667, 288, 200, true},
      // equal inertia: not tapered although the diameters differ
      {2, "20\n18\n314\n254\n7854\n7854\n", 20, 18, 7854, 7854, 314, 254, false},
      {3, "24\n24\n0.5\n0.4\n36.9\n29.7\n2549\n2070\n", 24, 24, 2549, 2070, 36.9, 29.7, true},
      // strong axis: the flange width; weak axis: the section depth
      {4, "10.2\n9.7\n0.56\n0.56\n15.5\n271\n", 10.2, 10.2, 271, 271, 15.5, 15.5, false},
      {5, "10.2\n9.7\n0.56\n0.56\n15.5\n271\n", 9.7, 9.7, 271, 271, 15.5, 15.5, false},
      // the drilled hole faces the soil
      {6, "12\n10\n113\n78.5\n1018\n491\n36\n", 36, 36, 1018, 491, 113, 78.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // Count 1, section 1, type 11, length 25, the shape and modulus 29000000, then the row's
    // values, in US units for a pile analysis.
    Reader_Fixture io("1\n1\n11\n25\n" + std::to_string(c.shape) + "\n29000000\n" + c.values);
    Read_Sections();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_TRUE(io.consumed_exactly());
    const Pile_Section& S = Sec(1);
    EXPECT_EQ(S.i_Section_Type, Section_Elastic);
    EXPECT_EQ(S.i_Elastic_Shape, c.shape);
    EXPECT_EQ(S.b_Tapered_Section, c.tapered);
    EXPECT_EQ(M.property_profile.Prop_Diameter(1), c.diam_top);
    EXPECT_EQ(M.property_profile.Prop_Diameter(2), c.diam_bottom);
    EXPECT_EQ(M.property_profile.Prop_Inertia(1), c.inertia_top);
    EXPECT_EQ(M.property_profile.Prop_Inertia(2), c.inertia_bottom);
    EXPECT_EQ(M.property_profile.Prop_Area(1), c.area_top);
    EXPECT_EQ(M.property_profile.Prop_Area(2), c.area_bottom);
    EXPECT_EQ(M.property_profile.Prop_Modulus(1), 29000000.0);
    EXPECT_EQ(M.property_profile.Prop_Modulus(2), 29000000.0);
    EXPECT_EQ(S.Section_Top, 0.0);
    EXPECT_EQ(S.Section_Bottom, 25.0);
    // For shape 6 the pole diameters 12 and 10 become the stress diameters, while the hole
    // diameter 36 is the one facing the soil.
    if (c.shape == 6) {
      EXPECT_EQ(M.property_profile.Prop_Stress_Diameter(1), 12.0);  // the pole
      EXPECT_EQ(M.property_profile.Prop_Stress_Diameter(2), 10.0);
    }
    if (c.shape == 4) {
      EXPECT_EQ(S.Flange_Thickness, 0.56);
      EXPECT_EQ(S.Shape_Depth_Bottom, 9.7);
    }
  }
}

// Type 12 in SI reads shear capacities of 500 at the top and 400 at the bottom, shape 4, the
// modulus and one plastic moment of 350 used for both ends. Then come width, depth, flange, web,
// area and inertia, all in millimeters.
TEST(ReadSections, ElasticPlasticHPileInSI) {
  Reader_Fixture io(
      "1\n1\n12\n20\n500\n400\n4\n200000000\n350\n"
      "260\n250\n12.5\n9\n11800\n140000000\n",
      kSI);
  Read_Sections();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(io.consumed_exactly());
  const Pile_Section& S = Sec(1);
  EXPECT_EQ(S.i_Section_Type, Section_Elastic_Plastic);
  EXPECT_EQ(S.Shear_Capacity, 500.0);
  EXPECT_EQ(S.Shear_Capacity_Bottom, 400.0);
  EXPECT_TRUE(S.b_User_Shear_Capacity);
  EXPECT_EQ(S.Plastic_Moment_Top, 350.0);
  EXPECT_EQ(S.Plastic_Moment_Bottom, 350.0);
  EXPECT_TRUE(S.b_Plastic_Moment_Given);
  // 260 and 250 mm become 0.26 and 0.25 m; the flange of 12.5 mm and the web of 9 mm become 0.0125
  // and 0.009 m.
  EXPECT_DOUBLE_EQ(S.Shape_Width_Top, 0.26);
  EXPECT_DOUBLE_EQ(S.Shape_Depth_Top, 0.25);
  EXPECT_DOUBLE_EQ(S.Shape_Depth_Bottom, 0.25);
  EXPECT_DOUBLE_EQ(S.Flange_Thickness, 0.0125);
  EXPECT_DOUBLE_EQ(S.Web_Thickness, 0.009);
  // Area 11800 mm² x 1e-6 = 0.0118 m² and inertia 1.4e8 mm⁴ x 1e-12 = 0.00014 m⁴. One value serves
  // both top and bottom, so the section is not tapered.
  EXPECT_DOUBLE_EQ(S.Shape_Area_Top, 0.0118);
  EXPECT_DOUBLE_EQ(S.Shape_Area_Bottom, 0.0118);
  EXPECT_DOUBLE_EQ(S.Shape_Inertia_Bottom, 0.00014);
  EXPECT_FALSE(S.b_Tapered_Section);
  // The flange width, 0.26, is the diameter facing the soil.
  EXPECT_DOUBLE_EQ(M.property_profile.Prop_Diameter(2), 0.26);
  EXPECT_EQ(M.property_profile.Prop_Modulus(1), 200000000.0);
}

// Type 13 reads length, shear and diameter, then the curve count, and for each curve its thrust,
// point count and pairs of moment and EI. The third column is filled with the curvature M / EI.
// Type -13 reads curvature as the second value of each pair and derives EI = M / curvature.
TEST(ReadSections, UserDefinedCurvesFillTheThirdColumn) {
  // Two curves of three points: 1 + 2 x (2 + 3 x 2) = 17 lines after the diameter.
  const std::string curves =
      "2\n0\n3\n0\n1e10\n1e6\n1e10\n2e6\n5e9\n"
      "100000\n3\n0\n2e10\n3e6\n2e10\n4e6\n1e10\n";
  {
    Reader_Fixture io("1\n1\n13\n30\n0\n24\n" + curves);
    Read_Sections();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_TRUE(io.consumed_exactly());
    const Pile_Section& S = Sec(1);
    EXPECT_EQ(S.i_Section_Type, Section_Input_Curves);
    EXPECT_TRUE(S.b_User_MC_Curves);
    EXPECT_TRUE(S.b_MC_Input_EI);
    EXPECT_FALSE(S.b_MC_Input_Curvature);
    EXPECT_EQ(S.i_MC_Input_Thrusts, 2);
    EXPECT_EQ(S.MC_Input_Thrust(2), 100000.0);
    EXPECT_EQ(S.i_MC_Input_Points(2), 3);
    // Indexes run (point, curve). Point 3 of curve 1 has moment 2e6 and EI 5e9, so its curvature
    // is 2e6 / 5e9 = 4e-4.
    EXPECT_EQ(S.MC_Input_Moment(3, 1), 2e6);
    EXPECT_EQ(S.MC_Input_EI(3, 1), 5e9);
    EXPECT_EQ(S.MC_Input_Curvature(3, 1), 4e-4);
    // A moment of 0 over EI 2e10 gives a curvature of 0.
    EXPECT_EQ(S.MC_Input_Curvature(1, 2), 0.0);
    EXPECT_EQ(M.property_profile.Prop_Diameter(1), 24.0);
    EXPECT_EQ(M.property_profile.Prop_Depth(2), 30.0);
  }
  {
    // One curve with thrust -500 and the points (0, 0) and (100, 0.002); the 600 mm diameter
    // becomes 0.6 m.
    Reader_Fixture io("1\n1\n-13\n30\n0\n600\n1\n-500\n2\n0\n0\n100\n0.002\n", kSI);
    Read_Sections();
    ASSERT_EQ(M.run.i_Error_Status, 0);
    EXPECT_TRUE(io.consumed_exactly());
    const Pile_Section& S = Sec(1);
    EXPECT_EQ(S.i_Section_Type, Section_Input_Curves);
    EXPECT_TRUE(S.b_MC_Input_Curvature);
    EXPECT_FALSE(S.b_MC_Input_EI);
    EXPECT_DOUBLE_EQ(S.Section_Diameter, 0.6);
    EXPECT_EQ(S.MC_Input_Curvature(2, 1), 0.002);
    // 100 / 0.002 = 50000.
    EXPECT_EQ(S.MC_Input_EI(2, 1), 50000.0);
    EXPECT_EQ(S.MC_Input_EI(1, 1), 0.0);  // zero curvature: no quotient
  }
}

TEST(ReadSections, MicropileHasNoPartInThePile) {
  // Bending properties only: the micropile reads its length and shear capacity and adds
  // nothing; the next section's points continue from the sum of the others.
  Reader_Fixture io(
      "3\n1\n4\n20\n0\n24\n0.5\n36000\n29000000\n2\n14\n7\n1500\n"
      "3\n4\n30\n0\n20\n0.5\n36000\n29000000\n",
      kUS, kEI_Only);
  // A leftover depth is planted at point 3, the micropile's top, and the reader must replace it
  // with 0.
  M.property_profile.Prop_Depth(3) = -99.0;
  Read_Sections();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(io.consumed_exactly());
  EXPECT_EQ(Sec(2).i_Section_Type, Section_Micropile);
  EXPECT_EQ(Sec(2).Section_Length, 7.0);
  EXPECT_EQ(Sec(2).Shear_Capacity, 1500.0);
  EXPECT_TRUE(Sec(2).b_User_Shear_Capacity);
  // 20 + 30 = 50; the micropile's 7 is not added.
  EXPECT_EQ(M.geometry.Pile_Length, 50.0);
  EXPECT_EQ(M.property_profile.Prop_Depth(3),
            0.0);  // the micropile's points hold nothing of an earlier input
  // Section 3 takes points 5 and 6, at depths 20 and 50, after the micropile's points 3 and 4.
  EXPECT_EQ(M.property_profile.Prop_Depth(5), 20.0);
  EXPECT_EQ(M.property_profile.Prop_Depth(6), 50.0);
  EXPECT_EQ(M.property_profile.i_Number_of_Property_Points, 6);
  EXPECT_EQ(M.run.i_Current_Section, 4);
}

// A count of 0 must also clear a property point count left from before (8 here) and leave the pile
// length at 0.
TEST(ReadSections, NoSectionsLeavesNoPropertyPoints) {
  Reader_Fixture io("0\n");
  M.property_profile.i_Number_of_Property_Points = 8;
  Read_Sections();
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_TRUE(io.consumed_exactly());
  EXPECT_EQ(M.property_profile.i_Number_of_Property_Points, 0);
  EXPECT_EQ(M.geometry.Pile_Length, 0.0);
}

// Exactly five progress lines, in order. The concrete shaft logs its concrete and rebar lines even
// with "No rebar", and the elastic section logs one line of its own.
TEST(ReadSections, ProgressLinesNameEachSubBlock) {
  Reader_Fixture io("2\n1\n1\n10\n0\n24\n" + kConcrete_US +
                    "No rebar\n2\n11\n10\n2\n"
                    "29000000\n12\n12\n113\n113\n1018\n1018\n");
  Read_Sections();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(io.messages(), (std::vector<std::string>{
                               "Reading section properties for Section 1",
                               "Reading concrete property data for Section 1",
                               "Reading rebar property data for Section 1",
                               "Reading section properties for Section 2",
                               "Reading elastic section properties for Section 2",
                           }));
}

// Set_Strand_Properties(bar, grade, size) sets the fpu and modulus of section 1 (the current
// section here) from the grade, and the diameter and area of that bar from the size. Grades 0 to 2
// show modulus 28000 and grades 3 to 5 show 29000, while grade 5 varies fpu with size.
TEST(StrandTable, CellsByGradeAndSize) {
  struct Case {
    std::int32_t grade, size;
    double fpu, modulus, diameter, area;
  } cases[] = {
      {0, 0, 250000, 28000, 0.34, 0.058},  {0, 1, 250000, 28000, 0.25, 0.036},
      {0, 6, 250000, 28000, 0.6, 0.216},   {1, 4, 270000, 28000, 0.5, 0.167},
      {1, 7, 270000, 28000, 0.7, 0.294},   {2, 1, 300000, 28000, 0.438, 0.115},
      {2, 4, 300000, 28000, 0.6, 0.217},   {3, 0, 145000, 29000, 0.75, 0.442},
      {3, 5, 145000, 29000, 1.375, 1.485}, {4, 3, 160000, 29000, 1.125, 0.994},
      {5, 0, 157000, 29000, 0.625, 0.28},  {5, 1, 150000, 29000, 1.0, 0.85},
      {5, 2, 160000, 29000, 1.0, 0.85},    {5, 3, 150000, 29000, 1.25, 1.25},
      {5, 4, 160000, 29000, 1.25, 1.25},   {5, 5, 150000, 29000, 1.375, 1.58},
  };
  // An empty SECTIONS input, used only to open the files and reset the model; nothing is read from
  // it.
  Reader_Fixture io("");
  M.run.i_Current_Section = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "grade " << c.grade << " size " << c.size);
    Set_Strand_Properties(7, c.grade, c.size);
    EXPECT_EQ(Sec(1).Strand_fpu, c.fpu);
    EXPECT_EQ(Sec(1).Steel_Modulus, c.modulus);
    EXPECT_EQ(Sec(1).Bar_Diameter(7), c.diameter);
    EXPECT_EQ(Sec(1).Bar_Area(7), c.area);
  }
  // A size outside its grade's row sets no diameter or area; an unknown grade nothing.
  Set_Strand_Properties(7, 2, 5);
  EXPECT_EQ(Sec(1).Bar_Diameter(7), 1.375);
  EXPECT_EQ(Sec(1).Strand_fpu, 300000.0);
  // Grade 6 changes nothing, so fpu stays at 300000.
  Set_Strand_Properties(7, 6, 0);
  EXPECT_EQ(Sec(1).Strand_fpu, 300000.0);
  // SI: meters, square meters, kPa moduli.
  M.options.IUNITS = kSI;
  Set_Strand_Properties(8, 4, 2);
  EXPECT_DOUBLE_EQ(Sec(1).Bar_Diameter(8), 0.0254);
  EXPECT_DOUBLE_EQ(Sec(1).Bar_Area(8), 0.785 * 0.0254 * 0.0254);
  EXPECT_EQ(Sec(1).Steel_Modulus, 199947761.3);
}

// ---- Errors ---------------------------------------------------------------------------

struct Error_Case {
  // One error input: the text after the keyword line, the expected status, and lines that must
  // each stand somewhere in the report and in the runtime messages.
  const char* what;
  std::string text;
  std::int32_t status;
  std::vector<std::string> report_lines;   // each must stand in the report
  std::vector<std::string> message_lines;  // each must stand in the runtime message file
  // A US pile analysis unless a row names other values.
  std::int32_t analysis = kPile;
  std::int32_t units = kUS;
};

// Unlike Run_Cases, the status is compared rather than asserted, and the NEXT line is not checked.
void Run_Error_Cases(const std::vector<Error_Case>& cases) {
  for (const Error_Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reader_Fixture io(c.text, c.units, c.analysis);
    Read_Sections();
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    const std::vector<std::string> report = io.report();
    const std::vector<std::string> messages = io.messages();
    // has_line matches whole lines with trailing blanks ignored, so each expected string must be a
    // complete line.
    for (const std::string& l : c.report_lines) {
      EXPECT_TRUE(has_line(report, l)) << l << "\n" << ::testing::PrintToString(report);
    }
    for (const std::string& l : c.message_lines) {
      EXPECT_TRUE(has_line(messages, l)) << l << "\n" << ::testing::PrintToString(messages);
    }
  }
}

// kPipe is a type 4 body after the section number: length 50, shear 0, diameter 24, wall 0.5,
// yield and modulus. kShaft is type 1 with length 10, shear 0 and diameter 24, and the concrete
// lines must follow it.
const std::string kPipe = "4\n50\n0\n24\n0.5\n36000\n29000000\n";
const std::string kShaft = "1\n10\n0\n24\n";

// Values whose range the check after the report of input data holds are read on and kept
// as given, so that its message names them; bars and strands get no positions in a
// section without a diameter (the report refuses the diameter itself).
TEST(ReadSections, LeavesValueRangesToTheRangeCheck) {
  // Rebar in a circle: 8 bundles of 1 bar of diameter 1.0 and area 0.79, with cover 3 and offset
  // 0.
  const std::string circle =
      "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
      "60000\n29000000\n8\n1\n1.0\n0.79\n3\n0\n";
  Run_Cases({
      {"negative f'c", kUS, kPile,
       "1\n1\n1\n10\n0\n24\n-4000\n0.75\nOverride concrete tensile strength\n500\n"
       "Use internal stress-strain curve for concrete\nNo rebar\n",
       [] {
         // A tensile strength of 500 against f'c -4000 has a magnitude below 4000, so error 39 of
         // the later rows does not arise.
         EXPECT_EQ(Sec(1).Concrete_fc, -4000.0);
         EXPECT_EQ(Sec(1).Concrete_Tensile_Strength, 500.0);
       }},
      {"zero length in a pile analysis", kUS, kPile, "1\n1\n4\n0\n0\n24\n0.5\n36000\n29000000\n",
       [] { EXPECT_EQ(Sec(1).Section_Length, 0.0); }},
      {"negative length in a pile analysis", kUS, kPile,
       "1\n1\n4\n-5\n0\n24\n0.5\n36000\n29000000\n",
       [] { EXPECT_EQ(Sec(1).Section_Length, -5.0); }},
      {"bars in a circle of a shaft without diameter", kUS, kPile,
       "1\n1\n1\n10\n0\n0\n" + kConcrete_US + circle,
       [] {
         // A diameter of 0 still takes its 8 bars but leaves their positions at 0.
         EXPECT_EQ(Sec(1).NumBars, 8);
         EXPECT_EQ(Sec(1).Bar_X(1), 0.0);
         EXPECT_EQ(Sec(1).Bar_Y(1), 0.0);
       }},
      {"strands of a pile without width", kUS, kPile,
       "1\n1\n9\n10\n0\n-12\n" + kConcrete_US +
           "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n0\n",
       [] {
         // A width of -12 likewise: 8 strands are counted and their positions stay 0.
         EXPECT_EQ(Sec(1).i_Number_of_Strands, 8);
         EXPECT_EQ(Sec(1).Bar_X(1), 0.0);
       }},
  });
}

TEST(ReadSectionsErrors, OptionLinesAndSequences) {
  Run_Error_Cases({
      {"section out of order",
       "2\n1\n" + kPipe + "3\n" + kPipe,
       199,
       {"SECTION DATA OUT-OF-ORDER", "Expecting section number 2, but section number 3 was found",
        "***** Input Error No. 99 *****", "The input line was unrecognized or is out-of-order",
        "Kavro ended prematurely due to input error number INP00099"},
       {"***** Input Error No. 99 *****", "The input line was unrecognized or is out-of-order"}},
      {"tensile strength option",
       "1\n1\n" + kShaft + "4000\n1\nDefault tensile strength\n",
       199,
       {"INPUT ERROR - Unrecognized command for concrete tensile strength option",
        "The following line (line 9 of the input file) is unrecognized or is out-of-order",
        "Default tensile strength"},
       {"Default tensile strength"}},
      {"stress-strain option",
       "1\n1\n" + kShaft +
           "4000\n1\nUse default concrete tensile strength\nuse internal stress-strain curve for "
           "concrete\n",
       199,
       {"INPUT ERROR - Unrecognized input for concrete stress-strain option",
        "use internal stress-strain curve for concrete"},
       {"INPUT ERROR - Unrecognized input for concrete stress-strain option"}},
      {"concrete curve out of sequence",
       "1\n1\n" + kShaft +
           "4000\n1\nUse default concrete tensile strength\n"
           "Input stress-strain curve for concrete\n3\n1 0 0\n3 0.002 4000\n",
       199,
       {"INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
        "Expecting line no. 2 but line no. 3 was read", "Input stress-strain curve for concrete"},
       {"Expecting line no. 2 but line no. 3 was read"}},
      {"rebar continuation",
       "1\n1\n" + kShaft + kConcrete_US + "Rebar as above\n",
       195,
       {"INPUT ERROR - Unrecognized command for rebar continuation from section above option",
        "Kavro ended prematurely due to input error number INP00095"},
       {}},
      {"rebar pattern",
       "1\n1\n" + kShaft + kConcrete_US +
           "Rebar Arrangement Same As Section Above\nRebar in square\n",
       199,
       {"Rebar in square"},
       {"Rebar in square"}},
      {"strand option",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US + "Automatic strands\n",
       195,
       {"INPUT ERROR - Unrecognized input for strand no. 1"},
       {}},
      {"manual strands out of order",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US +
           "Manually-positioned strands\n1\n2\n1000\n0.2\n1 3 5 0\n3 3 -5 0\n",
       195,
       {"INPUT ERROR - Input lines out-of-order for strand no. 2"},
       {}},
  });
}

// An option line of the strands or of the rebar continuation that the reader does not
// know: after the first line of Input Data Error 95, the report shows the line as read, the
// section it stands in and the option lines the reader knows there; the runtime messages
// hold none of the block (their closing line names the error).
TEST(ReadSectionsErrors, AnUnknownStrandOrRebarOptionLineIsShownWithTheLinesKnown) {
  // Each case holds its input and the exact block that must close the report.
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> block;
  } cases[] = {
      {"strand option",
       "2\n1\n" + kPipe + "2\n5\n10\n0\n24\n" + kConcrete_US + "Auto-position strands\n",
       {"INPUT ERROR - Unrecognized input for strand no. 1", "",
        "The line read in the SECTIONS section for section 2, where the strand option line "
        "stands:",
        "   \"Auto-position strands\"", "The strand option lines the reader knows there are:",
        "   \"Autoposition strands\"", "   \"Manually-positioned strands\"", "", "",
        "Kavro ended prematurely due to input error number INP00095"}},
      {"rebar continuation",
       "1\n1\n" + kShaft + kConcrete_US + " Rebar Arrangement Same As Section Above\n",
       {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option",
        "",
        "The line read in the SECTIONS section for section 1, where the rebar option line stands:",
        "   \" Rebar Arrangement Same As Section Above\"",
        "The rebar option lines the reader knows there are:", "   \"No rebar\"",
        "   \"Rebar Arrangement Same As Section Above\"",
        "   \"Rebar Arrangement Not Same As Section Above\"", "", "",
        "Kavro ended prematurely due to input error number INP00095"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reader_Fixture io(c.text);
    Read_Sections();
    EXPECT_EQ(M.run.i_Error_Status, 195);
    const std::vector<std::string> report = io.report();
    // Guards the iterator arithmetic on the next line.
    ASSERT_GE(report.size(), c.block.size());
    // The report's last lines must equal the block, including its blank lines and the quoted line
    // with its leading blank.
    EXPECT_EQ(
        std::vector<std::string>(report.end() - static_cast<long>(c.block.size()), report.end()),
        c.block);
    // None of the option-line listing may reach the runtime messages.
    for (const std::string& l : io.messages())
      EXPECT_EQ(l.find("option line"), std::string::npos) << l;
  }
}

TEST(ReadSectionsErrors, CountsBeyondTheirRoom) {
  // Counts refused with status 199: 21 sections, 301 listed bars, 101 bundles of 3 (303 bars), 151
  // strands, 101 curve points, 101 user curves and 151 points in one curve. For the bundles, the
  // report must hold "3", the last line read.
  Run_Error_Cases({
      {"21 sections", "21\n", 199, {"21"}, {"21"}},
      {"301 bars one by one",
       "1\n1\n" + kShaft + kConcrete_US +
           "Rebar Arrangement Same As Section Above\nRebar in noncircular "
           "pattern\n60000\n29000000\n301\n",
       199,
       {"301"},
       {}},
      // 101 bundles of 3 bars: the product is the count
      {"303 bars in a circle",
       "1\n1\n" + kShaft + kConcrete_US +
           "Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n101\n3\n",
       199,
       {"3"},
       {}},
      {"151 strands",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US + "Manually-positioned strands\n1\n151\n",
       199,
       {"151"},
       {}},
      {"101 concrete curve points",
       "1\n1\n" + kShaft +
           "4000\n1\nUse default concrete tensile strength\nInput stress-strain curve for "
           "concrete\n101\n",
       199,
       {"101"},
       {}},
      {"101 user curves", "1\n1\n13\n10\n0\n24\n101\n", 199, {"101"}, {}},
      {"151 points of a user curve", "1\n1\n13\n10\n0\n24\n1\n0\n151\n", 199, {"151"}, {}},
  });
}

// Values the moment-curvature curves cannot use: no concrete strength (no peak strain),
// a pipe wall outside 0 < t <= D/2, a pipe without yield stress or modulus. The block
// shows the offending line and names the section and the value.
TEST(ReadSectionsErrors, ValuesTheCurvesCannotUse) {
  // The pipe body up to diameter 24; each row adds wall, yield and modulus until one of them is
  // refused.
  const std::string pipe = "1\n1\n4\n50\n0\n24\n";
  // Walls of 0 and 12.5 fall outside 0 < t <= 24 / 2 = 12, and a yield of 0 and a modulus of
  // -29000000 are not positive. The values print with three decimals.
  Run_Error_Cases({
      {"pipe without wall",
       pipe + "0\n",
       199,
       {"The wall thickness of the steel pipe of section 1 is 0.000 and must be above 0 and at "
        "most half the diameter 24.000."},
       {}},
      {"pipe wall beyond the centre",
       pipe + "12.5\n",
       199,
       {"12.5",
        "The wall thickness of the steel pipe of section 1 is 12.500 and must be above 0 "
        "and at most half the diameter 24.000."},
       {}},
      {"pipe without yield stress",
       pipe + "0.5\n0\n",
       199,
       {"The yield stress of the steel pipe of section 1 is 0.000 and must be greater than zero."},
       {}},
      {"pipe of negative modulus",
       pipe + "0.5\n36000\n-29000000\n",
       199,
       {"-29000000",
        "The modulus of elasticity of the steel pipe of section 1 is -29000000.000 and "
        "must be greater than zero."},
       {}},
  });
}

// Geometry the slices cannot be cut from: an input data error that names the section
// and the values as input; at the limits (chamfer of half the width, a bar centre on the
// edge) the section is read.
TEST(ReadSectionsErrors, GeometryTheSlicesCannotCut) {
  // Two bars listed one by one; their lines follow in each row.
  const std::string bars =
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
      "60000\n29000000\n2\n";
  // casing is type 2 with length 10, shear 0 and diameter 36. cored is type 3 with wall 0.5 and
  // its steel, followed by the core values.
  const std::string casing = "1\n1\n2\n10\n0\n36\n";
  const std::string cored = "1\n1\n3\n10\n0\n36\n0.5\n36000\n29000000\n";
  // Manual strands: grade 1, 2 strands, force 400000 and loss 0.2, followed by the strand lines.
  const std::string strands = "Manually-positioned strands\n1\n2\n400000\n0.2\n";
  // The heading of input data error n, whose status is 100 + n.
  auto header = [](int n) { return "**** Input Data Error No. " + std::to_string(n) + " ****"; };
  // Limits traced from the rows: chamfer 9.5 > 18 / 2 = 9 (error 54), casing wall 18.5 > 36 / 2 =
  // 18 (57) and core 35.5 > 36 - 2 x 0.5 = 35 (58). Core wall 8.5 > 16 / 2 = 8 (59), and bar x 9.5
  // lies beyond half the width, 9 (64). A bar at y -17.5 lies beyond the casing's inside radius,
  // 18 - 1 = 17. A negative SI wall prints as input, -25.000, not in meters.
  Run_Error_Cases({
      {"rectangle of depth 0",
       "1\n1\n0\n10\n0\n0\n18\n",
       152,
       {header(52),
        "Problem:  The rectangular section 1 has a depth of 0.000 and a width of 18.000.",
        "Kavro ended prematurely due to input error number INP00052"},
       {header(52)}},
      {"rectangle of negative width",
       "1\n1\n0\n10\n0\n24\n-18\n",
       152,
       {"Problem:  The rectangular section 1 has a depth of 24.000 and a width of -18.000."},
       {}},
      {"chamfer above half the width",
       "1\n1\n7\n10\n0\n18\n9.5\n",
       154,
       {header(54),
        "Problem:  The corner chamfer of section 1 is 9.500, more than half the pile "
        "width 18.000."},
       {header(54)}},
      {"chamfer of a hollow square",
       "1\n1\n8\n10\n0\n18\n6\n10\n",
       154,
       {"Problem:  The corner chamfer of section 1 is 10.000, more than half the pile width "
        "18.000."},
       {}},
      {"casing wall beyond the centre",
       casing + "18.5\n36000\n29000000\n",
       157,
       {header(57),
        "Problem:  The casing wall of section 1 is 18.500 thick, more than half the "
        "casing diameter 36.000."},
       {header(57)}},
      {"core wider than the inside of the casing",
       cored + "35.5\n0.5\n50000\n29000000\n",
       158,
       {header(58),
        "Problem:  The core of section 1 has a diameter of 35.500, more than the inside "
        "diameter 35.000 of the casing."},
       {header(58)}},
      {"core wall beyond the core's centre",
       cored + "16\n8.5\n50000\n29000000\n",
       159,
       {header(59),
        "Problem:  The core wall of section 1 is 8.500 thick, more than half the core "
        "diameter 16.000."},
       {header(59)}},
      // Sizes below zero: the block names the dimension at fault and its value as input.
      {"casing wall below zero",
       casing + "-1\n36000\n29000000\n",
       157,
       {header(57), "Problem:  The casing wall of section 1 is -1.000, less than zero.",
        "Solution: Specify a casing diameter and a casing wall of zero or more.",
        "Kavro ended prematurely due to input error number INP00057"},
       {header(57), "Problem:  The casing wall of section 1 is -1.000, less than zero."}},
      {"casing diameter below zero, not blamed on its wall",
       "1\n1\n3\n10\n0\n-36\n0.5\n36000\n29000000\n4\n0.5\n50000\n29000000\n",
       157,
       {"Problem:  The casing diameter of section 1 is -36.000, less than zero."},
       {}},
      {"core diameter below zero",
       cored + "-4\n0\n50000\n29000000\n",
       158,
       {header(58), "Problem:  The core diameter of section 1 is -4.000, less than zero.",
        "Solution: Specify a core diameter of zero or more."},
       {header(58)}},
      {"core wall below zero",
       cored + "16\n-0.5\n50000\n29000000\n",
       159,
       {header(59), "Problem:  The core wall of section 1 is -0.500, less than zero.",
        "Solution: Specify a core wall of zero or more."},
       {header(59)}},
      {"chamfer below zero",
       "1\n1\n7\n10\n0\n18\n-1\n",
       154,
       {header(54), "Problem:  The corner chamfer of section 1 is -1.000, less than zero.",
        "Solution: Specify a pile width and a corner chamfer of zero or more."},
       {header(54)}},
      {"width below zero, not blamed on the chamfer",
       "1\n1\n8\n10\n0\n-18\n6\n0\n",
       154,
       {"Problem:  The pile width of section 1 is -18.000, less than zero."},
       {}},
      {"SI casing wall below zero, in millimeters as input",
       "1\n1\n2\n10\n0\n900\n-25\n250000\n200000000\n",
       157,
       {"Problem:  The casing wall of section 1 is -25.000, less than zero."},
       {},
       kPile,
       kSI},
      {"bar beyond the side of a rectangle",
       "1\n1\n0\n10\n0\n24\n18\n" + kConcrete_US + bars + "1 8 1.0 0.79 -6 9\n2 8 1.0 0.79 9.5 9\n",
       164,
       {header(64),
        "Problem:  Bar 2 of section 1 lies at x = 9.500, y = 9.000, outside the section.",
        "Kavro ended prematurely due to input error number INP00064"},
       {header(64)}},
      {"bar in the casing wall",
       casing + "1\n36000\n29000000\n" + kConcrete_US + bars +
           "1 8 1.0 0.79 0 16\n2 8 1.0 0.79 0 -17.5\n",
       164,
       {"Problem:  Bar 2 of section 1 lies at x = 0.000, y = -17.500, outside the section."},
       {}},
      {"strand beyond a corner of an octagon",  // x + y = 20 > 12 + 0.2071 x 24
       "1\n1\n9\n10\n0\n24\n" + kConcrete_US + strands + "1 3 11.9 0\n2 3 10 10\n",
       164,
       {"Problem:  Strand 2 of section 1 lies at x = 10.000, y = 10.000, outside the section."},
       {}},
      {"strand in the cut corner of a square",  // x + y = 15 > 24 - 10
       "1\n1\n7\n10\n0\n24\n10\n" + kConcrete_US + strands + "1 3 0 11\n2 3 7.5 -7.5\n",
       164,
       {"Problem:  Strand 2 of section 1 lies at x = 7.500, y = -7.500, outside the section."},
       {}},
      {"limits: chamfer of half the width, strands on the edges",
       "1\n1\n7\n10\n0\n24\n12\n" + kConcrete_US + strands + "1 3 6 6\n2 3 -12 0\n",
       0,
       {},
       {}},
      // A wall, core or chamfer of zero is none.
      {"limits: a casing wall of zero",
       casing + "0\n36000\n29000000\n" + kConcrete_US + bars +
           "1 8 1.0 0.79 0 17\n2 8 1.0 0.79 0 -17\n",
       0,
       {},
       {}},
      {"limits: a core of zero and its wall of zero",
       cored + "0\n0\n50000\n29000000\n" + kConcrete_US + bars +
           "1 8 1.0 0.79 0 16\n2 8 1.0 0.79 0 -16\n",
       0,
       {},
       {}},
      {"limits: a chamfer of zero",
       "1\n1\n8\n10\n0\n24\n6\n0\n" + kConcrete_US + strands + "1 3 12 12\n2 3 -12 -12\n",
       0,
       {},
       {}},
      {"limit: a bar centre on the side of a rectangle",
       "1\n1\n0\n10\n0\n24\n18\n" + kConcrete_US + bars +
           "1 8 1.0 0.79 -9 12\n2 8 1.0 0.79 9 -12\n",
       0,
       {},
       {}},
  });
}

// A tensile strength above f'c (its sign does not matter) leaves the tension branch of the
// concrete law no fracture strain: an input data error naming the section and both
// strengths in the input's unit; a tensile strength of f'c itself is read.
TEST(ReadSectionsErrors, TensileStrengthAboveTheCompressiveStrength) {
  // SI shaft body: type 1, length 10, shear 0, diameter 900 mm.
  const std::string shaft_si = "1\n1\n1\n10\n0\n900\n";
  // A concrete block with an overriding tensile strength ft and no rebar.
  auto concrete = [](const std::string& fc, const std::string& aggregate, const std::string& ft) {
    return fc + "\n" + aggregate + "\nOverride concrete tensile strength\n" + ft +
           "\nUse internal stress-strain curve for concrete\nNo rebar\n";
  };
  // Error 39 gives status 139.
  const std::string header = "**** Input Data Error No. 39 ****";
  // 5000 > 4000 psi, |-6000.5| > 6000 psi and 27580 > 27579 kPa are refused. -4000 against 4000 is
  // equal in magnitude and accepted.
  Run_Error_Cases({
      {"US: 5000 psi over 4000 psi",
       "1\n1\n" + kShaft + concrete("4000", "0.75", "5000"),
       139,
       {header, "Problem:  The concrete of section 1 has a tensile strength of 5000.000 psi,",
        "          whose magnitude exceeds its compressive strength f'c of 4000.000 psi.",
        "Solution: Specify a tensile strength of at most f'c.",
        "Kavro ended prematurely due to input error number INP00039"},
       {header, "Problem:  The concrete of section 1 has a tensile strength of 5000.000 psi,",
        "Solution: Specify a tensile strength of at most f'c."}},
      {"US: a negative sign, as input",
       "1\n1\n5\n10\n0\n24\n" + concrete("6000", "0.75", "-6000.5"),
       139,
       {"Problem:  The concrete of section 1 has a tensile strength of -6000.500 psi,",
        "          whose magnitude exceeds its compressive strength f'c of 6000.000 psi."},
       {}},
      {"SI: kPa",
       shaft_si + concrete("27579", "19", "27580"),
       139,
       {"Problem:  The concrete of section 1 has a tensile strength of 27580.000 kPa,",
        "          whose magnitude exceeds its compressive strength f'c of 27579.000 kPa."},
       {},
       kPile,
       kSI},
      {"limit: the tensile strength of f'c",
       "1\n1\n" + kShaft + concrete("4000", "0.75", "-4000"),
       0,
       {},
       {}},
  });
}

// A solid bar (wall of half the diameter) is still a pipe the curves can use.
TEST(ReadSections, PipeWallOfHalfTheDiameter) {
  // A wall of 12 equals 24 / 2, the largest wall accepted.
  Run_Cases({{"type 4, solid", kUS, kPile, "1\n1\n4\n50\n0\n24\n12\n36000\n29000000\n",
              [] { EXPECT_EQ(Sec(1).Casing_Wall_Thickness, 12.0); }}});
}

// Strands placed one by one keep the size code of the last one, which sets the strength
// of deformed bars: never a size code an earlier section or run left.
TEST(ReadSections, ManualStrandsKeepTheLastSizeCode) {
  // Grade 5 with two manual strands of size codes 3 and then 0.
  Reader_Fixture io("1\n1\n5\n10\n0\n24\n" + kConcrete_US +
                    "Manually-positioned strands\n5\n2\n1000\n0.2\n1 3 5 0\n2 0 -5 0\n");
  // Set after the fixture's model reset, so that a size code left over must be replaced by the
  // reader.
  Sec(1).i_Strand_Size = 4;
  Read_Sections();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  // The last strand's code 0 is kept; grade 5, size 0 gives fpu 157000, as in the strand table
  // rows.
  EXPECT_EQ(Sec(1).i_Strand_Size, 0);
  EXPECT_EQ(Sec(1).Strand_fpu, 157000.0);
}

TEST(ReadSectionsErrors, CodesAndLengths) {
  // Refused with status 199: section types 15 and -4, and the micropile type 14 in a pile analysis
  // (it is read in a bending-only one). So are elastic shape 7, elastic-plastic shape 0, strand
  // grade 6, size 5 of grade 2, manual size 8 of grade 1, strand pattern 3, an unreadable value
  // and an end of file inside a section. Zero bars per bundle gives runtime error 43 (status 243),
  // and a bar of diameter 30 in a 24 shaft gives runtime error 39 (status 239).
  Run_Error_Cases({
      {"section type 15", "1\n1\n15\n", 199, {"15"}, {"15"}},
      {"section type -4", "1\n1\n-4\n", 199, {"-4"}, {}},
      {"micropile in a pile analysis", "1\n1\n14\n", 199, {"14"}, {}},
      {"elastic shape 7", "1\n1\n11\n10\n7\n", 199, {"7"}, {}},
      {"elastic-plastic shape 0", "1\n1\n12\n10\n0\n0\n0\n", 199, {"0"}, {}},
      {"strand grade 6",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US + "Autoposition strands\n6\n",
       199,
       {"6"},
       {}},
      {"strand size 5 of grade 2",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US + "Autoposition strands\n2\n5\n",
       199,
       {"5"},
       {}},
      {"manual strand size 8 of grade 1",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US +
           "Manually-positioned strands\n1\n1\n1000\n0.2\n1 8 0 0\n",
       199,
       {"1 8 0 0"},
       {}},
      {"strand pattern 3",
       "1\n1\n5\n10\n0\n24\n" + kConcrete_US + "Autoposition strands\n1\n3\n6\n1000\n0.2\n3\n3\n",
       199,
       {"3"},
       {}},
      // no bars per bundle: the circle routine's error, never a division by zero
      {"zero bars per bundle",
       "1\n1\n" + kShaft + kConcrete_US +
           "Rebar Arrangement Same As Section Above\nRebar in "
           "circle\n60000\n29000000\n8\n0\n1\n0.79\n3\n0\n",
       243,
       {"**** Runtime Error No. 43 ****"},
       {}},
      {"bar wider than the pile",
       "1\n1\n" + kShaft + kConcrete_US +
           "Rebar Arrangement Same As Section Above\nRebar in "
           "circle\n60000\n29000000\n8\n1\n30\n0.79\n3\n0\n",
       239,
       {"**** Runtime Error No. 39 ****"},
       {}},
      {"an unreadable value", "1\n1\n4\n50\nfifty\n", 199, {"fifty"}, {}},
      {"the file ends inside a section", "1\n1\n4\n50\n0\n", 199, {}, {}},
  });
}

}  // namespace
}  // namespace kavro
