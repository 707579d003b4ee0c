#pragma once

#include "game_process.h"
#include "support/server_process.h"

namespace Tavrisk {

/// The project's own hostile room peer, in a process of its own; see tests/peers/.
class HostilePeer {
public:
    HostilePeer(const ServerProcess& server, std::vector<std::string> words);
    ~HostilePeer();

    /// Gives the "send" mode one line of orders, and waits until it has carried it out.
    void Order(const std::string& line);
    /// The first line it has said that begins so; throws when it does not come.
    std::string Await(const std::string& start, float seconds = 30);

private:
    std::string Output() const { return folder.Path() + "/output.txt"; }

    TempDir folder;
    pid_t process = 0;
    int orders = -1;
};

/// What a victim's own game knows of its fighter, to show that a hostile peer changed none of it.
struct Fighter {
    std::string health;
    std::string state;
    std::string position;

    explicit Fighter(GameProcess& game)
        : health(game.Run("print @player Health.currentHealth")),
          state(game.Run("print @player StateMachine.currentStateId")),
          position(game.Run("print @player position")) {}

    bool operator==(const Fighter&) const = default;
};

inline void PrintTo(const Fighter& fighter, std::ostream* out) {
    *out << fighter.health << fighter.state << fighter.position;
}

}  // namespace Tavrisk
