#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Tavrisk::Server {

/// Who goes next among those waiting. There are two lanes, which take turns while both have someone waiting: one for
/// a player's own device, one for everybody else. In each lane the origin that was served longest ago goes first, one
/// that was never served (or so long ago that it is forgotten) first of all, and within an origin the one that came
/// first. So the origins of a lane take turns, however many each has waiting.
class TurnOrder {
public:
    using Ticket = std::uint64_t;
    enum class Lane { Own, Others };

    /// Origins idle for that many turns are forgotten.
    static constexpr std::uint64_t kMemory = 4096;

    Ticket Enqueue(const std::string& origin, Lane lane);
    /// Takes the next ticket out of the order; nothing when nobody waits.
    std::optional<Ticket> Next();
    bool IsEmpty() const { return waiting == 0; }

private:
    struct Origin {
        std::deque<Ticket> tickets;
        /// The turn at which it was last served; 0 for never.
        std::uint64_t servedAt = 0;
    };
    using Origins = std::map<std::string, Origin>;

    /// The origin whose turn it is; null when none waits.
    static Origin* NextIn(Origins& lane);
    void Forget();

    Origins own;
    Origins others;
    Lane lastLane = Lane::Others;
    std::size_t waiting = 0;
    Ticket lastTicket = 0;
    std::uint64_t turn = 0;
};

/// A fixed number of places, held one at a time and handed out in the order of `TurnOrder`. Safe to use from several
/// threads.
class Turns {
public:
    explicit Turns(std::size_t places) : free(places) {}

    /// Holds a place while it lives.
    class Place {
    public:
        Place(Place&& other) = delete;
        ~Place();

    private:
        friend class Turns;
        explicit Place(Turns& turns) : turns(turns) {}
        Turns& turns;
    };

    /// Waits for a place; the order counts `origin`'s turns.
    [[nodiscard]] Place Take(const std::string& origin, TurnOrder::Lane lane);

private:
    struct Waiter {
        std::condition_variable woken;
        bool placed = false;
    };

    /// Needs the mutex held.
    void HandOut();

    std::mutex mutex;
    std::size_t free;
    TurnOrder order;
    std::map<TurnOrder::Ticket, Waiter*> waiters;
};

}  // namespace Tavrisk::Server
