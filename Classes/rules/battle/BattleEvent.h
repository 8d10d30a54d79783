#pragma once

#include <string_view>

/// Whom an event is about: the character, or a monster of the present wave.
struct Who {
    static constexpr int kRole = -1;

    int slot = kRole;         ///< A monster's position in its wave.
    std::string_view name{};  ///< A monster's name.

    bool isRole() const { return slot == kRole; }
};

/// One thing that happened in a run. Its texts are views that last as long as the run.
struct BattleEvent {
    enum class Kind {
        // Each of these opens a line of the log.
        Met,            ///< `target` appears, with `level` and `amount` HP.
        Explored,       ///< An explore event tells its `text`.
        Hit,            ///< `actor`'s normal attack takes `amount` off `target`.
        DodgedHit,      ///< As `Hit`.
        CriticalHit,    ///< As `Hit`.
        Cast,           ///< `actor` casts the skill named `text`.
        Bled,           ///< `target` loses `amount`.
        Stunned,        ///< `target` is paralysed or frozen, and misses its turn.
        Countered,      ///< `actor`'s passive takes `amount` off `target`.
        Reflected,      ///< As `Countered`.
        CounterKilled,  ///< As `Countered`.
        RoleDied,
        Revived,
        Lost,
        Won,
        GoldWon,  ///< `amount`.
        ExpWon,   ///< `amount`.
        DropsWon,

        // These go on in the open line.
        SelfCast,     ///< The skill's `amount` reaches its caster, `target`, changing `points`.
        EnemyCast,    ///< The same for an opponent, before its magic defence.
        MonsterDied,  ///< `target`.
        Drop,         ///< `amount` pieces of `item`.

        // This one is not logged.
        Recovered,  ///< The character gains `change` of `points`, after a wave or by a revive.
    };
    enum class Points { Neither, HP, MP };

    Kind kind;
    Who actor{};
    Who target{};
    int amount = 0;
    int change =
        0;  ///< What a skill or a recovery is shown to add to `points`; a loss is negative.
    Points points = Points::Neither;
    int level = 0;
    int item = 0;
    std::string_view text{};
    int round = 0;

    bool opensLine() const { return kind < Kind::SelfCast; }
    bool isLogged() const { return kind != Kind::Recovered; }
};

/// Hears what happens in a run, as it happens.
class BattleListener {
public:
    virtual ~BattleListener() = default;
    virtual void onBattleEvent(const BattleEvent& event) = 0;
};
