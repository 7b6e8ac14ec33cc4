// Soil property look-ups at a depth below the pile head. Every look-up leaves the error
// status alone unless it fails itself: a status set by an earlier step is never cleared.
#include <cmath>
#include <string_view>

#include "model/depth_side.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "soil/py_frame.h"
#include "soil/soil.h"
#include "soil/soil_deps.h"

namespace kavro {

namespace {

// Address printed in the blocks of the interface look-ups that ask the user to report a
// fault; a setting of this build.
constexpr std::string_view kSupport_Address = "support@kavro.example";

// Unit label for lengths, taken from the model's label set. The below-data blocks print it after
// depth values.
std::string_view Length_Label() { return M.labels.Label_Length.view(); }

// A free-form line: one blank, then the text.
void Free_Line(std::string_view text) {
  Report_File.put(" ");
  Report_File.line(text);
}

// Chooses the profile array and the wording used by the shared strength look-up. Cu is shear
// strength, used by fn_Cu_at_Depth_X. HB is the uniaxial compressive strength of intact rock, used
// by fn_HB_qu_at_Depth_X.
enum class Strength_Array { Cu, HB };

// Runtime Error 30: an interface between two soil classes that have no rule.
void Report_Interface_Class_Error(Strength_Array which, double X, int A, int B, std::int32_t La,
                                  std::int32_t k, bool at_tip) {
  Fmt_Text t;
  // The two variants share the block's layout and differ only in their wording, in the leading
  // blank `p` and in how X is printed.
  const bool cu = which == Strength_Array::Cu;
  Report_File.blank_lines(2);
  Free_Line(msg::Interface_Soil_Classes.heading);
  Report_File.end_line();
  if (cu) {
    t = format("(A,A)", {"Error in fn_c, please report by email to ", kSupport_Address});
  } else {
    t = format("(A,A)", {" Error in fn_HB_qu_at_Depth_X, please report this error and your "
                         "data file by email to ",
                         kSupport_Address});
  }
  Free_Line(t);
  Report_File.end_line();
  if (cu) {
    // X is printed both as given and divided by Inches_Per_Foot. For example, X = 120 prints as
    // 120.00 inches = 10.00 ft.
    Report_File.write("(A,F6.2,A,F6.2,A)",
                      {"X depth value for f(c) = ", X, " inches = ", X / Inches_Per_Foot, " ft"});
    Free_Line("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
  } else {
    Free_Line(format("(A,F0.4)", {" X value for f(qu) = ", X}));
    Free_Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  }
  // In the HB variant, each field line gets an extra leading blank to match that variant's
  // indented heading text.
  const std::string_view p = cu ? "" : " ";
  // A and B are the class codes of layer La and of layer La + 1 below it. fn_Layer_Code names each
  // layer's code.
  Free_Line(format("(A,A,I0,A,A)", {p, "Soil type above        = ", A, " = ", fn_Layer_Code(La)}));
  Free_Line(
      format("(A,A,I0,A,A)", {p, "Soil type below        = ", B, " = ", fn_Layer_Code(La + 1)}));
  Free_Line(format("(A,A,I0)", {p, "cohesionless           = ", Soil_Class_Cohesionless}));
  Free_Line(format("(A,A,I0)", {p, "cohesive               = ", Soil_Class_Cohesive}));
  Free_Line(format("(A,A,I0,A)", {p, "JBOT index             = ", static_cast<long long>(k),
                                  " = index number of strength value below depth in question"}));
  Free_Line(format("(A,A,A,A)",
                   {p, "At tip condition       = ", at_tip ? "T" : "F", ", T = true, F = false"}));
  // A layer L owns profile points 2L-1 (top) and 2L (bottom), so k / 2 maps a point index to a
  // layer. For example, k = 6 gives layers 3 and 4. Indices outside 1..80 print 0 instead of
  // reading the layer array.
  const std::int32_t l1 = k / 2, l2 = k / 2 + 1;
  const long long t1 = (l1 >= 1 && l1 <= 80) ? M.soil_layers.i_SoilLayer_py_Type(l1) : 0;
  const long long t2 = (l2 >= 1 && l2 <= 80) ? M.soil_layers.i_SoilLayer_py_Type(l2) : 0;
  Free_Line(format(
      "(A,A,I0)",
      {p,
       cu ? "i_SoilLayer_py_Type(JBOT/2)   = " : "i_SoilLayer_py_Type(JBOT/2)          = ", t1}));
  Free_Line(format(
      "(A,A,I0)",
      {p,
       cu ? "i_SoilLayer_py_Type(JBOT/2+1) = " : "i_SoilLayer_py_Type(JBOT/2+1)        = ", t2}));
  // The error is recorded only after the whole block has been written.
  Record_Error(msg::Interface_Soil_Classes);
}

// The interface depth matches no layer boundary.
void Report_Interface_Not_Found(Strength_Array which, double X, bool at_tip, std::int32_t ktop,
                                std::int32_t kbot) {
  const bool cu = which == Strength_Array::Cu;
  Report_File.blank_lines(2);
  Free_Line("Internal error in function C (undrained shear strength)");
  Free_Line("The layer interface cannot be located");
  Free_Line("Please contact Vortan for support");
  Report_File.end_line();
  Free_Line(format("(A,ES15.7)", {"Elevation             = ", X}));
  // Both the interface flag and the middle flag are derived from b_AtNode. The middle flag is
  // simply its negation.
  Free_Line(format("(A,A)", {cu ? "b_AtInterface         = " : "b_XElevAtLayerInterface         = ",
                             M.soil_lookup.b_AtNode ? "T" : "F"}));
  Free_Line(format("(A,A)", {cu ? "b_InMiddle            = " : "b_XElevInPileMiddle            = ",
                             M.soil_lookup.b_AtNode ? "F" : "T"}));
  Free_Line(format("(A,A)", {cu ? "b_AtTip               = " : "b_XElevAtPileTip               = ",
                             at_tip ? "T" : "F"}));
  Free_Line(format("(A,A)", {"b_AtNode              = ", M.soil_lookup.b_AtNode ? "T" : "F"}));
  Free_Line(format("(A,I0)", {"Layer index above     = ", static_cast<long long>(ktop)}));
  Free_Line(format("(A,I0)", {"Layer index below     = ", static_cast<long long>(kbot)}));
  // These are the distances from X to the bottom of the layer tried last and to the top of the
  // next layer. An index outside 1..80 prints 0.
  const double d1 =
      (ktop >= 1 && ktop <= 80) ? std::fabs(X - M.soil_layers.Layer_Bottom(ktop)) : 0.0;
  const double d2 = (kbot >= 1 && kbot <= 80) ? std::fabs(X - M.soil_layers.Layer_Top(kbot)) : 0.0;
  Free_Line(format("(A,ES15.7)", {"DABS(X-XLayerBottom(KTOP))    = ", d1}));
  Free_Line(format("(A,ES15.7)", {"DABS(X-XLayerTop(KBOT))    = ", d2}));
  Record_Error(msg::Layer_Interface_Not_Found);
}

void Report_Cu_Below_Data(double X, double Dn) {
  // The same block goes to the report file and then to the message file. The error is recorded
  // once, after the loop.
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Strength_Below_Data.heading);
    f->end_line();
    f->line("An error was detected that is related to an incompatibility between ");
    f->line("the input data defining pile embedment depth and values of shear ");
    f->line("strength of soil versus depth.");
    f->end_line();
    f->write("(A,F0.4,A,A)",
             {"Problem:  The value for a pile station depth is ", X, " ", Length_Label()});
    f->line("          This depth is below the deepest extent of the input curve for ");
    f->write("(A,F0.4,A,A)",
             {"          shear strength of soil versus depth at ", Dn, " ", Length_Label()});
    f->end_line();
    f->line("Solution: Please revise the input data by either extending the ");
    f->line("          maximum depth for shear strength of soil or shorten the ");
    f->line("          pile to be entirely within the defined soil layers.");
    f->end_line();
  }
  Record_Error(msg::Strength_Below_Data);
}

// Unlike the shear-strength block, the report and message files get slightly different wording
// here, so each file is written out in full.
void Report_HB_Below_Data(double X, double Dn) {
  Text_File& r = Report_File;
  r.line(msg::Strength_Below_Data.heading);
  r.end_line();
  r.line("An error was detected that is related to an incompatibility between ");
  r.line("the input data defining pile embedment depth and values of uniaxial ");
  r.line("compressive strength of rock versus depth.");
  r.end_line();
  r.write("(A,F0.4,A,A)",
          {"Problem:  The value for a pile station depth is ", X, " ", Length_Label()});
  r.line("This depth is below the deepest extent of the input curve for ");
  r.write("(A,F0.4,A,A)",
          {"uniaxial compressive strength versus depth at ", Dn, " ", Length_Label()});
  r.end_line();
  r.line("Solution:  Please revise the input data by either extending the ");
  r.line("maximum depth for uniaxial compressive strength or shorten the ");
  r.line("pile to be entirely within the defined soil layers.");
  r.end_line();
  Text_File& m = Message_File;
  m.line(msg::Strength_Below_Data.heading);
  m.end_line();
  m.line("An error was detected that is related to an incompatibility ");
  m.line("between the input data defining pile embedment depth and rock ");
  m.line("uniaxial compressive strength values versus depth.");
  m.end_line();
  m.write("(A,F0.4,A,A)",
          {"Problem:  The value for a pile station depth is ", X, " ", Length_Label()});
  m.line("This depth is below the deepest extent of the input curve for ");
  m.write("(A,F0.4,A,A)",
          {"uniaxial compressive strength versus depth at ", Dn, " ", Length_Label()});
  m.end_line();
  m.line("Solution:  Please revise the input data by either extending ");
  m.line("the maximum depth for uniaxial compressive strength or shorten the ");
  m.line("pile to be entirely within the defined soil layers.");
  m.end_line();
  Record_Error(msg::Strength_Below_Data);
}

void Report_Zero_Increment(Strength_Array which, double X) {
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Zero_Layer_Thickness.heading);
    f->end_line();
    f->line("An error was found in the strength of soil input data when interpolating ");
    f->line("to obtain values of cohesion or uniaxial compressive strength.");
    f->end_line();
    f->line("Problem:  The depth increment between the upper and lower soil depths in a ");
    // The Cu variant indents the continuation line and appends the length label. The HB variant
    // prints the bare depth.
    if (which == Strength_Array::Cu) {
      f->write("(A,F0.3,A,A)",
               {"          layer is zero. The depth of computation is ", X, " ", Length_Label()});
    } else {
      f->write("(A,F0.3)", {"layer is zero. The depth of computation is ", X});
    }
    f->end_line();
    if (which == Strength_Array::Cu) {
      f->line("Solution: Examine the program output file to find the depth in question");
      f->line("          and correct the soil layer depth values. ");
    } else {
      f->line("Solution:  Examine the program output file to find the depth in question");
      f->line("and correct the soil layer depth values. ");
    }
    f->end_line();
  }
  Record_Error(msg::Zero_Layer_Thickness);
}

