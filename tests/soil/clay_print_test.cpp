// The print mode of the five clay criteria: the block of each output depth, its p-y table
// and its plot records Line 7 and Line 8, static and cyclic, US customary and SI, on the
// soils of the hand figures (10 ft below a ground surface at the pile head, b = 24 in).
// The expected texts were formed from the blocks' line lists and the curves' equations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "clay_fixture.h"

namespace kavro::soil_test {
namespace {

using Lines = std::vector<std::string>;

const Lines kSoft_Clay_Static_Report = {
    "",
    "",
    "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equiv. depth of p-y curve below ground surface         =       10.000 ft",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Pile diameter                                          =       24.000 in",
    "Average effective unit weight                          =      0.02894 pci",
    "Average effective unit weight                          =       50.000 pcf",
    "Undrained cohesion                                     =        2.778 psi",
    "Undrained cohesion                                     =      400.000 psf",
    "Epsilon_50                                             =       0.0200",
    "J (default value)                                      =       0.5000",
    "Transition depth Xr                                    =       16.000 ft",
    "Static pu_s for flat ground                            =      450.000 lb/in",
    "Static pu_d for flat ground                            =      600.000 lb/in",
    "y_50                                                   =      1.20000 in",
    "p-multiplier                                           =        1.000",
    "y-multiplier                                           =        1.000",
    "Positive-y Sloping Ground Factor                       =        1.000",
    "Negative-y Sloping Ground Factor                       =        1.000",
    "Sloping Ground Factor                                  =        1.000",
    "Positive-y, static pu                                  =      450.000 lb/in",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.00284          30.00000",
    "       0.02276          60.00000",
    "       0.07680          90.00000",
    "       0.18204         120.00000",
    "       0.35556         150.00000",
    "       0.61440         180.00000",
    "       0.97564         210.00000",
    "       1.45636         240.00000",
    "       2.07360         270.00000",
    "       2.84444         300.00000",
    "       3.78596         330.00000",
    "       4.91520         360.00000",
    "       6.24924         390.00000",
    "       7.80516         420.00000",
    "       9.60000         450.00000",
    "      10.20000         450.00000",
};
const Lines kSoft_Clay_Static_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for soft clay",
    "  2.8444444E-03  3.0000000E+01                                                                "
    "          Line 8(2): y(in), p(lb/in), for soft clay",
    "  2.2755556E-02  6.0000000E+01                                                                "
    "          Line 8(3): y(in), p(lb/in), for soft clay",
    "  7.6800000E-02  9.0000000E+01                                                                "
    "          Line 8(4): y(in), p(lb/in), for soft clay",
    "  1.8204444E-01  1.2000000E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for soft clay",
    "  3.5555556E-01  1.5000000E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for soft clay",
    "  6.1440000E-01  1.8000000E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for soft clay",
    "  9.7564444E-01  2.1000000E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for soft clay",
    "  1.4563556E+00  2.4000000E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for soft clay",
    "  2.0736000E+00  2.7000000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for soft clay",
    "  2.8444444E+00  3.0000000E+02                                                                "
    "          Line 8(11): y(in), p(lb/in), for soft clay",
    "  3.7859556E+00  3.3000000E+02                                                                "
    "          Line 8(12): y(in), p(lb/in), for soft clay",
    "  4.9152000E+00  3.6000000E+02                                                                "
    "          Line 8(13): y(in), p(lb/in), for soft clay",
    "  6.2492444E+00  3.9000000E+02                                                                "
    "          Line 8(14): y(in), p(lb/in), for soft clay",
    "  7.8051556E+00  4.2000000E+02                                                                "
    "          Line 8(15): y(in), p(lb/in), for soft clay",
    "  9.6000000E+00  4.5000000E+02                                                                "
    "          Line 8(16): y(in), p(lb/in), for soft clay",
    "  1.0200000E+01  4.5000000E+02                                                                "
    "          Line 8(17): y(in), p(lb/in), for soft clay",
};
// Cyclic soft clay block at 10 cycles. It adds the cycle line and the cyclic pu of 324.506 to the
// static block's lines. Rows step p by 324.506/14 = 23.179 along the same cube-root curve of 225
// (y/1.2)^(1/3), reaching 324.506 at 3 y_50 = 3.6 in because 1.2 × (324.506/225)^3 = 3.6. Past
// that point the curve drops to 324.506 × 10/16 = 202.816 at 15 y_50 = 18 in, where 10/16 is the
// depth over Xr. It stays flat to 16 y_50 = 19.2 in.
const Lines kSoft_Clay_Cyclic_Report = {
    "",
    "",
    "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equiv. depth of p-y curve below ground surface         =       10.000 ft",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Pile diameter                                          =       24.000 in",
    "Average effective unit weight                          =      0.02894 pci",
    "Average effective unit weight                          =       50.000 pcf",
    "Undrained cohesion                                     =        2.778 psi",
    "Undrained cohesion                                     =      400.000 psf",
    "Epsilon_50                                             =       0.0200",
    "J (default value)                                      =       0.5000",
    "Transition depth Xr                                    =       16.000 ft",
    "Static pu_s for flat ground                            =      450.000 lb/in",
    "Static pu_d for flat ground                            =      600.000 lb/in",
    "y_50                                                   =      1.20000 in",
    "p-multiplier                                           =        1.000",
    "y-multiplier                                           =        1.000",
    "Number of cycles of loading                            =          10. cycles",
    "Positive-y Sloping Ground Factor                       =        1.000",
    "Negative-y Sloping Ground Factor                       =        1.000",
    "Sloping Ground Factor                                  =        1.000",
    "Positive-y, static pu                                  =      450.000 lb/in",
    "Positive-y, cyclic pu                                  =      324.506 lb/in",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.00131          23.17901",
    "       0.01050          46.35802",
    "       0.03542          69.53703",
    "       0.08397          92.71604",
    "       0.16399         115.89505",
    "       0.28338         139.07407",
    "       0.45000         162.25308",
    "       0.67172         185.43209",
    "       0.95641         208.61110",
    "       1.31195         231.79011",
    "       1.74621         254.96912",
    "       2.26706         278.14813",
    "       2.88236         301.32714",
    "       3.60000         324.50615",
    "      18.00000         202.81635",
    "      19.20000         202.81635",
};
const Lines kSoft_Clay_Cyclic_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for soft clay",
    "  1.3119534E-03  2.3179011E+01                                                                "
    "          Line 8(2): y(in), p(lb/in), for soft clay",
    "  1.0495627E-02  4.6358022E+01                                                                "
    "          Line 8(3): y(in), p(lb/in), for soft clay",
    "  3.5422741E-02  6.9537033E+01                                                                "
    "          Line 8(4): y(in), p(lb/in), for soft clay",
    "  8.3965015E-02  9.2716044E+01                                                                "
    "          Line 8(5): y(in), p(lb/in), for soft clay",
    "  1.6399417E-01  1.1589505E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for soft clay",
    "  2.8338192E-01  1.3907407E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for soft clay",
    "  4.5000000E-01  1.6225308E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for soft clay",
    "  6.7172012E-01  1.8543209E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for soft clay",
    "  9.5641399E-01  2.0861110E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for soft clay",
    "  1.3119534E+00  2.3179011E+02                                                                "
    "          Line 8(11): y(in), p(lb/in), for soft clay",
    "  1.7462099E+00  2.5496912E+02                                                                "
    "          Line 8(12): y(in), p(lb/in), for soft clay",
    "  2.2670554E+00  2.7814813E+02                                                                "
    "          Line 8(13): y(in), p(lb/in), for soft clay",
    "  2.8823615E+00  3.0132714E+02                                                                "
    "          Line 8(14): y(in), p(lb/in), for soft clay",
    "  3.6000000E+00  3.2450615E+02                                                                "
    "          Line 8(15): y(in), p(lb/in), for soft clay",
    "  1.8000000E+01  2.0281635E+02                                                                "
    "          Line 8(16): y(in), p(lb/in), for soft clay",
    "  1.9200000E+01  2.0281635E+02                                                                "
    "          Line 8(17): y(in), p(lb/in), for soft clay",
};
// SI static soft clay block, built with units = 2 from the same fixture numbers. Depths of 120
// read as metres and a diameter of 24000 mm feed the same arithmetic, so y_50, pu and every row
// keep the US values. Only the unit words change, and the table header reads "y, meters" and "p,
// kN/m". Unlike the US block, unit weight and cohesion each get a single line.
const Lines kSoft_Clay_SI_Report = {
    "",
    "",
    "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 m",
    "Depth of p-y curve below pile head                     =      120.000 m",
    "Depth of p-y curve below ground surface                =      120.000 m",
    "Equiv. depth of p-y curve below ground surface         =      120.000 m",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Pile diameter                                          =    24000.000 mm",
    "Average effective unit weight                          =      0.02894 kN/m3",
    "Undrained cohesion                                     =        2.778 kPa",
    "Epsilon_50                                             =       0.0200",
    "J (default value)                                      =       0.5000",
    "Transition depth Xr                                    =      192.000 m",
    "Static pu_s for flat ground                            =      450.000 kN/m",
    "Static pu_d for flat ground                            =      600.000 kN/m",
    "y_50                                                   =      1.20000 m",
    "p-multiplier                                           =        1.000",
    "y-multiplier                                           =        1.000",
    "Positive-y Sloping Ground Factor                       =        1.000",
    "Negative-y Sloping Ground Factor                       =        1.000",
    "Sloping Ground Factor                                  =        1.000",
    "Positive-y, static pu                                  =      450.000 kN/m",
    "",
    "   y, meters          p, kN/m    ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.00284          30.00000",
    "       0.02276          60.00000",
    "       0.07680          90.00000",
    "       0.18204         120.00000",
    "       0.35556         150.00000",
    "       0.61440         180.00000",
    "       0.97564         210.00000",
    "       1.45636         240.00000",
    "       2.07360         270.00000",
    "       2.84444         300.00000",
    "       3.78596         330.00000",
    "       4.91520         360.00000",
    "       6.24924         390.00000",
    "       7.80516         420.00000",
    "       9.60000         450.00000",
    "      10.20000         450.00000",
};
// SI plot records for static soft clay. The numeric fields match the US records exactly. Only the
// labels change, to "(m)" and "y(m),  p(kN/m),", and the labels carry two spaces after each comma,
// which the exact string comparison checks.
const Lines kSoft_Clay_SI_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(m),  p(kN/m),  for soft clay",
    "  2.8444444E-03  3.0000000E+01                                                                "
    "          Line 8(2): y(m),  p(kN/m),  for soft clay",
    "  2.2755556E-02  6.0000000E+01                                                                "
    "          Line 8(3): y(m),  p(kN/m),  for soft clay",
    "  7.6800000E-02  9.0000000E+01                                                                "
    "          Line 8(4): y(m),  p(kN/m),  for soft clay",
    "  1.8204444E-01  1.2000000E+02                                                                "
    "          Line 8(5): y(m),  p(kN/m),  for soft clay",
    "  3.5555556E-01  1.5000000E+02                                                                "
    "          Line 8(6): y(m),  p(kN/m),  for soft clay",
    "  6.1440000E-01  1.8000000E+02                                                                "
    "          Line 8(7): y(m),  p(kN/m),  for soft clay",
    "  9.7564444E-01  2.1000000E+02                                                                "
    "          Line 8(8): y(m),  p(kN/m),  for soft clay",
    "  1.4563556E+00  2.4000000E+02                                                                "
    "          Line 8(9): y(m),  p(kN/m),  for soft clay",
    "  2.0736000E+00  2.7000000E+02                                                                "
    "          Line 8(10): y(m),  p(kN/m),  for soft clay",
    "  2.8444444E+00  3.0000000E+02                                                                "
    "          Line 8(11): y(m),  p(kN/m),  for soft clay",
    "  3.7859556E+00  3.3000000E+02                                                                "
    "          Line 8(12): y(m),  p(kN/m),  for soft clay",
    "  4.9152000E+00  3.6000000E+02                                                                "
    "          Line 8(13): y(m),  p(kN/m),  for soft clay",
    "  6.2492444E+00  3.9000000E+02                                                                "
    "          Line 8(14): y(m),  p(kN/m),  for soft clay",
    "  7.8051556E+00  4.2000000E+02                                                                "
    "          Line 8(15): y(m),  p(kN/m),  for soft clay",
    "  9.6000000E+00  4.5000000E+02                                                                "
    "          Line 8(16): y(m),  p(kN/m),  for soft clay",
    "  1.0200000E+01  4.5000000E+02                                                                "
    "          Line 8(17): y(m),  p(kN/m),  for soft clay",
};
// Static soft clay block of the criterion that takes J as an input. It prints J = 0.250, so pu_s =
// 200 + 83.333 + 0.25 × 2.778 × 120 = 366.667, still below pu_d = 600. The rows keep the y values
// of the J = 0.5 block, because y depends only on p/pu, and scale p by 366.667/450. For example,
// 30 becomes 24.444. Its label set differs from the default-J block: it has no Xr line and no pci
// or psf duplicates, and it uses pu_static.
const Lines kSoft_Clay_J_Static_Report = {
    "",
    "",
    "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equiv. depth of p-y curve below ground surface         =       10.000 ft",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Pile diameter                                          =       24.000 in",
    "Average effective unit weight                          =     50.00000 pcf",
    "Undrained cohesion                                     =      400.000 psf",
    "Epsilon_50                                             =        0.020",
    "J parameter                                            =        0.250",
    "pu_s                                                   =      366.667 lb/in",
    "pu_d                                                   =      600.000 lb/in",
    "y_50                                                   =      1.20000 in",
    "p-multiplier                                           =        1.000",
    "y-multiplier                                           =        1.000",
    "Positive-y Sloping Ground Factor                       =        1.000",
    "Negative-y Sloping Ground Factor                       =        1.000",
    "Sloping Ground Factor                                  =        1.000",
    "pu_static                                              =      366.667 lb/in",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.00284          24.44444",
    "       0.02276          48.88889",
    "       0.07680          73.33333",
    "       0.18204          97.77778",
    "       0.35556         122.22222",
    "       0.61440         146.66667",
    "       0.97564         171.11111",
    "       1.45636         195.55556",
    "       2.07360         220.00000",
    "       2.84444         244.44444",
    "       3.78596         268.88889",
    "       4.91520         293.33333",
    "       6.24924         317.77778",
    "       7.80516         342.22222",
    "       9.60000         366.66667",
    "      10.20000         366.66667",
};
// Plot records for the J static curve. Their labels name "API soft clay" and read "no. points on
// p-y curve", unlike the default-J records. The fields are the J block's rows at full precision,
// for example 9.6000000E+00 and 3.6666667E+02 for the point where p reaches pu.
const Lines kSoft_Clay_J_Static_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for API soft clay",
    "  2.8444444E-03  2.4444444E+01                                                                "
    "          Line 8(2): y(in), p(lb/in), for API soft clay",
    "  2.2755556E-02  4.8888889E+01                                                                "
    "          Line 8(3): y(in), p(lb/in), for API soft clay",
    "  7.6800000E-02  7.3333333E+01                                                                "
    "          Line 8(4): y(in), p(lb/in), for API soft clay",
    "  1.8204444E-01  9.7777778E+01                                                                "
    "          Line 8(5): y(in), p(lb/in), for API soft clay",
    "  3.5555556E-01  1.2222222E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for API soft clay",
    "  6.1440000E-01  1.4666667E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for API soft clay",
    "  9.7564444E-01  1.7111111E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for API soft clay",
    "  1.4563556E+00  1.9555556E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for API soft clay",
    "  2.0736000E+00  2.2000000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for API soft clay",
    "  2.8444444E+00  2.4444444E+02                                                                "
    "          Line 8(11): y(in), p(lb/in), for API soft clay",
    "  3.7859556E+00  2.6888889E+02                                                                "
    "          Line 8(12): y(in), p(lb/in), for API soft clay",
    "  4.9152000E+00  2.9333333E+02                                                                "
    "          Line 8(13): y(in), p(lb/in), for API soft clay",
    "  6.2492444E+00  3.1777778E+02                                                                "
    "          Line 8(14): y(in), p(lb/in), for API soft clay",
    "  7.8051556E+00  3.4222222E+02                                                                "
    "          Line 8(15): y(in), p(lb/in), for API soft clay",
    "  9.6000000E+00  3.6666667E+02                                                                "
    "          Line 8(16): y(in), p(lb/in), for API soft clay",
    "  1.0200000E+01  3.6666667E+02                                                                "
    "          Line 8(17): y(in), p(lb/in), for API soft clay",
};
// J cyclic block. Its rows sit at fixed fractions of y_50 = 1.2 rather than at p steps: 0.05, 0.1,
// 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.5, 2, 2.5 and 3. At y = 0.06, p = 183.333 × 0.05^(1/3) =
// 67.54. At 3 y_50 the curve reaches pu_cyclic = 264.412. The p at 15 y_50 = 18 in is 264.412 ×
// 120/288 = 110.172, since Xr = 400/(0.6944 + 0.6944) = 288 in. The 9 y_50 row, 187.292, is the
// straight-line midpoint of those two values.
const Lines kSoft_Clay_J_Cyclic_Report = {
    "",
    "",
    "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equiv. depth of p-y curve below ground surface         =       10.000 ft",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Pile diameter                                          =       24.000 in",
    "Average effective unit weight                          =     50.00000 pcf",
    "Undrained cohesion                                     =      400.000 psf",
    "Epsilon_50                                             =        0.020",
    "J parameter                                            =        0.250",
    "pu_s                                                   =      366.667 lb/in",
    "pu_d                                                   =      600.000 lb/in",
    "y_50                                                   =      1.20000 in",
    "p-multiplier                                           =        1.000",
    "y-multiplier                                           =        1.000",
    "Number of cycles of loading                            =           10",
    "Positive-y Sloping Ground Factor                       =        1.000",
    "Negative-y Sloping Ground Factor                       =        1.000",
    "Sloping Ground Factor                                  =        1.000",
    "pu_static                                              =      366.667 lb/in",
    "pu_cyclic                                              =      264.412 lb/in",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.06000          67.54058",
    "       0.12000          85.09580",
    "       0.24000         107.21398",
    "       0.36000         122.72937",
    "       0.48000         135.08115",
    "       0.60000         145.51176",
    "       0.72000         154.62932",
    "       0.96000         170.19159",
    "       1.20000         183.33333",
    "       1.80000         209.86428",
    "       2.40000         230.98553",
    "       3.00000         248.82161",
    "       3.60000         264.41242",
    "      10.80000         187.29213",
    "      18.00000         110.17184",
    "      19.20000         110.17184",
};
const Lines kSoft_Clay_J_Cyclic_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for API soft clay",
    "  6.0000000E-02  6.7540577E+01                                                                "
    "          Line 8(2): y(in), p(lb/in), for API soft clay",
    "  1.2000000E-01  8.5095795E+01                                                                "
    "          Line 8(3): y(in), p(lb/in), for API soft clay",
    "  2.4000000E-01  1.0721398E+02                                                                "
    "          Line 8(4): y(in), p(lb/in), for API soft clay",
    "  3.6000000E-01  1.2272937E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for API soft clay",
    "  4.8000000E-01  1.3508115E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for API soft clay",
    "  6.0000000E-01  1.4551176E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for API soft clay",
    "  7.2000000E-01  1.5462932E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for API soft clay",
    "  9.6000000E-01  1.7019159E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for API soft clay",
    "  1.2000000E+00  1.8333333E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for API soft clay",
    "  1.8000000E+00  2.0986428E+02                                                                "
    "          Line 8(11): y(in), p(lb/in), for API soft clay",
    "  2.4000000E+00  2.3098553E+02                                                                "
    "          Line 8(12): y(in), p(lb/in), for API soft clay",
    "  3.0000000E+00  2.4882161E+02                                                                "
    "          Line 8(13): y(in), p(lb/in), for API soft clay",
    "  3.6000000E+00  2.6441242E+02                                                                "
    "          Line 8(14): y(in), p(lb/in), for API soft clay",
    "  1.0800000E+01  1.8729213E+02                                                                "
    "          Line 8(15): y(in), p(lb/in), for API soft clay",
    "  1.8000000E+01  1.1017184E+02                                                                "
    "          Line 8(16): y(in), p(lb/in), for API soft clay",
    "  1.9200000E+01  1.1017184E+02                                                                "
    "          Line 8(17): y(in), p(lb/in), for API soft clay",
};
// SI form of the J static block. Its numbers equal the US J static block line for line. The
// differences are metre and kN units, a single unit-weight line and a single cohesion line. It is
// checked exactly like the US form, so any label or width change must be made in both.
const Lines kSoft_Clay_J_SI_Report = {
    "",
    "",
    "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 m",
    "Depth of p-y curve below pile head                     =      120.000 m",
    "Depth of p-y curve below ground surface                =      120.000 m",
    "Equiv. depth of p-y curve below ground surface         =      120.000 m",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Pile diameter                                          =    24000.000 mm",
    "Average effective unit weight                          =      0.02894 kN/m3",
    "Undrained cohesion                                     =        2.778 kPa",
    "Epsilon_50                                             =        0.020",
    "J parameter                                            =        0.250",
    "pu_s                                                   =      366.667 kN/m",
    "pu_d                                                   =      600.000 kN/m",
    "y_50                                                   =      1.20000 m",
    "p-multiplier                                           =        1.000",
    "y-multiplier                                           =        1.000",
    "Positive-y Sloping Ground Factor                       =        1.000",
    "Negative-y Sloping Ground Factor                       =        1.000",
    "Sloping Ground Factor                                  =        1.000",
    "pu_static                                              =      366.667 kN/m",
    "",
    "   y, meters          p, kN/m    ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.00284          24.44444",
    "       0.02276          48.88889",
    "       0.07680          73.33333",
    "       0.18204          97.77778",
    "       0.35556         122.22222",
    "       0.61440         146.66667",
    "       0.97564         171.11111",
    "       1.45636         195.55556",
    "       2.07360         220.00000",
    "       2.84444         244.44444",
    "       3.78596         268.88889",
    "       4.91520         293.33333",
    "       6.24924         317.77778",
    "       7.80516         342.22222",
    "       9.60000         366.66667",
    "      10.20000         366.66667",
};
// SI plot records for the J static curve. The fields match the US J records, and the labels use
// "(m)" and "y(m),  p(kN/m),".
const Lines kSoft_Clay_J_SI_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(m),  p(kN/m),  for API soft clay",
    "  2.8444444E-03  2.4444444E+01                                                                "
    "          Line 8(2): y(m),  p(kN/m),  for API soft clay",
    "  2.2755556E-02  4.8888889E+01                                                                "
    "          Line 8(3): y(m),  p(kN/m),  for API soft clay",
    "  7.6800000E-02  7.3333333E+01                                                                "
    "          Line 8(4): y(m),  p(kN/m),  for API soft clay",
    "  1.8204444E-01  9.7777778E+01                                                                "
    "          Line 8(5): y(m),  p(kN/m),  for API soft clay",
    "  3.5555556E-01  1.2222222E+02                                                                "
    "          Line 8(6): y(m),  p(kN/m),  for API soft clay",
    "  6.1440000E-01  1.4666667E+02                                                                "
    "          Line 8(7): y(m),  p(kN/m),  for API soft clay",
    "  9.7564444E-01  1.7111111E+02                                                                "
    "          Line 8(8): y(m),  p(kN/m),  for API soft clay",
    "  1.4563556E+00  1.9555556E+02                                                                "
    "          Line 8(9): y(m),  p(kN/m),  for API soft clay",
    "  2.0736000E+00  2.2000000E+02                                                                "
    "          Line 8(10): y(m),  p(kN/m),  for API soft clay",
    "  2.8444444E+00  2.4444444E+02                                                                "
    "          Line 8(11): y(m),  p(kN/m),  for API soft clay",
    "  3.7859556E+00  2.6888889E+02                                                                "
    "          Line 8(12): y(m),  p(kN/m),  for API soft clay",
    "  4.9152000E+00  2.9333333E+02                                                                "
    "          Line 8(13): y(m),  p(kN/m),  for API soft clay",
    "  6.2492444E+00  3.1777778E+02                                                                "
    "          Line 8(14): y(m),  p(kN/m),  for API soft clay",
    "  7.8051556E+00  3.4222222E+02                                                                "
    "          Line 8(15): y(m),  p(kN/m),  for API soft clay",
    "  9.6000000E+00  3.6666667E+02                                                                "
    "          Line 8(16): y(m),  p(kN/m),  for API soft clay",
    "  1.0200000E+01  3.6666667E+02                                                                "
    "          Line 8(17): y(m),  p(kN/m),  for API soft clay",
};
// Static block for stiff clay without free water. cu = 10.417 psi, γ' = 0.06944 pci and ε50 =
// 0.007, so y50 = 2.5 × 0.007 × 24 = 0.42 in. Pct = 3 × 10.417 × 24 + 0.06944 × 24 × 120 + 0.5 ×
// 10.417 × 120 = 750 + 200 + 625 = 1575, below Pcd = 9 × 10.417 × 24 = 2250, so Pu = 1575. Rows
// step p by 105 and invert p = 787.5 (y/0.42)^(1/4). Pu is reached at 16 y50 = 6.72 in, and the
// curve stays flat to 20 y50 = 8.4 in. The second row prints 0.00013274 in a wider format than the
// other rows.
const Lines kStiff_Dry_Static_Report = {
    "",
    "",
    "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Depth of top of layer 1 below pile head                =        0.000 ft",
    "Equiv. depth of p-y curve below ground surface         =       10.000 ft",
    "Pile diameter                                          =       24.000 in",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Undrained cohesion                                     =       10.417 psi",
    "Undrained cohesion                                     =     1500.000 psf",
    "Average effective unit weight                          =      0.06944 pci",
    "Average effective unit weight                          =      120.000 pcf",
    "Epsilon-50                                             =      0.00700",
    "Pct                                                    =     1575.000 lb/in",
    "Pcd                                                    =     2250.000 lb/in",
    "Pu                                                     =     1575.000 lb/in",
    "y50                                                    =      0.42000 in",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "    0.00013274         105.00000",
    "       0.00212         210.00000",
    "       0.01075         315.00000",
    "       0.03398         420.00000",
    "       0.08296         525.00000",
    "       0.17203         630.00000",
    "       0.31871         735.00000",
    "       0.54371         840.00000",
    "       0.87091         945.00000",
    "       1.32741        1050.00000",
    "       1.94346        1155.00000",
    "       2.75251        1260.00000",
    "       3.79121        1365.00000",
    "       5.09937        1470.00000",
    "       6.72000        1575.00000",
    "       8.40000        1575.00000",
};
const Lines kStiff_Dry_Static_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve "
    "no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for stiff clay w/o water",
    "  1.3274074E-04  1.0500000E+02                                                                "
    "          Line 8(2): y(in), p(lb/in), for stiff clay w/o water",
    "  2.1238519E-03  2.1000000E+02                                                                "
    "          Line 8(3): y(in), p(lb/in), for stiff clay w/o water",
    "  1.0752000E-02  3.1500000E+02                                                                "
    "          Line 8(4): y(in), p(lb/in), for stiff clay w/o water",
    "  3.3981630E-02  4.2000000E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for stiff clay w/o water",
    "  8.2962963E-02  5.2500000E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for stiff clay w/o water",
    "  1.7203200E-01  6.3000000E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for stiff clay w/o water",
    "  3.1871052E-01  7.3500000E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for stiff clay w/o water",
    "  5.4370607E-01  8.4000000E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for stiff clay w/o water",
    "  8.7091200E-01  9.4500000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for stiff clay w/o water",
    "  1.3274074E+00  1.0500000E+03                                                                "
    "          Line 8(11): y(in), p(lb/in), for stiff clay w/o water",
    "  1.9434572E+00  1.1550000E+03                                                                "
    "          Line 8(12): y(in), p(lb/in), for stiff clay w/o water",
    "  2.7525120E+00  1.2600000E+03                                                                "
    "          Line 8(13): y(in), p(lb/in), for stiff clay w/o water",
    "  3.7912083E+00  1.3650000E+03                                                                "
    "          Line 8(14): y(in), p(lb/in), for stiff clay w/o water",
    "  5.0993683E+00  1.4700000E+03                                                                "
    "          Line 8(15): y(in), p(lb/in), for stiff clay w/o water",
    "  6.7200000E+00  1.5750000E+03                                                                "
    "          Line 8(16): y(in), p(lb/in), for stiff clay w/o water",
    "  8.4000000E+00  1.5750000E+03                                                                "
    "          Line 8(17): y(in), p(lb/in), for stiff clay w/o water",
};
// Cyclic block for stiff clay without free water at 10 cycles. The p steps are the same as in the
// static block. Each y is 1.6 times its static value: 0.00013274 becomes 0.00021239, 6.72 becomes
// 10.752 and 8.4 becomes 13.44. The block's lines match the static block plus one cycle line.
const Lines kStiff_Dry_Cyclic_Report = {
    "",
    "",
    "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Depth of top of layer 1 below pile head                =        0.000 ft",
    "Equiv. depth of p-y curve below ground surface         =       10.000 ft",
    "Pile diameter                                          =       24.000 in",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Undrained cohesion                                     =       10.417 psi",
    "Undrained cohesion                                     =     1500.000 psf",
    "Average effective unit weight                          =      0.06944 pci",
    "Average effective unit weight                          =      120.000 pcf",
    "Epsilon-50                                             =      0.00700",
    "Pct                                                    =     1575.000 lb/in",
    "Pcd                                                    =     2250.000 lb/in",
    "Pu                                                     =     1575.000 lb/in",
    "y50                                                    =      0.42000 in",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "Number of cycles of loading                            =          10. cycles",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "    0.00021239         105.00000",
    "       0.00340         210.00000",
    "       0.01720         315.00000",
    "       0.05437         420.00000",
    "       0.13274         525.00000",
    "       0.27525         630.00000",
    "       0.50994         735.00000",
    "       0.86993         840.00000",
    "       1.39346         945.00000",
    "       2.12385        1050.00000",
    "       3.10953        1155.00000",
    "       4.40402        1260.00000",
    "       6.06593        1365.00000",
    "       8.15899        1470.00000",
    "      10.75200        1575.00000",
    "      13.44000        1575.00000",
};
// Plot records for the cyclic stiff clay curve without free water. Every y field is 1.6 times the
// matching static record, and the p fields equal the static ones.
const Lines kStiff_Dry_Cyclic_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve "
    "no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for stiff clay w/o water",
    "  2.1238519E-04  1.0500000E+02                                                                "
    "          Line 8(2): y(in), p(lb/in), for stiff clay w/o water",
    "  3.3981630E-03  2.1000000E+02                                                                "
    "          Line 8(3): y(in), p(lb/in), for stiff clay w/o water",
    "  1.7203200E-02  3.1500000E+02                                                                "
    "          Line 8(4): y(in), p(lb/in), for stiff clay w/o water",
    "  5.4370607E-02  4.2000000E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for stiff clay w/o water",
    "  1.3274074E-01  5.2500000E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for stiff clay w/o water",
    "  2.7525120E-01  6.3000000E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for stiff clay w/o water",
    "  5.0993683E-01  7.3500000E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for stiff clay w/o water",
    "  8.6992972E-01  8.4000000E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for stiff clay w/o water",
    "  1.3934592E+00  9.4500000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for stiff clay w/o water",
    "  2.1238519E+00  1.0500000E+03                                                                "
    "          Line 8(11): y(in), p(lb/in), for stiff clay w/o water",
    "  3.1095315E+00  1.1550000E+03                                                                "
    "          Line 8(12): y(in), p(lb/in), for stiff clay w/o water",
    "  4.4040192E+00  1.2600000E+03                                                                "
    "          Line 8(13): y(in), p(lb/in), for stiff clay w/o water",
    "  6.0659333E+00  1.3650000E+03                                                                "
    "          Line 8(14): y(in), p(lb/in), for stiff clay w/o water",
    "  8.1589893E+00  1.4700000E+03                                                                "
    "          Line 8(15): y(in), p(lb/in), for stiff clay w/o water",
    "  1.0752000E+01  1.5750000E+03                                                                "
    "          Line 8(16): y(in), p(lb/in), for stiff clay w/o water",
    "  1.3440000E+01  1.5750000E+03                                                                "
    "          Line 8(17): y(in), p(lb/in), for stiff clay w/o water",
};
// SI static block for stiff clay without free water. The numbers are those of the US static block,
// with kPa, kN/m3 and kN/m units and no psf or pcf duplicates. Its table rows, including the wide
// 0.00013274 entry, are identical to the US rows.
const Lines kStiff_Dry_SI_Report = {
    "",
    "",
    "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of p-y curve below pile head                     =      120.000 m",
    "Depth of p-y curve below ground surface                =      120.000 m",
    "Depth of top of layer 1 below pile head                =        0.000 m",
    "Equiv. depth of p-y curve below ground surface         =      120.000 m",
    "Pile diameter                                          =    24000.000 mm",
    "Ground slope angle                                     =        0.000 degrees",
    "Pile batter angle                                      =        0.000 degrees",
    "Effective slope angle                                  =        0.000 degrees",
    "Undrained cohesion                                     =       10.417 kPa",
    "Average effective unit weight                          =      0.06944 kN/m3",
    "Epsilon-50                                             =      0.00700",
    "Pct                                                    =     1575.000 kN/m",
    "Pcd                                                    =     2250.000 kN/m",
    "Pu                                                     =     1575.000 kN/m",
    "y50                                                    =      0.42000 m",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "",
    "   y, meters          p, kN/m    ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "    0.00013274         105.00000",
    "       0.00212         210.00000",
    "       0.01075         315.00000",
    "       0.03398         420.00000",
    "       0.08296         525.00000",
    "       0.17203         630.00000",
    "       0.31871         735.00000",
    "       0.54371         840.00000",
    "       0.87091         945.00000",
    "       1.32741        1050.00000",
    "       1.94346        1155.00000",
    "       2.75251        1260.00000",
    "       3.79121        1365.00000",
    "       5.09937        1470.00000",
    "       6.72000        1575.00000",
    "       8.40000        1575.00000",
};
const Lines kStiff_Dry_SI_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "
    "1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water",
    "  1.3274074E-04  1.0500000E+02                                                                "
    "          Line 8(2): y(m),  p(kN/m),  for stiff clay w/o water",
    "  2.1238519E-03  2.1000000E+02                                                                "
    "          Line 8(3): y(m),  p(kN/m),  for stiff clay w/o water",
    "  1.0752000E-02  3.1500000E+02                                                                "
    "          Line 8(4): y(m),  p(kN/m),  for stiff clay w/o water",
    "  3.3981630E-02  4.2000000E+02                                                                "
    "          Line 8(5): y(m),  p(kN/m),  for stiff clay w/o water",
    "  8.2962963E-02  5.2500000E+02                                                                "
    "          Line 8(6): y(m),  p(kN/m),  for stiff clay w/o water",
    "  1.7203200E-01  6.3000000E+02                                                                "
    "          Line 8(7): y(m),  p(kN/m),  for stiff clay w/o water",
    "  3.1871052E-01  7.3500000E+02                                                                "
    "          Line 8(8): y(m),  p(kN/m),  for stiff clay w/o water",
    "  5.4370607E-01  8.4000000E+02                                                                "
    "          Line 8(9): y(m),  p(kN/m),  for stiff clay w/o water",
    "  8.7091200E-01  9.4500000E+02                                                                "
    "          Line 8(10): y(m),  p(kN/m),  for stiff clay w/o water",
    "  1.3274074E+00  1.0500000E+03                                                                "
    "          Line 8(11): y(m),  p(kN/m),  for stiff clay w/o water",
    "  1.9434572E+00  1.1550000E+03                                                                "
    "          Line 8(12): y(m),  p(kN/m),  for stiff clay w/o water",
    "  2.7525120E+00  1.2600000E+03                                                                "
    "          Line 8(13): y(m),  p(kN/m),  for stiff clay w/o water",
    "  3.7912083E+00  1.3650000E+03                                                                "
    "          Line 8(14): y(m),  p(kN/m),  for stiff clay w/o water",
    "  5.0993683E+00  1.4700000E+03                                                                "
    "          Line 8(15): y(m),  p(kN/m),  for stiff clay w/o water",
    "  6.7200000E+00  1.5750000E+03                                                                "
    "          Line 8(16): y(m),  p(kN/m),  for stiff clay w/o water",
    "  8.4000000E+00  1.5750000E+03                                                                "
    "          Line 8(17): y(m),  p(kN/m),  for stiff clay w/o water",
};
// Static block of the stiff clay criterion with an initial k of 500 pci. Below the curve, p is
// capped by the line k × x × y with x = 120 in, so the slope is 60000 lb/in per in. Row 2 prints
// 0.00013274 × 60000 = 7.964 and row 3 prints 0.0021239 × 60000 = 127.431. From row 4 on, the line
// would give more (0.01075 × 60000 = 645 > 315), so the rows take the curve's p unchanged. The y
// values and Pu match the block without k.
const Lines kStiff_Dry_K_Static_Report = {
    "",
    "",
    "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
    "with Option of Defining Initial k",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equivalent depth of p-y curve                          =       10.000 ft",
    "Pile diameter                                          =       24.000 in",
    "Undrained cohesion                                     =     1500.000 psf",
    "Average eff. unit weight                               =      120.000 pcf",
    "k_py                                                   =         500. pci",
    "Epsilon_50                                             =      0.00700",
    "Pct                                                    =     1575.000 lb/in",
    "Pcd                                                    =     2250.000 lb/in",
    "Pu                                                     =     1575.000 lb/in",
    "y50                                                    =        0.420 in",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "    0.00013274           7.96444",
    "       0.00212         127.43111",
    "       0.01075         315.00000",
    "       0.03398         420.00000",
    "       0.08296         525.00000",
    "       0.17203         630.00000",
    "       0.31871         735.00000",
    "       0.54371         840.00000",
    "       0.87091         945.00000",
    "       1.32741        1050.00000",
    "       1.94346        1155.00000",
    "       2.75251        1260.00000",
    "       3.79121        1365.00000",
    "       5.09937        1470.00000",
    "       6.72000        1575.00000",
    "       8.40000        1575.00000",
};
const Lines kStiff_Dry_K_Static_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on "
    "curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.3274074E-04  7.9644444E+00                                                                "
    "          Line 8(2): y(in), p(lb/in), for stiff clay w/o water with k",
    "  2.1238519E-03  1.2743111E+02                                                                "
    "          Line 8(3): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.0752000E-02  3.1500000E+02                                                                "
    "          Line 8(4): y(in), p(lb/in), for stiff clay w/o water with k",
    "  3.3981630E-02  4.2000000E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for stiff clay w/o water with k",
    "  8.2962963E-02  5.2500000E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.7203200E-01  6.3000000E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for stiff clay w/o water with k",
    "  3.1871052E-01  7.3500000E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for stiff clay w/o water with k",
    "  5.4370607E-01  8.4000000E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for stiff clay w/o water with k",
    "  8.7091200E-01  9.4500000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.3274074E+00  1.0500000E+03                                                                "
    "          Line 8(11): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.9434572E+00  1.1550000E+03                                                                "
    "          Line 8(12): y(in), p(lb/in), for stiff clay w/o water with k",
    "  2.7525120E+00  1.2600000E+03                                                                "
    "          Line 8(13): y(in), p(lb/in), for stiff clay w/o water with k",
    "  3.7912083E+00  1.3650000E+03                                                                "
    "          Line 8(14): y(in), p(lb/in), for stiff clay w/o water with k",
    "  5.0993683E+00  1.4700000E+03                                                                "
    "          Line 8(15): y(in), p(lb/in), for stiff clay w/o water with k",
    "  6.7200000E+00  1.5750000E+03                                                                "
    "          Line 8(16): y(in), p(lb/in), for stiff clay w/o water with k",
    "  8.4000000E+00  1.5750000E+03                                                                "
    "          Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k",
};
// Cyclic block of the stiff clay criterion with k. Its y values are the cyclic ones, 1.6 times the
// static values. The k line caps rows 2 and 3 at 0.00021239 × 60000 = 12.743 and 0.0033982 × 60000
// = 203.890. Several labels are capitalized differently from the static block with k, for example
// "kpy", "Epsilon-50" and "Number of Cycles of Loading". The test compares them exactly.
const Lines kStiff_Dry_K_Cyclic_Report = {
    "",
    "",
    "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water",
    "with Option of Defining Initial k",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equivalent Depth of p-y curve                          =       10.000 ft",
    "Pile diameter                                          =       24.000 in",
    "Undrained cohesion                                     =     1500.000 psf",
    "Average Eff. Unit Weight                               =      120.000 pcf",
    "kpy                                                    =         500. pci",
    "Epsilon-50                                             =      0.00700",
    "Pct                                                    =     1575.000 lb/in",
    "Pcd                                                    =     2250.000 lb/in",
    "Pu                                                     =     1575.000 lb/in",
    "y50                                                    =        0.420 in",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "Number of Cycles of Loading                            =          10. cycles",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "    0.00021239          12.74311",
    "       0.00340         203.88978",
    "       0.01720         315.00000",
    "       0.05437         420.00000",
    "       0.13274         525.00000",
    "       0.27525         630.00000",
    "       0.50994         735.00000",
    "       0.86993         840.00000",
    "       1.39346         945.00000",
    "       2.12385        1050.00000",
    "       3.10953        1155.00000",
    "       4.40402        1260.00000",
    "       6.06593        1365.00000",
    "       8.15899        1470.00000",
    "      10.75200        1575.00000",
    "      13.44000        1575.00000",
};
const Lines kStiff_Dry_K_Cyclic_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on "
    "curve no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k",
    "  2.1238519E-04  1.2743111E+01                                                                "
    "          Line 8(2): y(in), p(lb/in), for stiff clay w/o water with k",
    "  3.3981630E-03  2.0388978E+02                                                                "
    "          Line 8(3): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.7203200E-02  3.1500000E+02                                                                "
    "          Line 8(4): y(in), p(lb/in), for stiff clay w/o water with k",
    "  5.4370607E-02  4.2000000E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.3274074E-01  5.2500000E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for stiff clay w/o water with k",
    "  2.7525120E-01  6.3000000E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for stiff clay w/o water with k",
    "  5.0993683E-01  7.3500000E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for stiff clay w/o water with k",
    "  8.6992972E-01  8.4000000E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.3934592E+00  9.4500000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for stiff clay w/o water with k",
    "  2.1238519E+00  1.0500000E+03                                                                "
    "          Line 8(11): y(in), p(lb/in), for stiff clay w/o water with k",
    "  3.1095315E+00  1.1550000E+03                                                                "
    "          Line 8(12): y(in), p(lb/in), for stiff clay w/o water with k",
    "  4.4040192E+00  1.2600000E+03                                                                "
    "          Line 8(13): y(in), p(lb/in), for stiff clay w/o water with k",
    "  6.0659333E+00  1.3650000E+03                                                                "
    "          Line 8(14): y(in), p(lb/in), for stiff clay w/o water with k",
    "  8.1589893E+00  1.4700000E+03                                                                "
    "          Line 8(15): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.0752000E+01  1.5750000E+03                                                                "
    "          Line 8(16): y(in), p(lb/in), for stiff clay w/o water with k",
    "  1.3440000E+01  1.5750000E+03                                                                "
    "          Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k",
};
// Static block for stiff clay with free water. Here y50 = 0.007 × 24 = 0.168 and As y50 = 0.1008.
// pct = 2 × 10.417 × 24 + 0.03472 × 24 × 120 + 2.83 × 10.417 × 120 = 500 + 100 + 3537.5 = 4137.5.
// This is above pcd = 11 × 10.417 × 24 = 2750, so pc = 2750. Row 2 is 1375 × √(0.0504/0.168) =
// 753.12. From As y50 a reducing term lowers p, and from 6 As y50 = 0.6048 p falls linearly by
// 412.5 per 0.4032 in to pu = 241.129 at 18 As y50. It stays there to 19 As y50.
const Lines kStiff_Wet_Static_Report = {
    "",
    "",
    "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equivalent depth of p-y curve                          =       10.000 ft",
    "Pile diameter                                          =       24.000 in",
    "Undrained cohesion at curve depth                      =     1500.000 psf",
    "Average cohesion between ground surface and depth      =   1500.00000 psf",
    "Average Eff. Unit Weight                               =       60.000 pcf",
    "k                                                      =      500.000 pci",
    "Epsilon50                                              =      0.00700",
    "y50                                                    =        0.168 in",
    "As                                                     =      0.60000",
    "Ac (not used)                                          =      0.30000",
    "pct                                                    =     4137.500 lb/in",
    "pcd                                                    =     2750.000 lb/in",
    "pc                                                     =     2750.000 lb/in",
    "pu                                                     =      241.129 lb/in",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.05040         753.11852",
    "       0.10080        1065.07042",
    "       0.15120        1240.84674",
    "       0.20160        1354.98703",
    "       0.25200        1432.94574",
    "       0.30240        1485.02093",
    "       0.35280        1517.09729",
    "       0.40320        1532.97226",
    "       0.45360        1535.28574",
    "       0.50400        1525.97066",
    "       0.55440        1506.49803",
    "       0.60480        1478.02155",
    "       1.00800        1066.12907",
    "       1.41120         653.62907",
    "       1.81440         241.12907",
    "       1.91520         241.12907",
};
const Lines kStiff_Wet_Static_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve "
    "no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for static stiff clay w/free water",
    "  5.0400000E-02  7.5311852E+02                                                                "
    "          Line 8(2): y(in), p(lb/in), for static stiff clay w/free water",
    "  1.0080000E-01  1.0650704E+03                                                                "
    "          Line 8(3): y(in), p(lb/in), for static stiff clay w/free water",
    "  1.5120000E-01  1.2408467E+03                                                                "
    "          Line 8(4): y(in), p(lb/in), for static stiff clay w/free water",
    "  2.0160000E-01  1.3549870E+03                                                                "
    "          Line 8(5): y(in), p(lb/in), for static stiff clay w/free water",
    "  2.5200000E-01  1.4329457E+03                                                                "
    "          Line 8(6): y(in), p(lb/in), for static stiff clay w/free water",
    "  3.0240000E-01  1.4850209E+03                                                                "
    "          Line 8(7): y(in), p(lb/in), for static stiff clay w/free water",
    "  3.5280000E-01  1.5170973E+03                                                                "
    "          Line 8(8): y(in), p(lb/in), for static stiff clay w/free water",
    "  4.0320000E-01  1.5329723E+03                                                                "
    "          Line 8(9): y(in), p(lb/in), for static stiff clay w/free water",
    "  4.5360000E-01  1.5352857E+03                                                                "
    "          Line 8(10): y(in), p(lb/in), for static stiff clay w/free water",
    "  5.0400000E-01  1.5259707E+03                                                                "
    "          Line 8(11): y(in), p(lb/in), for static stiff clay w/free water",
    "  5.5440000E-01  1.5064980E+03                                                                "
    "          Line 8(12): y(in), p(lb/in), for static stiff clay w/free water",
    "  6.0480000E-01  1.4780216E+03                                                                "
    "          Line 8(13): y(in), p(lb/in), for static stiff clay w/free water",
    "  1.0080000E+00  1.0661291E+03                                                                "
    "          Line 8(14): y(in), p(lb/in), for static stiff clay w/free water",
    "  1.4112000E+00  6.5362907E+02                                                                "
    "          Line 8(15): y(in), p(lb/in), for static stiff clay w/free water",
    "  1.8144000E+00  2.4112907E+02                                                                "
    "          Line 8(16): y(in), p(lb/in), for static stiff clay w/free water",
    "  1.9152000E+00  2.4112907E+02                                                                "
    "          Line 8(17): y(in), p(lb/in), for static stiff clay w/free water",
};
const Lines kStiff_Wet_Cyclic_Report = {
    "",
    "",
    "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 ft",
    "Depth of p-y curve below pile head                     =       10.000 ft",
    "Depth of p-y curve below ground surface                =       10.000 ft",
    "Equivalent Depth of p-y curve                          =       10.000 ft",
    "Pile diameter                                          =       24.000 in",
    "c (at curve depth)                                     =     1500.000 psf",
    "Average cohesion between ground surface and depth      =   1500.00000 psf",
    "Average Eff. Unit Weight                               =       60.000 pcf",
    "k                                                      =      200.000 pci",
    "Epsilon50                                              =      0.00700",
    "y50                                                    =        0.168 in",
    "As                                                     =        0.600",
    "Ac                                                     =      0.30000",
    "pct                                                    =     4137.500 lb/in",
    "pcd                                                    =     2750.000 lb/in",
    "pc                                                     =     2750.000 lb/in",
    "pu                                                     =       82.170 lb/in",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "Number of Cycles of Loading                            =          10. cycles",
    "",
    "   y, inches         p, lbs/in   ",
    "---------------   ---------------",
    "         0.0000           0.0000",
    "       0.020664       210.428180",
    "       0.041328       384.858038",
    "       0.061992       525.617920",
    "       0.082656       635.210280",
    "       0.103320       716.358025",
    "       0.123984       772.076225",
    "       0.144648       805.794631",
    "       0.165312       821.604938",
    "       0.185976       825.000000",
    "       0.206640       821.604938",
    "       0.227304       805.794631",
    "       0.247968       772.200000",
    "       0.413280       542.190000",
    "       0.578592       312.180000",
    "       0.743904        82.170000",
    "       0.785232        82.170000",
};
const Lines kStiff_Wet_Cyclic_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve "
    "no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  2.0664000E-02  2.1042818E+02                                                                "
    "          Line 8(2): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  4.1328000E-02  3.8485804E+02                                                                "
    "          Line 8(3): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  6.1992000E-02  5.2561792E+02                                                                "
    "          Line 8(4): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  8.2656000E-02  6.3521028E+02                                                                "
    "          Line 8(5): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  1.0332000E-01  7.1635802E+02                                                                "
    "          Line 8(6): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  1.2398400E-01  7.7207623E+02                                                                "
    "          Line 8(7): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  1.4464800E-01  8.0579463E+02                                                                "
    "          Line 8(8): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  1.6531200E-01  8.2160494E+02                                                                "
    "          Line 8(9): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  1.8597600E-01  8.2500000E+02                                                                "
    "          Line 8(10): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  2.0664000E-01  8.2160494E+02                                                                "
    "          Line 8(11): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  2.2730400E-01  8.0579463E+02                                                                "
    "          Line 8(12): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  2.4796800E-01  7.7220000E+02                                                                "
    "          Line 8(13): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  4.1328000E-01  5.4219000E+02                                                                "
    "          Line 8(14): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  5.7859200E-01  3.1218000E+02                                                                "
    "          Line 8(15): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  7.4390400E-01  8.2170000E+01                                                                "
    "          Line 8(16): y(in), p(lb/in), for cyclic stiff clay w/free water",
    "  7.8523200E-01  8.2170000E+01                                                                "
    "          Line 8(17): y(in), p(lb/in), for cyclic stiff clay w/free water",
};
// SI static block for stiff clay with free water. It holds the US static numbers in kPa, kN/m3 and
// kN/m, and its table equals the US table row for row. The k line prints a value in kN/m3 that the
// US block shows as 500 pci, so a change in k conversion shows up only here.
const Lines kStiff_Wet_SI_Report = {
    "",
    "",
    "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
    "",
    "Soil Layer Number                                      =            1",
    "Depth of top of Layer 1 below pile head                =        0.000 m",
    "Depth of p-y curve below pile head                     =      120.000 m",
    "Depth of p-y curve below ground surface                =      120.000 m",
    "Equivalent depth of p-y curve                          =      120.000 m",
    "Pile diameter                                          =    24000.000 mm",
    "Undrained cohesion at curve depth                      =       10.417 kPa",
    "Average cohesion between ground surface and depth      =     10.41667 kPa",
    "Average Eff. Unit Weight                               =      0.03472 kN/m3",
    "k                                                      =    67861.775 kN/m3",
    "Epsilon50                                              =      0.00700",
    "y50                                                    =        0.168 m",
    "As                                                     =      0.60000",
    "Ac (not used)                                          =      0.30000",
    "pct                                                    =     4137.500 kN/m",
    "pcd                                                    =     2750.000 kN/m",
    "pc                                                     =     2750.000 kN/m",
    "pu                                                     =      241.129 kN/m",
    "p-multiplier                                           =      1.00000",
    "y-multiplier                                           =      1.00000",
    "",
    "   y, meters          p, kN/m    ",
    "---------------   ---------------",
    "       0.00000           0.00000",
    "       0.05040         753.11852",
    "       0.10080        1065.07042",
    "       0.15120        1240.84674",
    "       0.20160        1354.98703",
    "       0.25200        1432.94574",
    "       0.30240        1485.02093",
    "       0.35280        1517.09729",
    "       0.40320        1532.97226",
    "       0.45360        1535.28574",
    "       0.50400        1525.97066",
    "       0.55440        1506.49803",
    "       0.60480        1478.02155",
    "       1.00800        1066.12907",
    "       1.41120         653.62907",
    "       1.81440         241.12907",
    "       1.91520         241.12907",
};
const Lines kStiff_Wet_SI_Plot = {
    "  1.2000000E+02   17                                                                          "
    "          Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve "
    "no. 1",
    "  0.0000000E+00  0.0000000E+00                                                                "
    "          Line 8(1): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  5.0400000E-02  7.5311852E+02                                                                "
    "          Line 8(2): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  1.0080000E-01  1.0650704E+03                                                                "
    "          Line 8(3): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  1.5120000E-01  1.2408467E+03                                                                "
    "          Line 8(4): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  2.0160000E-01  1.3549870E+03                                                                "
    "          Line 8(5): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  2.5200000E-01  1.4329457E+03                                                                "
    "          Line 8(6): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  3.0240000E-01  1.4850209E+03                                                                "
    "          Line 8(7): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  3.5280000E-01  1.5170973E+03                                                                "
    "          Line 8(8): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  4.0320000E-01  1.5329723E+03                                                                "
    "          Line 8(9): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  4.5360000E-01  1.5352857E+03                                                                "
    "          Line 8(10): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  5.0400000E-01  1.5259707E+03                                                                "
    "          Line 8(11): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  5.5440000E-01  1.5064980E+03                                                                "
    "          Line 8(12): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  6.0480000E-01  1.4780216E+03                                                                "
    "          Line 8(13): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  1.0080000E+00  1.0661291E+03                                                                "
    "          Line 8(14): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  1.4112000E+00  6.5362907E+02                                                                "
    "          Line 8(15): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  1.8144000E+00  2.4112907E+02                                                                "
    "          Line 8(16): y(m),  p(kN/m),  for static stiff clay w/free water",
    "  1.9152000E+00  2.4112907E+02                                                                "
    "          Line 8(17): y(m),  p(kN/m),  for static stiff clay w/free water",
};

