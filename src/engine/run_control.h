// Run control, the top of the engine: the road of a run from KGO (include/kavro/kgo.h) to
// its closing lines, its stages, the load-case loop and the plot records the road writes
// itself. Nothing of the subsystems includes this header.
#pragma once

#include <cstdint>

namespace kavro {

// The agreed input tag: the first value of line 1 of every input data file.
inline constexpr char kInput_Tag[] = "KAVROP9";
inline constexpr char kEngine_Version[] = "2016-09.003";

// Wall-clock readings of a run, in seconds of a monotonic clock.
struct Run_Clock {
  double t0 = 0.0;          // start of the run
  double t_EI = 0.0;        // after the section pass
  bool t_EI_taken = false;  // the section pass ran to its end
};

double Clock_Seconds();

// Stages of the road once the input is read, echoed and converted: the section pass of
// the mode that computes nonlinear bending properties only, or the set-up of a pile
// analysis with its load cases and the analyses after them. Each returns with the error
// status positive when the run must end; both leave the end of the run to the caller.
void Run_Section_Pass_Only(Run_Clock& clock);
void Run_Pile_Analysis(Run_Clock& clock);

// The analyses after the summary of the load cases: the stiffness matrix (load case 1
// saved and restored around it), the push-over and the buckling analysis as selected,
// the zero plot records of those not selected. A failed analysis ends the road.
void Run_Additional_Analyses();

// The end of every run: closing lines, warning summary, run-time lines, closing the
// four files. Returns the run status. `files_open` is false when the run stopped
// before the output files were opened: the closing lines then go to the standard
// error stream, once.
std::int32_t End_Of_Run(const Run_Clock& clock, bool files_open);

// Plot records that run control writes itself: Lines 1 and 2, and Line 6 (no p-y curves
// reported), which the load-case loop writes for load case 1.
void Write_Plot_Line_1();
void Write_Plot_Line_2();
void Write_Plot_Line_6_Zero();

// The load-case loop: set-up, iteration and results of every load case of a pile
// analysis. Pile_Length is restored from `saved_pile_length` at the start of every case;
// `saved_print_py_curves` is the caller's PrintPYCurves, in force only while the p-y
// curves of load case 1 are reported.
void Run_Load_Case_Loop(double saved_pile_length, std::int32_t saved_print_py_curves);

}  // namespace kavro
