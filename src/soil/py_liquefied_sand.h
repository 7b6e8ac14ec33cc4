// The curve of liquefied sand at one point, p = Pd A (B y)^C (y in millimetres, p in kN/m)
// up to its upper limit, from the values the criterion has looked up there. The curve is
// formed in meters and kilonewtons; US customary values are converted on the way, and p(y)
// takes and gives the run's units. Arithmetic only: no model, no files.
#pragma once

namespace kavro {

struct Liquefied_Sand_Inputs {
  double b = 0.0;           // pile diameter
  double gamma = 0.0;       // average effective unit weight to the point
  double zg = 0.0;          // depth below the ground surface
  bool normalised = false;  // below the first layer: the depth of the same vertical stress
  bool us = false;          // US customary units (else SI)
};

struct Liquefied_Sand_Curve {
  double bm = 0.0;  // pile diameter, m
  double Pd = 0.0;  // diameter factor
  double zn = 0.0;  // depth of the curve, m
  double A = 0.0, B = 0.0, C = 0.0;
  bool capped = false;  // the curve at 150 mm reaches 15 kN/m: it ends at 15 Pd
  double Pmax = 0.0;    // the upper limit, run's units
  bool us = false;

  double p(double y) const;
  // The deflection where the curve reaches its upper limit (150 mm when not capped), in the
  // run's units.
  double Yu() const;
};

Liquefied_Sand_Curve fn_Liquefied_Sand_Curve(const Liquefied_Sand_Inputs& in);

}  // namespace kavro
