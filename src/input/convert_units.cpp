// The one-time conversion of US customary input (feet, psf, pcf) to the internal inches
// and pounds, made after the report of input data has printed the input units.
#include <cstdint>

#include "input/input.h"
#include "model/model.h"
#include "model/units.h"

namespace kavro {

namespace {

template <typename A>
void scale_all(A& a, double f) {
  double* p = a.data();
  for (std::size_t k = 0; k < A::size(); ++k) p[k] *= f;
}

template <typename A>
void divide_all(A& a, double d) {
  double* p = a.data();
  for (std::size_t k = 0; k < A::size(); ++k) p[k] /= d;
}

// Whether a layer of type t gives its Soil_Strength in psi in US customary input (the
// strengths of weak rock and vuggy limestone); every other type gives it in psf, and
// massive rock keeps its strength in Intact_Rock_Strength.
bool Strength_Read_In_Psi(Soil_Type t) {
  switch (t) {
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
      return true;
    case Soil_Type::None:
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Massive_Rock:
    case Soil_Type::Loess:
    case Soil_Type::Cemented_Silt:
    case Soil_Type::Elastic_Subgrade:
    case Soil_Type::User_PY_Curves:
    case Soil_Type::Frozen_Soil:
      return false;
  }
  return false;
}

}  // namespace

void Convert_Input_Units_USCS() {
  if (M.run.b_Input_Converted) return;
  if (M.options.IUNITS == USCS) {
    Save_Unconverted_Input();
    M.geometry.Pile_Length *= Inches_Per_Foot;
    M.geometry.Ground_Surface_Depth *= Inches_Per_Foot;
    scale_all(M.soil_layers.Layer_Top, Inches_Per_Foot);
    scale_all(M.soil_layers.Layer_Bottom, Inches_Per_Foot);
    scale_all(M.soil_profile.Profile_Depth, Inches_Per_Foot);
    scale_all(M.soil_profile.Unit_Weight_Depth, Inches_Per_Foot);
    divide_all(M.soil_profile.Soil_Strength, Square_Inches_Per_Square_Foot);
    // Rock strengths are read in psi already: the division is undone at both points of
    // every such layer.
    for (std::int32_t L = 1; L <= M.soil_layers.i_Number_of_Layers; ++L) {
      if (Strength_Read_In_Psi(Soil_Type_Of_Number(M.soil_layers.i_SoilLayer_py_Type(L)))) {
        M.soil_profile.Soil_Strength(2 * L - 1) *= Square_Inches_Per_Square_Foot;
        M.soil_profile.Soil_Strength(2 * L) *= Square_Inches_Per_Square_Foot;
      }
    }
    divide_all(M.soil_profile.Residual_Strength, Square_Inches_Per_Square_Foot);
    divide_all(M.soil_profile.Unit_Weight, Cubic_Inches_Per_Cubic_Foot);
    scale_all(M.soil_movements.Movement_Depth, Inches_Per_Foot);
    scale_all(M.property_profile.Prop_Depth, Inches_Per_Foot);
    for (std::int32_t r = 1; r <= M.py_depths.i_Number_of_PY_Depths; ++r)
      M.py_depths.PY_Depth(r) *= Inches_Per_Foot;
    scale_all(M.group_action.Modifier_Depth, Inches_Per_Foot);
    scale_all(M.user_py.UserPY_Depth, Inches_Per_Foot);
    for (std::int32_t k = 1; k <= Max_Sections; ++k) {
      Pile_Section& s = M.sections.Pile_Section(k);
      s.Section_Length *= Inches_Per_Foot;
      s.Section_Top *= Inches_Per_Foot;
      s.Section_Bottom *= Inches_Per_Foot;
    }
    // LRFD distributed loads are applied in internal units like every other depth; left
    // in feet they would act on the top twelfth of their span.
    scale_all(M.lrfd_loads.LRFD_Dist_Depth, Inches_Per_Foot);
  }
  M.run.b_Input_Converted = true;
}

void Convert_Input_Units_SI() {
  // SI input is read in internal units (the reader scales what it must while reading).
  if (M.run.b_Input_Converted) return;
  if (M.options.IUNITS == SI) M.run.b_Input_Converted = true;
}

}  // namespace kavro
