// Report of the soil and rock layering, with the Hoek-Brown constant of massive-rock
// layers, the unit-weight advice and the summary of input soil properties.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/echo_pile_soil.h"
#include "report/errors.h"
#include "report/files.h"
#include "report/format.h"
#include "report/input_data.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

using enum Soil_Type;

// The criterion of layer L. Frozen soil and the undefined codes name none.
Soil_Type criterion_of(std::int32_t L) {
  const Soil_Type t = fn_Layer_Soil_Type(L);
  return Has_Criterion(t) ? t : None;
}

// The top of layer L as printed: below the first layer, the bottom of the layer above.
double printed_top(std::int32_t L) {
  return L > 1 ? M.soil_layers.Layer_Bottom(L - 1) : M.soil_layers.Layer_Top(1);
}

// A number formatted into text (always a decimal point), left-adjusted and trimmed.
struct Number_Text {
  Fmt_Text t;
  std::string_view view() const { return trim_right(trim_left(t.view())); }
};
Number_Text number_text(double x, int d) {
  Number_Text n;
  n.t = format(d == 3 ? "(F15.3)" : "(F15.4)", {x}, Decimal::Point);
  return n;
}

// A suffix after the value of a parameter line: one blank and a unit label trimmed, or a
// fixed text.
struct Suffix {
  char c[24];
  std::size_t n = 0;
};
Suffix unit_suffix(std::string_view label) {
  Suffix s;
  s.c[s.n++] = ' ';
  for (char ch : trim_right(label))
    if (s.n < sizeof s.c) s.c[s.n++] = ch;
  return s;
}
Suffix text_suffix(std::string_view text) {
  Suffix s;
  for (char ch : text)
    if (s.n < sizeof s.c) s.c[s.n++] = ch;
  return s;
}

void parameter_line(std::string_view label, double x, const Suffix& suffix) {
  Write_Labelled_Echo(label, x);
  Report_File.put(std::string_view(suffix.c, suffix.n));
  Report_File.end_line();
}

// The line for the top of the layer and the one for its bottom; the bottom label is the
// top label with "top of layer" replaced by "bottom of layer" unless it is given.
void parameter_pair(std::string_view top_label, double top, double bottom, const Suffix& suffix,
                    std::string_view bottom_label = {}) {
  parameter_line(top_label, top, suffix);
  if (!bottom_label.empty()) {
    parameter_line(bottom_label, bottom, suffix);
    return;
  }
  char buf[96];
  std::size_t n = 0;
  constexpr std::string_view kTop = "top of layer";
  constexpr std::string_view kBottom = "bottom of layer";
  const std::size_t at = top_label.find(kTop);
  auto add = [&](std::string_view s) {
    for (char ch : s)
      if (n < sizeof buf) buf[n++] = ch;
  };
  if (at == std::string_view::npos) {
    add(top_label);
  } else {
    add(top_label.substr(0, at));
    add(kBottom);
    add(top_label.substr(at + kTop.size()));
  }
  parameter_line(std::string_view(buf, n), bottom, suffix);
}

// Values of the top and the bottom profile point of layer L.
template <typename A>
void profile_pair(std::string_view top_label, const A& values, std::int32_t L, const Suffix& s,
                  std::string_view bottom_label = {}) {
  parameter_pair(top_label, values(2 * L - 1), values(2 * L), s, bottom_label);
}

Suffix blows_suffix() {
  return text_suffix(M.options.IUNITS == USCS ? " blows/ft" : " blows/0.3 m");
}

void cohesion_lines(std::int32_t L) {
  profile_pair("   Undrained cohesion at top of layer", M.soil_profile.Soil_Strength, L,
               unit_suffix(M.labels.Label_Pressure));
}
void epsilon_lines(std::int32_t L) {
  profile_pair("   Epsilon-50 at top of layer", M.soil_profile.Epsilon_50, L, text_suffix(" "));
}
void subgrade_lines(std::int32_t L) {
  parameter_pair("   Subgrade k at top of layer", M.soil_layers.Layer_k_Top(L),
                 M.soil_layers.Layer_k_Bottom(L), unit_suffix(M.labels.Label_Unit_Weight_In));
}
void friction_lines(std::int32_t L) {
  profile_pair("   Friction angle at top of layer", M.soil_profile.Friction_Angle, L,
               text_suffix(" deg."));
}
void strength_lines(std::int32_t L, const FArray<double, 1, Max_Profile_Points>& qu) {
  profile_pair("   Uniaxial compressive strength at top of layer", qu, L,
               unit_suffix(M.labels.Label_Stress));
}

