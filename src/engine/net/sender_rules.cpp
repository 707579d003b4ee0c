/*
 * Decides whether a remote call may be sent, knowing only its name, its argument kinds and its
 * view. Rules come from a given list or from the registered types, and both ways pass through Add,
 * which merges those with the same key. Admits builds the same key from the actual arguments, so
 * both sides must spell kinds through KindLetters.
 */
#include "engine/net/sender_rules.h"

#include <fmt/format.h>

#include "engine/net/protocol.h"

namespace Tavrisk::Net {
namespace {

/// Value kinds, in order, as letters that read well in a generated table.
constexpr std::string_view kKindLetters = "nbifsvrclmh";

// "Fire" with the kinds "if" becomes "Fire(if)", so calls of one name with different arguments
// have separate rules.
std::string KeyOf(std::string_view name, std::string_view kinds) { return fmt::format("{}({})", name, kinds); }

}  // namespace

std::string KindLetters(std::span<const Value::Kind> kinds) {
    std::string letters;
    // The kind's number is the index into the letters; `at` throws for a kind that has no letter.
    for (const Value::Kind kind : kinds) letters += kKindLetters.at(static_cast<std::size_t>(kind));
    return letters;
}

std::string KindLetters(Arguments arguments) {
    std::vector<Value::Kind> kinds;
    for (const Value& argument : arguments) kinds.push_back(argument.GetKind());
    return KindLetters(kinds);
}

// Only the owner rule looks at the view, and it refuses ids of 0 and below.
bool Admits(RemoteSender rule, int viewId, int sender, int master) {
    switch (rule) {
        case RemoteSender::Owner: return viewId > 0 && OwnerOfView(viewId, master) == sender;
        case RemoteSender::Master: return sender == master;
        case RemoteSender::Member: return true;
        case RemoteSender::Unset: return false;
    }
    return false;
}

SenderRules::SenderRules(std::span<const SenderRule> list) {
    for (const SenderRule& rule : list) Add(rule);
}

SenderRules SenderRules::Described() {
    SenderRules described;
    for (const TypeInfo* type : AllTypes()) {
        for (const OperationInfo& operation : type->operations) {
            // Skipped operations get no key, so a call to them is refused as unknown.
            if (!operation.remote || operation.sender == RemoteSender::Unset) continue;
            std::vector<Value::Kind> kinds;
            for (const ParameterInfo& parameter : operation.parameters) kinds.push_back(parameter.kind);
            described.Add({.name = std::string(operation.name),
                           .kinds = KindLetters(kinds),
                           .owner = operation.sender == RemoteSender::Owner,
                           .master = operation.sender == RemoteSender::Master,
                           .member = operation.sender == RemoteSender::Member});
        }
    }
    return described;
}

// A new entry starts with its flags false, and flags are only ever switched on, so order and
// repeats do not matter. If one type lets the owner send a call and another the master, either may
// send it.
void SenderRules::Add(const SenderRule& rule) {
    SenderRule& kept = rules[KeyOf(rule.name, rule.kinds)];
    kept.name = rule.name;
    kept.kinds = rule.kinds;
    kept.owner = kept.owner || rule.owner;
    kept.master = kept.master || rule.master;
    kept.member = kept.member || rule.member;
}

// Kinds must match exactly: an integer argument does not find a rule written for a float. `Net::`
// is needed because this method hides the free function of the same name.
bool SenderRules::Admits(std::string_view name, Arguments arguments, int viewId, int sender, int master) const {
    const auto found = rules.find(KeyOf(name, KindLetters(arguments)));
    if (found == rules.end()) return false;
    const SenderRule& rule = found->second;
    return (rule.owner && Net::Admits(RemoteSender::Owner, viewId, sender, master)) ||
           (rule.master && Net::Admits(RemoteSender::Master, viewId, sender, master)) || rule.member;
}

std::vector<SenderRule> SenderRules::All() const {
    std::vector<SenderRule> all;
    for (const auto& [key, rule] : rules) all.push_back(rule);
    return all;
}

}  // namespace Tavrisk::Net
