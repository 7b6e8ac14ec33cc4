/*
 * Checks the report writers by writing into a real report file in a private temporary directory
 * and reading the lines back. Each test starts on a freshly opened global Report_File set to a
 * decimal point. one_line runs a write, ends the line and returns the single line written, then
 * reopens the file so the next case is read on its own. Case tables drive the field writers in
 * both decimal modes. The unit-label tests fill the global M.labels through Set_Unit_Labels, check
 * every label, and then pass labels to Write_Value_With_Units.
 */
#include "report/report_writers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/files.h"
#include "support/temp_files.h"

namespace kavro {
namespace {

using kavro::testing::read_lines;

// Writes go to a real report file in a private directory and are read back.
class ReportWriters : public ::testing::Test {
 protected:
  // Each test gets a file in a new directory; if the open fails, the ASSERT ends the test before
  // any write. Decimal point is the mode every case assumes unless it sets its own.
  void SetUp() override {
    path_ = kavro::testing::make_temp_dir() + "/report.txt";
    ASSERT_TRUE(Report_File.open(path_.c_str()));
    Report_File.set_decimal(Decimal::Point);
  }
  void TearDown() override { Report_File.close(); }

  // Closing first flushes pending output before the file is read. Afterwards the file stays closed
  // until something reopens it, as whole_line does.
  std::vector<std::string> lines() {
    Report_File.close();
    return read_lines(path_);
  }
  // The one line that `write` leaves open, ended; the file starts anew for the next case.
  template <typename F>
  std::string one_line(F write) {
    write();
    End_Report_Line();
    return whole_line();
  }
  // The one line written since the file was opened.
  std::string whole_line() {
    // The decimal mode is read before the close and set again on the reopened file, so it stays
    // the same across the read.
    const Decimal dec = Report_File.decimal();
    std::vector<std::string> l = lines();
    EXPECT_EQ(l.size(), 1u);
    EXPECT_TRUE(Report_File.open(path_.c_str()));
    Report_File.set_decimal(dec);
    // An empty read yields an empty string instead of indexing past the end; the size check above
    // already reported it.
    return l.empty() ? std::string() : l[0];
  }

