// Echoes of small input files: the file is read as a run reads it, then echoed. The pile
// and the soil profile are set in the model (their sections are read elsewhere).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "input/input_run_fixture.h"
#include "model/model.h"
#include "report/files.h"
#include "report/input_data.h"
#include "report/input_echo_fixture.h"
#include "report/report_writers.h"

namespace kavro::testing {

class Echo_Of_File : public Echo_Test {
 protected:
  // Reads `body` (the file after its tag line) and opens this test's files for the echo.
  void read_file(const std::string& body) {
    {
      input_test::Input_Run run(body, USCS, Analysis_Type_Pile);
      const std::int32_t read_status = run.read();
      EXPECT_EQ(read_status, 0);
    }
    EXPECT_TRUE(Report_File.open((dir_ + "/run.lpo").c_str()));
    EXPECT_TRUE(Message_File.open((dir_ + "/run.lpr").c_str()));
    Set_Unit_Labels(M.options.IUNITS);
    M.files.Engine_Version = "2016-09.003";
    M.files.Input_File_Name = "/p/in.kvi";
    // A pile of 50 ft, 24 in wide, in soft clay down to 60 ft.
    M.sections.i_Number_of_Sections = 1;
    M.sections.Pile_Section(1).i_Section_Type = Section_Elastic;
    M.sections.Pile_Section(1).Section_Length = 50.0;
    M.property_profile.i_Number_of_Property_Points = 2;
    M.property_profile.Prop_Depth(2) = 50.0;
    M.property_profile.Prop_Diameter(1) = 24.0;
    M.property_profile.Prop_Diameter(2) = 24.0;
    M.geometry.Pile_Length = 50.0;
    M.soil_layers.i_Number_of_Layers = 1;
    M.soil_layers.i_SoilLayer_py_Type(1) = Soil_Type_Number(Soil_Type::Soft_Clay);
    M.soil_layers.Layer_Bottom(1) = 60.0;
    M.soil_profile.i_Number_of_Unit_Weight_Points = 2;
    M.soil_profile.Unit_Weight_Depth(2) = 60.0;
    M.soil_profile.Unit_Weight(1) = 50.0;
    M.soil_profile.Unit_Weight(2) = 60.0;
  }
  // The report of input data of what was read; returns the error status.
  std::int32_t echo() {
    Write_Input_Data();
    return M.run.i_Error_Status;
  }
  std::int32_t read_and_echo(const std::string& body) {
    read_file(body);
    return echo();
  }
};

// Options of an LRFD pile analysis with p-y curves at given depths.
inline constexpr char kLRFD_Options[] =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD YES\nPrintPYCurves YES\n"
    "ConvergenceTolerance\n0.00001\nEND OPTIONS\n";

// A dead and a live load; combination 1 is 1.25 DL + 1.75 LL, combination 2 (resistance
// factors 0.8 and 0.9) 0.6 DL + 1.0 LL.
inline constexpr char kLRFD_Loads[] =
    "LRFD LOADS\n2\n"
    "1 1 100 2000 150000 0\n"
    "2 2 50 1000 -10000 0\n"
    "LRFD FACTORS AND CASES\n2\n"
    "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0 0\nStrength I\n"
    "2 0.6 1.0 0 0 0 0 0 0 0 0 0 0 0 0.8 0.9\nUplift\n";

}  // namespace kavro::testing
