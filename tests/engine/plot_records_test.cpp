// The plot records of run control, byte for byte: the host reads them by column.
#include <gtest/gtest.h>

#include <string>

#include "engine/run_control.h"
#include "model/model.h"
#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

using Plot_Records = In_Temp_Dir;

TEST_F(Plot_Records, FieldsFromColumnOneLabelFromColumn105) {
  ASSERT_TRUE(Plot_File.open("plot.txt"));
  Plot_File.set_decimal(Decimal::Point);
  M.options.i_Analysis_Type = 3;
  M.options.IUNITS = 1;
  M.options.ComputeKmatrix = true;
  M.sections.i_Number_of_Sections = 3;
  // Each field is five columns wide and right-aligned, so analysis type 3, units 1 and a true
  // ComputeKmatrix give "    3    1    1".
  Write_Plot_Line_1();
  M.options.IUNITS = 2;
  M.options.ComputeKmatrix = false;
  // Each call writes its own record from the current options: here the units become 2 and the
  // false flag becomes 0.
  Write_Plot_Line_1();
  Write_Plot_Line_2();
  Write_Plot_Line_6_Zero();
  Plot_File.close();
  EXPECT_EQ(lines_of("plot.txt"),
            (Lines{"    3    1    1", "    3    2    0",
                   plot_record("    3", "Line 2 : Total number of sections"),
                   plot_record("    0", "Line 6 : number of output p-y curves")}));
}

}  // namespace
}  // namespace kavro::whole_run