// The texts of each field test: the layer block's lines and the summary's cell; the SPT
// counts blows, the others give a stress.
struct Field_Test_Texts {
  std::string_view type_line, top_label, cell;
  bool blows;
};
constexpr Field_Test_Texts kField_Test_Texts[Field_Tests] = {
    {"   The type of field test is the Standard Penetration Test (SPT)",
     "   SPT N60 at top of layer", "    SPT   ", true},
    {"   The type of field test is the Cone Penetration Test (CPT)",
     "   Cone tip resistance at top of layer", "    CPT   ", false},
    {"   The type of field test is the Dilatometer Test (DMT)",
     "   Dilatometer modulus at top of layer", "    DMT   ", false},
    {"   The type of field test is the Pressuremeter Test (PMT)",
     "   Pressuremeter modulus at top of layer", "    PMT   ", false},
};

void piedmont_lines(std::int32_t L) {
  const std::int32_t test = M.soil_profile.Field_Test_Type(2 * L - 1);
  if (!Is_Field_Test(test)) return;
  const Field_Test_Texts& t = kField_Test_Texts[test - Field_Test_SPT];
  Report_File.line(t.type_line);
  profile_pair(t.top_label, M.soil_profile.*Field_Test_Values[test - Field_Test_SPT], L,
               t.blows ? blows_suffix() : unit_suffix(M.labels.Label_Stress));
}

