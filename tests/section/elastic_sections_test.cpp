// Elastic and elastic-plastic sections: curves, capacities, node values and plot records
// against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/model.h"
#include "section/section_fixture.h"
#include "section/section_model.h"

namespace kavro::test {
namespace {

// A 24 in x 0.5 in steel pipe, E = 29e6 psi, I = 2549.35 in^4, Mp = Fy Z = 36 ksi x
// 276.17 in^3 = 9942 in-kip, 40 ft long, as an elastic-plastic section (shape 3).
void Steel_Pipe_Section(Pile_Section& S) {
  S.i_Section_Type = Section_Elastic_Plastic;
  S.i_Elastic_Shape = 3;
  S.Elastic_Modulus = 29e6;
  S.Shape_Inertia_Top = 2549.35;
  S.Shape_Inertia_Bottom = 2549.35;
  S.Shape_Width_Top = 24.0;
  S.Shape_Width_Bottom = 24.0;
  S.Shape_Depth_Top = 0.5;
  S.Shape_Depth_Bottom = 0.5;
  S.Plastic_Moment_Top = 9942000.0;
  S.Plastic_Moment_Bottom = 9942000.0;
  S.b_Plastic_Moment_Given = true;
  S.Section_Length = 480.0;
  S.Section_Top = 0.0;
  S.Section_Bottom = 480.0;
  S.Shear_Capacity = 500000.0;
  S.Shear_Capacity_Bottom = 300000.0;  // not tapered: every node keeps the top value
  S.b_Tapered_Section = false;
}

// Five nodes 10 ft apart, all in section 1.
void Five_Nodes() {
  M.nodes.i_Number_of_Nodes = 5;
  for (int i = 1; i <= 5; ++i) {
    M.nodes.Node_X(i) = (i - 1) * 120.0;
    M.nodes.i_Node_Section(i) = 1;
  }
  M.nodes.i_First_Node_Of_Section(1) = 1;
  M.nodes.i_Last_Node_Of_Section(1) = 5;
}

double Ring_Inertia(double D, double t) {
  const double d = D - 2.0 * t;
  return Pi * (D * D * D * D - d * d * d * d) / 64.0;
}

// The pipe with its wall growing from 0.5 in at the top to 1.0 in at the bottom, and a
// shear capacity from 100 to 200 kips.
void Tapered_Pipe_Section(Pile_Section& S) {
  Steel_Pipe_Section(S);
  S.Shape_Depth_Bottom = 1.0;
  S.Shape_Inertia_Top = Ring_Inertia(24.0, 0.5);
  S.Shape_Inertia_Bottom = Ring_Inertia(24.0, 1.0);
  S.b_Tapered_Section = true;
  S.Shear_Capacity = 100000.0;
  S.Shear_Capacity_Bottom = 200000.0;
}

using Elastic_Plastic = Section_Test;

TEST_F(Elastic_Plastic, SteelPipeCurveIsElasticToTheYieldCurvatureThenAPlateauAtMp) {
  Steel_Pipe_Section(M.sections.Pile_Section(1));
  Use_Thrusts({0.0, 100.0});
  Five_Nodes();
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);

