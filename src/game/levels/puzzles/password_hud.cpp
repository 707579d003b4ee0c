/*
 * Draws dot patterns on a grid and judges a pattern traced with one finger. ShowPassword only
 * displays a pattern, while StartGame sets the flag that lets OnFrame read touches. Moves go
 * through Trace to Visit, which collects dots in visitedDots, and the lift goes to Judge, which
 * compares their names with passwordStr. The listeners of onSuccess or onFailure hear the verdict
 * after a delay, and TurnOff clears and hides the grid. Dots, lines and finger share the local
 * space of dotsObj.
 */
#include "game/levels/puzzles/password_hud.h"

#include <sstream>

#include "engine/ui/graphics.h"
#include "game/core/behaviours/menu_widgets.h"
#include "game/core/hud_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/player_gear/input/input_helper.h"

namespace Tavrisk {
namespace {

const Register<PasswordHUD> types;

constexpr float kVerdictTime = 1;
constexpr Color kVisitedYellow{1, 0.85f, 0.15f, 1};
constexpr Color kRightGreen{0.3f, 0.9f, 0.35f, 1};
constexpr Color kWrongRed{1, 0.25f, 0.25f, 1};

void Paint(const Object& element, Color color) {
    if (const Ref<Image> image = element.Get<Image>()) image->color = color;
}

/// Both ends are in the grid's own units.
void Stretch(Ref<Object> line, Vec3 from, Vec3 to) {
    if (!line) return;
    line->SetLocalPosition(from);
    // From (0, 0) to (30, 40) the line turns by about 53 degrees and becomes 50 wide. It sits at
    // its starting point, so the template has to extend from its left end.
    line->SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(to.y - from.y, to.x - from.x))}));
    if (const Ref<Rect> rect = line->Get<Rect>()) rect->size.x = Distance(from, to);
}

}  // namespace

void PasswordHUD::Describe(Type<PasswordHUD>& type) {
    using T = PasswordHUD;
    type.Fields<&T::dots, &T::minVisitDistance, &T::passwordStr, &T::lineTemplate, &T::clickCatcher, &T::background>()
        .Fields<&T::dotsObj, &T::gameStartAudio, &T::connectedDotAudio, &T::failureAudio, &T::successAudio>()
        .Fields<&T::started>()
        .Operations<&T::ShowPassword, &T::StartGame, &T::TurnOff>();
}

Ref<PasswordHUD> PasswordHUD::Find() {
    const Ref<HUDManager> hud = HUDManager::Find();
    return hud ? hud->passwordHUD : nullptr;
}

std::vector<std::string> PasswordHUD::Split(const std::string& pattern) {
    std::istringstream words(pattern);
    // Splits at whitespace, so doubled blanks give no empty entries. The default-made iterator
    // marks the end.
    return {std::istream_iterator<std::string>(words), {}};
}

Ref<Dot> PasswordHUD::DotOf(const std::string& entry) const {
    const auto found = std::ranges::find_if(dots, [&](const Ref<Dot>& dot) { return dot->Self().Name() == entry; });
    return found == dots.end() ? nullptr : *found;
}

void PasswordHUD::ShowPassword(const std::string& pattern) {
    Utils::SetActive(dotsObj, true);
    Utils::SetActive(clickCatcher, true);
    passwordStr = pattern;
    // Each step of the pattern lights both its ends.
    Ref<Dot> previous;
    // "0 1 4" draws 0-1 and 1-4, while a single entry draws and lights nothing. An entry without a
    // dot is skipped, and its neighbours are joined directly.
    for (const std::string& entry : Split(pattern)) {
        const Ref<Dot> dot = DotOf(entry);
        if (!dot) continue;
        if (previous) {
            Paint(previous->Self(), kVisitedYellow);
            Paint(dot->Self(), kVisitedYellow);
            DrawLine(*previous, *dot);
        }
        previous = dot;
    }
}

void PasswordHUD::StartGame(const std::string& pattern) {
    Utils::SetActive(dotsObj, true);
    Utils::SetActive(background, true);
    started = true;
    passwordStr = pattern;
    PlayBeside(*this, gameStartAudio);
}

void PasswordHUD::TurnOff() {
    ResetState();
    for (const Ref<Object>& part : {dotsObj, background, clickCatcher}) Utils::SetActive(part, false);
}

