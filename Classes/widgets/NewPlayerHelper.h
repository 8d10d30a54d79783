#pragma once

#include "engine/scene/Layer.h"

/// The things that a player meets for the first time once for each device.
enum NewPlayerHelperType {
    WORLD_MAP,
    GUA_JI,
    ZHAN_DOU,
    JI_NENG,
    QIANG_HUA,
    HE_CHENG,
    SHU_XING,
    // These have no page; they steer the pointing hands.
    CHAKAN_ZHANDOU,
    CLOSE_CHA1,
    CLOSE_CHA2,
    GUAJI_2,
};

/// A tutorial page, which covers the screen until its OK button is pressed.
class NewPlayerHelper : public engine::Layer {
public:
    /// Clears the type's first-time flag. Gives its page if the flag was still set and it has
    /// one, else null, which `add` passes over.
    static NewPlayerHelper* create(NewPlayerHelperType type);
    static bool getIsFirstPlay(NewPlayerHelperType type);

private:
    bool initLayer(NewPlayerHelperType type);
    engine::Node* addBoard(const char* picture, float buttonY);
    void btnCallback() { removeFromParent(); }
};
