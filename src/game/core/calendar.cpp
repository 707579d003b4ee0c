/*
 * Formats the engine's date, shifted by the device's UTC offset in seconds before flooring to
 * days, so the day changes at local midnight.
 */
#include "game/core/calendar.h"

#include <chrono>

#include "engine/scene/scene.h"

namespace Tavrisk {

std::string Today() {
    using namespace std::chrono;
    const Engine& engine = Engine::Current();
    const sys_seconds now{seconds(static_cast<std::int64_t>(engine.Date()) + engine.device.utcOffset)};
    const year_month_day date{floor<days>(now)};
    return fmt::format("{:04}/{:02}/{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

}  // namespace Tavrisk
