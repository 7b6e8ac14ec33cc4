// The SECTIONS section of the input file: the pile sections from the pile head down, read
// into the pile section records together with the property points and the pile length.
#pragma once

#include <cstdint>

namespace kavro {

// Read_Sections, the whole section, is declared with the other section readers in
// input/input.h.

// Sub-blocks of the section i_Current_Section. Each records its own input error and
// returns; the caller tests the error status after each call.
void Read_Concrete_Properties();
void Read_Rebar_Properties();
void Read_Prestressing_Strands();
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

// Strength and modulus of the strands of the current section, and diameter and area of
// strand i, from the strand table by grade (0 to 5) and size code. In SI runs the diameter
// and area are given in meters and square meters.
void Set_Strand_Properties(std::int32_t i, std::int32_t grade, std::int32_t size);

// Whether the strand table holds the size code for the grade.
bool Strand_Size_Known(std::int32_t grade, std::int32_t size);

}  // namespace kavro
