// The keyword loop over the input data file, and the TITLE section.
#include "input/input.h"
#include "model/model.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"

namespace kavro {

namespace {

using Section_Reader = void (*)();

struct Keyword {
  const char* text;
  Section_Reader read;
};

// In the order in which a line is compared with them. Gates on options are tested by
// the readers themselves, with the options in force when the keyword line is read.
constexpr Keyword kKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_Depths_Of_Printed_PY_Curves},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pile_Pushover_Analysis_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Pile_Buckling_Analysis_Data},
};

// Why the section just read may have left value lines to the keyword loop ("" when it
// read all it reads), and whether this input has had a LOADING section yet.
Fmt_Text Lines_Not_Read;
bool Loading_Read = false;

// The Input Error 99 block of a line that is no keyword: after the line, the section it
// follows (the reader expects a keyword line after every section) and, when that section
// read fewer lines than its data may have, why.
void Reject_Keyword_Line(const Keyword* follows) {
  const Fmt_Text where =
      follows == nullptr
          ? format("(A)",
                   {"The line follows the tag line, where the reader expects a keyword line."})
          : format("(A,A,A)", {"The line follows the ", follows->text,
                               " section, where the reader expects a keyword line."});
  Write_Input_Error_99(Input_Line.view(), where.view(), Lines_Not_Read.view());
}

// A process's first run has no earlier value for these two options; running on would
// leave every unit-dependent check and the analysis dispatch undefined.
bool Required_Options_Set() {
  if (M.options.IUNITS != USCS && M.options.IUNITS != SI) {
    Write_Input_Error_99(
        "The OPTIONS section has no line \"Units USCS\" or \"Units SI\": the unit system is not "
        "set.");
    return false;
  }
  if (M.options.i_Analysis_Type != Analysis_Type_EI_Only &&
      M.options.i_Analysis_Type != Analysis_Type_Pile) {
    Write_Input_Error_99(
        "The OPTIONS section has no line \"ComputeEIOnly YES\" or \"ComputeEIOnly NO\": the "
        "analysis type is not set.");
    return false;
  }
  return true;
}

// A pile analysis solves its cases with their load types (an LRFD run forms its own). An
// input without LOADING keeps the cases of the run before it, which in a run of bending
// properties only took their number from AXIAL THRUST LOADS and have no pile-head
// condition; a case without one would "converge" with nothing applied at the head.
bool Load_Cases_Have_Head_Conditions() {
  if (!Pile_Analysis() || M.options.UseLRFD) return true;
  const std::int32_t n = M.load_cases.i_Number_of_Load_Cases < Max_Load_Cases
                             ? M.load_cases.i_Number_of_Load_Cases
                             : Max_Load_Cases;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t type = M.load_cases.i_Load_Type(i);
    if (type >= Head_Shear_And_Moment && type <= Head_Deflection_And_Slope) continue;
    const Fmt_Text t =
        format("(A,I0,A,I0,A)", {"Load case ", i, " has load type ", type,
                                 ": every load case of a pile analysis needs a pile-head load "
                                 "type of 1 to 5 from the LOADING section."});
    Write_Input_Error_99(t.view());
    return false;
  }
  return true;
}

}  // namespace

void Read_Input_File() {
  Message_File.line("Input of data begun");
  Message_File.line("");
  Reset_Axial_Thrust_Input();
  Forget_Group_Profile();

  Input_Line.clear();
  Lines_Not_Read = Fmt_Text{};
  Loading_Read = false;
  const Keyword* last = nullptr;  // the section read last
  while (!(Input_Line == "END")) {
    if (Input_Data_File.read_text(Input_Line) != Read_Status::Ok) {
      Write_Input_Error_99("The input data file ended before the line \"END\".");
      return;
    }
    if (Input_Line == "END") break;
    const Keyword* matched = nullptr;
    for (const Keyword& k : kKeywords) {
      if (Input_Line == k.text) {
        matched = &k;
        break;
      }
    }
    if (matched == nullptr) {
      Reject_Keyword_Line(last);
      return;
    }
    Set_Read_Item(matched->text, Fmt_Text{});  // no item of an earlier section or run
    Lines_Not_Read = Fmt_Text{};
    matched->read();
    if (matched->read == Read_Loading) Loading_Read = true;
    last = matched;
    if (Failed()) return;
  }

  if (!Required_Options_Set()) return;
  Settle_Axial_Thrust_Cases();
  if (!Load_Cases_Have_Head_Conditions()) return;
  if (!Check_Group_Profile()) return;
  Set_Axial_Thrusts_For_Sections();
}

void Note_Lines_Not_Read(const Fmt_Text& why) { Lines_Not_Read = why; }

void Note_Option_Off(std::string_view keyword, std::string_view what, std::string_view option) {
  Note_Lines_Not_Read(format("(7A)", {"The ", keyword, " section reads no ", what, ": ", option,
                                      " in the OPTIONS read before it."}));
}

bool Loading_Section_Read() { return Loading_Read; }

void Read_Title() {
  Message_File.line("Reading title data");
  for (int k = 1; k <= 5; ++k) {
    if (!Read_Ok(Input_Data_File.read_text(M.title.Title_Line(k)), "TITLE")) return;
  }
}

}  // namespace kavro