// One parameterized case: a criterion code and soil, a unit system and loading, and the exact
// report lines and plot records expected from printing layer 1 at 120 in.
struct Block_Case {
  // Test-name suffix returned by the name generator of INSTANTIATE_TEST_SUITE_P. It must be unique
  // across kBlocks and made only of letters and digits.
  const char* name;
  // Criterion code passed to Clay_Layer. Several cases share one code and differ only in units or
  // cycles.
  const char* code;
  // Fixture soil for the layer. kSoft serves both soft clay criteria, so their J differs only by
  // criterion: the default-J block prints 0.5 and the J block prints 0.25.
  Clay_Soil soil;
  // Unit system passed to Use_Units. In these cases, 1 gives the ft, in and lb/in blocks and 2
  // gives the m, mm and kN/m blocks.
  int units;
  // Number of loading cycles. Zero leaves the curve static. Any positive value is passed to Cyclic
  // and adds the cycle line and the cyclic rows to the expected output.
  double cycles;
  // Pointer to the expected report. Its size must equal the printed report's size before any line
  // is compared.
  const Lines* report;
  const Lines* plot;
  int skip_row;  // a row on a branch boundary of the curve, left unpinned (0: none)
};

// Fourteen cases: static, cyclic and SI for each soft clay criterion and for the two stiff clays
// without k, and static and cyclic for stiff clay with k. Only the three free-water cases set
// skip_row, to 13, which is the 6 As y50 row in static and the 0.6 yp row in cyclic.
const Block_Case kBlocks[] = {
    {"SoftClay", "SoftClay", kSoft, 1, 0, &kSoft_Clay_Static_Report, &kSoft_Clay_Static_Plot, 0},
    {"SoftClayCyclic", "SoftClay", kSoft, 1, 10, &kSoft_Clay_Cyclic_Report, &kSoft_Clay_Cyclic_Plot,
     0},
    {"SoftClaySI", "SoftClay", kSoft, 2, 0, &kSoft_Clay_SI_Report, &kSoft_Clay_SI_Plot, 0},
    {"SoftClayJ", "SoftClyJ", kSoft, 1, 0, &kSoft_Clay_J_Static_Report, &kSoft_Clay_J_Static_Plot,
     0},
    {"SoftClayJCyclic", "SoftClyJ", kSoft, 1, 10, &kSoft_Clay_J_Cyclic_Report,
     &kSoft_Clay_J_Cyclic_Plot, 0},
    {"SoftClayJSI", "SoftClyJ", kSoft, 2, 0, &kSoft_Clay_J_SI_Report, &kSoft_Clay_J_SI_Plot, 0},
    {"StiffDry", "StfClyAW", kStiff_Dry, 1, 0, &kStiff_Dry_Static_Report, &kStiff_Dry_Static_Plot,
     0},
    {"StiffDryCyclic", "StfClyAW", kStiff_Dry, 1, 10, &kStiff_Dry_Cyclic_Report,
     &kStiff_Dry_Cyclic_Plot, 0},
    {"StiffDrySI", "StfClyAW", kStiff_Dry, 2, 0, &kStiff_Dry_SI_Report, &kStiff_Dry_SI_Plot, 0},
    {"StiffDryK", "StfClyAK", kStiff_Dry, 1, 0, &kStiff_Dry_K_Static_Report,
     &kStiff_Dry_K_Static_Plot, 0},
    {"StiffDryKCyclic", "StfClyAK", kStiff_Dry, 1, 10, &kStiff_Dry_K_Cyclic_Report,
     &kStiff_Dry_K_Cyclic_Plot, 0},
    {"StiffWet", "StfClyBW", kStiff_Wet, 1, 0, &kStiff_Wet_Static_Report, &kStiff_Wet_Static_Plot,
     13},
    {"StiffWetCyclic", "StfClyBW", kStiff_Wet, 1, 10, &kStiff_Wet_Cyclic_Report,
     &kStiff_Wet_Cyclic_Plot, 13},
    {"StiffWetSI", "StfClyBW", kStiff_Wet, 2, 0, &kStiff_Wet_SI_Report, &kStiff_Wet_SI_Plot, 13},
};

