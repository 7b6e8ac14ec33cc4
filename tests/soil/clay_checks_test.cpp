// The five clay criteria: their input and runtime errors with the message blocks, strength
// warnings, default epsilon-50 and subgrade moduli, and what they leave in the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "clay_fixture.h"

namespace kavro::soil_test {
namespace {

using Lines = std::vector<std::string>;

// True when `block` stands in `lines` as consecutive lines.
::testing::AssertionResult Has_Block(const Lines& lines, const Lines& block) {
  for (std::size_t i = 0; i + block.size() <= lines.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < block.size() && same; ++k) same = lines[i + k] == block[k];
    if (same) return ::testing::AssertionSuccess();
  }
  auto r = ::testing::AssertionFailure() << "block not found; the file has:\n";
  for (const auto& l : lines) r << "  |" << l << "|\n";
  return r;
}

class Clay_Checks : public Clay_Test {
 protected:
  struct Files {
    Lines report, messages;
  };
  // The report and the runtime message file so far; both start anew afterwards.
  Files Read_Files() {
    Files f;
    f.report = testing::split_lines(Read("report.txt"));
    f.messages = testing::split_lines(Read("messages.txt"));
    Reopen_Files();
    return f;
  }
};

// ---- Zero strength below the first point -------------------------------------------------

struct Zero_Case {
  const char* name;
  const char* code;
  std::int32_t status;
  double Es_first;  // the first point accepts the zero strength
  Lines message_block, report_block;
};

const Lines kSoft_Clay_Zero_Message = {
    "**** Input Data Error No. 12 ****",
    "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the Matlock soft clay criteria.",
    "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
    "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.",
    "",
};
const Lines kSoft_Clay_Zero_Report = {
    "**** Input Data Error No. 12 ****",
    "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the soft clay criteria.",
    "",
    "Problem:  A negative or zero value of cohesion was input for a soft clay soil.",
    "",
    "Solution:  Please check the depth values for soil layering and soil shear ",
    "strength values and revise the input data.",
    "",
    "",
    "",
    "Kavro ended prematurely due to input error number INP00012",
};
const Lines kSoft_Clay_J_Zero = {
    "**** Input Data Error No. 71 ****",
    "",
    "An error was detected that is related to an incompatibility between the input ",
    "data defining soil layering and soil shear strength values when computing a ",
    "p-y curve using the API soft clay criteria.",
    "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
    "Solution: Please compare the depth values for soil layering and soil shear ",
    "          strength values and revise the input data.",
    "",
};
const Lines kStiff_Dry_Zero = {
    "**** Input Data Error No. 13 ****",
    "",
    "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.",
    "",
    "Solution: Please check the values of soil shear strength and revise the input data.",
    "",
};
const Lines kStiff_Dry_K_Zero = {
    "**** Input Data Error No. 13 ****",
    "",
    "An error was detected in the input data.",
    "Problem:  Zero was input for cohesion of stiff clay without free water.",
    "",
    "Solution:  Please check the values of soil shear strength and revise ",
    "the input data.",
    "",
};
const Lines kStiff_Wet_Zero = {
    "**** Input Data Error No. 14 ****",
    "",
    "An error was detected in the input data used to compute p-y curves in ",
    "stiff clay with free water.",
    "",
    "Problem:  A zero was input for the cohesion of a stiff clay. ",
    "",
    "Solution:  Check and compare the values of shear strength and revise the ",
    "input so that the strength values are correct for the soil type specified.",
    "",
};

// Zero strength over the whole layer, nodes 13 and 14 (10 and 10.83 ft). At the first node
// the soft clays and "StfClyAW" resist nothing; "StfClyAK" and "StfClyBW" keep their
// initial line, the default k of the weakest class (250 pci) times 120 in.
const Zero_Case kZero[] = {
    {"SoftClay", "SoftClay", 112, 0.0, kSoft_Clay_Zero_Message, kSoft_Clay_Zero_Report},
    {"SoftClayJ", "SoftClyJ", 171, 0.0, kSoft_Clay_J_Zero, kSoft_Clay_J_Zero},
    {"StiffDry", "StfClyAW", 113, 0.0, kStiff_Dry_Zero, kStiff_Dry_Zero},
    {"StiffDryK", "StfClyAK", 113, 30000.0, kStiff_Dry_K_Zero, kStiff_Dry_K_Zero},
    {"StiffWet", "StfClyBW", 114, 30000.0, kStiff_Wet_Zero, kStiff_Wet_Zero},
};

class Zero_Strength : public Clay_Checks, public ::testing::WithParamInterface<Zero_Case> {};

TEST_P(Zero_Strength, IsAnInputErrorBelowTheFirstPointOnly) {
  const Zero_Case& c = GetParam();
  Clay_Layer(1, c.code, 0.0, 480.0, {50.0, 0.0, 0.01, 0.5, 0.0});
  M.nodes.Node_Es(14) = -1.0;
  M.soil_layers.i_First_Node_py = 13;
  M.soil_layers.i_Last_Node_py = 14;
  ASSERT_TRUE(Call_PY_Criterion(1));
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  EXPECT_EQ(M.nodes.Node_Es(13), c.Es_first);
  EXPECT_EQ(M.nodes.Node_Es(14), -1.0);  // not reached
  const Files files = Read_Files();
  EXPECT_TRUE(Has_Block(files.messages, c.message_block));
  Lines report_block = c.report_block;
  if (report_block.back().rfind("Kavro", 0) != 0) {
    report_block.insert(report_block.end(), {"", "",
                                             "Kavro ended prematurely due to input error number "
                                             "INP000" +
                                                 std::to_string(c.status - 100)});
  }
  EXPECT_TRUE(Has_Block(files.report, report_block));
}

INSTANTIATE_TEST_SUITE_P(Criteria, Zero_Strength, ::testing::ValuesIn(kZero),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Moduli that are not a number ----------------------------------------------------------

// A y-multiplier of 0 makes the secant 0 / 0 x ...: the soft clays stop with their runtime
// error (report only, no closing line of the recorder), "StfClyBW" notes it in the runtime
// message file and goes on, the others test nothing.
TEST_F(Clay_Checks, YMultiplierZeroGivesTheSecantCheckOfEachCriterion) {
  struct Case {
    const char* code;
    double cycles;
    std::int32_t status;
    Lines report;
    const char* message_line;
  } cases[] = {
      {"SoftClay",
       0,
       234,
       {"**** Runtime Error No. 34 ****", "",
        "The computed value of soil modulus computed in soft clay is not-a-number for node "
        "number 13",
        "",
        "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
       nullptr},
      {"SoftClyJ",
       0,
       236,
       {"**** Runtime Error No 36. ****", "",
        "The computed value of soil modulus computed in API soft clay is not-a-number for node "
        "number 13",
        "",
        "This problem is usually due to a required soil property or a y-multiplier equal to zero."},
       nullptr},
      {"StfClyBW", 0, 0, {}, "Not-a-Number error in stiff clay with water at line 502"},
      {"StfClyBW", 10, 0, {}, nullptr},
      {"StfClyAW", 0, 0, {}, nullptr},
      {"StfClyAK", 0, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.cycles > 0 ? " cyclic" : ""));
    M.run.i_Error_Status = 0;
    M.options.Loading_CYCLIC = c.cycles > 0;
    M.options.Number_of_Cycles = c.cycles;
    Clay_Layer(1, c.code, 0.0, 480.0, c.code[1] == 'o' ? kSoft : kStiff_Dry);
    Group_Factors(1.0, 0.0);
    EXPECT_TRUE(std::isnan(Es_At(1, 13, 0.5)));
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    const auto [report, messages] = Read_Files();
    if (c.report.empty()) {
      EXPECT_TRUE(report.empty());
    } else {
      EXPECT_EQ(report, c.report);
    }
    if (c.message_line == nullptr) {
      EXPECT_TRUE(messages.empty());
    } else {
      EXPECT_EQ(messages, Lines{c.message_line});
    }
  }
}

// Runtime Errors 33 (soft clay) and 35 (soft clay with J): the small-deflection modulus is
// not a number. A zero strength on the ground surface (Np = 0/0) has no resistance in
// either soft clay: pu = 0 and so is the modulus.
TEST_F(Clay_Checks, SmallDeflectionModulusNotANumber) {
  struct Case {
    const char* code;
    double cu_top;  // psf, at the ground surface
    std::int32_t status;
    Lines report;
  } cases[] = {
      {"SoftClyJ", 0.0, 0, {}},
      {"SoftClay", 0.0, 0, {}},
      {"SoftClay",
       std::numeric_limits<double>::quiet_NaN(),
       233,
       {"**** Runtime Error No. 33 ****", "",
        "The default value of soil modulus computed in soft clay is not-a-number for node number 1",
        "",
        "This problem is usually due to a required soil property or a y-multiplier equal to "
        "zero."}},
      {"SoftClyJ",
       std::numeric_limits<double>::quiet_NaN(),
       235,
       {"**** Runtime Error No. 35 ****", "",
        "The default value of soil modulus computed in API soft clay is not-a-number for node "
        "number 1",
        "",
        "This problem is usually due to a required soil property or a y-multiplier equal to "
        "zero."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.cu_top));
    M.run.i_Error_Status = 0;
    Clay_Layer(1, c.code, 0.0, 480.0, {50.0, 800.0, 0.02, 0.5, 0.0});
    M.soil_profile.Soil_Strength(1) = c.cu_top / 144.0;
    const double Es = Es_At(1, 1, 0.0);
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    if (c.status == 0) {
      EXPECT_EQ(Es, 0.0);
    }
    const Lines report = Read_Files().report;
    if (c.report.empty()) {
      EXPECT_TRUE(report.empty());
    } else {
      EXPECT_EQ(report, c.report);
    }
  }
}

// Generic units have no default epsilon-50: the soft clays stop with status 237 and 238 and
// write nothing; so does a strength that is not a number in soft clay.
TEST_F(Clay_Checks, NoDefaultEpsilon50StopsTheSoftClays) {
  struct Case {
    const char* code;
    int units;
    double cu_psf;
    std::int32_t status;
  } cases[] = {{"SoftClay", 3, 400.0, 237},
               {"SoftClyJ", 3, 400.0, 238},
               {"SoftClay", 1, std::numeric_limits<double>::quiet_NaN(), 237}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    M.run.i_Error_Status = 0;
    Use_Units(c.units);
    Clay_Layer(1, c.code, 0.0, 480.0, {50.0, c.cu_psf, 0.0, 0.5, 0.0});
    M.nodes.Node_Es(13) = -1.0;
    Es_At(1, 13, 0.1);
    EXPECT_EQ(M.run.i_Error_Status, c.status);
    EXPECT_EQ(M.nodes.Node_Es(13), -1.0);
    const Files files = Read_Files();
    EXPECT_TRUE(files.report.empty());
    EXPECT_TRUE(files.messages.empty());
  }
}

// Where the runtime errors of the soft clays leave their blocks: a modulus that is not a
// number in the report only, a missing default e50 in no file.
TEST_F(Clay_Checks, RuntimeErrorBlocksStandWhereTheirRowsSay) {
  const auto next = [this] {
    Reopen_Files();
    M.run.i_Error_Status = 0;
  };
  Clay_Layer(1, "SoftClay", 0.0, 480.0, kSoft);
  Group_Factors(1.0, 0.0);
  Es_At(1, 13, 0.5);
  EXPECT_EQ(M.run.i_Error_Status, 234);
  Expect_Block_Place(msg::Soft_Clay_Modulus_Not_A_Number);
  next();
  Clay_Layer(1, "SoftClyJ", 0.0, 480.0, kSoft);
  Es_At(1, 13, 0.5);
  EXPECT_EQ(M.run.i_Error_Status, 236);
  Expect_Block_Place(msg::Soft_Clay_J_Modulus_Not_A_Number);

  next();
  M.options.UsePYModifiers = false;
  Clay_Layer(1, "SoftClay", 0.0, 480.0, {50.0, 800.0, 0.02, 0.5, 0.0});
  M.soil_profile.Soil_Strength(1) = std::numeric_limits<double>::quiet_NaN();
  Es_At(1, 1, 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 233);
  Expect_Block_Place(msg::Soft_Clay_Default_Modulus_Not_A_Number);
  next();
  Clay_Layer(1, "SoftClyJ", 0.0, 480.0, {50.0, 800.0, 0.02, 0.5, 0.0});
  M.soil_profile.Soil_Strength(1) = std::numeric_limits<double>::quiet_NaN();
  Es_At(1, 1, 0.0);
  EXPECT_EQ(M.run.i_Error_Status, 235);
  Expect_Block_Place(msg::Soft_Clay_J_Default_Modulus_Not_A_Number);

  next();
  Use_Units(3);
  Clay_Layer(1, "SoftClay", 0.0, 480.0, {50.0, 400.0, 0.0, 0.5, 0.0});
  Es_At(1, 13, 0.1);
  EXPECT_EQ(M.run.i_Error_Status, 237);
  Expect_Block_Place(msg::Soft_Clay_No_Default_E50, "Runtime Error No. 37");
  next();
  Clay_Layer(1, "SoftClyJ", 0.0, 480.0, {50.0, 400.0, 0.0, 0.5, 0.0});
  Es_At(1, 13, 0.1);
  EXPECT_EQ(M.run.i_Error_Status, 238);
  Expect_Block_Place(msg::Soft_Clay_J_No_Default_E50, "Runtime Error No. 38");
}

// ---- Sloping ground of 45 degrees or more ---------------------------------------------------

TEST_F(Clay_Checks, EffectiveSlopeOf45DegreesOrMoreIsAnInputError) {
  struct Case {
    double slope, batter;
    bool error;
    const char* angle;
  } cases[] = {
      {45.0, 0.0, true, "45.000"},  {51.0, 6.0, true, "45.000"},  // 44.99999999999999 in radians
      {0.0, 45.0, true, "-45.000"}, {60.0, 0.0, true, "60.000"},
      {44.9, 0.0, false, ""},       {30.0, -14.0, false, ""},
  };
  for (const char* code : {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(code) + " " + std::to_string(c.slope) + " " +
                   std::to_string(c.batter));
      M.run.i_Error_Status = 0;
      Clay_Layer(1, "Elast SG", 0.0, 60.0, {});
      Clay_Layer(2, code, 60.0, 480.0, kStiff_Dry);
      M.soil_layers.Layer_Equivalent_Depth(2) = 60.0;
      Slope(c.slope, c.batter);
      M.nodes.Node_Es(13) = -1.0;
      const double Es = Es_At(2, 13, 0.1);
      const auto [report, messages] = Read_Files();
      if (!c.error) {
        EXPECT_EQ(M.run.i_Error_Status, 0);
        EXPECT_GT(Es, 0.0);
        continue;
      }
      EXPECT_EQ(M.run.i_Error_Status, 138);
      EXPECT_EQ(Es, -1.0);
      const Lines block = {
          "**** Input Data Error No. 38 ****",
          "",
          "An error was detected in the ground slope and pile batter angles used to",
          "compute p-y curves in clay.",
          "",
          std::string("Problem:  The effective slope angle of ") + c.angle +
              " degrees at soil layer 2 is 45 degrees or more",
          "          in magnitude. The resistance of clay on sloping ground is not defined",
          "          there.",
          "",
          "Solution: Please revise the ground slope angle or the pile batter angle so that",
          "          the effective slope angle (slope minus batter) is less than 45 degrees.",
          "",
      };
      EXPECT_TRUE(Has_Block(messages, block));
      Lines closed = block;
      closed.insert(closed.end(),
                    {"", "", "Kavro ended prematurely due to input error number INP00038"});
      EXPECT_TRUE(Has_Block(report, closed));
    }
  }
}

// ---- Strength warnings --------------------------------------------------------------------

struct Warning_Case {
  const char* name;
  const char* code;
  int units;
  double cu;             // psf, or kPa in SI runs
  std::int32_t warning;  // 0: none
};

const Warning_Case kWarnings[] = {
    {"SoftClayHigh", "SoftClay", 1, 1300.0, 3041},
    {"SoftClayBelowTheLimit", "SoftClay", 1, 1250.0, 0},
    {"SoftClayHighSI", "SoftClay", 2, 60.0, 3042},
    {"SoftClayJHigh", "SoftClyJ", 1, 1300.0, 3041},
    {"SoftClayJHighSI", "SoftClyJ", 2, 60.0, 3042},
    {"StiffDryLow", "StfClyAW", 1, 400.0, 3061},
    {"StiffDryHigh", "StfClyAW", 1, 10000.0, 3062},
    {"StiffDryLowSI", "StfClyAW", 2, 20.0, 3063},
    {"StiffDryHighSI", "StfClyAW", 2, 400.0, 3064},
    {"StiffDryAboveItsSILowLimit", "StfClyAW", 2, 23.9401, 0},
    {"StiffDryAboveItsSIHighLimit", "StfClyAW", 2, 383.0401, 3064},
    {"StiffDryKLow", "StfClyAK", 1, 400.0, 3261},
    {"StiffDryKHigh", "StfClyAK", 1, 10000.0, 3262},
    {"StiffDryKLowSI", "StfClyAK", 2, 20.0, 3263},
    {"StiffDryKHighSI", "StfClyAK", 2, 400.0, 3264},
    {"StiffWetLow", "StfClyBW", 1, 400.0, 3051},
    {"StiffWetHigh", "StfClyBW", 1, 9000.0, 3052},
    {"StiffWetLowSI", "StfClyBW", 2, 20.0, 3053},
    {"StiffWetHighSI", "StfClyBW", 2, 400.0, 3054},
    {"StiffWetBelowItsSILowLimit", "StfClyBW", 2, 23.9401, 3053},
    {"StiffWetBelowItsSIHighLimit", "StfClyBW", 2, 383.0401, 0},
};

class Strength_Warning : public Clay_Checks, public ::testing::WithParamInterface<Warning_Case> {
 protected:
  static std::int32_t Total_Warnings() {
    std::int32_t n = 0;
    for (long w = 1; w <= Max_Warning_Number; ++w) n += M.warnings.Warning_Count(w);
    return n;
  }
  void Layers(const Warning_Case& c) {
    Use_Units(c.units);
    const double psf = c.units == 1 ? c.cu : c.cu * 144.0;
    Clay_Layer(1, c.code, 0.0, 120.0, {50.0, psf, 0.01, 0.5, 100.0});
    Clay_Layer(2, c.code, 120.0, 480.0, {50.0, psf, 0.01, 0.5, 100.0});
    M.soil_layers.Layer_Equivalent_Depth(2) = 120.0;
  }
};

TEST_P(Strength_Warning, CountedAtEveryEvaluationInsideALayer) {
  const Warning_Case& c = GetParam();
  Layers(c);
  M.soil_layers.i_First_Node_py = 14;
  M.soil_layers.i_Last_Node_py = 16;
  for (int pass = 1; pass <= 2; ++pass) ASSERT_TRUE(Call_PY_Criterion(2));
  EXPECT_EQ(M.run.i_Error_Status, 0);
  if (c.warning == 0) {
    EXPECT_EQ(Total_Warnings(), 0);
    return;
  }
  EXPECT_EQ(M.warnings.Warning_Count(c.warning), 6);
  EXPECT_EQ(Total_Warnings(), 6);
  Print_Curve(2, 150.0);  // print mode counts too
  EXPECT_EQ(M.warnings.Warning_Count(c.warning), 7);
}

TEST_P(Strength_Warning, NoneAtALayerInterface) {
  const Warning_Case& c = GetParam();
  Layers(c);
  M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = 13;  // 120 in, the interface
  ASSERT_TRUE(Call_PY_Criterion(2));
  M.soil_layers.i_First_Node_py = M.soil_layers.i_Last_Node_py = 13;
  ASSERT_TRUE(Call_PY_Criterion(1));
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(Total_Warnings(), 0);
}

INSTANTIATE_TEST_SUITE_P(Criteria, Strength_Warning, ::testing::ValuesIn(kWarnings),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Default epsilon-50 and subgrade modulus ------------------------------------------------

struct Default_Case {
  const char* name;
  const char* code;
  int units;
  double cu;  // psf, or kPa in SI runs
  double cycles;
  double k_top, k_bottom;
  const char* e50_label;
  const char* e50;
  const char* k_label;  // nullptr: no k
  const char* k;
};

const Default_Case kDefaults[] = {
    {"SoftClayBelow500", "SoftClay", 1, 400, 0, 0, 0, "Epsilon_50", "0.0200", nullptr, nullptr},
    {"SoftClayAt500", "SoftClay", 1, 500, 0, 0, 0, "Epsilon_50", "0.0100", nullptr, nullptr},
    {"SoftClay600", "SoftClay", 1, 600, 0, 0, 0, "Epsilon_50", "0.0100", nullptr, nullptr},
    {"SoftClay3000", "SoftClay", 1, 3000, 0, 0, 0, "Epsilon_50", "0.0050", nullptr, nullptr},
    {"SoftClay5000", "SoftClay", 1, 5000, 0, 0, 0, "Epsilon_50", "0.0040", nullptr, nullptr},
    {"SoftClaySI", "SoftClay", 2, 30, 0, 0, 0, "Epsilon_50", "0.0100", nullptr, nullptr},
    {"SoftClayJ1500", "SoftClyJ", 1, 1500, 0, 0, 0, "Epsilon_50", "0.005", nullptr, nullptr},
    {"SoftClayJ3000", "SoftClyJ", 1, 3000, 0, 0, 0, "Epsilon_50", "0.005", nullptr, nullptr},
    {"SoftClayJ4000", "SoftClyJ", 1, 4000, 0, 0, 0, "Epsilon_50", "0.004", nullptr, nullptr},
    {"StiffDry999", "StfClyAW", 1, 999, 0, 0, 0, "Epsilon-50", "0.01100", nullptr, nullptr},
    {"StiffDry1000", "StfClyAW", 1, 1000, 0, 0, 0, "Epsilon-50", "0.00700", nullptr, nullptr},
    {"StiffDry3000", "StfClyAW", 1, 3000, 0, 0, 0, "Epsilon-50", "0.00500", nullptr, nullptr},
    {"StiffDrySI", "StfClyAW", 2, 50, 0, 0, 0, "Epsilon-50", "0.00700", nullptr, nullptr},
    {"StiffDryK", "StfClyAK", 1, 1500, 0, 0, 0, "Epsilon_50", "0.00700", "k_py", "500."},
    {"StiffDryKCyclic", "StfClyAK", 1, 1500, 10, 0, 0, "Epsilon-50", "0.00700", "kpy", "200."},
    {"StiffDryKStrong", "StfClyAK", 1, 5000, 0, 0, 0, "Epsilon_50", "0.00400", "k_py", "2000."},
    {"StiffDryKSI", "StfClyAK", 2, 50, 0, 0, 0, "Epsilon_50", "0.00700", "k_py", "135724."},
    {"StiffDryKSICyclic", "StfClyAK", 2, 50, 10, 0, 0, "Epsilon-50", "0.00700", "kpy", "54289."},
    // The default, not the interpolation to the bottom value (125 pci at 10 ft).
    {"StiffDryKTopZero", "StfClyAK", 1, 1500, 0, 0, 500, "Epsilon_50", "0.00700", "k_py", "500."},
    // A negative top value is input, not a request for the default.
    {"StiffDryKTopNegative", "StfClyAK", 1, 1500, 0, -100, -100, "Epsilon_50", "0.00700", "k_py",
     "-100."},
    {"StiffDryKInterpolated", "StfClyAK", 1, 1500, 0, 100, 500, "Epsilon_50", "0.00700", "k_py",
     "200."},
    {"StiffWet999", "StfClyBW", 1, 999, 0, 0, 0, "Epsilon50", "0.01100", "k", "250.000"},
    {"StiffWet1000", "StfClyBW", 1, 1000, 0, 0, 0, "Epsilon50", "0.00700", "k", "500.000"},
    {"StiffWetCyclic", "StfClyBW", 1, 1500, 10, 0, 0, "Epsilon50", "0.00700", "k", "200.000"},
    {"StiffWet4000", "StfClyBW", 1, 4000, 0, 0, 0, "Epsilon50", "0.00400", "k", "2000.000"},
    {"StiffWetSI", "StfClyBW", 2, 50, 0, 0, 0, "Epsilon50", "0.00700", "k", "135723.550"},
    {"StiffWetSICyclic", "StfClyBW", 2, 50, 10, 0, 0, "Epsilon50", "0.00700", "k", "54289.420"},
    {"StiffWetTopNegative", "StfClyBW", 1, 1500, 0, -100, -100, "Epsilon50", "0.00700", "k",
     "500.000"},
    {"StiffWetInterpolated", "StfClyBW", 1, 1500, 0, 100, 500, "Epsilon50", "0.00700", "k",
     "200.000"},
};

class Default_Value : public Clay_Checks, public ::testing::WithParamInterface<Default_Case> {};

TEST_P(Default_Value, PrintedInTheBlock) {
  const Default_Case& c = GetParam();
  Use_Units(c.units);
  const double psf = c.units == 1 ? c.cu : c.cu * 144.0;
  Clay_Layer(1, c.code, 0.0, 480.0, {50.0, psf, 0.0, 0.5, 0.0});
  M.soil_layers.Layer_k_Top(1) = c.k_top;
  M.soil_layers.Layer_k_Bottom(1) = c.k_bottom;
  if (c.cycles > 0) Cyclic(c.cycles);
  const Printed p = Print_Curve(1, 120.0);
  EXPECT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(Value_Of(p.report, c.e50_label), c.e50);
  if (c.k_label != nullptr) {
    EXPECT_EQ(Value_Of(p.report, c.k_label),
              std::string(c.k) + " " + (c.units == 1 ? "pci" : "kN/m3"));
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, Default_Value, ::testing::ValuesIn(kDefaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Every bound of the default tables of the five clays as an engineer types it, in both unit
// systems: on the bound (500 psf; 23.94 kPa as the guide writes it, or the exact
// 23.9401294902 kPa) the strength takes the row from the bound, a last digit below it
// (499 psf, 23.93 kPa, or the twin of 499 psf) the row before. The SI row is the US row:
// the same epsilon-50, and the SI column of the same k.
TEST_F(Clay_Checks, DefaultTableBoundsAsTypedInBothUnitSystems) {
  const std::vector<double> soft_e50 = {0.02, 0.01, 0.005, 0.004},
                            soft_j_e50 = {0.02, 0.01, 0.005, 0.005, 0.004},
                            stiff_e50 = {0.011, 0.007, 0.005, 0.004};
  const struct Table {
    const char* code;
    const char* e50_label;
    std::vector<double> bounds_psf, e50;
    const char* k_label;  // nullptr: no default k
    std::vector<double> k_us, k_si;
  } tables[] = {
      {"SoftClay", "Epsilon_50", {500, 1000, 4000}, soft_e50, nullptr, {}, {}},
      {"SoftClyJ", "Epsilon_50", {500, 1000, 2000, 4000}, soft_j_e50, nullptr, {}, {}},
      {"StfClyAW", "Epsilon-50", {1000, 2000, 4000}, stiff_e50, nullptr, {}, {}},
      {"StfClyBW",
       "Epsilon50",
       {1000, 2000, 4000},
       stiff_e50,
       "k",
       {250, 500, 1000, 2000},
       {67861.775, 135723.55, 271447.1, 542894.2}},
      {"StfClyAK",
       "Epsilon_50",
       {1000, 2000, 4000},
       stiff_e50,
       "k_py",
       {250, 500, 1000, 2000},
       {67861.8, 135723.6, 271447.2, 542894.4}},
  };
  const double psf_per_kpa = 20.8854351212083;
  const auto value = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
  for (const Table& t : tables) {
    for (std::size_t b = 0; b < t.bounds_psf.size(); ++b) {
      const double B = t.bounds_psf[b];
      const double D = std::round(B / psf_per_kpa * 100.0) / 100.0;  // as the guide writes it
      const struct Typed {
        int units;
        double cu;  // psf or kPa
        std::size_t row;
      } typed[] = {{1, B, b + 1},    {1, B - 1.0, b},
                   {2, D, b + 1},    {2, B / psf_per_kpa, b + 1},
                   {2, D - 0.01, b}, {2, (B - 1.0) / psf_per_kpa, b}};
      for (const Typed& c : typed) {
        SCOPED_TRACE(::testing::Message()
                     << t.code << (c.units == 1 ? " US " : " SI ") << c.cu << " row " << c.row);
        Use_Units(c.units);
        Clay_Layer(1, t.code, 0.0, 480.0,
                   {50.0, c.units == 1 ? c.cu : c.cu * 144.0, 0.0, 0.5, 0.0});
        const Printed p = Print_Curve(1, 120.0);
        EXPECT_EQ(M.run.i_Error_Status, 0);
        EXPECT_NEAR(value(Value_Of(p.report, t.e50_label)), t.e50[c.row], 1e-9);
        if (t.k_label != nullptr) {
          const double k = c.units == 1 ? t.k_us[c.row] : t.k_si[c.row];
          EXPECT_NEAR(value(Value_Of(p.report, t.k_label)), k, 0.5);
        }
      }
    }
  }
}

// A node that moves with the soil is at rest relative to it: the initial modulus, and with a
// movement option the load term movement x modulus. Without the option soft clay and stiff
// clay with free water take the pile's own deflection, the other three still subtract the
// movement (0 at every node in a run without movements).
TEST_F(Clay_Checks, SoilMovement) {
  struct Case {
    const char* code;
    Clay_Soil soil;
    double initial;  // modulus at rest
    bool subtracts_always;
  } cases[] = {
      {"SoftClay", kSoft, 403956.5043809783, false},
      {"SoftClyJ", kSoft, 329149.7443104267, true},
      {"StfClyAW", kStiff_Dry, 301652.7659331763, true},
      {"StfClyAK", kStiff_Dry, 60000.0, true},
      {"StfClyBW", kStiff_Wet, 60000.0, false},
  };
  for (const Case& c : cases) {
    for (bool option : {false, true}) {
      SCOPED_TRACE(std::string(c.code) + (option ? " with movements" : " without"));
      Clay_Layer(1, c.code, 0.0, 480.0, c.soil);
      M.options.UseSoilMovement_ALL = option;
      M.nodes.Node_Soil_Movement(13) = 0.5;
      M.nodes.Node_Q(13) = -7.0;
      const double Es = Es_At(1, 13, 0.5);
      EXPECT_EQ(M.run.i_Error_Status, 0);
      if (option || c.subtracts_always) {
        EXPECT_TRUE(Close(Es, c.initial));
      } else {
        EXPECT_LT(Es, c.initial / 10.0);  // the secant at 0.5 in
      }
      EXPECT_EQ(M.nodes.Node_Q(13), option ? 0.5 * Es : -7.0);
    }
  }
}

// ---- What the criteria leave in the model ----------------------------------------------------

TEST_F(Clay_Checks, StiffDryClaysCorrectTheNumberOfCycles) {
  struct Case {
    const char* code;
    double before, after;
  } cases[] = {{"StfClyAW", 0.0, 1.0}, {"StfClyAW", 0.5, 1.0}, {"StfClyAW", 10.0, 10.0},
               {"StfClyAK", 0.0, 1.0}, {"StfClyAK", 0.5, 0.5}, {"StfClyAK", 10.0, 10.0},
               {"StfClyBW", 0.0, 0.0}, {"SoftClay", 0.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.before));
    Clay_Layer(1, c.code, 0.0, 480.0, kStiff_Dry);
    M.options.Number_of_Cycles = c.before;  // a static run
    Es_At(1, 13, 0.1);
    EXPECT_EQ(M.options.Number_of_Cycles, c.after);
    EXPECT_EQ(M.run.i_Error_Status, 0);
  }
}

// A bottom subgrade modulus of 0 or less takes the top value for the whole layer and is
// kept in the layer table.
TEST_F(Clay_Checks, BottomSubgradeModulusTakesTheTopValue) {
  for (const char* code : {"StfClyBW", "StfClyAK"}) {
    for (double bottom : {0.0, -5.0}) {
      SCOPED_TRACE(std::string(code) + " " + std::to_string(bottom));
      Clay_Layer(1, code, 0.0, 480.0, kStiff_Dry);
      M.soil_layers.Layer_k_Top(1) = 300.0;
      M.soil_layers.Layer_k_Bottom(1) = bottom;
      EXPECT_DOUBLE_EQ(Es_At(1, 13, 0.0), 300.0 * 120.0);
      EXPECT_DOUBLE_EQ(Es_At(1, 40, 0.0), 300.0 * 390.0);
      EXPECT_EQ(M.soil_layers.Layer_k_Bottom(1), 300.0);
    }
  }
}

// Soft clay uses the default J; the criterion with input J stores the J of its point.
TEST_F(Clay_Checks, SoftClaysStoreTheirJ) {
  Clay_Layer(1, "SoftClay", 0.0, 480.0, kSoft);
  M.py_point.PY_J_Input = 0.9;
  Es_At(1, 13, 0.1);
  EXPECT_EQ(M.py_point.PY_J_Input, 0.5);
  Clay_Layer(1, "SoftClyJ", 0.0, 480.0, kSoft);
  Es_At(1, 13, 0.1);
  EXPECT_EQ(M.py_point.PY_J_Input, 0.25);
}

// The average strength of a stiff clay: from the ground surface in layer 1 (the mean of a
// strength rising from 1000 to 1720 psf over 40 ft is 1360 psf at 40 ft, 1135 at 15 ft);
// below it the two-point mean of this and the previous point of the call ("StfClyBW" uses
// it, the others only store it).
TEST_F(Clay_Checks, StiffClaysAverageStrength) {
  const Clay_Soil s{60.0, 1000.0, 0.007, 0.0, 0.0};
  struct Case {
    const char* code;
    int L;
    int first, last;
    double psf;
  } cases[] = {
      {"StfClyBW", 1, 19, 19, 1135.0},
      {"StfClyBW", 2, 18, 19, (1100.0 + 1120.0) / 2.0},
      {"StfClyBW", 2, 19, 19, 1120.0},  // the first point of a call: its own strength
      {"StfClyAW", 2, 18, 19, (1100.0 + 1120.0) / 2.0},
      {"StfClyAK", 2, 18, 19, (1100.0 + 1120.0) / 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " layer " + std::to_string(c.L));
    if (c.L == 1) {
      Clay_Layer(1, c.code, 0.0, 480.0, s);
      M.soil_profile.Soil_Strength(2) = 1720.0 / 144.0;
    } else {
      Clay_Layer(1, "Elast SG", 0.0, 120.0, {});
      Clay_Layer(2, c.code, 120.0, 480.0, s);
      M.soil_profile.Soil_Strength(4) = 1720.0 / 144.0;  // 1000 + 2 psf per inch below 120 in
      M.soil_layers.Layer_Equivalent_Depth(2) = 120.0;
    }
    M.soil_layers.i_First_Node_py = c.first;
    M.soil_layers.i_Last_Node_py = c.last;
    ASSERT_TRUE(Call_PY_Criterion(c.L));
    EXPECT_EQ(M.run.i_Error_Status, 0);
    EXPECT_TRUE(Close(M.py_point.PY_Avg_Cohesion * 144.0, c.psf));
  }
}

}  // namespace
}  // namespace kavro::soil_test
