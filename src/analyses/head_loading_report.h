// The pile-head loading as the pile-length study and the buckling analysis report it: one
// line per value, a label of 13 characters, the value in its field and the unit.
#pragma once

namespace kavro {

enum class Head_Value { Shear, Moment, Slope, Rotational_Restraint, Deflection, Axial_Load };

// "Shear      = " F15.0 force, "Moment     = " F15.0 moment, "Slope      = " F15.5,
// "Rot. Rest. = " ES15.7 moment "/Radian", "Deflection = " F15.5 length, "Axial Load
// = " F15.0 force; units are the run's labels without trailing blanks, a moment
// length-force in US customary runs ("in-lbs"), force-length otherwise ("kN-m").
void Write_Head_Value_Line(Head_Value kind, double value);

}  // namespace kavro
