// The range table of the input's values, row by row through whole runs: each value just
// outside its range stops the run before any computation (Input Data Error 43 naming the
// record, the value as input and its range, or the check of its own that the table names),
// and on its boundary, or just inside an open bound, the run goes on to a normal end.
//
// The inputs: a 40 ft pile of one section over a layer of elastic subgrade (k 100 pci),
// under a lateral shear of 10 kips. A case gives the section, the soil or the option lines
// as a template whose slots {name=default} hold the case's nominal values; the value of
// the row stands in the slot the case names.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/input_ranges.h"
#include "support/case_names.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

// A template with the value of slot `name` set to `value`, every other slot at its default.
std::string Fill(const std::string& tmpl, const std::string& name, const std::string& value) {
  std::string out;
  std::size_t i = 0;
  while (i < tmpl.size()) {
    const std::size_t open = tmpl.find('{', i);
    if (open == std::string::npos) {
      out += tmpl.substr(i);
      break;
    }
    const std::size_t eq = tmpl.find('=', open), close = tmpl.find('}', open);
    out += tmpl.substr(i, open - i);
    const std::string slot = tmpl.substr(open + 1, eq - open - 1);
    out += slot == name ? value : tmpl.substr(eq + 1, close - eq - 1);
    i = close + 1;
  }
  return out;
}

// The parts of an input file.
struct Input {
  std::string options;  // option lines beyond the common ones
  std::string section;  // the lines of section 1 after its number
  std::string soil;     // the SOIL LAYERS section after its keyword
  std::string loading = "1\n1 1 10000.0 0.0 0.0 1\n";
  std::string more;  // further sections
  bool ei_only = false;
  bool si = false;  // SI units (the parts then give SI values)
};

const std::string kElastic_Pipe =
    "11\n40.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";
const std::string kSubgrade = "1\n16 0.0 50.0\n110.0 100.0\n110.0 100.0\n";

std::string Text(const Input& in) {
  std::string s = "KAVROP9\nTITLE\nrange\nof\nthe\ninput\nvalues\nOPTIONS\nUnits ";
  s += in.si ? "SI\nComputeEIOnly " : "USCS\nComputeEIOnly ";
  s += in.ei_only ? "YES\n" : "NO\n";
  s += in.options;
  s += "END OPTIONS\nSECTIONS\n1\n1\n" + in.section;
  if (!in.ei_only) s += "SOIL LAYERS\n" + in.soil + "LOADING\n" + in.loading;
  return s + in.more + "END\n";
}

// The common options, with slots for the values of OPTIONS.
const std::string kOptions =
    "UseLRFD NO\n{loading=Loading STATIC}\nNumberPileIncrements\n{inc=100}\nIterationsLimit\n"
    "{iter=100}\nMaxDeflectionLimit\n{ydef=100.0}\nConvergenceTolerance\n{tol=0.00001}\n"
    "PrintPYCurves NO\nPrintSummaryOnly NO\n{print=1}\n";

Input Pile(const std::string& section, const std::string& options = "") {
  Input in;
  in.options = kOptions + options;
  in.section = section;
  in.soil = kSubgrade;
  return in;
}

// The elastic pipe in the soil layers `soil` (the SOIL LAYERS section after its keyword).
Input With_Soil(const std::string& soil) {
  Input in = Pile(kElastic_Pipe);
  in.soil = soil;
  return in;
}

// A soil layer of `code` from 0 to 10 ft, then elastic subgrade to 50 ft.
Input Soil(const std::string& layer) {
  return With_Soil("2\n" + layer + "16 10.0 50.0\n110.0 100.0\n110.0 100.0\n");
}

// The elastic pipe under the LOADING section `loading` (after its keyword), with further
// option lines.
Input With_Loading(const std::string& loading, const std::string& options = "") {
  Input in = Pile(kElastic_Pipe, options);
  in.loading = loading;
  return in;
}

// The elastic pipe with further option lines and further sections.
Input With_More(const std::string& options, const std::string& sections) {
  Input in = Pile(kElastic_Pipe, options);
  in.more = sections;
  return in;
}

// Section templates (US customary: inches, psi, lb).
const std::string kConcrete =
    "{fc=4000}\n{agg=0.75}\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";
const std::string kConcrete_Curve =
    "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
    "3\n1 0 0\n2 {strain=0.001} {stress=3000}\n3 0.003 4000\n";
const std::string kBars_Circle =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n{fy=60000}\n{Es=29000000}\n"
    "8\n1\n{bd=1.0}\n{ba=0.79}\n3\n0\n";
const std::string kBars_By_Hand =
    "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n"
    "29000000\n4\n1 8 {bd=1.0} {ba=0.79} -9 9\n2 8 1.0 0.79 9 9\n3 8 1.0 0.79 -9 -9\n"
    "4 8 1.0 0.79 9 -9\n";
// Eight strands of grade 1, size 3 (0.5 in, 0.153 in^2, 270 ksi) placed by the engine on a
// circle (pattern 0) or a square (1), under a cover, with their force and loss.
std::string Strands(const std::string& pattern, const std::string& cover = "{scov=3}",
                    const std::string& force = "{P=200000}",
                    const std::string& loss = "{loss=0.2}") {
  return "Autoposition strands\n1\n3\n8\n" + force + "\n" + loss + "\n" + cover + "\n" + pattern +
         "\n";
}
// `count` strands of grade 1, size 3 placed by the engine in `pattern` under 2 in of cover,
// with 200 kips of force and a loss of 0.2.
std::string Strands_Of(const std::string& count, const std::string& pattern) {
  return "Autoposition strands\n1\n3\n" + count + "\n200000\n0.2\n2\n" + pattern + "\n";
}
// Four strands of grade 1, size 3 placed by hand, with their force and loss.
std::string Strands_By_Hand(const std::string& force, const std::string& loss) {
  return "Manually-positioned strands\n1\n4\n" + force + "\n" + loss +
         "\n1 3 -6 -6\n2 3 6 -6\n3 3 6 6\n4 3 -6 6\n";
}
const std::string kShaft = "1\n40.0\n0\n{D=36}\n" + kConcrete + kBars_Circle;
const std::string kRect = "0\n40.0\n0\n24\n24\n" + kConcrete + kBars_By_Hand;
const std::string kCased =
    "2\n40.0\n0\n36\n{t=0.5}\n{cfy=36000}\n{cE=29000000}\n" + kConcrete + kBars_Circle;
const std::string kCored =
    "3\n40.0\n0\n36\n0.5\n36000\n29000000\n12\n{tc=0.5}\n{corefy=36000}\n"
    "{coreE=29000000}\n" +
    kConcrete + kBars_Circle;
const std::string kRound_Prestressed = "5\n40.0\n0\n{D=24}\n" + kConcrete + Strands("0");
const std::string kHollow_Round = "6\n40.0\n0\n36\n{void=18}\n" + kConcrete + Strands("0");
const std::string kSquare = "7\n40.0\n0\n18\n0.75\n" + kConcrete + Strands("1");
const std::string kSquare_Void = "8\n40.0\n0\n24\n{void=12}\n0.75\n" + kConcrete + Strands("1");
const std::string kOctagon = "9\n40.0\n0\n{D=24}\n" + kConcrete + Strands("0");
const std::string kElastic_Pipe_Slots =
    "11\n{len=40.0}\n3\n{E=29000000}\n{Dt=24}\n{Db=24}\n{tt=0.5}\n{tb=0.5}\n{At=36.913714}\n"
    "{Ab=36.913714}\n{It=2549.3534}\n{Ib=2549.3534}\n";
const std::string kElastic_H =
    "11\n40.0\n4\n29000000\n14.585\n13.61\n{tf=0.805}\n{tw=0.805}\n26.1\n904\n";
// After the shear capacities at the top and the bottom.
const std::string kElastic_Plastic_Pipe_Values =
    "3\n{E=29000000}\n8000000\n{Mpb=8000000}\n24\n24\n0.5\n0.5\n36.913714\n36.913714\n"
    "{It=2549.3534}\n2549.3534\n";
const std::string kElastic_Plastic_Pipe = "12\n40.0\n0\n0\n" + kElastic_Plastic_Pipe_Values;
// Input curves at a thrust of 0: moment and bending stiffness, or moment and curvature.
const std::string kCurves_EI =
    "13\n40.0\n0\n24\n1\n0\n3\n{m1=0}\n{ei1=1.0e10}\n1000000\n1.0e10\n"
    "3000000\n8.0e9\n";
const std::string kCurves_Phi =
    "-13\n40.0\n0\n24\n1\n0\n3\n0\n0\n1000000\n{phi2=0.0001}\n"
    "3000000\n0.000375\n";

// The SI twins of the pile and its soil: 12.192 m long, in elastic subgrade of 27145 kN/m^3
// (100 pci), under 44.48 kN (10 kips).
Input Pile_SI(const std::string& section) {
  Input in = Pile(section);
  in.si = true;
  in.soil = "1\n16 0.0 15.0\n17.3 27145\n17.3 27145\n";
  in.loading = "1\n1 1 44.48 0.0 0.0 1\n";
  return in;
}
// An elastic pipe of 609.6 mm with a wall of 12.7 mm.
const std::string kElastic_Pipe_SI =
    "11\n12.192\n3\n199947961\n609.6\n609.6\n{tt=12.7}\n{tb=12.7}\n23815.2\n23815.2\n"
    "1.06112e9\n1.06112e9\n";
// A soil layer from 0 to 3 m over elastic subgrade to 15 m, around the pipe.
Input Soil_SI(const std::string& layer) {
  Input in = Pile_SI(kElastic_Pipe_SI);
  in.soil = "2\n" + layer + "16 3.0 15.0\n17.3 27145\n17.3 27145\n";
  return in;
}
// The lines of a layer: its first line `head`, its top line `top` (with a slot), and its
// bottom line with the top line's values.
std::string Layer_Lines(const std::string& head, const std::string& top) {
  return head + "\n" + top + "\n" + Fill(top, "", "") + "\n";
}
// Soft clay in SI units, with a slot at its strength at the top.
const std::string kSoft_Clay_SI = Layer_Lines("1 0.0 3.0", "17.3 {cu=24} 0.01");

// Sections whose values are related: a pipe's wall and its diameter, a circle of bars and
// its offset, a void and the strands around it, the strands and their force.
const std::string kElastic_Plastic_Pipe_Walls =
    "12\n40.0\n0\n0\n3\n29000000\n8000000\n8000000\n24\n24\n{tt=0.5}\n{tb=0.5}\n"
    "36.913714\n36.913714\n2549.3534\n2549.3534\n";
// Bars on a circle: `count` bundles of one bar of `bar` (diameter and area) under a cover.
std::string Bar_Circle(const std::string& count, const std::string& bar, const std::string& cover,
                       bool si = false) {
  return std::string("Rebar Arrangement Not Same As Section Above\nRebar in circle\n") +
         (si ? "413685\n199947961\n" : "60000\n29000000\n") + count + "\n1\n" + bar + "\n" + cover +
         "\n{off=0}\n";
}
const std::string kConcrete_SI =
    "27579\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\n";
