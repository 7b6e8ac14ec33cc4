// Unit conversions and unit-dependent bounds, by name. Each constant is written with the
// literal its uses compute with, so a name gives the same double as the number did; where
// a value is an exact quotient, a static_assert shows what it is.
#pragma once

#include "model/model.h"

namespace kavro {

// Lengths. Depths are read in feet and computed in inches in US customary runs; section
// dimensions are read in millimeters and computed in meters in SI runs.
inline constexpr double Inches_Per_Foot = 12.0;
inline constexpr double Meters_Per_Inch = 0.0254;
inline constexpr double Meters_Per_Foot = 0.3048;
inline constexpr double Millimeters_Per_Inch = 25.4;
inline constexpr double Millimeters_Per_Meter = 1000.0;
// Areas and moments of inertia of SI sections as read: mm^2 per m^2, mm^4 per m^4.
inline constexpr double Square_Millimeters_Per_Square_Meter = 1.0e6;
inline constexpr double Quartic_Millimeters_Per_Quartic_Meter = 1.0e12;

// Forces and stresses. US customary runs read and print pounds and psi; the section model
// and its tables work in kips and ksi.
inline constexpr double Pounds_Per_Kip = 1000.0;
inline constexpr double Psi_Per_Ksi = 1000.0;
// kPa per ksi, and the shorter digits with which the strand strength of SI runs converts.
inline constexpr double KPa_Per_Ksi = 6894.757291;
inline constexpr double KPa_Per_Ksi_Strand = 6894.75729;
// psi per kPa: the concrete strength of SI runs in the rules written for psi.
inline constexpr double Psi_Per_KPa = 0.145037738;

// Digits of their own of some p-y criteria, which their curves compute with: kPa per psi
// of the Piedmont residual soil; lb/in per kN/m of liquefied sand, of hybrid liquefied sand
// (which the layering correction uses for both liquefied sands) and the shorter ones of the
// hybrid's report lines; pcf per kN/m^3 of hybrid liquefied sand; 10 kN/m^3 in pci of
// liquefied sand.
inline constexpr double KPa_Per_Psi_Piedmont = 6.894757293168;
inline constexpr double Lb_In_Per_KN_M_Liquefied_Sand = 5.710147152;
inline constexpr double Lb_In_Per_KN_M_Hybrid_Liquefied_Sand = 5.710146660845636;
inline constexpr double Lb_In_Per_KN_M_Hybrid_Liquefied_Sand_Report = 5.71014666084564;
inline constexpr double Pcf_Per_KN_M3_Hybrid_Liquefied_Sand = 6.36588050287927;
inline constexpr double Pci_10_KN_M3_Liquefied_Sand = 0.0368396;

// Square and cubic inches in a square and a cubic foot: psf per psi and pcf per pci.
inline constexpr double Square_Inches_Per_Square_Foot = 144.0;
inline constexpr double Cubic_Inches_Per_Cubic_Foot = 1728.0;

// Neighbouring units of a value as input, which the range check names when a value lies
// beyond what real piles, soils and rocks have: a thousand of a unit in its kilo-unit (kPa
// per MPa, psi per ksi, mm per m, N per kN), in^4 per ft^4, and radians per degree.
inline constexpr double Units_Per_Kilo_Unit = 1000.0;
inline constexpr double Quartic_Inches_Per_Quartic_Foot = 20736.0;
static_assert(Quartic_Inches_Per_Quartic_Foot ==
              Square_Inches_Per_Square_Foot * Square_Inches_Per_Square_Foot);
inline constexpr double Radians_Per_Degree = Pi / 180.0;

// kN per pound-force (0.45359237 kg at 9.80665 m/s^2): the SI twins of the range table's
// bounds of forces, moments, bending stiffnesses and line loads.
inline constexpr double KN_Per_Pound = 0.0044482216152605;

// A weak rock's compressive strength below this is taken as zero inside a layer (Input Data
// Error 16); the range table leaves such a value to that check.
inline constexpr double Weak_Rock_Zero_Strength_Limit = 1e-10;

// psf per kPa.
inline constexpr double Psf_Per_KPa = 20.8854351212083;

// kN/m^3 per pci (unit weights and subgrade moduli). The default subgrade modulus of sand
// converts with a closer rounding of the same factor.
inline constexpr double KN_M3_Per_Pci = 271.4471312;
inline constexpr double KN_M3_Per_Pci_Sand_k = 271.4471378;

// Bounds of undrained shear strength of the clay criteria: a strength in psf, given in psi
// for US customary runs and in kPa for SI runs.
inline constexpr double Psi_500_Psf = 3.4722222222222223;
inline constexpr double Psi_1000_Psf = 6.944444444444445;
inline constexpr double Psi_1250_Psf = 8.680555555555555;
inline constexpr double Psi_2000_Psf = 13.88888888888889;
inline constexpr double Psi_4000_Psf = 27.77777777777778;
inline constexpr double Psi_8000_Psf = 55.55555555555556;
static_assert(Psi_500_Psf == 500.0 / Square_Inches_Per_Square_Foot);
static_assert(Psi_1000_Psf == 1000.0 / Square_Inches_Per_Square_Foot);
static_assert(Psi_1250_Psf == 1250.0 / Square_Inches_Per_Square_Foot);
static_assert(Psi_2000_Psf == 2000.0 / Square_Inches_Per_Square_Foot);
static_assert(Psi_4000_Psf == 4000.0 / Square_Inches_Per_Square_Foot);
static_assert(Psi_8000_Psf == 8000.0 / Square_Inches_Per_Square_Foot);

inline constexpr double KPa_500_Psf = 23.94012949016667;
inline constexpr double KPa_1000_Psf = 47.88025898033334;
inline constexpr double KPa_1250_Psf = 59.850323725416665;
inline constexpr double KPa_2000_Psf = 95.76051796066668;
inline constexpr double KPa_4000_Psf = 191.52103592133335;

// Bounds that some criteria keep to digits of their own, each named for its criterion:
// 500 and 8000 psf in kPa of the strength warnings of stiff clay with free water and of
// stiff clay without free water; 100 and 1000 psi in kPa of the strength warnings of weak
// rock; 1000 and 2500 psi in kPa of the strength warning of vuggy limestone.
inline constexpr double KPa_500_Psf_Stiff_Clay_Free_Water = 23.940129;
inline constexpr double KPa_8000_Psf_Stiff_Clay_Free_Water = 383.04206667;
inline constexpr double KPa_500_Psf_Stiff_Clay_Dry = 23.94;
inline constexpr double KPa_8000_Psf_Stiff_Clay_Dry = 383.04;
inline constexpr double KPa_100_Psi_Weak_Rock = 689.5;
inline constexpr double KPa_1000_Psi_Weak_Rock = 6895.0;
inline constexpr double KPa_1000_Psi_Vuggy_Limestone = 6894.76;
inline constexpr double KPa_2500_Psi_Vuggy_Limestone = 17236.89;

// The bounds of the default tables (epsilon-50 and k of the clays and of cemented silt by
// strength, k of the sands and of cemented silt by the water table) are one bound for both
// unit systems: psf or pcf, converted for SI runs. A value within half the last digit to
// which the SI bounds are documented (0.01 kPa, 0.001 kN/m^3) counts as on its bound, so that
// a bound typed as documented in either system (23.94 kPa for 500 psf, 23.9401 kPa exactly;
// 77.76 pcf, 0.045 pci but for its last bit) takes the row of the bound, and twins agree.
inline constexpr double KPa_Default_Table_Tolerance = 0.005;
inline constexpr double Psi_Default_Table_Tolerance =
    KPa_Default_Table_Tolerance * Psf_Per_KPa / Square_Inches_Per_Square_Foot;
inline constexpr double KN_M3_Default_Table_Tolerance = 0.0005;
inline constexpr double Pci_Default_Table_Tolerance = KN_M3_Default_Table_Tolerance / KN_M3_Per_Pci;

// The water table of the default k: a unit weight above the bound is that of soil above
// it. The sands take 0.045 pci (77.76 pcf), cemented silt 77.8829 pcf: each fit keeps the
// bound it was published with; SI runs take each converted (12.2151 and 12.2344 kN/m^3).
inline constexpr double Pci_Water_Table_Sand_k = 0.045;
inline constexpr double Pci_Water_Table_Cemented_C_Phi = 0.04507112268518519;
static_assert(Pci_Water_Table_Cemented_C_Phi == 77.8829 / Cubic_Inches_Per_Cubic_Foot);
inline constexpr double KN_M3_Water_Table_Sand_k = Pci_Water_Table_Sand_k * KN_M3_Per_Pci;
inline constexpr double KN_M3_Water_Table_Cemented_C_Phi =
    Pci_Water_Table_Cemented_C_Phi * KN_M3_Per_Pci;

// The depth below which the soil echo calls a liquefied sand layer deeper than its
// criterion recommends: 6 m, in feet as the echo prints depths.
inline constexpr double Six_Meters_In_Feet = 19.68503937007874;
static_assert(Six_Meters_In_Feet == 6.0 / Meters_Per_Foot);

// The limits of the advice on effective unit weights as input: pcf in US customary runs,
// kN/m^3 in SI runs. A value at a limit is inside.
inline constexpr double Unit_Weight_Advice_Low_Pcf = 20.0;
inline constexpr double Unit_Weight_Advice_High_Pcf = 140.0;
inline constexpr double Unit_Weight_Advice_Low_KN_M3 = 3.15;
inline constexpr double Unit_Weight_Advice_High_KN_M3 = 22.0;

// Bounds of the range table's relations between the values of a section, from real piles
// with a wide margin; US customary, SI runs take each converted (kPa per psi: KPa_Per_Ksi /
// Psi_Per_Ksi; mm per inch).
// The thinnest cover of bars and of strands: half an inch.
inline constexpr double Least_Cover_Inches = 0.5;
// The least modulus of an elastic section: half that of recycled plastic (about 100000 psi),
// the softest pile material.
inline constexpr double Least_Elastic_Section_Modulus_Psi = 50000.0;
// The moduli that, on a solid round section of its width, bound the bending stiffness of a
// curve given by the user: a hundredth of timber's (the stiffness of a cracked or yielded
// section falls far below its elastic one) and the highest any steel reaches.
inline constexpr double Least_Curve_Modulus_Psi = 10000.0;
inline constexpr double Most_Curve_Modulus_Psi = 1.0e8;
// The f'c at which the default tensile strength 7.5 sqrt(f'c) psi reaches f'c: the cracking
// strain of a weaker concrete takes the root of a negative number.
inline constexpr double Fc_Default_Tensile_Strength_Psi = 56.25;
static_assert(Fc_Default_Tensile_Strength_Psi == 7.5 * 7.5);

// Angles: the input gives degrees, the model holds radians. Each is the one order of
// operations every conversion uses (x * Pi / 180.0 and Pi * x / 180.0 round alike).
constexpr double Radians(double degrees) { return degrees * Pi / 180.0; }
constexpr double Degrees(double radians) { return radians * 180.0 / Pi; }

// Pi to ten significant digits: the summary of the load cases turns its largest rotation
// into degrees with it.
inline constexpr double Pi_Ten_Digits = 3.141592654;

}  // namespace kavro
