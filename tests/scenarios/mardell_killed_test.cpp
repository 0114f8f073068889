// A wizard that dies on its final page (killed, a crash, a power loss) while the installation's
// batch file runs or after it ran: the credentials in "installservice.bat" stay on disk no longer
// than the batch file runs, or, when the wizard died before that, until the next start of the
// wizard, whatever that start then does. The file keeps the Tarvolt line the updater reads.
#include "scenarios/install_road_fixture.h"

namespace {

using namespace install_road_testing;

const char kShortBatch[] = "Tarvolt -i  -r 192.168.1.2\r\nnet start halvorn\r\n";

class MardellKilled : public InstallRoadTest {
 protected:
  void SetUp() override {
    InstallRoadTest::SetUp();
    // The wizard's wait of 120 machine seconds outlasts the batch file's five programs on a
    // loaded host, and the test dial of 3 s still passes quickly.
    use_clock_scale(5);
  }

  fs::path batch_file() const { return program_folder() / "installservice.bat"; }

  // An unattended run that installs with this password; the server takes the wizard's test
  // dial and refuses the service's, so the wizard still waits whenever the test looks.
  void start_installation(const std::string& password) {
    // The service of an earlier run goes first: a running service is then this run's.
    winsim({"run", "tarvolt.exe", "-d"});
    ASSERT_TRUE(wait_until([&] { return service_state() == 0; }));
    ASSERT_EQ(winsim({"world", "set", "account", "vpn1.example.net", "alice", password, "dials", "1"}).exit_code, 0);
    start_mardell({"-s", "vpn1.example.net", "-u", "alice", "-p", password, "-r", "192.168.1.2"});
    // "net start", the batch file's last line, has started the service.
    ASSERT_TRUE(wait_for_service_state(SERVICE_RUNNING));
  }
  bool gave_up() { return background_console().find("Setup failed") != std::string::npos; }
};

// Killed while it waits for the connection, once the batch file has run: the file it leaves
// holds no password, though the wizard never reached the end of its wait.
TEST_F(MardellKilled, OnceTheBatchFileHasRunTheFileHoldsNoPassword) {
  for (int run = 1; run <= 5; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string password = "secret" + std::to_string(run);
    start_installation(password);
    ASSERT_TRUE(wait_until([&] { return file_bytes(batch_file()) == kShortBatch || gave_up(); }));
    kill_wizard();
    EXPECT_FALSE(gave_up()) << "the password stayed until the wait for a connection ended";
    EXPECT_EQ(file_bytes(batch_file()), kShortBatch);
    EXPECT_EQ(files_holding(password), std::vector<std::string>{});
    EXPECT_EQ(service_state(), DWORD(SERVICE_RUNNING)) << "the batch file installed the service";
  }
}

// Killed the moment the service runs, which may be before the batch file's end: the next start
// of the wizard scrubs the file, even one that ends on its command line.
TEST_F(MardellKilled, TheNextStartScrubsTheFileOfAWizardKilledWhileItsBatchFileRan) {
  start_installation("secret");
  kill_wizard();
  auto next = run("mardell.exe", {"-x"});
  EXPECT_EQ(next.exit_code, 1) << "a command-line error";
  EXPECT_EQ(next.out, "Invalid Command Line Args:\nx: Unrecognized flag\n\n");
  EXPECT_EQ(file_bytes(batch_file()), kShortBatch);
  EXPECT_EQ(files_holding("secret"), std::vector<std::string>{});
}

// The file of a wizard that still runs is its own: a second start leaves it, and the first
// wizard's end is the next start.
TEST_F(MardellKilled, ASecondWizardLeavesTheRunningOnesFile) {
  start_mardell({});
  ASSERT_FALSE(wait_for(mardell_testing::kSheetCaption).empty());
  write_install_batch({"sornet.exe AUTO-A", pardex_line(0, "vpn1.example.net", "alice", "secret"),
                       "Tarvolt -i  -r 192.168.1.2", "net start halvorn"});
  const std::string full = file_bytes(batch_file());

  EXPECT_EQ(run("mardell.exe", {"-x"}).exit_code, 5) << "another wizard runs";
  EXPECT_EQ(file_bytes(batch_file()), full);

  kill_wizard();
  EXPECT_EQ(run("mardell.exe", {"-x"}).exit_code, 1);
  EXPECT_EQ(file_bytes(batch_file()), kShortBatch);
}

}  // namespace