  std::string path_;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One value x written in width w, with the expected field for each decimal mode.
struct Real_Case {
  double x;
  int w;
  const char* point;  // decimal point
  const char* comma;  // decimal comma
};

// Expected fields from the formats the magnitude rules choose, as gfortran writes them.
const Real_Case kRealCases[] = {
    // zero and values that count as zero
    {0.0, 12, "      0.0000", "      0,0000"},
    {1e-13, 12, "      0.0000", "      0,0000"},
    {-1e-13, 12, "      0.0000", "      0,0000"},
    {-0.0, 12, "      0.0000", "      0,0000"},
    {0.0, 15, "      0.0000000", "      0,0000000"},
    // 1000 fits six decimals; -1000 needs twelve characters and overflows
    {1000.0, 12, " 1000.000000", " 1000,000000"},
    {-1000.0, 12, " ***********", " ***********"},
    {-999.9999999, 12, " ***********", " ***********"},
    {3.14159265, 12, "    3.141593", "    3,141593"},
    {-42.25, 12, "  -42.250000", "  -42,250000"},
    {0.5, 12, "    0.500000", "    0,500000"},
    {1.0001e-3, 12, "    0.001000", "    0,001000"},
    // above 1000: no decimals, the decimal symbol ends the number
    {12345.678, 12, "      12346.", "      12346,"},
    {-1000.4, 12, "      -1000.", "      -1000,"},
    {123456789.7, 12, "  123456790.", "  123456790,"},
    {999999999.0, 12, "  999999999.", "  999999999,"},
    // above 10^(w-3) - 1: scientific
    {999999999.4, 12, "  1.0000E+09", "  1,0000E+09"},
    {1e9, 12, "  1.0000E+09", "  1,0000E+09"},
    {1.5e10, 12, "  1.5000E+10", "  1,5000E+10"},
    {-7.654321e12, 12, " -7.6543E+12", " -7,6543E+12"},
    // from 10^(7-w) to 10^(9-w): one more decimal
    {1e-3, 12, "   0.0010000", "   0,0010000"},
    {1e-5, 12, "   0.0000100", "   0,0000100"},
    {-5.5e-4, 12, "  -0.0005500", "  -0,0005500"},
    // below 10^(7-w): scientific
    {9.99e-6, 12, "  9.9900E-06", "  9,9900E-06"},
    {-2.5e-7, 12, " -2.5000E-07", " -2,5000E-07"},
    // other widths move every threshold with w
    {12.5, 10, "   12.5000", "   12,5000"},
    {-999.12345, 10, " -999.1235", " -999,1235"},
    {0.05, 10, "   0.05000", "   0,05000"},
    {0.001, 10, "   0.00100", "   0,00100"},
    {0.000999, 10, "  9.99E-04", "  9,99E-04"},
    {12345678.0, 10, "  1.23E+07", "  1,23E+07"},
    {1234567.4, 10, "  1234567.", "  1234567,"},
    {123.456, 15, "  123.456000000", "  123,456000000"},
    // not a number: the text cut to w or right-aligned in w
    {kNaN, 12, "  Not-a-Numb", "  Not-a-Numb"},
    {kNaN, 14, "  Not-a-Number", "  Not-a-Number"},
    {kNaN, 16, "    Not-a-Number", "    Not-a-Number"},
    // infinities take the scientific row
    {kInf, 12, "    Infinity", "    Infinity"},
    {-kInf, 12, "   -Infinity", "   -Infinity"},
};

TEST_F(ReportWriters, RealValueFormFollowsMagnitudeInBothDecimalModes) {
  for (Decimal dec : {Decimal::Point, Decimal::Comma}) {
    for (const Real_Case& c : kRealCases) {
      Report_File.set_decimal(dec);
      const std::string got = one_line([&] { Write_Real_Value(c.x, c.w); });
      const char* want = dec == Decimal::Point ? c.point : c.comma;
      EXPECT_EQ(got, want) << "x = " << c.x << ", w = " << c.w
                           << (dec == Decimal::Point ? " (point)" : " (comma)");
      // The size check ensures every form fills exactly w characters, including the overflow
      // asterisks and the cut or padded Not-a-Number text.
      EXPECT_EQ(got.size(), static_cast<std::size_t>(c.w));
    }
  }
}

// The echo's field: what Write_Real_Value writes in 12 characters, but a value that would
// fill it with asterisks widens it by what it needs, with the same descriptor.
TEST_F(ReportWriters, EchoValueWidensOnlyAFieldThatCannotHoldIt) {
  // The echo field widens only on overflow. -999.9999999 rounds to -1000.000000 at six decimals,
  // which needs 13 characters, so it is widened. -999.9999994 rounds to -999.999999 and still fits
  // in 12. -1000.4 takes the no-decimals form, which fits, so it keeps width 12.
  const struct {
    double x;
    const char* point;
    const char* comma;
  } cases[] = {
      {-1000.0, " -1000.000000", " -1000,000000"},
      {-999.9999999, " -1000.000000", " -1000,000000"},
      {-999.9999994, " -999.999999", " -999,999999"},
      {1000.0, " 1000.000000", " 1000,000000"},
      {-1000.4, "      -1000.", "      -1000,"},
      {-42.25, "  -42.250000", "  -42,250000"},
      {-7.654321e12, " -7.6543E+12", " -7,6543E+12"},
      {0.0, "      0.0000", "      0,0000"},
      {kNaN, "  Not-a-Numb", "  Not-a-Numb"},
  };
  for (Decimal dec : {Decimal::Point, Decimal::Comma}) {
    for (const auto& c : cases) {
      Report_File.set_decimal(dec);
      EXPECT_EQ(one_line([&] { Write_Echo_Value(c.x); }), dec == Decimal::Point ? c.point : c.comma)
          << c.x;
    }
  }
  // The loop above ends in comma mode, so the labelled case sets the point mode again.
  Report_File.set_decimal(Decimal::Point);
  // The label is padded to 55 characters ("qu" plus 53 blanks), followed by "= " and the
  // 13-character widened field.
  EXPECT_EQ(one_line([] { Write_Labelled_Echo("qu", -1000.0); }),
            "qu" + std::string(53, ' ') + "=  -1000.000000");
}

// Twelve characters with the fixed forms: five decimals for 12.345678, an integer ending in the
// point for 100000.4, E-notation for 123456789.123, and eight decimals for 0.001. -4.25e-6 fills
// all twelve with no leading blank, and NaN shows the full "Not-a-Number".
TEST_F(ReportWriters, RealField12UsesItsFixedForms) {
  const struct {
    double x;
    const char* want;
  } cases[] = {
      {0.0, "     0.00000"},         {5e-13, "     0.00000"},    {12.345678, "    12.34568"},
      {99999.99999, " 99999.99999"}, {100000.4, "     100000."}, {123456789.123, " 1.23457E+08"},
      {0.001, "  0.00100000"},       {-2e-5, " -0.00002000"},    {-4.25e-6, "-4.25000E-06"},
      {kNaN, "Not-a-Number"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(one_line([&] { Write_Real_Field_12(c.x); }), c.want) << c.x;
  }
}

// 123456 cannot fit in width 3, so the field is all asterisks.
TEST_F(ReportWriters, IntegerValueReplacesWidthOutsideOneToSixteen) {
  EXPECT_EQ(one_line([] { Write_Integer_Value(42, 5); }), "   42");
  EXPECT_EQ(one_line([] { Write_Integer_Value(123456, 3); }), "***");
  EXPECT_EQ(one_line([] { Write_Integer_Value(-7, 16); }), "              -7");
  // Widths 0, 17 and -3 are each replaced by 10, and the width is passed by reference so the
  // caller's variable changes too. A valid width of 4 afterwards shows an in-range width is left
  // as given.
  for (std::int32_t bad : {0, 17, -3}) {
    std::int32_t w = bad;
    EXPECT_EQ(one_line([&] { Write_Integer_Value(-7, w); }), "        -7") << bad;
    EXPECT_EQ(w, 10) << "the caller's width is corrected too";
  }
  std::int32_t w = 4;
  one_line([&] { Write_Integer_Value(1, w); });
  EXPECT_EQ(w, 4);
}

// The text is cut or padded to ten characters and then centred. "Moment" becomes "Moment    ", and
// width 12 leaves 2 spare, 1 in front and 1 behind. "Shear Force x" is cut to "Shear Forc", and
// width 20 leaves 5 on each side. "Deflection" at 13 puts 2 in front and 1 behind.
TEST_F(ReportWriters, HeadingCellCentresTenCharactersWithLargerHalfInFront) {
  EXPECT_EQ(one_line([] { Write_Heading_Cell("Deflection", 13); }), "  Deflection ");
  EXPECT_EQ(one_line([] { Write_Heading_Cell("Deflection", 10); }), "Deflection");
  EXPECT_EQ(one_line([] { Write_Heading_Cell("Moment", 12); }), " Moment     ");
  EXPECT_EQ(one_line([] { Write_Heading_Cell("Shear Force x", 20); }), "     Shear Forc     ");
  // Outside 10..20 nothing is written: only the line end remains.
  EXPECT_EQ(one_line([] { Write_Heading_Cell("Deflection", 21); }), "");
  EXPECT_EQ(one_line([] { Write_Heading_Cell("Deflection", 9); }), "");
}

// The pieces join on one line: 3 blanks, "   7", "    2.000000", nothing for widths 0 and -2, then
// "Depth" centred in 14 (2 before, 2 after its ten-character pad), then 5 dashes and 2 blanks.
TEST_F(ReportWriters, PiecesContinueOneLineUntilItEnds) {
  Write_Blanks(3);
  Write_Integer_Value(7, 4);
  Write_Real_Value(2.0, 12);
  Write_Blanks(0);
  Write_Blanks(-2);
  Write_Heading_Cell("Depth", 14);
  Write_Dashes_And_Blanks(5, 2);
  End_Report_Line();
  // With nothing pending, ending the line still writes a line, so an empty line appears.
  End_Report_Line();  // nothing pending: an empty line
  Write_Dashes_And_Blanks(3, 0);
  End_Report_Line();
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "      7    2.000000  Depth       -----  ",
                         "",
                         "---",
                     }));
}

// Given a length, a whole line is cut or blank-padded to it ("Cut here" at 3 gives "Cut"). Without
// a length, the text is written as it is. Trimmed lines start with one blank and lose their
// trailing blanks, so "   " leaves only " ". Pending blanks are joined onto the next whole line.
TEST_F(ReportWriters, WholeAndTrimmedLinesKeepOrDropTrailingBlanks) {
  Write_Report_Line("Keep   ", 7);
  Write_Report_Line("Cut here", 3);
  Write_Report_Line("Pad", 6);
  Write_Report_Line("As it is  ");
  Write_Trimmed_Line("Trimmed   ", 10);
  Write_Trimmed_Line("Trimmed cut", 7);
  Write_Trimmed_Line("   ");
  Write_Blanks(2);
  Write_Report_Line("after pending");  // continues the open line, then ends it
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "Keep   ",
                         "Cut",
                         "Pad   ",
                         "As it is  ",
                         " Trimmed",
                         " Trimmed",
                         " ",
                         "  after pending",
                     }));
}

