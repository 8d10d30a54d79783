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
        const char* toggleLogLine;
        const char* choiceLogLine;  ///< May quote the value.
    };

    FilterList(const Layout& layout, engine::Node& frame, engine::Node& mainMenu,
               std::function<void()> onChange);
    FilterList(const FilterList&) = delete;

    int value() const { return value_; }

private:
    void buildList(engine::Node& frame);
    /// Unfolds or folds the list.
    void menuXiala();
    void setOpen(bool open);
    void arrangeOptions();
    void choose(int value);

    const Layout& layout_;
    std::function<void()> onChange_;
    engine::Label* caption_ = nullptr;
    engine::Sprite* list_ = nullptr;
    std::vector<engine::Button*> options_;
    int value_ = 0;
    bool open_ = false;
};
