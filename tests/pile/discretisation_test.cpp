// Node maps at the boundaries of sections and layers, and soil movements at the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/model.h"
#include "pile/numerics_files.h"
#include "pile/pile_numerics.h"

namespace kavro {
namespace {

// Nodes at equal spacing h from the head; Node_Z as given by `z_factor`.
void Set_Nodes(std::int32_t n, double h, double z_factor = 1.0) {
  M.nodes.i_Number_of_Nodes = n;
  M.nodes.Increment_Length = h;
  for (std::int32_t j = 1; j <= n; ++j) {
    M.nodes.Node_X(j) = (j - 1) * h;
    M.nodes.Node_Z(j) = M.nodes.Node_X(j) * z_factor;
  }
}

void Set_Sections(std::initializer_list<double> boundaries) {
  std::int32_t s = 0;
  const double* b = boundaries.begin();
  for (; b + 1 != boundaries.end(); ++b) {
    ++s;
    M.property_profile.Prop_Depth(2 * s - 1) = b[0];
    M.property_profile.Prop_Depth(2 * s) = b[1];
  }
  M.sections.i_Number_of_Sections = s;
  M.property_profile.i_Number_of_Property_Points = 2 * s;
}

TEST(Assign_Nodes_To_Sections, BoundaryNodeBelongsToTheUpperSection) {
  Set_Nodes(101, 6.0);  // 100 increments of a 600-inch pile
  Set_Sections({0.0, 300.0, 450.0, 600.0});
  Assign_Nodes_To_Sections(101);
  EXPECT_EQ(M.nodes.i_Node_Section(1), 1);
  EXPECT_EQ(M.nodes.i_Node_Section(51), 1);  // exactly at 300
  EXPECT_EQ(M.nodes.i_Node_Section(52), 2);
  EXPECT_EQ(M.nodes.i_Node_Section(76), 2);  // exactly at 450
  EXPECT_EQ(M.nodes.i_Node_Section(77), 3);
  const std::int32_t first[] = {1, 52, 77}, last[] = {51, 76, 101};
  for (std::int32_t s = 1; s <= 3; ++s) {
    EXPECT_EQ(M.nodes.i_First_Node_Of_Section(s), first[s - 1]) << "section " << s;
    EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(s), last[s - 1]) << "section " << s;
  }

  // A thin section between two nodes holds none, and keeps nothing of the layout before.
  Set_Sections({0.0, 300.0, 303.0, 600.0});
  Assign_Nodes_To_Sections(101);
  EXPECT_EQ(M.nodes.i_Node_Section(51), 1);
  EXPECT_EQ(M.nodes.i_Node_Section(52), 3);
  EXPECT_EQ(M.nodes.i_First_Node_Of_Section(2), 0);
  EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(2), 0);
  EXPECT_EQ(M.nodes.i_First_Node_Of_Section(3), 52);
  EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(1), 51);
  EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(3), 101);
}

// A top section that ends between nodes 1 and 2, on node 2, or between nodes 2 and 3:
// section 1 ends with its own last node, node 1 when it holds no other, and section 2
// begins with the next.
TEST(Assign_Nodes_To_Sections, TopSectionEndsWithItsOwnLastNode) {
  const struct {
    double increments;  // length of the top section
    std::int32_t last_of_top;
  } cases[] = {{0.25, 1}, {0.5, 1}, {1.0, 2}, {1.5, 2}, {2.0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.increments);
    Set_Nodes(41, 6.0);
    Set_Sections({0.0, 6.0 * c.increments, 240.0});
    Assign_Nodes_To_Sections(41);
    EXPECT_EQ(M.nodes.i_First_Node_Of_Section(1), 1);
    EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(1), c.last_of_top);
    EXPECT_EQ(M.nodes.i_First_Node_Of_Section(2), c.last_of_top + 1);
    EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(2), 41);
    for (std::int32_t j = 1; j <= 41; ++j)
      EXPECT_EQ(M.nodes.i_Node_Section(j), j <= c.last_of_top ? 1 : 2) << "node " << j;
  }
}

