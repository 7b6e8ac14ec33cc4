// Values written in a neighbouring unit: the value of an example divided and multiplied by
// the factors between neighbouring units (1000 between kPa and MPa, psi and ksi, mm and m;
// 12, 144 and 1728 between inches and feet, psf and psi, pcf and pci) stops the run before
// any computation where it lies beyond what any real pile, soil or rock has (Input Data
// Error 43, naming the value, its unit and the unit it would be right in), and passes the
// range table where it is still a real value. Extreme but real values pass it, in US
// customary and SI units.
//
// The inputs: a pile of one section over a layer of elastic subgrade, under a lateral
// shear; the value of the case stands in the slot {v=...} of its template.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/input_ranges.h"
#include "support/case_names.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// The template with its slot {v=default} holding `value` (or its default when empty).
std::string Fill(const std::string& tmpl, const std::string& value) {
  const std::size_t open = tmpl.find("{v=");
  if (open == std::string::npos) return tmpl;
  const std::size_t close = tmpl.find('}', open);
  const std::string v = value.empty() ? tmpl.substr(open + 3, close - open - 3) : value;
  return tmpl.substr(0, open) + v + tmpl.substr(close + 1);
}

struct Input {
  std::string options;  // option lines beyond the common ones
  std::string section;  // the lines of section 1 after its number
  std::string soil;     // after SOIL LAYERS
  std::string loading;  // after LOADING
  std::string more;     // further sections
  bool si = false;
  bool ei_only = false;
  bool lrfd = false;
};

std::string Text(const Input& in) {
  std::string s = "KAVROP9\nTITLE\nvalues\nin\na\nneighbouring\nunit\nOPTIONS\nUnits ";
  s += in.si ? "SI\n" : "USCS\n";
  s += in.ei_only ? "ComputeEIOnly YES\n" : "ComputeEIOnly NO\n";
  s += in.lrfd ? "UseLRFD YES\n" : "UseLRFD NO\n";
  s += "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\n";
  s += in.si ? "MaxDeflectionLimit\n2.5\nConvergenceTolerance\n0.00001\n"
             : "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n";
  s += "PrintPYCurves NO\nPrintSummaryOnly NO\n1\n" + in.options;
  s += "END OPTIONS\nSECTIONS\n1\n1\n" + in.section;
  if (!in.ei_only) s += "SOIL LAYERS\n" + in.soil + "LOADING\n" + in.loading;
  return s + in.more + "END\n";
}

// US customary: a 40 ft pile in elastic subgrade of 100 pci under 10 kips; SI: a 12.192 m
// pile in 27145 kN/m^3 under 44.48 kN.
const std::string kSubgrade_US = "1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";
const std::string kSubgrade_SI = "1\n16 0.0 15.0\n17.3 27145\n17.3 27145\n";

Input Pile(const std::string& section, bool si, const std::string& options = "") {
  Input in;
  in.si = si;
  in.section = section;
  in.options = options;
  in.soil = si ? kSubgrade_SI : kSubgrade_US;
  in.loading = si ? "1\n1 1 44.48 0.0 0.0 1\n" : "1\n1 1 10000.0 0.0 0.0 1\n";
  return in;
}

// Elastic pipes of 24 in (609.6 mm) with a wall of 0.5 in (12.7 mm); each takes a slot.
std::string Elastic_Pipe(bool si, int slot) {
  const char* us[] = {"40.0", "29000000.0", "24.0",      "24.0",      "0.5",
                      "0.5",  "36.913714",  "36.913714", "2549.3534", "2549.3534"};
  const char* sm[] = {"12.192", "199947961", "609.6",   "609.6",     "12.7",
                      "12.7",   "23815.2",   "23815.2", "1.06112e9", "1.06112e9"};
  std::string s = "11\n";
  for (int i = 0; i < 10; ++i) {
    if (i == 1) s += "3\n";
    const std::string v = si ? sm[i] : us[i];
    s += (i == slot ? "{v=" + v + "}" : v) + "\n";
  }
  return s;
}
Input Pipe_Pile(bool si, const std::string& options = "") {
  return Pile(Elastic_Pipe(si, -1), si, options);
}

// Concrete of 4000 psi (27579 kPa) and 0.75 in (19 mm) aggregate; bars of 60 ksi (413685
// kPa) and 29000 ksi (199947961 kPa), 8 of 1 in (25.4 mm, 0.79 in^2 or 509.7 mm^2) on a
// circle under a cover of 3 in (76.2 mm). A slot name picks the value of the slot.
std::string Concrete(bool si, const std::string& slot) {
  auto v = [&](const std::string& name, const std::string& value) {
    return slot == name ? "{v=" + value + "}" : value;
  };
  return v("fc", si ? "27579" : "4000") + "\n" + v("agg", si ? "19" : "0.75") +
         "\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
}
std::string Bars(bool si, const std::string& slot) {
  auto v = [&](const std::string& name, const std::string& value) {
    return slot == name ? "{v=" + value + "}" : value;
  };
  return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" +
         v("fy", si ? "413685" : "60000") + "\n" + v("Es", si ? "199947961" : "29000000") +
         "\n8\n1\n" + v("bd", si ? "25.4" : "1.0") + "\n" + v("ba", si ? "509.7" : "0.79") + "\n" +
         v("cov", si ? "76.2" : "3") + "\n0\n";
}
// A drilled shaft of 36 in (914.4 mm).
Input Shaft(bool si, const std::string& slot) {
  const std::string D = si ? "914.4" : "36";
  return Pile("1\n" + std::string(si ? "12.192" : "40.0") + "\n0\n" +
                  (slot == "D" ? "{v=" + D + "}" : D) + "\n" + Concrete(si, slot) + Bars(si, slot),
              si);
}
// A cased shaft of 36 in (914.4 mm) with a casing of 0.5 in (12.7 mm), 36 ksi (248211
// kPa), 29000 ksi; with a core of 12 in (304.8 mm) of the same steel.
Input Cased(bool si, const std::string& slot, bool core) {
  auto v = [&](const std::string& name, const std::string& value) {
    return slot == name ? "{v=" + value + "}" : value;
  };
  std::string s = std::string(core ? "3" : "2") + "\n" + (si ? "12.192" : "40.0") + "\n0\n" +
                  (si ? "914.4" : "36") + "\n" + v("t", si ? "12.7" : "0.5") + "\n" +
                  v("cfy", si ? "248211" : "36000") + "\n" +
                  v("cE", si ? "199947961" : "29000000") + "\n";
  // A core wall thin enough for a core diameter a thousand times too small.
  const std::string wall = slot == "cD" ? (si ? "0.001" : "0.0001") : (si ? "12.7" : "0.5");
  if (core)
    s += v("cD", si ? "304.8" : "12") + "\n" + v("ct", wall) + "\n" +
         v("kfy", si ? "248211" : "36000") + "\n" + v("kE", si ? "199947961" : "29000000") + "\n";
  return Pile(s + Concrete(si, slot) + Bars(si, slot), si);
}

struct Slip_Case {
  std::string name;
  std::string row;
  Input input;  // with the slot {v=example}
  // Each slip: "/1000 MPa" (the example divided by 1000 is refused and the message asks
  // whether it is in MPa), "*1000" (refused, the message naming no unit), "*12 -" (still a
  // real value: it passes the range table); "+line" after it: the slipped value is one the
  // record's next value has, and the message asks too whether a line is missing above it.
  std::vector<std::string> slips;
  // The value's name in the message where the record names it otherwise than the row.
  std::string field = "";
};
void PrintTo(const Slip_Case& c, std::ostream* os) { *os << c.name; }