// Parameterized fixture: Clay_Test supplies the model M and the helpers, and WithParamInterface
// supplies one Block_Case per instantiation.
class Printed_Clay_Curve : public Clay_Test, public ::testing::WithParamInterface<Block_Case> {};

// Builds the case's one-layer profile, prints the curve at 120 in, and checks three things: the
// run reports no error, node moduli and load terms are untouched, and every report line and plot
// record equals the expected text except the one branch-boundary row.
TEST_P(Printed_Clay_Curve, BlockTableAndPlotRecords) {
  // The reference to the current case stays valid for the whole test, because kBlocks has static
  // storage.
  const Block_Case& c = GetParam();
  // Units must be set before the layer is defined and printed, so that the block's labels and the
  // table header follow the chosen system.
  Use_Units(c.units);
  // Layer 1 spans 0 to 480 in, with its top at the pile head, so the printed depth of 120 in gives
  // 10 ft below both the pile head and the ground in every block.
  Clay_Layer(1, c.code, 0.0, 480.0, c.soil);
  // Static cases skip this call. Cyclic cases pass 10, which the blocks print as the number of
  // cycles.
  if (c.cycles > 0) Cyclic(c.cycles);
  // Fills every node's Es and Q with -1 as a sentinel. Any value the print path wrote would differ
  // from it.
  for (int j = 1; j <= 49; ++j) M.nodes.Node_Es(j) = M.nodes.Node_Q(j) = -1.0;
  // Prints layer 1's curve at 120 in. The result holds the report lines and plot records compared
  // below.
  const Printed p = Print_Curve(1, 120.0);
  // Printing must leave the run's error status at 0 for every valid case.
  EXPECT_EQ(M.run.i_Error_Status, 0);
  for (int j = 1; j <= 49; ++j) {  // print mode changes no modulus and no load term
    // Exact comparison against the sentinel -1.0. Any write, even of -1 computed in another way,
    // is only caught if it differs.
    EXPECT_EQ(M.nodes.Node_Es(j), -1.0);
    EXPECT_EQ(M.nodes.Node_Q(j), -1.0);
  }

  // Reference to the expected report of this case.
  const Lines& report = *c.report;
  // ASSERT rather than EXPECT, because the loop below indexes both vectors by the expected size.
  ASSERT_EQ(p.report.size(), report.size());
  // Finds the dash rule under the table header. If no such line exists, table ends at
  // report.size() and skip_row can never match, so every line is compared.
  std::size_t table = 0;
  while (table < report.size() && report[table] != "---------------   ---------------") ++table;
  // Compares every report line in order, so a change of label, padding, decimals or line order
  // fails the test.
  for (std::size_t k = 0; k < report.size(); ++k) {
    // Skips only the single row table + skip_row. For the free-water cases that is the 13th data
    // row, at 6 As y50 or 0.6 yp.
    if (c.skip_row != 0 && k == table + c.skip_row) continue;
    // The message gives the 1-based position of the line that differs.
    EXPECT_EQ(p.report[k], report[k]) << "report line " << k + 1;
  }
  // Reference to the expected plot records of this case.
  const Lines& plot = *c.plot;
  ASSERT_EQ(p.plot.size(), plot.size());
  // Compares each record whole, including the 15-character numeric fields, the padding and the
  // label.
  for (std::size_t k = 0; k < plot.size(); ++k) {
    if (c.skip_row != 0 && k == static_cast<std::size_t>(c.skip_row)) continue;
    // The message gives the 1-based position of the record that differs.
    EXPECT_EQ(p.plot[k], plot[k]) << "plot record " << k + 1;
  }
}

