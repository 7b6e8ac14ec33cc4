// The quick axial force of the neutral-axis search against the full force evaluation, bit
// for bit: the sections it covers (bars and strands, round, rectangular and polygonal, US
// customary and SI), over curvatures and trial depths from far above the section to far
// below it, with and without a fully cracked section; and whole searches with and without
// it, which must end in the same depth and leave the same slice state.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "model/model.h"
#include "section/moment_curvature.h"
#include "section/section_slices.h"
#include "section/slice_fixture.h"
#include "support/case_names.h"

namespace kavro::test {
namespace {

// Metres per inch, 0.0254, used to build the SI shaft from the inch dimensions of Shaft_Bars: 36
// in becomes 0.9144 m, and the bar area of 1.0 sq in becomes kM_Per_In squared, the same area in
// square metres.
constexpr double kM_Per_In = 0.0254;

// Picks the section that Set_Up_Section builds, one case of its switch for each value.
enum class Kind {
  Shaft_Bars,
  Rectangle_Bars,
  Shaft_Bars_SI,
  Round_Strands,
  Chamfered_Strands,
  Hollow_Octagon_Strands,
  Octagon_Deformed_Bars
};

// One parameter set: the name used in failure output and test names, the section, and its overall
// depth D, which scales the curvatures and trial depths of the tests.
struct Quick_Case {
  const char* name;
  Kind kind;
  double depth;  // in the units of the section
};

// GoogleTest calls this to print the parameter in failure messages, so only the name is shown.
void PrintTo(const Quick_Case& c, std::ostream* os) { *os << c.name; }

// Shared by the parameterised fixture and by the TEST_F at the end; its helpers are static and act
// on the model M.
class Quick_Sections : public Slice_Test {
 protected:
  // The sections, in ksi and inches unless said otherwise; strands of 270 ksi with 20
  // percent of 180 kips lost.
  static void Set_Up_Section(Kind kind) {
    switch (kind) {
      case Kind::Shaft_Bars:
        Round_Shaft(36.0);
        Bars_On_Circle(12, 1.128, 1.0, 36.0, 3.0);
        break;
      case Kind::Rectangle_Bars:
        Rectangle(24.0, 18.0);
        Bars_On_Circle(8, 1.0, 0.79, 18.0, 2.5);
        break;
      case Kind::Shaft_Bars_SI:
        // The same numbers as Shaft_Bars, with stresses times kKPa and lengths times kM_Per_In, so
        // the SI run mirrors the inch shaft in its own units.
        M.options.IUNITS = SI;
        M.section_model.rd_Fc = 4.0 * kKPa;
        M.section_model.rd_Bar_Fy = 60.0 * kKPa;
        M.section_model.rd_Bar_E = 29000.0 * kKPa;
        Round_Shaft(36.0 * kM_Per_In);
        Bars_On_Circle(12, 1.128 * kM_Per_In, kM_Per_In * kM_Per_In, 36.0 * kM_Per_In,
                       3.0 * kM_Per_In);
        break;
      case Kind::Round_Strands:
        Round_Prestressed(24.0, 0.0);
        Strands(Material_Strand_270, 24.0);
        break;
      case Kind::Chamfered_Strands:
        Chamfered_Square(18.0, 1.5);
        Strands(Material_Strand_250, 18.0);
        break;
      case Kind::Hollow_Octagon_Strands:
        Octagon(24.0, 11.0);
        Strands(Material_Strand_300, 24.0);
        break;
      case Kind::Octagon_Deformed_Bars:
        Octagon(24.0, 0.0);
        Strands(Material_Deformed_Bars, 24.0);
        break;
    }
  }
  // Overwrites f'c with 6 for every case that calls it. It then places eight 0.5 in bars of 0.153
  // sq in on a circle with 3 in cover; for D = 24 their centres lie 12 - 3 - 0.25 = 8.75 in from
  // the middle.
  static void Strands(std::int32_t material, double D) {
    M.section_model.i_Material_Code = material;
    M.section_model.rd_Fc = 6.0;
    M.section_model.rd_Bar_E = 28000.0;
    M.section_model.rd_Bar_Fy = 270.0;
    M.section_model.rd_Initial_Prestress = 180000.0;
    M.section_model.rd_Prestress_Loss = 0.2;
    Bars_On_Circle(8, 0.5, 0.153, D, 3.0);
  }
};

class Quick_Force : public Quick_Sections, public ::testing::WithParamInterface<Quick_Case> {
 protected:
  // The section must exist before Initialize_EI_Vars runs. A non-zero error status stops the test
  // before any comparison is made on a section that failed to set up.
  void SetUp() override {
    Quick_Sections::SetUp();
    Set_Up_Section(GetParam().kind);
    Initialize_EI_Vars(0.0, 0.0);
    ASSERT_EQ(M.run.i_Error_Status, 0);
  }