std::vector<Slip_Case> Cases() {
  const bool US = false, SI = true;
  // A soil profile far deeper than a pile a thousand times too long.
  const auto deep = [](Input in) {
    in.soil = in.si ? "1\n16 0.0 20000.0\n17.3 27145\n17.3 27145\n"
                    : "1\n16 0.0 60000.0\n110.0 100.0\n110.0 100.0\n";
    return in;
  };
  std::vector<Slip_Case> c = {
      // SECTIONS: stresses and moduli.
      {"US f'c",
       "Concrete_fc_Real",
       Shaft(US, "fc"),
       {"/1000 ksi +line", "*1000 psf", "/144 ksi", "*144 psf"}},
      {"SI f'c", "Concrete_fc_Real", Shaft(SI, "fc"), {"/1000 MPa +line", "*1000 Pa"}},
      {"US bar yield stress",
       "Rebar_Yield_Stress_Real",
       Shaft(US, "fy"),
       {"/1000 ksi", "*1000 +line", "/144", "*144 psf +line"}},
      {"SI bar yield stress",
       "Rebar_Yield_Stress_Real",
       Shaft(SI, "fy"),
       {"/1000 MPa", "*1000 Pa +line"}},
      {"US bar modulus",
       "Rebar_Modulus_Real",
       Shaft(US, "Es"),
       {"/1000 ksi", "*1000", "/144", "*144 psf"}},
      {"SI bar modulus",
       "Rebar_Modulus_Real",
       Shaft(SI, "Es"),
       {"/1000 MPa", "/1000000 GPa", "*1000 Pa"}},
      {"US casing yield stress",
       "Casing_Yield_Stress_Real",
       Cased(US, "cfy", false),
       {"/1000 ksi", "*144 psf +line"}},
      {"SI casing yield stress",
       "Casing_Yield_Stress_Real",
       Cased(SI, "cfy", false),
       {"/1000 MPa", "*1000 Pa +line"}},
      {"US casing modulus",
       "Casing_Modulus_Real",
       Cased(US, "cE", false),
       {"/1000 ksi +line", "*144 psf"}},
      {"SI casing modulus",
       "Casing_Modulus_Real",
       Cased(SI, "cE", false),
       {"/1000 MPa +line", "*1000 Pa"}},
      {"US core yield stress",
       "Core_Yield_Stress_Real",
       Cased(US, "kfy", true),
       {"/1000 ksi", "*144 psf +line"}},
      {"SI core yield stress",
       "Core_Yield_Stress_Real",
       Cased(SI, "kfy", true),
       {"/1000 MPa", "*1000 Pa +line"}},
      {"US core modulus",
       "Core_Modulus_Real",
       Cased(US, "kE", true),
       {"/1000 ksi +line", "*144 psf"}},
      {"SI core modulus", "Core_Modulus_Real", Cased(SI, "kE", true), {"/1000000 GPa", "*1000 Pa"}},
      {"US elastic modulus",
       "Elastic_Modulus_Real",
       Pile(Elastic_Pipe(US, 1), US),
       {"/1000 -", "*1000", "/144 -", "*144 psf"}},
      {"SI elastic modulus",
       "Elastic_Modulus_Real",
       Pile(Elastic_Pipe(SI, 1), SI),
       {"/1000 -", "/1000000 MPa or GPa +line", "*1000 Pa"}},
      // SECTIONS: lengths, dimensions, areas, inertias.
      {"US length",
       "Section_Length_Real",
       deep(Pile(Elastic_Pipe(US, 0), US)),
       {"*12 -", "/12 -", "*1000"}},
      {"SI length",
       "Section_Length_Real",
       deep(Pile(Elastic_Pipe(SI, 0), SI)),
       {"*1000 mm", "/1000 -"}},
      {"US shaft diameter",
       "Section_Diameter_Real",
       Shaft(US, "D"),
       {"/12 -", "*12 -", "*1000 +line"},
       "diameter"},
      {"SI shaft diameter", "Section_Diameter_Real", Shaft(SI, "D"), {"*1000"}, "diameter"},
      {"US aggregate", "Aggregate_Size_Real", Shaft(US, "agg"), {"/12 -", "*12 -", "*1000"}},
      {"SI aggregate", "Aggregate_Size_Real", Shaft(SI, "agg"), {"/1000 m", "*1000"}},
      {"US bar diameter", "Circle_Bar_Diameter_Real", Shaft(US, "bd"), {"/12 ft +line", "*12 -"}},
      {"SI bar diameter", "Circle_Bar_Diameter_Real", Shaft(SI, "bd"), {"/1000 m"}},
      {"US bar area", "Circle_Bar_Area_Real", Shaft(US, "ba"), {"/144 -", "/1000 ft^2", "*144 -"}},
      {"SI bar area", "Circle_Bar_Area_Real", Shaft(SI, "ba"), {"/1000000 m^2", "*1000 -"}},
      {"US cover", "Rebar_Cover_Real", Shaft(US, "cov"), {"/12 -", "/1000"}},
      {"SI cover", "Rebar_Cover_Real", Shaft(SI, "cov"), {"/1000 m"}},
      {"US casing wall", "Casing_Wall_Real", Cased(US, "t", false), {"/12 -", "/1000"}},
      {"SI casing wall", "Casing_Wall_Real", Cased(SI, "t", false), {"/1000 m"}},
      {"US core diameter", "Core_Diameter_Real", Cased(US, "cD", true), {"/12 -", "/1000"}},
      {"SI core diameter", "Core_Diameter_Real", Cased(SI, "cD", true), {"/1000 m"}},
      {"US core wall", "Core_Wall_Real", Cased(US, "ct", true), {"/1000"}},
      {"SI core wall", "Core_Wall_Real", Cased(SI, "ct", true), {"/1000 m"}},
      {"US width at the top",
       "Shape_Width_Top_Real",
       Pile(Elastic_Pipe(US, 2), US),
       {"/12 -", "*1000"},
       "diameter at the top"},
      {"SI width at the top",
       "Shape_Width_Top_Real",
       Pile(Elastic_Pipe(SI, 2), SI),
       {"*1000"},
       "diameter at the top"},
      {"US flange width",
       "Shape_Width_Top_Real",
       Pile("11\n40.0\n4\n29000000\n{v=14.585}\n13.61\n0.805\n0.805\n26.1\n904\n", US),
       {"/1000"},
       "flange width"},
      {"SI flange width",
       "Shape_Width_Top_Real",
       Pile("11\n12.192\n4\n199947961\n{v=370.5}\n345.7\n20.4\n20.4\n16839\n376270000\n", SI),
       {"/1000 m"},
       "flange width"},
      {"US width at the bottom",
       "Shape_Width_Bottom_Real",
       Pile(Elastic_Pipe(US, 3), US),
       {"*1000"},
       "diameter at the bottom"},
      {"SI width at the bottom",
       "Shape_Width_Bottom_Real",
       Pile(Elastic_Pipe(SI, 3), SI),
       {"*1000"},
       "diameter at the bottom"},
      {"US wall at the top",
       "Shape_Depth_Top_Real",
       Pile(Elastic_Pipe(US, 4), US),
       {"/12 -", "/1000"},
       "wall thickness at the top"},
      {"SI wall at the top",
       "Shape_Depth_Top_Real",
       Pile(Elastic_Pipe(SI, 4), SI),
       {"/1000 m"},
       "wall thickness at the top"},
      {"US wall at the bottom",
       "Shape_Depth_Bottom_Real",
       Pile(Elastic_Pipe(US, 5), US),
       {"/1000"},
       "wall thickness at the bottom"},
      {"SI wall at the bottom",
       "Shape_Depth_Bottom_Real",
       Pile(Elastic_Pipe(SI, 5), SI),
       {"/1000 m"},
       "wall thickness at the bottom"},
      {"US area at the top",
       "Shape_Area_Top_Real",
       Pile(Elastic_Pipe(US, 6), US),
       {"/144 -", "/1000 ft^2"},
       "area at the top"},
      {"SI area at the top",
       "Shape_Area_Top_Real",
       Pile(Elastic_Pipe(SI, 6), SI),
       {"/1000000 m^2", "/1000 m^2 or cm^2"},
       "area at the top"},
      {"US area at the bottom",
       "Shape_Area_Bottom_Real",
       Pile(Elastic_Pipe(US, 7), US),
       {"/1000 ft^2 +line"}},
      {"SI area at the bottom",
       "Shape_Area_Bottom_Real",
       Pile(Elastic_Pipe(SI, 7), SI),
       {"/1000000 m^2"}},
      {"US inertia at the top",
       "Shape_Inertia_Top_Real",
       Pile(Elastic_Pipe(US, 8), US),
       {"/20736 -", "/1000 -", "*1000 -", "/1000000 ft^4"},
       "moment of inertia at the top"},
      {"SI inertia at the top",
       "Shape_Inertia_Top_Real",
       Pile(Elastic_Pipe(SI, 8), SI),
       {"/1000000000000 m^4"},
       "moment of inertia at the top"},
      {"US inertia at the bottom",
       "Shape_Inertia_Bottom_Real",
       Pile(Elastic_Pipe(US, 9), US),
       {"/1000000 ft^4"}},
      {"SI inertia at the bottom",
       "Shape_Inertia_Bottom_Real",
       Pile(Elastic_Pipe(SI, 9), SI),
       {"/1000000000000 m^4"}},
  };

  // SECTIONS: the other types.
  const std::string fc_US = Concrete(US, ""), fc_SI = Concrete(SI, "");
  const std::string by_hand_US =
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n"
      "2\n1 8 {v=1.0} 0.79 -0.001 0.001\n2 8 1.0 0.79 0.001 -0.001\n";
  const std::string by_hand_SI =
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n413685\n"
      "199947961\n2\n1 8 25.4 {v=509.7} -0.01 0.01\n2 8 25.4 509.7 0.01 -0.01\n";
  const std::string strands_US = "Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\n";
  const std::string strands_SI = "Autoposition strands\n1\n3\n8\n800\n0.2\n{v=76.2}\n0\n";
  const std::string curve_US =
      "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
      "3\n1 0 0\n2 0.001 {v=3000}\n3 0.003 4000\n";
  const std::string curve_SI =
      "27579\n19\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
      "3\n1 0 0\n2 0.001 {v=20684}\n3 0.003 27579\n";
  const auto ep = [](const std::string& slot) {
    std::string t = "12\n12.192\n{Vt=2000}\n{Vb=2000}\n" +
                    std::string(
                        "3\n199947961\n{Mt=200000}\n{Mb=200000}\n609.6\n609.6\n12.7\n12.7\n"
                        "23815.2\n23815.2\n1.06112e9\n1.06112e9\n");
    for (const std::string name : {"Vt", "Vb", "Mt", "Mb"}) {
      const std::size_t at = t.find("{" + name + "=");
      const std::size_t close = t.find('}', at);
      const std::string value = t.substr(at + name.size() + 2, close - at - name.size() - 2);
      t.replace(at, close - at + 1, name == slot ? "{v=" + value + "}" : value);
    }
    return t;
  };
  const std::vector<Slip_Case> sections = {
      {"US rectangle depth",
       "Rect_Depth_Real",
       Pile("0\n40.0\n0\n{v=24}\n24\n" + fc_US + Fill(by_hand_US, ""), US),
       {"/12 -", "/1000"}},
      {"SI rectangle width",
       "Rect_Width_Real",
       Pile("0\n12.192\n0\n609.6\n{v=609.6}\n" + fc_SI + Fill(by_hand_SI, ""), SI),
       {"/1000 m"}},
      {"US bar diameter placed by hand",
       "Bar_Diameter_Real",
       Pile("0\n40.0\n0\n24\n24\n" + fc_US + by_hand_US, US),
       {"/12 ft", "/1000"}},
      {"SI bar area placed by hand",
       "Bar_Area_Real",
       Pile("0\n12.192\n0\n609.6\n609.6\n" + fc_SI + by_hand_SI, SI),
       {"/1000000 m^2", "/1000 m^2 or cm^2"}},
      {"US pipe wall",
       "Pipe_Wall_Real",
       Pile("4\n40.0\n0\n24\n{v=0.5}\n36000\n29000000\n", US),
       {"/12 -", "/1000"}},
      {"SI pipe wall",
       "Pipe_Wall_Real",
       Pile("4\n12.192\n0\n609.6\n{v=12.7}\n248211\n199947961\n", SI),
       {"/1000 m"}},
      {"US pipe diameter",
       "Section_Diameter_Real",
       Pile("4\n40.0\n0\n{v=24}\n0.0005\n36000\n29000000\n", US),
       {"/1000 +line"},
       "diameter"},
      {"SI pipe diameter",
       "Section_Diameter_Real",
       Pile("4\n12.192\n0\n{v=609.6}\n0.0005\n248211\n199947961\n", SI),
       {"/1000 m +line"},
       "diameter"},
      {"US pipe yield stress",
       "Pipe_Yield_Stress_Real",
       Pile("4\n40.0\n0\n24\n0.5\n{v=36000}\n29000000\n", US),
       {"/1000 ksi", "*144 psf +line"}},
      {"SI pipe yield stress",
       "Pipe_Yield_Stress_Real",
       Pile("4\n12.192\n0\n609.6\n12.7\n{v=248211}\n199947961\n", SI),
       {"/1000 MPa", "*1000 Pa +line"}},
      {"US pipe modulus",
       "Pipe_Modulus_Real",
       Pile("4\n40.0\n0\n24\n0.5\n36000\n{v=29000000}\n", US),
       {"/1000 ksi", "*144 psf"}},
      {"SI pipe modulus",
       "Pipe_Modulus_Real",
       Pile("4\n12.192\n0\n609.6\n12.7\n248211\n{v=199947961}\n", SI),
       {"/1000000 GPa", "*1000 Pa"}},
      {"US void",
       "Void_Diameter_Real",
       Pile("6\n40.0\n0\n36\n{v=18}\n" + fc_US + strands_US, US),
       {"/12 -", "/1000"}},
      {"SI void",
       "Void_Diameter_Real",
       Pile("6\n12.192\n0\n914.4\n{v=457.2}\n" + fc_SI + Fill(strands_SI, ""), SI),
       {"/1000 m"}},
      {"SI strand cover",
       "Strand_Cover_Real",
       Pile("5\n12.192\n0\n609.6\n" + fc_SI + strands_SI, SI),
       {"/1000 m"}},
      {"US chamfer",
       "Corner_Chamfer_Real",
       Pile("7\n40.0\n0\n18\n{v=0.75}\n" + fc_US + strands_US, US),
       {"/12 -", "/1000"}},
      {"SI chamfer",
       "Corner_Chamfer_Real",
       Pile("7\n12.192\n0\n457.2\n{v=19}\n" + fc_SI + Fill(strands_SI, ""), SI),
       {"/1000 m"}},
      {"US curve stress",
       "Concrete_Stress_Real",
       Pile("1\n40.0\n0\n36\n" + curve_US + Bars(US, ""), US),
       {"/1000 -", "*1000 psf", "*144 psf"}},
      {"SI curve stress",
       "Concrete_Stress_Real",
       Pile("1\n12.192\n0\n914.4\n" + curve_SI + Bars(SI, ""), SI),
       {"*1000 Pa"}},
      {"US flange",
       "Flange_Thickness_Real",
       Pile("11\n40.0\n4\n29000000\n14.585\n13.61\n{v=0.805}\n0.805\n26.1\n904\n", US),
       {"/12 -", "/1000"}},
      {"SI web",
       "Web_Thickness_Real",
       Pile("11\n12.192\n4\n199947961\n370.5\n345.7\n20.4\n{v=20.4}\n16839\n376270000\n", SI),
       {"/1000 m"}},
      {"SI shear capacity", "Shear_Capacity_Real", Pile(ep("Vt"), SI), {"*1000 N", "/1000 -"}},
      {"SI shear capacity at the bottom",
       "Shear_Capacity_Bottom_Real",
       Pile(ep("Vb"), SI),
       {"*1000 N"}},
      {"SI plastic moment",
       "Plastic_Moment_Top_Real",
       Pile(ep("Mt"), SI),
       {"*1000 N-m", "/1000 -"}},
      {"SI plastic moment at the bottom",
       "Plastic_Moment_Bottom_Real",
       Pile(ep("Mb"), SI),
       {"*1000 N-m"}},
      {"US shear capacity",
       "Shear_Capacity_Real",
       Pile("12\n40.0\n{v=150000}\n150000\n3\n29000000\n8000000\n8000000\n24\n24\n0.5\n0.5\n36."
            "9\n36.9\n"
            "2549.35\n2549.35\n",
            US),
       {"/1000 -", "*1000 -"}},
      {"SI curve thrust",
       "Curve_Thrust_Real",
       Pile("13\n12.192\n0\n609.6\n1\n{v=2000}\n3\n0\n2e10\n1000\n2e10\n3000\n1.5e10\n", SI),
       {"*1000 N"}},
      {"SI curve moment",
       "Curve_Moment_Real",
       Pile("13\n12.192\n0\n609.6\n1\n0\n3\n0\n2e10\n1000\n2e10\n{v=200000}\n1.5e10\n", SI),
       {"*1000 N-m"}},
      {"SI curve bending stiffness",
       "Curve_EI_Real",
       Pile("13\n12.192\n0\n609.6\n1\n0\n3\n0\n{v=2e10}\n1000\n2e10\n3000\n1.5e10\n", SI),
       {"*1000 N-m^2"}},
      {"US curve curvature",
       "Curve_Curvature_Real",
       Pile("-13\n40.0\n0\n24\n1\n0\n3\n0\n0\n1000000\n{v=0.0001}\n3000000\n0.000375\n", US),
       {"*12 -", "*1000 -"}},
  };
  c.insert(c.end(), sections.begin(), sections.end());

  // SOIL LAYERS: a layer from the ground surface to 10 ft (3 m) over elastic subgrade.
  const auto layer = [](bool si, const std::string& head, const std::string& top) {
    Input in = Pipe_Pile(si);
    in.soil =
        "2\n" + head + (si ? " 0.0 3.0\n" : " 0.0 10.0\n") + top + "\n" + Fill(top, "") + "\n" +
        (si ? "16 3.0 15.0\n17.3 27145\n17.3 27145\n" : "16 10.0 50.0\n110.0 100.0\n110.0 100.0\n");
    return in;
  };
  Input bottom_US = Pipe_Pile(US), bottom_SI = Pipe_Pile(SI);
  bottom_US.soil = "2\n16 0.0 10.0\n110 100\n110 100\n16 10.0 {v=50.0}\n110 100\n110 100\n";
  bottom_SI.soil =
      "2\n16 0.0 3.0\n17.3 27145\n17.3 27145\n16 3.0 {v=15.0}\n17.3 27145\n17.3 27145\n";
  const std::vector<Slip_Case> soils = {
      {"US layer bottom", "Layer_Bottom_Real", bottom_US, {"*12 -", "*1000 in"}},
      {"SI layer bottom", "Layer_Bottom_Real", bottom_SI, {"*1000 mm"}},
      {"US unit weight",
       "Unit_Weight_Real",
       layer(US, "1", "{v=110} 500 0.01"),
       {"/1728 pci", "*1000"}},
      {"SI unit weight",
       "Unit_Weight_Real",
       layer(SI, "1", "{v=17.3} 24 0.01"),
       {"*1000 N/m^3", "/1000"}},
      {"US undrained shear strength",
       "Clay_Strength_Real",
       layer(US, "1", "110 {v=500} 0.01"),
       {"/144 psi or ksf", "/1000 psi or ksf", "*144 -", "*1000"}},
      {"SI undrained shear strength",
       "Clay_Strength_Real",
       layer(SI, "1", "17.3 {v=24} 0.01"),
       {"/1000 MPa", "*1000 Pa"}},
      {"US k of stiff clay",
       "Clay_k_Real",
       layer(US, "3", "120 2000 0.005 {v=500}"),
       {"/1728", "*1728 pcf"}},
      {"SI k of sand",
       "Sand_k_Real",
       layer(SI, "6", "18.1 35 {v=24430}"),
       {"/1000 MN/m^3", "*1000 N/m^3"}},
      {"US k of sand", "Sand_k_Real", layer(US, "7", "115 35 {v=90}"), {"/1728", "*1728 pcf"}},
      // A sand's unit weight in kN/m^3 where pcf is read (10.4 for 66 pcf), or in pci.
      {"US unit weight of sand",
       "Sand_Unit_Weight_Real",
       layer(US, "7", "{v=66} 35 0"),
       {"/6.36588", "/1728 pci", "*1000"}},
      {"SI unit weight of sand",
       "Sand_Unit_Weight_Real",
       layer(SI, "6", "{v=10.4} 35 0"),
       {"*1000 N/m^3", "/1000"}},
      {"US unit weight of cemented silt",
       "Sand_Unit_Weight_Real",
       layer(US, "15", "{v=115} 500 30 0.005 0"),
       {"/6.36588"}},
      {"US residual strength",
       "Residual_Strength_Real",
       layer(US, "9", "110 10 {v=200} 0"),
       {"*1000", "*144"}},
      {"SI residual strength",
       "Residual_Strength_Real",
       layer(SI, "9", "17.3 10 {v=9.6} 0"),
       {"*1000 Pa"}},
      {"US weak rock strength",
       "Rock_Strength_Real",
       layer(US, "10", "140 {v=1000} 100000 50 0.0005"),
       {"/1000 ksi", "/144 ksi", "*144 psf"}},
      {"SI weak rock strength",
       "Rock_Strength_Real",
       layer(SI, "10", "22 {v=6895} 689476 50 0.0005"),
       {"/1000 MPa", "*1000 Pa"}},
      {"US weak rock modulus",
       "Weak_Rock_Modulus_Real",
       layer(US, "10", "140 1000 {v=100000} 50 0.0005"),
       {"/1000 ksi", "*1000 psf"}},
      {"SI weak rock modulus",
       "Weak_Rock_Modulus_Real",
       layer(SI, "10", "22 6895 {v=689476} 50 0.0005"),
       {"/1000 MPa"}},
      {"US vuggy limestone strength",
       "Rock_Strength_Real",
       layer(US, "11", "140 {v=2000}"),
       {"/1000 ksi"}},
      {"SI vuggy limestone strength",
       "Rock_Strength_Real",
       layer(SI, "11", "22 {v=13790}"),
       {"/1000 MPa"}},
      {"US cone tip resistance",
       "Cone_Tip_Resistance_Real",
       layer(US, "12", "120 2 20 {v=500} 2000 1500"),
       {"/1000 ksi", "*144 psf"}},
      {"SI cone tip resistance",
       "Cone_Tip_Resistance_Real",
       layer(SI, "12", "18.9 2 20 {v=3447} 13790 10342"),
       {"/1000 MPa"}},
      {"US dilatometer modulus",
       "Dilatometer_Modulus_Real",
       layer(US, "12", "120 3 20 500 {v=2000} 1500"),
       {"/1000 ksi"}},
      {"SI pressuremeter modulus",
       "Pressuremeter_Modulus_Real",
       layer(SI, "12", "18.9 4 20 3447 13790 {v=10342}"),
       {"/1000 MPa"}},
      {"US massive rock strength",
       "Massive_Rock_Strength_Real",
       layer(US, "13", "150 {v=10000} 10 0.25 50 2000000 0"),
       {"/1000 ksi"}},
      {"SI massive rock strength",
       "Massive_Rock_Strength_Real",
       layer(SI, "13", "23.6 {v=68948} 10 0.25 50 13789514 0"),
       {"/1000 MPa"}},
      {"US intact rock modulus",
       "Intact_Rock_Modulus_Real",
       layer(US, "13", "150 10000 10 0.25 50 {v=2000000} 0"),
       {"/1000 -", "*1000 psf"}},
      {"SI intact rock modulus",
       "Intact_Rock_Modulus_Real",
       layer(SI, "13", "23.6 68948 10 0.25 50 {v=13789514} 0"),
       {"/1000 -", "/1000000 MPa or GPa"}},
      {"SI rock mass modulus",
       "Rock_Mass_Modulus_Real",
       layer(SI, "13", "23.6 68948 10 0.25 50 13789514 {v=6894757}"),
       {"/1000000 MPa or GPa"}},
      {"US loess cone tip resistance",
       "Cone_Tip_Resistance_Real",
       layer(US, "14", "110 {v=200}"),
       {"/1000 ksi"}},
      {"SI loess cone tip resistance",
       "Cone_Tip_Resistance_Real",
       layer(SI, "14", "17.3 {v=1379}"),
       {"/1000 MPa"}},
      {"US cohesion",
       "Cohesion_Real",
       layer(US, "15", "115 {v=500} 30 0.005 0"),
       {"*1000", "*144 -"}},
      {"SI cohesion", "Cohesion_Real", layer(SI, "15", "18.1 {v=24} 30 0.005 0"), {"*1000 Pa"}},
      {"US subgrade modulus",
       "Subgrade_Modulus_Real",
       layer(US, "16", "110 {v=100}"),
       {"/1728", "*1728 -"}},
      {"SI subgrade modulus",
       "Subgrade_Modulus_Real",
       layer(SI, "16", "17.3 {v=27145}"),
       {"/1000 MN/m^3", "*1000 -"}},
      {"US p-y deflection",
       "PY_Curve_y_Real",
       layer(US, "17", "110 3\n0 0\n{v=0.5} 100\n2 200"),
       {"*12 -", "*1000"}},
      {"SI p-y deflection",
       "PY_Curve_y_Real",
       layer(SI, "17", "17.3 3\n0 0\n{v=0.0127} 17.5\n0.05 35"),
       {"*1000 mm"}},
      {"SI p-y resistance",
       "PY_Curve_p_Real",
       layer(SI, "17", "17.3 3\n0 0\n0.0127 {v=17.5}\n0.05 35"),
       {"*1000 -"}},
  };
  c.insert(c.end(), soils.begin(), soils.end());

  // Loading and the analyses after it.
  const auto loads = [](bool si, const std::string& loading, const std::string& options = "",
                        const std::string& more = "") {
    Input in = Pipe_Pile(si, options);
    in.loading = loading;
    in.more = more;
    return in;
  };
  const auto lrfd = [](bool si, const std::string& load) {
    Input in = Pipe_Pile(si);
    in.lrfd = true;
    in.loading = "0\n";
    in.more = "LRFD LOADS\n1\n" + load +
              "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n";
    return in;
  };
  const std::string dist = "UseDistributedLoading ONE\n", move = "UseSoilMovement ONE\n";
  // The pile under its shear with the GROUPEFF rows `rows`.
  const auto groupeff = [&](bool si, const std::string& rows) {
    return loads(si, si ? "1\n1 1 44.48 0.0 0.0 1\n" : "1\n1 1 10000.0 0.0 0.0 1\n",
                 "UsePYModifiers YES\n", "GROUPEFF\n2\n" + rows);
  };
  const std::string deg = "*57.29577951308232 degrees";
  const std::vector<Slip_Case> loading = {
      {"US head shear",
       "Head_Shear_Real",
       loads(US, "1\n1 1 {v=10000.0} 0.0 0.0 1\n"),
       {"/1000 -", "*1000 -"}},
      {"SI head shear",
       "Head_Shear_Real",
       loads(SI, "1\n1 1 {v=1500} 0.0 0.0 1\n"),
       {"*1000 N", "/1000 -"}},
      {"SI head moment",
       "Head_Moment_Real",
       loads(SI, "1\n1 1 44.48 {v=200000} 0.0 1\n"),
       {"*1000 N-m"}},
      {"US head deflection",
       "Head_Deflection_Real",
       loads(US, "1\n1 4 {v=0.5} 0.0 0.0 1\n"),
       {"*12 -", "*1000"}},
      {"SI head deflection",
       "Head_Deflection_Real",
       loads(SI, "1\n1 4 {v=0.0127} 0.0 0.0 1\n"),
       {"*1000 mm"}},
      {"US head slope", "Head_Slope_Real", loads(US, "1\n1 2 10000.0 {v=0.02} 0.0 1\n"), {deg}},
      {"SI head slope", "Head_Slope_Real", loads(SI, "1\n1 5 0.0127 {v=0.02} 0.0 1\n"), {deg}},
      {"SI axial thrust",
       "Axial_Thrust_Real",
       loads(SI, "1\n1 1 44.48 0.0 {v=2000} 1\n"),
       {"*1000 N"}},
      {"US distributed load depth",
       "Distributed_Depth_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n2\n1 0.0 10\n2 {v=20.0} 10\n", dist),
       {"*12 -", "*1000 in"}},
      {"SI distributed load depth",
       "Distributed_Depth_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n2\n1 0.0 10\n2 {v=6.0} 10\n", dist),
       {"*1000 mm"}},
      {"SI distributed load",
       "Distributed_Load_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n2\n1 0.0 {v=20000}\n2 6.0 10\n", dist),
       {"*1000 N/m"}},
      {"US distributed load",
       "Distributed_Load_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n2\n1 0.0 {v=100}\n2 20.0 10\n", dist),
       {"*12 -", "*1000 -"}},
      {"US soil movement",
       "Soil_Movement_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n", move,
             "SOIL MOVEMENTS\n2\n1 0.0 {v=1.0}\n2 40.0 0.0\n"),
       {"*12 -", "*1000"}},
      {"SI soil movement",
       "Soil_Movement_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", move, "SOIL MOVEMENTS\n2\n1 0.0 {v=25}\n2 12.0 0.0\n"),
       {"/1000 -", "*1000"}},
      {"US soil movement depth",
       "Movement_Depth_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n", move,
             "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 {v=40.0} 0.0\n"),
       {"*1000 in"}},
      {"SI soil movement depth",
       "Movement_Depth_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", move, "SOIL MOVEMENTS\n2\n1 0.0 25\n2 {v=12.0} 0.0\n"),
       {"*1000 mm"}},
      {"US tip displacement",
       "Tip_Displacement_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n", "UseTipShear YES\n",
             "TIP SHEAR\n2\n1 0 0\n2 {v=0.5} 1000\n"),
       {"*1000"}},
      {"SI tip displacement",
       "Tip_Displacement_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "UseTipShear YES\n",
             "TIP SHEAR\n2\n1 0 0\n2 {v=0.0127} 20\n"),
       {"*1000 mm"}},
      {"SI tip shear",
       "Tip_Shear_Force_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "UseTipShear YES\n",
             "TIP SHEAR\n2\n1 0 0\n2 0.0127 {v=2000}\n"),
       {"*1000 N"}},
      {"US modifier depth",
       "Modifier_Depth_Real",
       groupeff(US, "1 0.0 1.0 1.0\n2 {v=50.0} 1.0 1.0\n"),
       {"*12 -", "*1000 in"}},
      {"SI modifier depth",
       "Modifier_Depth_Real",
       groupeff(SI, "1 0.0 1.0 1.0\n2 {v=15.0} 1.0 1.0\n"),
       {"*1000 mm"}},
      // A multiplier has no unit: typed as a percentage (80 for 0.8) or a thousand times
      // too small, it is refused naming none; a lead row's 0.8 ten times larger is a real
      // site factor.
      {"US p-multiplier",
       "P_Multiplier_Real",
       groupeff(US, "1 0.0 {v=0.8} 1.0\n2 50.0 0.8 1.0\n"),
       {"*100", "*2505", "/1000", "*10 -"}},
      {"SI p-multiplier",
       "P_Multiplier_Real",
       groupeff(SI, "1 0.0 0.3 1.0\n2 15.0 {v=0.3} 1.0\n"),
       {"*100", "/1000", "*10 -"}},
      {"US y-multiplier",
       "Y_Multiplier_Real",
       groupeff(US, "1 0.0 0.8 {v=1.0}\n2 50.0 0.8 1.0\n"),
       {"*100", "/1000"}},
      {"SI y-multiplier",
       "Y_Multiplier_Real",
       groupeff(SI, "1 0.0 0.8 1.0\n2 15.0 0.8 {v=1.0}\n"),
       {"*100", "/1000"}},
      {"SI LRFD shear", "LRFD_Shear_Real", lrfd(SI, "1 1 {v=1500} 0.0 0.0 0\n"), {"*1000 N"}},
      {"SI LRFD moment",
       "LRFD_Moment_Real",
       lrfd(SI, "1 1 44.48 {v=200000} 0.0 0\n"),
       {"*1000 N-m"}},
      {"SI LRFD axial load",
       "LRFD_Axial_Real",
       lrfd(SI, "1 1 44.48 0.0 {v=2000} 0\n"),
       {"*1000 N"}},
      {"US LRFD depth",
       "LRFD_Distributed_Depth_Real",
       lrfd(US, "1 5 10000.0 0.0 0.0 2\n1 0 10\n2 {v=20} 10\n"),
       {"*12 -", "*1000 in"}},
      {"SI LRFD distributed load",
       "LRFD_Distributed_Load_Real",
       lrfd(SI, "1 5 44.48 0.0 0.0 2\n1 0 {v=20000}\n2 6 10\n"),
       {"*1000 N/m"}},
      {"US stiffness deflection",
       "Stiffness_Max_Deflection_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n", "ComputeKmatrix YES\n",
             "FOUNDATION STIFFNESS\n2\n5\n0\n{v=0.5}\n0.01\n"),
       {"*12 -", "*1000"}},
      {"SI stiffness deflection",
       "Stiffness_Max_Deflection_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputeKmatrix YES\n",
             "FOUNDATION STIFFNESS\n2\n5\n0\n{v=0.0127}\n0.01\n"),
       {"*1000 mm"}},
      {"SI stiffness rotation",
       "Stiffness_Max_Rotation_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputeKmatrix YES\n",
             "FOUNDATION STIFFNESS\n2\n5\n0\n0.0127\n{v=0.02}\n"),
       {deg}},
      {"US push-over deflection",
       "Pushover_Max_Deflection_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n", "ComputePushover YES\n",
             "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.1\n{v=1.0}\n0\n"),
       {"*12 -", "*1000 +line"}},
      {"SI push-over deflection",
       "Pushover_Max_Deflection_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePushover YES\n",
             "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.00254\n{v=0.0254}\n0\n"),
       {"*1000 mm +line"}},
      {"SI push-over smallest deflection",
       "Pushover_Min_Deflection_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePushover YES\n",
             "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n{v=0.0254}\n30\n0\n"),
       {"*1000 mm"}},
      {"SI push-over list",
       "Pushover_Deflection_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePushover YES\n",
             "PILE PUSHOVER ANALYSIS DATA\n0\n2\n2\n0.00254\n{v=0.0254}\n0\n"),
       {"*1000 mm"}},
      {"SI push-over thrust",
       "Pushover_Axial_Load_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePushover YES\n",
             "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.00254\n0.0254\n{v=2000}\n"),
       {"*1000 N"}},
      {"SI buckling shear",
       "Buckling_Shear_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePileBuckling YES\n",
             "PILE BUCKLING ANALYSIS DATA\n0\n5\n{v=1500}\n0\n0\n0\n5000\n"),
       {"*1000 N"}},
      {"SI buckling moment",
       "Buckling_Moment_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePileBuckling YES\n",
             "PILE BUCKLING ANALYSIS DATA\n0\n5\n4.448\n{v=200000}\n0\n0\n5000\n"),
       {"*1000 N-m"}},
      {"US buckling slope",
       "Buckling_Slope_Real",
       loads(US, "1\n1 1 10000.0 0.0 0.0 1\n", "ComputePileBuckling YES\n",
             "PILE BUCKLING ANALYSIS DATA\n1\n5\n1000\n0\n{v=0.02}\n0\n100000\n"),
       {deg}},
      {"SI buckling load",
       "Buckling_Max_Load_Real",
       loads(SI, "1\n1 1 44.48 0.0 0.0 1\n", "ComputePileBuckling YES\n",
             "PILE BUCKLING ANALYSIS DATA\n0\n5\n4.448\n0\n0\n0\n{v=5000}\n"),
       {"*1000 N"}},
  };
  c.insert(c.end(), loading.begin(), loading.end());

  // AXIAL THRUST LOADS of a run of bending properties only.
  Input thrusts = Shaft(SI, "");
  thrusts.ei_only = true;
  thrusts.more = "AXIAL THRUST LOADS\n2\n1 0\n2 {v=2000}\n";
  c.push_back({"SI listed thrust", "Listed_Thrust_Real", thrusts, {"*1000 N", "/1000 -"}});
  return c;
}