// Value at an interface by the classes of the layers above and below; false when the
// pair has no rule.
bool Combine_At_Interface(int A, int B, double Su, double Sl, double& r) {
  // Su belongs to the upper layer A and Sl to the lower layer B. A cohesive or rock layer next to
  // a weaker side keeps its own value. Like-over-like pairs average the two values. A cohesive
  // layer against rock counts its own side twice. Any pair not listed, including anything over
  // frozen soil or None, has no rule and returns false.
  switch (A) {
    case Soil_Class_Cohesive:
      switch (B) {
        case Soil_Class_Cohesive:
          r = (Su + Sl) * 0.5;
          return true;
        case Soil_Class_Cohesionless:
          r = Su;
          return true;
        case Soil_Class_Rock:
          // Cohesive over rock, for example with Su = 2 and Sl = 10: (4 + 10) / 2 = 7.
          r = (2.0 * Su + Sl) * 0.5;
          return true;
        case Soil_Class_User_Curves:
        case Soil_Class_Elastic_Subgrade:
          r = Su;
          return true;
        default:
          return false;
      }
    case Soil_Class_Cohesionless:
      switch (B) {
        case Soil_Class_Cohesive:
          r = Sl;
          return true;
        case Soil_Class_Cohesionless:
          // Two cohesionless layers have no strength at their interface, so the result is zero.
          r = 0.0;
          return true;
        case Soil_Class_Rock:
          r = Sl;
          return true;
        default:
          return false;
      }
    case Soil_Class_Rock:
      switch (B) {
        case Soil_Class_Cohesive:
          // Rock over cohesive mirrors the other order. With Su = 10 and Sl = 2: (10 + 4) / 2 = 7.
          r = (Su + 2.0 * Sl) * 0.5;
          return true;
        case Soil_Class_Cohesionless:
          r = Su;
          return true;
        case Soil_Class_Rock:
          r = (Su + Sl) * 0.5;
          return true;
        case Soil_Class_User_Curves:
        case Soil_Class_Elastic_Subgrade:
          r = Su;
          return true;
        default:
          return false;
      }
    // User p-y curves and elastic subgrade layers take the lower value only when cohesive soil or
    // rock lies below them.
    case Soil_Class_User_Curves:
    case Soil_Class_Elastic_Subgrade:
      switch (B) {
        case Soil_Class_Cohesive:
        case Soil_Class_Rock:
          r = Sl;
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

// The strength a rock layer L has at its profile point k: massive rock keeps it in Rock_qu,
// weak rock and vuggy limestone in Soil_Strength. A rock-under-rock interface averages the
// two rocks' own strengths, not one of them with the other's unused array.
double Rock_Strength_Of_Layer(std::int32_t L, std::int32_t k) {
  // Only Massive_Rock reads Intact_Rock_Strength. Every other type, including the other rock
  // types, reads Soil_Strength.
  return fn_Layer_Soil_Type(L) == Soil_Type::Massive_Rock ? M.soil_profile.Intact_Rock_Strength(k)
                                                          : M.soil_profile.Soil_Strength(k);
}

// The array the look-up reads at profile point k: the shear strength or the uniaxial
// compressive strength of intact rock.
double Strength_Of(Strength_Array which, std::int32_t k) {
  return which == Strength_Array::Cu ? M.soil_profile.Soil_Strength(k)
                                     : M.soil_profile.Intact_Rock_Strength(k);
}

// The layer whose bottom and the next layer's top both lie at X; 0 when none does, with
// `tried` the last layer looked at.
std::int32_t Layer_Above_Interface(double X, std::int32_t& tried) {
  // `tried` is reset so that a search over fewer than two layers reports layer 0. The loop stops
  // one short of the count because layer l + 1 must exist.
  tried = 0;
  for (std::int32_t l = 1; l < M.soil_layers.i_Number_of_Layers; ++l) {
    tried = l;
    if (fn_On_Boundary(X, M.soil_layers.Layer_Bottom(l)) &&
        fn_On_Boundary(X, M.soil_layers.Layer_Top(l + 1))) {
      return l;
    }
  }
  return 0;
}

// The shear strength at the interface at X below layer La, profile points k (above) and
// k + 1 (below): at the pile tip the upper one, otherwise by the classes of the layers.
double Cu_At_Interface(double X, std::int32_t La, std::int32_t k, bool at_tip) {
  // The class of cemented silt depends on the sign of these values, so they are read before the
  // classes are formed.
  double Su = M.soil_profile.Soil_Strength(k), Sl = M.soil_profile.Soil_Strength(k + 1);
  const int A = fn_Soil_Class_Of_Layer(La, Su);
  const int B = fn_Soil_Class_Of_Layer(La + 1, Sl);
  // At the pile tip the upper value is returned before any class rule is checked, so no class
  // error can arise there.
  if (at_tip) return Su;
  // When both sides are rock, each side is re-read from the array its own rock type uses.
  // Combine_At_Interface then averages those values.
  if (A == Soil_Class_Rock && B == Soil_Class_Rock) {
    Su = Rock_Strength_Of_Layer(La, k);
    Sl = Rock_Strength_Of_Layer(La + 1, k + 1);
  }
  double r = 0.0;
  // If the pair has no rule, the class block is written, the error is recorded, and 0 is returned.
  if (!Combine_At_Interface(A, B, Su, Sl, r)) {
    Report_Interface_Class_Error(Strength_Array::Cu, X, A, B, La, k, at_tip);
    return 0.0;
  }
  return r;
}

// The same for the strength of massive rock: a cohesive side enters with its shear
// strength, and an interface with rock on either side has rules of its own.
double Rock_qu_At_Interface(double X, std::int32_t La, std::int32_t k, bool at_tip) {
  // The classes are formed from shear strength even though the values combined below are intact
  // rock strengths.
  const int A = fn_Soil_Class_Of_Layer(La, M.soil_profile.Soil_Strength(k));
  const int B = fn_Soil_Class_Of_Layer(La + 1, M.soil_profile.Soil_Strength(k + 1));
  const double qu = M.soil_profile.Intact_Rock_Strength(k),
               ql = M.soil_profile.Intact_Rock_Strength(k + 1);
  if (at_tip) return qu;
  // Any interface with rock on at least one side is settled by the rules below and never by
  // Combine_At_Interface.
  if (A == Soil_Class_Rock || B == Soil_Class_Rock) {
    // Rock against a layer of class None has no rule.
    if (A == Soil_Class_None || B == Soil_Class_None) {
      Report_Interface_Class_Error(Strength_Array::HB, X, A, B, La, k, at_tip);
      return 0.0;
    }
    // A cohesive layer above rock counts its shear strength twice. For example, with
    // Soil_Strength(k) = 5 and ql = 100, the result is (10 + 100) / 2 = 55.
    if (A == Soil_Class_Cohesive) return (2.0 * M.soil_profile.Soil_Strength(k) + ql) * 0.5;
    if (B == Soil_Class_Cohesive) return (2.0 * M.soil_profile.Soil_Strength(k + 1) + qu) * 0.5;
    if (A == Soil_Class_Rock && B == Soil_Class_Rock) {
      return (Rock_Strength_Of_Layer(La, k) + Rock_Strength_Of_Layer(La + 1, k + 1)) * 0.5;
    }
    // Rock beside a layer that is neither cohesive nor rock returns the rock side's value: qu when
    // the rock is above, ql when it is below.
    if (A == Soil_Class_Rock) return qu;
    return ql;
  }
  // When neither side is rock, the qu values are combined by the general class table.
  double r = 0.0;
  if (!Combine_At_Interface(A, B, qu, ql, r)) {
    Report_Interface_Class_Error(Strength_Array::HB, X, A, B, La, k, at_tip);
    return 0.0;
  }
  return r;
}

// The strength look-up shared by fn_Cu_at_Depth_X and fn_HB_qu_at_Depth_X.
double Strength_At_Depth(Strength_Array which, double X) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto D = [&](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };

  // b_AtNode is reset on every call. It becomes true when X lies on any interior profile point
  // (2..n-1). It is kept in M.soil_lookup, where the not-found block reads it.
  M.soil_lookup.b_AtNode = false;
  for (std::int32_t k = 2; k <= n - 1; ++k) {
    if (fn_On_Boundary(X, D(k))) M.soil_lookup.b_AtNode = true;
  }
  std::int32_t k = 0;
  // k is the first point from 2 onward whose depth is at or below X, so X lies within the segment
  // from k - 1 to k.
  for (std::int32_t j = 2; j <= n; ++j) {
    if (fn_At_Or_Above(X, D(j))) {
      k = j;
      break;
    }
  }
  // No such point exists, which means X lies below the deepest profile point. The block for that
  // case is written and 0 is returned.
  if (k == 0) {
    const double Dn = n >= 1 ? D(n) : 0.0;
    if (which == Strength_Array::Cu) {
      Report_Cu_Below_Data(X, Dn);
    } else {
      Report_HB_Below_Data(X, Dn);
    }
    return 0.0;
  }
  // X on the deepest point returns that point's value. This check comes before interface handling,
  // so the pile tip at the end of the data never reaches the class rules.
  if (fn_On_Boundary(X, D(n))) return Strength_Of(which, n);

  // An interior point match is treated as a layer interface. The layer above it is found by its
  // boundary depths.
  if (M.soil_lookup.b_AtNode) {
    const bool at_tip = fn_On_Boundary(X, fn_Vertical_Tip_Depth());
    std::int32_t tried = 0;
    const std::int32_t La = Layer_Above_Interface(X, tried);
    if (La == 0) {
      // The last layer tried and the one after it are reported as the layers above and below.
      Report_Interface_Not_Found(which, X, at_tip, tried, tried + 1);
      return 0.0;
    }
    return which == Strength_Array::Cu ? Cu_At_Interface(X, La, k, at_tip)
                                       : Rock_qu_At_Interface(X, La, k, at_tip);
  }

  // Plain linear interpolation. For example, with D(k-1) = 10, D(k) = 20, strengths 2 and 4, and X
  // = 15: 2 + 5 × 2 / 10 = 3.
  const double span = D(k) - D(k - 1);
  // A zero or negative span means two consecutive points share a depth while X is not on either of
  // them. This is reported instead of dividing.
  if (span <= 0.0) {
    Report_Zero_Increment(which, X);
    return 0.0;
  }
  return Strength_Of(which, k - 1) +
         (X - D(k - 1)) * (Strength_Of(which, k) - Strength_Of(which, k - 1)) / span;
}

// Linear interpolation in a profile array between points k - 1 and k; a segment of zero
// length is a layer of zero thickness (Input Data Error 60 naming the layer).
template <class Value>
double Interpolate_Profile(Value&& S, std::int32_t k, double X) {
  const double D0 = M.soil_profile.Profile_Depth(k - 1), D1 = M.soil_profile.Profile_Depth(k);
  // Only an exactly zero span is caught here. k / 2 names the layer, for example k = 4 gives layer
  // 2, whose points are 3 and 4.
  if (D1 - D0 == 0.0) {
    Report_Zero_Thickness_Layer(k / 2, X);
    return 0.0;
  }
  // For example, with D0 = 0, D1 = 10, S = 30 and 34, and X = 5: 30 + 4 / 10 × 5 = 32.
  return S(k - 1) + (S(k) - S(k - 1)) / (D1 - D0) * (X - D0);
}

// Mean of the two values at an interface, a value below 1e-20 on either side ignored
// (the upper one when both are).
double Interface_Mean_Ignoring_Zero(double u, double w) {
  // Values below 1e-20, including negative ones, count as absent. For example, u = 0 and w = 30
  // gives 30, while u = 28 and w = 32 gives 30.
  if (u < 1e-20 && w < 1e-20) return u;
  if (u < 1e-20) return w;
  if (w < 1e-20) return u;
  return (u + w) / 2.0;
}

}  // namespace

// Maps layer L's soil type to one of the class codes used by the interface rules.
int fn_Soil_Class_Of_Layer(std::int32_t L, double strength_at_interface) {
  // The classes follow the families: cohesive soil, cohesionless soil and rock.
  switch (fn_Layer_Soil_Type(L)) {
    case Soil_Type::Soft_Clay:
    case Soil_Type::Soft_Clay_With_J:
    case Soil_Type::Stiff_Clay_With_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water:
    case Soil_Type::Stiff_Clay_Without_Free_Water_With_K:
      return Soil_Class_Cohesive;
    case Soil_Type::Cemented_Silt:
      // Cemented silt counts as cohesive only when its strength at the interface is positive. Zero
      // or negative makes it cohesionless.
      return strength_at_interface > 0.0 ? Soil_Class_Cohesive : Soil_Class_Cohesionless;
    case Soil_Type::Sand_Reese:
    case Soil_Type::API_Sand:
    case Soil_Type::Liquefied_Sand:
    case Soil_Type::Hybrid_Liquefied_Sand:
    case Soil_Type::Piedmont_Residual:
    case Soil_Type::Loess:
      return Soil_Class_Cohesionless;
    case Soil_Type::Weak_Rock:
    case Soil_Type::Vuggy_Limestone:
    case Soil_Type::Massive_Rock:
      return Soil_Class_Rock;
    case Soil_Type::User_PY_Curves:
      return Soil_Class_User_Curves;
    case Soil_Type::Elastic_Subgrade:
      return Soil_Class_Elastic_Subgrade;
    case Soil_Type::Frozen_Soil:
    case Soil_Type::None:
      return Soil_Class_None;
  }
  // Reached only for a value outside the listed enumerators.
  return Soil_Class_None;
}

double fn_Cu_at_Depth_X(double X) { return Strength_At_Depth(Strength_Array::Cu, X); }

double fn_HB_qu_at_Depth_X(double X) { return Strength_At_Depth(Strength_Array::HB, X); }

double fn_Phi_at_Depth_X(double X) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto S = [](std::int32_t k) { return M.soil_profile.Friction_Angle(k); };
  auto D = [](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };
  // As in the strength look-up, k is the first point from 2 onward at or below X. It stays 0 when
  // X lies below all of them.
  std::int32_t k = 0;
  for (std::int32_t j = 2; j <= n; ++j) {
    if (fn_At_Or_Above(X, D(j))) {
      k = j;
      break;
    }
  }
  if (k == 0) {
    // In USCS runs, X is divided by Inches_Per_Foot and printed in feet. For example, 240 prints
    // as 20.000 feet. Any other unit code prints X unchanged with "meters".
    const bool us = M.options.IUNITS == USCS;
    const double v = us ? X / Inches_Per_Foot : X;
    Text_File& r = Report_File;
    r.end_line();
    r.line(msg::Friction_Angle_Below_Data.heading);
    r.end_line();
    r.line("An error was detected that is related to an incompatibility                 ");
    r.line("between the input data defining the embedment of the pile and");
    r.line("the maximum depth of the soil shear strength data.");
    r.end_line();
    r.write("(A,F0.3,A)",
            {"Problem:  The value for a pile station depth is ", v, us ? " feet." : " meters."});
    r.line("This depth is below the deepest extent of the input data for");
    r.line("soil friction angle versus depth.");
    r.end_line();
    r.line("Solution:  Please revise the input data by either extending ");
    r.line("the maximum depth for soil friction angle or shorten the ");
    r.line("pile to correct this problem.");
    r.end_line();
    Text_File& m = Message_File;
    m.end_line();
    m.line(msg::Friction_Angle_Below_Data.heading);
    m.end_line();
    m.line("An error was detected that is related to an incompatibility");
    m.line("between the input data defining the embedment of the pile and");
    m.line("the maximum depth of the soil shear strength data.");
    m.end_line();
    m.write("(A,F0.3,A)",
            {"Problem:  The value for a pile station depth is ", v, us ? " feet" : " meters"});
    m.line("This depth is below the deepest extent of the input data for");
    m.line("soil friction angle versus depth.");
    m.end_line();
    m.line("Solution:  Please revise the input data by either extending ");
    m.line("the maximum depth for soil friction angle or shorten the ");
    m.line("pile to correct this problem.");
    m.end_line();
    Record_Error(msg::Friction_Angle_Below_Data);
    return 0.0;
  }
  // On the deepest depth this returns the value at k, the first point found at that depth.
  if (fn_On_Boundary(X, D(n))) return S(k);
  // X on point k. If the next point has the same depth, an interface lies there: the pile tip
  // takes the upper value, and elsewhere the two values are averaged with near-zero sides ignored.
  // For example, an angle of 30 above and 0 below gives 30.
  if (fn_On_Boundary(X, D(k))) {
    if (k + 1 <= n && D(k + 1) == D(k)) {
      if (fn_On_Boundary(X, fn_Vertical_Tip_Depth())) return S(k);
      return Interface_Mean_Ignoring_Zero(S(k), S(k + 1));
    }
    return S(k);
  }
  return Interpolate_Profile(S, k, X);
}

