/*
 * Runs text commands against a game session, one to a line. A line is split into Words, its first
 * word picks a handler from kCommands, and the handler takes its arguments from the same Words, so
 * whatever is left over can be reported. Handlers signal trouble by throwing Failure, to which
 * runScript() adds the line. Many of them run a frame or more after acting, so that the next
 * command finds the game caught up.
 */
#include "play/Script.h"

#include <csignal>
#include <map>
#include <sstream>

#include "app/Entry.h"
#include "engine/core/Format.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Stage.h"
#include "model/Random.h"
#include "play/Monkey.h"
#include "play/ScreenReader.h"
#include "play/Shortcuts.h"

namespace play {
namespace {

using namespace engine;

constexpr double kSecondsAfterTap = 0.5;

Input& input() {
    return Stage::shared().input();
}

// Takes either a point or a target with an optional ordinal, counted from 1 in drawing order. With
// three matches, 2 picks the second and 4 fails with "3 of it on screen". No match at all fails
// the same way, since the ordinal defaults to 1.
Vec2 tapPoint(Words& words) {
    if (words.startsWithNumber()) return words.point();
    const std::vector<Rect> found = findOnScreen(words.target());
    const int nth = words.empty() ? 1 : words.integer();
    if (nth < 1 || nth > std::ssize(found))
        throw Failure(format("%d of it on screen", found.size()));
    return found[nth - 1].center();
}

void tap(Session& session, Words& words) {
    Session::tap(tapPoint(words));
    session.wait(kSecondsAfterTap);
}

void type(Session& session, Words& words) {
    // Without a focused edit box the text would have nowhere to go, so the script is told.
    if (!input().lastFocused()) throw Failure("no edit box has been tapped");
    input().edit({TextEdit::Replace, words.rest()});
    session.runFrames(1);
}

void back(Session& session, Words&) {
    input().backKey();
    session.runFrames(1);
}

void away(Session& session, Words& words) {
    session.away(words.seconds());
    session.runFrames(1);
}

void credit(Session& session, Words& words) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // one call are evaluated, and the two numbers could change places.
    const int gold = words.integer();
    creditPurchase(gold, words.integer());
    session.runFrames(1);
}

void shared(Session& session, Words&) {
    reportShare();
    session.runFrames(1);
}

void wheel(Session&, Words& words) {
    const Vec2 point = words.point();
    input().wheel(point, static_cast<float>(words.number()));
}

void expect(Session&, Words& words) {
    if (findOnScreen(words.target()).empty()) throw Failure("it is not on screen");
}

void absent(Session&, Words& words) {
    if (!findOnScreen(words.target()).empty()) throw Failure("it is on screen");
}

void called(Session& session, Words& words) {
    // With no calls yet, the last one counts as empty text.
    std::string last = session.hostCalls().empty() ? "" : session.hostCalls().back();
    // Tabs become spaces so that a script can write the call as plain words.
    std::ranges::replace(last, '\t', ' ');
    if (last != words.rest()) throw Failure("the last call was: " + last);
}

void generator(Session& session, Words& words) {
    // Without an argument it prints the state in hexadecimal, in a form that can be given back to
    // the same command to return there.
    if (words.empty()) {
        session.output() << format("rng\t%012x", rng::state()) << std::endl;
    } else {
        rng::setState(words.hexadecimal());
    }
}

void dump(Session& session, Words&) {
    // Lists rows scrolled out of view too, so a text shown here may still fail `expect`, which
    // looks only at what is in view.
    for (const Sight& sight : readScreen()) {
        std::string content;
        // Line breaks are written as a backslash and an n, which keeps each sight on one line of
        // output.
        for (const char byte : sight.appearance.content)
            content += byte == '\n' ? "\\n" : std::string(1, byte);
        const Rect& frame = sight.frame;
        session.output() << format("%s\t%d\t%d\t%d\t%d\t%s\n",
                                   sight.appearance.kind == Appearance::Text ? "text" : "image",
                                   std::lround(frame.center().x), std::lround(frame.center().y),
                                   std::lround(frame.size.width), std::lround(frame.size.height),
                                   content);
    }
    session.output().flush();
}

void shot(Session& session, Words& words) {
    std::string file = words.rest();
    // Cuts trailing blanks. If there is nothing else, the search gives npos, which plus 1 wraps to
    // 0, and the name becomes empty.
    file.erase(file.find_last_not_of(" \t") + 1);
    if (!session.draw().save(file)) throw Failure("the picture cannot be written");
}

void monkey(Session& session, Words& words) {
    // Goes through a signed integer because converting a negative double straight to an unsigned
    // type is undefined. This way -1 becomes 4294967295.
    const auto seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(words.number()));
    // The seed was read above, so the number of inputs is the second argument.
    Monkey(session, seed).play(words.integer());
}

