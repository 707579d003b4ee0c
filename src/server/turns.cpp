/*
 * Grants a fixed number of places to waiting threads in a fair order. A caller of `Take` queues a
 * ticket and sleeps; `HandOut` runs after each arrival and each released place, matching free
 * places with the tickets that `TurnOrder` picks. All of that state changes under the one mutex of
 * `Turns`.
 */
#include "server/turns.h"

namespace Tavrisk::Server {

TurnOrder::Ticket TurnOrder::Enqueue(const std::string& origin, Lane lane) {
    (lane == Lane::Own ? own : others)[origin].tickets.push_back(++lastTicket);
    ++waiting;
    return lastTicket;
}

std::optional<TurnOrder::Ticket> TurnOrder::Next() {
    Origin* const first = NextIn(lastLane == Lane::Own ? others : own);
    Origin* const next = first ? first : NextIn(lastLane == Lane::Own ? own : others);
    if (!next) return std::nullopt;
    // The lane changes only when the other one had somebody waiting. If it was empty, the same
    // lane is served again and the other keeps its claim to go next.
    if (first) lastLane = lastLane == Lane::Own ? Lane::Others : Lane::Own;
    const Ticket ticket = next->tickets.front();
    next->tickets.pop_front();
    --waiting;
    next->servedAt = ++turn;
    if (turn % kMemory == 0) Forget();
    return ticket;
}

TurnOrder::Origin* TurnOrder::NextIn(Origins& lane) {
    Origin* next = nullptr;
    for (auto& [key, origin] : lane) {
        if (origin.tickets.empty()) continue;
        const bool sooner = !next || origin.servedAt < next->servedAt ||
                            (origin.servedAt == next->servedAt && origin.tickets.front() < next->tickets.front());
        if (sooner) next = &origin;
    }
    return next;
}

void TurnOrder::Forget() {
    for (Origins* lane : {&own, &others}) {
        std::erase_if(*lane, [this](const auto& entry) {
            // At turn 8192, an idle origin last served at turn 4096 or before is dropped.
            return entry.second.tickets.empty() && entry.second.servedAt + kMemory <= turn;
        });
    }
}

Turns::Place::~Place() {
    const std::scoped_lock lock(turns.mutex);
    ++turns.free;
    turns.HandOut();
}

Turns::Place Turns::Take(const std::string& origin, TurnOrder::Lane lane) {
    std::unique_lock lock(mutex);
    Waiter waiter;
    waiters.emplace(order.Enqueue(origin, lane), &waiter);
    HandOut();
    waiter.woken.wait(lock, [&waiter] { return waiter.placed; });
    return Place(*this);
}

void Turns::HandOut() {
    for (; free > 0 && !order.IsEmpty(); --free) {
        const auto waiter = waiters.extract(order.Next().value());
        waiter.mapped()->placed = true;
        // The waiter lives on the stack of its sleeping thread, which cannot leave `Take` before
        // this mutex is released.
        waiter.mapped()->woken.notify_one();
    }
}

}  // namespace Tavrisk::Server