// Group factors stretch the printed curve in y and shrink it in p: soft clay's row
// (0.355556, 150) prints as (0.177778, 300) with p-multiplier 2 and y-multiplier 0.5.
TEST_F(Clay_Test, PrintedRowsCarryTheGroupFactors) {
  // Default soft clay criterion over 0 to 480 in with US units, so the unfactored curve is the
  // static table of kSoft_Clay_Static_Report.
  Clay_Layer(1, "SoftClay", 0.0, 480.0, kSoft);
  // Sets p-multiplier 2 and y-multiplier 0.5. The report echoes them to three decimals.
  Group_Factors(2.0, 0.5);
  // Prints layer 1 at 120 in with the factors in effect.
  const Printed p = Print_Curve(1, 120.0);
  // The expected strings are the value text after the label's equals sign, without leading spaces.
  EXPECT_EQ(Value_Of(p.report, "p-multiplier"), "2.000");
  // The y-multiplier printed as 0.500 confirms that the factor reached the block.
  EXPECT_EQ(Value_Of(p.report, "y-multiplier"), "0.500");
  // Locates the dash rule as in the parameterized test. Row 6 after it is the sixth data row,
  // which is (0.35556, 150) without factors.
  std::size_t table = 0;
  while (table < p.report.size() && p.report[table] != "---------------   ---------------") ++table;
  // Guards the index below, so that a report without the dash rule fails cleanly instead of
  // reading out of range.
  ASSERT_LT(table + 6, p.report.size());
  // 0.355556 × 0.5 = 0.17778 and 150 × 2 = 300, printed in the table's five-decimal format.
  EXPECT_EQ(p.report[table + 6], "       0.17778         300.00000");
  ASSERT_GE(p.plot.size(), 7u);
  // The first 30 characters are the two 15-character numeric fields. Comparing only them leaves
  // the label out of this check.
  EXPECT_EQ(p.plot[6].substr(0, 30), "  1.7777778E-01  3.0000000E+02");
}