void restart(Session& session, Words& words) {
    if (words.empty()) return session.restart();
    const auto now = static_cast<std::int64_t>(words.number());
    // The clock is handed over as a callback for the restart to run, rather than set before or
    // after it.
    session.restart([&session, now] { session.setClock(now); });
}

void network(Session& session, Words& words) {
    const std::string state = words.word();
    if (state != "on" && state != "off") throw Failure("the network is either on or off");
    session.setOnline(state == "on");
}

// The handlers share one signature, so a new command needs just a function and an entry here. Each
// must consume its own arguments, or runCommand() reports what is left.
const std::map<std::string, void (*)(Session&, Words&)> kCommands{
    {"tap", tap},
    {"press", [](Session&, Words& words) { input().press(words.point()); }},
    {"move", [](Session&, Words& words) { input().move(words.point()); }},
    {"release", [](Session&, Words& words) { input().release(words.point()); }},
    {"wheel", wheel},
    {"type", type},
    {"back", back},
    {"wait", [](Session& session, Words& words) { session.wait(words.seconds()); }},
    {"away", away},
    {"credit", credit},
    {"shared", shared},
    {"expect", expect},
    {"absent", absent},
    {"called", called},
    {"rng", generator},
    {"dump", dump},
    {"shot", shot},
    {"monkey", monkey},
    {"crash", [](Session&, Words&) { std::raise(SIGKILL); }},
    {"find-hub", [](Session& session, Words&) { Monkey(session, 0).findHub(); }},
    {"network", network},
    {"restart", restart},
    {"hero", makeHero},
    {"give", give},
    {"open", openScreen},
    {"skip-tutorials", skipTutorials},
};

void requireAssets() {
    if (!assets::failures().empty()) throw Failure("missing asset " + *assets::failures().begin());
}

}  // namespace

void runCommand(Session& session, std::string_view line) {
    // Lets scripts with Windows line endings run; the carriage return would otherwise stick to the
    // last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Words words(line);
    if (words.empty()) return;
    const std::string name = words.word();
    // Comment lines stop here, before the lookup and the check for leftover words.
    if (name.starts_with('#')) return;

    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure("there is no such command");
    command->second(session, words);
    // Known only after the handler has run, so the command has already taken effect when this
    // fails.
    if (!words.empty()) throw Failure("too many arguments");
    requireAssets();
}

void runScript(Session& session, std::istream& script) {
    requireAssets();
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            runCommand(session, line);
        } catch (const Failure& failure) {
            // Wraps the failure with its place and ends the script, as the lines after it would
            // start from an unexpected state.
            throw Failure(format("line %d: %s: %s", number, line, failure.what()));
        }
    }
}

void runCommands(Session& session, std::string commands) {
    for (std::size_t at = 0; (at = commands.find("; ", at)) != std::string::npos;) {
        commands.replace(at, 2, "\n");
    }
    std::istringstream script(commands);
    runScript(session, script);
}

}  // namespace play