// A drilled shaft of 30 in, ten bars of 1.128 in under a cover of 3 in, on a circle of
// 11.436 in radius.
const std::string kShaft_30 = "1\n40.0\n0\n30\n" + kConcrete + Bar_Circle("10", "1.128\n1.0", "3");
const std::string kShaft_762_SI =
    "1\n12.192\n0\n762\n" + kConcrete_SI + Bar_Circle("10", "28.65\n645", "76.2", true);
const std::string kHollow_18 = "6\n40.0\n0\n18\n{void=8}\n" + kConcrete + Strands("0", "2");
const std::string kSquare_Void_18 =
    "8\n40.0\n0\n18\n{void=8}\n0.75\n" + kConcrete + Strands("1", "2");
const std::string kOctagon_Void_18 = "10\n40.0\n0\n18\n{void=8}\n" + kConcrete + Strands("0", "2");
const std::string kHollow_457_SI =
    "6\n12.192\n0\n457.2\n{void=200}\n" + kConcrete_SI + Strands("0", "50.8", "800");
const std::string kRound_Prestressed_SI =
    "5\n12.192\n0\n609.6\n" + kConcrete_SI + Strands("0", "76.2", "{P=800}");
// Piles of 24 in (SI 609.6 mm) with a void of 10 in (254 mm) and 17 strands in pattern 1,
// the last of them at the centre.
const std::string kSquare_Void_17 =
    "8\n40.0\n0\n24\n{void=10}\n0.75\n" + kConcrete + Strands_Of("17", "1");
const std::string kSquare_Void_17_SI = "8\n12.192\n0\n609.6\n{void=254}\n19.05\n" + kConcrete_SI +
                                       "Autoposition strands\n1\n3\n17\n889.64\n0.2\n50.8\n1\n";
const std::string kStrands_By_Hand =
    "5\n40.0\n0\n24\n" + kConcrete + Strands_By_Hand("{P=100000}", "{loss=0.2}");

constexpr std::int32_t kRefused = 143;
constexpr std::int32_t kNormal = 0;  // any status of 0 or less: an end without error

struct Range_Case {
  std::string name;  // the row, and what differs between two cases of one row
  std::string row;   // the row of the range table
  Input input;       // with the slots of the case
  std::string slot;  // where the value goes
  std::string outside;
  std::string inside;
  std::int32_t outside_status = kRefused;
  std::int32_t inside_status = kNormal;
  // The value's name in the block where the record names it otherwise than the row.
  std::string field = "";
  std::string shown = "";  // the value the block shows, where it is not the one typed
};

void PrintTo(const Range_Case& c, std::ostream* os) { *os << c.name; }

// The cases of one row whose value stands in one slot: (name, input, outside, inside); the
// block names the value `field` where that is not the row's name.
auto Row_Case_Of(const std::string& row, const std::string& slot, const std::string& field = "") {
  return [row, slot, field](const std::string& name, const Input& input, const std::string& outside,
                            const std::string& inside) {
    return Range_Case{name, row, input, slot, outside, inside, kRefused, kNormal, field};
  };
}

