// The message table: every input data error, runtime error, internal error and warning
// that a run can report, and every remark, one row each.
//
// A row holds the number N of the message, its kind, the code text that Record_Error
// prints, the status the run is left with, where its message block stands when the run
// has ended, the first line of the block (its heading, as the block prints it; empty when
// the block has none) and what it means in one line. The status is 100 + N for Input Data Error N,
// 200 + N for Runtime Error N and -N for warning N (the run status when it is the only warning
// counted); an internal error's status is its number. The code text is "INP" or "RUN" and N in five
// digits ("" for a warning) unless the row's code form is Own.
//
// A remark is a block with a heading of its own that is neither an error nor a counted
// warning: it has no number (0), no code text and status 0, is never counted and leaves
// the run status alone (the advice on effective unit weights of the report of input data,
// a note of a printed p-y curve). Its row holds its heading, as every row does, so that no
// heading is spelled outside this table.
//
// A number has more than one row where its blocks have headings of their own: the rows
// share the kind, number, code text, status and place, and differ in heading and meaning.
//
// The routine that detects an error writes its block (the heading from the row, then the
// problem and solution lines with their values) and raises the row by name:
// Record_Error(msg::Soil_Above_Pile_Tip), Set_Error_Status(...) for the blocks that end
// without the closing line, Add_Warning(msg::Sand_Friction_Angle) for a warning.
//
// A new message takes the next free number of its kind (the lowest that no row holds above
// 31 for an input data error, above 48 for a runtime error, above 400 for a warning) and
// one line in KAVRO_MESSAGES, whose place says where its raiser writes the block (a test
// provokes every row and finds its block there; the host points to those files).
#pragma once

#include <cstdint>
#include <string_view>

