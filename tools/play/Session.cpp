/*
 * Runs the game on counted frames instead of real time: the engine clock and the time server both
 * ask now(), which adds the whole seconds in frames_ to clockStart_. The constructor installs the
 * process-wide hooks (asset folders, clock source, data folder, host) before start(), and the
 * destructor quits while they are still in place and then removes them. restart() pairs quit()
 * with start() and leaves both clock fields alone, so time carries on.
 */
#include "play/Session.h"

#include <ostream>

#include "app/Entry.h"
#include "engine/core/Clock.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Stage.h"
#include "model/Config.h"
#include "model/Random.h"
#include "play/Words.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "services/DataDirectory.h"
#include "services/TimeService.h"
#include "timeserver/TimeServer.h"

namespace play {

using engine::Stage;

Session::Session(const Options& options, std::ostream& output)
    : options_(options),
      output_(output),
      clockStart_(options.now),
      canvas_(options.width, options.height) {
    std::vector<std::string> directories{TAVO_ASSET_DIR};
    if (!options.tables.empty()) directories.insert(directories.begin(), options.tables);
    engine::assets::setDirectories(directories);
    // The callback holds this session, so it has to be cleared before the session goes away.
    engine::clock::setSource([this] { return now(); });
    dataDirectory::set(options.dataDirectory);
    Host::install(this);
    setOnline(!options.offline);
    // A constructor that throws gets no destructor call, so the hooks are undone here. A refusal
    // by prepare() comes before the stage is opened, which leaves nothing for quit() to close.
    try {
        start();
    } catch (const Failure&) {
        setOnline(false);
        Host::install(nullptr);
        engine::clock::setSource({});
        throw;
    }
}

Session::~Session() {
    quit();
    setOnline(false);
    Host::install(nullptr);
    engine::clock::setSource({});
}

// Resets what would outlive the old game in this process. The random state returns to one fixed
// value, so each start draws from the same sequence.
void Session::start() {
    Config::reset();
    DailyTasksDateInstance::destroyInstance();
    rng::setState(rng::kInitialState);
    application_ = GameApplication();
    // As the host does, the game refuses to start, and names the file.
    if (const std::string refusal = application_.prepare(); !refusal.empty())
        throw Failure(refusal);
    Stage::shared().open(canvas_.pixelSize());
    application_.launch();
    runFrames(1);
}

void Session::quit() {
    quitGame();
    runFrames(1);
    Stage::shared().close();
    engine::audio::close();
}

// The clock moves on by two frames, one in quit() and one in start(). A setClock() made in
// `meanwhile` holds, since start() does not set the time.
void Session::restart(const std::function<void()>& meanwhile) {
    quit();
    if (meanwhile) meanwhile();
    start();
}

void Session::setClock(std::int64_t now) {
    clockStart_ = now;
    frames_ = 0;
}

// At 45 frames a second, 0.1 s is 4.5 frames and becomes 5. The tolerance keeps a product a hair
// above 45 from becoming 46.
std::int64_t Session::framesIn(double seconds) {
    return static_cast<std::int64_t>(
        std::ceil(seconds * kFramesPerSecond - engine::kTimeTolerance));
}

void Session::runFrames(std::int64_t count) {
    for (; count > 0; --count) {
        // Counted first, so code run by the frame already sees the new time.
        ++frames_;
        Stage::shared().advance(1.0 / kFramesPerSecond);
    }
}

// The counter jumps between the two calls without advancing the stage: 60 seconds add 2700 frames
// to the clock at once.
void Session::away(double seconds) {
    Stage::shared().settle();
    application_.enterBackground();
    frames_ += framesIn(seconds);
    application_.enterForeground();
}

void Session::tap(engine::Vec2 point) {
    Stage::shared().input().press(point);
    Stage::shared().input().release(point);
}

void Session::setOnline(bool online) {
    online_ = online;
    // The server is made on first going online and kept when offline, so coming back reuses it.
    if (online && !timeServer_) {
        TimeServer::Options server;
        server.clock = [this] { return now(); };
        timeServer_ = std::make_unique<TimeServer>(server);
    }
    setTimeServer(online ? timeServer_->url() : "");
}

engine::Canvas& Session::draw() {
    Stage::shared().draw(canvas_);
    return canvas_;
}

// Records the call as one line, so a method `m` with 3 and `a` becomes m, 3 and a with tabs
// between. The line is flushed at once for whoever reads the output.
bool Session::invoke(const std::string& method, const Arguments& arguments) {
    std::string call = method;
    for (const Argument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        call += '\t' + (number ? std::to_string(*number) : std::get<std::string>(argument));
    }
    output_ << "host\t" << call << std::endl;
    hostCalls_.push_back(call);
    // No one is asked, so the question is over at once; its answer, if any, is the script's.
    endQuestion();
    return true;
}

}  // namespace play