void mass_rock_lines(std::int32_t L) {
  const std::int32_t top = 2 * L - 1;
  strength_lines(L, M.soil_profile.Intact_Rock_Strength);
  profile_pair("   Poisson's ratio at top of layer", M.soil_profile.Poisson_Ratio, L,
               text_suffix(""));
  profile_pair("   Option 1: Intact rock modulus at top of layer",
               M.soil_profile.Intact_Rock_Modulus, L, unit_suffix(M.labels.Label_Stress),
               "             Intact rock modulus at bottom of layer");
  parameter_line("   Option 1: Geologic Strength Index for layer ", M.soil_profile.GSI(top),
                 text_suffix(""));
  profile_pair("   Option 2: Rock mass modulus at top of layer", M.soil_profile.Rock_Mass_Modulus,
               L, unit_suffix(M.labels.Label_Stress),
               "             Rock mass modulus at bottom of layer");
  if (M.soil_profile.Rock_Mass_Modulus(top) > 0.0) {
    Report_File.line(
        "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
  } else {
    Report_File.line(
        "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
  }
  Report_File.line("            in massive rock.");
  Set_Hoek_Brown_Constant(L);
}

// The curve of profile point j of a User p-y layer.
void user_curve_rows(std::int32_t j) {
  Report_File.line("Point                y                     p     ");
  if (M.options.IUNITS == USCS)
    Report_File.line(" No.              inches                lb/inch  ");
  else if (M.options.IUNITS == SI)
    Report_File.line(" No.              meters                  kN/m   ");
  Report_File.line("-----          ------------          ------------");
  const std::int32_t n = Count_Within(M.user_py.i_UserPY_Points(j), Max_UserPY_Pairs);
  for (std::int32_t i = 1; i <= n; ++i) {
    Report_File.write("(I3,12X)", {i}, false);
    Write_Real_Value(M.user_py.UserPY_y(i, j), 12);
    Write_Blanks(10);
    Write_Real_Value(M.user_py.UserPY_p(i, j), 12);
    End_Report_Line();
  }
}

void user_curve_tables(std::int32_t L) {
  const std::int32_t top = 2 * L - 1, bottom = 2 * L;
  Report_File.blank_lines(2);
  const Number_Text depth = number_text(M.user_py.UserPY_Depth(top), 4);
  Report_File.write("(A,I0,A,A,1X,A)", {"User-specified p-y curve at top of layer ", L,
                                        " at depth = ", depth.view(), M.labels.Label_Depth.view()});
  Report_File.end_line();
  user_curve_rows(top);
  Report_File.end_line();
  Report_File.write("(A,I0,A,F0.4,1X,A)",
                    {"User-specified p-y curve at bottom of layer ", L,
                     " at depth = ", M.user_py.UserPY_Depth(bottom), M.labels.Label_Depth.view()});
  Report_File.end_line();
  user_curve_rows(bottom);
  Report_File.end_line();
}

void liquefied_sand_warning(std::int32_t L, Soil_Type c) {
  const double depth = M.soil_layers.Layer_Bottom(L) - M.geometry.Ground_Surface_Depth;
  const bool deep = (M.options.IUNITS == USCS && depth > Six_Meters_In_Feet) ||
                    (M.options.IUNITS == SI && depth > 6.0);
  if (!deep) return;
  if (c == Hybrid_Liquefied_Sand) {
    Report_File.line("   Warning: The depth of this layer is deeper than the recommended depth ");
    Report_File.line("             limit for using the p-y criteria for liquefied sand.");
    Report_File.end_line();
    Report_File.line("   Please consult the Kavro Technical Manual for additional background ");
    Report_File.line("   information regarding limitations on the use of the hybrid liquefied ");
    Report_File.line("   sand model.");
  } else if (M.options.IUNITS == USCS) {
    Report_File.line(
        "   Warning : The depth of this layer is deeper than the recommended depth limit ");
    Report_File.line("             for using the p-y criteria for liquefied sand.");
    Report_File.end_line();
    Report_File.line("   Please consult the Kavro Technical Manual for additional background ");
    Report_File.line(
        "   information regarding limitations on the use of the liquefied sand criteria.");
  } else {
    Report_File.line("   Warning : The depth of this layer is deeper than the recommended depth ");
    Report_File.line("             limit for using the p-y criteria for liquefied sand.");
    Report_File.end_line();
    Report_File.line("   Please consult the Kavro Technical Manual for additional background ");
    Report_File.line("   information regarding limitations on the use of the liquefied sand ");
    Report_File.line("   criteria.");
  }
  Report_File.end_line();
  Add_Warning(msg::Liquefied_Sand_Depth);
}

// Warning 403 when the input gave layer L another top than the bottom of the layer above,
// where the layer begins (agreement within 1e-6 of the pile length counts as the same
// depth). The reader placed the layer's top point at the top as input.
void layer_top_warning(std::int32_t L) {
  if (L < 2) return;
  const double input = M.soil_profile.Profile_Depth(2 * L - 1), begins = printed_top(L);
  if (!(std::fabs(input - begins) > 1e-6 * M.geometry.Pile_Length)) return;
  const std::string_view depth = M.labels.Label_Depth.trimmed();
  Report_File.line(msg::Layer_Top_Moved.heading);
  Report_File.end_line();
  Report_File.write(
      "(A,I0,A,A,A,F0.3,1X,A,A)",
      {"   Layer ", L, ", ", Soil_Type_Name_Text(M.soil_layers.i_SoilLayer_py_Type(L)),
       ", was input with its top at ", input, depth, "."});
  Report_File.write("(A,I0,A,F0.3,1X,A,A)", {"   It begins at the bottom of layer ", L - 1, ", at ",
                                             begins, depth, ", with the values of its top line."});
  Report_File.end_line();
  Add_Warning(msg::Layer_Top_Moved);
}

void hybrid_sand_notes(std::int32_t L) {
  const std::int32_t top = 2 * L - 1, bottom = 2 * L;
  if (M.soil_profile.SPT_Blowcount(top) <= 0.0 && M.soil_profile.SPT_Blowcount(bottom) <= 0.0) {
    Report_File.line("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
    Report_File.line("          so values of residual strength and epsilon-50 will be computed ");
    Report_File.line("          from the correlations documented in the Kavro Technical Manual. ");
    Report_File.end_line();
  }
  if (M.soil_profile.SPT_Blowcount(top) > 0.0 && M.soil_profile.SPT_Blowcount(bottom) > 0.0 &&
      M.soil_profile.Residual_Strength(top) > 0.0 &&
      M.soil_profile.Residual_Strength(bottom) > 0.0) {
    Report_File.line("   Note:  Non-zero values were input for both SPT blowcount and residual ");
    Report_File.line(
        "          shear strength. In this case, the input values for residual shear ");
    Report_File.line(
        "          will be used in lieu of the values of SPT blowcount in computation ");
    Report_File.line("          of the hybrid p-y curves for the liquefied sand. ");
    Report_File.end_line();
  }
  if (M.soil_profile.Epsilon_50(top) > 0.0) {
    Report_File.line(
        "   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
    Report_File.line("          values of epsilon-50 will be used in lieu of SPT blowcount when ");
    Report_File.line("          computing the hybrid p-y curves for liquefied sand. ");
    Report_File.end_line();
  }
}

// Whether the note on the default epsilon-50 of a layer with undrained cohesion is
// followed by an empty line: the layout of each criterion's notes.
bool empty_line_after_epsilon_note(Soil_Type c) {
  switch (c) {
    case Soft_Clay:
    case Soft_Clay_With_J:
    case Stiff_Clay_With_Free_Water:
      return true;
    case Stiff_Clay_Without_Free_Water:
    case Stiff_Clay_Without_Free_Water_With_K:
    case Cemented_Silt:
    case Sand_Reese:
    case API_Sand:
    case Liquefied_Sand:
    case Hybrid_Liquefied_Sand:
    case Weak_Rock:
    case Vuggy_Limestone:
    case Piedmont_Residual:
    case Massive_Rock:
    case Loess:
    case Elastic_Subgrade:
    case User_PY_Curves:
    case Frozen_Soil:
    case None:  // no such note
      return false;
  }
  return false;
}

void write_layer_block(std::int32_t L, Soil_Type c) {
  const std::int32_t top = 2 * L - 1;
  Report_File.write("(A,I0,A)", {"Layer ", L, Soil_Type_Layer_Sentence(c)});
  Report_File.end_line();
  parameter_pair("   Distance from top of pile to top of layer", printed_top(L),
                 M.soil_layers.Layer_Bottom(L), unit_suffix(M.labels.Label_Depth));
  profile_pair("   Effective unit weight at top of layer", M.soil_profile.Unit_Weight, L,
               unit_suffix(M.labels.Label_Unit_Weight));

  switch (c) {
    case Soft_Clay:
    case Stiff_Clay_Without_Free_Water:
      cohesion_lines(L);
      epsilon_lines(L);
      break;
    case Soft_Clay_With_J:
      cohesion_lines(L);
      epsilon_lines(L);
      profile_pair("   p-y J factor at top of layer", M.soil_profile.J_Factor, L, text_suffix(" "));
      break;
    case Stiff_Clay_With_Free_Water:
    case Stiff_Clay_Without_Free_Water_With_K:
      cohesion_lines(L);
      epsilon_lines(L);
      subgrade_lines(L);
      break;
    case Sand_Reese:
    case API_Sand:
      friction_lines(L);
      subgrade_lines(L);
      break;
    case Hybrid_Liquefied_Sand:
      // A residual strength that is not a number counts as given.
      if (M.soil_profile.Residual_Strength(top) != 0.0 ||
          M.soil_profile.Residual_Strength(2 * L) != 0.0)
        profile_pair("   Residual Strength at top of layer", M.soil_profile.Residual_Strength, L,
                     unit_suffix(M.labels.Label_Pressure));
      else
        profile_pair("   SPT (N1)60-cs at top of layer", M.soil_profile.SPT_Blowcount, L,
                     blows_suffix());
      epsilon_lines(L);
      break;
    case Weak_Rock:
      strength_lines(L, M.soil_profile.Soil_Strength);
      parameter_pair("   Initial modulus of rock at top of layer", M.soil_layers.Layer_k_Top(L),
                     M.soil_layers.Layer_k_Bottom(L), unit_suffix(M.labels.Label_Stress));
      profile_pair("   RQD of rock at top of layer", M.soil_profile.RQD, L, text_suffix(" %"));
      profile_pair("   k rm of rock at top of layer", M.soil_profile.k_rm, L, text_suffix(""));
      break;
    case Vuggy_Limestone:
      strength_lines(L, M.soil_profile.Soil_Strength);
      break;
    case Cemented_Silt:
      cohesion_lines(L);
      friction_lines(L);
      epsilon_lines(L);
      subgrade_lines(L);
      break;
    case Loess:
      profile_pair("   Cone tip resistance at top of layer", M.soil_profile.Cone_Tip_Resistance, L,
                   unit_suffix(M.labels.Label_Stress));
      break;
    case Piedmont_Residual:
      piedmont_lines(L);
      break;
    case Elastic_Subgrade:
      profile_pair("   Elastic subgrade at top of layer", M.soil_profile.Elastic_Subgrade_Modulus,
                   L, unit_suffix(M.labels.Label_Unit_Weight_In));
      break;
    case Massive_Rock:
      mass_rock_lines(L);
      break;
    case Liquefied_Sand:
    case User_PY_Curves:  // the common lines only
      break;
    case Frozen_Soil:
    case None:  // no criterion, no block
      break;
  }
  Report_File.end_line();

  // Notes and warnings, in this order.
  layer_top_warning(L);
  const double eps = M.soil_profile.Epsilon_50(top);
  if (Has_Undrained_Cohesion(c) && (eps <= 1e-10 && eps >= -1e-10)) {
    Report_File.line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (empty_line_after_epsilon_note(c)) Report_File.end_line();
  }
  const double k1 = M.soil_layers.Layer_k_Top(L), k2 = M.soil_layers.Layer_k_Bottom(L);
  if (Has_Subgrade_k(c) && (k1 <= 1e-10 && k1 >= -1e-10) && (k2 <= 1e-10 && k2 >= -1e-10))
    Report_File.line("   NOTE: Default values for subgrade k will be computed for this layer.");
  if (Is_Liquefied_Sand(c)) liquefied_sand_warning(L, c);
  if (c == Hybrid_Liquefied_Sand) hybrid_sand_notes(L);
  if (c == User_PY_Curves) user_curve_tables(L);
  Report_File.end_line();
}

// Advice when an effective unit weight lies beyond the limits the text quotes.
void unit_weight_check() {
  std::int32_t n = Count_Within(M.soil_profile.i_Number_of_Unit_Weight_Points, Max_Profile_Points);
  if (n < 1) n = 1;
  // Only the points of layers whose type has unit weights (every type with a criterion;
  // frozen soil has none): a weight no input gave is no advice. Layers none of which has
  // them give none; a run without layers keeps the first point's value.
  bool any = false;
  double lo = M.soil_profile.Unit_Weight(1), hi = M.soil_profile.Unit_Weight(1);
  for (std::int32_t i = 1; i <= n; ++i) {
    if (criterion_of((i + 1) / 2) == None) continue;
    const double w = M.soil_profile.Unit_Weight(i);
    if (!any || w < lo) lo = w;
    if (!any || w > hi) hi = w;
    any = true;
  }
  if (!any && M.soil_layers.i_Number_of_Layers >= 1 && M.options.IUNITS != Generic_Units) return;
  auto extremes = [&](bool low, bool high, std::string_view unit) {
    if (low) {
      Report_File.write("(A,F0.2,A)",
                        {"The minimum input value for effective unit weight = ", lo, unit});
      Report_File.end_line();
    }
    if (high) {
      Report_File.write("(A,F0.2,A)",
                        {"The maximum input value for effective unit weight = ", hi, unit});
      Report_File.end_line();
    }
  };
  if (M.options.IUNITS == USCS) {
    const bool low = lo < Unit_Weight_Advice_Low_Pcf;
    const bool high = hi > Unit_Weight_Advice_High_Pcf;
    if (!low && !high) return;
    for (std::string_view s : std::initializer_list<std::string_view>{
             "", msg::Unit_Weight_Advice.heading, "",
             "Values entered for effective unit weights of soil were outside the limits of ",
             "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""})
      Message_File.line(s);
    for (std::string_view s : std::initializer_list<std::string_view>{
             "", msg::Unit_Weight_Advice.heading, "",
             "Values entered for effective unit weights of soil were outside the limits of ",
             "20 pcf to 140 pcf.", ""})
      Report_File.line(s);
    extremes(low, high, " pcf");
    Report_File.line("This data may be erroneous. Please check your data.");
    Report_File.end_line();
  } else if (M.options.IUNITS == SI) {
    const bool low = lo < Unit_Weight_Advice_Low_KN_M3;
    const bool high = hi > Unit_Weight_Advice_High_KN_M3;
    if (!low && !high) return;
    Write_Message_Block(
        {"", msg::Unit_Weight_Advice.heading, "",
         "Values entered for effective unit weights of soil were outside the limits of ",
         "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.",
         ""});
    extremes(low, high, " kN/cu. m");
  } else if (M.options.IUNITS == Generic_Units) {
    Write_Message_Block({"", msg::Unit_Weight_Not_Checked.heading, "",
                         "Values of effective unit weight cannot be checked because ",
                         "generic units have been selected.", ""});
  }
}

struct Rock_Type_Row {
  std::string_view rock_class, name;
  int mi;
};

constexpr Rock_Type_Row kRockTypeTable[42] = {
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};

}  // namespace

void Set_Hoek_Brown_Constant(std::int32_t layer) {
  const std::int32_t top = 2 * layer - 1;
  const std::int32_t k = M.soil_profile.Rock_Type(top);
  if (k >= 1 && k <= 42) {
    const Rock_Type_Row& r = kRockTypeTable[k - 1];
    Report_File.write("(5A,I0)", {"   The rock type is (", r.rock_class, ") ", r.name,
                                  ", Hoek-Brown Material Constant mi = ", r.mi});
    M.soil_profile.HB_mi(top) = r.mi;
  } else if (k >= 43 && k <= 71) {
    Report_File.write(
        "(A,I0)",
        {"   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ",
         k - 39});
    M.soil_profile.HB_mi(top) = k - 39;
  }
  // A code outside the table chooses nothing: the top point keeps its value.
  M.soil_profile.HB_mi(2 * layer) = M.soil_profile.HB_mi(top);
}

void Write_Soil_Layering() {
  const std::int32_t n = Count_Within(M.soil_layers.i_Number_of_Layers, Max_Layers);
  Report_File.line(
      "--------------------------------------------------------------------------------");
  Report_File.line("                       Soil and Rock Layering Information");
  Report_File.line(
      "--------------------------------------------------------------------------------");
  Report_File.end_line();
  Report_File.write("(A,I0,A)", {"The soil profile is modelled using ",
                                 M.soil_layers.i_Number_of_Layers, " layers"});
  Report_File.end_line();

  for (std::int32_t L = 1; L <= n; ++L) {
    const Soil_Type c = criterion_of(L);
    if (c != None) write_layer_block(L, c);
  }

  // Without layers there is no lowest layer to measure, so the line is left out. The
  // bottom is a vertical depth and is measured from the tip's vertical depth.
  if (n >= 1) {
    const Number_Text extent =
        number_text(M.soil_layers.Layer_Bottom(n) - fn_Vertical_Tip_Depth(), 3);
    Report_File.write("(5A)", {" (Depth of the lowest soil layer extends ", extent.view(), " ",
                               M.labels.Label_Depth.trimmed(), " below the pile tip)"});
    Report_File.end_line();
  }

  unit_weight_check();
  if (!M.options.PrintNarrowReport) Write_Soil_Property_Summary();
  Report_File.end_line();
}

// ---------------------------------------------------------------------------------------
// Summary of input soil properties
// ---------------------------------------------------------------------------------------

namespace {

enum Column { C1 = 0, C2, C3, C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, Columns };

struct Head_Cells {
  std::string_view line1, line2, us, si;
};

constexpr Head_Cells kHead[Columns] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
    {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "},
    {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
};

constexpr std::string_view kDash = "    --    ";
constexpr std::string_view kDefault = "  default ";

// The profile point that line `line` of layer L shows: 1 its top point, 2 its bottom point.
std::int32_t line_point(std::int32_t L, int line) { return line == 1 ? 2 * L - 1 : 2 * L; }

// One cell of a layer's line: a number (ten wide), a text field, or none where the layer's
// type shows nothing.
struct Cell {
  enum Kind : unsigned char { None, Number, Text } kind = None;
  double x = 0.0;
  std::string_view text;
};
struct Line_Cells {
  Cell at[Columns];
  void number(Column c, double x) { at[c] = {Cell::Number, x, {}}; }
  void text(Column c, std::string_view t) { at[c] = {Cell::Text, 0.0, t}; }
  // A value of zero is "not given": the criterion computes its default.
  void number_or_default(Column c, double x) {
    if (x == 0.0)
      text(c, kDefault);
    else
      number(c, x);
  }
};

// The group of intact rock modulus, Hoek-Brown mi and Poisson's ratio: a massive rock
// layer brings it in, and then every layer shows its own values there, in place of dashes.
struct Group_Column {
  Column column;
  FArray<double, 1, Max_Profile_Points> Soil_Property_Profile::*values;
};
constexpr Group_Column kRock_Group[] = {
    {C13, &Soil_Property_Profile::Intact_Rock_Modulus},
    {C14, &Soil_Property_Profile::HB_mi},
    {C15, &Soil_Property_Profile::Poisson_Ratio},
};

// The cells that criterion c shows on line `line` of layer L (1: the top point and the
// top k, 2: the bottom point and the bottom k), by column. Every type gives its cells
// here, so a new criterion does not build until it does; the columns of the table are
// those some layer's type gives a cell in.
Line_Cells cells_of(std::int32_t L, Soil_Type c, int line) {
  const Soil_Property_Profile& soil = M.soil_profile;
  const std::int32_t p = line_point(L, line);
  const std::int32_t top = 2 * L - 1;
  const double k = line == 1 ? M.soil_layers.Layer_k_Top(L) : M.soil_layers.Layer_k_Bottom(L);
  Line_Cells s;
  auto cohesion_and_epsilon = [&] {
    s.number(C1, soil.Soil_Strength(p));
    s.number_or_default(C5, soil.Epsilon_50(p));
  };
  switch (c) {
    case Soft_Clay:
    case Stiff_Clay_Without_Free_Water:
      cohesion_and_epsilon();
      break;
    case Stiff_Clay_With_Free_Water:
    case Stiff_Clay_Without_Free_Water_With_K:
      cohesion_and_epsilon();
      s.number_or_default(C7, k);
      break;
    case Cemented_Silt:
      cohesion_and_epsilon();
      s.number(C2, soil.Friction_Angle(p));
      s.number_or_default(C7, k);
      break;
    case Soft_Clay_With_J:
      s.number(C1, soil.Soil_Strength(p));
      s.number(C6, soil.J_Factor(p));
      break;
    case Hybrid_Liquefied_Sand:
      s.number(C1, soil.Residual_Strength(p));
      s.number_or_default(C5, soil.Epsilon_50(p));
      s.text(C10, " (N1)60-cs");
      s.number(C11, soil.SPT_Blowcount(p));
      break;
    case Sand_Reese:
    case API_Sand:
      s.number(C2, soil.Friction_Angle(p));
      s.number_or_default(C7, k);
      break;
    case Vuggy_Limestone:
      s.number(C3, soil.Soil_Strength(p));
      break;
    case Weak_Rock:
      s.number(C3, soil.Soil_Strength(p));
      s.number(C4, soil.RQD(p));
      s.number(C5, soil.k_rm(p));
      s.number_or_default(C8, k);
      break;
    case Massive_Rock: {
      s.number(C3, soil.Intact_Rock_Strength(p));
      // Only the top value is shown; without it the modulus is computed internally.
      const bool given = soil.Rock_Mass_Modulus(top) > 0.0;
      if (line == 1) {
        if (given)
          s.number(C8, soil.Rock_Mass_Modulus(top));
        else
          s.text(C8, "Internally");
      } else {
        s.text(C8, given ? "          " : " Computed ");
      }
      s.number(C9, soil.GSI(p));
      for (const Group_Column& g : kRock_Group) s.number(g.column, (soil.*g.values)(p));
      break;
    }
    case Piedmont_Residual: {
      // A test type outside the table keeps both cells, blank, so the line keeps its
      // columns.
      const std::int32_t t = soil.Field_Test_Type(p);
      if (Is_Field_Test(t)) {
        s.text(C10, kField_Test_Texts[t - Field_Test_SPT].cell);
        s.number(C11, (soil.*Field_Test_Values[t - Field_Test_SPT])(p));
      } else {
        s.text(C10, "");
        s.text(C11, "");
      }
      break;
    }
    case Loess:
      s.text(C10, "    CPT   ");
      s.number(C11, soil.Cone_Tip_Resistance(p));
      break;
    case Elastic_Subgrade:
      s.number(C12, soil.Elastic_Subgrade_Modulus(p));
      break;
    case Liquefied_Sand:
    case User_PY_Curves:
    case Frozen_Soil:
    case None:  // no column of their own
      break;
  }
  return s;
}

// What layer L shows on line `line` in a column of the table that its type gives no cell
// in: its own value in the rock group, a dash elsewhere.
Cell cell_without_type(std::int32_t L, int line, Column col) {
  const std::int32_t p = line_point(L, line);
  for (const Group_Column& g : kRock_Group)
    if (g.column == col) return {Cell::Number, (M.soil_profile.*g.values)(p), {}};
  return {Cell::Text, 0.0, kDash};
}

void text_cell(std::string_view text) {
  Write_Text_Field(text);
  Write_Blanks(3);
}
void value_cell(double x) {
  Write_Real_Value(x, 10);
  Write_Blanks(3);
}

// One line of layer L's row: line 1 shows the top point, line 2 the bottom point. Every
// cell is followed by three blanks but the last of the rock group, which ends the line.
void summary_line(std::int32_t L, Soil_Type c, int line, const bool (&used)[Columns]) {
  const std::int32_t p = line_point(L, line);
  const std::int32_t type = M.soil_layers.i_SoilLayer_py_Type(L);
  if (line == 1) {
    Write_Integer_Value(L, 3);
    Write_Blanks(5);
    Write_Soil_Type_Title_Line1(type);
    Write_Blanks(3);
    value_cell(printed_top(L));
  } else {
    Write_Blanks(8);
    Write_Soil_Type_Title_Line2(type);
    Write_Blanks(3);
    value_cell(M.soil_layers.Layer_Bottom(L));
  }
  value_cell(M.soil_profile.Unit_Weight(p));

  const Line_Cells cells = cells_of(L, c, line);
  for (int col = C1; col < Columns; ++col) {
    if (!used[col]) continue;
    const Column column = static_cast<Column>(col);
    const Cell cell =
        cells.at[col].kind != Cell::None ? cells.at[col] : cell_without_type(L, line, column);
    if (cell.kind == Cell::Number)
      Write_Real_Value(cell.x, 10);
    else
      Write_Text_Field(cell.text);
    if (column != C15) Write_Blanks(3);
  }
  End_Report_Line();
}

}  // namespace

void Write_Soil_Property_Summary() {
  const std::int32_t n = Count_Within(M.soil_layers.i_Number_of_Layers, Max_Layers);
  // The columns that some layer's type gives a cell in (a type gives the same columns on
  // both lines, whatever its values).
  bool used[Columns] = {};
  for (std::int32_t L = 1; L <= n; ++L) {
    const Line_Cells cells = cells_of(L, criterion_of(L), 1);
    for (int col = C1; col < Columns; ++col)
      if (cells.at[col].kind != Cell::None) used[col] = true;
  }

  if (M.options.IUNITS == USCS || M.options.IUNITS == SI) {
    Report_File.blank_lines(2);
    Report_File.line(
        "--------------------------------------------------------------------------------");
    Report_File.line("                        Summary of Input Soil Properties");
    Report_File.line(
        "--------------------------------------------------------------------------------");
    Report_File.end_line();
    const bool us = M.options.IUNITS == USCS;
    for (int line = 1; line <= 4; ++line) {
      switch (line) {
        case 1:
          Report_File.put("Layer         Soil Type          Layer      Effective   ");
          break;
        case 2:
          Report_File.put("Layer           Name             Depth       Unit Wt.   ");
          break;
        case 3:
          Report_File.put(us ? " Num.     (p-y Curve Type)        ft           pcf      "
                             : " Num.     (p-y Curve Type)         m          kN/m3     ");
          break;
        default:
          Report_File.put("-----   -------------------   ----------   ----------   ");
          break;
      }
      for (int col = C1; col < Columns; ++col) {
        if (!used[col]) continue;
        const Head_Cells& h = kHead[col];
        text_cell(line == 1   ? h.line1
                  : line == 2 ? h.line2
                  : line == 3 ? (us ? h.us : h.si)
                              : "----------");
      }
      End_Report_Line();
    }
  }

  for (std::int32_t L = 1; L <= n; ++L) {
    const Soil_Type c = criterion_of(L);
    summary_line(L, c, 1, used);
    summary_line(L, c, 2, used);
  }
}

}  // namespace kavro