namespace kavro {

// The kind sets how the status follows from the number and which prefix the code text takes. Kind
// and number together do not pick one row. Input Data Error 99 has two rows (Unrecognized_Line and
// Analysis_Count_Above_Limit), and Internal Error 999 has two. A lookup by kind and number must
// therefore allow several matches and tell them apart by heading or name. The one-byte underlying
// type holds the five kinds.
enum class Message_Kind : std::uint8_t {
  // Input data errors hold numbers 1 to 99 with gaps: no rows exist for 6, 7, 24, 26, 76, 78 to 80
  // and 90 to 93. Their statuses stay within 101 to 199. By the rule for new numbers, the lowest
  // free number above 31 is 76, which would give code text "INP00076" and status 176.
  Input_Data_Error,
  // Runtime errors use numbers 2 to 53 here, with status 200 + N; for example, No_Convergence is
  // number 10, status 210, code "RUN00010". Numbers 49, 50, 51 and 53 are held, so the next free
  // number above 48 is 52, status 252. The six rows numbered 2 to 6 and 17 place their block on
  // standard error only.
  Runtime_Error,
  // An internal error takes its number as its status with no offset, using 99 and 999 here.
  // Internal Error 99 leaves status 99 while Input Data Error 99 leaves 199, so the two never
  // meet. The two rows of 999 share code "RUN00999" and place Report; one has an empty heading and
  // the other a full one. The row of 99 is Own with empty code text and place None, so it only
  // sets the status.
  Internal_Error,
  // A warning's status is -N, so every warning status is negative and can never equal an error
  // status, which is always positive. Numbers run from 302 to 405 and then the four-digit 3041 to
  // 3264; -3264 fits the 32-bit field easily. The rows hold 400 to 405, so the next free number
  // above 400 is 406, with status -406. Every warning row has empty code text.
  Warning,
  // Every Remark row has number 0, status 0 and empty code text, so any count or status choice
  // keyed on a nonzero number passes over it. Its heading is still filled, and may read like a
  // warning's: Unit_Weight_Advice prints "**** Warning - Possible Input Data Error ****" though
  // its kind is Remark.
  Remark,
};

// Numbered: the code text is "INP" (input data error) or "RUN" (runtime or internal error)
// and the number in five digits, "" for a warning. Own: the row gives a code text of its
// own (one that does not follow from the number, or none).
enum class Code_Form : std::uint8_t { Numbered, Own };

// Where the block of a row stands when the run has ended: the output report file, the
// runtime message file, both, or the standard error stream of the process (the run stopped
// before its files were opened). A warning's text stands in the summary of the report, and
// in the runtime message file too when its raiser writes it there. None: the row writes no
// block, and the files hold no more than the closing lines of the run. Everywhere: the
// standard error stream and both files, as far as they still take lines.
enum class Block_Place : std::uint8_t {
  // No bits are set, so In_Report, In_Messages and On_Standard_Error all answer false and the row
  // writes no block anywhere. The three rows with this place (Runtime Errors 37 and 38 and
  // Internal Error 99) also have empty headings.
  None = 0,
  // Bit 1 is the report flag. Report sets only this bit, so the runtime message test gives 1 & 2 =
  // 0 and the block stays out of the runtime message file.
  Report = 1,
  // Bit 2 is the runtime message file flag. Sand_Zero_Friction_Angle is the only row placed here
  // alone, so its block stays out of the report while the other input data errors of its kind
  // mostly use Both.
  Messages = 2,
  // Both is the union of the first two bits, 1 | 2 = 3, so In_Report and In_Messages each answer
  // true for it. Any further place must take a bit of its own, or the tests would mix places.
  Both = 3,
  // Bit 4 alone makes On_Standard_Error true and the other two tests false. This fits a run
  // stopped before the report and message files exist.
  Standard_Error = 4,
  // All three bits, 1 | 2 | 4 = 7, so every test answers true; Output_Not_Written is the only row
  // that uses it. Values 5 and 6 have no enumerator, so no row can name them through
  // Block_Place::place, though the three tests would still read them bit by bit.
  Everywhere = 7,
};

// Tests bit 1 of the place. Report (1), Both (3) and Everywhere (7) answer true, while None,
// Messages and Standard_Error answer false. Because the function is constexpr, it can run over
// Messages inside a static_assert or any other constant expression.
constexpr bool In_Report(Block_Place p) { return (static_cast<unsigned>(p) & 1u) != 0; }
// Tests bit 2, so it answers true for Messages (2), Both (3) and Everywhere (7). For Report it
// gives 1 & 2 = 0, false. That is why LRFD_Zero_Factors, placed Report, puts its block in the
// report only.
constexpr bool In_Messages(Block_Place p) { return (static_cast<unsigned>(p) & 2u) != 0; }
// Tests bit 4, true only for Standard_Error (4) and Everywhere (7); with Both it gives 3 & 4 = 0.
// The cast to unsigned reads the enumerator's value as written in Block_Place, so the masks line
// up with those values.
constexpr bool On_Standard_Error(Block_Place p) { return (static_cast<unsigned>(p) & 4u) != 0; }

// One row of the table, kept a plain aggregate so that each ROW line can expand to a brace
// initializer. Aggregate initialization is positional, so the fields must stay in the order of the
// ROW arguments; a reordered field would silently take another column or fail to convert. Every
// text field views a string literal, which lasts for the whole program, so a row may be copied or
// referenced freely.
struct Message {
  // The row's identifier turned into text by the preprocessor. Thus "No_Soil_Layers" is exactly
  // the name of msg::No_Soil_Layers and of Message_Id::No_Soil_Layers. Names are unique even where
  // two rows share kind and number.
  std::string_view name;
  // The kind alone does not give the place or the heading's layout. Within Input_Data_Error,
  // places include Messages, Report and Both, and headings differ in asterisks and wording. Code
  // that prints or places a block reads those fields rather than inferring them from the kind.
  Message_Kind kind;
  // The number as the message counts it: 32 for Input Data Error 32, 302 for the first warning, 0
  // for every Remark. It is signed 32-bit, and the largest held is 3264. With kind it selects the
  // status scheme, but it is not a unique key.
  std::int32_t number;
  // The code text exactly as Record_Error prints it, for example "INP00032". For a Numbered row it
  // is the prefix followed by the number in five digits, so Internal Error 999 gives "RUN00999".
  // It is empty for every warning and Remark row and for Internal Error 99.
  std::string_view code;
  // Own marks a row whose code text cannot be rebuilt from kind and number. Loess_Too_Many_Cycles
  // has number 70 but code "INP00170", where Numbered would give "INP00070".
  // Rock_Modulus_Not_Interpolated has an empty code. Code that forms a code text from the number
  // must read the code field for these rows.
  Code_Form code_form;
  // The run status this row leaves. Input data errors give 101 to 199, runtime errors 202 to 253,
  // internal errors 99 or 999, warnings -302 to -3264 and Remarks 0. These ranges do not overlap,
  // so a status alone tells the kind: for example, 132 can only be No_Soil_Layers' kind.
  std::int32_t status;
  // Read through the three bit tests rather than compared with one value, so Both and Everywhere
  // count as in the report when In_Report is asked. A row that moves its block to another file
  // changes only this column.
  Block_Place place;
  // The block's first line exactly as printed, spaces and asterisks included. No_Convergence's
  // heading starts and ends with two spaces. The headings of Rock_Mass_Modulus_Ratio,
  // Intact_Rock_Modulus_Ratio, Buckling_Load_Reduced and Hybrid_Liquefied_Sand_Deep_Curve end in a
  // space. Trimming any of them changes the printed line. The heading is empty for rows whose
  // block has no heading line.
  std::string_view heading;
  // A one-line statement of the condition that raises the row. Where two rows share kind and
  // number, the meaning and heading are the columns that differ, as for the two rows of Input Data
  // Error 99.
  std::string_view meaning;
};

// One row a line: name, kind, number, code text, code form, status, place, heading,
// meaning.
// clang-format off
#define KAVRO_MESSAGES(ROW) \
  ROW(API_Sand_Zero_Friction_Angle, Input_Data_Error, 1, "INP00001", Numbered, 101, Both, "**** Input Data Error No. 1 ****", "API sand with a friction angle of zero below the first point of its layer") \
  ROW(API_Sand_Slope_Steeper_Than_Friction, Input_Data_Error, 2, "INP00002", Numbered, 102, Both, "**** Input Data Error No. 2 ****", "API sand whose pile batter and ground slope together are not flatter than its friction angle") \
  ROW(Avg_Strength_Below_Data, Input_Data_Error, 3, "INP00003", Numbered, 103, Both, "**** Input Data Error No. 3 ****", "a pile station below the deepest shear strength point (average strength to a depth)") \
  ROW(Friction_Angle_Below_Data, Input_Data_Error, 4, "INP00004", Numbered, 104, Both, "**** Input Data Error No. 4 ****", "a pile station below the deepest friction angle point") \
  ROW(Strength_Below_Data, Input_Data_Error, 5, "INP00005", Numbered, 105, Both, "**** Input Data Error No. 5 ****", "a pile station below the deepest shear strength or rock strength point") \
  ROW(Sand_Zero_Friction_Angle, Input_Data_Error, 8, "INP00008", Numbered, 108, Messages, "**** Input Data Error No. 8 ****", "sand (Reese) with a friction angle of zero") \
  ROW(Sand_Slope_Steeper_Than_Friction, Input_Data_Error, 9, "INP00009", Numbered, 109, Both, "**** Input Data Error No. 9 ****", "sand (Reese) on a ground slope not flatter than its friction angle") \
  ROW(C_Phi_Zero_Friction_Angle, Input_Data_Error, 10, "INP00010", Numbered, 110, Both, "**** Input Data Error No. 10 ****", "cemented c-phi soil with a friction angle of zero or less") \
  ROW(C_Phi_Cohesionless_Slope, Input_Data_Error, 11, "INP00011", Numbered, 111, Both, "**** Input Data Error No. 11 ****", "cemented c-phi soil without cohesion on a slope as steep as its friction angle") \
  ROW(Soft_Clay_Zero_Cohesion, Input_Data_Error, 12, "INP00012", Numbered, 112, Both, "**** Input Data Error No. 12 ****", "soft clay with a cohesion of zero or less below the first point of its layer") \
  ROW(Stiff_Clay_Dry_Zero_Cohesion, Input_Data_Error, 13, "INP00013", Numbered, 113, Both, "**** Input Data Error No. 13 ****", "stiff clay without free water with a cohesion of zero") \
  ROW(Stiff_Clay_Water_Zero_Cohesion, Input_Data_Error, 14, "INP00014", Numbered, 114, Both, "**** Input Data Error No. 14 ****", "stiff clay with free water with a cohesion of zero") \
  ROW(Unit_Weight_Below_Data, Input_Data_Error, 15, "INP00015", Numbered, 115, Both, "**** Input Data Error No. 15 ****", "a pile node below the deepest effective unit weight point") \
  ROW(Weak_Rock_Zero_Strength, Input_Data_Error, 16, "INP00016", Numbered, 116, Both, "**** Input Data Error No. 16 ****", "weak rock with a compressive strength of (nearly) zero after the first point") \
  ROW(Property_Point_Count, Input_Data_Error, 17, "INP00017", Numbered, 117, Both, "**** Input Data Error No. 17 ****", "pile properties given at fewer than 2 or more than 40 points") \
  ROW(Soil_Above_Pile_Tip, Input_Data_Error, 18, "INP00018", Numbered, 118, Both, "**** Input Data Error No. 18 ****", "the lowest soil layer ends above the pile tip") \
  ROW(Unit_Weight_Start, Input_Data_Error, 19, "INP00019", Numbered, 119, Both, "**** Input Data Error No. 19 ****", "the first effective unit weight point is not at the ground surface") \
  ROW(Soil_Profile_Start, Input_Data_Error, 20, "INP00020", Numbered, 120, Both, "**** Input Data Error No. 20 ****", "the soil profile starts below the top of the pile and the ground surface") \
  ROW(Group_Factor_Start, Input_Data_Error, 21, "INP00021", Numbered, 121, Both, "**** Input Data Error No. 21 ****", "the first p-multiplier depth lies above the ground surface") \
  ROW(Too_Few_Cycles, Input_Data_Error, 22, "INP00022", Numbered, 122, Both, "**** Input Data Error No. 22 ****", "cyclic loading with fewer than 2 cycles") \
  ROW(PY_Depth_Above_Ground, Input_Data_Error, 23, "INP00023", Numbered, 123, Both, "**** Input Data Error No. 23 (This error is non-fatal) ****", "a p-y curve output depth above the ground surface; reported, never recorded") \
  ROW(Empty_Input_File, Input_Data_Error, 25, "INP00025", Numbered, 125, Both, "**** Input Data Error No. 25 ****", "the input data file is empty") \
  ROW(Zero_Pile_Diameter, Input_Data_Error, 27, "INP00027", Numbered, 127, Both, "**** Input Data Error No. 27 ****", "a pile property point with a diameter of zero or less") \
  ROW(Cycles_Out_Of_Range, Input_Data_Error, 28, "INP00028", Numbered, 128, Both, "**** Input Data Error No. 28 ****", "cyclic loading with a number of cycles outside 2 to 5000") \
  ROW(PY_Print_Depth_Above_Ground, Input_Data_Error, 29, "INP00029", Numbered, 129, Both, "**** Input Data Error No. 29 ****", "a printed p-y curve asked for above the ground surface") \
  ROW(PY_Print_Depth_Below_Tip, Input_Data_Error, 30, "INP00030", Numbered, 130, Both, "**** Input Data Error No. 30 ****", "a printed p-y curve asked for below the pile tip") \
  ROW(RQD_Below_Data, Input_Data_Error, 31, "INP00031", Numbered, 131, Both, "**** Input Data Error No. 31 ****", "a pile station below the deepest RQD point") \
  ROW(No_Soil_Layers, Input_Data_Error, 32, "INP00032", Numbered, 132, Both, "**** Input Data Error No. 32 ****", "pile analysis without soil layers") \
  ROW(No_Combinations, Input_Data_Error, 33, "INP00033", Numbered, 133, Both, "**** Input Data Error No. 33 ****", "LRFD analysis without load combinations") \
  ROW(Zero_Curve_Stiffness, Input_Data_Error, 34, "INP00034", Numbered, 134, Both, "**** Input Data Error No. 34 ****", "user bending curve point completed to a bending stiffness of 0") \
  ROW(Input_Curve_Thrusts, Input_Data_Error, 35, "INP00035", Numbered, 135, Both, "**** Input Data Error No. 35 ****", "thrusts of user bending curves unusable for the run's thrust list") \
  ROW(Elastic_Plastic_Values, Input_Data_Error, 36, "INP00036", Numbered, 136, Both, "**** Input Data Error No. 36 ****", "elastic-plastic section with bending stiffness or plastic moment <= 0") \
  ROW(No_Load_Cases, Input_Data_Error, 37, "INP00037", Numbered, 137, Both, "**** Input Data Error No. 37 ****", "pile analysis without load cases (no LOADING section, no LRFD)") \
  ROW(Clay_Slope_Angle, Input_Data_Error, 38, "INP00038", Numbered, 138, Both, "**** Input Data Error No. 38 ****", "effective slope angle of 45 degrees or more on a clay p-y layer") \
  ROW(Tensile_Strength_Above_fc, Input_Data_Error, 39, "INP00039", Numbered, 139, Both, "**** Input Data Error No. 39 ****", "concrete tensile strength given above the compressive strength f'c") \
  ROW(Weak_Rock_Curve_Quotient, Input_Data_Error, 40, "INP00040", Numbered, 140, Both, "**** Input Data Error No. 40 ****", "weak rock: pur / (2 yrm^0.25) / Kni is 0 or less or infinite") \
  ROW(Massive_Rock_Strength, Input_Data_Error, 41, "INP00041", Numbered, 141, Both, "**** Input Data Error No. 41 ****", "massive rock: qu <= 0 at a point") \
  ROW(Vuggy_Limestone_Strength, Input_Data_Error, 42, "INP00042", Numbered, 142, Both, "**** Input Data Error No. 42 ****", "vuggy limestone: qu <= 0") \
  ROW(Value_Out_Of_Range, Input_Data_Error, 43, "INP00043", Numbered, 143, Both, "**** Input Data Error No. 43 ****", "an input value outside its range (the range table of the input's values)") \
  ROW(Micropile_Section, Input_Data_Error, 44, "INP00044", Numbered, 144, Both, "**** Input Data Error No. 44 ****", "micropile section (type 14) in the mode for bending properties only") \
  ROW(Stiffness_Control_Code, Input_Data_Error, 45, "INP00045", Numbered, 145, Both, "**** Input Data Error No. 45 ****", "stiffness-matrix control data with a method not 0 to 2 or a distribution not 0 or 1") \
  ROW(Pushover_Control_Code, Input_Data_Error, 46, "INP00046", Numbered, 146, Both, "**** Input Data Error No. 46 ****", "push-over control data with a fixity or a method not 0 to 2") \
  ROW(Buckling_Control_Data, Input_Data_Error, 47, "INP00047", Numbered, 147, Both, "**** Input Data Error No. 47 ****", "buckling control data with fewer than 2 axial loads or a head condition not 0 to 2") \
  ROW(C_Phi_Zero_Cohesion, Input_Data_Error, 48, "INP00048", Numbered, 148, Both, "**** Input Data Error No. 48 ****", "cemented c-phi soil with a cohesion of zero or less below the top of its layer") \
  ROW(RQD_Out_Of_Range, Input_Data_Error, 49, "INP00049", Numbered, 149, Both, "**** Input Data Error No. 49 ****", "an interpolated RQD below 0 or above 100 percent") \
  ROW(Tip_Shear_Curve, Input_Data_Error, 50, "INP00050", Numbered, 150, Both, "**** Input Data Error No. 50 ****", "a tip shear curve whose displacements do not increase") \
  ROW(Soil_Type_Without_Criterion, Input_Data_Error, 51, "INP00051", Numbered, 151, Both, "**** Input Data Error No. 51 ****", "pile analysis with a soil layer the pile reaches whose type has no p-y criterion") \
  ROW(Rectangle_Dimensions, Input_Data_Error, 52, "INP00052", Numbered, 152, Both, "**** Input Data Error No. 52 ****", "rectangular section with a depth or width of 0 or less") \
  ROW(Movement_Point_Count, Input_Data_Error, 53, "INP00053", Numbered, 153, Both, "**** Input Data Error No. 53 ****", "a soil movement profile of fewer than 2 or more than 100 lines") \
  ROW(Corner_Chamfer, Input_Data_Error, 54, "INP00054", Numbered, 154, Both, "**** Input Data Error No. 54 ****", "square prestressed section with a width or corner chamfer below 0 or a chamfer above half its width") \
  ROW(Too_Few_Increments, Input_Data_Error, 55, "INP00055", Numbered, 155, Both, "**** Input Data Error No. 55 ****", "fewer than 40 pile increments") \
  ROW(Too_Many_Increments, Input_Data_Error, 56, "INP00056", Numbered, 156, Both, "**** Input Data Error No. 56 ****", "more than 500 pile increments") \
  ROW(Casing_Wall, Input_Data_Error, 57, "INP00057", Numbered, 157, Both, "**** Input Data Error No. 57 ****", "casing diameter or wall below 0 or a casing wall thicker than the radius of the casing") \
  ROW(Core_Diameter, Input_Data_Error, 58, "INP00058", Numbered, 158, Both, "**** Input Data Error No. 58 ****", "core diameter below 0 or wider than the inside of its casing") \
  ROW(Core_Wall, Input_Data_Error, 59, "INP00059", Numbered, 159, Both, "**** Input Data Error No. 59 ****", "core wall below 0 or thicker than the radius of the core") \
  ROW(Zero_Layer_Thickness, Input_Data_Error, 60, "INP00060", Numbered, 160, Both, "**** Input Data Error No. 60 ****", "a soil layer or strength interval of zero thickness met by an interpolation") \
  ROW(Top_Layer_Bottom_Not_Below_Zero, Input_Data_Error, 61, "INP00061", Numbered, 161, Both, "**** INPUT ERROR NO. 61 ****", "the top soil layer lies wholly at or above depth zero") \
  ROW(Weak_Rock_Strength_Not_Positive, Input_Data_Error, 62, "INP00062", Numbered, 162, Both, "**** Input Data Error No. 62 ****", "weak rock with a compressive strength of zero or less away from an interface") \
  ROW(Weak_Rock_K_rm_Out_Of_Range, Input_Data_Error, 63, "INP00063", Numbered, 163, Both, "**** Input Data Error No. 63 ****", "weak rock with k_rm of zero or less or above 0.01") \
  ROW(Bar_Outside_Section, Input_Data_Error, 64, "INP00064", Numbered, 164, Both, "**** Input Data Error No. 64 ****", "bar or strand placed by hand with its centre outside the section") \
  ROW(Tolerance_Too_Small_US, Input_Data_Error, 65, "INP00065", Numbered, 165, Both, "**** Input Data Error No. 65 ****", "convergence tolerance below 1E-10 inches") \
  ROW(Tolerance_Too_Large_US, Input_Data_Error, 66, "INP00066", Numbered, 166, Both, "**** Input Data Error No. 66 ****", "convergence tolerance above 0.1 inches") \
  ROW(Tolerance_Too_Small_SI, Input_Data_Error, 67, "INP00067", Numbered, 167, Both, "**** Input Data Error No. 67 ****", "convergence tolerance below 2.5E-12 meters") \
  ROW(Tolerance_Too_Large_SI, Input_Data_Error, 68, "INP00068", Numbered, 168, Both, "**** Input Data Error No. 68 ****", "convergence tolerance above 2.54E-3 meters") \
  ROW(Decimal_Comma_Line, Input_Data_Error, 69, "INP00069", Numbered, 169, Both, "**** Input Data Error No. 69 ****", "a line of numbers with a decimal comma: a comma between two digits among blank-separated values, in a file of blank-separated lines, or leaving a value over") \
  ROW(Loess_Too_Many_Cycles, Input_Data_Error, 70, "INP00170", Own, 170, Report, "**** Input Data Error No. 70 ****", "loess with more than 10 cycles of loading; its code text carries the status") \
  ROW(Soft_Clay_J_Zero_Cohesion, Input_Data_Error, 71, "INP00071", Numbered, 171, Both, "**** Input Data Error No. 71 ****", "soft clay with J with a cohesion of zero or less below the first point of its layer") \
  ROW(LRFD_Zero_Factors, Input_Data_Error, 72, "INP00072", Numbered, 172, Report, "***** Input Data Error No. 72 *****", "an LRFD load combination whose load factors are all zero") \
  ROW(Group_Profile_Too_Short, Input_Data_Error, 73, "INP00073", Numbered, 173, Both, "**** Input Data Error No. 73 ****", "UsePYModifiers YES with a GROUPEFF profile of fewer than two rows, which would apply no multiplier") \
  ROW(Group_Row_Out_Of_Place, Input_Data_Error, 74, "INP00074", Numbered, 174, Both, "**** Input Data Error No. 74 ****", "a GROUPEFF row whose row number is not its place: a row line missing or the count line left out") \
  ROW(Deflection_Limit_Not_Positive, Input_Data_Error, 75, "INP00075", Numbered, 175, Both, "**** Input Data Error No. 75 ****", "a limiting pile deflection of zero or less") \
  ROW(Short_User_PY_Curve, Input_Data_Error, 77, "INP00077", Numbered, 177, Both, "**** Input Data Error No. 77 ****", "user p-y curve with fewer than two pairs or second deflection 0") \
  ROW(Iterations_Limit_Range, Input_Data_Error, 81, "INP00081", Numbered, 181, Report, "***** Input Data Error No. 81 *****", "an iterations limit outside 30 to 1000") \
  ROW(No_Rock_Modulus, Input_Data_Error, 82, "INP00082", Numbered, 182, Both, "**** Input Data Error No. 82 ****", "massive rock with neither an intact rock modulus nor a rock mass modulus") \
  ROW(Poisson_Depth_Out_Of_Range, Input_Data_Error, 83, "INP00083", Numbered, 183, Both, "***** Input Error No. 83 *****", "massive rock: a node outside the depths of its layer's Poisson's ratio") \
  ROW(Poisson_Depth_Range, Input_Data_Error, 84, "INP00084", Numbered, 184, Both, "***** Input Error No. 84 *****", "massive rock: the Poisson's ratio depths of a layer do not increase") \
  ROW(Poisson_Ratio_Not_Positive, Input_Data_Error, 85, "INP00085", Numbered, 185, Both, "***** Input Error No. 85 *****", "massive rock: an interpolated Poisson's ratio of zero or less") \
  ROW(Poisson_Ratio_Too_Large, Input_Data_Error, 86, "INP00086", Numbered, 186, Both, "***** Input Error No. 86 *****", "massive rock: an interpolated Poisson's ratio of 0.5 or more") \
  ROW(Rock_Mass_Modulus_Depth_Out_Of_Range, Input_Data_Error, 87, "INP00087", Numbered, 187, Both, "***** Input Error No. 87 *****", "massive rock: a node outside the depths of its layer's rock mass modulus") \
  ROW(Rock_Mass_Modulus_Depth_Range, Input_Data_Error, 88, "INP00088", Numbered, 188, Both, "***** Input Error No. 88 *****", "massive rock: the rock mass modulus depths of a layer do not increase") \
  ROW(Rock_Mass_Modulus_Negative, Input_Data_Error, 89, "INP00089", Numbered, 189, Both, "***** Input Error No. 89 *****", "massive rock: an interpolated rock mass modulus below zero") \
  ROW(LRFD_Combination_Count, Input_Data_Error, 94, "INP00094", Numbered, 194, Report, "***** Input Data Error No. 94 *****", "a number of LRFD load combinations outside 1 to 100") \
  ROW(LRFD_Line_Out_Of_Order, Input_Data_Error, 95, "INP00095", Numbered, 195, Report, "***** Input Data Error No. 95 *****", "an LRFD distributed load count out of range, or a section option or strand line out of order") \
  ROW(LRFD_Distributed_Point_Order, Input_Data_Error, 96, "INP00096", Numbered, 196, Report, "***** Input Data Error No. 96 *****", "an LRFD distributed load point out of order") \
  ROW(LRFD_Load_Order, Input_Data_Error, 97, "INP00097", Numbered, 197, Report, "***** Input Data Error No. 97 *****", "an LRFD load out of order") \
  ROW(LRFD_Load_Count, Input_Data_Error, 98, "INP00098", Numbered, 198, Report, "***** Input Data Error No. 98 *****", "a number of LRFD loads outside 1 to 100") \
  ROW(Unrecognized_Line, Input_Data_Error, 99, "INP00099", Numbered, 199, Both, "***** Input Error No. 99 *****", "an input line that cannot be read, is unrecognized or is out of order") \
  ROW(Analysis_Count_Above_Limit, Input_Data_Error, 99, "INP00099", Numbered, 199, Both, "**** INPUT ERROR ****", "a count of stiffness-matrix points, push-over steps or buckling loads above the places of the analyses") \
  ROW(Names_File_Missing, Runtime_Error, 2, "RUN00002", Numbered, 202, Standard_Error, "**** Runtime Error No. 2 ****", "the file list NAMES.DAT cannot be opened or read") \
  ROW(Input_File_Name_Line, Runtime_Error, 3, "RUN00003", Numbered, 203, Standard_Error, "**** Runtime Error No. 3 ****", "line 1 of the file list (the input data file) cannot be read") \
  ROW(Report_File_Name_Line, Runtime_Error, 4, "RUN00004", Numbered, 204, Standard_Error, "**** Runtime Error No. 4 ****", "line 2 of the file list (the output report file) cannot be read") \
  ROW(Plot_File_Name_Line, Runtime_Error, 5, "RUN00005", Numbered, 205, Standard_Error, "**** Runtime Error No. 5 ****", "line 3 of the file list (the plot output file) cannot be read") \
  ROW(Message_File_Name_Line, Runtime_Error, 6, "RUN00006", Numbered, 206, Standard_Error, "**** Runtime Error No. 6 ****", "line 4 of the file list (the runtime message file) cannot be read") \
  ROW(Deflection_Limit_Exceeded, Runtime_Error, 9, "RUN00009", Numbered, 209, Both, "**** Runtime Error No. 9 ****", "a computed deflection beyond the limiting pile deflection") \
  ROW(No_Convergence, Runtime_Error, 10, "RUN00010", Numbered, 210, Report, "  ****  Runtime Error No. 10  ****  ", "the iterations limit reached before the deflections converged") \
  ROW(Small_Pivot, Runtime_Error, 11, "RUN00011", Numbered, 211, Both, "**** Runtime Error No. 11 ****", "a pivot too small in the solution of the pile equations") \
  ROW(Default_k_Generic_Units, Runtime_Error, 13, "RUN00013", Numbered, 213, Both, "**** Runtime Error No. 13 ****", "a default subgrade modulus of API sand asked for in generic units") \
  ROW(Prestress_Concrete_Area, Runtime_Error, 14, "RUN00014", Numbered, 214, Report, "**** Runtime Error No. 14 ****", "a computed concrete area below zero in the prestress state") \
  ROW(Prestress_Strand_Area, Runtime_Error, 15, "RUN00015", Numbered, 215, Report, "**** Runtime Error No. 15 ****", "a computed strand area below zero in the prestress state") \
  ROW(No_Neutral_Axis, Runtime_Error, 16, "RUN00016", Numbered, 216, Report, "**** Runtime Error No. 16 ****", "the neutral axis not found within 1000 iterations") \
  ROW(File_Name_Corrupted, Runtime_Error, 17, "RUN00017", Numbered, 217, Standard_Error, "**** Runtime Error No. 17 ****", "a name of the file list that cannot be used as a file name") \
  ROW(Weak_Rock_Layer_Thickness, Runtime_Error, 20, "RUN00020", Numbered, 220, Both, "**** Runtime Error No. 20 ****", "a weak rock layer whose top and bottom elevations are equal") \
  ROW(Weak_Rock_Reference_Deflection, Runtime_Error, 22, "RUN00022", Numbered, 222, Both, "**** Runtime Error No. 22 ****", "weak rock with a reference deflection yrm of zero or less") \
  ROW(C_Phi_Slope_Steeper_Than_Friction, Runtime_Error, 23, "RUN00023", Numbered, 223, Both, "**** Runtime Error No. 23 ****", "cemented c-phi soil on a ground slope steeper than its friction angle") \
  ROW(Thrust_Above_Compression_Capacity, Runtime_Error, 24, "RUN00024", Numbered, 224, Report, "**** Runtime Error No. 24 ****", "an axial thrust above the compression capacity of the section") \
  ROW(Thrust_Above_Tension_Capacity, Runtime_Error, 25, "RUN00025", Numbered, 225, Report, "**** Runtime Error No. 25 ****", "an axial tension above the tension capacity of the section") \
  ROW(LRFD_Thrust_Above_Compression_Capacity, Runtime_Error, 26, "RUN00026", Numbered, 226, Report, "**** Runtime Error No. 26 ****", "a factored LRFD thrust above the compression capacity of the section") \
  ROW(LRFD_Thrust_Above_Tension_Capacity, Runtime_Error, 27, "RUN00027", Numbered, 227, Report, "**** Runtime Error No. 27 ****", "a factored LRFD tension above the tension capacity of the section") \
  ROW(Solution_Not_A_Number, Runtime_Error, 28, "RUN00028", Numbered, 228, Report, "**** Runtime Error No. 28 ****", "a deflection that is not a number (load cases, stiffness matrix, push-over)") \
  ROW(Interface_Soil_Classes, Runtime_Error, 30, "RUN00030", Numbered, 230, Report, " ***** Runtime Error No. 30 *****", "a layer interface between two soil classes without a strength rule") \
  ROW(Sand_Secant_Modulus_Not_A_Number, Runtime_Error, 31, "RUN00031", Numbered, 231, Report, "**** Runtime Error No. 31 ****", "sand (Reese): a secant soil modulus that is not a number") \
  ROW(Sand_Initial_Modulus_Not_A_Number, Runtime_Error, 32, "RUN00032", Numbered, 232, Report, "**** Runtime Error No. 32 ****", "sand (Reese): an initial soil modulus that is not a number") \
  ROW(Soft_Clay_Default_Modulus_Not_A_Number, Runtime_Error, 33, "RUN00033", Numbered, 233, Report, "**** Runtime Error No. 33 ****", "soft clay: the soil modulus at small deflection is not a number") \
  ROW(Soft_Clay_Modulus_Not_A_Number, Runtime_Error, 34, "RUN00034", Numbered, 234, Report, "**** Runtime Error No. 34 ****", "soft clay: a secant soil modulus that is not a number") \
  ROW(Soft_Clay_J_Default_Modulus_Not_A_Number, Runtime_Error, 35, "RUN00035", Numbered, 235, Report, "**** Runtime Error No. 35 ****", "soft clay with J: the soil modulus at small deflection is not a number") \
  ROW(Soft_Clay_J_Modulus_Not_A_Number, Runtime_Error, 36, "RUN00036", Numbered, 236, Report, "**** Runtime Error No 36. ****", "soft clay with J: a secant soil modulus that is not a number") \
  ROW(Soft_Clay_No_Default_E50, Runtime_Error, 37, "RUN00037", Numbered, 237, None, "", "soft clay without e50 where no default exists (generic units or a strength not a number)") \
  ROW(Soft_Clay_J_No_Default_E50, Runtime_Error, 38, "RUN00038", Numbered, 238, None, "", "soft clay with J without e50 in generic units, where no default exists") \
  ROW(Bar_Wider_Than_Pile, Runtime_Error, 39, "RUN00039", Numbered, 239, Report, "**** Runtime Error No. 39 ****", "bars on a circle: a bar diameter above the pile diameter") \
  ROW(Pile_Diameter_Not_Positive, Runtime_Error, 40, "RUN00040", Numbered, 240, Report, "**** Runtime Error No. 40 ****", "bars on a circle: a pile diameter of zero or less") \
  ROW(Bar_Cover_Not_Positive, Runtime_Error, 41, "RUN00041", Numbered, 241, Report, "**** Runtime Error No. 41 ****", "bars on a circle: a clear cover of zero or less") \
  ROW(Bundle_Count_Out_Of_Range, Runtime_Error, 42, "RUN00042", Numbered, 242, Report, "**** Runtime Error No. 42 ****", "bars on a circle: a number of bundles that finds no room") \
  ROW(Bars_Per_Bundle_Out_Of_Range, Runtime_Error, 43, "RUN00043", Numbered, 243, Report, "**** Runtime Error No. 43 ****", "bars on a circle: a number of bars per bundle outside 1 to 3") \
  ROW(Bar_Circle_Diameter_Not_Positive, Runtime_Error, 44, "RUN00044", Numbered, 244, Report, "**** RUNTIME ERROR NO. 44 ****", "bars on a circle: a circle diameter of zero or less") \
  ROW(Stiffness_Iterations_Limit, Runtime_Error, 45, "RUN00045", Numbered, 245, Report, "", "a pile-head stiffness step that reached the iterations limit") \
  ROW(C_Phi_Curve_Shape, Runtime_Error, 46, "RUN00046", Numbered, 246, Both, "**** Runtime Error No. 46 ****", "cemented c-phi soil: the shape of the p-y curve cannot be determined") \
  ROW(No_Buckling_Points, Runtime_Error, 47, "RUN00047", Numbered, 247, Report, "**** Runtime Error No. 47 ****", "no trial of the buckling analysis converged") \
  ROW(Pushover_Iterations_Limit, Runtime_Error, 48, "RUN00048", Numbered, 248, Report, "**** Runtime Error No. 248 ****", "a push-over step that reached the iterations limit") \
  ROW(No_Thrust_For_Case, Runtime_Error, 49, "RUN00049", Numbered, 249, Both, "**** Runtime Error No. 49 ****", "no moment-curvature curve can be chosen: empty thrust list") \
  ROW(Equivalent_Depth_Bound, Runtime_Error, 50, "RUN00050", Numbered, 250, Both, "**** Runtime Error No. 50 ****", "equivalent depth of the layering correction not found within 10 km") \
  ROW(Output_Not_Written, Runtime_Error, 51, "RUN00051", Numbered, 251, Everywhere, "**** Runtime Error No. 51 ****", "an output file could not be written in full") \
  ROW(One_Point_Curve, Runtime_Error, 53, "RUN00053", Numbered, 253, Both, "**** Runtime Error No. 53 ****", "moment-curvature curve of a single point in a pile analysis") \
  ROW(Rock_Modulus_Not_Interpolated, Internal_Error, 99, "", Own, 99, None, "", "massive rock: the intact rock modulus cannot be interpolated at a depth (status only)") \
  ROW(Layer_Interface_Not_Found, Internal_Error, 999, "RUN00999", Numbered, 999, Report, "", "a strength look-up finds no layer boundary at an interface depth") \
  ROW(Section_Type_Without_Branch, Internal_Error, 999, "RUN00999", Numbered, 999, Report, "**** Internal Error No. 999 ****", "a routine meets a section type it has no branch for (the reader accepts no such type)") \
  ROW(Sand_Friction_Angle, Warning, 302, "", Numbered, -302, Both, "**** Warning ****", "sand (Reese): a friction angle below 20 or above 48 degrees") \
  ROW(API_Sand_Friction_Angle, Warning, 303, "", Numbered, -303, Report, "**** Warning ****", "API sand: a friction angle below 20 or above 48 degrees") \
  ROW(Too_Many_Curve_Points, Warning, 305, "", Numbered, -305, Report, "***** Warning *****", "a moment-curvature curve that ran out of points before a stop rule held") \
  ROW(Vuggy_Limestone_Strength_Range, Warning, 308, "", Numbered, -308, Report, "**** Warning ****", "vuggy limestone: qu outside 1000 to 2500 psi") \
  ROW(Weak_Rock_K_rm_Small, Warning, 316, "", Numbered, -316, Report, "***** Warning *****", "weak rock: k_rm below 0.00005") \
  ROW(Weak_Rock_K_rm_Large, Warning, 317, "", Numbered, -317, Report, "**** Warning - Possible Input Data Error ****", "weak rock: k_rm above 0.0005") \
  ROW(Rock_Mass_Modulus_Ratio, Warning, 330, "", Numbered, -330, Report, "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "massive rock: rock mass modulus over qu outside 10 to 350") \
  ROW(Intact_Rock_Modulus_Ratio, Warning, 331, "", Numbered, -331, Report, "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "massive rock: intact rock modulus over qu outside 75 to 350") \
  ROW(Liquefied_Sand_Depth, Warning, 354, "", Numbered, -354, Report, "**** Warning - Possible Modelling Error ****", "a liquefied sand layer deeper than 6 m") \
  ROW(Under_Reinforced_Section, Warning, 355, "", Numbered, -355, Report, "**** Warning - Possible Design Error ****", "the moment capacity reached at a compressive strain below 0.003") \
  ROW(Buckling_Load_Reduced, Warning, 356, "", Numbered, -356, Report, "WARNING:  The maximum compression loading specified for the pile buckling ", "the largest buckling trial load cut to the axial capacity of the pile") \
  ROW(LRFD_Case_Overloaded, Warning, 400, "", Numbered, -400, Report, "**** Warning - Failure for One or More LRFD Load Cases ****", "an LRFD load case beyond the moment or shear capacity of a pile section, once per load case") \
  ROW(Buckling_Load_Undefined, Warning, 401, "", Numbered, -401, Report, "**** Warning - Buckling Load Not Defined by the Trials ****", "buckling trials whose hyperbolic fit defines no buckling load") \
  ROW(Stiffness_Step_Not_Computed, Warning, 402, "", Numbered, -402, Report, "**** Warning - Pile-head Stiffness Matrix Not Completed ****", "stiffness-matrix loading step stopped by the deflection limit: no stiffnesses from it on") \
  ROW(Layer_Top_Moved, Warning, 403, "", Numbered, -403, Report, "**** Warning - Soil Layer Top Not at the Bottom of the Layer Above ****", "a soil layer whose top as input is not the bottom of the layer above: it begins there") \
  ROW(MEI_Report_Not_Created, Warning, 404, "", Numbered, -404, Both, "**** Warning - M_vs_EI Report File Not Created ****", "an M_vs_EI report file that cannot be created: its curve has no file") \
  ROW(Option_Line_Passed_Over, Warning, 405, "", Numbered, -405, Both, "**** Warning - Option Line Passed Over ****", "a line of the OPTIONS section that is no option of this program, passed over") \
  ROW(Soft_Clay_Strength_High_US, Warning, 3041, "", Numbered, -3041, Report, "**** Warning ****", "soft clay: a shear strength above 1250 psf") \
  ROW(Soft_Clay_Strength_High_SI, Warning, 3042, "", Numbered, -3042, Report, "**** Warning ****", "soft clay: a shear strength above 59.85 kPa") \
  ROW(Stiff_Clay_Water_Strength_Low_US, Warning, 3051, "", Numbered, -3051, Report, "**** Warning ****", "stiff clay with free water: a shear strength below 500 psf") \
  ROW(Stiff_Clay_Water_Strength_High_US, Warning, 3052, "", Numbered, -3052, Report, "**** Warning ****", "stiff clay with free water: a shear strength above 8000 psf") \
  ROW(Stiff_Clay_Water_Strength_Low_SI, Warning, 3053, "", Numbered, -3053, Report, "**** Warning ****", "stiff clay with free water: a shear strength below 23.94 kPa") \
  ROW(Stiff_Clay_Water_Strength_High_SI, Warning, 3054, "", Numbered, -3054, Report, "**** Warning ****", "stiff clay with free water: a shear strength above 383.04 kPa") \
  ROW(Stiff_Clay_Dry_Strength_Low_US, Warning, 3061, "", Numbered, -3061, Report, "**** Warning ****", "stiff clay without free water: a shear strength below 500 psf") \
  ROW(Stiff_Clay_Dry_Strength_High_US, Warning, 3062, "", Numbered, -3062, Report, "**** Warning ****", "stiff clay without free water: a shear strength above 8000 psf") \
  ROW(Stiff_Clay_Dry_Strength_Low_SI, Warning, 3063, "", Numbered, -3063, Report, "**** Warning ****", "stiff clay without free water: a shear strength below 23.94 kPa") \
  ROW(Stiff_Clay_Dry_Strength_High_SI, Warning, 3064, "", Numbered, -3064, Report, "**** Warning ****", "stiff clay without free water: a shear strength above 383.04 kPa") \
  ROW(Weak_Rock_Strength_Low_US, Warning, 3071, "", Numbered, -3071, Report, "**** Warning ****", "weak rock: a compressive strength below 100 psi") \
  ROW(Weak_Rock_Strength_High_US, Warning, 3072, "", Numbered, -3072, Report, "**** Warning ****", "weak rock: a compressive strength above 1000 psi") \
  ROW(Weak_Rock_Strength_Low_SI, Warning, 3073, "", Numbered, -3073, Report, "**** Warning ****", "weak rock: a compressive strength below 689.5 kPa") \
  ROW(Weak_Rock_Strength_High_SI, Warning, 3074, "", Numbered, -3074, Report, "**** Warning ****", "weak rock: a compressive strength above 6895 kPa") \
  ROW(Stiff_Clay_K_Strength_Low_US, Warning, 3261, "", Numbered, -3261, Report, "**** Warning ****", "stiff clay without free water with input k: a shear strength below 500 psf") \
  ROW(Stiff_Clay_K_Strength_High_US, Warning, 3262, "", Numbered, -3262, Report, "**** Warning ****", "stiff clay without free water with input k: a shear strength above 8000 psf") \
  ROW(Stiff_Clay_K_Strength_Low_SI, Warning, 3263, "", Numbered, -3263, Report, "**** Warning ****", "stiff clay without free water with input k: a shear strength below 23.94 kPa") \
  ROW(Stiff_Clay_K_Strength_High_SI, Warning, 3264, "", Numbered, -3264, Report, "**** Warning ****", "stiff clay without free water with input k: a shear strength above 383.04 kPa") \
  ROW(Unit_Weight_Advice, Remark, 0, "", Numbered, 0, Both, "**** Warning - Possible Input Data Error ****", "effective unit weights outside 20 to 140 pcf or 3.15 to 22 kN/m3, in the report of input data") \
  ROW(Unit_Weight_Not_Checked, Remark, 0, "", Numbered, 0, Both, "**** Warning ****", "effective unit weights in generic units, which the report of input data cannot check") \
  ROW(Hybrid_Liquefied_Sand_Deep_Curve, Remark, 0, "", Numbered, 0, Report, "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ", "hybrid liquefied sand: a printed curve at a normalized depth below 6 m")

// Turns one table line into a Message brace initializer followed by a comma; the comma left after
// the last row is allowed in an array initializer. The kind, form and place columns are written
// bare in the table and qualified here, so a misspelt value fails to compile. #name stringizes the
// identifier into the name field.
#define KAVRO_MESSAGE_ROW(name, kind, number, code, form, status, place, heading, meaning) \
  Message{#name, Message_Kind::kind, number, code, Code_Form::form, status, Block_Place::place, \
          heading, meaning},
// Declares, inside namespace msg, a reference named after the row and bound to the row's element
// of Messages, indexed by its Message_Id. Message_Id and Messages come from expansions of the one
// list in the same order, so each enumerator's value is its row's index.
// API_Sand_Zero_Friction_Angle is 0 and binds Messages[0], and the next row binds Messages[1].
// Being inline constexpr, the reference is a single entity in every translation unit that includes
// this header.
#define KAVRO_MESSAGE_NAME(name, kind, number, code, form, status, place, heading, meaning) \
  inline constexpr const Message& name = Messages[static_cast<int>(Message_Id::name)];
// Keeps only the name column and swallows the other eight through the variadic parameter, giving
// one enumerator per row, in table order, each followed by a comma.
#define KAVRO_MESSAGE_ID(name, ...) name,
// clang-format on

// The rows in table order, and an index of each row by its name.
enum class Message_Id : std::uint16_t { KAVRO_MESSAGES(KAVRO_MESSAGE_ID) };
// The array's size follows from the row count. It must stand before the msg references, which
// index it in constant expressions. For each row r, &msg::r - Messages equals
// static_cast<int>(Message_Id::r). A name written twice in the list fails to compile, both as a
// repeated enumerator and as a repeated reference. The 16-bit type of Message_Id bounds the table
// at 65536 rows.
inline constexpr Message Messages[] = {KAVRO_MESSAGES(KAVRO_MESSAGE_ROW)};

// The rows by name: msg::No_Soil_Layers is the row of Input Data Error 32.
namespace msg {
// One reference per row, so a raiser writes msg::Soil_Above_Pile_Tip and gets the row itself, not
// a copy. Passing it on by const reference keeps its address inside Messages, so the row's index
// can still be recovered. Unqualified Messages and Message_Id in each expansion resolve to those
// of the enclosing namespace kavro.
KAVRO_MESSAGES(KAVRO_MESSAGE_NAME)
}  // namespace msg

#undef KAVRO_MESSAGE_ROW
#undef KAVRO_MESSAGE_NAME
#undef KAVRO_MESSAGE_ID

}  // namespace kavro
