// The service log under load: many threads writing through the 10 MiB cut, a writer killed in
// the middle of a flood, and writers killed at random instants of the cut. Whatever happens,
// the file holds whole lines, each writer's lines in order, and a gap-free tail of what was
// written.
#include <signal.h>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rv_log.h"
#include "service/tarvolt_fixture.h"
#include "support/environment_guard.h"
#include "tarvolt_app.h"

namespace tarvolt_testing {
namespace {

namespace fs = std::filesystem;

class LogReliabilityTest : public TarvoltTest {
 protected:
  void SetUp() override {
    TarvoltTest::SetUp();
    write_value("", "GenerateLog", REG_BINARY, bytes({3}));
  }
};

// The message after a line's time stamp ("2011-12-29, 16:48:33.0123\t: "), or nothing when the
// line does not start with a whole one.
std::optional<std::string_view> message_of(std::string_view line) {
  static const std::string_view shape = "dddd-dd-dd, dd:dd:dd.0";
  if (line.size() < shape.size()) return std::nullopt;
  for (size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == 'd' ? line[i] < '0' || line[i] > '9' : line[i] != shape[i]) return std::nullopt;
  size_t digits = 0;
  while (shape.size() + digits < line.size() && digits < 4 && line[shape.size() + digits] >= '0' &&
         line[shape.size() + digits] <= '9')
    ++digits;
  line.remove_prefix(shape.size() + digits);
  if (digits < 1 || digits > 3 || line.substr(0, 3) != "\t: ") return std::nullopt;
  return line.substr(3);
}

// The file's lines without their ends; false when the file does not end with a whole line.
bool split_lines(const std::string& text, std::vector<std::string_view>* lines) {
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines->push_back(std::string_view(text).substr(start, end - start));
  return start == text.size();
}

// The close writes three lines; the last two are these.
const char* const kClosingLines[] = {"Closing the logger and Shutting Down",
                                     "----------------------------------------------------"};

// ---- Writers through the cut ----

constexpr int kThreads = 8;
// The writers meet this often, so that none is done long before the others and the file's
// newer half holds the end of every writer's lines.
constexpr int kLinesBetweenMeetings = 1000;

std::string flood_padding(int thread, int sequence) { return std::string(size_t(sequence % 23), char('a' + thread)); }

std::string flood_message(int thread, int sequence) {
  char text[64];
  std::snprintf(text, sizeof text, "T%d S%06d %s", thread, sequence, flood_padding(thread, sequence).c_str());
  return text;
}

// Thread and sequence number of a message that is exactly what that writer wrote.
bool parse_flood_message(std::string_view message, int* thread, int* sequence) {
  if (message.size() < 11 || std::sscanf(std::string(message.substr(0, 10)).c_str(), "T%1d S%6d", thread, sequence) != 2)
    return false;
  return *thread >= 0 && *thread < kThreads && message == flood_message(*thread, *sequence);
}

void flood(RV_TarvoltApp& app, int lines_per_thread) {
  std::barrier meeting(kThreads);
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([&, t] {
      for (int s = 0; s < lines_per_thread; ++s) {
        if (s % kLinesBetweenMeetings == 0) meeting.arrive_and_wait();
        app.WriteLog(1, "T%d S%06d %s", t, s, flood_padding(t, s).c_str());
      }
    });
  for (auto& w : writers) w.join();
}

// The log after a flood and the close: a gap-free tail of every writer's lines, each whole and
// in its writer's order, then the closing lines. Before the first writer's line there may be
// the tail of a line the cut fell into and the logger's own first line.
void expect_contiguous_tail(const std::string& text, int lines_per_thread) {
  std::vector<std::string_view> lines;
  ASSERT_TRUE(split_lines(text, &lines)) << "the log ends inside a line";
  ASSERT_GT(lines.size(), 3u);
  int next[kThreads];
  std::fill(std::begin(next), std::end(next), -1);
  bool flood_seen = false;
  size_t floods = lines.size() - 3;
  for (size_t i = 0; i < floods; ++i) {
    std::optional<std::string_view> message = message_of(lines[i]);
    if ((i == 0 && !message) || (!flood_seen && message == "Logger Initialized")) continue;
    int thread = 0, sequence = 0;
    ASSERT_TRUE(message && parse_flood_message(*message, &thread, &sequence)) << "line " << i << ": " << lines[i];
    if (next[thread] >= 0) {
      ASSERT_EQ(sequence, next[thread]) << "thread " << thread << ", line " << i;
    }
    next[thread] = sequence + 1;
    flood_seen = true;
  }
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], lines_per_thread) << "thread " << t;
  int thread = 0, sequence = 0;
  std::optional<std::string_view> first_closing = message_of(lines[floods]);
  EXPECT_TRUE(first_closing && !parse_flood_message(*first_closing, &thread, &sequence)) << lines[floods];
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(message_of(lines[floods + 1 + i]), kClosingLines[i]);
}

