#pragma once

#include <string>

#include "Process.h"
#include "engine/core/Geometry.h"

/// An X server of a test's own, without a window manager, with its mouse and keyboard.
class Desktop {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    Desktop();

    /// `command`, made to run on this desktop.
    Process::Command on(const Process::Command& command) const;

    /// Clicks at a point of the screen, whose origin is its lower-left corner.
    void click(engine::Vec2 point) const;
    void type(const std::string& text) const { xdotool({"type", text}); }
    /// Presses it in the game's window, even while a dialog is open.
    void pressEscape() const;

    /// Waits for a dialog of the host and clicks its first button, or its second.
    void answerDialog(bool accept) const { pressDialogButton(accept ? 1 : 2, 2); }
    /// Waits for a window of the host, clicks that one of the buttons across its bottom row, and
    /// waits for the window to close.
    void pressDialogButton(int button, int buttons) const;
    /// Waits until a window of the host has the keyboard, and presses the key there.
    void pressInDialog(const std::string& key) const;
    /// Waits until a window of the host shows and has the keyboard.
    void waitForDialog() const;
    int dialogCount() const;
    /// The title of the host's window, once one shows.
    std::string dialogTitle() const;
    /// Waits until the game's own window shows.
    void waitForGame() const;

private:
    std::string xdotool(Process::Command arguments) const;
    std::string dialogs() const;
    /// The game's window, which fills the screen, or the screen's when there is none.
    std::string windowInCorner() const;
    bool dialogHasFocus() const;

    Process server_;
    std::string display_;
};