void PasswordHUD::ResetState() {
    started = false;
    SetColor(kWhite);
    for (const Ref<Dot>& dot : dots) dot->visited = false;
    // The member is emptied before the loop, so it keeps no references to destroyed lines.
    for (const Ref<Object>& line : std::exchange(lines, {})) line->Destroy();
    visitedDots.clear();
    if (mouseLine) mouseLine->Destroy();
    // Visit creates a rubber band only while this is empty, so the next trace gets a fresh one.
    mouseLine = nullptr;
}

void PasswordHUD::OnFrame() {
    if (!started) return;
    const Touches touches = InputHelper::GetTouches();
    // A second finger pauses the trace, and the dots visited so far stay.
    if (touches.size() != 1) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) touchStarted = true;
    if (touch.phase == TouchPhase::Moved) Trace(touch.position);
    // A lift is judged only after a press seen during a game, so letting go of a finger that was
    // already down does not count. The exchange uses up the press.
    if (touch.phase == TouchPhase::Ended && std::exchange(touchStarted, false)) Judge();
}

void PasswordHUD::Trace(Vec2 screenPoint) {
    // Converted to the grid's units, in which the dots' positions and minVisitDistance are also
    // measured.
    const Vec3 finger(dotsObj->Get<Rect>()->ToLocal(screenPoint), 0);
    for (const Ref<Dot>& dot : dots) {
        if (!dot->visited && Distance(dot->Self().LocalPosition(), finger) < minVisitDistance) Visit(*dot);
    }
    // Comes after the visits, so the band starts at a dot reached in this same frame.
    UpdateMouseLine(finger);
}

void PasswordHUD::UpdateMouseLine(Vec3 finger) const {
    // The band exists only once Visit has added a dot, and ResetState clears both, so back() has
    // an element here.
    if (mouseLine) Stretch(mouseLine, visitedDots.back()->Self().LocalPosition(), finger);
}

void PasswordHUD::Visit(Dot& dot) {
    // Must come before the dot is appended, while back() is still the previous one.
    if (!visitedDots.empty()) DrawLine(*visitedDots.back(), dot);
    visitedDots.emplace_back(dot);
    dot.visited = true;
    Paint(dot.Self(), kVisitedYellow);
    dot.Shine();
    PlayBeside(*this, connectedDotAudio);
    if (!mouseLine) mouseLine = CreateLine();
}

void PasswordHUD::Judge() {
    // A press and lift that reached no dot leaves an empty trace, which fails against a pattern
    // with entries.
    const bool right = IsTraceRight();
    Utils::SetActive(mouseLine, false);
    const Event<>* verdict = right ? &onSuccess : &onFailure;
    if (verdict->IsEmpty()) return;
    // Keeps OnFrame from judging another trace while the verdict is pending.
    started = false;
    SetColor(right ? kRightGreen : kWrongRed);
    PlayBeside(*this, right ? successAudio : failureAudio);
    CallAfter(kVerdictTime, [verdict] { (*verdict)(); });
}

bool PasswordHUD::IsTraceRight() const {
    std::vector<std::string> trace;
    trace.reserve(visitedDots.size());
    for (const Ref<Dot>& dot : visitedDots) trace.push_back(dot->Self().Name());
    const std::vector<std::string> pattern = Split(passwordStr);
    // Either direction counts: "0 1 4 7" accepts 7 4 1 0 but not 0 4 1 7. The comparison includes
    // the length, so 0 1 4 fails too.
    return trace == pattern || std::equal(trace.rbegin(), trace.rend(), pattern.begin(), pattern.end());
}

Ref<Object> PasswordHUD::CreateLine() {
    const Ref<Object> line = InstantiateUnder(lineTemplate, dotsObj);
    // Beneath the dots.
    if (line) line->SetSiblingIndex(0);
    return line;
}

void PasswordHUD::DrawLine(const Dot& start, const Dot& end) {
    const Ref<Object> line = CreateLine();
    Stretch(line, start.Self().LocalPosition(), end.Self().LocalPosition());
    // Kept for SetColor and ResetState; the rubber band is held separately and keeps its own
    // colour.
    if (line) lines.push_back(line);
}

void PasswordHUD::SetColor(Color color) {
    for (const Ref<Dot>& dot : dots) Paint(dot->Self(), color);
    for (const Ref<Object>& line : lines) Paint(*line, color);
}

}  // namespace Tavrisk