class LogInMemoryTest : public LogReliabilityTest {
 protected:
  // The machine in memory: flushing 1.6 million lines to the disk one by one takes minutes.
  void SetUp() override {
    std::optional<testing_support::EnvironmentGuard> in_memory;
    if (fs::is_directory("/dev/shm")) in_memory.emplace("TMPDIR", "/dev/shm");
    LogReliabilityTest::SetUp();
  }
};

TEST_F(LogInMemoryTest, ConcurrentWritersThroughTheCutLoseNothingButTheCutHalf) {
  constexpr int kLinesPerThread = 200000;
  RV_TarvoltApp app;
  std::atomic<bool> writing{true};
  std::uintmax_t largest = 0;
  std::thread watcher([&] {
    while (writing) {
      std::error_code error;
      std::uintmax_t size = fs::file_size(log_path(), error);
      if (!error && size > largest) largest = size;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  flood(app, kLinesPerThread);
  app.CloseLogger();
  writing = false;
  watcher.join();

  std::string text = log_text();
  expect_contiguous_tail(text, kLinesPerThread);
  // The size is checked at the start of every write cycle, and a writer that keeps pace with
  // the flood writes few lines per cycle.
  EXPECT_LT(text.size(), RV_Log::kCutSize + RV_Log::kKeepFrom / 4);
  EXPECT_LT(largest, RV_Log::kCutSize + RV_Log::kKeepFrom / 4);
  EXPECT_FALSE(fs::exists(root_ / "drive_c/Tarvolt/VPNLogger.tmp"));
}

TEST_F(LogReliabilityTest, AFloodFasterThanTheDiskIsStillCutWhileItIsWritten) {
  // Just below the limit, so that the flood crosses it after the lines have begun to queue up
  // behind the disk's flushes: the cycles that follow must still check the size.
  {
    std::ofstream old(log_path(), std::ios::binary);
    old << std::string(RV_Log::kCutSize - 65536 - 2, 'p') << "\r\n";
  }
  constexpr int kLinesPerThread = 2500;
  RV_TarvoltApp app;
  flood(app, kLinesPerThread);
  app.CloseLogger();
  std::string text = log_text();
  expect_contiguous_tail(text, kLinesPerThread);
  const size_t limit = RV_Log::kCutSize;
  EXPECT_LT(text.size(), limit) << "the file was not cut while the flood was written";
  EXPECT_FALSE(fs::exists(root_ / "drive_c/Tarvolt/VPNLogger.tmp"));
}

// ---- A writer killed ----

// A program copied into the log's folder, started with these arguments.
PROCESS_INFORMATION start_in_log_folder(std::string command_line) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  command_line = "C:\\Tarvolt\\" + command_line;
  EXPECT_TRUE(CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                             &process));
  return process;
}

bool has_ended(const PROCESS_INFORMATION& process) { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }

// Waits for the process's end; its exit code.
DWORD end_of(PROCESS_INFORMATION& process) {
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), DWORD(WAIT_OBJECT_0));
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// A process that has ended already is not killed: its id may be another's by now.
void kill_and_wait(PROCESS_INFORMATION& process) {
  if (!has_ended(process)) kill(pid_t(process.dwProcessId), SIGKILL);
  end_of(process);
}

// Whole lines in the log so far.
size_t whole_lines(const fs::path& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) text.append(block, n);
    std::fclose(f);
  }
  size_t count = 0;
  for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++count;
  return count;
}

TEST_F(LogReliabilityTest, AWriterKilledMidFloodLeavesWholeConsecutiveLines) {
  fs::copy_file(testing_support::program_dir() / "log_flood.exe", root_ / "drive_c/Tarvolt/log_flood.exe");
  // Kills at several depths of the flood, each into a fresh log.
  for (size_t wanted : {200u, 1000u, 3000u}) {
    SCOPED_TRACE(wanted);
    fs::remove(log_path());
    PROCESS_INFORMATION process = start_in_log_folder("log_flood.exe");
    size_t seen = 0;
    for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         seen < wanted && std::chrono::steady_clock::now() < deadline;)
      seen = whole_lines(log_path());
    kill_and_wait(process);
    ASSERT_GE(seen, wanted) << "the flood did not reach the file in time";

    std::string text = log_text();
    std::vector<std::string_view> lines;
    EXPECT_TRUE(split_lines(text, &lines)) << "the log ends inside a line";
    ASSERT_GE(lines.size(), seen);
    EXPECT_EQ(message_of(lines[0]), "Logger Initialized");
    for (size_t i = 1; i < lines.size(); ++i) {
      unsigned n = unsigned(i - 1);
      ASSERT_EQ(message_of(lines[i]), "Flood " + std::to_string(n) + " " + std::string(n % 40, 'x')) << "line " << i;
    }
  }
}

// ---- Writers killed in the cut ----

