// The list-directed line reader: numbers, separators, continuation lines, errors, the end
// of the file, carriage returns, the byte-order mark and the reads a decimal comma split.
#include "input/line_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kavro {
namespace {

class Fixture_File {
 public:
  explicit Fixture_File(const std::string& content) {
    path_ = std::filesystem::temp_directory_path() /
            ("kavro_lr_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".dat");
    std::FILE* f = std::fopen(path_.c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
  }
  ~Fixture_File() { std::filesystem::remove(path_); }
  const char* path() const { return path_.c_str(); }

 private:
  std::filesystem::path path_;
};

TEST(NumberTokens, RealsAreCorrectlyRoundedInEveryForm) {
  struct Case {
    const char* token;
    double value;
  } cases[] = {
      {"1", 1.0},
      {"-2", -2.0},
      {"+3.5", 3.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1E-3", 0.001},
      {"2.5d2", 250.0},
      {"2.5D+2", 250.0},
      {"0.1", 0.1},
      {"1440", 1440.0},
      {"-0.0", -0.0},
      {"0.30000000000000004", 0.30000000000000004},
      {"2.2250738585072014e-308", 2.2250738585072014e-308},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"0.000001e-330", 0.0},
  };
  for (const Case& c : cases) {
    double v = 12345.0;
    ASSERT_TRUE(parse_real(c.token, v)) << c.token;
    EXPECT_EQ(v, c.value) << c.token;
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.token;
  }
}

TEST(NumberTokens, MalformedTokensAreRejected) {
  const char* bad_reals[] = {"",        "+",
                             "-",       ".",
                             "e5",      "1e",
                             "1e+",     "1.2.3",
                             "1,0",     "abc",
                             "1.0x",    "3*1.0",
                             "1/",      "/",
                             "NaN",     "inf",
                             "1.0+5",   "--1",
                             "1e5.0",   "0x10",
                             "1.8e308", "1e99999999999"};
  for (const char* t : bad_reals) {
    double v = 7.0;
    EXPECT_FALSE(parse_real(t, v)) << t;
    EXPECT_EQ(v, 7.0) << t;
  }
  struct Int_Case {
    const char* token;
    bool ok;
    std::int32_t value;
  } ints[] = {
      {"0", true, 0},
      {"+17", true, 17},
      {"-5", true, -5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999999", false, 0},
      {"1.5", false, 0},
      {"1.", false, 0},
      {"1e3", false, 0},
      {"3*1", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"x", false, 0},
  };
  for (const Int_Case& c : ints) {
    std::int32_t v = 42;
    EXPECT_EQ(parse_integer(c.token, v), c.ok) << c.token;
    EXPECT_EQ(v, c.ok ? c.value : 42) << c.token;
  }
}

TEST(LineReader, ValueReadsContinueOverLinesAndIgnoreTheRest) {
  Fixture_File f(
      "1 2.5, 3 trailing words\n"  // three values, the rest ignored
      "4\n"                        // a read of 3 continues ...
      "\n"                         // ... over a blank line ...
      "   \t  \n"                  // ... and a line of blanks and tabs ...
      "5,\t6  7 8\n"               // ... and stops after the third value
      "9,10\r\n"                   // a carriage return is stripped
      " ,11\n");                   // a comma before the first value is an empty field
  Line_Reader r;
  ASSERT_TRUE(r.open(f.path()));
  std::int32_t a = 0, d = 0, e = 0, g = 0;
  double b = 0, c = 0, h = 0;
  ASSERT_EQ(r.read_values({a, b, c}), Read_Status::Ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2.5);
  EXPECT_EQ(c, 3.0);
  EXPECT_EQ(r.line_number(), 1);
  ASSERT_EQ(r.read_values({d, e, h}), Read_Status::Ok);
  EXPECT_EQ(d, 4);
  EXPECT_EQ(e, 5);
  EXPECT_EQ(h, 6.0);
  EXPECT_EQ(r.line_number(), 5);
  EXPECT_EQ(r.line(), "5,\t6  7 8");
  ASSERT_EQ(r.read_values({g, h}), Read_Status::Ok);
  EXPECT_EQ(g, 9);
  EXPECT_EQ(h, 10.0);
  EXPECT_EQ(r.line(), "9,10");
  EXPECT_EQ(r.read_values({g}), Read_Status::Error);
  EXPECT_EQ(r.line_number(), 7);
  EXPECT_EQ(g, 9);
  EXPECT_TRUE(r.at_end());
  EXPECT_EQ(r.read_values({g}), Read_Status::End);
}

TEST(LineReader, EveryMalformedValueLineIsAReadError) {
  struct Case {
    const char* line;
    bool integer_first;  // targets: (int, double) or (double, double)
    Read_Status expect;
  } cases[] = {
      {"1 2\n", true, Read_Status::Ok},
      {"1,2\n", true, Read_Status::Ok},
      {"1 , 2\n", true, Read_Status::Ok},
      {"1,\n2\n", true, Read_Status::Ok},    // a comma before the line end
      {"1,,2\n", true, Read_Status::Error},  // empty field between two commas
      {"1, ,2\n", true, Read_Status::Error},
      {"1,\n,2\n", true, Read_Status::Error},
      {",1 2\n", true, Read_Status::Error},
      {"1.5 2\n", true, Read_Status::Error},   // an integer written as a real
      {"3*1.0\n", false, Read_Status::Error},  // a repeat count
      {"1 /\n", true, Read_Status::Error},     // a slash
      {"1 2/\n", true, Read_Status::Error},
      {"abc 2\n", false, Read_Status::Error},  // text
      {"1 two\n", true, Read_Status::Error},
      {"4294967296 1\n", true, Read_Status::Error},  // outside 32 bits
      {"1 '2'\n", true, Read_Status::Error},
      {"1\n", true, Read_Status::End},  // the file ends before the second value
      {"1\n\n\n", true, Read_Status::End},
      {"", true, Read_Status::End},
  };
  for (const Case& c : cases) {
    Fixture_File f(c.line);
    Line_Reader r;
    ASSERT_TRUE(r.open(f.path()));
    std::int32_t i = 0;
    double x = 0, y = 0;
    const Read_Status s = c.integer_first ? r.read_values({i, y}) : r.read_values({x, y});
    EXPECT_EQ(s, c.expect) << c.line;
  }
}

TEST(LineReader, TextReadsTakeExactlyOneLineBlankOrNot) {
  std::string longline(300, 'x');
  longline[255] = 'Y';
  Fixture_File f(
      "\xEF\xBB\xBF"
      "TITLE\r\n"
      "\n"
      "END \n"
      " END\n" +
      longline +
      "\n"
      "last line without line end");
  Line_Reader r;
  ASSERT_TRUE(r.open(f.path()));
  EXPECT_EQ(r.size_bytes(), static_cast<long>(3 + 7 + 1 + 5 + 5 + 301 + 26));
  FString<256> t;
  ASSERT_EQ(r.read_text(t), Read_Status::Ok);
  EXPECT_TRUE(t == "TITLE");  // byte-order mark skipped, carriage return stripped
  EXPECT_EQ(t.view().size(), 256u);
  ASSERT_EQ(r.read_text(t), Read_Status::Ok);
  EXPECT_TRUE(t.is_blank());  // a blank line is a text line
  ASSERT_EQ(r.read_text(t), Read_Status::Ok);
  EXPECT_TRUE(t == "END");
  ASSERT_EQ(r.read_text(t), Read_Status::Ok);
  EXPECT_FALSE(t == "END");
  ASSERT_EQ(r.read_text(t), Read_Status::Ok);
  EXPECT_EQ(t.view(), longline.substr(0, 256));
  EXPECT_TRUE(r.line_longer_than(256));
  ASSERT_EQ(r.read_text(t), Read_Status::Ok);
  EXPECT_TRUE(t == "last line without line end");
  EXPECT_FALSE(r.line_longer_than(256));
  EXPECT_EQ(r.line_number(), 6);
  EXPECT_TRUE(r.at_end());
  EXPECT_EQ(r.read_text(t), Read_Status::End);
  EXPECT_TRUE(t == "last line without line end");  // untouched at the end

  // Rewinding starts again at line 1, mark skipped again.
  r.rewind();
  FString<7> tag;
  ASSERT_EQ(r.read_first_token(tag), Read_Status::Ok);
  EXPECT_TRUE(tag == "TITLE");
  EXPECT_EQ(r.line_number(), 1);
}

TEST(LineReader, FirstTokenIsCutToItsTextAndPassesOverTheLine) {
  struct Case {
    const char* content;
    Read_Status status;
    const char* word;
  } cases[] = {
      {"KAVROP9\n", Read_Status::Ok, "KAVROP9"},
      {"KAVROP9 more words\nnext\n", Read_Status::Ok, "KAVROP9"},
      {"  KAVROP9,x\n", Read_Status::Ok, "KAVROP9"},
      {"KAVROP9X\n", Read_Status::Ok, "KAVROP9"},     // cut to seven characters
      {"\n\nKAVROP9\n", Read_Status::Ok, "KAVROP9"},  // blank lines are skipped
      {"KAV\n", Read_Status::Ok, "KAV"},
      {",KAVROP9\n", Read_Status::Error, ""},
      {"\n  \n", Read_Status::End, ""},
  };
  for (const Case& c : cases) {
    Fixture_File f(c.content);
    Line_Reader r;
    ASSERT_TRUE(r.open(f.path()));
    FString<7> w;
    EXPECT_EQ(r.read_first_token(w), c.status) << c.content;
    if (c.status == Read_Status::Ok) {
      EXPECT_TRUE(w == c.word) << c.content;
    }
  }
  Line_Reader r;
  EXPECT_FALSE(r.open("/nonexistent/dir/file.dat"));
  EXPECT_TRUE(r.at_end());
  FString<256> t;
  EXPECT_EQ(r.read_text(t), Read_Status::End);
}

TEST(LineReader, ValuesBeyondTheKeptPartOfAnOverlongLineAreErrors) {
  std::string line = "1 2";
  line += std::string(Line_Reader::kLineCap, ' ');
  line += "3\n4\n";
  Fixture_File f(line);
  Line_Reader r;
  ASSERT_TRUE(r.open(f.path()));
  std::int32_t a = 0, b = 0, c = 0;
  EXPECT_EQ(r.read_values({a, b}), Read_Status::Ok);  // the values needed are kept
  r.rewind();
  EXPECT_EQ(r.read_values({a, b, c}), Read_Status::Error);
  std::int32_t d = 0;
  EXPECT_EQ(r.read_values({d}), Read_Status::Ok);  // the next read starts on the next line
  EXPECT_EQ(d, 4);
}

// A read that leaves a value on its last line while a line of it holds a comma between two
// digits names the first such line (a decimal comma split a number); a read of exactly its
// line's values, commas between values that are not digit pairs, and text reads name none.
// A comma between two digits is a decimal comma on a line that separates values by blanks,
// and on every line of a file that writes no line of three or more numbers separated by
// commas alone (up to "END"); a file that writes one keeps commas as separators and names
// such a line only when its read leaves a value, as a decimal comma adds one.
TEST(LineReader, ACommaBetweenTwoDigitsIsADecimalCommaUnlessTheFileSeparatesByCommas) {
  using F = Line_Reader::Comma_Fault;
  constexpr F None = F::None, Blanks = F::Blank_Separated, File = F::Blank_File,
              Left = F::Value_Left;
  struct Case {
    const char* name;
    const char* content;
    int skip;               // lines read as text before the read
    int values;             // reals read (one read), 0: a text read
    Read_Status status;     // of the read
    F fault;                // what the read names
    long line;              // the line named, 0: none
    const char* line_text;  // its text
    double first, last;     // the first and last values read, as they are read
  } cases[] = {
      {"OneValue", "12,5\n", 0, 1, Read_Status::Ok, File, 1, "12,5", 12, 12},
      {"OneValueOfTheRightCount", "60,5\n", 0, 2, Read_Status::Ok, File, 1, "60,5", 60, 5},
      {"TrailingComma", "12,5,\n", 0, 2, Read_Status::Ok, File, 1, "12,5,", 12, 5},
      {"LoadLineSI", "1 1 88,96 0,0 0,0 1\n", 0, 6, Read_Status::Ok, Blanks, 1,
       "1 1 88,96 0,0 0,0 1", 1, 0},
      {"GroupRowOfTheRightCount", "2 3,2004 0.8\n", 0, 3, Read_Status::Ok, Blanks, 1,
       "2 3,2004 0.8", 2, 2004},
      {"ThousandsSeparator", "10,000 0.5\n", 0, 2, Read_Status::Ok, Blanks, 1, "10,000 0.5", 10, 0},
      {"CommaOnlyInTheRest", "1 2 3,4\n", 0, 2, Read_Status::Ok, Blanks, 1, "1 2 3,4", 1, 2},
      {"CommaLineContinued", "1 1 88,96\n0.0 0.0 1\n", 0, 6, Read_Status::Ok, Blanks, 1,
       "1 1 88,96", 1, 0},
      {"FirstOfTwoCommaLines", "1,5\n\n2,5 3\n", 0, 4, Read_Status::Ok, File, 1, "1,5", 1, 5},
      {"CarriageReturn", "12,5\r\n", 0, 1, Read_Status::Ok, File, 1, "12,5", 12, 12},
      {"LinesAfterEndAreNotTheFile", "12,5\nEND\n1,2,3\n", 0, 1, Read_Status::Ok, File, 1, "12,5",
       12, 12},
      {"UnreadableAfterADecimalComma", "1,5 x\n", 0, 3, Read_Status::Error, Blanks, 1, "1,5 x", 1,
       5},
      {"UnreadableBeforeADecimalComma", "x 1,5\n", 0, 2, Read_Status::Error, Blanks, 1, "x 1,5", 0,
       0},
      // A file of commas: lines of commas are read as typed while the count holds.
      {"LineOfCommas", "1,1,88.96,0.0,0.0,1\n", 0, 6, Read_Status::Ok, None, 0, "", 1, 1},
      {"TwoValuesInAFileOfCommas", "60,5\n1,1,88.96,0.0,0.0,1\n", 0, 2, Read_Status::Ok, None, 0,
       "", 60, 5},
      {"BlanksAroundCommas", "60 , 5\n1,2,3\n", 0, 2, Read_Status::Ok, None, 0, "", 60, 5},
      {"ByteOrderMarkBeforeTheCommas",
       "\xEF\xBB\xBF"
       "1,2,3\n4,5\n",
       1, 2, Read_Status::Ok, None, 0, "", 4, 5},
      {"ValueLeftInAFileOfCommas", "12,5\n1,2,3\n", 0, 1, Read_Status::Ok, Left, 1, "12,5", 12, 12},
      {"BlanksInAFileOfCommas", "2 3,2004 0.8\n1,2,3\n", 0, 3, Read_Status::Ok, Blanks, 1,
       "2 3,2004 0.8", 2, 2004},
      {"DecimalCommaBeforeALineOfCommas", "1,2\n3 4,5\n7,8,9\n", 0, 4, Read_Status::Ok, Blanks, 2,
       "3 4,5", 1, 4},
      // Titles and other words do not make a file of commas.
      {"WordsSeparatedByCommas", "a,b,c\n60,5\n", 1, 2, Read_Status::Ok, File, 2, "60,5", 60, 5},
      // Nothing to name.
      {"TrailingSeparator", "12.5,\n", 0, 1, Read_Status::Ok, None, 0, "", 12.5, 12.5},
      {"BlankAfterComma", "1, 2, 3\n", 0, 2, Read_Status::Ok, None, 0, "", 1, 2},
      {"RestWithoutDigitPair", "1 2.5, 3 trailing words\n", 0, 2, Read_Status::Ok, None, 0, "", 1,
       2.5},
      {"CommaAfterTheRead", "1 2\n3,4\n", 0, 2, Read_Status::Ok, None, 0, "", 1, 2},
      {"EndOfTheFile", "1,5\n", 0, 3, Read_Status::End, None, 0, "", 1, 5},
      {"TextRead", "12,5 and more\n", 0, 0, Read_Status::Ok, None, 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture_File f(c.content);
    Line_Reader r;
    ASSERT_TRUE(r.open(f.path()));
    FString<256> t;
    for (int k = 0; k < c.skip; ++k) ASSERT_EQ(r.read_text(t), Read_Status::Ok);
    double v[6] = {0, 0, 0, 0, 0, 0};
    Read_Status s = Read_Status::Ok;
    switch (c.values) {
      case 0:
        s = r.read_text(t);
        break;
      case 1:
        s = r.read_values({v[0]});
        break;
      case 2:
        s = r.read_values({v[0], v[1]});
        break;
      case 3:
        s = r.read_values({v[0], v[1], v[2]});
        break;
      case 4:
        s = r.read_values({v[0], v[1], v[2], v[3]});
        break;
      default:
        s = r.read_values({v[0], v[1], v[2], v[3], v[4], v[5]});
        break;
    }
    ASSERT_EQ(s, c.status);
    EXPECT_EQ(r.comma_fault(), c.fault);
    EXPECT_EQ(r.comma_line_number(), c.line);
    EXPECT_EQ(r.comma_line(), c.line_text);
    if (c.values > 0) {
      EXPECT_EQ(v[0], c.first);
      // A read that ends early: its last value is the second.
      EXPECT_EQ(v[s == Read_Status::Ok ? c.values - 1 : 1], c.last);
    }
  }
}

// The line named holds only for the read that named it: the next read, a rewind and a new
// file all start without one.
TEST(LineReader, TheCommaLineIsForgottenByTheNextRead) {
  Fixture_File f("12,5\n7\n3,5\n1 x\n");
  Line_Reader r;
  ASSERT_TRUE(r.open(f.path()));
  double a = 0, b = 0;
  ASSERT_EQ(r.read_values({a}), Read_Status::Ok);
  EXPECT_EQ(r.comma_line_number(), 1);
  ASSERT_EQ(r.read_values({a}), Read_Status::Ok);
  EXPECT_EQ(a, 7.0);
  EXPECT_EQ(r.comma_line_number(), 0);
  EXPECT_EQ(r.comma_fault(), Line_Reader::Comma_Fault::None);
  EXPECT_EQ(r.comma_line(), "");
  ASSERT_EQ(r.read_values({a}), Read_Status::Ok);
  EXPECT_EQ(r.comma_line_number(), 3);
  EXPECT_EQ(r.read_values({a, b}), Read_Status::Error);  // "x" is no number
  EXPECT_EQ(r.comma_line_number(), 0);
  r.rewind();
  ASSERT_EQ(r.read_values({a}), Read_Status::Ok);
  EXPECT_EQ(r.comma_line_number(), 1);
  FString<7> w;
  ASSERT_EQ(r.read_first_token(w), Read_Status::Ok);
  EXPECT_EQ(r.comma_line_number(), 0);
  r.rewind();
  ASSERT_EQ(r.read_values({a}), Read_Status::Ok);
  r.close();
  EXPECT_EQ(r.comma_line_number(), 0);
  EXPECT_FALSE(r.commas_separate_values());
}

// The values a read takes from lines of commas that hold a comma between two digits, with
// their lines; none from other lines, and none kept past the next read.
TEST(LineReader, ValuesOfLinesOfCommasAreKeptWithTheirLines) {
  Fixture_File f("1,2\n3,4.5,6\n7 8\n9.5,\n");
  Line_Reader r;
  ASSERT_TRUE(r.open(f.path()));
  EXPECT_TRUE(r.commas_separate_values());
  double a = 0, b = 0, c = 0, d = 0;
  std::int32_t i = 0;
  ASSERT_EQ(r.read_values({i, a, b, c, d}), Read_Status::Ok);
  ASSERT_EQ(r.comma_values(), 5u);
  const double values[] = {1, 2, 3, 4.5, 6};
  const long lines[] = {1, 1, 2, 2, 2};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(r.comma_value(k), values[k]);
    EXPECT_EQ(r.comma_value_line(k), lines[k]);
  }
  ASSERT_EQ(r.read_values({a, b}), Read_Status::Ok);  // blanks, no comma
  EXPECT_EQ(r.comma_values(), 0u);
  ASSERT_EQ(r.read_values({a}), Read_Status::Ok);  // a comma, but not between two digits
  EXPECT_EQ(r.comma_values(), 0u);
}

// The lines listed for a file's decimal commas: lines of numbers only, up to "END", each
// once; the reading goes on where it stood.
TEST(LineReader, EveryLineWithADecimalCommaIsListedAndTheReadingGoesOn) {
  struct Case {
    const char* content;
    std::vector<long> listed;
  } cases[] = {
      {"KAVROP9\nPile 1,5 m\n12,5\n1 2\n3 4,5\r\nEND\n6,5\n", {3, 5}},
      {"1,2,3\n4,5\n6 7,5\n8 9\n", {3}},
      {"1 2\n3\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    Fixture_File f(c.content);
    Line_Reader r;
    ASSERT_TRUE(r.open(f.path()));
    FString<256> t;
    ASSERT_EQ(r.read_text(t), Read_Status::Ok);
    std::vector<long> listed;
    std::vector<std::string> texts;
    r.for_each_decimal_comma_line([&](long no, std::string_view text) {
      listed.push_back(no);
      texts.emplace_back(text);
    });
    EXPECT_EQ(listed, c.listed);
    for (const std::string& text : texts) EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(r.line_number(), 1);
    ASSERT_EQ(r.read_text(t), Read_Status::Ok);
    EXPECT_EQ(r.line_number(), 2);
  }
}

TEST(NumberTokens, DigitCommaDigitIsADecimalCommaAnywhereInALine) {
  struct Case {
    const char* line;
    bool holds;
  } cases[] = {
      {"12,5", true},      {"1 1 88,96 0.0", true}, {"x 3,4", true}, {"9,4", true},
      {"1, 2", false},     {"1 ,2", false},         {"1,,2", false}, {"12.5,", false},
      {",5", false},       {"5,", false},           {"a,b", false},  {"", false},
      {"1.5e3,.5", false}, {"1.,5", false},         {"1,-5", false}, {"1 2.5, 3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(holds_digit_comma_digit(c.line), c.holds) << c.line;
}

}  // namespace
}  // namespace kavro