double fn_E50_at_Depth_X(double X) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto S = [](std::int32_t k) { return M.soil_profile.Epsilon_50(k); };
  auto D = [](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };
  // With no profile points there is nothing to read, so 0 is returned without an error.
  if (n < 1) return 0.0;
  // Unlike the friction-angle look-up, the deepest depth returns the value of point n itself.
  if (fn_On_Boundary(X, D(n))) return S(n);
  std::int32_t k = 0;
  for (std::int32_t j = 2; j <= n; ++j) {
    if (fn_At_Or_Above(X, D(j))) {
      k = j;
      break;
    }
  }
  // Below the data: the deepest value (the callers have stopped the run by then through
  // the strength look-up).
  if (k == 0) return S(n);
  if (fn_On_Boundary(X, D(k))) {
    if (k + 1 <= n && D(k + 1) == D(k)) {
      if (fn_On_Boundary(X, fn_Vertical_Tip_Depth())) return S(k);
      return Interface_Mean_Ignoring_Zero(S(k), S(k + 1));
    }
    return S(k);
  }
  return Interpolate_Profile(S, k, X);
}

double fn_Avg_Cu_to_Depth_X(double X) {
  const double g = M.geometry.Ground_Surface_Depth;
  // x is the depth below the ground surface. Every trapezoid below is divided by it, so the sum is
  // a depth-weighted mean.
  const double x = X - g;
  if (fn_Above(X, g)) return 0.0;
  // At the ground surface the point value is returned, which avoids dividing by an x of nearly
  // zero.
  if (fn_On_Boundary(X, g)) return fn_Cu_at_Depth_X(X);
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto S = [](std::int32_t k) { return M.soil_profile.Soil_Strength(k); };
  auto D = [](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };
  double sum = 0.0;
  for (std::int32_t k = 2; k <= n; ++k) {
    if (D(k) <= X) {
      // A segment lying wholly at or above X adds its trapezoid area divided by x.
      sum += (S(k - 1) + S(k)) / 2.0 * (D(k) - D(k - 1)) / x;
    } else {
      const double span = D(k) - D(k - 1);
      // Segments shorter than 1e-6 add nothing.
      if (span >= 1e-6) {
        // For the segment containing X, the strength at X is interpolated first. The partial
        // trapezoid is then added. For example, with D = 0 and 10, S = 2 and 4, ground at 0, and X
        // = 5: SX = 3 and sum = (2 + 3) / 2 × 5 / 5 = 2.5.
        const double SX = S(k - 1) + (X - D(k - 1)) * (S(k) - S(k - 1)) / span;
        sum += (S(k - 1) + SX) / 2.0 * (X - D(k - 1)) / x;
      }
      return sum;
    }
  }
  const double Dn = n >= 1 ? D(n) : 0.0;
  // The loop ended with every point at or above X. If X is on the deepest point, the accumulated
  // mean is returned. If X is below it, the error is reported and 0 is returned instead.
  if (!fn_Below(X, Dn)) return sum;
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Avg_Strength_Below_Data.heading);
    f->end_line();
    f->line("An error was detected that is related to an incompatibility");
    f->line("between the input data defining the embedment of the pile and");
    f->line("the maximum depth of the soil shear strength data.");
    f->end_line();
    f->write("(A,ES12.4)", {"Problem:  The value for a pile station depth is ", X});
    f->write("(A,ES12.4,A)",
             {"          This depth is ", X - Dn, " below the deepest extent of the "});
    f->line("          input data for soil shear strength versus depth.");
    f->end_line();
    f->line("Solution: Please revise the input data by either extending the maximum");
    f->line("          depth for soil shear strength or shorten the pile to correct");
    f->line("          this problem.");
    f->end_line();
  }
  Record_Error(msg::Avg_Strength_Below_Data);
  return 0.0;
}

