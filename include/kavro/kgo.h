/* Kavro engine: the public C interface.
 *
 * One call performs one complete analysis run. The engine reads NAMES.DAT (and
 * M_vs_EI_report_names.txt) from the current directory; calls must not overlap
 * within a process.
 *
 * What carries over between runs in one process: a run starts from the records the run
 * before it left, except what every run resets (the options of its start: static loading
 * of one cycle, full report with printing increment 1, narrow report off; the warnings,
 * the results and the file names). An input that omits an option or a section (OPTIONS
 * lines, TITLE, SECTIONS, SOIL LAYERS, LOADING, the LRFD loads and combinations, axial
 * thrusts, soil movements, group effects, tip shear, the analyses' data) runs with what
 * the last input that gave it said, as that input said it; a section or soil layer that
 * the input reads holds only what this input says of it. Everything a run computes comes
 * from its own input or from those kept records, never from the working values of the
 * run before it. A host that wants independent runs gives complete inputs or runs each
 * in a process of its own (as the kavro host does).
 */
#ifndef KAVRO_KGO_H
#define KAVRO_KGO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The version of the engine: major, minor and patch are the one place the number is
 * written (the build takes it from here; the shared library is libkavro.so.MAJOR). */
#define KAVRO_VERSION_MAJOR 0
#define KAVRO_VERSION_MINOR 1
#define KAVRO_VERSION_PATCH 0
#define KAVRO_VERSION_TEXT_(a, b, c) #a "." #b "." #c
#define KAVRO_VERSION_TEXT(a, b, c) KAVRO_VERSION_TEXT_(a, b, c)
/* "MAJOR.MINOR.PATCH" */
#define KAVRO_VERSION \
  KAVRO_VERSION_TEXT(KAVRO_VERSION_MAJOR, KAVRO_VERSION_MINOR, KAVRO_VERSION_PATCH)

/* The interface number agreed with the host; any other value returns 99 at once. */
#define KAVRO_INTERFACE_NUMBER ((int32_t)20160903)

/* Decimal mode: 2 writes numbers of the report and the runtime message file with a
 * decimal comma; any other value with a decimal point. */
#define KAVRO_DECIMAL_POINT ((int32_t)1)
#define KAVRO_DECIMAL_COMMA ((int32_t)2)

/* Run status:
 *     0        normal end, no warnings counted
 *   100 + N    stopped by Input Data Error N
 *   200 + N    stopped by Runtime Error N
 *    99        wrong interface number (nothing read or written), or a massive-rock
 *              property could not be interpolated at a node
 *   999        internal error
 *   -W         normal end, one warning number W counted
 *   -300       normal end, several warning numbers counted
 */
__attribute__((visibility("default"))) int32_t KGO(int32_t interface_number, int32_t decimal_mode);

#ifdef __cplusplus
}
#endif

#endif /* KAVRO_KGO_H */
