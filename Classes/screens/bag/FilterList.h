#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// A drop-down filter of the bag: a button, the caption of the present choice, and a list of the
/// other choices that unfolds beneath them.
class FilterList {
public:
    /// Where a filter stands on the frame, and what it offers.
    struct Layout {
        std::span<const char* const> words;  ///< By value; 0 is chosen at first.
        float buttonX;
        float listX;
        int captionTag;
        int listTag;
    };

    /// The owner hears of taps on the button and on an option, and answers with the two below.
    FilterList(const Layout& layout, engine::Node& frame, engine::Node& mainMenu,
               std::function<void()> onButton, std::function<void(int value)> onOption);
    FilterList(const FilterList&) = delete;

    /// Unfolds or folds the list.
    void toggle() { setOpen(!open_); }
    /// Makes that the present choice, and folds the list.
    void choose(int value);
    int value() const { return value_; }

private:
    void buildList(engine::Node& frame);
    void setOpen(bool open);
    void arrangeOptions();

    const Layout& layout_;
    std::function<void(int)> onOption_;
    engine::Label* caption_ = nullptr;
    engine::Sprite* list_ = nullptr;
    std::vector<engine::Button*> options_;
    int value_ = 0;
    bool open_ = false;
};