  const double EI = 29e6 * 2549.35;     // lb-in^2
  const double phi_y = 9942000.0 / EI;  // rad/in
  for (int t = 1; t <= 2; ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(M.mc_tables.i_MC_Points(1, t), 150);
    // Elastic branch: E I in kip-in^2, moment = curvature x E I.
    for (int p : {1, 2, 50, 100}) {
      EXPECT_DOUBLE_EQ(M.mc_tables.MC_EI(1, t, p), EI / 1000.0) << p;
      EXPECT_NEAR(M.mc_tables.MC_Curvature(1, t, p), p * phi_y / 100.0, 1e-12 * phi_y) << p;
      EXPECT_NEAR(M.mc_tables.MC_Moment(1, t, p), 9942.0 * p / 100.0, 1e-9) << p;
    }
    // The yield curvature carries the plastic moment.
    EXPECT_NEAR(M.mc_tables.MC_Curvature(1, t, 100), phi_y, 1e-12 * phi_y);
    EXPECT_NEAR(M.mc_tables.MC_Moment(1, t, 100), 9942.0, 1e-9);
    // Plastic branch up to 11 times the yield curvature, moments creeping up from Mp.
    EXPECT_NEAR(M.mc_tables.MC_Curvature(1, t, 101), 1.2 * phi_y, 1e-12 * phi_y);
    EXPECT_NEAR(M.mc_tables.MC_Curvature(1, t, 150), 11.0 * phi_y, 1e-12 * phi_y);
    EXPECT_NEAR(M.mc_tables.MC_Moment(1, t, 101), 9942.0 * (1.0 + 2e-8), 1e-9);
    EXPECT_NEAR(M.mc_tables.MC_Moment(1, t, 150), 9942.0 * (1.0 + 1e-6), 1e-9);
    EXPECT_NEAR(M.mc_tables.MC_EI(1, t, 150), 9942.0 * (1.0 + 1e-6) / (11.0 * phi_y), 1e-6);
    for (int p = 2; p <= 150; ++p) {
      ASSERT_GT(M.mc_tables.MC_Curvature(1, t, p), M.mc_tables.MC_Curvature(1, t, p - 1)) << p;
      ASSERT_GT(M.mc_tables.MC_Moment(1, t, p), M.mc_tables.MC_Moment(1, t, p - 1)) << p;
    }
    // Capacity in inch-pounds.
    EXPECT_NEAR(M.mc_tables.Nominal_Moment_Capacity(1, t), 9942000.0 * (1.0 + 1e-6), 1e-6);
  }
  // Every node of a pipe of constant shape: the plastic moment, E I and the top shear.
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(M.nodes.Node_Mcap(i), 9942000.0);
    EXPECT_DOUBLE_EQ(M.nodes.Node_EI(i), EI);
    EXPECT_DOUBLE_EQ(M.nodes.Node_Vcap(i), 500000.0);
  }

  const auto msg = messages();
  ASSERT_GE(msg.size(), 7u);
  EXPECT_EQ(msg[0],
            "Start of computing elastic-plastic stiffness and moment capacity of Section 1");
  EXPECT_EQ(msg[1], "Node   1   Mom. Cap. =       9942000.0   EI =    7.393115E+10");
  EXPECT_EQ(msg[6], "Completed computing elastic-plastic stiffness of Section 1");

  const auto rep = report();
  ASSERT_EQ(rep.size(), 3u);
  EXPECT_EQ(rep[0],
            "Moment-curvature properties were derived from elastic-plastic section properties");
  EXPECT_EQ(rep[1], "");
  EXPECT_EQ(rep[2], "");
}

TEST_F(Elastic_Plastic, PlotRecordsCountOnceThenHeaderAndPointsPerThrust) {
  Steel_Pipe_Section(M.sections.Pile_Section(1));
  Use_Thrusts({0.0, 100.0});
  Five_Nodes();
  Compute_Nonlinear_Bending_Properties();
  const auto p = plot();
  ASSERT_EQ(p.size(), 1u + 2u * 151u);
  EXPECT_EQ(p[0], record("    2", "Line 3f : Number of axial thrusts for elastic-plastic section"));
  EXPECT_EQ(p[1], record("  150            0.0000000E+00  9.9420099E+03",
                         "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment "
                         "Cap. (in-kip) at top of section"));
  EXPECT_EQ(p[152].substr(0, 45), "  150            1.0000000E+02  9.9420099E+03");
  EXPECT_EQ(p[2].substr(104),
            "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
            "Sect#=1, AxLd#=1, Pnt#=1");
  EXPECT_EQ(p[302].substr(104),
            "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
            "Sect#=1, AxLd#=2, Pnt#=150");
  // Moment, stiffness, curvature of point 100: Mp, E I and the yield curvature.
  EXPECT_EQ(p[101].substr(0, 45), "  9.9420000E+03  7.3931150E+07  1.3447647E-04");
}

