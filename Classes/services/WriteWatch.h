#pragma once

#include <functional>

/// Watches the writes of the save and of the settings, so that the player hears once that the game
/// has begun to fail to save, and not at every screen. A spell of failures lasts until each store
/// that failed has been written again.
namespace writeWatch {

enum class Store { Save, Settings };

/// Records how a write of that store went.
void record(Store store, bool written);

/// Whether some store's last write failed.
bool failing();

/// Called when a failure begins a spell. Empty for none.
void setListener(std::function<void()> listener);

}  // namespace writeWatch
