#include <limits>

#include "engine/content/content.h"
#include "engine/net/protocol.h"
#include "engine/net/sender_rules.h"
#include "engine/net/value_wire.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "support/room_test.h"

namespace Tavrisk {
namespace {

/// Numbers and texts that the wire lets through and no honest game would send.
struct Extremes {
    int whole;
    float real;
    std::string text;

    Value Of(Value::Kind kind) const {
        using enum Value::Kind;
        switch (kind) {
            case Bool: return whole > 0;
            case Int: return whole;
            case Float: return double{real};
            case String: return text;
            case Vector: return Vec3(real);
            case Rotation: return Quat(real, real, real, real);
            case Colour: return Color{real, real, real, real};
            case List: return Value::List(text.size(), Value(double{real}));
            default: return {};
        }
    }
};

/// An enumeration gets its first value, or the call would be dropped before its other arguments were tried.
Value ArgumentFor(const ParameterInfo& parameter, const Extremes& extremes) {
    Value value = extremes.Of(parameter.kind);
    Reader reader(nullptr);
    try {
        parameter.check(value, reader);
    } catch (const ContentError&) {
        return 0;
    }
    return value;
}

/// Every remote call that `target` takes. A whole number may be a view id, so each is also tried as the target's.
std::vector<Net::Call> CallsOn(const Object& target, int viewId, const Extremes& extremes) {
    std::vector<Net::Call> calls;
    for (const auto& component : target.Components()) {
        for (const OperationInfo& operation : component->GetType().operations) {
            if (!operation.remote) continue;
            Value::List arguments;
            for (const ParameterInfo& parameter : operation.parameters)
                arguments.push_back(ArgumentFor(parameter, extremes));
            const auto add = [&](const Value::List& sent) {
                calls.push_back(
                    {0, viewId, Net::kToOthers, false, std::string(operation.name), Net::EncodeValues(sent).value()});
            };
            add(arguments);
            for (std::size_t i = 0; i < arguments.size(); ++i) {
                if (operation.parameters[i].kind != Value::Kind::Int) continue;
                Value::List aimed = arguments;
                aimed[i] = viewId;
                add(aimed);
            }
        }
    }
    return calls;
}

/// A room of two games in the battle, and a stranger who writes its own packets.
class HostilePeer : public RoomTest {
protected:
    /// Sends every remote call of the local fighter, with extreme arguments, on the fighter's view.
    void SendEveryCall() {
        OpenRoom(2);
        Open("Room1");
        Wait(1);
        fighter = GameManager::LocalPlayerHealth();
        ASSERT_TRUE(fighter);
        const int gems = DataManager::Statics().money;
        const std::string state = fighter->Get<StateMachine>()->CurrentStateId();
        const Vec3 position = fighter->Position();
        const auto stranger = server.Connect();
        stranger->Send(Net::Encode(Net::JoinRandom{On(0).gameVersion, "Stranger"}));
        Step(2);
        ASSERT_EQ(On(0).PlayerCount(), 3);

        constexpr float kHuge = std::numeric_limits<float>::max();
        for (const Extremes& extremes :
             {Extremes{std::numeric_limits<int>::min(), -kHuge, ""}, Extremes{1, 0, "none"}, Extremes{1, 1e5f, "none"},
              Extremes{std::numeric_limits<int>::max(), kHuge, "../x{}"}}) {
            for (const Net::Call& call : CallsOn(fighter->Self(), fighter->netId, extremes)) {
                SCOPED_TRACE(fmt::format("{} with {}", call.name, extremes.whole));
                stranger->Send(Net::Encode(call));
                stranger->Flush();
                ++sent;
                Step(4);
                ASSERT_EQ(fighter->currentHealth, fighter->startingHealth);
                ASSERT_EQ(fighter->Get<StateMachine>()->CurrentStateId(), state);
                ASSERT_LT(Distance(fighter->Position(), position), 0.01f);
                ASSERT_NEAR(Length(fighter->Self().Forward()), 1, 1e-3);
            }
        }
        EXPECT_EQ(DataManager::Statics().money, gems);
    }

    Ref<Health> fighter;
    int sent = 0;
};

TEST_F(HostilePeer, CannotMakeTheCallsOfAnotherPlayersFighter) {
    SendEveryCall();
    // Only the projectile's end, which whoever saw it hit may report, gets past the host.
    EXPECT_GT(server.RefusedCount(), sent * 9 / 10);
    EXPECT_LT(server.RefusedCount(), sent);
}

TEST_F(HostilePeer, IsStoppedByTheFightersGameWhereTheHostLetsItsCallsThrough) {
    std::vector<Net::SenderRule> lax = Net::SenderRules::Described().All();
    for (Net::SenderRule& rule : lax) rule.member = true;
    server.SetSenderRules(Net::SenderRules(lax));
    SendEveryCall();
    EXPECT_EQ(server.RefusedCount(), 0);
    EXPECT_GT(On(0).RefusedCount(), sent * 9 / 10);
}

}  // namespace
}  // namespace Tavrisk
