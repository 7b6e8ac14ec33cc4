// The steps of the pile and soil sections of the report of input data (Write_Pile_Properties
// and Write_Soil_Layering, declared with the other writers of the echo), and the small
// writers of fixed soil-type texts they use.
//
// Write_Pile_Properties completes the missing column of every user-defined bending curve
// (curvature from moment and EI, or EI from moment and curvature) and keeps it in the
// section record; it records Input Data Error 27 (a property diameter of zero or less) and
// 34 (a completed bending stiffness of zero) without stopping the echo.
// Write_Soil_Layering stores the Hoek-Brown constant of every massive-rock layer in HB_mi
// and never sets the error status.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "report/input_data.h"

namespace kavro {

// The Hoek-Brown material constant of massive-rock layer L from its rock type: one report
// line naming the rock type, and HB_mi of both points of the layer.
void Set_Hoek_Brown_Constant(std::int32_t layer);

// The table "Summary of Input Soil Properties" (wide report only; called by
// Write_Soil_Layering).
void Write_Soil_Property_Summary();

// Fixed texts written into the current report line (the line stays open).
void Write_Text_Field(std::string_view text);              // exactly 10 characters
void Write_Soil_Type_Title_Line1(std::int32_t soil_type);  // 19 characters
void Write_Soil_Type_Title_Line2(std::int32_t soil_type);  // 19 characters
void Write_Soil_Type_Name(std::int32_t soil_type);         // 34 characters
// The full name of a soil type without its padding ("API Sand"); "" for an undefined type.
std::string_view Soil_Type_Name_Text(std::int32_t soil_type);
// The sentence after "Layer L" that opens the block of a layer of type t in the layering
// report (" is loess silt"); "" for a type without a criterion.
std::string_view Soil_Type_Layer_Sentence(Soil_Type t);
// The text in a field of n characters as one whole line: its first n characters when n
// is shorter, right-aligned when n is longer.
void Write_Text_Of_Width(std::string_view text, std::int32_t n);

}  // namespace kavro
