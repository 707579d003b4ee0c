#include <limits>

#include "engine/content/content.h"
#include "engine/net/protocol.h"
#include "engine/net/value_wire.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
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

using HostilePeer = RoomTest;

TEST_F(HostilePeer, ExtremeArgumentsToEveryRemoteCallLeaveTheFighterSound) {
    OpenRoom(2);
    Open("Room1");
    Wait(1);
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    ASSERT_TRUE(fighter);
    const int gems = DataManager::Statics().money;
    const auto stranger = server.Connect();
    stranger->Send(Net::Encode(Net::JoinRandom{On(0).gameVersion, "Stranger"}));
    Step(2);
    ASSERT_EQ(On(0).PlayerCount(), 3);

    int deaths = 0;
    constexpr float kHuge = std::numeric_limits<float>::max();
    for (const Extremes& extremes :
         {Extremes{std::numeric_limits<int>::min(), -kHuge, ""}, Extremes{1, 0, "none"}, Extremes{1, 1e5f, "none"},
          Extremes{std::numeric_limits<int>::max(), kHuge, "../x{}"}}) {
        for (const Net::Call& call : CallsOn(fighter->Self(), fighter->netId, extremes)) {
            SCOPED_TRACE(fmt::format("{} with {}", call.name, extremes.whole));
            stranger->Send(Net::Encode(call));
            stranger->Flush();
            Step(4);
            deaths += fighter->IsAlive() ? 0 : 1;
            ASSERT_TRUE(WaitUntil([&] { return fighter->IsAlive() && !fighter->invincible; }));
            ASSERT_LT(Length(fighter->Position()), 100);
            ASSERT_NEAR(Length(fighter->Self().Forward()), 1, 1e-3);
            ASSERT_LE(fighter->currentHealth, fighter->startingHealth);
        }
    }
    EXPECT_EQ(deaths, 0) << "a stranger's call killed the fighter";
    EXPECT_EQ(fighter->currentHealth, fighter->startingHealth);
    EXPECT_EQ(DataManager::Statics().money, gems);
}

}  // namespace
}  // namespace Tavrisk
