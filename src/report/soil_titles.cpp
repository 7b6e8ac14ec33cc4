// Fixed texts of the soil echo: text fields, and the texts of each soil type (the sentence
// of its layer block, the short two-line title and the full name).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "model/fixed_string.h"
#include "model/model.h"
#include "report/echo_pile_soil.h"
#include "report/files.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

using enum Soil_Type;

// Types without a criterion (frozen soil, the undefined codes) have no title: their
// fields are blank at the table's width, so the columns after them stay in place.
constexpr std::string_view kBlankTitle = "                   ";
constexpr std::string_view kBlankName = "                                  ";

// The fixed texts of one soil type: the sentence after "Layer L" that opens the layer's
// block of the layering report, the two lines of its title in the summary of input soil
// properties (19 characters each) and its full name (34 characters).
struct Soil_Type_Texts {
  Soil_Type type;
  std::string_view sentence, line1, line2, name;
};

// One row per soil type, in the order of Soil_Type from None to Last_Soil_Type.
constexpr Soil_Type_Texts kSoilTypeTexts[] = {
    {None, "", kBlankTitle, kBlankTitle, kBlankName},
    {Soft_Clay, " is soft clay, p-y criteria by Matlock, 1970", "       Soft        ",
     "       Clay        ", "            Soft Clay             "},
    {Soft_Clay_With_J, " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
     "     Soft Clay     ", "with User-defined J", "  Soft Clay with User-defined J   "},
    {Stiff_Clay_With_Free_Water, " is stiff clay with water-induced erosion", "    Stiff Clay     ",
     "  with Free Water  ", "    Stiff Clay with Free Water    "},
    {Stiff_Clay_Without_Free_Water, " is stiff clay without free water", "    Stiff Clay     ",
     "  w/o Free Water   ", "    Stiff Clay w/o Free Water     "},
    {Stiff_Clay_Without_Free_Water_With_K, " is stiff clay with user-defined k-value",
     "  Stiff Clay w/o   ", "Free Water, using k", "Stiff Clay w/o Free Water, using k"},
    {Sand_Reese, " is sand, p-y criteria by Reese et al., 1974", "       Sand        ",
     "  (Reese, et al.)  ", "       Sand (Reese, et al.)       "},
    {API_Sand, " is sand, p-y criteria by API RP-2A, 1987", "       API         ",
     "       Sand        ", "             API Sand             "},
    {Liquefied_Sand, " is liquefiable sand, by Rollins et al., 2004", "     Liquefied     ",
     "       Sand        ", "          Liquefied Sand          "},
    {Hybrid_Liquefied_Sand, " is hybrid liquefied sand, by Franke & Rollins, 2013",
     "     Liq. Sand     ", "    Hybrid Model   ", "    Liquefied Sand Hybrid Model   "},
    {Weak_Rock, " is weak rock, p-y criteria by Reese, 1997", "       Weak        ",
     "       Rock        ", "            Weak Rock             "},
    {Vuggy_Limestone, " is strong rock (vuggy limestone)", "    Strong Rock    ",
     " (Vuggy Limestone) ", "         Vuggy Limestone          "},
    {Piedmont_Residual, " is Piedmont residual soil", "     Piedmont      ", "   Residual Soil   ",
     "        Piedmont Residual         "},
    {Massive_Rock, " is massive rock, p-y criteria by Liang et al., 2009", "      Massive      ",
     "       Rock        ", "           Massive Rock           "},
    {Loess, " is loess silt", "       Loess       ", "                   ",
     "              Loess               "},
    {Cemented_Silt, " is cemented silt with cohesion and friction", "     Cemented      ",
     "       Silt        ", "          Cemented Silt           "},
    {Elastic_Subgrade, " is modelled using an elastic subgrade modulus", "      Elastic      ",
     "      Subgrade     ", "         Elastic Subgrade         "},
    {User_PY_Curves, " is modelled using user-specified p-y curves", "     User Input    ",
     "     p-y Curves    ", "      User Input p-y Curves       "},
    {Frozen_Soil, "", kBlankTitle, kBlankTitle, "           Frozen Soil            "},
};

// A missing, extra or misplaced row fails the build: row k is the type numbered k, every
// field has its width, and exactly the types with a criterion have a sentence.
static_assert(std::size(kSoilTypeTexts) ==
                  static_cast<std::size_t>(Soil_Type_Number(Last_Soil_Type)) + 1,
              "one row of texts per soil type");
constexpr bool Rows_In_Order_And_Full() {
  for (std::size_t k = 0; k < std::size(kSoilTypeTexts); ++k) {
    const Soil_Type_Texts& row = kSoilTypeTexts[k];
    if (static_cast<std::size_t>(Soil_Type_Number(row.type)) != k) return false;
    if (row.line1.size() != kBlankTitle.size() || row.line2.size() != kBlankTitle.size() ||
        row.name.size() != kBlankName.size())
      return false;
    if (Has_Criterion(row.type) == row.sentence.empty()) return false;
  }
  return true;
}
static_assert(Rows_In_Order_And_Full(), "the rows of texts by soil type, each field full");

// The texts of a stored soil-type number; a number that names no type has the blank row.
const Soil_Type_Texts& texts_of(std::int32_t soil_type) {
  return kSoilTypeTexts[Soil_Type_Number(Soil_Type_Of_Number(soil_type))];
}

}  // namespace

void Write_Text_Field(std::string_view text) {
  if (text.size() >= 10) {
    Report_File.put(text.substr(0, 10));
  } else {
    Report_File.put(text);
    Write_Blanks(static_cast<std::int32_t>(10 - text.size()));
  }
}

void Write_Soil_Type_Title_Line1(std::int32_t soil_type) {
  Report_File.put(texts_of(soil_type).line1);
}

void Write_Soil_Type_Title_Line2(std::int32_t soil_type) {
  Report_File.put(texts_of(soil_type).line2);
}

void Write_Soil_Type_Name(std::int32_t soil_type) {
  const Soil_Type_Texts& t = texts_of(soil_type);
  Report_File.put(Has_Criterion(t.type) ? t.name : kBlankName);
}

std::string_view Soil_Type_Name_Text(std::int32_t soil_type) {
  return trim_left(trim_right(texts_of(soil_type).name));
}

std::string_view Soil_Type_Layer_Sentence(Soil_Type t) {
  return kSoilTypeTexts[Soil_Type_Number(t)].sentence;
}

void Write_Text_Of_Width(std::string_view text, std::int32_t n) {
  if (n < 0) n = 0;
  const std::size_t w = static_cast<std::size_t>(n);
  if (w <= text.size()) {
    Report_File.put(text.substr(0, w));
  } else {
    Write_Blanks(static_cast<std::int32_t>(w - text.size()));
    Report_File.put(text);
  }
  Report_File.end_line();
}

}  // namespace kavro