// Whole lines with time stamps up to the size at which the first write cycle cuts.
std::string log_to_cut() {
  std::string text;
  for (unsigned n = 0; text.size() < RV_Log::kCutSize; ++n)
    text += "2011-12-29, 16:48:33.0123\t: Old line " + std::to_string(n) + " " + std::string(n % 50, 'o') + "\r\n";
  return text;
}

// What a run of log_cut_writer.exe writes from its start to its close.
std::vector<std::string> writer_messages(int run, unsigned lines) {
  std::vector<std::string> messages{"Logger Initialized"};
  for (unsigned n = 0; n < lines; ++n) messages.push_back("Run " + std::to_string(run) + " line " + std::to_string(n));
  messages.insert(messages.end(), {"ShutdownServices Part 12", kClosingLines[0], kClosingLines[1]});
  return messages;
}

std::string writer_command(int run, unsigned lines) {
  return "log_cut_writer.exe " + std::to_string(run) + " " + std::to_string(lines);
}

// Waits until the writer's cut has written `target` bytes of its temporary file, or has put the
// file in the log's place when the target lies beyond the kept half; then kills the writer.
// Whether the temporary file was still there, that is, the kill landed inside the cut.
bool kill_in_the_cut(PROCESS_INFORMATION& writer, const fs::path& temporary, std::uintmax_t target) {
  bool seen = false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (unsigned looks = 0;; ++looks) {
    std::error_code missing;
    std::uintmax_t written = fs::file_size(temporary, missing);
    if (!missing && written >= target) break;
    if (missing && seen) break;
    seen = seen || !missing;
    // Rarely: a look at the process costs more than one at the file.
    if (looks % 1024 == 0 && (has_ended(writer) || std::chrono::steady_clock::now() > deadline)) break;
  }
  kill_and_wait(writer);
  return fs::exists(temporary);
}

TEST_F(LogInMemoryTest, AWriterKilledAnywhereInTheCutLeavesTheOldLogOrItsKeptHalfAndTheNextRunAddsWholeLines) {
  fs::copy_file(testing_support::program_dir() / "log_cut_writer.exe", root_ / "drive_c/Tarvolt/log_cut_writer.exe");
  const fs::path temporary = root_ / "drive_c/Tarvolt/VPNLogger.tmp";
  const std::string old_log = log_to_cut();
  const std::string kept = old_log.substr(RV_Log::kKeepFrom);
  constexpr unsigned kLines = 20;
  constexpr int kKills = 30;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Mostly a point in the writing of the temporary file; beyond its end, the writer dies in
  // the flush, the replacement or just after them.
  std::uniform_int_distribution<std::uintmax_t> target(0, kept.size() + kept.size() / 8);
  int in_the_cut = 0;
  for (int round = 1; round <= kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int killed_run = 2 * round - 1, next_run = 2 * round;
    std::ofstream(log_path(), std::ios::binary) << old_log;
    fs::remove(temporary);
    PROCESS_INFORMATION writer = start_in_log_folder(writer_command(killed_run, kLines));
    if (kill_in_the_cut(writer, temporary, target(random))) ++in_the_cut;
    std::string after_kill = log_text();
    ASSERT_TRUE(after_kill == old_log || after_kill.rfind(kept, 0) == 0)
        << "neither the old log nor its kept half: " << after_kill.size() << " bytes";

    // The next run finds it, finishes any cut, and adds its lines.
    writer = start_in_log_folder(writer_command(next_run, kLines));
    ASSERT_EQ(end_of(writer), 0u);
    std::string text = log_text();
    ASSERT_EQ(text.rfind(kept, 0), 0u) << "the log does not begin with the kept half";
    const std::string added = text.substr(kept.size());
    std::vector<std::string_view> lines;
    ASSERT_TRUE(split_lines(added, &lines)) << "the log ends inside a line";
    std::vector<std::string> messages;
    for (std::string_view line : lines) {
      std::optional<std::string_view> message = message_of(line);
      ASSERT_TRUE(message) << "not a whole line: " << line;
      messages.emplace_back(*message);
    }
    // Whatever the killed run wrote is the beginning of its lines; the next run's follow whole.
    const std::vector<std::string> killed = writer_messages(killed_run, kLines), next = writer_messages(next_run, kLines);
    ASSERT_GE(messages.size(), next.size());
    const size_t from_killed = messages.size() - next.size();
    ASSERT_LE(from_killed, killed.size());
    EXPECT_TRUE(std::equal(killed.begin(), killed.begin() + from_killed, messages.begin()));
    EXPECT_TRUE(std::equal(next.begin(), next.end(), messages.begin() + from_killed));
    EXPECT_FALSE(fs::exists(temporary));
  }
  // Most kills land while the temporary file exists; with too few the test would miss the cut.
  EXPECT_GE(in_the_cut, kKills / 4) << "too few kills landed in the cut";
}

}  // namespace
}  // namespace tarvolt_testing