const Value_Range* Row_Named(const std::string& name) {
  for (long i = 0; i < Value_Range_Count(); ++i)
    if (Value_Range_Rows()[i].name == name) return &Value_Range_Rows()[i];
  return nullptr;
}

std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}
// The value as the message writes it: three decimals, or four significant digits.
std::string As_Written(double v) {
  char buf[64];
  if (v == 0.0 || std::fabs(v) >= 0.1)
    std::snprintf(buf, sizeof buf, "%.3f", v);
  else
    std::snprintf(buf, sizeof buf, "%.3E", v);
  return buf;
}
bool Has_Line_With(const Lines& lines, const std::string& a, const std::string& b) {
  for (const std::string& l : lines)
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}
// The default value of the template's slot.
double Example(const Input& in) {
  const std::string t = Text(in);
  const std::size_t open = t.find("{v=");
  return std::strtod(t.c_str() + open + 3, nullptr);
}
// True when the row passes `v` in the unit system of `si`.
bool Passes(const Value_Range& row, bool si, double v) {
  M.options.IUNITS = si ? SI : USCS;
  return Value_In_Range(row, 1, v);
}

class Unit_Slips : public In_Temp_Dir, public ::testing::WithParamInterface<Slip_Case> {};

TEST_P(Unit_Slips, RefusesASlipBeyondRealValuesAndPassesOneThatIsReal) {
  const Slip_Case& c = GetParam();
  const Value_Range* row = Row_Named(c.row);
  ASSERT_NE(row, nullptr) << c.row;
  const double example = Example(c.input);
  EXPECT_TRUE(Passes(*row, c.input.si, example)) << "the example " << example;
  const std::string unit(Range_Unit_Text(row->unit, c.input.si ? SI : USCS));
  for (const std::string& slip : c.slips) {
    SCOPED_TRACE(slip);
    std::istringstream in(slip);
    std::string op, expect;
    in >> op;
    std::getline(in >> std::ws, expect);
    const double f = std::strtod(op.c_str() + 1, nullptr);
    const double v = op[0] == '/' ? example / f : example * f;
    if (expect == "-") {
      EXPECT_TRUE(Passes(*row, c.input.si, v)) << v << " is a real value";
      continue;
    }
    const std::size_t plus = expect.find("+line");
    const bool line = plus != std::string::npos;
    if (line) expect = expect.substr(0, plus == 0 ? 0 : plus - 1);
    const Run_Result out = run_input(Fill(Text(c.input), Number(v)));
    EXPECT_EQ(out.status, 143) << ::testing::PrintToString(out.report);
    // The block names the value as input with its unit, the unit it would be right in and
    // the range in the run's units, in both files; nothing was computed.
    const std::string field = c.field.empty() ? std::string(row->value) : c.field;
    const std::string shown = field + " " + As_Written(v) + (unit.empty() ? "" : " " + unit);
    const std::string range(Range_Text(*row, Decimal::Point, c.input.si ? SI : USCS).view());
    const std::string missing = "a line missing above it";
    const std::string ask = expect.empty() && !line ? "; give a value "
                            : expect.empty()        ? ": is " + missing + "? Give a value "
                            : line
                                ? ": is it in " + expect + ", or is " + missing + "? Give a value "
                                : ": is it in " + expect + "? Give a value ";
    EXPECT_TRUE(Has_Line_With(out.report, shown + ask, range)) << shown + ask << range;
    EXPECT_TRUE(Has_Line_With(out.messages, shown + ask, range)) << shown + ask;
    EXPECT_EQ(Count_Starting(out.messages, "Starting computation of nonlinear bending stiffness"),
              0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, Unit_Slips, ::testing::ValuesIn(Cases()), testing::Name_Of_Case());

// Every row of magnitudes has a case in each unit system.
TEST(Unit_Slip_Table, EveryRowOfMagnitudesHasACase) {
  std::set<std::string> us, si;
  for (const Slip_Case& c : Cases()) (c.input.si ? si : us).insert(c.row);
  for (long i = 0; i < Value_Range_Count(); ++i) {
    const Value_Range& row = Value_Range_Rows()[i];
    if (row.magnitude == nullptr) continue;
    EXPECT_TRUE(us.count(std::string(row.name)) == 1 || si.count(std::string(row.name)) == 1)
        << row.name;
  }
}

// Extreme values of real piles, soils and rocks pass the range table in both unit systems:
// high-strength and ultra-high-performance concrete, soil-cement, fibre-reinforced and
// high-strength bars, plastic and timber piles, a 100 mm micropile, a helical pile's 1.5 in
// shaft, a 3 m shaft and a 10 m monopile, soft organic clay near a mudline, hard clay, peat,
// the hardest rock and the weakest, and the loads of large shafts and pile groups.
TEST(Unit_Slip_Table, ExtremeRealValuesPass) {
  struct Real_Value {
    std::string row;
    double us, si;  // the value in US customary and in SI units as input
  };
  const Real_Value values[] = {
      {"Concrete_fc_Real", 20000, 140000},  // high-strength concrete
      {"Concrete_fc_Real", 30000, 200000},  // ultra-high-performance concrete
      {"Concrete_fc_Real", 100, 700},       // soil-cement
      {"Concrete_Stress_Real", 30000, 200000},
      {"Rebar_Yield_Stress_Real", 150000, 1035000},  // high-strength threadbar
      {"Rebar_Yield_Stress_Real", 300000, 2000000},  // fibre-reinforced bars
      {"Rebar_Yield_Stress_Real", 33000, 228000},    // mild steel
      {"Rebar_Modulus_Real", 6500000, 45000000},     // glass-fibre bars
      {"Casing_Yield_Stress_Real", 25000, 172000},
      {"Pipe_Yield_Stress_Real", 100000, 690000},
      {"Pipe_Modulus_Real", 29000000, 200000000},
      {"Elastic_Modulus_Real", 150000, 1000000},      // a plastic pile
      {"Elastic_Modulus_Real", 1200000, 8300000},     // timber
      {"Elastic_Modulus_Real", 30000000, 210000000},  // steel
      {"Section_Diameter_Real", 4, 100},              // micropile
      {"Section_Diameter_Real", 118, 3000},           // a 3 m shaft
      {"Section_Diameter_Real", 394, 10000},          // a 10 m monopile
      {"Shape_Width_Top_Real", 1.5, 38},              // a helical pile's square shaft
      {"Shape_Depth_Top_Real", 0.1, 2.5},             // a thin wall
      {"Pipe_Wall_Real", 4, 100},                     // a monopile's wall
      {"Casing_Wall_Real", 0.06, 1.5},                // a thin temporary casing
      {"Circle_Bar_Diameter_Real", 2.257, 57},        // the largest bars
      {"Circle_Bar_Diameter_Real", 0.25, 6},          // the smallest
      {"Circle_Bar_Area_Real", 0.05, 32},
      {"Circle_Bar_Area_Real", 9.6, 6200},  // a 3.5 in bar
      {"Rebar_Cover_Real", 0.5, 12},
      {"Aggregate_Size_Real", 0.1, 2.5},  // the sand of a grout
      {"Aggregate_Size_Real", 3, 75},
      {"Void_Diameter_Real", 6, 150},
      {"Shape_Area_Top_Real", 2.25, 1450},         // a helical pile's shaft
      {"Shape_Area_Top_Real", 4870, 3140000},      // a 10 m monopile
      {"Shape_Inertia_Top_Real", 0.42, 175000},    // a helical pile's shaft
      {"Shape_Inertia_Top_Real", 9.4e7, 3.93e13},  // a 10 m monopile
      {"Section_Length_Real", 656, 200},           // a long offshore pile
      {"Section_Length_Real", 0.1, 0.03},          // a short transition
      {"Layer_Bottom_Real", 9999, 3000},           // the last layer taken far down
      {"Unit_Weight_Real", 5, 0.8},                // submerged peat
      {"Unit_Weight_Real", 180, 28},               // heavy rock above the water table
      {"Clay_Strength_Real", 20, 1},               // soft organic clay near a mudline
      {"Clay_Strength_Real", 40000, 2000},         // hard clay
      {"Residual_Strength_Real", 5, 0.25},
      {"Sand_k_Real", 5, 1400},       // very loose sand
      {"Sand_k_Real", 300, 81434},    // the densest sand of the published tables
      {"Clay_k_Real", 5, 1400},       // very soft soil
      {"Clay_k_Real", 2000, 542894},  // the stiffest clay of the published tables
      {"Clay_k_Real", 5000, 1400000},
      {"Sand_Unit_Weight_Real", 45, 7.07},          // a loose submerged sand
      {"Subgrade_Modulus_Real", 240000, 65000000},  // nh x / b on a deep, narrow pile
      {"Rock_Strength_Real", 50000, 350000},        // hard rock
      {"Rock_Strength_Real", 36, 250},              // extremely weak rock
      {"Massive_Rock_Strength_Real", 58000, 400000},
      {"Weak_Rock_Modulus_Real", 1500, 10000},  // clay shale
      {"Intact_Rock_Modulus_Real", 14500000, 100000000},
      {"Rock_Mass_Modulus_Real", 2900, 20000},    // a weathered rock mass
      {"Cone_Tip_Resistance_Real", 15, 100},      // peat
      {"Cone_Tip_Resistance_Real", 8700, 60000},  // very dense sand
      {"Dilatometer_Modulus_Real", 30, 200},
      {"Pressuremeter_Modulus_Real", 725000, 5000000},  // weak rock
      {"PY_Curve_y_Real", 100, 2.5},
      {"PY_Curve_p_Real", 2.0e7, 3.5e6},     // hard rock on a 10 m monopile
      {"Head_Shear_Real", -2.25e7, -1.0e5},  // a large group
      {"Axial_Thrust_Real", 2.25e7, 1.0e5},
      {"Head_Moment_Real", 3.1e10, 3.55e6},  // a 10 m monopile
      {"Plastic_Moment_Top_Real", 3.1e10, 3.55e6},
      {"Curve_EI_Real", 2.8e15, 8.0e9},
      {"Head_Deflection_Real", -40, -1},
      {"Soil_Movement_Real", 40, 1000},  // a slope moving a metre
      {"Head_Slope_Real", -0.2, 0.2},
      {"Distributed_Load_Real", -50000, -9000},
      {"Distributed_Depth_Real", 650, 200},
      {"Tip_Shear_Force_Real", 2.0e6, 9000},
      {"Buckling_Max_Load_Real", 2.25e7, 1.0e5},
      {"P_Multiplier_Real", 0.05, 0.05},  // liquefied sand
      {"P_Multiplier_Real", 0.3, 0.3},    // a trailing row of a group
      {"P_Multiplier_Real", 1.0, 1.0},    // a lead row at wide spacing
      {"P_Multiplier_Real", 2.0, 2.0},    // a site factor from a load test
      {"Y_Multiplier_Real", 1.0, 1.0},
      {"Y_Multiplier_Real", 3.0, 3.0},
  };
  for (const Real_Value& r : values) {
    SCOPED_TRACE(r.row);
    const Value_Range* row = Row_Named(r.row);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Passes(*row, false, r.us)) << r.us;
    EXPECT_TRUE(Passes(*row, true, r.si)) << r.si;
  }
}

// A weak rock's strength of (nearly) zero is no slip: its criterion refuses it with Input
// Data Error 16 (status 116). The same strength of a vuggy limestone, whose criterion takes
// it as a strength, is refused by the range table.
class Nearly_Zero_Rock : public In_Temp_Dir {};

TEST_F(Nearly_Zero_Rock, WeakRockIsLeftToItsCriterionVuggyLimestoneIsRefused) {
  for (const bool si : {false, true}) {
    for (const bool weak : {true, false}) {
      SCOPED_TRACE(std::string(si ? "SI " : "US ") + (weak ? "weak rock" : "vuggy limestone"));
      const std::string line = std::string(si ? "22" : "140") + " 1e-12" +
                               (weak ? (si ? " 689476 50 0.0005" : " 100000 50 0.0005") : "");
      Input in = Pipe_Pile(si);
      in.soil = "2\n" + std::string(weak ? "10" : "11") + (si ? " 0.0 3.0\n" : " 0.0 10.0\n") +
                line + "\n" + line + "\n" +
                (si ? "16 3.0 15.0\n17.3 27145\n17.3 27145\n"
                    : "16 10.0 50.0\n110.0 100.0\n110.0 100.0\n");
      const Run_Result out = run_input(Text(in));
      EXPECT_EQ(out.status, weak ? 116 : 143) << ::testing::PrintToString(out.report);
    }
  }
}

// A layer from the ground surface to 10 ft (3 m) whose lines are `top` (the first line) and
// `bottom`, over elastic subgrade, under the elastic pipe.
Input Layer_Over_Subgrade(bool si, const std::string& head, const std::string& top,
                          const std::string& bottom) {
  Input in = Pipe_Pile(si);
  in.soil =
      "2\n" + head + (si ? " 0.0 3.0\n" : " 0.0 10.0\n") + top + "\n" + bottom + "\n" +
      (si ? "16 3.0 15.0\n17.3 27145\n17.3 27145\n" : "16 10.0 50.0\n110.0 100.0\n110.0 100.0\n");
  return in;
}

// Each family of soils holds its k and its unit weight to what its real soils have: a
// sand's k written in pcf or in N/m^3, a sand's unit weight in kN/m^3 in a US run, a clay's k
// in pcf are refused with their value; the real values beside them run: API sand with k of
// 300 pci (81434 kN/m^3), a loose submerged sand of 45 pcf (7.07 kN/m^3), stiff clay with k
// of 2000 pci (542894 kN/m^3), a peat-like clay of 2 pcf.
class Soil_Families : public In_Temp_Dir {};

TEST_F(Soil_Families, RefuseASlipInTheFamilysUnitAndRunTheRealValues) {
  struct Case {
    std::string name;
    Input input;
    std::string refusal;  // a line of the block; empty: the run goes on
  };
  const bool US = false, SI = true;
  const Case cases[] = {
      {"US sand k of 60 pci in pcf", Layer_Over_Subgrade(US, "7", "115 35 103680", "115 35 103680"),
       ", top line: k 103680.000 pci: is it in pcf? Give a value from 0.5 to "
       "3000 pci."},
      {"SI sand k of 16287 kN/m^3 in N/m^3",
       Layer_Over_Subgrade(SI, "6", "18.1 35 16286800", "18.1 35 16286800"),
       ", top line: k 16286800.000 kN/m^3: is it in N/m^3? Give a value from "
       "135.724 to 814341 kN/m^3."},
      {"US sand unit weight in kN/m^3", Layer_Over_Subgrade(US, "7", "10.4 35 0", "10.4 35 0"),
       ", top line: effective unit weight 10.400 pcf; give a value from 20 to "
       "300 pcf."},
      {"US cemented silt unit weight in kN/m^3",
       Layer_Over_Subgrade(US, "15", "18.1 500 30 0.005 0", "18.1 500 30 0.005 0"),
       ", top line: effective unit weight 18.100 pcf; give a value from 20 to "
       "300 pcf."},
      {"US stiff clay k in pcf",
       Layer_Over_Subgrade(US, "5", "120 2000 0.005 864000", "120 2000 0.005 864000"),
       ", top line: k 864000.000 pci: is it in pcf? Give a value from 0.5 to "
       "20000 pci."},
      {"US API sand k of 300 pci", Layer_Over_Subgrade(US, "7", "115 35 300", "115 35 300"), ""},
      {"SI API sand k of 81434 kN/m^3",
       Layer_Over_Subgrade(SI, "7", "18.1 35 81434", "18.1 35 81434"), ""},
      {"US loose submerged sand of 45 pcf", Layer_Over_Subgrade(US, "6", "45 30 0", "45 30 0"), ""},
      {"SI loose submerged sand of 7.07 kN/m^3",
       Layer_Over_Subgrade(SI, "6", "7.07 30 0", "7.07 30 0"), ""},
      {"US stiff clay with k of 2000 pci",
       Layer_Over_Subgrade(US, "5", "120 4000 0.004 2000", "120 4000 0.004 2000"), ""},
      {"SI stiff clay with k of 542894 kN/m^3",
       Layer_Over_Subgrade(SI, "5", "18.9 191.5 0.004 542894", "18.9 191.5 0.004 542894"), ""},
      {"US soft clay of 2 pcf", Layer_Over_Subgrade(US, "1", "2 100 0.02", "2 100 0.02"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result out = run_input(Text(c.input));
    if (c.refusal.empty()) {
      EXPECT_LE(out.status, 0) << ::testing::PrintToString(out.report);
      continue;
    }
    EXPECT_EQ(out.status, 143) << ::testing::PrintToString(out.report);
    EXPECT_TRUE(Has_Line_With(out.report, c.refusal, "")) << c.refusal;
    EXPECT_TRUE(Has_Line_With(out.messages, c.refusal, "")) << c.refusal;
  }
}

// A value in the wrong unit is refused by its own row before the relations and the checks
// it enters: a diameter or width in m where mm is read (before the wall of a pipe, the wall
// of a casing, the bars on a circle, the bars placed by hand and the void of the range
// table), f'c in MPa (before a tensile strength above it), a section length in mm (before
// the soil that ends above the tip), and the same in US units where a slip leaves no real
// value. Beside each, the real value runs. A slipped value that is one the next line of the
// section has (a wall of 0.610 mm, an aggregate of 27.579 mm) asks whether a line is missing
// too.
class Own_Magnitude_First : public In_Temp_Dir {};

TEST_F(Own_Magnitude_First, RefusesTheSlippedValueItselfAndRunsTheRealOne) {
  struct Case {
    std::string name;
    Input input;  // with the slot {v=real value}
    std::string slip;
    std::string refusal;
  };
  const bool US = false, SI = true;
  const std::string fc_SI = Concrete(SI, "");
  const std::string by_hand_SI =
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n413685\n"
      "199947961\n2\n1 8 25.4 509.7 -100 100\n2 8 25.4 509.7 100 -100\n";
  const std::string strands_SI = "Autoposition strands\n1\n3\n8\n800\n0.2\n76.2\n0\n";
  const std::string tensile_SI =
      "{v=27579}\n19\nOverride concrete tensile strength\n3000\n"
      "Use internal stress-strain curve for concrete\n";
  Input deep_US = Pile(Elastic_Pipe(US, 0), US), deep_SI = Pile(Elastic_Pipe(SI, 0), SI);
  Input head_SI = Pipe_Pile(SI);
  head_SI.loading = "1\n1 4 {v=0.0254} 0.0 0.0 1\n";
  const Case cases[] = {
      {"SI pipe diameter in m", Pile("4\n12.192\n0\n{v=609.6}\n12.7\n248211\n199947961\n", SI),
       "0.6096",
       "Section 1 (type 4): diameter 0.610 mm: is it in m, or is a line missing above it? Give a "
       "value from 25.4 to 25400 mm."},
      {"SI casing diameter in m",
       Pile("2\n12.192\n0\n{v=914.4}\n12.7\n248211\n199947961\n" + fc_SI + Bars(SI, ""), SI),
       "0.9144",
       "Section 1 (type 2): casing diameter 0.914 mm: is it in m, or is a line missing above it? "
       "Give a value from 25.4 to 25400 mm."},
      {"SI shaft diameter in m under its bars", Shaft(SI, "D"), "0.9144",
       "Section 1 (type 1): diameter 0.914 mm: is it in m? Give a value from 25.4 to 25400 mm."},
      {"SI rectangle width in m around bars placed by hand",
       Pile("0\n12.192\n0\n609.6\n{v=609.6}\n" + fc_SI + by_hand_SI, SI), "0.6096",
       "Section 1 (type 0): width 0.610 mm: is it in m? Give a value from 25.4 to 25400 mm."},
      {"SI hollow pile diameter in m around its void",
       Pile("6\n12.192\n0\n{v=914.4}\n457.2\n" + fc_SI + strands_SI, SI), "0.9144",
       "Section 1 (type 6): diameter 0.914 mm: is it in m? Give a value from 25.4 to 25400 mm."},
      {"SI f'c in MPa under its tensile strength",
       Pile("1\n12.192\n0\n914.4\n" + tensile_SI + Bars(SI, ""), SI), "27.579",
       "Section 1 (type 1): f'c 27.579 kPa: is it in MPa, or is a line missing above it? Give a "
       "value from 344.738 to 275790 kPa."},
      {"SI section length in mm", deep_SI, "12192",
       "Section 1 (type 11): length 12192.000 m: is it in mm? Give a value of at most 304.8 m."},
      {"US section length in inches", deep_US, "12000",
       "Section 1 (type 11): length 12000.000 ft: is it in in? Give a value of at most 1000 ft."},
      {"SI head deflection in mm", head_SI, "25.4",
       "Load case 1: deflection (CONDITION-1) 25.400 m: is it in mm? Give a value whose "
       "magnitude is at most 10.16 m."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result out = run_input(Fill(Text(c.input), c.slip));
    EXPECT_EQ(out.status, 143) << ::testing::PrintToString(out.report);
    EXPECT_TRUE(Has_Line_With(out.report, c.refusal, "")) << c.refusal;
    EXPECT_TRUE(Has_Line_With(out.messages, c.refusal, "")) << c.refusal;
    const Run_Result real = run_input(Fill(Text(c.input), ""));
    EXPECT_LE(real.status, 0) << ::testing::PrintToString(real.report);
  }
}

// The SI twin of a value in US units, by the conversions as published: feet and inches to
// meters and millimetres, pound-force to kN, psi, psf, pcf and pci to kPa and kN/m^3.
double Twin(Range_Unit unit, double us) {
  const double in = 0.0254, lbf = 4.4482216152605e-3;  // m, kN
  switch (unit) {
    case Range_Unit::Section_Length:
    case Range_Unit::Depth:
    case Range_Unit::Load_Depth:
      return us * 12.0 * in;
    case Range_Unit::Dimension:
    case Range_Unit::Movement:
      return us * 25.4;
    case Range_Unit::Area:
      return us * 25.4 * 25.4;
    case Range_Unit::Inertia:
      return us * 25.4 * 25.4 * 25.4 * 25.4;
    case Range_Unit::Stress:
      return us * lbf / (in * in);
    case Range_Unit::Force:
      return us * lbf;
    case Range_Unit::Moment:
      return us * lbf * in;
    case Range_Unit::Bending_Stiffness:
      return us * lbf * in * in;
    case Range_Unit::Curvature:
      return us / in;
    case Range_Unit::Unit_Weight:
      return us * lbf / std::pow(12.0 * in, 3.0);
    case Range_Unit::Soil_Stress:
      return us * lbf / std::pow(12.0 * in, 2.0);
    case Range_Unit::Subgrade:
      return us * lbf / (in * in * in);
    case Range_Unit::Deflection:
      return us * in;
    case Range_Unit::Line_Load:
      return us * lbf / in;
    default:
      return us;
  }
}

// Every row of magnitudes holds one amount in both unit systems: a value on a bound and its
// exact SI twin both pass, the SI twin rounded to six significant digits (as the reference
// prints it) passes, and a value a ten-thousandth beyond the bound is refused with its twin.
TEST(Unit_Slip_Table, EachBoundIsOneAmountInBothUnitSystems) {
  for (long i = 0; i < Value_Range_Count(); ++i) {
    const Value_Range& row = Value_Range_Rows()[i];
    if (row.magnitude == nullptr) continue;
    for (const bool upper : {false, true}) {
      const double b = upper ? row.magnitude->hi : row.magnitude->lo;
      if (!(b > 0.0)) continue;
      SCOPED_TRACE(std::string(row.name) + (upper ? " upper " : " lower ") + Number(b));
      const double beyond = upper ? b * 1.0001 : b * 0.9999;
      const double twin = Twin(row.unit, b);
      const double step = std::pow(10.0, std::floor(std::log10(twin)) - 5.0);
      EXPECT_TRUE(Passes(row, false, b));
      EXPECT_TRUE(Passes(row, true, twin)) << Number(twin);
      EXPECT_TRUE(Passes(row, true, std::round(twin / step) * step)) << Number(twin);
      EXPECT_FALSE(Passes(row, false, beyond));
      EXPECT_FALSE(Passes(row, true, Twin(row.unit, beyond))) << Number(Twin(row.unit, beyond));
    }
  }
}

// A twin pair that took opposite sides: a 1000 ft pile and its 304.8 m twin both run; k of
// 0.429 pci and its twin 116.5 kN/m^3 are both refused.
class Twin_Runs : public In_Temp_Dir {};

TEST_F(Twin_Runs, TwinsTakeTheSameSide) {
  Input long_US = Pile(Elastic_Pipe(false, 0), false), long_SI = Pile(Elastic_Pipe(true, 0), true);
  long_US.soil = "1\n16 0.0 1100.0\n110.0 100.0\n110.0 100.0\n";
  long_SI.soil = "1\n16 0.0 340.0\n17.3 27145\n17.3 27145\n";
  EXPECT_LE(run_input(Fill(Text(long_US), "1000")).status, 0);
  EXPECT_LE(run_input(Fill(Text(long_SI), "304.8")).status, 0);
  Input soft_US = Pile(Elastic_Pipe(false, -1), false);
  soft_US.soil = "1\n16 0.0 50.0\n110.0 0.429\n110.0 0.429\n";
  Input soft_SI = Pile(Elastic_Pipe(true, -1), true);
  soft_SI.soil = "1\n16 0.0 15.0\n17.3 116.5\n17.3 116.5\n";
  EXPECT_EQ(run_input(Text(soft_US)).status, 143);
  EXPECT_EQ(run_input(Text(soft_SI)).status, 143);
}

// A unit is suggested only where the value in it is one real piles, soils and rocks have:
// not N/m^3 for a unit weight of 177.267 kN/m^3 (0.18 kN/m^3, 1.1 pcf), nor psf for a bar
// yield stress of 6E7 psi (416667 psi); beside them, the slips that give real values.
TEST(Unit_Slip_Table, SuggestsOnlyAUnitThatGivesARealValue) {
  struct Case {
    std::string row;
    bool si;
    double v;
    std::string units;
  };
  const Case cases[] = {
      {"Unit_Weight_Real", true, 177.267, ""},
      {"Unit_Weight_Real", true, 17300, "N/m^3"},
      {"Unit_Weight_Real", false, 0.0637, "pci"},
      {"Rebar_Yield_Stress_Real", false, 6e7, ""},
      {"Rebar_Yield_Stress_Real", false, 8.64e6, "psf"},
      {"Rebar_Yield_Stress_Real", false, 60, "ksi"},
      {"Rebar_Yield_Stress_Real", false, 416.667, ""},
      {"Sand_k_Real", false, 103680, "pcf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row + " " + Number(c.v));
    const Value_Range* row = Row_Named(c.row);
    ASSERT_NE(row, nullptr);
    M.options.IUNITS = c.si ? SI : USCS;
    EXPECT_EQ(std::string(Slip_Units_Text(*row, c.v).view()), c.units);
  }
}

}  // namespace
}  // namespace kavro::whole_run
