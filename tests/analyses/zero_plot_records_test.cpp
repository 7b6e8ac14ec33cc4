// The plot records of an analysis that is off, byte for byte: the host reads them by
// column.
#include <gtest/gtest.h>

#include <string>

#include "analyses/analyses.h"
#include "model/model.h"
#include "report/files.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

using Zero_Plot_Records = In_Temp_Dir;

TEST_F(Zero_Plot_Records, FieldsFromColumnOneLabelFromColumn105) {
  ASSERT_TRUE(Plot_File.open("plot.txt"));
  Plot_File.set_decimal(Decimal::Point);
  M.options.UseLRFD = false;
  Write_Plot_Line_11_Zero(12);
  M.options.UseLRFD = true;
  Write_Plot_Line_11_Zero(7);
  Write_Plot_Line_16_Zero();
  Write_Plot_Line_18_Zero();
  Plot_File.close();
  EXPECT_EQ(
      lines_of("plot.txt"),
      (Lines{plot_record("    0", "Line 11: Num. points on Ytop vs. Length curve for load case 12"),
             plot_record("    0",
                         "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 7"),
             plot_record("    0    0    0",
                         "Line 16: Number pushover steps computed, pushover BC type"),
             plot_record("    0  0.0000000E+00  0.0000000E+00",
                         "Line 18: Number of buckling points computed, Vtop, Mtop")}));
}

}  // namespace
}  // namespace kavro::whole_run
