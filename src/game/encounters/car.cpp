#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

/// A prop that drives over the navigation mesh to a destination.
class Car : public Component {
public:
    Ref<Object> destination;
    bool goOnCreate = true;

    void GoToDestination() {
        const Ref<NavAgent> agent = Get<NavAgent>();
        if (agent && destination) agent->SetDestination(destination->Position());
    }

    static void Describe(Type<Car>& type) {
        type.Fields<&Car::destination, &Car::goOnCreate>().Operations<&Car::GoToDestination>();
    }

private:
    void OnStart() override {
        if (goOnCreate) GoToDestination();
    }
};

namespace {
const Register<Car> types;
}

}  // namespace Tavrisk
