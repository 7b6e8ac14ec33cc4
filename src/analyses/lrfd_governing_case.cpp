// The governing LRFD combinations after the performance table: the combination and pile
// section with the largest fraction of the factored moment capacity and, when the first
// section has a shear capacity, of the factored shear capacity.
#include <cstdint>
#include <string_view>

#include "analyses/analyses.h"
#include "model/model.h"
#include "model/units.h"
#include "report/files.h"
#include "report/format.h"
#include "report/report_writers.h"

namespace kavro {

namespace {

// A label, then a number formatted into a text field (so always with a decimal point),
// left-adjusted and trimmed, then the unit; ends the line.
void Write_Number_Line(std::string_view label, std::string_view number_format, double x,
                       std::string_view unit) {
  const Fmt_Text t = format(number_format, {x});
  Report_File.put(label);
  Report_File.put(trim_right(trim_left(t.view())));
  Report_File.put(unit);
  End_Report_Line();
}

void Write_Integer_Line(std::string_view label, std::int32_t n) {
  Report_File.write("(A,I0)", {label, n});
}

void Write_Block_Head(std::string_view first_line, std::int32_t j, std::int32_t s) {
  Report_File.blank_lines(2);
  Report_File.line(first_line);
  Report_File.line("capacity:");
  Report_File.end_line();
  Write_Integer_Line("LRFD Load Case No.                    = ", j);
  Report_File.write("(A,I0)", {"Pile Section No.                      = ", s}, false);
  if (M.sections.Pile_Section(s).b_Tapered_Section)
    Report_File.put("  (Note this section is tapered)");
  End_Report_Line();
}

double Depth_Of_Node(std::int32_t k) {
  return M.options.IUNITS == USCS ? M.nodes.Node_X(k) / Inches_Per_Foot : M.nodes.Node_X(k);
}

}  // namespace

void Write_LRFD_Governing_Case() {
  const bool us = M.options.IUNITS == USCS;

  {
    const std::int32_t j = M.lrfd_tables.i_Governing_Moment_Case;
    const std::int32_t s = M.lrfd_tables.i_Governing_Moment_Section;
    Write_Block_Head("The load case and pile section with the greatest level of developed moment ",
                     j, s);
    // Only the node scan of a tapered elastic-plastic section names a node.
    const std::int32_t k = M.lrfd_tables.Governing_Moment_Node(s, j);
    if (k != 0) {
      Write_Integer_Line("Node Number of Max. Developed Moment  = ", k);
      Write_Number_Line("Depth of Maximum Developed Moment     = ", "(F15.2)", Depth_Of_Node(k),
                        us ? " ft" : " m");
      Write_Number_Line("Maximum Developed Bending Moment      = ", "(F15.0)",
                        M.lrfd_tables.LRFD_Developed_Moment(s, j), us ? " in-lbs" : " kN-m");
      Write_Number_Line("Factored Moment Capacity at Node      = ", "(F15.0)",
                        M.lrfd_tables.LRFD_Moment_Capacity(s, j), us ? " in-lbs" : " kN-m");
      Write_Number_Line("Fraction of Allowable Moment Capacity = ", "(F10.4)",
                        M.lrfd_tables.LRFD_Moment_Fraction(s, j), "");
    }
  }

  if (!M.sections.Pile_Section(1).b_User_Shear_Capacity) return;
  const std::int32_t j = M.lrfd_tables.i_Governing_Shear_Case;
  const std::int32_t s = M.lrfd_tables.i_Governing_Shear_Section;
  const std::int32_t k = M.lrfd_tables.Governing_Shear_Node(s, j);
  const bool elastic = M.sections.Pile_Section(s).i_Section_Type == Section_Elastic;
  Write_Block_Head("The load case and pile section with the greatest level of developed shear ", j,
                   s);
  Write_Integer_Line("Node Number of Maximum Shear Force    = ", k);
  Write_Number_Line("Depth of Maximum Developed Shear      = ", "(F15.2)", Depth_Of_Node(k),
                    us ? " ft" : " m ");
  Write_Number_Line("Maximum Developed Shear Force         = ", "(F15.2)",
                    M.lrfd_tables.LRFD_Developed_Shear(s, j), us ? " lbs" : " kN ");
  // An elastic section has no shear capacity: its line says so, as its table cell does.
  if (elastic) {
    Report_File.line("Factored Shear Capacity at Node       = Infinite");
    Report_File.line("Fraction of Allowable Shear Capacity  = N/A");
  } else {
    Write_Number_Line("Factored Shear Capacity at Node       = ", "(F15.2)",
                      M.lrfd_tables.LRFD_Shear_Capacity(s, j), us ? " lbs" : " kN ");
    Write_Number_Line("Fraction of Allowable Shear Capacity  = ", "(F10.4)",
                      M.lrfd_tables.LRFD_Shear_Fraction(s, j), "");
  }
}

}  // namespace kavro
