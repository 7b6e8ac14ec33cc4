// Lines of the pile-head loading in the reports of the pile-length study and the buckling
// analysis.
#include "analyses/head_loading_report.h"

#include "model/model.h"
#include "report/files.h"

namespace kavro {

void Write_Head_Value_Line(Head_Value kind, double value) {
  const std::string_view force = M.labels.Label_Force.trimmed();
  const std::string_view length = M.labels.Label_Length.trimmed();
  // A moment's unit as the rest of the report writes it: "in-lbs", but "kN-m" (force
  // first) in SI runs.
  const bool us = M.options.IUNITS == USCS;
  const std::string_view moment_1 = us ? length : force;
  const std::string_view moment_2 = us ? force : length;
  Text_File& r = Report_File;
  switch (kind) {
    case Head_Value::Shear:
      r.write("(A,F15.0,1X,A)", {"Shear      = ", value, force});
      break;
    case Head_Value::Moment:
      r.write("(A,F15.0,1X,A,A,A)", {"Moment     = ", value, moment_1, "-", moment_2});
      break;
    case Head_Value::Slope:
      r.write("(A,F15.5)", {"Slope      = ", value});
      break;
    case Head_Value::Rotational_Restraint:
      r.write("(A,ES15.7,1X,A,A,A,A)",
              {"Rot. Rest. = ", value, moment_1, "-", moment_2, "/Radian"});
      break;
    case Head_Value::Deflection:
      r.write("(A,F15.5,1X,A)", {"Deflection = ", value, length});
      break;
    case Head_Value::Axial_Load:
      r.write("(A,F15.0,1X,A)", {"Axial Load = ", value, force});
      break;
  }
}

}  // namespace kavro
