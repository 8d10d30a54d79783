#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <sstream>

#include "Desktop.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "model/Config.h"
#include "play/ScreenReader.h"
#include "play/Script.h"

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kScreenLeft = "DiyHandler::~DiyHandler";
const std::string kRefused = "crediting 0 coins and 0 stones";
const std::string kQuestionOver = "a question of the host's is over";
const std::string kTouchDropped = "a touch is dropped, since input is held";
const std::string kBackKeyDropped = "the back key is dropped, since input is held";
/// A complaint of the JVM's about the library's use of JNI. Only its own: the JDK's lettering has
/// warnings of its own.
const std::regex kOwnJniWarning(R"(WARNING[^\n]*\n\tat org\.velkor\.cpp\.[^\n]*)");

const Process::Command kGameJar{"-jar", TAVO_JAR};
/// The host with a sandbox whose methods throw, which the JVM finds before the game's own.
const Process::Command kThrowingSandbox{"-cp", std::string(TAVO_THROWING_SANDBOX) + ":" + TAVO_JAR,
                                        "org.velkor.cpp.AppActivity"};

/// The JVM's first complaint about the library's use of JNI, with the line after it; empty without
/// one. The JVM writes them to standard output, where a stack trace that Java prints to standard
/// error meanwhile cannot run into the JDK's own.
std::string ownJniWarning(const Process& host) {
    const std::string written = host.standardOutput();
    std::smatch found;
    return std::regex_search(written, found, kOwnJniWarning) ? found.str() : "";
}

