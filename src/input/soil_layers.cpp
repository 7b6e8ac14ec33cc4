// The SOIL LAYERS section: the soil profile from the top down. Each layer gives its soil
// type and depth range, then the parameters of its type at its top and at its bottom
// (profile points 2L - 1 and 2L). Values are stored as read, in input units; the unit
// conversion after the report of the input turns US customary depths, strengths and unit
// weights into internal units.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "input/input.h"
#include "input/line_reader.h"
#include "model/model.h"
#include "report/echo_pile_soil.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"

namespace kavro {

namespace {

constexpr std::string_view kSection_Name = "SOIL LAYERS";

using enum Soil_Type;

// The soil type of a code; None for the two "Undefined" codes, which have no parameters and
// no criterion.
Soil_Type Kind_Of_Code(const FString<10>& code) {
  for (std::int32_t c = Soil_Type_Number(Soft_Clay); c <= Soil_Type_Number(Last_Soil_Type); ++c) {
    if (code == Soil_Type_Code_Texts[c - 1]) return static_cast<Soil_Type>(c);
  }
  return None;
}

void Write_Error_61(Text_File& f) {
  f.line("");
  f.line(msg::Top_Layer_Bottom_Not_Below_Zero.heading);
  f.line("");
  f.line("There is an error in the definition of the depth range for the top soil layer.");
  f.line("Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ");
  f.line("          This may cause the algorithm  for layering correction to p-y curves to ");
  f.line("          generate incorrect p-y curves for layers below the top layer.");
  f.line(
      "Solution: The top soil layer must extend from the ground surface to below the pile head. ");
  f.line(
      "          Soil layer 1 must be defined so that the vertical effective stress at the pile ");
  f.line(
      "          head is correctly generated with the correct vertical thickness for the top "
      "layer. ");
  f.line(
      "          One way to correct the input data is to combine the upper soil layers into a "
      "single ");
  f.line(
      "          layer with an effective unit weight that results in the correct effective "
      "stress ");
  f.line(
      "          at the pile head and to extend the upper layer to just below the top of the "
      "pile.");
  f.line("");
}

// The input p-y curve of profile point j at depth z: its first line holds the unit weight
// and the number of pairs, then one line per (y, p) pair.
bool Read_User_Curve(long j, double z) {
  M.user_py.UserPY_Depth(j) = z;
  std::int32_t pairs = 0;
  if (!Read_Values({M.soil_profile.Unit_Weight(j), pairs}, kSection_Name)) return false;
  if (!Check_Count(Input_Count::UserPY_Pairs, pairs, kSection_Name)) return false;
  M.user_py.i_UserPY_Points(j) = pairs;
  for (std::int32_t i = 1; i <= pairs; ++i) {
    if (!Read_Values({M.user_py.UserPY_y(i, j), M.user_py.UserPY_p(i, j)}, kSection_Name))
      return false;
  }
  return true;
}

// One parameter line of layer L at profile point j; k is the layer's subgrade modulus
// (or, for weak rock, the initial modulus of rock) at the same end.
bool Read_Parameter_Line(Soil_Type kind, long L, long j, double& k, bool top) {
  Set_Read_Item(kSection_Name, format("(A,A,A,I0,A,A)",
                                      {"the parameters at the ", top ? "top" : "bottom",
                                       " of soil layer ", static_cast<std::int32_t>(L), ", ",
                                       Soil_Type_Name_Text(M.soil_layers.i_SoilLayer_py_Type(L))}));
  switch (kind) {
    case Soft_Clay:
    case Stiff_Clay_Without_Free_Water:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Soil_Strength(j),
                          M.soil_profile.Epsilon_50(j)},
                         kSection_Name);
    case Soft_Clay_With_J:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Soil_Strength(j),
                          M.soil_profile.Epsilon_50(j), M.soil_profile.J_Factor(j)},
                         kSection_Name);
    case Stiff_Clay_With_Free_Water:
    case Stiff_Clay_Without_Free_Water_With_K:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Soil_Strength(j),
                          M.soil_profile.Epsilon_50(j), k},
                         kSection_Name);
    case Sand_Reese:
    case API_Sand:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Friction_Angle(j), k},
                         kSection_Name);
    case Liquefied_Sand:
      return Read_Values({M.soil_profile.Unit_Weight(j)}, kSection_Name);
    case Hybrid_Liquefied_Sand:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.SPT_Blowcount(j),
                          M.soil_profile.Residual_Strength(j), M.soil_profile.Epsilon_50(j)},
                         kSection_Name);
    case Weak_Rock:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Soil_Strength(j), k,
                          M.soil_profile.RQD(j), M.soil_profile.k_rm(j)},
                         kSection_Name);
    case Vuggy_Limestone:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Soil_Strength(j)},
                         kSection_Name);
    case Piedmont_Residual: {
      // Every line gives all four field-test values, whatever the test.
      std::int32_t test = 0;
      if (!Read_Values(
              {M.soil_profile.Unit_Weight(j), test, M.soil_profile.SPT_Blowcount(j),
               M.soil_profile.Cone_Tip_Resistance(j), M.soil_profile.Dilatometer_Modulus(j),
               M.soil_profile.Pressuremeter_Modulus(j)},
              kSection_Name))
        return false;
      if (!Is_Field_Test(test)) {
        Reject_Line(format("(A,I0,A,I0,A)", {"Field test type ", test, " of soil layer ", L,
                                             " is not a known test type (1 to 4)."}));
        return false;
      }
      M.soil_profile.Field_Test_Type(j) = test;
      return true;
    }
    case Massive_Rock: {
      std::int32_t rock = 0;
      if (!Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Intact_Rock_Strength(j), rock,
                        M.soil_profile.Poisson_Ratio(j), M.soil_profile.GSI(j),
                        M.soil_profile.Intact_Rock_Modulus(j), M.soil_profile.Rock_Mass_Modulus(j)},
                       kSection_Name))
        return false;
      // The bottom point takes the rock type of the top point, so only the top one must
      // name a rock of the Hoek-Brown table.
      if (top && (rock < 1 || rock > 71)) {
        Reject_Line(format("(A,I0,A,I0,A)", {"Rock type ", rock, " of soil layer ", L,
                                             " is not a known rock type (1 to 71)."}));
        return false;
      }
      M.soil_profile.Rock_Type(j) = rock;
      return true;
    }
    case Loess:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Cone_Tip_Resistance(j)},
                         kSection_Name);
    case Cemented_Silt:
      return Read_Values({M.soil_profile.Unit_Weight(j), M.soil_profile.Soil_Strength(j),
                          M.soil_profile.Friction_Angle(j), M.soil_profile.Epsilon_50(j), k},
                         kSection_Name);
    case Elastic_Subgrade:
      return Read_Values(
          {M.soil_profile.Unit_Weight(j), M.soil_profile.Elastic_Subgrade_Modulus(j)},
          kSection_Name);
    case User_PY_Curves:
      return Read_User_Curve(j, top ? M.soil_layers.Layer_Top(L) : M.soil_layers.Layer_Bottom(L));
    case Frozen_Soil:
    case None:
      return true;
  }
  return true;
}