TEST_F(Elastic_Plastic, SiExampleOfSmallNumbers) {
  Use_Units(SI);
  Pile_Section& S = M.sections.Pile_Section(1);
  Steel_Pipe_Section(S);
  S.Elastic_Modulus = 2e8;  // E I = 1e6 kN-m^2
  S.Shape_Inertia_Top = 0.005;
  S.Shape_Inertia_Bottom = 0.005;
  S.Plastic_Moment_Top = 100.0;
  S.Section_Length = 10.0;
  S.Section_Bottom = 10.0;
  Use_Thrusts({0.0});
  Five_Nodes();
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_NEAR(M.mc_tables.MC_Curvature(1, 1, 1), 1e-6, 1e-18);
  EXPECT_NEAR(M.mc_tables.MC_Curvature(1, 1, 100), 1e-4, 1e-16);
  EXPECT_NEAR(M.mc_tables.MC_Moment(1, 1, 100), 100.0, 1e-10);
  EXPECT_NEAR(M.mc_tables.MC_Curvature(1, 1, 101), 1.2e-4, 1e-16);
  EXPECT_NEAR(M.mc_tables.MC_Moment(1, 1, 101), 100.000002, 1e-10);
  EXPECT_NEAR(M.mc_tables.MC_EI(1, 1, 101), 100.000002 / 1.2e-4, 1e-6);
  EXPECT_NEAR(M.mc_tables.MC_Curvature(1, 1, 150), 1.1e-3, 1e-15);
  EXPECT_NEAR(M.mc_tables.Nominal_Moment_Capacity(1, 1), 100.0001, 1e-10);  // no scaling in SI
  EXPECT_EQ(plot()[1].substr(104, 30), "Line 4f : Num. Elas-Plas Point");
  EXPECT_NE(plot()[1].find("Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top"),
            std::string::npos);
}

// Shape 3 with constant diameter and a wall growing from 0.5 in to 1.0 in: the node
// capacities follow the elastic section modulus of the wall at each node, the shear
// capacity and stiffness go linearly from top to bottom.
TEST_F(Elastic_Plastic, TaperedPipeNodeCapacitiesFollowTheWall) {
  Pile_Section& S = M.sections.Pile_Section(1);
  Tapered_Pipe_Section(S);
  Use_Thrusts({0.0});
  Five_Nodes();
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const double f = (i - 1) / 4.0;  // fraction of the way down
    const double wall = 0.5 + 0.5 * f;
    EXPECT_NEAR(M.nodes.Node_Mcap(i), 9942000.0 * Ring_Inertia(24.0, wall) / S.Shape_Inertia_Top,
                1e-6);
    EXPECT_NEAR(M.nodes.Node_Vcap(i), 100000.0 + 100000.0 * f, 1e-8);
    EXPECT_NEAR(M.nodes.Node_EI(i),
                29e6 * (S.Shape_Inertia_Top + f * (S.Shape_Inertia_Bottom - S.Shape_Inertia_Top)),
                1e-2);
  }
  // The curves describe the top of the section.
  EXPECT_DOUBLE_EQ(M.mc_tables.MC_EI(1, 1, 1), 29e6 * S.Shape_Inertia_Top / 1000.0);
}