TEST(Assign_Nodes_To_Sections, OneSectionHoldsEveryNodeSlot) {
  Set_Nodes(41, 10.0);
  Set_Sections({0.0, 400.0});
  M.nodes.i_Node_Section.fill(7);
  Assign_Nodes_To_Sections(41);
  for (long j = 1; j <= decltype(M.nodes.i_Node_Section)::hi(); ++j)
    ASSERT_EQ(M.nodes.i_Node_Section(j), 1);
  EXPECT_EQ(M.nodes.i_First_Node_Of_Section(1), 1);
  EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(1), 41);
}

// Only the bottoms of the sections decide: a node that no section's range covers belongs
// to the first section whose bottom reaches it, whose properties it takes.
TEST(Assign_Nodes_To_Sections, NodeOutsideEverySectionTakesTheSectionBelow) {
  Set_Nodes(11, 10.0);
  Set_Sections({0.0, 40.0, 100.0});
  M.property_profile.Prop_Depth(3) = 60.0;  // the sections leave 40 to 60 uncovered
  M.nodes.i_Node_Section.fill(0);
  Assign_Nodes_To_Sections(11);
  EXPECT_EQ(M.nodes.i_Node_Section(5), 1);  // at 40
  EXPECT_EQ(M.nodes.i_Node_Section(6), 2);  // at 50: no section
  EXPECT_EQ(M.nodes.i_Node_Section(7), 2);  // at 60: no section (its top is not above it)
  EXPECT_EQ(M.nodes.i_Node_Section(8), 2);
  EXPECT_EQ(M.nodes.i_First_Node_Of_Section(2), 6);
  EXPECT_EQ(M.nodes.i_Last_Node_Of_Section(1), 5);
}

// A section of the two below: its type, the width the soil sees and its own E and I (a
// concrete section has none; its stiffness comes from its curves).
struct Layout_Section {
  std::int32_t type;
  double width, modulus, inertia;
  double EI() const { return modulus * inertia; }
};
constexpr Layout_Section kConcrete_Section = {1, 30.0, 0.0, 0.0};
constexpr Layout_Section kElastic_Pipe = {11, 24.0, 29.0e6, 1942.1};

// Two sections as the input lays them: the pile length the sum of the section lengths,
// each section's bottom that sum so far and its top the sum less its own length, every
// depth then scaled (12 from feet to the inches of a US customary run, 1 in SI).
void Lay_Out_Sections(const Layout_Section (&kind)[2], const double (&length)[2], double scale) {
  double pile = 0.0;
  for (std::int32_t s = 1; s <= 2; ++s) {
    const Layout_Section& k = kind[s - 1];
    pile = pile + length[s - 1];
    M.property_profile.Prop_Depth(2 * s) = pile * scale;
    M.property_profile.Prop_Depth(2 * s - 1) = (pile - length[s - 1]) * scale;
    for (std::int32_t j = 2 * s - 1; j <= 2 * s; ++j) {
      M.property_profile.Prop_Diameter(j) = k.width;
      M.property_profile.Prop_Stress_Diameter(j) = k.width;
      M.property_profile.Prop_Modulus(j) = k.modulus;
      M.property_profile.Prop_Inertia(j) = k.inertia;
      M.property_profile.Prop_Area(j) = k.inertia == 0.0 ? 0.0 : 27.833;
    }
    Pile_Section& S = M.sections.Pile_Section(s);
    S = Pile_Section{};
    S.i_Section_Type = k.type;
    S.i_Elastic_Shape = k.type == 11 ? 3 : 0;  // a pipe of level values
    S.Elastic_Modulus = k.modulus;
    S.Shape_Width_Top = S.Shape_Width_Bottom = k.width;
    S.Shape_Depth_Top = S.Shape_Depth_Bottom = 0.375;
    S.Shape_Inertia_Top = S.Shape_Inertia_Bottom = k.inertia;
    S.Shape_Area_Top = S.Shape_Area_Bottom = 27.833;
  }
  M.sections.i_Number_of_Sections = 2;
  M.property_profile.i_Number_of_Property_Points = 4;
  M.geometry.Pile_Length = pile * scale;
}