  // The outputs a force evaluation leaves in the model, including the flags it may set.
  struct State {
    double total, concrete, rebar, tension_strain;
    bool cracked, yielded;
  };
  // Reads the tension-edge strain at the current thrust and curve indices, so both evaluations are
  // read at the same entry.
  static State Now() {
    return {M.section_model.Total_Axial_Force,
            M.section_model.Concrete_Force,
            M.section_model.Rebar_Force,
            M.section_curves.rd_Tens_Strain(M.section_curves.i_Current_Thrust,
                                            M.section_curves.i_curve),
            M.section_model.b_Section_Cracked,
            M.section_model.b_Steel_Yielded};
  }
  // Compares bit patterns rather than values, so it catches a last-bit difference or -0.0 against
  // 0.0, which EXPECT_DOUBLE_EQ would let through.
  static void Expect_Same_Bits(double a, double b, const char* what) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b))
        << what << ": " << a << " against " << b;
  }
  static void Expect_Same(const State& quick, const State& full) {
    Expect_Same_Bits(quick.total, full.total, "total force");
    Expect_Same_Bits(quick.concrete, full.concrete, "concrete force");
    Expect_Same_Bits(quick.rebar, full.rebar, "steel force");
    Expect_Same_Bits(quick.tension_strain, full.tension_strain, "tension-edge strain");
    EXPECT_EQ(quick.cracked, full.cracked);
    EXPECT_EQ(quick.yielded, full.yielded);
  }
  // Evaluations may set these flags, so both evaluations must start from the same values. The
  // section-cracked flag starts equal to fully_cracked, and the yield flag starts false.
  static void Clear_Flags(bool fully_cracked) {
    M.section_model.b_Fully_Cracked = fully_cracked;
    M.section_model.b_Section_Cracked = fully_cracked;
    M.section_model.b_Steel_Yielded = false;
  }
};

TEST_P(Quick_Force, SameForceAndFlagsAsTheFullEvaluation) {
  const double D = GetParam().depth;
  Quick_Axial_Force quick;
  ASSERT_TRUE(Prepare_Quick_Axial_Force(quick));
  int compared = 0;
  // Scaling by 36 / D gives each section the strains of the 36 in shaft: for D = 24, 2e-6 becomes
  // 3e-6 rad per unit length.
  for (double phi : {1.25e-7, 2e-6, 1e-5, 6e-5, 3e-4, 2e-3}) {
    const double curvature = phi * 36.0 / D;  // the same strains in a smaller section
    // Trial depths as fractions of D. The values -1e4 and 1e5 put the axis far above and far below
    // the section, and 0 and 1 put it at its edges.
    for (double at : {-1e4, -3.0, -0.5, 0.0, 0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 1.0, 1.5, 4.0, 1e5}) {
      for (bool fully_cracked : {false, true}) {
        SCOPED_TRACE("phi " + std::to_string(curvature) + ", depth " + std::to_string(at) + " D" +
                     (fully_cracked ? ", fully cracked" : ""));
        const double trial = at * D;
        // The quick sums are prepared once per section; each curvature and trial depth needs its
        // own point set, and that set must succeed before fn_Quick_Axial_Force is used at it.
        At_Point(curvature, trial);
        ASSERT_TRUE(Set_Quick_Axial_Force_Point(quick));
        // Depths just off the trial depth reuse the point set at the trial depth, so the quick
        // sums must also hold near it.
        for (double dn : {trial, trial - 1e-7 * D, trial + 1e-7 * D}) {
          // The full evaluation runs first, and its flags are then cleared again, so the quick
          // evaluation does not start from what the full one left.
          Clear_Flags(fully_cracked);
          Compute_Axial_Thrust_Force(dn);
          const State full = Now();
          Clear_Flags(fully_cracked);
          fn_Quick_Axial_Force(quick, dn);
          Expect_Same(Now(), full);
          ++compared;
        }
      }
    }
  }
  // 6 curvatures × 14 depths × 2 crack states × 3 depths = 504, which shows that every comparison
  // ran.
  EXPECT_EQ(compared, 6 * 14 * 2 * 3);
}

