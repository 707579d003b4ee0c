#include "server/turns.h"

namespace Tavrisk::Server {

TurnOrder::Ticket TurnOrder::Enqueue(const std::string& origin) {
    origins[origin].tickets.push_back(++lastTicket);
    ++waiting;
    return lastTicket;
}

std::optional<TurnOrder::Ticket> TurnOrder::Next() {
    Origin* next = nullptr;
    for (auto& [key, origin] : origins) {
        if (origin.tickets.empty()) continue;
        const bool sooner = !next || origin.servedAt < next->servedAt ||
                            (origin.servedAt == next->servedAt && origin.tickets.front() < next->tickets.front());
        if (sooner) next = &origin;
    }
    if (!next) return std::nullopt;
    const Ticket ticket = next->tickets.front();
    next->tickets.pop_front();
    --waiting;
    next->servedAt = ++turn;
    if (turn % kMemory == 0) Forget();
    return ticket;
}

void TurnOrder::Forget() {
    std::erase_if(origins, [this](const auto& entry) {
        return entry.second.tickets.empty() && entry.second.servedAt + kMemory <= turn;
    });
}

Turns::Place::~Place() {
    const std::scoped_lock lock(turns.mutex);
    ++turns.free;
    turns.HandOut();
}

Turns::Place Turns::Take(const std::string& origin) {
    std::unique_lock lock(mutex);
    Waiter waiter;
    waiters.emplace(order.Enqueue(origin), &waiter);
    HandOut();
    waiter.woken.wait(lock, [&waiter] { return waiter.placed; });
    return Place(*this);
}

void Turns::HandOut() {
    for (; free > 0 && !order.IsEmpty(); --free) {
        const auto waiter = waiters.extract(order.Next().value());
        waiter.mapped()->placed = true;
        waiter.mapped()->woken.notify_one();
    }
}

}  // namespace Tavrisk::Server