// Profile point j and the subgrade moduli of layer L hold only what this layer's type
// reads: a value another type left there (an earlier input's, where the look-ups average
// the two points at a shared depth) is not this input's. Zero is what a fresh process has.
void Clear_Layer_Parameters(long L, long j) {
  for (auto* a : {&M.soil_profile.Soil_Strength,
                  &M.soil_profile.Friction_Angle,
                  &M.soil_profile.Epsilon_50,
                  &M.soil_profile.J_Factor,
                  &M.soil_profile.RQD,
                  &M.soil_profile.SPT_Blowcount,
                  &M.soil_profile.Cone_Tip_Resistance,
                  &M.soil_profile.Dilatometer_Modulus,
                  &M.soil_profile.Pressuremeter_Modulus,
                  &M.soil_profile.Elastic_Subgrade_Modulus,
                  &M.soil_profile.Intact_Rock_Strength,
                  &M.soil_profile.HB_mi,
                  &M.soil_profile.GSI,
                  &M.soil_profile.Poisson_Ratio,
                  &M.soil_profile.Rock_Mass_Modulus,
                  &M.soil_profile.Intact_Rock_Modulus,
                  &M.soil_profile.k_rm,
                  &M.soil_profile.Unit_Weight,
                  &M.soil_profile.Residual_Strength,
                  &M.user_py.UserPY_Depth})
    (*a)(j) = 0.0;
  M.soil_profile.Rock_Type(j) = 0;
  M.soil_profile.Field_Test_Type(j) = 0;
  M.user_py.i_UserPY_Points(j) = 0;
  for (long i = 1; i <= Max_UserPY_Pairs; ++i) {
    M.user_py.UserPY_y(i, j) = 0.0;
    M.user_py.UserPY_p(i, j) = 0.0;
  }
  M.soil_layers.Layer_k_Top(L) = 0.0;
  M.soil_layers.Layer_k_Bottom(L) = 0.0;
}

}  // namespace

