#pragma once

#include <functional>

/// Watches the writes of the save and of the settings, so that the player hears once that the game
/// has begun to fail to save, and not at every screen. A spell of failures lasts until each store
/// that failed has been written again.
namespace writeWatch {

enum class Store { Save, Settings };

/// How a write went. `TooLarge` is a save that the game would refuse to read back, and so did not
/// write.
enum class Outcome { Written, Failed, TooLarge };

/// Records how a write of that store went.
void record(Store store, Outcome outcome);
void record(Store store, bool written);

/// Whether some store's last write failed.
bool failing();

/// Called with the failure that begins a spell. Empty for none.
void setListener(std::function<void(Outcome)> listener);

}  // namespace writeWatch
