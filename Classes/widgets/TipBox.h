#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

/// A tooltip with an optional title, shown at a point and kept on the screen. A touch outside it
/// closes it, and a new tooltip replaces the old.
class TipBox : public engine::Layer {
public:
    /// `point` is in the coordinates of the node that the tooltip will be added to. With `swallow`
    /// no touch reaches what lies beneath.
    static TipBox* create(const std::string& title, const std::string& info, engine::Vec2 point,
                          bool swallow);
    static TipBox* create(const std::string& info, engine::Vec2 point, bool swallow);
    /// These two build the box without showing it.
    static TipBox* create(const std::string& title, const std::string& info, bool swallow);
    static TipBox* create(const std::string& info, bool swallow);
    ~TipBox() override;

    /// The tooltip that shows on `node`, or on anything when that is null; else null.
    static TipBox* getShowingTipBox(const engine::Node* node);

    /// Takes effect at the next `initTipBox`.
    void setTitle(const std::string& title) { title_ = title; }
    const std::string& getTitle() const { return title_; }
    /// Changes the text in place; the box keeps its size.
    void setInfo(const std::string& info);
    const std::string& getInfo() const { return info_; }
    void setTitleColor(engine::Color color);
    void setInfoColor(engine::Color color);
    void setIsXiangXiaChuanDi(bool swallow) { swallow_ = swallow; }

    /// Builds the box, widening it while it is taller than the window.
    void initTipBox(int extraWidth);
    /// Places the box beside `point` and pops it in.
    void show(engine::Vec2 point);

    void onTouch(const engine::Touch& touch) override;

private:
    bool setUp() override;
    void build(int extraWidth);
    engine::Vec2 anchorFor(engine::Vec2 point);
    void addListener();
    void dismiss();

    static inline TipBox* _lastTipBox = nullptr;

    engine::Node* frame_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* infoLabel_ = nullptr;
    std::string title_;
    std::string info_;
    bool swallow_ = false;
};