// A concrete section over an elastic pipe and the pipe over the concrete, changing on
// every node from node 2 to the one above the tip and halfway between any two, at 40 and
// 100 increments of piles of 14.9 and 40 (feet or meters): every node takes the width
// and the stiffness of the section that the node map gives it, as does any depth there;
// a node on the change belongs to the upper section, whatever rounding the change and the
// node carry, and each section holds the nodes down to the change.
TEST(Assign_Nodes_To_Sections, EveryNodeTakesThePropertiesOfItsSection) {
  const Layout_Section orders[2][2] = {{kConcrete_Section, kElastic_Pipe},
                                       {kElastic_Pipe, kConcrete_Section}};
  int faults = 0;
  for (const std::int32_t increments : {40, 100}) {
    for (const double length : {14.9, 40.0}) {
      for (const double scale : {12.0, 1.0}) {
        for (const auto& kind : orders) {
          for (std::int32_t half = 1; half <= 2 * increments - 1; ++half) {
            const double top = half * (length / (2.0 * increments));
            Lay_Out_Sections(kind, {top, length - top}, scale);
            const std::int32_t n = increments + 1;
            Set_Nodes(n, M.geometry.Pile_Length / increments);
            M.nodes.Node_X(n) = M.geometry.Pile_Length;
            Assign_Nodes_To_Sections(n);
            const std::int32_t above = (half + 1) / 2;  // nodes wholly above the change
            const std::int32_t last = M.nodes.i_Last_Node_Of_Section(1);
            // A change on a node (an even number of half increments) ends section 1 there.
            bool sound = last == (half % 2 == 0 ? above + 1 : above) &&
                         M.nodes.i_First_Node_Of_Section(2) == last + 1;
            for (std::int32_t j = 1; j <= n && sound; ++j) {
              const double x = M.nodes.Node_X(j);
              const std::int32_t s = M.nodes.i_Node_Section(j);
              Compute_Pile_Properties_At_Depth(x);
              sound = s == (j <= last ? 1 : 2) && (j == 1 || fn_Section_At_Depth(x) == s) &&
                      M.at_depth.EI_at_X == kind[s - 1].EI() &&
                      M.at_depth.Diameter_at_X == kind[s - 1].width;
              if (!sound) {
                ADD_FAILURE() << increments << " increments, length " << length << " x " << scale
                              << ", " << kind[0].type << " over " << kind[1].type
                              << ", change after " << half / 2.0 << " increments: node " << j
                              << " in section " << s << " EI " << M.at_depth.EI_at_X << " width "
                              << M.at_depth.Diameter_at_X;
              }
            }
            if (!sound && ++faults >= 10) return;
          }
        }
      }
    }
  }
}

// Layers: ground at 15, a layer ending exactly on a node, a thin layer that starts on a
// node, a thin layer between two nodes, a layer reaching past the tip, one below it.
void Set_Layers(std::initializer_list<double> boundaries) {
  std::int32_t L = 0;
  const double* b = boundaries.begin();
  for (; b + 1 != boundaries.end(); ++b) {
    ++L;
    M.soil_layers.Layer_Top(L) = b[0];
    M.soil_layers.Layer_Bottom(L) = b[1];
  }
  M.soil_layers.i_Number_of_Layers = L;
}

// A depth as an engineer types it: the decimal text of `v` with `decimals` decimals, read.
double Typed(double v, int decimals) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return std::strtod(text, nullptr);
}

// Piles of 100 increments as the run lays them out (the increment the pile length over
// 100, the tip at the pile length), in feet scaled to inches and in meters, some whose
// increment is a round number and some whose increment is not: a boundary is typed on
// every node below the head and above the tip, and halfway between every two nodes.
struct Typed_Pile {
  const char* name;
  double length, step, scale;  // length and increment as typed; 12 or 1
  int decimals;                // of a boundary on a node
};
constexpr Typed_Pile kTyped_Piles[] = {
    {"40 ft", 40.0, 0.4, 12.0, 1},
    {"12 m", 12.0, 0.12, 1.0, 2},
    {"33 ft", 33.0, 0.33, 12.0, 2},
    {"7.3 m", 7.3, 0.073, 1.0, 3},
};

// A boundary of the sweep: typed `ft_or_m` (scaled), the node it lies on (0 between
// nodes) and the first node below it.
struct Typed_Boundary {
  double at;
  std::int32_t on, first_below;
};