Process::Command hostCommand(const Process::Command& options,
                             const Process::Command& program = kGameJar) {
    Process::Command command{"env", "SDL_AUDIODRIVER=dummy", TAVO_JAVA, "-XX:+UseSerialGC"};
    command.insert(command.end(), program.begin(), program.end());
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

TEST(HostLaunch, SaysInOneSentenceWhyItDoesNotStart) {
    const TempDirectory data;
    engine::files::write(data.path("file"), "");
    // Things that are no files, where the game expects files, would keep it waiting for ever.
    const TempDirectory lockIsFifo;
    const TempDirectory saveIsFifo;
    ASSERT_EQ(mkfifo(lockIsFifo.path("lock").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(saveIsFifo.path("data.db").c_str(), 0600), 0);
    struct Case {
        Process::Command options;
        int status;
        std::string sentence;
    };
    for (const Case& c : {
             Case{{"--fast"}, 2, "There is no option --fast"},
             {{"--data-dir"}, 2, "--data-dir takes a directory"},
             {{"--size", "0x768"}, 2, "--size takes sides from"},
             {{"--time-key", "123456789"}, 2, "--time-key takes up to eight"},
             {{"--payments", "maybe"}, 2, "--payments takes ask, approve or decline"},
             {{"--data-dir", data.path("file/tavo")}, 1, "cannot write to"},
             {{"--data-dir", data.path()}, 1, "No window can be opened"},
             {{"--data-dir", lockIsFifo.path()}, 1, "lock is not a regular file"},
             {{"--data-dir", saveIsFifo.path()}, 1, "data.db is not a regular file"},
         }) {
        Process::Command command = hostCommand(c.options);
        command.insert(command.begin(), {"env", "DISPLAY=", "SDL_VIDEODRIVER=x11"});
        Process host(command);
        EXPECT_EQ(host.finish(), c.status) << c.sentence;
        EXPECT_EQ(host.count(c.sentence), 1) << host.output();
        EXPECT_THAT(host.output(), Not(HasSubstr("Exception")));
    }
}

TEST(HostLaunch, AStartAndAQuitWithNothingWrongPrintNothing) {
    const TempDirectory data;
    const Desktop desktop;
    // The sound library of a machine without sound would have its say as the game starts.
    Process host(desktop.on({TAVO_JAVA, "-XX:+UseSerialGC", "-jar", TAVO_JAR, "--data-dir",
                             data.path(), "--payments", "approve"}));
    desktop.waitForGame();
    host.signal(SIGTERM);
    EXPECT_EQ(host.finish(), 0);
    EXPECT_EQ(host.output(), "");
}

TEST(HostLaunch, ASaveThatIsNoFileIsRefusedInAWindowAndLeftAlone) {
    const TempDirectory data;
    ASSERT_EQ(mkfifo(data.path("data.db").c_str(), 0600), 0);
    const Desktop desktop;
    Process host(desktop.on(hostCommand({"--data-dir", data.path(), "--verbose"})));
    host.waitFor("host: refusing in a window");
    EXPECT_EQ(desktop.dialogTitle(), "塔沃远征");
    desktop.pressInDialog("Return");
    EXPECT_EQ(host.finish(), 1);
    EXPECT_EQ(host.count(data.path("data.db") + " is not a regular file"), 1) << host.output();
    EXPECT_TRUE(std::filesystem::is_fifo(data.path("data.db")));
}

TEST(HostLaunch, ARefusalWaitsInAWindowUntilThePlayerClosesIt) {
    const TempDirectory data;
    engine::files::write(data.path("file"), "");
    const std::string sentence = "The game cannot write to " + data.path("file/tavo");
    for (const char* key : {"Escape", "Return"}) {
        const Desktop desktop;
        Process host(desktop.on(hostCommand({"--data-dir", data.path("file/tavo"), "--verbose"})));
        host.waitFor("host: refusing in a window");
        EXPECT_EQ(desktop.dialogTitle(), "塔沃远征");
        desktop.pressInDialog(key);
        EXPECT_EQ(host.finish(), 1) << key;
        EXPECT_EQ(host.count(sentence), 1) << host.output();
    }
}

/// The real host and library in a window, played with mouse and keyboard. A twin of the game runs
/// in the play driver and takes the same taps, which tells where each button is.
class HostWindow : public testing::Test {
protected:
    HostWindow() {
        startTwin(twinData_.path());
        playTwin("skip-tutorials\nhero 阿😀塔\nrestart");
        std::filesystem::copy(twinData_.path(), dataDirectory());
    }

    std::string dataDirectory() const { return data_.path("存档😀"); }

    Process::Command command(const std::string& payments) const {
        const std::string size = engine::format("%dx%d", Desktop::kWidth, Desktop::kHeight);
        Process::Command java = hostCommand(
            {"--data-dir", dataDirectory(), "--size", size, "--payments", payments, "--verbose"},
            program);
        // The JVM checks the library's use of JNI, except where Swing's own would flood the log.
        if (payments != "ask") java.insert(java.begin(), {"env", "JDK_JAVA_OPTIONS=-Xcheck:jni"});
        return desktop.on(java);
    }

    void startAtHub(const std::string& payments) {
        host.emplace(command(payments));
        host->waitFor("the frame loop is running");
        tap("clickbegin.png", kScreenLeft);
        tap("btn_startgameN.png", kScreenLeft);
    }

    /// Taps the topmost node that shows that picture or text.
    void tap(const std::string& shown) {
        const engine::Vec2 point = placeOf(shown);
        desktop.click(point);
        play::Session::tap(point);
    }

    /// The centre of the topmost node that shows that picture or text.
    engine::Vec2 placeOf(const std::string& shown) {
        playTwin("wait 2");
        const auto kind =
            shown.ends_with(".png") ? engine::Appearance::Picture : engine::Appearance::Text;
        const auto frames = play::findOnScreen({kind, shown});
        if (frames.empty()) throw std::runtime_error(shown + " is not on screen");
        return frames.back().center();
    }

    /// Taps, and waits until the host has written `line` once more.
    void tap(const std::string& shown, const std::string& line) {
        const int before = host->count(line);
        tap(shown);
        host->waitFor(line, before + 1);
    }

    /// Taps what asks the host, and waits for its answer `line` and then for the end of its
    /// question, which comes a little later: until then the game takes no input.
    void tapAndAwaitAnswer(const std::string& shown, const std::string& line) {
        const int questions = host->count(kQuestionOver);
        tap(shown, line);
        host->waitFor(kQuestionOver, questions + 1);
    }

    void fillIn(const std::string& placeholder, const std::string& digits) {
        tap(placeholder, "typing goes to");
        desktop.type(digits);
        playTwin("type " + digits);
    }

    void playTwin(const std::string& commands) {
        std::istringstream script(commands);
        play::runScript(*twin_, script);
    }

    /// The character as the host's game left it on disk.
    const Roles& savedRole() {
        startTwin(dataDirectory());
        return *Config::getInstance()->pCurRole;
    }

private:
    void startTwin(const std::string& directory) {
        twin_.emplace(play::Options{.dataDirectory = directory, .width = Desktop::kWidth}, calls_);
    }

    TempDirectory data_;
    TempDirectory twinData_;
    std::ostringstream calls_;
    std::optional<play::Session> twin_;

protected:
    Desktop desktop;
    std::optional<Process> host;
    Process::Command program = kGameJar;
};

TEST_F(HostWindow, EveryWayToPayReachesJavaAndNoCardDataIsKept) {
    startAtHub("decline");
    tap("DailyTasks/chongzhiN.png", kScreenLeft);
    // The next tap only gets through if the refusal took the spinner away.
    tapAndAwaitAnswer("6元", kRefused);
    playTwin("credit 0 0");
    tap("198元");
    tapAndAwaitAnswer("recharge/pay/btn_alipayN.png", kRefused);
    tapAndAwaitAnswer("recharge/pay/btn_yinlianN.png", kRefused);
    tap("recharge/pay/btn_shoujikaN.png");
    const std::string number = "4000123456789";
    const std::string password = "97531864200";
    fillIn("请输入充值卡卡号", number);
    fillIn("请输入充值卡密码", password);
    fillIn("请输入充值卡面值", "100");
    tapAndAwaitAnswer("recharge/pay/btn_payN.png", kRefused);

    host->signal(SIGINT);
    EXPECT_EQ(host->finish(), 0);
    for (const char* order : {"DIRECT, tier=4, coins=0, stones=60, character=阿😀塔]",
                              "ALIPAY, tier=0, coins=80000, stones=1980, character=阿😀塔]",
                              "UNIONPAY, tier=0, coins=80000, stones=1980, character=阿😀塔]",
                              "CARD, tier=0, coins=80000, stones=1980, character=阿😀塔]"}) {
        EXPECT_EQ(host->count(order), 1) << order;
    }
    std::string written = host->output();
    for (const auto& file : std::filesystem::directory_iterator(dataDirectory())) {
        written += engine::files::read(file.path()).value_or("");
    }
    EXPECT_EQ(written.find(number), std::string::npos);
    EXPECT_EQ(written.find(password), std::string::npos);
    EXPECT_EQ(ownJniWarning(*host), "");
    EXPECT_EQ(savedRole().iStone, 0);
}

TEST_F(HostWindow, AnAcceptedPurchaseIsInTheSaveAfterQuittingWithTheBackKey) {
    startAtHub("ask");
    tap("DailyTasks/chongzhiN.png", kScreenLeft);

    desktop.pressEscape();
    host->waitFor("host: asking 退出游戏");
    // The game takes no input while it asks, so the second press does not reach it. It is
    // answered once the game has had that press, which it would otherwise take after the answer.
    desktop.waitForDialog();
    desktop.pressEscape();
    host->waitFor(kBackKeyDropped);
    desktop.answerDialog(false);
    host->waitFor(kQuestionOver);
    EXPECT_EQ(host->count("host: exit"), 1);

    tap("6元", "host: asking 模拟支付");
    desktop.answerDialog(true);
    host->waitFor("crediting 0 coins and 60 stones");
    host->waitFor(kQuestionOver, 2);

    desktop.pressEscape();
    host->waitFor("host: asking 退出游戏", 2);
    desktop.answerDialog(true);
    EXPECT_EQ(host->finish(), 0);
    EXPECT_EQ(savedRole().iStone, 60);
}

TEST_F(HostWindow, TerminationSavesAShareAndASecondGameIsRefusedMeanwhile) {
    startAtHub("approve");
    Process second(command("approve"));
    second.waitFor("host: refusing in a window");
    EXPECT_EQ(desktop.dialogTitle(), "塔沃远征");
    desktop.pressDialogButton(1, 1);
    EXPECT_EQ(second.finish(), 1);
    EXPECT_EQ(second.count("Another game is using " + dataDirectory()), 1);

    tap("DailyTasks/libaoN.png", kScreenLeft);
    tap("DailyTasks/btn_fenxiangN.png", "host: shared");
    host->signal(SIGTERM);
    EXPECT_EQ(host->finish(), 0);
    EXPECT_EQ(savedRole().iStone, 10);
}

TEST_F(HostWindow, TheScreenBehindTheShareDialogTakesNoTouchUntilItIsAnswered) {
    startAtHub("ask");
    tap("DailyTasks/libaoN.png", kScreenLeft);
    tap("DailyTasks/btn_fenxiangN.png", "host: asking 模拟分享");
    const int screensLeft = host->count(kScreenLeft);
    desktop.click(placeOf("btn_chaN.png"));
    host->waitFor(kTouchDropped);
    desktop.answerDialog(true);
    host->waitFor(kQuestionOver);
    EXPECT_EQ(host->count(kScreenLeft), screensLeft);

    // The reward waits for the tasks screen, which is still there.
    host->signal(SIGTERM);
    EXPECT_EQ(host->finish(), 0);
    EXPECT_EQ(savedRole().iStone, 10);
}

TEST_F(HostWindow, AShareWhoseJavaThrowsFailsAndTheScreenStillTakesTouches) {
    program = kThrowingSandbox;
    startAtHub("approve");
    tap("DailyTasks/libaoN.png", kScreenLeft);
    tap("DailyTasks/btn_fenxiangN.png", "IllegalStateException: the sandbox is out of order");
    // No answer will come to a call that threw, so the game must not wait for one.
    const int screensLeft = host->count(kScreenLeft);
    desktop.click(placeOf("btn_chaN.png"));
    host->waitFor(kScreenLeft, screensLeft + 1);

    host->signal(SIGTERM);
    EXPECT_EQ(host->finish(), 0);
    EXPECT_EQ(host->count("input is held"), 0) << host->output();
    EXPECT_EQ(ownJniWarning(*host), "");
}

}  // namespace