// A search that balances a point, and one that cannot, with the quick sums and without:
// the same depth, the same start of the next search, and the slice state of the last
// trial as the full evaluation leaves it.
TEST_P(Quick_Force, SearchEndsAsWithoutIt) {
  // The thrusts below are fractions of these capacities, with tension negative: 0.85 f'c times the
  // concrete area, and minus Fy times the steel area.
  const double D = GetParam().depth;
  M.section_model.Nominal_Compression_Capacity =
      0.85 * M.section_model.rd_Fc * M.section_model.Total_Concrete_Area;
  M.section_model.Nominal_Tension_Capacity =
      -M.section_model.rd_Bar_Fy * M.section_model.Total_Rebar_Area;
  // Tension thrusts are paired with a fully cracked start.
  struct Point {
    double phi, thrust;
    bool fully_cracked;
  } points[] = {{2e-6, 0.0, false},
                {4e-5, 0.3 * M.section_model.Nominal_Compression_Capacity, false},
                {1e-4, 0.05 * M.section_model.Nominal_Compression_Capacity, false},
                {3e-5, 0.5 * M.section_model.Nominal_Tension_Capacity, true},
                {5e-4, 0.99 * M.section_model.Nominal_Tension_Capacity, true}};
  for (const Point& p : points) {
    SCOPED_TRACE("phi " + std::to_string(p.phi) + ", thrust " + std::to_string(p.thrust));
    struct Outcome {
      double depth, start, total;
      bool cracked, yielded;
      std::int32_t status;
      FArray<double, 1, Max_Slices> strain, concrete, steel, steel_force;
    };
    // Every search sets the same inputs first, so the quick and full runs differ only in whether
    // the quick object is prepared. Without Prepare_Quick_Axial_Force, an unprepared object is
    // passed.
    auto search = [&](bool with_quick) {
      M.run.i_Error_Status = 0;
      M.section_thrusts.Section_Thrust(1) = p.thrust;
      M.section_curves.i_Current_Thrust = 1;
      M.section_curves.i_curve = 1;
      M.section_curves.rd_Curvature(1, 1) = p.phi * 36.0 / D;
      M.section_model.rd_NA_Start = 0.5 * D;
      // Both searches start from the same stored depth, so a depth the search does not write still
      // compares equal.
      M.section_curves.rd_NA_Depth(1, 1) = -7.0;
      Clear_Flags(p.fully_cracked);
      Quick_Axial_Force quick;
      if (with_quick) {
        EXPECT_TRUE(Prepare_Quick_Axial_Force(quick));
      }
      // A fresh index for each search, in case Find_Neutral_Axis changes it.
      std::int32_t j = 1;
      Find_Neutral_Axis(j, quick);
      return Outcome{M.section_curves.rd_NA_Depth(1, 1), M.section_model.rd_NA_Start,
                     M.section_model.Total_Axial_Force,  M.section_model.b_Section_Cracked,
                     M.section_model.b_Steel_Yielded,    M.run.i_Error_Status,
                     M.section_model.SliceStrain,        M.section_model.Concrete_Slice_Stress,
                     M.section_model.Rebar_Slice_Stress, M.section_model.Rebar_Slice_Force};
    };
    // The quick search runs first; the full search then overwrites the model, and only the saved
    // Outcome of the quick run remains to compare.
    const Outcome quick = search(true);
    const Outcome full = search(false);
    Expect_Same_Bits(quick.depth, full.depth, "depth");
    Expect_Same_Bits(quick.start, full.start, "next start");
    Expect_Same_Bits(quick.total, full.total, "force of the last trial");
    EXPECT_EQ(quick.cracked, full.cracked);
    EXPECT_EQ(quick.yielded, full.yielded);
    EXPECT_EQ(quick.status, full.status);
    // The slice arrays are indexed from 1 to Max_Slices.
    for (long i = 1; i <= Max_Slices; ++i) {
      Expect_Same_Bits(quick.strain(i), full.strain(i), "slice strain");
      Expect_Same_Bits(quick.concrete(i), full.concrete(i), "concrete stress");
      Expect_Same_Bits(quick.steel(i), full.steel(i), "steel stress");
      Expect_Same_Bits(quick.steel_force(i), full.steel_force(i), "steel force");
    }
  }
}