std::vector<Typed_Boundary> Typed_Boundaries(const Typed_Pile& p) {
  std::vector<Typed_Boundary> b;
  for (std::int32_t k = 1; k <= 99; ++k) {
    b.push_back({Typed(k * p.step, p.decimals) * p.scale, k + 1, k + 2});
    b.push_back({Typed((k + 0.5) * p.step, p.decimals + 1) * p.scale, 0, k + 2});
  }
  return b;
}

void Set_Typed_Nodes(double pile_length) {
  Set_Nodes(101, pile_length / 100);
  M.nodes.Node_X(101) = pile_length;
  M.nodes.Node_Z(101) = pile_length;
}

// Two layers meeting at every typed boundary, and its twins with the boundary a millionth
// of the pile length above and below: a node on the boundary begins the lower layer, as
// it does under the twin above, and the twin below gives it to the upper layer. Printed
// curves at the depths of nodes 2 to 101 follow the same rule.
TEST(Assign_Nodes_To_Layers, NodeOnATypedBoundaryBeginsTheLowerLayer) {
  int faults = 0;
  for (const Typed_Pile& p : kTyped_Piles) {
    const double length = p.length * p.scale;
    for (const Typed_Boundary& b : Typed_Boundaries(p)) {
      const struct {
        const char* what;
        double at;
        std::int32_t first_below;
      } cases[] = {{"on", b.at, b.on != 0 ? b.on : b.first_below},
                   {"twin above", b.at - 1e-6 * length, b.on != 0 ? b.on : b.first_below},
                   {"twin below", b.at + 1e-6 * length, b.first_below}};
      for (const auto& c : cases) {
        for (const bool output_depths : {false, true}) {
          Set_Typed_Nodes(length);
          Set_Layers({0.0, c.at, 100.0 * p.scale});
          // Printed depth k lies at node k + 1.
          const std::int32_t shift = output_depths ? 1 : 0;
          if (output_depths) {
            M.geometry.Pile_Length = length;
            M.geometry.Pile_Batter_Angle = 0.0;
            for (std::int32_t k = 1; k <= 100; ++k) {
              M.py_depths.PY_Print_Depth(k) = M.nodes.Node_X(k + 1);
              M.nodes.Node_Z(k) = M.nodes.Node_X(k) = -1.0;
            }
            Assign_PY_Output_Depths_To_Layers(100);
          } else {
            Assign_Nodes_To_Layers(101);
          }
          const bool sound = M.soil_layers.i_TopNodeInLayer(2) == c.first_below - shift &&
                             M.soil_layers.i_BottomNodeInLayer(1) == c.first_below - 1 - shift &&
                             M.soil_layers.i_BottomNodeInLayer(2) == 101 - shift;
          if (!sound) {
            ADD_FAILURE() << p.name << ", boundary " << c.what << " at " << b.at / p.scale
                          << (output_depths ? " (output depths)" : "") << ": layer 2 from node "
                          << M.soil_layers.i_TopNodeInLayer(2) << ", expected " << c.first_below;
            if (++faults >= 10) return;
          }
        }
      }
    }
  }
}

