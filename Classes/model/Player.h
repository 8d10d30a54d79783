#pragma once

/// The person who plays, as against their characters. Nothing is known of them.
class Player {};
