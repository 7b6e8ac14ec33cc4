// Sections with input moment-curvature curves (type 13): the tables in the run's units,
// the refinement between input points, the plot records, and the thrust list they set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.h"
#include "section/section_fixture.h"
#include "section/section_model.h"
#include "support/case_names.h"

namespace kavro::test {
namespace {

// Curve t of section S: m points with moment M(p) and bending stiffness EI(p), given in
// the input's form; the missing column filled as the echo of the input fills it.
template <class MomentF, class EIF>
void Add_Curve(Pile_Section& S, int t, double thrust, int m, bool curvature_form, MomentF Mf,
               EIF EIf) {
  S.i_Section_Type = Section_Input_Curves;
  S.b_User_MC_Curves = true;
  S.b_MC_Input_EI = !curvature_form;
  S.b_MC_Input_Curvature = curvature_form;
  if (t > S.i_MC_Input_Thrusts) S.i_MC_Input_Thrusts = t;
  S.MC_Input_Thrust(t) = thrust;
  S.i_MC_Input_Points(t) = m;
  for (int p = 1; p <= m; ++p) {
    const double moment = Mf(p), ei = EIf(p);
    S.MC_Input_Moment(p, t) = moment;
    if (curvature_form) {
      const double phi = moment / ei;  // the input gives the curvature
      S.MC_Input_Curvature(p, t) = phi;
      S.MC_Input_EI(p, t) = phi != 0.0 ? moment / phi : 0.0;
    } else {
      S.MC_Input_EI(p, t) = ei;
      S.MC_Input_Curvature(p, t) = moment / ei;
    }
  }
  // A curve that starts at zero moment and curvature takes the second point's stiffness.
  if (curvature_form && S.MC_Input_EI(1, t) == 0.0) S.MC_Input_EI(1, t) = S.MC_Input_EI(2, t);
}

using Input_Curves = Section_Test;

// Curve 1 (thrust 0): 40 points from zero moment, M = 10000 (p - 1) in-lb, EI = 1e9 -
// 1e7 (p - 1) lb-in^2: no leading point, Y = 39 intervals, Z = 110 / 39 = 2, 79 points.
// Curve 2 (thrust 100 kips): 100 points from M = 5000 in-lb: Z = 50 / 100 = 0, the input
// points one for one. Both input forms give the same tables, in kips and inches.
TEST_F(Input_Curves, BothInputFormsGiveTablesInKipsAndInches) {
  for (bool curvature_form : {false, true}) {
    SCOPED_TRACE(curvature_form);
    M.run.i_Error_Status = 0;
    Use_Thrusts({0.0});
    Pile_Section& S = M.sections.Pile_Section(1);
    S.i_MC_Input_Thrusts = 0;
    Add_Curve(
        S, 1, 0.0, 40, curvature_form, [](int p) { return 10000.0 * (p - 1); },
        [](int p) { return 1e9 - 1e7 * (p - 1); });
    Add_Curve(
        S, 2, 100000.0, 100, curvature_form, [](int p) { return 5000.0 * p; },
        [](int p) { return 2e9 - 1e7 * p; });
    Compute_Nonlinear_Bending_Properties();
    ASSERT_EQ(M.run.i_Error_Status, 0);

    ASSERT_EQ(M.axial_thrusts.i_Number_of_Thrusts, 2);
    EXPECT_DOUBLE_EQ(M.axial_thrusts.Axial_Thrust(1), 0.0);
    EXPECT_DOUBLE_EQ(M.axial_thrusts.Axial_Thrust(2), 100.0);  // kips

    ASSERT_EQ(M.mc_tables.i_MC_Points(1, 1), 79);
    // Input point k sits at table point 2k - 1, halfway points between them. Given as
    // moment and curvature, the first point (0, 0) has the second point's stiffness.
    const double ei_1 = curvature_form ? 1e6 - 1e4 : 1e6;
    EXPECT_NEAR(M.mc_tables.MC_EI(1, 1, 1), ei_1, 1e-6);
    for (int k : {2, 20, 40}) {
      EXPECT_NEAR(M.mc_tables.MC_Moment(1, 1, 2 * k - 1), 10.0 * (k - 1), 1e-9) << k;
      EXPECT_NEAR(M.mc_tables.MC_EI(1, 1, 2 * k - 1), 1e6 - 1e4 * (k - 1), 1e-6) << k;
    }
    EXPECT_NEAR(M.mc_tables.MC_Moment(1, 1, 2), 5.0, 1e-12);
    EXPECT_NEAR(M.mc_tables.MC_EI(1, 1, 2), (ei_1 + 1e6 - 1e4) / 2.0, 1e-6);
    EXPECT_NEAR(M.mc_tables.MC_Curvature(1, 1, 2), 5.0 / ((ei_1 + 1e6 - 1e4) / 2.0), 1e-18);
    EXPECT_EQ(M.mc_tables.MC_Curvature(1, 1, 1), 0.0);
    EXPECT_NEAR(M.mc_tables.Nominal_Moment_Capacity(1, 1), 390000.0, 1e-6);  // in-lb

    ASSERT_EQ(M.mc_tables.i_MC_Points(1, 2), 100);
    for (int p : {1, 2, 57, 100}) {
      EXPECT_NEAR(M.mc_tables.MC_Moment(1, 2, p), 5.0 * p, 1e-9) << p;
      EXPECT_NEAR(M.mc_tables.MC_EI(1, 2, p), 2e6 - 1e4 * p, 1e-6) << p;
      EXPECT_NEAR(M.mc_tables.MC_Curvature(1, 2, p), 5.0 * p / (2e6 - 1e4 * p), 1e-15) << p;
    }
    EXPECT_NEAR(M.mc_tables.Nominal_Moment_Capacity(1, 2), 500000.0, 1e-6);
  }
}

// A curve that does not start at zero moment gets a leading point of zero moment with the
// first point's stiffness: 3 points, Y = 3, Z = 147 / 3 = 49, 148 points.
TEST_F(Input_Curves, SiCurveWithLeadingPointIsRefinedWithoutScaling) {
  Use_Units(SI);
  Use_Thrusts({0.0});
  Pile_Section& S = M.sections.Pile_Section(1);
  const double moments[3] = {100.0, 300.0, 400.0};
  const double eis[3] = {50000.0, 40000.0, 20000.0};
  Add_Curve(
      S, 1, 250.0, 3, false, [&](int p) { return moments[p - 1]; },
      [&](int p) { return eis[p - 1]; });
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_DOUBLE_EQ(M.axial_thrusts.Axial_Thrust(1), 250.0);  // kN as input
  ASSERT_EQ(M.mc_tables.i_MC_Points(1, 1), 148);
  EXPECT_EQ(M.mc_tables.MC_Moment(1, 1, 1), 0.0);
  EXPECT_EQ(M.mc_tables.MC_Curvature(1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(M.mc_tables.MC_EI(1, 1, 1), 50000.0);
  EXPECT_NEAR(M.mc_tables.MC_Moment(1, 1, 50), 100.0, 1e-9);  // input point 1
  EXPECT_NEAR(M.mc_tables.MC_Moment(1, 1, 99), 300.0, 1e-9);  // input point 2
  EXPECT_NEAR(M.mc_tables.MC_EI(1, 1, 74), 50000.0 - 10000.0 * 24.0 / 49.0, 1e-6);
  EXPECT_DOUBLE_EQ(M.mc_tables.MC_Moment(1, 1, 148), 400.0);
  EXPECT_DOUBLE_EQ(M.mc_tables.MC_Curvature(1, 1, 148), 400.0 / 20000.0);
  EXPECT_DOUBLE_EQ(M.mc_tables.Nominal_Moment_Capacity(1, 1), 400.0);

  const auto p = plot();
  ASSERT_EQ(p.size(), 1u + 1u + 148u);
  EXPECT_EQ(p[0], record("    1", "Line 3b : Number of axial thrusts for input M-EI section"));
  EXPECT_EQ(p[1], record("  148            2.5000000E+02  4.0000000E+02",
                         "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. "
                         "Moment Cap. (kN-m), Section 1"));
  EXPECT_EQ(p[149], record("  4.0000000E+02  2.0000000E+04  2.0000000E-02",
                           "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  "
                           "for Sect#=1, AxLd#=1, CurvPnt#=148"));
  const auto rep = report();
  ASSERT_EQ(rep.size(), 4u);
  EXPECT_EQ(rep[0],
            "Moment-Curvature properties for Section 1 were determined from input "
            "nonlinear ");
  EXPECT_EQ(rep[1],
            "M-EI properties. Bending stiffness values for computations will be "
            "determined by ");
  EXPECT_EQ(rep[2],
            "interpolation along and in between curves using curvature and axial "
            "thrust values. ");
  EXPECT_EQ(rep[3], "");
}

TEST_F(Input_Curves, UsPlotRecordsShowKipsAndOnlySectionOneCounts) {
  M.sections.i_Number_of_Sections = 2;
  Use_Thrusts({0.0});
  for (int s = 1; s <= 2; ++s) {
    Add_Curve(
        M.sections.Pile_Section(s), 1, 0.0, 2, false, [](int p) { return 1e6 * p; },
        [](int) { return 1e10; });
  }
  for (int s = 1; s <= 2; ++s) {
    M.run.i_Current_Section = s;
    Compute_Nonlinear_Bending_Properties();
    ASSERT_EQ(M.run.i_Error_Status, 0);
  }
  const auto p = plot();
  // Section 1: count, header, 149 points (Y = 2, Z = 74); section 2: header and points.
  ASSERT_EQ(p.size(), 1u + 2u * 150u);
  EXPECT_EQ(p[1], record("  149            0.0000000E+00  2.0000000E+03",
                         "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), "
                         "Nom. Moment Cap. (in-kips), Section 1"));
  EXPECT_EQ(p[151].substr(0, 5), "  149");
  EXPECT_EQ(p[151].substr(p[151].size() - 9), "Section 2");
  EXPECT_EQ(p[300].substr(104),
            "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature "
            "(rad/in) for Sect#=2, AxLd#=1, CurvPnt#=149");
  // The table is in kip-in whatever the label says.
  EXPECT_EQ(p[300].substr(0, 45), "  2.0000000E+03  1.0000000E+07  2.0000000E-04");
}

// In a pile analysis the solver reads every section's curve at one index of the thrust
// list, and LRFD combinations keep indexes into the factored thrusts: curves that the
// run's list cannot be reconciled with stop the run. With bending properties only the
// curves leave the run's list as it is.
struct Reconcile_Case {
  const char* name;
  int analysis_type;
  bool lrfd;
  int earlier_type;                   // -1: no earlier section
  std::vector<double> run_list;       // kips
  std::vector<double> curve_thrusts;  // lb
  int points;
  int status;
};

void PrintTo(const Reconcile_Case& c, std::ostream* os) { *os << c.name; }

class Reconcile : public Section_Test, public ::testing::WithParamInterface<Reconcile_Case> {};

TEST_P(Reconcile, ThrustsOfInputCurves) {
  const Reconcile_Case& c = GetParam();
  M.options.i_Analysis_Type = c.analysis_type;
  M.options.UseLRFD = c.lrfd;
  M.axial_thrusts.i_Number_of_Thrusts = 0;
  for (double v : c.run_list)
    M.axial_thrusts.Axial_Thrust(++M.axial_thrusts.i_Number_of_Thrusts) = v;
  if (c.lrfd) {
    M.axial_thrusts.i_Number_of_LRFD_Thrusts = M.axial_thrusts.i_Number_of_Thrusts;
    for (int k = 1; k <= M.axial_thrusts.i_Number_of_Thrusts; ++k)
      M.axial_thrusts.LRFD_Thrust(k) = M.axial_thrusts.Axial_Thrust(k);
  }
  int s = 1;
  if (c.earlier_type >= 0) {
    M.sections.i_Number_of_Sections = 2;
    Pile_Section& E = M.sections.Pile_Section(1);
    E.i_Section_Type = c.earlier_type;
    if (c.earlier_type == 11) {  // its curves, for the run's list
      E.Elastic_Modulus = 29e6;
      E.Shape_Inertia_Top = 100.0;
      Compute_Nonlinear_Bending_Properties();
      ASSERT_EQ(M.run.i_Error_Status, 0);
    }
    s = 2;
  }
  M.run.i_Current_Section = s;
  Pile_Section& S = M.sections.Pile_Section(s);
  int t = 0;
  for (double thrust : c.curve_thrusts) {
    ++t;
    Add_Curve(
        S, t, thrust, c.points, false, [](int p) { return 1e5 * (p - 1); },
        [](int) { return 1e9; });
  }
  Compute_Nonlinear_Bending_Properties();
  EXPECT_EQ(M.run.i_Error_Status, c.status);
  const auto rep = report();
  if (c.status == 135) {
    EXPECT_NE(find_line(rep, "**** Input Data Error No. 35 ****"), -1);
    EXPECT_NE(find_line(rep, "Kavro ended prematurely due to input error number INP00035"), -1);
    EXPECT_EQ(M.mc_tables.i_MC_Points(s, 1), 0);  // no table written
    return;
  }
  if (c.analysis_type == Analysis_Type_EI_Only) {
    // Nothing but the sections after it reads the list, and they compute for their own.
    ASSERT_EQ(M.axial_thrusts.i_Number_of_Thrusts, static_cast<int>(c.run_list.size()));
    for (std::size_t k = 0; k < c.run_list.size(); ++k)
      EXPECT_EQ(M.axial_thrusts.Axial_Thrust(static_cast<long>(k) + 1), c.run_list[k]);
  } else {
    ASSERT_EQ(M.axial_thrusts.i_Number_of_Thrusts, t);
  }
  for (int k = 1; k <= t; ++k) EXPECT_EQ(M.mc_tables.i_MC_Points(s, k), c.points == 40 ? 79 : 150);
  if (c.earlier_type == 11) {
    // The earlier elastic section has a curve at every index of the new list.
    for (int k = 1; k <= t; ++k) {
      EXPECT_EQ(M.mc_tables.i_MC_Points(1, k), 150) << k;
      EXPECT_DOUBLE_EQ(M.mc_tables.MC_Moment(1, k, 150), M.mc_tables.MC_Moment(1, 1, 150)) << k;
      EXPECT_DOUBLE_EQ(M.mc_tables.Nominal_Moment_Capacity(1, k),
                       M.mc_tables.Nominal_Moment_Capacity(1, 1))
          << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Reconcile,
    ::testing::Values(
        Reconcile_Case{"OnlySectionReplacesTheList", 3, false, -1, {10.0}, {0.0, 200000.0}, 40, 0},
        Reconcile_Case{
            "EqualListBesideAConcreteSection", 3, false, 1, {0.0, 200.0}, {0.0, 200000.0}, 40, 0},
        Reconcile_Case{
            "OtherListBesideAConcreteSection", 3, false, 1, {0.0}, {0.0, 200000.0}, 40, 135},
        Reconcile_Case{
            "OtherListBesideAnInputCurveSection", 3, false, 13, {0.0}, {0.0, 200000.0}, 40, 135},
        Reconcile_Case{
            "ElasticSectionIsExtended", 3, false, 11, {0.0}, {0.0, 50000.0, 90000.0}, 40, 0},
        Reconcile_Case{"OtherListInLrfd", 3, true, -1, {0.0}, {0.0, 200000.0}, 40, 135},
        Reconcile_Case{"EqualListInLrfd", 3, true, -1, {0.0, 200.0}, {0.0, 200000.0}, 40, 0},
        Reconcile_Case{"ThrustsNotRising", 3, false, -1, {0.0}, {200000.0, 0.0}, 40, 135},
        Reconcile_Case{"EqualThrusts", 3, false, -1, {0.0}, {0.0, 0.0}, 40, 135},
        Reconcile_Case{"SinglePointOfZeroMoment", 3, false, -1, {0.0}, {0.0}, 1, 135},
        Reconcile_Case{"BendingPropertiesOnlyKeepTheList",
                       2,
                       false,
                       1,
                       {0.0, 100.0},
                       {0.0, 200000.0, 300000.0},
                       40,
                       0}),
    [](const ::testing::TestParamInfo<Reconcile_Case>& info) { return info.param.name; });

}  // namespace
}  // namespace kavro::test