// Two sections whose lengths are typed so that the change falls on every typed boundary,
// the lower one typed as the rest of the pile, and their twins with the change a millionth
// of the pile length above and below: a node on the change ends the upper section and
// takes its properties, as under the twin below; the twin above gives it to the lower one.
TEST(Assign_Nodes_To_Sections, NodeOnATypedChangeEndsTheUpperSection) {
  const Layout_Section orders[2][2] = {{kConcrete_Section, kElastic_Pipe},
                                       {kElastic_Pipe, kConcrete_Section}};
  int faults = 0;
  for (const Typed_Pile& p : kTyped_Piles) {
    for (const Typed_Boundary& b : Typed_Boundaries(p)) {
      const double top = b.at / p.scale;  // the upper section's length as typed
      const std::int32_t on_last = b.on != 0 ? b.on : b.first_below - 1;
      const struct {
        const char* what;
        double top;
        std::int32_t last;
      } cases[] = {{"on", top, on_last},
                   {"twin above", top - 1e-6 * p.length, on_last - (b.on != 0 ? 1 : 0)},
                   {"twin below", top + 1e-6 * p.length, on_last}};
      for (const auto& c : cases) {
        for (const auto& kind : orders) {
          const int decimals = c.top == top ? p.decimals + 1 : 9;
          Lay_Out_Sections(kind, {Typed(c.top, decimals), Typed(p.length - c.top, decimals)},
                           p.scale);
          Set_Typed_Nodes(M.geometry.Pile_Length);
          Assign_Nodes_To_Sections(101);
          bool sound = M.nodes.i_Last_Node_Of_Section(1) == c.last &&
                       M.nodes.i_First_Node_Of_Section(2) == c.last + 1;
          for (const std::int32_t j : {c.last, c.last + 1}) {
            const std::int32_t s = j <= c.last ? 1 : 2;
            Compute_Pile_Properties_At_Depth(M.nodes.Node_X(j));
            sound = sound && M.nodes.i_Node_Section(j) == s &&
                    M.at_depth.EI_at_X == kind[s - 1].EI() &&
                    M.at_depth.Diameter_at_X == kind[s - 1].width;
          }
          if (!sound) {
            ADD_FAILURE() << p.name << ", change " << c.what << " at " << c.top << ", "
                          << kind[0].type << " over " << kind[1].type << ": section 1 to node "
                          << M.nodes.i_Last_Node_Of_Section(1) << ", expected " << c.last;
            if (++faults >= 10) return;
          }
        }
      }
    }
  }
}

TEST(Assign_Nodes_To_Layers, NodesFollowTheVerticalDepthAcrossBoundariesAndThinLayers) {
  Set_Nodes(11, 10.0);
  for (std::int32_t j = 1; j <= 11; ++j) M.nodes.Node_X(j) = -1.0;  // layers use Node_Z only
  M.soil_layers.i_TopNodeInLayer(40) = 9;  // stale entries of unused slots are cleared
  M.soil_layers.i_BottomNodeInLayer(40) = 9;
  Set_Layers({15.0, 40.0, 42.0, 45.0, 200.0, 300.0});
  Assign_Nodes_To_Layers(11);
  const std::int32_t top[] = {3, 5, 0, 6, 0}, bottom[] = {4, 5, 0, 11, 0};
  for (std::int32_t L = 1; L <= 5; ++L) {
    EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(L), top[L - 1]) << "layer " << L;
    EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(L), bottom[L - 1]) << "layer " << L;
  }
  EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(40), 0);
  EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(40), 0);

  // A battered pile: Node_Z = Node_X cos(0.2). The node at 50 along the pile lies at
  // 49.0, above a layer boundary at 49.5.
  Set_Nodes(11, 10.0, std::cos(0.2));
  Set_Layers({0.0, 49.5, 100.0});
  Assign_Nodes_To_Layers(11);
  EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(1), 6);
  EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(2), 7);
  EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(2), 11);
}

