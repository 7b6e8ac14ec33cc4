// The default tables of the clay criteria: the bounds of the strength classes (psi; kPa,
// the same bounds in psf converted), a strength on a bound (within
// Psi_Default_Table_Tolerance or KPa_Default_Table_Tolerance of it) belonging to the class
// above it, and one value per class. Each criterion keeps the digits of its own values; the
// technical manual states them.
#pragma once

#include "model/model.h"
#include "model/units.h"

namespace kavro {

// Soft clay: epsilon-50 by strength, bounds 500, 1000 and 4000 psf.
inline constexpr double kSoft_Clay_E50_Bounds_US[3] = {Psi_500_Psf, Psi_1000_Psf, Psi_4000_Psf};
inline constexpr double kSoft_Clay_E50_Bounds_SI[3] = {KPa_500_Psf, KPa_1000_Psf, KPa_4000_Psf};
inline constexpr double kSoft_Clay_E50_Default[4] = {0.02, 0.01, 0.005, 0.004};

// Soft clay with J: bounds 500, 1000, 2000 and 4000 psf; a strength that is not a number
// falls to the last class.
inline constexpr double kSoft_Clay_J_E50_Bounds_US[4] = {Psi_500_Psf, Psi_1000_Psf, Psi_2000_Psf,
                                                         Psi_4000_Psf};
inline constexpr double kSoft_Clay_J_E50_Bounds_SI[4] = {KPa_500_Psf, KPa_1000_Psf, KPa_2000_Psf,
                                                         KPa_4000_Psf};
inline constexpr double kSoft_Clay_J_E50_Default[5] = {0.02, 0.01, 0.005, 0.005, 0.004};

// Stiff clay with free water: subgrade modulus (pci; kN/m3, the US customary values to this
// criterion's own digits) and epsilon-50, bounds 1000, 2000 and 4000 psf. A strength that is
// not a number lies in no class and keeps the value.
inline constexpr double kStiff_Clay_Water_Bounds_US[3] = {Psi_1000_Psf, Psi_2000_Psf, Psi_4000_Psf};
inline constexpr double kStiff_Clay_Water_Bounds_SI[3] = {KPa_1000_Psf, KPa_2000_Psf, KPa_4000_Psf};
inline constexpr double kStiff_Clay_Water_K_Static_US[4] = {250.0, 500.0, 1000.0, 2000.0};
inline constexpr double kStiff_Clay_Water_K_Cyclic_US[4] = {100.0, 200.0, 400.0, 800.0};
inline constexpr double kStiff_Clay_Water_K_Static_SI[4] = {67861.775, 135723.55, 271447.1,
                                                            542894.2};
inline constexpr double kStiff_Clay_Water_K_Cyclic_SI[4] = {27144.71, 54289.42, 108578.84,
                                                            217157.68};
inline constexpr double kStiff_Clay_Water_E50_Default[4] = {0.011, 0.007, 0.005, 0.004};

// Stiff clay without free water (with and without k): epsilon-50, bounds 1000, 2000 and
// 4000 psf; a strength that is not a number falls to the last class.
inline constexpr double kStiff_Clay_Dry_Bounds_US[3] = {Psi_1000_Psf, Psi_2000_Psf, Psi_4000_Psf};
inline constexpr double kStiff_Clay_Dry_Bounds_SI[3] = {KPa_1000_Psf, KPa_2000_Psf, KPa_4000_Psf};
inline constexpr double kStiff_Clay_Dry_E50_Default[4] = {0.011, 0.007, 0.005, 0.004};

// Stiff clay without free water with k: the default subgrade modulus by the same classes
// (pci; kN/m3, the US customary values to this criterion's own digits).
inline constexpr double kStiff_Clay_Dry_K_Static_US[4] = {250.0, 500.0, 1000.0, 2000.0};
inline constexpr double kStiff_Clay_Dry_K_Cyclic_US[4] = {100.0, 200.0, 400.0, 800.0};
inline constexpr double kStiff_Clay_Dry_K_Static_SI[4] = {67861.8, 135723.6, 271447.2, 542894.4};
inline constexpr double kStiff_Clay_Dry_K_Cyclic_SI[4] = {27144.71, 54289.4, 108578.9, 217157.7};

// The tolerance of a strength bound in the run's units: psi in US customary runs, kPa
// otherwise (the SI bounds).
inline double fn_Default_Table_Strength_Tolerance() {
  return M.options.IUNITS == USCS ? Psi_Default_Table_Tolerance : KPa_Default_Table_Tolerance;
}

}  // namespace kavro
