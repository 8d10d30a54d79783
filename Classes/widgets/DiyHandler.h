#pragma once

#include "engine/scene/Layer.h"

/// The base of every screen, of the battle layer and of the popup container. It registers itself
/// as `Config`'s running layer, counts the seconds away from a battle, hands the back key to the
/// host (after `listenForBackKey`), and saves the game when it is destroyed.
class DiyHandler : public engine::Layer {
public:
    DiyHandler();
    ~DiyHandler() override;

    /// The running layer or, if the player cannot see that one, the nearest around it that they
    /// can. Null when no layer is running.
    static DiyHandler* visibleHandler();

    /// Starts counting away time, until `closeSchedule` or until the layer leaves the stage.
    virtual void openSchedule();
    virtual void closeSchedule();
    virtual void handle_timeout(float seconds);

    /// Called on the running layer after a return from the background, while a battle runs.
    virtual void handle_refresh_fightinglayer();
    /// Called on the running layer after every return from the background.
    virtual void handle_refresh_layer();

    void onBackKey() override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

    /// The nearest such layer around this one that is on the stage, or null.
    DiyHandler* enclosingHandler() const;
    /// Whether the layer has been moved out of the window, alone or with its parent.
    bool parked() const;
    /// Whether a dialog put on this layer would be seen, and stay.
    virtual bool canShowDialog() const { return !parked(); }
};