void Read_Soil_Layers() {
  Message_File.line("Reading soil layering data");

  std::int32_t n = 0;
  Set_Read_Item(kSection_Name, format("(A)", {"the number of soil layers"}));
  if (!Read_Values({n}, kSection_Name)) return;
  if (!Check_Count(Input_Count::Soil_Layers, n, kSection_Name)) return;
  M.soil_layers.i_Number_of_Layers = n;
  long m = 0;  // profile points so far

  for (long L = 1; L <= n; ++L) {
    std::int32_t type = 0;
    double top = 0.0, bottom = 0.0;
    Set_Read_Item(kSection_Name, format("(A,I0)", {"the soil type, top and bottom of soil layer ",
                                                   static_cast<std::int32_t>(L)}));
    if (!Read_Values({type, top, bottom}, kSection_Name)) return;
    M.soil_layers.Layer_Top(L) = top;
    M.soil_layers.Layer_Bottom(L) = bottom;

    if (L == 1 && top < 0.0 && bottom <= 0.0) {
      Write_Error_61(Report_File);
      Write_Error_61(Message_File);
      Record_Error(msg::Top_Layer_Bottom_Not_Below_Zero);
      return;
    }

    // A soil-type number must name a soil-type code with parameters: any other
    // layer would have no profile points and leave the layers and points out of step.
    Soil_Type kind = None;
    if (type >= 1 && type <= Soil_Type_Codes)
      kind = Kind_Of_Code(M.soil_types.Soil_Type_Code(type));
    if (kind == None) {
      Reject_Line(format("(A,I0,A,I0,A,I0,A)", {"Soil type ", type, " of soil layer ", L,
                                                " is not a known soil type (1 to ",
                                                Soil_Type_Number(Last_Soil_Type), ")."}));
      return;
    }
    M.soil_layers.i_SoilLayer_py_Type(L) = type;

    Clear_Layer_Parameters(L, 2 * L - 1);
    Clear_Layer_Parameters(L, 2 * L);
    if (!Read_Parameter_Line(kind, L, 2 * L - 1, M.soil_layers.Layer_k_Top(L), true)) return;
    if (!Read_Parameter_Line(kind, L, 2 * L, M.soil_layers.Layer_k_Bottom(L), false)) return;
    if (kind == Massive_Rock) {
      M.soil_profile.Rock_Type(2 * L) = M.soil_profile.Rock_Type(2 * L - 1);
      M.soil_profile.GSI(2 * L) = M.soil_profile.GSI(2 * L - 1);
    }
    m = m + 2;

    M.soil_profile.Profile_Depth(m - 1) = M.soil_layers.Layer_Top(L);
    M.soil_profile.Unit_Weight_Depth(m - 1) = M.soil_layers.Layer_Top(L);
    M.soil_profile.Profile_Depth(m) = M.soil_layers.Layer_Bottom(L);
    M.soil_profile.Unit_Weight_Depth(m) = M.soil_layers.Layer_Bottom(L);
  }

  M.soil_profile.i_Number_of_Profile_Points = static_cast<std::int32_t>(m);
  M.soil_profile.i_Number_of_Unit_Weight_Points = static_cast<std::int32_t>(m);
  M.soil_layers.i_Number_of_Layers = static_cast<std::int32_t>(m / 2);
  M.geometry.Ground_Surface_Depth = M.soil_layers.Layer_Top(1);
}

}  // namespace kavro