// A layer thinner than the node spacing whose only node lies on its bottom (10.1 to 10.4
// ft with nodes every 0.4 ft), typed above every node of the piles of 100 increments: the
// node begins the layer below, the thin layer's range is empty (it ends one node above
// it), no node takes the thin layer's soil, and nothing is written. Beside it the same
// layer reaching half an increment below the node holds it.
TEST(Assign_Nodes_To_Layers, LayerWhoseOnlyNodeLiesOnItsBottomIsPassedOverWithoutALine) {
  test::Captured_Files files;
  int faults = 0;
  for (const Typed_Pile& p : kTyped_Piles) {
    const double length = p.length * p.scale;
    for (std::int32_t k = 2; k <= 98; ++k) {  // the node k + 1 at k increments
      const double top = Typed((k - 0.75) * p.step, p.decimals + 2) * p.scale;
      const struct {
        const char* what;
        double bottom;
        std::int32_t thin_top, thin_bottom, below_top, layer_of_node;
      } cases[] = {
          {"on the node", Typed(k * p.step, p.decimals) * p.scale, k + 1, k, k + 1, 3},
          {"below the node", Typed((k + 0.5) * p.step, p.decimals + 1) * p.scale, k + 1, k + 1,
           k + 2, 2},
      };
      for (const auto& c : cases) {
        Set_Typed_Nodes(length);
        Set_Layers({0.0, top, c.bottom, 100.0 * p.scale});
        Assign_Nodes_To_Layers(101);
        const bool sound = M.soil_layers.i_BottomNodeInLayer(1) == k &&
                           M.soil_layers.i_TopNodeInLayer(2) == c.thin_top &&
                           M.soil_layers.i_BottomNodeInLayer(2) == c.thin_bottom &&
                           M.soil_layers.i_TopNodeInLayer(3) == c.below_top &&
                           M.soil_layers.i_BottomNodeInLayer(3) == 101 &&
                           fn_PY_Layer_Of_Node(k + 1) == c.layer_of_node &&
                           fn_PY_Layer_Of_Node(k) == 1;
        if (!sound) {
          ADD_FAILURE() << p.name << ", layer from " << top / p.scale << " to "
                        << c.bottom / p.scale << " (" << c.what << "): layer 2 nodes "
                        << M.soil_layers.i_TopNodeInLayer(2) << " to "
                        << M.soil_layers.i_BottomNodeInLayer(2) << ", node " << k + 1
                        << " in layer " << fn_PY_Layer_Of_Node(k + 1);
          if (++faults >= 10) return;
        }
      }
    }
  }
  // A battered pile (Node_Z = Node_X cos 0.2): the node at 50 along the pile lies at 49.0,
  // on the bottom of a layer from 48.0.
  Set_Nodes(11, 10.0, std::cos(0.2));
  Set_Layers({0.0, 48.0, 50.0 * std::cos(0.2), 100.0});
  Assign_Nodes_To_Layers(11);
  EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(2), 6);
  EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(2), 5);
  EXPECT_EQ(fn_PY_Layer_Of_Node(6), 3);
  EXPECT_EQ(files.messages(), "");
}

// The printed curves' depths are vertical depths, read from PY_Print_Depth (Node_X holds
// their distances along the pile, Node_Z is not theirs).
std::int32_t Set_Printed_Depths(const std::vector<double>& depths) {
  std::int32_t k = 0;
  for (const double d : depths) {
    ++k;
    M.py_depths.PY_Print_Depth(k) = d;
    M.nodes.Node_X(k) = -1.0;
    M.nodes.Node_Z(k) = 1000.0;
  }
  return k;
}

TEST(Assign_PY_Output_Depths_To_Layers, UsesTheVerticalDepthsOfThePrintedCurves) {
  M.nodes.i_Number_of_Nodes = 50;
  M.nodes.Increment_Length = 0.9;
  M.geometry.Pile_Length = 90.0;
  M.geometry.Pile_Batter_Angle = 0.0;
  Set_Printed_Depths({12.0, 30.0, 31.0, 75.0});
  Set_Layers({10.0, 30.0, 60.0, 70.0, 90.0});
  Assign_PY_Output_Depths_To_Layers(4);
  const std::int32_t top[] = {1, 2, 0, 4}, bottom[] = {1, 3, 0, 4};
  for (std::int32_t L = 1; L <= 4; ++L) {
    EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(L), top[L - 1]) << "layer " << L;
    EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(L), bottom[L - 1]) << "layer " << L;
  }
}