// The capacities of a layout: every node of an elastic-plastic section takes them at its
// own distance along the pile, whatever the node of that number held before (another
// layout's, or an earlier run's); nodes of other sections and the slots past the tip hold
// none, and the layout's bending stiffness stands. A tapered pipe 10 ft long (wall 0.5 to
// 1.0 in, shear capacity 100 to 200 kips) over an elastic section, nine nodes 60 in apart
// (nodes 1 to 3 in the pipe, node 3 on its bottom) and then 30 in apart (nodes 1 to 5), as
// a trial at half the pile length lays them out.
TEST_F(Elastic_Plastic, EveryLayoutTakesTheCapacitiesAtItsOwnNodes) {
  Pile_Section& S = M.sections.Pile_Section(1);
  Tapered_Pipe_Section(S);
  S.Section_Length = 120.0;
  S.Section_Bottom = 120.0;
  Pile_Section& below = M.sections.Pile_Section(2);
  below = S;
  below.i_Section_Type = Section_Elastic;
  below.Section_Top = 120.0;
  below.Section_Bottom = 480.0;
  M.sections.i_Number_of_Sections = 2;

  for (const double h : {60.0, 30.0}) {
    SCOPED_TRACE(h);
    M.nodes.Node_Mcap.fill(7.0);
    M.nodes.Node_Vcap.fill(7.0);
    M.nodes.Node_EI.fill(5.0);
    M.nodes.i_Number_of_Nodes = 9;
    for (int i = 1; i <= 9; ++i) {
      M.nodes.Node_X(i) = (i - 1) * h;
      M.nodes.i_Node_Section(i) = M.nodes.Node_X(i) <= 120.0 ? 1 : 2;
    }
    Set_Node_Capacities(9);
    for (long i = 1; i <= Max_Node_Slots; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(M.nodes.Node_EI(i), 5.0);
      const double x = (i - 1) * h;
      if (i > 9 || x > 120.0) {
        EXPECT_EQ(M.nodes.Node_Mcap(i), 0.0);
        EXPECT_EQ(M.nodes.Node_Vcap(i), 0.0);
        continue;
      }
      const double f = x / 120.0;  // fraction of the way down the pipe
      EXPECT_NEAR(M.nodes.Node_Mcap(i),
                  9942000.0 * Ring_Inertia(24.0, 0.5 + 0.5 * f) / S.Shape_Inertia_Top, 1e-6);
      EXPECT_NEAR(M.nodes.Node_Vcap(i), 100000.0 + 100000.0 * f, 1e-8);
    }
  }
}

// Without a pile analysis there are no nodes: no node is touched (index 0 would stop a
// checked build), no node line is written, the curves are made all the same.
TEST_F(Elastic_Plastic, BendingPropertiesOnlyTouchesNoNode) {
  M.options.i_Analysis_Type = Analysis_Type_EI_Only;
  Steel_Pipe_Section(M.sections.Pile_Section(1));
  Use_Thrusts({0.0});
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  EXPECT_EQ(M.mc_tables.i_MC_Points(1, 1), 150);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(M.nodes.Node_Mcap(i), 0.0);
  const auto msg = messages();
  ASSERT_EQ(msg.size(), 2u);
  EXPECT_EQ(msg[1], "Completed computing elastic-plastic stiffness of Section 1");
}

TEST_F(Elastic_Plastic, ZeroStiffnessOrPlasticMomentIsAnInputError) {
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    M.run.i_Error_Status = 0;
    Pile_Section& S = M.sections.Pile_Section(1);
    Steel_Pipe_Section(S);
    if (which == 0) S.Elastic_Modulus = 0.0;
    if (which == 1) S.Plastic_Moment_Top = 0.0;
    M.mc_tables.i_MC_Points(1, 1) = 0;
    Use_Thrusts({0.0});
    Compute_Nonlinear_Bending_Properties();
    EXPECT_EQ(M.run.i_Error_Status, 136);
    EXPECT_EQ(M.mc_tables.i_MC_Points(1, 1), 0);  // no curve
  }
  EXPECT_NE(find_line(report(), "**** Input Data Error No. 36 ****"), -1);
}

using Elastic = Section_Test;

