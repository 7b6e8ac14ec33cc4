// The LRFD tables of the report of input data are written from the records that the
// factored loads formed, and writing them changes no record. The records below are set by
// hand and are not what the loads would give, so that a table that computed its values
// again would show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"

namespace kavro {
namespace {

using kavro::testing::contains_line;
using kavro::testing::Echo_Test;
using kavro::testing::find_line;

std::string right(const std::string& s, std::size_t w) {
  return std::string(w - s.size(), ' ') + s;
}
std::string name256(const std::string& s) { return s + std::string(256 - s.size(), ' '); }

TEST_F(Echo_Test, LRFDTablesShowTheFormedRecordsAndChangeNone) {
  M.options.UseLRFD = true;
  M.lrfd_loads.i_Number_of_LRFD_Loads = 1;
  M.lrfd_loads.i_LRFD_Load_Type(1) = 3;
  M.lrfd_loads.LRFD_Condition_1(1) = 1.0;
  M.lrfd_combinations.LRFD_Type_Shear(3) = 7.0;  // the sums by type
  M.lrfd_combinations.LRFD_Type_Moment(3) = 8.0;
  M.lrfd_combinations.LRFD_Type_Axial(3) = 9.0;
  M.lrfd_combinations.i_LRFD_Type_Loads(3) = 4;
  M.lrfd_combinations.i_Number_of_Combinations = 1;
  M.lrfd_combinations.Load_Factor(3, 1) = 1.0;
  M.lrfd_combinations.Phi_Moment(1) = 0.75;
  M.lrfd_combinations.Phi_Shear(1) = 0.9;
  M.lrfd_combinations.Combination_Name(1) = "Extreme";
  M.lrfd_combinations.Factored_Horizontal_Force(1) = 10.0;  // before the batter
  M.lrfd_combinations.Factored_Vertical_Force(1) = 20000.0;
  M.lrfd_combinations.Factored_Moment(1) = 30.0;
  M.lrfd_combinations.Factored_Shear(1) = 11.0;  // turned by the batter
  M.lrfd_combinations.Factored_Axial(1) = 19000.0;
  M.geometry.Pile_Batter_Angle = 5.0 * Pi / 180.0;
  M.axial_thrusts.i_Number_of_LRFD_Thrusts = 1;
  M.axial_thrusts.LRFD_Thrust_Load(1) = 19000.0;
  M.axial_thrusts.LRFD_Thrust(1) = 19.0;
  M.axial_thrusts.i_Number_of_Thrusts = 5;
  M.axial_thrusts.Axial_Thrust(1) = 3.0;

  Write_LRFD_Factored_Loads();

  const std::vector<std::string> l = report();
  EXPECT_TRUE(contains_line(l, "Earthquake   (EQ)" + right("7.00", 14) + right("8.00", 14) +
                                   right("9.00", 14) + right("4", 10)));
  EXPECT_TRUE(contains_line(l, "Factored Horizontal Force = " + right("10.00", 24) + " lbs"));
  EXPECT_TRUE(contains_line(l, "Factored Vertical Force   = " + right("20000.00", 24) + " lbs"));
  const std::string before =
      "        1       " + right("10.00", 19) + right("30.00", 19) + right("20000.00", 19);
  const std::string turned =
      "        1       " + right("11.00", 19) + right("30.00", 19) + right("19000.00", 19);
  const long totals = find_line(l, before + "   " + name256("Extreme"));
  const long batter = find_line(l, turned + name256("Extreme"));
  ASSERT_GE(totals, 0);
  EXPECT_GT(batter, totals);
  EXPECT_TRUE(contains_line(l, "Number of Unique Axial Thrust Values = 1"));
  EXPECT_TRUE(contains_line(l, "   1" + right("19000.000", 16)));

  EXPECT_EQ(M.lrfd_combinations.Factored_Shear(1), 11.0);
  EXPECT_EQ(M.lrfd_combinations.Factored_Axial(1), 19000.0);
  EXPECT_EQ(M.axial_thrusts.LRFD_Thrust(1), 19.0);
  EXPECT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 5);
  EXPECT_EQ(M.axial_thrusts.Axial_Thrust(1), 3.0);
  EXPECT_EQ(M.lrfd_combinations.i_LRFD_Thrust_Index(1), 0);
}

}  // namespace
}  // namespace kavro