// The title starts after 40 - n/2 blanks (integer halving): 13 characters give 34 blanks, 14 give
// 33, and 27 give 27. Each heading is a blank line, dashes, the title, dashes and a blank line.
// The third call passes no length, and its title is placed as for its 27 characters.
TEST_F(ReportWriters, SectionHeadingCentresTitleAroundColumnForty) {
  const std::string dashes(80, '-');
  Write_Section_Heading("Pile Sections", 13);   // 13 characters: column 41 - 6 = 35
  Write_Section_Heading("Loading Type X", 14);  // 14 characters: column 34
  Write_Section_Heading("Summary of Warning Messages");
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "",
                         dashes,
                         std::string(34, ' ') + "Pile Sections",
                         dashes,
                         "",
                         "",
                         dashes,
                         std::string(33, ' ') + "Loading Type X",
                         dashes,
                         "",
                         "",
                         dashes,
                         std::string(27, ' ') + "Summary of Warning Messages",
                         dashes,
                         "",
                     }));
}

// The expected text of each label for one unit-system code, with blanks padding each label to its
// fixed width.
struct Label_Row {
  int iunits;
  const char* depth;
  const char* small;
  const char* length;
  const char* force;
  const char* stress;
  const char* pressure;
  const char* line_load;
  const char* unit_weight;
  const char* unit_weight_in;
  const char* moment;
  const char* moment_wide;
};

