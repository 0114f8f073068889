// The error page after an installation whose service never connected: it shows the service's
// log whole, however long (a log reaches 10 MiB), newest lines included, and Copy puts all of it
// on the clipboard; Finish ends the interactive run.
#include "scenarios/install_road_fixture.h"

namespace {

using namespace install_road_testing;
using mardell_testing::Control;
using mardell_testing::kNext;
using mardell_testing::kSheetCaption;

const char kErrorTitle[] = "Error Information Page";
const char kLogView[] = "1016";
const char kCopy[] = "1012";

// The log as the automation channel shows a control's text: its line ends and tabs escaped.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

class MardellErrorPage : public InstallRoadTest {
 protected:
  // Neither the final page nor the error page can be closed: a failed test ends the wizard.
  void TearDown() override {
    kill_wizard();
    InstallRoadTest::TearDown();
  }
  bool usable(const std::string& id) {
    std::optional<Control> control = visible_control(sheet_, id);
    return control && control->enabled;
  }
  void next_page(const std::string& title) {
    ASSERT_TRUE(click(sheet_, kNext));
    ASSERT_TRUE(wait_for_title(sheet_, title)) << title;
  }
  // By hand, as a user, to the final page with the servers, the credentials and the test.
  void install_by_hand() {
    start_mardell({"-s", "vpn1.example.net", "-u", "alice"});
    sheet_ = wait_for(kSheetCaption);
    ASSERT_FALSE(sheet_.empty());
    ASSERT_TRUE(wait_for_title(sheet_, "Welcome to the VPN Configuration Wizard"));
    next_page("Enter Server Addresses");
    ASSERT_TRUE(click(sheet_, "1004"));  // Validate
    ASSERT_TRUE(wait_until([&] { return usable(kNext); }));
    next_page("Optional Routers");
    next_page("Split Tunneling");
    next_page("Test Authentication Information");
    ASSERT_TRUE(type(sheet_, "1011", "secret"));
    ASSERT_TRUE(click(sheet_, "1012"));  // Test
    ASSERT_TRUE(wait_until([&] { return usable(kNext); }));
    next_page("IP Address Assignment Options");
    next_page("Almost There");
    ASSERT_TRUE(wait_until([&] { return connections().empty(); })) << "the test's connection is gone";
    next_page("Final Configuration");
  }
  // The service's log, whatever the case of its name.
  fs::path service_log() const {
    for (const auto& item : fs::directory_iterator(program_folder())) {
      std::string name = item.path().filename().string();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      if (name == "tarvolt.txt") return item.path();
    }
    return program_folder() / "Tarvolt.txt";
  }

  std::string sheet_;
};

TEST_F(MardellErrorPage, ShowsAndCopiesTheWholeLogOfTenMebibytes) {
  use_clock_scale(5);  // the wait's 120 machine seconds leave the test time to lengthen the log
  // The server takes the wizard's test dial and refuses the service's.
  ASSERT_EQ(winsim({"world", "set", "account", "vpn1.example.net", "alice", "secret", "dials", "1"}).exit_code, 0);
  install_by_hand();

  // The service has written its log; stopped, it leaves the file to the test, which lengthens it
  // to 10 MiB. Its last line is the newest, which a cut view would lose.
  ASSERT_TRUE(wait_for_service_state(SERVICE_RUNNING));
  ASSERT_EQ(winsim({"net", "stop", "Halvorn"}).exit_code, 0);
  ASSERT_TRUE(wait_for_service_state(SERVICE_STOPPED));
  const std::string kNewest = "The newest line: no connection, error 691\r\n";
  {
    std::ofstream log(service_log(), std::ios::binary | std::ios::app);
    const std::string line = "A line of the service's log that makes it long, seventy-two bytes long.\r\n";
    for (size_t written = 0; written + line.size() + kNewest.size() <= 10u << 20; written += line.size()) log << line;
    log << kNewest;
  }

  // The wizard's wait runs out, then the page lays out ten mebibytes: minutes on a loaded host
  // under the sanitizers.
  ASSERT_TRUE(wait_for_title(sheet_, kErrorTitle, 240));
  std::optional<Control> view = visible_control(sheet_, kLogView);
  ASSERT_TRUE(view);
  // The stopped service's last lines may still reach the file after the page read it.
  const std::string log = OneLine(file_bytes(service_log()));
  EXPECT_GT(view->text.size(), size_t(10u << 20)) << "not the first 32,767 characters";
  EXPECT_NE(view->text.find(OneLine(kNewest)), std::string::npos) << "the newest lines are there";
  EXPECT_TRUE(log.compare(0, view->text.size(), view->text) == 0) << "the log as it stands";

  ASSERT_TRUE(click(sheet_, kCopy));
  testing_support::Finished copied;
  EXPECT_TRUE(wait_until([&] { return (copied = winsim({"desktop", "clipboard"})).exit_code == 0; }));
  EXPECT_EQ(OneLine(copied.out).size(), view->text.size() + 2) << "the whole view, and print's line end";
  EXPECT_TRUE(OneLine(copied.out) == view->text + "\\n") << "Copy copies all of it";

  ASSERT_TRUE(click(sheet_, mardell_testing::kFinish));
  EXPECT_EQ(background_exit_code(), 0) << "the user finished the interactive run";
}

}  // namespace