TEST_F(Elastic, SiSectionHasTheStiffnessOfItsTopForEveryThrust) {
  Use_Units(SI);
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Elastic;
  S.i_Elastic_Shape = 2;
  S.Elastic_Modulus = 2e8;
  S.Shape_Inertia_Top = 0.005;     // E I = 1e6 kN-m^2 at the top
  S.Shape_Inertia_Bottom = 0.001;  // a taper does not enter the curves
  Use_Thrusts({-50.0, 0.0, 800.0});
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(M.mc_tables.i_MC_Points(1, t), 150);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_Curvature(1, t, 1), 10.0);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_Curvature(1, t, 2), 20.0);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_Curvature(1, t, 150), 1500.0);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_EI(1, t, 77), 1e6);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_Moment(1, t, 1), 1e7);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_Moment(1, t, 2), 2e7);
    EXPECT_DOUBLE_EQ(M.mc_tables.MC_Moment(1, t, 150), 1.5e9);
    EXPECT_DOUBLE_EQ(M.mc_tables.Nominal_Moment_Capacity(1, t), 1.5e9);
  }
  const auto p = plot();
  ASSERT_EQ(p.size(), 1u + 3u * 151u);
  EXPECT_EQ(p[0], record("    3", "Line 3e : Number of axial thrusts for elastic section"));
  EXPECT_EQ(p[1], record("  150           -5.0000000E+01  1.5000000E+09",
                         "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. "
                         "Moment Cap. (kN-m) for linear EI pile at top of section"));
  EXPECT_EQ(p[2], record("  1.0000000E+07  1.0000000E+06  1.0000000E+01",
                         "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                         "Sect#=1, AxLd#=1, CurvPnt#=1"));
  const auto rep = report();
  ASSERT_EQ(rep.size(), 3u);
  EXPECT_EQ(rep[0], "Moment-curvature properties were derived from elastic section properties");
}

TEST_F(Elastic, UsCurvesInKipsAndOnlySectionOneCountsTheThrusts) {
  M.sections.i_Number_of_Sections = 2;
  for (int s = 1; s <= 2; ++s) {
    Pile_Section& S = M.sections.Pile_Section(s);
    S.i_Section_Type = Section_Elastic;
    S.i_Elastic_Shape = 2;
    S.Elastic_Modulus = 29e6;
    S.Shape_Inertia_Top = 1000.0 * s;
    S.Shape_Inertia_Bottom = 1000.0 * s;
  }
  Use_Thrusts({10.0});
  for (int s = 1; s <= 2; ++s) {
    M.run.i_Current_Section = s;
    Compute_Nonlinear_Bending_Properties();
    ASSERT_EQ(M.run.i_Error_Status, 0);
  }
  EXPECT_DOUBLE_EQ(M.mc_tables.MC_EI(2, 1, 1), 29e6 * 2000.0 / 1000.0);
  EXPECT_DOUBLE_EQ(M.mc_tables.MC_Moment(2, 1, 1), 10.0 * 29e6 * 2000.0 / 1000.0);
  EXPECT_DOUBLE_EQ(M.mc_tables.Nominal_Moment_Capacity(2, 1), 1500.0 * 29e6 * 2000.0);  // in-lb
  const auto p = plot();
  ASSERT_EQ(p.size(), 1u + 2u * 151u);  // one count record for the run
  EXPECT_EQ(p[152].substr(0, 5), "  150");
  EXPECT_NE(p[152].find("Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)"), std::string::npos);
  EXPECT_NE(p[153].find("Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) "
                        "for Sect#=2, AxLd#=1, CurvPnt#=1"),
            std::string::npos);
}

TEST_F(Elastic, NoThrustsGiveNoCurvesButTheCountAndReportLine) {
  Pile_Section& S = M.sections.Pile_Section(1);
  S.i_Section_Type = Section_Elastic;
  S.Elastic_Modulus = 29e6;
  S.Shape_Inertia_Top = 100.0;
  Use_Thrusts({});
  Compute_Nonlinear_Bending_Properties();
  ASSERT_EQ(M.run.i_Error_Status, 0);
  const auto p = plot();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].substr(0, 5), "    0");
  EXPECT_EQ(report().size(), 3u);
}

}  // namespace
}  // namespace kavro::test
