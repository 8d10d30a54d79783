/*
 * Runs programs on a virtual X display of their own and operates them with xdotool, as a user
 * would with mouse and keyboard. The constructor starts the display, on() points a command at it,
 * and the other methods ask xdotool about windows and send input. Windows appear and take the
 * focus with a delay, so most actions first poll until the state they need is there.
 */
#include "Desktop.h"

#include <algorithm>
#include <regex>

#include "engine/core/Format.h"

using engine::format;

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
               format("%dx%dx24", kWidth, kHeight)}) {
    // It takes a free display, and prints the number when it is ready.
    const std::regex number(R"((^|\n)(\d+)\n)");
    std::string output;
    std::smatch match;
    // The newline in the pattern keeps a half-printed number from matching. The match points into
    // `output`, so the text is stored there and not searched as a temporary.
    waitUntil([&] { return std::regex_search(output = server_.output(), match, number); },
              [&] { return "Xvfb, which said: " + output; });
    display_ = ':' + match.str(2);
}

Process::Command Desktop::on(const Process::Command& command) const {
    Process::Command whole{"env", "DISPLAY=" + display_, "LC_ALL=C.UTF-8", "SDL_VIDEODRIVER=x11",
                           "XMODIFIERS=@im=none"};
    whole.insert(whole.end(), command.begin(), command.end());
    return whole;
}

void Desktop::click(engine::Vec2 point) const {
    // Points count up from the bottom and X counts down from the top, so y is flipped.
    xdotool(
        {"mousemove", format("%.0f", point.x), format("%.0f", kHeight - point.y), "click", "1"});
}

void Desktop::pressEscape() const {
    const std::string game = windowInCorner();
    // A dialog takes the focus a moment after it opens, and would get a key pressed just then.
    waitUntil([&] { return dialogCount() == 0 || dialogHasFocus(); },
              [] { return "the dialog to take the focus"; });
    // Names the game's window, so the key goes there even while a dialog has the focus.
    xdotool({"key", "--window", std::to_string(std::stol(game)), "Escape"});
}

void Desktop::pressInDialog(const std::string& key) const {
    waitForDialog();
    xdotool({"key", key});
}

void Desktop::waitForDialog() const {
    waitUntil([&] { return dialogCount() > 0 && dialogHasFocus(); },
              [] { return "a dialog with the focus"; });
}

void Desktop::pressDialogButton(int button, int buttons) const {
    waitUntil([this] { return dialogCount() > 0; }, [] { return "a dialog"; });
    // There is one window number per line, and stol() stops after the first.
    const std::string dialog = std::to_string(std::stol(dialogs()));
    const std::string geometry = xdotool({"getwindowgeometry", dialog});
    std::smatch size;
    std::regex_search(geometry, size, std::regex(R"((\d+)x(\d+))"));

    // Buttons count from 1 and are taken as evenly spaced: in a dialog 400 wide with two buttons,
    // they are clicked at 133 and 266.
    const int x = std::stoi(size[1]) * button / (buttons + 1);
    const int y = std::stoi(size[2]) - 45;
    xdotool({"mousemove", "--window", dialog, std::to_string(x), std::to_string(y), "click", "1"});
    waitUntil([this] { return dialogCount() == 0; }, [] { return "the dialog to close"; });
}

int Desktop::dialogCount() const {
    return static_cast<int>(std::ranges::count(dialogs(), '\n'));
}

std::string Desktop::dialogTitle() const {
    // Java may say that it shows a window before the X server has shown it.
    std::string found;
    waitUntil([&] { return !(found = dialogs()).empty(); }, [] { return "a dialog"; });
    std::string title = xdotool({"getwindowname", std::to_string(std::stol(found))});
    while (title.ends_with('\n')) title.pop_back();
    return title;
}

void Desktop::waitForGame() const {
    // SDL names the window's class after the program, which is Java's.
    waitUntil(
        [&] {
            return !xdotool({"search", "--onlyvisible", "--classname", "^java$"}).empty();
        },
        [] { return "the game's window"; });
}

std::string Desktop::windowInCorner() const {
    const std::string corner = xdotool({"mousemove", "5", "5", "getmouselocation"});
    // The output ends with "window:" and a number, so what follows the last colon is the window
    // under the pointer.
    return corner.substr(corner.rfind(':') + 1);
}

bool Desktop::dialogHasFocus() const {
    // X says 1 for no window.
    const std::string focus = xdotool({"getwindowfocus", "-f"});
    // The added "0" turns empty output into 0, where stol() would throw. The comparison with 1
    // comes first, so the second stol() always gets a number.
    return std::stol("0" + focus) > 1 && std::stol(focus) != std::stol(windowInCorner());
}

std::string Desktop::dialogs() const {
    return xdotool({"search", "--maxdepth", "1", "--onlyvisible", "--classname", "AppActivity"});
}

std::string Desktop::xdotool(Process::Command arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(on(arguments));
    // A search that finds nothing also fails, so callers read an empty string as no window.
    return tool.finish() == 0 ? tool.output() : "";
}
