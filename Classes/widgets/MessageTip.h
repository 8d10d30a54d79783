#pragma once

#include <string>

#include "engine/scene/Layer.h"

/// A toast that bobs in the lower middle of the screen until any touch removes it. It lets that
/// touch through, and a new toast replaces the old.
class MessageTip : public engine::Layer {
public:
    static MessageTip* create(const std::string& text);
    ~MessageTip() override;

    void setInfo(const std::string& text) { info_ = text; }
    const std::string& getInfo() const { return info_; }
    /// Builds the toast from the stored text.
    void initMessageTip();

    void onTouch(const engine::Touch&) override { dismiss(); }

private:
    bool setUp() override;
    void dismiss();

    static inline MessageTip* _lastTipBox = nullptr;

    std::string info_;
};
