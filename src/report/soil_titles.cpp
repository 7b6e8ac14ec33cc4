// Fixed texts of the soil echo: text fields, the short two-line titles and the full names
// of the soil types.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/fixed_string.h"
#include "model/model.h"
#include "report/echo_pile_soil.h"
#include "report/files.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

struct Soil_Type_Texts {
  std::string_view line1, line2, name;
};

// By soil type, from Soft_Clay to Last_Criterion (the types with a p-y criterion); every
// text has its full width.
constexpr Soil_Type_Texts kSoilTypeTitle[Soil_Type_Number(Last_Criterion)] = {
    {"       Soft        ", "       Clay        ", "            Soft Clay             "},
    {"     Soft Clay     ", "with User-defined J", "  Soft Clay with User-defined J   "},
    {"    Stiff Clay     ", "  with Free Water  ", "    Stiff Clay with Free Water    "},
    {"    Stiff Clay     ", "  w/o Free Water   ", "    Stiff Clay w/o Free Water     "},
    {"  Stiff Clay w/o   ", "Free Water, using k", "Stiff Clay w/o Free Water, using k"},
    {"       Sand        ", "  (Reese, et al.)  ", "       Sand (Reese, et al.)       "},
    {"       API         ", "       Sand        ", "             API Sand             "},
    {"     Liquefied     ", "       Sand        ", "          Liquefied Sand          "},
    {"     Liq. Sand     ", "    Hybrid Model   ", "    Liquefied Sand Hybrid Model   "},
    {"       Weak        ", "       Rock        ", "            Weak Rock             "},
    {"    Strong Rock    ", " (Vuggy Limestone) ", "         Vuggy Limestone          "},
    {"     Piedmont      ", "   Residual Soil   ", "        Piedmont Residual         "},
    {"      Massive      ", "       Rock        ", "           Massive Rock           "},
    {"       Loess       ", "                   ", "              Loess               "},
    {"     Cemented      ", "       Silt        ", "          Cemented Silt           "},
    {"      Elastic      ", "      Subgrade     ", "         Elastic Subgrade         "},
    {"     User Input    ", "     p-y Curves    ", "      User Input p-y Curves       "},
};

// Types without a criterion (frozen soil, the undefined codes) have no title: their
// fields are blank at the table's width, so the columns after them stay in place.
constexpr std::string_view kBlankTitle = "                   ";
constexpr std::string_view kBlankName = "                                  ";

const Soil_Type_Texts* texts_of(std::int32_t soil_type) {
  if (soil_type < Soil_Type_Number(Soil_Type::Soft_Clay) ||
      soil_type > Soil_Type_Number(Last_Criterion))
    return nullptr;
  return &kSoilTypeTitle[soil_type - 1];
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
  const Soil_Type_Texts* t = texts_of(soil_type);
  Report_File.put(t ? t->line1 : kBlankTitle);
}

void Write_Soil_Type_Title_Line2(std::int32_t soil_type) {
  const Soil_Type_Texts* t = texts_of(soil_type);
  Report_File.put(t ? t->line2 : kBlankTitle);
}

void Write_Soil_Type_Name(std::int32_t soil_type) {
  const Soil_Type_Texts* t = texts_of(soil_type);
  Report_File.put(t ? t->name : kBlankName);
}

std::string_view Soil_Type_Name_Text(std::int32_t soil_type) {
  const Soil_Type_Texts* t = texts_of(soil_type);
  if (t == nullptr)
    return soil_type == Soil_Type_Number(Soil_Type::Frozen_Soil) ? "Frozen Soil" : "";
  return trim_left(trim_right(t->name));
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
