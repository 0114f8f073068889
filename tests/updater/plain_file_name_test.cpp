// The rule for the names the downloads write: one file in the current directory.
#include <gtest/gtest.h>

#include "update_index.h"

namespace {

TEST(PlainFileNameTest, NamesThatCouldLeaveTheCurrentDirectoryAreRefused) {
  EXPECT_TRUE(IsPlainFileName("tarvolt20261208.exe"));
  EXPECT_TRUE(IsPlainFileName("tarvolt 2026.exe"));
  EXPECT_TRUE(IsPlainFileName("...exe")) << "dots alone are not a folder";
  EXPECT_TRUE(IsPlainFileName("tarvolt2026..12.exe")) << "nor within a typed date";
  EXPECT_FALSE(IsPlainFileName(""));
  EXPECT_FALSE(IsPlainFileName("."));
  EXPECT_FALSE(IsPlainFileName(".."));
  // Windows drops a name's last dots and blanks: these name the folder itself, whose contents the
  // removal of an earlier download would delete.
  EXPECT_FALSE(IsPlainFileName("..."));
  EXPECT_FALSE(IsPlainFileName(". ."));
  EXPECT_FALSE(IsPlainFileName(" "));
  EXPECT_FALSE(IsPlainFileName(CString("\0tarvolt.exe", 12))) << "the file system sees the name up to its NUL";
  EXPECT_FALSE(IsPlainFileName("..\\Windows\\tarvolt2.exe"));
  EXPECT_FALSE(IsPlainFileName("C:tarvolt2.exe"));
  // A wildcard would make the deletion of an earlier download remove every file it matches.
  EXPECT_FALSE(IsPlainFileName("*.exe"));
  EXPECT_FALSE(IsPlainFileName("tarvolt2026120?.exe"));
  EXPECT_FALSE(IsPlainFileName("sub/tarvolt2.exe"));
}

}  // namespace
