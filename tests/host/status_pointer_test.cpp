// The host's pointer at the end of its status line, for the status of every row of the
// message table: it names the files that hold the row's block, and only those this run
// wrote.
#include "kavro/status_pointer.h"

#include <gtest/gtest.h>

#include <string>

#include "report/messages.h"

namespace kavro::host {
namespace {

bool Names(const std::string& pointer, const char* file) {
  return pointer.find(file) != std::string::npos;
}

TEST(StatusPointer, NamesTheFilesOfTheRowOfEveryStatus) {
  for (const Message& m : Messages) {
    SCOPED_TRACE(std::string(m.name));
    if (m.kind == Message_Kind::Remark) {
      // A remark leaves the run status alone: no status is its own.
      EXPECT_EQ(Row_Of_Status(m.status), nullptr);
      continue;
    }
    // A further row of a number shares the place of the first, which the status finds.
    const Message* row = Row_Of_Status(m.status);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row == &m || (row->number == m.number && row->place == m.place)) << row->name;
    const std::string both = Status_Pointer(m.status, true, true);
    if (m.place == Block_Place::Everywhere) {
      // Only the standard error stream is sure to hold the block of an output that could
      // not be written in full.
      EXPECT_EQ(both, "; see the standard error output");
      continue;
    }
    const bool report = In_Report(m.place), messages = In_Messages(m.place);
    EXPECT_EQ(Names(both, "the report"), report) << both;
    EXPECT_EQ(Names(both, "the runtime messages"), messages) << both;
    EXPECT_EQ(both.empty(), !report && !messages) << both;
    if (!both.empty()) {
      EXPECT_EQ(both.rfind("; see ", 0), 0u) << both;
    }
    // An output this run did not write is not named.
    EXPECT_FALSE(Names(Status_Pointer(m.status, false, true), "the report"));
    EXPECT_FALSE(Names(Status_Pointer(m.status, true, false), "the runtime messages"));
  }
}

TEST(StatusPointer, StatusesWithoutARow) {
  EXPECT_EQ(Row_Of_Status(0), nullptr);
  EXPECT_EQ(Status_Pointer(0, true, true), "");
  // Warnings of several numbers: each text stands in the summary of the report.
  EXPECT_EQ(Row_Of_Status(-300), nullptr);
  EXPECT_EQ(Status_Pointer(-300, true, true), "; see the report");
  EXPECT_EQ(Status_Pointer(-300, false, true), "");
  EXPECT_EQ(Status_Pointer(123456, true, true), "");
}

// The two statuses the host pointed wrongly for: a strand option line that is no option
// (its block in the report only) and a case that did not converge (the same).
TEST(StatusPointer, ReportOnlyBlocksPointToTheReport) {
  EXPECT_EQ(Status_Pointer(msg::LRFD_Line_Out_Of_Order.status, true, true), "; see the report");
  EXPECT_EQ(Status_Pointer(msg::No_Convergence.status, true, true), "; see the report");
  EXPECT_EQ(Status_Pointer(msg::Sand_Zero_Friction_Angle.status, true, true),
            "; see the runtime messages");
  EXPECT_EQ(Status_Pointer(msg::Unrecognized_Line.status, true, true),
            "; see the report and the runtime messages");
  EXPECT_EQ(Status_Pointer(msg::File_Name_Corrupted.status, false, false), "");
}

}  // namespace
}  // namespace kavro::host
