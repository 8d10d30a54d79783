#pragma once

#include <string>

#include "engine/core/Log.h"

/// Collects the log, debug lines included, for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        engine::log::setVerbose(true);
        engine::log::redirect([this](std::string_view line) { text_.append(line).append("\n"); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        engine::log::redirect({});
        engine::log::setVerbose(false);
    }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};