// On ground sloping 20 degrees with node 1 deflecting downhill and the pile at 10 ft uphill,
// soft clay and stiff clay with free water take the converged deflection at the printed
// depth (uphill: f2), the other three the deflection of node 1, the index of the printed
// curve (downhill: f1 = 0.733).
TEST_F(Clay_Test, PrintedSlopeFactorFollowsEachCriterionsDeflection) {
  // One expected report value for a criterion on sloping ground.
  struct Case {
    // Criterion code passed to Clay_Layer.
    const char* code;
    // Fixture soil for that criterion.
    Clay_Soil soil;
    // Report label whose value is checked.
    const char* label;
    // Expected value text, with the unit where the block prints one.
    const char* value;
  } cases[] = {
      {"SoftClay", kSoft, "Sloping Ground Factor", "1.572"},
      {"SoftClay", kSoft, "Positive-y, static pu", "600.000 lb/in"},
      {"SoftClay", kSoft, "Positive-y Sloping Ground Factor", "0.733"},
      {"SoftClay", kSoft, "Negative-y Sloping Ground Factor", "1.572"},
      {"SoftClyJ", kSoft, "Sloping Ground Factor", "0.733"},
      {"SoftClyJ", kSoft, "pu_static", "268.823 lb/in"},
      {"SoftClyJ", kSoft, "Positive-y Sloping Ground Factor", "0.733"},
      {"StfClyAW", kStiff_Dry, "Pct", "1154.717 lb/in"},
      {"StfClyAW", kStiff_Dry, "Effective slope angle", "20.000 degrees"},
      {"StfClyAK", kStiff_Dry, "Pct", "1154.717 lb/in"},
      {"StfClyBW", kStiff_Wet, "pct", "6505.199 lb/in"},
  };
  // Each case rebuilds layer 1 and the node deflections before printing. Other cases that use the
  // same criterion check a different label of the same setup.
  for (const Case& c : cases) {
    // Adds code and label to every failure message from this iteration.
    SCOPED_TRACE(std::string(c.code) + " " + c.label);
    // Layer 1 from 0 to 480 in with the case's criterion and soil.
    Clay_Layer(1, c.code, 0.0, 480.0, c.soil);
    // Ground slope 20 degrees, with a batter of 0.
    Slope(20.0, 0.0);
    // Nodes 1 to 6 get y = +1 and nodes 7 to 49 get y = −1. A criterion that reads node 1 sees a
    // positive y, and one that reads the deflection at the printed depth sees a negative one. In
    // the cases, this picks the 0.733 factor (positive-y, the one soft clay with J uses) or the
    // 1.572 factor (negative-y, the one default soft clay uses). For soft clay, 1.572 × 450 =
    // 707.4 exceeds the flat-ground pu_d of 600, and the expected pu is 600.000. For soft clay
    // with J, 0.733 × 366.667 ≈ 268.8 matches pu_static.
    for (int j = 1; j <= 49; ++j) M.nodes.Node_Y(j) = j < 7 ? 1.0 : -1.0;
    // Prints layer 1 at 120 in after the slope and deflections are set.
    const Printed p = Print_Curve(1, 120.0);
    // A sloping ground must not raise an error status for any of the five criteria.
    EXPECT_EQ(M.run.i_Error_Status, 0);
    // Checks one labelled value per case. For stiff clay without free water, Pct drops from 1575
    // on flat ground to 1154.717 both without and with k. For stiff clay with free water, pct
    // rises from 4137.5 to 6505.199.
    EXPECT_EQ(Value_Of(p.report, c.label), c.value);
  }
}