// Compares the global M.labels with one row; the slash and dash joiners are the same in every
// system.
void expect_labels(const Label_Row& r) {
  SCOPED_TRACE(r.iunits);
  EXPECT_EQ(M.labels.Label_Depth.view(), r.depth);
  EXPECT_EQ(M.labels.Label_Small_Length.view(), r.small);
  EXPECT_EQ(M.labels.Label_Length.view(), r.length);
  EXPECT_EQ(M.labels.Label_Force.view(), r.force);
  EXPECT_EQ(M.labels.Label_Stress.view(), r.stress);
  EXPECT_EQ(M.labels.Label_Pressure.view(), r.pressure);
  EXPECT_EQ(M.labels.Label_Line_Load.view(), r.line_load);
  EXPECT_EQ(M.labels.Label_Unit_Weight.view(), r.unit_weight);
  EXPECT_EQ(M.labels.Label_Unit_Weight_In.view(), r.unit_weight_in);
  EXPECT_EQ(M.labels.Label_Moment.view(), r.moment);
  EXPECT_EQ(M.labels.Label_Moment_Wide.view(), r.moment_wide);
  EXPECT_EQ(M.labels.Label_Slash.view(), "/");
  EXPECT_EQ(M.labels.Label_Dash.view(), "-");
}

const Label_Row kUS = {1,      "ft",    "in",    "in ",   "lbs",   "psi ",
                       "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "};