// Seven sections, each given its own overall depth. Name_Of_Case builds the test names from the
// case names.
INSTANTIATE_TEST_SUITE_P(
    Sections, Quick_Force,
    ::testing::Values(Quick_Case{"round shaft with bars", Kind::Shaft_Bars, 36.0},
                      Quick_Case{"rectangle with bars", Kind::Rectangle_Bars, 24.0},
                      Quick_Case{"round shaft with bars SI", Kind::Shaft_Bars_SI, 36.0 * kM_Per_In},
                      Quick_Case{"round pile with strands", Kind::Round_Strands, 24.0},
                      Quick_Case{"chamfered square with strands", Kind::Chamfered_Strands, 18.0},
                      Quick_Case{"hollow octagon with strands", Kind::Hollow_Octagon_Strands, 24.0},
                      Quick_Case{"octagon with deformed bars", Kind::Octagon_Deformed_Bars, 24.0}),
    kavro::testing::Name_Of_Case());

// Sections the quick sums do not cover take the full evaluation: a steel pipe, a cased
// shaft, a shaft without a concrete law, and a curvature that is not positive.
TEST_F(Quick_Sections, OtherSectionsTakeTheFullEvaluation) {
  // One object is reused; each Prepare call below must refuse the section set just before it.
  Quick_Axial_Force quick;
  Steel_Pipe(24.0, 0.5, 36.0, 29000.0);
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_FALSE(Prepare_Quick_Axial_Force(quick));
  Cased_Shaft(36.0, 0.5, 0.0, 0.0, false);
  M.section_model.i_Concrete_Law = Concrete_Law_Section;
  M.section_model.i_Material_Code = Material_Bars;
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_FALSE(Prepare_Quick_Axial_Force(quick));

  // Clears the cased shaft before the shaft with bars is built.
  Reset_Slice_Model();
  Set_Up_Section(Kind::Shaft_Bars);
  // With only the concrete law changed, preparation fails with no law and succeeds with the
  // section law.
  M.section_model.i_Concrete_Law = Concrete_Law_None;
  Initialize_EI_Vars(0.0, 0.0);
  EXPECT_FALSE(Prepare_Quick_Axial_Force(quick));
  M.section_model.i_Concrete_Law = Concrete_Law_Section;
  Initialize_EI_Vars(0.0, 0.0);
  ASSERT_TRUE(Prepare_Quick_Axial_Force(quick));
  // At zero or negative curvature the point set is refused, yet fn_Quick_Axial_Force must still
  // return the full force. Zeroing the total first shows that the value was computed again rather
  // than left over.
  for (double phi : {0.0, -1e-5}) {
    At_Point(phi, 10.0);
    EXPECT_FALSE(Set_Quick_Axial_Force_Point(quick));
    Compute_Axial_Thrust_Force(10.0);
    const double full = M.section_model.Total_Axial_Force;
    M.section_model.Total_Axial_Force = 0.0;
    EXPECT_EQ(fn_Quick_Axial_Force(quick, 10.0), full);
  }
}

}  // namespace
}  // namespace kavro::test