// A point of zero strength, which the criteria accept at the top of a layer, prints the
// flat-ground resistance 3 cu b + gamma' b zg + J cu xe of its own terms: 0 at the ground
// (strength 0 there, 800 psf at 40 ft), and gamma' b zg = 50/1728 x 24 x 120 = 83.333 lb/in
// at the top of a clay of zero strength 10 ft below the ground under sand, whose strength
// at the interface is the clay's. Every resistance of zero strength prints as 0.
TEST_F(Clay_Test, ZeroStrengthPrintsFiniteResistances) {
  // One zero-strength case: a soft clay criterion, placed either at the ground or under a sand
  // layer.
  struct Case {
    // Criterion code of the clay layer.
    const char* code;
    // When true, a sand layer over 0 to 120 in lies above the clay, and the clay is printed at its
    // top, 120 in.
    bool under_sand;
    // Expected pu_s text. It is 0 at the ground and the overburden term 83.333 lb/in under sand.
    const char* pu_s;
    // Labels whose values must print as exactly 0.000 lb/in because they scale with cohesion alone
    // or are capped by it.
    std::vector<std::string> zero_labels;
  } cases[] = {
      {"SoftClay", false, "0.000 lb/in", {"Static pu_d for flat ground", "Positive-y, static pu"}},
      {"SoftClay", true, "83.333 lb/in", {"Static pu_d for flat ground", "Positive-y, static pu"}},
      {"SoftClyJ", false, "0.000 lb/in", {"pu_d", "pu_static"}},
      {"SoftClyJ", true, "83.333 lb/in", {"pu_d", "pu_static"}},
  };
  // Each case rebuilds its profile from the fixture soil and clears the layer count at the end of
  // the loop.
  for (const Case& c : cases) {
    // Adds the criterion and the position to every failure message of the case.
    SCOPED_TRACE(std::string(c.code) + (c.under_sand ? " under sand" : " at the ground"));
    // Local copy, so that changing J leaves the shared kSoft untouched.
    Clay_Soil soil = kSoft;
    // J = 0.5 gives both criteria the same J cu xe term, which is zero here because cu is zero at
    // the printed point.
    soil.J = 0.5;
    // Index of the clay layer that is printed and whose strengths are overwritten.
    int L = 1;
    if (c.under_sand) {
      // The sand uses the clay's soil values. Its strength at the shared 120 in boundary is
      // therefore the clay's top value, 0.
      Clay_Layer(1, "Sand", 0.0, 120.0, soil);
      // The clay runs from 120 to 480 in below the sand, so at its top zg = 120 in.
      Clay_Layer(2, c.code, 120.0, 480.0, soil);
      // Points the strength overrides and the print at layer 2.
      L = 2;
    } else {
      // A single clay layer from the pile head, printed at its top where zg = 0.
      Clay_Layer(1, c.code, 0.0, 480.0, soil);
    }
    // Sets layer L's top strength to 0. Top and bottom strengths of layer L sit at slots 2L − 1
    // and 2L.
    M.soil_profile.Soil_Strength(2 * L - 1) = 0.0;
    // Sets layer L's bottom strength to 800 psf written in psi, 800/144 = 5.556, so cohesion is 0
    // at the top and rises with depth.
    M.soil_profile.Soil_Strength(2 * L) = 800.0 / 144.0;
    // Prints at the clay's top, 120 in under sand or 0 at the ground, which is the zero-strength
    // point.
    const Printed p = Print_Curve(L, c.under_sand ? 120.0 : 0.0);
    // A zero strength at a layer top must print without an error status.
    EXPECT_EQ(M.run.i_Error_Status, 0);
    // Only the first six characters are compared, so "0.000 psi" and "0.000 psf" both pass and the
    // check holds whichever cohesion line is read.
    EXPECT_EQ(Value_Of(p.report, "Undrained cohesion").substr(0, 6), "0.000 ");
    // Soft clay with the default J labels this value "Static pu_s"; soft clay with J labels it
    // "pu_s". At the ground all three terms vanish; under sand only 50/1728 × 24 × 120 = 83.333
    // remains.
    EXPECT_EQ(Value_Of(p.report, c.code == std::string("SoftClay") ? "Static pu_s" : "pu_s"),
              c.pu_s);
    // Checks each label of the case. Both are 0.000 because pu_d = 9 cu b is 0 and the printed pu
    // cannot exceed it.
    for (const std::string& label : c.zero_labels) {
      // The message names the label that failed.
      EXPECT_EQ(Value_Of(p.report, label), "0.000 lb/in") << label;
    }
    // Scans the whole report. Any division by a zero cohesion that reached the output would appear
    // as text here.
    for (const std::string& line : p.report) {
      // A NaN would appear as "NaN" in one form of output.
      EXPECT_EQ(line.find("NaN"), std::string::npos) << line;
      // A NaN would appear as "Not-a-N" in another, truncated, form, so both spellings are
      // rejected.
      EXPECT_EQ(line.find("Not-a-N"), std::string::npos) << line;
    }
    // Sets the layer count back to zero before the next case builds its profile. An under-sand
    // case leaves two layers defined.
    M.soil_layers.i_Number_of_Layers = 0;
  }
}

// One test per kBlocks entry. The name generator uses each case's name, so a failure reads as
// Blocks/Printed_Clay_Curve.BlockTableAndPlotRecords/StiffWetSI and similar.
INSTANTIATE_TEST_SUITE_P(Blocks, Printed_Clay_Curve, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavro::soil_test
