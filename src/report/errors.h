// Errors end a run; warnings do not.
//
// An error is reported by the routine that detects it: it writes its own message block
// (as a rule a header "**** Input Data Error No. N ****" or "**** Runtime Error No. N ****",
// then "Problem:" and "Solution:" lines) to the runtime message file and the report, calls
// Record_Error, and returns at once; every caller tests M.i_Error_Status after each call
// that can fail and returns too, so that control unwinds to KGO, which writes the closing
// lines. Error numbers: 100 + N for Input Data Error N (code text "INP" and N in five
// digits), 200 + N for Runtime Error N ("RUN" and N in five digits), 999 internal.
//
// A warning is registered with Add_Warning(-number) and counted in the warning registry;
// the summary at the end of the report prints each counted number's text once with its
// count. The registry is cleared only when a run starts, so that the summary, the closing
// line of the runtime message file and the run status all see every warning of the run.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/model.h"

namespace kavro {

// True once the run has recorded an error: the test a caller makes after every call that
// can fail, before it returns in turn.
inline bool Failed() { return M.i_Error_Status > 0; }

// Writes the closing line of the error ("Kavro ended prematurely due to ...") to the
// report and sets the error status to error_number. Number 125 (the empty input file)
// adds its own two-line block. A number of 0 or less is not an error number and is
// ignored: nothing is written and the status is left as it is.
void Record_Error(std::string_view code_text, std::int32_t error_number);

// An error number this engine adds to the documented catalogue: the number N of its
// "**** Input Data Error No. N ****" or "**** Runtime Error No. N ****" block, the code
// text that Record_Error prints and the status it leaves (100 + N or 200 + N). An added
// warning number has no code text; its status is minus the number, the run status when it
// is the only warning counted.
struct Added_Error {
  std::int32_t number;
  std::string_view code;
  std::int32_t status;
  std::string_view meaning;  // one line, as the README's table of added errors has it
};

// Every added number, in one place so that none is given twice and none takes a number
// or a status the documented catalogue uses. The README's table of added errors lists the
// same rows (a test compares them). Call sites use the named entries. An added warning has
// no code text (it is counted, never recorded) and the status of a run whose only warning
// it is, minus its number; its call sites pass minus the number to Add_Warning.
namespace added {
inline constexpr Added_Error No_Soil_Layers{32, "INP00032", 132,
                                            "pile analysis without soil layers"};
inline constexpr Added_Error No_Combinations{33, "INP00033", 133,
                                             "LRFD analysis without load combinations"};
inline constexpr Added_Error Zero_Curve_Stiffness{
    34, "INP00034", 134, "user bending curve point completed to a bending stiffness of 0"};
inline constexpr Added_Error Input_Curve_Thrusts{
    35, "INP00035", 135, "thrusts of user bending curves unusable for the run's thrust list"};
inline constexpr Added_Error Elastic_Plastic_Values{
    36, "INP00036", 136, "elastic-plastic section with bending stiffness or plastic moment <= 0"};
inline constexpr Added_Error No_Load_Cases{
    37, "INP00037", 137, "pile analysis without load cases (no LOADING section, no LRFD)"};
inline constexpr Added_Error Clay_Slope_Angle{
    38, "INP00038", 138, "effective slope angle of 45 degrees or more on a clay p-y layer"};
inline constexpr Added_Error Tensile_Strength_Above_fc{
    39, "INP00039", 139, "concrete tensile strength given above the compressive strength f'c"};
inline constexpr Added_Error Weak_Rock_Curve_Quotient{
    40, "INP00040", 140, "weak rock: pur / (2 yrm^0.25) / Kni is 0 or less or infinite"};
inline constexpr Added_Error Massive_Rock_Strength{41, "INP00041", 141,
                                                   "massive rock: qu <= 0 at a point"};
inline constexpr Added_Error Vuggy_Limestone_Strength{42, "INP00042", 142,
                                                      "vuggy limestone: qu <= 0"};
inline constexpr Added_Error Micropile_Section{
    44, "INP00044", 144, "micropile section (type 14) in the mode for bending properties only"};
inline constexpr Added_Error Stiffness_Control_Code{
    45, "INP00045", 145,
    "stiffness-matrix control data with a method not 0 to 2 or a distribution not 0 or 1"};
inline constexpr Added_Error Pushover_Control_Code{
    46, "INP00046", 146, "push-over control data with a fixity or a method not 0 to 2"};
inline constexpr Added_Error Buckling_Control_Data{
    47, "INP00047", 147,
    "buckling control data with fewer than 2 axial loads or a head condition not 0 to 2"};
inline constexpr Added_Error Soil_Type_Without_Criterion{
    51, "INP00051", 151,
    "pile analysis with a soil layer the pile reaches whose type has no p-y criterion"};
inline constexpr Added_Error Rectangle_Dimensions{
    52, "INP00052", 152, "rectangular section with a depth or width of 0 or less"};
inline constexpr Added_Error Corner_Chamfer{
    54, "INP00054", 154,
    "square prestressed section with a width or corner chamfer below 0 or a chamfer above half "
    "its width"};
inline constexpr Added_Error Casing_Wall{
    57, "INP00057", 157,
    "casing diameter or wall below 0 or a casing wall thicker than the radius of the casing"};
inline constexpr Added_Error Core_Diameter{
    58, "INP00058", 158, "core diameter below 0 or wider than the inside of its casing"};
inline constexpr Added_Error Core_Wall{59, "INP00059", 159,
                                       "core wall below 0 or thicker than the radius of the core"};
inline constexpr Added_Error Bar_Outside_Section{
    64, "INP00064", 164, "bar or strand placed by hand with its centre outside the section"};
inline constexpr Added_Error Short_User_PY_Curve{
    77, "INP00077", 177, "user p-y curve with fewer than two pairs or second deflection 0"};
inline constexpr Added_Error No_Thrust_For_Case{
    49, "RUN00049", 249, "no moment-curvature curve can be chosen: empty thrust list"};
inline constexpr Added_Error Equivalent_Depth_Bound{
    50, "RUN00050", 250, "equivalent depth of the layering correction not found within 10 km"};
inline constexpr Added_Error Output_Not_Written{51, "RUN00051", 251,
                                                "an output file could not be written in full"};
inline constexpr Added_Error One_Point_Curve{
    53, "RUN00053", 253, "moment-curvature curve of a single point in a pile analysis"};
inline constexpr Added_Error Buckling_Load_Undefined{
    401, "", -401, "buckling trials whose hyperbolic fit defines no buckling load"};
inline constexpr Added_Error Stiffness_Step_Not_Computed{
    402, "", -402,
    "stiffness-matrix loading step stopped by the deflection limit: no stiffnesses from it on"};
}  // namespace added

inline constexpr Added_Error Added_Errors[] = {
    added::No_Soil_Layers,
    added::No_Combinations,
    added::Zero_Curve_Stiffness,
    added::Input_Curve_Thrusts,
    added::Elastic_Plastic_Values,
    added::No_Load_Cases,
    added::Clay_Slope_Angle,
    added::Tensile_Strength_Above_fc,
    added::Weak_Rock_Curve_Quotient,
    added::Massive_Rock_Strength,
    added::Vuggy_Limestone_Strength,
    added::Micropile_Section,
    added::Stiffness_Control_Code,
    added::Pushover_Control_Code,
    added::Buckling_Control_Data,
    added::Soil_Type_Without_Criterion,
    added::Rectangle_Dimensions,
    added::Corner_Chamfer,
    added::Casing_Wall,
    added::Core_Diameter,
    added::Core_Wall,
    added::Bar_Outside_Section,
    added::Short_User_PY_Curve,
    added::No_Thrust_For_Case,
    added::Equivalent_Depth_Bound,
    added::Output_Not_Written,
    added::One_Point_Curve,
    added::Buckling_Load_Undefined,
    added::Stiffness_Step_Not_Computed,
};

// Records an added error: Record_Error with its code text and status.
void Record_Error(const Added_Error& e);

// Counts one occurrence of warning number |code| (the caller passes minus the number).
// Counts stop at 10000; a number outside 1 to 10000 is ignored.
void Add_Warning(std::int32_t code);

// The summary of warning messages at the end of the report: for every counted number in
// ascending order its count and, once, its text. Leaves in i_Warnings_Counted the number
// of distinct warning numbers counted.
void Write_Warning_Summary();

// What the warnings make of the run status when no error is recorded: minus the warning
// number when exactly one number was counted, -300 when several were, 0 when none.
std::int32_t Warning_Run_Status();

// A message block, line by line, first to the runtime message file, then the same lines
// to the report ("" is an empty line).
void Write_Message_Block(std::initializer_list<std::string_view> lines);

class Text_File;

// Runtime Error 51: the output file `name` (`kind` says which, as "output report file")
// could not be written in full. Its block goes to the standard error stream and to the
// runtime message file and the report where they still take writes; the error is
// recorded once, however many files fail, and takes the place of an earlier error: the
// outputs that would show it cannot be trusted.
void Report_Output_Not_Written(std::string_view kind, std::string_view name);

// Closes an output file that a routine opened itself (an M_vs_EI report file) and
// reports Runtime Error 51 when it could not be written in full; false then.
bool Close_Output_File(Text_File& f, std::string_view kind, std::string_view name);

}  // namespace kavro