const Label_Row kSI = {2,      "m ",    "mm",    "m  ",   "kN ",   "kPa ",
                       "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "};
const Label_Row kGeneric = {3,      "L ",    "L ",    "L  ",   "F  ",   "F/L2",
                            "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "};

TEST(UnitLabels, EachUnitSystemFillsEveryLabelBlankPadded) {
  // kUS comes again after kGeneric, so each label has to be overwritten when switching back rather
  // than left from the previous system.
  for (const Label_Row& r : {kUS, kSI, kGeneric, kUS}) {
    Set_Unit_Labels(r.iunits);
    expect_labels(r);
  }
}

// Code 0 leaves the labels as they were (all blank after the reset) but still sets both joiners,
// undoing the "x" planted above. Code 4 after 2 must leave the SI labels untouched.
TEST(UnitLabels, UnknownUnitSystemKeepsLabelsButSetsJoiners) {
  M.labels = Unit_Labels{};
  M.labels.Label_Slash = "x";
  M.labels.Label_Dash = "x";
  Set_Unit_Labels(0);  // nothing chosen yet: all blank but the joiners
  EXPECT_TRUE(M.labels.Label_Depth.is_blank());
  EXPECT_TRUE(M.labels.Label_Moment_Wide.is_blank());
  EXPECT_EQ(M.labels.Label_Slash.view(), "/");
  EXPECT_EQ(M.labels.Label_Dash.view(), "-");
  Set_Unit_Labels(2);
  Set_Unit_Labels(4);
  expect_labels(kSI);
}

// A key and value line with compound units, as an engineer reads it in either unit
// system and either decimal mode.
TEST_F(ReportWriters, ValueWithUnitsLineInBothUnitSystemsAndDecimalModes) {
  // The moment units are built from force, dash and length labels. The key is padded to 55,
  // followed by "= ", the 12-character value, a blank and the units.
  const struct {
    int iunits;
    Decimal dec;
    const char* want;
  } cases[] = {
      {1, Decimal::Point, "    3.141593 lbs-in"},
      {1, Decimal::Comma, "    3,141593 lbs-in"},
      {2, Decimal::Point, "    3.141593 kN-m"},
      {2, Decimal::Comma, "    3,141593 kN-m"},
  };
  const std::string key = "Moment at the pile head";
  for (const auto& c : cases) {
    Set_Unit_Labels(c.iunits);
    Report_File.set_decimal(c.dec);
    Write_Value_With_Units(key + "   ", 3.14159265, M.labels.Label_Force, M.labels.Label_Dash,
                           M.labels.Label_Length, "", "");
    const std::string got = whole_line();
    EXPECT_EQ(got, key + std::string(55 - key.size(), ' ') + "= " + c.want);
  }
  // The force-per-length case: "Load" is padded to 55, and the units join lbs and in with the
  // slash.
  Set_Unit_Labels(1);
  Report_File.set_decimal(Decimal::Point);
  Write_Value_With_Units("Load", 250.0, M.labels.Label_Force, M.labels.Label_Slash,
                         M.labels.Label_Length, "", "");
  const std::string got = whole_line();
  EXPECT_EQ(got, "Load" + std::string(51, ' ') + "=   250.000000 lbs/in");
}

}  // namespace
}  // namespace kavro