double fn_Intact_Rock_Modulus_at_Depth_X(std::int32_t L, double X) {
  // Layer L's top and bottom are profile points 2L-1 and 2L.
  const std::int32_t t = 2 * L - 1, b = 2 * L;
  const double Dt = M.soil_profile.Profile_Depth(t), Db = M.soil_profile.Profile_Depth(b);
  // This failure sets the status through Set_Error_Status without writing any block. X above the
  // layer top is not tested here.
  if (fn_Below(X, Db) || Db - Dt <= 0.0) {
    Set_Error_Status(msg::Rock_Modulus_Not_Interpolated);
    return 0.0;
  }
  // For example, with moduli 100 and 200 over depths 10 and 20, and X = 12: 100 + 2 × 100 / 10 =
  // 120.
  return M.soil_profile.Intact_Rock_Modulus(t) +
         (X - Dt) *
             (M.soil_profile.Intact_Rock_Modulus(b) - M.soil_profile.Intact_Rock_Modulus(t)) /
             (Db - Dt);
}

double fn_k_rm_at_Depth_X(double X, std::int32_t L) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto K = [](std::int32_t k) { return M.soil_profile.k_rm(k); };
  auto D = [](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };
  if (n < 1) return 0.0;
  // j starts at n. The search takes the first segment with X below its upper point and at or above
  // its lower point.
  std::int32_t j = n;
  for (std::int32_t k = 2; k <= n; ++k) {
    if (fn_Below(X, D(k - 1)) && fn_At_Or_Above(X, D(k))) {
      j = k;
      break;
    }
  }
  if (fn_On_Boundary(X, D(n))) return K(n);
  // X on point j. At the pile tip the value of j is returned. At an interface (the next point has
  // the same depth), the lower value is used when it is positive, otherwise the upper one.
  if (fn_On_Boundary(X, D(j))) {
    if (fn_On_Boundary(X, fn_Vertical_Tip_Depth())) return K(j);
    if (j + 1 <= n && D(j + 1) == D(j)) return K(j + 1) > 0.0 ? K(j + 1) : K(j);
    return K(j);
  }
  // Off the points, interpolation uses layer L's own top and bottom points, not the segment found
  // by the search.
  const std::int32_t t = 2 * L - 1, b = 2 * L;
  if (D(b) - D(t) == 0.0) {
    Report_Zero_Thickness_Layer(L, X);
    return 0.0;
  }
  return K(t) + (K(b) - K(t)) / (D(b) - D(t)) * (X - D(t));
}

