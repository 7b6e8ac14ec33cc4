// Whole runs whose printed p-y curves lie on a layer boundary, at the tip or on a battered
// pile below a section change: a printed curve is the curve of the pile and the soil at its
// depth, as a node there would have it. On a layer boundary that is the lower layer's,
// whatever else is printed; at the tip the layer the tip ends; on a battered pile the
// section at the curve's distance along the pile (its vertical depth over the cosine of
// the batter). Each case is held to a hand value of the criterion and to its twin a
// millionth of the pile length off, in US customary and SI units.
#include <gtest/gtest.h>
#include <kavro/kgo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/model.h"
#include "whole_run/whole_run_support.h"

namespace kavro::whole_run {
namespace {

constexpr double kIn_To_M = 0.0254;
constexpr double kPi = 3.141592653589793;

std::string Num(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

// A length in feet as the run's input gives it: feet, or meters in SI.
double Length(double ft, bool si) { return si ? ft * kFt_To_M : ft; }

// An elastic pipe section (E 29e6 psi) of `length_ft`, diameter d and wall t in inches,
// with its area and moment of inertia.
std::string Pipe(int number, double length_ft, double d, double t, bool si) {
  const double di = d - 2.0 * t;
  const double A = kPi / 4.0 * (d * d - di * di);
  const double I = kPi / 64.0 * (d * d * d * d - di * di * di * di);
  const double mm = si ? 25.4 : 1.0;
  const double E = si ? 29.0e6 * kPsi_To_KPa : 29.0e6;
  const std::string D = Num(d * mm), T = Num(t * mm), a = Num(A * mm * mm),
                    i = Num(I * mm * mm * mm * mm);
  return std::to_string(number) + "\n11\n" + Num(Length(length_ft, si)) + "\n3\n" + Num(E) + "\n" +
         D + "\n" + D + "\n" + T + "\n" + T + "\n" + a + "\n" + a + "\n" + i + "\n" + i + "\n";
}

struct Run_Input {
  bool si = false;
  std::string sections;           // the SECTIONS section's lines after its heading
  double batter_degrees = 0;      // pile batter
  std::string layers;             // the SOIL LAYERS section's lines after its heading
  std::vector<double> depths_ft;  // printed curves, feet below the pile head
};

// A pile of 100 increments, free head under 20 kips of shear.
std::string Input_File(const Run_Input& in) {
  std::string depths =
      "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(in.depths_ft.size()) + "\n";
  for (std::size_t k = 0; k < in.depths_ft.size(); ++k)
    depths += std::to_string(k + 1) + " " + Num(Length(in.depths_ft[k], in.si)) + "\n";
  return std::string("KAVROP9\nTITLE\nPrinted curves\n\n\n\n\nOPTIONS\n") +
         (in.si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
         "UsePYModifiers NO\nUseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\n"
         "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
         "ComputeShearCapacity NO\nComputeInteraction NO\nNumberPileIncrements\n100\n"
         "IterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n" +
         (in.si ? "2.54e-7" : "1e-5") +
         "\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
         "SECTIONS\n" +
         in.sections +
         // Always given: a run keeps the batter of the last input that gave one.
         "PILE BATTER AND SLOPE\n0.0\n" + Num(in.batter_degrees) + "\n" + "SOIL LAYERS\n" +
         in.layers + depths + "LOADING\n1\n1 1 " + (in.si ? Num(20000.0 / kLb_Per_KN) : "20000.0") +
         " 0.0 0.0 1\nEND\n";
}

// API sand (115 pcf, 32 degrees, k 60 pci) from the head to `boundary_ft`, weak rock (140
// pcf, qu 1000 psi, Eir 120,000 psi, RQD 60, k_rm 0.0005) from there to 50 ft.
std::string Sand_Over_Rock(double boundary_ft, bool si) {
  const double g = si ? kPcf_To_KN_M3 : 1.0, p = si ? kPsi_To_KPa : 1.0;
  const std::string sand = Num(115.0 * g) + " 32.0 " + Num(si ? 60.0 * kPci_To_KN_M3 : 60.0) + "\n";
  const std::string rock =
      Num(140.0 * g) + " " + Num(1000.0 * p) + " " + Num(120000.0 * p) + " 60.0 0.0005\n";
  const std::string at = Num(Length(boundary_ft, si));
  return "2\n7 0.0 " + at + "\n" + sand + sand + "10 " + at + " " + Num(Length(50.0, si)) + "\n" +
         rock + rock;
}

// A 24 in x 0.5 in pipe of 40 ft.
std::string One_Pipe(bool si) { return "1\n" + Pipe(1, 40.0, 24.0, 0.5, si); }

class Printed_Curve_Runs : public In_Temp_Dir {
 protected:
  std::vector<Curve> Curves(const Run_Input& in) {
    const Run_Result r = run_input(Input_File(in));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Count_Starting(r.messages, "The convergence criteria have been met for load case 1"),
              1u);
    // A layer whose only printed depth lies on its bottom holds none: no fault of the
    // assignment is reported.
    EXPECT_EQ(Count_Starting(r.messages, "ERROR 3 in computing"), 0u);
    return Printed_Curves(r.report);
  }
};

bool Is_Weak_Rock(const Curve& c) {
  return c.values.count("Pu") == 1 && c.values.count("Pus") == 0;
}

// A curve printed on the boundary of sand over weak rock, 4.4 ft below the head (a node of
// the vertical pile), is the rock's, as the node there: alone, with a deeper curve listed,
// on a vertical and on a battered pile (20 degrees), US customary and SI; and so is the
// curve of its twin a millionth of the pile length below the boundary. At the top of the
// rock (xr = 0) Pu = alpha_r qu b with alpha_r = 1 - RQD / 150 = 0.6: 0.6 x 1000 psi x 24
// in = 14400 lb/in, or 0.6 x 6894.757 kPa x 0.6096 m = 2521.827 kN/m. The sand's would be
// 671.8 lb/in (114.7 kN/m) on the vertical pile.
TEST_F(Printed_Curve_Runs, CurveOnALayerBoundaryIsTheLowerLayersWhateverElseIsPrinted) {
  const double boundary = 4.4, twin = 40.0e-6;  // ft
  for (const bool si : {false, true}) {
    const double pu = si ? 0.6 * 1000.0 * kPsi_To_KPa * 0.6096 : 0.6 * 1000.0 * 24.0;
    for (const double batter : {0.0, 20.0}) {
      for (const bool deeper : {false, true}) {
        for (const double at : {boundary, boundary + twin}) {
          const std::string what = std::string(si ? "SI" : "US") + ", batter " +
                                   std::to_string(batter) + (deeper ? ", a deeper curve" : "") +
                                   (at == boundary ? ", on the boundary" : ", the twin below");
          Run_Input in;
          in.si = si;
          in.sections = One_Pipe(si);
          in.batter_degrees = batter;
          in.layers = Sand_Over_Rock(boundary, si);
          in.depths_ft = deeper ? std::vector<double>{at, 10.0} : std::vector<double>{at};
          const std::vector<Curve> curves = Curves(in);
          ASSERT_EQ(curves.size(), in.depths_ft.size()) << what;
          const Curve& c = curves[0];
          EXPECT_TRUE(Is_Weak_Rock(c)) << what;
          EXPECT_EQ(c.values.at("Soil Layer Number"), 2.0) << what;
          // xr = 40e-6 ft at the twin raises Pu by 1.4 xr / b, some 3e-5 of it.
          EXPECT_NEAR(c.values.at("Pu"), pu, 1e-4 * pu) << what;
          EXPECT_NEAR(c.values.at("Depth of p-y curve below pile head"), Length(boundary, si), 1e-3)
              << what;
        }
      }
    }
  }
}

// A curve printed at the tip on the bottom of the sand, where the rock begins, is the
// sand's, as the tip node: the deepest printed depth at the tip stays in the layer it
// ends. Its twin a millionth of the pile length above the tip gives the same curve. The
// battered pile (20 degrees) ends at 40 cos 20 = 37.588 ft below the head.
TEST_F(Printed_Curve_Runs, CurveAtTheTipOnALayerBoundaryIsTheLayerTheTipEnds) {
  for (const bool si : {false, true}) {
    for (const double batter : {0.0, 20.0}) {
      const double tip = 40.0 * std::cos(batter * kPi / 180.0);
      std::vector<Curve> twins[2];
      for (const int k : {0, 1}) {
        Run_Input in;
        in.si = si;
        in.sections = One_Pipe(si);
        in.batter_degrees = batter;
        in.layers = Sand_Over_Rock(tip, si);
        in.depths_ft = {10.0, k == 0 ? tip : tip - 40.0e-6};
        twins[k] = Curves(in);
      }
      const std::string what = std::string(si ? "SI" : "US") + ", batter " + std::to_string(batter);
      ASSERT_EQ(twins[0].size(), 2u) << what;
      ASSERT_EQ(twins[1].size(), 2u) << what;
      const Curve &at_tip = twins[0][1], &above = twins[1][1];
      EXPECT_EQ(at_tip.values.at("Soil Layer Number"), 1.0) << what;
      EXPECT_FALSE(Is_Weak_Rock(at_tip)) << what;
      const double pu = above.values.at("Pu");
      EXPECT_NEAR(at_tip.values.at("Pu"), pu, 1e-5 * pu) << what;
    }
  }
}

// A pile battered at 20 degrees, a 36 in x 0.75 in pipe to 20 ft along the pile and a 24 in
// x 0.5 in pipe below, in soft clay (60 pcf, cu 1000 psf, e50 0.01) from the head: the
// section change lies 20 cos 20 = 18.794 ft below the head. A curve there is the upper
// section's (a node on a change belongs to the upper section), as its twin a millionth of
// the pile length above; the twin below and the curves at 19.0 and 19.6 ft (20.22 and
// 20.86 ft along the pile) are the 24 in pipe's. Soft clay's resistance of flat ground at
// the depth z below the ground, pu_s = 3 cu b + gamma b z + J cu z with J = 0.5: at 19.0 ft
// (228 in), 3 x 6.9444 psi x 24 + 0.034722 pci x 24 x 228 + 0.5 x 6.9444 x 228 = 500 + 190
// + 791.667 = 1481.667 lb/in; at 19.6 ft (235.2 in) 500 + 196 + 816.667 = 1512.667 lb/in.
TEST_F(Printed_Curve_Runs, CurveOnABatteredPileTakesTheSectionAtItsDistanceAlongThePile) {
  const double change = 20.0 * std::cos(20.0 * kPi / 180.0), twin = 40.0e-6;  // ft
  const struct {
    double depth_ft, diameter_in;
  } points[] = {
      {change - twin, 36.0}, {change, 36.0}, {change + twin, 24.0}, {19.0, 24.0}, {19.6, 24.0}};
  for (const bool si : {false, true}) {
    Run_Input in;
    in.si = si;
    in.sections = "2\n" + Pipe(1, 20.0, 36.0, 0.75, si) + Pipe(2, 20.0, 24.0, 0.5, si);
    in.batter_degrees = 20.0;
    const std::string clay = Num(si ? 60.0 * kPcf_To_KN_M3 : 60.0) + " " +
                             Num(si ? 1000.0 * kPsi_To_KPa / 144.0 : 1000.0) + " 0.01\n";
    in.layers = "1\n1 0.0 " + Num(Length(50.0, si)) + "\n" + clay + clay;
    for (const auto& p : points) in.depths_ft.push_back(p.depth_ft);
    const std::vector<Curve> curves = Curves(in);
    ASSERT_EQ(curves.size(), 5u) << (si ? "SI" : "US");
    // The hand values in the run's units: cu and the unit weight per inch (or meter).
    const double cu = si ? 1000.0 * kPsi_To_KPa / 144.0 : 1000.0 / 144.0;
    const double gamma = si ? 60.0 * kPcf_To_KN_M3 : 60.0 / 1728.0;
    for (std::size_t k = 0; k < 5; ++k) {
      const std::string what = std::string(si ? "SI" : "US") + ", curve at " +
                               std::to_string(points[k].depth_ft) + " ft";
      const double b = si ? points[k].diameter_in * kIn_To_M : points[k].diameter_in;
      const double z = si ? points[k].depth_ft * kFt_To_M : points[k].depth_ft * 12.0;
      const double pu = 3.0 * cu * b + gamma * b * z + 0.5 * cu * z;
      EXPECT_NEAR(curves[k].values.at("Pile diameter"),
                  si ? 25.4 * points[k].diameter_in : points[k].diameter_in, 1e-9)
          << what;
      EXPECT_NEAR(curves[k].values.at("Static pu_s for flat ground"), pu, 1e-3) << what;
    }
    if (!si) {
      EXPECT_NEAR(curves[3].values.at("Static pu_s for flat ground"), 1481.667, 1e-3);
      EXPECT_NEAR(curves[4].values.at("Static pu_s for flat ground"), 1512.667, 1e-3);
    }
  }
}

}  // namespace
}  // namespace kavro::whole_run