// A printed curve on a layer boundary is the lower layer's, as a node there, whether or not
// a deeper curve is listed; a layer whose only printed depth lies on its bottom prints none
// (and is no fault). Only a curve at the tip stays in the layer it ends, as the tip node.
// Each boundary case is held to its twins a millionth of the pile length above and below.
TEST(Assign_PY_Output_Depths_To_Layers, CurveOnABoundaryIsTheLowerLayersButAtTheTip) {
  // Layers 0-30, 30-60, 60-90 below the pile head.
  const double b = 0.2;  // batter, radians
  const struct Case {
    const char* what;
    double length, batter;
    std::vector<double> depths;
    std::int32_t top[3], bottom[3];
  } cases[] = {
      {"deepest on a boundary", 90.0, 0.0, {12.0, 30.0}, {1, 2, 0}, {1, 2, 0}},
      {"only curve on a boundary", 90.0, 0.0, {30.0}, {0, 1, 0}, {0, 1, 0}},
      {"on a boundary, a deeper one listed", 90.0, 0.0, {30.0, 31.0}, {0, 1, 0}, {0, 2, 0}},
      {"two on boundaries", 90.0, 0.0, {30.0, 60.0}, {0, 1, 2}, {0, 1, 2}},
      {"twin below the boundary", 90.0, 0.0, {30.0 + 90e-6}, {0, 1, 0}, {0, 1, 0}},
      {"twin above the boundary", 90.0, 0.0, {30.0 - 90e-6}, {1, 0, 0}, {1, 0, 0}},
      {"battered, on a boundary", 90.0, b, {12.0, 60.0}, {1, 0, 2}, {1, 0, 2}},
      {"at the tip on a boundary", 60.0, 0.0, {12.0, 60.0}, {1, 2, 0}, {1, 2, 0}},
      {"twin above the tip", 60.0, 0.0, {60.0 - 60e-6}, {0, 1, 0}, {0, 1, 0}},
      {"two at the tip", 60.0, 0.0, {60.0, 60.0}, {0, 1, 0}, {0, 2, 0}},
      {"battered, at the tip on a boundary",
       60.0 / std::cos(b),
       b,
       {30.0, 60.0},
       {0, 1, 0},
       {0, 2, 0}},
      {"on the bottom of the last layer", 100.0, 0.0, {90.0}, {0, 0, 1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    test::Captured_Files files;
    M.geometry.Pile_Length = c.length;
    M.geometry.Pile_Batter_Angle = c.batter;
    M.nodes.Increment_Length = c.length / 100.0;
    const std::int32_t n = Set_Printed_Depths(c.depths);
    Set_Layers({0.0, 30.0, 60.0, 90.0});
    Assign_PY_Output_Depths_To_Layers(n);
    for (std::int32_t L = 1; L <= 3; ++L) {
      EXPECT_EQ(M.soil_layers.i_TopNodeInLayer(L), c.top[L - 1]) << c.what << ", layer " << L;
      EXPECT_EQ(M.soil_layers.i_BottomNodeInLayer(L), c.bottom[L - 1]) << c.what << ", layer " << L;
    }
    EXPECT_EQ(files.messages(), "") << c.what;
  }
  M.geometry.Pile_Batter_Angle = 0.0;
}

TEST(Compute_Soil_Movements_At_Nodes, InterpolatesAlongThePileWithTheMeanAtAStep) {
  Set_Nodes(13, 5.0, 0.5);  // movements follow Node_X, not Node_Z
  const std::int32_t p = 7;
  M.soil_movements.i_Movement_Points(p) = 4;
  const double depth[] = {10.0, 30.0, 30.0, 50.0}, movement[] = {0.0, 2.0, 4.0, 0.0};
  for (std::int32_t k = 1; k <= 4; ++k) {
    M.soil_movements.Movement_Depth(k, p) = depth[k - 1];
    M.soil_movements.Soil_Movement(k, p) = movement[k - 1];
  }
  Compute_Soil_Movements_At_Nodes(13, p);
  const double expected[] = {0, 0, 0, 0.5, 1, 1.5, 3, 3, 2, 1, 0, 0, 0};
  for (std::int32_t i = 1; i <= 13; ++i) {
    EXPECT_DOUBLE_EQ(M.nodes.Node_Soil_Movement(i), expected[i - 1]) << "x " << M.nodes.Node_X(i);
  }

  // Within 1e-5 of the step, on either side, the mean holds too.
  M.nodes.Node_X(1) = 30.0 - 4e-6;
  M.nodes.Node_X(2) = 30.0 + 4e-6;
  Compute_Soil_Movements_At_Nodes(2, p);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Soil_Movement(1), 3.0);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Soil_Movement(2), 3.0);

  // Two points closer than 1e-5 with a node between them: their mean.
  M.soil_movements.Movement_Depth(3, p) = 30.000008;
  M.nodes.Node_X(1) = 30.000004;
  Compute_Soil_Movements_At_Nodes(1, p);
  EXPECT_DOUBLE_EQ(M.nodes.Node_Soil_Movement(1), 3.0);

  // A profile of fewer than two points moves nothing.
  M.soil_movements.i_Movement_Points(p) = 1;
  Set_Nodes(13, 5.0);
  Compute_Soil_Movements_At_Nodes(13, p);
  for (std::int32_t i = 1; i <= 13; ++i) EXPECT_EQ(M.nodes.Node_Soil_Movement(i), 0.0);
}

}  // namespace
}  // namespace kavro