double fn_Avg_Gamma_to_Depth_X(double X) {
  // d is the depth below the ground surface and divides each trapezoid, as in the averaged shear
  // strength.
  const double d = X - M.geometry.Ground_Surface_Depth;
  if (fn_Above(X, M.geometry.Ground_Surface_Depth)) return 0.0;
  const std::int32_t n = M.soil_profile.i_Number_of_Unit_Weight_Points;
  auto D = [](std::int32_t k) { return M.soil_profile.Unit_Weight_Depth(k); };
  auto G = [](std::int32_t k) { return M.soil_profile.Unit_Weight(k); };
  // At the ground surface the first positive unit weight is returned. If none is positive, the
  // deepest one is returned.
  if (n >= 2 && fn_On_Boundary(X, M.geometry.Ground_Surface_Depth)) {
    for (std::int32_t k = 1; k <= n; ++k) {
      if (G(k) > 0.0) return G(k);
    }
    return G(n);
  }
  double sum = 0.0;
  if (n >= 2) {
    for (std::int32_t i = 2; i <= n; ++i) {
      // This is a plain comparison with no boundary tolerance. X equal to D(i) adds the whole
      // segment and moves on.
      if (X < D(i)) {
        const double s = D(i) - D(i - 1), t = X - D(i - 1);
        // The result is the mean of G(i-1) and the interpolated weight at X, scaled by t / d. For
        // example, with D = 0 and 10, G = 0.05 and 0.07, ground at 0, and X = 5: (0.01 + 0.1) ×
        // 0.5 = 0.055.
        if (s >= 1e-6) sum += ((G(i) - G(i - 1)) / s * t + 2.0 * G(i - 1)) * 0.5 * t / d;
        return sum;
      }
      sum += (G(i) + G(i - 1)) / 2.0 * (D(i) - D(i - 1)) / d;
    }
  }
  // At or below the deepest point. Without any point the data end above every depth.
  const bool below = n < 1 || (X > D(n) && !fn_On_Boundary(X, M.soil_profile.Profile_Depth(n)));
  // Even after the error below is reported, the accumulated sum is still returned rather than 0.
  if (!below) return sum;
  const bool us = M.options.IUNITS == USCS;
  Text_File& m = Message_File;
  m.end_line();
  m.line(msg::Unit_Weight_Below_Data.heading);
  m.end_line();
  m.line("An error was encountered due to an incompatibility between the data ");
  m.line("defining pile penetration depth and effective unit weights versus depth. ");
  m.end_line();
  // The problem line is written only for USCS and SI runs. Other unit codes skip it.
  if (us) {
    m.write("(A,F0.4,A)",
            {"Problem:  The value for a pile nodal depth is ", X / Inches_Per_Foot, " feet."});
  } else if (M.options.IUNITS == SI) {
    m.write("(A,F0.4,A)", {"Problem:  The value for a pile nodal depth is ", X, " meters. "});
  }
  m.line("          This depth is below the deepest extent of the input data for");
  m.line("          effective unit weight versus depth.");
  m.end_line();
  m.line("Solution: Please revise the input data by either extending the maximum");
  m.line("          depth for effective unit weight or shorten the length of pile");
  m.line("          to be within the range of defined soil layers.");
  m.end_line();
  Text_File& r = Report_File;
  r.end_line();
  r.line(msg::Unit_Weight_Below_Data.heading);
  r.end_line();
  r.line("An error was encountered due to an incompatibility between the data ");
  r.line("defining pile penetration depth and effective unit weights versus depth. ");
  r.end_line();
  if (us) {
    r.write("(A,F0.4,A)",
            {"Problem:  The value for a pile nodal depth is ", X / Inches_Per_Foot, " ft"});
  } else if (M.options.IUNITS == SI) {
    r.write("(A,F0.4,A)", {"Problem:  The value for a pile nodal depth is ", X, " m "});
  }
  r.line("          The pile penetration depth is below the deepest extent of the input ");
  r.line("          data for effective unit weight versus depth.");
  r.end_line();
  r.line("Solution: Please revise the input data by either extending the maximum");
  r.line("          depth for effective unit weight or shorten the length of pile");
  r.line("          to be within the range of defined soil layers.");
  r.end_line();
  Record_Error(msg::Unit_Weight_Below_Data);
  return sum;
}

