// The input file of a pile analysis on one 24 in elastic pipe (E 3.6e6 psi), free head, one
// lateral shear at the head, in US customary or SI units: the pile the soil runs share, so
// that only the soil, the mesh and the printed depths differ between them.
#pragma once

#include <cstdio>
#include <string>

namespace kavro::whole_run {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kArea = kPi * 144.0;               // in^2
inline constexpr double kInertia = kPi * 331776.0 / 64.0;  // in^4
inline constexpr double kE = 3.6e6;                        // psi
inline constexpr double kPsi_To_kPa = 6.894757293168;
inline constexpr double kPcf_To_kN_per_m3 = 0.157087463844;

// A number of an input file, to `digits` significant digits.
inline std::string Input_Number(double v, int digits) {
  char b[40];
  std::snprintf(b, sizeof b, "%.*g", digits, v);
  return b;
}

struct Elastic_Pipe_Input {
  std::string title;
  bool si = false;
  std::string length;  // pile length as written, ft or m
  int increments = 100;
  std::string tolerance;  // convergence tolerance as written, in or m
  std::string shear;      // head shear as written, lb or kN
  std::string soil;       // the SOIL LAYERS section in the run's units
  std::string depths;     // printed p-y curves (ft or m below the pile head); empty for none
  int digits = 12;        // of the pile's section properties
};

inline std::string Elastic_Pipe_Input_File(const Elastic_Pipe_Input& p) {
  auto num = [&](double v) { return Input_Number(v, p.digits); };
  const std::string pile =
      p.length + "\n2\n" +
      (p.si ? num(kE * kPsi_To_kPa) + "\n609.6\n609.6\n" + num(kArea * 645.16) + "\n" +
                  num(kArea * 645.16) + "\n" + num(kInertia * 416231.4256) + "\n" +
                  num(kInertia * 416231.4256) + "\n"
            : num(kE) + "\n24.0\n24.0\n" + num(kArea) + "\n" + num(kArea) + "\n" + num(kInertia) +
                  "\n" + num(kInertia) + "\n");
  return "KAVROP9\nTITLE\n" + p.title + "\n\n\n\n\nOPTIONS\n" +
         (p.si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
         "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
         "ComputePileBuckling NO\nComputeShearCapacity NO\nComputeInteraction NO\n"
         "NumberPileIncrements\n" +
         std::to_string(p.increments) +
         "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n" + p.tolerance +
         "\nPrintPYCurves " + (p.depths.empty() ? "NO" : "YES") +
         "\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" +
         pile + "SOIL LAYERS\n" + p.soil + "LOADING\n1\n1 1 " + p.shear + " 0.0 0.0 1\n" +
         (p.depths.empty() ? "" : "DEPTHS OF PRINTED P-Y CURVES\n" + p.depths) + "END\n";
}

}  // namespace kavro::whole_run