std::vector<Range_Case> Cases() {
  const std::string two_lines_16 = "16 0.0 10.0\n{uw1=110} {k1=100}\n{uw2=110} {k2=100}\n";
  std::vector<Range_Case> c = {
      // OPTIONS: the reader's checks.
      {"increments", "Number_Pile_Increments", Pile(kElastic_Pipe), "inc", "39", "40", 155},
      {"iterations", "Iterations_Limit", Pile(kElastic_Pipe), "iter", "29", "30", 181},
      {"deflection limit", "Max_Deflection_Limit", Pile(kElastic_Pipe), "ydef", "0", "100", 175},
      {"cycles", "Number_Of_Cycles", Pile(kElastic_Pipe), "loading", "Loading CYCLIC\n1",
       "Loading CYCLIC\n2", 122},
      {"print increment", "Printing_Increment", Pile(kElastic_Pipe), "print", "0", "1", 199},
      // SECTIONS.
      {"length", "Section_Length", Pile(kElastic_Pipe_Slots), "len", "0", "40.0"},
      {"rectangle depth", "Rect_Depth",
       Pile("0\n40.0\n0\n{d=24}\n24\n" + kConcrete + kBars_By_Hand), "d", "0", "24", 152},
      {"negative length", "Section_Length", Pile(kElastic_Pipe_Slots), "len", "-40.0", "1.0"},
      {"shaft diameter", "Section_Diameter", Pile(kShaft), "D", "0", "36", 127},
      {"round prestressed diameter", "Section_Diameter", Pile(kRound_Prestressed), "D", "-24", "24",
       127},
      {"octagon width", "Section_Diameter", Pile(kOctagon), "D", "0", "24", 127},
      {"casing wall", "Casing_Wall", Pile(kCased), "t", "-0.5", "0", 157},
      {"casing yield stress", "Casing_Yield_Stress", Pile(kCased), "cfy", "-36000", "10000"},
      {"casing modulus", "Casing_Modulus", Pile(kCased), "cE", "-29000000", "29000000"},
      {"core wall", "Core_Wall", Pile(kCored), "tc", "-0.5", "0", 159},
      {"core yield stress", "Core_Yield_Stress", Pile(kCored), "corefy", "0", "36000"},
      {"core modulus", "Core_Modulus", Pile(kCored), "coreE", "-1", "29000000"},
      {"pipe wall", "Pipe_Wall", Pile("4\n40.0\n0\n24\n{t=0.5}\n36000\n29000000\n"), "t", "0", "2",
       199},
      {"void of a round pile", "Void_Diameter", Pile(kHollow_Round), "void", "36", "0"},
      {"void of a square pile", "Void_Diameter", Pile(kSquare_Void), "void", "-1", "0"},
      {"f'c", "Concrete_fc", Pile(kShaft), "fc", "-4000", "1000"},
      {"f'c of zero", "Concrete_fc", Pile(kRound_Prestressed), "fc", "0", "6000"},
      {"aggregate", "Aggregate_Size", Pile(kShaft), "agg", "-0.75", "0"},
      {"curve strain", "Concrete_Strain", Pile("1\n40.0\n0\n36\n" + kConcrete_Curve + kBars_Circle),
       "strain", "-0.001", "0.001"},
      {"curve stress", "Concrete_Stress", Pile("1\n40.0\n0\n36\n" + kConcrete_Curve + kBars_Circle),
       "stress", "-3000", "3000"},
      {"bar yield stress", "Rebar_Yield_Stress", Pile(kShaft), "fy", "-60000", "60000"},
      {"bar modulus of a shaft", "Rebar_Modulus", Pile(kShaft), "Es", "-29000000", "29000000"},
      {"bar modulus of a rectangle", "Rebar_Modulus",
       Pile("0\n40.0\n0\n24\n24\n" + kConcrete +
            "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n"
            "{Es=29000000}\n1\n1 8 1.0 0.79 0 9\n"),
       "Es", "-29000000", "29000000"},
      {"bar modulus of a cased shaft", "Rebar_Modulus", Pile(kCased), "Es", "0", "29000000"},
      {"bar yield stress of a cored shaft", "Rebar_Yield_Stress", Pile(kCored), "fy", "-60000",
       "60000"},
      {"circle bar diameter", "Circle_Bar_Diameter", Pile(kShaft), "bd", "0", "0.5"},
      {"circle bar area", "Circle_Bar_Area", Pile(kShaft), "ba", "0", "0.79"},
      {"bar diameter", "Bar_Diameter", Pile(kRect), "bd", "-1", "1"},
      {"bar area", "Bar_Area", Pile(kRect), "ba", "0", "0.79"},
      {"prestress of a round pile", "Prestress_Force", Pile(kRound_Prestressed), "P", "-200000",
       "0"},
      {"prestress of a square pile", "Prestress_Force", Pile(kSquare), "P", "-200000", "100000"},
      {"loss above 1", "Prestress_Loss", Pile(kRound_Prestressed), "loss", "1.5", "1"},
      {"loss below 0", "Prestress_Loss", Pile(kOctagon), "loss", "-0.1", "0"},
      {"strand cover of a square pile", "Strand_Cover", Pile(kSquare), "scov", "-1", "3"},
      {"strand cover beyond half the width", "Strand_Cover", Pile(kSquare), "scov", "9", "6"},
      {"strand cover of a round pile", "Strand_Cover", Pile(kRound_Prestressed), "scov", "0", "2",
       241},
      {"elastic modulus", "Elastic_Modulus", Pile(kElastic_Pipe_Slots), "E", "-29000000", "50000"},
      {"elastic-plastic modulus", "Elastic_Modulus", Pile(kElastic_Plastic_Pipe), "E", "-29000000",
       "29000000", 136},
      {"plastic moment at the bottom", "Plastic_Moment_Bottom", Pile(kElastic_Plastic_Pipe), "Mpb",
       "0", "9000000"},
      {"shear capacity at the bottom", "Shear_Capacity_Bottom",
       Pile("12\n40.0\n150000\n{Vb=150000}\n" + kElastic_Plastic_Pipe_Values), "Vb", "-1", "0"},
      {"width at the top", "Shape_Width_Top", Pile(kElastic_Pipe_Slots), "Dt", "0", "24", 127},
      {"width at the bottom", "Shape_Width_Bottom", Pile(kElastic_Pipe_Slots), "Db", "-24", "24",
       127},
      {"wall at the top", "Shape_Depth_Top", Pile(kElastic_Pipe_Slots), "tt", "0", "0.5", kRefused,
       kNormal, "wall thickness at the top"},
      {"wall at the bottom", "Shape_Depth_Bottom", Pile(kElastic_Pipe_Slots), "tb", "-0.5", "0.5"},
      {"flange", "Flange_Thickness", Pile(kElastic_H), "tf", "0", "0.805"},
      {"web", "Web_Thickness", Pile(kElastic_H), "tw", "-0.805", "0.805"},
      {"area at the top", "Shape_Area_Top", Pile(kElastic_Pipe_Slots), "At", "0", "36.9"},
      {"area at the bottom", "Shape_Area_Bottom", Pile(kElastic_Pipe_Slots), "Ab", "-36.9", "36.9"},
      {"inertia at the top", "Shape_Inertia_Top", Pile(kElastic_Pipe_Slots), "It", "-1000",
       "2549.3534"},
      {"inertia of an elastic-plastic pipe", "Shape_Inertia_Top", Pile(kElastic_Plastic_Pipe), "It",
       "-1000", "2549.3534", 136},
      {"inertia at the bottom", "Shape_Inertia_Bottom", Pile(kElastic_Pipe_Slots), "Ib", "0",
       "2549.3534"},
      {"curve moment", "Curve_Moment", Pile(kCurves_EI), "m1", "-1000", "0"},
      {"curve bending stiffness", "Curve_EI", Pile(kCurves_EI), "ei1", "-1.0e10", "1.0e10"},
      {"curve bending stiffness of zero", "Curve_EI", Pile(kCurves_EI), "ei1", "0", "1.0e10", 134},
      {"curvature", "Curve_Curvature", Pile(kCurves_Phi), "phi2", "-0.0001", "0.0001"},
      // SOIL LAYERS.
      {"layer bottom", "Layer_Bottom",
       With_Soil("3\n16 0.0 10.0\n110 100\n110 100\n16 10.0 {b=20.0}\n110 100\n110 100\n"
                 "16 20.0 50.0\n110 100\n110 100\n"),
       "b", "9", "15"},
      {"unit weight of soft clay", "Unit_Weight",
       Soil("1 0.0 10.0\n{uw1=110} 500 0.01\n110 500 0.01\n"), "uw1", "-110", "0"},
      {"unit weight of soft clay with J", "Unit_Weight",
       Soil("2 0.0 10.0\n{uw1=110} 500 0.01 0.5\n110 500 0.01 0.5\n"), "uw1", "-110", "0"},
      {"unit weight of API sand of zero", "Unit_Weight_Sand",
       Soil("7 0.0 10.0\n115 35 0\n{uw2=115} 35 0\n"), "uw2", "0", "115"},
      {"unit weight of stiff clay", "Unit_Weight",
       Soil("4 0.0 10.0\n120 2000 0.005\n{uw2=120} 2000 0.005\n"), "uw2", "-1", "0"},
      {"unit weight of the subgrade", "Unit_Weight", Soil(two_lines_16), "uw1", "-110", "0"},
      {"unit weight of API sand", "Unit_Weight_Sand",
       Soil("7 0.0 10.0\n{uw1=115} 35 0\n115 35 0\n"), "uw1", "-115", "45"},
      {"unit weight of sand of zero", "Unit_Weight_Sand",
       Soil("6 0.0 10.0\n{uw1=115} 35 0\n{uw2=115} 35 0\n"), "uw2", "0", "115"},
      {"J", "J_Factor", Soil("2 0.0 10.0\n110 500 0.01 {J=0.5}\n110 500 0.01 0.5\n"), "J", "-0.5",
       "0"},
      {"k of stiff clay with k", "Stiff_Clay_k_Top",
       Soil("5 0.0 10.0\n120 2000 0.005 {k=500}\n120 2000 0.005 500\n"), "k", "-500", "0"},
      {"friction angle of sand", "Friction_Angle", Soil("6 0.0 10.0\n115 {phi=35} 0\n115 35 0\n"),
       "phi", "-35", "35"},
      {"friction angle of 90", "Friction_Angle", Soil("7 0.0 10.0\n115 35 0\n115 {phi=35} 0\n"),
       "phi", "90", "48"},
      {"k at the bottom of sand", "Sand_k_Bottom", Soil("6 0.0 10.0\n115 35 50\n115 35 {k=50}\n"),
       "k", "-100", "0"},
      {"blow count", "SPT_Blowcount",
       Soil("12 0.0 10.0\n120 1 {N=20} 100 1000 1000\n120 1 20 100 1000 1000\n"), "N", "-5", "0"},
      {"blow count of liquefied sand", "SPT_Blowcount",
       Soil("9 0.0 10.0\n110 10 0 0\n110 {N=10} 0 0\n"), "N", "-10", "0"},
      {"modulus of weak rock", "Weak_Rock_Modulus",
       Soil("10 0.0 10.0\n140 500 {Er=50000} 50 0.0005\n140 500 50000 50 0.0005\n"), "Er", "0",
       "50000"},
      {"cone tip", "Cone_Tip_Resistance",
       Soil("12 0.0 10.0\n120 1 20 {qc=100} 1000 1000\n120 1 20 100 1000 1000\n"), "qc", "-100",
       "0"},
      {"dilatometer", "Dilatometer_Modulus",
       Soil("12 0.0 10.0\n120 1 20 100 {E=1000} 1000\n120 1 20 100 1000 1000\n"), "E", "-1000",
       "0"},
      {"pressuremeter", "Pressuremeter_Modulus",
       Soil("12 0.0 10.0\n120 1 20 100 1000 1000\n120 1 20 100 1000 {E=1000}\n"), "E", "-1000",
       "0"},
      {"GSI", "GSI",
       Soil("13 0.0 10.0\n150 5000 10 0.25 {gsi=50} 1000000 0\n150 5000 10 0.25 50 1000000 0\n"),
       "gsi", "101", "100"},
      {"GSI below 0", "GSI",
       Soil("13 0.0 10.0\n150 5000 10 0.25 {gsi=50} 1000000 0\n150 5000 10 0.25 50 1000000 0\n"),
       "gsi", "-10", "0"},
      {"cone tip of loess", "Loess_Cone_Tip_Resistance",
       Soil("14 0.0 10.0\n110 {qc=100}\n110 100\n"), "qc", "0", "5"},
      {"friction angle of cemented silt", "Cemented_Silt_Friction_Angle",
       Soil("15 0.0 10.0\n115 500 {phi=30} 0.005 0\n115 500 30 0.005 0\n"), "phi", "90", "30"},
      {"subgrade modulus", "Subgrade_Modulus", Soil(two_lines_16), "k2", "-100", "0"},
      {"subgrade modulus of zero", "Subgrade_Modulus_Layer",
       With_Soil("1\n16 0.0 50.0\n110.0 0.0\n110.0 {k=0.0}\n"), "k", "0", "1"},
      {"p-y curve deflection", "PY_Curve_y",
       Soil("17 0.0 10.0\n110 3\n0 0\n{y=0.5} 500\n2.0 1000\n110 3\n0 0\n0.5 500\n2.0 1000\n"), "y",
       "-0.5", "0.5"},
      {"p-y curve resistance", "PY_Curve_p",
       Soil("17 0.0 10.0\n110 3\n0 0\n0.5 500\n2.0 1000\n110 3\n0 0\n0.5 {p=500}\n2.0 1000\n"), "p",
       "-500", "0"},
  };
  const std::vector<Range_Case> further = {
      {"tip shear", "Tip_Shear_Force",
       With_More("UseTipShear YES\n", "TIP SHEAR\n2\n1 0 0\n2 1.0 {v=1000}\n"), "v", "-1000", "0"},
      {"ground slope", "Ground_Slope", With_More("", "PILE BATTER AND SLOPE\n{s=0}\n0\n"), "s",
       "90", "-10"},
      {"pile batter", "Pile_Batter", With_More("", "PILE BATTER AND SLOPE\n0\n{b=0}\n"), "b", "-90",
       "10"},
      {"p-multiplier", "P_Multiplier",
       With_More("UsePYModifiers YES\n", "GROUPEFF\n2\n1 0.0 {p=1.0} 1.0\n2 50.0 1.0 1.0\n"), "p",
       "-0.1", "0"},
      {"y-multiplier", "Y_Multiplier",
       With_More("UsePYModifiers YES\n", "GROUPEFF\n2\n1 0.0 1.0 1.0\n2 50.0 1.0 {y=1.0}\n"), "y",
       "0", "2"},
      {"p-multipliers of 0 at every row", "P_Multiplier_Profile",
       With_More("UsePYModifiers YES\n", "GROUPEFF\n2\n1 0.0 0 1.0\n2 50.0 {p=0} 1.0\n"), "p", "0",
       "0.3"},
      {"rotational stiffness", "Rotational_Stiffness",
       With_Loading("1\n3 3 10000.0 {k=0.0} 0.0 1\n"), "k", "-1.0e9", "0"},
      {"distributed load depth", "Distributed_Depth",
       With_Loading("1\n1 1 10000.0 0.0 0.0 1\n2\n1 {d=0} 10\n2 10 10\n",
                    "UseDistributedLoading ONE\n"),
       "d", "-1", "0"},
      {"movement depth", "Movement_Depth",
       With_More("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 {d=0} 1.0\n2 40.0 0.0\n"), "d",
       "-1", "0"},
  };
  c.insert(c.end(), further.begin(), further.end());

  // Rows that relate values of one record, with the values of the faults they refuse: a
  // 100 in wall on a 24 in pipe, an offset of 11 in of the bars of a 30 in shaft, a void of
  // 16 in in an 18 in pile whose strands (0.5 in, cover 2 in) lie outside a diameter of
  // 13 in, and a force above the 330,480 lb at which eight strands of 0.153 in^2 at 270 ksi
  // break (4 strands: 165,240 lb; SI: 1470.048 kN).
  const auto wall_top = Row_Case_Of("Elastic_Pipe_Wall_Top", "tt");
  const auto wall_bottom = Row_Case_Of("Elastic_Pipe_Wall_Bottom", "tb");
  const auto offset = Row_Case_Of("Cage_Offset_Room", "off");
  const auto void_placed = Row_Case_Of("Void_Strands_Placed", "void");
  const auto force_placed = Row_Case_Of("Prestress_Force_Strands_Placed", "P");
  const auto centre = Row_Case_Of("Void_Strand_At_Centre", "void");
  const std::string cased_36 = "2\n40.0\n0\n36\n0.5\n36000\n29000000\n" + kConcrete;
  const std::vector<Range_Case> relations = {
      wall_top("wall of 100 in on a 24 in pipe", Pile(kElastic_Pipe_Slots), "100", "12"),
      wall_bottom("wall just above half the diameter at the bottom", Pile(kElastic_Pipe_Slots),
                  "12.001", "11.999"),
      wall_top("wall of an elastic-plastic pipe at the top", Pile(kElastic_Plastic_Pipe_Walls),
               "12.001", "12"),
      wall_bottom("wall of an elastic-plastic pipe at the bottom",
                  Pile(kElastic_Plastic_Pipe_Walls), "100", "11.999"),
      wall_top("SI wall at the top", Pile_SI(kElastic_Pipe_SI), "304.81", "304.8"),
      wall_bottom("SI wall at the bottom", Pile_SI(kElastic_Pipe_SI), "2540", "304.79"),
      offset("cage offset of 11 in", Pile(kShaft_30), "11", "3"),
      offset("cage offset of 20 in", Pile(kShaft_30), "20", "-3"),
      offset("cage offset of 100 in", Pile(kShaft_30), "100", "2.999"),
      offset("cage offset just beyond the cover", Pile(kShaft_30), "3.001", "-2.999"),
      offset("cage offset of a rectangle",
             Pile("0\n40.0\n0\n24\n24\n" + kConcrete + Bar_Circle("8", "1.0\n0.79", "3")), "3.01",
             "3"),
      offset("cage offset of a cased shaft", Pile(cased_36 + Bar_Circle("8", "1.0\n0.79", "3")),
             "3.01", "3"),
      // One bar lies at the centre: the offset may bring it to the edge (18 - 0.5 in), inside
      // a casing to its inside (18 - 0.5 - 0.5 in).
      offset("cage offset of a single bar",
             Pile("1\n40.0\n0\n36\n" + kConcrete + Bar_Circle("1", "1.0\n0.79", "3")), "17.51",
             "17.5"),
      offset("cage offset of a single bar in a casing",
             Pile(cased_36 + Bar_Circle("1", "1.0\n0.79", "3")), "17.01", "17"),
      offset("SI cage offset", Pile_SI(kShaft_762_SI), "76.3", "76.2"),
      void_placed("void of 16 in among the strands", Pile(kHollow_18), "16", "12.99"),
      void_placed("void on the strands' inner edge", Pile(kHollow_18), "13", "12.999"),
      void_placed("void of a square pile among its strands", Pile(kSquare_Void_18), "13", "12.99"),
      void_placed("void of an octagonal pile among its strands", Pile(kOctagon_Void_18), "13.5",
                  "12"),
      void_placed("SI void among the strands", Pile_SI(kHollow_457_SI), "330.3", "330.1"),
      // A strand at the centre lies in any void: an odd number on a square (4q + 1 and
      // 4q + 3), or one strand on a circle.
      centre("17 strands of pattern 1 around a void of 10 in", Pile(kSquare_Void_17), "10", "0"),
      centre("void of half an inch around a strand at the centre", Pile(kSquare_Void_17), "0.5",
             "0"),
      centre("19 strands of pattern 2 in a round pile",
             Pile("6\n40.0\n0\n24\n{void=10}\n" + kConcrete + Strands_Of("19", "2")), "10", "0"),
      centre("15 strands of pattern 1 in an octagonal pile",
             Pile("10\n40.0\n0\n24\n{void=10}\n" + kConcrete + Strands_Of("15", "1")), "0.5", "0"),
      centre("one strand on a circle",
             Pile("6\n40.0\n0\n24\n{void=10}\n" + kConcrete +
                  "Autoposition strands\n1\n3\n1\n20000\n0.2\n2\n0\n"),
             "10", "0"),
      centre("SI void of 254 mm around 17 strands", Pile_SI(kSquare_Void_17_SI), "254", "0"),
      centre("SI void of 12.7 mm", Pile_SI(kSquare_Void_17_SI), "12.7", "0"),
      force_placed("force of 1000 kips on eight strands", Pile(kRound_Prestressed), "1000000",
                   "330480"),
      force_placed("force just above the strands' strength", Pile(kSquare), "330481", "330000"),
      force_placed("SI force above the strands' strength", Pile_SI(kRound_Prestressed_SI), "1470.1",
                   "1470"),
      {"force on strands placed by hand", "Prestress_Force_Strands_By_Hand", Pile(kStrands_By_Hand),
       "P", "165241", "165239"},
  };
  c.insert(c.end(), relations.begin(), relations.end());

  // Single values of the soil: e50 of 1 or more (0 or less takes a default), a negative
  // strength at the top of a clay layer (0 at the top is a strength that grows from
  // nothing), a negative residual strength at one line of a hybrid liquefied sand whose
  // other line gives one above 0.
  const auto e50 = Row_Case_Of("Epsilon_50", "e");
  const auto clay_top = Row_Case_Of("Clay_Strength_Top", "cu");
  const auto residual = Row_Case_Of("Residual_Strength_Given", "sr");
  const std::vector<Range_Case> soil_values = {
      e50("e50 of 5", Soil(Layer_Lines("1 0.0 10.0", "110 500 {e=0.01}")), "5", "0.99"),
      e50("e50 of 1 at the bottom", Soil("4 0.0 10.0\n120 2000 0.005\n120 2000 {e=0.005}\n"), "1",
          "0"),
      e50("e50 of hybrid liquefied sand", Soil(Layer_Lines("9 0.0 10.0", "110 10 0 {e=0}")), "1",
          "-1"),
      e50("e50 of cemented silt", Soil(Layer_Lines("15 0.0 10.0", "115 500 30 {e=0.005} 0")), "1.5",
          "0.5"),
      clay_top("strength at the top of soft clay",
               Soil(Layer_Lines("1 0.0 10.0", "110 {cu=500} 0.01")), "-1", "0"),
      clay_top("strength at the top of stiff clay with k",
               Soil(Layer_Lines("5 0.0 10.0", "120 {cu=2000} 0.005 500")), "-0.5", "0"),
      clay_top("cohesion at the top of cemented silt",
               Soil(Layer_Lines("15 0.0 10.0", "115 {cu=500} 30 0.005 0")), "-100", "0"),
      clay_top("SI strength at the top of soft clay", Soil_SI(kSoft_Clay_SI), "-1", "0"),
      residual("residual strength at the top line, 400 psf at the bottom",
               Soil("9 0.0 10.0\n110 10 {sr=-200} 0\n110 10 400 0\n"), "-200", "0"),
      residual("residual strength at the bottom line, 400 psf at the top",
               Soil("9 0.0 10.0\n110 10 400 0\n110 10 {sr=-0.5} 0\n"), "-0.5", "0"),
      residual("SI residual strength at the top line, 19.152 kPa at the bottom",
               Soil_SI("9 0.0 3.0\n17.3 10 {sr=-9.576} 0\n17.3 10 19.152 0\n"), "-9.576", "0"),
      residual("SI residual strength at the bottom line, 19.152 kPa at the top",
               Soil_SI("9 0.0 3.0\n17.3 10 19.152 0\n17.3 10 {sr=-0.001} 0\n"), "-0.001", "0"),
  };
  c.insert(c.end(), soil_values.begin(), soil_values.end());

  // LRFD: one dead load and one combination.
  const auto lrfd = [](const std::string& load, const std::string& factors) {
    Input in = Pile(kElastic_Pipe, "");
    in.options.replace(in.options.find("UseLRFD NO"), 10, "UseLRFD YES");
    in.loading = "0\n";
    in.more = "LRFD LOADS\n1\n" + load + "LRFD FACTORS AND CASES\n1\n" + factors + "Strength I\n";
    return in;
  };
  const std::string dead = "1 1 10000.0 0.0 0.0 0\n";
  const std::string factors = "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n";
  const std::vector<Range_Case> lrfd_cases = {
      {"LRFD depth", "LRFD_Distributed_Depth",
       lrfd("1 5 10000.0 0.0 0.0 2\n1 {d=0} 10\n2 10 10\n", factors), "d", "-1", "0"},
      {"load factor", "Load_Factor", lrfd(dead, "1 1.25 {f=1.75} 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n"),
       "f", "-0.5", "0"},
      {"phi for moment", "Phi_Moment",
       lrfd(dead, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 {phi=0.9} 0.9\n"), "phi", "1.1", "1"},
      {"phi for shear", "Phi_Shear",
       lrfd(dead, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 {phi=0.9}\n"), "phi", "1.5", "0"},
  };
  c.insert(c.end(), lrfd_cases.begin(), lrfd_cases.end());

  const std::vector<Range_Case> analyses = {
      {"stiffness points", "Stiffness_Points",
       With_More("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n{n=5}\n0\n"), "n", "0", "1"},
      {"stiffness deflection", "Stiffness_Max_Deflection",
       With_More("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n5\n0\n{y=0.5}\n0.01\n"), "y",
       "0", "0.5"},
      {"stiffness rotation", "Stiffness_Max_Rotation",
       With_More("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n5\n1\n0.5\n{r=0.01}\n"), "r",
       "-0.01", "0.01"},
      {"push-over steps", "Pushover_Steps",
       With_More("ComputePushover YES\n",
                 "PILE PUSHOVER ANALYSIS DATA\n0\n1\n{n=5}\n0.1\n1.0\n0\n"),
       "n", "0", "1"},
      {"push-over smallest", "Pushover_Min_Deflection",
       With_More("ComputePushover YES\n",
                 "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n{y=0.1}\n1.0\n0\n"),
       "y", "-0.1", "0"},
      {"push-over largest", "Pushover_Max_Deflection",
       With_More("ComputePushover YES\n",
                 "PILE PUSHOVER ANALYSIS DATA\n0\n0\n5\n0.1\n{y=1.0}\n0\n"),
       "y", "0.1", "0.2"},
      {"buckling stiffness", "Buckling_Rot_Stiffness",
       With_More("ComputePileBuckling YES\n",
                 "PILE BUCKLING ANALYSIS DATA\n2\n5\n1000\n0\n0\n{k=1.0e9}\n100000\n"),
       "k", "-1.0e9", "0"},
      {"buckling load", "Buckling_Max_Load",
       With_More("ComputePileBuckling YES\n",
                 "PILE BUCKLING ANALYSIS DATA\n0\n5\n1000\n0\n0\n0\n{p=100000}\n"),
       "p", "0", "100000"},
  };
  c.insert(c.end(), analyses.begin(), analyses.end());

  // Relations of the values of real piles: each value within its own rows, the pair out of
  // proportion (most often one of them typed in a neighbouring unit), beside the real values
  // that run, US customary and SI. Bounds by hand: a 24 in pipe's wall from 0.048 to 4.8 in
  // (609.6 mm: 1.2192 to 121.92 mm), a 36 in casing's to 3.6 in; a void of a 36 in pile at
  // least 3.6 in; a chamfer of a 24 in pile at most 4.8 in; f'c above 56.25 psi (387.83
  // kPa) with the default tensile strength; a 1 in bar from 0.0785 to 7.85 in^2 (28.65 mm:
  // 64.47 to 6447 mm^2); a 24 in rectangle's bars below 576 in^2; covers from 0.5 in
  // (12.7 mm); a 0.5 in strand clear of a 10 in void at 5.25 in from the centre (254 mm:
  // 133.35 mm) and 0.5 in from the next strand; an elastic section's modulus from 50000 psi
  // (344738 kPa); a 24 in pipe's inertia at most 3 x 16286 in^4 (609.6 mm: 3 x 6.7789e9
  // mm^4), its area 3 x 452.4 in^2; a curve's bending stiffness of a 24 in section from
  // 1.6286e8 to 1.6286e12 lb-in^2 (609.6 mm: 467.4 to 4.674e6 kN-m^2).
  const auto real_pipe = Row_Case_Of("Pipe_Wall_Proportion", "t");
  const auto real_casing = Row_Case_Of("Casing_Wall_Proportion", "t");
  const auto real_core = Row_Case_Of("Core_Wall_Proportion", "tc");
  const auto real_void = Row_Case_Of("Void_Proportion", "void");
  const auto real_chamfer = Row_Case_Of("Corner_Chamfer_Proportion", "ch");
  const auto real_fc = Row_Case_Of("Concrete_fc_Default_Tensile", "fc");
  const auto real_peak = Row_Case_Of("Concrete_Curve_Peak", "peak");
  const auto real_circle_area = Row_Case_Of("Circle_Bar_Area_Round", "ba");
  const auto real_bar_cover = Row_Case_Of("Rebar_Cover_Least", "cov");
  const auto real_bar_area = Row_Case_Of("Bar_Area_Round", "ba");
  const auto real_strand_cover = Row_Case_Of("Strand_Cover_Least", "scov");
  const auto real_strand_void = Row_Case_Of("Strand_By_Hand_Void", "y");
  const auto real_modulus = Row_Case_Of("Elastic_Modulus_Least", "E");
  const auto real_area_top = Row_Case_Of("Shape_Area_Top_Outline", "At", "area at the top");
  const auto real_area_bottom =
      Row_Case_Of("Shape_Area_Bottom_Outline", "Ab", "area at the bottom");
  const auto real_inertia_top =
      Row_Case_Of("Shape_Inertia_Top_Outline", "It", "moment of inertia at the top");
  const auto real_inertia_bottom =
      Row_Case_Of("Shape_Inertia_Bottom_Outline", "Ib", "moment of inertia at the bottom");
  const auto real_curve_ei = Row_Case_Of("Curve_EI_Width", "ei", "bending stiffness");
  const auto curve_ei_US = Row_Case_Of("Curve_EI_Width", "ei1", "bending stiffness");
  const auto largest_ei =
      Row_Case_Of("Curve_EI_Largest", "ei", "largest bending stiffness of the curve");
  const auto slot = [](std::string s, const std::string& value, const std::string& name) {
    s.replace(s.find(value), value.size(), "{" + name + "=" + value + "}");
    return s;
  };
  const std::string pipe_24 = "4\n40.0\n0\n24\n{t=0.5}\n36000\n29000000\n";
  const std::string pipe_SI = "4\n12.192\n0\n609.6\n{t=12.7}\n248211\n199947961\n";
  const std::string cased_SI = "2\n12.192\n0\n914.4\n{t=12.7}\n248211\n199947961\n" + kConcrete_SI +
                               Bar_Circle("10", "28.65\n645", "76.2", true);
  const std::string shaft_fc_SI = "1\n12.192\n0\n762\n" + slot(kConcrete_SI, "27579", "fc") +
                                  Bar_Circle("10", "28.65\n645", "76.2", true);
  const std::string curve_head =
      "1\n40.0\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
      "Input stress-strain curve for concrete\n3\n1 0 0\n";
  const std::string curve_head_SI =
      "1\n12.192\n0\n914.4\n27579\n19\nUse default concrete tensile strength\n"
      "Input stress-strain curve for concrete\n3\n1 0 0\n";
  const std::string square_24 = "7\n40.0\n0\n24\n{ch=0.75}\n" + kConcrete + Strands("1");
  const std::string square_SI = "7\n12.192\n0\n609.6\n{ch=19}\n" + kConcrete_SI +
                                "Autoposition strands\n1\n3\n8\n800\n0.2\n76.2\n1\n";
  const std::string by_hand_head =
      "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n";
  const std::string rect_bars_SI =
      "0\n12.192\n0\n609.6\n609.6\n" + kConcrete_SI + by_hand_head +
      "413685\n199947961\n2\n1 8 25.4 {ba=509.7} -200 200\n2 8 25.4 509.7 200 -200\n";
  // Four bars of 13.6 in (145.27 in^2 as round bars) in a 24 in square, and four of 345 mm
  // (93482 mm^2) in a 609.6 mm square (371612 mm^2).
  std::string four_bars =
      "0\n40.0\n0\n24\n24\n" + kConcrete + by_hand_head + "60000\n29000000\n4\n";
  std::string four_bars_SI =
      "0\n12.192\n0\n609.6\n609.6\n" + kConcrete_SI + by_hand_head + "413685\n199947961\n4\n";
  const char* corners_US[] = {"-9 9", "9 9", "-9 -9", "9 -9"};
  const char* corners_SI[] = {"-120 120", "120 120", "-120 -120", "120 -120"};
  for (int j = 0; j < 4; ++j) {
    four_bars += std::to_string(j + 1) + " 8 13.6 {ba=100} " + corners_US[j] + "\n";
    four_bars_SI += std::to_string(j + 1) + " 8 345 {ba=90000} " + corners_SI[j] + "\n";
  }
  // Six strands of 0.5 in (12.7 mm) placed by hand in a hollow square pile of 24 in
  // (609.6 mm) with a void of 10 in (254 mm): four near the corners, two on the axis.
  const std::string hollow_by_hand =
      "8\n40.0\n0\n24\n10\n0.75\n" + kConcrete +
      "Manually-positioned strands\n1\n6\n100000\n0.2\n1 3 -8 -8\n2 3 8 -8\n3 3 8 8\n4 3 -8 8\n"
      "5 3 0 {y=10}\n6 3 0 -{y=10}\n";
  const std::string hollow_by_hand_SI =
      "8\n12.192\n0\n609.6\n254\n19.05\n" + kConcrete_SI +
      "Manually-positioned strands\n1\n6\n400\n0.2\n1 3 -203.2 -203.2\n2 3 203.2 -203.2\n"
      "3 3 203.2 203.2\n4 3 -203.2 203.2\n5 3 0 {y=254}\n6 3 0 -{y=254}\n";
  const std::string elastic_SI = slot(kElastic_Pipe_SI, "199947961", "E");
  const std::string curves_SI =
      "13\n12.192\n0\n609.6\n1\n0\n3\n0\n{ei=2e5}\n1000\n2e5\n3000\n1.5e5\n";
  // Curves of one stiffness at every point: a 24 in (609.6 mm) section's largest EI from
  // 50000 psi x 16286.016 in^4 = 8.14301E+08 lb-in^2 (344737.9 kPa x 6.77894E-03 m^4 =
  // 2336.95 kN-m^2).
  const std::string flat_curve =
      "13\n40.0\n0\n24\n1\n0\n3\n0\n{ei=1e10}\n1000000\n{ei=1e10}\n"
      "3000000\n{ei=1e10}\n";
  const std::string flat_curve_SI =
      "13\n12.192\n0\n609.6\n1\n0\n3\n0\n{ei=2e5}\n100\n{ei=2e5}\n300\n{ei=2e5}\n";
  const std::vector<Range_Case> real_piles = {
      real_pipe("wall of half a foot on a 24 in pipe", Pile(pipe_24), "6", "2"),
      real_pipe("wall of 0.0417 in on a 24 in pipe", Pile(pipe_24), "0.0417", "0.05"),
      real_pipe("SI wall of 152.4 mm on a 609.6 mm pipe", Pile_SI(pipe_SI), "152.4", "50.8"),
      real_pipe("SI wall of 1 mm on a 609.6 mm pipe", Pile_SI(pipe_SI), "1", "1.25"),
      real_casing("casing wall of half a foot", Pile(kCased), "6", "3.5"),
      real_casing("casing wall of D/t 514", Pile(kCased), "0.07", "0.075"),
      real_casing("SI casing wall of 152.4 mm", Pile_SI(cased_SI), "152.4", "76.2"),
      real_core("core wall of a quarter of its diameter", Pile(kCored), "3", "2"),
      real_core("SI core wall of a quarter of its diameter",
                Pile_SI("3\n12.192\n0\n914.4\n12.7\n248211\n199947961\n304.8\n{tc=12.7}\n248211\n"
                        "199947961\n" +
                        kConcrete_SI + Bar_Circle("10", "28.65\n645", "76.2", true)),
                "76.2", "50.8"),
      real_void("void of 1.5 in in a 36 in pile", Pile(kHollow_Round), "1.5", "4"),
      real_void("void of 0.83 in in a 24 in pile", Pile(kSquare_Void), "0.83", "10"),
      real_void("SI void of 30 mm in a 457.2 mm pile", Pile_SI(kHollow_457_SI), "30", "50"),
      real_chamfer("chamfer of 12 in on a 24 in pile", Pile(square_24), "12", "4"),
      real_chamfer("SI chamfer of 150 mm on a 609.6 mm pile", Pile_SI(square_SI), "150", "100"),
      real_fc("f'c of 50 psi with the default tensile strength", Pile(kShaft), "50", "57"),
      real_fc("f'c of 56.25 psi with the default tensile strength", Pile(kShaft), "56.25", "56.3"),
      real_fc("SI f'c of 387.8 kPa with the default tensile strength", Pile_SI(shaft_fc_SI),
              "387.8", "388"),
      real_fc("SI f'c of 350 kPa with the default tensile strength", Pile_SI(shaft_fc_SI), "350",
              "400"),
      real_peak("curve of 4 psi under an f'c of 4000 psi",
                Pile(curve_head + "2 0.001 3\n3 0.003 {peak=4}\n" + kBars_Circle), "4", "4000"),
      real_peak("curve of five times f'c",
                Pile(curve_head + "2 0.001 3000\n3 0.003 {peak=4000}\n" + kBars_Circle), "20000",
                "12000"),
      real_peak("SI curve in MPa under an f'c of 27579 kPa",
                Pile_SI(curve_head_SI + "2 0.001 20.684\n3 0.003 {peak=27.579}\n" +
                        Bar_Circle("10", "28.65\n645", "76.2", true)),
                "27.579", "27579"),
      real_circle_area("bar area of 144 in^2 on a 1 in bar", Pile(kShaft), "144", "0.79"),
      real_circle_area("bar area of 0.0055 in^2 on a 1 in bar", Pile(kShaft), "0.0055", "0.4"),
      real_circle_area("SI bar area in cm^2 on a 28.65 mm bar",
                       Pile_SI("1\n12.192\n0\n762\n" + kConcrete_SI +
                               Bar_Circle("10", "28.65\n{ba=645}", "76.2", true)),
                       "6.45", "300"),
      real_circle_area("SI bar area of 64500 mm^2 on a 28.65 mm bar",
                       Pile_SI("1\n12.192\n0\n762\n" + kConcrete_SI +
                               Bar_Circle("10", "28.65\n{ba=645}", "76.2", true)),
                       "64500", "645"),
      real_bar_cover("bar cover of a quarter inch",
                     Pile("1\n40.0\n0\n36\n" + kConcrete + Bar_Circle("8", "1.0\n0.79", "{cov=3}")),
                     "0.25", "0.5"),
      real_bar_cover("SI bar cover of 12 mm",
                     Pile_SI("1\n12.192\n0\n762\n" + kConcrete_SI +
                             Bar_Circle("10", "28.65\n645", "{cov=76.2}", true)),
                     "12", "12.7"),
      real_bar_area("bar of 144 in^2 placed by hand", Pile(kRect), "144", "0.79"),
      real_bar_area("SI bar of 50970 mm^2 placed by hand", Pile_SI(rect_bars_SI), "50970", "509.7"),
      {"bars of more steel than the section", "Bars_Area_Section", Pile(four_bars), "ba", "145",
       "140", kRefused, kNormal, "", "580"},
      {"SI bars of more steel than the section", "Bars_Area_Section", Pile_SI(four_bars_SI), "ba",
       "93000", "90000", kRefused, kNormal, "", "372000"},
      real_strand_cover("strand cover of a quarter inch", Pile(kSquare), "0.25", "0.5"),
      real_strand_cover(
          "SI strand cover of 12 mm",
          Pile_SI("5\n12.192\n0\n609.6\n" + kConcrete_SI + Strands("0", "{scov=76.2}", "800")),
          "12", "12.7"),
      real_strand_void("strand at the centre of a 10 in void", Pile(hollow_by_hand), "0", "10"),
      real_strand_void("strand reaching into the void", Pile(hollow_by_hand), "5.2", "5.3"),
      real_strand_void("SI strand reaching into the void", Pile_SI(hollow_by_hand_SI), "133",
                       "134"),
      real_modulus("elastic modulus of 29000 psi", Pile(kElastic_Pipe_Slots), "29000", "150000"),
      real_modulus("SI elastic modulus of 199948 kPa", Pile_SI(elastic_SI), "199948", "1034214"),
      real_inertia_top("inertia of 52.9e6 in^4 on a 24 in pipe", Pile(kElastic_Pipe_Slots),
                       "52.9e6", "45000"),
      real_inertia_bottom("inertia at the bottom in ft^4 slipped", Pile(kElastic_Pipe_Slots),
                          "52.9e6", "2549.3534"),
      real_inertia_top(
          "SI inertia of 1.06112e13 mm^4 on a 609.6 mm pipe",
          Pile_SI("11\n12.192\n3\n199947961\n609.6\n609.6\n12.7\n12.7\n23815.2\n23815.2\n"
                  "{It=1.06112e9}\n1.06112e9\n"),
          "1.06112e13", "1.06112e9"),
      Row_Case_Of("Shape_Inertia_Top_Outline", "It", "moment of inertia")(
          "inertia of an H-pile in ft^4 slipped",
          Pile("11\n40.0\n4\n29000000\n14.585\n13.61\n0.805\n0.805\n26.1\n{It=904}\n"), "1.87e7",
          "904"),
      real_area_top("area of 5316 in^2 on a 24 in pipe", Pile(kElastic_Pipe_Slots), "5316", "36.9"),
      real_area_bottom("SI area at the bottom of 2381520 mm^2",
                       Pile_SI("11\n12.192\n3\n199947961\n609.6\n609.6\n12.7\n12.7\n23815.2\n"
                               "{Ab=23815.2}\n1.06112e9\n1.06112e9\n"),
                       "2381520", "23815.2"),
      curve_ei_US("bending stiffness a thousand times too small", Pile(kCurves_EI), "1.0e7",
                  "1.0e10"),
      curve_ei_US("bending stiffness a thousand times too large", Pile(kCurves_EI), "1.0e13",
                  "1.0e12"),
      real_curve_ei("SI bending stiffness in MN-m^2", Pile_SI(curves_SI), "200", "2e5"),
      largest_ei("EI typed in lb-ft^2", Pile(flat_curve), "5.13889e8", "8.15e8"),
      largest_ei("SI EI below the elastic floor", Pile_SI(flat_curve_SI), "2336", "2338"),
  };
  c.insert(c.end(), real_piles.begin(), real_piles.end());
  // Strands placed by hand on a square of half-side {a}: the second lies at 2a from the
  // first (the block shows that distance), clear of it from 0.5 in (12.7 mm).
  const std::string four_strands =
      "Manually-positioned strands\n1\n4\n{P=100000}\n0.2\n1 3 -{a=6} -{a=6}\n2 3 {a=6} -{a=6}\n"
      "3 3 {a=6} {a=6}\n4 3 -{a=6} {a=6}\n";
  const std::string spacing_US = "5\n40.0\n0\n24\n" + kConcrete + four_strands;
  std::string spacing_SI = "5\n12.192\n0\n609.6\n" + kConcrete_SI + four_strands;
  spacing_SI.replace(spacing_SI.find("{P=100000}"), 10, "400");
  const std::string spacing = "distance between its centre and strand 1's";
  c.push_back({"strands overlapping", "Strand_By_Hand_Spacing", Pile(spacing_US), "a", "0.2",
               "0.25", kRefused, kNormal, spacing, "0.4"});
  c.push_back({"SI strands overlapping on a 0.23 mm square", "Strand_By_Hand_Spacing",
               Pile_SI(spacing_SI), "a", "0.23", "6.35", kRefused, kNormal, spacing, "0.46"});
  return c;
}

const Value_Range* Row_Named(const std::string& name) {
  for (long i = 0; i < Value_Range_Count(); ++i)
    if (Value_Range_Rows()[i].name == name) return &Value_Range_Rows()[i];
  return nullptr;
}

bool Has_Line_With(const Lines& lines, const std::string& a, const std::string& b) {
  for (const std::string& l : lines)
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}

// The value as the message writes it: three decimals, or four significant digits.
std::string As_Written(const std::string& value) {
  const double v = std::strtod(value.c_str(), nullptr);
  char buf[64];
  if (v == 0.0 || std::fabs(v) >= 0.1)
    std::snprintf(buf, sizeof buf, "%.3f", v);
  else
    std::snprintf(buf, sizeof buf, "%.3E", v);
  return buf;
}

class Range_Runs : public In_Temp_Dir, public ::testing::WithParamInterface<Range_Case> {
 protected:
  Run_Result Run(const Range_Case& c, const std::string& value) {
    return run_input(Fill(Text(c.input), c.slot, value));
  }
};

TEST_P(Range_Runs, RefusesJustOutsideAndRunsOnTheBoundary) {
  const Range_Case& c = GetParam();
  const Value_Range* row = Row_Named(c.row);
  ASSERT_NE(row, nullptr) << c.row;

  const Run_Result out = Run(c, c.outside);
  EXPECT_EQ(out.status, c.outside_status) << ::testing::PrintToString(out.report);
  if (c.outside_status == kRefused && Names_Related_Values(*row)) {
    // The block names the value beside its own name (the row's up to ", with"), then the
    // values it is held to, and asks to check those; the wording has tests of its own.
    const std::string own =
        std::string(row->value).substr(0, std::string(row->value).find(", with"));
    const std::string field = c.field.empty() ? own : c.field;
    const std::string value = field + " " + As_Written(c.shown.empty() ? c.outside : c.shown);
    EXPECT_TRUE(Has_Line_With(out.report, value, "; give ")) << value;
    EXPECT_TRUE(Has_Line_With(out.report, value, ", or ")) << value;
    EXPECT_TRUE(Has_Line_With(out.messages, value, ", or ")) << value;
  } else if (c.outside_status == kRefused) {
    // The block names the value as input with its unit and the range, in both files.
    const std::string field = c.field.empty() ? std::string(row->value) : c.field;
    const std::string value = field + " " + As_Written(c.shown.empty() ? c.outside : c.shown);
    const std::string range(Range_Text(*row).view());
    EXPECT_TRUE(Has_Line_With(out.report, value, "give a value")) << value;
    EXPECT_TRUE(Has_Line_With(out.report, range, "give a value")) << range;
    EXPECT_TRUE(Has_Line_With(out.messages, value, range)) << value;
  }
  if (c.outside_status == kRefused) {
    // Nothing was computed: no section pass, no load case.
    EXPECT_EQ(Count_Starting(out.messages, "Starting computation of nonlinear bending stiffness"),
              0u);
  }

  const Run_Result in = Run(c, c.inside);
  if (c.inside_status == kNormal) {
    EXPECT_LE(in.status, 0) << ::testing::PrintToString(in.report);
  } else {
    EXPECT_EQ(in.status, c.inside_status);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, Range_Runs, ::testing::ValuesIn(Cases()), testing::Name_Of_Case());

// Every row that refuses a value has a case here.
TEST(Range_Table, EveryRowWithBoundsHasACase) {
  std::set<std::string> covered;
  for (const Range_Case& c : Cases()) covered.insert(c.row);
  for (long i = 0; i < Value_Range_Count(); ++i) {
    const Value_Range& row = Value_Range_Rows()[i];
    if (row.applies == nullptr) continue;    // a row the table only documents
    if (row.magnitude != nullptr) continue;  // the rows of magnitudes have tests of their own
    EXPECT_TRUE(covered.count(std::string(row.name)) == 1) << row.name;
  }
}

// Real piles pass the relation rows and the values just beyond their bounds do not, in
// both unit systems; the bounds by hand (round bar of 1.128 in: 0.99933 in^2; solid
// round section of 24 in: 16286.016 in^4; 56.25 psi: 387.83010 kPa).
TEST(Range_Relations_Table, RealPilesPassAndTheValuesBeyondDoNot) {
  struct Case {
    const char* name;
    const char* row;
    bool si;
    void (*set)(Pile_Section&);
    double v;
    bool passes;
    long j = 1;
  };
  const auto pipe_96 = [](Pile_Section& S) { S.Section_Diameter = 96.0; };
  const auto pipe_24 = [](Pile_Section& S) { S.Section_Diameter = 24.0; };
  const auto pipe_SI = [](Pile_Section& S) { S.Section_Diameter = 0.6096; };
  const auto fc_4000 = [](Pile_Section& S) { S.Concrete_fc = 4000.0; };
  const auto bar_1128 = [](Pile_Section& S) { S.Circle_Bar_Diameter = 1.128; };
  const auto bar_51_SI = [](Pile_Section& S) { S.Circle_Bar_Diameter = 0.051; };
  const auto rect_24 = [](Pile_Section& S) {
    S.i_Section_Type = Section_Rectangular_Concrete;
    S.Rect_Width = S.Rect_Depth = 24.0;
  };
  const auto elastic_pipe_24 = [](Pile_Section& S) {
    S.i_Elastic_Shape = Shape_Circular_Pipe;
    S.Shape_Width_Top = 24.0;
  };
  const auto hp_14 = [](Pile_Section& S) {  // a 14 in H-pile: flange 14.695 in, depth 13.83 in
    S.i_Elastic_Shape = Shape_H_Strong_Axis;
    S.Shape_Width_Top = 14.695;
    S.Shape_Depth_Top = 13.83;
  };
  const auto monopile = [](Pile_Section& S) {  // 10 m, as a pipe of 394 in
    S.i_Elastic_Shape = Shape_Circular_Pipe;
    S.Shape_Width_Top = 394.0;
  };
  const auto strands_in_void = [](Pile_Section& S) {
    S.Section_Diameter = 24.0;
    S.Void_Diameter = 10.0;
    S.Bar_Diameter(1) = 0.5;
  };
  const auto two_strands = [](Pile_Section& S) {
    S.Section_Diameter = 24.0;
    S.Bar_Diameter(1) = S.Bar_Diameter(2) = 0.5;
    S.Bar_X(1) = -0.25;
    S.Bar_X(2) = 0.25;
  };
  const Case cases[] = {
      {"a monopile's wall of D/t 480", "Pipe_Wall_Proportion", false, pipe_96, 0.2, true},
      {"a wall of D/t 600", "Pipe_Wall_Proportion", false, pipe_96, 0.16, false},
      {"a 24 in pipe with a 2 in wall", "Pipe_Wall_Proportion", false, pipe_24, 2.0, true},
      {"a wall of a fifth of the diameter", "Pipe_Wall_Proportion", false, pipe_24, 4.8, true},
      {"a wall of 4.9 in", "Pipe_Wall_Proportion", false, pipe_24, 4.9, false},
      {"SI wall of 1.25 mm", "Pipe_Wall_Proportion", true, pipe_SI, 1.25, true},
      {"SI wall of 1.2 mm", "Pipe_Wall_Proportion", true, pipe_SI, 1.2, false},
      {"SI wall of 122 mm", "Pipe_Wall_Proportion", true, pipe_SI, 122.0, false},
      {"a casing of D/t 10.4", "Casing_Wall_Proportion", false, pipe_24, 2.3, true},
      {"a casing of D/t 9.6", "Casing_Wall_Proportion", false, pipe_24, 2.5, false},
      {"a void of a tenth", "Void_Proportion", false, pipe_24, 2.4, true},
      {"a void below a tenth", "Void_Proportion", false, pipe_24, 2.3, false},
      {"a cylinder pile's void", "Void_Proportion", false, pipe_96, 80.0, true},
      {"a chamfer of 2 in on a 10 in pile", "Corner_Chamfer_Proportion", false,
       [](Pile_Section& S) { S.Section_Diameter = 10.0; }, 2.0, true},
      {"a chamfer of 2.1 in on a 10 in pile", "Corner_Chamfer_Proportion", false,
       [](Pile_Section& S) { S.Section_Diameter = 10.0; }, 2.1, false},
      {"f'c of 56.25 psi", "Concrete_fc_Default_Tensile", false, fc_4000, 56.25, false},
      {"f'c of 56.26 psi", "Concrete_fc_Default_Tensile", false, fc_4000, 56.26, true},
      {"SI f'c of 387.83 kPa", "Concrete_fc_Default_Tensile", true, fc_4000, 387.83, false},
      {"SI f'c of 387.84 kPa", "Concrete_fc_Default_Tensile", true, fc_4000, 387.84, true},
      {"a confined peak of 2.3 f'c", "Concrete_Curve_Peak", false, fc_4000, 9200.0, true},
      {"a peak of four times f'c", "Concrete_Curve_Peak", false, fc_4000, 16000.0, true},
      {"a peak just above four times f'c", "Concrete_Curve_Peak", false, fc_4000, 16001.0, false},
      {"a peak of a quarter of f'c", "Concrete_Curve_Peak", false, fc_4000, 1000.0, true},
      {"a peak below a quarter of f'c", "Concrete_Curve_Peak", false, fc_4000, 999.0, false},
      {"a #9 bar", "Circle_Bar_Area_Round", false, bar_1128, 1.0, true},
      {"a bundle of four #9 bars as one", "Circle_Bar_Area_Round", false, bar_1128, 4.0, true},
      {"a tenth of a #9 bar", "Circle_Bar_Area_Round", false, bar_1128, 0.1, true},
      {"below a tenth of a #9 bar", "Circle_Bar_Area_Round", false, bar_1128, 0.0999, false},
      {"ten times a #9 bar", "Circle_Bar_Area_Round", false, bar_1128, 9.99, true},
      {"above ten times a #9 bar", "Circle_Bar_Area_Round", false, bar_1128, 10.0, false},
      {"SI hollow bar of 51 mm and 890 mm^2", "Circle_Bar_Area_Round", true, bar_51_SI, 890.0,
       true},
      {"SI bar area in cm^2", "Circle_Bar_Area_Round", true, bar_51_SI, 8.9, false},
      {"a bar cover of half an inch", "Rebar_Cover_Least", false, pipe_24, 0.5, true},
      {"a bar cover of 0.49 in", "Rebar_Cover_Least", false, pipe_24, 0.49, false},
      {"SI bar cover of 12.7 mm", "Rebar_Cover_Least", true, pipe_SI, 12.7, true},
      {"SI strand cover of 12.6 mm", "Strand_Cover_Least", true, pipe_SI, 12.6, false},
      {"bars just below the section", "Bars_Area_Section", false, rect_24, 575.0, true},
      {"bars of the section's area", "Bars_Area_Section", false, rect_24, 576.0, false},
      {"a plastic pile", "Elastic_Modulus_Least", false, pipe_24, 150000.0, true},
      {"timber", "Elastic_Modulus_Least", false, pipe_24, 1.2e6, true},
      {"a modulus of 29000 psi", "Elastic_Modulus_Least", false, pipe_24, 29000.0, false},
      {"SI plastic pile", "Elastic_Modulus_Least", true, pipe_SI, 1034214.0, true},
      {"SI modulus of 344737 kPa", "Elastic_Modulus_Least", true, pipe_SI, 344737.0, false},
      // One amount in both unit systems: within half the sixth digit of 344737.86 kPa
      // (0.5 kPa, 0.0725 psi) a value counts as on the bound.
      {"SI twin of 50000 psi", "Elastic_Modulus_Least", true, pipe_SI, 344737.85, true},
      {"SI modulus of 344737.4 kPa", "Elastic_Modulus_Least", true, pipe_SI, 344737.4, true},
      {"SI modulus of 344737.3 kPa", "Elastic_Modulus_Least", true, pipe_SI, 344737.3, false},
      {"a modulus of 50000 psi", "Elastic_Modulus_Least", false, pipe_24, 50000.0, true},
      {"a modulus of 49999.95 psi", "Elastic_Modulus_Least", false, pipe_24, 49999.95, true},
      {"a modulus of 49999.9 psi", "Elastic_Modulus_Least", false, pipe_24, 49999.9, false},
      {"a pipe transformed for its concrete", "Shape_Inertia_Top_Outline", false, elastic_pipe_24,
       48858.0, true},
      {"beyond three solid outlines", "Shape_Inertia_Top_Outline", false, elastic_pipe_24, 48859.0,
       false},
      {"an H-pile", "Shape_Inertia_Top_Outline", false, hp_14, 904.0, true},
      {"an H-pile's inertia in ft^4 slipped", "Shape_Inertia_Top_Outline", false, hp_14,
       904.0 * 20736.0, false},
      {"a monopile's area", "Shape_Area_Top_Outline", false, monopile, 4870.0, true},
      {"a monopile's area in ft^2 slipped", "Shape_Area_Top_Outline", false, monopile,
       4870.0 * 144.0, false},
      {"cracked concrete of 24 in", "Curve_EI_Width", false, pipe_24, 0.1 * 3.6e6 * 16286.0, true},
      {"a steel pipe of 24 in", "Curve_EI_Width", false, pipe_24, 29.0e6 * 2549.35, true},
      {"below 10000 psi on 24 in", "Curve_EI_Width", false, pipe_24, 1.62e8, false},
      {"above 100000000 psi on 24 in", "Curve_EI_Width", false, pipe_24, 1.63e12, false},
      {"SI cracked concrete of 609.6 mm", "Curve_EI_Width", true, pipe_SI, 2.0e4, true},
      {"SI EI in MN-m^2", "Curve_EI_Width", true, pipe_SI, 20.0, false},
      // The floor 1.6286016e8 lb-in^2 on 24 in, 467.37848 kN-m^2 on 609.6 mm, and the ceiling
      // 1.6286016e12 lb-in^2, 4673784.8 kN-m^2: one amount within half their sixth digits
      // (0.0005 and 5 kN-m^2, 174 and 1.74e6 lb-in^2).
      {"SI twin of the floor on 609.6 mm", "Curve_EI_Width", true, pipe_SI, 467.378482, true},
      {"SI floor as printed", "Curve_EI_Width", true, pipe_SI, 467.378, true},
      {"SI EI below the floor", "Curve_EI_Width", true, pipe_SI, 467.3779, false},
      {"the floor on 24 in", "Curve_EI_Width", false, pipe_24, 162860163.0, true},
      {"EI below the floor on 24 in", "Curve_EI_Width", false, pipe_24, 162859900.0, false},
      {"SI ceiling as printed", "Curve_EI_Width", true, pipe_SI, 4673780.0, true},
      {"SI EI above the ceiling", "Curve_EI_Width", true, pipe_SI, 4673790.0, false},
      {"the ceiling on 24 in", "Curve_EI_Width", false, pipe_24, 1628603000000.0, true},
      {"EI above the ceiling on 24 in", "Curve_EI_Width", false, pipe_24, 1628604000000.0, false},
      {"cracked concrete's curve starting uncracked", "Curve_EI_Largest", false, pipe_24,
       0.9 * 3.6e6 * 16286.0, true},
      {"a plastic pile of 24 in", "Curve_EI_Largest", false, pipe_24, 150000.0 * 16286.0, true},
      {"a pipe of D/t 400 on 96 in", "Curve_EI_Largest", false, pipe_96,
       29.0e6 * 3.14159265 / 64.0 * (std::pow(96.0, 4) - std::pow(95.52, 4)), true},
      {"at the elastic floor on 24 in", "Curve_EI_Largest", false, pipe_24, 8.144e8, true},
      {"below the elastic floor on 24 in", "Curve_EI_Largest", false, pipe_24, 8.142e8, false},
      {"7.4e10 lb-in^2 typed in lb-ft^2", "Curve_EI_Largest", false, pipe_24, 7.4e10 / 144.0,
       false},
      {"SI at the elastic floor on 609.6 mm", "Curve_EI_Largest", true, pipe_SI, 2337.0, true},
      {"SI below the elastic floor on 609.6 mm", "Curve_EI_Largest", true, pipe_SI, 2336.0, false},
      {"a strand at the void's edge", "Strand_By_Hand_Void", false, strands_in_void, 5.25, true},
      {"a strand into the void", "Strand_By_Hand_Void", false, strands_in_void, 5.2, false},
      {"strands on each other's edge", "Strand_By_Hand_Spacing", false, two_strands, 0.5, true, 2},
      {"strands overlapping", "Strand_By_Hand_Spacing", false, two_strands, 0.49, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Value_Range* row = Row_Named(c.row);
    ASSERT_NE(row, nullptr);
    static const Pile_Section blank{};
    Pile_Section& S = M.sections.Pile_Section(1);
    S = blank;
    c.set(S);
    M.options.IUNITS = c.si ? SI : USCS;
    EXPECT_EQ(Value_In_Range(*row, 1, c.v, c.j), c.passes) << c.v;
  }
}

using Range_Order = In_Temp_Dir;

// Of two values out of range the first in reading order is named: the values of one line
// or row of a record come before those of the next.
TEST_F(Range_Order, NamesTheFirstValueOutOfRangeInReadingOrder) {
  struct Case {
    std::string name;
    Input input;
    std::string named, passed_over;
  };
  const Case cases[] = {
      {"GROUPEFF rows",
       With_More("UsePYModifiers YES\n", "GROUPEFF\n2\n1 0.0 1.0 0\n2 50.0 -0.1 1.0\n"),
       "y-multiplier 0.000", "p-multiplier"},
      {"lines of a sand layer", Soil("6 0.0 10.0\n115 -35 0\n-115 35 0\n"),
       "friction angle -35.000", "effective unit weight"},
      // A relation is checked once the last of its values is read: the strands placed by
      // the engine are known when their force is read, those placed by hand after the loss.
      {"force of strands placed by the engine before the loss",
       Pile("5\n40.0\n0\n24\n" + kConcrete + Strands("0", "3", "1000000", "1.5")),
       "prestressing force 1000000.000 lb with the strands' area", "loss"},
      {"loss before the force of strands placed by hand",
       Pile("5\n40.0\n0\n24\n" + kConcrete + Strands_By_Hand("1000000", "1.5")), "loss 1.500",
       "prestressing force"},
      {"cover before the void", Pile("8\n40.0\n0\n18\n16\n0.75\n" + kConcrete + Strands("1", "9")),
       "cover 9.000", "void diameter"},
      {"wall at the top before the wall at the bottom",
       Pile("11\n40.0\n3\n29000000\n24\n24\n13\n-1\n36.9\n36.9\n2549\n2549\n"),
       "wall thickness at the top 13.000 in with the diameter at the top 24.000 in",
       "depth or wall thickness at the bottom"},
      {"top line of a clay before its bottom line", Soil("1 0.0 10.0\n110 -1 0.01\n110 500 2\n"),
       "undrained shear strength (cohesion) at the top line -1.000", "e50"},
      {"e50 of the top line before the bottom line's unit weight",
       Soil("1 0.0 10.0\n110 500 2\n-110 500 0.01\n"), "e50 2.000", "effective unit weight"},
      // A relation comes after every other row over its points: bar 2's own area before bar
      // 1's area against its diameter (50 in^2 for a 1 in bar, 64 times its round area), also
      // where no other row of the section stands between them (a tensile strength given).
      {"every bar's own area before a bar's area with its diameter",
       Pile("0\n40.0\n0\n24\n24\n4000\n0.75\nOverride concrete tensile strength\n400\n"
            "Use internal stress-strain curve for concrete\n"
            "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n"
            "29000000\n2\n1 8 1.0 50 -9 9\n2 8 1.0 -0.79 9 9\n"),
       "bar 2: bar area -0.790", "bar area 50.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result out = run_input(Fill(Text(c.input), "", ""));  // every slot its default
    EXPECT_EQ(out.status, kRefused) << ::testing::PrintToString(out.report);
    EXPECT_TRUE(Has_Line_With(out.report, c.named, "; give ")) << c.named;
    EXPECT_FALSE(Has_Line_With(out.report, c.passed_over, "; give ")) << c.passed_over;
  }
}

}  // namespace
}  // namespace kavro::whole_run

namespace kavro::whole_run {
namespace {

using Range_Relations = In_Temp_Dir;

// A line of `lines` holds `a` and `b`; the lines are shown when none does.
::testing::AssertionResult Shows_Line(const Lines& lines, const std::string& a,
                                      const std::string& b = "") {
  if (Has_Line_With(lines, a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(lines);
}

// A bound that a row says in words is given as a figure too, in the run's units and with
// its decimal symbol, beside the values it is taken from: the figures by hand (16 strands
// of 0.153 in^2 (2.448 in^2) at 270 ksi break at 660960 lb; eight of 98.71 mm^2 (789.676
// mm^2) at 1861.584 MPa at 1470.048 kN; the bars of a 30 in shaft leave the offset
// 15 - 11.436 - 0.564 = 3 in, their cover; 7.5 sqrt(50) = 53.033 psi).
TEST_F(Range_Relations, BoundsInWordsAreGivenAsFiguresToo) {
  struct Case {
    const char* name;
    Input input;
    std::string slot, value, line;
    std::int32_t decimal = KAVRO_DECIMAL_POINT;
  };
  const std::string pipe = "4\n40.0\n0\n24\n{t=0.5}\n36000\n29000000\n";
  const std::string pipe_SI = "4\n12.192\n0\n609.6\n{t=12.7}\n248211\n199947961\n";
  const Case cases[] = {
      {"force on 16 strands",
       Pile("5\n40.0\n0\n24\n" + kConcrete +
            "Autoposition strands\n1\n3\n16\n{P=200000}\n0.2\n2\n0\n"),
       "P", "1000000",
       "1000000.000 lb with the strands' area 2.448 in^2 and their tensile strength 270000.000 "
       "psi; give a force of at most the strands' area times their tensile strength (660960.000 "
       "lb), or check the strands."},
      {"SI force on eight strands", Pile_SI(kRound_Prestressed_SI), "P", "1470.1",
       "1470.100 kN with the strands' area 789.676 mm^2 and their tensile strength 1861584.468 "
       "kPa; give a force of at most the strands' area times their tensile strength (1470.048 "
       "kN), or check the strands."},
      {"cage offset", Pile(kShaft_30), "off", "11",
       "cage offset 11.000 in with the cover 3.000 in; give an offset of at most the cover "
       "(3.000 in), or check the cover."},
      {"wall of a pipe at most half its diameter", Pile(kElastic_Pipe_Slots), "tt", "100",
       "100.000 in with the diameter at the top 24.000 in; give a wall of at most half the "
       "diameter at the top (12.000 in), or check the diameter at the top."},
      {"wall of a pipe in proportion", Pile(pipe), "t", "6",
       "wall thickness 6.000 in with the diameter 24.000 in; give a wall from a 500th to a fifth "
       "of the diameter (4.800E-02 to 4.800 in), or check the diameter."},
      {"SI wall of a pipe in proportion, decimal commas", Pile_SI(pipe_SI), "t", "1",
       "wall thickness 1,000 mm with the diameter 609,600 mm; give a wall from a 500th to a fifth "
       "of the diameter (1,219 to 121,920 mm), or check the diameter.",
       KAVRO_DECIMAL_COMMA},
      {"f'c with the default tensile strength", Pile(kShaft), "fc", "50",
       "f'c 50.000 psi with the default tensile strength 53.033 psi; give an f'c above the "
       "strength at which the default tensile strength, 7.5 sqrt(f'c) in psi, reaches f'c "
       "(56.250 psi), or give the tensile strength of a weaker concrete (Override concrete "
       "tensile strength)."},
      {"SI f'c with the default tensile strength",
       Pile_SI("1\n12.192\n0\n762\n{fc=27579}\n19\nUse default concrete tensile strength\n"
               "Use internal stress-strain curve for concrete\n" +
               Bar_Circle("10", "28.65\n645", "76.2", true)),
       "fc", "350", "f'c 350.000 kPa with the default tensile strength 368.430 kPa; give an f'c"},
      {"SI f'c bound",
       Pile_SI("1\n12.192\n0\n762\n{fc=27579}\n19\nUse default concrete tensile "
               "strength\nUse internal stress-strain curve for concrete\n" +
               Bar_Circle("10", "28.65\n645", "76.2", true)),
       "fc", "350", "(387.830 kPa), or give the tensile strength of a weaker concrete"},
      {"layer bottom above its top",
       With_Soil("3\n16 0.0 10.0\n110 100\n110 100\n16 10.0 {b=20.0}\n110 100\n110 100\n"
                 "16 20.0 50.0\n110 100\n110 100\n"),
       "b", "9",
       "bottom depth 9.000 ft with the top of the layer 10.000 ft; give a bottom depth of at least "
       "the top of the layer (10.000 ft), or check the bottom of layer 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result out = run_input(Fill(Text(c.input), c.slot, c.value), c.decimal);
    EXPECT_EQ(out.status, kRefused);
    EXPECT_TRUE(Shows_Line(out.report, c.line));
    EXPECT_TRUE(Shows_Line(out.messages, c.line));
  }
}

// Either sign of the offset moves the bars as far: the block shows its magnitude.
TEST_F(Range_Relations, RefusesANegativeCageOffsetByItsMagnitude) {
  for (const char* offset : {"-11", "-3.001"}) {
    SCOPED_TRACE(offset);
    const Run_Result out = run_input(Fill(Text(Pile(kShaft_30)), "off", offset));
    EXPECT_EQ(out.status, kRefused);
    const std::string shown = "magnitude of the cage offset " + As_Written(offset + 1) + " in";
    EXPECT_TRUE(Shows_Line(out.report, shown, "give an offset of at most the cover"));
  }
}

// The block writes the run's decimal symbol in both files, in the value and in the range.
TEST_F(Range_Relations, BlockWritesTheDecimalSymbolOfTheRun) {
  Input in = Soil_SI(Layer_Lines("1 0.0 3.0", "{uw=17.3} 24 0.01"));
  const Run_Result comma = run_input(Fill(Text(in), "uw", "-1"), KAVRO_DECIMAL_COMMA);
  EXPECT_EQ(comma.status, kRefused);
  const std::string line =
      "top line: effective unit weight -1,000 kN/m^3; give a value of 0 or "
      "more.";
  EXPECT_TRUE(Shows_Line(comma.report, line));
  EXPECT_TRUE(Shows_Line(comma.messages, line));
  const Run_Result point = run_input(Fill(Text(in), "uw", "-1"), KAVRO_DECIMAL_POINT);
  EXPECT_TRUE(Shows_Line(point.report, "effective unit weight -1.000 kN/m^3;"));

  // A small value in its scientific form, and a bound with decimals.
  const Run_Result e =
      run_input(Fill(Text(Soil_SI(kSoft_Clay_SI)), "cu", "-0.0005"), KAVRO_DECIMAL_COMMA);
  EXPECT_TRUE(Shows_Line(e.messages, "at the top line -5,000E-04 kPa;"));
  Value_Range row = *Row_Named("Epsilon_50");
  row.hi = {Range_Bound::Below, 0.25};
  EXPECT_EQ(Range_Text(row, Decimal::Comma).view(), "below 0,25");
  EXPECT_EQ(Range_Text(row).view(), "below 0.25");
}

// A residual strength of 0 or less at both lines of a hybrid liquefied sand comes from the
// blow count: such a layer runs, and as the layer with 0 at both lines, in both unit
// systems and both orders.
TEST_F(Range_Relations, ResidualStrengthOfZeroOrLessAtBothLinesComesFromTheBlowCount) {
  struct Case {
    const char* name;
    bool si;
    const char *top, *bottom;
  };
  const Case cases[] = {{"-200 and -100 psf", false, "-200", "-100"},
                        {"0 and -400 psf", false, "0", "-400"},
                        {"-9.576 and 0 kPa", true, "-9.576", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto layer = [&](const std::string& top, const std::string& bottom) {
      const std::string uw = c.si ? "17.3" : "110";
      const std::string lines = "9 0.0 " + std::string(c.si ? "3.0" : "10.0") + "\n" + uw + " 10 " +
                                top + " 0\n" + uw + " 10 " + bottom + " 0\n";
      return Fill(Text(c.si ? Soil_SI(lines) : Soil(lines)), "", "");
    };
    const Run_Result given = run_input(layer(c.top, c.bottom));
    const Run_Result zero = run_input(layer("0", "0"));
    EXPECT_LE(given.status, 0) << ::testing::PrintToString(given.report);
    EXPECT_LE(zero.status, 0);
    const auto a = Records(given.plot, "Line 13:"), b = Records(zero.plot, "Line 13:");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_GE(a[0].size(), 2u);
    ASSERT_GE(b[0].size(), 2u);
    EXPECT_EQ(a[0][1], b[0][1]);
  }
}

// Around a void the strands placed by the engine may not hold one at the centre; an even
// number on a square and every circle of two strands or more leave the centre free, and a
// solid pile keeps its centre strand. The block names the strands and their pattern.
TEST_F(Range_Relations, StrandsAroundAVoidLeaveTheCentreFree) {
  struct Case {
    const char* name;
    std::string section;
    std::int32_t status;
  };
  const std::string square_void = "8\n40.0\n0\n24\n10\n0.75\n" + kConcrete;
  const Case cases[] = {
      {"17 strands of pattern 1 around the void", square_void + Strands_Of("17", "1"), kRefused},
      {"16 strands of pattern 1 around the void", square_void + Strands_Of("16", "1"), kNormal},
      {"18 strands of pattern 2 around the void", square_void + Strands_Of("18", "2"), kNormal},
      {"17 strands on a circle around the void", square_void + Strands_Of("17", "0"), kNormal},
      {"17 strands of pattern 1 in a solid pile",
       "7\n40.0\n0\n24\n0.75\n" + kConcrete + Strands_Of("17", "1"), kNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run_Result out = run_input(Fill(Text(Pile(c.section)), "", ""));
    if (c.status == kRefused) {
      EXPECT_EQ(out.status, kRefused);
      EXPECT_TRUE(Shows_Line(out.report,
                             "Section 1 (type 8), 17 strands in pattern 1: void diameter 10.000 in "
                             "with a strand at the centre; give a void of 0 (no void) where a "
                             "strand lies at the centre, or check the number of strands and their "
                             "pattern."));
      EXPECT_TRUE(Shows_Line(out.messages, "17 strands in pattern 1: void diameter"));
    } else {
      EXPECT_LE(out.status, 0) << ::testing::PrintToString(out.report);
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