namespace {

// The search of the J and RQD look-ups: the first point from 2 on at or below X, 0 when
// there is none (fewer than two points, or X below the deepest one).
std::int32_t Find_Point_At_Or_Below(double X) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  // Fewer than two points, or X below the deepest one, gives 0 before any search.
  if (n < 2 || fn_Below(X, M.soil_profile.Profile_Depth(n))) return 0;
  for (std::int32_t i = 2; i <= n; ++i) {
    if (fn_At_Or_Above(X, M.soil_profile.Profile_Depth(i))) return i;
  }
  return 0;
}

}  // namespace

double fn_J_at_Depth_X(double X) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto J = [](std::int32_t k) { return M.soil_profile.J_Factor(k); };
  auto P = [](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };
  const std::int32_t i = Find_Point_At_Or_Below(X);
  if (i == 0) return 0.0;
  // On the deepest depth this returns the value at i, the first point found at that depth.
  if (fn_On_Boundary(X, P(n))) return J(i);
  if (!fn_On_Boundary(X, P(i))) return Interpolate_Profile(J, i, X);
  if (i + 1 <= n && P(i + 1) == P(i)) {
    const double u = J(i), w = J(i + 1);
    if (fn_On_Boundary(X, fn_Vertical_Tip_Depth())) return u;
    // The result starts as the lower value. It becomes the mean when the upper value is not near
    // zero, and the upper value when the lower one is near zero. For example, u = 0 and w = 0.5
    // gives 0.5; u = 0.25 and w = 0 gives 0.25; both near zero gives u.
    double v = w;
    if (u >= 1e-20) v = (u + w) / 2.0;
    if (w < 1e-20) v = u;
    return v;
  }
  return J(i);
}

double fn_RQD_at_Depth_X(double X) {
  const std::int32_t n = M.soil_profile.i_Number_of_Profile_Points;
  auto R = [](std::int32_t k) { return M.soil_profile.RQD(k); };
  auto P = [](std::int32_t k) { return M.soil_profile.Profile_Depth(k); };
  const std::int32_t i = Find_Point_At_Or_Below(X);
  if (i == 0) {
    for (Text_File* f : {&Report_File, &Message_File}) {
      f->line(msg::RQD_Below_Data.heading);
      f->end_line();
      f->line("An error was detected that is related to an incompatibility");
      f->line("between the input data defining the embedment of the pile and");
      f->line("the maximum depth of the soil shear strength data.");
      f->end_line();
      f->write("(A,ES12.4)", {"Problem:  The value for a pile station depth is ", X});
      f->line("This depth is below the deepest extent of the input data for");
      f->line("RQD versus depth.");
      f->end_line();
      f->line("Solution:  Revise the input data by either extending the ");
      f->line("maximum depth for RQD or shorten the pile to correct this ");
      f->line("problem.");
      f->end_line();
    }
    Record_Error(msg::RQD_Below_Data);
    return 0.0;
  }
  double v;
  if (fn_On_Boundary(X, P(n))) {
    v = R(i);
  } else if (!fn_On_Boundary(X, P(i))) {
    v = Interpolate_Profile(R, i, X);
    // Failed() is checked after interpolation. Because a status set earlier is never cleared, a
    // failure from any earlier step also makes this return 0.
    if (Failed()) return 0.0;
  } else if (i + 1 <= n && P(i + 1) == P(i)) {
    const double u = R(i), w = R(i + 1);
    // At an interface the lower value is used unless it is near zero. Two nonzero sides are
    // averaged.
    if (w < 1e-20) {
      v = u;
    } else if (u < 1e-20) {
      v = w;
    } else {
      v = (u + w) / 2.0;
    }
  } else {
    v = R(i);
  }
  // Values from 0 through 100 inclusive are accepted. Anything else writes the block to the
  // message file first, then to the report.
  if (v < 0.0 || v > 100.0) {
    for (Text_File* f : {&Message_File, &Report_File}) {
      f->line(msg::RQD_Out_Of_Range.heading);
      f->end_line();
      f->line("Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
      f->line("was found to be invalid because it was either less than zero or more than ");
      f->line("100 percent.");
      f->end_line();
      f->line("Solution:  Check your input data and revise in the data for RQD.");
      f->end_line();
      f->write("(A,ES12.4,A)", {"The interpolated value of RQD = ", v, " %"});
      f->end_line();
    }
    Record_Error(msg::RQD_Out_Of_Range);
    return 0.0;
  }
  return v;
}

double fn_Eir_at_Depth_X(std::int32_t L, double X) {
  const double T = M.soil_layers.Layer_Top(L), B = M.soil_layers.Layer_Bottom(L);
  // The layer's k values are interpolated between its top and bottom. Only exactly equal bounds
  // are rejected. For example, with top 0, bottom 10, k of 50 and 150, and X = 4: 50 + 4 × 100 /
  // 10 = 90.
  if (T != B)
    return M.soil_layers.Layer_k_Top(L) +
           (X - T) * (M.soil_layers.Layer_k_Bottom(L) - M.soil_layers.Layer_k_Top(L)) / (B - T);
  // Here the error is recorded before the block is written, the reverse of the order used by the
  // other look-ups.
  Record_Error(msg::Weak_Rock_Layer_Thickness);
  for (Text_File* f : {&Report_File, &Message_File}) {
    f->line(msg::Weak_Rock_Layer_Thickness.heading);
    f->end_line();
    f->line("Problem:  The top and bottom elevations for weak rock layer are equal.");
    f->line("Solution: Correct the input data for elevations defining weak rock layer.");
    f->end_line();
  }
  return 0.0;
}

double fn_Cone_Tip_Resistance_at_Depth_X(std::int32_t L, std::int32_t /*unit_code*/, double X) {
  const std::int32_t t = 2 * L - 1, b = 2 * L;
  // The point indices of layer L and the result are stored in the shared model, so later p-y code
  // can read them.
  M.soil_lookup.i_Layer_Top_Point = t;
  M.soil_lookup.i_Layer_Bottom_Point = b;
  const double Pt = M.soil_profile.Profile_Depth(t), Pb = M.soil_profile.Profile_Depth(b);
  if (Pb - Pt == 0.0) {
    // A layer of zero thickness has no gradient to follow.
    Report_Zero_Thickness_Layer(L, X);
    // The stored resistance is reset so that a zero-thickness layer never leaves a previous
    // layer's value behind.
    M.py_point.PY_Cone_Tip_Resistance = 0.0;
    return 0.0;
  }
  // For example, with resistances 2 and 6 over depths 10 and 20, and X = 15: 2 + 0.5 × 4 = 4.
  const double Q =
      M.soil_profile.Cone_Tip_Resistance(t) +
      (X - Pt) / (Pb - Pt) *
          (M.soil_profile.Cone_Tip_Resistance(b) - M.soil_profile.Cone_Tip_Resistance(t));
  M.py_point.PY_Cone_Tip_Resistance = Q;
  return Q;
}

namespace {

// Group-action multiplier of a stepped table (p- and y-multipliers share the rule). The two
// interpolate in their own order of operations: the y-multiplier scales the slope of the
// segment, the p-multiplier divides the product of rise and distance by the span; the
// last digits of the moduli follow from it.
enum class Multiplier_Form { Slope_Times_Distance, Product_Over_Span };

template <class Value>
double Modifier_At_Depth(Value&& V, double X, Multiplier_Form form) {
  const std::int32_t m = M.group_action.i_Number_of_Modifiers;
  auto D = [](std::int32_t k) { return M.group_action.Modifier_Depth(k); };
  // 1 means no group action. It applies when modifiers are off, when the table has fewer than two
  // rows, or when X lies above the first or below the last table depth.
  if (!M.options.UsePYModifiers || m < 2 || fn_Above(X, D(1)) || fn_Below(X, D(m))) return 1.0;
  std::int32_t i = m;
  for (std::int32_t k = 2; k <= m; ++k) {
    if (fn_At_Or_Above(X, D(k))) {
      i = k;
      break;
    }
  }
  // On the last table depth this returns the value at i, the first row found at that depth.
  if (fn_On_Boundary(X, D(m))) return V(i);
  if (!fn_On_Boundary(X, D(i))) {
    // Both forms give the same line in exact arithmetic. They differ only in rounding.
    if (form == Multiplier_Form::Product_Over_Span)
      return V(i - 1) + (V(i) - V(i - 1)) * (X - D(i - 1)) / (D(i) - D(i - 1));
    return V(i - 1) + (V(i) - V(i - 1)) / (D(i) - D(i - 1)) * (X - D(i - 1));
  }
  // On a step (two rows at the same depth), the lower row's value applies. For example, with rows
  // at 10 holding 0.8 then 0.5, X = 10 gives 0.5.
  if (i + 1 <= m && D(i + 1) == D(i)) return V(i + 1);
  return V(i);
}

}  // namespace

double fn_pMult_at_Depth_X(double X) {
  return Modifier_At_Depth([](std::int32_t k) { return M.group_action.P_Multiplier(k); }, X,
                           Multiplier_Form::Product_Over_Span);
}

double fn_yMult_at_Depth_X(double X) {
  return Modifier_At_Depth([](std::int32_t k) { return M.group_action.Y_Multiplier(k); }, X,
                           Multiplier_Form::Slope_Times_Distance);
}

// The bound is given in pci. In SI runs it is converted with KN_M3_Per_Pci. Each unit system adds
// its own tolerance, and only a weight strictly above the bound plus tolerance counts.
bool fn_Above_Water_Table(double gamma, double bound_pci) {
  if (M.options.IUNITS == USCS) return gamma > bound_pci + Pci_Default_Table_Tolerance;
  return gamma > bound_pci * KN_M3_Per_Pci + KN_M3_Default_Table_Tolerance;
}

double fn_Default_k_Sand(double phi_radians, double gamma, std::int32_t unit_code) {
  // Default k cannot be formed in generic units. The block is written to both files, and the error
  // is recorded once.
  if (unit_code == Generic_Units) {
    for (Text_File* f : {&Report_File, &Message_File}) {
      f->blank_lines(2);
      f->line(msg::Default_k_Generic_Units.heading);
      f->end_line();
      f->line("Problem:  Generic units have been selected for use in computations in      ");
      f->line("combination with default values of k for a layer classified as API sand    ");
      f->line("criteria. This combination of data cannot be used because Kavro cannot     ");
      f->line("compute default values of subgrade modulus in generic units.               ");
      f->end_line();
      f->line("Solution:  You must select either US customary for SI units for the        ");
      f->line("units of computation to use a default value for subgrade subgrade modulus  ");
      f->line("for the API sand criteria or enter an appropriate proper value by entering ");
      f->line("a non-zero for k.");
    }
    Record_Error(msg::Default_k_Generic_Units);
    return 0.0;
  }
  // Any other unit code returns 0 with no error recorded.
  if (M.options.IUNITS != USCS && M.options.IUNITS != SI) return 0.0;
  const double f = Degrees(phi_radians);
  // In the fits below each power of f is formed before its coefficient multiplies it. Above
  // 45 degrees each fit keeps its value at 45 (times KN_M3_Per_Pci_Sand_k in SI runs); below
  // 27.6423 degrees it is the line from 0 to its value there.
  const bool si = M.options.IUNITS == SI;
  // Above the water table the quadratic fit is used; otherwise the cubic fit.
  const bool above = fn_Above_Water_Table(gamma, Pci_Water_Table_Sand_k);
  double k;
  if (!above) {
    if (f > 45.0) return si ? 62097.79992075618 : 228.76571999999987;
    if (f < 27.6423) {
      // Below 27.6423 degrees, k rises linearly from 0 at 0 degrees.
      k = 10.206825192482938 * f / 27.6423;
    } else {
      k = 0.0166 * (f * f * f) - 1.55262 * (f * f) + 58.42955 * f - 769.18353;
    }
  } else {
    if (f > 45.0) return si ? 107143.7141024514 : 394.71299999999997;
    if (f < 27.6423) {
      k = 10.206780684071944 * f / 27.6423;
    } else {
      k = 0.4168 * (f * f) - 8.1254 * f - 83.664;
    }
  }
  // The fits yield USCS values. SI runs scale them by KN_M3_Per_Pci_Sand_k.
  return si ? k * KN_M3_Per_Pci_Sand_k : k;
}

double fn_As_Stiff_Clay_With_Free_Water(double a) {
  const double As = 0.2345 + 0.2958796 * a - 0.0786111 * (a * a) + 0.0068981 * (a * a * a);
  // The cubic is capped at 0.6 when a exceeds 3.3 or the fit itself exceeds 0.6. For example, a =
  // 0 gives 0.2345.
  if (a > 3.3 || As > 0.6) return 0.6;
  return As;
}

double fn_Ac_Stiff_Clay_With_Free_Water(double a) {
  const double Ac = 0.2 + 0.153333 * a - 0.075 * (a * a) + 0.011667 * (a * a * a);
  // The cubic is capped at 0.3 beyond a = 1.5 or above 0.3. For example, a = 1 gives 0.2 +
  // 0.153333 - 0.075 + 0.011667 = 0.29.
  if (a > 1.5 || Ac > 0.3) return 0.3;
  return Ac;
}

void Compute_Sand_Reese_A_B(double x, double b, bool cyclic, double& A, double& B) {
  // r is depth over width. Both fits are polynomials in r, fixed beyond r = 4.5.
  const double r = x / b;
  // Each power is formed before its coefficient multiplies it (r^4 as the square of r^2).
  const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;
  if (!cyclic) {
    // Beyond 4.5, static loading uses A = 0.88 and B = 0.5. Cyclic loading keeps A = 0.88 and
    // raises B to 0.55.
    if (r > 4.5) {
      A = 0.88;
      B = 0.5;
      return;
    }
    // At r = 0 the static fits start from their constant terms. For example, A = 2.8640755231.
    A = 2.8640755231 - 0.870099479427 * r + 0.074871794968 * r2 + 0.0045936285796 * r3;
    B = 2.231503527 - 0.81524631159 * r + 0.15396620175 * r2 - 0.024445998838 * r3 +
        0.0025501165889 * r4;
    return;
  }
  if (r > 4.5) {
    A = 0.88;
    B = 0.55;
    return;
  }
  A = 0.69106991751 + 0.66530380578 * r - 0.39451281907 * r2 + 0.085777777176 * r3 -
      0.006414918343 * r4;
  B = 0.51513983583 + 0.56156876456 * r - 0.25846270511 * r2 + 0.031137529453 * r3 -
      0.00022843825948 * r4;
}

double fn_Ratio_Table_Value(double a, double b, const double Y[10], const double X[10]) {
  // X is read as an ascending table of ten ratios with Y holding the matching values. A ratio
  // above the last entry takes the last value.
  const double x = a / b;
  if (x > X[9]) return Y[9];
  int i = 10;
  // i is the first index from 2 whose entry X[i-1] exceeds the ratio. A ratio equal to X[9] leaves
  // i = 10, and the last segment then yields Y[9] exactly.
  for (int k = 2; k <= 10; ++k) {
    if (x < X[k - 1]) {
      i = k;
      break;
    }
  }
  // Linear interpolation between X[i-2] and X[i-1]. For example, with X = 0, 1, 2, ... and a ratio
  // of 1.5: i = 3, interpolating between the entries 1 and 2. A ratio below X[0] extends the first
  // segment.
  return Y[i - 2] + (x - X[i - 2]) * (Y[i - 1] - Y[i - 2]) / (X[i - 1] - X[i - 2]);
}

}  // namespace kavro
